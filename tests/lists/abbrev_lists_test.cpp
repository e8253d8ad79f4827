// The abbreviation lists of the side panel, the text search with its next
// match, the state taken from a clicked QSO, the Great Lakes and states
// lists in List1 and the printout of what is still to work.
#include "lists/lists_fixture.h"
#include "logger/entry/partial_search.h"
#include "logger/save/save.h"

namespace tov::lists::testing {
namespace {

using V = std::vector<std::string>;

class AbbrevListsTest : public ListsTest {
 protected:
  std::string& countyState() { return app->mod<save::Save>().CountyState; }
  // Clicks row `row` of the log list as it shows the log.
  void clickRow(int row) {
    m->Log.clear();
    for (int i = 3; i <= app->st.LastLogLine; ++i) m->Log.addItem(app->st.LogLines[i]);
    m->Log.setListIndex(row);
    m->Log_Click();
  }
};

TEST_F(AbbrevListsTest, ListsByContestAndCaption) {
  // 144 without a state: only the colours.
  contest("144");
  m->PACoun.setCaption("Counties");
  m->Counties.setVisible(false);
  m->PACoun_Click();
  EXPECT_EQ(m->PACoun.backColor(), plat::colour::red);
  EXPECT_FALSE(m->Counties.visible());

  // The StCo choice: the contest title and the list whole (Ohio's own list
  // of the 49 states it counts, as its To Work and Worked lists read).
  contest("113");
  listFile("states.dat", {"OH Ohio", "PA Pennsylvania"});
  listFile("OHQP-States.dat", {"PA Pennsylvania", "MI Michigan"});
  m->StCo.setVisible(true);
  m->StCo.setText("States");
  m->Contest.setText("Ohio QP");
  m->PACoun_Click();
  EXPECT_EQ(m->LastQ.caption(), "          Ohio QP   49 States");
  EXPECT_EQ(logItems(), (V{"PA Pennsylvania", "MI Michigan"}));
  m->StCo.setVisible(false);

  // 215: the members not ending in the own call are counted.
  contest("215");
  app->st.StationSetup[kStationCall] = "W1AW";
  std::vector<std::string> members;
  for (int i = 0; i < 119; ++i) members.push_back(std::to_string(1000 + i) + " K" + std::to_string(i));
  members.push_back("2000 W1AW");
  listFile("epc_members.dat", members);
  m->PACoun_Click();
  EXPECT_EQ(items().size(), 120u);
  EXPECT_EQ(m->LastQ.caption(), "        EPC PSK63 QSO Party     Total = 119");

  // Shires: comment lines skipped, the total of lines read less one.
  contest("100");
  std::vector<std::string> shires = {"// VK shires"};
  for (int i = 0; i < 80; ++i) shires.push_back("S" + std::to_string(10 + i) + " Shire");
  listFile("VK-Shires.dat", shires);
  m->PACoun.setCaption("Shires");
  m->PACoun_Click();
  ASSERT_EQ(items().size(), 82u);
  EXPECT_EQ(items()[0], "S10");
  EXPECT_EQ(items()[80], "");
  EXPECT_EQ(items()[81], "Tot 80");
}

TEST_F(AbbrevListsTest, CountySections) {
  listFile("counties.txt", {"OH  Ohio Counties", "----", "ADA Adams", "ALL Allen", "", "VA  Virginia", "--",
                            "ACC Accomack", "", "VAC Cities", "--", "ALX Alexandria", "", "RAC Provinces", "--", "AB", ""});
  // 19: the state typed in the exchange box, else CountyState.
  contest("19");
  m->Exchange.setText("OH");
  m->PACoun_Click();
  EXPECT_EQ(m->PACoun.caption(), "OH Co`s");
  EXPECT_EQ(logItems(), (V{"ADA Adams", "ALL Allen"}));
  EXPECT_EQ(m->LastQ.caption(), "        Ohio Counties");
  m->Exchange.setText("");
  countyState() = "VA";
  m->PACoun_Click();
  EXPECT_EQ(logItems(), (V{"ACC Accomack"}));
  // 31 uses the RAC section; 38 adds its cities.
  contest("31");
  m->PACoun.setCaption("Provinces");
  m->PACoun_Click();
  EXPECT_EQ(logItems(), (V{"AB"}));
  contest("38");
  m->PACoun_Click();
  EXPECT_EQ(logItems(), (V{"ACC Accomack", " ", "ALX Alexandria"}));
  EXPECT_EQ(m->LastQ.caption(), std::string(18, ' ') + "95 VA Counties and 42 Independent Cities");

  // 175: one state's lines from line 3 up to the first empty line.
  contest("175");
  listFile("us_count.dat", {"US counties", "---", "   PA Adams", "   OH Adams", "   PA Bucks", "", "   PA Later"});
  countyState() = "PA";
  m->PACoun_Click();
  EXPECT_EQ(logItems(), (V{"   PA Adams", "   PA Bucks"}));
  EXPECT_EQ(m->LastQ.caption(), "          PA Counties 2 total");
}

TEST_F(AbbrevListsTest, SearchAndNextMatch) {
  contest("05");
  listFile("dxcc_pre.dat", {"K.W[United States]<NA>08   W", "ZL[New Zealand]<OC>32  ZL", "ZL7[Chatham]<OC>32 ZL7",
                            "ZS[South Africa]<AF>38  ZS"});
  qso("20m", "K1ABC");
  fp.dialogs.inputAnswers.push_back(std::string("zl"));
  m->PACoun_DblClick();
  auto& ps = app->mod<entry::PartialSearch>();
  EXPECT_EQ(m->Log.listIndex(), 1);
  EXPECT_EQ(ps.LogSearchIndex, 1);
  EXPECT_EQ(l->LogSearchText, "ZL");
  EXPECT_EQ(fp.dialogs.boxes.size(), 0u);
  m->Log_MouseDown(2, 0, 0, 0);
  EXPECT_EQ(m->Log.listIndex(), 2);
  m->Log_MouseDown(2, 0, 0, 0);  // after the last: the log comes back
  EXPECT_EQ(logItems().size(), 1u);
  // The default answer is the last one; no match leaves no row selected.
  fp.dialogs.inputAnswers.push_back(std::string("QQ"));
  m->PACoun_DblClick();
  EXPECT_EQ(fp.dialogs.inputDefaults.back(), "ZL");
  EXPECT_EQ(m->Log.listIndex(), -1);
  EXPECT_EQ(ps.LogSearchIndex, -1);
  // A click on a row of the reference list changes nothing.
  contest("19");
  countyState() = "OH";
  m->Log.setListIndex(0);
  m->Log_Click();
  EXPECT_EQ(countyState(), "OH");
}

TEST_F(AbbrevListsTest, StateOfTheClickedQso) {
  struct Case {
    std::string contest;
    std::vector<Field> fields;
    std::string state, caption;
  };
  const std::vector<Case> cases = {
      {"19", {{48, "PA "}}, "PA", "PA Co`s"},
      {"62", {{58, "OH"}}, "US", "US Co`s"},
      {"62", {{58, "OHADAM"}}, "OH", "OH Co`s"},
      {"175", {{58, "DX"}}, "US", "US Co`s"},
      {"175", {{58, "ADA"}, {61, "PA"}}, "PA", "PA Co`s"},
      {"144", {{58, "WAYN-MI"}}, "MI", "MI Co`s"},
      {"144", {{58, "WAYNE"}}, "keep", "Counties"},
  };
  for (const auto& c : cases) {
    newLog();
    contest(c.contest);
    std::string& line = qso("20m", "K1ABC");
    for (const auto& f : c.fields) logline::setCol(line, f.col, static_cast<int>(f.text.size()), f.text);
    countyState() = "keep";
    l->ResetSidePanel();
    clickRow(0);
    EXPECT_EQ(countyState(), c.state) << c.contest;
    EXPECT_EQ(m->PACoun.caption(), c.caption) << c.contest;
  }
  // No row selected: nothing.
  countyState() = "keep";
  clickRow(-1);
  EXPECT_EQ(countyState(), "keep");
}

TEST_F(AbbrevListsTest, List1ViewsAndToWorkPrintout) {
  listFile("greatlks.dat", {"IL - Illinois", "ADAM", "ALEX", "IN - Indiana", "ADAM"});
  m->mIndex_Click(0);
  EXPECT_EQ(m->List1.items(), (V{" IL - Illinois", " ADAM", " ALEX"}));
  EXPECT_EQ(m->PACoun.caption(), "IL Co`s");
  EXPECT_EQ(m->List1.left(), 2200);

  contest("181");
  listFile("statesk.dat", {"KS"});
  m->mViewList_Click();
  EXPECT_EQ(m->List1.items(), (V{" KS"}));
  contest("05");
  m->mViewList_Click();
  EXPECT_TRUE(m->List1.items().empty());
  EXPECT_TRUE(m->List1.visible());

  // 04 with every section worked.
  contest("04");
  listFile("sections.dat", {"Sections", "--", "CT  Connecticut", "EMA Eastern Mass"});
  qso("20m", "K1ABC", {{58, "CT"}});
  qso("20m", "K1ABD", {{58, "EMA"}});
  m->PrinterSw.setValue(1);
  m->States2Work.setBackColor(plat::colour::red);
  m->Counties_MouseDown(2, 0, 0, 0);
  ASSERT_EQ(fp.printer.documents.size(), 1u);
  EXPECT_EQ(fp.printer.documents[0][0],
            (V{"", "  Sections to work...", "", "", "  Total to work = 0"}));
  m->Counties_MouseDown(1, 0, 0, 0);  // another button: nothing
  EXPECT_EQ(fp.printer.documents.size(), 1u);
}

}  // namespace
}  // namespace tov::lists::testing
