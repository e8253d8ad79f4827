#include "logger/shell/filebrowsers.h"

#include <filesystem>
#include <vector>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace {

const char* const kLogTip = " Click to show contest or double-click to open ";

// Both windows are wider than their list of 3015 twips was, by the same
// amount, so that the list's widest line (" Maintain the <Space> delimited
// column" in the bold font) stands whole beside a scroll bar.
constexpr int kWider = 600;
constexpr int kWindowWidth = 3255 + kWider, kListWidth = 3015 + kWider;
constexpr int kListHeight = 3570;
// The buttons stand 120 twips below the list, centred in the window.
constexpr int kButtonWidth = 1215, kButtonHeight = 375;
int buttonTop(int listTop) { return listTop + kListHeight + 120; }

// A list line that names a file: not empty and not a total or remark line.
bool namesFile(const std::string& line) { return !line.empty() && line[0] != ' '; }

bool hasContent(const std::filesystem::path& file) {
  if (!files::touch(file)) throw std::runtime_error("cannot open " + file.filename().string());
  return files::size(file) != 0;
}

}  // namespace

bool openInEditor(App& app, const std::string& file, const char* first, const char* second) {
  if (!namesFile(file)) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(app.dataFile(file), ec)) return false;
  for (const char* editor : {first, second}) {
    try {
      app.p.system.startEditor(editor, app.st.DataFolder, file);
    } catch (...) {
      // A failing editor start is ignored; the other is still tried.
    }
  }
  return true;
}

// ---- the log files ------------------------------------------------------------

frmLogFiles::frmLogFiles(App& a) : plat::Form(a.p, "frmLogFiles"), app(a) {
  Load = [this] { Form_Load(); };
  MouseMove = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
  logFiles.Click = [this] { logFiles_Click(); };
  logFiles.DblClick = [this] { logFiles_DblClick(); };
  Command1.Click = [this] { Command1_Click(); };
  mHelp.Click = [this] { mHelp_Click(); };
}

void frmLogFiles::design() {
  setCaption("Your Log files");
  move(2955, 2235, kWindowWidth, 4575);
  File1.setVisible(false);
  File1.setPattern("*.log");
  // The hint above the list, the list, and "Done" below it.
  Label1.setCaption("Double-click file to open");
  Label1.setAlignment(plat::Align::Center);
  Label1.setFont(plat::Font{"MS Sans Serif", 9.75, false});
  Label1.move(120, 90, kListWidth, 300);
  logFiles.move(120, 450, kListWidth, kListHeight);
  logFiles.setToolTip(kLogTip);
  logFiles.setTabIndex(0);
  Command1.setCaption("Done");
  Command1.move((kWindowWidth - kButtonWidth) / 2, buttonTop(450), kButtonWidth, kButtonHeight);
  Command1.setTabIndex(1);
  mHelp.setCaption("Help");
}

void frmLogFiles::Form_Load() {
  File1.setPath(app.st.DataFolder.string());
  logFiles.clear();
  for (int i = 0; i < File1.listCount(); ++i) {
    try {
      if (hasContent(app.dataFile(File1.list(i)))) logFiles.addItem(File1.list(i));
    } catch (const std::exception&) {
      // A log that cannot be opened is left out.
    }
  }
  logFiles.addItem("");
  logFiles.addItem(" Total = " + std::to_string(File1.listCount()));
  logFiles.addItem("");
  logFiles.addItem(" Maintain the <Space> delimited column");
  logFiles.addItem("     formatting when editing logs.");
  // The open log: the backup file's name with "log" for its "bu1".
  int select = 0;
  std::string bu1 = std::filesystem::path(app.st.Bu1FileName).filename().string();
  if (bu1.size() >= 3) {
    std::string log = bu1.substr(0, bu1.size() - 3) + "log";
    for (int i = 0; i < logFiles.listCount(); ++i)
      if (namesFile(logFiles.list(i)) && text::iequals(logFiles.list(i), log)) select = i;
  }
  logFiles.setListIndex(select);
}

void frmLogFiles::Form_MouseMove(int, int, float, float) { logFiles.setToolTip(kLogTip); }

void frmLogFiles::logFiles_Click() {
  int i = logFiles.listIndex();
  if (i < 0) return;
  std::string line = logFiles.list(i);
  if (!namesFile(line)) return;
  std::vector<std::string> lines;
  if (!files::readLines(app.dataFile(line), lines) || lines.empty()) return;
  logFiles.setToolTip(" " + lines[0] + " ");
}

void frmLogFiles::logFiles_DblClick() {
  if (logFiles.listIndex() >= 0) openInEditor(app, logFiles.list(logFiles.listIndex()));
}

void frmLogFiles::Command1_Click() {
  unload();
  if (auto* d = app.formIfLoaded<frmDataFiles>()) d->Command1.setCaption("Done");
  app.p.doEvents();
}

void frmLogFiles::mHelp_Click() {
  app.msgBox(std::string("Click a file to see the Contest name tool-tip.") + "\r\n" + "\r\n" +
                 "If you edit a file - keep the column format." + "\r\n" + "  Re-load the file in the logging screen.",
             plat::mb::OKOnly, " Maintain file formats");
}

// ---- the data files --------------------------------------------------------------

frmDataFiles::frmDataFiles(App& a) : plat::Form(a.p, "frmDataFiles"), app(a) {
  Load = [this] { Form_Load(); };
  dataFiles.DblClick = [this] { dataFiles_DblClick(); };
  dataFiles.MouseDown = [this](int b, int s, float x, float y) { dataFiles_MouseDown(b, s, x, y); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

void frmDataFiles::design() {
  setCaption(" Available Datafiles");
  move(2955, 1950, kWindowWidth, 5490);
  const char* patterns[] = {"*.dat", "*.txt", "*.dta", "*.map"};
  plat::FileListBox* lists[] = {&File1, &File2, &File3, &File4};
  for (int i = 0; i < 4; ++i) {
    lists[i]->setVisible(false);
    lists[i]->setPattern(patterns[i]);
  }
  // The two hints above the list, the list, and the two buttons side by
  // side below it.
  Label1.setCaption("Double-click file to open");
  Label1.setAlignment(plat::Align::Center);
  Label1.move(120, 120, kListWidth, 255);
  Label2.setCaption("Right-click to print the list");
  Label2.setAlignment(plat::Align::Center);
  Label2.move(120, 390, kListWidth, 255);
  dataFiles.move(120, 690, kListWidth, kListHeight);
  dataFiles.setToolTip(" Double-click to open ");
  dataFiles.setTabIndex(0);
  const int gap = 240, left = (kWindowWidth - 2 * kButtonWidth - gap) / 2, top = buttonTop(690);
  Command1.setCaption("Done");
  Command1.move(left, top, kButtonWidth, kButtonHeight);
  Command1.setTabIndex(1);
  Command2.setCaption("Log files");
  Command2.move(left + kButtonWidth + gap, top, kButtonWidth, kButtonHeight);
  Command2.setTabIndex(2);
}

void frmDataFiles::Form_Load() {
  dataFiles.clear();
  int total = 0;
  try {
    for (plat::FileListBox* group : {&File1, &File2, &File3, &File4}) {
      group->setPath(app.st.DataFolder.string());
      total += group->listCount();
      for (int i = 0; i < group->listCount(); ++i)
        if (hasContent(app.dataFile(group->list(i)))) dataFiles.addItem(group->list(i));
      dataFiles.addItem("");
    }
  } catch (const std::exception&) {
    // A file that cannot be opened ends the filling; what is listed stays.
    return;
  }
  dataFiles.addItem(" Total = " + std::to_string(total));
}

void frmDataFiles::dataFiles_DblClick() {
  if (dataFiles.listIndex() >= 0) openInEditor(app, dataFiles.list(dataFiles.listIndex()));
}

void frmDataFiles::dataFiles_MouseDown(int button, int, float, float) {
  if (button != 2) return;
  if (!app.main().PrinterSw.value()) {
    app.msgBox("Turn `On` Printer check-box to print...", plat::mb::Information, " Printer check-box is Off");
    return;
  }
  if (app.msgBox("Print the files listing OK or Cancel", plat::mb::OKCancel + plat::mb::DefaultButton2,
                 " Print files list...") == plat::mb::OK) {
    plat::Printer& pr = app.p.printer;
    pr.print(text::space(6) + "Data file listing");
    pr.print("");
    for (int i = 0; i < dataFiles.listCount(); ++i) pr.print(" " + dataFiles.list(i));
    pr.endDoc();
  }
  if (app.msgBox("Write listing to {Files_Listing.txt}    OK or Cancel", plat::mb::OKCancel + plat::mb::DefaultButton2,
                 " Write files listing to text file...") == plat::mb::OK) {
    std::vector<std::string> lines;
    for (int i = 0; i < dataFiles.listCount(); ++i) lines.push_back(" " + dataFiles.list(i));
    if (!files::writeLinesAtomic(app.dataFile("Files_Listing.txt"), lines))
      app.msgBox("Files_Listing.txt could not be written.", plat::mb::Exclamation, " Write files listing to text file...");
  }
}

void frmDataFiles::Command1_Click() {
  if (auto* l = app.formIfLoaded<frmLogFiles>()) l->unload();
  unload();
}

void frmDataFiles::Command2_Click() {
  app.form<frmLogFiles>().show();
  Command1.setCaption("Done both");
}

void showFileBrowsers(App& app) {
  frmDataFiles& d = app.form<frmDataFiles>();
  d.show();
  d.Command1.setCaption("Done Both");
  app.p.doEvents();
  app.form<frmLogFiles>().show();
}

}  // namespace tov
