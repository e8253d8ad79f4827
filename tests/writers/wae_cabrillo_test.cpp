// The WAE DX contest's files for the sponsor: besides the STF log, the
// Cabrillo 3.0 log its sponsor takes, named DARC-WAEDC-CW (-SSB, -RTTY),
// each QSO line "freq mo date time call rst exch call rst exch". Real-sized
// CW logs, as a European station (working the stations outside Europe, the
// call areas of W, VE, JA, VK, ZL, ZS, PY and Asiatic Russia counted) and as
// a station outside Europe (working the European stations, the WAE list's
// countries counted), scored here by hand from the rules
// (http://lists.contesting.com/pipermail/cq-contest/2018-August/121311.html):
// a point a QSO (no QTCs here), the multipliers of each band weighted four
// times on 80 m, three times on 40 m and twice on 20, 15 and 10 m; the QSO
// points times the weighted multipliers. The file is read by the shared
// reader that reads it as a sponsor's robot does.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/cabrillo_reader.h"
#include "support/real_logs.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

std::string joinedLines(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& l : v) s += l + "\n";
  return s;
}

// The stations each own station works, the multiplier each counts in its
// state field.
const std::vector<RealStation> kOutsideEurope = {
    {"K1ABC", "W", "NA", "05", "08", "W1", "JOHN"},     {"W1XX", "W", "NA", "05", "08", "W1", "BOB"},
    {"K8ZRT", "W", "NA", "04", "08", "W8", "HANK"},     {"W9RE", "W", "NA", "04", "08", "W9", "MIKE"},
    {"VE3AAA", "VE", "NA", "04", "04", "VE3", "JIM"},   {"JA1ABC", "JA", "AS", "25", "45", "JA1", "TARO"},
    {"VK2ABC", "VK", "OC", "30", "59", "VK2", "BRUCE"}, {"ZS6ABC", "ZS", "AF", "38", "57", "ZS6", "PIET"},
    {"PY2ABC", "PY", "SA", "11", "15", "PY2", "JOAO"},  {"LU1ABC", "LU", "SA", "13", "14", "LU", "JUAN"},
    {"XE1ABC", "XE", "NA", "06", "10", "XE", "PACO"},   {"KP4ABC", "KP4", "NA", "08", "11", "KP4", "LUIS"},
};
const std::vector<RealStation> kEurope = {
    {"DL2XYZ", "DL", "EU", "14", "28", "DL", "KARL"},  {"DK3ABC", "DL", "EU", "14", "28", "DL", "UWE"},
    {"G4XYZ", "G", "EU", "14", "27", "G", "NIGEL"},    {"PA3ABC", "PA", "EU", "14", "27", "PA", "HANS"},
    {"OH2ABC", "OH", "EU", "15", "18", "OH", "PEKKA"}, {"IT9ABC", "IT9", "EU", "15", "28", "IT9", "SALVO"},
    {"I2ABC", "I", "EU", "15", "28", "I", "GINO"},     {"TA1ABC", "TA1", "EU", "20", "39", "TA1", "ALI"},
    {"OK1ABC", "OK", "EU", "15", "28", "OK", "JAN"},   {"CT1ABC", "CT", "EU", "14", "37", "CT", "JOSE"},
    {"LA9ABC", "LA", "EU", "14", "18", "LA", "OLA"},   {"F5XYZ", "F", "EU", "14", "27", "F", "PIERRE"},
};

RulesScore wae(const std::vector<RealQso>& log) {
  const std::map<std::string, long> weight = {{"80m", 4}, {"40m", 3}, {"20m", 2}, {"15m", 2}, {"10m", 2}};
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    r.points += 1;
    if (mults.insert(q.band + " " + q.station->state).second) r.mults += weight.at(q.band);
    r.received.push_back({"599", std::to_string(q.serial)});
  }
  r.score = r.points * r.mults;
  return r;
}

std::vector<std::pair<Meaning, std::string>> waeSends(const RealQso& q) {
  return {{Meaning::Report, "599"}, {Meaning::Serial, std::to_string(q.serial)}};
}

const RealLogRow kRows[] = {
    {"200", "WAE DX CW as DL1ABC", &kOwnDL,
     "http://lists.contesting.com/pipermail/cq-contest/2018-August/121311.html",
     {"80m", "40m", "20m", "15m", "10m"}, {"CW"}, nullptr, waeSends, wae, &kOutsideEurope},
    {"200", "WAE DX CW as W1AW", &kOwnW, "http://lists.contesting.com/pipermail/cq-contest/2018-August/121311.html",
     {"80m", "40m", "20m", "15m", "10m"}, {"CW"}, nullptr, waeSends, wae, &kEurope},
};

TEST(WaeCabrillo, TheSponsorsCabrilloLogStandsBesideTheStfLog) {
  for (const RealLogRow& row : kRows) {
    SCOPED_TRACE(row.name);
    const std::vector<RealQso> log = realLog(row, 44);
    ASSERT_GE(log.size(), 40u);
    const RulesScore want = wae(log);
    InMemoryLogger logger;
    const TypedRealLog typed = typeRealLog(logger, row, log);
    ASSERT_TRUE(typed.notSaved.empty()) << joinedLines(typed.notSaved);
    EXPECT_EQ(typed.dupesSaved, 0);
    EXPECT_EQ(typed.windowScore, std::to_string(want.score));
    // The STF log is written as before.
    EXPECT_TRUE(fs::exists(logger.dir / (std::string(row.own->call) + ".stf")));
    // The Cabrillo log: its name, score and each QSO's items each way.
    ASSERT_FALSE(typed.cabrillo.empty());
    EXPECT_EQ(cabrilloTag(typed.cabrillo, "START-OF-LOG"), "3.0");
    EXPECT_EQ(cabrilloTag(typed.cabrillo, "CONTEST"), "DARC-WAEDC-CW");
    EXPECT_EQ(typed.claimed, std::to_string(want.score));
    ASSERT_EQ(typed.qsoLines.size(), want.received.size());
    int serial = 0;
    for (std::size_t i = 0; i < typed.qsoLines.size(); ++i) {
      const std::vector<std::string>& items = typed.qsoLines[i];
      ASSERT_EQ(items.size(), 11u) << joinedLines(items);
      EXPECT_EQ(items[2], "CW");
      EXPECT_EQ(items[5], row.own->call);
      EXPECT_EQ(items[6], "599");
      EXPECT_EQ(std::stoi(items[7]), ++serial) << "the serial sent";
      EXPECT_EQ(items[8], typed.saved[i].call);
      EXPECT_EQ(receivedItems(items, typed.saved[i].call)[0], "599");
      EXPECT_EQ(std::stoi(receivedItems(items, typed.saved[i].call)[1]), std::stoi(want.received[i][1]));
    }
    const std::string report = cabrilloReaderReport(typed.cabrillo);
    if (report.empty()) continue;
    // The robot reads every QSO, the report and serial on each side.
    EXPECT_EQ(report.find("refused"), std::string::npos) << report;
    EXPECT_NE(report.find(": ok, " + std::to_string(typed.qsoLines.size()) + " QSO(s)"), std::string::npos) << report;
    const std::string first = std::string(row.own->call) + " 599 001 | " + typed.saved[0].call + " 599 ";
    EXPECT_NE(report.find(first), std::string::npos) << first << " in:\n" << report;
  }
}

}  // namespace
}  // namespace tov::testing
