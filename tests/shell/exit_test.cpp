// The ways out of the main window and the exit steps, each of which may fail
// without costing the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logger/keyers/keyers.h"
#include "logger/shell/exit.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

class ExitTest : public MainWindowTest {
 protected:
  fs::path ini() const { return dir / "Tovrik_Control.Ini"; }
  bool iniHas(const std::string& line) const {
    for (const auto& l : files::readLines(ini()))
      if (l == line) return true;
    return false;
  }
};

TEST(Numbers230, PlaceholdersReplaceBlankZeroAndPlaceholderTexts) {
  struct {
    const char* text;
    const char* placeholder;
    const char* written;
  } cases[] = {{"   ", "10x", "10x"}, {"10X", "10x", "10x"}, {"1200000", "10x", "10x"},
               {"12345", "10x", "12345"}, {"epc", "EPC", "EPC"}, {"", "070", "070"}, {"1234", "070", "1234"}};
  for (const auto& c : cases) EXPECT_EQ(shell::number230(c.text, c.placeholder), c.written) << c.text;
}

TEST_F(ExitTest, EmptyLogIsDeletedAfterTheWarningAndTheOptionsAreWritten) {
  app->st.LogFileName = "new.log";
  files::touch(dir / "new.log");
  app->st.ControlOptions[44] = "Minutes";
  m->mMapLog.setChecked(false);
  m->cmdExit_Click();
  EXPECT_FALSE(fs::exists(dir / "new.log"));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Log has no QSOs...");
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "You started a log file, then exited the\nlogger before entering any QSOs.\n\n     [ new.log ] will be "
            "deleted...");
  EXPECT_EQ(fp.dialogs.boxes[0].icon(), plat::mb::Exclamation);
  EXPECT_TRUE(iniHas("Minutes"));
  EXPECT_EQ(app->st.ControlOptions[21], "Band");
  EXPECT_TRUE(fp.system.ended);
  // The menu item neither asks nor stores the window position.
  EXPECT_TRUE(fp.settings.values.empty());
}

TEST_F(ExitTest, LogWithHeaderLinesStays) {
  app->st.LogFileName = "kept.log";
  files::writeLinesAtomic(dir / "kept.log", {"Tovrik Logging", "header"});
  m->cmdExit_Click();
  EXPECT_TRUE(fs::exists(dir / "kept.log"));
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(ExitTest, WinKeyerOnAClosedPortDoesNotCostTheOptions) {
  app->st.KeyingPort = 7;
  app->st.ControlOptions[44] = "Minutes";
  m->cmdExit_Click();
  EXPECT_TRUE(iniHas("Minutes"));
  EXPECT_EQ(app->mod<shell::Exit>().failedSteps, (std::vector<std::string>{"winkeyer"}));
  EXPECT_TRUE(fp.system.ended);
}

TEST_F(ExitTest, Contest230NumbersAreWrittenWithTheirPlaceholders) {
  app->st.ContestNumber = "230";
  m->TXExch.setText("  ");
  m->CN62.setText("4321");
  m->LYear.setText("epc");
  m->cmdExit_Click();
  EXPECT_EQ(files::readLines(dir / "10-10PSK_Numbers.dat"), (std::vector<std::string>{"10x", "4321", "EPC"}));
}

TEST_F(ExitTest, AFailingStepSkipsOnlyItself) {
  app->st.ContestNumber = "230";
  fs::create_directories(dir / "10-10PSK_Numbers.dat" / "x");  // cannot be written
  app->st.LogFileName = "new.log";
  files::touch(dir / "new.log");
  app->st.ControlOptions[44] = "Minutes";
  m->cmdExit_Click();
  EXPECT_EQ(app->mod<shell::Exit>().failedSteps, (std::vector<std::string>{"230"}));
  EXPECT_TRUE(iniHas("Minutes"));
  EXPECT_FALSE(fs::exists(dir / "new.log"));
  EXPECT_TRUE(fp.system.ended);
}

TEST_F(ExitTest, CloseBoxStoresThePositionAndCancelKeepsTheLoggerRunning) {
  m->setTop(1500);
  m->setLeft(2500);
  fp.dialogs.msgAnswers = {plat::mb::Cancel};
  EXPECT_FALSE(m->unload(plat::UnloadMode::CloseBox));
  EXPECT_TRUE(m->loaded());
  EXPECT_FALSE(fp.system.ended);
  EXPECT_EQ(fp.settings.values["Tovrik/Options/PositionTop"], "1500");
  EXPECT_EQ(fp.settings.values["Tovrik/Options/PositionLeft"], "2500");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Quit software...");
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            " Click <OK> to quit Tovrik32.\r\n\r\nOtherwise - <Space> or <Enter> as default.");
  EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::OKCancel | plat::mb::DefaultButton2);
}

TEST_F(ExitTest, UnloadFromCodeAsksNothing) {
  EXPECT_TRUE(m->unload());
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_FALSE(fp.system.ended);
}

TEST_F(ExitTest, ExitPictureWithOKRunsTheExit) {
  fp.dialogs.msgAnswers = {plat::mb::OK};
  app->st.ControlOptions[44] = "Minutes";
  m->Image4_Click();
  EXPECT_TRUE(fp.system.ended);
  EXPECT_TRUE(iniHas("Minutes"));
}

}  // namespace
}  // namespace tov::testing
