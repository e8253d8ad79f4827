// The grid-map label lists and the worked counts of the general log and of
// county hunting.
#include "lists/lists_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"

namespace tov::lists::testing {
namespace {

using V = std::vector<std::string>;

class WorkedAllTest : public ListsTest {
 protected:
  // This override replaces the base set-up, so it must call it itself. The band names are filled
  // in because the worked counts print them in front of each number.
  void SetUp() override {
    ListsTest::SetUp();
    for (int i = 1; i <= 25; ++i) app->st.BandNames[i] = std::string(kBandTable[i]);
  }
  // A county-hunting QSO: state at column 48, county at 52.
  void county(const std::string& band, const std::string& state, const std::string& name) {
    qso(band, "K1ABC", {{44, "599"}, {48, state}, {52, name}});
  }
  std::vector<plat::fake::ShownBox>& boxes() { return fp.dialogs.boxes; }
};

// Only lines ending in a star are listed, with the star removed and two blanks after the code. The
// 13 in the caption is fixed text and does not count the items, two here.
TEST_F(WorkedAllTest, CanadianLinesOfTheNAQPList) {
  listFile("statnaqp.dat", {"ON Ontario *", "OH Ohio", "QC Quebec *"});
  l->ShowNAQPStates();
  EXPECT_EQ(items(), (V{"ON  Ontario", "QC  Quebec"}));
  EXPECT_EQ(m->LastQ.caption(), "        13 RAC Provinces / Territories");
  EXPECT_EQ(m->Counties.columns(), 3);
  EXPECT_EQ(m->GridMap.backColor(), plat::colour::red);
}

// Contest 115 stands for the other case: the same file and caption, but 3 columns in place of 10.
TEST_F(WorkedAllTest, EuropeanListInTenColumnsFor114Only) {
  listFile("uba_dx.dat", {"ON", "DL"});
  for (const auto& [cn, cols] : std::vector<std::pair<std::string, int>>{{"114", 10}, {"115", 3}}) {
    contest(cn);
    l->ShowUBAList();
    EXPECT_EQ(m->Counties.columns(), cols) << cn;
    EXPECT_EQ(items(), (V{"ON", "DL"}));
    EXPECT_EQ(m->LastQ.caption(), "        47 European Multipliers");
  }
}

TEST_F(WorkedAllTest, DOKPrefixAndPASectionLists) {
  listFile("dok_list.dat", {"A01 Aachen", "B2  Bonn"});
  l->ShowDOKList();
  EXPECT_EQ(items(), (V{"A01", "B2"}));
  EXPECT_EQ(m->Counties.columns(), 20);
  EXPECT_EQ(m->LastQ.caption(), "        1151 German DOKs");

  listFile("dxcc_pre.dat", {"ZL  New Zealand", "LZ  Bulgaria"});
  l->ShowPrefixList();
  EXPECT_EQ(logItems(), (V{"ZL  New Zealand", "LZ  Bulgaria"}));
  // The prefix lines go into the log window, so its content has to be marked as a list and no
  // longer as the log.
  EXPECT_EQ(l->LogHolds(), LogContent::List);

  // The old item shows that the view is cleared even when there is no file to fill it from.
  m->List1.addItem("old");
  l->ShowPASections();  // without its file: an empty list
  EXPECT_TRUE(m->List1.items().empty());
  listFile("paqpsecs.dat", {"ADA Adams"});
  l->ShowPASections();
  EXPECT_EQ(m->List1.items(), (V{" ADA Adams"}));
  EXPECT_TRUE(m->List1.visible());
  EXPECT_EQ(m->List1.top(), 480);
  EXPECT_EQ(m->List1.width(), 6732);
}

// The codes run from AA to BX, 50 in all. The first 49 are worked on 20m, and the last one is held
// back so that the total first stops one short.
TEST_F(WorkedAllTest, GeneralLogStatesPerBandAndWAS) {
  contest("09");
  std::vector<std::string> states;
  for (int i = 0; i < 50; ++i) states.push_back(std::string{char('A' + i / 26), char('A' + i % 26)} + " State");
  // Items split at commas as well as line ends.
  std::vector<std::string> file(states.begin(), states.end() - 2);
  // If the comma did not split this line, the last state would never be found and the total could
  // not pass 49.
  file.push_back(states[48] + "," + states[49]);
  listFile("States.dat", file);
  for (int i = 0; i < 49; ++i) qso("20m", "K1ABC", {{58, states[i].substr(0, 2)}});
  qso("20m", "K1ABD", {{58, "AA"}});   // a second QSO of one state counts once
  qso("40m", "K1ABE", {{58, "ZZ"}});   // not in the file: not counted
  l->ShowStatesList();
  l->CheckWorkedAll();
  EXPECT_EQ(m->List2.items(), (V{"   States", " 40m  0", " 20m  49"}));
  EXPECT_EQ(m->Label14.caption(), "49 ");
  EXPECT_TRUE(boxes().empty());

  // The total joins the bands: 49 states on 20m and a different one on 40m make 50, though neither
  // band has them all.
  qso("40m", "K1ABF", {{58, states[49].substr(0, 2)}});
  l->ShowStatesList();
  l->CheckWorkedAll();
  EXPECT_EQ(m->List2.items(), (V{"   States", " 40m  1", " 20m  49"}));
  EXPECT_EQ(m->Label14.caption(), "50 ");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Trumpets !!  You worked all 50 states !!");
  EXPECT_EQ(boxes()[0].title, " W A S");
  EXPECT_EQ(boxes()[0].icon(), plat::mb::Exclamation);
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
}

// Neither the list nor the count is called here, so opening the log must run both. The contest
// number 09 stands in the second heading line, and alternating bands give 25 states each.
TEST_F(WorkedAllTest, GeneralLogOpeningShowsStatesAndWAS) {
  std::vector<std::string> states, log = {"2026 Tovrik Logging", "06/27/26       W1AW            09"};
  for (int i = 0; i < 50; ++i) {
    states.push_back(std::string{char('A' + i / 26), char('A' + i % 26)});
    std::string q;
    logline::setCol(q, 1, 5, i % 2 ? "20m" : "40m");
    logline::setCol(q, 7, 3, "CW");
    logline::setCol(q, 11, 8, "12/15/26");
    logline::setCol(q, 21, 4, "1200");
    logline::setCol(q, 27, 12, "K1ABC");
    logline::setCol(q, 58, 2, states.back());
    log.push_back(q);
  }
  listFile("States.dat", states);
  listFile("gen.log", log);
  app->mod<Bands>().InitBandList();
  app->st.LogFileName = "gen.log";
  app->st.LogPickedFromList = 1;
  app->mod<contests::LogOpen>().files1();
  EXPECT_EQ(m->List2.items(), (V{"   States", " 40m  25", " 20m  25"}));
  EXPECT_EQ(m->Label14.caption(), "50 ");
  bool was = false;
  // Opening may show other boxes too, so the title is searched for among all of them.
  for (const auto& b : boxes()) was |= b.title == " W A S";
  EXPECT_TRUE(was);
}

TEST_F(WorkedAllTest, GeneralLogWithoutStatesFileCountsNothing) {
  contest("09");
  qso("20m", "K1ABC", {{58, "PA"}});
  l->ShowStatesList();
  l->CheckWorkedAll();
  // Without the file even the 20m row is absent, whereas a band whose codes merely fail to match
  // is shown with 0.
  EXPECT_EQ(m->List2.items(), (V{"   States"}));
  EXPECT_EQ(m->Label14.caption(), "0 ");
}

// A county is the pair of state and name. OH Adams, OH Allen, PA Allen and OH Butler make 4 in
// all; 40m has the first three. 80m keeps its row with 0, and 3456 gets none.
TEST_F(WorkedAllTest, CountyHuntingPerBandAndInAll) {
  contest("19");
  m->List1.addItem("a view");
  county("20m", "OH", "Adams");
  county("40m", "OH", "Adams");       // once in all, once per band
  county("40m", "OH", "Allen");
  county("40m", "PA", "Allen");       // another state: another county
  county("40m", "PA", "Allen");
  qso("80m", "K1ABC", {{52, "Nowhere"}});  // no state: no county
  county("3456", "OH", "Butler");     // beyond band 16: in all only
  l->RefreshWorkedList();
  EXPECT_EQ(m->List2.items(), (V{"Counties wrkd", " 80m  0", " 40m  3", " 20m  1"}));
  EXPECT_EQ(m->Label14.caption(), "4 ");
  EXPECT_EQ(m->List1.items(), (V{"a view"}));  // untouched
  // There is one row for each county of the total, holding its first QSO: OH Adams was worked on
  // 20m and then on 40m, and its row is the 20m one.
  ASSERT_EQ(l->WorkedRows.size(), 4u);
  EXPECT_EQ(l->WorkedRows[0].substr(0, 7), " 20m   ");
  EXPECT_NE(l->WorkedRows[0].find("K1ABC       OH   Adams"), std::string::npos);
  l->CheckWorkedAll();
  EXPECT_EQ(l->WorkedRows.size(), 4u);  // started afresh on every run
}

TEST_F(WorkedAllTest, CountyMilestonesOnEveryRun) {
  contest("19");
  for (int i = 0; i < 499; ++i) county("20m", "OH", "C" + std::to_string(i));
  l->CheckWorkedAll();
  EXPECT_TRUE(boxes().empty());
  county("20m", "OH", "C499");
  l->CheckWorkedAll();
  l->RefreshWorkedList();
  // One box comes from each of the two calls, so the milestone is announced again while the count
  // stays at 500.
  ASSERT_EQ(boxes().size(), 2u);
  for (const auto& b : boxes()) {
    EXPECT_EQ(b.text, "You worked 500 counties !");
    EXPECT_EQ(b.title, " Total update");
    EXPECT_EQ(b.icon(), plat::mb::Exclamation);
  }
  EXPECT_EQ(m->Label14.caption(), "500 ");
  boxes().clear();
  // C0 to C3076 are 3077 names. At that count a single box appears, the clean sweep, without the
  // one for 500.
  for (int i = 500; i < 3077; ++i) county("20m", "OH", "C" + std::to_string(i));
  l->CheckWorkedAll();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Trumpets !!  You worked 3077 counties !!");
  EXPECT_EQ(boxes()[0].title, " Clean sweep");
}

}  // namespace
}  // namespace tov::lists::testing
