// Call areas as multipliers, and Hawaii and Alaska as states, on real-sized
// logs typed through the entry line and scored here from the sponsors'
// published rules (the rules page named with each log).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "logger/lookup/call_areas.h"
#include "logger/scoring/scoring.h"
#include "support/cabrillo_reader.h"
#include "support/editor_logs.h"
#include "support/real_logs.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

std::string joinedLines(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& t : v) s += t + "\n";
  return s;
}
std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// ---- the call area a contest counts ---------------------------------------------

// The WAE DX Contest's rules (as quoted at
// http://lists.contesting.com/pipermail/cq-contest/2018-August/121311.html):
// a European station counts up to ten numerical call areas of W, VE, VK,
// ZL, ZS, JA, PY and RA8/RA9/RA0 "without respect to their geographical
// location": W1, K1, KA1 and K3../1 count as W1; VE1, VO1 and VY1 as VE1;
// JR4, 7M4 and 7K4 as JA4; ZL2 and ZL6 are two multipliers. Any other
// non-European entity is one multiplier.
TEST(CallAreas, WaeCountsTheAreasAsTheRulesName) {
  struct Case {
    const char* call;
    const char* entity;
    const char* area;  // "" where the entity itself is the multiplier
  };
  const Case cases[] = {
      {"W1ABC", "W", "W1"},     {"K1ABC", "W", "W1"},     {"KA1XYZ", "W", "W1"},   {"K3ABC/1", "W", "W1"},
      {"W1ABC/4", "W", "W4"},   {"N8ZZ/P", "W", "W8"},    {"VE1AA", "VE", "VE1"},  {"VO1AA", "VE", "VE1"},
      {"VY1AAA", "VE", "VE1"},  {"VE3/W1ABC", "VE", "VE3"}, {"JR4ABC", "JA", "JA4"}, {"7M4ABC", "JA", "JA4"},
      {"7K4XYZ", "JA", "JA4"},  {"8J1RL", "JA", "JA1"},   {"ZL2AB", "ZL", "ZL2"},  {"ZL6QH", "ZL", "ZL6"},
      {"ZS6ABC", "ZS", "ZS6"},  {"PY2ABC", "PY", "PY2"},  {"VK2ABC", "VK", "VK2"}, {"UA9ABC", "UA9", "UA9"},
      {"RA0ABC", "UA9", "UA0"}, {"R8AA", "UA9", "UA8"},   {"KH6ABC", "KH6", ""},   {"LU1ABC", "LU", ""},
      {"VP9ABC", "VP9", ""},    {"W100AW", "W", "W1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(lookup::countedCallArea("200", "EU", c.entity, c.call), c.area);
  }
  // A station outside Europe counts the WAE countries, never call areas.
  EXPECT_EQ(lookup::countedCallArea("200", "NA", "JA", "JA1ABC"), "");
  // A contest that counts no call areas.
  EXPECT_EQ(lookup::countedCallArea("15", "EU", "W", "W1ABC"), "");
  // A call without a digit has no area to count: the entity stands.
  EXPECT_EQ(lookup::countedCallArea("200", "EU", "W", "WABC"), "");
}

// The RTTY contests that count the call areas of W, VE, JA and VK besides
// the DXCC countries, for every station: a station signing from another
// area names it after its call ("K5DJ/1", the SARTG rules at
// https://www.contesting.no/2024/08/sartg-ww-rtty-contest/; "AB1CDE/6", the
// BARTG Sprint rules at https://darc.de/index.php?id=28325).
TEST(CallAreas, RttyContestsCountTheAreasOfFourCountries) {
  struct Case {
    const char* contest;
    const char* ownContinent;
    const char* entity;
    const char* call;
    const char* area;
  };
  const Case cases[] = {
      {"221", "EU", "W", "K5DJ/1", "W1"},   {"249", "NA", "W", "AB1CDE/6", "W6"}, {"193", "EU", "VE", "VO1AA", "VE1"},
      {"220", "AS", "JA", "7M4ABC", "JA4"}, {"214", "EU", "VK", "VK2ABC", "VK2"}, {"221", "EU", "ZL", "ZL2AB", ""},
      {"120", "EU", "TA", "TA3AB", ""},     {"119", "EU", "TA", "TA3AB", "TA3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.call);
    EXPECT_EQ(lookup::countedCallArea(c.contest, c.ownContinent, c.entity, c.call), c.area);
  }
}

// ---- WAE DX Contest as DL1ABC ------------------------------------------------------

// The non-European stations of a European station's log, each with the
// multiplier the rules above make of it (in the state field).
const std::vector<RealStation> kWaePool = {
    {"K1ABC", "W", "NA", "05", "08", "W1", "JOHN"},     {"W1XX", "W", "NA", "05", "08", "W1", "BOB"},
    {"KA1XYZ", "W", "NA", "05", "08", "W1", "DAVE"},    {"K8ZRT", "W", "NA", "04", "08", "W8", "HANK"},
    {"W9RE", "W", "NA", "04", "08", "W9", "MIKE"},      {"K5ZD", "W", "NA", "04", "07", "W5", "RAND"},
    {"W1ABC/4", "W", "NA", "05", "08", "W4", "ED"},     {"VE3AAA", "VE", "NA", "04", "04", "VE3", "JIM"},
    {"VO1AAA", "VE", "NA", "05", "09", "VE1", "ROB"},   {"JA1ABC", "JA", "AS", "25", "45", "JA1", "TARO"},
    {"7M4ABC", "JA", "AS", "25", "45", "JA4", "KEN"},   {"JR4XYZ", "JA", "AS", "25", "45", "JA4", "AKI"},
    {"VK2ABC", "VK", "OC", "30", "59", "VK2", "BRUCE"}, {"ZL2ABC", "ZL", "OC", "32", "60", "ZL2", "IAN"},
    {"ZS6ABC", "ZS", "AF", "38", "57", "ZS6", "PIET"},  {"PY2ABC", "PY", "SA", "11", "15", "PY2", "JOAO"},
    {"UA9ABC", "UA9", "AS", "17", "30", "UA9", "OLEG"}, {"RA0ABC", "UA9", "AS", "19", "25", "UA0", "IVAN"},
    {"LU1ABC", "LU", "SA", "13", "14", "LU", "JUAN"},   {"XE1ABC", "XE", "NA", "06", "10", "XE", "PACO"},
    {"KP4ABC", "KP4", "NA", "08", "11", "KP4", "LUIS"}, {"VP9ABC", "VP9", "NA", "05", "11", "VP9", "TOM"},
};

// WAE (the rules above): a European station works only stations outside
// Europe; each QSO (and each QTC, none here) is one point; the multipliers
// are counted per band and weighted: four times on 80 m, three times on
// 40 m, twice on 20, 15 and 10 m; the score is the QSO points times the
// weighted multipliers.
RulesScore wae(const std::vector<RealQso>& log) {
  const std::map<std::string, long> weight = {{"80m", 4}, {"40m", 3}, {"20m", 2}, {"15m", 2}, {"10m", 2}};
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    r.points += 1;
    if (mults.insert(q.band + " " + q.station->state).second) r.mults += weight.at(q.band);
  }
  r.score = r.points * r.mults;
  return r;
}

std::vector<std::pair<Meaning, std::string>> waeSends(const RealQso& q) {
  return {{Meaning::Report, "599"}, {Meaning::Serial, std::to_string(q.serial)}};
}

const RealLogRow kWaeRow{"200",
                         "WAE DX CW as DL1ABC",
                         &kOwnDL,
                         "http://lists.contesting.com/pipermail/cq-contest/2018-August/121311.html",
                         {"80m", "40m", "20m", "15m", "10m"},
                         {"CW"},
                         nullptr,
                         waeSends,
                         wae,
                         &kWaePool};

// The log kept as the look-up fills the Mult box: the saved lines, the
// window and the summary sheet count each call area of W, VE, JA, VK, ZL,
// ZS, PY and Asiatic Russia on each band, weighted by the band.
TEST(RealLogsAreas, WaeAsAEuropeanStationCountsTheCallAreas) {
  const std::vector<RealQso> log = realLog(kWaeRow, 50);
  ASSERT_GE(log.size(), 40u);
  const RulesScore want = wae(log);
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, kWaeRow, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joinedLines(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0);
  for (const TypedQso& q : typed.saved) {
    const RealStation& s = poolStation(kWaePool, q.call);
    EXPECT_EQ(trimmed(q.line.substr(57, 6)), s.state) << "the multiplier saved for " << q.call << ": " << q.line;
  }
  EXPECT_EQ(typed.windowMults, std::to_string(want.mults));
  EXPECT_EQ(typed.windowScore, std::to_string(want.score));
  EXPECT_NE(typed.summary.find(std::to_string(want.score)), std::string::npos) << typed.summary;
  // The summary's total of the weighted multipliers, and the STF file's.
  EXPECT_NE(typed.summary.find(" " + std::to_string(want.mults) + " "), std::string::npos) << typed.summary;
  const std::string stf = slurp(logger.dir / "DL1ABC.stf");
  auto headerValue = [&](const std::string& tag) {
    const std::size_t at = stf.find("\n" + tag);
    return at == std::string::npos ? std::string() : digitsOf(stf.substr(at, stf.find('\n', at + 1) - at));
  };
  EXPECT_EQ(headerValue("ClaimedMult"), std::to_string(want.mults)) << stf;
  EXPECT_EQ(headerValue("ClaimedScore"), std::to_string(want.score)) << stf;
  // The contest's file is the STF log; no multiplier list is written.
  EXPECT_TRUE(typed.multList.empty()) << typed.multList;
}

// The operator's word over the look-up's: a call area typed into the Mult
// box counts as typed (W3 for a W1 call heard signing from the third area,
// an area the look-up cannot see).
TEST(RealLogsAreas, WaeCountsTheCallAreaTypedOverTheFill) {
  InMemoryLogger logger;
  App& app = *logger.app;
  QsoTypist t(app, logger.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, "200", kOwnDL));
  const std::vector<LogQso> log = {
      {"20", "CW", "W1AW", {{Meaning::Serial, "1"}}},
      {"20", "CW", "W1XYZ", {{Meaning::Serial, "2"}, {Meaning::LookUp, "W3"}}},
      {"20", "CW", "K1ABC", {{Meaning::Serial, "3"}}},
      {"20", "CW", "JA1ABC", {{Meaning::Serial, "4"}}},
      {"40", "CW", "W8ZZ", {{Meaning::Serial, "5"}}},
  };
  const std::vector<TypedQso> typed = typeLog(t, log);
  const char* want[] = {"W1", "W3", "W1", "JA1", "W8"};
  for (std::size_t i = 0; i < typed.size(); ++i)
    EXPECT_EQ(trimmed(typed[i].line.substr(57, 6)), want[i]) << typed[i].line << typed[i].shown;
  app.mod<scoring::Scoring>().GetQTotals();
  // 20 m: W1, W3, JA1 (twice each); 40 m: W8 (three times): 9 x 5 QSOs.
  EXPECT_EQ(app.st.ClaimedScore, "45");
}

// The log editor counts the call area corrected there: W1XYZ heard
// signing from the fourth area, its Mult box corrected from W1 to W4.
TEST(RealLogsAreas, WaeEditorCountsTheCorrectedCallArea) {
  InMemoryLogger logger;
  App& app = *logger.app;
  QsoTypist t(app, logger.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, "200", kOwnDL));
  app.st.Bu1FileName = "typed.BU1";  // the editor's safety copy
  const std::vector<LogQso> log = {
      {"20", "CW", "W1AW", {{Meaning::Serial, "1"}}},
      {"20", "CW", "W1XYZ", {{Meaning::Serial, "2"}}},
      {"20", "CW", "K8ZZ", {{Meaning::Serial, "3"}}},
  };
  for (const TypedQso& q : typeLog(t, log)) ASSERT_FALSE(q.line.empty()) << q.shown;
  app.mod<scoring::Scoring>().GetQTotals();
  // 20 m: W1 and W8, twice each, 3 QSOs.
  EXPECT_EQ(app.st.ClaimedScore, "12");
  logger.fp.dialogs.msgAnswers.clear();
  correctInEditor(logger, 1, "tGrid", "W4");
  EXPECT_EQ(trimmed(app.st.LogLines[4].substr(57, 6)), "W4") << app.st.LogLines[4];
  app.mod<scoring::Scoring>().GetQTotals();
  // 20 m: W1, W4 and W8.
  EXPECT_EQ(app.st.ClaimedScore, "18");
}

// ---- NAQP as W1AW, Hawaii and Alaska -------------------------------------------------

// NAQP (https://www.ncjweb.com/NAQP-Rules.pdf): 1 point a QSO; the
// multipliers, per band, are the US states "including KH6/KL7", DC, the
// Canadian provinces and territories and the other North American
// countries; a station outside North America counts for its QSO point.
// A Hawaiian station sends HI, an Alaskan one AK, as any state's station
// sends its state; the sponsor's file carries that location.
const std::vector<RealStation> kNaqpPool = {
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},   {"W1XX", "W", "NA", "05", "08", "MA", "BOB"},
    {"KH6ABC", "KH6", "OC", "31", "61", "HI", "KEN"}, {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK"},
    {"KL7XYZ", "KL7", "NA", "01", "01", "AK", "SAM"}, {"W9RE", "W", "NA", "04", "08", "IN", "MIKE"},
    {"KH6LC", "KH6", "OC", "31", "61", "HI", "LEE"},  {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "RAND"},    {"XE1ABC", "XE", "NA", "06", "10", "XE", "PACO"},
    {"KL7RA", "KL7", "NA", "01", "01", "AK", "RAY"},  {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE"},  {"KP4ABC", "KP4", "NA", "08", "11", "", "LUIS"},
};

std::string naqpPlace(const RealStation& s) {
  if (s.state[0] != '\0') return s.state;
  return std::string(s.continent) == "NA" ? s.country : "DX";
}

RulesScore naqpHawaii(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    r.points += 1;
    const RealStation& s = *q.station;
    // Hawaii lies in Oceania, yet counts as a state.
    if (std::string(s.continent) == "NA" || std::string(s.country) == "KH6") mults.insert(q.band + " " + naqpPlace(s));
    r.received.push_back({s.name, naqpPlace(s)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

std::vector<std::pair<Meaning, std::string>> naqpHawaiiSends(const RealQso& q) {
  const std::string place = naqpPlace(*q.station);
  return {{Meaning::Name, q.station->name}, {Meaning::State, place}, {Meaning::Text, place}};
}

const RealLogRow kNaqpRow{"17",      "NAQP CW as W1AW with KH6 and KL7", &kOwnW, "https://www.ncjweb.com/NAQP-Rules.pdf",
                          {"80m", "40m", "20m", "15m"}, {"CW"}, nullptr, naqpHawaiiSends, naqpHawaii, &kNaqpPool};

TEST(RealLogsAreas, NaqpWritesHawaiiAndAlaskaAsStates) {
  const std::vector<RealQso> log = realLog(kNaqpRow, 44);
  ASSERT_GE(log.size(), 40u);
  const RulesScore want = naqpHawaii(log);
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, kNaqpRow, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joinedLines(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0);
  EXPECT_EQ(typed.windowMults, std::to_string(want.mults));
  EXPECT_EQ(typed.windowScore, std::to_string(want.score));
  EXPECT_EQ(typed.claimed, std::to_string(want.score));
  EXPECT_NE(typed.summary.find(std::to_string(want.score)), std::string::npos) << typed.summary;
  // A multiplier list, where the contest writes one, counts as the window.
  if (const std::size_t total = typed.multList.find("Total:"); total != std::string::npos) {
    const std::string line = typed.multList.substr(total + 6, typed.multList.find('\n', total) - total - 6);
    EXPECT_EQ(digitsOf(line), std::to_string(want.mults)) << typed.multList;
  }
  ASSERT_EQ(typed.qsoLines.size(), want.received.size()) << typed.cabrillo;
  for (std::size_t i = 0; i < want.received.size(); ++i) {
    const std::vector<std::string> got = receivedItems(typed.qsoLines[i], typed.saved[i].call);
    EXPECT_EQ(got, want.received[i]) << typed.saved[i].call << "\nlog line: " << typed.saved[i].line;
  }
  // The sponsor's robot reads each KH6 and KL7 line with its state on the
  // worked side.
  const std::string report = cabrilloReaderReport(typed.cabrillo);
  if (report.empty()) GTEST_SKIP() << "the Cabrillo reader is not at hand";
  EXPECT_EQ(report.find("refused"), std::string::npos) << report;
  for (const char* worked : {"KH6ABC KEN HI", "KL7XYZ SAM AK"})
    EXPECT_NE(report.find(worked), std::string::npos) << worked << " in:\n" << report;
}

}  // namespace
}  // namespace tov::testing
