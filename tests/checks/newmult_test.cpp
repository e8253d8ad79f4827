#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "logger/checks/checks.h"
#include "logger/checks/list_files.h"
#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "support/logger_test.h"
#include "support/qso_line.h"
#include "tovrik_paths.h"

namespace tov::checks {
namespace {

namespace fs = std::filesystem;

// An earlier QSO line built by columns: {column, text} pairs over the
// standard ones.
struct Q {
  std::string band = "20m", mode = "CW", call = "W1XYZ";
  std::map<int, std::string> more{};
};

std::string line(const Q& q) { return tov::testing::qsoLine(q.band, q.mode, q.call, q.more); }
Q ex(const std::string& exchange, const std::string& band = "20m") { return {.band = band, .more = {{58, exchange}}}; }

// One save's decision: the contest, the station, the entry line and the log.
struct Case {
  std::string what, cn, exchange;
  std::vector<Q> earlier = {};
  std::string state = "", prefix = "W", call = "K1ABC", dxser = "", points = "1", mark = "", band = "20m";
  std::string section = "";  // the own section
  // Expected: the text, BandMults slot 0 and slot BandIndex, the exchange.
  std::string text = "";
  int slot0 = 0, slotBand = 0;
  std::string exchangeAfter = "=";  // "=": unchanged
};

class NewMult : public tov::testing::LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    for (int i = 1; i <= 25; ++i) app->st.BandNames[i] = std::string(kBandTable[i]);
    for (const char* f : {"dxcc_pre.dat", "DXCC_Exceptions.dat", "Paqpsecs.dat"})
      fs::copy_file(fs::path(TOVRIK_SOURCE_DIR) / "data" / f, dir / f, fs::copy_options::overwrite_existing);
  }
  int bandIndex(const std::string& band) const {
    for (int i = 1; i <= 25; ++i)
      if (kBandTable[i] == band) return i;
    return 0;
  }
  void log(const std::string& cn, const std::vector<Q>& qsos) {
    auto& st = app->st;
    st.ContestNumber = cn;
    st.LogLines[1] = "2026 Test";
    st.LogLines[2] = "12/15/26       N0CALL         " + cn;
    st.LastLogLine = 2;
    for (const auto& q : qsos) st.LogLines[++st.LastLogLine] = line(q);
  }
  // Sets up the case and runs the decision the way the save does.
  void run(const Case& c) {
    auto& st = app->st;
    log(c.cn, c.earlier);
    st.StationSetup[kStationState] = c.state;
    st.StationSetup[kStationPrefix] = c.prefix;
    st.StationSetup[kStationSection] = c.section;
    st.BandMults = {};
    st.BandIndex = bandIndex(c.band);
    MainForm& m = app->main();
    m.Band.setText(c.band);
    m.Mode.setText("CW");
    m.CallSign.setText(c.call);
    m.Exchange.setText(c.exchange);
    m.DXser.setText(c.dxser);
    m.Points.setText(c.points);
    // The mark after the boxes: a change of the exchange box drops it in 234.
    st.lookupMark() = c.mark;
    st.NewMultText.clear();
    app->mod<Checks>().CheckNewMult();
  }
  void expect(const Case& c) {
    run(c);
    const auto& st = app->st;
    EXPECT_EQ(st.NewMultText, c.text) << c.what;
    EXPECT_EQ(st.BandMults[0], c.slot0) << c.what;
    EXPECT_EQ(st.BandMults[st.BandIndex], c.slotBand) << c.what;
    EXPECT_EQ(app->main().Exchange.text(), c.exchangeAfter == "=" ? c.exchange : c.exchangeAfter) << c.what;
  }
  std::vector<Q> starred(int n) {
    std::vector<Q> v;
    for (int i = 0; i < n; ++i) v.push_back({.more = {{58, "*"}, {68, "1"}}});
    return v;
  }
};

TEST_F(NewMult, Exits) {
  const Case cases[] = {
      {.what = "187 every QSO", .cn = "187", .exchange = "MA", .earlier = {ex("MA")}, .text = "mult", .slot0 = 1},
      {.what = "150 9K", .cn = "150", .exchange = "MA", .earlier = {ex("MA")}, .call = "9K2AB", .text = "mult",
       .slot0 = 1},
      {.what = "150 other call repeats", .cn = "150", .exchange = "MA", .earlier = {ex("MA")}},
      {.what = "227 zero", .cn = "227", .exchange = "0", .exchangeAfter = ""},
      {.what = "18 in-state county", .cn = "18", .exchange = "KENT", .state = "DE", .exchangeAfter = "KEN"},
      {.what = "18 in-state county, the current code", .cn = "18", .exchange = "SDE", .state = "DE"},
      {.what = "203 ten starred", .cn = "203", .exchange = "*AB", .earlier = starred(10), .state = "AZ"},
      {.what = "203 nine starred", .cn = "203", .exchange = "*AB", .earlier = starred(9), .state = "AZ", .text = "1",
       .slot0 = 1},
      {.what = "126 first MA", .cn = "126", .exchange = "ESX MA", .state = "MA", .text = "1", .slot0 = 1},
      {.what = "126 MA again", .cn = "126", .exchange = "ESX MA", .earlier = {{.more = {{58, "MID MA"}}}},
       .state = "MA"},
      {.what = "260 outside Europe", .cn = "260", .exchange = "NA"},
      {.what = "260 first European", .cn = "260", .exchange = "EU", .call = "DL1ABC", .text = "1", .slot0 = 1},
      {.what = "261 entity prefix", .cn = "261", .exchange = "DL", .prefix = "VE", .section = "NS", .text = "mult",
       .slotBand = 1},
      {.what = "261 no entity", .cn = "261", .exchange = "ABCD", .prefix = "VE", .section = "NS"},
      {.what = "261 outside, empty list", .cn = "261", .exchange = "NS"},
      {.what = "22 DX station", .cn = "22", .exchange = "ABC", .mark = "DX", .exchangeAfter = "DX"},
      {.what = "31 serial", .cn = "31", .exchange = "A1B"},
      {.what = "empty exchange", .cn = "04", .exchange = "   "},
      {.what = "209 takes none here", .cn = "209", .exchange = "FN20"},
      {.what = "163 in-state county", .cn = "163", .exchange = "PUL", .state = "AR", .text = "mult", .slot0 = 1},
      {.what = "163 first DX", .cn = "163", .exchange = "DX", .state = "AR", .text = "mult", .slot0 = 1},
      {.what = "163 DX again", .cn = "163", .exchange = "DX", .earlier = {{.more = {{58, "DX"}, {65, "mult"}}}},
       .state = "AR"},
      // New Jersey: inside the state "DX" counts once, a state like a
      // county; outside it only the counties count.
      {.what = "95 first DX in NJ", .cn = "95", .exchange = "DX", .state = "NJ", .text = "1", .slot0 = 1},
      {.what = "95 DX again in NJ", .cn = "95", .exchange = "DX", .earlier = {{.more = {{58, "DX"}, {65, "1"}}}},
       .state = "NJ"},
      {.what = "95 state in NJ", .cn = "95", .exchange = "OH", .state = "NJ", .text = "1", .slot0 = 1},
      {.what = "95 DX outside NJ", .cn = "95", .exchange = "DX", .state = "MA"},
      {.what = "95 DX at a DX station", .cn = "95", .exchange = "DX"},
      {.what = "95 state outside NJ", .cn = "95", .exchange = "OH", .state = "MA"},
      {.what = "95 county outside NJ", .cn = "95", .exchange = "MERC", .state = "MA", .text = "1", .slot0 = 1},
      {.what = "95 county again outside NJ", .cn = "95", .exchange = "MERC",
       .earlier = {{.band = "40m", .more = {{58, "MERC"}, {65, "1"}}}}, .state = "MA"},
      // The Rookie Roundup: the exchange box holds the year first licensed,
      // the QTH box the multiplier, which the line keeps at column 58.
      {.what = "253 QTH again, another year", .cn = "253", .exchange = "24",
       .earlier = {{.more = {{52, "86"}, {58, "MA"}, {65, "mult"}}}}, .dxser = "MA"},
      {.what = "253 new QTH, the same year", .cn = "253", .exchange = "86",
       .earlier = {{.more = {{52, "86"}, {58, "MA"}, {65, "mult"}}}}, .dxser = "OH", .text = "mult", .slot0 = 1},
      {.what = "253 DX again", .cn = "253", .exchange = "24", .earlier = {{.more = {{58, "DX"}, {65, "mult"}}}},
       .dxser = "DX"},
      {.what = "253 first DX", .cn = "253", .exchange = "24", .dxser = "DX", .text = "mult", .slot0 = 1},
      // The QCWA QSO Party: a chapter once; 999 and NON are no chapter.
      {.what = "266 first chapter", .cn = "266", .exchange = "JOHN", .dxser = "91", .text = "1", .slot0 = 1},
      {.what = "266 chapter again", .cn = "266", .exchange = "BOB", .earlier = {{.more = {{57, "91"}, {65, "1"}}}},
       .dxser = "91"},
      {.what = "266 member of no chapter", .cn = "266", .exchange = "MIKE", .dxser = "999"},
      {.what = "266 no member", .cn = "266", .exchange = "HANK", .dxser = "NON"},
  };
  for (const Case& c : cases) expect(c);
}

TEST_F(NewMult, CallAreaOutsideScandinavia) {
  run({.what = "128", .cn = "128", .exchange = "001", .prefix = "W", .call = "LA1ABC"});
  EXPECT_EQ(app->main().Exchange.text(), "LA1");
  run({.what = "128 SM", .cn = "128", .exchange = "001", .prefix = "SM", .call = "LA1ABC"});
  EXPECT_EQ(app->main().Exchange.text(), "001");
}

TEST_F(NewMult, FiltersAndOutcomes) {
  std::vector<Case> cases;
  for (const char* cn : {"05", "71", "106", "213", "219", "269"}) {
    cases.push_back({.what = std::string(cn) + " square", .cn = cn, .exchange = "FN20jk", .earlier = {ex("FN20")}});
    cases.push_back({.what = std::string(cn) + " other band", .cn = cn, .exchange = "FN20jk",
                     .earlier = {ex("FN20", "40m")}, .text = "1-20m", .slotBand = 1});
  }
  Q pts = {.more = {{58, "FN20"}, {73, "2"}}};
  cases.push_back({.what = "45 same points", .cn = "45", .exchange = "FN20", .earlier = {pts}, .points = "2"});
  cases.push_back({.what = "45 other points", .cn = "45", .exchange = "FN20", .earlier = {pts}, .points = "1",
                   .text = "1-20m", .slotBand = 1});
  cases.push_back({.what = "87 first three", .cn = "87", .exchange = "X", .earlier = {{.call = "K1AXY"}}});
  cases.push_back({.what = "87 other call", .cn = "87", .exchange = "X", .earlier = {{.call = "K2AXY"}},
                   .text = "1-20m", .slotBand = 1});
  cases.push_back({.what = "87 other mode", .cn = "87", .exchange = "X", .earlier = {{.mode = "PH", .call = "K1AXY"}},
                   .text = "1-20m", .slotBand = 1});
  cases.push_back({.what = "132 first letter", .cn = "132", .exchange = "B22", .earlier = {ex("B01")}});
  cases.push_back({.what = "132 in Germany", .cn = "132", .exchange = "B22", .earlier = {ex("B01")}, .prefix = "DL",
                   .text = "1-20m", .slotBand = 1});
  cases.push_back({.what = "last row", .cn = "08", .exchange = "ABC", .text = "1-20m", .slotBand = 1});
  cases.push_back({.what = "205 new", .cn = "205", .exchange = "ABC"});
  // In 234 a change of the exchange box drops the DX mark, so the mark is
  // still there only while the box holds what the prefix look-up left (the
  // worked entity, as DXser does).
  cases.push_back({.what = "234 DX repeat", .cn = "234", .exchange = "DL", .earlier = {ex("DL*")}, .dxser = "DL",
                   .mark = "DX", .exchangeAfter = "DL*"});
  cases.push_back({.what = "234 DX new", .cn = "234", .exchange = "DL", .dxser = "DL", .mark = "DX", .text = "mult",
                   .slot0 = 1, .exchangeAfter = "DL*"});
  // The Tennessee QSO Party: a county once in the log, numbered.
  cases.push_back({.what = "28 new", .cn = "28", .exchange = "DAVI", .text = "1", .slot0 = 1});
  cases.push_back({.what = "28 on another band and mode", .cn = "28", .exchange = "DAVI",
                   .earlier = {{.band = "40m", .mode = "PH", .more = {{58, "DAVI"}}}}});
  cases.push_back({.what = "per log", .cn = "04", .exchange = "ABC", .earlier = {ex("ABC", "40m")}});
  // The Massachusetts QSO Party: a county once per mode, whatever the band.
  cases.push_back({.what = "27 same mode", .cn = "27", .exchange = "ESSE", .earlier = {ex("ESSE", "40m")}});
  cases.push_back({.what = "27 other mode", .cn = "27", .exchange = "ESSE",
                   .earlier = {{.band = "40m", .mode = "PH", .more = {{58, "ESSE"}}}}, .text = "mult"});
  cases.push_back({.what = "per band and mode", .cn = "31", .exchange = "ABC", .earlier = {ex("ABC", "40m")},
                   .text = "mult", .slotBand = 1});
  for (const Case& c : cases) expect(c);
  // A new district: the RSGB's 2 points and the bonus of 5.
  run({.what = "205", .cn = "205", .exchange = "ABC"});
  EXPECT_EQ(app->main().Points.text(), "7");
}

TEST_F(NewMult, CallPrefixOnAMatch) {
  for (const char* cn : {"40", "125", "138", "143", "231", "08", "04"}) {
    auto& lk = app->mod<lookup::Lookup>();
    const Case c{.what = cn, .cn = cn, .exchange = "ABC", .earlier = {ex("ABC")}};
    log(cn, c.earlier);
    lk.CallPrefix = "K";
    run(c);
    const bool kept = ContestSet("40 125 138 143 231").has(cn);
    EXPECT_EQ(lk.CallPrefix, kept ? "K" : "") << cn;
  }
}

// For every contest the outcome table names, a first QSO that reaches the
// marking of a new multiplier raises the counts and gets the text of its row.
TEST_F(NewMult, OutcomeTable) {
  struct Row {
    ContestSet contests;
    bool slot0, band;
    std::string text;
  };
  const Row rows[] = {
      {"03 04 10 16 18 21 22 25 26 28 29 30 32 33 35 36 37 38 42 49 54 56 59 60 61 62 65 75 76 95 96 115 116 121 "
       "125 126 127 129 133 139 144 149 158 168 171 172 174 175 181 185 191 197 201 203 207 224 260 262 265 266",
       true, false, "1"},
      {"73 111 122 151 163 186 227 231 232 234 235 236 244 247 253 256", true, false, "mult"},
      {"124 150 240 243 250 270", true, true, "mult"},
      {"184", true, true, "1"},
      {"02 23 31 48 64 94 113 131 146 178 179 192 195 204 218 258", false, true, "mult"},
      {"27 34 233 268", false, false, "mult"},
      {"79 154 155", false, false, "*"},
      {"15 110 183 189", false, true, "1-20m"},
      {"08 100 120", false, true, "1-20m"},
  };
  for (const Row& r : rows) {
    for (int n = 1; n <= ContestSet::kLast; ++n) {
      if (!r.contests.has(n)) continue;
      const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
      // (A DX station's QSO is no multiplier in 34 and 37: a W station is
      // worked. The Rookie Roundup's multiplier stands in the QTH box.)
      expect({.what = cn, .cn = cn, .exchange = "MABCD", .call = cn == "34" || cn == "37" ? "K1ABC" : "DL1ABC",
              .dxser = cn == "253" ? "MABCD" : "", .text = r.text, .slot0 = r.slot0 ? 1 : 0,
              .slotBand = r.band ? 1 : 0});
    }
  }
}

TEST_F(NewMult, MarkedMultiplierOnTheBand114) {
  const Q marked{.more = {{58, "ABC"}, {60, "*"}, {65, "1-20m"}}};
  expect({.what = "unmarked QSO", .cn = "114", .exchange = "XYZ", .earlier = {marked}, .prefix = "ON",
          .text = "1-20m", .slotBand = 1});
  expect({.what = "marked QSO", .cn = "114", .exchange = "XYZ", .earlier = {marked}, .prefix = "ON", .dxser = "12*"});
}

TEST_F(NewMult, ShippedAndMissingLists) {
  fs::remove(dir / "Paqpsecs.dat");
  expect({.what = "06 no list", .cn = "06", .exchange = "NY", .state = "NJ", .text = "1", .slot0 = 1});
  EXPECT_TRUE(fs::exists(dir / "Paqpsecs.dat"));
  // The list is read again when it changes on disk.
  app->mod<Checks>().lists().refresh();
  files::writeLinesAtomic(dir / "Paqpsecs.dat", {"NY =NY  *"});
  app->mod<Checks>().lists().refresh();
  expect({.what = "06 listed", .cn = "06", .exchange = "NY", .state = "NJ"});
  EXPECT_EQ(app->main().Points.text(), "0");
}

TEST_F(NewMult, PAQsoParty) {
  auto& lk = app->mod<lookup::Lookup>();
  const Case cases[] = {
      {.what = "VE6 after AB", .cn = "06", .exchange = "VE6", .earlier = {ex("AB")}, .state = "PA"},
      {.what = "AB after VE6", .cn = "06", .exchange = "AB", .earlier = {ex("VE6")}, .state = "PA"},
      {.what = "VE3 after ON", .cn = "06", .exchange = "VE3", .earlier = {ex("ON")}, .state = "PA"},
      {.what = "NF after NL", .cn = "06", .exchange = "NF", .earlier = {ex("NL")}, .state = "PA"},
      {.what = "NL after NF", .cn = "06", .exchange = "NL", .earlier = {ex("NF")}, .state = "PA"},
      {.what = "NY once", .cn = "06", .exchange = "NY", .earlier = {ex("NY", "40m")}, .state = "PA"},
      {.what = "first", .cn = "06", .exchange = "NY", .earlier = {ex("OH")}, .state = "PA", .text = "1", .slot0 = 1},
      {.what = "out of state", .cn = "06", .exchange = "OH", .state = "NJ"},
      {.what = "longer than seven", .cn = "06", .exchange = "ABCDEFGH", .earlier = {ex("ABCDEFGH")}, .state = "PA",
       .text = "1", .slot0 = 1},
  };
  for (const Case& c : cases) {
    lk.CallPrefix.clear();
    expect(c);
  }
  run({.what = "NJ", .cn = "06", .exchange = "ENY", .state = "NJ"});
  EXPECT_EQ(app->main().Points.text(), "0");
  run({.what = "NJ county", .cn = "06", .exchange = "BUC", .state = "NJ"});
  EXPECT_EQ(app->main().Points.text(), "1");
  run({.what = "NJ empty", .cn = "06", .exchange = "", .state = "NJ"});  // matches the list's first line
  EXPECT_EQ(app->main().Points.text(), "0");

  // A second DX QSO.
  log("06", {{.more = {{58, "DL"}, {78, "DX"}}}});
  app->st.StationSetup[kStationState] = "PA";
  app->st.BandMults = {};
  app->main().Exchange.setText("F");
  app->st.NewMultText.clear();
  lk.CallPrefix = "DX";
  app->mod<Checks>().CheckPAQPMult();
  EXPECT_EQ(app->st.NewMultText, "");
  EXPECT_EQ(app->st.BandMults[0], 0);
}

TEST_F(NewMult, PAQsoPartyEditor) {
  auto& st = app->st;
  st.StationSetup[kStationState] = "PA";
  // Two lines ending in "DX", the edited line one of them: blanked.
  log("06", {{.more = {{58, "F"}, {65, "1      "}, {78, "DX"}}}, {.more = {{58, "NY"}, {65, "2      "}, {78, "dx"}}}});
  st.BandMults = {};
  st.NewMultText = "x";
  app->mod<Checks>().CheckPAQPMultEdit(4, "NY");
  EXPECT_EQ(logline::col(st.LogLines[4], 65, 7), "       ");
  EXPECT_EQ(st.NewMultText, "x");
  // The edited line matches its own exchange.
  log("06", {{.more = {{58, "OH"}, {65, "1      "}}}});
  app->mod<Checks>().CheckPAQPMultEdit(3, "OH");
  EXPECT_EQ(logline::col(st.LogLines[3], 65, 7), "       ");
  // An exchange that fits no line is new.
  log("06", {{.more = {{58, "ABCDEFG"}, {65, "1      "}}}});
  app->mod<Checks>().CheckPAQPMultEdit(3, "ABCDEFGH");
  EXPECT_EQ(st.NewMultText, "1");
  EXPECT_EQ(st.BandMults[0], 1);
}

}  // namespace
}  // namespace tov::checks

namespace tov::checks {
namespace {

TEST_F(NewMult, EmptyListSaidOncePerRun) {
  const Case c{.what = "261", .cn = "261", .exchange = "NS"};
  expect(c);
  expect(c);
  int said = 0;
  for (const auto& b : fp.dialogs.boxes) said += b.text.find("MCCQP_nonMar-Mults.dat") != std::string::npos;
  EXPECT_EQ(said, 1);
  // A list that cannot be read (a folder of its name) is said once and lists
  // nothing: the QSO is no new multiplier.
  fs::remove(dir / "MCCQP_nonMar-Mults.dat");
  fs::create_directory(dir / "MCCQP_nonMar-Mults.dat");
  app->mod<Checks>().lists().refresh();
  fp.dialogs.boxes.clear();
  expect(c);
  app->mod<Checks>().lists().refresh();
  expect(c);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace tov::checks

#include "logger/checks/newmult_rules.h"

namespace tov::checks {
namespace {

TEST(NewMultRows, ListEveryRowNamingAContest) {
  std::vector<std::string> rows203;
  for (const NamedRow& r : newMultRuleRows()) {
    EXPECT_NE(std::string(r.name), "");
    if (!r.except && r.contests.has(203)) rows203.push_back(std::string(r.table) + ": " + r.name);
  }
  auto has = [&](const std::string& s) { return std::find(rows203.begin(), rows203.end(), s) != rows203.end(); };
  EXPECT_TRUE(has("new multiplier: ten starred multipliers")) << ::testing::PrintToString(rows203);
  EXPECT_TRUE(has("new multiplier: search: exchange per log"));
  EXPECT_TRUE(has("new multiplier: marking: count text"));
  EXPECT_FALSE(has("new multiplier: search: exchange per band"));
}

}  // namespace
}  // namespace tov::checks
