// The views and prints of the totals files and the open log's DXCC lists:
// the rows of List1, the printed pages, the documents, and what a printer
// failure part-way leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/totals/totals.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"
#include "totals/totals_fixture.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

using Lines = std::vector<std::string>;

// Each row holds the dotted prefixes, the name in square brackets, the continent in angle
// brackets, a number and the main prefix. Row order matters to the tests: the worked list groups
// its QSOs in this order, so Germany comes before USA. The closing mark on 3Y! is dropped when the
// prefix is shown.
const Lines kTable = {
    "DA.DB.DC.DD.DE.DF.DG.DH.DI.DJ.DK.DL.DM.DN.DO.DP.DQ.DR[Germany]<EU>28  DL",
    "AA.K.N.W[USA]<NA>08   W",
    "KH6.NH6[Hawaii]<OC>61 KH6",
    "VA.VE.VO.VY[Canada]<NA>04  VE",
    "F.TM[France]<EU>27   F",
    "3Y[Bouvet]<AF>67  3Y!",
};

// A printer whose next print after `left` lines fails.
class FailingPrinter : public plat::fake::FakePrinter {
 public:
  // The count is tested before it drops and before the base records the line. With left = 3, three
  // lines are recorded and the fourth throws without being recorded. The throw leaves left at -1,
  // so the prints after it go through again.
  void print(const std::string& line) override {
    if (left-- == 0) throw std::runtime_error("printer");
    FakePrinter::print(line);
  }
  // High enough that no test here reaches the failing print unless it sets a lower count.
  int left = 1 << 30;
};

// Adds to the main window fixture a logger that can be rebuilt on a failing printer. The helpers
// read app, m and the printer at each call, so they follow such a rebuild.
class TotalsViewsTest : public MainWindowTest {
 protected:
  totals::Totals& t() { return app->mod<totals::Totals>(); }
  // The ASSERT returns from this helper only; after a failed write the calling test still goes on.
  void write(const std::string& name, const Lines& lines) {
    ASSERT_TRUE(files::writeLinesAtomic(dir / name, lines));
    app->mod<lookup::Lookup>().refreshFiles();  // the look-up reads it now, not after its check interval
  }
  void openLog(const std::string& contest, const Lines& lines) {
    app->st.ContestNumber = contest;
    app->st.ContestName = "Test Contest";
    app->st.LogLines[1] = "Test Contest";
    app->st.LogLines[2] = "12-15-26       W1AW            " + contest;
    int i = 3;
    for (const auto& l : lines) app->st.LogLines[static_cast<std::size_t>(i++)] = l;
    app->st.LastLogLine = i - 1;
  }
  const Lines& list() { return m->List1.items(); }
  // The finished documents, each as its lines over all pages.
  std::vector<Lines> docs() {
    // Joining the pages lets a test compare or index the lines of a document without regard to
    // where the page breaks fall.
    std::vector<Lines> out;
    for (const auto& d : printer().documents) {
      Lines all;
      for (const auto& p : d) all.insert(all.end(), p.begin(), p.end());
      out.push_back(all);
    }
    return out;
  }
  // Once failPrinterAfter has run, the documents are those of the failing printer, since the
  // rebuilt logger no longer prints to the fixture's own.
  plat::fake::FakePrinter& printer() { return failing ? static_cast<plat::fake::FakePrinter&>(*failing) : fp.printer; }
  // A logger whose printer fails at the print after `lines` lines.
  void failPrinterAfter(int lines) {
    // The old logger goes first, because its platform is replaced below. The new one starts with a
    // fresh state, so a test must call this before openLog, and m has to be pointed at the new
    // main window.
    app.reset();
    failing = std::make_unique<FailingPrinter>();
    failing->left = lines;
    plat_ = std::make_unique<plat::Platform>(fp.dialogs, fp.clock, fp.settings, fp.system, *failing, fp.serial,
                                             fp.ports, fp.sound, fp.ws);
    app = std::make_unique<App>(*plat_, dir);
    m = &app->main();
  }
  // The logger may have been built on plat_ and failing. These belong to the derived class and
  // would be destroyed before the inherited app, so the logger is ended here, while both still
  // exist.
  void TearDown() override {
    app.reset();
    MainWindowTest::TearDown();
  }

  // Declared before plat_, which is built with a reference to it, so that the platform is
  // destroyed first.
  std::unique_ptr<FailingPrinter> failing;
  std::unique_ptr<plat::Platform> plat_;
};

// ---- the DXCC totals file ------------------------------------------------------

TEST_F(TotalsViewsTest, EmptyDXCCFileInBothViews) {
  // No totals file is written here. The total is the number of rows in the file, here 0, while the
  // unique count is taken from this field, so the two figures are independent.
  t().UniqueDXCCCount = 7;
  t().ListDXCCTotal(false);
  EXPECT_EQ(list(), (Lines{"   Total DXCC countries worked", "", "", "   Total = 0    Unique DXCC Countries = 7"}));
  EXPECT_TRUE(m->List1.visible());
  EXPECT_EQ(m->List1.left(), 600);
  EXPECT_EQ(m->List1.width(), 8172);
  t().ListDXCCByBand(false);
  EXPECT_EQ(list(), (Lines{"  DXCC countries worked, by band", "", "", " Unique DXCC countries = 7", ""}));
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
}

// The by-band view keeps just the rows whose band it knows, but the plain total counts rows of any
// band.
TEST_F(TotalsViewsTest, DXCCByBandGroupsTheThirteenBandsOnly) {
  // Of the six rows, 903 and 60m have no group, and 10M with a capital does not match 10m. That
  // leaves two rows for 20m and one for 432, while the plain view still totals 6.
  const Lines file = {"20m  CW 1", "432  CW 2", "903  CW 3", "60m  CW 4", "20m  PH 5", "10M  CW 6"};
  write("DXCC_lst.ttl", file);
  t().UniqueDXCCCount = 4;
  t().ListDXCCByBand(false);
  EXPECT_EQ(list(), (Lines{"  DXCC countries worked, by band", "", " 20m  CW 1", " 20m  PH 5", "", " 432  CW 2", "",
                           "  Total 20m = 2", "  Total 432 = 1  Unique DXCC countries = 4", ""}));
  t().ListDXCCTotal(false);
  EXPECT_EQ(list().back(), "   Total = 6    Unique DXCC Countries = 4");

  // The printed page is laid out apart from the list: its rows are indented by four and the unique
  // count has a line of its own, where the list puts it behind the last band's total.
  t().ListDXCCByBand(true);
  ASSERT_EQ(docs().size(), 1u);
  EXPECT_EQ(docs()[0], (Lines{"    DXCC countries worked, by band", "", "    20m  CW 1", "    20m  PH 5", "",
                              "    432  CW 2", "", "    Total 20m = 2", "    Total 432 = 1", "",
                              "    Unique DXCC Countries =  4"}));
  t().ListDXCCTotal(true);
  // The fake printer keeps its finished documents, so this print adds a second one after the
  // by-band page.
  ASSERT_EQ(docs().size(), 2u);
  EXPECT_EQ(docs()[1].front(), "  Total countries worked");
  EXPECT_EQ(docs()[1][2], "  20m  CW 1");
  EXPECT_EQ(docs()[1].back(), "   Total = 6    Unique DXCC Countries = 4");
}

// ---- grid and zone totals files -----------------------------------------------------

TEST_F(TotalsViewsTest, ZoneByBandViewAsTheExampleGivesIt) {
  // The 80m group has three rows and the 20m group five. The unique count is again the field's 3,
  // not something worked out from the eight rows.
  write("zone_lst.ttl", {"80m  a", "80m  b", "80m  c", "20m  d", "20m  e", "20m  f", "20m  g", "20m  h"});
  t().UniqueITUZoneCount = 3;
  t().ViewITUByBand();
  EXPECT_EQ(list(), (Lines{"  ITU Zones worked, by band", "", " 80m  a", " 80m  b", " 80m  c", "", " 20m  d",
                           " 20m  e", " 20m  f", " 20m  g", " 20m  h", "", "  Total 80m = 3", "  Total 20m = 5", "",
                           " Unique ITU Zones = 3", ""}));
}

TEST_F(TotalsViewsTest, ZoneViewsAndPrintsLeaveOutTheBandsBeyondTheirLast) {
  // The rows for 903, MMW, LASER, 70 and 60m get no group and no total, so three of the eight
  // remain.
  const Lines file = {"20m  a", "144  b", "432  c", "903  d", "MMW  e", "LASER f", "70   g", "60m  h"};
  write("cq_zones.ttl", file);
  t().UniqueCQZoneCount = 2;
  t().ViewCQByBand();
  EXPECT_EQ(list(), (Lines{"  CQ Zones worked, by band", "", " 20m  a", "", " 144  b", "", " 432  c", "",
                           "  Total 20m = 1", "  Total 144 = 1", "  Total 432 = 1  Unique CQ Zones = 2", ""}));
  t().ListCQTotal(false);
  // The four further lines are the heading, a blank line, a blank line after the rows and the
  // total line, which makes 12.
  EXPECT_EQ(list().size(), file.size() + 4);
  EXPECT_EQ(list().back(), "   Total = 8    Unique CQ Zones = 2");

  // The file is replaced but the unique count stays at 2. The print call below both refills the
  // list and sends one document.
  write("cq_zones.ttl", {"20m  a", "50   b", "144  c"});
  t().PrintCQByBand();
  EXPECT_EQ(list(), (Lines{"  CQ Zones worked, by band", "", " 20m  a", "", " 50   b", "", "  Total 20m = 1",
                           "  Total 50 = 1  Unique CW Zones = 2", ""}));
  ASSERT_EQ(docs().size(), 1u);
  EXPECT_EQ(docs()[0].back(), "    Unique CQ Zones =  2");
}

TEST_F(TotalsViewsTest, PrintRefillsAVisibleListAndLeavesAHiddenOneHidden) {
  write("grid_lst.ttl", {"20m  FN20"});
  m->List1.setVisible(false);
  // The rows are filled in even though the list is hidden; printing just leaves its visibility as
  // it was. The unique count is 0 because the test does not set it.
  t().ListGridTotals(true);
  EXPECT_FALSE(m->List1.visible());
  EXPECT_EQ(list().back(), "   Total = 1    Unique 4-digit Grid Squares = 0");
  m->List1.setVisible(true);
  t().ListGridsByBand(true);
  EXPECT_TRUE(m->List1.visible());
  EXPECT_EQ(list().front(), "  Grid Squares worked, by band");
  EXPECT_EQ(docs().size(), 2u);
}

TEST_F(TotalsViewsTest, PrinterFailureAbandonsTheTotalsDocument) {
  // The heading, a blank line and the 20m row get through, and printing the 40m row throws. The
  // document is killed, and the pointer must still return to its default.
  failPrinterAfter(3);
  write("DXCC_lst.ttl", {"20m  a", "40m  b", "80m  c"});
  app->mod<totals::Totals>().ListDXCCTotal(true);
  EXPECT_EQ(failing->killed, 1);
  EXPECT_TRUE(failing->documents.empty());
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
  // The heading, the blank line and the three rows. The list holds rows the printer never took,
  // but the lines after the rows are added only once printing has succeeded.
  EXPECT_EQ(list().size(), 5u);  // all but the totals lines
  failing->left = 1 << 30;
  // A new print after the failure starts with its own heading, so no line of the abandoned
  // document is carried into it.
  app->mod<totals::Totals>().ListITUTotal(true);
  ASSERT_EQ(failing->documents.size(), 1u);
  EXPECT_EQ(failing->documents[0][0][0], "  Total ITU Zones worked");
}

// ---- the DXCC worked list ---------------------------------------------------------

TEST_F(TotalsViewsTest, WorkedListOfAnEmptyLog) {
  write("dxcc_pre.dat", kTable);
  openLog("07", {});
  t().ListDXCCWorked(false);
  EXPECT_EQ(list(), (Lines{"   DXCC QSOs", " ", "", " Total CW = 0   PH = 0   RTTY = 0   PSK = 0",
                           "       Click text to close..."}));
  EXPECT_EQ(m->List1.left(), 1440);
  EXPECT_EQ(m->List1.width(), 6732);
  t().ListDXCCWorked(true);
  // One print call makes two documents: the QSOs with their mode totals, then the different
  // countries. Both are printed even when the log has no QSOs.
  ASSERT_EQ(docs().size(), 2u);
  EXPECT_EQ(docs()[0], (Lines{"   DXCC multipliers", "", "", " Total CW =  0    PH =  0    RTTY =  0    PSK = 0"}));
  EXPECT_EQ(docs()[1], (Lines{"  Different DXCC countries  Test Contest", "", "", "  Total = 0"}));
}

TEST_F(TotalsViewsTest, WorkedListByContest) {
  // The contest number decides which column holds the saved prefix and which lines count. The
  // number pairs given to qso are a column and the text placed there: 58 for 07, 65 for 137.
  struct Case {
    const char* what;
    std::string contest;
    Lines log;
    Lines rows;  // the listed rows between the heading and the totals
    std::string modes;
  };
  const std::string dl = "[Germany]  DL", w = "[USA]  W";
  // In the first case four QSOs are listed but the modes add up to three: P31 counts as PSK, and
  // the FM QSO is in none of the four totals. ZZ9 is not in the table, so its QSO is neither
  // listed nor counted.
  const std::vector<Case> cases = {
      {"entities in table order, QSOs in log order, unknown prefixes left out",
       "07",
       {qso("20m", "CW", "W1AW", {{58, "W"}}), qso("40m", "PH", "DL1ABC", {{58, "DL"}}),
        qso("15m", "FM", "W2XY", {{58, "W"}}), qso("10m", "CW", "XX1X", {{58, "ZZ9"}}),
        qso("10m", "P31", "DL2AA", {{58, "DL"}})},
       {" 40m  PH  DL1ABC       " + dl, " 10m  P31 DL2AA        " + dl, " 20m  CW  W1AW         " + w,
        " 15m  FM  W2XY         " + w},
       " Total CW = 1   PH = 1   RTTY = 0   PSK = 1"},
      {"a marked entity shows two characters",
       "07",
       {qso("20m", "RTY", "3Y0X", {{58, "3Y!"}})},
       {" 20m  RTY 3Y0X         [Bouvet]  3Y"},
       " Total CW = 0   PH = 0   RTTY = 1   PSK = 0"},
      {"12 lists only lines marked at 65",
       "12",
       {qso("20m", "CW", "W1AW", {{58, "W"}, {65, " "}}), qso("20m", "CW", "W2AW", {{58, "W"}, {65, "*"}})},
       {" 20m  CW  W2AW         " + w},
       " Total CW = 1   PH = 0   RTTY = 0   PSK = 0"},
      {"75 only with a star at 58, its marked entities found",
       "75",
       {qso("20m", "CW", "W1AW", {{58, "W"}}), qso("20m", "CW", "W2AW", {{58, "*W"}}),
        qso("20m", "CW", "OH2AA", {{58, "*OH"}})},
       {" 20m  CW  W2AW         " + w, " 20m  CW  OH2AA        [Finland]  OH"},
       " Total CW = 2   PH = 0   RTTY = 0   PSK = 0"},
      {"137 turns a call area into its entity and keeps ZL5",
       "137",
       {qso("20m", "CW", "VE3AA", {{65, "VE3"}}), qso("20m", "CW", "ZL5A", {{65, "ZL5"}})},
       {" 20m  CW  VE3AA        [Canada]  VE"},
       " Total CW = 1   PH = 0   RTTY = 0   PSK = 0"},
      {"a short line and an empty prefix match nothing", "07", {"20m   CW", qso("20m", "CW", "W1AW", {{58, "W"}})},
       {" 20m  CW  W1AW         " + w}, " Total CW = 1   PH = 0   RTTY = 0   PSK = 0"},
  };
  // Each W QSO must still come out once and as [USA], so the second row with the same main prefix
  // is passed over. The blank row must not end the search, as Canada, Bouvet and Finland stand
  // after it. Finland's prefix carries the mark, yet contest 75 finds it from a plain OH.
  Lines table = kTable;
  table.insert(table.begin() + 2, "AA.K[USA again]<NA>08   W");  // one main prefix twice in a row
  table.insert(table.begin() + 3, "");                           // a blank line after a match
  table.push_back("OF.OG.OH[Finland]<EU>18 OH!");
  write("dxcc_pre.dat", table);
  for (const auto& c : cases) {
    // The same logger serves each case, and the first one has five QSOs. Later cases have fewer,
    // so rows of the old log would show up if the list read past LastLogLine.
    openLog(c.contest, c.log);
    t().ListDXCCWorked(false);
    Lines want = {"   DXCC QSOs", " "};
    want.insert(want.end(), c.rows.begin(), c.rows.end());
    want.insert(want.end(), {"", c.modes, "       Click text to close..."});
    EXPECT_EQ(list(), want) << c.what;
  }
}

TEST_F(TotalsViewsTest, WorkedPrintoutsAndTheirSecondDocument) {
  write("dxcc_pre.dat", kTable);
  openLog("07", {qso("20m", "CW", "W1AW", {{58, "W"}}), qso("40m", "CW", "W2AW", {{58, "W"}}),
                 qso("20m", "CW", "3Y0X", {{58, "3Y!"}})});
  t().ListDXCCWorked(true);
  ASSERT_EQ(docs().size(), 2u);
  const Lines first = docs()[0];
  ASSERT_EQ(first.size(), 7u);
  // A printed row keeps the first 48 characters of the log line as they stand and adds the entity,
  // whereas the list rearranges band, mode and call. Both W rows come before Bouvet, as in the
  // table.
  EXPECT_EQ(first[2], " " + app->st.LogLines[3].substr(0, 48) + "[USA]  W");
  EXPECT_EQ(first[4], " " + app->st.LogLines[5].substr(0, 48) + "[Bouvet]  3Y");
  EXPECT_EQ(first[6], " Total CW =  3    PH =  0    RTTY =  0    PSK = 0");
  // The second document is ordered by name, so Bouvet moves ahead of USA, and the two W QSOs
  // become one entry.
  EXPECT_EQ(docs()[1], (Lines{"  Different DXCC countries  Test Contest", "", "  [Bouvet]  3Y", "  [USA]  W", "",
                              "  Total = 2"}));

  // Contest 15 has its prefix at column 76 and gets another heading, no mode totals in the list
  // and no second document.
  openLog("15", {qso("20m", "CW", "W1AW", {{76, "W"}})});
  t().ListDXCCWorked(true);
  ASSERT_EQ(docs().size(), 3u);  // one document only
  EXPECT_EQ(docs()[2].front(), "   DXCC worked");
  EXPECT_EQ(list().back(), " 20m  CW  W1AW         [USA]  W");  // no totals in the list

  // For contest 01 the line with DX at 58 is listed whole, without an entity from the table, and
  // the line with MA is left out.
  openLog("01", {qso("20m", "CW", "W1AW", {{58, "DX"}}), qso("20m", "CW", "W2AW", {{58, "MA"}})});
  t().ListDXCCWorked(false);
  EXPECT_EQ(list(), (Lines{"   DXCC QSOs", " ", app->st.LogLines[3]}));
}

TEST_F(TotalsViewsTest, WorkedListHasNoLimitOnListedQSOs) {
  write("dxcc_pre.dat", kTable);
  // 351 copies of one QSO. The first document must count them all and the second must still come
  // to a single country.
  Lines log(351, qso("20m", "PH", "W1AW", {{58, "W"}}));
  openLog("09", log);
  t().ListDXCCWorked(true);
  ASSERT_EQ(docs().size(), 2u);
  EXPECT_EQ(docs()[0].back(), " Total CW =  0    PH =  351    RTTY =  0    PSK = 0");
  EXPECT_EQ(docs()[1].back(), "  Total = 1");
  EXPECT_EQ(list().back(), "       Click text to close...");
}

TEST_F(TotalsViewsTest, WorkedFailures) {
  // A printer that fails abandons the document and prints no second one.
  failPrinterAfter(3);
  write("dxcc_pre.dat", kTable);
  openLog("07", {qso("20m", "CW", "W1AW", {{58, "W"}}), qso("40m", "CW", "W2AW", {{58, "W"}})});
  app->mod<totals::Totals>().ListDXCCWorked(true);
  EXPECT_TRUE(failing->documents.empty());
  EXPECT_EQ(failing->killed, 1);
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
  // A prefix table that cannot be read ends the document with what it holds.
  failing->left = 1 << 30;
  std::filesystem::remove(dir / "dxcc_pre.dat");
  // A folder under the table's name makes the file unreadable rather than just absent. The heading
  // and blank line are already out by then, and they are kept as a finished document without
  // totals.
  std::filesystem::create_directory(dir / "dxcc_pre.dat");
  app->mod<totals::Totals>().ListDXCCWorked(true);
  ASSERT_EQ(failing->documents.size(), 1u);
  EXPECT_EQ(failing->documents[0][0], (Lines{"   DXCC multipliers", ""}));
  EXPECT_EQ(list(), (Lines{"   DXCC QSOs", " "}));
}

// ---- the confirmed list -------------------------------------------------------------

TEST_F(TotalsViewsTest, ConfirmedList) {
  write("dxcc_pre.dat", kTable);
  app->st.LogFileName = "general.log";
  openLog("09", {});
  t().ListDXCCConfirmed(false);
  EXPECT_EQ(list(), (Lines{"  DXCC Countries confirmed in general.log", "", "",
                           "  0 Countries       Click text to close..."}));
  // Only a capital Y at 76 confirms a QSO, so y and N are left out, and so is ZZ, which the table
  // does not have. Rows stay in log order and a country is repeated for each confirmed QSO:
  // Germany appears twice.
  openLog("09", {qso("20m", "CW", "DL1ABC", {{58, "DL"}, {76, "Y"}}), qso("40m", "RTY", "W1AW", {{58, "W"}, {76, "Y"}}),
                 qso("20m", "CW", "DL2ABC", {{58, "DL"}, {76, "Y"}}), qso("20m", "CW", "W2AW", {{58, "W"}, {76, "y"}}),
                 qso("20m", "CW", "3Y0X", {{58, "3Y!"}, {76, "N"}}), qso("20m", "PH", "ZZ1Z", {{58, "ZZ"}, {76, "Y"}})});
  t().ListDXCCConfirmed(true);
  EXPECT_EQ(list(), (Lines{"  DXCC Countries confirmed in general.log", "", " 20m  CW  DL1ABC       [Germany] DL",
                           " 40m  RTY W1AW         [USA] W", " 20m  CW  DL2ABC       [Germany] DL", "",
                           "  Total CW = 2       Click text to close..."}));
  ASSERT_EQ(docs().size(), 1u);
  EXPECT_EQ(docs()[0][2], " 20m   CW  DL1ABC       [Germany] DL");
  EXPECT_EQ(docs()[0].back(), "  Total CW = 2");

  openLog("09", {qso("20m", "RTY", "3Y0X", {{58, "3Y!"}, {76, "Y"}})});
  t().ListDXCCConfirmed(false);
  EXPECT_EQ(list()[2], " 20m  RTY 3Y0X         [Bouvet] 3Y");
  EXPECT_EQ(list().back(), "  Total RTTY = 1       Click text to close...");
}

// ---- the countries of a prefix log ------------------------------------------------------

TEST_F(TotalsViewsTest, CountriesOfPrefixesAskOnALongLog) {
  write("dxcc_pre.dat", kTable);
  struct Case {
    int last;
    const char* line;  // empty: no question
  };
  // The question depends on LastLogLine alone: none at 99, one wording at 100 and another at 301.
  // The test sets that number directly, and the log itself stays empty.
  for (const Case c : {Case{99, ""}, Case{100, "this might take a minute or more.... OK ?"},
                       Case{301, "this might take a few minutes.... OK ?"}}) {
    fp.dialogs.boxes.clear();
    fp.dialogs.msgAnswers = {plat::mb::Cancel};
    openLog("14", {});
    app->st.LastLogLine = c.last;
    // A marker row: after Cancel it must still be there, so the question has to come before the
    // list is cleared.
    m->List1.clear();
    m->List1.addItem("before");
    t().ViewDXCCWorked();
    if (*c.line == 0) {
      EXPECT_TRUE(fp.dialogs.boxes.empty());
      EXPECT_EQ(list().front(), "   Countries worked");
      // With 99 lines nothing is asked, so the queued Cancel is still unused and is removed.
      fp.dialogs.msgAnswers.clear();
      continue;
    }
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u) << c.last;
    EXPECT_EQ(fp.dialogs.boxes[0].text, std::string("Since no DXCC prefix data is saved in this log,\r\n") + c.line);
    EXPECT_EQ(list(), Lines{"before"});
    EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
  }
}

TEST_F(TotalsViewsTest, CountriesOfPrefixesAreTheCountriesOfTheCalls) {
  write("dxcc_pre.dat", kTable);
  // The saved prefixes would name other lines of a text search ("LX" inside
  // nothing, "H6" inside Hawaii's list); only the calls count, and only on
  // QSO lines, each country once.
  const auto line = [](const std::string& call, const std::string& pfx) {
    return qso("20m", "CW", call, {{65, pfx.empty() ? "" : "* " + pfx}});
  };
  // Germany comes from DL1ABC and again from DK2AA, USA from W1AW, Hawaii from KH6XX and Bouvet
  // from 3Y0X, which makes four. ZZ9ZZ matches no country, and the line without a call adds no
  // Canada in spite of its VE3.
  openLog("176", {line("DL1ABC", "LX"), line("W1AW", "H6"), line("KH6XX", "KH6"), line("ZZ9ZZ", "ZZ9"),
                  line("DK2AA", ""), line("", "VE3"), line("3Y0X", "3Y0")});
  // A call in the heading line, which would add Canada if the search began before the first QSO.
  app->st.LogLines[1] = "VE3AAA title";
  t().ViewDXCCWorked();
  const Lines want = {"   Bouvet", "   Germany", "   Hawaii", "   USA", "", "   Total countries worked = 4"};
  Lines view = {"   Countries worked", ""};
  view.insert(view.end(), want.begin(), want.end());
  EXPECT_EQ(list(), view);
  EXPECT_EQ(m->List1.width(), 6132);
  t().PrintDXCCWorked();
  ASSERT_EQ(docs().size(), 1u);
  Lines printed = {"   Countries worked in the Test Contest", ""};
  printed.insert(printed.end(), want.begin(), want.end());
  EXPECT_EQ(docs()[0], printed);
}

TEST_F(TotalsViewsTest, CountriesOfAWPXLogWithTheShippedTables) {
  for (const char* name : {"dxcc_pre.dat", "DXCC_Exceptions.dat"})
    std::filesystem::copy_file(std::filesystem::path(TOVRIK_SOURCE_DIR) / "data" / name, dir / name,
                               std::filesystem::copy_options::overwrite_existing);
  // The tables were copied past write(), so the look-up has to be told to read them.
  app->mod<lookup::Lookup>().refreshFiles();
  // 25 QSOs of 14 countries, the new prefixes marked as the save marks them.
  struct Q {
    const char* band;
    const char* call;
  };
  const Q qsos[] = {
      {"20m", "K1ABC"},  {"20m", "DL1ABC"}, {"20m", "JA1XYZ"}, {"20m", "VE3AAA"}, {"20m", "W9XYZ"},
      {"20m", "G4ABC"},  {"20m", "F5XYZ"},  {"20m", "DK3XY"},  {"20m", "I2ABC"},  {"20m", "EA3XYZ"},
      {"40m", "VE3AAA"}, {"40m", "K1ABC"},  {"40m", "OH2BH"},  {"40m", "SM5ABC"}, {"40m", "UA3ABC"},
      {"40m", "JH4ABC"}, {"40m", "PY2XYZ"}, {"40m", "LU1ABC"}, {"40m", "VK2ABC"}, {"40m", "N0AX"},
      {"15m", "VA7XX"},  {"15m", "G3XYZ"},  {"15m", "VK3ABC"}, {"15m", "W1AW"},   {"15m", "DL2ZZ"},
  };
  Lines lines;
  std::vector<std::string> seen;
  for (const Q& q : qsos) {
    // The prefix runs up to and including the first digit: K1ABC gives K1 and DL1ABC gives DL1.
    // Each call in the table has a digit. The second K1ABC, on 40m, finds K1 already seen and gets
    // no mark.
    std::string call = q.call, pfx = call.substr(0, call.find_first_of("0123456789") + 1);
    const bool isNew = std::find(seen.begin(), seen.end(), pfx) == seen.end();
    if (isNew) seen.push_back(pfx);
    lines.push_back(qso(q.band, "CW", call, {{58, "599"}, {65, isNew ? "* " + pfx : ""}}));
  }
  openLog("14", lines);
  t().ViewDXCCWorked();
  // K1ABC, W9XYZ, N0AX and W1AW fall together as one country, as do JA1XYZ and JH4ABC. Names sort
  // as the table spells them, so Germany stands under F, before Finland.
  EXPECT_EQ(list(), (Lines{"   Countries worked", "", "   Argentina", "   Australia", "   Brazil", "   Canada",
                           "   England", "   European Russia", "   Fed. Rep. of Germany", "   Finland", "   France",
                           "   Italy", "   Japan", "   Spain", "   Sweden", "   United States of America", "",
                           "   Total countries worked = 14"}));
}

TEST_F(TotalsViewsTest, ShellSortOrdersByCharacterCode) {
  // By character code the capitals come first, then the bracket, then the small letters: A, B, C,
  // [Z], a, a, b, b, c. Equal entries are both kept.
  Lines v = {"b", "a", "C", "a", "[Z]", "B", "c", "A", "b"};
  Lines want = v;
  std::sort(want.begin(), want.end());
  totals::Totals::shellSort(v);
  EXPECT_EQ(v, want);
}

TEST_F(TotalsViewsTest, MenuItemsRunTheirViews) {
  write("dxcc_pre.dat", kTable);
  openLog("14", {});
  // The same menu item leads to different views: contest 14 saves no country prefix and gets the
  // countries of the calls, 07 gets the QSO list.
  m->mDXCC_Click();
  EXPECT_EQ(list().front(), "   Countries worked");
  openLog("07", {});
  m->mDXCC_Click();
  EXPECT_EQ(list().front(), "   DXCC QSOs");
  m->QSLDXCC_Click();
  // Only the first 29 characters are compared, because the log's file name follows them.
  EXPECT_EQ(list().front().substr(0, 29), "  DXCC Countries confirmed in");
  m->mITUBandView_Click();
  EXPECT_EQ(list().front(), "  ITU Zones worked, by band");
  m->List1_Click();
  EXPECT_FALSE(m->List1.visible());
}

}  // namespace
}  // namespace tov::testing
