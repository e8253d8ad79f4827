// Opening a saved log: which file, the refusals, reading (the 5000-QSO limit,
// read errors), the contest from line 2, the restored entry line, the
// per-contest serials and captions, and the reset of the contest state.
#include "logger/contests/logopen.h"
#include "logger/scoring/bonus_forms.h"

#include <filesystem>
#include <fstream>

#include "contests/contests_fixture.h"
#include "logger/core/bands.h"
#include "logger/entry/entry.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// Most tests write a small log into the fixture's directory, open it through LogOpen::files1 and
// then compare three things: the shared state in app->st, the main form's controls and the dialog
// boxes the fixture records. The open helper sets the file name and the picked-from-list flag
// first, because files1 takes its input from that state and not from arguments. State survives
// from one opening to the next within a test, and several tests depend on that to show that a
// later opening replaces or wipes what an earlier one left. The tests at the end call ResetOthers
// and ErrorMsg1 directly, after planting the values these must clear or quote.
class LogOpenTest : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    app->mod<Bands>().InitBandList();
  }
  contests::LogOpen& lo() { return app->mod<contests::LogOpen>(); }
  void write(const std::string& name, const std::vector<std::string>& lines) {
    // Binary mode keeps the "\r\n" below as written; text mode on Windows would turn it into
    // "\r\r\n". With no lines the result is a file of 0 bytes, and an existing file of the same
    // name is replaced.
    std::ofstream out(dir / name, std::ios::binary);
    for (auto& l : lines) out << l << "\r\n";
  }
  void copyFixture(const std::string& name) {
    // copy_file without an overwrite option fails when the target exists, so a test can copy a
    // given fixture only once.
    fs::copy_file(fs::path(TOVRIK_TEST_DIR) / "contests" / "fixtures" / name, dir / name);
  }
  // Opens a file as a click on a line of the saved-logs list does.
  void open(const std::string& name) {
    app->st.LogFileName = name;
    app->st.LogPickedFromList = 1;
    lo().files1();
  }
  // Searches every box recorded so far in the test, not just the latest, so a check that a title
  // is absent has to come before any step that may show it.
  bool boxTitled(const std::string& title) const {
    for (auto& b : fp.dialogs.boxes)
      if (b.title == title) return true;
    return false;
  }
};

// The contest number stands right-aligned in the last three columns, 31 to 33: here a blank and
// "09", which reads as "09" once trimmed.
constexpr const char* kHeader33 = "06/27/26       W1AW            09";  // 33 characters

TEST_F(LogOpenTest, HeaderOnlyLogOpensLiveWithItsNames) {
  write("MyLog.log", {"2026 Tovrik Logging", kHeader33});
  open("MyLog.log");
  const State& st = app->st;
  EXPECT_EQ(st.ContestNumber, "09");
  EXPECT_EQ(st.ContestName, "2026 Tovrik Logging");
  // LastLogLine counts the two header lines as well, so a log without QSOs ends at 2 and QSOCount
  // is LastLogLine minus 2.
  EXPECT_EQ(st.LastLogLine, 2);
  EXPECT_EQ(st.QSOCount, 0);
  EXPECT_EQ(st.LogLoaded, 1);
  // The opening uses up the flag that open() set to 1, so the next call of files1 starts without
  // it.
  EXPECT_EQ(st.LogPickedFromList, 0);
  // The BU1 name keeps the case of the log's name, while the bak name and the F_name caption are
  // in lower case.
  EXPECT_EQ(st.Bu1FileName, "MyLog.BU1");
  EXPECT_EQ(st.BakFileName, "mylog.bak");
  EXPECT_EQ(m->F_name.caption(), "mylog");
  EXPECT_EQ(lo().LastOpenedContest, "09");
  EXPECT_EQ(m->Contest.text(), "2026 Tovrik Logging");
  EXPECT_EQ(m->mCHelp.caption(), "About Tovrik Logging");
  EXPECT_EQ(m->Label15.caption(), "0");
  EXPECT_EQ(m->wASCII.caption(), "Write ASCII Log [ W1AW.log ]");
  EXPECT_TRUE(m->ChangeLabel.enabled());
  EXPECT_TRUE(m->RealTime.value());
  EXPECT_FALSE(m->mAcc.visible());
  EXPECT_FALSE(lo().isOpening());
  EXPECT_FALSE(driver().awaitingContest);
}

TEST_F(LogOpenTest, ContestNumberFromLineTwo) {
  struct Case {
    std::string line2, number;
  } cases[] = {
      {kHeader33, "09"},
      {"06/27/26       W1AW           141", "141"},
      // Longer than 40: the four characters from column 30.
      {"06/27/26       W1AW          222  some more text here", "222"},
      {"06/27/26       W1AW          ", ""},  // its last three characters are blanks
  };
  for (auto& c : cases) {
    write("n.log", {"2026 Some Contest", c.line2});
    open("n.log");
    EXPECT_EQ(app->st.ContestNumber, c.number) << c.line2;
  }
}

TEST_F(LogOpenTest, OwnCallFileIsRefusedInAnyCase) {
  // Apart from case, this is the name the Write ASCII Log item gives its output for the station
  // W1AW, so such a file is taken for an export and not for a log.
  write("w1aw.Log", {"2026 Tovrik Logging", kHeader33});
  open("w1aw.Log");
  EXPECT_EQ(app->st.LastLogLine, 0);
  EXPECT_TRUE(app->st.LogLines[1].empty());
  EXPECT_EQ(app->st.LogLoaded, 0);
  EXPECT_EQ(m->Contest.text(), "Select Contest name...");
  EXPECT_EQ(m->LastQ.caption(), "This is your ASCII/Cabrillo E-Mail file... Select another file!");
  ASSERT_EQ(m->Log.listCount(), 4);
  EXPECT_EQ(m->Log.list(1), "      After E-mailing this file to the sponsor, you can trash it!");
  EXPECT_EQ(m->Label15.caption(), "0");
  // A refused file does not count as opened, so the field keeps its initial empty value.
  EXPECT_EQ(lo().LastOpenedContest, "");
}

TEST_F(LogOpenTest, EmptyAndMissingFilesShowTheNoDataNotice) {
  write("empty.log", {});
  open("empty.log");
  // An existing file of 0 bytes gets the notice in the list but no box; only the missing file
  // below gets both.
  EXPECT_FALSE(boxTitled(" Auto-load file not found..."));
  EXPECT_EQ(m->LastQ.caption(), "File has no data ! Select another file");
  ASSERT_EQ(m->Log.listCount(), 2);
  EXPECT_EQ(m->Log.list(1), "     This file has 0 bytes...");

  open("gone.log");
  ASSERT_TRUE(boxTitled(" Auto-load file not found..."));
  EXPECT_EQ(fp.dialogs.boxes.back().text, "The last file used was not found.\nStart a new contest or click a file.");
  EXPECT_EQ(m->LastQ.caption(), "File has no data ! Select another file");
  EXPECT_EQ(app->st.LogLoaded, 0);
}

TEST_F(LogOpenTest, LastLogOfTheOptionsOpensWhenNothingIsSelected) {
  write("last.log", {"2026 Tovrik Logging", kHeader33});
  // Option 40 set to "Yes" together with a file name in option 41 makes files1 fall back on that
  // file. The test calls files1 itself because open() would fill in LogFileName and hide the
  // fallback.
  app->st.ControlOptions[40] = "Yes";
  app->st.ControlOptions[41] = "last.log";
  app->st.LogFileName.clear();
  lo().files1();
  EXPECT_EQ(app->st.LogFileName, "last.log");
  EXPECT_EQ(app->st.LogLoaded, 1);
}

TEST_F(LogOpenTest, LogOverTheLimitIsReadInPartAndNeverRewritten) {
  std::vector<std::string> lines{"2026 Tovrik Logging", kHeader33};
  for (int i = 0; i < 5001; ++i) lines.push_back("20    CW  06/27/26  1800  K1ABC");
  write("big.log", lines);
  open("big.log");
  EXPECT_EQ(app->st.LastLogLine, 5002);
  EXPECT_EQ(app->st.QSOCount, 5000);
  ASSERT_TRUE(boxTitled(" 5000 QSO limit..."));
  EXPECT_EQ(fp.dialogs.boxes.front().text, contests::kLogCutNotice);
  EXPECT_TRUE(lo().logWasCut());
  const auto shown = fp.dialogs.boxes.size();
  // mayRewriteLog is more than a query: when it refuses, it also shows a box. The number of boxes
  // is therefore taken before the call and must grow by exactly one.
  EXPECT_FALSE(lo().mayRewriteLog());
  ASSERT_EQ(fp.dialogs.boxes.size(), shown + 1);
  EXPECT_EQ(fp.dialogs.boxes.back().text, contests::kLogCutRewrite);
  EXPECT_EQ(fs::file_size(dir / "big.log") > 0, true);

  // A log within the limit may be rewritten.
  write("small.log", {"2026 Tovrik Logging", kHeader33});
  open("small.log");
  // The cut mark belongs to the log now open, so opening a log within the limit must take it back;
  // otherwise this log could not be rewritten either.
  EXPECT_FALSE(lo().logWasCut());
  EXPECT_TRUE(lo().mayRewriteLog());
}

TEST_F(LogOpenTest, UnreadableFileStopsWithAMessageAndNoHalfLog) {
  write("good.log", {"2026 Tovrik Logging", kHeader33, "20    CW  06/27/26  1800  K1ABC"});
  open("good.log");
  fs::create_directories(dir / "bad.log" / "inside");  // exists, is not empty, cannot be read
  open("bad.log");
  ASSERT_TRUE(boxTitled(" Log not opened..."));
  EXPECT_NE(fp.dialogs.boxes.back().text.find("The log file could not be read: bad.log"), std::string::npos);
  EXPECT_EQ(app->st.LastLogLine, 0);
  EXPECT_TRUE(app->st.LogLines[3].empty());
  EXPECT_EQ(app->st.LogLoaded, 0);
  EXPECT_EQ(m->Contest.text(), "Select Contest name...");
  // Only an opening that succeeds updates this field, so it still names the contest of good.log
  // although that log is no longer loaded.
  EXPECT_EQ(lo().LastOpenedContest, "09");
  EXPECT_FALSE(lo().isOpening());
}

TEST_F(LogOpenTest, LayoutErrorsAreShownOrStopTheOpening) {
  contests::Registry r;
  contests::registerAllSetups(r);
  // Builds a set-up step that throws a runtime error with the given number. The number is captured
  // by value because the step runs after this lambda has returned.
  auto fail = [](int number) {
    return contests::perform([number](contests::SetupContext&) { throw plat::RuntimeError(number, "Broken"); });
  };
  // The two lists differ only in the error number. After error 5 the message is shown and the
  // caption step still runs; error 9 ends the opening and leaves no log loaded.
  r.reopenLists["01"] = {fail(5), contests::caption("Xchange", "after")};
  r.reopenLists["02"] = {fail(9), contests::caption("Xchange", "after")};
  driver().useRegistry(r);

  write("a.log", {"2026 ARRL Field Day", "06/27/26       W1AW            01", "20m   CW  06/27/26  1800  K1ABC"});
  open("a.log");
  ASSERT_TRUE(boxTitled(" Setup error..."));
  EXPECT_EQ(m->Xchange.caption(), "after");  // the next setting ran
  EXPECT_EQ(app->st.LogLoaded, 1);

  write("b.log", {"2026 ARRL 10-Meter Contest", "06/27/26       W1AW            02", "20m   CW  06/27/26  1800  K1ABC"});
  open("b.log");
  ASSERT_TRUE(boxTitled(" Log not opened..."));
  EXPECT_EQ(app->st.LogLoaded, 0);
  EXPECT_EQ(app->st.LastLogLine, 0);
  // Still "01" from a.log, which opened in spite of its error; the stopped opening of contest 02
  // does not change it.
  EXPECT_EQ(lo().LastOpenedContest, "01");
}

TEST_F(LogOpenTest, SecondOpeningWhileOneRunsIsRefused) {
  write("a.log", {"2026 Tovrik Logging", kHeader33, "20    CW  06/27/26  1800  K1ABC"});
  bool sawOpening = false;
  int nested = 0;
  // The opening itself changes the date box, so this handler runs in the middle of files1 and can
  // try a second opening from there.
  m->QDate.Change = [&] {
    if (nested++) return;  // the date box changes again once the log is live
    sawOpening = lo().isOpening();
    app->st.LogFileName = "other.log";
    lo().files1();  // refused: the first opening goes on with its own file
  };
  open("a.log");
  EXPECT_TRUE(sawOpening);
  EXPECT_GE(nested, 1);
  // The handler had set the name to other.log, so the running opening must end with its own name
  // restored.
  EXPECT_EQ(app->st.LogFileName, "a.log");
  EXPECT_EQ(app->st.LastLogLine, 3);
  EXPECT_EQ(app->st.LogLoaded, 1);
  EXPECT_FALSE(lo().isOpening());
}

TEST_F(LogOpenTest, LastQShowsTheNumberPaddedBelowFontNine) {
  std::vector<std::string> lines{"2026 Tovrik Logging", kHeader33};
  for (int i = 0; i < 12; ++i) lines.push_back("20    CW  06/27/26  1800  K1ABC");
  write("q.log", lines);
  m->LogFonts.setText("8");
  open("q.log");
  // With font size 8 the caption starts with the QSO's number in the log, 12, padded to five
  // characters; with size 10 it is the log line alone.
  EXPECT_EQ(m->LastQ.caption(), "12   20    CW  06/27/26  1800  K1ABC");
  m->LogFonts.setText("10");
  open("q.log");
  EXPECT_EQ(m->LastQ.caption(), "20    CW  06/27/26  1800  K1ABC");
}

TEST_F(LogOpenTest, Contest141KeepsASerialPerBand) {
  copyFixture("c141.log");
  // A leftover value that the opening must replace with the serial worked out from the log's
  // lines.
  app->st.BandNames[30] = "old";
  open("c141.log");
  // Each band's entry is the next serial on that band, from its own lines.
  EXPECT_EQ(app->st.BandNames[28], " 8");
  EXPECT_EQ(app->st.BandNames[29], " 13");
  EXPECT_EQ(app->st.BandNames[30], " 1004");  // four digits, columns 40-43
  EXPECT_EQ(m->SerialNum.text(), " 13");
  EXPECT_EQ(m->NextSerial.caption(), " 13");
  EXPECT_FALSE(m->mAccess.visible());
}

TEST_F(LogOpenTest, ListenerLogRestoresTheSixColumnBand) {
  copyFixture("c85.log");
  open("c85.log");
  EXPECT_EQ(app->st.ContestNumber, "85");
  EXPECT_EQ(m->SWLBand.text(), "14.195");
  EXPECT_EQ(m->InUse.caption(), "14.195");
  EXPECT_EQ(m->mCHelp.caption(), "About SWL Logging");
  EXPECT_FALSE(m->mAcc.visible());
  EXPECT_FALSE(m->pOneCheck.enabled());
}

// The reopened log offers the report of its last QSO's mode: 59 for every
// voice mode (a listener's broadcast log is AM), 599 for the others.
TEST_F(LogOpenTest, ReopenedListenerLogOffersTheReportOfItsLastMode) {
  const struct {
    const char* mode;
    const char* report;
  } cases[] = {{"AM  ", "59"}, {"FM  ", "59"}, {"PH  ", "59"}, {"CW  ", "599"}, {"RTY ", "599"}};
  for (const auto& c : cases) {
    // Each mode is padded to four characters after the six-column band, so the date starts at
    // column 11 in every case.
    write("l.log", {"2026 Tovrik SWL Logging", "06/27/26       W1AW            85",
                    std::string("24MHz ") + c.mode + "06/27/26  1800  DL1ABC"});
    open("l.log");
    EXPECT_EQ(m->DefReport.caption(), c.report) << c.mode;
  }
}

TEST_F(LogOpenTest, BandTalliesCountOnlyMarkedLines) {
  copyFixture("c239.log");
  open("c239.log");
  const int b20 = 5, b70 = 24;  // rows of "20m" and "70"
  ASSERT_EQ(app->st.BandNames[b20], "20m");
  ASSERT_EQ(app->st.BandNames[b70], "70");
  EXPECT_EQ(app->st.BandMults[b20], 0);  // lines ending at column 63 carry no mark
  EXPECT_EQ(app->st.BandMults[b70], 1);
  // The 20m row is marked as present although its multiplier tally is 0: a QSO without a mark
  // still shows that the band was worked.
  EXPECT_EQ(app->mod<entry::Entry>().BandsPresent[b20], 1);
}

TEST_F(LogOpenTest, Contest147CaptionAndCategoryCodes) {
  copyFixture("c147.log");
  app->st.StationSetup[12] = "MULTI-OP";
  open("c147.log");
  // The file name is the category code, the call and ".edi". The code 04 is what ediCategory gives
  // for 432 with several operators, which is why the station is set to MULTI-OP before the
  // opening.
  EXPECT_EQ(m->wASCII.caption(), "Write EDI Log [ 04W1AW.edi ]");
  struct Case {
    const char* band;
    bool multi;
    const char* code;
  } cases[] = {{"144", false, "01"}, {"432", true, "04"}, {"10368", false, "13"}, {"MMW", true, "20"}, {"50", false, ""}};
  // In these cases single-operator codes are odd and multi-operator codes even; the band "50" has
  // no code and gives an empty text.
  for (auto& c : cases) EXPECT_EQ(contests::ediCategory(c.band, c.multi), c.code) << c.band;
  // The number 147 alone does not select the EDI caption: with this contest name the item offers a
  // Cabrillo file. The extension varies too, ".log" here and ".cbr" for contest 22.
  EXPECT_EQ(contests::openedLogCaption("147", "W1AW", "2026 Generic VHF", "01"), "Write Cabrillo Log [ W1AW.log ]");
  EXPECT_EQ(contests::openedLogCaption("22", "W1AW", "", ""), "Write Cabrillo Log [ W1AW.cbr ]");
}

TEST_F(LogOpenTest, RoverStationFindsTheWriteItemDisabled) {
  write("r.log", {"2026 Tovrik Logging", kHeader33});
  // The same station entry that held MULTI-OP above; the opening reads it and disables the write
  // item.
  app->st.StationSetup[12] = "ROVER";
  open("r.log");
  EXPECT_FALSE(m->wASCII.enabled());
}

TEST_F(LogOpenTest, ResetClearsTheBonusValuesOfTheLogBefore) {
  write("a.log", {"2026 Tovrik Logging", kHeader33});
  open("a.log");
  // Set after the opening, so that only the ResetOthers call below can bring the multiplier back
  // to 0.
  app->st.PowerMultiplier = 2;
  app->st.BonusPoints = 100;
  contest("09");
  lo().ResetOthers();
  // Also a log of the same contest counts only what its bonus file holds.
  EXPECT_EQ(app->st.PowerMultiplier, 0);
  contest("06");
  // These two marks are set under contest 06, and the second reset must clear them along with the
  // bonus points.
  app->mod<PABonus>().EPAWorked = app->mod<PABonus>().WPAWorked = 1;
  lo().ResetOthers();
  EXPECT_EQ(app->st.PowerMultiplier, 0);
  EXPECT_EQ(app->st.BonusPoints, 0);
  EXPECT_EQ(app->mod<PABonus>().EPAWorked, 0);
  EXPECT_EQ(app->mod<PABonus>().WPAWorked, 0);
}

TEST_F(LogOpenTest, ResetTicksTheReportBoxAndEmptiesTheReport) {
  // The values planted here differ from the ones expected below, so each of those checks shows the
  // work of ResetOthers and not a default.
  m->DefReport.setValue(0);
  m->RXSer.setText("59");
  m->ShowLog.setCaption("Playing");
  app->st.ClaimedScore = "123";
  lo().ResetOthers();
  EXPECT_TRUE(m->DefReport.ticked());
  EXPECT_EQ(m->RXSer.text(), "");
  EXPECT_EQ(m->ShowLog.caption(), "Show Log");
  EXPECT_EQ(m->Label11.caption(), "Report");
  EXPECT_EQ(m->Label4.caption(), "TX Exchanges");
  EXPECT_FALSE(m->Timer2.enabled());
  // The cleared score is the text "0", not an empty text.
  EXPECT_EQ(app->st.ClaimedScore, "0");
  EXPECT_FALSE(writeMenu().mWriteEDI.visible());
}

TEST_F(LogOpenTest, DiskPathNotice) {
  app->st.StationSetup[19] = "A:\\";
  lo().ErrorMsg1();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, "Disk/Path Error...");
  // The drive in the message is the station entry set above, followed by two line breaks.
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Insert diskette in drive A:\\\n\nor make sure the path is correct.");
}

}  // namespace
}  // namespace tov::testing
