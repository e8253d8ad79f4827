// Real-sized logs typed through the entry line as an operator types them,
// and what the contest's published rules make of them.
//
// A log is 40 or more QSOs over several bands (and both modes where the
// contest has them), with the repeats a real log holds: a multiplier worked
// again on its band and on another band, W/VE stations of one state on one
// band, DX stations whose prefixes spell a state or province (PA3, ON4, OH2,
// OK1, CT1, LA9, MI0), and a dupe the operator answers with Esc.
//
// A contest is a row of kRealLogRows-style tables: the own station, the
// sponsor's rules address, the bands and modes, which stations the own
// station may work, what each station sends, and a small scorer written from
// the rules (never from the logger's code) that gives the QSO points, the
// multipliers, the claimed score and each QSO line's received items.
//
// typeRealLog() types the log and reads back what the program shows and
// writes: the window's score and multipliers, the summary sheet, the
// Cabrillo file's CLAIMED-SCORE and its QSO lines, the multiplier list.
//
// The pieces are shared by every real-log sweep: one station type
// (RealStation; a sweep's own stations are further pools of it), one QSO
// type (RealQso), one typing loop picking band and mode from their boxes
// (typeRealQsos), and the Cabrillo readers (cabrilloQsoItems, cabrilloTag).
// Logs typed wholly by keyboard, band and mode words in the call box and
// Enter in a chosen received box, are LogQso logs (typeLog, typeLogQso).
#pragma once

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "tests/support/file_text.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {

// A station of the log's pool, as the public facts of its call give it.
struct RealStation {
  const char* call;
  const char* country;    // its DXCC entity's usual prefix: "W", "VE", "PA", "XE"
  const char* continent;  // "NA", "EU", "AS", "SA", "AF", "OC"
  const char* cq;         // CQ zone
  const char* itu;        // ITU zone
  const char* state;      // a W/VE station's state or province, the district, oblast or
                          // province a host station sends, "" elsewhere
  const char* name;
  const char* section = "";  // a W/VE station's ARRL or RAC section
  const char* grid = "";     // its 4-character grid square
  const char* county = "";   // a QSO party's host station: the county it sends
  const char* wae = "";      // its WAE country where that is not its DXCC entity ("IT9")
  bool wve() const {
    const std::string c = country;
    return c == "W" || c == "K" || c == "VE";
  }
};

// The pool: W/VE stations of one state (MA), of others, and DX stations,
// among them those whose prefixes spell a state or province.
inline const std::vector<RealStation> kRealStations = {
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},    {"W1XX", "W", "NA", "05", "08", "MA", "BOB"},
    {"N1DD", "W", "NA", "05", "08", "MA", "DAVE"},     {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE"},     {"K5ZD", "W", "NA", "04", "07", "TX", "RAND"},
    {"W6YX", "W", "NA", "03", "06", "CA", "ERIC"},     {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE"},   {"VE2CCC", "VE", "NA", "02", "04", "QC", "GUY"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS"},    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA"},   {"OK1ABC", "OK", "EU", "15", "28", "", "JAN"},
    {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE"},    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA"},
    {"MI0ABC", "GI", "EU", "14", "27", "", "SEAN"},    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO"},
    {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE"},   {"LU1ABC", "LU", "SA", "13", "14", "", "JUAN"},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", "PIET"},    {"XE1ABC", "XE", "NA", "06", "10", "", "PACO"},
    {"KP4ABC", "KP4", "NA", "08", "11", "", "LUIS"},   {"VP9ABC", "VP9", "NA", "05", "11", "", "TOM"},
};

// The station of `pool` with `call`, nullptr when the pool has none.
inline const RealStation* findStation(const std::vector<RealStation>& pool, const std::string& call) {
  for (const RealStation& s : pool)
    if (call == s.call) return &s;
  return nullptr;
}

// The station of `pool` with `call`; a call the pool lacks is a fault of the
// test.
inline const RealStation& poolStation(const std::vector<RealStation>& pool, const std::string& call) {
  if (const RealStation* s = findStation(pool, call)) return *s;
  throw std::runtime_error("no station " + call + " in the pool");
}

inline const RealStation& realStation(const std::string& call) { return poolStation(kRealStations, call); }

// One QSO of a log: band (as the Band box lists it), mode (as the Mode box
// lists it), the station, its serial (the n-th QSO of its operator), and
// whether the operator has worked it on this band and mode before (a dupe,
// answered with Esc).
struct RealQso {
  std::string band;
  std::string mode;
  const RealStation* station;
  int serial = 0;
  bool dupe = false;
};

// The log of `rounds` from `pool`: each round a band and its calls in
// order, in one mode; a call marked with a leading "=" is a dupe of that
// band, answered with Esc (it keeps the serial of its first QSO).
inline std::vector<RealQso> roundsLog(const std::vector<RealStation>& pool,
                                      const std::vector<std::pair<std::string, std::vector<std::string>>>& rounds,
                                      const std::string& mode) {
  std::vector<RealQso> log;
  std::map<std::string, int> serial;
  for (const auto& [band, calls] : rounds)
    for (std::string call : calls) {
      const bool dupe = call.front() == '=';
      if (dupe) call.erase(0, 1);
      log.push_back({band, mode, &poolStation(pool, call), dupe ? serial[call] : ++serial[call], dupe});
    }
  return log;
}

// The words of `v` with one blank between them.
inline std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& t : v) s += (s.empty() ? "" : " ") + t;
  return s;
}

// What the rules make of a log.
struct RulesScore {
  long points = 0;  // the QSO points
  long mults = 0;   // the multipliers
  long score = 0;   // the claimed score
  // Per saved QSO (the dupes left out), the received items of its Cabrillo
  // line after the worked call, in their order.
  std::vector<std::vector<std::string>> received;
};

struct RealLogRow {
  const char* contest;  // the contest's number
  const char* name;     // for failure output
  const OwnStation* own;
  const char* rules;  // the sponsor's rules page
  std::vector<std::string> bands;
  std::vector<std::string> modes;  // the modes the log uses, as the Mode box lists them
  // Whether the own station may work `s` (the rules' "who works whom").
  std::function<bool(const RealStation& s)> works;
  // What `s` sends in QSO `q`: a value per meaning of the entry line's boxes.
  std::function<std::vector<std::pair<Meaning, std::string>>(const RealQso& q)> sends;
  // The scorer written from the rules.
  std::function<RulesScore(const std::vector<RealQso>& log)> score;
  // The stations of the log (kRealStations where none is named): a national
  // contest's pool holds its host stations and what they send.
  const std::vector<RealStation>* pool = nullptr;
};

// The shared shape of a real log: for each band, the stations of its round
// in order (the own station's `works` filter applied), each band's round
// starting a little further down the pool, so that each band repeats
// stations of the band before; the first band holds the MA stations, and the
// second band's round ends with a dupe of its second QSO. Each band is
// worked in each mode of `modes` in turn where there are several. At least
// `minimum` QSOs are made (rounds are repeated on the next band if needed).
inline std::vector<RealQso> realLog(const RealLogRow& row, std::size_t minimum = 40) {
  std::vector<const RealStation*> pool;
  for (const RealStation& s : row.pool ? *row.pool : kRealStations)
    if (!row.works || row.works(s)) pool.push_back(&s);
  std::vector<RealQso> log;
  if (pool.empty() || row.bands.empty() || row.modes.empty()) return log;
  std::vector<int> serial(pool.size(), 0);
  const std::size_t perRound = std::min<std::size_t>(pool.size(), 11);
  std::size_t start = 0;
  for (int pass = 0; log.size() < minimum || pass == 0; ++pass) {
    for (std::size_t b = 0; b < row.bands.size(); ++b) {
      for (const std::string& mode : row.modes) {
        std::set<std::string> worked;
        std::size_t dupeOf = log.size() + 1;
        for (std::size_t k = 0; k < perRound; ++k) {
          const std::size_t i = (start + k) % pool.size();
          if (!worked.insert(pool[i]->call).second) continue;
          log.push_back({row.bands[b], mode, pool[i], ++serial[i], false});
        }
        if (b == 1 && dupeOf < log.size()) {
          RealQso d = log[dupeOf];
          d.dupe = true;
          log.push_back(d);
        }
        start += 3;
        if (log.size() >= minimum && pass > 0) break;
      }
    }
    if (pass > 3) break;
  }
  return log;
}

// The exchange most rows send: every meaning of the entry line with the
// station's own value (its serial, "599" or "59", its zones, its state or
// province for a W/VE station and "DX" for any other, its name).
inline std::vector<std::pair<Meaning, std::string>> standardSends(const RealQso& q) {
  const RealStation& s = *q.station;
  const bool phone = q.mode == "SSB" || q.mode == "PH";
  const std::string place = s.wve() ? s.state : "DX";
  return {{Meaning::Serial, std::to_string(q.serial)},
          {Meaning::Number, std::to_string(q.serial)},
          {Meaning::Report, phone ? "59" : "599"},
          {Meaning::CqZone, s.cq},
          {Meaning::Zone, s.cq},
          {Meaning::ItuZone, s.itu},
          {Meaning::State, place},
          {Meaning::Name, s.name},
          {Meaning::Power, "100"},
          {Meaning::PlaceOrSerial, s.wve() ? place : std::to_string(q.serial)},
          {Meaning::PlaceOrPrefix, s.wve() ? place : s.country},
          {Meaning::Prefix, s.country},
          {Meaning::Text, place}};
}

// What a worked station sends in a sweep of every contest: the values of
// its side (kWorkedW or kWorkedDX) for every box, its own serial, report,
// zones, state and name over them.
inline std::vector<std::pair<Meaning, std::string>> workedSends(const RealQso& q) {
  std::vector<std::pair<Meaning, std::string>> out;
  for (const auto& [m, v] : (q.station->wve() ? kWorkedW : kWorkedDX).sends) out.emplace_back(m, v);
  for (const auto& [m, v] : standardSends(q))
    for (auto& o : out)
      if (o.first == m) o.second = v;
  return out;
}

// The standard exchange of a QSO party where the station's county or state
// is its one location: the county, state and text boxes all take it.
inline std::vector<std::pair<Meaning, std::string>> sendsLocation(const RealQso& q, const std::string& location) {
  auto sends = standardSends(q);
  sends.emplace_back(Meaning::County, location);
  for (auto& [m, v] : sends)
    if (m == Meaning::Text || m == Meaning::State) v = location;
  return sends;
}

// What the program made of a typed log.
struct TypedRealLog {
  std::vector<TypedQso> saved;   // the QSOs saved, in order
  std::vector<std::string> notSaved;  // QSOs (not dupes) the save refused, with its messages
  int dupesSaved = 0;            // dupes the Esc did not throw away
  std::string windowScore;       // the score caption, its digits only
  std::string windowMults;       // the total-multiplier caption, its digits only
  std::string claimed;           // CLAIMED-SCORE of the Cabrillo file
  std::vector<std::vector<std::string>> qsoLines;  // each Cabrillo QSO line's tokens
  std::string cabrillo;          // the whole Cabrillo file
  std::string summary;           // the summary sheet
  std::string multList;          // the multiplier list, where the contest writes one
};

inline std::string digitsOf(const std::string& s) {
  std::string d;
  for (char c : s)
    if (c >= '0' && c <= '9') d += c;
  return d.empty() ? "0" : d;
}

// The received items of a Cabrillo QSO line: everything after the worked
// call, which follows the own call and the sent items.
inline std::vector<std::string> receivedItems(const std::vector<std::string>& line, const std::string& call) {
  const auto at = std::find(line.begin() + std::min<std::size_t>(line.size(), 5), line.end(), call);
  return at == line.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, line.end());
}

// ---- Typing on the entry line, shared by the logs below --------------------

// Picks `item` in a list box (the Band or Mode box) as the operator picks
// it: the box's change runs even when the item is the one shown.
inline bool pickListItem(plat::Control& box, const std::string& item) {
  for (int i = 0; i < box.listCount(); ++i)
    if (box.list(i) == item) {
      if (box.listIndex() == i) box.setListIndex(-1);
      box.setListIndex(i);
      return true;
    }
  return false;
}

// The UTC time of the log's `minute`-th minute after 1200, as "HHMM".
inline std::string qsoTime(int minute) {
  char time[8];
  std::snprintf(time, sizeof time, "%02d%02d", (12 + minute / 60) % 24, minute % 60);
  return time;
}

// A worked station of `s` sending `sends`; the texts live in `values` (a
// deque, so that those already taken stay where they are).
inline WorkedStation workedStation(const RealStation& s, bool dx,
                                   const std::vector<std::pair<Meaning, std::string>>& sends,
                                   std::deque<std::string>& values) {
  WorkedStation w{s.call, dx, {}};
  for (const auto& [meaning, value] : sends) {
    values.push_back(value);
    w.sends.emplace_back(meaning, values.back().c_str());
  }
  return w;
}

// One QSO of a log: the band and mode words typed before it, the worked
// call, what it sends (by meaning, typed as QsoTypist types it) and the
// received box (by name) where the operator presses Enter after typing, so
// that the box's own look-up runs ("" for none).
struct LogQso {
  std::string band;  // a band word of the call box: "160", "80", "40", "20", "15", "10"
  std::string mode;  // a mode word of the call box: "CW", "SSB", "PH"
  std::string call;
  std::vector<std::pair<Meaning, std::string>> sends;
  std::string enterIn = "";
};

// Types a word into the call box and presses Enter, as an operator changes
// band or mode.
inline void typeCallBoxWord(App& app, const std::string& word) {
  MainForm& m = app.main();
  m.CallSign.setFocus();
  m.CallSign.setText(word);
  int enter = plat::key::Return;
  m.CallSign_KeyPress(enter);
}

// What the entry line made of a dupe's call answered with Esc.
struct DupeAnswer {
  bool noticed = false;  // a message box told of the dupe
  bool kept = false;     // a log line was saved all the same
};

// Types a dupe's call at `time` and Enter, as the operator does, then Esc.
inline DupeAnswer typeDupeAndEsc(App& app, plat::fake::FakePlatform& fp, const std::string& call,
                                 const std::string& time) {
  DupeAnswer out;
  MainForm& m = app.main();
  const int before = app.st.LastLogLine;
  fp.dialogs.boxes.clear();
  m.QDate.setText("12/05/26");
  m.UTCTime.setText(time);
  typeCallBoxWord(app, call);
  for (const auto& b : fp.dialogs.boxes)
    out.noticed = out.noticed || b.title.find("Dup") != std::string::npos || b.text.find("Dupe") != std::string::npos;
  int esc = plat::key::Escape;
  m.Form_KeyDown(esc, 0);
  out.kept = app.st.LastLogLine > before;
  return out;
}

// A new log of `cn` for `own`, started as the program starts: the own
// continent taken from the own call.
inline bool startLog(QsoTypist& t, const std::string& cn, const OwnStation& own) {
  if (!t.newLog(cn, own)) return false;
  t.app.mod<lookup::Lookup>().takeOwnContinent();
  return true;
}

// Presses Enter in a received box of the entry line.
inline void pressEnterIn(MainForm& m, const std::string& box) {
  int enter = plat::key::Return;
  if (box == "Exchange") m.Exchange_KeyPress(enter);
  else if (box == "RXSer") m.RXSer_KeyPress(enter);
  else if (box == "DXser") m.DXSer_KeyPress(enter);
}

// Types and saves one QSO at `time`: the call and Enter, then each received
// box the entry line shows that the worked station sends a value for (the
// others left as the look-up fills them), Enter where the QSO asks for it.
inline TypedQso typeLogQso(QsoTypist& t, const LogQso& q, const std::string& time) {
  App& app = t.app;
  MainForm& m = app.main();
  WorkedStation w{q.call.c_str(), false, {}};
  for (const auto& [k, v] : q.sends) w.sends.emplace_back(k, v.c_str());
  TypedQso out;
  out.call = q.call;
  t.fp.dialogs.boxes.clear();
  const int before = app.st.LastLogLine;
  m.QDate.setText("12/05/26");
  m.UTCTime.setText(time);
  typeCallBoxWord(app, q.call);
  for (const EntryBox& e : kEntryBoxes) {
    plat::Control& box = *m.find(e.box);
    if (!box.effectivelyVisible() || t.sentSide(e) || !box.effectivelyEnabled()) continue;
    const std::string caption = t.captionOver(box);
    const Meaning meaning = t.meaningOf(e.box, caption);
    std::string value = w.value(meaning);
    if (box.maxLength() > 0 && value.size() > static_cast<std::size_t>(box.maxLength()))
      value.resize(static_cast<std::size_t>(box.maxLength()));
    if (value.empty()) continue;
    box.setFocus();
    box.setText(value);
    if (q.enterIn == e.box) pressEnterIn(m, e.box);
    out.values.push_back({e.box, caption, value, meaning, false});
  }
  m.cmdSave_Click();
  for (const auto& b : t.fp.dialogs.boxes) out.shown += "[" + b.title + "] " + b.text + "\n";
  if (app.st.LastLogLine > before) out.line = app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)];
  return out;
}

// Types every QSO of `log` (a minute apart, from 1200), each after its band
// and mode words; returns what each save kept.
inline std::vector<TypedQso> typeLog(QsoTypist& t, const std::vector<LogQso>& log) {
  std::vector<TypedQso> out;
  int minute = 0;
  for (const LogQso& q : log) {
    typeCallBoxWord(t.app, q.band);
    typeCallBoxWord(t.app, q.mode);
    out.push_back(typeLogQso(t, q, qsoTime(minute++)));
  }
  return out;
}

// The Cabrillo file written for the sponsor ("" when none is): by the main
// window's "Write ASCII log" as the contests whose sponsor file it writes,
// else by the write menu's Cabrillo command. `answers` are the message-box
// answers the writers ask for.
inline std::string writtenCabrillo(App& app, plat::fake::FakePlatform& fp, const std::filesystem::path& dir,
                                   std::deque<int> answers = {}) {
  namespace fs = std::filesystem;
  std::set<fs::path> before;
  for (const auto& e : fs::directory_iterator(dir)) before.insert(e.path());
  auto found = [&]() -> std::string {
    for (const auto& e : fs::directory_iterator(dir)) {
      if (before.count(e.path())) continue;
      const std::string text = slurp(e.path());
      if (text.rfind("START-OF-LOG:", 0) == 0) return text;
    }
    return "";
  };
  fp.dialogs.msgAnswers = answers;
  app.main().wASCII_Click();
  if (std::string text = found(); !text.empty()) return text;
  fp.dialogs.msgAnswers = std::move(answers);
  WriteMenu& menu = app.form<WriteMenu>();
  menu.Form_Activate();
  if (!menu.mWriteCab.visible()) return "";
  menu.mWriteCab_Click();
  return found();
}

// A Cabrillo file's QSO lines, each split into its blank-separated items
// after "QSO:".
inline std::vector<std::vector<std::string>> cabrilloQsoItems(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("QSO:", 0) != 0) continue;
    std::istringstream items(l.substr(4));
    std::vector<std::string> row;
    for (std::string i; items >> i;) row.push_back(i);
    out.push_back(std::move(row));
  }
  return out;
}

// Whether a Cabrillo file has a header line of `tag`.
inline bool hasCabrilloTag(const std::string& text, const std::string& tag) {
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (l.rfind(tag + ":", 0) == 0) return true;
  return false;
}

// The value of a Cabrillo header tag ("" when the file has none).
inline std::string cabrilloTag(const std::string& text, const std::string& tag) {
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind(tag + ":", 0) != 0) continue;
    std::string v = l.substr(tag.size() + 1);
    v.erase(0, v.find_first_not_of(' '));
    v.erase(v.find_last_not_of(' ') + 1);
    return v;
  }
  return "";
}

inline void writeScoreFiles(InMemoryLogger& logger, const OwnStation& own, TypedRealLog& out);

// One QSO of a typed real log and what the entry line made of it.
struct RealQsoTyped {
  const RealQso* qso = nullptr;
  // The Band and Mode boxes' items the QSO asked for that they lack, as
  // {"band" or "mode", the item}.
  std::vector<std::pair<std::string, std::string>> missing;
  TypedQso typed;   // a QSO not a dupe: what its save kept
  DupeAnswer dupe;  // a dupe: what the call and Esc left
};

// Types `log` on the entry line of `t`'s open log, as an operator types it:
// the band and mode picked from their boxes when they change, each QSO a
// minute after the one before (from 1201), typed with what `sends` gives and
// saved; a dupe's call typed and Enter pressed, then Esc. `dx` marks the
// worked stations typed as DX (by default those not of W or VE).
inline std::vector<RealQsoTyped> typeRealQsos(
    QsoTypist& t, const std::vector<RealQso>& log,
    const std::function<std::vector<std::pair<Meaning, std::string>>(const RealQso& q)>& sends,
    const std::function<bool(const RealStation& s)>& dx = {}) {
  std::vector<RealQsoTyped> out;
  App& app = t.app;
  MainForm& m = app.main();
  std::deque<std::string> values;  // the sends' texts, alive while a QSO is typed
  int minute = 0;
  std::string band, mode;
  for (const RealQso& q : log) {
    RealQsoTyped r;
    r.qso = &q;
    if (q.band != band && !pickListItem(m.Band, q.band)) r.missing.emplace_back("band", q.band);
    if (q.mode != mode && !pickListItem(m.Mode, q.mode)) r.missing.emplace_back("mode", q.mode);
    band = q.band;
    mode = q.mode;
    const std::string time = qsoTime(++minute);
    if (q.dupe) {
      r.dupe = typeDupeAndEsc(app, t.fp, q.station->call, time);
    } else {
      const bool isDx = dx ? dx(*q.station) : !q.station->wve();
      r.typed = t.type(workedStation(*q.station, isDx, sends(q), values), time);
    }
    out.push_back(std::move(r));
  }
  return out;
}

// Types `row`'s log into a new log of a fresh logger, as an operator types
// it: the band and mode picked from their boxes when they change, each QSO
// typed and saved, a dupe's call typed and Enter pressed, then Esc. Then the
// sponsor's file and the summary sheet are written.
inline TypedRealLog typeRealLog(InMemoryLogger& logger, const RealLogRow& row, const std::vector<RealQso>& log) {
  TypedRealLog out;
  App& app = *logger.app;
  auto& fp = logger.fp;
  QsoTypist t(app, fp, kBoxMeanings);
  if (!t.newLog(row.contest, *row.own)) {
    out.notSaved.push_back("the catalogue opens no log of contest " + std::string(row.contest));
    return out;
  }
  for (const RealQsoTyped& r : typeRealQsos(t, log, row.sends)) {
    const RealQso& q = *r.qso;
    for (const auto& [what, item] : r.missing)
      out.notSaved.push_back("no " + what + " " + item + " in the " + (what == "band" ? "Band" : "Mode") + " box");
    if (q.dupe) {
      if (r.dupe.kept) ++out.dupesSaved;
    } else if (r.typed.line.empty()) {
      out.notSaved.push_back(std::string(q.station->call) + " on " + q.band + ": " + r.typed.shown);
    } else {
      out.saved.push_back(r.typed);
    }
  }
  writeScoreFiles(logger, *row.own, out);
  return out;
}

// The window's score and multipliers of a typed log, then the sponsor's file
// (its CLAIMED-SCORE and QSO lines), the summary sheet and the multiplier
// list, each as the operator writes it, into `out`.
inline void writeScoreFiles(InMemoryLogger& logger, const OwnStation& own, TypedRealLog& out) {
  App& app = *logger.app;
  auto& fp = logger.fp;
  MainForm& m = app.main();
  out.windowScore = digitsOf(m.lblScore.caption());
  out.windowMults = digitsOf(m.lblTMults.caption());

  const std::string stem = upperOf(own.call);
  // A file written since `before`: a new one, or one written again (the
  // All Asian log writer writes the summary sheet before the sheet's own
  // command writes it again). Each file of the own call is set back to an
  // old time first, so a rewrite within the file system's clock tick still
  // shows.
  using Times = std::map<std::string, std::filesystem::file_time_type>;
  auto newFile = [&](const Times& before, const std::string& wantedStart) {
    std::string text;
    for (const auto& f : std::filesystem::directory_iterator(logger.dir)) {
      const std::string name = f.path().filename().string();
      const auto was = before.find(name);
      if ((was != before.end() && was->second == f.last_write_time()) || upperOf(f.path().stem().string()) != stem)
        continue;
      std::string body = slurp(f.path());
      if (wantedStart.empty() || body.rfind(wantedStart, 0) == 0) text = body;
    }
    return text;
  };
  auto filesNow = [&] {
    Times s;
    for (const auto& f : std::filesystem::directory_iterator(logger.dir)) {
      if (upperOf(f.path().stem().string()) == stem) std::filesystem::last_write_time(f.path(), {});
      s[f.path().filename().string()] = std::filesystem::last_write_time(f.path());
    }
    return s;
  };
  // The log writer of the main window writes the sponsor's file, QSO lines
  // and all.
  fp.dialogs.msgAnswers.clear();
  auto before = filesNow();
  m.wASCII_Click();
  out.cabrillo = newFile(before, "START-OF-LOG:");
  if (hasCabrilloTag(out.cabrillo, "CLAIMED-SCORE")) out.claimed = digitsOf(cabrilloTag(out.cabrillo, "CLAIMED-SCORE"));
  for (std::vector<std::string>& items : cabrilloQsoItems(out.cabrillo)) {
    items.insert(items.begin(), "QSO:");  // the line's tokens, "QSO:" the first
    out.qsoLines.push_back(std::move(items));
  }
  before = filesNow();
  const std::size_t shownBefore = fp.dialogs.boxes.size();
  app.mod<sheets::Sheets>().wSum_Click(true);
  out.summary = newFile(before, "");
  // A contest that writes no sheet shows its score in a message box instead:
  // that message stands for the sheet.
  if (out.summary.empty())
    for (std::size_t i = shownBefore; i < fp.dialogs.boxes.size(); ++i)
      out.summary += fp.dialogs.boxes[i].title + "\n" + fp.dialogs.boxes[i].text + "\n";
  WriteMenu& menu = app.form<WriteMenu>();
  menu.Form_Activate();
  if (menu.wMults.enabled()) {
    before = filesNow();
    menu.wMults_Click();
    out.multList = newFile(before, "");
  }
}


// Boxes the operator leaves with Enter, as an operator does where the
// contest's rule runs at the box's Enter (the received zone whose points
// rule runs when it is accepted): once installed on a logger's main window,
// each of `boxes` that took the focus is accepted with Enter, through the
// box's own key handler, as soon as a value is typed into it, or, where the
// look-up has already filled in the value typed (so the text does not
// change), when the operator goes on to the next box. Install it before
// typeRealLog().
inline void acceptWithEnter(MainForm& m, const std::vector<std::string>& boxes) {
  for (const std::string& name : boxes) {
    plat::Control* box = m.find(name);
    if (!box) throw std::runtime_error("no box " + name + " on the main window");
    struct State {
      bool busy = false;
      bool accepted = true;
    };
    auto st = std::make_shared<State>();
    auto enter = [box, st] {
      if (st->busy || box->text().empty() || !box->KeyPress) return;
      st->busy = true;
      st->accepted = true;
      int key = plat::key::Return;
      box->KeyPress(key);
      st->busy = false;
    };
    auto change = box->Change;
    box->Change = [change, box, enter] {
      if (change) change();
      if (box->hasFocus()) enter();
    };
    auto got = box->GotFocus;
    box->GotFocus = [got, st] {
      st->accepted = false;
      if (got) got();
    };
    auto lost = box->LostFocus;
    box->LostFocus = [lost, st, enter] {
      if (!st->accepted) enter();
      if (lost) lost();
    };
  }
}

}  // namespace tov::testing
