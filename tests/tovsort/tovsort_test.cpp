// TOVSORT: the call list file, the compile and the window, on the fakes with
// fixture logs built by columns in a temporary logging folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/fake.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "tovsort/compile.h"
#include "tovsort/tovsort.h"

namespace fs = std::filesystem;
using namespace tov;
using namespace tov::tovsort;
namespace mb = tov::plat::mb;

namespace {

// A QSO line: time at 21, call at 27, the text `at58` from 58, `at65` from 65.
std::string qso(const std::string& call, const std::string& at58 = "", const std::string& at65 = "") {
  // The band field takes 10 characters, the date 10 and the time with its blanks 6, which puts the
  // call at column 27. The text at 58 may have up to seven characters before it would push the
  // text at 65 out of place.
  std::string l = text::padRight(" 20M", 10) + "2026-12-15" + "1200  " + text::padRight(call, 12);
  l = text::padRight(l, 57) + at58;
  if (!at65.empty()) l = text::padRight(l, 64) + at65;
  return l;
}

// Binary mode keeps the carriage returns, so a test can check the line ends. A file that cannot be
// opened gives an empty string as well.
std::string raw(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

struct TovSortTest : ::testing::Test {
  fs::path dir;
  plat::fake::FakePlatform fp;
  std::unique_ptr<TovSort> prog;
  void SetUp() override {
    // The process number and the test name keep tests that run at the same time out of each
    // other's folders.
    dir = fs::temp_directory_path() / ("tovsort_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // The program is ended before its folder is removed.
    prog.reset();
    fs::remove_all(dir);
  }
  // The contest number starts at column 33 of the second line and is three characters wide, so
  // callers pass a two-digit number with a leading blank, as in " 05".
  void log(const std::string& name, const std::string& contest, const std::vector<std::string>& qsos) {
    std::vector<std::string> lines{"TEST CONTEST", "2026-12-15       N0CALL         " + contest};
    lines.insert(lines.end(), qsos.begin(), qsos.end());
    ASSERT_TRUE(files::writeLinesAtomic(dir / name, lines));
  }
  void calls(const std::vector<std::string>& entries) { ASSERT_TRUE(files::writeLinesAtomic(dir / kCallsFile, entries)); }
  // Starting again destroys the earlier program, and a window reference from an earlier call is
  // then no longer valid. Files the program should read at its start must be written before this.
  frmQuillet& start() {
    prog = std::make_unique<TovSort>(fp.platform, dir);
    prog->start();
    return prog->main;
  }
  // The folder list is read again first, so that logs written after the start are found. Setting
  // the index to -1 makes the next setting a change even when that row was already selected.
  void choose(frmQuillet& w, const std::string& name) {
    w.LogFile.refresh();
    for (int i = 0; i < w.LogFile.listCount(); ++i)
      if (w.LogFile.list(i) == name) {
        w.LogFile.setListIndex(-1);
        w.LogFile.setListIndex(i);
        return;
      }
    FAIL() << name << " not listed";
  }
  std::vector<std::string> fileLines() { return files::readLines(dir / kCallsFile); }
};

// One ending is cut, not two: K1ABC/R/M becomes K1ABC/R. A small r is kept. What follows the slash
// is cut after the five characters of K1ABC but kept after the three of K1A, so VE3/K1ABC stays
// whole. An eleven-character call gives no call at all, not a shortened one.
TEST(TovSortCompile, SuffixCutsAndCallField) {
  struct Case {
    std::string field;
    std::optional<std::string> call;
  } cases[] = {
      {"K1ABC/R", "K1ABC"},       {"K1ABC/M", "K1ABC"},     {"K1ABC/", "K1ABC"},
      {"K1ABC/R/M", "K1ABC/R"},   {"K1ABC/r", "K1ABC/r"},   {"K1ABC/FN42", "K1ABC"},
      {"K1A/FN42", "K1A/FN42"},   {"VE3/K1ABC", "VE3/K1ABC"}, {"W/K1ABC", "W/K1ABC"},
      {"DL1ABCDEF/P", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(lineCall(qso(c.field)), c.call) << c.field;
  // The result is the column where a contest's log has the grid, or 0 for a contest without one.
  // The number must match as written: 05 is known, 5 is not.
  EXPECT_EQ(gridColumn("147"), 65);
  EXPECT_EQ(gridColumn("05"), 58);
  EXPECT_EQ(gridColumn("5"), 0);
  EXPECT_EQ(gridColumn("01"), 0);
}

// The call is padded to 13 characters so that grids line up. An entry without a grid keeps the
// padding, and entryKey gets the bare call back from either form.
TEST(TovSortCallList, GridEntryColumns) {
  EXPECT_EQ(gridEntry("K1ABC", "FN42"), "K1ABC        FN42");
  EXPECT_EQ(gridEntry("K1ABC", "FN42").find("FN42"), 13u);  // column 14
  EXPECT_EQ(gridEntry("K1ABC", ""), "K1ABC        ");
  EXPECT_EQ(entryKey("K1ABC        FN42"), "K1ABC");
}

TEST_F(TovSortTest, MissingFileCreatedEmpty) {
  auto& w = start();
  EXPECT_TRUE(fs::exists(dir / kCallsFile));
  // The index of the last entry, so -1 stands for an empty list.
  EXPECT_EQ(prog->calls.LastCallIndex(), -1);
  EXPECT_EQ(w.Label4.caption(), "No. Call Signs = 0");
  EXPECT_FALSE(w.cmdReset.enabled());
  EXPECT_EQ(w.caption(), " Tov Sort    v3.3");
}

TEST_F(TovSortTest, CompileWithGridsFirstLogWinsAndWritesCrLf) {
  // K1ABC/R is cut to K1ABC and is then a duplicate, so FN43 is dropped, as is FN99 from the
  // second log. W9XYZ has no grid but comes from a grid contest and so is padded, while DL1AA from
  // contest 01 is stored bare.
  log("a.log", "147", {qso("K1ABC", "", "FN42AB"), qso("W9XYZ"), qso("K1ABC/R", "", "FN43")});
  log("b.log", " 05", {qso("K1ABC", "FN99"), qso("G4AAA", "IO91")});
  log("c.log", " 01", {qso("DL1AA", "MA")});
  auto& w = start();
  w.SixDigit.click();
  choose(w, "a.log");
  choose(w, "b.log");
  choose(w, "c.log");
  EXPECT_EQ(w.Numfiles.caption(), "Files selected 3");
  // The window's progress line as each new file starts: the last call added.
  std::vector<std::vector<std::string>> progress;
  fp.ws.onDoEvents = [&] { progress.push_back(w.drawing().lines()); };
  w.cmdDoIt.click();
  ASSERT_GE(progress.size(), 3u);
  // Two calls are in the list when the second file starts, and three when the third does, because
  // the repeated K1ABC adds nothing.
  EXPECT_EQ(progress[1], std::vector<std::string>{"    W9XYZ           2  calls"});
  EXPECT_EQ(progress[2], std::vector<std::string>{"    G4AAA           3  calls"});
  EXPECT_TRUE(w.drawing().lines().empty());
  std::vector<std::string> want{"K1ABC        FN42AB", "W9XYZ        ", "G4AAA        IO91", "DL1AA"};
  EXPECT_EQ(fileLines(), want);
  // Read as bytes, this shows what the line reader may hide: each line ends in carriage return and
  // line feed, and the padding after W9XYZ is kept.
  EXPECT_EQ(raw(dir / kCallsFile), "K1ABC        FN42AB\r\nW9XYZ        \r\nG4AAA        IO91\r\nDL1AA\r\n");
  EXPECT_EQ(w.Label4.caption(), "No. Call Signs = 4");
  EXPECT_EQ(w.Numfiles.caption(), "3 files compiled");
  EXPECT_FALSE(w.cmdDoIt.visible());
  EXPECT_TRUE(w.cmdReset.enabled());
  EXPECT_EQ(w.Files.listCount(), 0);
  EXPECT_TRUE(prog->calls.CallListChanged);
  // Written files read back the same at the next start.
  prog.reset();
  start();
  EXPECT_EQ(prog->calls.CallList, want);
}

TEST_F(TovSortTest, HeaderLinesNeverGiveEntriesAndCapitalsAreRead) {
  // The first two lines look like QSOs with calls, so they can be left out only by their position.
  // The chosen name is shown in small letters, yet the file must still be found under its
  // capitals.
  std::vector<std::string> lines{qso("HDR1"), qso("HDR2") + " 01", qso("K1ABC")};
  ASSERT_TRUE(files::writeLinesAtomic(dir / "CAPS.LOG", lines));
  auto& w = start();
  choose(w, "CAPS.LOG");
  EXPECT_EQ(w.Files.list(0), "caps.log");
  w.cmdDoIt.click();
  EXPECT_EQ(fileLines(), std::vector<std::string>{"K1ABC"});
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(TovSortTest, UnreadableLogReportedAndSkipped) {
  log("a.log", " 01", {qso("K1ABC")});
  log("b.log", " 01", {qso("W9XYZ")});
  auto& w = start();
  choose(w, "a.log");
  choose(w, "b.log");
  // The log is replaced by a folder after it was chosen, so it is still in the selection but
  // cannot be read. The compile names it in one message and goes on to the next file.
  fs::remove(dir / "a.log");
  fs::create_directory(dir / "a.log");
  w.cmdDoIt.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("a.log"), std::string::npos);
  EXPECT_EQ(fileLines(), std::vector<std::string>{"W9XYZ"});
}

TEST_F(TovSortTest, MoreThan150Files) {
  // Each log has one call of its own, K1AA to K151AA, so the number of entries written tells how
  // many files were compiled.
  for (int i = 1; i <= 151; ++i) log("l" + text::format(i, "000") + ".log", " 01", {qso("K" + std::to_string(i) + "AA")});
  {
    auto& w = start();
    for (int i = 1; i <= 151; ++i) choose(w, "l" + text::format(i, "000") + ".log");
    fp.dialogs.msgAnswers = {mb::Cancel};
    w.cmdDoIt.click();
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(fp.dialogs.boxes[0].title, " Re-select files?");
    EXPECT_EQ(fp.dialogs.boxes[0].text, "150 files max exceeded.... Continue?");
    EXPECT_EQ(fp.dialogs.boxes[0].style, mb::OKCancel | mb::Exclamation);
    EXPECT_TRUE(w.cmdReset.enabled());
    EXPECT_EQ(w.Files.listCount(), 151);
    EXPECT_TRUE(fileLines().empty());
    fp.dialogs.msgAnswers = {mb::OK};
    // The button is made visible again so that the second click starts a new compile with the
    // selection, which Cancel left at 151 files. OK then takes the first 150 and ignores the last.
    w.cmdDoIt.setVisible(true);
    w.cmdDoIt.click();
    auto lines = fileLines();
    ASSERT_EQ(lines.size(), 150u);
    EXPECT_EQ(lines.back(), "K150AA");
  }
}

TEST_F(TovSortTest, LimitOf4000) {
  std::vector<std::string> q;
  // The calls K0 to K3999 fill the list and K4000 is one too many. The single message below also
  // shows that the compile stopped there, since trying b.log would have brought a second one.
  for (int i = 0; i < 4001; ++i) q.push_back(qso("K" + std::to_string(i)));
  log("a.log", " 01", q);
  log("b.log", " 01", {qso("W9XYZ")});
  auto& w = start();
  choose(w, "a.log");
  choose(w, "b.log");
  fs::remove(dir / "b.log");
  fs::create_directory(dir / "b.log");  // opening it would report it
  w.cmdDoIt.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Max 4000 calls, remainder ignored.");
  EXPECT_EQ(fileLines().size(), 4000u);
  EXPECT_FALSE(w.Label5.visible());
}

TEST_F(TovSortTest, NewFileQuestionByListSize) {
  log("a.log", " 01", {qso("K1ABC")});
  // The question comes with one or four entries already in the list and not with two or three. The
  // Cancel queued for each round is used only when it is asked.
  for (size_t n : {1u, 2u, 3u, 4u}) {
    std::vector<std::string> e;
    for (size_t i = 0; i < n; ++i) e.push_back("W" + std::to_string(i) + "AA");
    calls(e);
    fp.dialogs.boxes.clear();
    fp.dialogs.msgAnswers = {mb::Cancel};
    auto& w = start();
    choose(w, "a.log");
    bool asks = n == 1 || n == 4;
    ASSERT_EQ(fp.dialogs.boxes.size(), asks ? 1u : 0u) << n;
    if (asks) {
      EXPECT_EQ(fp.dialogs.boxes[0].text, "Are you sure you want to make\na new [tovcalls.dat] file ?");
      EXPECT_EQ(fp.dialogs.boxes[0].title, " Tov Sort");
      EXPECT_EQ(w.Files.listCount(), 0);  // cancelled: not added
    } else {
      EXPECT_EQ(w.Files.listCount(), 1);
    }
  }
}

TEST_F(TovSortTest, SortWrittenOnlyByExit) {
  calls({"W1AA", "K1AA", "9A1A", "4X/K1"});
  {
    auto& w = start();
    // Sorting changes the list in memory alone. Closing by the box drops that order, while the
    // Exit menu item writes it, with digits before letters.
    w.cmdSort.click();
    w.unload(plat::UnloadMode::CloseBox);
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"W1AA", "K1AA", "9A1A", "4X/K1"}));
  }
  auto& w = start();
  w.cmdSort.click();
  w.mExit.click();
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"4X/K1", "9A1A", "K1AA", "W1AA"}));
  EXPECT_TRUE(fp.system.ended);
}

TEST_F(TovSortTest, DeleteWithShowCalls) {
  calls({"K1AA", "W1AA         FN42", "K2BB", "G4A          IO91", "DL1X         JO62"});
  auto& w = start();
  w.SixDigit.click();
  w.Check1.click();
  ASSERT_EQ(w.ScrOutput.listCount(), 3);
  // Show calls leaves the three entries with a grid, so row 2 is DL1X, the fifth entry of the full
  // list. Delete has to go by the entry and not by the row number, which would remove K2BB. The
  // file is rewritten at once.
  w.ScrOutput.setListIndex(2);
  EXPECT_TRUE(w.cmdDelete.enabled());
  w.cmdDelete.click();
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"K1AA", "W1AA         FN42", "K2BB", "G4A          IO91"}));
  EXPECT_FALSE(w.cmdDelete.enabled());
  EXPECT_EQ(w.Label4.caption(), "No. Call Signs = 4");
  // Unticking the grid box unticks Show calls and shows every entry.
  w.SixDigit.click();
  EXPECT_FALSE(w.Check1.enabled());
  EXPECT_EQ(w.ScrOutput.listCount(), 4);
}

TEST_F(TovSortTest, DeleteAfterTheListWasEmptied) {
  calls({"K1AA"});
  log("a.log", " 01", {qso("K1ABC")});
  auto& w = start();
  choose(w, "a.log");  // OK to the new-file question empties the list
  w.ScrOutput.setListIndex(0);
  // The list in memory is already empty, so there is no entry to delete: the file keeps its line,
  // and the shown rows are cleared.
  w.cmdDelete.click();
  EXPECT_EQ(fileLines(), std::vector<std::string>{"K1AA"});
  EXPECT_EQ(w.ScrOutput.listCount(), 0);
  EXPECT_FALSE(w.cmdDelete.enabled());
}

TEST_F(TovSortTest, NewListThenExitWritesEmpty) {
  log("a.log", " 01", {qso("K1ABC")});
  auto& w = start();
  choose(w, "a.log");
  w.cmdDoIt.click();
  fp.dialogs.msgAnswers = {mb::OK};
  // OK empties the list in memory, but the file keeps K1ABC until Exit writes the empty list over
  // it.
  w.cmdReset.click();
  EXPECT_EQ(fp.dialogs.beeps, 1);
  EXPECT_EQ(fp.dialogs.boxes.back().style, mb::OKCancel);
  EXPECT_EQ(fileLines(), std::vector<std::string>{"K1ABC"});
  w.mExit.click();
  EXPECT_EQ(raw(dir / kCallsFile), "");
}

TEST_F(TovSortTest, SaveAs) {
  calls({"K1AA", "W1AA         "});
  auto& w = start();
  // No file answer is queued, which the program takes as a cancel: it saves nothing and shows no
  // message.
  w.mSaveAs.click();  // cancelled
  ASSERT_EQ(fp.dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(fp.dialogs.fileRequests[0].filter, "*.dta|*.dta|");
  EXPECT_EQ(fp.dialogs.fileRequests[0].title, " Save [ tovcalls.dat ] As...");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  fs::create_directory(dir / "Masters");
  // The file name is put into small letters, but the folder keeps its capital, so the saved path
  // is a mix of the two.
  fp.dialogs.fileAnswers = {(dir / "Masters" / "PACC_Mas.DTA").string()};
  w.mSaveAs.click();
  auto saved = dir / "Masters" / "pacc_mas.dta";
  EXPECT_EQ(raw(saved), "K1AA\r\nW1AA         \r\n");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, saved.string() + " saved");
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Done...");
  EXPECT_EQ(fp.dialogs.boxes[0].style, mb::Information);
}

TEST_F(TovSortTest, UnwritableCallsFileKeepsOldContentAndProgram) {
  calls({"W1AA", "K1AA"});
  auto& w = start();
  fs::remove(dir / kCallsFile);
  // The list was loaded at the start, so putting a folder in the file's place blocks only the
  // write. Exit then reports the file and does not end the program, and the list stays marked as
  // changed, so the sorted entries are not lost.
  fs::create_directory(dir / kCallsFile);
  w.cmdSort.click();
  w.mExit.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find(kCallsFile), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir / kCallsFile));
  EXPECT_FALSE(fp.system.ended);
  EXPECT_TRUE(prog->calls.CallListChanged);
  fp.dialogs.fileAnswers = {(dir / kCallsFile / "x.dta").string()};
  fs::remove(dir / kCallsFile);  // the folder goes; its save target goes with it
  fp.dialogs.boxes.clear();
  w.mSaveAs.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text.find("saved"), std::string::npos);
}

TEST_F(TovSortTest, WindowPlaceKeptByCloseBox) {
  auto& w = start();
  w.move(1500, 900, 9600, 7200);
  // The place is stored in the settings, which belong to the fake platform and outlive the
  // program, so the next start can read it back.
  w.unload(plat::UnloadMode::CloseBox);
  EXPECT_EQ(fp.settings.values["TOVSORT/Window/Left"], "1500");
  prog.reset();
  auto& again = start();
  EXPECT_EQ(again.left(), 1500);
  EXPECT_EQ(again.width(), 9600);
  // Controls scaled with the window.
  EXPECT_GT(again.cmdDoIt.left(), 5700);
}

TEST_F(TovSortTest, HelpAndAbout) {
  auto& w = start();
  w.mLoading.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Loading multiple files - 150 max.");
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "In addition to just clicking each file, you can\r\nselect multiple files by clicking the first log "
            "file,\r\nthen use the down arrow to select more.");
  w.mWWL.click();
  EXPECT_NE(fp.dialogs.boxes[1].text.find("exchange.\r\n\r\nTovrik will"), std::string::npos);
  w.mAbout.click();
  EXPECT_TRUE(prog->about.shown());
  EXPECT_EQ(prog->about.caption().rfind(" Tov Sort v3.2", 0), 0u);
  // One button is both default and cancel, so Enter and Escape each close the window.
  EXPECT_TRUE(prog->about.cmdAbout.isDefault() && prog->about.cmdAbout.isCancel());
  prog->about.cmdAbout.click();
  // Closing unloads the window and does not merely hide it.
  EXPECT_FALSE(prog->about.loaded());
}

}  // namespace
