// The states and provinces lists of the side panel: to work, worked and all,
// from the contest's list file (or the selector's), the sections lists and
// the club-member lists.
#include <set>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/lists/lists.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::lists {

using text::trim;

namespace {

// ---- code widths, log columns and column counts of the To Work and Worked lists
struct IntRow {
  const char* name;
  ContestSet toWork, worked;
  int value;
};
constexpr IntRow kLogColumn[] = {
    {"the New England party's two-letter field", "126", "126", 61},
    {"the ten-metre clubs' state field", "123 255 263", "123 255 263", 55},
};
constexpr IntRow kLogWidth[] = {
    {"two-letter multipliers", "126 203 262 263", "203 262 263", 2},
};
constexpr IntRow kCodeWidth[] = {
    {"three-letter codes", "02 16 32 33 56 94 113 240 243 250 253 270",
     "16 32 33 56 94 113 235 240 243 250 253 270", 3},
};
constexpr IntRow kColumns[] = {
    {"long state lists", "02 10 11 16 100 101 102 103 104 108 117 146 171 197 222 246",
     "02 10 11 16 100 101 102 103 104 108 117 146 171 197 246", 15},
    {"the sections with their names", "", "03 04", 18},
    {"the Baltic areas", "159", "159", 24},
    {"the CQ-WE codes", "239", "", 20},
    {"the VK shires", "240", "", 22},
    {"the QRP party's whole member lines", "", "188", 1},
};

int ruleValue(const IntRow* rows, std::size_t n, const std::string& cn, bool toWork, int dflt) {
  for (std::size_t i = 0; i < n; ++i)
    if ((toWork ? rows[i].toWork : rows[i].worked).has(cn)) return rows[i].value;
  return dflt;
}
template <std::size_t N>
int ruleValue(const IntRow (&rows)[N], const std::string& cn, bool toWork, int dflt) {
  return ruleValue(rows, N, cn, toWork, dflt);
}

// ---- the contest's own list file (whatever the selector shows)
struct OwnFileRow {
  ContestSet toWork, worked;
  const char* file;
};
constexpr OwnFileRow kOwnFiles[] = {
    {"100 102 103 104 108 117 140 143 146 173 191 246 260 263", "100 102 103 104 108 117 140 143 146 173 191 246 260",
     "statesp.dat"},
    {"101 122", "101 122", "StatesProv.dat"},
    {"09 123 171 178 255", "09 123 171 255", "states.dat"},
    {"10 197", "10 197", "statesr.dat"},
    {"11 16 266", "11 16 266", "statescq.dat"},
    {"12", "12", "statesdx.dat"},
    {"17", "17", "statnaqp.dat"},
    {"02", "02", "10m-StatesPlus.dat"},
    {"121 265", "121 265", "070mems.dat"},
    {"181 185", "181 185", "statesk.dat"},
    {"159", "159", "nrau.txt"},
    {"239", "239", "cq-we-bell-mults.dat"},
    {"240", "240", "VK-Shires.dat"},
    {"172", "172", "kcj_160m.dat"},
    {"224", "224", "LoTW_SP.dat"},
    {"253", "253", "ARRL_RR.dat"},
    {"139", "139", "nasprint.dat"},
    {"", "188", "ruqrp.dat"},
    {"", "190 199", "foc_mems.dat"},
};
// Contests whose lists come only from the selector: while it is hidden they
// list nothing. Every other contest without a file of its own reads
// "statespl.dat" while the selector is hidden.
constexpr ContestSet kSelectorOnly = "18 22 33 73 75 94 127";

// ---- the files the selector names, by its text
struct SelectorRow {
  ContestSet contests;
  const char* stProv;
  const char* prov;
};
constexpr SelectorRow kSelectorFiles[] = {
    {"22", "statesca.dat", "Prov_CA.dat"},
    {"23", "statesFLQPprov.dat", "FLQP-provinces.dat"},
    {"32", "CTQP-States+13Prov.dat", "RAC13Prov.dat"},
    {"33", "States+13Prov.dat", "13Provinces.dat"},
    {"34", "StatesProvGQP.dat", "RACProvinces.dat"},
    {"56", "States+10Prov.dat", "RAC10Prov.dat"},
    {"73", "StatesProv.dat", "RACProvinces.dat"},
    {"76 201", "NM-SD-States-13Prov.dat", "NM-SD-13Provinces.dat"},
    {"94", "States13Prov.dat", "MIQP_Provinces.dat"},
    {"113", "States+11Prov.dat", "RAC11Prov.dat"},
    {"127", "States+9Prov.dat", "RAC9Prov.dat"},
    {"218", "StatesProvCOQP.dat", "COQP_Provinces.dat"},
    {"235", "MTQP-StatesProv.dat", "MTQP_Provinces.dat"},
    {"243", "States+9Prov2.dat", "RAC9Prov2.dat"},
    {"250", "States14Prov.dat", "RAC14Prov.dat"},
};
constexpr ContestSet kNoDefaultProvincesWorked = "263";

// ---- the full list (the states label)
struct FullFileRow {
  ContestSet contests;
  const char* file;
};
constexpr FullFileRow kFullFiles[] = {
    {"101 122", "StatesProv.dat"},
    {"100 102 103 104 108 117 140 143 146 173 191 246 260 263", "statesp.dat"},
    {"09 75 123 171 255", "states.dat"},
    {"10 197", "statesr.dat"},
    {"172", "kcj_160m.dat"},
    {"17", "statnaqp.dat"},
    {"121 265", "070mems.dat"},
    {"113", "OHQP-States.dat"},
    {"139", "nasprint.dat"},
    {"224", "LoTW_SP.dat"},
    {"22", "statesca.dat"},
    {"253", "ARRL_RR.dat"},
    {"02", "10m-StatesPlus.dat"},
    {"11 16 266", "statescq.dat"},
    {"181 185", "statesk.dat"},
    {"94", "States13Prov.dat"},  // the file its selector lists under "St/Prov"
};
constexpr ContestSet kFullLong = "10 11 16 100 101 102 103 104 108 117 143 146 171 197 246";
constexpr ContestSet kFullThreeLetter = "02 11 16 253 261 270";

// ---- contests with lists of their own kind
constexpr ContestSet kSectionsContests = "01 03 04 109";
constexpr ContestSet kSectionsWide = "03 04";
constexpr ContestSet kWholeLineFull = "01 03 04 109 12";
constexpr ContestSet kNoListToWork = "07 71 88 141 147 148";
constexpr ContestSet kBandListWorked = "41 58 112 137 177 196";
constexpr ContestSet kPrefixWorked = "14 77 78 81 176";
constexpr ContestSet kAlaskaHawaii = "11 17";
constexpr ContestSet kMemberCalls = "121 265";
constexpr ContestSet kMemberNumbers = "190 199";
constexpr ContestSet kCountyLabelsToo = "203 239 262";
constexpr ContestSet kCountyLabelsWorked = "203 262";

constexpr const char* kPrintHint = " Select Printer check-box ON and right-mouse click to print list ";

// The British Columbia party: the mults list at home, the districts elsewhere.
bool bcAtHome(const State& st) { return st.StationSetup[15] == "VE" && st.StationSetup[7] == "BC"; }
bool maritimesAtHome(const State& st) {
  const std::string& s = st.StationSetup[7];
  return st.StationSetup[15] == "VE" && (s == "NS" || s == "NB" || s == "PEI");
}

// The stop of the KCJ list outside Japan.
bool kcjStop(const State& st, const std::string& line) {
  return st.ContestNumber == "172" && st.StationSetup[15] != "JA" && line.compare(0, 3, "AF:") == 0;
}

int lastLine(const State& st) { return std::min(st.LastLogLine, kMaxLogLines); }

// The multipliers of the log's QSO lines: L characters from column C, blanks
// cut. A DX station's country prefix that spells a state ("ON" of ON4ABC)
// stands for its country, marked "!", and marks no state or province
// worked.
std::set<std::string> logFields(App& app, int from, int len) {
  const State& st = app.st;
  auto& lk = app.mod<lookup::Lookup>();
  auto countries = lk.loggedCountries();
  std::set<std::string> s;
  for (int i = 3; i <= lastLine(st); ++i)
    s.insert(lk.stateOrCountry(logline::colTrim(st.LogLines[i], from, len), [&] { return countries.entity(i); }));
  return s;
}

// A number as the member lists read it: leading digits; anything else reads as 0.
long memberNumber(const std::string& s) { return static_cast<long>(text::val(s)); }

}  // namespace

Lists::ListRule Lists::RuleFor(bool toWork) const {
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  MainForm& m = app.main();
  ListRule r;
  r.C = ruleValue(kLogColumn, cn, toWork, 58);
  r.L = ruleValue(kLogWidth, cn, toWork, 3);
  r.W = ruleValue(kCodeWidth, cn, toWork, 2);
  r.columns = ruleValue(kColumns, cn, toWork, 12);

  std::string own;
  for (const auto& row : kOwnFiles)
    if ((toWork ? row.toWork : row.worked).has(cn)) {
      own = row.file;
      break;
    }
  if (cn == "270") {
    own = bcAtHome(st) ? "BCQP-Mults.dat" : "BCQP-Districts.dat";
    r.columns = bcAtHome(st) ? 18 : 10;
  }

  std::string sel;
  if (m.StCo.visible()) {
    const std::string& t = m.StCo.text();
    if (t == "States") {
      sel = cn == "113" ? "OHQP-States.dat" : cn == "218" ? "states+DC.dat" : "states.dat";
    } else if (t == "St/Prov" || t == "Prov") {
      const bool stProv = t == "St/Prov";
      bool named = false;
      for (const auto& row : kSelectorFiles)
        if (row.contests.has(cn)) {
          sel = stProv ? row.stProv : row.prov;
          named = true;
          break;
        }
      if (!named && !(!toWork && kNoDefaultProvincesWorked.has(cn)))
        sel = stProv ? "StatesProv.dat" : "RACProvinces.dat";
    }
    // One file is read: the selector's when it names one, else the own file.
    r.file = sel.empty() ? own : sel;
  } else {
    r.file = !own.empty() ? own : kSelectorOnly.has(cn) ? std::string() : std::string("statespl.dat");
  }
  return r;
}

void Lists::addTotal(plat::Control& box, long count) {
  box.addItem("");
  box.addItem("Tot " + std::to_string(count));
}

void Lists::contest17LastQ() {
  const State& st = app.st;
  MainForm& m = app.main();
  const int last = std::clamp(st.LastLogLine, 0, kMaxLogLines);
  const std::string& line = st.LogLines[static_cast<std::size_t>(last)];
  if (text::val(m.LogFonts.text()) < 9) {
    const int n = st.LastLogLine - 2;
    const int blanks = n < 10 ? 4 : n < 100 ? 3 : n < 1000 ? 2 : 1;
    m.LastQ.setCaption(std::to_string(n) + std::string(static_cast<std::size_t>(blanks), ' ') + line);
  } else {
    m.LastQ.setCaption(line);
  }
}

// ---- To Work -------------------------------------------------------------------------

void Lists::StatesToWork() {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (m.States2Work.caption() == "Heading") return;
  m.Counties.setToolTip(cn == "04" ? kPrintHint : "");
  if (cn == "170") return memberList(View::Members, m.States2Work, "caosa.dat", 10, 0);
  if (kMemberNumbers.has(cn)) return memberList(View::Members, m.States2Work, "foc_mems.dat", 8, 1);
  if (cn == "192") return memberList(View::Members, m.States2Work, "cqc_mems.dat", 1, 2);
  if (kNoListToWork.has(cn)) return;
  if (m.States2Work.caption() == "Unique") return ShowUniqueMults();
  if (cn == "17") contest17LastQ();
  const ListRule r = RuleFor(true);
  const int columns = kSectionsContests.has(cn) ? (kSectionsWide.has(cn) ? 18 : 15) : r.columns;
  OpenView(m.States2Work, m.Counties, View::ToWork, columns);
  if (kCountyLabelsToo.has(cn)) m.Count2Work.setBackColor(plat::colour::red);
  if (kSectionsContests.has(cn)) return sectionsList(true);
  toWorkFromFile(r);
}

void Lists::toWorkFromFile(const ListRule& r) {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (r.file.empty()) return;  // no list named: the list stays empty
  const auto* lines = ListLines(r.file, View::ToWork);
  if (!lines) return;  // missing or unreadable: nothing listed, no total
  const bool calls = kMemberCalls.has(cn);
  const std::set<std::string> worked = calls ? logFields(app, logline::CallCol, logline::CallLen) : logFields(app, r.C, r.L);
  long count = 0;
  for (const std::string& line : *lines) {
    if (kcjStop(st, line)) break;
    if (calls && line == st.StationSetup[1]) continue;
    if (cn == "239" && line.compare(0, 2, "//") == 0) continue;  // a comment line: neither listed nor counted
    ++count;
    if (worked.count(calls ? line : listCode(line, r.W))) {
      --count;
      continue;
    }
    m.Counties.addItem(calls ? line : cn == "239" ? line.substr(0, std::min<std::size_t>(2, line.size()))
                                                  : listCode(line, r.W));
  }
  if (kAlaskaHawaii.has(cn)) {
    const std::set<std::string> f = logFields(app, 58, 3);
    for (const char* c : {"KL7", "KH6"}) {
      if (!f.count(c)) {
        ++count;
        m.Counties.addItem(c);
      }
    }
  }
  addTotal(m.Counties, count);
}

// ---- Worked --------------------------------------------------------------------------

void Lists::StatesWorked() {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  m.Counties.setToolTip("");
  if (cn == "170") return memberList(View::Members, m.StatesWorked, "srarsmem.dat", 1, 3);
  if (cn == "17") contest17LastQ();
  const std::string& cap = m.StatesWorked.caption();
  const std::string end = text::right(cap, 5);
  if (kBandListWorked.has(cn) || cap == "Grids Worked" || end == "Mults" || end == "Grids" || end == "Zones" ||
      end == "Prefs" || end == "Loc`s")
    return ShowBandMultsWorked(m.Band.text());
  const ListRule r = RuleFor(false);
  const int columns = kSectionsContests.has(cn) ? (kSectionsWide.has(cn) ? 18 : 12) : r.columns;
  OpenView(m.StatesWorked, m.Counties, View::Worked, columns);
  if (kCountyLabelsWorked.has(cn)) m.CountWorked.setBackColor(plat::colour::red);
  if (kPrefixWorked.has(cn)) return ShowWorkedPrefixes();
  if (kSectionsContests.has(cn)) return sectionsList(false);
  workedFromFile(r);
}

void Lists::workedFromFile(const ListRule& r) {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (r.file.empty()) return;
  const auto* lines = ListLines(r.file, View::Worked);
  if (!lines) return;
  const bool calls = kMemberCalls.has(cn), numbers = kMemberNumbers.has(cn);
  std::set<std::string> worked;
  std::set<long> workedNumbers;
  if (numbers) {
    for (int i = 3; i <= lastLine(st); ++i) workedNumbers.insert(memberNumber(logline::colTrim(st.LogLines[i], 58, 4)));
  } else {
    worked = calls ? logFields(app, logline::CallCol, logline::CallLen) : logFields(app, r.C, r.L);
  }
  long count = 0;
  for (const std::string& line : *lines) {
    if (cn == "188") m.Counties.addItem(line);
    if (st.LastLogLine >= 3 && kcjStop(st, line)) break;
    if (numbers) {
      const std::string last4 = trim(text::right(line, 4));
      if (workedNumbers.count(memberNumber(last4))) {
        ++count;
        m.Counties.addItem(last4);
      }
      continue;
    }
    const std::string key = calls ? line : listCode(line, r.W);
    if (worked.count(key)) {
      ++count;
      m.Counties.addItem(key);
    }
  }
  if (kAlaskaHawaii.has(cn)) {
    const std::set<std::string> f = logFields(app, 58, 3);
    for (const char* c : {"KL7", "KH6"})
      if (f.count(c)) {
        ++count;
        m.Counties.addItem(c);
      }
  }
  addTotal(m.Counties, count);
}

// ---- the sections lists ----------------------------------------------------------------

void Lists::sectionsList(bool toWork) {
  MainForm& m = app.main();
  const auto* lines = ListLines("sections.dat", toWork ? View::ToWork : View::Worked);
  if (!lines) return;
  // Blanks after the section are cut, not before it; a DX station's
  // country reads as the country.
  const State& st = app.st;
  auto& lk = app.mod<lookup::Lookup>();
  auto countries = lk.loggedCountries();
  std::set<std::string> worked;
  for (int i = 3; i <= lastLine(st); ++i) {
    const std::string raw = text::rtrim(logline::col(st.LogLines[i], 58, 3));
    std::string read = lk.stateOrCountry(raw, [&] { return countries.entity(i); });
    worked.insert(!read.empty() && read.back() == '!' ? read : raw);
  }
  long count = 0;
  for (std::size_t i = 2; i < lines->size(); ++i) {  // lines 1 and 2 are headers
    const std::string code = (*lines)[i].substr(0, std::min<std::size_t>(3, (*lines)[i].size()));
    const bool hit = worked.count(text::rtrim(code)) > 0;
    if (hit != toWork) {
      ++count;
      m.Counties.addItem(code);
    }
  }
  addTotal(m.Counties, count);
}

// ---- the member lists ------------------------------------------------------------------

// kind 0: the CAOSA list (title, then four-character codes); 1: the FOC list
// (ten-character calls, "//" lines left out); 2: whole lines; 3: the SRARS
// list (title, then whole lines not beginning "/").
void Lists::memberList(View view, plat::Control& label, const std::string& file, int columns, int kind) {
  MainForm& m = app.main();
  OpenView(label, m.Counties, view, columns);
  const auto path = app.dataFile(file);
  files::touch(path);
  std::vector<std::string> lines;
  if (files::tryReadLines(path, lines) != files::ReadResult::Ok) return;  // an empty list, quietly
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    switch (kind) {
      case 0:
        if (i == 0) m.LastQ.setCaption("        " + l);
        else m.Counties.addItem(trim(text::left(l, 4)));
        break;
      case 1:
        if (l.compare(0, 2, "//") != 0) m.Counties.addItem(trim(text::left(l, 10)));
        break;
      case 2:
        m.Counties.addItem(l);
        break;
      default:
        if (i == 0) m.LastQ.setCaption("        " + l);
        else if (l.compare(0, 1, "/") != 0) m.Counties.addItem(l);
        break;
    }
  }
}

// ---- the full list ----------------------------------------------------------------------

void Lists::StatesAll() {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (kWholeLineFull.has(cn)) {
    OpenView(m.States, m.Log, View::AllStates, 0);
    const auto* lines = ListLines(cn == "12" ? "statesdx.dat" : "sections.dat", View::AllStates);
    if (!lines) return;
    for (const auto& l : *lines) m.Log.addItem(l);
    return;
  }
  if (cn == "17") contest17LastQ();
  int columns = kFullLong.has(cn) ? 15 : cn == "02" ? 18 : 13;
  const int w = kFullThreeLetter.has(cn) ? 3 : 2;
  std::string file;
  for (const auto& row : kFullFiles)
    if (row.contests.has(cn)) {
      file = row.file;
      break;
    }
  if (cn == "261") {
    file = maritimesAtHome(st) ? "MCCQP_Mar-Mults.dat" : "MCCQP_nonMar-Mults.dat";
    columns = maritimesAtHome(st) ? 18 : 10;
  } else if (cn == "270") {
    file = bcAtHome(st) ? "BCQP-Mults.dat" : "BCQP-Districts.dat";
    columns = bcAtHome(st) ? 18 : 10;
  } else if (file.empty()) {
    file = "statespl.dat";
  }
  OpenView(m.States, m.Counties, View::AllStates, columns);
  const auto* lines = ListLines(file, View::AllStates);
  if (!lines) return;
  const bool calls = kMemberCalls.has(cn);
  long count = 0;
  for (const std::string& line : *lines) {
    if (kcjStop(st, line)) break;
    if (calls && line == st.StationSetup[1]) continue;
    ++count;
    m.Counties.addItem(calls ? line : listCode(line, w));
  }
  if (kAlaskaHawaii.has(cn)) {
    count += 2;
    m.Counties.addItem("KL7");
    m.Counties.addItem("KH6");
  }
  addTotal(m.Counties, count);
}

}  // namespace tov::lists
