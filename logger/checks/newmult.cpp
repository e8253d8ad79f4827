// The new-multiplier decision at save: one ordered chain of rows keyed by
// contest sets. Each row either leaves (the decision is made) or goes on to
// the next; the last rows are the earlier-line search and the marking of a
// new multiplier.
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "logger/checks/access.h"
#include "logger/checks/checks.h"
#include "logger/checks/list_files.h"
#include "logger/checks/newmult_rules.h"
#include "logger/core/contest_set.h"
#include "logger/scoring/mults_once.h"
#include "logger/scoring/points.h"
#include "logger/scoring/zone_country_qth.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::checks {

using namespace tov::text;

namespace {
constexpr const char* kSeventhArea = "AZ ID MT NV OR UT WA WY";
// The DXCC entities of the UK and the Crown Dependencies, whose stations
// send a district in the RSGB 1.8 MHz Contest.
constexpr const char* kUkAndCrownDependencies = "G GM GW GI GD GJ GU";
bool starred(std::string_view ex) { return !ex.empty() && ex.front() == '*'; }
}  // namespace

bool markedStarred(const std::string& l) { return l.size() >= 68 && l[57] == '*' && l[67] != ' '; }

bool starredCapReached(std::string_view ex, int markedStarredBefore) {
  return starred(ex) && markedStarredBefore >= 10;
}

bool tenStarredMarked(std::string_view ex, const std::vector<std::string>& lines, int last) {
  if (!starred(ex)) return false;
  int n = 0;
  for (int i = 3; i <= last && i < static_cast<int>(lines.size()); ++i) n += markedStarred(lines[static_cast<std::size_t>(i)]);
  return starredCapReached(ex, n);
}

bool starredOutsideSeventhArea(std::string_view ex, const std::string& ownState) {
  return starred(ex) && !isWordOf(ownState, kSeventhArea);
}

bool seventhAreaCounty(std::string_view ex, const std::string& ownState) {
  return ex.size() == 5 && isWordOf(ownState, kSeventhArea);
}

bool seventhAreaNoMultiplier(std::string_view ex, const std::string& ownState, const std::vector<std::string>& lines,
                             int last) {
  return tenStarredMarked(ex, lines, last) || starredOutsideSeventhArea(ex, ownState) ||
         seventhAreaCounty(ex, ownState);
}

namespace {

enum class Flow { Leave, GoOn };
constexpr Flow Leave = Flow::Leave, GoOn = Flow::GoOn;

// The Rookie Roundup's entry line takes the year first licensed in the
// exchange box and the multiplier (the state, province, XE area or "DX") in
// the QTH box beside it, which the line keeps at columns 58-64, where the
// multiplier search reads.
constexpr ContestSet kMultiplierInDXser = "253";

// What the rows read and write.
struct Ctx {
  App& app;
  Checks& ck;
  MainForm& m;
  State& st;
  lookup::Lookup& lk;
  const std::string& cn;

  std::string ex() const { return kMultiplierInDXser.has(cn) ? m.DXser.text() : m.Exchange.text(); }
  std::string ownState() const { return st.StationSetup[kStationState]; }
  std::string ownPrefix() const { return st.StationSetup[kStationPrefix]; }
  bool dx() const { return st.lookupMark() == "DX"; }
  int last() const { return std::min(st.LastLogLine, kMaxLogLines); }
  // The earlier lines that `pred` holds for.
  template <class P>
  int count(P pred) const {
    int n = 0;
    for (int i = 3; i <= last(); ++i) n += pred(st.LogLines[i]) ? 1 : 0;
    return n;
  }
  template <class P>
  bool any(P pred) const {
    for (int i = 3; i <= last(); ++i)
      if (pred(st.LogLines[i])) return true;
    return false;
  }
  void newCount() {
    ++st.BandMults[0];
    st.NewMultText = std::to_string(st.BandMults[0]);
  }
};

// Column `c` of a line, a blank past its end.
char at(const std::string& line, int c) { return c >= 1 && static_cast<std::size_t>(c) <= line.size() ? line[c - 1] : ' '; }
// Columns from .. to of a line, trimmed of blanks; "" past its end. A view
// into the line: the search compares every line of the log without copying.
std::string_view cols(std::string_view line, int from, int to) {
  if (from < 1 || static_cast<std::size_t>(from) > line.size()) return {};
  std::string_view v = line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isOneOf(const std::string& s, std::string_view words) { return isWordOf(s, words); }
// A Delaware county as a Delaware station logs it: the current codes, the
// older ones and the spellings cut to them.
bool isDelawareCounty(const std::string& ex) { return isOneOf(ex, "NDE KDE SDE NEW KEN SUS NEWC KENT SUSS"); }

struct Row {
  const char* name;
  ContestSet contests;
  Flow (*run)(Ctx&);
  bool everyContest = false;
};

// ---- the Maritimes listed multipliers ----------------------------------------

Flow maritimes(Ctx& c) {
  const std::string ex = c.ex();
  const bool own = c.ownPrefix() == "VE" && isOneOf(c.st.StationSetup[kStationSection], "NB NS PEI");
  auto head = [](const std::string& l) { return l.substr(0, std::min<std::size_t>(3, l.size())); };
  if (!own) {
    const auto list = c.ck.lists().lines(kMaritimesOtherList);
    return std::any_of(list->begin(), list->end(), [&](const std::string& l) { return head(l) == ex; }) ? GoOn : Leave;
  }
  const auto list = c.ck.lists().lines(kMaritimesOwnList);
  const bool listed = std::any_of(list->begin(), list->end(), [&](const std::string& l) {
    return (ex.size() == 2 && head(l) == ex + " ") || (ex.size() == 3 && head(l) == ex);
  });
  if (listed) return GoOn;
  files::touch(c.app.dataFile("DXCC_pre.dat"));
  return c.lk.prefixTable()->findEntity(ex) >= 0 ? GoOn : Leave;
}

// ---- a "DX" QSO's entity ------------------------------------------------------

// A QSO received as "DX" is a new multiplier when no earlier "DX" QSO of the
// lines `within` takes (the same band and mode, or the whole log) is of its
// entity; it leaves the chain either way.
template <class Within>
Flow dxEntityOnce(Ctx& c, Within within) {
  const std::string entity = c.lk.EntityOfCall(ucase(trim(c.m.CallSign.text())));
  const bool seen = c.any([&](const std::string& l) {
    return within(l) && cols(l, 58, 63) == "DX" && c.lk.EntityOfCall(std::string(cols(l, 27, 38))) == entity;
  });
  if (seen) {
    c.st.NewMultText.clear();
    c.lk.CallPrefix.clear();
  } else {
    c.newCount();
  }
  return Leave;
}

// ---- the New England state of a county exchange --------------------------------

Flow newEnglandState(Ctx& c) {
  const std::string ex = c.ex();
  const std::string state = trim(ex.substr(ex.size() - 2));  // the exchange has six characters here
  if (c.any([&](const std::string& l) { return cols(l, 62, 63) == state; })) {
    c.st.NewMultText.clear();
    c.lk.CallPrefix.clear();
  } else {
    c.newCount();
  }
  return Leave;
}

bool inState(const Ctx& c) {
  struct P {
    const char* cn;
    const char* state;
  };
  static constexpr P pairs[] = {{"22", "CA"}, {"235", "MT"}, {"73", "AL"}, {"35", "NV"},
                                {"75", "KS"},  {"34", "GA"}, {"23", "FL"},  {"204", "ID"}};
  for (const P& p : pairs)
    if (c.cn == p.cn) return c.ownState() == p.state;
  return false;
}

constexpr const char* kZeroLand = "CO IA KS MN MO NE ND SD";

// The rows before the search, in order. A row's function runs only for the
// contests of its set; it leaves or goes on.
const Row kChain[] = {
    // The list-based contests 06, 260 and 261.
    {"PA QSO Party list", "06", [](Ctx& c) { return c.ck.CheckPAQPMult(), Leave; }},
    {"European station once", "260",
     [](Ctx& c) {
       c.st.WorkFields[kWorkExtraColumn].clear();
       c.lk.getNAQCCMults();
       if (c.st.WorkFields[kWorkExtraColumn] != "EU") return Leave;
       c.st.WorkFields[kWorkExtraColumn].clear();
       return GoOn;
     }},
    {"Maritimes listed multiplier", "261", maritimes},
    // Exits before the reset (a leave keeps the text the save left).
    {"TRC member", "254", [](Ctx& c) { return ucase(c.ex()) == "TRC" ? Leave : GoOn; }},
    {"DX exchange", "270", [](Ctx& c) { return ucase(c.ex()) == "DX" ? Leave : GoOn; }},
    // The QCWA QSO Party: "QCWA members who are not affiliated with a chapter
    // send "999." Non-members of QCWA send "NON." 999 and NON are not
    // additional multipliers" (http://www.qcwa.org/2013qso-party.htm).
    {"999 and NON no chapter", "266",
     [](Ctx& c) {
       const std::string x = ucase(trim(c.m.DXser.text()));
       return x == "999" || x == "NON" ? Leave : GoOn;
     }},
    {"short park", "247", [](Ctx& c) { return c.ex().size() < 3 ? Leave : GoOn; }},
    {"no points", "182", [](Ctx& c) { return c.m.Points.text() == "0" ? Leave : GoOn; }},
    {"not a member", "236", [](Ctx& c) { return c.ex().empty() || c.ex()[0] != 'M' ? Leave : GoOn; }},
    // An exchange of "-" counts no multiplier: the unconfirmed QSO of 224,
    // and CQ 160's maritime mobile ("There is no longer any multiplier value
    // for a maritime mobile contact",
    // https://www.qsl.net/yt1dz/contests_files/htmlrules/cqww160.html).
    {"no confirmation, no maritime multiplier", "16 224", [](Ctx& c) { return c.ex() == "-" ? Leave : GoOn; }},
    {"no multiplier here",
     "66 130 142 190 199 206 208 209 210 211 229 230 239 241 242 245 251 257 259 263", [](Ctx&) { return Leave; }},
    {"no district", "129", [](Ctx& c) { return c.ex() == "-" ? Leave : GoOn; }},
    // The RSGB 1.8 MHz Contest's bonus of 5 for the first QSO with each UK
    // district and each DXCC entity outside the UK and Crown Dependencies
    // (RSGB rules, http://rsgbcc.org/hf/rules/2017/r160m.shtml); a UK
    // station with no district gives none. Its line holds no mark: a
    // district leaves the multiplier text empty, and a district worked
    // before the call prefix, as the earlier-line search does.
    {"first district or entity outside the UK", "205",
     [](Ctx& c) {
       const std::string ex = c.ex();
       const bool bonus = rsgb160Bonus(c.lk, c.st, c.m.CallSign.text(), ex, c.last());
       if (bonus) c.m.Points.setText(kRsgb160BonusPoints);
       if (ex == "-") return Leave;
       c.st.NewMultText.clear();
       if (!bonus && !trim(ex).empty()) c.lk.CallPrefix.clear();
       return Leave;
     }},
    {"no district, exchange cleared", "227",
     [](Ctx& c) {
       if (!savedAsBlank(c.cn, c.ex())) return GoOn;
       c.m.Exchange.setText("");
       return Leave;
     }},
    {"blank exchange", "215 216", [](Ctx& c) { return trim(c.ex()).empty() ? Leave : GoOn; }},
    // The Delaware QSO Party: "Delaware stations may contact other Delaware
    // stations but contacts only count for QSO point credit"; its counties
    // are New Castle (NDE), Kent (KDE) and Sussex (SDE)
    // (https://www.fsarc.org/qsoparty/rules-2022.htm). The older codes NEW,
    // KEN and SUS, and the spellings cut to them, are Delaware counties too.
    {"in-state Delaware county", "18",
     [](Ctx& c) {
       const std::string ex = c.ex();
       if (c.ownState() != "DE" || !isDelawareCounty(ex)) return GoOn;
       if (isOneOf(ex, "KENT SUSS NEWC")) c.m.Exchange.setText(ex.substr(0, 3));
       return Leave;
     }},
    {"Coast to Coast event", "171",
     [](Ctx& c) {
       const std::string& t = c.st.LogLines[1];
       const bool coast = t.size() >= 5 && ucase(std::string_view(t).substr(t.size() - 5)) == "COAST";
       const std::string box = c.m.Contest.text();
       return coast && box.compare(0, 2, "C ") != 0 ? Leave : GoOn;
     }},
    {"serial instead of a province", "31 64",
     [](Ctx& c) {
       const std::string ex = c.ex();
       return std::any_of(ex.begin(), ex.end(), isDigit) ? Leave : GoOn;
     }},
    {"every QSO a multiplier", "187", [](Ctx& c) { return ++c.st.BandMults[0], c.st.NewMultText = "mult", Leave; }},
    // The reset: from here a leave means no new multiplier.
    {"reset", "", [](Ctx& c) { return c.st.NewMultText.clear(), GoOn; }, true},
    // Exits after the reset.
    // The EU HF Championship counts only QSOs between European stations (by
    // the CQ WW country list): any other QSO gives no multiplier (its points
    // are 0 by the exchange rules).
    {"outside Europe", "51",
     [](Ctx& c) { return isEuropeanQso(c.lk, c.m.CallSign.text()) ? GoOn : Leave; }},
    // The YO DX HF Contest: Romania is no DXCC multiplier; a Romanian
    // station's county is counted from its own column.
    {"Romania no DXCC multiplier", "40", [](Ctx& c) { return c.ex() == "YO" ? Leave : GoOn; }},
    {"9K station", "150",
     [](Ctx& c) {
       if (c.m.CallSign.text().compare(0, 2, "9K") != 0) return GoOn;
       ++c.st.BandMults[0];
       c.st.NewMultText = "mult";
       return Leave;
     }},
    {"short exchange", "232 247", [](Ctx& c) { return c.ex().size() <= 2 ? Leave : GoOn; }},
    {"DX station as DX", "22", [](Ctx& c) { return c.dx() ? (c.m.Exchange.setText("DX"), Leave) : GoOn; }},
    {"exchange of no multiplier", "22 34 92 95 127",
     [](Ctx& c) { return exchangeNoMultiplier(c.cn, c.ownState(), c.ex()) ? Leave : GoOn; }},
    // The Maine QSO Party counts the DXCC entities "once on each mode on
    // each of the six contest bands", while a DX station sends "DX"
    // (http://www.ws1sm.com/MEQP.html): a "DX" QSO is new when no earlier
    // "DX" QSO of the band and mode is of its entity.
    {"DX station's entity per band and mode", "59",
     [](Ctx& c) {
       if (ucase(trim(c.ex())) != "DX") return GoOn;
       const std::string band = c.m.Band.text(), mode = c.m.Mode.text();
       return dxEntityOnce(c, [&](const std::string& l) { return cols(l, 1, 5) == band && cols(l, 7, 9) == mode; });
     }},
    // A Delaware station counts the DXCC countries once, while a station
    // outside the US and Canada sends "DX"
    // (https://www.fsarc.org/qsoparty/rules-2022.htm): a DX station's QSO
    // is saved "DX", also where its country's letters were typed ("ON" of
    // ON4ABC, which would read as Ontario), and is new when no earlier "DX"
    // QSO of the log is of its entity.
    {"DX station's entity once in Delaware", "18",
     [](Ctx& c) {
       if (c.ownState() != "DE") return GoOn;
       if (ucase(trim(c.ex())) != "DX" && !isDxCall(c.lk, ucase(trim(c.m.CallSign.text())))) return GoOn;
       c.m.Exchange.setText("DX");
       return dxEntityOnce(c, [](const std::string&) { return true; });
     }},
    // The KCJ Top Band Contest: a station outside Japan counts the Japanese
    // prefectures and districts only, not the CQ zone another station
    // outside Japan sends (http://www.on4ya.be/kcj-topband-contest-cw-160/).
    {"zone outside Japan", "172",
     [](Ctx& c) {
       const std::string ex = trim(c.ex());
       const bool zone = !ex.empty() && std::all_of(ex.begin(), ex.end(), isDigit);
       return zone && c.ownPrefix() != "JA" ? Leave : GoOn;
     }},
    // The RDA contest: a station outside Russia counts "Each RDA district
    // once only" (http://rdaward.org/rdac1.htm): the serial another station
    // outside Russia sends is no district.
    {"serial outside Russia", "151",
     [](Ctx& c) {
       const std::string own = c.ownPrefix();
       if (own == "UA" || own == "UA2" || own == "UA9") return GoOn;
       const std::string ex = trim(c.ex());
       return !ex.empty() && std::all_of(ex.begin(), ex.end(), isDigit) ? Leave : GoOn;
     }},
    {"DX exchange", "186", [](Ctx& c) { return c.ex() == "DX" ? Leave : GoOn; }},
    {"DX station", "42", [](Ctx& c) { return c.dx() ? Leave : GoOn; }},
    {"DX station as DX", "33 73 243 250", [](Ctx& c) { return c.dx() ? (c.m.Exchange.setText("DX"), Leave) : GoOn; }},
    {"club station short exchange", "234",
     [](Ctx& c) { return trim(c.m.TXExch.text()).size() == 2 && c.ex().size() < 4 ? Leave : GoOn; }},
    {"DX station's entity", "234", [](Ctx& c) { return c.dx() ? (c.m.Exchange.setText(c.m.DXser.text()), GoOn) : GoOn; }},
    // An in-state station's county of its own state is no multiplier here.
    // (The Kentucky QSO Party is not of them: a Kentucky station counts
    // "Each Kentucky county", https://kyqsoparty.org/rules; nor is the
    // Arkansas QSO Party: "AR station count states, provinces, AR counties
    // and DX", http://zinfoserv.com/arkan/qso_party.php.)
    {"in-state county", "22 235 73 35 75 34 23 204",
     [](Ctx& c) { return inState(c) && c.st.lookupMark().empty() && c.ex().size() > 2 ? Leave : GoOn; }},
    {"DX or short exchange", "144",
     [](Ctx& c) { return c.lk.CallPrefix == "DX" || c.ex().size() <= 4 ? Leave : GoOn; }},
    {"no multiplier here", "134 141 147", [](Ctx&) { return Leave; }},
    {"no island", "131", [](Ctx& c) { return c.ex() == "NONE" ? Leave : GoOn; }},
    {"starred exchange", "139", [](Ctx& c) { return c.ex().compare(0, 1, "*") == 0 ? Leave : GoOn; }},
    // The Sprints count the states, provinces and North American countries:
    // "DX", the location a station outside North America sends, counts for
    // the QSO only.
    {"DX exchange", "139", [](Ctx& c) { return ucase(trim(c.ex())) == "DX" ? Leave : GoOn; }},
    {"DX once", "54",
     [](Ctx& c) {
       if (trim(c.m.DXser.text()).empty()) return GoOn;
       return c.count([](const std::string& l) { return at(l, 76) != ' '; }) >= 1 ? Leave : GoOn;
     }},
    {"ten starred multipliers", "203",
     [](Ctx& c) { return tenStarredMarked(c.ex(), c.st.LogLines, c.last()) ? Leave : GoOn; }},
    {"starred once", "185",
     [](Ctx& c) {
       if (c.ex().compare(0, 1, "*") != 0) return GoOn;
       return c.any([](const std::string& l) { return cols(l, 58, 58) == "*"; }) ? Leave : GoOn;
     }},
    {"DX one multiplier", "95 158 163 253",
     [](Ctx& c) {
       if (c.ex() != "DX") return GoOn;
       return c.any([](const std::string& l) { return cols(l, 58, 59) == "DX" && at(l, 65) != ' '; }) ? Leave : GoOn;
     }},
    {"starred outside New England", "126",
     [](Ctx& c) { return c.ex().compare(0, 1, "*") == 0 && !isOneOf(c.ownState(), kNewEngland) ? Leave : GoOn; }},
    // The New England QSO Party: a New England station counts the
    // countries once in the contest, while a DX station sends "DX"
    // (https://neqp.org/faq): a "DX" QSO is new when no earlier "DX" QSO is
    // of its entity.
    {"DX station's entity once", "126",
     [](Ctx& c) {
       if (!isOneOf(c.ownState(), kNewEngland) || ucase(trim(c.ex())) != "DX") return GoOn;
       return dxEntityOnce(c, [](const std::string&) { return true; });
     }},
    {"New England state", "126",
     [](Ctx& c) {
       const std::string ex = c.ex();
       if (!isOneOf(c.ownState(), kNewEngland) || ex.size() != 6 || ex[3] != ' ') return GoOn;
       return newEnglandState(c);
     }},
    {"starred outside the 7th area", "203",
     [](Ctx& c) { return starredOutsideSeventhArea(c.ex(), c.ownState()) ? Leave : GoOn; }},
    {"starred outside ZeroLand", "262",
     [](Ctx& c) { return c.ex().compare(0, 1, "*") == 0 && !isOneOf(c.ownState(), kZeroLand) ? Leave : GoOn; }},
    {"7th area county", "203", [](Ctx& c) { return seventhAreaCounty(c.ex(), c.ownState()) ? Leave : GoOn; }},
    {"ZeroLand county", "262",
     [](Ctx& c) { return c.ex().size() > 4 && isOneOf(c.ownState(), kZeroLand) ? Leave : GoOn; }},
    {"DX station for points only", kDxForPointsOnly,
     [](Ctx& c) { return isDxCall(c.lk, ucase(trim(c.m.CallSign.text()))) ? Leave : GoOn; }},
    {"DX exchange", "37 116 133", [](Ctx& c) { return c.ex() == "DX" ? Leave : GoOn; }},
    {"one point outside Belgium", "114",
     [](Ctx& c) { return c.ownPrefix() != "ON" && c.m.Points.text() == "1" ? Leave : GoOn; }},
    // A QSO the save marked (its extra field ends in "*", own prefix "ON")
    // is no new multiplier once a marked multiplier is logged on its band.
    {"marked multiplier on the band", "114",
     [](Ctx& c) {
       if (c.ownPrefix() != "ON" || !endsWith(c.m.DXser.text(), "*")) return GoOn;
       const std::string band = c.m.Band.text();
       return c.any([&](const std::string& l) { return cols(l, 1, 5) == band && at(l, 60) == '*' && at(l, 65) != ' '; })
                  ? Leave
                  : GoOn;
     }},
    {"empty exchange", "", [](Ctx& c) { return trim(c.ex()).empty() ? Leave : GoOn; }, true},
    {"DX extra field cleared", "34",
     [](Ctx& c) { return c.m.DXser.text() == "DX" ? (c.m.DXser.setText(""), GoOn) : GoOn; }},
    {"serial instead of an oblast", "79 154 155",
     [](Ctx& c) {
       const std::string ex = c.ex();
       return (ex.size() == 1 && isDigit(ex[0])) || (ex.size() >= 2 && isDigit(ex[0]) && isDigit(ex[1])) ? Leave : GoOn;
     }},
    // A station outside OK/OM receives a serial from a station of its own
    // kind: no district.
    {"serial instead of a district", "77",
     [](Ctx& c) {
       const std::string ex = c.ex();
       return !isOneOf(c.ownPrefix(), "OK OL OM") && !ex.empty() && isDigit(ex[0]) ? Leave : GoOn;
     }},
    {"not a locator", "71", [](Ctx& c) { return c.ex().size() != 6 ? Leave : GoOn; }},
    {"empty exchange", "86", [](Ctx& c) { return c.ex().empty() ? Leave : GoOn; }},
    // "DX" is a multiplier of the Michigan QSO Party for a Michigan station
    // (once per mode: the sponsor's rules since 2015,
    // http://lists.contesting.com/pipermail/na-user/2015-April/003260.html).
    {"DX exchange", "113", [](Ctx& c) { return c.ex() == "DX" ? Leave : GoOn; }},
    {"no multiplier here", kNoMultiplierAtSave, [](Ctx&) { return Leave; }},
    {"DX or a state", "62", [](Ctx& c) { return c.ex() == "DX" || c.ex().size() == 2 ? Leave : GoOn; }},
    {"DX exchange", "175", [](Ctx& c) { return c.ex() == "DX" ? Leave : GoOn; }},
    {"no multiplier here", "112 137", [](Ctx&) { return Leave; }},
    {"not a square", "50", [](Ctx& c) { return c.ex().size() != 5 ? Leave : GoOn; }},
    {"not a North American multiplier", "17", [](Ctx& c) { return c.lk.NAMultFlag == 0 ? Leave : GoOn; }},
    // The prefix and call-area procedures.
    {"South American prefix", "78",
     [](Ctx& c) {
       if (c.lk.CallContinent == "SA") c.lk.CkNewPrefix();
       return Leave;
     }},
    {"Hawaii county", "55",
     [](Ctx& c) { return c.ownPrefix() == "HI" ? (c.lk.CheckNewHIQPMult(), Leave) : GoOn; }},
    // The Asia-Pacific Sprint: a QSO between two stations outside the region
    // counts nothing, its prefix no multiplier.
    {"outside the Asia-Pacific region", "176",
     [](Ctx& c) { return scoring::asiaPacificQsoCounts(c.app, c.m.CallSign.text()) ? GoOn : Leave; }},
    {"new prefix", "14 176", [](Ctx& c) { return c.lk.CkNewPrefix(), Leave; }},
    {"new prefix, then the search", "177", [](Ctx& c) { return c.lk.CkNewPrefix(), GoOn; }},
    {"new prefix outside Asia", "161",
     [](Ctx& c) {
       if (c.lk.OwnContinent == "AS") return GoOn;
       // A worked station outside Asia gives no multiplier.
       if (!isCallOnContinent(c.lk, c.m.CallSign.text(), "AS")) {
         c.st.NewMultText.clear();
         c.m.Exchange.setText("");
         return Leave;
       }
       c.lk.CkNewPrefix();
       c.m.Exchange.setText(c.st.NewMultText);
       return GoOn;
     }},
    {"call area outside Scandinavia", "128",
     [](Ctx& c) {
       if (isOneOf(c.ownPrefix(), "JW JX LA LA! OH OH0 OJ0 OX OY OZ SM TF")) return GoOn;
       c.lk.CkCallArea();
       return GoOn;
     }},
    {"new prefix", "81", [](Ctx& c) { return c.lk.CkNewPrefix(), Leave; }},
    {"new prefix in OK and OM", "77",
     [](Ctx& c) { return isOneOf(c.ownPrefix(), "OK OL OM") ? (c.lk.CkNewPrefix(), Leave) : GoOn; }},
};

// ---- the earlier-line search ------------------------------------------------------

// The entry line as the search compares it (read once, after the rows above
// rewrote it).
using Entry = MultSearchEntry;

struct Filter {
  const char* name;
  ContestSet contests;
  bool except;                       // every contest but `contests`
  bool (*applies)(const State&);     // a further condition, or null
  bool (*holds)(const Entry&, const std::string&);
  bool active(const State& st) const {
    return contests.has(st.ContestNumber) != except && (!applies || applies(st));
  }
};

const std::string& ownStateOf(const State& st) { return st.StationSetup[kStationState]; }
const std::string& ownPrefixOf(const State& st) { return st.StationSetup[kStationPrefix]; }

bool sameBand(const Entry& e, const std::string& l) { return cols(l, 1, 5) == e.band; }
bool sameMode(const Entry& e, const std::string& l) { return cols(l, 7, 9) == e.mode; }
// Columns as they stand (not trimmed), "" past the end of the line.
std::string_view asStands(std::string_view l, int from, int len) {
  if (from < 1 || static_cast<std::size_t>(from) > l.size()) return {};
  return l.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(len));
}
std::string_view first(std::string_view s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// The Maine QSO Party counts each multiplier "once on each mode on each of
// the six contest bands" (http://www.ws1sm.com/MEQP.html); the PACC a
// province once per band in each of CW and SSB ("If this station is a
// multiplier, it counts as two multipliers one for each mode", the VERON's
// rules FAQ, https://www.veron.nl/?page_id=49769); the DARC 10m contest each
// country and DOK "reached per mode"
// (https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules).
constexpr ContestSet kPerBandMode = "31 47 48 59 64 92 124 131 146 178 179 186 195 240 258 261 270";
// The exchange-per-log list; 144 compares seven columns in a row of its own.
constexpr ContestSet kPerLogBut144 =
    "04 10 21 22 25 26 27 28 29 30 32 33 35 36 37 38 42 54 60 61 62 65 75 76 95 96 111 115 116 121 122 125 "
    "126 127 129 133 139 149 150 151 158 163 168 171 172 174 175 181 184 185 191 197 201 203 205 207 224 231 "
    "232 236 243 247 250 253 256 260 262 265";
constexpr ContestSet kPerBandExclusions =
    "02 04 05 10 18 20 21 22 23 25 26 27 28 29 30 31 32 33 34 35 36 37 38 42 45 47 48 49 54 56 59 60 61 62 63 64 65 71 "
    "73 75 76 87 92 94 95 96 106 111 113 115 116 121 122 124 125 126 127 129 131 132 133 139 144 149 151 158 163 167 "
    "168 171 172 174 175 178 179 181 184 185 186 191 195 196 197 201 203 204 205 207 209 213 215 218 219 224 226 "
    "227 231 232 233 234 235 236 240 243 244 247 250 253 256 258 260 261 262 265 266 268 269 270 271";

// The contests whose search compares the received number box, which holds
// the station's state, province or country.
constexpr ContestSet kPlaceInReceivedNumber = "233";

const Filter kFilters[] = {
    {"district", "227", false, nullptr, [](const Entry& e, const std::string& l) { return cols(l, 57, 62) == e.ex; }},
    {"chapter", "266", false, nullptr, [](const Entry& e, const std::string& l) { return cols(l, 57, 62) == e.dxser; }},
    {"oblast", "268", false, nullptr, [](const Entry& e, const std::string& l) { return cols(l, 58, 61) == e.ex; }},
    {"exchange per log", kPerLogBut144 | scoring::kOncePerContest, false, nullptr,
     [](const Entry& e, const std::string& l) { return cols(l, 58, 63) == e.ex; }},
    {"exchange per log, seven columns", "144", false, nullptr,
     [](const Entry& e, const std::string& l) { return cols(l, 58, 64) == e.ex; }},
    {"exchange less its DX mark", "234", false, nullptr,
     [](const Entry& e, const std::string& l) {
       std::string_view x = cols(l, 58, 63);
       if (!x.empty() && x.back() == '*') x.remove_suffix(1);
       return x == e.ex;
     }},
    {"exchange per band and mode", kPerBandMode, false, nullptr,
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && sameMode(e, l) && cols(l, 58, 63) == e.ex; }},
    // The later filters.
    {"exchange per band and mode outside Arizona", "244", false,
     [](const State& st) { return ownStateOf(st) != "AZ"; },
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && sameMode(e, l) && cols(l, 58, 63) == e.ex; }},
    // The Massachusetts QSO Party counts its multipliers once per mode
    // (https://maqp.org/?page_id=7); the Oregon QSO Party "Each OR county
    // once per mode" (http://www.hornucopia.com/contestcal/contestdetails.php?ref=15).
    {"exchange per mode", "01 02 23 27 34 49 56 73 94 113 204 218 235", false, nullptr,
     [](const Entry& e, const std::string& l) { return sameMode(e, l) && cols(l, 58, 63) == e.ex; }},
    {"exchange per mode in Arizona", "244", false, [](const State& st) { return ownStateOf(st) == "AZ"; },
     [](const Entry& e, const std::string& l) { return sameMode(e, l) && cols(l, 58, 63) == e.ex; }},
    {"received number per mode", kPlaceInReceivedNumber, false, nullptr,
     [](const Entry& e, const std::string& l) { return sameMode(e, l) && cols(l, 58, 61) == e.rxser; }},
    // The ES Open: "Different ES-call areas (prefixes ES0 - ES9) serve as
    // multipliers on each band and mode"
    // (https://erau.ee/en/yota-2013?catid=59&id=362%3Aes-open-invitation-avalehele-ingl&view=article).
    {"call's first three per band and mode", "87", false, nullptr,
     [](const Entry& e, const std::string& l) {
       return sameBand(e, l) && sameMode(e, l) && asStands(l, 27, 3) == first(e.call, 3);
     }},
    {"two characters per band", "20 63", false, nullptr,
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && asStands(l, 58, 2) == first(e.ex, 2); }},
    {"three characters per band", "196", false, nullptr,
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && asStands(l, 58, 3) == first(e.ex, 3); }},
    {"square per band", "05 71 106 209 213 219 269", false, nullptr,
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && asStands(l, 58, 4) == first(e.ex, 4); }},
    {"square and points per band", "45", false, nullptr,
     [](const Entry& e, const std::string& l) {
       return sameBand(e, l) && asStands(l, 58, 4) == first(e.ex, 4) && asStands(l, 73, 1) == e.points;
     }},
    {"exchange per band", kPerBandExclusions | scoring::kOncePerContest, true, nullptr,
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && cols(l, 58, 63) == e.ex; }},
    {"exchange per band", "167", false, nullptr,
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && cols(l, 58, 63) == e.ex; }},
    {"exchange per band, eight columns", "215", false, nullptr,
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && cols(l, 58, 65) == e.ex; }},
    {"first letter per band outside Germany", "132", false, [](const State& st) { return ownPrefixOf(st) != "DL"; },
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && asStands(l, 58, 1) == first(e.ex, 1); }},
    {"exchange per band in Germany", "132", false, [](const State& st) { return ownPrefixOf(st) == "DL"; },
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && cols(l, 58, 63) == e.ex; }},
    {"four characters per band", "271", false, nullptr,
     [](const Entry& e, const std::string& l) { return sameBand(e, l) && cols(l, 58, 61) == first(e.ex, 4); }},
    // The NRAU 10 m contest scores each mode's hour on its own: "500 points
    // bonus for each new main locator square, e.g. JO49, JO59" and "scoring
    // for each mode" (https://nrau.net/nrau-contests/nrau-10m-contest-rules),
    // the digital hour's modes one mode as its dupes are.
    {"main locator square per band and mode", "226", false, nullptr,
     [](const Entry& e, const std::string& l) {
       return sameBand(e, l) && cols(l, 58, 61) == first(e.ex, 4) &&
              dupeMode("226", std::string(cols(l, 7, 9))) == dupeMode("226", e.mode);
     }},
};

// ---- the marking of a new multiplier -----------------------------------------------

// The Tennessee QSO Party counts each county, and a station in Tennessee
// each state, province and country besides, once in the log: "Multipliers
// are Tennessee counties. (95 max.) Stations in Tennessee may also add U.S.
// States, Canadian provinces/territories, and DXCC countries"
// (http://www.k4ro.net/tcg/tqp/tqp06_rules.html); its bonus window's "Same
// County Mult." adds the extra ones for five more QSOs with a county.

constexpr ContestSet L1 =
    "03 04 10 16 21 22 25 26 28 29 30 32 33 35 36 37 38 42 49 54 56 59 60 61 62 65 73 75 76 95 96 111 115 116 121 "
    "122 124 125 126 127 129 133 139 144 149 150 151 158 163 168 171 172 174 175 181 184 185 186 191 197 201 203 "
    "207 224 227 231 232 234 235 236 240 243 244 247 250 253 256 260 262 265 266 270";
constexpr ContestSet L2 =
    "03 04 10 16 21 22 25 26 27 28 29 30 32 33 34 35 36 37 38 42 49 54 56 59 60 61 62 65 73 75 76 79 95 96 111 115 116 "
    "121 122 125 126 127 129 133 139 144 149 151 154 155 158 163 168 171 172 174 175 181 185 186 191 197 201 203 "
    "207 224 227 231 232 233 234 235 236 244 247 253 256 260 262 265 266 268";
constexpr ContestSet L3 =
    "02 03 04 10 16 18 21 22 23 25 26 27 28 29 30 31 32 33 34 35 36 37 38 42 49 54 56 59 60 61 62 64 65 73 75 76 79 "
    "94 95 96 111 113 115 116 121 122 124 125 126 127 129 131 133 139 144 149 150 151 154 155 158 163 168 171 172 "
    "174 175 179 181 184 185 186 191 192 197 201 203 204 207 218 227 231 232 233 234 235 236 240 244 247 256 260 "
    "262 265 266 268 270";
constexpr ContestSet L4 =
    "02 18 23 27 31 34 42 48 64 73 94 111 113 122 124 131 146 150 151 163 178 179 186 192 195 204 218 227 231 232 "
    "233 234 235 236 240 243 244 247 250 253 256 258 261 268 270";
constexpr ContestSet L5 =
    "03 04 10 16 21 22 25 26 28 29 30 32 33 35 36 37 38 42 49 54 56 59 60 61 62 65 75 76 79 95 96 115 116 121 125 126 "
    "127 129 133 139 144 149 154 155 158 168 171 172 174 175 181 184 185 191 197 201 203 207 224 260 262 265 266";

}  // namespace

SpelledState::SpelledState(lookup::Lookup& lk, std::string_view exchange, const std::string& call) : lk_(lk) {
  if (!lk.spellsState(exchange)) return;
  key_ = lk.stateOrCountryOfCall(exchange, call);
  other_ = key_.back() == '!' ? key_.substr(0, key_.size() - 1) : key_ + "!";
  spelled_ = true;
}

bool SpelledState::same(int line, std::string_view text) {
  if (!spelled_ || !lk_.spellsState(text)) return true;
  if (!countries_) countries_.emplace(lk_.loggedCountries());
  return lk_.stateOrCountry(text, [&] { return countries_->entity(line); }) == key_;
}

bool saveMarksNoMultiplier(const std::string& cn) {
  return kNoMultiplierAtSave.has(cn) || (L3.has(cn) && !L4.has(cn) && !L5.has(cn));
}

bool saveSearchHolds(const State& st, const MultSearchEntry& e, const std::string& line) {
  for (const Filter& f : kFilters)
    if (f.active(st) && !f.holds(e, line)) return false;
  return true;
}

bool rsgb160Bonus(lookup::Lookup& lk, const State& st, const std::string& call, const std::string& ex, int last) {
  last = std::min<int>(last, static_cast<int>(st.LogLines.size()) - 1);
  if (ex == "-") {
    const std::string entity = lk.EntityOfCall(ucase(trim(call)));
    return !entity.empty() && !isOneOf(entity, kUkAndCrownDependencies) && !lk.LogHoldsEntity(entity, last);
  }
  if (trim(ex).empty()) return false;
  const MultSearchEntry e{ex, "", "", call, "", "", ""};
  for (int i = 3; i <= last; ++i)
    if (saveSearchHolds(st, e, st.LogLines[static_cast<std::size_t>(i)])) return false;
  return true;
}

namespace {
struct NoMultiplierRow {
  const char* name;
  ContestSet contests;
  bool (*holds)(const std::string& ownState, const std::string& exchange);  // the exchange trimmed, upper case
};
// The California QSO Party counts the 58 counties outside California and
// the states and Canadian areas inside it: "DX" is a multiplier on neither
// side. The New Jersey QSO Party counts the counties, states, provinces and
// "DX" (once) inside New Jersey, only the 21 counties outside it.
constexpr NoMultiplierRow kNoMultiplierRows[] = {
    {"DX no county or state", "22", [](const std::string&, const std::string& x) { return x == "DX"; }},
    {"outside New Jersey only its counties", "95",
     [](const std::string& own, const std::string& x) { return own != "NJ" && x.size() <= 2; }},
    // Kentucky QSO Party: a Kentucky station counts the counties, states and
    // provinces; "DX contacts count for QSO points only. Enter DX for the
    // exchange." (https://kyqsoparty.org/rules, 2018 to 2025).
    {"DX for QSO points only", "127", [](const std::string&, const std::string& x) { return x == "DX"; }},
    // DARC 10m: a German station without a DOK sends "NM", and "'NM' does
    // not count as a multiplier point"
    // (https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules).
    {"NM no DOK", "92", [](const std::string&, const std::string& x) { return x == "NM"; }},
    // Georgia QSO Party: the multipliers are the states (DC apart) and the
    // Canadian areas (http://gqp.contesting.com/Rules.htm, 2008); a DX
    // station, logged "DX", counts for its points only.
    {"DX for QSO points only", "34", [](const std::string&, const std::string& x) { return x == "DX"; }},
};
}  // namespace

bool exchangeNoMultiplier(const std::string& cn, const std::string& ownState, std::string_view exchange) {
  const std::string x = ucase(trim(std::string(exchange)));
  for (const NoMultiplierRow& r : kNoMultiplierRows)
    if (r.contests.has(cn) && r.holds(trim(ownState), x)) return true;
  return false;
}

namespace {
struct BlankValues {
  ContestSet contests;
  const char* values;  // blank-separated
};
constexpr BlankValues kSavedAsBlank[] = {{"227", "- 0"}};
}  // namespace

bool savedAsBlank(const std::string& cn, const std::string& value) {
  for (const BlankValues& r : kSavedAsBlank)
    if (r.contests.has(cn) && isWordOf(value, r.values)) return true;
  return false;
}

namespace {

void dxEntityStarred(Ctx& c) {
  if (c.cn == "234" && c.dx()) c.m.Exchange.setText(c.m.DXser.text() + "*");
}

void newMultiplier(Ctx& c, const Entry& e) {
  State& st = c.st;
  // Counted once in the contest: the mark numbers the log's multipliers,
  // one more than the marked lines before it, whatever their band.
  if (scoring::kOncePerContest.has(c.cn)) {
    ++st.BandMults[0];
    st.NewMultText = std::to_string(1 + c.count([](const std::string& l) { return at(l, 65) != ' '; }));
    return;
  }
  std::string count;
  if (L1.has(c.cn)) count = std::to_string(++st.BandMults[0]);
  if (isOneOf(c.cn, "79 154 155")) count = "*";
  const int b = st.BandIndex;
  if (!L2.has(c.cn) && b >= 0 && b < kBandSlots) count = std::to_string(++st.BandMults[b]);
  if (isOneOf(c.cn, "15 110 183 189"))
    count = std::to_string(1 + c.count([&](const std::string& l) { return sameBand(e, l) && at(l, 65) != ' '; }));
  if (!L3.has(c.cn)) st.NewMultText = count + "-" + e.band;
  if (L4.has(c.cn)) st.NewMultText = "mult";
  if (L5.has(c.cn)) st.NewMultText = count;
  dxEntityStarred(c);
}

}  // namespace

std::vector<NamedRow> newMultRuleRows() {
  std::vector<NamedRow> out;
  for (const Row& r : kChain) out.push_back({"new multiplier", r.name, r.contests, r.everyContest});
  for (const Filter& f : kFilters) out.push_back({"new multiplier: search", f.name, f.contests, f.except});
  const std::pair<const char*, ContestSet> lists[] = {{"count per log", L1},  {"no count per band", L2},
                                                      {"no count-and-band text", L3}, {"mult", L4},
                                                      {"count text", L5}};
  for (const auto& [name, set] : lists) out.push_back({"new multiplier: marking", name, set, false});
  for (const scoring::OncePerContestRow& r : scoring::kMultipliersOncePerContest)
    out.push_back({"new multiplier: marking", r.name, r.contests, false});
  return out;
}

ListFiles& Checks::lists() {
  if (!lists_) lists_ = std::make_shared<ListFiles>(app);
  return *lists_;
}

int Checks::CheckNewMult() {
  Ctx c{app, *this, acc::boxes(app), app.st, app.mod<lookup::Lookup>(), app.st.ContestNumber};
  for (const Row& r : kChain) {
    if (!r.everyContest && !r.contests.has(c.cn)) continue;
    if (r.run(c) == Leave) return 0;
  }

  // A contest of zones, countries and W/VE QTHs: the QSO is a new
  // multiplier when its zone, its country or its QTH is new on the band.
  if (scoring::kZoneCountryQthContests.has(c.cn)) {
    const Entry e{c.ex(), c.m.Band.text(), c.m.Mode.text(), c.m.CallSign.text(), c.m.RXSer.text(),
                  c.m.DXser.text(), c.m.Points.text()};
    // A DX station's country prefix that spells a state ("ON" of ON4ABC)
    // is its country, typed with the look-up's mark or without it.
    auto countries = c.lk.loggedCountries();
    scoring::BandMults band;
    for (int i = 3; i <= c.last(); ++i) {
      const std::string& l = c.st.LogLines[i];
      if (!sameBand(e, l)) continue;
      band.add(l, c.lk.stateOrCountry(scoring::stationTextOf(l), [&] { return countries.entity(i); }));
    }
    if (band.wouldAdd(trim(e.ex), c.lk.stateOrCountryOfCall(e.dxser, e.call))) {
      newMultiplier(c, e);
    } else {
      c.st.NewMultText.clear();
      c.lk.CallPrefix.clear();
    }
    return 0;
  }

  // The filters that apply to this contest, then one pass over the log: the
  // first line that every one holds for carries the same multiplier.
  const Filter* active[std::size(kFilters)];
  std::size_t n = 0;
  for (const Filter& f : kFilters)
    if (f.active(c.st)) active[n++] = &f;
  const Entry e{c.ex(), c.m.Band.text(), c.m.Mode.text(), c.m.CallSign.text(), c.m.RXSer.text(), c.m.DXser.text(),
                c.m.Points.text()};
  // The place the search compares: the exchange, or the received number
  // box where the contest's filter reads that one.
  const bool placeInRxSer = kPlaceInReceivedNumber.has(c.cn);
  SpelledState spelled(c.lk, placeInRxSer ? e.rxser : e.ex, e.call);
  Entry other = e;
  (placeInRxSer ? other.rxser : other.ex) = spelled.otherSpelling();
  auto holdsAll = [&](const Entry& x, const std::string& line) {
    bool match = true;
    for (std::size_t k = 0; k < n && match; ++k) match = active[k]->holds(x, line);
    return match;
  };
  for (int i = 3; i <= c.last(); ++i) {
    const std::string& line = c.st.LogLines[i];
    if (!holdsAll(e, line) && !(spelled && holdsAll(other, line))) continue;
    if (spelled && !spelled.same(i, cols(line, 58, 63))) continue;
    c.st.NewMultText.clear();
    if (!isOneOf(c.cn, "40 125 138 143 231")) c.lk.CallPrefix.clear();
    dxEntityStarred(c);
    return 0;
  }
  newMultiplier(c, e);
  return 0;
}

}  // namespace tov::checks
