// The save of a QSO: the log file, its back-up copy, the limit, the error
// paths and the after-save steps.
#include <sys/mount.h>

#include <filesystem>

#include "platform/files.h"
#include "logger/core/bands.h"
#include "logger/contests/logopen.h"
#include "save/save_fixture.h"

namespace tov::save::testing {
namespace {
namespace files = tov::files;

const std::string kHeader2 = "12/15/26       N0CALL         12";
// `mult`: the multiplier mark; the first QSO of a log is the band's first
// multiplier, "1-20m", and a repeat of its exchange on the band none. The
// report and the sent exchange typed ("MA") stand in the sent columns.
std::string qsoLine(const std::string& call, const std::string& time = "1234", const std::string& mult = "") {
  return "20m   CW  12/15/26  " + time + "  " + field(call, 13) + field("599", 5) + field("MA", 7) +
         field("599", 6) + field("5", 7) + field(mult, 8) + "1" + field("", 6);  // contest 12: points of 3, an empty extra column of 4
}

TEST_F(SaveTest, FirstAndSecondQSOWriteLogAndBackUp) {
  saveQSO("K1ABC");
  const std::string l1 = "2026 Test Contest\r\n" + kHeader2 + "\r\n" + qsoLine("K1ABC", "1234", "1-20m") + "\r\n";
  EXPECT_EQ(slurp(logPath()), l1);
  EXPECT_EQ(slurp(buPath()), qsoLine("K1ABC", "1234", "1-20m") + "\r\n");  // the first QSO: only its line
  EXPECT_EQ(app->st.LastLogLine, 3);
  EXPECT_EQ(app->st.LogLines[2], kHeader2);
  EXPECT_EQ(app->st.QSOCount, 1);
  EXPECT_EQ(m->Label15.caption(), "1");
  EXPECT_EQ(m->CallSign.text(), "");
  EXPECT_EQ(app->st.Call.LastCall, "K1ABC");
  EXPECT_TRUE(s->QSOSaved);

  saveQSO("W2XYZ");
  const std::string l2 = l1 + qsoLine("W2XYZ") + "\r\n";
  EXPECT_EQ(slurp(logPath()), l2);
  EXPECT_EQ(slurp(buPath()), l2);  // rewritten whole, then appended
  EXPECT_EQ(app->st.LastLogLine, 4);
  EXPECT_EQ(fp.dialogs.boxes.size(), 0u);
}

TEST_F(SaveTest, BackUpEditedOutsideIsReplacedByTheLog) {
  saveQSO("K1ABC");
  saveQSO("W2XYZ");
  ASSERT_TRUE(files::writeLinesAtomic(buPath(), {"junk"}));
  saveQSO("K3AA");
  EXPECT_EQ(slurp(buPath()), slurp(logPath()));
}

TEST_F(SaveTest, NoBackUpWhenOffOrListenerLog) {
  app->st.StationSetup[19] = "OFF";
  saveQSO("K1ABC");
  EXPECT_FALSE(std::filesystem::exists(buPath()));
  EXPECT_EQ(app->st.LastLogLine, 3);
}

TEST_F(SaveTest, BackUpFolderWithOrWithoutFinalSeparator) {
  EXPECT_EQ(backupPath("/a/b", "x.log"), "/a/b/x.log");
  EXPECT_EQ(backupPath("/a/b/", "x.log"), "/a/b/x.log");
  EXPECT_EQ(backupPath("/a/b\\", "x.log"), "/a/b/x.log");
}

TEST_F(SaveTest, MissingBackUpFolderReportsTwiceAndTheLogIsWritten) {
  app->st.StationSetup[19] = (dir / "nowhere").string();
  saveQSO("K1ABC");
  EXPECT_EQ(boxesTitled("Disk/Path Error..."), 2);
  EXPECT_EQ(app->st.LastLogLine, 3);
  EXPECT_EQ(files::readLines(logPath()).size(), 3u);
}

TEST_F(SaveTest, LogFileThatCannotBeWrittenKeepsTheQSOAndCountsNothing) {
  struct Case {
    const char* what;
    std::string logName;
  };
  std::filesystem::create_directories(dir / "folder.log");
  for (const Case& c : {Case{"a folder", "folder.log"}, Case{"a missing folder", "none/x.log"},
                        Case{"a full device", "/dev/full"}}) {
    SCOPED_TRACE(c.what);
    fp.dialogs.boxes.clear();
    app->st.LogFileName = c.logName;
    app->st.StationSetup[19] = "OFF";
    const int band = app->st.BandQSOs[app->st.BandIndex];
    const std::string label15 = m->Label15.caption();
    saveQSO("K1ABC");
    ASSERT_EQ(boxesTitled("Disk/Path Error..."), 1);
    EXPECT_NE(fp.dialogs.boxes.back().text.find(c.logName.substr(c.logName.find_last_of('/') + 1)),
              std::string::npos);
    EXPECT_EQ(app->st.LastLogLine, 0);
    EXPECT_EQ(app->st.QSOCount, 0);
    EXPECT_EQ(app->st.BandQSOs[app->st.BandIndex], band);
    EXPECT_EQ(app->st.LogLines[1], "");
    EXPECT_EQ(m->CallSign.text(), "K1ABC");
    EXPECT_EQ(m->Label15.caption(), label15);
  }
}

TEST_F(SaveTest, LimitWarningFrom4996AndThe5001stIsRefused) {
  app->st.StationSetup[19] = "OFF";
  logQsos({});
  for (int i = 3; i <= 4997; ++i) app->st.LogLines[i] = qsoLine("K" + std::to_string(i));
  app->st.LastLogLine = 4997;  // 4995 QSOs
  app->st.QSOCount = 4995;
  for (int q = 4996; q <= 5000; ++q) {
    fp.dialogs.boxes.clear();
    saveQSO("W1Q");
    EXPECT_EQ(boxesTitled(" Nearing the QSO limit !"), 1) << q;
    EXPECT_EQ(app->st.LastLogLine, q + 2);
  }
  EXPECT_EQ(fp.dialogs.boxes.back().text,
            "Tovrik can only store 5000 QSOs. If necessary,\r\nafter 5000, start a new logfile, then merge\r\n"
            "the 2 Cabrillo files post contest.");
  fp.dialogs.boxes.clear();
  saveQSO("W5001");
  EXPECT_EQ(app->st.LastLogLine, 5002);
  EXPECT_EQ(app->st.QSOCount, 5000);
  EXPECT_EQ(m->CallSign.text(), "W5001");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(files::readLines(logPath()).size(), 5u);
}

TEST_F(SaveTest, GuardsRefuseWithNothingStored) {
  type("   ");
  m->cmdSave_Click();
  EXPECT_EQ(fp.dialogs.beeps, 1);
  EXPECT_EQ(app->st.LastLogLine, 0);

  app->st.LogFileName.clear();
  type("K1ABC");
  m->cmdSave_Click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "! Filename required !\r\n\r\nSelect a contest name, then\r\nEnter a new filename...\r\n\r\n"
            "Click the [ Enter new file ]\r\n     label to the left.");
  EXPECT_EQ(app->st.LastLogLine, 0);
  EXPECT_EQ(m->CallSign.text(), "K1ABC");

  app->st.LogFileName = "test.log";
  app->mod<contests::Driver>().awaitingContest = true;
  m->cmdSave_Click();
  EXPECT_EQ(app->st.LastLogLine, 0);
}

TEST_F(SaveTest, MidnightTimesAreStoredAs0001) {
  for (const char* t : {"0000", "2400"}) {
    saveQSO("K1ABC", "5", t);
    // The second QSO repeats the first one's exchange on the band: no mark.
    EXPECT_EQ(app->st.LogLines[app->st.LastLogLine], qsoLine("K1ABC", "0001", app->st.LastLogLine == 3 ? "1-20m" : ""));
    EXPECT_EQ(m->UTCTime.text(), "0001");
  }
}

TEST_F(SaveTest, LogListNumbersTheLineBelowFontSize9) {
  m->LogFonts.setText("8");
  saveQSO("K1ABC");
  EXPECT_EQ(m->LastQ.caption(), "1    " + qsoLine("K1ABC", "1234", "1-20m"));
  m->LogFonts.setText("9");
  saveQSO("W2XYZ");
  EXPECT_EQ(m->LastQ.caption(), qsoLine("W2XYZ"));
  EXPECT_EQ(numberWidth(10), 3);
  EXPECT_EQ(numberWidth(9999), 1);
}

TEST_F(SaveTest, TailContestsAreCounted) {
  useContest("201");
  saveQSO("K1ABC", "");
  saveQSO("W2XYZ", "");
  EXPECT_EQ(app->st.LastLogLine, 4);
  EXPECT_EQ(app->st.QSOCount, 2);
  EXPECT_EQ(m->Label15.caption(), "2");
}

TEST_F(SaveTest, SaveStartedFromAnEventDuringASaveIsIgnored) {
  int tries = 0;
  m->Points.Change = [&] {
    ++tries;
    m->cmdSave_Click();
  };
  saveQSO("K1ABC");
  EXPECT_GT(tries, 0);
  EXPECT_EQ(app->st.LastLogLine, 3);
  lk->Busy = true;  // a look-up letting events run
  saveQSO("W2XYZ");
  EXPECT_EQ(app->st.LastLogLine, 3);
}

TEST_F(SaveTest, HeaderLineAndFields) {
  EXPECT_EQ(headerLine2("12/15/26", "N0CALL", "07"), "12/15/26       N0CALL         07");
  EXPECT_EQ(logline::contestOfHeader(headerLine2("12/15/26", "N0CALL", "07")), "07");
  EXPECT_EQ(headerLine2("12/15/26", "ABCDEFGHIJKLMNO", "147"), "12/15/26       ABCDEFGHIJKLMNO147");
  EXPECT_EQ(headerLine2("12/15/26", "ABCDEFGHIJKLMNOPQ", "147"), "12/15/26       ABCDEFGHIJKLMNOPQ147");
  EXPECT_EQ(lineStart("10368", "PH", "12/15/26", "2359"), "10368 PH  12/15/26  2359");
  EXPECT_EQ(lineStart("160m", "CW", "15/12/26", "0000"), "160m  CW  15/12/26  0001");
  EXPECT_EQ(field("TOOLONGTEXT", 4), "TOOLONGTEXT");  // never fewer than 0 blanks
}

}  // namespace
}  // namespace tov::save::testing

namespace tov::save::testing {
namespace {

TEST_F(SaveTest, Contest206CallCheckSavesAndTheOuterSaveEndsQuietly) {
  useContest("206");
  type("K1ABC");
  app->st.Call.CallChecked = 0;
  m->checkCN19.setValue(0);
  m->cmdSave_Click();
  EXPECT_EQ(app->st.LastLogLine, 3);
  EXPECT_EQ(s->SavesDone, 1);
  EXPECT_NE(m->LastQ.caption(), "Not all fields have data entered !!");
}

TEST_F(SaveTest, LastBoxSavesOnlyWhileAutoIsTicked) {
  type("K1ABC");
  m->mMan.setChecked(true);
  m->mAuto.setChecked(false);
  s->SaveOrFocusButton();
  EXPECT_EQ(app->st.LastLogLine, 0);
  m->mMan.setChecked(false);
  m->mAuto.setChecked(true);
  s->SaveOrFocusButton();
  EXPECT_EQ(app->st.LastLogLine, 3);
}

// The back-up folder on a small full disk (a 64 KB memory file system): the
// save whose line no longer fits leaves the copy as it was, in whole lines,
// says which file it could not write, and a later save brings it back in step.
TEST_F(SaveTest, FullDiskUnderTheBackUpLeavesNoPartOfALine) {
  if (::mount("tmpfs", bu.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{bu.string()};
  {  // All but two pages taken: room for one rewrite of the copy and a few dozen lines.
    std::ofstream filler(bu / "filler", std::ios::binary);
    filler << std::string(14 * 4096, 'x');
  }
  std::string before;
  for (int i = 0; i < 400 && boxesTitled("Disk/Path Error...") == 0; ++i) {
    before = slurp(buPath());
    saveQSO("K" + std::to_string(i) + "AA");
  }
  ASSERT_EQ(boxesTitled("Disk/Path Error..."), 1);
  EXPECT_NE(fp.dialogs.boxes.back().text.find(buPath().string()), std::string::npos);
  const std::string after = slurp(buPath());
  EXPECT_EQ(after, before);  // no half line
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(after.substr(after.size() - 2), "\r\n");
  // The log holds the QSO; with room again the next save rewrites the copy whole.
  EXPECT_EQ(static_cast<int>(files::readLines(logPath()).size()), app->st.LastLogLine);
  std::filesystem::remove(bu / "filler");
  saveQSO("W9ZZ");
  EXPECT_EQ(slurp(buPath()), slurp(logPath()));
}

// A log whose last line lost its CR LF (edited by hand, or cut off): the next
// QSO is a line of its own in the log and in the back-up, and the log reopens
// with every QSO.
TEST_F(SaveTest, LogWithoutAFinalLineEndGetsAWholeNewLine) {
  app->mod<Bands>().InitBandList();
  saveQSO("K1ABC");
  saveQSO("W2XYZ");
  for (const auto& f : {logPath(), buPath()}) {
    const std::string all = slurp(f);
    ASSERT_TRUE(files::writeTextAtomic(f, all.substr(0, all.size() - 2)));
  }
  saveQSO("K3AA");
  const std::vector<std::string> expected{"2026 Test Contest", kHeader2, qsoLine("K1ABC", "1234", "1-20m"), qsoLine("W2XYZ"),
                                          qsoLine("K3AA")};
  EXPECT_EQ(files::readLines(logPath()), expected);
  EXPECT_EQ(slurp(buPath()), slurp(logPath()));
  EXPECT_EQ(slurp(logPath()).substr(slurp(logPath()).size() - 2), "\r\n");
  app->st.LogPickedFromList = 1;
  app->mod<contests::LogOpen>().files1();
  ASSERT_EQ(app->st.LastLogLine, 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(app->st.LogLines[i], expected[i - 1]);
}

// Pasted text keeps no line break or control character; a control character
// set from code refuses the save with a message and writes nothing.
TEST_F(SaveTest, ControlCharactersNeverReachAQSOLine) {
  type("K1ABC");
  m->CallSign.setEditedText("K1\r\nA\tB\x7f" "C\n");
  m->Exchange.setEditedText("\r5\x01");
  EXPECT_EQ(m->CallSign.text(), "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "5");
  m->cmdSave_Click();
  EXPECT_EQ(files::readLines(logPath()), (std::vector<std::string>{"2026 Test Contest", kHeader2, qsoLine("K1ABC", "1234", "1-20m")}));

  const std::string log = slurp(logPath());
  for (const std::string& bad : std::vector<std::string>{"5\r\n6", "5\t", std::string("5\0", 2)}) {
    SCOPED_TRACE(::testing::PrintToString(bad));
    fp.dialogs.boxes.clear();
    type("W2XYZ", bad);
    m->cmdSave_Click();
    ASSERT_EQ(boxesTitled(" QSO not saved"), 1);
    EXPECT_EQ(app->st.LastLogLine, 3);
    EXPECT_EQ(app->st.QSOCount, 1);
    EXPECT_EQ(m->CallSign.text(), "W2XYZ");  // kept on the entry line
    EXPECT_EQ(slurp(logPath()), log);
    EXPECT_EQ(slurp(buPath()), log);  // brought in step with the log, without the refused line
  }
  // The header lines of a first QSO are refused alike.
  app->st.StationSetup[19] = "OFF";
  app->st.LogFileName = "new.log";
  logQsos({});
  app->st.LastLogLine = 0;
  app->st.ContestName = "2026 Test\nContest";
  fp.dialogs.boxes.clear();
  saveQSO("K1ABC");
  EXPECT_EQ(boxesTitled(" QSO not saved"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "new.log"));
  EXPECT_EQ(app->st.LastLogLine, 0);
}

}  // namespace
}  // namespace tov::save::testing
