// A correction in the log editor of a QSO the contest's rules give nothing
// (a station outside the stations the own station counts): the line stays
// without a multiplier, as the save left it, and the claimed score with it.
// Each log is typed through the entry line as an operator types it on a new
// log; its score as typed is judged by the rules table's rows (161, 151,
// 176).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/scoring/scoring.h"
#include "tests/support/editor_logs.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// The multiplier mark of a saved line: its columns 65-71.
std::string markOf(const std::string& line) { return trimmed(line.substr(64, 7)); }

// ---- All Asian DX, a station outside Asia --------------------------------------
// The JARL rules (https://larc.in/2024/09/06/the-65th-all-asian-dx-contest-2024):
// a station outside Asia works Asian stations only: 3 points on 160 m, 2 on
// 80 and 10 m, 1 on the other bands; its multipliers are the Asian prefixes,
// once per band. A QSO with another station outside Asia scores nothing and
// gives no multiplier.
const std::vector<RealStation> kAsianStations = {
    {"JA1AAA", "JA", "AS", "25", "45", "", ""},  {"BV2AB", "BV", "AS", "24", "44", "", ""},
    {"W1ABC", "W", "NA", "05", "08", "", ""},    {"UA9AA", "UA9", "AS", "17", "30", "", ""},
    {"9M2AB", "9M2", "AS", "28", "54", "", ""},  {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"JA1BBB", "JA", "AS", "25", "45", "", ""},  {"HS0ZZ", "HS", "AS", "26", "49", "", ""},
    {"VU2AB", "VU", "AS", "22", "41", "", ""},   {"PY2AB", "PY", "SA", "11", "15", "", ""},
    {"4X1AB", "4X", "AS", "20", "39", "", ""},   {"A61AB", "A6", "AS", "21", "39", "", ""},
};

std::vector<std::pair<Meaning, std::string>> ageSends(const RealQso& q) {
  auto sends = standardSends(q);
  sends.emplace_back(Meaning::Age, "42");
  return sends;
}

TEST(EditorOutsideCountedStations, AllAsianBandCorrectionGivesNoMultiplierOutsideAsia) {
  // DL1ABC works the 12 stations on 20, 40, 80, 15 and 10 m; BV2AB called
  // again on 40 m is a dupe. 60 QSOs saved: 63 points x 40 multipliers
  // (the nine Asian stations, JA1BBB's JA1 again on each band).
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
  ASSERT_TRUE(out.notSaved.empty()) << out.notSaved.front();
  ASSERT_EQ(out.saved.size(), 60u);
  ASSERT_EQ(out.windowScore, "2520");

  // W1ABC's 20 m QSO corrected to 160 m stays without a multiplier (and
  // without points); JA1BBB's moved there gives JA1 on 160 m, and its
  // points box corrected to 3: 65 x 41.
  App& app = *logger.app;
  app.st.Bu1FileName = "typed.BU1";  // the editor's safety copy
  logger.fp.dialogs.msgAnswers.clear();
  correctInEditor(logger, 2, "tBand", "160m");
  EXPECT_EQ(markOf(app.st.LogLines[5]), "") << app.st.LogLines[5];
  app.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(app.st.ClaimedScore, "2520");
  correctInEditor(logger, 6, "tBand", "160m");
  correctInEditor(logger, 6, "tPoints", "3");
  EXPECT_EQ(markOf(app.st.LogLines[9]), "1-160m") << app.st.LogLines[9];
  app.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(app.st.ClaimedScore, std::to_string(65 * 41));
}

// ---- Russian District Award Contest, a station outside Russia -----------------
// The TAG/RCC rules (http://rdaward.org/rdac1.htm, 2015): a station outside
// Russia scores "10 points per QSO with RU station" and nothing with another
// station outside Russia; its multipliers "Each RDA district once only".
// Russian stations send their district, the others a serial.
const std::vector<RealStation> kRdaStations = {
    {"UA3AAA", "UA", "EU", "16", "29", "TB02", ""}, {"RA3BBB", "UA", "EU", "16", "29", "MA15", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},       {"RW6CC", "UA", "EU", "16", "29", "KR03", ""},
    {"W1ABC", "W", "NA", "05", "08", "", ""},       {"UA9AA", "UA9", "AS", "17", "30", "SV01", ""},
};

// The district goes in the "Dist" box, which takes a number elsewhere.
std::vector<std::pair<Meaning, std::string>> rdaSends(const RealQso& q) {
  auto sends = standardSends(q);
  const std::string place = q.station->state;
  for (auto& [m, v] : sends)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::PlaceOrPrefix ||
        m == Meaning::Number)
      v = place.empty() ? std::to_string(q.serial) : place;
  return sends;
}

TEST(EditorOutsideCountedStations, RdaCorrectionGivesNoDistrictForASerial) {
  // DL1ABC works the six stations on 20 and 40 m: 8 Russian QSOs x 10 = 80
  // points, the districts TB02 MA15 KR03 SV01 once: 320.
  std::vector<RealQso> log;
  for (const char* band : {"20m", "40m"})
    for (const RealStation& s : kRdaStations) {
      int serial = 1;
      for (const RealQso& q : log) serial += q.station == &s;
      log.push_back({band, "CW", &s, serial, false});
    }
  InMemoryLogger logger;
  RealLogRow lr{"151", "RDA as DL1ABC", &kOwnDL, "http://rdaward.org/rdac1.htm", {"20m", "40m"}, {"CW"}, {},
                rdaSends, {}, &kRdaStations};
  const TypedRealLog out = typeRealLog(logger, lr, log);
  ASSERT_TRUE(out.notSaved.empty()) << out.notSaved.front();
  ASSERT_EQ(out.saved.size(), 12u);
  ASSERT_EQ(out.windowScore, "320");

  // G4XYZ's serial, corrected in the editor (its 20 m QSO's "1" to "7"), and
  // W1ABC's 40 m QSO moved to 15 m stay without a district.
  App& app = *logger.app;
  app.st.Bu1FileName = "typed.BU1";
  logger.fp.dialogs.msgAnswers.clear();
  correctInEditor(logger, 2, "tGrid", "7");
  EXPECT_EQ(markOf(app.st.LogLines[5]), "") << app.st.LogLines[5];
  correctInEditor(logger, 10, "tBand", "15m");
  EXPECT_EQ(markOf(app.st.LogLines[13]), "") << app.st.LogLines[13];
  app.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(app.st.ClaimedScore, "320");
}

// ---- Asia-Pacific Sprint, a station outside the region ------------------------
// The JSFC rules (http://jsfc.org/apsprint/aprulej.txt, 2024): outside the
// Asia-Pacific region only QSOs with the region count, 1 point each; the
// multipliers are the WPX prefixes, once over all bands. A QSO with another
// station outside the region gives neither a point nor a prefix.
const std::vector<RealStation> kSprintStations = {
    {"JA1AAA", "JA", "AS", "25", "45", "", ""}, {"VK2ABC", "VK", "OC", "30", "59", "", ""},
    {"W1ABC", "W", "NA", "05", "08", "", ""},   {"ZL1ABC", "ZL", "OC", "32", "60", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},   {"JA3BBB", "JA", "AS", "25", "45", "", ""},
    {"K6HHJ", "W", "NA", "03", "06", "", ""},   {"HL1AB", "HL", "AS", "25", "44", "", ""},
};

TEST(EditorOutsideCountedStations, AsiaPacificCallCorrectionMovesThePrefixWithTheRegion) {
  // DL1ABC works the eight stations on 20, 40 and 15 m: 15 QSOs with the
  // region, the prefixes JA1 VK2 ZL1 JA3 HL1 once: 75.
  std::vector<RealQso> log;
  for (const char* band : {"20m", "40m", "15m"})
    for (const RealStation& s : kSprintStations) {
      int serial = 1;
      for (const RealQso& q : log) serial += q.station == &s;
      log.push_back({band, "CW", &s, serial, false});
    }
  InMemoryLogger logger;
  RealLogRow lr{"176", "AP Sprint as DL1ABC", &kOwnDL, "http://jsfc.org/apsprint/aprulej.txt", {"20m", "40m", "15m"},
                {"CW"}, {}, standardSends, {}, &kSprintStations};
  const TypedRealLog out = typeRealLog(logger, lr, log);
  ASSERT_TRUE(out.notSaved.empty()) << out.notSaved.front();
  ASSERT_EQ(out.saved.size(), 24u);
  ASSERT_EQ(out.windowScore, "75");

  App& app = *logger.app;
  app.st.Bu1FileName = "typed.BU1";
  logger.fp.dialogs.msgAnswers.clear();
  // W1ABC's 20 m call corrected to another station outside the region gives
  // no prefix: PA3ABC's PA3 is none.
  correctInEditor(logger, 2, "tCall", "PA3ABC");
  EXPECT_EQ(markOf(app.st.LogLines[5]), "") << app.st.LogLines[5];
  // JA1AAA's 20 m call corrected to G4ABC: the line gives up JA1, which
  // passes to JA1AAA's 40 m QSO.
  correctInEditor(logger, 0, "tCall", "G4ABC");
  EXPECT_EQ(markOf(app.st.LogLines[3]), "") << app.st.LogLines[3];
  EXPECT_EQ(markOf(app.st.LogLines[11]), "* JA1") << app.st.LogLines[11];
  // G4XYZ's 15 m call corrected to a station of the region gives its prefix.
  correctInEditor(logger, 20, "tCall", "JA7XYZ");
  EXPECT_EQ(markOf(app.st.LogLines[23]), "* JA7") << app.st.LogLines[23];
  // The editor leaves a corrected call's points to the operator: G4ABC's
  // corrected to 0, JA7XYZ's to 1. 15 QSOs with the region x 6 prefixes.
  correctInEditor(logger, 0, "tPoints", "0");
  correctInEditor(logger, 20, "tPoints", "1");
  app.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(app.st.ClaimedScore, "90");
}

}  // namespace
}  // namespace tov::testing
