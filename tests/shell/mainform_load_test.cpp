// The main window's start-up: the files it creates, the options it applies
// to menus and switches, the window's place, the search-file menu and the
// automatic opening of the last log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/frmsetup.h"
#include "logger/shell/options.h"
#include "logger/shell/startup.h"
#include "logger/shell/startup_main.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "support/logger_test.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// The main window loaded over an options file the test prepares.
// The logger is made anew by load(), after the test has written its options.
class MainLoadTest : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    app.reset();
    shell::applyDefaultOptions(options);
  }
  MainForm& load() {
    files::writeLinesAtomic(dir / shell::kControlIniName, shell::controlIniLines(options));
    app = std::make_unique<App>(fp.platform, dir);
    return app->main();
  }

  shell::OptionSlots options{};
};

TEST_F(MainLoadTest, IdleWindowIsReadyForAContestOrALog) {
  MainForm& m = load();
  for (const char* name : {"syllabls.ini", "counties.txt", "all_coun.dat", "dxcc_pre.dat", "vhf4k.adi"})
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_EQ(m.Contest.text(), "<<<---- Select a Contest or a Log File");
  EXPECT_EQ(m.LastQ.caption(), "To Start:  Click a Log File  or  Select a contest, then enter a new filename.");
  EXPECT_EQ(m.LogFonts.text(), "9");
  EXPECT_FALSE(m.LogF.enabled());
  EXPECT_EQ(app->st.StationSetup[22], "MMDDYY");
  EXPECT_EQ(m.Label21.caption(), "MM/DD/YY");
  EXPECT_EQ(m.CommonDialog1.helpKey, "Tovrik Logging");
  ASSERT_EQ(m.Log.listCount(), 6);
  EXPECT_EQ(m.Log.list(1), "    Please use <Enter> and <Space> to accept data.   <Tab> only moves fields.");
  EXPECT_EQ(m.TXExch.listCount(), 21);
  EXPECT_FALSE(m.Timer8.enabled());
}

// One row per option: the slot's value and what the window shows for it.
struct OptionCase {
  int slot;
  const char* value;
  std::function<void(MainForm&)> check;
};

TEST_F(MainLoadTest, OptionsAreAppliedToMenusAndSwitches) {
  const OptionCase cases[] = {
      {42, " HTML (chm) Selected ",
       [](MainForm& m) {
         EXPECT_TRUE(m.mHelpSet.checked());
         EXPECT_EQ(m.mHelpSet.caption(), "HTML (chm) selected");
       }},
      // A name without slot 40 "Yes": the start opens nothing, and the item
      // shows it.
      {41, "cqww.LOG", [](MainForm& m) { EXPECT_FALSE(m.mLoadLast.checked()); }},
      {24, "NoColor",
       [](MainForm& m) {
         EXPECT_TRUE(m.mColor.checked());
         EXPECT_EQ(m.mColor.caption(), "Greyed Screen");
       }},
      {25, "LiteColor",
       [](MainForm& m) {
         EXPECT_TRUE(m.mLiteColor.checked());
         EXPECT_EQ(m.mLiteColor.caption(), "Lite Colors");
       }},
      {15, "END", [](MainForm& m) { EXPECT_TRUE(m.Check1.ticked()); }},
      {1, "CW", [](MainForm& m) { EXPECT_TRUE(m.cmdCW.ticked()); }},
      {17, "1", [](MainForm& m) { EXPECT_TRUE(m.DefReport.ticked()); }},
      {20, "3",
       [](MainForm& m) {
         EXPECT_TRUE(m.mGridSA.checked());
         EXPECT_FALSE(m.mGridUS.checked());
         EXPECT_EQ(m.mVTotalGrids.caption(), "View Grid Map - Northern SA");
       }},
      {20, "9",
       [](MainForm& m) {
         EXPECT_FALSE(m.mGridUS.checked());
         EXPECT_EQ(m.mVTotalGrids.caption(), "View Grid map");
       }},
      {21, "Band",
       [](MainForm& m) {
         EXPECT_TRUE(m.mMapBand.checked());
         EXPECT_FALSE(m.mMapLog.checked());
       }},
      {23, "NoShow",
       [](MainForm& m) {
         EXPECT_TRUE(m.mDupeShow.checked());
         EXPECT_EQ(m.mDupeShow.caption(), "Don't show Dupe info");
       }},
      {26, "Search",
       [](MainForm& m) {
         EXPECT_TRUE(m.mApp.checked());
         EXPECT_EQ(m.mApp.caption(), "Use partial search");
       }},
      {26, "No Search", [](MainForm& m) { EXPECT_EQ(m.mApp.caption(), "No partial search"); }},
      {27, "calls.dta", [](MainForm& m) { EXPECT_EQ(m.mSFile.caption(), "Search file  [ calls.dta ]"); }},
      {28, "Double",
       [](MainForm& m) {
         EXPECT_TRUE(m.mSin.checked());
         EXPECT_EQ(m.mSin.caption(), "Use 2 separate windows");
         EXPECT_EQ(m.Worked2.left(), 4320);
       }},
      {36, "Font10",
       [](MainForm& m) {
         EXPECT_TRUE(m.mSetPrinterFont.checked());
         EXPECT_EQ(m.mSetPrinterFont.caption(), "Printer Set Font10");
       }},
      {36, "Font12", [](MainForm& m) { EXPECT_EQ(m.mSetPrinterFont.caption(), "Printer Set Font12"); }},
      {35, "Grey",
       [](MainForm& m) {
         EXPECT_TRUE(m.mWinColor.checked());
         EXPECT_EQ(m.mWinColor.caption(), "Grey Window Panes");
         EXPECT_EQ(m.List1.backColor(), plat::colour::grey);
       }},
      {22, "", [](MainForm& m) { EXPECT_EQ(m.CN112.caption(), "10-10:"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + c.value);
    freshLogger();
    options[c.slot] = c.value;
    c.check(load());
  }
}

TEST(MainWindowPlace, StoredPlaceMendedOrCentred) {
  auto p = shell::mainWindowPlace("-5", "7000", 11520, 15360, 8000, 12000);
  EXPECT_EQ(p.top, 300);
  EXPECT_EQ(p.left, 7000);
  p = shell::mainWindowPlace("", "", 11520, 15360, 8000, 12000);
  EXPECT_EQ(p.top, 11520 / 2 - 4000);
  EXPECT_EQ(p.left, 15360 / 2 - 6000);
  p = shell::mainWindowPlace("abc", "-1", 11520, 15360, 8000, 12000);
  EXPECT_EQ(p.top, 0);
  EXPECT_EQ(p.left, 1200);
}

TEST_F(MainLoadTest, WindowTakesItsStoredPlace) {
  fp.settings.values["Tovrik/Options/PositionTop"] = "-5";
  fp.settings.values["Tovrik/Options/PositionLeft"] = "7000";
  MainForm& m = load();
  EXPECT_EQ(m.top(), 300);
  EXPECT_EQ(m.left(), 7000);
}

TEST_F(MainLoadTest, SearchMenuOffersTheFirstThreeSearchFiles) {
  for (const char* f : {"D.dta", "a.DTA", "c.dta", "b.dta"}) files::touch(dir / f);
  MainForm& m = load();
  EXPECT_EQ(m.mF1(0).caption(), "a.dta");
  EXPECT_EQ(m.mF1(1).caption(), "b.dta");
  EXPECT_EQ(m.mF1(2).caption(), "c.dta");
}

TEST_F(MainLoadTest, NoSearchFileLeavesTheItemsEmpty) {
  MainForm& m = load();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m.mF1(i).caption(), "");
}

TEST_F(MainLoadTest, LastLogOpensOnlyWhenAskedAndNamed) {
  struct {
    const char* slot40;
    const char* slot41;
    bool timer;
  } cases[] = {{"Yes", "cqww.log", true}, {"No", "cqww.log", false}, {"No", "cqww.LOG", false},
               {"Yes", "  ", false},       {"Yes", "fd.LOG", true}};
  for (const auto& c : cases) {
    freshLogger();
    options[40] = c.slot40;
    options[41] = c.slot41;
    MainForm& m = load();
    EXPECT_EQ(m.Timer8.enabled(), c.timer) << c.slot40 << " " << c.slot41;
    // "Load last log on start" is ticked when, and only when, the start opens the log.
    EXPECT_EQ(m.mLoadLast.checked(), c.timer) << c.slot40 << " " << c.slot41;
  }
}

TEST_F(MainLoadTest, SyllableListHoldsAtMost101Entries) {
  std::string items;
  for (int i = 0; i < 150; ++i) items += (i ? "," : "") + std::string("s") + std::to_string(i);
  files::writeLinesAtomic(dir / "syllabls.ini", {items});
  load();
  auto& start = app->mod<shell::MainStart>();
  EXPECT_EQ(start.SyllableCount, 101);
  EXPECT_EQ(start.Syllables[1], "S0");
  EXPECT_EQ(start.Syllables[101], "S100");
}

TEST_F(MainLoadTest, BlankLinesOfTheSyllableListNameNoSyllable) {
  files::writeLinesAtomic(dir / "syllabls.ini", {"q9", "", "z", ""});
  load();
  auto& start = app->mod<shell::MainStart>();
  EXPECT_EQ(start.SyllableCount, 2);
  EXPECT_EQ(start.Syllables[1], "Q9");
  EXPECT_EQ(start.Syllables[2], "Z");
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(MainLoadTest, LastLogOpensOneSecondAfterTheLoad) {
  files::writeLinesAtomic(dir / "cqww.log", {"2026 CQ World-Wide DX Contest", "12/15/26       W1AW           03"});
  options[40] = "Yes";
  options[41] = "cqww.log";
  MainForm& m = load();
  EXPECT_EQ(app->st.LogLoaded, 0);
  fp.ws.advance(1000);
  EXPECT_FALSE(m.Timer8.enabled());
  EXPECT_EQ(app->st.LogLoaded, 1);
  EXPECT_EQ(app->st.LastLogLine, 2);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

// A new user's first run: the set-up screen, the main window with its
// clock, a new log, and the exit that keeps what was changed.
TEST_F(MainLoadTest, FirstRunFromSetUpScreenToExit) {
  std::vector<std::string> station = {"W1AW", "John Smith", "225 Main St", "Newington, CT 06111", "", "FN31pr",
                                      "CT", "HAR", "08", "CT", "1D", "SINGLE-OP", "", "", "W", "66", "A", "05",
                                      "OFF", "0", "PH", "MMDDYY", "0"};
  std::vector<std::string> lines;
  for (auto& i : station) lines.push_back("\"" + i + "\"");
  files::writeLinesAtomic(dir / "TName.dat", lines);
  app = std::make_unique<App>(fp.platform, dir);
  fp.clock.local = {2026, 3, 14, 20, 45, 0};
  shell::startLogger(*app);
  frmSetup* f = app->formIfLoaded<frmSetup>();
  ASSERT_NE(f, nullptr);
  f->cmdDone.click();
  MainForm& m = app->main();
  ASSERT_TRUE(m.shown());
  fp.ws.advance(1000);
  EXPECT_EQ(m.Label13.caption(), "20:45");
  fp.dialogs.inputAnswers = {std::string("first")};
  m.mnewLog_Click();
  EXPECT_EQ(app->st.LogFileName, "first.log");
  m.mHelpSet_Click();
  m.cmdExit_Click();
  EXPECT_TRUE(fp.system.ended);
  std::vector<std::string> ini = files::readLines(dir / shell::kControlIniName);
  EXPECT_NE(std::find(ini.begin(), ini.end(), "HTML (chm) Selected"), ini.end());
  EXPECT_NE(std::find(ini.begin(), ini.end(), "first.log"), ini.end());
  EXPECT_FALSE(fs::exists(dir / "first.log"));  // it never received a QSO
}

}  // namespace
}  // namespace tov::testing
