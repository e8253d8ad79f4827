#include "logger/totals/frmmerge.h"

#include <string>
#include <vector>

#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

using text::mid;
using text::trim;

namespace {

// How a state entry prepares a QSO line before the state check.
enum class Prep { Cut60, TenMeter, Sweepstakes, County };

struct MergeEntry {
  const char* name;
  const char* line2;  // what line 2 ends with
  bool trimmedLast3;  // line 2's last three characters, trimmed, equal line2
  Prep prep;
  bool gridAt65;  // the square is the first four characters of the locator at 65
};

const MergeEntry kStateEntries[] = {
    {"ARRL 10-Meter", " 02", false, Prep::TenMeter, false},
    {"ARRL 160-Meter", " 03", false, Prep::Cut60, false},
    {"ARRL Field Day", " 01", false, Prep::Cut60, false},
    {"ARRL November SS", " 04", false, Prep::Sweepstakes, false},
    {"PA QSO Party", " 06", false, Prep::Cut60, false},
    {"County Hunting", "19", true, Prep::County, false},
    {"NA QSO Party", "17", true, Prep::Cut60, false},
    {"CQ 160-Meter", " 16", false, Prep::Cut60, false},
    {"ARRL RTTY", " 10", false, Prep::Cut60, false},
    {"ARRL SKN", " 11", false, Prep::Cut60, false},
};

const MergeEntry kGridEntries[] = {
    {"IARU R1 VHF/UHF Contest", "147", false, Prep::Cut60, true},
    {"NA Meteor Scatter Contest", "156", false, Prep::Cut60, false},
    {"ETDXA Sprint", "209", false, Prep::Cut60, false},
    {"Ukrainian Field Day", "141", false, Prep::Cut60, true},
    {"ARRL 10-GHz & up Contest", " 07", false, Prep::Cut60, false},
    {"2GHz & up Microwave Contest", "148", false, Prep::Cut60, false},
    {"CQ WW VHF Contest", " 05", false, Prep::Cut60, false},
    {"2 Weekends for 6 Meters", "162", false, Prep::Cut60, false},
    {"Millenial Contest", " 71", false, Prep::Cut60, false},
    {"WW Locator Contest", "20", true, Prep::Cut60, false},
    {"Major 6 Club Contest", " 45", false, Prep::Cut60, false},
    {"DDFM 50-MHz Contest", "135", false, Prep::Cut60, false},
    {"Six Club Sprint", " 45", false, Prep::Cut60, false},
    {"Weak Signal Activity Weekend", " 46", false, Prep::Cut60, false},
    {"Internet 6-M Contest", " 80", false, Prep::Cut60, false},
    {"Lario 6-M Contest", " 69", false, Prep::Cut60, false},
    {"Stew Perry 160-M", " 72", false, Prep::Cut60, false},
    {"TOEC WW Contest", " 63", false, Prep::Cut60, false},
};

// Sections that count as their state.
struct Fold {
  const char* sections;
  const char* state;
};
const Fold kSectionFolds[] = {
    {" EPA WPA ", "PA"},
    {" ENY WNY NNY NLI ", "NY"},
    {" EWA WWA ", "WA"},
    {" NFL SFL WCF ", "FL"},
    {" EMA WMA ", "MA"},
    {" NTX STX WTX ", "TX"},
    {" MDC ", "MD"},
    {" PAC ", "HI"},
    {" EB SV SCV LAX ORG SF SJV SB SDG ", "CA"},
    {" NNJ SNJ ", "NJ"},
};

bool passesLine2(const MergeEntry& e, const std::string& l2) {
  if (e.trimmedLast3) return trim(text::right(l2, 3)) == e.line2;
  const std::string t = e.line2;
  return l2.size() >= t.size() && l2.compare(l2.size() - t.size(), t.size(), t) == 0;
}

void putAt(std::string& l, int col, const std::string& s) {
  const auto at = static_cast<std::size_t>(col - 1);
  if (l.size() < at + s.size()) l.resize(at + s.size(), ' ');
  l.replace(at, s.size(), s);
}

bool blankOrBeyond(const std::string& l, int col) { return static_cast<int>(l.size()) < col || l[col - 1] == ' '; }

struct MergeFailed {
  std::string why;
};

}  // namespace

frmMerge::frmMerge(App& a) : plat::Form(a.p, "frmMerge"), app(a) {
  Load = [this] { Form_Load(); };
  MergeGrids.Click = [this] { MergeGrids_Click(); };
  List1.Click = [this] { List1_Click(); };
  mergeFile.Click = [this] { mergeFile_Click(); };
  cmdDone.Click = [this] { cmdDone_Click(); };
}

void frmMerge::design() {
  setCaption(" Tovrik Logging File Merge");
  move(2415, 2910, 4590, 3825);
  setBackColor(plat::colour::grey);
  Label1.move(120, 120, 4332, 852);
  Label1.setBorder(true);
  Label1.setAlignment(plat::Align::Center);
  Label1.setFontName("Courier New");
  Label1.setFontSize(9.75);
  Label1.setFontBold(true);
  Label1.setBackColor(plat::colour::lightYellow);
  Label2.move(120, 1080, 1932, 252);
  Label2.setBorder(true);
  Label2.setAlignment(plat::Align::Center);
  Label2.setBackColor(plat::colour::lightYellow);
  Label2.setCaption("Files that can be merged");
  // In the bold design font the heading is wider than its box and wraps out
  // of sight after "Files that can be"; the plain font keeps it on one line.
  Label2.setFontBold(false);
  List1.move(120, 1320, 1935, 1230);
  List1.setSorted(true);
  List1.setToolTip(" Click file to see if a log exists ");
  mergeFile.move(2400, 1080, 2055, 1425);
  mergeFile.setBackColor(plat::colour::white);
  mergeFile.setForeColor(plat::colour::red);
  mergeFile.setToolTip(" Click a filename to merge it ");
  File1.move(1335, 1440, 1815, 870);
  File1.setVisible(false);
  File1.setPattern("*.log");
  MergeGrids.move(360, 2880, 1815, 255);
  MergeGrids.setCaption("Merge State files");
  cmdDone.move(2640, 2760, 1572, 372);
  cmdDone.setCaption("Done");
  cmdDone.setFontName("MS Sans Serif");
  cmdDone.setFontSize(9.75);
  cmdDone.setFontBold(true);
  Label3.move(120, 3240, 4335, 480);
  Label3.setBorder(true);
  Label3.setAlignment(plat::Align::Center);
}

void frmMerge::showCount() {
  const State& st = app.st;
  const char* what = MergeGrids.value() == 1 ? ". Only new grid QSOs are merged.  QSOs = "
                                              : ". Only new state QSOs are merged.  QSOs = ";
  Label1.setCaption("Select a file to merge with " + st.LogFileName + what + std::to_string(st.LastLogLine - 2));
}

void frmMerge::fillEntries() {
  List1.clear();
  if (MergeGrids.value() == 1)
    for (const auto& e : kGridEntries) List1.addItem(e.name);
  else
    for (const auto& e : kStateEntries) List1.addItem(e.name);
}

void frmMerge::Form_Load() {
  File1.setPath(app.st.DataFolder.string());
  showCount();
  Label3.setCaption(
      "Click a contest name - if a log file exists, it will show in the right window. Click that file to merge it.");
  cmdDone.setCaption("Done");
  fillEntries();
}

void frmMerge::MergeGrids_Click() {
  if (MergeGrids.value() == 1) {
    MergeGrids.setCaption("Merge grid files");
    MergeGrids.setForeColor(plat::colour::red);
  } else {
    MergeGrids.setCaption("Merge state files");
    MergeGrids.setForeColor(plat::colour::black);
  }
  // The files found belong to an entry of the other kind: they go with it.
  mergeFile.clear();
  showCount();
  fillEntries();
}

namespace {
const MergeEntry* entryNamed(bool grids, const std::string& name) {
  if (grids) {
    for (const auto& e : kGridEntries)
      if (name == e.name) return &e;
  } else {
    for (const auto& e : kStateEntries)
      if (name == e.name) return &e;
  }
  return nullptr;
}
}  // namespace

void frmMerge::List1_Click() {
  mergeFile.clear();
  if (List1.listIndex() < 0) return;
  const MergeEntry* e = entryNamed(MergeGrids.value() == 1, List1.list(List1.listIndex()));
  if (!e) return;
  File1.refresh();
  for (int i = 0; i < File1.listCount(); ++i) {
    const std::string name = File1.list(i);
    std::vector<std::string> lines;
    if (files::tryReadLines(app.dataFile(name), lines) != files::ReadResult::Ok || lines.size() < 2) continue;
    if (passesLine2(*e, lines[1])) mergeFile.addItem(text::ucase(name));
  }
}

void frmMerge::mergeFile_Click() {
  const int index = mergeFile.listIndex();
  if (index < 0 || List1.listIndex() < 0) return;
  const std::string name = mergeFile.list(index);
  cmdDone.setCaption("Please Wait");
  std::string why;
  if (!merge(name, why)) {
    app.beep();
    cmdDone.setCaption("Error!  Done");
    app.msgBox("The merge of " + name + " stopped: " + why, plat::mb::Exclamation);
    return;
  }
  cmdDone.setCaption("Done");
  showCount();
  Label3.setCaption("Reload " + app.st.LogFileName + " to see updates when finished.");
  mergeFile.removeItem(index);
}

bool frmMerge::merge(const std::string& name, std::string& why) {
  State& st = app.st;
  const bool grids = MergeGrids.value() == 1;
  const MergeEntry* e = entryNamed(grids, List1.list(List1.listIndex()));
  if (!e) return true;
  const auto logPath = app.dataFile(st.LogFileName);
  std::vector<std::string> other;
  if (files::tryReadLines(app.dataFile(name), other) != files::ReadResult::Ok) {
    why = name + " cannot be read.";
    return false;
  }
  std::vector<std::string> codes;
  if (!grids) {
    std::vector<std::string> states;
    if (files::tryReadLines(app.dataFile("STATES.dat"), states) != files::ReadResult::Ok) {
      why = "STATES.dat cannot be read.";
      return false;
    }
    for (const auto& s : states)
      if (std::string c = trim(mid(s, 1, 2)); !c.empty()) codes.push_back(c);
  }
  auto& lk = app.mod<lookup::Lookup>();
  bool ok = true;
  try {
    for (std::size_t i = 2; i < other.size(); ++i) {
      std::string l = other[i];
      std::string band;
      if (grids) {
        std::string square;
        if (e->gridAt65) {
          square = mid(l, 65, 4);
          if (square == "????" || blankOrBeyond(l, 66)) continue;
        } else {
          if (blankOrBeyond(l, 59)) continue;
          square = mid(l, 58, 4);
        }
        std::string g = mid(l, 1, 62);
        g.resize(62, ' ');
        g += std::string(15, ' ') + square;
        // A six-character locator merges as its square.
        putAt(g, 58, e->gridAt65 ? "    " : "      ");
        l = g;
        band = trim(mid(l, 1, 5));
        const std::string key = text::right(l, 4);
        bool worked = false;
        for (int j = 3; j <= st.LastLogLine && !worked; ++j) {
          const std::string& x = st.LogLines[static_cast<std::size_t>(j)];
          worked = x.rfind(band, 0) == 0 && mid(x, 78, 4) == key;
        }
        if (worked || (!e->gridAt65 && !blankOrBeyond(l, 62))) continue;
      } else {
        switch (e->prep) {
          case Prep::Cut60: l = mid(l, 1, 60); break;
          case Prep::TenMeter:
            if (!blankOrBeyond(l, 76)) continue;
            l = mid(l, 1, 60);
            break;
          case Prep::Sweepstakes: l = mid(l, 1, 60) + "    " + mid(l, 76, 2); break;
          case Prep::County:
            if (l.size() < 47) throw MergeFailed{"line " + std::to_string(i + 1) + " of " + name + " is too short."};
            l = mid(l, 1, 47) + std::string(10, ' ') + trim(mid(l, 48));
            break;
        }
        const std::string field = trim(mid(l, 58, 3));
        if (field.size() == 1) continue;
        // A DX station's country prefix that spells a state ("OH" or "OH!"
        // of OH2ABC) is no state worked.
        if (const std::string place = lk.stateOrCountryOfCall(mid(l, 58, 6), trim(mid(l, 27, 12)));
            !place.empty() && place.back() == '!')
          continue;
        for (const auto& f : kSectionFolds)
          if (!field.empty() && std::string(f.sections).find(" " + field + " ") != std::string::npos)
            putAt(l, 58, f.state);
        band = trim(mid(l, 1, 5));
        const std::string st2 = mid(l, 58, 2);
        bool worked = false;
        for (int j = 3; j <= st.LastLogLine && !worked; ++j) {
          const std::string& x = st.LogLines[static_cast<std::size_t>(j)];
          worked = x.rfind(band, 0) == 0 && mid(x, 58, 2) == st2;
        }
        if (worked) continue;
        for (const auto& c : codes)
          if (c == st2) {
            if (l.size() >= 60) l[59] = ' ';
            break;
          }
        if (!blankOrBeyond(l, 60)) continue;
        if (l.size() < 80) l.resize(80, ' ');
      }
      if (st.LastLogLine + 1 > kMaxLogLines)
        throw MergeFailed{"the log holds " + std::to_string(kMaxLogLines) + " lines, the most it can hold."};
      if (!files::appendLines(logPath, {l}, false, &app.mod<contests::LogOpen>().logStamp())) throw MergeFailed{st.LogFileName + " cannot be written."};
      ++st.LastLogLine;
      st.LogLines[static_cast<std::size_t>(st.LastLogLine)] = l;
    }
  } catch (const MergeFailed& f) {
    why = f.why;
    ok = false;
  }
  // Every line counted is on disk before the window says so.
  if (!files::appendLines(logPath, {}, true, &app.mod<contests::LogOpen>().logStamp()) && ok) {
    why = st.LogFileName + " cannot be written.";
    ok = false;
  }
  return ok;
}

void frmMerge::cmdDone_Click() { unload(); }

}  // namespace tov
