/*
 * Builds and runs the CW set-up window, the keying-port window and the amplifier and tuner tables.
 * Each constructor wires the control events to methods, design() lays the controls out, and the
 * load or open step fills them from the saved options or files. CWSetup hands its choices on to
 * keyers::Keyers, while ConfigScrn writes the port choice into app.st and shows it on CWSetup's
 * Label16. Loading CWSetup converts old keyer files before it asks Keyers to load one, and that
 * order must stay. SettingsTable holds what Linear and Tuner share and keeps its own file, apart
 * from the options.
 */
#include "logger/keyers/keyer_forms.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>

#include "logger/core/app.h"
#include "logger/core/guard.h"
#include "logger/core/state.h"
#include "logger/keyers/keyers.h"
#include "logger/shell/help.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace {
using namespace plat;

// The bytes run blue, green, red from the high end, so 0xFFFF00 is cyan here and not yellow.
constexpr Colour kCyan = 0xFFFF00;     // &H00FFFF00&
constexpr Colour kGreen = 0x00FF00;    // &H0000FF00&
constexpr Colour kWindow = 0x80000005;  // the system's window colour

// Gives one control its caption, place and optional colour and centring. 0xFFFFFFFF stands for "no
// colour given" and leaves the control's own background, so a call that wants only the centring
// has to pass it explicitly.
void setUp(Form&, Control& c, const char* caption, int l, int t, int w, int h, Colour back = 0xFFFFFFFF,
           bool centred = false) {
  c.setCaption(caption);
  c.move(l, t, w, h);
  if (back != 0xFFFFFFFF) c.setBackColor(back);
  if (centred) c.setAlignment(Align::Center);
}
}  // namespace

// ---- CWSetup ------------------------------------------------------------------------

CWSetup::CWSetup(App& a) : Form(a.p, "CWSetup"), app(a) {
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
  // Both events run the same check, so the value is tested while it is edited and once more when
  // the box is left.
  SpConstant.Change = [this] { SpConstant_Change(); };
  SpConstant.LostFocus = [this] { SpConstant_Change(); };
  SpConstant.GotFocus = [this] { speedConstantNote(); };
  Label26.Click = [this] { speedConstantNote(); };
  FKeyHelp.Click = [this] {
    app.p.doEvents();
    app.mod<shell::Help>().topicHelp(310, "CW <F1> thru <F3> setup");
    app.p.doEvents();
  };
  Check3D1.Click = [this] { Check3D1_Click(); };
  Check3D2.Click = [this] { Check3D2_Click(); };
  Repeat.Click = [this] { Repeat_Click(); };
  Combo1.Change = [this] { Combo1_Change(); };
  Combo2.Change = [this] { Combo2_Change(); };
  cmdCal.Click = [this] { app.mod<keyers::Keyers>().CalibrateSpeed(); };
  cmdTest.Click = [this] { app.mod<keyers::Keyers>().TestTransmission(); };
  Label27.Click = [this] { app.mod<keyers::Keyers>().TuneToggle(); };
  // Each row pairs a key label with its message label, in the order F1 to F7. The label numbers do
  // not follow the keys (F7 has Label14 and Label13), so this table must agree with the one in
  // design().
  plat::Label* rows[7][2] = {{&Label21, &Label24}, {&Label2, &Label7},   {&Label3, &Label9},  {&Label4, &Label10},
                             {&Label5, &Label11},  {&Label6, &Label12}, {&Label14, &Label13}};
  // r is captured by value because the handlers run long after the loop has ended. Row 0 opens the
  // editor for F1, row 6 the one for F7, from either label of the row.
  for (int r = 0; r < 7; ++r)
    for (auto* l : rows[r]) l->Click = [this, r] { guarded([&] { editMessage(r + 1); }); };
  cmdSpeed.Click = [this] { guarded([&] { cmdSpeed_Click(); }); };
  Label15.Click = [this] { guarded([&] { cmdSpeed_Click(); }); };
  cmdWeight.Click = [this] { guarded([&] { cmdWeight_Click(); }); };
  Label20.Click = [this] { guarded([&] { cmdWeight_Click(); }); };
  Command2.Click = [this] { guarded([&] { Command2_Click(); }); };
  burst.Click = [this] { guarded([&] { burst_Click(); }); };
  Label25.Click = [this] { guarded([&] { burst_Click(); }); };
  Command1.Click = [this] { guarded([&] { Command1_Click(); }); };
  cmdOK.Click = [this] { guarded([&] { cmdOK_Click(); }); };
  Label18.Click = [this] { showFileList(); };
  Label19.Click = [this] { showFileList(); };
  File1.Click = [this] { guarded([&] { File1_Click(); }); };
  cmdCom.Click = [this] { cmdCom_Click(); };
  Label16.Click = [this] { cmdCom_Click(); };
  KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
  KeyPress = [this](int& k) { Form_KeyPress(k); };
  // The close box saves as OK does; the window then unloads, which closes
  // its port, and the next use loads it again.
  QueryUnload = [this](int&, plat::UnloadMode mode) {
    if (mode == plat::UnloadMode::CloseBox) guarded([&] { app.mod<keyers::Keyers>().SaveKeyerFile(); });
  };
}

void CWSetup::design() {
  setCaption(" CW Setup");
  place(*this, 0, 0, 6975, 6375);
  setBackColor(colour::grey);
  setFontBold(true);
  keyPreview = true;
  setUp(*this, FKeyHelp, "Help", 480, 480, 825, 330);
  setUp(*this, Label18, "Load Config file", 1440, 480, 1575, 255, kCyan, true);
  setUp(*this, Label19, "filename", 3000, 480, 1800, 255, kGreen, true);
  setUp(*this, File1, "", 3000, 720, 1800, 615);
  File1.setPattern("*.kyr");
  File1.setVisible(false);
  // File2 is never meant to be seen here: it serves Form_Load as the list of the old ".cnf" files
  // in the data folder.
  setUp(*this, File2, "", 240, 480, 1335, 285);
  File2.setPattern("*.cnf");
  File2.setVisible(false);
  setUp(*this, Label1, "F-Key", 120, 960, 615, 255, kGreen, true);
  setUp(*this, Label8, "Messages sent with F-Keys", 840, 960, 4215, 255, kGreen, true);
  struct Row {
    Label* key;
    const char* keyCaption;
    Label* message;
    const char* messageCaption;
    int top;
    Colour back;
  } rows[] = {{&Label21, "F1", &Label24, "Label24", 1440, colour::white},
              {&Label2, "F2", &Label7, "Label7", 2070, colour::white},
              {&Label3, "F3", &Label9, "Label9", 2760, kWindow},
              {&Label4, "F4", &Label10, "Label10", 3480, kWindow},
              {&Label5, "F5", &Label11, "Label11", 3960, kWindow},
              {&Label6, "F6", &Label12, "Label12", 4440, kWindow},
              {&Label14, "F7", &Label13, "Label13", 4920, kWindow}};
  for (const auto& r : rows) {
    setUp(*this, *r.key, r.keyCaption, 120, r.top, 615, 255, kGreen, true);
    setUp(*this, *r.message, r.messageCaption, 840, r.top, 4215, 255, r.back);
  }
  setUp(*this, cmdSpeed, "CW Speed", 5400, 480, 1215, 255, kWindow);
  setUp(*this, Label15, "20", 5760, 720, 495, 255, kCyan, true);
  setUp(*this, cmdWeight, "Weight", 5280, 1080, 1212, 252, kWindow);
  cmdWeight.setToolTip(" Usually around 1.05-1.15 ");
  setUp(*this, Command2, "Def", 6360, 1080, 492, 252);
  Command2.setToolTip(" Usually around 1.05-1.15 ");
  setUp(*this, Label20, "1.15", 5640, 1320, 735, 255, kCyan, true);
  setUp(*this, burst, "Burst Speed", 5400, 1725, 1212, 315);
  setUp(*this, Label25, "40", 5760, 2040, 495, 255, kCyan, true);
  setUp(*this, Label26, "Speed Constant", 5280, 2400, 1455, 255, 0xFFFFFFFF, true);
  setUp(*this, SpConstant, "1000", 5520, 2640, 972, 315);
  for (const char* v : {"500", "1000", "2000", "2500", "3000", "3500", "4000", "4500"}) SpConstant.addItem(v);
  setUp(*this, cmdCom, "COM Port", 5400, 3120, 1215, 375, kWindow);
  setUp(*this, Label16, "COM1", 5400, 3480, 1215, 255, kCyan, true);
  setUp(*this, Label17, "Delay (sec.)", 5040, 3960, 1215, 255, kCyan, true);
  setUp(*this, Combo1, "0", 6240, 3960, 396, 315, colour::white);
  Combo1.setComboStyle(ComboStyle::Simple);
  setUp(*this, Repeat, "<F5> Repeat", 5160, 4200, 1575, 315, colour::grey);
  setUp(*this, Label27, "TX Tune", 5250, 4515, 1545, 270, kGreen, true);
  setUp(*this, Label22, "Beacon Mode", 5040, 4920, 1335, 255, kCyan, true);
  setUp(*this, Check3D1, "On", 6360, 4920, 615, 255, colour::grey);
  setUp(*this, Label23, "Key Down (sec.)", 4920, 5160, 1575, 255, kGreen, true);
  setUp(*this, Combo2, "0", 6480, 5160, 396, 315);
  Combo2.setComboStyle(ComboStyle::Simple);
  setUp(*this, cmdOK, "OK", 360, 5520, 975, 375, kWindow);
  cmdOK.setToolTip(" Saves current keyer config file also ");
  setUp(*this, Command1, "Save As", 1560, 5520, 975, 375, kWindow);
  Command1.setToolTip(" Save the keyer file ");
  setUp(*this, cmdTest, "Test CW", 3000, 5520, 975, 375, kWindow);
  cmdTest.setToolTip(" See if CW stuff works ");
  setUp(*this, cmdCal, "Calibrate", 4440, 5520, 975, 375, kWindow);
  cmdCal.setToolTip(" Calibrates CW speed to your PC`s processor speed ");
  setUp(*this, Check3D2, "PTT", 5880, 5640, 855, 255, colour::grey);
  // Label26 is left without a border; every other label of the window gets one, so a label added
  // later is framed too.
  for (Control* c : controls())
    if (c->kind() == Kind::Label && c != &Label26) c->setBorder(true);
}

// Runs in a fixed order: the speed constant first, then the default file's name, then the
// conversion of old files, and last the load of the keyer file. LoadKeyerFile comes after the
// conversion so that the ".kyr" twins are already there.
void CWSetup::Form_Load() {
  auto& ws = platform().ws;
  move((ws.screenWidth() - width()) / 2, (ws.screenHeight() - height()) / 2);
  auto& st = app.st;
  auto& o = st.ControlOptions;
  auto& k = app.mod<keyers::Keyers>();
  // An option never saved becomes "1000" in the options themselves, not just in the box, so the
  // conversion two lines down has a number to work on.
  if (o[kOptCWCalibration].empty()) o[kOptCWCalibration] = "1000";
  SpConstant.setText(o[kOptCWCalibration]);
  guarded([&] { k.SpeedConstant = text::cInt(text::val(o[kOptCWCalibration])); });

  // An old ".cnf" keyer file named in "key_DEFA.ULT" is named by its ".kyr"
  // twin, which the conversion below makes.
  const auto defaults = app.dataFile("key_DEFA.ULT");
  // Touched before it is read; the size test below then tells an empty file from one that names a
  // keyer file. With an empty one KeyerFileName stays as it was and nothing is rewritten.
  files::touch(defaults);
  std::vector<std::string> lines;
  files::tryReadLines(defaults, lines);
  if (files::size(defaults) != 0) {
    st.KeyerFileName = keyers::defaultFileItem(lines);
    if (text::endsWith(st.KeyerFileName, ".cnf")) {
      // Swaps the last four characters, so "contest.cnf" becomes "contest.kyr", and writes the
      // name back in double quotes.
      std::string kyr = st.KeyerFileName.substr(0, st.KeyerFileName.size() - 4) + ".kyr";
      files::writeLinesAtomic(defaults, {"\"" + kyr + "\""});
    }
  }
  // Setting the path points both lists at the data folder. File1 is refreshed only after the loop,
  // because the conversions create ".kyr" files that its list should show.
  File2.setPath(st.DataFolder.string());
  File1.setPath(st.DataFolder.string());
  for (const auto& name : File2.items()) changeFilename(text::ucase(name));
  File1.refresh();
  k.LoadKeyerFile();
}

// The serial port belongs to this window, so unloading the window closes it.
void CWSetup::Form_Unload() { guarded([&] { Comm1.setPortOpen(false); }); }

// Splits every line of the old file at its commas, writes one item per line to the ".kyr" file and
// then deletes the old one. Each early return comes before the deletion, so a file that could not
// be converted stays on the disk. As an example, the line "CQ, TEST",20 gives two items: the
// quoted text with its comma kept, and the number 20.
void CWSetup::changeFilename(const std::string& oldName) {
  const auto from = files::resolve(app.st.DataFolder, oldName);
  std::vector<std::string> lines;
  if (files::tryReadLines(from, lines) != files::ReadResult::Ok) return;
  text::dropControlChars(lines);
  // Items as written: quoted ones stay text, bare numbers stay numbers; an
  // empty line is an empty text, so the items after it keep their places.
  std::vector<std::string> out;
  for (const auto& line : lines) {
    size_t i = 0, n = line.size();
    // The test is <= so that an empty line still runs once and gives an empty text, and a comma at
    // the end of a line gives one empty item after it. Setting i to n + 1 is what ends the loop.
    while (i <= n) {
      while (i < n && line[i] == ' ') ++i;
      if (i < n && line[i] == '"') {
        size_t close = line.find('"', i + 1);
        // Without a closing quote the text runs to the end of the line.
        if (close == std::string::npos) close = n;
        out.push_back("\"" + line.substr(i + 1, close - i - 1) + "\"");
        // The search for the comma starts behind the closing quote, so commas inside the text do
        // not split it. Anything between the quote and the next comma is dropped.
        size_t comma = line.find(',', std::min(close + 1, n));
        i = comma == std::string::npos ? n + 1 : comma + 1;
      } else {
        size_t comma = line.find(',', i);
        size_t end = comma == std::string::npos ? n : comma;
        // A bare item loses the blanks around it, while a quoted one keeps them. If what is left
        // is not a number, it is put in quotes as text.
        std::string item = text::trim(line.substr(i, end - i));
        out.push_back(text::isNumeric(item) ? text::formatNumber(text::val(item)) : "\"" + item + "\"");
        i = comma == std::string::npos ? n + 1 : comma + 1;
      }
    }
  }
  // The count is taken over the whole file, and 25 items still pass. Nothing has been written at
  // this point.
  if (out.size() > 25) return;
  const std::string lower = text::lcase(oldName);
  // Guards the subtraction below: size() is unsigned, so a shorter name would wrap round to a huge
  // length instead of going negative.
  if (lower.size() < 4) return;
  const auto to = app.dataFile(lower.substr(0, lower.size() - 4) + ".kyr");
  // The old file may go only once the new one is written; with the two steps swapped, a failed
  // write would lose the messages.
  if (!files::writeLinesAtomic(to, out)) return;
  // With the error code, a removal that fails does not throw. The old file then stays and is
  // converted again at the next load.
  std::error_code ec;
  std::filesystem::remove(from, ec);
}

void CWSetup::SpConstant_Change() {
  // A number that does not fit the 16-bit constant counts as none.
  const double v = text::val(SpConstant.text());
  // Tests the rounded value before cInt gets it: 32767.4 rounds to 32767 and passes, 32767.5
  // rounds to 32768 and is refused. Zero is refused as well. In each refused case the box is put
  // back to 1000.
  if (v == 0 || std::round(v) < -32768 || std::round(v) > 32767) {
    SpConstant.setText("1000");
    return;
  }
  auto& k = app.mod<keyers::Keyers>();
  guarded([&] { k.SpeedConstant = text::cInt(text::val(SpConstant.text())); });
  // The option keeps the text as typed; Form_Load puts it back into the box and converts it anew.
  app.st.ControlOptions[kOptCWCalibration] = SpConstant.text();
}

void CWSetup::speedConstantNote() {
  app.msgBox(
      "This constant is used to put the CW calibration in a useful range.\r\n"
      "Processor speeds >1GHz may produce irratic sounding CW.\r\n"
      "Try increasing the value until the CW sounds OK. You must\r\n"
      "do a calibration after each change before testing it.",
      plat::mb::Exclamation, " PC processor speed Constant");
}

// Keyers keeps the switch as 1 or 0, and the box shows the state twice, by its caption and by red
// or black text. The PTT and repeat boxes below work alike but keep their captions.
void CWSetup::Check3D1_Click() {
  auto& k = app.mod<keyers::Keyers>();
  const bool on = Check3D1.value() == 1;
  k.BeaconOn = on ? 1 : 0;
  Check3D1.setCaption(on ? "On" : "Off");
  Check3D1.setForeColor(on ? colour::red : colour::black);
}

void CWSetup::Check3D2_Click() {
  auto& k = app.mod<keyers::Keyers>();
  const bool on = Check3D2.value() == 1;
  k.CwPttOn = on ? 1 : 0;
  Check3D2.setForeColor(on ? colour::red : colour::black);
}

void CWSetup::Repeat_Click() {
  auto& k = app.mod<keyers::Keyers>();
  const bool on = Repeat.value() == 1;
  k.RepeatOn = on ? 1 : 0;
  Repeat.setForeColor(on ? colour::red : colour::black);
}

void CWSetup::Combo1_Change() {
  // While the box is being edited it may be empty or hold half a number; the last good delay then
  // stays in force.
  if (Combo1.text().empty() || !text::isNumeric(Combo1.text())) return;
  guarded([&] { app.mod<keyers::Keyers>().RepeatDelaySeconds = text::cInt(text::val(Combo1.text())); });
}

void CWSetup::Combo2_Change() {
  if (Combo2.text().empty() || !text::isNumeric(Combo2.text())) return;
  guarded([&] { app.mod<keyers::Keyers>().BeaconIdSeconds = text::cInt(text::val(Combo2.text())); });
}

// ---- ConfigScrn ------------------------------------------------------------------------

ConfigScrn::ConfigScrn(App& a) : Form(a.p, "ConfigScrn"), app(a) {
  // The buttons are registered under their own indexes, 1 to 7, and the same number is what
  // ComPort_Click stores as KeyingPort. k is copied into each handler, since b changes with the
  // loop.
  for (OptionButton* b : {&ComPort1, &ComPort2, &ComPort3, &ComPort4, &ComPort5, &ComPort6, &ComPort7}) {
    ComPort.add(*b);
    const int k = b->index();
    b->Click = [this, k] { ComPort_Click(k); };
  }
  Load = [this] { Form_Load(); };
  SwapCom.Click = [this] { SwapCom_Click(); };
  Addres.Change = [this] { Addres_Change(); };
  Addres.LostFocus = [this] { Addres_Change(); };
  otherPortName.LostFocus = [this] { otherPortName_LostFocus(); };
  otherPortAddress.LostFocus = [this] { otherPortAddress_LostFocus(); };
  K1ELcomPort.LostFocus = [this] { K1ELcomPort_LostFocus(); };
  OKButton.Click = [this] { OKButton_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  // Until its OK the window closes only through OK: the close box is refused.
  QueryUnload = [this](int& cancel, UnloadMode mode) {
    if (ConfigScrnPending && mode == UnloadMode::CloseBox) cancel = 1;
  };
}

void ConfigScrn::design() {
  setCaption("Communication Settings");
  place(*this, 2520, 1920, 3900, 4875);
  fixedBorder = true;
  setBackColor(colour::grey);
  setFontBold(true);
  setUp(*this, Frame1, "Com Ports", 0, 15, 3900, 4860);
  setUp(*this, Label4, "Real COMs", 435, 315, 1000, 255);
  Label4.setForeColor(colour::blue);
  const char* names[] = {"Com1", "Com2", "Com3", "Com4"};
  const int tops[] = {630, 1005, 1335, 1710};
  // The option buttons count from 1 and the two arrays from 0, hence k - 1.
  for (int k = 1; k <= 4; ++k) setUp(*this, ComPort(k), names[k - 1], 510, tops[k - 1], 1000, 255);
  ComPort1.setValue(1);
  setUp(*this, Label6, "DTR and RTS", 1830, 1320, 1200, 255);
  setUp(*this, SwapCom, "Reverse", 2025, 960, 1000, 255);
  SwapCom.setToolTip(" Checked = DTR RTS reversed @ COM pins ");
  setUp(*this, ComPort5, "Other", 510, 2160, 900, 255);
  setUp(*this, Label7, "Com", 1500, 2220, 400, 255);
  setUp(*this, otherPortName, "6", 1935, 2190, 500, 315);
  otherPortName.setComboStyle(ComboStyle::Simple);
  setUp(*this, otherPortAddress, "USB", 1320, 2595, 1000, 315);
  for (const char* v : {"USB", "&H3F8", "&H2F8", "&H3E8", "&H2E8", "&H2F0", "&H3E0", "&H2E0", "&H260"})
    otherPortAddress.addItem(v);
  // Four lines high, so that the hint's last word is not cut off.
  setUp(*this, Label8, "Select USB or enter hex address for cards.", 2520, 2175, 1300, 855);
  setUp(*this, Command1, "Help", 210, 2610, 800, 315);
  setUp(*this, ComPort7, "K1EL WinKey USB", 525, 3225, 1800, 255);
  setUp(*this, Label2, "Com", 1500, 3630, 400, 255);
  setUp(*this, K1ELcomPort, "6", 1950, 3585, 500, 315);
  K1ELcomPort.setComboStyle(ComboStyle::Simple);
  setUp(*this, Label3, "Enter port number", 2475, 3540, 1300, 255);
  setUp(*this, Command2, "Help", 195, 3615, 800, 315);
  for (Control* c : std::initializer_list<Control*>{&ComPort7, &Label2, &K1ELcomPort, &Label3, &Command2})
    c->setVisible(false);
  // Two lines high: the caption breaks between its words.
  setUp(*this, Label1, " Printer     Port", 120, 4290, 800, 435);
  setUp(*this, ComPort6, "LPT", 960, 4335, 800, 255);
  setUp(*this, Addres, "Address", 1920, 4290, 1000, 315);
  setUp(*this, OKButton, "OK", 2085, 360, 1000, 375);
  OKButton.setDefault(true);
  Line1.setLine(0, 2040, 3900, 2040);
  Line2.setLine(0, 3120, 3900, 3120);
  Line3.setLine(0, 4200, 3900, 4200);
  // Every control stands on the frame that covers the window's face, at the
  // places above inside it.
  for (Control* c : controls())
    if (c != &Frame1 && c != &CommonDialog1) c->setContainer(&Frame1);
}

// Fills the window from the saved options. An exception ends the filling quietly, and the controls
// not yet reached keep what they had.
void ConfigScrn::Form_Load() {
  try {
    auto& st = app.st;
    auto& o = st.ControlOptions;
    ConfigScrnPending = true;
    // The port texts go in before a port is selected further down; ComPort_Click reads
    // otherPortAddress when it makes the caption for choice 5.
    if (!o[kOptOtherPortIndex].empty()) otherPortName.setText(o[kOptOtherPortIndex]);
    if (!o[kOptOtherPortAddress].empty()) otherPortAddress.setText(o[kOptOtherPortAddress]);
    SwapCom.setValue(0);
    SwapCom.setForeColor(colour::black);
    if (o[kOptSwapDtrRts] == "Swap") {
      SwapCom.setValue(1);
      SwapCom.setForeColor(colour::red);
    }
    Addres.addItem("&H378");
    Addres.addItem("&H3BC");
    Addres.setText(o[kOptLptAddress]);
    if (text::trim(Addres.text()).empty()) Addres.setText("&H378");
    // 0 means that no port has been chosen yet. The buttons start at index 1, so the first one is
    // taken before KeyingPort is used as an index.
    if (st.KeyingPort == 0) st.KeyingPort = 1;
    for (OptionButton* b : ComPort.members()) b->setForeColor(colour::black);
    ComPort(st.KeyingPort).setForeColor(colour::red);
    ComPort(st.KeyingPort).setValue(1);
  } catch (const std::exception&) {
  }
}

// Makes button k the keying port, enables the controls that belong to it and updates the port
// caption on the set-up window. A click that leaves the button unselected is ignored, so clearing
// the other buttons below cannot change KeyingPort.
void ConfigScrn::ComPort_Click(int k) {
  if (ComPort(k).value() != 1) return;
  auto& st = app.st;
  auto& w = app.form<CWSetup>();
  st.KeyingPort = k;
  auto enable = [](std::initializer_list<Control*> cs, bool on) {
    for (Control* c : cs) c->setEnabled(on);
  };
  if (k <= 4) {
    SwapCom.setEnabled(true);
    enable({&K1ELcomPort, &Label2, &Label3, &Label7, &Label8, &otherPortAddress, &otherPortName}, false);
    w.Label16.setCaption("COM" + std::to_string(k));
  } else if (k == 5) {
    SwapCom.setEnabled(true);
    enable({&K1ELcomPort, &Label2, &Label3}, false);
    enable({&otherPortAddress, &otherPortName, &Label7, &Label8}, true);
    // The number comes from the saved option and the suffix from the box: option "6" with "USB" in
    // the box gives "COM6 USB", while with "&H3F8" it gives "COM6".
    w.Label16.setCaption("COM" + st.ControlOptions[kOptOtherPortIndex] +
                         (otherPortAddress.text() == "USB" ? " USB" : ""));
  } else if (k == 6) {
    SwapCom.setEnabled(false);
    w.Label16.setCaption("LPT");
  }
  // The loop blackens every button, the chosen one included, so the red has to be set after it.
  // For choice 7 the values of the other buttons are left alone.
  for (OptionButton* b : ComPort.members()) {
    if (b->index() != k && k != 7) b->setValue(0);
    b->setForeColor(colour::black);
  }
  ComPort(k).setForeColor(colour::red);
}

void ConfigScrn::SwapCom_Click() {
  const bool on = SwapCom.value() == 1;
  // Form_Load compares with exactly "Swap", so the two spellings must stay the same; an empty
  // option means not reversed.
  app.st.ControlOptions[kOptSwapDtrRts] = on ? "Swap" : "";
  SwapCom.setForeColor(on ? colour::red : colour::black);
}

void ConfigScrn::Addres_Change() {
  // A blank box does not overwrite the saved address, so clearing the text to type a new one loses
  // nothing.
  if (!text::trim(Addres.text()).empty()) app.st.ControlOptions[kOptLptAddress] = Addres.text();
}

// ---- frmTX -------------------------------------------------------------------------------

// Built in cw_forms.cpp.

// ---- the amplifier and tuner tables ---------------------------------------------------------

SettingsTable::SettingsTable(App& a, std::string formName, std::string fileName)
    : Form(a.p, std::move(formName)), app(a), file(std::move(fileName)) {
  // Makes the 44 boxes, 4 columns of 11 rows. The boxes of a column share a name and differ by
  // their index, which is the row.
  plat::ControlArray<TextBox>* columns[] = {&lxtF1, &lxtF2, &lxtF3, &lxtF4};
  const char* names[] = {"lxtF1", "lxtF2", "lxtF3", "lxtF4"};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= 10; ++i) {
      // boxes_ owns the boxes and the column arrays are given references. Each box has its own
      // allocation, so the references stay valid when the vector grows and moves its pointers.
      boxes_.push_back(std::make_unique<TextBox>(this, names[c], i));
      columns[c]->add(*boxes_.back());
    }
  Done.Click = [this] { Done_Click(); };
}

TextBox& SettingsTable::box(int row, int column) {
  plat::ControlArray<TextBox>* columns[] = {&lxtF1, &lxtF2, &lxtF3, &lxtF4};
  return (*columns[column])(row);
}

void SettingsTable::designTable(const char* caption, const char* frameCaption, int left,
                                const char* const heads[4]) {
  setCaption(caption);
  place(*this, left, 2715, 2895, 4035);
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  // The frame must be placed before the loop, which reads its left and top to position the heads.
  setUp(*this, frameLinear, frameCaption, 120, 120, 2655, 3375);
  frameLinear.setForeColor(colour::red);
  frameLinear.setFontName("Arial");
  frameLinear.setFontSize(7.5);
  frameLinear.setFontBold(true);
  Label* headLabels[] = {&Label1, &Label2, &Label3, &Label4};
  static constexpr const char* bands[] = {"160", "80", "40", "30", "20", "17", "15", "12", "10", "", ""};
  for (int c = 0; c < 4; ++c) {
    // The heads stand in the frame, each over its column of boxes (which
    // stand on the window).
    headLabels[c]->setContainer(&frameLinear);
    // Heads are placed relative to the frame and boxes relative to the window, so the frame's
    // offset is taken off. For column 2 the box stands at 240 + 1200 = 1440 and the head at 1440 -
    // 120 = 1320 inside the frame, which is the same place on the window.
    setUp(*this, *headLabels[c], heads[c], 240 + 600 * c - frameLinear.left(), 480 - frameLinear.top(), 612, 255,
          0xFFFFFFFF, true);
    for (int i = 0; i <= 10; ++i) {
      TextBox& b = box(i, c);
      // Only the band column starts with text, and its last two rows are blank. The boxes are 288
      // high on a step of 240, so neighbouring rows overlap by 48; the last row starts at 720 +
      // 2400 = 3120.
      setUp(*this, b, c == 0 ? bands[i] : "", 240 + 600 * c, 720 + 240 * i, 612, 288, 0xFFFFFFFF, true);
      b.setMaxLength(6);
      b.setFontName("Arial");
      b.setFontSize(7.5);
      b.setFontBold(true);
      if (c > 0) b.setForeColor(colour::blue);
    }
  }
  setUp(*this, Done, "Done", 960, 3600, 975, 375);
}

// Starting at 2625 with a width of 2895, this window ends at 5520, left of the tuner's start at
// 6225, so both tables can be seen side by side.
void Linear::design() {
  static constexpr const char* heads[] = {"Band", "Input", "Tune", "Load"};
  designTable(" Linear Amplifier", "Linear Controls", 2625, heads);
}

void Tuner::design() {
  static constexpr const char* heads[] = {"Band", "C1", "L1", "C2"};
  designTable(" Antenna Tuner", "Tuner Controls", 6225, heads);
}

// Each of the 44 lines is one box's text as written (a line wrapped in
// double quotes loses them); a file of fewer lines changes no box.
void SettingsTable::open() {
  std::vector<std::string> lines;
  // The count is checked before any box is touched, so a short file cannot leave the table half
  // filled. The window is shown either way.
  if (files::tryReadLines(app.dataFile(file), lines) == files::ReadResult::Ok && lines.size() >= 44) {
    for (int i = 0; i <= 10; ++i)
      for (int c = 0; c < 4; ++c) {
        std::string v = text::withoutControlChars(lines[4 * i + c]);
        // The length test keeps a single quote character from counting as both the opening and the
        // closing one; two quotes alone give an empty text.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        box(i, c).setText(v);
      }
  }
  show(false);
}

void SettingsTable::Done_Click() {
  std::vector<std::string> lines;
  // Rows outside and columns inside, the same order in which open() reads the lines back. Changing
  // one loop without the other would mix up the saved settings.
  for (int i = 0; i <= 10; ++i)
    for (int c = 0; c < 4; ++c) lines.push_back(box(i, c).text());
  // Cleared first so that an error left over from an earlier call is not reported as the cause.
  // The value is copied straight after the write, before the message box can change it; 0 selects
  // the general wording.
  errno = 0;
  if (!files::writeLinesAtomic(app.dataFile(file), lines)) {
    const int err = errno;
    app.msgBox(file + ": " + (err ? files::errorText(err) : std::string("the file could not be written")) +
                   ".\r\nThe file keeps its old contents.",
               mb::OKOnly | mb::Exclamation);
    // The window stays open with the typed values still in its boxes, so Done can be tried again;
    // only a successful write unloads it.
    return;
  }
  unload();
}

}  // namespace tov
