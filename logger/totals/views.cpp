// The views and prints of the lifetime totals files, and the open log's DXCC
// lists: the QSOs by entity, the confirmed QSOs, and the countries of a log
// that keeps WPX prefixes.
//
// A view and its print are one procedure: the list is filled in both modes
// and shown only by a view. A run that fails part-way ends silently with the
// pointer restored; the list keeps what it got. A print document that a
// failure leaves unfinished is abandoned, so the next printout does not join
// the pages already sent.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/guard.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/printing/printing.h"
#include "logger/totals/totals.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::totals {

using printing::Item;
using printing::Tab;
using text::mid;
using text::trim;

namespace {

constexpr const char* kPrefixTable = "dxcc_pre.dat";
constexpr const char* kClickHint = "       Click text to close...";

// Where List1 stands for the views (twips).
struct Place {
  int left, width;
};
constexpr Place kTotalsPlace{600, 8172};
constexpr Place kWorkedPlace{1440, 6732};
constexpr Place kCountriesPlace{1440, 6132};

// A failed read of a file the run needs.
struct ReadFailed {};

std::vector<std::string> readOrFail(App& app, const char* name) {
  std::vector<std::string> lines;
  if (files::tryReadLines(app.dataFile(name), lines) != files::ReadResult::Ok) throw ReadFailed{};
  return lines;
}

// The list of one run: placed, black and empty; shown by a view only.
void startList(App& app, bool show, Place p) {
  MainForm& m = app.main();
  if (show) m.List1.setVisible(true);
  m.List1.setForeColor(plat::colour::black);
  m.List1.move(p.left, 480, p.width, 1760);
  m.List1.clear();
}

// A prefix-table line as the DXCC lists read it.
struct Entity {
  std::string main;   // the last four characters trimmed, "!" kept
  std::string name;   // "[...]" up to the "<"; empty when the line has none
  std::string shown;  // the main prefix, a marked one cut to two characters
};

Entity entityOf(const std::string& t) {
  Entity e;
  e.main = trim(text::right(t, 4));
  e.shown = !e.main.empty() && e.main.back() == '!' ? e.main.substr(0, 2) : e.main;
  const auto open = t.size() > 2 ? t.find('[', 2) : std::string::npos;
  const auto lt = t.size() > 2 ? t.find('<', 2) : std::string::npos;
  if (open != std::string::npos && lt != std::string::npos && lt > open) e.name = t.substr(open, lt - open);
  return e;
}

// A listed QSO's mode class.
enum ModeClass { CW, PH, RTTY, PSK, None };
ModeClass modeClass(const std::string& l) {
  const std::string m = trim(mid(l, 7, 3));
  if (m == "CW") return CW;
  if (m == "PH" || m == "SSB") return PH;
  if (m == "RTY") return RTTY;
  if (m == "P31" || m == "PSK" || m == "P63") return PSK;
  return None;
}

bool blankAt(const std::string& l, int col) {
  return static_cast<int>(l.size()) >= col && l[static_cast<std::size_t>(col - 1)] == ' ';
}

// Contests 47 and 75 save the marked entities without their "!".
std::string withMark(const std::string& p) {
  static const char* const kMarked[] = {"LA", "HI", "CT", "OH", "ON", "OK", "PA", "TN"};
  for (const char* m : kMarked)
    if (p == m) return p + "!";
  return p;
}

// The call areas that contests 112 and 137 save, as the table's entities.
std::string areaEntity(const std::string& p) {
  struct Row {
    const char* from;
    const char* to;
  };
  static const Row kAreas[] = {
      {"9M0", "1S"},   {"9M6/8", "9M6"}, {"H44", "H4"},  {"VY0", "VE"},  {"VY1", "VE"},   {"VY2", "VE"},
      {"VO1", "VE"},   {"VO2", "VE"},    {"VK0", "VK0H"}, {"VK9C", "VK9"}, {"VP2V", "VP2"}, {"ZK1", "ZK1N"},
      {"ZL0", "ZL"},   {"ZL1", "ZL"},    {"ZL2", "ZL"},   {"ZL3", "ZL"},   {"ZL4", "ZL"},   {"ZL6", "ZL"},
      {"ZS1", "ZS"},   {"ZS2", "ZS"},    {"ZS4", "ZS"},   {"ZS5", "ZS"},   {"ZS6", "ZS"},
  };
  for (const auto& r : kAreas)
    if (p == r.from) return r.to;
  if (p.size() == 3 && (p.rfind("VE", 0) == 0 || p.rfind("VK", 0) == 0) && p[2] >= '1' && p[2] <= '9') {
    if (p[0] == 'V' && p[1] == 'E') return "VE";
    if (p[2] <= '8') return "VK";
  }
  return p;
}

// Where a contest's log holds the QSO's entity; the first row that holds the
// contest wins. `skipBlank` passes a QSO over when that column holds a blank.
struct PrefixRule {
  ContestSet contests;
  int skipBlank;
  int col;
  int width;
  std::string (*fix)(const std::string&);
  bool starFirst;  // a "*" at the skip column must stand before the prefix
};
std::string asSaved(const std::string& p) { return p; }
const PrefixRule kWorkedPrefixByContest[] = {
    {"12", 65, 58, 5, asSaved, false},
    {"112 137", 65, 65, 5, areaEntity, false},
    {"15 183 189", 76, 76, 5, asSaved, false},
    {"47", 58, 58, 4, withMark, false},
    {"75", 58, 59, 4, withMark, true},
};
const PrefixRule kDefaultWorkedPrefix{"", 58, 58, 5, asSaved, false};

constexpr ContestSet kWorkedHeading{"01 09 11 15 109 112 137 183 189 206"};
constexpr ContestSet kModeLineEndsPrint{"03 04 15 183 189"};

}  // namespace

void Totals::shellSort(std::vector<std::string>& v) {
  const long n = static_cast<long>(v.size());
  long gap = n;
  for (;;) {
    // Halved to the nearest whole number, a half to the even one.
    const long half = gap / 2;
    gap = (gap % 2 == 1 && half % 2 == 1) ? half + 1 : half;
    if (gap == 0) break;
    for (long j = 1; j <= n - gap; ++j)
      for (long i = j; i >= 1 && v[static_cast<std::size_t>(i - 1)] > v[static_cast<std::size_t>(i + gap - 1)];
           i -= gap)
        std::swap(v[static_cast<std::size_t>(i - 1)], v[static_cast<std::size_t>(i + gap - 1)]);
  }
}

// ---- the totals files ---------------------------------------------------------

struct Totals::WholeFileView {
  const char* file;
  const char* listTitle;
  const char* printTitle;
  const char* uniqueText;
  int Totals::*unique;
};

struct Totals::ByBandView {
  const char* file;
  int lastBand;
  const char* listTitle;
  const char* printTitle;
  const char* rowSuffix;
  const char* uniqueRow;
  const char* finalPrinted;
  int Totals::*unique;
};

void Totals::listWholeFile(const WholeFileView& v, bool print) {
  MainForm& m = app.main();
  auto& pr = app.mod<printing::Printing>();
  printing::Hourglass busy(app);
  startList(app, !print, kTotalsPlace);
  try {
    if (print) {
      pr.SetPrinterFont();
      pr.printer.print({v.printTitle});
      pr.printer.print({});
    }
    m.List1.addItem(v.listTitle);
    m.List1.addItem("");
    int n = 0;
    for (const auto& l : readOrFail(app, v.file)) {
      m.List1.addItem(" " + l);
      ++n;
      if (print) pr.printer.print({"  " + l});
    }
    const std::string total = "   Total = " + std::to_string(n) + v.uniqueText + std::to_string(this->*v.unique);
    if (print) {
      pr.printer.print({});
      pr.printer.print({total});
      pr.printer.endDoc();
    }
    m.List1.addItem("");
    m.List1.addItem(total);
  } catch (...) {
    if (print) guarded([&] { pr.printer.killDoc(); });
  }
}

void Totals::listByBand(const ByBandView& v, bool print) {
  MainForm& m = app.main();
  auto& pr = app.mod<printing::Printing>();
  const auto& names = app.st.BandNames;
  printing::Hourglass busy(app);
  startList(app, !print, kTotalsPlace);
  try {
    m.List1.addItem(v.listTitle);
    m.List1.addItem("");
    if (print) {
      pr.SetPrinterFont();
      pr.printer.print({Tab(5), v.printTitle});
      pr.printer.print({});
    }
    std::vector<int> counts(static_cast<std::size_t>(v.lastBand + 1), 0);
    for (int b = 1; b <= v.lastBand; ++b) {
      int n = 0;
      for (const auto& l : readOrFail(app, v.file)) {
        if (trim(mid(l, 1, 5)) != names[static_cast<std::size_t>(b)]) continue;
        if (print) pr.printer.print({Tab(5), l});
        m.List1.addItem(" " + l);
        ++n;
      }
      if (n > 0) {
        if (print) pr.printer.print({});
        m.List1.addItem("");
        counts[static_cast<std::size_t>(b)] = n;
      }
    }
    const int unique = this->*v.unique;
    for (int b = 1; b <= v.lastBand; ++b) {
      const int n = counts[static_cast<std::size_t>(b)];
      const std::string total = "Total " + names[static_cast<std::size_t>(b)] + " = " + std::to_string(n);
      if (b < v.lastBand) {
        if (n == 0) continue;
        m.List1.addItem("  " + total);
        if (print) pr.printer.print({Tab(5), total});
      } else if (n != 0) {
        m.List1.addItem("  " + total + v.rowSuffix + std::to_string(unique));
        if (print) pr.printer.print({Tab(5), total});
      } else {
        m.List1.addItem("");
        m.List1.addItem(v.uniqueRow + std::to_string(unique));
      }
    }
    if (print) {
      pr.printer.print({});
      pr.printer.print({Tab(5), v.finalPrinted, unique});
      pr.printer.endDoc();
    }
    m.List1.addItem("");
  } catch (...) {
    if (print) guarded([&] { pr.printer.killDoc(); });
  }
}

void Totals::ListDXCCTotal(bool print) {
  listWholeFile({kDXCCFile, "   Total DXCC countries worked", "  Total countries worked",
                 "    Unique DXCC Countries = ", &Totals::UniqueDXCCCount},
                print);
}
void Totals::ListGridTotals(bool print) {
  listWholeFile({kGridFile, "   Total 4-digit Grid Squares worked", "  Total 4-digit Grid Squares worked",
                 "    Unique 4-digit Grid Squares = ", &Totals::UniqueGridCount},
                print);
}
void Totals::ListITUTotal(bool print) {
  listWholeFile({kITUFile, "   Total ITU Zones worked", "  Total ITU Zones worked", "    Unique ITU Zones = ",
                 &Totals::UniqueITUZoneCount},
                print);
}
void Totals::ListCQTotal(bool print) {
  listWholeFile({kCQFile, "   Total CQ Zones worked", "  Total CQ Zones worked", "    Unique CQ Zones = ",
                 &Totals::UniqueCQZoneCount},
                print);
}

void Totals::ListDXCCByBand(bool print) {
  listByBand({kDXCCFile, 13, "  DXCC countries worked, by band", "DXCC countries worked, by band",
              "  Unique DXCC countries = ", " Unique DXCC countries = ", "Unique DXCC Countries = ",
              &Totals::UniqueDXCCCount},
             print);
}
void Totals::ListGridsByBand(bool print) {
  listByBand({kGridFile, 25, "  Grid Squares worked, by band", "Grid Squares Worked, by band",
              "  Unique 4-digit Grid Squares = ", " Unique 4-digit Grid Squares = ",
              "Unique 4-digit Grid Squares = ", &Totals::UniqueGridCount},
             print);
}
void Totals::ViewITUByBand() {
  listByBand({kITUFile, 13, "  ITU Zones worked, by band", "", "  Unique ITU Zones = ", " Unique ITU Zones = ", "",
              &Totals::UniqueITUZoneCount},
             false);
}
void Totals::ViewCQByBand() {
  listByBand({kCQFile, 13, "  CQ Zones worked, by band", "", "  Unique CQ Zones = ", " Unique CQ Zones = ", "",
              &Totals::UniqueCQZoneCount},
             false);
}
void Totals::PrintITUByBand() {
  listByBand({kITUFile, 10, "  ITU Zones worked, by band", "ITU Zones Worked, by band", "  Unique ITU Zones = ",
              " Unique ITU Zones = ", "Unique ITU Zones = ", &Totals::UniqueITUZoneCount},
             true);
}
void Totals::PrintCQByBand() {
  // The last band's row reads "CW Zones", as it always has.
  listByBand({kCQFile, 10, "  CQ Zones worked, by band", "CQ Zones Worked, by band", "  Unique CW Zones = ",
              " Unique CQ Zones = ", "Unique CQ Zones = ", &Totals::UniqueCQZoneCount},
             true);
}

// ---- the open log's DXCC entities -----------------------------------------------

void Totals::ListDXCCWorked(bool print) {
  State& st = app.st;
  MainForm& m = app.main();
  auto& pr = app.mod<printing::Printing>();
  const std::string cn = st.ContestNumber;
  printing::Hourglass busy(app);
  startList(app, !print, kWorkedPlace);
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  try {
    if (print) {
      pr.SetPrinterFont();
      pr.printer.print({kWorkedHeading.has(cn) ? "   DXCC worked" : "   DXCC multipliers"});
      pr.printer.print({});
    }
    m.List1.addItem("   DXCC QSOs");
    m.List1.addItem(" ");
    if (cn == "01") {
      for (int i = 3; i <= last; ++i) {
        const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
        if (mid(l, 58, 2) != "DX") continue;
        if (print) pr.printer.print({" " + l});
        m.List1.addItem(l);
      }
      if (print) pr.printer.endDoc();
      return;
    }
    const PrefixRule* rule = &kDefaultWorkedPrefix;
    for (const auto& r : kWorkedPrefixByContest)
      if (r.contests.has(cn)) {
        rule = &r;
        break;
      }
    // The QSOs by their entity, in log order; an empty prefix matches nothing.
    std::unordered_map<std::string, std::vector<int>> byPrefix;
    for (int i = 3; i <= last; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      if (blankAt(l, rule->skipBlank)) continue;
      if (rule->starFirst && mid(l, rule->skipBlank, 1) != "*") continue;
      std::string p = rule->fix(trim(mid(l, rule->col, rule->width)));
      if (!p.empty()) byPrefix[p].push_back(i);
    }
    std::vector<std::string> entries;
    int counts[5] = {0, 0, 0, 0, 0};
    std::string lastMatched;
    for (const auto& t : readOrFail(app, kPrefixTable)) {
      const Entity e = entityOf(t);
      if (e.main == lastMatched || e.name.empty()) continue;
      const auto it = byPrefix.find(e.main);
      if (it == byPrefix.end()) continue;
      const std::string entry = e.name + "  " + e.shown;
      for (int i : it->second) {
        const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
        if (print) pr.printer.print({" " + mid(l, 1, 48) + entry});
        m.List1.addItem(" " + mid(l, 1, 5) + mid(l, 7, 3) + " " + mid(l, 27, 12) + " " + entry);
        entries.push_back(entry);
        ++counts[modeClass(l)];
      }
      lastMatched = e.main;
    }
    if (print) {
      pr.printer.print({});
      pr.printer.print({" Total CW = ", counts[CW], "   PH = ", counts[PH], "   RTTY = ", counts[RTTY],
                        "   PSK = " + std::to_string(counts[PSK])});
      if (kModeLineEndsPrint.has(cn)) {
        pr.printer.endDoc();
        return;
      }
    }
    m.List1.addItem("");
    m.List1.addItem(" Total CW = " + std::to_string(counts[CW]) + "   PH = " + std::to_string(counts[PH]) +
                    "   RTTY = " + std::to_string(counts[RTTY]) + "   PSK = " + std::to_string(counts[PSK]));
    m.List1.addItem(kClickHint);
    if (!print) return;
    pr.printer.endDoc();
    shellSort(entries);
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    pr.SetPrinterFont();
    pr.printer.print({Tab(3), "Different DXCC countries  " + st.ContestName});
    pr.printer.print({});
    for (const auto& e : entries) pr.printer.print({Tab(3), e});
    pr.printer.print({});
    pr.printer.print({Tab(3), "Total =", static_cast<int>(entries.size())});
    pr.printer.endDoc();
  } catch (const ReadFailed&) {
    if (print) guarded([&] { pr.printer.endDoc(); });
  } catch (...) {
    // The printer failed: what it holds of the document is dropped.
    if (print) guarded([&] { pr.printer.killDoc(); });
  }
}

void Totals::ListDXCCConfirmed(bool print) {
  State& st = app.st;
  MainForm& m = app.main();
  auto& pr = app.mod<printing::Printing>();
  printing::Hourglass busy(app);
  startList(app, !print, kTotalsPlace);
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  try {
    const std::string heading = "  DXCC Countries confirmed in " + st.LogFileName;
    m.List1.addItem(heading);
    m.List1.addItem("");
    if (print) {
      pr.SetPrinterFont();
      pr.printer.print({heading});
      pr.printer.print({});
    }
    // The table's items, read once: the table does not change during a run.
    std::vector<std::string> items;
    if (files::tryReadItems(app.dataFile(kPrefixTable), items) != files::ReadResult::Ok) throw ReadFailed{};
    std::vector<Entity> table;
    table.reserve(items.size());
    for (const auto& it : items) table.push_back(entityOf(it));
    int cw = 0, ph = 0, rtty = 0;
    for (int i = 3; i <= last; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      if (trim(mid(l, 76, 1)) != "Y") continue;
      const std::string p = trim(mid(l, 58, 4));
      if (p.empty()) continue;
      for (const auto& e : table) {
        if (e.main != p || e.name.empty()) continue;
        const std::string tail = " " + mid(l, 27, 12) + " " + e.name + " " + e.shown;
        m.List1.addItem(" " + mid(l, 1, 5) + mid(l, 7, 3) + tail);
        if (print) pr.printer.print({" " + mid(l, 1, 5) + " " + mid(l, 7, 3) + tail});
        const ModeClass c = modeClass(l);
        if (c == CW) ++cw;
        if (c == PH) ++ph;
        if (c == RTTY) ++rtty;
        break;
      }
    }
    std::string total;
    if (cw > 0 && ph == 0) total = "  Total CW = " + std::to_string(cw);
    else if (cw == 0 && ph > 0) total = "  Total PH = " + std::to_string(ph);
    else if (cw > 0 && ph > 0) total = "  Total CW = " + std::to_string(cw) + "       Total PH = " + std::to_string(ph);
    else if (rtty > 0) total = "  Total RTTY = " + std::to_string(rtty);
    else total = "  0 Countries";
    m.List1.addItem("");
    m.List1.addItem(total + kClickHint);
    if (print) {
      pr.printer.print({});
      pr.printer.print({total});
      pr.printer.endDoc();
    }
  } catch (const ReadFailed&) {
    if (print) guarded([&] { pr.printer.endDoc(); });
  } catch (...) {
    // The printer failed: what it holds of the document is dropped.
    if (print) guarded([&] { pr.printer.killDoc(); });
  }
}

// ---- the countries of a prefix log -----------------------------------------------

void Totals::ViewDXCCWorked() { countriesOfPrefixes(false); }
void Totals::PrintDXCCWorked() { countriesOfPrefixes(true); }

void Totals::countriesOfPrefixes(bool print) {
  State& st = app.st;
  MainForm& m = app.main();
  auto& pr = app.mod<printing::Printing>();
  app.beep();
  if (st.LastLogLine > 99) {
    const std::string text = std::string("Since no DXCC prefix data is saved in this log,\r\n") +
                             (st.LastLogLine <= 300 ? "this might take a minute or more.... OK ?"
                                                    : "this might take a few minutes.... OK ?");
    if (app.msgBox(text, plat::mb::OKCancel) != plat::mb::OK) return;
  }
  std::vector<std::string> countries;
  printing::Hourglass busy(app);
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  try {
    if (print) {
      pr.printer.print({"   Countries worked in the " + st.ContestName});
      pr.printer.print({});
    } else {
      startList(app, true, kCountriesPlace);
      m.List1.addItem("   Countries worked");
      m.List1.addItem("");
    }
    // The saved multiplier is a WPX prefix ("DL1", "K1"), which names no
    // entity: each QSO's country is the one the DXCC look-up gives its call.
    auto& lk = app.mod<lookup::Lookup>();
    const lookup::ResolveOptions options = lookup::ResolveOptions::dxPrefix();
    std::unordered_set<std::string> seen;
    for (int i = 3; i <= last; ++i) {
      const std::string call = trim(mid(st.LogLines[static_cast<std::size_t>(i)], 27, 12));
      if (call.empty()) continue;
      const lookup::Resolution r = lk.resolveCall(call, options);
      if (!r.matched() || r.line->name.empty()) continue;
      if (seen.insert(r.line->name).second) countries.push_back(r.line->name);
    }
    shellSort(countries);
    const std::string total = "   Total countries worked = " + std::to_string(countries.size());
    for (const auto& c : countries) {
      if (print) pr.printer.print({"   " + c});
      else m.List1.addItem("   " + c);
    }
    if (print) {
      pr.printer.print({});
      pr.printer.print({total});
      pr.printer.endDoc();
    } else {
      m.List1.addItem("");
      m.List1.addItem(total);
    }
  } catch (...) {
    if (print) guarded([&] { pr.printer.killDoc(); });
  }
}

}  // namespace tov::totals
