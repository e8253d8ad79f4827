/*
 * Shows and prints parts of the county file, reading it afresh for each view. Start and the reset
 * commands list its US part up to the "More" line. A code typed into `findCounty`, or a double
 * click in the list, goes through `State` to sectionSearch, which finds that section and hands its
 * lines to the list; printing a section runs the same search again with the printer as receiver.
 * `More` records which kind of code the list holds, so later double clicks and print questions
 * depend on it. The window frame, the timers and the end of a print job come from SideForm.
 */
#include "utilities/counties/counties.h"

#include "platform/text.h"

namespace tov::counties {

using sideprog::atColumn;
using sideprog::forEachLine;

namespace {

constexpr const char* kFile = "counties.txt";

sideprog::FrameLayout frameLayout() {
  sideprog::FrameLayout s;
  // Also the key under which the window place is saved and restored, so changing it loses the
  // place a user has stored.
  s.product = "Counties";
  s.settingsApp = "QQ_Count";
  s.defaultFont = "8";
  s.listHeight = 3504;
  s.aboutCaption = "Counties v3.2";
  s.aboutText = "\r\n" + text::space(25) + "Counties Software\r\n\r\n" + text::space(5) +
                "US Counties listing by State. Running this software\r\n" + text::space(8) +
                "during a State QSO Party can be quite useful.";
  s.aboutInnerHeight = 2145;
  s.aboutButtonTop = 1680;
  s.helpTitle = " Counties";
  s.helpLines = {"Enter the 2-digit State or a 3-digit `More` designator to view.",
                 "You can also double click the [state line] in the data window.",
                 "",
                 "Change your laser printer to `Landscape` to print",
                 "any of the listings for use in a contest.",
                 "",
                 "Hit the <Esc> key to reset back to the normal screen.",
                 "",
                 "Exit using the upper right < X > to save the current",
                 "screen window position."};
  return s;
}

// Case matters, and a line shorter than four characters, even an empty one, simply compares as
// different.
bool isMoreLine(const std::string& line) { return line.compare(0, 4, "More") == 0; }
// Looks at the first four columns only, so an indented line counts as blank just as an empty one
// does. This is what closes a section in sectionSearch.
bool blankStart(const std::string& line) { return text::trim(text::left(line, 4)).empty(); }

}  // namespace

Counties::Counties(plat::Platform& p, sideprog::fs::path folder) : main(p, std::move(folder)) {}

MainForm::MainForm(plat::Platform& p, sideprog::fs::path folder) : sideprog::SideForm(p, std::move(folder), frameLayout()) {
  Load = [this] { Form_Load(); };
  // The reason for closing is known here but not in Unload, so it is kept in `closeMode_` until
  // Unload runs.
  QueryUnload = [this](int&, plat::UnloadMode mode) { closeMode_ = mode; };
  Unload = [this] {
    // Only the close box keeps the window place and the font size.
    if (closeMode_ != plat::UnloadMode::CloseBox) return;
    ActiveResize1.SaveForm(layout.product, true, *this);
    storeFont();
  };
  KeyDown = [this](int& code, int) {
    if (code == plat::key::Escape) USCounties();
  };
  // Typing and choosing from the drop-down share one handler; the flag tells them apart because
  // only typing can pass through an empty text.
  fonts.Change = [this] { fonts_Change(false); };
  fonts.Click = [this] { fonts_Change(true); };
  findCounty.KeyPress = [this](int& k) { findCounty_KeyPress(k); };
  Timer1.OnTimer = [this] { Timer1_Tick(); };
  Log.DblClick = [this] { Log_DblClick(); };
  Image1.Click = [this] { cmdExit_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  fAbout.Click = [this] { fAbout_Click(); };
  mHelp.Click = [this] { mHelp_Click(); };
  mReset.Click = [this] { USCounties(); };
  mUS.Click = [this] { USCounties(); };
  vMore.Click = [this] { showMore(); };
  mvStates.Click = [this] { showList("State abbreviations", "states.dat"); };
  mSect.Click = [this] { showList("ARRL Section abbreviations", "sections.dat"); };
  mPFile.Click = [this] { mPFile_Click(); };
  pDXCC.Click = [this] { pDXCC_Click(); };
}

void MainForm::design() {
  using namespace plat;
  setCaption("Counties     v3.2");
  move(1170, 2250, 9525, 5055);
  setFont(Font{"MS Sans Serif", 9.75, true});
  // Lets the window see Escape in KeyDown even while the entry box has the focus.
  keyPreview = true;
  // The values follow the member order of `Places`: label1, fonts, log, image1, label2, then the
  // font sizes, the tip and the hint text. Swapping two rows compiles but swaps two controls.
  designFrame({{120, 120, 1212, 252},
               {1200, 120, 732, 315},
               {120, 600, 9135, 3420},
               {8640, 0, 480, 480},
               {6720, 840, 1095, 255},
               {"8", "9", "10", "12"},
               " Hint: drag screen size down also ",
               "Label2"});
  Timer2.setInterval(0);
  Timer2.setEnabled(true);
  // The hint label lies under the list, and its timer never runs: it stays
  // hidden, as the first mouse move over the window would leave it.
  Label2.setVisible(false);

  findCounty.move(2160, 120, 852, 315);
  findCounty.setComboStyle(ComboStyle::Simple);
  findCounty.setFont(Font{"MS Sans Serif", 8.25, true});
  // Shown as a sample entry until Timer1, started in Form_Load, empties the box after one second.
  findCounty.setText("   PA");
  Country.move(3240, 120, 4692, 300);
  Country.setText(" US Counties  3,077 total");
  Country.setBackColor(0xFFFFC0);  // RGB (192, 255, 255)
  Country.setForeColor(colour::black);
  Country.setBorder(true);
  Country.setAlignment(Align::Center);

  ffile.setText("File");
  fAbout.setText("About...");
  mPFile.setText("Print File");
  pDXCC.setText("Print Counties");
  pDXCC.setEnabled(false);
  mSep.setText("-");
  cmdExit.setText("Exit");
  mUS.setText("US Counties");
  mvMore.setText("View");
  mSect.setText("ARRL sections");
  vMore.setText("More - Prov, Dist, etc.");
  mvStates.setText("States");
  mHelp.setText("Help");
  mBlank.setText(" ");
  mBlank.setEnabled(false);
  mReset.setText("<Esc> to reset");
  closeMode_ = UnloadMode::Code;
}

// ---- start, close, the frame ---------------------------------------------------------------

void MainForm::Form_Load() {
  ActiveResize1.RestoreForm(layout.product, true, *this);
  // Must come before ShowCountyFile, because resetList takes the list's font size from this text.
  fonts.setTextAlways(storedFont());
  ShowCountyFile();
  startTimer1();
  PrintFontSize();
}

void MainForm::cmdExit_Click() { platform().system.endProgram(0); }

// A fixed-pitch font is needed because atColumn places text by counting blanks. Both print
// commands call this again before their first line.
void MainForm::PrintFontSize() {
  auto& pr = platform().printer;
  pr.setFontName("Courier New");
  pr.setFontSize(10);
  pr.setFontBold(true);
  platform().doEvents();
}

void MainForm::fonts_Change(bool choice) {
  // While a new size is being typed the box may be empty for a moment; the list is then left as it
  // is.
  if (!choice && fonts.text().empty()) return;
  applyFontSize();
  ShowCountyFile();
}

void MainForm::Timer1_Tick() {
  findCounty.setText("");
  // The box may refuse the focus, for instance when showMore has disabled it. The error is
  // swallowed so that the timer is still switched off below; otherwise it would empty the box
  // again every second.
  try {
    findCounty.setFocus();
  } catch (const plat::RuntimeError&) {
  }
  Timer1.setEnabled(false);
}

// ---- the views -----------------------------------------------------------------------------------

void MainForm::ShowCountyFile() {
  // If the file cannot be opened, the list stays empty and the caption keeps its former text.
  resetList(false);
  int n = 0;
  forEachLine(file(kFile), [&](const std::string& line) {
    ++n;
    if (n == 1) Country.setCaption(text::trim(line));
    if (isMoreLine(line)) return false;
    if (n >= 3) Log.addItem(line);
    return true;
  });
  listFilled();
}

void MainForm::USCounties() {
  // Enabled first because showMore may have disabled the box, and the focus is set on it further
  // down.
  findCounty.setEnabled(true);
  ShowCountyFile();
  pDXCC.setCaption("Print Counties");
  pDXCC.setEnabled(false);
  More = 0;
  try {
    findCounty.setFocus();
  } catch (const plat::RuntimeError&) {
  }
}

void MainForm::sectionSearch(const std::string& code, const std::function<void(const std::string&)>& each) {
  int h = 0, e = 0, n = 0;
  forEachLine(file(kFile), [&](const std::string& line) {
    ++n;
    // Compares the trimmed first three columns, so "PA " matches "PA". Case counts, which is why
    // callers raise the code to upper case.
    if (text::trim(text::left(line, 3)) == code) h = n;
    if (h && n > h + 1 && blankStart(line)) {
      e = n;
      return false;
    }
    return true;
  });
  if (!h) return;
  n = 0;
  forEachLine(file(kFile), [&](const std::string& line) {
    ++n;
    // Drops the four columns of code and gap: "PA  Pennsylvania" gives " Pennsylvania".
    if (n == h) Country.setCaption(" " + text::mid(line, 5));
    if (e && n > h + 1 && n < e) each(line);
    return !e || n < e;
  });
}

void MainForm::getCounty() {
  pDXCC.setEnabled(true);
  std::string code = text::ucase(text::trim(State));
  // The length of the typed text picks the menu caption: "pa" gives "Print PA Counties", "ont"
  // gives "Print the ONT listing below". After a double click the box may be empty, and the
  // caption then stays as it was.
  size_t typed = findCounty.text().size();
  if (typed == 2)
    pDXCC.setCaption("Print " + code + " Counties");
  else if (typed > 2)
    pDXCC.setCaption("Print the " + code + " listing below");
  // Stored back in upper case because pDXCC_Click later searches with the same `State`.
  State = text::ucase(State);
  Log.clear();
  sectionSearch(State, [this](const std::string& l) { Log.addItem(l); });
  listFilled();
  try {
    findCounty.setFocus();
  } catch (const plat::RuntimeError&) {
  }
}

void MainForm::getMore() {
  pDXCC.setEnabled(true);
  pDXCC.setCaption("Print the " + text::ucase(text::trim(State)) + " listing below");
  State = text::ucase(State);
  Log.clear();
  // Trimmed because a double click takes three columns, and a two-letter code then carries a
  // trailing blank. No focus is set afterwards, as the entry box is disabled in this view.
  sectionSearch(text::trim(State), [this](const std::string& l) { Log.addItem(l); });
  listFilled();
}

void MainForm::showMore() {
  findCounty.setEnabled(false);
  pDXCC.setEnabled(false);
  Country.setCaption("More - Cantons, Provinces, Districts, etc.");
  // From here on Log_DblClick reads three-column codes and calls getMore.
  More = 1;
  resetList(false);
  int n = 0, m = 0;
  forEachLine(file(kFile), [&](const std::string& line) {
    ++n;
    if (isMoreLine(line)) m = n;
    if (m && n > m + 1) Log.addItem(line);
    return true;
  });
  listFilled();
}

void MainForm::showList(const std::string& title, const std::string& name) {
  Country.setCaption(title);
  resetList(true);
  Log.addItem(title);
  Log.addItem("");
  forEachLine(file(name), [this](const std::string& l) {
    Log.addItem(l);
    return true;
  });
  listFilled();
  // Leaves the More view, so a double click is again tested for a two-letter code, and the box
  // that showMore disabled is usable before it gets the focus.
  More = 0;
  findCounty.setEnabled(true);
  try {
    findCounty.setFocus();
  } catch (const plat::RuntimeError&) {
  }
}

void MainForm::findCounty_KeyPress(int k) {
  // Only Enter or the space bar starts a search; other keys just edit the text.
  if (k != plat::key::Return && k != plat::key::Space) return;
  State = findCounty.text();
  if (State.empty()) {
    USCounties();
    return;
  }
  getCounty();
  // Empties the box a second later, ready for the next code.
  startTimer1();
}

void MainForm::Log_DblClick() {
  int i = Log.listIndex();
  if (i < 0) return;
  std::string entry = Log.list(i);
  // Accepts only entries that look like a header. "PA  Pennsylvania" has blanks in columns 3 and 4
  // and opens PA; "Adams" has "am" there and is ignored. In the More view, column 4 alone must be
  // blank.
  if (More == 0 && text::mid(entry, 3, 2) == "  ") {
    State = text::left(entry, 2);
    getCounty();
  } else if (More == 1 && text::mid(entry, 4, 1) == " ") {
    State = text::left(entry, 3);
    getMore();
  }
}

// ---- printing ---------------------------------------------------------------------------------

void MainForm::mPFile_Click() {
  if (!confirm("Print the 13 pages of the file ... ?", " US County file printout")) return;
  PrintFontSize();
  auto& pr = platform().printer;
  // Stopping at the "More" line still counts as success; `ok` is false only when the file could
  // not be opened, and the print job is then dropped.
  bool ok = forEachLine(file(kFile), [&](const std::string& line) {
    if (isMoreLine(line)) return false;
    pr.print(atColumn(2, line));
    return true;
  });
  finishPrint(ok);
}

void MainForm::pDXCC_Click() {
  std::string question = More == 0 ? "Print the " + State + " Counties ... ?"
                                   : "Print the " + text::trim(State) + " Info ... ?";
  if (!confirm(question, State + " Counties printout")) return;
  PrintFontSize();
  auto& pr = platform().printer;
  // The heading is the caption of the current view, printed before the search below sets `Country`
  // again.
  pr.print(atColumn(10, Country.caption()));
  pr.print("");
  pr.print("");
  sectionSearch(text::trim(State), [&](const std::string& l) { pr.print(atColumn(2, l)); });
  finishPrint(true);
}

}  // namespace tov::counties
