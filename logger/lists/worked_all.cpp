// The lists the grid-map label shows in contests without a grid map, and the
// worked counts of the general log (states) and of county hunting
// (counties): per band in `List2`, in all in `Label14`, with the
// congratulations at the milestones.
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "logger/printing/printing.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::lists {

namespace {

constexpr int kLastBand09 = 25;  // the general log counts every band
constexpr int kLastBand19 = 16;  // county hunting counts the HF and VHF bands

// The state of a general-log QSO and the state and county of a
// county-hunting QSO.
std::string state09(const std::string& line) { return logline::colTrim(line, 58, 3); }
bool hasCounty19(const std::string& line) { return !logline::colTrim(line, 48, 2).empty(); }
std::pair<std::string, std::string> county19(const std::string& line) {
  return {logline::colTrim(line, 48, 3), logline::colTrim(line, 52, 24)};
}

struct PairHash {
  std::size_t operator()(const std::pair<std::string, std::string>& p) const {
    return std::hash<std::string>{}(p.first) * 31 + std::hash<std::string>{}(p.second);
  }
};

// The first two characters of every item of the states file (items are
// split at commas and line ends).
std::vector<std::string> stateItems(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines)
    for (auto& item : files::splitItems(line)) out.push_back(item.substr(0, std::min<std::size_t>(2, item.size())));
  return out;
}

constexpr int kCountyMilestones[] = {500, 1000, 1500, 2000, 2500, 3000};
constexpr int kAllCounties = 3077;
constexpr int kAllStates = 50;

}  // namespace

// ---- the grid-map label lists ----------------------------------------------------

void Lists::ShowPrefixList() {
  MainForm& m = app.main();
  OpenView(m.GridMap, m.Log, View::Other, 0);
  if (const auto* lines = ListLines("dxcc_pre.dat", View::Other))
    for (const auto& line : *lines) m.Log.addItem(line);
}

void Lists::ShowDOKList() {
  MainForm& m = app.main();
  OpenView(m.GridMap, m.Counties, View::Other, 20);
  m.LastQ.setCaption(std::string(8, ' ') + "1151 German DOKs");
  if (const auto* lines = ListLines("dok_list.dat", View::Other))
    for (const auto& line : *lines) m.Counties.addItem(text::trim(line.substr(0, std::min<std::size_t>(4, line.size()))));
}

void Lists::ShowPASections() {
  MainForm& m = app.main();
  m.List1.setForeColor(plat::colour::black);
  m.List1.setTop(480);
  m.List1.setLeft(1440);
  m.List1.setWidth(6732);
  m.List1.setHeight(1760);
  m.List1.setVisible(true);
  m.List1.clear();
  if (const auto* lines = ListLines("paqpsecs.dat", View::Other))
    for (const auto& line : *lines) m.List1.addItem(" " + line);
}

void Lists::ShowNAQPStates() {
  MainForm& m = app.main();
  OpenView(m.GridMap, m.Counties, View::Other, 3);
  m.LastQ.setCaption(std::string(8, ' ') + "13 RAC Provinces / Territories");
  const auto* lines = ListLines("statnaqp.dat", View::Other);
  if (!lines) return;
  // Only the starred lines are Canadian: code, two blanks and name.
  for (const auto& line : *lines) {
    if (line.empty() || line.back() != '*') continue;
    const std::string cut = line.substr(0, line.size() >= 2 ? line.size() - 2 : 0);
    m.Counties.addItem(cut.substr(0, std::min<std::size_t>(2, cut.size())) + "  " +
                       (cut.size() > 3 ? cut.substr(3) : std::string()));
  }
}

void Lists::ShowUBAList() {
  MainForm& m = app.main();
  OpenView(m.GridMap, m.Counties, View::Other, app.st.ContestNumber == "114" ? 10 : 3);
  m.LastQ.setCaption(std::string(8, ' ') + "47 European Multipliers");
  if (const auto* lines = ListLines("uba_dx.dat", View::Other))
    for (const auto& line : *lines) m.Counties.addItem(line);
}

// ---- the worked counts -----------------------------------------------------------

void Lists::ShowStatesList() {
  MainForm& m = app.main();
  printing::Hourglass busy(app);
  app.p.doEvents();
  m.List2.clear();
  m.List2.addItem("   States");
  app.mod<scoring::Scoring>().MarkBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  const auto* lines = ListLines("States.dat", View::Other);
  if (!lines) return;
  const std::vector<std::string> items = stateItems(*lines);
  const auto& st = app.st;
  for (int b = 1; b <= kLastBand09; ++b) {
    if (present[static_cast<std::size_t>(b)] != 1) continue;
    const std::string band = text::trim(st.BandNames[static_cast<std::size_t>(b)]);
    std::unordered_set<std::string> worked;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& line = st.LogLines[static_cast<std::size_t>(i)];
      if (logline::band(line) != band) continue;
      std::string s = state09(line);
      if (!s.empty()) worked.insert(std::move(s));
    }
    long count = 0;
    for (const auto& item : items)
      if (worked.count(item)) ++count;
    m.List2.addItem(" " + band + "  " + std::to_string(count));
  }
}

void Lists::RefreshWorkedList() {
  MainForm& m = app.main();
  {
    printing::Hourglass busy(app);
    m.List2.clear();
    m.List2.addItem("Counties wrkd");
    app.mod<scoring::Scoring>().MarkBandsUsed();
    const auto& present = app.mod<entry::Entry>().BandsPresent;
    const auto& st = app.st;
    // One pass over the log: the distinct counties of each band.
    std::vector<std::unordered_set<std::pair<std::string, std::string>, PairHash>> perBand(kLastBand19 + 1);
    std::unordered_map<std::string, int> bandIndex;
    for (int b = kLastBand19; b >= 1; --b) bandIndex[text::trim(st.BandNames[static_cast<std::size_t>(b)])] = b;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& line = st.LogLines[static_cast<std::size_t>(i)];
      if (!hasCounty19(line)) continue;
      const auto it = bandIndex.find(logline::band(line));
      if (it != bandIndex.end()) perBand[static_cast<std::size_t>(it->second)].insert(county19(line));
    }
    for (int b = 1; b <= kLastBand19; ++b) {
      if (present[static_cast<std::size_t>(b)] != 1) continue;
      m.List2.addItem(" " + text::trim(st.BandNames[static_cast<std::size_t>(b)]) + "  " +
                      std::to_string(perBand[static_cast<std::size_t>(b)].size()));
    }
    CheckWorkedAll();
  }
  app.p.doEvents();
}

void Lists::CheckWorkedAll() {
  MainForm& m = app.main();
  printing::Hourglass busy(app);
  WorkedRows.clear();
  m.Label14.setCaption("");
  const auto& st = app.st;
  long count = 0;
  if (st.ContestNumber == "09") {
    const auto* lines = ListLines("States.dat", View::Other);
    std::unordered_set<std::string> known;
    if (lines)
      for (auto& item : stateItems(*lines)) known.insert(std::move(item));
    std::unordered_set<std::string> worked;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      std::string s = state09(st.LogLines[static_cast<std::size_t>(i)]);
      if (!s.empty() && known.count(s) && worked.insert(std::move(s)).second) ++count;
    }
  } else if (st.ContestNumber == "19") {
    std::unordered_set<std::pair<std::string, std::string>, PairHash> worked;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& line = st.LogLines[static_cast<std::size_t>(i)];
      if (!hasCounty19(line) || !worked.insert(county19(line)).second) continue;
      using logline::col;
      WorkedRows.push_back(" " + col(line, 1, 5) + " " + col(line, 11, 14) + "  " + col(line, 7, 3) + " " +
                           col(line, 44, 3) + "  " + col(line, 27, 12) + col(line, 48, 3) + "  " + col(line, 52, 24));
      ++count;
    }
  }
  m.Label14.setCaption(std::to_string(count) + " ");
  const int style = plat::mb::OKOnly | plat::mb::Exclamation;
  if (st.ContestNumber == "09" && count == kAllStates) {
    app.msgBox("Trumpets !!  You worked all " + std::to_string(count) + " states !!", style, " W A S");
  } else if (st.ContestNumber == "19") {
    for (int ms : kCountyMilestones)
      if (count == ms) app.msgBox("You worked " + std::to_string(count) + " counties !", style, " Total update");
    if (count == kAllCounties)
      app.msgBox("Trumpets !!  You worked " + std::to_string(count) + " counties !!", style, " Clean sweep");
  }
}

}  // namespace tov::lists
