#include "logger/shell/options.h"

#include "logger/core/app.h"
#include "logger/keyers/dvk_form.h"
#include "logger/keyers/keyers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::shell {

namespace {

// The keys by slot, as the writer spells them.
const std::vector<OptionKey>& keysBySlot() {
  static const std::vector<OptionKey> keys = {
      {1, "[Use CW mode]"},
      {2, "[CW DVK COM port]"},
      {3, "[Use DVK mode]"},
      {4, "[Use DVK PTT mode]"},
      {5, "[Use DVK F12 message Repeat]"},
      {6, "[Repeat delay sec.]"},
      {7, "[DVK F9 wave file]"},
      {8, "[DVK F10 wave file]"},
      {9, "[DVK F11 wave file]"},
      {10, "[DVK F12 wave file]"},
      {11, "[Use the printer]"},
      {13, "[My UKSMG number]"},
      {14, "[Log window Font]"},
      {15, "[Log window @ Beginning or End]"},
      {16, "[Send Callsign in DVK F9 message 1=Yes]"},
      {17, "[Use 599 RST as default 1=Yes]"},
      {18, "[Burst CW speed]"},
      {19, "[Other Com port index]"},
      {20, "[Grid map type displayed 1 thru 8]"},
      {21, "[Grid map by Log or Band being used]"},
      {22, "[My 10-10 number]"},
      {23, "[Show the full Dupe message]"},
      {24, "[Screen colors]"},
      {25, "[Brite or Lite Screen colors]"},
      {26, "[Master datafile search]"},
      {27, "[Master datafile filename]"},
      {28, "[Use single or double search output windows]"},
      {29, "[My AGB number]"},
      {30, "[Other Com port address &Hxxx format]"},
      {31, "[CW Calibration speed constant]"},
      {32, "[Reverse DTR/RTS outputs Swap=Yes]"},
      {33, "[Use the RIGblaster DVK cancel modes]"},
      {34, "[LPT port address]"},
      {35, "[Window colors]"},
      {36, "[Line Printer Font]"},
      {37, "[Use other Com port - Yes No]"},
      {38, "[My 070 Club number]"},
      {39, "[My Motorola location code]"},
      {40, "[Open last log used on startup - yes or no]"},
      {41, "[Last log filename]"},
      {42, "[Select WinHelp32 or HTML (.chm) Help]"},
      {43, "[k1el usb on com port]"},
      {44, "[Display clock in minutes or seconds]"},
      {45, "[My QCWA Chapter number]"},
      {46, "[CIS QPSK63 DXDA number]"},
  };
  return keys;
}

const char* keyOf(int slot) {
  for (const auto& k : keysBySlot())
    if (k.slot == slot) return k.key;
  return "";
}

// The older spelling of slot 30's key, which the reader also accepts.
constexpr const char* kSlot30OldKey = "[other com port address &hxxxx format]";

// The slots written between the comment block and the help lines, in order.
constexpr int kWriteOrder[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 22, 38, 39, 29, 45, 46, 14, 15, 16, 17,
                               18, 20, 21, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 19, 30, 40, 41};

}  // namespace

const std::vector<OptionKey>& optionKeys() {
  static const std::vector<OptionKey> keys = [] {
    std::vector<OptionKey> out;
    out.push_back({1, keyOf(1)});
    for (int s : kWriteOrder) out.push_back({s, keyOf(s)});
    out.push_back({42, keyOf(42)});
    out.push_back({44, keyOf(44)});
    out.push_back({43, keyOf(43)});
    out.push_back({30, kSlot30OldKey});
    return out;
  }();
  return keys;
}

void applyDefaultOptions(OptionSlots& s) {
  s[0] = kControlIniTitle;
  s[1] = "no CW";
  s[2] = "COM0";
  s[3] = "no DVK";
  s[4] = "no PTT";
  s[5] = "no Repeat";
  s[6] = "0";
  s[7] = "-";
  s[8] = "-";
  s[9] = "-";
  s[10] = "-";
  s[11] = "Printer Off";
  s[12] = "";
  s[13] = "-";
  s[14] = "9";
  s[15] = "END";
  s[16] = "0";
  s[17] = "0";
  s[18] = "40";
  s[19] = "-";
  s[20] = "1";
  s[21] = "Log";
  s[22] = "10-10: ";
  s[26] = "No Search";
  s[27] = "";
  s[28] = "Single";
  s[29] = "AGB: ";
  s[30] = "-";
  s[31] = "1000";
  s[32] = "";
  s[33] = "DVK Normal";
  s[34] = "&H378";
  s[35] = "White";
  s[36] = "Font12";
}

std::vector<std::string> controlIniLines(const OptionSlots& s) {
  std::vector<std::string> out;
  out.reserve(99);
  auto pair = [&](int slot) {
    out.emplace_back(keyOf(slot));
    out.push_back(s[slot]);
  };
  out.emplace_back("[Tovrik Control Ini file]");
  out.emplace_back("//Not case sensitive");
  pair(1);
  out.emplace_back("//Actual COM port number is in the .kyr keyer ini");
  out.emplace_back("//The port number is stored in 11th row of the file");
  out.emplace_back("//Special use over-ride data");
  for (int slot : kWriteOrder) pair(slot);
  out.emplace_back("//WinHelp is the default, but may not open");
  out.emplace_back("//in Vista or newer OS - use HTML help format");
  pair(42);
  out.emplace_back("//Clock display format hh:mm:ss or hh:mm");
  pair(44);
  // The WinKeyer's COM port is kept when it was set, so that a rewrite does
  // not lose it; a file without it stays at 97 lines.
  if (!s[43].empty()) pair(43);
  out.emplace_back("--- End-of-File ---");
  return out;
}

void readControlIniLines(const std::vector<std::string>& lines, OptionSlots& slots) {
  std::vector<std::pair<std::string, int>> lower;
  for (const auto& k : optionKeys()) lower.emplace_back(text::lcase(k.key), k.slot);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string l = text::lcase(lines[i]);
    for (const auto& [key, slot] : lower) {
      if (l != key) continue;
      // A key on the last line has no value: its slot stays as it was. A
      // control character in a value goes, so the next write can keep it.
      if (i + 1 < lines.size()) slots[slot] = text::withoutControlChars(lines[++i]);
      break;
    }
  }
}

void DefaultControlIni(App& app) {
  applyDefaultOptions(app.st.ControlOptions);
  // The keyer's timing constant follows the calibration slot; the voice-key
  // labels show the files of slots 7 to 10.
  app.mod<keyers::Keyers>().SpeedConstant = static_cast<int>(text::val(app.st.ControlOptions[kOptCWCalibration]));
  auto& dvk = app.form<frmDVK>();
  for (int i = 0; i < 4; ++i) dvk.fileLabel(i).setCaption(app.st.ControlOptions[7 + i]);
}

void WriteControlIni(App& app) {
  // Always the options in memory: a file deleted while the program runs is
  // recreated with what the operator has set, not with the defaults.
  const auto path = app.dataFile(kControlIniName);
  if (!files::writeLinesAtomic(path, controlIniLines(app.st.ControlOptions)))
    app.msgBox(" The options file " + path.string() + " cannot be written.\n The options are kept in memory only.",
               plat::mb::Exclamation);
}

void ReadControlIni(App& app) {
  auto path = app.dataFile(kControlIniName);
  files::touch(path);
  std::vector<std::string> lines;
  // A file that cannot be read (an I/O error, a folder of that name) is not
  // an empty one: neither the defaults nor a rewrite replace what it holds.
  if (files::tryReadLines(path, lines) == files::ReadResult::Failed) {
    app.msgBox(" The options file " + path.string() + " cannot be read.\n The options stay as they are.",
               plat::mb::Exclamation);
    return;
  }
  if (files::size(path) == 0) {
    DefaultControlIni(app);
    WriteControlIni(app);
    lines.clear();
    files::readLines(path, lines);
  }
  readControlIniLines(lines, app.st.ControlOptions);
}

}  // namespace tov::shell
