/*
 * Runs the main window and the About box of TOVSORT and the actions behind their controls. The
 * main window works on one list, prog.calls, which is loaded when the window opens and replaced,
 * sorted or shortened by its buttons. A compile and a delete write the calls file at once; a sort
 * stays in memory until the Exit command, which writes the list when it is flagged as changed.
 * ScrOutput holds its own copy of the rows, so a row number is not an index into the list once
 * blank or filtered entries are left out.
 */
#include "tovsort/tovsort.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "tovsort/compile.h"

namespace tov::tovsort {

namespace {

constexpr const char* kProduct = "TOVSORT";
constexpr const char* kTitle = " Tov Sort";

// The break goes between the lines and not after the last, so an empty string in the list shows as
// a blank line.
std::string joined(std::initializer_list<const char*> lines) {
  std::string s;
  bool first = true;
  for (const char* l : lines) {
    if (!first) s += "\r\n";
    s += l;
    first = false;
  }
  return s;
}

}  // namespace

// ---- the About box -------------------------------------------------------------

frmAbout::frmAbout(TovSort& t) : plat::Form(t.p, "frmAbout"), prog(t) {
  Load = [this] {
    // Half of the room left over goes above the box, and likewise to its left below: a width of
    // 6600 on a screen of 15360 gives a left edge of 4380.
    setTop((platform().ws.screenHeight() - height()) / 2);
    setLeft((platform().ws.screenWidth() - width()) / 2);
    setCaption(" Tov Sort v3.2");
  };
  cmdAbout.Click = [this] { unload(); };
  Image2.Click = [this] { unload(); };
}

void frmAbout::design() {
  setCaption(" Tov Sort v3.2");
  move(0, 0, 6600, 2250);
  setBackColor(plat::colour::grey);
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  fraAbout.move(120, 0, 6270, 1335);
  fraAbout.setText("");
  fraAbout.setBackColor(plat::colour::grey);
  Image2.setContainer(&fraAbout);
  Image2.move(120, 240, 480, 480);
  Image2.setPicture("about");
  lblAbout.setContainer(&fraAbout);
  lblAbout.move(660, 150, 5490, 1110);
  lblAbout.setAlignment(plat::Align::Center);
  lblAbout.setTransparent(true);
  lblAbout.setFont(plat::Font{"Arial", 9, true});
  cmdAbout.setText("OK");
  cmdAbout.move(2790, 1425, 975, 330);
  cmdAbout.setDefault(true);
  cmdAbout.setCancel(true);
}

// ---- the program -----------------------------------------------------------------

TovSort::TovSort(plat::Platform& pl, std::filesystem::path workFolder)
    : p(pl), folder(std::move(workFolder)), about(*this), main(*this) {}

void TovSort::start() { main.show(); }

std::filesystem::path TovSort::callsFile() const { return files::resolve(folder, kCallsFile); }

// ---- the main window: design -------------------------------------------------------

frmQuillet::frmQuillet(TovSort& t) : plat::Form(t.p, "frmQuillet"), prog(t) {
  // Each handler keeps a bare `this`, so the form has to stay at one address while its controls
  // can still call back; TovSort holds it as a member.
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
  Resize = [this] { ActiveResize1.scaleControls(*this); };
  LogFile.Click = [this] { LogFile_Click(); };
  Files.Click = [this] { Files_Click(); };
  cmdDoIt.Click = [this] { cmdDoIt_Click(); };
  cmdReset.Click = [this] { cmdReset_Click(); };
  cmdSort.Click = [this] { cmdSort_Click(); };
  ScrOutput.Click = [this] { ScrOutput_Click(); };
  cmdDelete.Click = [this] { cmdDelete_Click(); };
  Check1.Click = [this] { Check1_Click(); };
  SixDigit.Click = [this] { SixDigit_Click(); };
  mSaveAs.Click = [this] { mSaveAs_Click(); };
  mExit.Click = [this] { mExit_Click(); };
  // The picture takes the same way out as the menu's Exit, with its write of a changed list.
  // Form_Unload on its own saves the layout and no calls.
  Image1.Click = [this] { mExit_Click(); };
  // The numbers are indexes into the table in helpText, so the order there and here must change
  // together.
  mWWL.Click = [this] { helpText(0); };
  mLoading.Click = [this] { helpText(1); };
  mMakeFile.Click = [this] { helpText(2); };
  mAbout.Click = [this] { mAbout_Click(); };
}

void frmQuillet::design() {
  using namespace plat;
  setCaption(" Tov Sort    v3.3");
  move(0, 0, 8400, 6960);
  // The progress lines of a compile are drawn on the window itself, in the
  // strip above the frame.
  setFont(Font{"Courier", 9, false});
  setBackColor(colour::grey);
  maxButton = false;

  mFile.setText("File");
  mSep.setText("-");
  mSaveAs.setText("Save As");
  mExit.setText(" Exit");
  mHelp.setText("Help");
  mWWL.setText("Include WWL");
  mLoading.setText("Loading multiple files");
  mMakeFile.setText("Make master data files");
  mAbout.setText(" About ...");

  Frame3D1.move(120, 330, 8040, 5220);
  Frame3D1.setText("Log Files Compiler");
  Frame3D1.setBackColor(colour::grey);
  Frame3D1.setFont(Font{"Arial", 9, true});
  // Positions count from the frame's corner, not the window's: Label2 has top 300, which is less
  // than the frame's own 330.
  auto in = [this](Control& c, int l, int t, int w, int h) {
    c.setContainer(&Frame3D1);
    c.move(l, t, w, h);
  };
  auto heading = [](Control& c, const char* caption, Colour back) {
    c.setText(caption);
    c.setBackColor(back);
    c.setForeColor(colour::black);
    c.setAlignment(Align::Center);
    c.setBorder(true);
  };

  in(Label2, 180, 300, 3720, 285);
  heading(Label2, "TOVCALLS.dat", colour::green);
  in(ScrOutput, 180, 600, 3720, 3060);
  ScrOutput.setBackColor(colour::white);
  ScrOutput.setFont(Font{"Courier", 9, false});
  in(Label4, 180, 3690, 3720, 285);
  heading(Label4, "No. Call Signs", colour::green);
  in(Numfiles, 180, 4020, 3720, 285);
  heading(Numfiles, "", colour::green);
  in(Label5, 180, 4350, 3720, 285);
  Label5.setText("");
  // Hidden until a compile shows the name of the log it is reading here.
  Label5.setVisible(false);
  Label5.setAlignment(Align::Center);
  in(Shape1, 4020, 300, 60, 4740);
  Shape1.setBackColor(colour::red);
  in(Label1, 4200, 300, 3660, 285);
  heading(Label1, "Select LOG File(s)", colour::yellow);
  in(LogFile, 4200, 600, 3660, 1560);
  LogFile.setBackColor(colour::white);
  in(Label3, 4200, 2220, 3660, 285);
  heading(Label3, "File(s) to Compile", colour::yellow);
  in(Files, 4200, 2520, 3660, 1140);
  Files.setBackColor(colour::white);
  in(Shape2, 4200, 3720, 3660, 45);
  Shape2.setBackColor(colour::red);
  in(SixDigit, 4200, 3840, 3660, 255);
  SixDigit.setText(" Include 4/6-digit WWL");
  in(Check1, 4200, 4140, 1860, 255);
  Check1.setText(" Show calls");
  // Enabled by ticking SixDigit, because this box narrows the view to entries long enough to carry
  // a locator.
  Check1.setEnabled(false);
  in(Image1, 7320, 4140, 480, 480);
  Image1.setPicture("exit");
  Image1.setToolTip("");

  cmdDelete.move(180, 5640, 1215, 375);
  cmdDelete.setText("Delete");
  // Off until a click in ScrOutput has chosen a row.
  cmdDelete.setEnabled(false);
  cmdSort.move(1560, 5640, 1215, 375);
  cmdSort.setText("Alpha Sort");
  cmdReset.move(4320, 5640, 1215, 375);
  cmdReset.setText("Reset");
  // Form_Load settles the starting state of this button; a finished compile turns it on.
  cmdReset.setEnabled(false);
  cmdDoIt.move(5700, 5640, 1215, 375);
  cmdDoIt.setText("OK");
  cmdDoIt.setEnabled(false);

  LogFile.setPattern("*.log");
  // Bare names go from this list to the compile, which looks them up in prog.folder, so both have
  // to use the same folder.
  LogFile.setPath(prog.folder.string());
}

// ---- start-up, close -----------------------------------------------------------------

void frmQuillet::Form_Load() {
  // The key and the flag must match those of SaveForm in Form_Unload.
  ActiveResize1.RestoreForm(kProduct, true, *this);
  auto file = prog.callsFile();
  files::touch(file);
  auto& calls = prog.calls.CallList;
  calls.clear();
  ScrOutput.setFontName("Courier");
  // An unreadable file is reported and the program goes on with an empty list. CallListChanged is
  // still false then, so leaving at once does not write that empty list over the file.
  if (!readCalls(file, calls)) {
    calls.clear();
    platform().dialogs.msgBox(file.string() + " could not be read.", plat::mb::Exclamation, kTitle);
  }
  for (const auto& e : calls) ScrOutput.addItem(e);
  showCount();
  // An index above 2 means at least four entries. LogFile_Click also reads this state to decide
  // whether to ask before it discards the list.
  cmdReset.setEnabled(prog.calls.LastCallIndex() > 2);
}

void frmQuillet::Form_Unload() { ActiveResize1.SaveForm(kProduct, true, *this); }

void frmQuillet::showCount() {
  // Counts the list and not the view, so blank entries and rows hidden by the filter are included.
  Label4.setCaption("No. Call Signs = " + std::to_string(prog.calls.LastCallIndex() + 1));
}


// Reports a failure to the user itself, so callers just need the result to decide how to go on:
// Exit keeps the program open, Save As leaves out its closing message, and the compile and the
// delete carry on with the list in memory.
bool frmQuillet::writeList(const std::filesystem::path& file, bool skipBlank) {
  if (writeCalls(file, prog.calls.CallList, skipBlank)) return true;
  platform().dialogs.msgBox(file.string() + " could not be written; the file was left as it was.",
                            plat::mb::Exclamation, kTitle);
  return false;
}

// ---- choosing logs -------------------------------------------------------------------

void frmQuillet::LogFile_Click() {
  std::string name = LogFile.fileName();
  if (name.empty()) return;
  // Reset being enabled doubles as the sign of a list worth asking about. Accepting turns it off
  // below, so further logs join the selection without the question. The index test adds the list
  // of exactly one entry, for which Form_Load leaves Reset off.
  if (cmdReset.enabled() || prog.calls.LastCallIndex() == 0) {
    int a = platform().dialogs.msgBox("Are you sure you want to make\na new [tovcalls.dat] file ?",
                                      plat::mb::OKCancel | plat::mb::Exclamation, kTitle);
    if (a == plat::mb::Cancel) return;
    // Empties the list in memory; the file keeps its contents until something is written.
    prog.calls.CallList.clear();
  }
  cmdReset.setEnabled(false);
  // A compile hides this button, so enabling it would not be enough for a second run.
  cmdDoIt.setVisible(true);
  cmdDoIt.setEnabled(true);
  // Lower case does no harm, since the compile finds files without regard to case. A log clicked
  // twice is listed and read twice, but its calls are already known the second time and add
  // nothing.
  Files.addItem(text::lcase(name));
  Numfiles.setCaption("Files selected " + std::to_string(Files.listCount()));
}

void frmQuillet::Files_Click() {
  // A click that leaves no row selected turns the compile off; choosing another log turns it on
  // again.
  if (Files.listIndex() < 0) cmdDoIt.setEnabled(false);
}

// ---- the compile ---------------------------------------------------------------------

void frmQuillet::cmdDoIt_Click() {
  auto& dlg = platform().dialogs;
  int n = Files.listCount();
  // With 160 logs, OK compiles the first 150. Cancel keeps the selection and enables Reset, which
  // can empty it.
  if (n > kMaxFiles) {
    int a = dlg.msgBox("150 files max exceeded.... Continue?", plat::mb::OKCancel | plat::mb::Exclamation,
                       " Re-select files?");
    if (a == plat::mb::Cancel) {
      cmdReset.setEnabled(true);
      return;
    }
    n = kMaxFiles;
  }
  // The filter refills the view from prog.calls, which does not hold the new entries until the
  // compile has ended.
  Check1.setEnabled(false);
  ScrOutput.clear();
  // Hidden before the compile starts, because the hooks below call doEvents and so let waiting
  // clicks be handled while it runs.
  cmdDoIt.setVisible(false);
  Numfiles.setCaption(std::to_string(n) + " files");
  // A copy, so that changes to the Files control during doEvents do not reach the running compile.
  // The cap above keeps `n` within the list's length.
  std::vector<std::string> names(Files.items().begin(), Files.items().begin() + n);
  Label5.setVisible(true);

  int row = 0;
  // The hooks refer to local variables of this function. That holds because compileLogs calls them
  // before it returns and does not keep them.
  CompileHooks hooks;
  hooks.fileStarted = [&](int i, int count, const std::string& name) {
    Numfiles.setCaption("File " + std::to_string(i) + " of " + std::to_string(count) + " files");
    Label5.setCaption(name);
    platform().doEvents();
  };
  hooks.cannotRead = [&](const std::string& name) {
    dlg.msgBox(name + " could not be read and is skipped.", plat::mb::Exclamation, kTitle);
  };
  hooks.limitReached = [&] { dlg.msgBox("Max 4000 calls, remainder ignored.", plat::mb::OKOnly, ""); };
  hooks.callAdded = [&](const std::string& call, int added) {
    plat::Surface& d = drawing();
    // Each call redraws the same line, so the previous call has to be wiped first.
    d.clear();
    d.tab(5);
    d.text(call + "   ");
    d.tab(20);
    d.number(added);
    d.text(" calls");
  };
  hooks.entryAdded = [&](const std::string& entry) {
    ScrOutput.addItem(entry);
    // Scrolling and event handling happen at every 20th entry instead of each one: 50 entries
    // cause two refreshes, at 20 and 40.
    if (++row == 20) {
      row = 0;
      ScrOutput.setListIndex(ScrOutput.listCount() - 1);
      platform().doEvents();
    }
  };
  CompileResult r = compileLogs(prog.folder, names, SixDigit.ticked(), hooks);
  // The log's name stays on show in one case: the call limit was reached in the last log.
  if (!r.limitReached || !r.limitInLastFile) Label5.setVisible(false);

  // Taken before the entries are moved into the list, as the count label still needs the number
  // afterwards.
  int added = static_cast<int>(r.entries.size());
  for (int i = 0; i < added; ++i) {  // the surface counts the entries as the file is written
    plat::Surface& d = drawing();
    d.clear();
    d.tab(5);
    d.number(i);
    d.tab(11);
    d.text("/");
    d.number(added);
    d.text(" calls");
  }
  // The compile replaces the former list and does not add to it.
  prog.calls.CallList = std::move(r.entries);
  writeList(prog.callsFile(), true);

  Label4.setCaption("No. Call Signs = " + std::to_string(added));
  drawing().clear();
  // Set even though the list has just been written, so Exit writes it again; if the write above
  // failed, that is another attempt.
  prog.calls.CallListChanged = true;
  Files.clear();
  // From here the next click on a log asks before the compiled list is discarded.
  cmdReset.setEnabled(true);
  platform().doEvents();
  Numfiles.setCaption(std::to_string(n) + " files compiled");
}

// ---- list edits ------------------------------------------------------------------------

void frmQuillet::cmdReset_Click() {
  auto& dlg = platform().dialogs;
  dlg.beep();
  if (dlg.msgBox("Are you sure you want to make\na new tovcalls.dat file ?", plat::mb::OKCancel, kTitle) !=
      plat::mb::OK)
    return;
  // Clears the list in memory and leaves the file alone. CallListChanged is not reset: if a
  // compile or a sort has set it, Exit writes the emptied list.
  prog.calls.CallList.clear();
  Numfiles.setCaption("");
  Files.clear();
  ScrOutput.clear();
  cmdDoIt.setEnabled(false);
  // With this off and the list empty, LogFile_Click starts a new selection without asking a second
  // time.
  cmdReset.setEnabled(false);
}

void frmQuillet::cmdSort_Click() {
  auto& calls = prog.calls.CallList;
  // std::string compares by unsigned character codes: "/" before digits,
  // digits before capitals, capitals before lower case.
  std::sort(calls.begin(), calls.end());
  Check1.setEnabled(false);
  ScrOutput.clear();
  ScrOutput.setFontName("Courier");
  // Blank entries sort to the front and are left out of the view, but they stay in the list and in
  // its count.
  for (const auto& e : calls)
    if (!blankEntry(e)) ScrOutput.addItem(e);
  drawing().clear();
  // The new order is not written here; this flag makes Exit do it.
  prog.calls.CallListChanged = true;
  // Refilling the view drops the row that Delete would have referred to.
  cmdDelete.setEnabled(false);
}

void frmQuillet::ScrOutput_Click() {
  cmdDelete.setEnabled(true);
  // Moving the focus is a convenience. If setFocus throws a RuntimeError it is ignored, and Delete
  // stays enabled for a click.
  if (cmdDelete.effectivelyVisible() && shown()) {
    try {
      cmdDelete.setFocus();
    } catch (const plat::RuntimeError&) {
    }
  }
}

void frmQuillet::cmdDelete_Click() {
  int row = ScrOutput.listIndex();
  if (row < 0) {
    cmdDelete.setEnabled(false);
    return;
  }
  // Read before removeItem, after which the same row number would stand for the following entry.
  std::string shownEntry = ScrOutput.list(row);
  auto& calls = prog.calls.CallList;
  // Searched by text, because row and list index differ in a filtered view: row 0 may be the sixth
  // entry of the list. If the text occurs twice, the first one goes.
  auto it = std::find(calls.begin(), calls.end(), shownEntry);
  ScrOutput.removeItem(row);
  // The view can still show rows of a list that LogFile_Click has emptied. Such a row just
  // disappears from the view, and the file is not written.
  if (it != calls.end()) {
    calls.erase(it);
    showCount();
    writeList(prog.callsFile(), false);
  }
  // Each deletion needs a fresh click on a row.
  cmdDelete.setEnabled(false);
}

// Length tells the two kinds of compiled entry apart: a bare call has at most 10 characters, while
// gridEntry pads to 13 before the locator. "K1ABC" has 5, and with "FN20" it has 17.
void frmQuillet::fillView(bool gridOnly) {
  ScrOutput.clear();
  for (const auto& e : prog.calls.CallList)
    if (!gridOnly || e.size() > 10) ScrOutput.addItem(e);
}

void frmQuillet::Check1_Click() { fillView(Check1.ticked()); }

void frmQuillet::SixDigit_Click() {
  if (SixDigit.ticked()) {
    Check1.setEnabled(true);
  } else {
    Check1.setEnabled(false);
    // The tick goes together with the choice, so the disabled box does not stay ticked.
    Check1.setValue(0);
  }
}

// ---- files -------------------------------------------------------------------------------

void frmQuillet::mSaveAs_Click() {
  Source.filter = "*.dta|*.dta|";
  Source.dialogTitle = " Save [ tovcalls.dat ] As...";
  Source.initDir = prog.folder.string();
  // Cleared so that the name from an earlier save cannot pass the test below.
  Source.fileName.clear();
  // The open dialog just supplies a name here; nothing is read from the chosen file.
  if (!Source.showOpen() || Source.fileName.empty()) return;
  // The chosen folder stays as it is; the file's own name is lower-cased so
  // that the logger's "*.dta" list finds it.
  std::filesystem::path chosen(Source.fileName);
  // A bare name belongs in the logging folder, whatever the process's current directory is.
  if (chosen.is_relative()) chosen = prog.folder / chosen;
  std::filesystem::path file = chosen.parent_path() / text::lcase(chosen.filename().string());
  // A path ending in a separator has no file name, so there is nothing to write to.
  if (file.filename().empty()) return;
  // Writes a copy, blank entries included. CallListChanged stays as it is, so Exit still writes a
  // changed list to the calls file.
  if (!writeList(file, false)) return;
  platform().dialogs.msgBox(file.string() + " saved", plat::mb::Information, " Done...");
}

void frmQuillet::mExit_Click() {
  // A list that cannot be written keeps the program open, so that it can be
  // saved under another name.
  if (prog.calls.CallListChanged && !writeList(prog.callsFile(), false)) return;
  // Unloading comes before the program ends so that Form_Unload can save the window's layout.
  unload();
  platform().system.endProgram(0);
}

// ---- help --------------------------------------------------------------------------------

void frmQuillet::helpText(int which) {
  // Built on the first call and kept for later ones. `which` is not checked and must be 0 to 2,
  // the values the help menu passes.
  static const struct {
    const char* title;
    std::string text;
  } texts[] = {
      {" Include 4 or 6-digit grid square",
       joined({"In selected contest logs you can also pull out", "the 4 or 6 digit WWL (grid square).", "",
               "To include the WWL in the data file, select the",
               "check-box. The 4/6-digit grid will be taken from",
               "logs that have a WWL as part of the exchange.", "",
               "Tovrik will only use data from the first column",
               "during the callsign partial search function."})},
      {" Loading multiple files - 150 max.",
       joined({"In addition to just clicking each file, you can",
               "select multiple files by clicking the first log file,", "then use the down arrow to select more."})},
      {" Make master data files - 3000 calls max....",
       joined({"Use this software to compile log files into multiple",
               "master callsign data files. These files will be",
               "used with Tovrik`s partial search function. After",
               "compiling logs, save the compiled file to a filename",
               "that tells you what the data file will be used for.", "",
               "Ex: pacc_mas.dta   or  cqww_mas.dta  etc."})},
  };
  platform().dialogs.msgBox(texts[which].text, plat::mb::OKOnly | plat::mb::Information, texts[which].title);
}

void frmQuillet::mAbout_Click() {
  auto& a = prog.about;
  // The text is set at each opening, as design gives this label none.
  a.lblAbout.setCaption(std::string("\n") + "Tov Sort" + "\n\n" + text::space(6) +
                        "LOG Compiler creates a 'good calls' file used by TOVRIK." + "\n" + text::space(7) +
                        "Is similar to Quillet used by ONDRELL and QQ ROVER.");
  a.show(true);
}

}  // namespace tov::tovsort
