// QSOs typed on the entry line a contest's set-up lays out, as an operator
// does it on a new log: the contest chosen from the catalogue, the band and
// mode the set-up gives kept, the date and time typed, the call typed and
// Enter pressed, then a value typed into every received box the entry line
// shows (each box taken in its turn, so its focus handlers run), the message
// boxes answered and the QSO saved. What was typed is kept per QSO: each
// received value with the box and the caption above it, and each sent value
// as the sent boxes show it at the save.
//
// Which value a box gets is data: rows {box, caption text, meaning} read in
// order, the first that fits deciding; the meaning gives each worked station
// its value. A contest's own sense of a box is a row with that caption, never
// code of its own.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <system_error>
#include <sstream>
#include <string>
#include <vector>

#include "logger/contests/catalogue.h"
#include "logger/contests/driver.h"
#include "logger/contests/frmcontest.h"
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/exit.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "tests/support/fresh_logger.h"

namespace tov::testing {

// A logger on fake services whose logging folder lies in memory where the
// machine has a memory file system (every save syncs its log file), with the
// shipped data installed before its main window loads, as at a first start.
struct InMemoryLogger : FreshLogger {
  static std::filesystem::path folder() {
    std::error_code ec;
    if (!std::filesystem::is_directory("/dev/shm", ec)) return freshFolder("tov_typed_");
    auto dir = std::filesystem::path("/dev/shm") / ("tov_typed_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir;
  }
  InMemoryLogger() : FreshLogger(Folder{folder()}) {
    app->installShippedData();
    app->main();
  }
};

// What an exchange item is, as far as the files and their fields tell it.
// A place-or-serial box takes a W station's state and a DX station's serial;
// a place-or-prefix box a W station's state and a DX station's prefix.
enum class Meaning { Serial, Report, State, Name, CqZone, ItuZone, Zone, Grid, Locator, County, Check, Precedence,
                     Class, Power, Member, Age, Year, Prefix, Number, DxSerial, LookUp, PlaceOrSerial, PlaceOrPrefix, SerialPrecedence,
                     CheckSection, ClassLetter, CodeYears, Text };

inline const char* meaningName(Meaning m) {
  static const char* const names[] = {"serial", "report",  "state",  "name",  "CQ zone", "ITU zone",
                                      "zone",   "grid",    "locator", "county", "check",  "precedence",
                                      "class",  "power",   "member", "age",   "year",    "prefix",
                                      "number", "DX serial", "look-up", "place or serial", "place or prefix", "serial and precedence",
                                      "check and section", "one-letter class", "code and years", "text"};
  return names[static_cast<int>(m)];
}

// The own station: the station data the set-ups fill the sent boxes from.
struct OwnStation {
  const char* call;
  const char* prefix;   // slot 15
  const char* state;    // slot 10
  const char* section;  // slot 7
  const char* county;   // slot 8
  const char* grid;     // slot 6
  const char* itu;      // slot 9
  const char* cq;       // slot 18
  const char* year;     // slot 16, the year licensed
  const char* power = "A";  // slot 17, the power letter ("A" low, "Q" QRP, "B" high)
};

inline const OwnStation kOwnW{"W1AW", "W", "MA", "EMA", "MIDD", "FN42ht", "08", "05", "62"};
inline const OwnStation kOwnDL{"DL1ABC", "DL", "", "DX", "", "JO62qm", "28", "14", "71"};
inline const OwnStation kOwnStations[] = {kOwnW, kOwnDL};

// A worked station and the value it sends for each meaning ("" where it
// sends nothing of that kind, and the box is left as the entry line has it).
struct WorkedStation {
  const char* call;
  bool dx;
  std::vector<std::pair<Meaning, const char*>> sends;
  std::string value(Meaning m) const {
    for (const auto& [k, v] : sends)
      if (k == m) return v;
    return "";
  }
};

inline const WorkedStation kWorkedW{"K8ZRT",
                                    false,
                                    {{Meaning::Serial, "437"},
                                     {Meaning::Report, "579"},
                                     {Meaning::State, "OH"},
                                     {Meaning::Name, "HANK"},
                                     {Meaning::CqZone, "04"},
                                     {Meaning::ItuZone, "07"},
                                     {Meaning::Zone, "04"},
                                     {Meaning::Grid, "EN91"},
                                     {Meaning::Locator, "EN91ab"},
                                     {Meaning::County, "LAK"},
                                     {Meaning::Check, "72"},
                                     {Meaning::Precedence, "A"},
                                     {Meaning::Class, "3A"},
                                     {Meaning::Power, "5"},
                                     {Meaning::Member, "4321"},
                                     {Meaning::Age, "47"},
                                     {Meaning::Year, "1985"},
                                     {Meaning::Prefix, "K8"},
                                     {Meaning::Number, "437"},
                                     {Meaning::PlaceOrSerial, "OH"},
                                     {Meaning::PlaceOrPrefix, "OH"},
                                     {Meaning::SerialPrecedence, "437A"},
                                     {Meaning::CheckSection, "72 OH"},
                                     {Meaning::ClassLetter, "C"},
                                     {Meaning::CodeYears, "LA 13"},
                                     {Meaning::Text, "OH"}}};
inline const WorkedStation kWorkedDX{"G4XYZ",
                                     true,
                                     {{Meaning::Serial, "612"},
                                      {Meaning::Report, "579"},
                                      {Meaning::State, "DX"},
                                      {Meaning::Name, "NIGEL"},
                                      {Meaning::CqZone, "14"},
                                      {Meaning::ItuZone, "27"},
                                      {Meaning::Zone, "14"},
                                      {Meaning::Grid, "IO91"},
                                      {Meaning::Locator, "IO91wm"},
                                      {Meaning::County, "DX"},
                                      {Meaning::Check, "81"},
                                      {Meaning::Precedence, "B"},
                                      {Meaning::Class, "1D"},
                                      {Meaning::Power, "10"},
                                      {Meaning::Member, "8765"},
                                      {Meaning::Age, "38"},
                                      {Meaning::Year, "1991"},
                                      {Meaning::Prefix, "G"},
                                      {Meaning::Number, "612"},
                                      {Meaning::DxSerial, "283"},
                                      {Meaning::PlaceOrSerial, "612"},
                                      {Meaning::PlaceOrPrefix, "G"},
                                      {Meaning::SerialPrecedence, "612B"},
                                      {Meaning::CheckSection, "81 DX"},
                                      {Meaning::ClassLetter, "S"},
                                      {Meaning::CodeYears, "ZZ 01"},
                                      {Meaning::Text, "DX"}}};
inline const WorkedStation kWorkedStations[] = {kWorkedW, kWorkedDX};

// What a received box means: the first row whose box is the box (or "" for
// any) and whose caption text stands in the box's caption (case blind; ""
// for any caption).
struct BoxRow {
  const char* box;
  const char* caption;
  Meaning meaning;
  const char* contests = "";  // blank-separated numbers; "" for every contest
};

// What each received box means, by its caption; the first row that fits
// decides.
inline const std::vector<BoxRow> kBoxMeanings = {
    // A class or category the save keeps in one column.
    {"SchClass", "", Meaning::ClassLetter},
    {"DXser", "Categ", Meaning::ClassLetter},
    {"", "SerPrec", Meaning::SerialPrecedence},
    {"", "CkSec", Meaning::CheckSection},
    // A W station's state, a DX station's serial or prefix.
    {"", "SN/", Meaning::PlaceOrSerial},
    {"", "/SN", Meaning::PlaceOrSerial},
    {"", "QTH/Ser", Meaning::PlaceOrSerial},
    {"", "Area/Ser", Meaning::PlaceOrSerial},
    {"", "Is# / SN", Meaning::PlaceOrSerial},
    {"", "#/St/DX", Meaning::PlaceOrSerial},
    {"", "M# or Ser", Meaning::Number},
    {"", "Sec/DXCC", Meaning::PlaceOrPrefix},
    {"", "Club/Pre", Meaning::PlaceOrPrefix},
    {"", "DX sn", Meaning::DxSerial},
    // The county or state of the Mid-Atlantic QSO Party stands under "Mult".
    {"Exchange", "Mult", Meaning::County, "168"},
    // The serial received in the QSO before.
    {"", "Prev", Meaning::Number},
    // Multiplier boxes the look-up fills: the operator types nothing there.
    {"", "Mult", Meaning::LookUp},
    {"", "DXCC", Meaning::LookUp},
    {"DXser", "Pre", Meaning::LookUp},
    {"", "DX Pre", Meaning::Prefix},
    {"", "Prefix", Meaning::Prefix},
    {"", "Pref", Meaning::Prefix},
    {"", "Ser", Meaning::Serial},
    {"", "Name", Meaning::Name},
    {"", "Class", Meaning::Class},
    {"", "Cat", Meaning::Class},
    {"", "RST", Meaning::Report},
    {"", "Report", Meaning::Report},
    {"", "Signal", Meaning::Report},
    {"", "Prec", Meaning::Precedence},
    {"", "Check", Meaning::Check},
    {"", "Ck", Meaning::Check},
    {"", "ITU", Meaning::ItuZone},
    {"", "CQ Z", Meaning::CqZone},
    {"", "Zone", Meaning::Zone},
    {"", "6-digit", Meaning::Locator},
    {"", "WWL", Meaning::Locator},
    {"", "Locator", Meaning::Locator},
    {"", "Loc", Meaning::Locator},
    {"", "Grid", Meaning::Grid},
    {"", "Pwr", Meaning::Power},
    {"", "Power", Meaning::Power},
    {"", "Age", Meaning::Age},
    {"", "CodeYear", Meaning::CodeYears},
    {"", "Yr", Meaning::Year},
    {"", "Year", Meaning::Year},
    {"", "#", Meaning::Member},
    {"", "HSC", Meaning::Member},
    {"", "070", Meaning::Member},
    {"", "EPC", Meaning::Member},
    {"", "10-10", Meaning::Member},
    {"", "OMYL", Meaning::Member},
    {"", "Dist", Meaning::Number},
    {"", "Miles", Meaning::Number},
    {"", "Temp", Meaning::Number},
    {"", "Bonus", Meaning::Number},
    {"", "Coun", Meaning::County},
    {"", "Co/", Meaning::County},
    {"", "Co", Meaning::County},
    {"", "St", Meaning::State},
    {"", "Pr", Meaning::State},
    {"", "Sec", Meaning::State},
    {"", "QTH", Meaning::State},
    {"", "S/P/C", Meaning::State},
    {"", "SPC", Meaning::State},
    {"", "Area", Meaning::State},
    {"", "", Meaning::Text},
};

// A value typed or shown at the save.
struct Typed {
  std::string box;
  std::string caption;
  std::string value;
  Meaning meaning;
  bool sent;
};

struct TypedQso {
  std::string call;
  std::vector<Typed> values;
  std::string line;    // the log line the save wrote, "" when it wrote none
  std::string shown;   // the message boxes of the save, for failure output
};

// The boxes of the entry line, left to right as they are designed, each
// with what it means when it holds a sent value. A box's side is the row it
// stands in when the QSO is typed: the boxes on the row of the "TX
// Exchanges" label show what is sent; the boxes on the call's row take what
// is received, except the own serial the program counts at the row's end,
// under its caption "Ser #". A set-up that moves a box to the other row, or
// captions the serial's box for a received item ("RST"), moves its side with
// it.
struct EntryBox {
  const char* box;
  Meaning sentMeaning;
  const char* ownCaption;  // on the call's row, the caption of an own count
};
inline const EntryBox kEntryBoxes[] = {
    {"RXSer", Meaning::Text, ""},          {"SchClass", Meaning::Text, ""},   {"Exchange", Meaning::Text, ""},
    {"CN230", Meaning::Text, ""},          {"DXser", Meaning::Text, ""},      {"Grid", Meaning::Text, ""},
    {"SerialNum", Meaning::Serial, "Ser"}, {"Report", Meaning::Report, ""},   {"TXExch", Meaning::Text, ""},
    {"CN62", Meaning::Text, ""},           {"NameBox", Meaning::Text, ""},    {"LYear", Meaning::Text, ""}};
inline const char* const kCaptionLabels[] = {"Label11", "Label24", "Xchange", "DXLabel", "GridLabel", "Label26",
                                             "Label5",  "Label8"};
// The text a set-up shows in a sent box for a member number the operator
// has not given ("10x 00000"): no number is sent.
inline constexpr const char* kNoNumber = " 00000";

// ASCII upper case, the same under every locale a test sets.
inline std::string upperOf(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The contest's entry in the catalogue, as the operator picks it for `year`.
inline std::string contestKey(const std::string& cn, int year = 2026) {
  for (int range = 1; range <= 10; ++range)
    for (const contests::KeyRow& k : contests::Registry::standard().keys(range))
      if (k.number == cn) return k.keyFor(year);
  return "";
}

// Check boxes that, unticked, save the QSO at Enter on the call, before any
// exchange is typed.
inline const std::pair<const char*, const char*> kTickedToTypeTheExchange[] = {
    {"checkCN19", "Save after Callsign input"},
};

// Whether a blank-separated list (of contest numbers, file kinds) holds
// `item`; an empty list holds every item.
inline bool listHolds(const char* list, const std::string& item) {
  if (!*list) return true;
  std::istringstream in(list);
  for (std::string w; in >> w;)
    if (w == item) return true;
  return false;
}

// Whether a blank-separated list of contest numbers names one from `from`
// to `to`: a sweep of that range must use a kept row of those contests.
inline bool listNamesOneOf(const char* list, int from, int to) {
  std::istringstream in(list);
  for (std::string c; in >> c;)
    if (std::stoi(c) >= from && std::stoi(c) <= to) return true;
  return false;
}

// The station data of `own`, as the operator confirms it on the set-up
// screen, on a band table laid out as at the main window's load, taken as
// the program's start takes them.
inline void setOwnStation(App& app, const OwnStation& own) {
  app.mod<Bands>().InitBandList();
  auto& s = app.st.StationSetup;
  s[1] = own.call;
  s[2] = "Hiram Maxim";
  s[6] = own.grid;
  s[7] = own.section;
  s[8] = own.county;
  s[9] = own.itu;
  s[10] = own.state;
  s[11] = "1D";
  s[12] = "SINGLE-OP";
  s[15] = own.prefix;
  s[16] = own.year;
  s[17] = own.power;
  s[18] = own.cq;
  s[21] = "CW";
  s[22] = "MMDDYY";
  takeStationDataAsAtStart(app);
}

// The catalogue entry of the contest window whose pick and "Continue" set
// contest `cn` (-1 when none does): the entry's key, renamed as "Continue"
// renames it, is one of the contest's keys.
inline int catalogueEntryOf(const std::string& cn, int year = 2026) {
  std::set<std::string> keys;
  for (int range = 1; range <= 10; ++range)
    for (const contests::KeyRow& k : contests::Registry::standard().keys(range))
      if (k.number == cn) keys.insert(k.keyFor(year));
  const auto& entries = contests::catalogue::entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& e = entries[i];
    if (contests::catalogue::isSeparator(e)) continue;
    std::string key = contests::catalogue::isBareKey(e) ? e : contests::catalogue::contestKey(e, year);
    std::string renamed;
    bool shown = false;
    if (contests::catalogue::applyAlias(key, year, renamed, shown)) key = renamed;
    if (keys.count(key)) return static_cast<int>(i);
  }
  return -1;
}

class QsoTypist {
 public:
  QsoTypist(App& a, plat::fake::FakePlatform& f, const std::vector<BoxRow>& rows) : app(a), fp(f), rows_(rows) {}

  // A new log of contest `cn` for `own`, started as the operator starts one:
  // "File" > "New Contest", the contest's entry picked in the contest window
  // and "Continue", then "File" > "New filename" answered with a name the
  // logging folder does not hold yet ("typed", else "typed2", ...). False
  // when the catalogue has no entry that sets the contest, or the log could
  // not be named.
  bool newLog(const std::string& cn, const OwnStation& own) {
    auto& st = app.st;
    setOwnStation(app, own);
    st.StationSetup[19] = "OFF";
    const int entry = catalogueEntryOf(cn);
    if (entry < 0) return false;
    fp.dialogs.msgAnswers.clear();
    MainForm& m = app.main();
    m.mNew_Click();
    auto* window = app.formIfLoaded<frmContest>();
    if (!window) return false;
    window->Contest.setListIndex(entry);
    window->cmdCont.click();
    if (st.ContestNumber != cn) return false;
    std::string logName = "typed";
    for (int n = 2; files::size(app.dataFile(logName + ".log")) > 0; ++n) logName = "typed" + std::to_string(n);
    fp.dialogs.inputAnswers.push_front(logName);
    m.mnewLog_Click();
    if (st.LogFileName != logName + ".log") return false;
    app.main().mMan.setChecked(true);
    // A check box that lets the exchange be typed before the save, ticked
    // as an operator who sends an exchange ticks it.
    for (const auto& [name, caption] : kTickedToTypeTheExchange) {
      plat::Control& box = *app.main().find(name);
      if (box.effectivelyVisible() && box.caption() == caption) box.setValue(1);
    }
    return true;
  }

  // The caption over a received box: the shown caption label that spans the
  // box's left edge ("" when none does).
  std::string captionOver(const plat::Control& box) const {
    MainForm& m = app.main();
    const int at = box.left() + 30;
    std::string best;
    int bestLeft = -1;
    for (const char* name : kCaptionLabels) {
      const plat::Control& l = *m.find(name);
      if (!l.visible() || l.left() > at || l.left() + l.width() <= at || l.left() <= bestLeft) continue;
      bestLeft = l.left();
      best = l.caption();
    }
    return best;
  }

  // True when the box of `e` stands on the sent row, or is an own count on
  // the call's row: under its own caption, or under none.
  bool sentSide(const EntryBox& e) const {
    const MainForm& m = app.main();
    const plat::Control& box = *m.find(e.box);
    if (box.top() >= m.CallSign.top() + m.CallSign.height()) return true;
    if (!*e.ownCaption) return false;
    const std::string caption = captionOver(box);
    return caption.empty() || upperOf(caption).find(upperOf(e.ownCaption)) != std::string::npos;
  }

  // Types `value` into the box as an operator does: the box takes the focus
  // and what fits of the value (a box that holds fewer characters takes
  // the first ones, and `value` is cut to them). False, with the box
  // untouched, for an empty value or a box that refuses the focus.
  static bool typeInto(plat::Control& box, std::string& value) {
    if (box.maxLength() > 0 && value.size() > static_cast<std::size_t>(box.maxLength()))
      value.resize(static_cast<std::size_t>(box.maxLength()));
    if (value.empty()) return false;
    try {
      box.setFocus();
    } catch (const std::exception&) {
      return false;
    }
    box.setText(value);
    return true;
  }

  Meaning meaningOf(const std::string& box, const std::string& caption) const {
    const std::string cap = upperOf(caption);
    const std::string cn = " " + app.st.ContestNumber + " ";
    for (const BoxRow& r : rows_)
      if ((!*r.box || box == r.box) && cap.find(upperOf(r.caption)) != std::string::npos &&
          (!*r.contests || (" " + std::string(r.contests) + " ").find(cn) != std::string::npos))
        return r.meaning;
    return Meaning::Text;
  }

  // Types and saves one QSO with `w` at `time`.
  TypedQso type(const WorkedStation& w, const std::string& time) {
    MainForm& m = app.main();
    TypedQso q;
    q.call = w.call;
    fp.dialogs.boxes.clear();
    const int before = app.st.LastLogLine;
    m.QDate.setText("12/05/26");
    m.UTCTime.setText(time);
    m.CallSign.setFocus();
    m.CallSign.setText(w.call);
    int enter = plat::key::Return;
    m.CallSign_KeyPress(enter);
    for (const EntryBox& e : kEntryBoxes) {
      plat::Control& box = *m.find(e.box);
      if (!box.effectivelyVisible() || sentSide(e) || !box.effectivelyEnabled()) continue;
      const std::string caption = captionOver(box);
      const Meaning meaning = meaningOf(e.box, caption);
      std::string value = w.value(meaning);
      if (!typeInto(box, value)) continue;
      q.values.push_back({e.box, caption, value, meaning, false});
    }
    for (const EntryBox& e : kEntryBoxes) {
      const plat::Control& box = *m.find(e.box);
      if (!box.effectivelyVisible() || !sentSide(e)) continue;
      std::string value = box.text();
      value.erase(0, value.find_first_not_of(' '));
      value.erase(value.find_last_not_of(' ') + 1);
      const std::string none = kNoNumber;
      if (value.size() > none.size() && value.compare(value.size() - none.size(), none.size(), none) == 0) continue;
      // A report box that a set-up fills with other text (a class) holds
      // no report.
      Meaning meaning = e.sentMeaning;
      if (meaning == Meaning::Report && value.find_first_not_of("0123456789") != std::string::npos)
        meaning = Meaning::Text;
      if (!value.empty()) q.values.push_back({e.box, "", value, meaning, true});
    }
    m.cmdSave_Click();
    for (const auto& b : fp.dialogs.boxes) q.shown += "[" + b.title + "] " + b.text + "\n";
    if (app.st.LastLogLine > before) q.line = app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)];
    return q;
  }

  App& app;
  plat::fake::FakePlatform& fp;

 private:
  std::vector<BoxRow> rows_;
};

// The program left by its exit, started again on the same folder with the
// station data of `own`, and the log it had open opened from the log-file
// list, as the operator reopens it.
inline void reopenAfterRestart(InMemoryLogger& logger, const OwnStation& own) {
  const std::string logName = logger.app->st.LogFileName;
  logger.app->mod<shell::Exit>().run();
  logger.app.reset();
  logger.app = std::make_unique<App>(logger.fp.platform, logger.dir);
  App& app = *logger.app;
  MainForm& m = app.main();
  setOwnStation(app, own);
  app.st.StationSetup[19] = "OFF";
  m.mMan.setChecked(true);
  m.File1.refresh();
  for (int i = 0; i < m.File1.listCount(); ++i)
    if (upperOf(m.File1.list(i)) == upperOf(logName)) {
      m.File1.setListIndex(i);
      break;
    }
  for (const auto& [name, caption] : kTickedToTypeTheExchange) {
    plat::Control& box = *m.find(name);
    if (box.effectivelyVisible() && box.caption() == caption) box.setValue(1);
  }
}

}  // namespace tov::testing
