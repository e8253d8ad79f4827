// The operator's road through the logger on a new logging folder: the set-up
// screen, the main window, a contest from the catalogue, a new log name and
// the first QSOs, which must be on disk when the screen shows them saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "logger/contests/frmcontest.h"
#include "logger/core/app.h"
#include "logger/shell/frmsetup.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/startup.h"
#include "platform/files.h"
#include "support/logger_test.h"
#include "support/shown_boxes.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

class OperatorFlow : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    fp.clock.local = {2026, 12, 15, 14, 30, 0, 0};
  }
};

TEST_F(OperatorFlow, FromTheSetUpScreenToTwoSavedQSOs) {
  shell::startLogger(*app);
  app->installShippedData();
  ASSERT_FALSE(fp.system.ended) << shownBoxes(fp.dialogs);
  auto& setup = app->form<frmSetup>();
  ASSERT_TRUE(setup.shown());
  setup.Combo4.setText("W1AW");
  setup.cmdDone.click();
  ASSERT_TRUE(app->mainLoaded()) << shownBoxes(fp.dialogs);
  MainForm& m = app->main();
  EXPECT_TRUE(m.shown());
  EXPECT_FALSE(setup.loaded());
  EXPECT_TRUE(fs::exists(dir / "TName.dat"));
  EXPECT_TRUE(fs::exists(dir / "dxcc_pre.dat"));  // the shipped data reached the logging folder
  fp.ws.advance(1000);
  EXPECT_EQ(m.Label13.caption(), "14:30") << shownBoxes(fp.dialogs);  // the UTC clock runs

  // A contest from the catalogue, found by its search.
  m.Label12.click();
  auto* cat = app->formIfLoaded<frmContest>();
  ASSERT_NE(cat, nullptr);
  fp.dialogs.inputAnswers.push_back(std::string("CQ World-Wide DX Contest"));
  cat->Command10.click();
  cat->cmdCont.click();
  ASSERT_EQ(app->st.ContestNumber, "15") << shownBoxes(fp.dialogs);

  // The first QSO asks for the log's name.
  fp.dialogs.inputAnswers.push_back(std::string("cqww26"));
  for (const char* call : {"G3ABC", "DL1XYZ"}) {
    fp.ws.advance(1000);  // the clock fills the time and the date
    m.CallSign.setFocus();
    m.CallSign.setText(call);
    int enter = plat::key::Return;
    m.CallSign_KeyPress(enter);
    if (m.RXSer.effectivelyVisible()) m.RXSer.setText("59");
    if (m.Exchange.text().empty()) m.Exchange.setText("14");
    m.cmdSave.click();
    // The first save asks for the log's name and saves nothing on that pass.
    if (!m.CallSign.text().empty()) m.cmdSave.click();
    EXPECT_EQ(m.CallSign.text(), "") << call << ": " << m.LastQ.caption();
  }
  ASSERT_FALSE(app->st.LogFileName.empty()) << shownBoxes(fp.dialogs);
  auto lines = files::readLines(files::resolve(dir, app->st.LogFileName));
  ASSERT_EQ(lines.size(), 4u) << shownBoxes(fp.dialogs);
  EXPECT_EQ(lines[0], "2026 CQ World-Wide DX Contest");
  EXPECT_EQ(lines[2].substr(0, 38), "40m   PH  12/15/26  1430  G3ABC       ");
  EXPECT_EQ(lines[3].substr(0, 38), "40m   PH  12/15/26  1430  DL1XYZ      ");
  // The back-up copy is off on a new station; the log list shows both QSOs.
  EXPECT_EQ(m.Log.listCount(), 2);
  EXPECT_EQ(static_cast<int>(lines.size()), app->st.LastLogLine);
  EXPECT_EQ(app->st.LogLines[app->st.LastLogLine], lines.back());

  // The next run of the program opens the saved log from the log-file list.
  const std::string logName = app->st.LogFileName;
  app.reset();
  plat::fake::FakePlatform fp2;
  app = std::make_unique<App>(fp2.platform, dir);
  shell::startLogger(*app);
  app->form<frmSetup>().cmdDone.click();
  MainForm& m2 = app->main();
  int row = -1;
  for (int i = 0; i < m2.File1.listCount(); ++i)
    if (m2.File1.list(i) == logName) row = i;
  ASSERT_GE(row, 0) << "the log-file list lacks " << logName;
  m2.File1.setListIndex(row);
  EXPECT_EQ(app->st.ContestNumber, "15") << shownBoxes(fp2.dialogs);
  EXPECT_EQ(app->st.LastLogLine, 4);
  EXPECT_EQ(app->st.LogLines[4], lines[3]);
  EXPECT_EQ(app->st.LogLoaded, 1);
  EXPECT_EQ(m2.Log.listCount(), 2);
  app.reset();  // before fp2 goes
}

// A new log picked from the contest window is live before its first QSO: a
// mode chosen then, from the Mode box or by its word in the call box, sets
// the points of the QSOs to come (the QCWA QSO Party: phone 1, CW 2).
TEST_F(OperatorFlow, AModeChosenBeforeTheFirstQsoSetsItsPoints) {
  shell::startLogger(*app);
  app->installShippedData();
  app->form<frmSetup>().Combo4.setText("W1AW");
  app->form<frmSetup>().cmdDone.click();
  ASSERT_TRUE(app->mainLoaded()) << shownBoxes(fp.dialogs);
  MainForm& m = app->main();
  m.Label12.click();
  auto* cat = app->formIfLoaded<frmContest>();
  ASSERT_NE(cat, nullptr);
  fp.dialogs.inputAnswers.push_back(std::string("QCWA QSO Party"));
  fp.dialogs.inputAnswers.push_back(std::string("0"));  // no chapter number
  cat->Command10.click();
  cat->cmdCont.click();
  ASSERT_EQ(app->st.ContestNumber, "266") << shownBoxes(fp.dialogs);
  int cw = -1;
  for (int i = 0; i < m.Mode.listCount(); ++i)
    if (m.Mode.list(i) == "CW") cw = i;
  ASSERT_GE(cw, 0);
  m.Mode.setListIndex(cw);
  EXPECT_EQ(m.Points.text(), "2");
  m.CallSign.setFocus();
  m.CallSign.setText("SSB");
  int enter = plat::key::Return;
  m.CallSign_KeyPress(enter);
  EXPECT_EQ(m.Mode.text(), "SSB");
  EXPECT_EQ(m.Points.text(), "1");
}

}  // namespace
}  // namespace tov::testing
