// The summary tallies as a function of a log built by columns, the contest,
// the station data, the bonus values and the boxes: the record they fill and
// the score they work out.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "support/logger_test.h"

namespace tov::testing {
namespace {

using sheets::Sheets;

class SummaryTalliesTest : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    const char* names[] = {"",    "160m", "80m",  "40m",  "30m",  "20m",   "17m",   "15m",   "12m",
                           "10m", "50",   "144",  "222",  "432",  "903",   "1296",  "2304",  "3456",
                           "5760", "10368", "24192", "47000", "MMW", "LASER"};
    for (std::size_t b = 0; b < std::size(names); ++b) app->st.BandNames[b] = names[b];
    app->st.StationSetup[15] = "W";
    app->st.LastLogLine = 2;
    app->st.BandIndex = 5;
  }
  // A QSO line: the band at column 1 and texts at their columns.
  void qso(const std::string& band, const std::map<int, std::string>& at = {}) {
    std::string l = band;
    for (const auto& [col, t] : at) {
      if (l.size() < static_cast<std::size_t>(col - 1)) l.resize(static_cast<std::size_t>(col - 1), ' ');
      l.replace(static_cast<std::size_t>(col - 1), t.size(), t);
    }
    app->st.LogLines[static_cast<std::size_t>(++app->st.LastLogLine)] = l;
  }
  // A QSO of `points` at column 73, marked at column 65 when `mult`.
  void pts(const std::string& band, const std::string& points, bool mult = false,
           std::map<int, std::string> more = {}) {
    more[73] = points;
    if (mult) more[65] = "M";
    qso(band, more);
  }
  Sheets& run(const std::string& contest) {
    app->st.ContestNumber = contest;
    Sheets& s = app->mod<Sheets>();
    s.sum = sheets::SumRecord{};
    ran = s.SummaryTallies();
    return s;
  }
  bool ran = false;
};

TEST_F(SummaryTalliesTest, FirstGroup) {
  Sheets& s = run("09");
  EXPECT_FALSE(ran);

  qso("40m", {{58, "LAK"}});
  qso("40m", {{58, "ash"}});
  run("21");
  EXPECT_EQ(s.sum.SumBonusMult1, 0);
  EXPECT_EQ(s.sum.SumBonusMult2, 1);
  EXPECT_EQ(s.sum.SumBonusMult3, 0);
}

TEST_F(SummaryTalliesTest, SixClubOnTheCurrentBand) {
  pts("20m", "2", true);
  pts("40m", "1", false);
  app->st.BandIndex = 10;
  Sheets& s = run("45");
  EXPECT_EQ(s.sum.SumDxPoints, 2);
  EXPECT_EQ(s.sum.SumDxMults, 1);
  EXPECT_EQ(app->st.BandQSOs[10], 2);
  EXPECT_EQ(app->st.BandMults[10], 1);
  EXPECT_EQ(s.TallyScore, 2);
}

TEST_F(SummaryTalliesTest, SixMetreGridsAndItsScoreWhateverTheCurrentBand) {
  for (int i = 0; i < 3; ++i) pts("50", "1", false, {{76, "FN20"}});
  pts("50", "1", true);
  app->st.BandIndex = 5;  // fixed: the points of 50 whatever band is current
  Sheets& s = run("80");
  EXPECT_EQ(s.sum.SumMults, 2);  // one grid, plus the marked line of 50
  EXPECT_EQ(s.TallyScore, 2 * 4);
}

TEST_F(SummaryTalliesTest, MicrowaveMultipliersAbove24GHzTwice) {
  qso("24192", {{52, "  100"}, {65, "M"}, {73, "7"}});
  qso("10368", {{52, "   50"}, {65, "M"}});
  Sheets& s = run("71");
  EXPECT_EQ(s.sum.SumMults, 3);
  EXPECT_EQ(s.sum.SumQsoPoints, 150);
  EXPECT_EQ(app->st.BonusPoints, 7);
  EXPECT_EQ(s.sum.SumScoreProduct, 450);
}

TEST_F(SummaryTalliesTest, PowerFactorsOf148) {
  qso("2304", {{52, "  100"}, {73, "10"}});
  qso("3456", {{52, "  200"}});
  qso("5760", {{52, "   10"}});
  Sheets& s = run("148");
  EXPECT_TRUE(std::filesystem::exists(dir / "wwmw_pwr.ini"));  // created empty
  EXPECT_EQ(s.sum.SumBandWeightedMults[16], 100);
  {
    std::ofstream f(dir / "wwmw_pwr.ini");
    f << "2304        3\r\n3456        0\r\n5760        2\r\n5760        4\r\n";
  }
  run("148");
  EXPECT_EQ(s.sum.SumBandFactor[16], 3);
  EXPECT_EQ(s.sum.SumBandFactor[17], 1);
  EXPECT_EQ(s.sum.SumBandFactor[18], 4);
  EXPECT_EQ(s.sum.SumBandFactor[2], 300 + 200 + 40);
  EXPECT_EQ(s.TallyScore, 10 + 540);
}

TEST_F(SummaryTalliesTest, FieldDay) {
  pts("20m", "2", true);
  pts("40m", "2");
  app->st.PowerMultiplier = 2;
  Sheets& s = run("01");
  EXPECT_EQ(s.TallyScore, 8);  // an empty bonus file: the power multiplier times the points
  EXPECT_EQ(s.sum.SumMults, 2);
  EXPECT_EQ(app->st.BandQSOs[5], 1);
  {
    std::ofstream f(dir / "FD_bonus.ini");
    f << "5\r\n100\r\n100\r\n0\r\n0\r\n0\r\nx\r\n0\r\n0\r\n0\r\n0\r\n0\r\n100\r\n";
  }
  run("01");
  EXPECT_EQ(app->st.PowerMultiplier, 5);
  EXPECT_EQ(s.sum.fd.emer, 100);
  EXPECT_EQ(s.sum.fd.loca, 100);
  EXPECT_EQ(s.sum.fd.relay, 0);  // not a number
  EXPECT_EQ(s.sum.fd.gotaPts, 100);
  EXPECT_EQ(s.TallyScore, 20 + 300);
}

TEST_F(SummaryTalliesTest, PskMultipliersWhateverTheCurrentBand) {
  qso("20m", {{7, "B31"}, {65, "mult"}, {76, "W"}});
  app->st.BandIndex = 7;  // fixed: 15 m current still counts the log's multipliers
  Sheets& s = run("233");
  EXPECT_EQ(s.sum.SumAltScore, 2);
}

TEST_F(SummaryTalliesTest, SingleBandContests) {
  pts("160m", "3", true, {{80, "DEPT7"}});
  pts("160m", "3", false, {{80, "DEPT8"}});
  Sheets& s = run("135");
  EXPECT_EQ(s.sum.SumQsoPoints, 2);  // one point a QSO
  EXPECT_EQ(s.sum.SumMults, 1 + 1);  // "DEP" once
  run("145");
  EXPECT_EQ(s.sum.SumQsoPoints, 6);
  EXPECT_EQ(s.sum.SumDeptMults, 2);  // five characters
}

TEST_F(SummaryTalliesTest, SecondGroupFirstSeenAndCallAreas) {
  pts("40m", "1", false, {{76, "W"}});
  pts("20m", "1", false, {{76, "W"}});
  pts("20m", "1", false, {{76, "VE3"}});
  pts("50", "1", false, {{76, "VE"}});
  pts("144", "1", false, {{76, "KH6"}});
  Sheets& s = run("125");
  EXPECT_EQ(app->st.BandMults[3], 1);
  EXPECT_EQ(app->st.BandMults[5], 0);
  EXPECT_EQ(app->st.BandMults[10], 1);
  EXPECT_EQ(s.sum.SumMults, 2);

  freshLogger();
  for (const char* c : {"W1", "W6", "VE3", "TA2"}) pts("20m", "1", false, {{58, c}});
  Sheets& t = run("119");
  EXPECT_EQ(t.sum.SumBandExtraMults[5], 3);
  run("120");
  EXPECT_EQ(t.sum.SumBandExtraMults[5], 2);
}

TEST_F(SummaryTalliesTest, SecondGroupScores) {
  struct Case {
    const char* contest;
    std::function<void(App&)> set;
    long score;
  };
  // Two QSOs of 2 points, one marked: P 4, M 1.
  const Case cases[] = {
      {"140", [](App& a) { a.main().LYear.setText("Y"); }, 8},
      {"140", [](App& a) { a.main().LYear.setText("Q"); }, 0},
      {"193", [](App& a) { a.st.BonusPoints = 0; }, 4},
      {"143", [](App& a) { a.st.PowerMultiplier = 0; }, 4},  // fixed: the multipliers count
      {"108", [](App& a) { a.st.PowerMultiplier = 3; }, 12},
      {"17", [](App& a) { a.st.PowerMultiplier = 0; }, 0},
      {"105", [](App& a) { a.main().TXExch.setText("QRP"); }, 8},
      {"82", [](App&) {}, 0},
  };
  for (const Case& c : cases) {
    freshLogger();
    pts("20m", "2", true);
    pts("40m", "2", false);
    c.set(*app);
    EXPECT_EQ(run(c.contest).TallyScore, c.score) << c.contest;
  }
  EXPECT_EQ(app->st.PowerMultiplier, 0);  // 82 leaves it alone
  run("143");
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  run("193");
  EXPECT_EQ(app->st.BonusPoints, 1);
  app->mod<scoring::Scoring>().PowerMultiplierText = "";
  run("100");
  EXPECT_EQ(app->mod<scoring::Scoring>().PowerMultiplierText, "1");
}

TEST_F(SummaryTalliesTest, WideCountsAndShortLines) {
  for (int i = 0; i < 600; ++i) pts("20m", "1", i < 60);
  EXPECT_EQ(run("10").TallyScore, 36000);
  freshLogger();
  for (int i = 0; i < 400; ++i) pts("20m", "9", true);
  Sheets& s = run("100");
  EXPECT_EQ(s.sum.SumAltScore, 400L * 400 * 9);  // fixed: above 32767
  freshLogger();
  // The North American Sprint's points stand at column 72 alone, where the
  // score reads them; column 73 holds none of its points.
  qso("20m", {{72, "11"}});
  EXPECT_EQ(run("139").sum.SumQsoPoints, 1);
  freshLogger();
  qso("20m", {{73, "1"}});  // ends before column 76: no second mark (fixed)
  EXPECT_EQ(run("15").sum.SumMults, 0);
}

TEST_F(SummaryTalliesTest, Jamboree) {
  for (int i = 0; i < 3; ++i) qso("40m");
  qso("40m", {{65, "25"}});
  qso("40m", {{65, "25"}});
  qso("20m", {{65, "25"}});
  app->st.PowerMultiplier = 0;
  Sheets& s = run("263");
  EXPECT_EQ(s.sum.SumQsoPoints, 3 + 25 + 25);
  EXPECT_EQ(s.TallyScore, 53);
  EXPECT_EQ(s.sum.SumMults, 0);
}

TEST_F(SummaryTalliesTest, ThirdGroupAndCommonStep) {
  pts("20m", "2", true, {{7, "CW"}, {58, "*"}});
  pts("30m", "2", true, {{7, "CW"}});
  pts("70", "5", true);  // outside bands 1 to 20
  Sheets& s = run("75");
  EXPECT_EQ(s.sum.SumQsoPoints, 4);
  EXPECT_EQ(s.sum.SumDxNoteMults, 1);
  EXPECT_EQ(s.TallyScore, 4 * 1 * 1);
  EXPECT_EQ(s.sum.SumModeText, " CW");
  run("226");
  EXPECT_EQ(app->st.BonusPoints, 1000);
  EXPECT_EQ(s.sum.SumMults, 0);
  EXPECT_EQ(s.TallyScore, 1004);
  app->st.StationSetup[17] = "A";
  run("33");
  EXPECT_EQ(s.sum.SumPowerFactor, 1.5);
  EXPECT_EQ(s.sum.SumQsoPoints, 6);
  app->st.StationSetup[17] = "Q";
  run("102");
  EXPECT_EQ(s.sum.SumPowerClassText, " >10W output");
  run("250");
  EXPECT_EQ(s.sum.SumPowerClassText, "-QRP");
  run("69");
  EXPECT_EQ(s.sum.SumMults, 0);
  EXPECT_EQ(s.TallyScore, 9);
  app->mod<scoring::Scoring>().BonusStationPoints = 100;
  app->st.BonusPoints = 10;
  EXPECT_EQ(run("60").TallyScore, 2 * 4 + 10 + 100);  // fixed: both bonuses
  freshLogger();
  for (int i = 0; i < 2000; ++i) pts("20m", "1", i < 100);
  app->st.BonusPoints = 1;
  // 2000 QSOs times the 100 multipliers of 20 m counted twice.
  EXPECT_EQ(run("200").TallyScore, 400000);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

// Where the summary's formula is the main window's, both give one score.
TEST_F(SummaryTalliesTest, AgreesWithTheMainWindow) {
  for (const char* cn : {"02", "08", "30", "45", "105", "125", "140", "200", "250", "263"}) {
    freshLogger();
    app->st.ContestNumber = cn;
    app->st.BonusPoints = 1;
    app->st.PowerMultiplier = 1;
    pts("20m", "2", true, {{7, "CW"}});
    pts("40m", "3", false, {{7, "PH"}});
    pts("20m", "1", true, {{7, "CW"}});
    app->mod<scoring::Scoring>().GetQTotals();
    const std::string shown = app->st.ClaimedScore;
    EXPECT_EQ(std::to_string(run(cn).TallyScore), shown) << cn;
  }
  // 17's sheet prints its own formula; the exported score stays the shown one.
  freshLogger();
  app->st.ContestNumber = "17";
  app->st.PowerMultiplier = 1;
  pts("20m", "2", true);
  pts("40m", "3", true);
  app->mod<scoring::Scoring>().GetQTotals();
  const std::string shown = app->st.ClaimedScore;
  app->form<WriteMenu>().wSum.Click();
  std::ifstream in(dir / ".sum", std::ios::binary);
  const std::string sheet((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(sheet.find("Claimed score =  10 "), std::string::npos) << sheet;
  EXPECT_EQ(app->st.ClaimedScore, shown);
}

}  // namespace
}  // namespace tov::testing
