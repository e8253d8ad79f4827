// "View Grids" and "Print Grids": the tallies of the grid contests, the
// listings of the others, their totals and the band marks they leave.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "logger/totals/totals.h"
#include "shell/mainform_fixture.h"
#include "totals/totals_fixture.h"

namespace tov::testing {
namespace {

using Lines = std::vector<std::string>;

// The tally row of a line: band field, mode, call and the key.
std::string tallied(const std::string& l, const std::string& key) {
  return l.substr(0, 6) + l.substr(6, 3) + "  " + l.substr(26, 12) + "  " + key;
}

class GridTallyTest : public MainWindowTest {
 protected:
  void openLog(const std::string& contest, const Lines& lines) {
    app->st.ContestNumber = contest;
    app->st.ContestName = "Test Contest";
    int i = 3;
    for (const auto& l : lines) app->st.LogLines[static_cast<std::size_t>(i++)] = l;
    app->st.LastLogLine = i - 1;
  }
  Lines view() {
    m->mvGrids_Click();
    return m->List1.items();
  }
  Lines printed() {
    const std::size_t before = fp.printer.documents.size();
    m->mpGrids_Click();
    EXPECT_EQ(fp.printer.documents.size(), before + 1);
    Lines all;
    for (const auto& p : fp.printer.documents.back()) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  int present(int band) { return app->mod<entry::Entry>().BandsPresent[static_cast<std::size_t>(band)]; }
};

TEST_F(GridTallyTest, FourCharacterTallyByBand) {
  const Lines log = {qso("2304", "CW", "W1AW", {{58, "FN20"}}), qso("2304", "PH", "W2AW", {{58, "FN20"}}),
                     qso("3456", "PH", "W3AW", {{58, "FN20"}}), qso("20m", "CW", "W4AW", {{58, "FN31"}}),
                     qso("3456", "CW", "W5AW", {{58, "  "}})};
  openLog("07", log);
  EXPECT_EQ(view(), (Lines{"    Unique 4-Digit Grid Squares", "", tallied(log[0], "FN20"), "",
                           tallied(log[2], "FN20"), "", "  Total Grids all bands 2"}));
  EXPECT_TRUE(m->List1.visible());
  EXPECT_EQ(m->List1.left(), 1440);
  EXPECT_EQ(present(16), 1);
  EXPECT_EQ(present(5), 1);  // outside the range: the mark stays
}

TEST_F(GridTallyTest, LocatorTalliesSortByTheirLastFourCharacters) {
  // Collected in this order on one band; the sort leaves rows with equal last
  // four characters in the order its exchanges give them.
  const std::vector<std::string> locs = {"AA20cd", "BB20ab", "CC20ab", "EE10aa", "DD20ab"};
  Lines log;
  for (const auto& loc : locs) log.push_back(qso("144", "CW", "X" + loc, {{65, loc}}));
  log.push_back(qso("144", "CW", "Q1Q", {{65, "?JO20ab"}}));
  openLog("147", log);
  EXPECT_EQ(view(), (Lines{"    Unique 6-Digit Grid Locators", "", tallied(log[3], "EE10aa"),
                           tallied(log[2], "CC20ab"), tallied(log[4], "DD20ab"), tallied(log[1], "BB20ab"),
                           tallied(log[0], "AA20cd"), "", "  Total Grids all bands 5"}));
  // Print covers bands 24 and 25 too, after "LASER".
  log.push_back(qso("60m", "CW", "Y1Y", {{65, "FN20ab"}}));
  log.push_back(qso("LASER", "CW", "Z1Z", {{65, "FN21ab"}}));
  openLog("141", log);
  const Lines p = printed();
  ASSERT_GE(p.size(), 4u);
  EXPECT_EQ(p[0], "       Unique 6-Digit Grid Squares");
  EXPECT_EQ(p[p.size() - 5], "    " + tallied(log[7], "FN21ab"));
  EXPECT_EQ(p[p.size() - 3], "    " + tallied(log[6], "FN20ab"));
  EXPECT_EQ(p.back(), "    Total Grids all bands 7");
}

TEST_F(GridTallyTest, GeneralLogAndContest217KeyChecks) {
  const auto g = [](const std::string& call, const std::string& grid) {
    return qso("20m", "CW", call, {{58, "DL"}, {78, grid}});
  };
  const Lines log = {g("W1AW", "fn20"), g("W2AW", "FN20"), g("W3AW", "FN3"), g("W4AW", " FN4"), g("W5AW", "FN5 ")};
  openLog("09", log);
  EXPECT_EQ(view(), (Lines{"    Unique 4-Digit Grid Squares", "", tallied(log[0], "DL    FN20"), "",
                           "  Total Grids all bands 1"}));
  EXPECT_EQ(printed(), (Lines{"       Unique 4-Digit Grid Squares (VUCC)", "", "    " + tallied(log[0], "DL    FN20"),
                              "", "    Total Grids all bands 1"}));

  std::string shortLine = qso("20m", "PH", "K1AA", {{58, "EM10"}});
  std::string longLine = shortLine;
  put(longLine, 78, " ");
  openLog("217", {shortLine, longLine});
  const Lines v = view();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[3], tallied(longLine, "EM10"));
  EXPECT_EQ(v.back(), "  Total Grids all bands 1");
  const Lines p = printed();  // the print of 217 is its view's tally
  EXPECT_EQ(p.front(), "       Grid Squares  Test Contest");
  EXPECT_EQ(p.back(), "    Total Grids all bands 1");
}

TEST_F(GridTallyTest, CollectionStopsAt500Rows) {
  Lines log;
  for (int i = 0; i < 501; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "%c%c%02d", 'A' + i / 100, 'A', i % 100);
    std::string l = qso("20m", "CW", "W1AW", {{58, key}});
    put(l, 78, " ");
    log.push_back(l);
  }
  openLog("217", log);
  const Lines v = view();
  EXPECT_EQ(v.size(), 3u + 500u + 2u);
  EXPECT_EQ(v.back(), "  Total Grids all bands 500");
}

TEST_F(GridTallyTest, ListingFormRowsAndTotals) {
  struct Case {
    std::string contest;
    Lines log;
    Lines tail;  // the rows after the headings
  };
  const std::string mk = "* NEW";
  const Lines log71 = {qso("903", "CW", "W1AW", {{58, "FN20"}, {65, mk}}), qso("903", "PH", "W2AW", {{58, "FN21"}})};
  const Lines log20 = {qso("20m", "CW", "W1AW", {{58, "FN20"}, {76, "12"}}), qso("20m", "PSK", "W2AW", {{58, "FN21"}})};
  const Lines log69 = {qso("50", "441", "W1AW", {{58, "FN20"}}), qso("50", "HCW", "W2AW", {{58, "FN21"}})};
  const Lines logOther = {qso("144", "CW", "W1AW", {{58, "FN20ab"}, {65, mk}}), qso("144", "CW", "W2AW", {{58, "FN21"}})};
  const std::vector<Case> cases = {
      {"71", log71,
       {" 903  CW   FN20", "", "  Total CW = 1       Total PH = 1       Click to close..."}},
      {"20", log20,
       {" 20m  CW   FN20    12", " 20m  PSK  FN21  ", "", "  Total CW = 1       Click to close..."}},
      {"69", log69,
       {" 50    W1AW        441  FN20", " 50    W2AW        HCW  FN21", "", "  Total 441 = 1", "  Total HSCW = 1"}},
      {"05", logOther, {" 144   W1AW        CW   FN20ab", "", "  Total CW = 1       Click to close..."}},
      {"05", {}, {}},
  };
  for (const auto& c : cases) {
    openLog(c.contest, c.log);
    Lines v = view();
    const std::size_t headings = 2;  // the heading and an empty row
    ASSERT_GE(v.size(), headings) << c.contest;
    EXPECT_EQ(Lines(v.begin() + static_cast<long>(headings), v.end()), c.tail) << c.contest;
  }
  openLog("71", log71);
  EXPECT_EQ(view().front(), "  Unique 4-Digit Squares  Test Contest");
  EXPECT_EQ(printed(), (Lines{"       Grid Squares  Test Contest", "", "    903    CW   FN20", "", ""}));
  openLog("05", {});
  EXPECT_EQ(printed(), (Lines{"       Grid Squares  Test Contest", "", "", "    0 Grids"}));
  openLog("05", logOther);
  EXPECT_EQ(printed().back(), "    Total CW =  1");
}

}  // namespace
}  // namespace tov::testing
