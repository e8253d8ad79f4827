// Points and multipliers by who works whom, on real-sized logs typed through
// the entry line as an operator types them on a new log: each log is scored
// by hand from the sponsor's published rules (the figures and their working
// stand beside each row), and the window's score, the sponsor's file's
// claimed score where it states one and every saved QSO's points (and, where
// the rules count a worked station's prefix, its multiplier mark) must be
// what the rules give.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "logger/scoring/scoring.h"
#include "tests/support/editor_logs.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

// ---- REF Contest --------------------------------------------------------------
// The rules of 2025 (https://concours.r-e-f.org/reglements/actuels/reg_cdfhfdx_en_20250315.pdf,
// as summarised at https://www.contestcalendar.com/contestdetails.php?ref=233):
// a French station (mainland France, Corsica, the overseas departments and
// territories) scores 6 with a French station on its continent, 15 with one
// on another continent, 1 with a non-French station on its continent and 2
// with one on another; a non-French station works French stations only, 1
// point on its continent and 3 on another. Multipliers, once per band: the
// departments and the overseas prefixes, and for a French station the
// non-French DXCC countries too. Each station once per band.
//
// The French stations send their department (Corsica 2A/2B, overseas their
// prefix); the others a serial.
const std::vector<RealStation> kRefStations = {
    {"F5ABC", "F", "EU", "14", "27", "75", ""},  {"F6XYZ", "F", "EU", "14", "27", "13", ""},
    {"F8AAA", "F", "EU", "14", "27", "75", ""},  {"FM5AB", "FM", "NA", "08", "11", "FM", ""},
    {"F4BBB", "F", "EU", "14", "27", "33", ""},  {"TK5AB", "TK", "EU", "15", "28", "2A", ""},
    {"FR5AB", "FR", "AF", "39", "53", "FR", ""}, {"F1CCC", "F", "EU", "14", "27", "69", ""},
    {"FG5XY", "FG", "NA", "08", "11", "FG", ""}, {"F2DDD", "F", "EU", "14", "27", "59", ""},
    {"TK4CD", "TK", "EU", "15", "28", "2B", ""}, {"F3EEE", "F", "EU", "14", "27", "67", ""},
    {"FY5AB", "FY", "SA", "09", "12", "FY", ""}, {"FK8AB", "FK", "OC", "32", "56", "FK", ""},
    {"F9FFF", "F", "EU", "14", "27", "06", ""},
    // Stations outside France.
    {"DL1AAA", "DL", "EU", "14", "28", "", ""},  {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"W1ABC", "W", "NA", "05", "08", "", ""},    {"JA1AAA", "JA", "AS", "25", "45", "", ""},
    {"PY2AB", "PY", "SA", "11", "15", "", ""},   {"VK2AB", "VK", "OC", "30", "59", "", ""},
};
constexpr std::size_t kFrenchStations = 15;  // the first 15 of the pool

std::vector<std::pair<Meaning, std::string>> refSends(const RealQso& q) {
  auto sends = standardSends(q);
  const std::string place = q.station->state;
  for (auto& [m, v] : sends)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::PlaceOrPrefix)
      v = place.empty() ? std::to_string(q.serial) : place;
  return sends;
}

// The pool's first `n` stations worked once on `band`, in order.
void workRound(std::vector<RealQso>& log, const std::string& band, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    int serial = 1;
    for (const RealQso& q : log)
      if (q.station == &kRefStations[i]) ++serial;
    log.push_back({band, "CW", &kRefStations[i], serial, false});
  }
}

struct PairLogRow {
  const char* name;
  const OwnStation* own;
  std::vector<RealQso> log;
  std::vector<int> points;  // each saved QSO's points, in order
  long score;
};

std::vector<int> repeatPoints(const std::vector<int>& round, std::size_t times, std::size_t tail) {
  std::vector<int> out;
  for (std::size_t t = 0; t < times; ++t) out.insert(out.end(), round.begin(), round.end());
  out.insert(out.end(), round.begin(), round.begin() + static_cast<std::ptrdiff_t>(tail));
  return out;
}

const OwnStation kOwnF{"F5XX", "F", "", "DX", "", "JN18du", "27", "14", "75"};

std::vector<PairLogRow> refLogs() {
  std::vector<PairLogRow> rows;
  // DL1ABC works the 15 French stations on 20 m and on 40 m, then the first
  // 11 on 80 m; F6XYZ called again on 40 m is a dupe. 41 QSOs saved.
  //   A full band: 10 stations in Europe x 1 + FM, FR, FG, FY, FK x 3 = 25.
  //   80 m: F5ABC F6XYZ F8AAA F4BBB TK5AB F1CCC F2DDD TK4CD x 1 + FM FR FG x 3 = 17.
  //   Points 25 + 25 + 17 = 67.
  //   Multipliers a full band: 75 13 FM 33 2A FR 69 FG 59 2B 67 FY FK 06 = 14
  //   (F8AAA's 75 again); 80 m: 75 13 FM 33 2A FR 69 FG 59 2B = 10.
  //   Multipliers 14 + 14 + 10 = 38; score 67 x 38 = 2,546.
  {
    PairLogRow r{"REF as DL1ABC", &kOwnDL, {}, {}, 2546};
    workRound(r.log, "20m", kFrenchStations);
    workRound(r.log, "40m", kFrenchStations);
    r.log.push_back({"40m", "CW", &kRefStations[1], 2, true});
    workRound(r.log, "80m", 11);
    const std::vector<int> round = {1, 1, 1, 3, 1, 1, 3, 1, 3, 1, 1, 1, 3, 3, 1};
    r.points = repeatPoints(round, 2, 11);
    rows.push_back(std::move(r));
  }
  // F5XX works all 21 stations on 20 m and on 40 m; FM5AB called again on
  // 40 m is a dupe. 42 QSOs saved.
  //   A band: 10 French stations in Europe x 6 = 60, FM FR FG FY FK x 15 = 75,
  //   DL and G x 1 = 2, W JA PY VK x 2 = 8; 145 a band, points 290.
  //   Multipliers a band: the 14 departments and prefixes and the DXCC
  //   countries DL G W JA PY VK = 20; 40 in all. Score 290 x 40 = 11,600.
  {
    PairLogRow r{"REF as F5XX", &kOwnF, {}, {}, 11600};
    workRound(r.log, "20m", kRefStations.size());
    workRound(r.log, "40m", kRefStations.size());
    r.log.push_back({"40m", "CW", &kRefStations[3], 2, true});
    const std::vector<int> round = {6, 6, 6, 15, 6, 6, 15, 6, 15, 6, 6, 6, 15, 15, 6, 1, 1, 2, 2, 2, 2};
    r.points = repeatPoints(round, 2, 0);
    rows.push_back(std::move(r));
  }
  return rows;
}

// The points of a saved log line: its columns 73-75.
int linePoints(const std::string& line) { return std::stoi(line.substr(72, 3)); }

TEST(KindsK4, RefPointsFollowWhoWorksWhom) {
  for (const PairLogRow& row : refLogs()) {
    SCOPED_TRACE(row.name);
    InMemoryLogger logger;
    RealLogRow lr{"164", row.name, row.own, "https://www.contestcalendar.com/contestdetails.php?ref=233",
                  {"20m", "40m", "80m"}, {"CW"}, {}, refSends, {}, &kRefStations};
    const TypedRealLog out = typeRealLog(logger, lr, row.log);
    EXPECT_TRUE(out.notSaved.empty()) << out.notSaved.front();
    EXPECT_EQ(out.dupesSaved, 0);
    ASSERT_EQ(out.saved.size(), row.points.size());
    ASSERT_GE(out.saved.size(), 40u);
    for (std::size_t i = 0; i < out.saved.size(); ++i)
      EXPECT_EQ(linePoints(out.saved[i].line), row.points[i]) << out.saved[i].line;
    EXPECT_EQ(out.windowScore, std::to_string(row.score));
    EXPECT_EQ(out.claimed, std::to_string(row.score));
    EXPECT_EQ(cabrilloTag(out.cabrillo, "CONTEST"), "REF-CW");
  }
}

// ---- Russian District Award Contest ------------------------------------------
// The TAG/RCC rules (http://rdaward.org/rdac1.htm, 2015; as summarised at
// https://contestcalendar.com/contestdetails.php?ref=94 for 2025): a station
// outside Russia scores "10 points per QSO with RU station" and nothing with
// another station outside Russia; its multipliers "Each RDA district once
// only". Russian stations send their district.
const std::vector<RealStation> kRdaStations = {
    {"UA3AAA", "UA", "EU", "16", "29", "TB02", ""}, {"RA3BBB", "UA", "EU", "16", "29", "MA15", ""},
    {"RW6CC", "UA", "EU", "16", "29", "KR03", ""},  {"UA9AA", "UA9", "AS", "17", "30", "SV01", ""},
    {"RA9DD", "UA9", "AS", "18", "31", "NS12", ""}, {"UA0AA", "UA9", "AS", "19", "34", "PK05", ""},
    {"UA1AB", "UA", "EU", "16", "29", "SP01", ""},  {"R3ZZ", "UA", "EU", "16", "29", "TB02", ""},
    {"UA2AB", "UA2", "EU", "15", "29", "KA01", ""}, {"RK3EE", "UA", "EU", "16", "29", "MA16", ""},
    // Outside Russia.
    {"W1ABC", "W", "NA", "05", "08", "", ""},
};

// The district goes in the "Dist" box, which takes a number elsewhere.
std::vector<std::pair<Meaning, std::string>> rdaSends(const RealQso& q) {
  auto sends = refSends(q);
  for (auto& [m, v] : sends)
    if (m == Meaning::Number && *q.station->state) v = q.station->state;
  return sends;
}

TEST(KindsK4, RdaOutsideRussiaScoresRussianStationsOnly) {
  // DL1ABC works the 10 Russian stations on 20, 40, 80 and 15 m; RA3BBB
  // called again on 40 m is a dupe. 40 QSOs saved.
  //   Points 40 x 10 = 400.
  //   Multipliers, once in the contest: TB02 MA15 KR03 SV01 NS12 PK05 SP01
  //   KA01 MA16 = 9 (R3ZZ's TB02 again). Score 400 x 9 = 3,600.
  std::vector<RealQso> log;
  for (const char* band : {"20m", "40m", "80m", "15m"}) {
    for (std::size_t i = 0; i < 10; ++i) {
      int serial = 1;
      for (const RealQso& q : log) serial += q.station == &kRdaStations[i] && !q.dupe;
      log.push_back({band, "CW", &kRdaStations[i], serial, false});
    }
    if (std::string(band) == "40m") log.push_back({band, "CW", &kRdaStations[1], 2, true});
  }
  InMemoryLogger logger;
  RealLogRow lr{"151", "RDA as DL1ABC", &kOwnDL, "https://contestcalendar.com/contestdetails.php?ref=94",
                {"20m", "40m", "80m", "15m"}, {"CW"}, {}, rdaSends, {}, &kRdaStations};
  const TypedRealLog out = typeRealLog(logger, lr, log);
  EXPECT_TRUE(out.notSaved.empty()) << out.notSaved.front();
  EXPECT_EQ(out.dupesSaved, 0);
  ASSERT_EQ(out.saved.size(), 40u);
  for (const TypedQso& q : out.saved) EXPECT_EQ(linePoints(q.line), 10) << q.line;
  EXPECT_EQ(out.windowScore, "3600");
  EXPECT_EQ(out.claimed, "3600");
  EXPECT_EQ(cabrilloTag(out.cabrillo, "CONTEST"), "RDAC");

  // A station outside Russia, W1ABC, then scores nothing.
  QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
  const RealQso w{"15m", "CW", &kRdaStations[10], 1, false};
  std::deque<std::string> values;
  const TypedQso typed = t.type(workedStation(*w.station, true, rdaSends(w), values), "1300");
  ASSERT_FALSE(typed.line.empty()) << typed.shown;
  EXPECT_EQ(linePoints(typed.line), 0) << typed.line;
}

// ---- All Asian DX, a station outside Asia --------------------------------------
// The JARL rules (http://www.vkcc.com/2013/08/27/all-asian-ssb-september-7-8th-2013/,
// 2013, unchanged in https://larc.in/2024/09/06/the-65th-all-asian-dx-contest-2024): a station outside Asia works Asian stations only: 3 points on
// 160 m, 2 on 80 and 10 m, 1 on the other bands; its multipliers are the
// Asian prefixes, once per band. A QSO with another station outside Asia
// scores nothing and gives no multiplier.
const std::vector<RealStation> kAsianStations = {
    {"JA1AAA", "JA", "AS", "25", "45", "", ""},  {"BV2AB", "BV", "AS", "24", "44", "", ""},
    {"W1ABC", "W", "NA", "05", "08", "", ""},    {"UA9AA", "UA9", "AS", "17", "30", "", ""},
    {"9M2AB", "9M2", "AS", "28", "54", "", ""},  {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"JA1BBB", "JA", "AS", "25", "45", "", ""},  {"HS0ZZ", "HS", "AS", "26", "49", "", ""},
    {"VU2AB", "VU", "AS", "22", "41", "", ""},   {"PY2AB", "PY", "SA", "11", "15", "", ""},
    {"4X1AB", "4X", "AS", "20", "39", "", ""},   {"A61AB", "A6", "AS", "21", "39", "", ""},
};
// The prefix each station gives as a multiplier ("" outside Asia).
const char* const kAsianPrefixes[] = {"JA1", "BV2", "", "UA9", "9M2", "", "JA1", "HS0", "VU2", "", "4X1", "A61"};

std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

std::vector<std::pair<Meaning, std::string>> ageSends(const RealQso& q) {
  auto sends = standardSends(q);
  sends.emplace_back(Meaning::Age, "42");
  return sends;
}

TEST(KindsK4, AllAsianOutsideAsiaCountsAsianStationsOnly) {
  // DL1ABC works the 12 stations on 20, 40, 80, 15 and 10 m; BV2AB called
  // again on 40 m is a dupe. 60 QSOs saved.
  //   Points a band: the 9 Asian stations x 1 on 20, 40 and 15 m, x 2 on
  //   80 and 10 m: 9 + 9 + 18 + 9 + 18 = 63.
  //   Multipliers a band: JA1 BV2 UA9 9M2 HS0 VU2 4X1 A61 = 8 (JA1BBB's JA1
  //   again), 40 in all. Score 63 x 40 = 2,520.
  const std::vector<std::string> bands = {"20m", "40m", "80m", "15m", "10m"};
  std::vector<RealQso> log;
  for (const std::string& band : bands) {
    for (const RealStation& s : kAsianStations) {
      int serial = 1;
      for (const RealQso& q : log) serial += q.station == &s && !q.dupe;
      log.push_back({band, "CW", &s, serial, false});
    }
    if (band == "40m") log.push_back({band, "CW", &kAsianStations[1], 2, true});
  }
  InMemoryLogger logger;
  RealLogRow lr{"161", "All Asian as DL1ABC", &kOwnDL,
                "https://larc.in/2024/09/06/the-65th-all-asian-dx-contest-2024", bands, {"CW"}, {}, ageSends,
                {}, &kAsianStations};
  const TypedRealLog out = typeRealLog(logger, lr, log);
  EXPECT_TRUE(out.notSaved.empty()) << out.notSaved.front();
  EXPECT_EQ(out.dupesSaved, 0);
  ASSERT_EQ(out.saved.size(), 60u);
  for (std::size_t i = 0; i < out.saved.size(); ++i) {
    const std::string& line = out.saved[i].line;
    const std::size_t k = i % kAsianStations.size();
    const bool asian = *kAsianPrefixes[k] != '\0';
    const std::string band = bands[i / kAsianStations.size()];
    const int base = band == "80m" || band == "10m" ? 2 : 1;
    EXPECT_EQ(linePoints(line), asian ? base : 0) << line;
    // The prefix kept for an Asian station only, and marked as a
    // multiplier on the band's first QSO with it.
    EXPECT_EQ(trimmed(line.substr(57, 4)), kAsianPrefixes[k]) << line;
    const bool first = asian && std::string(kAsianStations[k].call) != "JA1BBB";
    EXPECT_EQ(trimmed(line.substr(64, 7)).empty(), !first) << line;
  }
  EXPECT_EQ(out.windowMults, "40");
  EXPECT_EQ(out.windowScore, "2520");

  // The log editor: W1ABC's 20 m QSO corrected to 160 m stays without a
  // multiplier (and without points); JA1BBB's moved there gives JA1 on
  // 160 m, and its points box corrected to 3: 65 x 41.
  App& app = *logger.app;
  app.st.Bu1FileName = "typed.BU1";  // the editor's safety copy
  logger.fp.dialogs.msgAnswers.clear();
  correctInEditor(logger, 2, "tBand", "160m");
  EXPECT_EQ(trimmed(app.st.LogLines[5].substr(64, 7)), "") << app.st.LogLines[5];
  app.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(app.st.ClaimedScore, "2520");
  correctInEditor(logger, 6, "tBand", "160m");
  correctInEditor(logger, 6, "tPoints", "3");
  EXPECT_EQ(trimmed(app.st.LogLines[9].substr(64, 7)), "1-160m") << app.st.LogLines[9];
  app.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(app.st.ClaimedScore, std::to_string(65 * 41));
}

}  // namespace
}  // namespace tov::testing
