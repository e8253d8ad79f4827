// The county lists of the side panel: the counties (districts, departments,
// members) of the contest's list file that the log has not worked (To Work)
// or has worked (Worked), with title and total; the county-hunter lists; and
// the reference views some contests show in `Log` instead.
//
// An entry counts as worked when a QSO line carries its code in the
// contest's columns. The QSO side of every test is indexed once per click,
// so that a list costs one pass over the log and one look-up per entry.
#include <string>
#include <unordered_map>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "logger/save/save.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::lists {

namespace {

using text::left;
using text::trim;

std::string mid(const std::string& l, int from, int len) { return logline::col(l, from, len); }

constexpr const char* kPrintHint = " Select Printer check-box ON and right-mouse click to print list ";

// The columns of the `Counties` list by contest, To Work and Worked.
int columnsFor(const std::string& cn, bool toWork) {
  struct Row {
    ContestSet contests;
    int toWork, worked;
  };
  static const Row kRows[] = {
      {"243 262 62 175", 12, 12},
      {"22 73 163 168 247", 13, 13},
      {"06 21 23 25 26 27 28 33 37 39 76 86 94 116 129 151 154 155 203 218", 15, 15},
      {"29 34 89 96 135 149 164 166 174", 16, 16},
      {"03 30 38 75 77 202 248", 20, 20},
      {"165 205", 22, 22},
      {"42", 15, 10},
      {"48", 15, 16},
      {"79", 20, 10},
      {"113", 15, 20},
      {"115", 16, 10},
      {"127", 22, 16},
      {"144", 15, 13},
      {"153", 10, 15},
      {"158", 20, 16},
      {"167", 12, 10},
      {"169", 15, 12},
      {"250", 20, 13},
  };
  for (const auto& r : kRows)
    if (r.contests.has(cn)) return toWork ? r.toWork : r.worked;
  return 10;
}

// The entry width w of a contest.
int entryWidth(const std::string& cn, bool toWork) {
  static constexpr ContestSet kFour = "21 22 25 26 28 29 34 48 73 76 94 98 111 113 116 127 151 163 186";
  static constexpr ContestSet kFive = "168 169 244";
  static constexpr ContestSet kSix = "95 126 203 262";
  if (cn == "215") return toWork ? 8 : 9;
  if (kFour.has(cn)) return 4;
  if (kFive.has(cn)) return 5;
  if (kSix.has(cn)) return 6;
  return 3;
}

// The worked test of one contest, split in its two sides: the keys a QSO
// line offers and the keys an entry of the list file asks for. An entry is
// worked when one of its keys is offered by a QSO line under the same
// variant; two variants cover the tests with two ways to pass.
struct WorkedTest {
  std::string cn;
  bool toWork;
  int w, v;
  std::string code;  // the section code (contest 144 reads its state from it)
  bool ownUA = false;

  // Up to two keys of a QSO line; `has` false where the line cannot pass.
  struct Keys {
    std::string key[2];
    bool has[2] = {false, false};
  };

  Keys qso(const std::string& l) const {
    Keys k;
    auto put = [&](int i, std::string s) {
      k.key[i] = std::move(s);
      k.has[i] = true;
    };
    auto nonEmpty = [&](int i, std::string s) {
      if (!s.empty()) put(i, std::move(s));
    };
    if (cn == "215") {
      const std::string q = trim(mid(l, 57, w));
      if (toWork ? !trim(mid(l, 58, w)).empty() : !q.empty()) put(0, q);
    } else if (cn == "40" || cn == "165") {
      put(0, mid(l, 76, 2));
    } else if (cn == "256") {
      put(0, mid(l, 76, 4));
    } else if (cn == "135" || cn == "138" || cn == "166" || cn == "202") {
      nonEmpty(0, trim(mid(l, 80, 3)));
    } else if (cn == "167") {
      nonEmpty(0, trim(mid(l, 76, 6)));
    } else if (cn == "169") {
      nonEmpty(0, trim(mid(l, 76, 4)));
    } else if (cn == "39" || cn == "98") {
      put(0, mid(l, 58, v + 1));
    } else if (cn == "136") {
      nonEmpty(0, trim(mid(l, 53, 2)));
    } else if (cn == "75") {
      if (!trim(mid(l, 58, 3)).empty() && (toWork || mid(l, 58, 2) != "KS")) put(0, mid(l, 58, 3));
    } else if (cn == "144") {
      const std::string x = trim(mid(l, 58, 7));
      const int u = x.size() == 6 ? 3 : 4;
      if (x.size() >= 2 && x.substr(x.size() - 2) == left(code, 2)) put(u == 3 ? 0 : 1, trim(mid(l, 58, u)));
    } else if (cn == "151" && ownUA) {
      if (trim(mid(l, 80, 1)) == "-") put(0, toWork ? trim(mid(l, 76, 4)) : mid(l, 76, 4));
    } else if (cn == "151") {
      if (!toWork)
        put(0, mid(l, 58, 4));
      else if (!trim(mid(l, 65, 1)).empty())
        put(0, trim(mid(l, 58, 4)));
    } else if (cn == "248") {
      nonEmpty(0, trim(mid(l, 58, 3)));
      if (toWork) put(1, mid(l, 58, 3));
    } else {
      nonEmpty(0, trim(mid(l, 58, w)));
    }
    return k;
  }

  Keys entry(const std::string& e) const {
    Keys k;
    auto put = [&](int i, std::string s) {
      k.key[i] = std::move(s);
      k.has[i] = true;
    };
    if (cn == "40" || cn == "165") {
      put(0, left(e, 2));
    } else if (cn == "256") {
      put(0, left(e, 4));
    } else if (cn == "135" || cn == "138" || cn == "166" || cn == "202") {
      put(0, trim(left(e, 3)));
    } else if (cn == "167") {
      put(0, trim(left(e, 6)));
    } else if (cn == "169") {
      put(0, trim(left(e, 4)));
    } else if (cn == "39" || cn == "98") {
      put(0, "*" + left(e, v));
    } else if (cn == "136") {
      put(0, e.size() >= 2 ? e.substr(e.size() - 2) : e);
    } else if (cn == "75") {
      put(0, left(e, 3));
    } else if (cn == "144") {
      put(0, trim(left(e, 3)));
      put(1, trim(left(e, 4)));
    } else if (cn == "151") {
      put(0, toWork ? trim(left(e, 4)) : left(e, 4));
    } else if (cn == "248") {
      put(0, trim(left(e, 3)));
      if (toWork) put(1, left(e, 3));
    } else {
      put(0, trim(left(e, w)));
    }
    return k;
  }
};

// The QSO lines' keys with the first line offering each; `find` gives the
// variant of the earliest passing line, or -1.
class WorkedIndex {
 public:
  WorkedIndex(const State& st, const WorkedTest& t) : t_(t) {
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const auto k = t.qso(st.LogLines[static_cast<std::size_t>(i)]);
      for (int v = 0; v < 2; ++v)
        if (k.has[v]) first_[v].emplace(k.key[v], i);
    }
  }
  int find(const std::string& entryLine) const {
    const auto k = t_.entry(entryLine);
    int best = -1, at = 0;
    for (int v = 0; v < 2; ++v) {
      if (!k.has[v]) continue;
      const auto it = first_[v].find(k.key[v]);
      if (it != first_[v].end() && (best < 0 || it->second < at)) {
        best = v;
        at = it->second;
      }
    }
    return best;
  }

 private:
  const WorkedTest& t_;
  std::unordered_map<std::string, int> first_[2];
};

// The item To Work lists for an entry that is not worked.
std::string toWorkItem(const std::string& cn, const std::string& e, int w) {
  if (cn == "144" || cn == "256") return left(e, 4);
  if (cn == "167" || cn == "168" || cn == "169") return left(e, 6);
  if (cn == "136") return e;
  if (cn == "215") return trim(left(e, 8));
  return left(e, w);
}

// The item Worked lists for a worked entry; `variant` is the passing QSO's
// way (contest 144: 0 for width 3, 1 for width 4).
std::string workedItem(const std::string& cn, const std::string& e, int w, int v, int variant) {
  if (cn == "40" || cn == "165") return left(e, 2);
  if (cn == "39" || cn == "98") return left(e, v);
  if (cn == "135" || cn == "138" || cn == "166" || cn == "202" || cn == "75") return left(e, 3);
  if (cn == "151" || cn == "169" || cn == "256") return left(e, 4);
  if (cn == "144") return left(e, variant == 0 ? 3 : 4);
  if (cn == "167") return left(e, 6);
  if (cn == "136") return e;
  return trim(left(e, w));
}

// Adds entries to the list and counts them as the label asks.
struct Lister {
  Lister(App& a, bool tw, WorkedTest t) : app(a), toWork(tw), test(std::move(t)), index(a.st, test) {}
  App& app;
  bool toWork;
  WorkedTest test;
  WorkedIndex index;
  long count = 0;

  void add(const std::string& e) {
    MainForm& m = app.main();
    const std::string& cn = test.cn;
    const int variant = index.find(e);
    if (toWork) {
      if (variant >= 0) return;
      if (cn == "215") {
        const std::string item = trim(left(e, 8));
        const bool own = item == m.CN62.text();
        if (!(own && m.CN62.visible())) ++count;
        if (!own) m.Counties.addItem(item);
        return;
      }
      ++count;
      m.Counties.addItem(toWorkItem(cn, e, test.w));
      return;
    }
    if (variant < 0) return;
    ++count;
    m.Counties.addItem(workedItem(cn, e, test.w, test.v, variant));
  }
  std::string totalText() const { return (toWork ? "     To work = " : "     Worked = ") + std::to_string(count); }
};

WorkedTest testFor(App& app, bool toWork, const std::string& code) {
  const std::string& cn = app.st.ContestNumber;
  const std::string& own = app.st.StationSetup[kStationPrefix];
  WorkedTest t{cn, toWork, entryWidth(cn, toWork), cn == "98" ? 4 : 2, code};
  t.ownUA = own == "UA" || own == "UA2" || own == "UA9";
  return t;
}

// The section code of the county list: the contest's host code, shaped.
std::string sectionCode(App& app) {
  const std::string& cn = app.st.ContestNumber;
  std::string code;
  app.mod<Lists>().GetPartyState(code);
  if (cn == "61") code = "AK";
  if (code == "AZQ") code = "AZ";
  if (cn == "144") code = left(app.main().PACoun.caption(), 2);
  if (code.size() == 2) code += " -";
  else if (code.size() == 3) code += "-";
  return code;
}

bool blankStart(const std::string& l) { return trim(left(l, 4)).empty(); }

}  // namespace

void Lists::CountiesToWork() { countiesList(true); }
void Lists::CountiesWorked() { countiesList(false); }

void Lists::countiesList(bool toWork) {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  const std::string& own = app.st.StationSetup[kStationPrefix];
  if (toWork) m.Counties.setToolTip(cn == "06" ? kPrintHint : "");
  auto handOver = [&] { toWork ? StatesToWork() : StatesWorked(); };
  if (m.StCo.visible() && m.StCo.text() != "Counties") return handOver();
  if (m.PACoun.caption() == "Counties" && cn == "144") return;
  static constexpr ContestSet kStatesLists = "139 159 239 240";
  if (kStatesLists.has(cn)) return handOver();

  const int cols = columnsFor(cn, toWork);
  static constexpr ContestSet kZones = "15 183 189 211 264";
  static constexpr ContestSet kEntities = "13 52 70 254";
  if (cn == "19") return toWork ? countiesTextView() : countySection(false, "all_coun.dat", cols);
  if (cn == "62" || cn == "175") return countyHunter(toWork);
  if (kZones.has(cn) || (cn == "157" && own == "JA"))
    return toWork ? countySection(true, "all_coun.dat", cols) : zonesView();
  if (kEntities.has(cn) || (cn == "43" && own == "LZ"))
    return toWork ? countySection(true, "all_coun.dat", cols) : entitiesView();
  if (cn == "144") return countySection(toWork, "greatlks.dat", cols);
  if (cn == "151") return countyRange(toWork, "rda_dist.dat", 2, toWork ? 2771 : 2772, cols);
  if (cn == "167") return countyRange(toWork, "eu_pskdx.dat", 2, 7605, cols);
  if (cn == "168") return countyRange(toWork, "maqsop.dat", 2, toWork ? 368 : 329, cols);
  if (cn == "169") return countyRange(toWork, "cisdx.dat", 2, toWork ? 194 : 193, cols);
  if (cn == "215") return countyWholeFile(toWork, "epc_members.dat", cols);
  if (cn == "248")
    return toWork ? countyWholeFile(true, "UNDX_KDA-Districts.dat", cols)
                  : countyRange(false, "UNDX_KDA-Districts.dat", 2, 210, cols);
  countySection(toWork, "all_coun.dat", cols);
}

namespace {

// Opens the `Counties` list for a county view; To Work lets the cleared list
// repaint before a file is read.
void openCounties(App& app, Lists& l, bool toWork, int cols) {
  MainForm& m = app.main();
  l.OpenView(toWork ? static_cast<plat::Control&>(m.Count2Work) : static_cast<plat::Control&>(m.CountWorked),
             m.Counties, toWork ? View::ToWork : View::Worked, cols);
  if (!toWork) m.Counties.setToolTip("");
  if (toWork) app.p.doEvents();
}

}  // namespace

void Lists::countySection(bool toWork, const std::string& file, int cols) {
  MainForm& m = app.main();
  openCounties(app, *this, toWork, cols);
  const std::string code = sectionCode(app);
  const auto* lines = ListLines(file, toWork ? View::ToWork : View::Worked);
  if (!lines) return;
  // The header: the last line carrying the code before the closing line, the
  // first blank-started line after the line that follows the header.
  std::size_t header = 0, closing = 0;
  for (std::size_t n = 1; n <= lines->size(); ++n) {
    const std::string& l = (*lines)[n - 1];
    if (trim(left(l, 4)) == code) {
      header = n;
      continue;
    }
    if (header > 0 && n > header + 1 && blankStart(l)) {
      closing = n;
      break;
    }
  }
  if (closing == 0) {
    if (header == 0) SayNoSection(file, code, toWork ? View::ToWork : View::Worked);
    return;
  }
  const std::string& head = (*lines)[header - 1];
  if (head.size() < 5) return;
  m.LastQ.setCaption(app.st.ContestNumber == "166" ? "        REF 160m Contest - 96 Departments"
                                                  : "        " + head.substr(5));
  Lister out(app, toWork, testFor(app, toWork, code));
  for (std::size_t n = header + 1; n < closing; ++n) out.add((*lines)[n - 1]);
  addTotal(m.Counties, out.count);
  m.LastQ.setCaption(m.LastQ.caption() + out.totalText());
}

void Lists::countyRange(bool toWork, const std::string& file, int first, int last, int cols) {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  openCounties(app, *this, toWork, cols);
  const auto* lines = ListLines(file, toWork ? View::ToWork : View::Worked);
  if (!lines) return;
  const bool kda = cn == "248";
  if (!lines->empty() && !kda) m.LastQ.setCaption("        " + lines->front());
  Lister out(app, toWork, testFor(app, toWork, ""));
  const int read = static_cast<int>(lines->size());
  for (int n = first; n <= last && n <= read; ++n) out.add((*lines)[static_cast<std::size_t>(n - 1)]);
  if (read >= last || (toWork && cn == "169")) {
    addTotal(m.Counties, out.count);
    m.LastQ.setCaption(m.LastQ.caption() + out.totalText());
  } else if (!toWork && kda) {
    m.LastQ.setCaption("  UN DX Contest - KDA Districts " + std::to_string(read) + " - worked = " +
                       std::to_string(out.count));
  }
}

void Lists::countyWholeFile(bool toWork, const std::string& file, int cols) {
  MainForm& m = app.main();
  const bool members = app.st.ContestNumber == "215";
  openCounties(app, *this, toWork, cols);
  const auto* lines = ListLines(file, toWork ? View::ToWork : View::Worked);
  if (!lines) return;
  if (members && !lines->empty()) m.LastQ.setCaption("        EPC PSK63 QSO Party");
  Lister out(app, toWork, testFor(app, toWork, ""));
  for (const std::string& l : *lines) out.add(l);
  if (members) {
    addTotal(m.Counties, out.count);
    m.LastQ.setCaption(m.LastQ.caption() + out.totalText());
  } else {
    m.LastQ.setCaption("  UN DX Contest - KDA Districts " + std::to_string(lines->size()) + " - to work = " +
                       std::to_string(out.count));
  }
}

void Lists::countyHunter(bool toWork) {
  MainForm& m = app.main();
  const State& st = app.st;
  const bool marac = st.ContestNumber == "62";
  OpenView(toWork ? static_cast<plat::Control&>(m.Count2Work) : static_cast<plat::Control&>(m.CountWorked),
           m.Counties, toWork ? View::ToWork : View::Worked, 12);
  if (!toWork) m.Counties.setToolTip("");
  const int w = marac ? 6 : 5;
  const auto* lines = ListLines(marac ? "marac_counties.dat" : "us_count.dat", toWork ? View::ToWork : View::Worked);
  if (!lines) return;
  const std::string state = app.mod<save::Save>().CountyState;
  const bool all = state == "US";
  // The marked QSO lines' keys: trimmed for all states and for 62, as they
  // stand for 175 with one state.
  const bool exact = !all && !marac;
  std::unordered_map<std::string, int> keys;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (!markAt(l, 65)) continue;
    keys.emplace(exact ? mid(l, 58, w) : trim(mid(l, 58, w)), i);
  }
  long stateTotal = 0, worked = 0;
  for (std::size_t n = 1; n <= lines->size(); ++n) {
    const std::string& e = (*lines)[n - 1];
    if (trim(e).empty()) break;
    const std::string lineState = marac ? left(e, 2) : mid(e, 4, 2);
    const bool ofState = !state.empty() && lineState == state;
    if (toWork && ofState) ++stateTotal;
    const bool isWorked = (all || ofState) && keys.count(exact ? left(e, w) : trim(left(e, w))) > 0;
    if (isWorked) {
      ++worked;
      if (!toWork) m.Counties.addItem(left(e, w));
    } else if (toWork && n >= 3 && (all || ofState)) {
      m.Counties.addItem(left(e, w));
    }
  }
  const std::string head = all ? "          US Counties  " : "          " + state + " Counties  ";
  if (toWork)
    m.LastQ.setCaption(head + std::to_string((all ? 3077 : stateTotal) - worked) + " to work");
  else
    m.LastQ.setCaption(head + std::to_string(worked) + " worked");
}

void Lists::countiesTextView() {
  MainForm& m = app.main();
  OpenView(m.Count2Work, m.Log, View::ToWork, 0);
  const auto* lines = ListLines("counties.txt", View::ToWork);
  if (!lines) return;
  for (std::size_t n = 1; n <= lines->size(); ++n) {
    const std::string& l = (*lines)[n - 1];
    if (n == 1) m.LastQ.setCaption("   " + l);
    if (left(l, 4) == "More") break;
    if (n >= 3) m.Log.addItem(l);
  }
}

void Lists::zonesView() {
  MainForm& m = app.main();
  OpenView(m.CountWorked, m.Log, View::Worked, 0);
  m.Counties.setToolTip("");
  m.Counties.setColumns(1);
  const auto* lines = ListLines("cq_zones.txt", View::Worked);
  if (!lines) return;
  for (const std::string& l : *lines) m.Log.addItem(l);
}

void Lists::entitiesView() {
  MainForm& m = app.main();
  OpenView(m.CountWorked, m.Log, View::Worked, 0);
  m.Counties.setToolTip("");
  const auto* lines = ListLines("dxcc_pre.dat", View::Worked);
  if (!lines) return;
  std::string before;
  for (const std::string& l : *lines) {
    const std::string last4 = text::right(l, 4);
    const bool same = last4 == text::right(before, 4);
    before = l;
    if (same) continue;
    const std::size_t open = l.find('[', 2), lt = l.find('<', 2);
    if (open == std::string::npos || lt == std::string::npos || lt < open) continue;
    const std::string country = l.substr(open, lt - open);
    const std::string zone = logline::col(l, static_cast<int>(lt) + 5, 2);
    std::string prefix = trim(last4);
    if (!prefix.empty() && prefix.back() == '!') prefix = left(prefix, 2);
    m.Log.addItem(country + " " + zone + "   " + prefix);
  }
}

}  // namespace tov::lists
