// The abbreviation lists of the side panel (the `PACoun` label and "SC"),
// the text search in the prefix table or the US county list with its next
// match on a right click, the state taken from a clicked QSO for the county
// lists, the Great Lakes and states lists in `List1`, and the printout of
// what is still to work.
#include <set>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/entry/partial_search.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "logger/printing/printing.h"
#include "logger/save/save.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::lists {

namespace {

using text::left;
using text::trim;

const std::string k8(8, ' '), k10(10, ' ');

// The states and provinces lists of the `StCo` choice.
struct StCoRow {
  ContestSet contests;
  const char *statesSuffix, *statesFile, *bothSuffix, *bothFile, *provSuffix, *provFile;
};
const StCoRow kStCoRows[] = {
    {"22", "   50 States", "states.dat", "   58 States/RAC Provinces", "statesca.dat", "   8 RAC Provinces",
     "Prov_CA.dat"},
    {"23", "   50 States", "states.dat", "   64 States/DC/RAC Provinces", "statesFLQPprov.dat", "   13 RAC Provinces",
     "FLQP-Provinces.dat"},
    // Colorado reads its own states-and-provinces list, as its To Work and
    // Worked lists do ("statesProvGQP.dat" is Georgia's).
    {"218", "   50 States + DC", "states+DC.dat", "   65 States/DC/RAC Provinces", "StatesProvCOQP.dat",
     "   14 RAC Provinces", "COQP_Provinces.dat"},
    // The titles count what the shipped lists hold: Kentucky's states, DC and
    // the 13 provinces and territories (the New York party shows the same 13).
    {"127", "   50 States", "states.dat", "   64 States/DC/RAC Provinces", "States+9Prov.dat", "   13 RAC Provinces",
     "RAC9Prov.dat"},
    {"243", "   50 States", "states.dat", "   59 States/RAC Provinces", "States+9Prov2.dat", "   13 RAC Provinces",
     "RAC9Prov.dat"},
    {"250", "   50 States", "states.dat", "   64 States/RAC Provinces", "States14Prov.dat", "   14 RAC Provinces",
     "RAC14Prov.dat"},
    // Ohio: the 49 states but Ohio, and with the 13 provinces and territories.
    {"113", "   49 States", "OHQP-States.dat", "   62 States/RAC Provinces", "States+11Prov.dat",
     "   13 RAC Provinces", "RAC11Prov.dat"},
    {"56", "   50 States", "states.dat", "   60 States/RAC Provinces", "States+10Prov.dat", "   10 RAC Provinces",
     "RAC10Prov.dat"},
    {"94", "   50 States", "states.dat", "   63 States/RAC Provinces", "States13Prov.dat", "   13 RAC Provinces",
     "MIQP_Provinces.dat"},
    {"235", "   50 States", "states.dat", "   61 States/RAC Provinces", "MTQP-StatesProv.dat", "   13 RAC Provinces",
     "MTQP_Provinces.dat"},
    {"33", "   50 States", "states.dat", "   63 States/RAC Provinces", "States+13Prov.dat", "   13 RAC Provinces",
     "13Provinces.dat"},
    {"32", "   50 States", "states.dat", "   63 States/RAC Provinces", "StatesProv.dat", "   13 RAC Provinces",
     "RAC13Prov.dat"},
    {"76 201", "   50 States", "states.dat", "   63 States/RAC Provinces", "NM-SD-States-13Prov.dat",
     "   13 RAC Provinces", "NM-SD-13Provinces.dat"},
};
const StCoRow kStCoOther = {"", "   50 States", "states.dat", "   63 States/RAC Provinces", "StatesProv.dat",
                            "   13 RAC Provinces", "RACProvinces.dat"};

// Contests whose county part is the prefix list.
constexpr ContestSet kPrefixList = "01 09 10 12 14 53 58 67 74 78 81 82 83 93 128 176 184 194 197";

// The Great Lakes states of the county menu and of contest 144.
constexpr const char* kGreatLakes[] = {"IL", "IN", "MI", "MN", "NY", "OH", "ON", "PA", "QC", "WI"};

// A line after a Great Lakes header that holds " -" from its third
// character on starts the next state.
bool nextGreatLakesState(const std::string& l) { return l.size() > 2 && l.find(" -", 2) != std::string::npos; }

}  // namespace

// The rows of one section of "counties.txt": the last line whose first three
// characters carry the key starts it, the first blank-started line after the
// line below the header ends it. False when the file has no such section.
bool Lists::countiesSection(const std::string& key, std::size_t& start, std::size_t& end) {
  const auto* lines = ListLines("counties.txt", View::Other);
  if (!lines) return false;
  start = end = 0;
  for (std::size_t n = 1; n <= lines->size(); ++n) {
    const std::string& l = (*lines)[n - 1];
    if (trim(left(l, 3)) == key) {
      start = n;
      continue;
    }
    if (start > 0 && n > start + 1 && trim(left(l, 4)).empty()) {
      end = n;
      return true;
    }
  }
  return false;
}

void Lists::AbbreviationList() {
  MainForm& m = app.main();
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const std::string caption = m.PACoun.caption();
  if (cn == "144" && caption == "Counties") {
    for (plat::Control* c : {static_cast<plat::Control*>(&m.Count2Work), static_cast<plat::Control*>(&m.CountWorked),
                             static_cast<plat::Control*>(&m.ShowLog)})
      c->setBackColor(plat::colour::lightGreen);
    m.PACoun.setBackColor(plat::colour::red);
    return;
  }
  ResetSidePanel();
  m.PACoun.setBackColor(plat::colour::red);
  auto inLog = [&] { OpenView(m.PACoun, m.Log, View::Other, 0); };
  auto inCounties = [&](int cols) { OpenView(m.PACoun, m.Counties, View::Other, cols); };
  auto lines = [&](const char* name) { return ListLines(name, View::Other); };
  auto whole = [&](plat::Control& box, const char* name) {
    if (const auto* ls = lines(name))
      for (const auto& l : *ls) box.addItem(l);
  };

  if (m.StCo.visible() && m.StCo.text() != "Counties") {
    const StCoRow* row = &kStCoOther;
    for (const auto& r : kStCoRows)
      if (r.contests.has(cn)) {
        row = &r;
        break;
      }
    const std::string& t = m.StCo.text();
    const bool states = t == "States", both = t == "St/Prov";
    inLog();
    m.LastQ.setCaption(k10 + m.Contest.text() + (states ? row->statesSuffix : both ? row->bothSuffix : row->provSuffix));
    whole(m.Log, states ? row->statesFile : both ? row->bothFile : row->provFile);
    return;
  }

  // A title line and the entries of lines `from` .. `to`, each as `item` makes it.
  auto ranged = [&](const char* name, int cols, std::size_t to, auto item) {
    inCounties(cols);
    const auto* ls = lines(name);
    if (!ls) return;
    for (std::size_t n = 1; n <= ls->size() && n <= to; ++n) {
      const std::string& l = (*ls)[n - 1];
      if (n == 1)
        m.LastQ.setCaption(k8 + l);
      else
        m.Counties.addItem(item(l));
    }
  };
  // Entries that skip "//" comment lines, then the total of lines read less one.
  auto commented = [&](const char* name, int cols, long width) {
    inCounties(cols);
    const auto* ls = lines(name);
    if (!ls) return;
    for (const auto& l : *ls)
      if (!text::startsWith(l, "//")) m.Counties.addItem(left(l, width));
    addTotal(m.Counties, static_cast<long>(ls->size()) - 1);
  };

  if (cn == "66") {
    inCounties(5);
    return whole(m.Counties, "hsc_mems.dat");
  }
  if (cn == "215") {
    inCounties(5);
    const auto* ls = lines("epc_members.dat");
    if (!ls) return;
    const std::string& own = st.StationSetup[kStationCall];
    long n = 0;
    for (const auto& l : *ls) {
      m.LastQ.setCaption(k8 + "EPC PSK63 QSO Party");
      m.Counties.addItem(l);
      if (own.empty() || text::right(l, static_cast<long>(own.size())) != own) ++n;
    }
    m.LastQ.setCaption(k8 + "EPC PSK63 QSO Party     Total = " + std::to_string(n));
    return;
  }
  if (cn == "159") {
    inLog();
    return whole(m.Log, "nrau.txt");
  }
  if (cn == "170" || cn == "151")
    return ranged("rda_dist.dat", 16, 2771, [](const std::string& l) { return left(l, 4); });
  if (cn == "169") return ranged("cisdx.dat", 12, 213, [](const std::string& l) { return trim(left(l, 5)); });
  if (cn == "167") return ranged("eu_pskdx.dat", 12, 7603, [](const std::string& l) { return l; });
  if (cn == "168") return ranged("maqsop.dat", 13, 329, [](const std::string& l) { return left(l, 5); });
  if (caption == "Areas" && cn != "165" && cn != "256") {
    inLog();
    return whole(m.Log, "comwelth.dat");
  }
  if (caption == "DXCC") {
    inLog();
    return whole(m.Log, "dxcc_pre.dat");
  }
  if (caption == "Districts" && cn != "77" && cn != "61" && cn != "98") {
    inCounties(20);
    const auto* ls = lines("UNDX_KDA-Districts.dat");
    if (!ls) return;
    for (const auto& l : *ls) m.Counties.addItem(trim(left(l, 3)));
    m.LastQ.setCaption("  UN DX Contest - KDA Districts " + std::to_string(ls->size()));
    return;
  }
  if (caption == "Shires") return commented("VK-Shires.dat", 22, 3);
  if (caption == "Codes") return commented("cq-we-bell-mults.dat", 20, 2);
  if (caption == "DOK") {
    inLog();
    return whole(m.Log, "dok_list.dat");
  }
  if (caption == "State/Pr") {
    inLog();
    m.LastQ.setCaption(k8 + "NA Sprint - 57 States/Provinces *");
    return whole(m.Log, "nasprint.dat");
  }
  if (cn == "144") {
    std::string state;
    for (const char* s : kGreatLakes)
      if (caption == std::string(s) + " Co`s") state = s;
    inCounties(13);
    const auto* ls = lines("greatlks.dat");
    if (!ls) return;
    bool started = false;
    for (const auto& l : *ls) {
      if (!started) {
        if (left(l, 4) == state + " -") {
          started = true;
          m.LastQ.setCaption(k8 + logline::col(l, 6, static_cast<int>(l.size())));
        }
        continue;
      }
      if (nextGreatLakesState(l)) break;
      m.Counties.addItem(trim(left(l, 4)));
    }
    return;
  }

  // The county part, in `Log`.
  inLog();
  if (kPrefixList.has(cn)) return whole(m.Log, "prefix.dat");
  if (cn == "62" || cn == "175") {
    const bool marac = cn == "62";
    const std::string state = app.mod<save::Save>().CountyState;
    m.LastQ.setCaption(k10 + "US Counties  3,077 total");
    const auto* ls = lines(marac ? "marac_counties.dat" : "us_count.dat");
    if (!ls) return;
    long count = 0;
    for (std::size_t n = 1; n <= ls->size(); ++n) {
      const std::string& l = (*ls)[n - 1];
      if (trim(l).empty()) break;
      if (n <= 2) continue;
      if (state == "US" || (marac ? left(l, 2) : logline::col(l, 4, 2)) == state) {
        m.Log.addItem(l);
        ++count;
      }
    }
    if (state != "US") m.LastQ.setCaption(k10 + state + " Counties " + std::to_string(count) + " total");
    return;
  }
  std::string key;
  if (cn == "19") {
    key = m.Exchange.text().empty() ? app.mod<save::Save>().CountyState : m.Exchange.text();
    m.PACoun.setCaption(key + " Co`s");
  }
  GetPartyState(key);
  if (cn == "31" || cn == "64") key = "RAC";
  struct Own {
    const char* cn;
    const char* title;
    const char* file;
  };
  static constexpr Own kOwn[] = {{"126", "New England QSO Party - 67 Counties", "neqp_co.txt"},
                                 {"203", "7QP QSO Party - 259 Counties", "7QP_CO.txt"},
                                 {"262", "ZQP QSO Party - 682 Counties", "ZQP_CO.txt"}};
  for (const auto& o : kOwn)
    if (cn == o.cn) {
      m.LastQ.setCaption(k8 + o.title);
      return whole(m.Log, o.file);
    }
  auto section = [&](const std::string& k, bool title) {
    std::size_t start = 0, end = 0;
    if (!countiesSection(k, start, end)) {
      if (start == 0) SayNoSection("counties.txt", k, View::Other);
      return false;
    }
    const auto* ls = lines("counties.txt");
    if (title)
      m.LastQ.setCaption(cn == "166" ? k8 + "REF 160m Contest - 96 Departments"
                                     : k8 + logline::col((*ls)[start - 1], 5, static_cast<int>((*ls)[start - 1].size())));
    for (std::size_t n = start + 2; n < end; ++n) m.Log.addItem((*ls)[n - 1]);
    return true;
  };
  if (!section(key, true)) return;
  if (cn == "38") {
    m.Log.addItem(" ");
    m.LastQ.setCaption(std::string(18, ' ') + "95 VA Counties and 42 Independent Cities");
    section("VAC", false);
  }
  if (cn == "96") {
    m.Log.addItem("");
    whole(m.Log, "wisc_ve.dat");
  }
}

void Lists::AbbreviationSearch() {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  auto& ps = app.mod<entry::PartialSearch>();
  ps.LogSearchIndex = 0;
  static constexpr ContestSet kNoSearch = "19 39 40 41 44 47 77 86 89 90 98 151 164 165 166 167 168 169 170 180";
  const bool counties = cn == "175";
  if (!counties && kNoSearch.has(cn)) return;
  const std::string prompt = counties ? "Enter a partial county or something to find ..."
                                      : "Enter a Prefix or some text to find ...\r\n\r\nThen do right-mouse anywhere "
                                        "inside the window\r\nto find the next instance of that string.";
  const auto answer = app.p.dialogs.inputBox(prompt, counties ? " US Counties file search" : " DXCC file search",
                                             SearchDefault);
  if (!answer) return;
  const std::string t = text::ucase(*answer);
  if (t.empty()) return;
  if (!counties) LogSearchText = t;
  SearchDefault = t;
  OpenView(m.PACoun, m.Log, View::Other, 0);
  const auto* ls = ListLines(counties ? "us_count.dat" : "dxcc_pre.dat", View::Other);
  int found = 0;
  if (ls)
    for (const auto& l : *ls) {
      m.Log.addItem(l);
      if (found == 0 && text::ucase(l).find(t) != std::string::npos) found = m.Log.listCount();
    }
  if (found + 2 < m.Log.listCount()) m.Log.setListIndex(found + 2);
  ps.LogSearchIndex = found - 1;
  m.Log.setListIndex(found - 1);
}

void Lists::NextSearchMatch(int button) {
  MainForm& m = app.main();
  if (button != 2 || m.PACoun.backColor() != plat::colour::red) return;
  auto& ps = app.mod<entry::PartialSearch>();
  ps.searchDXCCfile(LogSearchText, ps.LogSearchIndex);
}

void Lists::StateFromLogRow(bool dbl) {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  // Only a row of the log itself names a QSO: a reference list in `Log`
  // (a county file, a search result) or no row selected does nothing.
  if (logHolds_ != LogContent::Log) return;
  const int row = m.Log.listIndex();
  if (row < 0 || row + 3 > st.LastLogLine) return;
  const std::string& L = st.LogLines[static_cast<std::size_t>(row + 3)];
  auto cols = [&](int from, int len) { return logline::col(L, from, len); };
  std::string state;
  auto greatLakes = [&]() -> bool {
    const std::string s = cols(58, 7);
    const std::size_t p = s.size() > 2 ? s.find('-', 2) : std::string::npos;
    if (p == std::string::npos) return false;
    state = cols(58 + static_cast<int>(p) + 1, 2);
    return true;
  };
  if (dbl) {
    if (cn == "19")
      state = cols(48, 2);
    else if (cn != "144" || !greatLakes())
      return;
    SetCountyState(state);
    m.PACoun.setCaption(state + " Co`s");
    AbbreviationList();
    return;
  }
  if (cn == "19") {
    m.Exchange.setText("");
    state = trim(cols(48, 3));
  } else if (cn == "62") {
    state = trim(cols(58, 6)).size() == 2 ? "US" : trim(cols(58, 2));
  } else if (cn == "175") {
    state = cols(58, 2) == "DX" ? "US" : trim(cols(61, 2));
  } else if (cn == "144") {
    m.PACoun.setCaption("Counties");
    if (!greatLakes()) return;
  } else {
    return;
  }
  if ((cn == "62" || cn == "175") && state.empty()) state = "US";
  SetCountyState(state);
  m.PACoun.setCaption(state + " Co`s");
}

void Lists::GreatLakesCounties(int index) {
  MainForm& m = app.main();
  m.List1.setTop(480);
  m.List1.setLeft(2200);
  m.List1.setWidth(4600);
  m.List1.setHeight(1760);
  m.List1.clear();
  static constexpr const char* kByIndex[] = {"IL", "IN", "MI", "MN", "NY", "OH", "ON", "PA", "", "WI"};
  const std::string state = index >= 0 && index <= 9 ? kByIndex[index] : "";
  m.PACoun.setCaption(state + " Co`s");
  const auto* ls = ListLines("greatlks.dat", View::Other);
  if (!ls) return;
  bool started = false;
  for (const auto& l : *ls) {
    if (!started) {
      if (left(l, 4) != state + " -") continue;
      started = true;
      m.List1.setVisible(true);
      m.List1.addItem(" " + l);
      continue;
    }
    if (nextGreatLakesState(l)) break;
    m.List1.addItem(" " + l);
  }
}

void Lists::StatesListView() {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  m.List1.setForeColor(plat::colour::black);
  m.List1.setTop(480);
  m.List1.setLeft(2500);
  m.List1.setWidth(4000);
  m.List1.setHeight(1760);
  m.List1.setVisible(true);
  m.List1.clear();
  const bool coast = text::ucase(text::right(m.Contest.text(), 5)) == "COAST";
  struct Row {
    ContestSet contests;
    const char* file;
  };
  static const Row kRows[] = {
      {"101 103", "StatesProv.dat"},
      {"02", "10m-StatesPlus.dat"},
      {"181", "statesk.dat"},
      {"100 102 104 108 117 125 127 140 143 146 173 185 201 246", "statesp.dat"},
      {"11 16", "statescq.dat"},
      {"09 10 19 54 122 123 124 197 255", "states.dat"},
  };
  std::string file;
  if (cn == "171")
    file = coast ? "states.dat" : "statesr.dat";
  else
    for (const auto& r : kRows)
      if (r.contests.has(cn)) {
        file = r.file;
        break;
      }
  if (file.empty()) return;
  if (const auto* ls = ListLines(file, View::Other))
    for (const auto& l : *ls) m.List1.addItem(" " + l);
}

void Lists::PrintToWork(int button) {
  MainForm& m = app.main();
  const State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (m.PrinterSw.value() != 1 || button != 2) return;
  const bool sections = cn == "04" && m.States2Work.backColor() == plat::colour::red;
  const bool counties = cn == "06" && m.Count2Work.backColor() == plat::colour::red;
  if (!sections && !counties) return;
  using printing::Tab;
  auto& pr = app.mod<printing::Printing>().printer;
  // Worked: a log line carries the entry's code in columns 58-60.
  std::set<std::string> logged;
  for (int i = 2; i <= st.LastLogLine; ++i) logged.insert(trim(logline::col(st.LogLines[static_cast<std::size_t>(i)], 58, 3)));
  long x = 0;
  auto entry = [&](const std::string& l) {
    ++x;
    const std::string code = trim(left(l, 3));
    if (logged.count(code)) {
      --x;
      return;
    }
    pr.print({Tab(3), left(l, 3)});
  };
  pr.print({});
  if (sections) {
    pr.print({Tab(3), "Sections to work..."});
    pr.print({});
    const auto* ls = ListLines("sections.dat", View::ToWork);
    if (!ls) {
      // Without the section list the document ends after what it printed.
      pr.endDoc();
      return;
    }
    for (std::size_t n = 3; n <= ls->size(); ++n) entry((*ls)[n - 1]);
  } else {
    std::vector<std::string> table;
    for (const char* name : {"PAQP-EPA.dat", "PAQP-WPA.dat"}) {
      files::touch(app.dataFile(name));
      if (const auto* ls = ListLines(name, View::ToWork))
        for (const auto& l : *ls)
          if (!text::startsWith(l, "//")) table.push_back(l);
    }
    pr.print({Tab(3), "Counties to work..."});
    pr.print({});
    for (const auto& l : table) entry(l);
  }
  pr.print({});
  pr.print({Tab(3), "Total to work = " + std::to_string(x)});
  pr.endDoc();
}

}  // namespace tov::lists
