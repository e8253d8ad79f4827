// The totals recomputation and the claimed score: fixture logs built by
// columns, with the current band set.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/writemenu.h"
#include "platform/text.h"
#include "tests/scoring/scoring_fixture.h"
#include "tests/support/logger_test.h"

namespace tov::scoring::testing {
namespace {

// A QSO line: band, mode and call, then the given columns.
std::string qso(const std::string& band, const std::string& mode, const std::string& call,
                const std::vector<std::pair<int, std::string>>& cols = {}) {
  std::string l;
  logline::setCol(l, 1, 5, band);
  logline::setCol(l, 7, 3, mode);
  logline::setCol(l, 11, 8, "12-15-26");
  logline::setCol(l, 21, 4, "1200");
  logline::setCol(l, 27, 12, call);
  logline::setCol(l, 58, 7, "");
  for (const auto& [c, v] : cols) logline::setCol(l, c, static_cast<int>(v.size()), v);
  return l;
}

using TotalsTest = ScoringTest;

// ---- the frame and the tallies --------------------------------------------

TEST_F(TotalsTest, DefaultTallyCountsTheCurrentBandOnly) {
  contest("01", "20m");
  const std::vector<std::pair<int, std::string>> marked = {{65, "mult"}, {73, "  2"}};
  log({qso("20m", "CW", "K1AA", marked), qso("20m", "CW", "K1AB", marked), qso("40m", "CW", "K1AC", marked),
       qso("40m", "CW", "K1AD", marked), qso("40m", "CW", "K1AE", marked)});
  app->st.BandQSOs[static_cast<std::size_t>(bandOf("40m"))] = 9;  // left from an earlier count
  totals();
  EXPECT_EQ(qsos("20m"), 2);
  EXPECT_EQ(mults("20m"), 2);
  EXPECT_EQ(qsos("40m"), 0);
  EXPECT_EQ(mults("40m"), 0);
  EXPECT_EQ(s->T.mults, 5);
  EXPECT_EQ(s->T.points, 10);
  EXPECT_EQ(app->st.BandMults[0], 5);
  EXPECT_EQ(m->QQSOs.caption(), "2");
  EXPECT_EQ(m->QMults.caption(), "2");
}

TEST_F(TotalsTest, Contest69CountsNothingBeforeTheScore) {
  contest("69", "20m");
  log({qso("20m", "CW", "I1AA", {{65, "x"}, {73, "   12"}}), qso("20m", "CW", "I1AB", {{65, "x"}, {73, "    3"}})});
  totals();
  for (int b = 0; b <= 23; ++b) {
    EXPECT_EQ(app->st.BandQSOs[static_cast<std::size_t>(b)], 0) << b;
    EXPECT_EQ(app->st.BandMults[static_cast<std::size_t>(b)], 0) << b;
  }
  EXPECT_EQ(s->T.mults, 0);
  EXPECT_EQ(s->T.points, 15);  // summed by the first score stage itself
  EXPECT_EQ(app->st.ClaimedScore, "15");
}

TEST_F(TotalsTest, Contest226BonusIsTheSameAfterEveryCall) {
  contest("226", "10m");
  const std::vector<std::pair<int, std::string>> c68 = {{68, "x"}, {73, "     5"}};
  log({qso("10m", "CW", "LA1A", c68), qso("10m", "CW", "LA1B", c68), qso("10m", "CW", "LA1C", c68)});
  for (int i = 0; i < 3; ++i) {
    totals();
    EXPECT_EQ(app->st.BonusPoints, 1500);
    EXPECT_EQ(app->st.ClaimedScore, "1515");  // P + BonusPoints
    EXPECT_EQ(s->T.mults, 0);
  }
}

TEST_F(TotalsTest, TwoClassBranchOf45) {
  contest("45", "50");
  log({qso("50", "CW", "K1AA", {{65, "m"}, {73, "1"}}), qso("50", "CW", "K1AB", {{65, "m"}, {73, "1"}}),
       qso("50", "CW", "K1AC", {{73, "1"}}), qso("50", "CW", "K1AD", {{65, "m"}, {73, "2"}}),
       qso("50", "CW", "K1AE", {{73, "2"}})});
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "10");
  EXPECT_EQ(m->lblScore.caption(), "10");
  EXPECT_EQ(s->T.mults, 3);
  EXPECT_EQ(qsos("50"), 5);
  EXPECT_EQ(mults("50"), 3);
}

TEST_F(TotalsTest, SingleBandBranchCountsSecondMultipliers) {
  contest("202", "160m");
  log({qso("160m", "CW", "OE1A", {{65, "m"}, {80, "W  "}}), qso("160m", "CW", "OE1B", {{80, "W"}}),
       qso("160m", "CW", "OE1C", {{80, " W "}}), qso("160m", "CW", "OE1D", {{65, "m"}, {80, "L"}}),
       qso("160m", "CW", "OE1E", {{80, "   "}})});
  totals();
  EXPECT_EQ(s->T.secondMults, 2);
  EXPECT_EQ(mults("160m"), 2);  // the column-65 marks only
  EXPECT_EQ(s->T.mults, 4);
  EXPECT_EQ(qsos("160m"), 5);
  EXPECT_EQ(app->st.ClaimedScore, "20");  // Q x M
}

TEST_F(TotalsTest, BandModeBranchOf229) {
  contest("229", "20m");
  log({qso("20m", "CW", "K1AA"), qso("20m", "PH", "K1AB"), qso("20m", "CW", "K1AC"), qso("40m", "CW", "K1AD")});
  totals();
  EXPECT_EQ(m->lblTMults.caption(), "3");
  EXPECT_EQ(s->T.points, 4);
  EXPECT_EQ(mults("20m"), 2);
  EXPECT_EQ(mults("40m"), 1);
  EXPECT_EQ(qsos("20m"), 3);
  EXPECT_EQ(s->BandPoints[static_cast<std::size_t>(bandOf("20m"))], 3);
  EXPECT_EQ(app->st.ClaimedScore, "12");  // P x M + PowerMultiplier (0 stays 0 for 229)
}

TEST_F(TotalsTest, CountBandModesLeavesTheBandsAbove20) {
  contest("229", "20m");
  log({qso("70", "CW", "G1AA"), qso("60m", "CW", "G1AB")});
  app->st.BandMults[24] = 7;
  float pairs = 2;
  s->CountBandModes(pairs);
  EXPECT_EQ(pairs, 2);
  EXPECT_EQ(app->st.BandMults[24], 7);
  EXPECT_EQ(app->mod<entry::Entry>().BandsPresent[24], 1);
  EXPECT_EQ(app->mod<entry::Entry>().BandsPresent[25], 1);
}

TEST_F(TotalsTest, CountPSKMultsOnItsOwn) {
  contest("233", "15m");
  log({qso("20m", "B31", "W1AA", {{65, "MuLt"}, {76, "W"}}), qso("20m", "B31", "W1AB", {{65, "mult"}, {76, "W"}}),
       qso("40m", "Q63", "W1AC", {{65, "MULT"}, {76, "  W "}}), qso("40m", "Q63", "W1AD", {{65, "12"}, {76, "VE"}}),
       qso("40m", "CW", "W1AE", {{65, "mult"}, {76, "W"}})});
  app->st.BandMults[static_cast<std::size_t>(bandOf("15m"))] = 1;
  s->CountPSKMults();
  // B31: 2 lines + 1 for W; Q63: 1 line + 1 for W; CW and the "12" line none.
  EXPECT_EQ(mults("15m"), 1 + 5);
}

// A second-list branch that counts the PSK multipliers, as contest 233's will.
struct PSKBranch : Scoring {
  using Scoring::Scoring;
  Stage SecondListTallies() override {
    CountPSKMults();
    return Stage::First;
  }
};

TEST_F(TotalsTest, CountPSKMultsLetsNoEventRunInsideTheTotals) {
  contest("233", "20m");
  log({qso("20m", "B31", "W1AA", {{65, "mult"}, {73, "  1"}})});
  fp.ws.doEventsCalls = 0;
  s->CountPSKMults();
  EXPECT_EQ(fp.ws.doEventsCalls, 1);  // on its own it lets pending events run
  auto& psk = app->install<Scoring>(std::make_unique<PSKBranch>(*app));
  psk.GetQTotals();
  EXPECT_EQ(fp.ws.doEventsCalls, 1);
  EXPECT_EQ(mults("20m"), 1);
  EXPECT_EQ(m->lblTMults.caption(), "1");  // 233 shows the band's count
}

TEST_F(TotalsTest, Contest239LeavesEverythingToItsSheet) {
  contest("239", "20m");
  log({qso("20m", "CW", "K1AA", {{65, "m"}, {73, "  1"}})});
  app->st.BandQSOs[5] = 4;
  app->st.BandMults[5] = 3;
  app->st.DXBoxCount = 2;
  app->st.ClaimedScore = "77";
  m->lblScore.setCaption("77");
  totals();
  // The band's QSO count is its lines' (a reopened log has no other).
  EXPECT_EQ(app->st.BandQSOs[5], 1);
  EXPECT_EQ(app->st.BandMults[5], 3);
  EXPECT_EQ(app->st.DXBoxCount, 2);
  // The score is the company-multiplier score of the CQ-WE count (no
  // company list here, so nothing counts).
  EXPECT_EQ(app->st.ClaimedScore, "0");
  EXPECT_EQ(m->lblScore.caption(), "0");
}

TEST_F(TotalsTest, EmptyLogShowsZeros) {
  for (const char* cn : {"11", "01", "45", "229", "257", "36"}) {
    fresh();
    contest(cn);
    log({});
    m->lblScore.setCaption("55");
    totals();
    EXPECT_EQ(app->st.ClaimedScore, "0") << cn;
    EXPECT_EQ(m->lblScore.caption(), "0") << cn;
    EXPECT_EQ(m->lblTMults.caption(), "0") << cn;
    EXPECT_EQ(m->QQSOs.caption(), "0") << cn;
    EXPECT_EQ(m->QMults.caption(), "0") << cn;
  }
}

TEST_F(TotalsTest, RepeatedCallsOn60mGiveTheSameCounts) {
  for (const char* band : {"60m", "70"}) {
    fresh();
    contest("11", band);
    log({qso(band, "CW", "K1AA", {{65, "m"}}), qso(band, "CW", "K1AB", {{65, "m"}})});
    for (int i = 0; i < 3; ++i) {
      totals();
      EXPECT_EQ(qsos(band), 2) << band;
      EXPECT_EQ(mults(band), 2) << band;
    }
  }
}

TEST_F(TotalsTest, BonusStationsOf36And60) {
  std::ofstream(dir / "lookup_settings.dat") << "BONUS36=W1AQ\nBONUS60=W8AAA\n";
  const std::vector<std::pair<int, std::string>> pts = {{65, "m"}, {73, "2"}};
  contest("60", "20m");
  app->st.BonusPoints = 25;  // the operator's bonus from the bonus form
  log({qso("20m", "CW", "W8AAA", pts), qso("20m", "CW", "K1AB", pts)});
  totals();
  EXPECT_EQ(s->BonusStationPoints, 100);
  EXPECT_EQ(app->st.ClaimedScore, std::to_string(4 * 2 + 25 + 100));
  log({qso("20m", "CW", "K1AB", pts)});  // the bonus station's QSO deleted
  totals();
  EXPECT_EQ(s->BonusStationPoints, 0);
  EXPECT_EQ(app->st.BonusPoints, 25);
  EXPECT_EQ(app->st.ClaimedScore, std::to_string(2 * 1 + 25));

  contest("36", "20m");
  log({qso("20m", "CW", " W1AQ ", {{65, "m"}, {73, "2"}, {76, "D"}}), qso("20m", "CW", "K1AB", pts)});
  totals();
  EXPECT_EQ(s->BonusStationPoints, 100);
  EXPECT_EQ(app->st.DXBoxCount, 1);
  EXPECT_EQ(app->st.ClaimedScore, std::to_string(4 * 2 + 100));
  log({qso("20m", "CW", "K1AB", pts)});
  totals();
  EXPECT_EQ(s->BonusStationPoints, 0);
}

TEST_F(TotalsTest, AnEmptyBonusSettingMatchesNoCall) {
  std::ofstream(dir / "lookup_settings.dat") << "BONUS36=\n";
  contest("36", "20m");
  log({qso("20m", "CW", "", {{65, "m"}, {73, "2"}})});
  totals();
  EXPECT_EQ(s->BonusStationPoints, 0);
}

// ---- the score stages -----------------------------------------------------

TEST_F(TotalsTest, PAQsoPartyWithBothSections) {
  contest("06", "20m");
  app->st.StationSetup[kStationState] = "PA";
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) {
    std::vector<std::pair<int, std::string>> cols = {{65, "m"}, {73, " 10"}};
    if (i == 0) cols.push_back({78, "EPA"});
    if (i == 1) cols.push_back({78, "WPA"});
    lines.push_back(qso("20m", "CW", "K3A" + std::to_string(i), cols));
  }
  log(lines);
  s->PAQrpStation = s->PANovTechStation = 1;
  s->PAEventBonus = 50;
  totals();
  EXPECT_EQ(app->mod<PABonus>().EPAWorked, 1);
  EXPECT_EQ(app->mod<PABonus>().WPAWorked, 1);
  EXPECT_EQ(app->st.ClaimedScore, "6050");
  EXPECT_EQ(m->lblScore.caption(), "6,050");
  EXPECT_EQ(app->st.BandMults[0], 10);
}

TEST_F(TotalsTest, FieldDayWithItsBonusFile) {
  contest("01", "20m");
  log({qso("20m", "CW", "K1AA", {{73, "500"}})});
  {
    std::ofstream f(dir / "FD_bonus.ini");
    f << "2\r\n100\r\n0,0,0\r\n0,0,0,0,100,0,0\r\n";
  }
  totals();
  EXPECT_EQ(app->st.PowerMultiplier, 2);
  EXPECT_EQ(app->st.ClaimedScore, "1200");

  // Missing items and items that are no number add nothing.
  {
    std::ofstream f(dir / "FD_bonus.ini", std::ios::trunc);
    f << "2,100,abc\r\n";
  }
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "1100");
}

TEST_F(TotalsTest, FieldDayCreatesAMissingBonusFile) {
  contest("109", "20m");
  log({qso("20m", "CW", "K1AA", {{73, "  7"}})});
  app->st.PowerMultiplier = 0;
  totals();
  EXPECT_TRUE(std::filesystem::exists(dir / "FD_bonus.ini"));
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  EXPECT_EQ(app->st.ClaimedScore, "7");
}

TEST_F(TotalsTest, Contest257CountsDistinctCalls) {
  contest("257", "20m");
  std::vector<std::string> lines;
  for (int i = 0; i < 300; ++i) lines.push_back(qso("20m", "CW", "K" + std::to_string(i % 140) + "AA"));
  log(lines);
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "42000");
  EXPECT_EQ(m->lblTMults.caption(), "140");
  EXPECT_EQ(m->lblScore.caption(), "42,000");

  // Beyond 150 distinct calls every one still counts.
  lines.clear();
  for (int i = 0; i < 400; ++i) lines.push_back(qso("20m", "CW", "K" + std::to_string(i % 200) + "AA"));
  log(lines);
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "80000");
  EXPECT_EQ(m->lblTMults.caption(), "200");
}

TEST_F(TotalsTest, Contest200TakesBonusZeroAsOne) {
  contest("200", "20m");
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) lines.push_back(qso("20m", "CW", "DL" + std::to_string(i), {{65, i < 5 ? "m" : " "}}));
  log(lines);
  app->st.BonusPoints = 0;
  totals();
  // 10 QSOs times the 5 multipliers of 20 m counted twice.
  EXPECT_EQ(app->st.ClaimedScore, "100");
  EXPECT_EQ(app->st.BonusPoints, 1);
}

TEST_F(TotalsTest, ClassFactorOf140AndVP9CountOf82) {
  const std::vector<std::pair<int, std::string>> pts = {{65, "m"}, {73, "  3"}};
  contest("140", "20m");
  log({qso("20m", "CW", "K1AA", pts), qso("20m", "CW", "K1AB", pts)});
  m->LYear.setText("F");
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "36");  // 3 x 6 x 2
  m->LYear.setText("");
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "0");

  contest("82", "20m");
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "0");
  log({qso("20m", "CW", "VP9AA", {{58, "VP9"}, {65, "m"}, {73, "  3"}}), qso("20m", "CW", "K1AB", pts)});
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "12");  // 6 x 2 x 1
}

TEST_F(TotalsTest, NoScoreContestsBlankTheirCaptions) {
  for (const char* cn : {"09", "19", "104", "206", "222"}) {
    fresh();
    contest(cn, "20m");
    log({qso("20m", "CW", "K1AA", {{65, "m"}, {73, "  3"}})});
    totals();
    EXPECT_EQ(app->st.ClaimedScore, "0") << cn;
    EXPECT_EQ(m->lblScore.caption(), "0") << cn;
    EXPECT_EQ(m->lblTMults.caption(), "") << cn;
    EXPECT_EQ(m->QMults.caption(), "") << cn;
  }
}

TEST_F(TotalsTest, ExactScoreInTheCaptionAndRoundedInTheClaim) {
  contest("101", "20m");
  log({qso("20m", "CW", "K1AA", {{65, "m"}, {73, "  5"}}), qso("20m", "CW", "K1AB", {{73, "  4"}})});
  app->st.PowerMultiplier = 2.5F;
  totals();  // 9 x 1 x 2.5
  EXPECT_EQ(m->lblScore.caption(), "22.5");
  EXPECT_EQ(app->st.ClaimedScore, "22");  // the half to the even neighbour
  app->st.PowerMultiplier = 1.5F;
  totals();  // 13.5
  EXPECT_EQ(m->lblScore.caption(), "13.5");
  EXPECT_EQ(app->st.ClaimedScore, "14");

  s->DecimalSeparator = ',';
  contest("100", "20m");
  s->PowerMultiplierText = "0.5";
  totals();  // 9 x 1 x 0.5
  EXPECT_EQ(m->lblScore.caption(), "4,5");
  EXPECT_EQ(app->st.ClaimedScore, "4");
}

TEST(ScoreText, ThousandsAndNumbers) {
  const std::pair<long, const char*> cases[] = {{99999, "99,999"},     {100000, "100,000"}, {1000000, "1,000,000"},
                                                {7, "7"},              {999, "999"},        {1000, "1,000"},
                                                {-12345, "-12,345"},   {2147483647, "2,147,483,647"}};
  for (const auto& [v, want] : cases) EXPECT_EQ(withThousands(v, ','), want) << v;
  EXPECT_EQ(withThousands(1234567, '.'), "1.234.567");
  EXPECT_EQ(singleText(140, '.'), "140");
  EXPECT_EQ(singleText(2.5F, ','), "2,5");
  EXPECT_EQ(singleText(0.1F, '.'), "0.1");  // as single precision writes it, not 0.100000001
  EXPECT_EQ(singleText(1.15F, ','), "1,15");
  EXPECT_EQ(singleText(1e-5F, ','), "1E-05");
  EXPECT_EQ(singleText(2155555555555555554.0F, '.'), "2.1555556E+18");  // reads back, unlike 2.155556e+18
  EXPECT_EQ(doubleText(1234.5, '.'), "1234.5");
}

TEST(ScoreText, FieldNumbers) {
  const std::pair<const char*, double> cases[] = {{"  3", 3},  {"1 2", 12}, {"", 0},   {"   ", 0},
                                                  {"x1", 0},  {"12a3", 12}, {" 7 ", 7}, {"2.5", 2.5}};
  for (const auto& [f, want] : cases) EXPECT_EQ(fieldNumber(f), want) << f;
}

TEST(ScoreText, DistinctValuesSkipEmptyAndRestart) {
  DistinctValues d;
  EXPECT_FALSE(d.add("   "));
  EXPECT_TRUE(d.add(" K1AA"));
  EXPECT_FALSE(d.add("K1AA  "));
  EXPECT_TRUE(d.add("K1AB"));
  EXPECT_EQ(d.count(), 2);
  d.restart();
  EXPECT_TRUE(d.add("K1AA"));
  EXPECT_EQ(d.count(), 1);
}

// ---- the resulting score of every contest ----------------------------------

// Runs the score stages of every contest on fixed tallies and bonus values
// and compares with the contest's formula. P 10, M 4, Q 3, BonusPoints 7,
// PowerMultiplier 3, k 2, T(1..9) 1 but T(2) 9, the county flags 1 0 0.
TEST_F(TotalsTest, ResultingScoreOfEveryContest) {
  {
    std::ofstream f(dir / "FD_bonus.ini");
    f << "3,100,0,0,0,0,0,0,0,0,0,0,0\r\n";
  }
  const double P = 10, M = 4, Q = 3, BP = 7, PM = 3;
  const double T2 = 9, Tsum = 8 + 9;
  const ContestSet second = "45 229 202 145 135 166 23 218 263 136 40 260 138 165 167 169 192 256 264";
  struct Row {
    ContestSet contests;
    double score;
  };
  const Row rows[] = {
      {"07 148", P + T2},
      // Where the rules weight the score by the power class, a factor on
      // the bonus form that is no class's factor (Field Day's and
      // Vermont's 3) leaves the station data's low power class: 2 and 1.5;
      // 65, 95 and 127 have no bonus form: their low power factor is 2.
      {"01", P * 2 + 100},
      {"109", P * 3 + 100},
      {"56", P * M * 1.5},
      {"65 95 127", P * M * 2},
      {"06", P * (M + 1) * 2 + 13 + 17},  // QRP only: factor 2
      {"09 19 104 206 222", 0},
      {"10 17 92 135 162 197 202", Q * M},
      {"18 23 73 178 191 207 218 235", P * M * PM},
      {"21", P * (M + 1)},
      {"25 54", 2 * P * M + BP},
      {"26 30 32 38 71 111 121 124 144 158 163 244 265 271", P * M + BP},
      {"60", P * M + BP + 100},  // the bonus station counts apart from the bonus points
      {"28", P * (M + 2) + 5 + 11},
      {"33", 1.5 * P * M + BP},
      {"36", P * M + 100},
      {"40 136 138 145 165 167 169 192 256 264", P * (M + Tsum)},
      // 52: the Serbian DXCC multiplier of the bands a YU/YT station was
      // worked on (none here), no bonus form.
      {"52", P * M},
      // 41 outside Switzerland: the Swiss DXCC multiplier of the bands a
      // Swiss station was worked on (none here), not the bonus form's count.
      {"41", P * M},
      {"45 263 80", 0},  // set by their tallies only
      {"57 83 88 91 97 112 123 130 134 141 142 147 205 208 209 219 223 230 245 255 259", P},
      {"69", P},
      // 66: the multipliers are the DXCC entities of each band, counted from
      // the calls of the log, not from the tallies; this fixture loads no
      // country file, so no call has an entity.
      {"66", 0},
      {"72", P * PM},
      {"74 194", P * (M + BP)},
      {"75", P * (M - 2) * 2 + BP},
      {"82", 0},
      {"105", P * 2 * M},
      {"125", P * (M + BP)},
      {"140", P * M * 3},
      {"100", P * M * 4},
      {"101 102 103 108 117 143 146 173 217", P * M * PM},  // the exact score, rounded
      {"193 249", P * M * BP},
      {"199", Q + BP},
      {"200", Q * M * BP},
      {"201", P * M * PM + 11},
      {"226", P + BP},
      {"229 232 270", P * M + PM},
      {"233", P * 6},
      {"251", P * Q},
      {"257 267", Q * 3},
      {"260", P * (M + Tsum) * PM},
      {"261", P * M + PM},
  };
  log({qso("20m", "CW", "K1AA"), qso("20m", "CW", "K1AB"), qso("20m", "CW", "K1AC")});
  m->TXExch.setText("QRP");
  m->LYear.setText("F");
  // 125's bonus counts in the PSKFEST, by the log's title; the title box
  // shows the country a look-up found.
  app->st.ContestName = "2026 070 Club PSKFEST";
  m->Contest.setText("United States of America");
  app->st.StationSetup[kStationPowerLetter] = "A";
  for (int n = 1; n <= ContestSet::kLast; ++n) {
    if (n == 239) continue;
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    contest(cn, "20m");
    app->st.BonusPoints = static_cast<float>(BP);
    app->st.PowerMultiplier = static_cast<float>(PM);
    s->PowerMultiplierText = "4";
    s->AddedBonusPoints = 2;
    s->HQBonusPoints = 5;
    s->MobileBonus = 11;
    s->BonusStationPoints = 100;
    s->PAEventBonus = 13;
    s->PARoverBonus = 17;
    s->PAQrpStation = 1;
    s->PANovTechStation = 0;
    app->mod<PABonus>().EPAWorked = 1;
    app->mod<PABonus>().WPAWorked = 0;
    app->st.BandMults[5] = 6;
    s->T = Tallies{};
    s->T.points = P;
    s->T.mults = static_cast<float>(M);
    s->T.starred = 2;
    s->T.county = {0, 1, 0, 0};
    for (int b = 1; b <= 9; ++b) s->T.perBand[static_cast<std::size_t>(b)] = 1;
    s->T.perBand[2] = 9;
    double want = P * M;
    for (const Row& r : rows)
      if (r.contests.has(cn)) want = r.score;
    s->RunScoreStages(second.has(cn) ? Stage::Second : Stage::First);
    EXPECT_EQ(app->st.ClaimedScore, std::to_string(text::roundHalfEven(want))) << "contest " << cn;
  }
}

TEST_F(TotalsTest, HalvesRoundToTheEvenNeighbour) {
  const std::pair<double, const char*> cases[] = {{2.5, "2"}, {3.5, "4"}, {10.5, "10"}, {11.5, "12"}, {7.25, "7"}};
  for (const auto& [p, want] : cases) {
    contest("11", "20m");
    s->T = Tallies{};
    s->T.points = p;
    s->T.mults = 1;
    s->RunScoreStages(Stage::First);
    EXPECT_EQ(app->st.ClaimedScore, want) << p;
  }
}

TEST_F(TotalsTest, TheSaveAndTheBandChangeRecompute) {
  contest("11", "20m");
  log({qso("20m", "CW", "K1AA", {{65, "m"}, {73, "  3"}}), qso("40m", "CW", "K1AB", {{65, "m"}, {73, "  2"}})});
  app->st.LogLoaded = 1;
  m->Band.setText("40m");
  m->Band_Change();
  EXPECT_EQ(app->st.ClaimedScore, "10");
  EXPECT_EQ(m->lblScore.caption(), "10");
}

}  // namespace
}  // namespace tov::scoring::testing
