// The lists the side panel builds from the log alone: the distinct
// multipliers of the log, the multipliers worked on one band, and the worked
// prefixes. Each reads the new-multiplier mark the save writes at column 65.
#include <algorithm>
#include <unordered_set>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::lists {

namespace {

constexpr int kMarkColumn = 65;
constexpr int kSecondColumn = 76;

// The multiplier width of the log lists.
struct WidthRow {
  const char* name;
  ContestSet unique, perBand;
  int width;
};
constexpr WidthRow kWidths[] = {
    {"five-character multipliers", "13 50 131 188", "13 50 131", 5},
    {"six-character county codes", "62 216", "62 216", 6},
    {"three-character multipliers", "196", "196", 3},
    {"two-character multipliers", "20 63", "15 20 63 157 183 189", 2},
};
int widthFor(const std::string& cn, bool perBand) {
  for (const auto& r : kWidths)
    if ((perBand ? r.perBand : r.unique).has(cn)) return r.width;
  return 4;
}

// Contests whose multiplier is the mark itself, from column 65.
constexpr ContestSet kMultAtMark = "112 137";
constexpr ContestSet kEveryLine = "69";
// Contests with a second multiplier at column 76 (contest 157 only in Japan).
constexpr ContestSet kSecondMult = "15 177 183 196";
constexpr ContestSet kNoFirstMult = "177";

// A QSO line counts as marked: its column 65 holds something, or, for
// contest 72, the line reaches column 65.
bool marked(const std::string& cn, const std::string& line) {
  if (cn == "72") return line.size() >= static_cast<std::size_t>(kMarkColumn);
  return markAt(line, kMarkColumn);
}

int lastLine(const State& st) { return std::min(st.LastLogLine, kMaxLogLines); }

// Sorted by character code ("K" before "k", "10" before "9"), then shown
// with the empty item and the total.
void show(plat::Control& box, std::vector<std::string>& entries) {
  std::sort(entries.begin(), entries.end());
  for (const auto& e : entries) box.addItem(e);
  box.addItem("");
}

}  // namespace

void Lists::ShowUniqueMults() {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  OpenView(m.States2Work, m.Counties, View::Unique, 12);
  const int w = widthFor(cn, false);
  std::vector<std::string> entries;
  std::unordered_set<std::string> held;
  for (int i = 3; i <= lastLine(st); ++i) {
    const std::string& l = st.LogLines[i];
    int from = 58;
    if (kMultAtMark.has(cn)) {
      if (!markAt(l, kMarkColumn)) continue;
      from = kMarkColumn;
    } else if (!kEveryLine.has(cn) && !marked(cn, l)) {
      continue;
    }
    std::string e = logline::colTrim(l, from, w);
    if (held.insert(e).second) entries.push_back(std::move(e));
  }
  show(m.Counties, entries);
  m.Counties.addItem("Tot " + std::to_string(entries.size()));
}

void Lists::ShowBandMultsWorked(const std::string& band) {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  OpenView(m.StatesWorked, m.Counties, View::BandMults, 12);
  const int w = widthFor(cn, true);
  const bool second = kSecondMult.has(cn) || (cn == "157" && st.StationSetup[15] == "JA");
  std::vector<std::string> entries;
  std::unordered_set<std::string> held;  // contest 189: a second multiplier only when not held yet
  for (int i = 3; i <= lastLine(st); ++i) {
    const std::string& l = st.LogLines[i];
    if (logline::colTrim(l, 1, 5) != band) continue;
    const bool atMark = kMultAtMark.has(cn);
    if (atMark && !markAt(l, kMarkColumn)) continue;
    auto add = [&](std::string e) {
      held.insert(e);
      entries.push_back(std::move(e));
    };
    if (!kNoFirstMult.has(cn) && marked(cn, l)) add(logline::colTrim(l, atMark ? kMarkColumn : 58, w));
    if (second && markAt(l, kSecondColumn)) add(logline::colTrim(l, kSecondColumn, 4));
    if (cn == "189") {
      std::string s = logline::colTrim(l, kSecondColumn, 4);
      if (!s.empty() && !held.count(s)) add(std::move(s));
    }
  }
  show(m.Counties, entries);
  m.Counties.addItem("Tot " + std::to_string(entries.size()));
}

void Lists::ShowWorkedPrefixes() {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  m.Counties.setColumns(18);
  std::vector<std::string> entries;
  for (int i = 3; i <= lastLine(st); ++i) {
    const std::string& l = st.LogLines[i];
    if (!markAt(l, kMarkColumn)) continue;
    if (cn == "78" && logline::colTrim(l, 1, 6) != m.Band.text()) continue;
    entries.push_back(logline::colTrim(l, 67, 4));
  }
  show(m.Counties, entries);
  if (entries.size() < 100) {
    m.Counties.addItem("Tot " + std::to_string(entries.size()));
  } else {
    m.Counties.addItem("Tot");
    m.Counties.addItem(std::to_string(entries.size()));
  }
}

}  // namespace tov::lists
