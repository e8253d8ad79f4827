/*
 * Keeps the award totals files of DXCC entities, grid squares and ITU and CQ zones. An add turns
 * QSO lines into fixed-column lines, drops those whose band and key the file already holds, sorts
 * the rest in with the old ones, writes the file back and recounts the distinct keys for a menu
 * caption. Band and key are found by column, the key at 43 in DXCC lines and at 58 in the others,
 * so line makers, sorts, duplicate checks and counts must agree on the layout. A failed read or
 * write ends the add before the recount.
 */
#include "logger/totals/totals.h"

#include <cctype>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/filebrowsers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::totals {

using text::mid;
using text::trim;

namespace {

constexpr const char* kDiskError = "Disk/Path Error...";

// The main window's pointer is the hourglass while an add runs, and the
// default arrow again however the add ends.
class Busy {
 public:
  explicit Busy(plat::Form& f) : f_(f) { f_.setMousePointer(plat::Form::Pointer::Hourglass); }
  ~Busy() { f_.setMousePointer(plat::Form::Pointer::Default); }
  // A copy would put the arrow back when it is destroyed, while the add still runs.
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  plat::Form& f_;
};

std::string band(const std::string& line) { return trim(mid(line, 1, 5)); }

// The table line's main prefix: its last four characters trimmed, a marked
// entity ("!" at the end) cut to its first two characters.
std::string mainPrefixOf(const std::string& tableLine) {
  std::string p = trim(text::right(tableLine, 4));
  // The empty test must come before back(). AB1! becomes AB.
  if (!p.empty() && p.back() == '!') p = p.substr(0, 2);
  return p;
}

// A "DXCC_lst.ttl" line: band, mode, date, time, the sent serial, the call,
// the main prefix right-aligned and the bracketed entity name; the log's
// fields cut as they stand.
std::string dxccLine(const std::string& log, const std::string& prefix, const std::string& entity) {
  // Keeps the field 12 wide: a call of 12 characters stands as it is, a shorter one goes behind a
  // blank. With full-width fields 5 + 3 + 8 + 1 + 4 + 1 + 8 = 30 columns come first, so the call
  // fills 31 to 42, the prefix 43 to 46, and the entity starts at 49. The count reads column 43
  // and sortDXCCLines column 49, so a changed width here breaks both.
  std::string call = trim(mid(log, 27, 12)).size() == 12 ? mid(log, 27, 12) : " " + mid(log, 27, 11);
  return mid(log, 1, 5) + mid(log, 7, 3) + mid(log, 11, 8) + " " + mid(log, 21, 4) + " " + mid(log, 40, 8) + call +
         text::padLeft(prefix, 4) + "  " + entity;
}

// Where the prefix way finds the main prefix (P) and the new-multiplier mark
// (M) of a QSO line, by contest; the first row that holds the contest wins.
struct PrefixColumns {
  ContestSet contests;
  int prefixCol;
  int markCol;
};
// In these contests one column serves twice: the prefix starts where the mark is looked for, so a
// blank there drops the QSO.
constexpr PrefixColumns kPrefixColumnsByContest[] = {
    {"112 137", 65, 65},
    {"15 76 79 154 155 183 189", 76, 76},
};
constexpr int kDefaultPrefixCol = 58;
constexpr int kDefaultMarkCol = 65;

constexpr ContestSet kAllQsosLookedAt{"09"};
constexpr ContestSet kBlankMarkKept{"139 185 206"};
constexpr ContestSet kStarBeforePrefix{"139 185"};
constexpr ContestSet kWPXLogs{"14 77 176"};
constexpr ContestSet kWPXLogsOutsideAsia{"161"};

// The notes of the contests whose multipliers are call areas, which the
// prefix table cannot hold.
struct CallAreaNote {
  ContestSet contests;
  const char* title;
  const char* lastLine;
};
constexpr CallAreaNote kCallAreaNotes[] = {
    {"119", "W(0-9) VE(0-9) JA(0-9) VK(0-9 TA(0-9)", " W(0-9), VE(0-9), JA(0-9), VK(0-9) and TA(0-9)."},
    {"120 193 214 221 249", "W(0-9) VE(0-9) JA(0-9) VK(0-9)", " W(0-9), VE(0-9), JA(0-9) and VK(0-9)."},
};

// The new grid line of a QSO by contest; empty when the QSO is not taken.
struct GridLineRule {
  ContestSet contests;
  std::string (*make)(const std::string& log);
};
// Moves the square from column 78 to 58, where the totals file has its key: FN31 fills 58 to 61,
// two blanks follow, and the log's own text from column 58 starts at 64.
std::string gridOfLoglessContest(const std::string& log) {
  const std::string loc = mid(log, 78, 4);
  return mid(log, 1, 57) + trim(loc) + text::space(6 - static_cast<long>(loc.size())) + trim(mid(log, 58, 4));
}
// Puts the first four characters of the locator at column 58, after 54 + 3 = 57 others. Four
// question marks give an empty line, which the add skips.
std::string gridOfVhfSixChar(const std::string& log) {
  if (mid(log, 65, 4) == "????") return {};
  return mid(log, 1, 54) + "   " + mid(log, 65, 4);
}
std::string gridCutAt61(const std::string& log) { return mid(log, 1, 61); }
const GridLineRule kGridLineByContest[] = {
    {"259", gridCutAt61},
    {"09", gridOfLoglessContest},
    {"141 147", gridOfVhfSixChar},
};

std::string newGridLine(const std::string& cn, const std::string& log) {
  for (const auto& r : kGridLineByContest)
    if (r.contests.has(cn)) return r.make(log);
  return mid(log, 1, 64);
}

// The separator keeps different pairs apart: without it band 14 with key 4 and band 1 with key 44
// would both read 144.
std::string pairKey(const std::string& a, const std::string& b) { return a + '\x01' + b; }

}  // namespace

// ---- the sorts ----------------------------------------------------------------

void sortDXCCLines(std::vector<std::string>& v) {
  const long n = static_cast<long>(v.size());
  // Column 49 is where dxccLine puts the bracketed entity name, so the file is ordered by name and
  // not by prefix.
  auto key = [&](long i) { return mid(v[static_cast<std::size_t>(i - 1)], 49); };
  long gap = n;
  for (;;) {
    gap /= 2;
    if (gap == 0) break;
    for (long i = 1; i <= n - gap; ++i) {
      long j = i;
      do {
        if (key(j) <= key(j + gap)) break;
        std::swap(v[static_cast<std::size_t>(j - 1)], v[static_cast<std::size_t>(j + gap - 1)]);
        j -= gap;
      } while (j >= 1);
    }
  }
}

// A Shell sort on the given width from column 58. Unlike sortDXCCLines it also swaps equal keys: a
// file of two lines that both hold FN31 comes out reversed. The walk still ends, since j falls by
// the gap each time.
void sortEntryLines(std::vector<std::string>& v, int width) {
  const long n = static_cast<long>(v.size());
  auto key = [&](long i) { return mid(v[static_cast<std::size_t>(i - 1)], 58, width); };
  long gap = n;
  for (;;) {
    gap /= 2;
    if (gap == 0) break;
    for (long i = 1; i <= n - gap; ++i) {
      long j = i;
      do {
        if (key(j) < key(j + gap)) break;
        std::swap(v[static_cast<std::size_t>(j - 1)], v[static_cast<std::size_t>(j + gap - 1)]);
        j -= gap;
      } while (j >= 1);
    }
  }
}

void sortImportedGridLines(std::vector<std::string>& v) {
  const long n = static_cast<long>(v.size());
  auto key = [&](long i) { return mid(v[static_cast<std::size_t>(i - 1)], 58, 4); };
  long gap = n;
  for (;;) {
    // Halves go to the even number, so seven lines give the gaps 4, 2, 1 and then 0. Rounding 0.5
    // up would hold the gap at 1 and the loop would not end.
    gap = text::roundHalfEven(static_cast<double>(gap) / 2.0);
    if (gap == 0) break;
    for (long k = 1; k <= n - gap; ++k) {
      long j = k;
      // The test of j must come first, as key(0) would index before the start of the vector.
      while (j >= 1 && !(key(j) < key(j + gap))) {
        std::swap(v[static_cast<std::size_t>(j - 1)], v[static_cast<std::size_t>(j + gap - 1)]);
        j -= gap;
      }
    }
  }
}

// ---- files ----------------------------------------------------------------------

bool Totals::readTotals(const char* file, std::vector<std::string>& lines) {
  // On false the user has already been told and the vector is empty, so a caller just returns.
  lines.clear();
  const auto r = files::tryReadLines(app.dataFile(file), lines);
  if (r == files::ReadResult::Failed) {
    lines.clear();
    app.msgBox("The file " + std::string(file) + " cannot be read.\r\nNothing was added.", plat::mb::Exclamation);
    return false;
  }
  return true;  // a missing file is an empty one: the add creates it
}

bool Totals::writeTotals(const char* file, const std::vector<std::string>& lines) {
  if (files::writeLinesAtomic(app.dataFile(file), lines)) return true;
  app.msgBox(std::string(kDiskError) + "\r\n" + file + " was not changed.", plat::mb::Exclamation);
  return false;
}

// ---- the counts -----------------------------------------------------------------

namespace {
// Indexes the menus array in count, so the two orders must agree.
enum MenuOf { DXMenu, GridMenu, ZoneMenu, CQMenu };
}

// Collects the distinct keys found at one column of a totals file. The counter and the caption
// change together at the very end, so an unreadable file or too many keys leaves both at their
// former values.
void Totals::count(const char* file, int col, int width, int limit, int& counter, const char* caption, int menu) {
  const auto path = app.dataFile(file);
  if (!files::touch(path)) return;
  std::vector<std::string> lines;
  if (files::tryReadLines(path, lines) != files::ReadResult::Ok) return;
  std::unordered_set<std::string> seen;
  for (const auto& l : lines) {
    std::string e = trim(mid(l, col, width));
    if (seen.count(e)) continue;
    // Reached only by a new key, so exactly limit distinct keys are still counted and one more
    // gives up.
    if (static_cast<int>(seen.size()) >= limit) return;  // the count keeps its figure
    seen.insert(std::move(e));
  }
  counter = static_cast<int>(seen.size());
  auto& m = app.main();
  plat::Menu* menus[] = {&m.mDXmenu, &m.mGridMenu, &m.mZoneMenu, &m.mCQZoneMenu};
  // The caption passed in ends with an open bracket: "Grid Total[" and a count of 123 make "Grid
  // Total[123]".
  menus[menu]->setCaption(caption + std::to_string(counter) + "]");
}

// Columns and widths repeat the layout of the line makers: 43 comes from dxccLine, 58 from the
// grid and zone lines.
void Totals::LoadDXCCTotals() { count(kDXCCFile, 43, 4, kDXCCCountLimit, UniqueDXCCCount, "DXCC[", DXMenu); }
void Totals::LoadGridTotals() { count(kGridFile, 58, 4, kGridCountLimit, UniqueGridCount, "Grid Total[", GridMenu); }
void Totals::LoadITUTotals() { count(kITUFile, 58, 2, kZoneCountLimit, UniqueITUZoneCount, "Zones[", ZoneMenu); }
void Totals::LoadCQTotals() { count(kCQFile, 58, 2, kZoneCountLimit, UniqueCQZoneCount, "CQZones[", CQMenu); }

void Totals::viewFile(const char* name) {
  const auto path = app.dataFile(name);
  openInEditor(app, path.filename().string());
}

// ---- "Add this Log" of the DXCC menu ---------------------------------------------

bool Totals::AddLogToDXCC() {
  // The candidate lines are all built before the totals file is read, so a stop on the way leaves
  // that file untouched. They come from the prefix stored in the log or, for WPX logs, from the
  // call exceptions first and the stored prefix second.
  auto& st = app.st;
  auto& m = app.main();
  m.List1.setVisible(false);
  Busy busy(m);
  app.p.doEvents();
  const std::string cn = st.ContestNumber;

  // Only a notice: the add goes on after it.
  for (const auto& note : kCallAreaNotes)
    if (note.contests.has(cn))
      app.msgBox(std::string("Since this function searches for the multiplier prefixes in\r\n") +
                     "the {dxcc_pre.dat} file, the following will not be found:\r\n" + note.lastLine,
                 plat::mb::Exclamation | plat::mb::OKOnly, note.title);

  const bool wpx =
      kWPXLogs.has(cn) || (kWPXLogsOutsideAsia.has(cn) && app.mod<lookup::Lookup>().OwnContinent != "AS");
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);

  if (wpx) {
    std::string q = "Since WPX prefixes were saved in this log (not DXCC),\r\nsome may not convert correctly - like VP2E.";
    if (st.LastLogLine > 300) q += "\r\nThis might take a minute or so.... OK ?";
    // Below 100 lines the note is just shown. From 100 on the user can cancel, and above 300 the
    // text also speaks of the time it takes.
    if (st.LastLogLine < 100) {
      app.msgBox(q, plat::mb::OKOnly);
    } else if (app.p.dialogs.msgBox(q, plat::mb::OKCancel, "") == plat::mb::Cancel) {
      return false;
    }
  }

  // The prefix table, read once: nothing changes it during an add.
  std::vector<std::string> table;
  if (files::tryReadLines(app.dataFile("dxcc_pre.dat"), table) == files::ReadResult::Failed) {
    app.msgBox("The file dxcc_pre.dat cannot be read.\r\nNothing was added.", plat::mb::Exclamation);
    return false;
  }
  std::vector<std::string> candidates;

  if (!wpx) {
    // The first table line of each main prefix as the log stores it.
    std::unordered_map<std::string, std::size_t> byPrefix;
    // emplace keeps the first line of a repeated prefix. The key still carries a final "!", which
    // mainPrefixOf cuts off later for the written line.
    for (std::size_t i = 0; i < table.size(); ++i) byPrefix.emplace(trim(text::right(table[i], 4)), i);
    int P = kDefaultPrefixCol, M = kDefaultMarkCol;
    for (const auto& r : kPrefixColumnsByContest)
      if (r.contests.has(cn)) {
        P = r.prefixCol;
        M = r.markCol;
        break;
      }
    std::unordered_set<std::string> pairs;
    for (int i = 3; i <= last; ++i) {
      const std::string& log = st.LogLines[static_cast<std::size_t>(i)];
      // Drops a QSO only when its line reaches the mark column and is blank there. With M at 65, a
      // line of 60 characters is still looked up.
      if (!kAllQsosLookedAt.has(cn) && static_cast<int>(log.size()) >= M && log[static_cast<std::size_t>(M - 1)] == ' ' &&
          !kBlankMarkKept.has(cn))
        continue;
      int start = P;
      // The star takes the first column of the field, so the prefix is read one column further on.
      if (kStarBeforePrefix.has(cn) && mid(log, P, 1) == "*") ++start;
      std::string prefix = trim(mid(log, start, 4));
      // The state codes of Alaska and Hawaii are looked up under their DXCC prefixes.
      if (prefix == "AK") prefix = "KL7";
      if (prefix == "HI") prefix = "KH6";
      auto it = byPrefix.find(prefix);
      if (it == byPrefix.end()) continue;
      const std::string& tl = table[it->second];
      const long open = text::inStr(tl, "[", 3);
      const long lt = text::inStr(tl, "<", 3);
      if (open == 0 || lt == 0 || lt < open) {
        app.msgBox("The line \"" + tl + "\" of dxcc_pre.dat holds no entity name.\r\nNothing was added.",
                   plat::mb::Exclamation);
        return false;
      }
      const std::string main = mainPrefixOf(tl);
      // The entity runs from the opening bracket to just before the "<": positions 20 and 28 give
      // 8 characters.
      std::string line = dxccLine(log, main, mid(tl, open, lt - open));
      // One line for each band and entity: the first QSO of a pair is kept.
      if (pairs.insert(pairKey(band(line), main)).second) candidates.push_back(std::move(line));
    }
  } else {
    std::vector<std::string> exceptions;
    if (files::tryReadLines(app.dataFile("DXCC_Exceptions.dat"), exceptions) == files::ReadResult::Failed) {
      app.msgBox("The file DXCC_Exceptions.dat cannot be read.\r\nNothing was added.", plat::mb::Exclamation);
      return false;
    }
    // The first exception line of each call (in capitals).
    std::unordered_map<std::string, std::size_t> byCall;
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
      const auto sp = exceptions[i].find(' ');
      if (sp != std::string::npos && sp > 0) byCall.emplace(text::ucase(exceptions[i].substr(0, sp)), i);
    }
    // The first table line holding each whole prefix of its dotted list.
    std::unordered_map<std::string, std::size_t> byWhole;
    // The text before the bracket is split at its dots: AB.AC1.AD gives the keys AB, AC1 and AD
    // for this line. A prefix already entered keeps its earlier line.
    for (std::size_t i = 0; i < table.size(); ++i) {
      const long open = text::inStr(table[i], "[", 3);
      if (open == 0) continue;
      const std::string list = table[i].substr(0, static_cast<std::size_t>(open - 1));
      std::size_t s = 0;
      for (;;) {
        const auto dot = list.find('.', s);
        byWhole.emplace(list.substr(s, dot == std::string::npos ? std::string::npos : dot - s), i);
        if (dot == std::string::npos) break;
        s = dot + 1;
      }
    }
    const int wpxCol = cn == "161" ? 58 : 67;
    // Keyed by main prefix alone, so this way yields one line per entity for the whole log, where
    // the prefix way yields one per band.
    std::unordered_set<std::string> mains;
    for (int i = 3; i <= last; ++i) {
      const std::string& log = st.LogLines[static_cast<std::size_t>(i)];
      const std::string* found = nullptr;
      std::string call = trim(mid(log, 27, 12));
      if (!call.empty()) {
        auto it = byCall.find(text::ucase(call));
        if (it == byCall.end()) {
          // Searching from index 1 ensures that the part before the slash is not empty.
          const auto slash = call.find('/', 1);
          if (slash != std::string::npos) it = byCall.find(text::ucase(call.substr(0, slash)));
        }
        if (it != byCall.end()) found = &exceptions[it->second];
      }
      if (!found) {
        const std::string stored = mid(log, wpxCol, 3);
        // The longest match wins: VP2 is tried as VP2, then VP, then V.
        for (std::size_t n = stored.size(); n >= 1 && !found; --n) {
          auto it = byWhole.find(stored.substr(0, n));
          if (it != byWhole.end()) found = &table[it->second];
        }
      }
      if (!found) continue;
      // The line found may come from either file, so exception lines too need a bracketed name and
      // must end in the main prefix.
      const long open = text::inStr(*found, "[", 3);
      if (open == 0) continue;
      const long close = text::inStr(*found, "]", open + 1);
      if (close == 0 || close == open + 1) continue;
      const std::string name = mid(*found, open + 1, close - open - 1);
      const std::string main = mainPrefixOf(*found);
      if (!mains.insert(main).second) continue;
      candidates.push_back(dxccLine(log, main, "[" + name + "]"));
    }
  }

  std::vector<std::string> fileLines;
  if (!readTotals(kDXCCFile, fileLines)) return false;
  // With no old lines there is nothing to compare with, and the candidates are already free of
  // repeats.
  if (fileLines.empty() && !wpx) {
    sortDXCCLines(candidates);
    if (!writeTotals(kDXCCFile, candidates)) return false;
  } else {
    std::unordered_set<std::string> held;
    for (const auto& l : fileLines) held.insert(pairKey(band(l), trim(mid(l, 43, 4))));
    const std::size_t old = fileLines.size();
    for (auto& c : candidates)
      if (!held.count(pairKey(band(c), trim(mid(c, 43, 4))))) fileLines.push_back(std::move(c));
    if (fileLines.size() > kDXCCSortLimit) {
      // Too long to be sorted: the new lines go to the end as they are.
      if (fileLines.size() > old && !writeTotals(kDXCCFile, fileLines)) return false;
      app.msgBox(std::string(kDXCCFile) + " holds more than " + std::to_string(kDXCCSortLimit) +
                     " lines and cannot be sorted.\r\nThe new lines were added at its end; the count was not renewed.",
                 plat::mb::Exclamation);
      // False although new lines may have been written: it tells that the sort and the recount
      // were left out.
      return false;
    }
    sortDXCCLines(fileLines);
    if (!writeTotals(kDXCCFile, fileLines)) return false;
  }
  m.setMousePointer(plat::Form::Pointer::Default);
  LoadDXCCTotals();
  return true;
}

// ---- "Add this Log" of the grid and zone menus -------------------------------------

bool Totals::AddLogToEntries(Kind kind) {
  struct Params {
    const char* file;
    int width;
    // Only decides whether a message follows the add; it does not limit the lines taken.
    std::size_t warnAbove;
    void (Totals::*recount)();
  };
  // Indexed by the value of Kind, so the rows must follow the order of its enumerators.
  static const Params kParams[] = {
      {kGridFile, 4, kGridAddWarn, &Totals::LoadGridTotals},
      {kITUFile, 2, kZoneAddWarn, &Totals::LoadITUTotals},
      {kCQFile, 2, kZoneAddWarn, &Totals::LoadCQTotals},
  };
  const Params& p = kParams[static_cast<int>(kind)];
  const bool grid = kind == Kind::Grid;
  auto& st = app.st;
  auto& m = app.main();
  m.List1.setVisible(false);
  Busy busy(m);
  const std::string cn = st.ContestNumber;

  // The QSO's new line, empty when the QSO is not taken.
  auto newLine = [&](const std::string& log) -> std::string {
    if (!grid) {
      // A zone must start with a digit at column 58. The length test guards the index, and the
      // cast keeps isdigit defined for characters that are negative as plain char.
      if (log.size() < 58 || !std::isdigit(static_cast<unsigned char>(log[57]))) return {};
      return mid(log, 1, 59);
    }
    std::string l = newGridLine(cn, log);
    if (trim(mid(l, 58, 4)).empty()) return {};
    return l;
  };

  std::vector<std::string> fileLines;
  if (!readTotals(p.file, fileLines)) return false;
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  // An empty file is started with the first QSO. Its key is then in the held set, so the loop
  // passes over it and the added count leaves it out.
  if (fileLines.empty() && last >= 3) {
    std::string first = newLine(st.LogLines[3]);
    if (!first.empty()) fileLines.push_back(std::move(first));
  }
  std::unordered_set<std::string> held;
  for (const auto& l : fileLines) held.insert(pairKey(band(l), trim(mid(l, 58, p.width))));
  std::size_t added = 0;
  for (int i = 3; i <= last; ++i) {
    std::string l = newLine(st.LogLines[static_cast<std::size_t>(i)]);
    if (l.empty()) continue;
    // insert tests and records in one step, so a repeat within the log is dropped just like a line
    // the file already had.
    if (!held.insert(pairKey(band(l), trim(mid(l, 58, p.width)))).second) continue;
    fileLines.push_back(std::move(l));
    ++added;
  }
  sortEntryLines(fileLines, p.width);
  if (!writeTotals(p.file, fileLines)) return false;
  // Brings the arrow back before the recount and the possible message, without waiting for the end
  // of busy.
  m.setMousePointer(plat::Form::Pointer::Default);
  (this->*p.recount)();
  if (added > p.warnAbove)
    app.msgBox("This log brought " + std::to_string(added) + " new lines to " + p.file + ", more than the " +
                   std::to_string(p.warnAbove) + " one add used to take.\r\nAll of them were added.",
               plat::mb::Information);
  return true;
}

// ---- other programs' logs into the grid totals --------------------------------------

bool Totals::AddOtherLogToGrids(const std::string& name) {
  std::vector<std::string> table;
  if (!readTotals(kGridFile, table)) return false;
  std::vector<std::string> other;
  // Any result but Ok stops here, so a missing log is refused, where a missing totals file counts
  // as empty.
  if (name.empty() || files::tryReadLines(app.dataFile(name), other) != files::ReadResult::Ok) {
    app.msgBox("The file " + name + " cannot be read.\r\nNothing was added.", plat::mb::Exclamation);
    return false;
  }
  const bool rlg = text::ucase(text::right(name, 3)) == "RLG";
  std::unordered_set<std::string> held;
  for (const auto& l : table) held.insert(pairKey(band(l), mid(l, 58, 4)));
  // Starts at index 2: the first two lines of the other log are not taken.
  for (std::size_t i = 2; i < other.size(); ++i) {
    std::string l;
    if (rlg) {
      l = mid(other[i], 1, 61);
    } else {
      const std::string c = mid(other[i], 1, 50);
      // Puts the square at column 58: 39 + 5 + 4 + 9 = 57 columns come first, then the last four
      // characters of the 50 cut above.
      l = mid(c, 1, 39) + text::space(5) + mid(c, 40, 4) + text::space(9) + text::right(c, 4);
    }
    // The band is part of the key, so 24000 has to become 24192 before the duplicate test.
    if (mid(l, 1, 5) == "24000") l = "24192" + mid(l, 6);
    // Also before the test, so that fn31 in the other log meets FN31 in the file.
    l = text::ucase(l);
    if (!held.insert(pairKey(band(l), mid(l, 58, 4))).second) continue;
    table.push_back(std::move(l));
  }
  sortImportedGridLines(table);
  if (!writeTotals(kGridFile, table)) return false;
  LoadGridTotals();
  return true;
}

}  // namespace tov::totals
