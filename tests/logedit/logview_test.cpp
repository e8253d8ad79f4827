// The log list and last-QSO line, and the "End" box.
#include <gtest/gtest.h>

#include "logedit/logedit_fixture.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::logedit::testing {
namespace {

class LogViewTest : public LogEditTest {
 protected:
  void manyQsos(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back(qso("20m", "CW", "12/15/26", "1200", "K" + std::to_string(i) + "AB"));
    setLog(v, false);
  }
};

TEST_F(LogViewTest, NumberedRowsPutTheLineAtColumnSix) {
  manyQsos(1000);
  m->LogFonts.setText("8");  // the font box redraws too
  view->runs = 0;
  m->LastQ_Click();
  ASSERT_EQ(m->Log.listCount(), 1000);
  for (int n : {1, 9, 10, 99, 100, 999, 1000}) {
    const std::string& row = m->Log.list(n - 1);
    SCOPED_TRACE(n);
    EXPECT_EQ(row.substr(0, 5), text::padRight(std::to_string(n), 5));
    EXPECT_EQ(row.substr(5), app->st.LogLines[n + 2]);
  }
  EXPECT_EQ(m->LastQ.caption(), "1000 " + app->st.LogLines[1002]);
  EXPECT_EQ(view->runs, 1);
}

TEST_F(LogViewTest, FontNineAndUpOrNoNumberGiveTheBareLines) {
  manyQsos(3);
  for (const char* font : {"9", "10", "12", "abc", ""}) {
    SCOPED_TRACE(font);
    m->LogFonts.setText(font);
    m->LastQ_Click();
    ASSERT_EQ(m->Log.listCount(), 3);
    EXPECT_EQ(m->Log.list(0), app->st.LogLines[3]);
    EXPECT_EQ(m->LastQ.caption(), app->st.LogLines[5]);
  }
}

TEST_F(LogViewTest, NoQsoLeavesListCaptionDateAndTotalsAlone) {
  setLog({}, false);
  m->Log.addItem("old");
  m->LastQ.setCaption("Last QSO");
  m->QDate.setText("12/01/26");
  m->LastQ_Click();
  EXPECT_EQ(m->Log.listCount(), 0);
  EXPECT_EQ(view->runs, 0);
  EXPECT_EQ(m->LastQ.caption(), "Last QSO");
  EXPECT_EQ(m->QDate.text(), "12/01/26");
}

TEST_F(LogViewTest, OneQsoShowsItsLineAndSetsTheDate) {
  setLog({qso("20m", "CW", "11/30/26", "1200", "K1AB")}, false);
  m->LastQ.setCaption("as it was saved, before a correction");
  m->LastQ_Click();
  EXPECT_EQ(m->Log.listCount(), 1);
  EXPECT_EQ(m->LastQ.caption(), m->Log.list(0));
  EXPECT_EQ(m->QDate.text(), "11/30/26");
  EXPECT_EQ(view->runs, 1);
  app->st.LogLoaded = 0;
  m->LastQ_Click();
  EXPECT_EQ(view->runs, 1);
}

TEST_F(LogViewTest, EndTickedSelectsTheLastRowAndRunsTheListClick) {
  manyQsos(50);
  m->Check1.setValue(0);
  app->mod<LogEdit>().EditLineIndex = 7;
  int clicks = 0;
  m->Log.Click = [&] { ++clicks; };
  m->Check1.setValue(1);
  EXPECT_EQ(m->Log.listIndex(), 49);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(app->mod<LogEdit>().EditLineIndex, 0);
  m->Check1.setValue(0);
  EXPECT_EQ(m->Log.listIndex(), -1);
  EXPECT_EQ(app->st.ControlOptions[kOptLogWindowEnd], "BEGIN");
  EXPECT_EQ(m->Log.height(), 1728);
  EXPECT_EQ(m->Counties.height(), 1728);
}

TEST_F(LogViewTest, EndBoxColourAndToolTip) {
  manyQsos(2);
  m->Check1.setForeColor(plat::colour::black);
  m->mColor.setChecked(true);
  m->Check1.setValue(1);
  EXPECT_EQ(app->st.ControlOptions[kOptLogWindowEnd], "END");
  EXPECT_EQ(m->Check1.foreColor(), plat::colour::black);
  m->Check1_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->Check1.toolTip(), " Show log @ begin ");
  m->Check1.setValue(0);
  m->mColor.setChecked(false);
  m->Check1.setValue(1);
  EXPECT_EQ(m->Check1.foreColor(), plat::colour::red);
  m->Check1_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->Check1.toolTip(), " Show log to end ");
  m->LastQ_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->LastQ.toolTip(), " <Enter> SL in call field to `show log` - or click to reset the log window ");
}

}  // namespace
}  // namespace tov::logedit::testing
