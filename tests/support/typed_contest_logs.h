// Real-sized contest logs typed by keyboard: each QSO's band and mode chosen
// as an operator does it, by a band word ("40") and a mode word ("SSB", "CW")
// typed into the call box and Enter, then the call and the exchange typed as
// QsoTypist types them (the look-up's boxes left as it fills them). The
// files written for the sponsor are read back as the sponsor's robot reads
// them: the Cabrillo QSO lines split into their items.
#pragma once

#include <deque>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "tests/support/file_text.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {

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

// A new log of `cn` for `own`, started as the program starts: the own
// continent taken from the own call.
inline bool startLog(QsoTypist& t, const std::string& cn, const OwnStation& own) {
  if (!t.newLog(cn, own)) return false;
  t.app.mod<lookup::Lookup>().takeOwnContinent();
  // The contest window's load marks the log live before the operator picks
  // the contest: a mode chosen before the first QSO sets its points.
  t.app.st.LogLoaded = 1;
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

// Types every QSO of `log` (a minute apart), each after its band and mode
// words; returns what each save kept.
inline std::vector<TypedQso> typeLog(QsoTypist& t, const std::vector<LogQso>& log) {
  std::vector<TypedQso> out;
  int minute = 0;
  for (const LogQso& q : log) {
    typeCallBoxWord(t.app, q.band);
    typeCallBoxWord(t.app, q.mode);
    const int hour = 12 + minute / 60, min = minute % 60;
    const std::string time = std::to_string(hour) + (min < 10 ? "0" : "") + std::to_string(min);
    ++minute;
    out.push_back(typeLogQso(t, q, time));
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

}  // namespace tov::testing
