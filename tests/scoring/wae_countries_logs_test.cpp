// Real-sized logs with the countries of the WAE list in them (Sicily, African
// Italy, Shetland, Bear Island, the Vienna International Centre, European
// Turkey), typed through the entry line into contests whose sponsors count
// the DXCC and WAE lists, and into one that counts DXCC entities only. Each
// log's figures were worked out by hand from the rules quoted at its row:
// the window's score and multipliers, CLAIMED-SCORE, the summary sheet and
// the multiplier list must be those figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "support/real_logs.h"
#include "support/typed_qsos.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// The stations, each with its country on the DXCC and WAE lists (the
// `country` of the shared type), its continent and CQ zone. GM3ZET, JW0BEA
// and 4U1VIC are calls the country file lists for Shetland, Bear Island and
// the Vienna International Centre.
const std::vector<RealStation> kPool = {
    {"I2ABC", "I", "EU", "15", "28", "", ""},     {"IK8XYZ", "I", "EU", "15", "28", "", ""},
    {"IT9ABC", "IT9", "EU", "15", "28", "", ""},  {"IT9XYZ", "IT9", "EU", "15", "28", "", ""},
    {"TA1ABC", "TA1", "EU", "20", "39", "", ""},  {"TA2ABC", "TA", "AS", "20", "39", "", ""},
    {"TA3XYZ", "TA", "AS", "20", "39", "", ""},   {"IG9ABC", "IG9", "AF", "33", "37", "", ""},
    {"GM3ZET", "GM/S", "EU", "14", "27", "", ""}, {"GM4ABC", "GM", "EU", "14", "27", "", ""},
    {"DL1AAA", "DL", "EU", "14", "28", "", ""},   {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},   {"W9RE", "W", "NA", "04", "08", "IN", ""},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", ""}, {"PY2AB", "PY", "SA", "11", "15", "", ""},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", ""},   {"VK2ABC", "VK", "OC", "30", "59", "", ""},
    {"9A2AB", "9A", "EU", "15", "28", "", ""},    {"4U1VIC", "4U1V", "EU", "15", "28", "", ""},
    {"OE1ABC", "OE", "EU", "15", "28", "", ""},   {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"JW0BEA", "JW/B", "EU", "40", "18", "", ""}, {"JW5ABC", "JW", "EU", "40", "18", "", ""},
};

// What the hand count gives: the QSO points, the multipliers, the score, and
// the countries the multiplier list must name or must not.
struct HandCount {
  long points, mults, score;
  std::vector<std::string> listed, notListed;
};

struct WaeLogRow {
  RealLogRow row;
  std::vector<RealQso> log;
  HandCount want;
};

// CQ WW DX as W1AW, CW, on 20, 40 and 15 m (the rules: 3 points with another
// continent, 2 within North America, 0 in the own country; a zone and a
// country on each band, by "the DXCC entity list, Worked All Europe (WAE)
// multiplier list plus IG9/IH9").
//   20 m: all 18 stations: W 0, 0; VE 2; 15 others x 3 = 45: 47 points.
//         Countries I IT9 TA1 TA IG9 GM/S GM DL JA W VE PY ZS VK (14),
//         zones 15 20 33 14 25 05 04 11 38 30 (10): 24.
//   40 m: 12 QSOs (and IT9ABC again, a dupe): W 0, VE 2, 10 x 3: 32 points.
//         Countries I IT9 TA1 TA IG9 GM/S GM DL JA W VE PY (12), zones 15 20
//         33 14 25 05 04 11 (8): 20.
//   15 m: 10 QSOs: W 0, 9 x 3: 27 points. Countries I IT9 TA1 TA JA W ZS VK
//         (8), zones 15 20 25 04 38 30 (6): 14.
//   106 points x 58 multipliers = 6,148.
WaeLogRow cqww() {
  const std::vector<std::string> all = {"I2ABC",  "IK8XYZ", "IT9ABC", "IT9XYZ", "TA1ABC", "TA2ABC",
                                        "TA3XYZ", "IG9ABC", "GM3ZET", "GM4ABC", "DL1AAA", "JA1ABC",
                                        "K1ABC",  "W9RE",   "VE3AAA", "PY2AB",  "ZS6ABC", "VK2ABC"};
  auto log = roundsLog(kPool, {{"20m", all},
                    {"40m", {"I2ABC", "IT9ABC", "TA1ABC", "TA2ABC", "IG9ABC", "GM3ZET", "=IT9ABC", "GM4ABC",
                             "DL1AAA", "JA1ABC", "K1ABC", "VE3AAA", "PY2AB"}},
                    {"15m", {"IK8XYZ", "IT9XYZ", "TA1ABC", "TA3XYZ", "JA1ABC", "W9RE", "ZS6ABC", "VK2ABC", "I2ABC",
                             "IT9ABC"}}},
                   "CW");
  HandCount h{106, 58, 6148, {"IT9", "TA1", "IG9", "GM/S"}, {}};
  return {{"15", "CQ WW DX CW as W1AW", &kOwnW, "http://lists.contesting.com/pipermail/cq-contest/2013-June/103266.html",
           {"20m", "40m", "15m"}, {"CW"}, nullptr, standardSends,
           [h](const std::vector<RealQso>&) { return RulesScore{h.points, h.mults, h.score, {}}; }, &kPool},
          log, h};
}

// The ARRL DX contest as W1AW, CW, with the same DX stations on 20, 40, 15
// and 10 m (the rules: "W/VE stations count three points per DX QSO", and
// "Sum of DXCC entities (except US and Canada) worked per band": Sicily and
// African Italy are Italy, European Turkey Turkey, Shetland Scotland).
//   20 m: 15 QSOs, 45 points; I TA GM DL JA PY ZS VK: 8.
//   40 m: 10 QSOs (and IT9ABC again, a dupe), 30 points; I TA GM DL JA PY: 6.
//   15 m: 9 QSOs, 27 points; I TA JA ZS VK: 5.
//   10 m: 8 QSOs, 24 points; I TA GM DL JA: 5.
//   126 points x 24 multipliers = 3,024.
WaeLogRow arrlDx() {
  const std::vector<std::string> dx = {"I2ABC",  "IK8XYZ", "IT9ABC", "IT9XYZ", "TA1ABC", "TA2ABC", "TA3XYZ", "IG9ABC",
                                       "GM3ZET", "GM4ABC", "DL1AAA", "JA1ABC", "PY2AB",  "ZS6ABC", "VK2ABC"};
  auto log = roundsLog(kPool, {{"20m", dx},
                    {"40m", {"I2ABC", "IT9ABC", "TA1ABC", "TA2ABC", "IG9ABC", "GM3ZET", "=IT9ABC", "GM4ABC", "DL1AAA",
                             "JA1ABC", "PY2AB"}},
                    {"15m", {"IK8XYZ", "IT9XYZ", "TA1ABC", "TA3XYZ", "JA1ABC", "ZS6ABC", "VK2ABC", "I2ABC", "IT9ABC"}},
                    {"10m", {"I2ABC", "IT9ABC", "TA1ABC", "TA2ABC", "IG9ABC", "GM3ZET", "DL1AAA", "JA1ABC"}}},
                   "CW");
  // The contest writes no multiplier list: the 24 carry the countries.
  HandCount h{126, 24, 3024, {}, {}};
  return {{"12", "ARRL DX CW as W1AW", &kOwnW, "http://mailman.qth.net/pipermail/kcdxc/2003-February/003022.html",
           {"20m", "40m", "15m", "10m"}, {"CW"}, nullptr, standardSends,
           [h](const std::vector<RealQso>&) { return RulesScore{h.points, h.mults, h.score, {}}; }, &kPool},
          log, h};
}

// The Croatian CW contest as DL1ABC on 40, 20 and 80 m (the 2016 rules: 10
// points with 9A stations on 1.8/3.5/7 MHz and 6 on 14/21/28 MHz, 6 and 3
// with another continent, 2 and 1 within the own continent, the own
// country included; "DXCC countries plus WAE list on each band": African
// Italy, in Africa and on no WAE list, is Italy).
//   40 m: 17 QSOs: 9A 10; 10 in Europe x 2 = 20; 6 elsewhere x 6 = 36: 66.
//         9A IT9 I TA1 TA GM/S GM 4U1V OE DL JA W PY VK JW/B JW: 16.
//   20 m: 14 QSOs (and IT9ABC again, a dupe): 9A 6; 8 in Europe x 1; 5
//         elsewhere x 3 = 15: 29. 9A IT9 I TA1 TA GM/S GM 4U1V OE DL JA W
//         PY: 13.
//   80 m: 9 QSOs: 9A 10; 3 in Europe x 2 = 6; 5 elsewhere x 6 = 30: 46.
//         9A IT9 I TA1 TA JA W VK: 8.
//   141 points x 37 multipliers = 5,217.
WaeLogRow croatian() {
  auto log = roundsLog(kPool, {{"40m", {"9A2AB", "IT9ABC", "I2ABC", "TA1ABC", "TA2ABC", "GM3ZET", "GM4ABC", "4U1VIC", "OE1ABC",
                             "DL2XYZ", "IG9ABC", "JA1ABC", "K1ABC", "PY2AB", "VK2ABC", "JW0BEA", "JW5ABC"}},
                    {"20m", {"9A2AB", "IT9ABC", "I2ABC", "TA1ABC", "TA2ABC", "GM3ZET", "=IT9ABC", "GM4ABC", "4U1VIC",
                             "OE1ABC", "DL2XYZ", "IG9ABC", "JA1ABC", "K1ABC", "PY2AB"}},
                    {"80m", {"9A2AB", "IT9ABC", "I2ABC", "TA1ABC", "TA2ABC", "IG9ABC", "JA1ABC", "K1ABC", "VK2ABC"}}},
                   "CW");
  HandCount h{141, 37, 5217, {"IT9", "TA1", "GM/S", "4U1V", "JW/B"}, {"IG9"}};
  return {{"53", "Croatian CW as DL1ABC", &kOwnDL, "https://9acw.org/index.php/rules/english/116-rules-2016",
           {"40m", "20m", "80m"}, {"CW"}, nullptr, standardSends,
           [h](const std::vector<RealQso>&) { return RulesScore{h.points, h.mults, h.score, {}}; }, &kPool},
          log, h};
}

std::vector<WaeLogRow> rows() { return {cqww(), arrlDx(), croatian()}; }


// The multiplier list names a country when a line holds it as a word.
bool names(const std::string& list, const std::string& country) {
  std::size_t at = 0;
  while ((at = list.find(country, at)) != std::string::npos) {
    const bool startOk = at == 0 || list[at - 1] == ' ' || list[at - 1] == '\n' || list[at - 1] == '\t';
    const std::size_t end = at + country.size();
    const bool endOk = end >= list.size() || list[end] == ' ' || list[end] == '\r' || list[end] == '\n' ||
                       list[end] == '\t' || list[end] == ',';
    if (startOk && endOk) return true;
    at = end;
  }
  return false;
}

TEST(WaeCountriesLogs, EachLogScoresAsItsRulesCountTheCountries) {
  for (const WaeLogRow& r : rows()) {
    SCOPED_TRACE(std::string(r.row.name) + " (" + r.row.rules + ")");
    std::size_t saved = 0;
    for (const RealQso& q : r.log) saved += q.dupe ? 0 : 1;
    ASSERT_GE(saved, 40u);
    InMemoryLogger logger;
    const TypedRealLog typed = typeRealLog(logger, r.row, r.log);
    ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
    EXPECT_EQ(typed.dupesSaved, 0) << "a dupe answered with Esc was saved";
    EXPECT_EQ(typed.saved.size(), saved);
    EXPECT_EQ(typed.windowMults, std::to_string(r.want.mults)) << "the window's multipliers";
    EXPECT_EQ(typed.windowScore, std::to_string(r.want.score)) << "the window's score";
    EXPECT_EQ(typed.claimed, std::to_string(r.want.score)) << "CLAIMED-SCORE";
    EXPECT_NE(typed.summary.find(std::to_string(r.want.score)), std::string::npos) << "the summary sheet:\n"
                                                                                   << typed.summary;
    EXPECT_EQ(typed.multList.empty(), r.want.listed.empty()) << "the multiplier list";
    for (const std::string& c : r.want.listed) EXPECT_TRUE(names(typed.multList, c)) << c << "\n" << typed.multList;
    for (const std::string& c : r.want.notListed)
      EXPECT_FALSE(names(typed.multList, c)) << c << "\n" << typed.multList;
  }
}

// The look-up's window shows the WAE country where the contest counts it,
// and the DXCC entity where it does not; the log's DXCC count for the
// awards stays DXCC in both.
TEST(WaeCountriesLogs, TheEntryLineShowsTheCountryOfTheContestsList) {
  struct Case {
    const char* cn;
    const OwnStation* own;
    const char* call;
    const char* shown;  // the country name the look-up shows
  };
  const Case cases[] = {
      {"15", &kOwnW, "IT9ABC", "Sicily"},       {"15", &kOwnW, "TA1ABC", "European Turkey"},
      {"15", &kOwnW, "TA2ABC", "Turkey"},       {"15", &kOwnW, "I2ABC", "Italy"},
      {"12", &kOwnW, "IT9ABC", "Italy"},        {"12", &kOwnW, "TA1ABC", "Turkey"},
      {"53", &kOwnDL, "GM3ZET", "Shetland Islands"}, {"58", &kOwnDL, "IT9ABC", "Sicily"},
      {"92", &kOwnDL, "TA1ABC", "European Turkey"}, {"93", &kOwnDL, "4U1VIC", "Vienna Intl Ctr"},
      {"93", &kOwnDL, "TA2ABC", "Turkey"},
      // African Italy: a country of its own where the CQ contests' list
      // names it, Italy on the DXCC and WAE lists of the others.
      {"15", &kOwnW, "IG9ABC", "African Italy"},  {"189", &kOwnW, "IH9XYZ", "African Italy"},
      {"58", &kOwnDL, "IG9ABC", "African Italy"}, {"16", &kOwnW, "IG9ABC", "Italy"},
      {"53", &kOwnDL, "IG9ABC", "Italy"},         {"92", &kOwnDL, "IH9XYZ", "Italy"},
      {"93", &kOwnDL, "IG9ABC", "Italy"},         {"110", &kOwnDL, "IG9ABC", "Italy"},
      {"132", &kOwnDL, "IG9ABC", "Italy"},        {"136", &kOwnDL, "IG9ABC", "Italy"},
      {"183", &kOwnDL, "IG9ABC", "Italy"},        {"202", &kOwnDL, "IG9ABC", "Italy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.call);
    InMemoryLogger logger;
    QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
    ASSERT_TRUE(t.newLog(c.cn, *c.own));
    MainForm& m = logger.app->main();
    m.CallSign.setFocus();
    m.CallSign.setText(c.call);
    int enter = plat::key::Return;
    m.CallSign_KeyPress(enter);
    auto& lk = logger.app->mod<lookup::Lookup>();
    ASSERT_TRUE(lk.LastMatch);
    EXPECT_EQ(lk.LastMatch->countryName(), c.shown);
    EXPECT_NE(m.Contest.text().find(c.shown), std::string::npos) << m.Contest.text();
  }
}

TEST(WaeCountriesLogs, TheAwardCountStaysDxcc) {
  InMemoryLogger logger;
  QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
  ASSERT_TRUE(t.newLog("15", kOwnW));
  auto& lk = logger.app->mod<lookup::Lookup>();
  // Sicily and Italy, European and Asiatic Turkey: two DXCC entities.
  for (const char* call : {"IT9ABC", "I2ABC", "TA1ABC", "TA2ABC"}) {
    logger.app->main().Band.setText("20m");
    WorkedStation w{call, true, {{Meaning::CqZone, "15"}, {Meaning::Zone, "15"}}};
    ASSERT_FALSE(t.type(w, "1200").line.empty()) << call;
  }
  EXPECT_EQ(lk.CountLogDXCC(logger.app->st.LastLogLine), 2);
  EXPECT_EQ(lk.EntityOfCall("IT9ABC"), "I");
  std::string mult = "IT9ABC";
  ASSERT_TRUE(lk.getDXCCMults(mult));
  EXPECT_EQ(mult, "IT9");  // the contest's multiplier
}

// A log kept before the WAE countries were counted (here: kept while the WAE
// files are missing, so that each call took its DXCC entity, as the older
// program gave it) reopens with its lines as they stand, and the QSOs typed
// after it count the WAE countries.
TEST(WaeCountriesLogs, AnOlderLogReopensWithItsLinesWhole) {
  InMemoryLogger logger;
  for (const char* f : {"wae_pre.dat", "WAE_Exceptions.dat"}) fs::remove(logger.dir / f);
  QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
  ASSERT_TRUE(t.newLog("15", kOwnW));
  for (const char* call : {"IT9ABC", "I2ABC", "TA1ABC"}) {
    logger.app->main().Band.setText("20m");
    WorkedStation w{call, true, {{Meaning::CqZone, "15"}, {Meaning::Zone, "15"}}};
    ASSERT_FALSE(t.type(w, "1200").line.empty()) << call;
  }
  // The missing list was said once, not at every call.
  int said = 0;
  for (const auto& b : logger.fp.dialogs.boxes) said += b.text.find("wae_pre.dat") != std::string::npos ? 1 : 0;
  EXPECT_LE(said, 1);
  const std::string logName = logger.app->st.LogFileName;
  const std::string fileBefore = slurp(logger.dir / logName);
  std::vector<std::string> linesBefore(logger.app->st.LogLines.begin() + 3,
                                       logger.app->st.LogLines.begin() + logger.app->st.LastLogLine + 1);

  for (const char* f : {"wae_pre.dat", "WAE_Exceptions.dat"})
    fs::copy_file(fs::path(TOVRIK_SOURCE_DIR) / "data" / f, logger.dir / f, fs::copy_options::overwrite_existing);
  reopenAfterRestart(logger, kOwnW);
  App& app = *logger.app;
  ASSERT_EQ(app.st.LastLogLine - 2, static_cast<int>(linesBefore.size()));
  for (std::size_t i = 0; i < linesBefore.size(); ++i) EXPECT_EQ(app.st.LogLines[i + 3], linesBefore[i]);
  EXPECT_EQ(slurp(logger.dir / logName), fileBefore) << "the reopening rewrote the log";

  MainForm& m = app.main();
  m.CallSign.setFocus();
  m.CallSign.setText("IT9XYZ");
  int enter = plat::key::Return;
  m.CallSign_KeyPress(enter);
  ASSERT_TRUE(app.mod<lookup::Lookup>().LastMatch);
  EXPECT_EQ(app.mod<lookup::Lookup>().LastMatch->countryName(), "Sicily");
}

}  // namespace
}  // namespace tov::testing
