/*
 * Holds what the list programs have in common: reading text files line by line, copying data files
 * at a first start, and a base window with its About box. A derived window passes a FrameLayout to
 * the constructor, calls designFrame from its own design(), and fills `Log` between resetList and
 * listFilled. The text of `fonts` is the shared state behind the list's font size: storedFont
 * supplies it at start, applyFontSize puts it into effect and storeFont keeps it. A print job
 * begins with confirm and ends with finishPrint.
 */
#include "utilities/frame/frame.h"

#include <fstream>

#include "platform/files.h"
#include "platform/text.h"
#include "tovrik_paths.h"

namespace tov::sideprog {

bool forEachLine(const fs::path& file, const std::function<bool(const std::string&)>& each) {
  // Binary mode keeps the line ends as they are in the file, so the loop below can tell CR, LF and
  // CR LF apart itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string line;
  int c;
  // True while the current line has characters but no line end yet. "A\nB" hands out A and B,
  // while "A\n" hands out A alone, with no empty line after it.
  bool any = false;
  while ((c = in.get()) != EOF) {
    any = true;
    if (c == '\r' || c == '\n') {
      // Takes the LF of a CR LF pair along, so the pair ends one line and not two.
      if (c == '\r' && in.peek() == '\n') in.get();
      // Still true when the reader stops early: the result speaks only of opening the file.
      if (!each(line)) return true;
      line.clear();
      any = false;
      continue;
    }
    line.push_back(static_cast<char>(c));
  }
  if (any) each(line);
  return true;
}

std::optional<int> fontSizeOf(const std::string& s) {
  std::string t = text::trim(s);
  // The length limit keeps the value at 99 or less, so the sum below cannot overflow. It also
  // turns down "007" and "9.5".
  if (t.empty() || t.size() > 2) return std::nullopt;
  int v = 0;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // "12" becomes 1, then 1 * 10 + 2 = 12.
    v = v * 10 + (ch - '0');
  }
  if (v < 1 || v > 72) return std::nullopt;
  return v;
}

// Column 10 gives nine blanks. Columns of 1 or less give none, since a negative count would turn
// into a huge string length.
std::string atColumn(int column, const std::string& t) { return std::string(column > 1 ? column - 1 : 0, ' ') + t; }

std::string cutMark(const std::string& line) {
  if (!line.empty() && line.back() == '!') return line.substr(0, line.size() - 1);
  return line;
}

// The length test comes first because size() - 4 would wrap around for a shorter line.
std::string last4(const std::string& line) { return line.size() > 4 ? line.substr(line.size() - 4) : line; }

fs::path shippedDataFolder(const fs::path& installed) { return installed.empty() ? fs::path(TOVRIK_DATA_DIR) : installed; }

void installMissing(const fs::path& logging, const fs::path& shipped, const std::vector<std::string>& names) {
  std::error_code ec;
  // Nothing to do when both paths name the same folder. With `ec` passed, a folder that does not
  // exist gives false here and not an exception.
  if (shipped.empty() || fs::equivalent(shipped, logging, ec)) return;
  for (const auto& name : names) {
    if (files::exists(logging, name)) continue;
    auto from = files::resolve(shipped, name);
    // A shipped file that is missing is passed over silently. The copy takes the name as found in
    // the shipped folder, which may differ in case from the one asked for.
    if (fs::is_regular_file(from, ec)) files::copyFile(from, logging / from.filename());
  }
}

// ---- the About box ----------------------------------------------------------------

frmAbout::frmAbout(plat::Platform& p, const FrameLayout& s) : plat::Form(p, "frmAbout"), layout(s) {
  Load = [this] {
    // Centred from the box's own height, which depends on the layout and so differs between
    // programs.
    setTop((platform().ws.screenHeight() - height()) / 2);
    setLeft((platform().ws.screenWidth() - width()) / 2);
  };
  cmdAbout.Click = [this] { unload(); };
  Image1.Click = [this] { unload(); };
}

void frmAbout::design() {
  using namespace plat;
  setCaption(layout.aboutCaption);
  // Inner size plus the fixed border and the caption bar.
  move(0, 0, 5280 + 90, layout.aboutInnerHeight + 390);
  setBackColor(colour::grey);
  setFont(Font{"MS Sans Serif", 8.25, true});
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  controlBox = false;
  fraAbout.move(120, 120, 5055, 1455);
  fraAbout.setText("");
  fraAbout.setBackColor(colour::grey);
  fraAbout.setFont(Font{"Arial", 9.75, true});
  Image1.setContainer(&fraAbout);
  // Measured inside the frame: 4440 + 480 = 4920, just within its width of 5055.
  Image1.move(4440, 195, 480, 480);
  Image1.setPicture("about");
  lblAbout.setContainer(&fraAbout);
  lblAbout.move(0, 120, 4400, 1300);
  lblAbout.setAutoSize(true);
  lblAbout.setTransparent(true);
  lblAbout.setFont(Font{"Arial", 9.75, true});
  cmdAbout.setText("OK");
  cmdAbout.move(2160, layout.aboutButtonTop, 972, 372);
  // Enter and Escape both press OK, which matters because the box has no control box to close it
  // with.
  cmdAbout.setDefault(true);
  cmdAbout.setCancel(true);
}

// ---- the frame ------------------------------------------------------------------------

SideForm::SideForm(plat::Platform& p, fs::path f, FrameLayout s)
    : plat::Form(p, "MainForm"), folder(std::move(f)), layout(std::move(s)), about(p, layout) {
  Resize = [this] { ActiveResize1.scaleControls(*this); };
  Timer2.OnTimer = [this] { Timer2_Tick(); };
  MouseMove = [this](int, int, float, float) { surfaceMouseMove(); };
}

fs::path SideForm::file(const std::string& name) const { return files::resolve(folder, name); }

void SideForm::designFrame(const Places& pl) {
  using namespace plat;
  // Each row holds left, top, width and height, in that order.
  auto at = [](Control& c, const int* r) { c.move(r[0], r[1], r[2], r[3]); };
  at(Label1, pl.label1);
  Label1.setText("Font Size");
  Label1.setAlignment(Align::Center);
  Label1.setFont(Font{"MS Sans Serif", 8.25, true});
  at(fonts, pl.fonts);
  fonts.setComboStyle(ComboStyle::DropDown);
  fonts.setFont(Font{"MS Sans Serif", 8.25, true});
  // Cleared before filling, so that a second layout does not double the entries.
  fonts.clear();
  for (const auto& i : pl.fontItems) fonts.addItem(i);
  fonts.setText("8");
  fonts.setToolTip(pl.fontsTip);
  at(Log, pl.log);
  Log.setFont(Font{"Courier New", 9.75, true});
  Log.setLetterSearch(true);  // a typed letter goes to the next entry beginning with it
  Log.clear();
  at(Image1, pl.image1);
  Image1.setPicture("exit");
  Image1.setToolTip(" Exit ");
  at(Label2, pl.label2);
  Label2.setText(pl.label2Text);
  Label2.setBackColor(colour::lightYellow);
  Label2.setBorder(true);
  Label2.setAlignment(Align::Center);
  Label2.setFont(Font{"MS Sans Serif", 8.25, true});
  // Only prepared here; it runs once startTimer1 switches it on.
  Timer1.setInterval(1000);
  Timer1.setEnabled(false);
}

void SideForm::applyFontSize() {
  // With a text such as "1x" the list keeps the size it had.
  if (auto n = fontSizeOf(fonts.text())) Log.setFontSize(*n);
}

void SideForm::resetList(bool setLeft) {
  Log.setVisible(true);
  Log.clear();
  Log.setHeight(layout.listHeight);
  applyFontSize();
  if (setLeft) Log.setLeft(120);
}

void SideForm::listFilled() {
  if (Log.listCount() > 0) Log.setTopIndex(0);
}

std::string SideForm::storedFont() {
  return platform().settings.get(layout.settingsApp, "Options", "Font", layout.defaultFont);
}

// Uses the same keys as storedFont, so the two must change together. The text is stored unchecked;
// an unusable one is ignored by applyFontSize at the next start.
void SideForm::storeFont() { platform().settings.save(layout.settingsApp, "Options", "Font", fonts.text()); }

void SideForm::startTimer1() {
  // Switched off first so that a running timer starts over: an entry made 0.8 seconds after the
  // last one still gets its full second.
  Timer1.setEnabled(false);
  Timer1.setInterval(1000);
  Timer1.setEnabled(true);
}

bool SideForm::confirm(const std::string& question, const std::string& title) {
  return platform().dialogs.msgBox(question, plat::mb::OKCancel, title) == plat::mb::OK;
}

void SideForm::finishPrint(bool ok) {
  // A printout whose data could not be read is abandoned, so that nothing
  // half-printed is left for the next one.
  if (ok)
    platform().printer.endDoc();
  else
    platform().printer.killDoc();
}

void SideForm::fAbout_Click() {
  about.load();
  about.lblAbout.setCaption(layout.aboutText);
  about.show(true);
}

void SideForm::mHelp_Click() {
  std::string t;
  // The break goes in front of every line but the first, so the text has none at its end.
  for (size_t i = 0; i < layout.helpLines.size(); ++i) t += (i ? "\r\n" : "") + layout.helpLines[i];
  platform().dialogs.msgBox(t, plat::mb::Information, layout.helpTitle);
}

void SideForm::surfaceMouseMove() {
  // The hint text is emptied as well as hidden, so a later Timer2 tick has no words left to show.
  if (!Label2.text().empty()) Label2.setCaption("");
  Label2.setVisible(false);
  Timer2.setEnabled(false);
}

void SideForm::Timer2_Tick() {
  Label2.setVisible(true);
  // Switches itself off, so the hint is brought up once per start of the timer.
  Timer2.setEnabled(false);
}

}  // namespace tov::sideprog
