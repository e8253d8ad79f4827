// The log and data file browsers.
#include "logger/shell/filebrowsers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

class FileBrowsersTest : public MainWindowTest {
 protected:
  void write(const char* name, std::vector<std::string> lines) { files::writeLinesAtomic(dir / name, lines); }
  static std::vector<std::string> items(const plat::Control& list) {
    std::vector<std::string> v;
    for (int i = 0; i < list.listCount(); ++i) v.push_back(list.list(i));
    return v;
  }
};

TEST_F(FileBrowsersTest, LogListSkipsEmptyLogsAndCountsThemAll) {
  write("a.log", {"2026 ARRL Field Day", "line"});
  write("b.log", {"2026 CQ World-Wide DX Contest"});
  write("c.log", {});
  auto& w = app->form<frmLogFiles>();
  EXPECT_EQ(items(w.logFiles), (std::vector<std::string>{"a.log", "b.log", "", " Total = 3", "",
                                                         " Maintain the <Space> delimited column",
                                                         "     formatting when editing logs."}));
  // No log open: the first line is selected and its contest shown.
  EXPECT_EQ(w.logFiles.listIndex(), 0);
  EXPECT_EQ(w.logFiles.toolTip(), " 2026 ARRL Field Day ");
  // A click on the total line leaves the tooltip.
  w.logFiles.setListIndex(3);
  EXPECT_EQ(w.logFiles.toolTip(), " 2026 ARRL Field Day ");
  w.Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.logFiles.toolTip(), " Click to show contest or double-click to open ");
}

TEST_F(FileBrowsersTest, LogListWithoutLogsAndWithTheOpenLog) {
  {
    auto& w = app->form<frmLogFiles>();
    EXPECT_EQ(items(w.logFiles), (std::vector<std::string>{"", " Total = 0", "",
                                                           " Maintain the <Space> delimited column",
                                                           "     formatting when editing logs."}));
    w.unload();
  }
  write("a.log", {"A"});
  write("B.log", {"B contest"});
  app->st.Bu1FileName = "b.bu1";
  auto& w = app->form<frmLogFiles>();
  EXPECT_EQ(w.logFiles.list(w.logFiles.listIndex()), "B.log");
  EXPECT_EQ(w.logFiles.toolTip(), " B contest ");
}

TEST_F(FileBrowsersTest, DoubleClickOpensOnlyARealFile) {
  write("a.log", {"A"});
  auto& w = app->form<frmLogFiles>();
  w.logFiles.setListIndex(0);
  w.logFiles_DblClick();
  using E = std::pair<std::string, std::string>;
  EXPECT_EQ(fp.system.editors, (std::vector<E>{{"NOTEPAD.exe", "a.log"}, {"EDITPAD.exe", "a.log"}}));
  for (int line : {1, 2, 3}) {  // empty, total, remark
    w.logFiles.setListIndex(line);
    w.logFiles_DblClick();
  }
  EXPECT_EQ(fp.system.editors.size(), 2u);
}

TEST_F(FileBrowsersTest, DataListGroupsAndListing) {
  write("a.dat", {"x"});
  write("e.dat", {});
  write("b.txt", {"y"});
  write("d.map", {"z"});
  // The window's own start may have left empty files of its own; all count.
  size_t total = 0;
  for (const char* p : {"*.dat", "*.txt", "*.dta", "*.map"}) total += files::listMatching(dir, p).size();
  auto& w = app->form<frmDataFiles>();
  std::vector<std::string> want;
  for (const char* p : {"*.dat", "*.txt", "*.dta", "*.map"}) {
    for (const std::string& f : files::listMatching(dir, p))
      if (files::size(dir / f) != 0) want.push_back(f);
    want.push_back("");
  }
  want.push_back(" Total = " + std::to_string(total));
  EXPECT_EQ(items(w.dataFiles), want);
  EXPECT_EQ(w.dataFiles.list(0), "a.dat");  // the empty e.dat is left out
  EXPECT_NE(std::find(want.begin(), want.end(), "d.map"), want.end());
  // Printer switch off: a message, nothing written.
  m->PrinterSw.setValue(0);
  w.dataFiles_MouseDown(2, 0, 0, 0);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Printer check-box is Off");
  EXPECT_FALSE(files::exists(dir, "Files_Listing.txt"));
  // On: printed, then written, each line after one blank.
  m->PrinterSw.setValue(1);
  fp.dialogs.msgAnswers = {plat::mb::OK, plat::mb::OK};
  w.dataFiles_MouseDown(2, 0, 0, 0);
  ASSERT_EQ(fp.printer.documents.size(), 1u);
  EXPECT_EQ(fp.printer.documents[0][0][0], "      Data file listing");
  std::vector<std::string> listing;
  for (const std::string& l : want) listing.push_back(" " + l);
  EXPECT_EQ(files::readLines(dir / "Files_Listing.txt"), listing);
  // Other buttons do nothing.
  size_t boxes = fp.dialogs.boxes.size();
  w.dataFiles_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(fp.dialogs.boxes.size(), boxes);
}

TEST_F(FileBrowsersTest, BothWindowsAndTheirDoneButtons) {
  showFileBrowsers(*app);
  auto* d = app->formIfLoaded<frmDataFiles>();
  ASSERT_NE(d, nullptr);
  ASSERT_NE(app->formIfLoaded<frmLogFiles>(), nullptr);
  EXPECT_EQ(d->Command1.caption(), "Done Both");
  app->form<frmLogFiles>().Command1_Click();
  EXPECT_EQ(app->formIfLoaded<frmLogFiles>(), nullptr);
  EXPECT_EQ(d->Command1.caption(), "Done");
  d->Command2_Click();
  EXPECT_EQ(d->Command1.caption(), "Done both");
  d->Command1_Click();
  EXPECT_EQ(app->formIfLoaded<frmLogFiles>(), nullptr);
  EXPECT_EQ(app->formIfLoaded<frmDataFiles>(), nullptr);
}

}  // namespace
}  // namespace tov::testing
