// Naming a new log, the log-file list, the log view, the manual back-up, the
// back-up folder and the automatic opening of the last log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logger/shell/logfiles.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

class LogFilesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    app->st.StationSetup[1] = "W1AW";
    app->st.ContestNumber = "01";
    app->st.ContestName = "2026 Test Contest";
  }
  void answers(std::initializer_list<std::optional<std::string>> a) { fp.dialogs.inputAnswers = a; }
  int boxesTitled(const std::string& title) const {
    int n = 0;
    for (const auto& b : fp.dialogs.boxes) n += b.title == title;
    return n;
  }
};

TEST(LogNames, FolderPartsAndForbiddenCharactersAreRefused) {
  for (const char* bad : {"../evil", "a/b", "a\\b", "..", ".", "c:log", "a*b", "a?b", "a\"b", "a<b", "a|b", "a\tb"})
    EXPECT_FALSE(shell::logNameAllowed(bad)) << bad;
  for (const char* good : {"cqww", "My Log 2026", "a..b", "w1aw-fd"}) EXPECT_TRUE(shell::logNameAllowed(good)) << good;
}

TEST_F(LogFilesTest, RefusedNamesAreAskedAgainAndTheLogStaysInTheLoggingFolder) {
  answers({std::string("../outside"), std::string("sub/log"), std::string("good")});
  m->F_name_Click();
  EXPECT_EQ(boxesTitled(shell::kBadLogNameTitle), 2);
  EXPECT_EQ(fp.dialogs.inputs.size(), 3u);
  EXPECT_FALSE(fs::exists(dir.parent_path() / "outside.log"));
  EXPECT_EQ(app->st.LogFileName, "good.log");
  EXPECT_TRUE(fs::exists(dir / "good.log"));
  EXPECT_EQ(m->F_name.caption(), "good");
  EXPECT_EQ(app->st.ControlOptions[41], "good.log");
  EXPECT_EQ(app->st.Bu1FileName, "good.bu1");
  EXPECT_EQ(app->st.BakFileName, "good.bak");
  EXPECT_EQ(app->st.LastLogLine, 0);
}

// The question names the own call the set-up holds when it is asked, and
// that call, in any case, is refused with a beep.
TEST_F(LogFilesTest, OwnCallInAnyCaseIsRefusedWithABeep) {
  app->st.StationSetup[1] = "K1NEW";  // the call the set-up confirmed
  answers({std::string("k1new"), std::nullopt});
  m->F_name_Click();
  ASSERT_EQ(fp.dialogs.inputs.size(), 2u);
  for (const auto& asked : fp.dialogs.inputs)
    EXPECT_EQ(asked.text,
              "Enter a new filename, minus .log:\r\n\r\nDon't use [ K1NEW.log ] for the filename !\r\n\r\n"
              "Long-filenames are OK... but keep them\r\nshort so they fit in the display fields.");
  EXPECT_EQ(fp.dialogs.beeps, 1);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " K1NEW.log");
  EXPECT_EQ(fp.dialogs.boxes[0].text, "I told you not to do that!\r\n\r\nK1NEW.log is reserved for log submissions.");
  EXPECT_EQ(app->st.LogFileName, "");
}

TEST_F(LogFilesTest, ExistingLogWithDataIsRefusedAndNothingChanges) {
  files::writeLinesAtomic(dir / "old.log", {"2026 Test Contest"});
  app->st.ControlOptions[41] = "last.log";
  app->st.BakFileName = "last.bak";
  answers({std::string("old"), std::nullopt});
  m->F_name_Click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "OLD.log File exists...");
  EXPECT_EQ(app->st.LogFileName, "");
  EXPECT_EQ(m->F_name.caption(), "Enter filename");
  EXPECT_EQ(app->st.ControlOptions[41], "last.log");
  EXPECT_EQ(app->st.BakFileName, "last.bak");
}

TEST_F(LogFilesTest, NonContestLogGetsItsTwoHeaderLines) {
  app->st.ContestNumber = "09";
  app->st.ContestName = "Tovrik Logging";
  m->QDate.setText("03/14/26");
  answers({std::string("daily")});
  m->F_name_Click();
  EXPECT_EQ(app->st.LastLogLine, 2);
  EXPECT_EQ(files::readLines(dir / "daily.log"),
            (std::vector<std::string>{"Tovrik Logging", "03/14/26       W1AW           09"}));
  EXPECT_TRUE(m->LogF.enabled());
}

TEST_F(LogFilesTest, NothingHappensOnceTheLogHasQSOs) {
  app->st.LastLogLine = 3;
  m->F_name_Click();
  EXPECT_TRUE(fp.dialogs.inputs.empty());
}

TEST_F(LogFilesTest, LogFileListSkipsOwnCallAndDeletesEmptyLogs) {
  files::writeLinesAtomic(dir / "W1AW.log", {"cabrillo"});
  files::writeLinesAtomic(dir / "cqww.log", {"2026 CQ WW", "line 2"});
  files::touch(dir / "empty.log");
  m->File1.refresh();
  app->st.LastLogLine = 2;
  m->Contest_Click();
  EXPECT_FALSE(fs::exists(dir / "empty.log"));
  EXPECT_EQ(m->List1.items(), (std::vector<std::string>{"<CQWW.LOG>  2026 CQ WW"}));
  EXPECT_EQ(m->List1.top(), 3120);
  EXPECT_EQ(shell::logListName("<CQWW.LOG>  2026 CQ WW"), "CQWW.LOG");
  EXPECT_EQ(shell::logListName("no brackets"), "");
}

TEST_F(LogFilesTest, LogFileListWaitsForALog) {
  m->List1.setVisible(false);
  app->st.LastLogLine = 1;
  m->Contest_Click();
  EXPECT_FALSE(m->List1.visible());
}

TEST_F(LogFilesTest, LogViewNumbersLinesBelowFontNine) {
  app->st.LastLogLine = 14;
  for (int i = 3; i <= 14; ++i) app->st.LogLines[i] = "Q";
  m->LogFonts.setText("8");
  m->ShowLog_Click();
  ASSERT_EQ(m->Log.listCount(), 12);
  EXPECT_EQ(m->Log.list(0), "1    Q");
  EXPECT_EQ(m->Log.list(11), "12   Q");
  m->LogFonts.setText("10");
  m->ShowLog_Click();
  EXPECT_EQ(m->Log.list(0), "Q");
  EXPECT_EQ(shell::logViewLine(1000, "Q", true), "1000 Q");
}

TEST_F(LogFilesTest, ManualBackUpReportsSuccessOnlyWhenWritten) {
  app->st.BakFileName = "cqww.bak";
  app->st.LastLogLine = 3;
  app->st.LogLines[1] = "2026 CQ WW";
  app->st.LogLines[2] = "h2";
  app->st.LogLines[3] = "q1";
  m->fBackup_Click();
  EXPECT_EQ(files::readLines(dir / "cqww.bak"), (std::vector<std::string>{"2026 CQ WW", "h2", "q1"}));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "File named {cqww.bak} was saved to the\r\nlogging folder. Re-name file to {cqww.log}\r\nto re-load if it "
            "ever becomes necessary.");

  // A copy that cannot be written is reported as such.
  fs::create_directories(dir / "blocked.bak" / "x");
  app->st.BakFileName = "blocked.bak";
  m->fBackup_Click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_EQ(fp.dialogs.boxes[1].text.find("was saved"), std::string::npos);
  EXPECT_NE(fp.dialogs.boxes[1].text.find("could not be saved"), std::string::npos);
}

TEST_F(LogFilesTest, BackUpFolderRefusesTheLoggingFolderAndCreatesTheCopy) {
  app->st.LastLogLine = 4;
  app->st.LogFileName = "cqww.log";
  answers({dir.string() + "/"});
  m->mBUFile_Click();
  EXPECT_EQ(boxesTitled(" Duplicate file save path..."), 1);
  EXPECT_EQ(app->st.StationSetup[19], "OFF");

  fs::path bu = dir / "bu";
  fs::create_directories(bu);
  answers({bu.string()});
  m->mBUFile_Click();
  EXPECT_EQ(app->st.StationSetup[19], bu.string() + "/");
  EXPECT_TRUE(fs::exists(bu / "cqww.log"));
  EXPECT_EQ(m->mBUFile.caption(), "Backup drive\\path: " + bu.string() + "/");
  EXPECT_TRUE(fs::exists(dir / "TName.dat"));

  answers({std::string("off")});
  m->mBUFile_Click();
  EXPECT_EQ(app->st.StationSetup[19], "OFF");
}

TEST_F(LogFilesTest, LoadLastSwitchKeepsTheOpenLog) {
  app->st.LogFileName = "cqww.log";
  m->mLoadLast.setChecked(false);
  m->mLoadLast_Click();
  EXPECT_TRUE(m->mLoadLast.checked());
  EXPECT_EQ(app->st.ControlOptions[40], "Yes");
  EXPECT_EQ(app->st.ControlOptions[41], "cqww.log");
  m->mLoadLast_Click();
  EXPECT_EQ(app->st.ControlOptions[40], "No");
  EXPECT_EQ(app->st.ControlOptions[41], "");
}

}  // namespace
}  // namespace tov::testing
