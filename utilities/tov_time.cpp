/*
 * Moves the UTC hour on the lines of a log file by a chosen number of hours. File1_Click reads a
 * log into ShiftLines together with a stamp of the file, takeOffset turns the box text into
 * HourOffset and enables Change, and Label7_Click writes the backup and then the shifted log. The
 * lines and the stamp have to be replaced together, since the stamp is what tells that the file is
 * still the one that was read.
 */
#include "utilities/tov_time.h"

#include <cctype>

#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace tov::tovtime {

namespace {
constexpr const char* kTitle = "Tov Time";
const char* kOffsetHint = " Hit the <Enter> key to input a value ";
}  // namespace

// Takes an optional sign and one or two digits, nothing else: "+5" gives 5 and "-05" gives -5,
// while "", "-", "025" and "25" give nothing.
std::optional<int> parseOffset(const std::string& s) {
  std::string t = text::trim(s);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size() || t.size() - i > 2) return std::nullopt;
  int v = 0;
  for (; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
    v = v * 10 + (t[i] - '0');
  }
  if (v > 24) return std::nullopt;
  return negative ? -v : v;
}

std::string shiftLine(const std::string& line, int offset) {
  if (line.size() < 22) return line;
  char a = line[20], b = line[21];
  if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b))) return line;
  int hour = (a - '0') * 10 + (b - '0');
  if (hour > 23) return line;
  // Hour 22 with +5 makes 27, wrapped to 3 and written "03"; hour 2 with -5 makes -3, wrapped to
  // 21. An offset beyond 24 either way could leave the range after one wrap.
  int h = hour + offset;
  if (h > 23) h -= 24;
  if (h < 0) h += 24;
  // Only the two hour digits change, so a date in the line stays as it was even when the hour
  // passes midnight.
  std::string out = line;
  out[20] = static_cast<char>('0' + h / 10);
  out[21] = static_cast<char>('0' + h % 10);
  return out;
}

// ---- About box -------------------------------------------------------------------

frmAbout::frmAbout(TovTime& t) : plat::Form(t.p, "frmAbout") {
  Load = [this] {
    setTop((platform().ws.screenHeight() - height()) / 2);
    setLeft((platform().ws.screenWidth() - width()) / 2);
    setCaption("Tov Time  v3.2");
  };
  cmdAbout.Click = [this] { unload(); };
  Image1.Click = [this] { unload(); };
}

void frmAbout::design() {
  setCaption("Tov Time  v3.2");
  move(0, 0, 6000, 2250);
  setBackColor(plat::colour::grey);
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  fraAbout.move(120, 0, 5670, 1335);
  fraAbout.setText("");
  fraAbout.setBackColor(plat::colour::grey);
  Image1.setContainer(&fraAbout);
  Image1.move(120, 240, 480, 480);
  Image1.setPicture("about");
  lblAbout.setContainer(&fraAbout);
  lblAbout.move(660, 150, 4890, 1110);
  lblAbout.setTransparent(true);
  lblAbout.setFont(plat::Font{"Arial", 9, true});
  cmdAbout.setText("OK");
  cmdAbout.move(2490, 1425, 975, 330);
  // Default and cancel together let both Enter and Escape close the box through cmdAbout.
  cmdAbout.setDefault(true);
  cmdAbout.setCancel(true);
}

// ---- the program --------------------------------------------------------------------

TovTime::TovTime(plat::Platform& pl, std::filesystem::path workFolder)
    : p(pl), folder(std::move(workFolder)), about(*this), main(*this) {}

void TovTime::start() { main.show(); }

// ---- the main window ------------------------------------------------------------------

frmUTC::frmUTC(TovTime& t) : plat::Form(t.p, "frmUTC"), prog(t) {
  Load = [this] { Form_Load(); };
  File1.Click = [this] { File1_Click(); };
  Text1.KeyPress = [this](int& k) {
    if (k == plat::key::Return) {
      // The key is set to 0 so that Return is used up here and not passed on to the text box.
      k = 0;
      takeOffset();
    }
  };
  Text1.LostFocus = [this] { takeOffset(); };
  Label7.Click = [this] { Label7_Click(); };
  Image1.Click = [this] { mExit_Click(); };
  mExit.Click = [this] { mExit_Click(); };
  mAbout.Click = [this] { mAbout_Click(); };
}

void frmUTC::design() {
  using namespace plat;
  setCaption("Tov Time    v3.2");
  move(0, 0, 10200, 6570);
  setBackColor(colour::grey);
  // The progress line of a shift is drawn on the window itself, in the strip
  // above the frame.
  setFont(Font{"Courier", 9, false});
  maxButton = false;
  mFile.setText("File");
  mSep1.setText("-");
  mAbout.setText("About...");
  mSep2.setText("-");
  mExit.setText("Exit");

  Frame1.move(120, 330, 9840, 5160);
  Frame1.setText("");
  Frame1.setBackColor(colour::grey);
  auto in = [this](Control& c, int l, int t, int w, int h) {
    c.setContainer(&Frame1);
    c.move(l, t, w, h);
  };
  auto heading = [](Control& c, const char* caption) {
    c.setText(caption);
    c.setBackColor(colour::green);
    c.setForeColor(colour::black);
    c.setAlignment(Align::Center);
    c.setBorder(true);
  };
  in(Label2, 180, 240, 6840, 285);
  heading(Label2, "Log Filename");
  in(LogWindow, 180, 600, 6840, 4380);
  LogWindow.setBackColor(colour::white);
  LogWindow.setFont(Font{"Courier", 9, false});
  LogWindow.setToolTip(" Manually change the date at midnight as necessary ");
  in(Label3, 7200, 240, 2460, 285);
  heading(Label3, "Select LOG file");
  in(File1, 7200, 600, 2460, 2700);
  File1.setBackColor(colour::white);
  File1.setToolTip(" Click a filename ");
  in(Label1, 7200, 3420, 2460, 285);
  heading(Label1, "Offset (Hrs.)");
  Label1.setToolTip(kOffsetHint);
  in(Text1, 7200, 3780, 1080, 315);
  Text1.setText("0");
  Text1.setBackColor(colour::white);
  Text1.setToolTip(kOffsetHint);
  in(Label7, 8460, 3780, 1200, 315);
  Label7.setText("Change");
  Label7.setAlignment(Align::Center);
  Label7.setBorder(true);
  // Change stays disabled until takeOffset accepts an offset other than 0.
  Label7.setEnabled(false);
  in(Image1, 8880, 4380, 480, 480);
  Image1.setPicture("exit");
  File1.setPattern("*.log");
  File1.setPath(prog.folder.string());
}

void frmUTC::Form_Load() {
  setTop((platform().ws.screenHeight() - height()) / 2);
  setLeft((platform().ws.screenWidth() - width()) / 2);
  LogWindow.setFontName("Courier");
}

void frmUTC::fillWindow() {
  LogWindow.clear();
  // The second line is shown blank, but ShiftLines keeps its text, so a shift writes it back
  // unchanged.
  for (int i = 0; i < ShiftLineCount(); ++i) LogWindow.addItem(i == 1 ? std::string() : ShiftLines[i]);
}

void frmUTC::File1_Click() {
  std::string name = File1.fileName();
  if (name.empty()) return;
  // The file is read into locals first, so a failed read leaves the log loaded before, its name
  // and its stamp as they were.
  std::vector<std::string> lines;
  auto file = files::resolve(prog.folder, name);
  std::error_code ec;
  files::Stamp stamp;
  if (!std::filesystem::is_regular_file(file, ec) || files::tryReadLines(file, lines, &stamp) != files::ReadResult::Ok) {
    platform().dialogs.msgBox(name + " could not be read.", plat::mb::Exclamation, kTitle);
    return;
  }
  LogWindow.clear();
  drawing().clear();
  LogWindow.setFontName("Courier");
  ShiftLogName = name;
  Label2.setCaption("LOG filename = " + text::lcase(name));
  ShiftLines = std::move(lines);
  ShiftStamp = stamp;
  fillWindow();
}

void frmUTC::changedOnDisk() {
  platform().dialogs.msgBox(ShiftLogName + " was changed on disk by another program (a QSO saved by the logger, say)" +
                                "\nsince it was read. It was not changed here; it is read again: click Change again.",
                            plat::mb::Exclamation, kTitle);
  // The file as it is now, in the window and in memory.
  const std::string name = ShiftLogName;
  std::vector<std::string> lines;
  files::Stamp stamp;
  // If this read fails, the old lines and the old stamp stay together, so the next Change is again
  // checked against the file as last read.
  if (files::tryReadLines(files::resolve(prog.folder, name), lines, &stamp) != files::ReadResult::Ok) return;
  ShiftLines = std::move(lines);
  ShiftStamp = stamp;
  fillWindow();
}

void frmUTC::takeOffset() {
  auto v = parseOffset(Text1.text());
  if (!v) {
    // Bad text leaves HourOffset alone, and the box goes back to showing the last accepted value.
    platform().dialogs.beep();
    Text1.setText(std::to_string(HourOffset));
    return;
  }
  HourOffset = *v;
  // An offset of 0 does not disable Change; Label7_Click returns early on it instead.
  if (HourOffset != 0) Label7.setEnabled(true);
}

void frmUTC::Label7_Click() {
  if (ShiftLogName.empty() || HourOffset == 0) return;
  auto& dlg = platform().dialogs;
  // The last four characters are taken to be the extension, in line with the *.log pattern:
  // "MYLOG.LOG" is copied to "MYLOG.BAK".
  std::string base = ShiftLogName.size() >= 4 ? ShiftLogName.substr(0, ShiftLogName.size() - 4) : ShiftLogName;
  auto bak = prog.folder / (base + ".BAK");
  auto log = files::resolve(prog.folder, ShiftLogName);

  // The sign goes into the words, so the number is drawn without it: -3 reads as 3 hours being
  // subtracted.
  int hours = HourOffset < 0 ? -HourOffset : HourOffset;
  plat::Surface& d = drawing();
  d.clear();
  d.tab(5);
  d.number(hours);
  d.text((HourOffset > 0 ? " hour(s) being added to times in " : " hour(s) being subtracted from times in ") +
         ShiftLogName);
  // A log the logger wrote to since it was read is not shifted from the old lines.
  if (!files::unchanged(log, ShiftStamp)) {
    changedOnDisk();
    return;
  }
  // The copy reaches the disk before the log is touched.
  if (const auto r = files::rewriteLines(bak, ShiftLines); r != files::WriteResult::Ok) {
    dlg.msgBox(bak.filename().string() + " could not be written (" + files::causeText(r) + "); " + ShiftLogName +
                   " was not changed.",
               plat::mb::Exclamation, kTitle);
    return;
  }
  // The shift works on a copy, so ShiftLines keeps the lines as read if the write fails. The first
  // two lines are left out of the shift.
  std::vector<std::string> shifted = ShiftLines;
  for (size_t i = 2; i < shifted.size(); ++i) shifted[i] = shiftLine(shifted[i], HourOffset);
  // The stamp is passed because the log can still change while the backup is being written; a
  // Changed result then leads to a new read.
  const auto r = files::rewriteLines(log, shifted, &ShiftStamp);
  if (r == files::WriteResult::Changed) {
    changedOnDisk();
    return;
  }
  if (r != files::WriteResult::Ok) {
    dlg.msgBox(ShiftLogName + " could not be written (" + files::causeText(r) + ") and was left as it was.",
               plat::mb::Exclamation, kTitle);
    return;
  }
  ShiftLines = std::move(shifted);
  fillWindow();
  // Disabled again so that a second click does not add the same hours twice; the next accepted
  // offset other than 0 enables it.
  Label7.setEnabled(false);
}

void frmUTC::mExit_Click() { platform().system.endProgram(0); }

void frmUTC::mAbout_Click() {
  // The About form is a member of TovTime and is reused each time, so its text is set here before
  // it is shown.
  auto& a = prog.about;
  a.lblAbout.setCaption(std::string("\n") + kTitle + "\n\n" + text::space(3) +
                        "Forgot to set your UTC Clock? Change the QSO" + "\n" + text::space(3) +
                        "times by x hours. Sorry, UTC hour change only !");
  a.show(true);
}

}  // namespace tov::tovtime
