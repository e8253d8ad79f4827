// The county import window with fixture logs and county lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "logedit/logedit_fixture.h"
#include "logger/logedit/frmcounty.h"
#include "logger/mainform/mainform.h"

namespace tov::logedit::testing {
namespace {

class CountyTest : public LogEditTest {
 protected:
  void SetUp() override {
    LogEditTest::SetUp();
    contest("19");
    setLog({qso("20m", "SSB", "11/01/26", "1200", "K8AA"), qso("20m", "SSB", "11/02/26", "1300", "K8BB")});
    files::writeLinesAtomic(dir / "states.dat", {"MI  Michigan", "OH  Ohio"});
    files::writeLinesAtomic(dir / "us_count.dat",
                            {"001OH ADAMS", "002OH ATHENS", "003OH ATHERTON", "NNNN", "", "001MI ALCONA", "002MI ALGER",
                             "003MI ALGONAC"});
  }
  // A party log `name` of contest `cn` titled `title` with the given QSO lines.
  void partyLog(const std::string& name, const std::string& cn, const std::string& title,
                const std::vector<std::string>& qsos) {
    std::vector<std::string> lines = {title, "11/01/26  N8XX          " + cn};
    lines.insert(lines.end(), qsos.begin(), qsos.end());
    ASSERT_TRUE(files::writeLinesAtomic(dir / name, lines));
  }
  // A party line: the standard columns, the report at 44-46 (from 52-54 of
  // the party layout) and `tail` from column 58.
  static std::string partyLine(const std::string& call, const std::string& tail) {
    std::string l = qso("40m", "CW", "11/05/26", "1500", call);
    logline::setCol(l, 52, 3, "599");
    logline::setCol(l, 58, static_cast<int>(tail.size()), tail);
    return l;
  }
  frmCounty& open() {
    auto& f = app->form<frmCounty>();
    f.File1.refresh();
    return f;
  }
  void choose(frmCounty& f, const std::string& name) {
    const auto& items = f.File1.items();
    auto it = std::find(items.begin(), items.end(), name);
    ASSERT_NE(it, items.end());
    f.File1.setListIndex(static_cast<int>(it - items.begin()));
  }
  void pick(frmCounty& f, int row) { f.List1.setListIndex(row); }
};

TEST_F(CountyTest, LoadShowsTheOpenLog) {
  auto& f = open();
  EXPECT_EQ(f.caption(), " Add QSOs with full county names");
  EXPECT_EQ(f.CNLabel.caption(), "Files added to:  2026 Test");
  EXPECT_EQ(f.List2.listCount(), 2);
  EXPECT_EQ(f.Label2.caption(), "19");
  EXPECT_EQ(f.Label1.caption(), "Select a logfile having counties to add...");
}

// "Add QSO Party Logs" shows the window beside the main window.
TEST_F(CountyTest, TheCountiesMenuShowsTheWindowNotModal) {
  app->main().mQSOlogs.click();
  auto& f = app->form<frmCounty>();
  EXPECT_TRUE(f.shown());
  EXPECT_FALSE(f.modal());
}

TEST_F(CountyTest, RefusedLogs) {
  partyLog("omiss.log", "185", "2026 OMISS QSO Party", {partyLine("K1AA", "OH")});
  partyLog("cq.log", "120", "2026 CQ WW", {partyLine("K1AA", "OH")});
  auto& f = open();
  choose(f, "test.log");
  EXPECT_EQ(f.CNLabel.caption(), "Cannot add QSOs from same log");
  EXPECT_EQ(f.Label2.caption(), "19");
  for (const char* name : {"omiss.log", "cq.log"}) {
    SCOPED_TRACE(name);
    choose(f, name);
    EXPECT_EQ(f.CNLabel.caption(), "Not a U.S. county QSO Party");
    EXPECT_EQ(f.List1.listCount(), 0);
  }
}

TEST_F(CountyTest, TitleStateFromTheStateList) {
  partyLog("ohqp.log", "120", "2026 Ohio QSO Party", {partyLine("K1AA", "ATHE")});
  auto& f = open();
  choose(f, "ohqp.log");
  EXPECT_EQ(f.CNLabel.caption(), "2026 Ohio QSO Party");
  EXPECT_EQ(f.Label1.caption(), "Click a QSO line to add that QSO.");
  ASSERT_EQ(f.List1.listCount(), 1);
  pick(f, 0);
  EXPECT_EQ(f.StateField.text(), "OH");
  EXPECT_EQ(f.Combo1.text(), "ATHE");
  EXPECT_EQ(f.Combo1.listCount(), 3);
  EXPECT_TRUE(f.Command2.enabled());
}

TEST_F(CountyTest, GreatLakesStateAfterTheDash) {
  partyLog("glqp.log", "144", "2026 Great Lakes QSO Party",
           {partyLine("K1AA", "ALG-MI"), partyLine("K2BB", "ALGO-MI")});
  auto& f = open();
  choose(f, "glqp.log");
  pick(f, 0);
  EXPECT_EQ(f.StateField.text(), "MI");
  EXPECT_EQ(f.Text1.text(), "ALG");
  EXPECT_EQ(f.Combo1.text(), "ALGER");  // the first entry is not searched
  pick(f, 1);
  EXPECT_EQ(f.Text1.text(), "ALGO");
  EXPECT_EQ(f.Combo1.text(), "ALGONAC");
  f.Command2_Click();
  const std::string& added = app->st.LogLines[app->st.LastLogLine];
  EXPECT_EQ(added.size(), 77u);
  EXPECT_EQ(logline::col(added, 48, 2), "MI");
  EXPECT_EQ(logline::colTrim(added, 52, 26), "ALGONAC");
}

TEST_F(CountyTest, AddedLinesInMemoryUntilSaved) {
  partyLog("ohqp.log", "175", "2026 Ohio QSO Party", {partyLine("K1AA", "ATHOH"), partyLine("K2BB", "ADAOH")});
  auto& f = open();
  choose(f, "ohqp.log");
  pick(f, 0);
  EXPECT_EQ(f.Combo1.text(), "ATHENS");
  f.Command2_Click();
  pick(f, 1);
  f.Combo1.setText("ADAMS");
  f.Command2_Click();
  EXPECT_EQ(f.Command1.caption(), "Done not Saved");
  EXPECT_EQ(f.List2.listCount(), 4);
  EXPECT_EQ(app->st.LastLogLine, 6);
  EXPECT_EQ(read("test.log").size(), 4u);
  f.Command1_Click();
  EXPECT_EQ(m->Log.listCount(), 4);
  EXPECT_EQ(logline::call(m->Log.list(3)), "K2BB");
}

TEST_F(CountyTest, SaveWritesTheLogAndClearTakesUnsavedLinesOut) {
  partyLog("ohqp.log", "120", "2026 Ohio QSO Party", {partyLine("K1AA", "ATHE"), partyLine("K2BB", "ADAM")});
  auto& f = open();
  choose(f, "ohqp.log");
  pick(f, 0);
  f.Combo1.setText("Athens");
  f.Command2_Click();
  f.Command4_Click();
  EXPECT_EQ(f.Command1.caption(), "Done and Saved");
  const auto saved = read("test.log");
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[4].size(), 77u);
  EXPECT_EQ(logline::colTrim(saved[4], 52, 26), "ATHENS");
  EXPECT_EQ(logline::col(saved[4], 44, 3), "599");
  // An unsaved addition, then "Clear last QSO".
  auto& g = app->form<frmCounty>();
  choose(g, "ohqp.log");
  pick(g, 1);
  g.Command2_Click();
  EXPECT_EQ(app->st.LastLogLine, 6);
  g.Command3_Click();
  EXPECT_EQ(app->st.LastLogLine, 5);
  EXPECT_EQ(app->form<frmCounty>().List2.listCount(), 3);
}

TEST_F(CountyTest, SaveFailureKeepsTheWindowAsItWas) {
  partyLog("ohqp.log", "120", "2026 Ohio QSO Party", {partyLine("K1AA", "ATHE")});
  auto& f = open();
  choose(f, "ohqp.log");
  pick(f, 0);
  f.Command2_Click();
  std::filesystem::remove(dir / "test.log");
  std::filesystem::create_directory(dir / "test.log");
  f.Command4_Click();
  EXPECT_EQ(boxesTitled(kDiskError), 1);
  EXPECT_EQ(f.Command1.caption(), "Done not Saved");
  EXPECT_TRUE(f.Command4.enabled());
  EXPECT_EQ(app->st.LastLogLine, 5);
}

TEST_F(CountyTest, AdditionRefusedAtTheQsoLimit) {
  partyLog("ohqp.log", "120", "2026 Ohio QSO Party", {partyLine("K1AA", "ATHE")});
  auto& f = open();
  choose(f, "ohqp.log");
  pick(f, 0);
  app->st.LastLogLine = kMaxQSOs + 2;
  f.Command2_Click();
  EXPECT_EQ(app->st.LastLogLine, kMaxQSOs + 2);
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
}

TEST(CountyLine, LayoutByContest) {
  std::string l(70, '.');
  for (int c = 1; c <= 70; ++c) l[c - 1] = static_cast<char>('A' + (c % 26));
  const std::string county = "a county name longer than twenty-six";
  for (const char* cn : {"144", "175", "06"}) {
    SCOPED_TRACE(cn);
    const std::string out = countyLine(l, cn, "NY", county);
    EXPECT_EQ(out.size(), 77u);
    EXPECT_EQ(out.substr(51), "A COUNTY NAME LONGER THAN ");
    if (std::string(cn) == "144") {
      EXPECT_EQ(out.substr(0, 36), l.substr(0, 36));
      EXPECT_EQ(out.substr(36, 10), l.substr(42, 10));
    } else {
      EXPECT_EQ(out.substr(0, 43), l.substr(0, 43));
      EXPECT_EQ(out.substr(43, 3), l.substr(51, 3));
    }
    EXPECT_EQ(out.substr(47, 2), std::string(cn) == "175" ? l.substr(60, 2) : "NY");
  }
  EXPECT_EQ(countyLine("short", "06", "PA", "ADAMS").size(), 77u);
}

}  // namespace
}  // namespace tov::logedit::testing

namespace tov::logedit::testing {
namespace {

TEST_F(CountyTest, HelpByTheHelpChoice) {
  auto& f = open();
  m->mHelpSet.setChecked(true);
  f.mCountiesHelp_Click();
  m->mHelpSet.setChecked(false);
  f.mCountiesHelp_Click();
  ASSERT_EQ(fp.system.helps.size(), 2u);
  EXPECT_EQ(std::filesystem::path(fp.system.helps[0].file).filename(), "Contests.chm");
  EXPECT_EQ(fp.system.helps[0].context, 2860);
  EXPECT_EQ(std::filesystem::path(fp.system.helps[1].file).filename(), "CONTESTS.HLP");
  EXPECT_EQ(fp.system.helps[1].key, "County Entry form");
}

}  // namespace
}  // namespace tov::logedit::testing
