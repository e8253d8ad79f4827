// The tallies of the grid, zone, listed, microwave and band-by-band contests,
// through the totals recomputation: fixture logs built by columns, with the
// current band set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "tests/scoring/scoring_fixture.h"
#include "tests/support/logger_test.h"

namespace tov::scoring::testing {
namespace {

using Cols = std::vector<std::pair<int, std::string>>;

// A QSO line: band, mode and call, then the given columns.
std::string qso(const std::string& band, const std::string& call, const Cols& cols = {},
                const std::string& mode = "CW") {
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

class TalliesTest : public ScoringTest {
 protected:
  void file(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  int points(const std::string& band) { return s->BandPoints[bandOf(band)]; }
  int perBand(const std::string& band) { return s->T.perBand[bandOf(band)]; }
};

// ---- the second list --------------------------------------------------------

TEST_F(TalliesTest, SecondListMarksByContest) {
  const Cols both = {{65, "x"}, {73, "12"}, {76, "D"}, {81, "M"}};
  const Cols none = {{73, "12"}};
  struct Case {
    const char* cn;
    float mults;   // the multiplier count
    int bandMults;  // BandMults of the current band
    double points;
  } cases[] = {
      {"114", 4, 1, 36},  // column 81 and column 65, two-digit points
      {"150", 4, 1, 3},   // column 81 and column 65, one-digit points
      {"183", 4, 2, 3},   // column 76 marks in both counts
      {"115", 2, 0, 36},  // no marks in the band totals; four-column points from column 72
      {"152", 2, 1, 3},   // column 65 only
      {"177", 4, 1, 36},  // column 76 counted once more after the loop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cn);
    fresh();
    contest(c.cn, "20m");
    log({qso("20m", "UA1A", both), qso("40m", "UA1B", both), qso("20m", "UA1C", none)});
    totals();
    EXPECT_EQ(s->T.mults, c.mults);
    EXPECT_EQ(mults("20m"), c.bandMults);
    EXPECT_EQ(qsos("20m"), 2);
    EXPECT_EQ(qsos("40m"), 0);
    EXPECT_EQ(s->T.points, c.points);
  }
}

TEST_F(TalliesTest, Contest151CountsDistrictsOnlyForOwnPrefixUA) {
  for (const char* own : {"UA", "UA2", "UA9", "DL", "UA3"}) {
    SCOPED_TRACE(own);
    fresh();
    contest("151", "20m");
    app->st.StationSetup[kStationPrefix] = own;
    log({qso("20m", "UA1A", {{65, "x"}, {76, "MO"}, {80, "-"}}), qso("20m", "UA1B", {{76, "MO"}, {80, "-"}}),
         qso("40m", "UA1C", {{76, "SP"}, {80, "-"}}), qso("20m", "UA1D", {{76, "KL"}, {80, "+"}})});
    totals();
    const bool ua = std::string(own) == "UA" || std::string(own) == "UA2" || std::string(own) == "UA9";
    EXPECT_EQ(s->T.mults, ua ? 3 : 1);  // the column-65 mark always counts
    EXPECT_EQ(mults("20m"), ua ? 2 : 1);
  }
}

TEST_F(TalliesTest, DistinctCodesFromColumn76) {
  const std::vector<std::string> areas = {"W", "W", "VE", "XX", "KH6", "W", "KL7X"};
  const std::vector<std::string> stv = {"STV1", "STV1", "STX2", "ABC", "STV9", "STV9"};
  struct Case {
    const char* cn;
    const std::vector<std::string>* codes;
    float mults;
  } cases[] = {{"125", &areas, 3}, {"143", &areas, 3}, {"231", &areas, 3}, {"228", &stv, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cn);
    fresh();
    contest(c.cn, "20m");
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < c.codes->size(); ++i)
      lines.push_back(qso(i == 1 ? "40m" : "20m", "K1A" + std::to_string(i), {{76, (*c.codes)[i]}}));
    log(lines);
    totals();
    EXPECT_EQ(s->T.mults, c.mults);
    EXPECT_EQ(mults("20m"), c.mults);  // the repeated first code stands on 40m
  }
}

TEST_F(TalliesTest, Contest265CountsAreaCodesOfColumn81Only) {
  contest("265", "20m");
  log({qso("20m", "K1A", {{76, "x"}, {81, "W"}}), qso("20m", "K1B", {{76, "x"}, {81, "W"}}),
       qso("20m", "VE1C", {{81, "VE"}}), qso("20m", "F1D", {{81, "XYZ"}}), qso("20m", "KL7E", {{81, "KL7"}})});
  totals();
  EXPECT_EQ(s->T.mults, 3);
  EXPECT_EQ(mults("20m"), 0);  // the band totals are not touched by the codes
}

TEST_F(TalliesTest, Contest233CountsPSKMultipliersOnTheBand) {
  contest("233", "20m");
  log({qso("20m", "K1A", {{65, "mult"}, {73, "3"}, {76, "W"}}, "B31"),
       qso("20m", "K1B", {{73, "3"}, {76, "W"}}, "B31")});
  totals();
  EXPECT_EQ(s->T.mults, 1);
  EXPECT_EQ(mults("20m"), 2);  // the PSK count alone: the column-65 mark is not a band mark
  EXPECT_EQ(app->st.ClaimedScore, "12");
  EXPECT_EQ(m->lblTMults.caption(), "2");
}

// ---- the first list ---------------------------------------------------------

TEST_F(TalliesTest, Contest219CountsThreeDistinctValuesAt500Each) {
  file("dxcc_pre.dat", "K.W[USA]<NA>08   W\r\nDL.DA.DK[Germany]<EU>28  DL\r\n");
  app->mod<lookup::Lookup>().refreshFiles();
  contest("219", "20m");
  const std::string a = qso("20m", "DL1ABC", {{58, "JO31"}, {73, "    5"}, {79, "ABC123"}});
  log({a});
  totals();
  EXPECT_EQ(s->T.points, 5 + 1500);
  EXPECT_EQ(app->st.ClaimedScore, "1505");
  log({a, qso("40m", "DK2XY", {{58, "JO31"}, {73, "    5"}, {79, "ABC123"}})});
  totals();
  EXPECT_EQ(s->T.points, 10 + 1500);  // the same three values add nothing
  // A "0" code, a blank locator field and an unmatched call add nothing either.
  log({a, qso("20m", "ZZ9ZZ", {{73, "    5"}, {79, "0"}})});
  totals();
  EXPECT_EQ(s->T.points, 10 + 1500);
  log({a, qso("20m", "K1AA", {{58, "FN42"}, {79, "XYZ789"}})});
  totals();
  EXPECT_EQ(s->T.points, 5 + 3000);
}

TEST_F(TalliesTest, FirstListCounts) {
  // 209: the marks go into the band totals only.
  contest("209", "20m");
  log({qso("20m", "SP1A", {{65, "x"}, {73, "   10"}}), qso("20m", "SP1B", {{65, "x"}, {73, "   10"}}),
       qso("40m", "SP1C", {{65, "x"}, {73, "     "}})});
  totals();
  EXPECT_EQ(s->T.mults, 0);
  EXPECT_EQ(mults("20m"), 2);
  EXPECT_EQ(app->st.ClaimedScore, "20");  // a blank points field adds 0

  // 78: the distinct codes of columns 76-79 join the column-65 marks.
  fresh();
  contest("78", "20m");
  log({qso("20m", "VK1A", {{65, "x"}, {76, "ABCD"}}), qso("20m", "VK1B", {{76, "ABCD"}}),
       qso("40m", "VK1C", {{76, "EFGH"}}), qso("40m", "VK1D", {{76, "    "}})});
  totals();
  EXPECT_EQ(s->T.mults, 3);

  // 75: starred multipliers.
  fresh();
  contest("75", "20m");
  log({qso("20m", "JA1A", {{58, "*"}, {65, "x"}, {73, "2"}}), qso("20m", "JA1B", {{58, "*"}, {73, "2"}}),
       qso("20m", "JA1C", {{65, "x"}, {73, "2"}})});
  totals();
  EXPECT_EQ(s->T.starred, 1);
  EXPECT_EQ(app->st.ClaimedScore, "6");  // 6 points x 1 multiplier x the star factor 1

  // 80: distinct codes, then its own score.
  fresh();
  contest("80", "20m");
  log({qso("20m", "W1A", {{73, "2"}, {76, "AB"}}), qso("20m", "W1B", {{73, "2"}, {76, "AB"}}),
       qso("40m", "W1C", {{73, "2"}, {76, "CD"}})});
  totals();
  EXPECT_EQ(s->T.mults, 2);
  EXPECT_EQ(mults("20m"), 1);
  EXPECT_EQ(app->st.ClaimedScore, "12");
  EXPECT_EQ(m->lblScore.caption(), "12");
}

TEST_F(TalliesTest, Contest07DistanceTotalIsTheWholeLogWhateverTheBand) {
  const std::vector<std::string> lines = {qso("10368", "W1A", {{52, "  100"}, {65, "x"}, {73, "  2"}}),
                                          qso("5760", "W1B", {{52, "   50"}, {73, "  2"}}),
                                          qso("24192", "W1C", {{52, "   25"}, {73, "  2"}}),
                                          qso("10368", "W1D", {{52, "     "}, {73, "   "}})};
  for (const char* band : {"5760", "10368", "24192", "20m"}) {
    SCOPED_TRACE(band);
    fresh();
    contest("07", band);
    log(lines);
    totals();
    // 100 + 50 + 25 km, the 24 GHz distance counted twice
    EXPECT_EQ(s->T.perBand[2], 200);
    EXPECT_EQ(app->st.ClaimedScore, "206");
    for (const char* shown : {"10368", "24192", "47000", "MMW", "LASER"}) EXPECT_EQ(mults(shown), 0) << shown;
  }
  EXPECT_EQ(mults("20m"), 175);  // the slot of the current band shows the kilometres, unweighted
}

TEST_F(TalliesTest, Contest148WeighsBandsByThePowerFile) {
  struct Case {
    const char* file;  // nullptr: no file
    int total;
  } cases[] = {
      {nullptr, 250},
      {"", 250},
      {"5760  10\r\n", 2050},
      {"5760  0\r\n", 250},
      {"5760  10\r\n5760  20\r\n", 2050},  // only the first line of a band counts
      {"5760 5\r\n10368   5\r\n", 1250},  // a blank-padded name, a factor after a blank
      {"LASER 10\r\n", 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(missing)");
    fresh();
    contest("148", "20m");
    if (c.file) file("wwmw_pwr.ini", c.file);
    log({qso("5760", "W1A", {{52, "  100"}, {73, "  1"}}), qso("5760", "W1B", {{52, "  100"}, {73, "  1"}}),
         qso("10368", "W1C", {{52, "   50"}, {73, "  1"}}), qso("20m", "W1D", {{52, "  999"}, {73, "  1"}})});
    totals();
    EXPECT_EQ(s->T.perBand[2], c.total);
    EXPECT_EQ(app->st.ClaimedScore, std::to_string(4 + c.total));
    EXPECT_TRUE(std::filesystem::exists(dir / "wwmw_pwr.ini"));  // a missing file is created empty
    EXPECT_EQ(mults("5760"), 200);
  }
}

TEST_F(TalliesTest, Contest148TotalDoesNotFollowTheBandShown) {
  for (const char* band : {"20m", "5760"}) {
    SCOPED_TRACE(band);
    fresh();
    contest("148", band);
    file("wwmw_pwr.ini", "5760  10\r\n");
    log({qso("5760", "W1A", {{52, "  100"}, {65, "x"}, {73, "  1"}}), qso("20m", "W1B", {{65, "x"}, {73, "  1"}})});
    totals();
    EXPECT_EQ(s->T.perBand[2], 1000);
    EXPECT_EQ(app->st.ClaimedScore, "1002");
  }
  EXPECT_EQ(mults("5760"), 101);  // the shown band's slot: its mark and its distance sum
}

TEST_F(TalliesTest, Contest148UnreadablePowerFileIsSaidOnce) {
  contest("148", "20m");
  std::filesystem::create_directory(dir / "wwmw_pwr.ini");  // a folder cannot be read as the file
  log({qso("5760", "W1A", {{52, "  100"}, {73, "  1"}})});
  totals();
  totals();
  EXPECT_EQ(s->T.perBand[2], 100);  // every band with the factor 1
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("wwmw_pwr.ini cannot be read"), std::string::npos);
}

TEST_F(TalliesTest, Contest71CountsEveryMicrowaveBand) {
  contest("71", "20m");
  app->st.BandQSOs[bandOf("1296")] = 7;  // left from an earlier count
  s->BandPoints[bandOf("1296")] = 7;
  app->st.BonusPoints = 40;
  log({qso("903", "W1A", {{52, "   10"}, {65, "x"}, {73, "    5"}}),
       qso("903", "W1B", {{52, "     "}, {73, "     "}}),  // blank fields add 0
       qso("47000", "W1C", {{52, "   20"}, {65, "x"}, {73, "    3"}}),
       qso("20m", "W1D", {{52, "  500"}, {65, "x"}, {73, "    9"}})});
  totals();
  EXPECT_EQ(qsos("903"), 2);
  EXPECT_EQ(points("903"), 10);
  EXPECT_EQ(mults("903"), 1);
  EXPECT_EQ(qsos("47000"), 1);
  EXPECT_EQ(points("47000"), 20);
  EXPECT_EQ(qsos("1296"), 0);
  EXPECT_EQ(points("1296"), 0);
  EXPECT_EQ(qsos("20m"), 0);
  EXPECT_EQ(s->T.points, 30);
  EXPECT_EQ(s->T.mults, 3);  // the 47000 MHz multiplier counts twice
  EXPECT_EQ(app->st.BonusPoints, 8);
  EXPECT_EQ(app->st.ClaimedScore, "98");  // 30 x 3 + 8
}

TEST_F(TalliesTest, Contest71BandPointsPassThe16BitRange) {
  contest("71", "20m");
  std::vector<std::string> lines(400, qso("10368", "W1A", {{52, "99999"}}));
  log(lines);
  totals();
  EXPECT_EQ(points("10368"), 400 * 99999);
}

// ---- the band-by-band counts ------------------------------------------------

TEST_F(TalliesTest, Contest263CountsMemberNumbersByBand) {
  contest("263", "20m");
  app->st.PowerMultiplier = 0;
  log({qso("20m", "K1A", {{65, "123"}}), qso("20m", "K1B", {{65, "123"}}), qso("20m", "K1C"),
       qso("40m", "K1D", {{65, "  123"}})});
  totals();
  EXPECT_EQ(perBand("20m"), 123);
  EXPECT_EQ(perBand("40m"), 123);
  EXPECT_EQ(s->T.points, 247);
  EXPECT_EQ(app->st.ClaimedScore, "247");
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  app->st.PowerMultiplier = 2;
  totals();
  EXPECT_EQ(app->st.ClaimedScore, "494");
}

TEST_F(TalliesTest, PerBandDistinctCodes) {
  struct Case {
    const char* cn;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, int>> counts;  // per-band count table by band
  } cases[] = {
      {"40",
       {qso("20m", "YO1A", {{58, "YO"}, {76, "AB"}}), qso("20m", "YO1B", {{58, "YO"}, {76, "AB"}}),
        qso("40m", "YO1C", {{58, "YO"}, {76, "AB"}}), qso("20m", "YO1D", {{58, "YO"}}),
        qso("20m", "DL1E", {{58, "DL"}, {76, "CD"}})},
       {{"20m", 1}, {"40m", 1}}},
      {"260",
       {qso("20m", "G1A", {{82, "AB"}}), qso("20m", "G1B", {{82, "CD"}}), qso("40m", "G1C", {{82, "AB"}})},
       {{"20m", 2}, {"40m", 1}}},
      {"165",
       {qso("20m", "G1A", {{76, "5A"}}), qso("20m", "G1B", {{76, "GB"}}), qso("50", "G1C", {{76, "GB"}})},
       {{"20m", 1}, {"50", 1}}},
      // The OK stations worked on each band, not the zones received.
      {"264",
       {qso("20m", "OK1A", {{58, "OK"}, {76, "15"}}), qso("20m", "OK2B", {{58, "OK"}, {76, "15"}}),
        qso("20m", "G1C", {{58, "G"}, {76, "14"}}), qso("50", "OK1A", {{58, "OK"}, {76, "15"}}),
        qso("50", "DL1D", {{58, "DL"}, {76, "14"}})},
       {{"20m", 2}, {"50", 1}}},
      {"167",
       {qso("20m", "G1A", {{76, "ABCDE"}}), qso("20m", "G1B", {{76, "ABCDF"}}), qso("20m", "G1C", {{76, "1ABCD"}})},
       {{"20m", 2}}},
      {"256",
       {qso("20m", "G1A", {{76, "KIEV"}}), qso("20m", "G1B", {{76, "KIEV"}}), qso("20m", "G1C", {{76, "LVIV"}})},
       {{"20m", 2}}},
      {"192",
       {qso("50", "W0A", {{76, "CQC0001"}}), qso("50", "W0B", {{76, "cqc0002"}}), qso("50", "W0C", {{76, "ABC0003"}}),
        qso("40m", "W0D", {{76, "cqc0004"}})},
       {{"50", 2}, {"40m", 0}}},
      {"138",
       {qso("20m", "YO1A", {{58, "YO"}, {76, "AB"}}), qso("40m", "YO1B", {{58, "YO"}, {76, "AB"}}),
        qso("40m", "YO1C", {{58, "YO"}, {76, "CD"}}), qso("80m", "DL1D", {{58, "DL"}, {76, "EF"}})},
       {{"80m", 2}, {"20m", 0}, {"40m", 0}}},  // entry 2 is the whole log's count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cn);
    fresh();
    contest(c.cn, "20m");
    log(c.lines);
    totals();
    for (const auto& [band, n] : c.counts) EXPECT_EQ(perBand(band), n) << band;
  }
}

// An OK station's multipliers are the countries on each band alone: the OK
// stations it works add none.
TEST_F(TalliesTest, Contest264OkStationsCountOnlyOutsideOk) {
  contest("264", "20m");
  app->st.StationSetup[kStationPrefix] = "OK";
  log({qso("20m", "OK1A", {{58, "OK"}, {76, "15"}}), qso("20m", "OK2B", {{58, "OK"}, {76, "15"}})});
  totals();
  EXPECT_EQ(perBand("20m"), 0);
}

TEST_F(TalliesTest, PerBandBranchFillsBandsOneToThirteen) {
  contest("118", "40m");
  app->st.BandQSOs[bandOf("20m")] = 9;  // left from an earlier count
  log({qso("20m", "K1A", {{65, "x"}, {73, "12"}, {76, "y"}}), qso("20m", "K1B", {{73, " 3"}}),
       qso("432", "K1C", {{65, "x"}, {73, "10"}}), qso("40m", "K1D", {{73, "  "}})});
  totals();
  EXPECT_EQ(qsos("20m"), 2);
  EXPECT_EQ(points("20m"), 15);
  EXPECT_EQ(mults("20m"), 2);  // the second mark of column 76
  EXPECT_EQ(points("432"), 10);
  EXPECT_EQ(qsos("40m"), 1);
  EXPECT_EQ(s->T.points, 25);
  EXPECT_EQ(s->T.mults, 3);
  EXPECT_EQ(app->st.ClaimedScore, "75");

  // 136: the districts of columns 53-54 with a blank column 55, band by band.
  fresh();
  contest("136", "20m");
  log({qso("20m", "UR1A", {{53, "KV"}, {73, " 2"}}), qso("20m", "UR1B", {{53, "KV"}, {73, " 2"}}),
       qso("20m", "UR1C", {{53, "HAx"}, {73, " 2"}}), qso("40m", "UR1D", {{53, "KV"}, {73, " 2"}})});
  totals();
  EXPECT_EQ(perBand("20m"), 1);
  EXPECT_EQ(perBand("40m"), 1);
  EXPECT_EQ(app->st.ClaimedScore, "16");  // 8 points x 2 districts
}

// 92: a German station's line holds its DOK (or NM) where others hold their
// country; Germany counts besides, once in each mode, unless a line of that
// mode holds DL itself.
TEST_F(TalliesTest, Contest92CountsGermanyBesidesTheDoks) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    float mults;
  };
  const Case cases[] = {
      {"a DOK on each mode: Germany on each",
       {qso("10m", "DL1A", {{58, "B36"}, {65, "1"}}), qso("10m", "G4A", {{58, "G"}, {65, "2"}}),
        qso("10m", "DK1A", {{58, "B36"}, {65, "3"}}, "PH")},
       5},
      {"NM alone: Germany, no DOK", {qso("10m", "DL1A", {{58, "NM"}}), qso("10m", "G4A", {{58, "G"}, {65, "1"}})}, 2},
      {"DL held by a line of the mode",
       {qso("10m", "DL1A", {{58, "DL"}, {65, "1"}}), qso("10m", "DK1A", {{58, "C12"}, {65, "2"}})},
       2},
      {"a DL line of the other mode",
       {qso("10m", "DL1A", {{58, "DL"}, {65, "1"}}, "PH"), qso("10m", "DK1A", {{58, "C12"}, {65, "2"}})},
       3},
      {"a call outside Germany is no German station", {qso("10m", "OE1A", {{58, "OE"}, {65, "1"}})}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    contest("92", "10m");
    log(c.lines);
    totals();
    EXPECT_EQ(s->T.mults, c.mults);
  }
}

TEST_F(TalliesTest, CallAreaCountOneFlagPerCountryAndBand) {
  const std::vector<std::string> areas = {"W1", "W9", "VE3"};
  std::vector<std::string> lines;
  for (const char* band : {"20m", "40m"})
    for (const auto& a : areas) lines.push_back(qso(band, "X" + a, {{58, a}}));
  lines.push_back(qso("20m", "TA1X", {{58, "TA1"}}));
  lines.push_back(qso("20m", "WA1X", {{58, "WA1"}}));  // no call area
  lines.push_back(qso("50", "JA1X", {{58, "JA1"}}));
  lines.push_back(qso("144", "VK2X", {{58, "VK2"}}));  // band 11: beyond the count
  for (const auto& [cn, total] : std::vector<std::pair<std::string, float>>{{"119", 6}, {"120", 5}}) {
    SCOPED_TRACE(cn);
    fresh();
    contest(cn, "20m");
    log(lines);
    totals();
    EXPECT_EQ(s->T.areaCounts[bandOf("20m")], cn == "119" ? 3 : 2);
    EXPECT_EQ(s->T.areaCounts[bandOf("40m")], 2);
    EXPECT_EQ(s->T.mults, total);
    EXPECT_EQ(m->QMults.caption(), cn == "119" ? "3" : "2");
  }
}

// ---- beyond the list limits and short lines ---------------------------------

TEST_F(TalliesTest, ListsHaveNoSizeLimit) {
  contest("80", "20m");
  std::vector<std::string> lines;
  for (int i = 0; i < 160; ++i) lines.push_back(qso("20m", "W1A", {{73, "1"}, {76, std::to_string(1000 + i)}}));
  log(lines);
  totals();
  EXPECT_EQ(s->T.mults, 160);
  EXPECT_EQ(mults("20m"), 160);

  fresh();
  contest("263", "20m");
  app->st.PowerMultiplier = 1;
  lines.clear();
  long sum = 0;
  for (int i = 1; i <= 520; ++i) {
    lines.push_back(qso("20m", "K1A", {{65, std::to_string(i)}}));
    sum += i;
  }
  lines.push_back(qso("20m", "K1B", {{65, "501"}}));  // the 501st pair again
  log(lines);
  totals();
  EXPECT_EQ(perBand("20m"), sum);
  EXPECT_EQ(app->st.ClaimedScore, std::to_string(sum));
}

TEST_F(TalliesTest, ALineEndingBeforeTheMarkColumnIsNotMarked) {
  for (const char* cn : {"01", "36", "183", "05", "118", "71"}) {
    SCOPED_TRACE(cn);
    fresh();
    const bool micro = std::string(cn) == "71";
    contest(cn, micro ? "903" : "20m");
    const std::string band = micro ? "903" : "20m";
    std::string cut = qso(band, "K1A");
    cut.resize(60);
    log({cut, qso(band, "K1B", {{65, "x"}, {76, "y"}})});
    totals();
    EXPECT_EQ(mults(band), std::string(cn) == "118" || std::string(cn) == "183" ? 2 : 1);
    EXPECT_EQ(qsos(band), 2);
  }
}

}  // namespace
}  // namespace tov::scoring::testing
