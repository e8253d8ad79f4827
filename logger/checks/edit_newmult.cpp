// The log editor's multiplier re-check of an edited QSO line, its in-state
// QSO-party variant and the band-and-grid test of a line being added. These
// are the editor's own rules, but for the contests that judge an edited line
// by the save's own rules (newmult_rules.h).
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logger/checks/access.h"
#include "logger/checks/checks.h"
#include "logger/checks/edit_checks.h"
#include "logger/checks/list_files.h"
#include "logger/checks/newmult_rules.h"
#include "logger/checks/paqp.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/logedit/editor.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/logedit.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/mults_once.h"
#include "logger/scoring/received_points.h"
#include "platform/text.h"

namespace tov::checks {

namespace {

using logline::col;
using logline::colTrim;

bool holdsDigit(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; });
}

// Which rule decides the multiplier of a line that gives up its mark
// (NoMultiplier: the line held none, and nothing passes).
enum class Holder { None, Scan, Prefix, Party, PaList, FirstQso, NoMultiplier };

// The coast-to-coast event (171 under a title ending in "COAST"): the save
// judges a log's first QSO before the log has its title, so that QSO alone
// carries the multiplier "1" (columns 65-67) and the points the entry line
// offers a log without a title (column 73); a later QSO of no member
// carries neither (a blank and "0"). The two move with the first place.
const std::string& firstQsoPoints() {
  static const std::string points = scoring::fistsOfferedPoints("");
  return points;
}
bool firstQsoMarked(const std::string& l) {
  return colTrim(l, 65, 3) == "1" && colTrim(l, 73, 1) == firstQsoPoints();
}
bool plainLaterQso(const std::string& l) { return colTrim(l, 65, 3).empty() && colTrim(l, 73, 1) == "0"; }
void firstQsoMark(std::string& l, bool first) {
  logline::setCol(l, 65, 3, first ? "1" : "");
  logline::setCol(l, 73, 1, first ? firstQsoPoints() : "0");
}

// The multiplier field a re-check writes, and the one a hit blanks. 203
// keeps its mark after the exchange's ten columns, as the save writes it.
struct Field {
  int from, width;
};
Field writtenField(const std::string& cn) {
  if (cn == "144") return {66, 3};
  if (cn == "171") return {65, 3};
  if (cn == "215") return {67, 8};
  if (cn == "203") return {68, 6};
  return {65, 7};
}
Field blankedField(const std::string& cn) {
  if (cn == "144") return {66, 3};
  if (cn == "171") return {65, 3};
  if (cn == "203") return {68, 6};
  return {65, 7};
}

// What the re-check knows while it runs.
struct Ctx {
  App& app;
  State& st;
  frmChange& f;
  int edited;
  std::string& own;  // the edited line
  EditChecks::Change change;  // what the editor changed in the line
  bool added;        // the line was just added
  std::string E;     // the exchange, trimmed (once the empty-exchange check ran)
  // A line that gives up its mark: the checks before the scan only choose
  // the rule that decides its multiplier (`holder`) and change nothing.
  const std::string* gone = nullptr;
  Holder holder = Holder::None;
  const std::string& subject() const { return gone ? *gone : own; }
  // After a change of the band or the mode the exchange is the line's own.
  bool lineChange() const { return change != EditChecks::Change::Exchange; }
  const std::string& cn() const { return st.ContestNumber; }
  const std::string& ownState() const { return st.StationSetup[kStationState]; }
  const std::string& ownPrefix() const { return st.StationSetup[kStationPrefix]; }
  const std::string& ownContinent() const { return app.mod<lookup::Lookup>().OwnContinent; }
};

enum class Next { End, GoOn };

// The checks before the scan, in their order: the first row whose contests
// hold the current one and whose rule says End ends the re-check.
struct PreRow {
  const char* name;
  ContestSet contests;
  bool except;  // the row is for every contest but `contests`
  Next (*rule)(Ctx&);
};

Next end(Ctx&) { return Next::End; }

// The edited exchange is no multiplier: the line's mark is blanked and the
// mark it held passes to the next line of its old multiplier.
Next noMultiplier(Ctx& c) {
  if (c.gone || c.lineChange()) return Next::End;
  const Field written = writtenField(c.cn()), blanked = blankedField(c.cn());
  const bool held = !colTrim(c.own, written.from, written.width).empty();
  logline::setCol(c.own, blanked.from, blanked.width, "");
  if (held) c.app.mod<EditChecks>().passNotedMark();
  return Next::End;
}

// Own-station rules: S the own state (or the own country prefix for the
// last row), tested in this order.
struct OwnRow {
  const char* own;  // "" for any
  ContestSet contests;
  bool countryPrefix;
  bool partyList;  // hand over to getQSOPartyMult; otherwise end
};
const OwnRow kOwnStationRows[] = {
    {"WI", "33", false, false},  {"ND", "42", false, false},  {"CA", "22", false, true},   {"AL", "73", false, true},
    {"", "232", false, true},    {"SC", "186", false, true},  {"HI", "55", false, false},  {"DE", "18", false, false},
    {"NV", "35", false, false},  {"KS", "75", false, false},  {"GA", "34", false, true},   {"FL", "23", false, false},
    {"ID", "204", false, false}, {"MS", "174", false, false}, {"EA", "44", true, false},
};

Next ownStation(Ctx& c) {
  for (const auto& r : kOwnStationRows) {
    if (!r.contests.has(c.cn())) continue;
    const std::string& s = r.countryPrefix ? c.ownPrefix() : c.ownState();
    if (*r.own && s != r.own) continue;
    // The party rules take no band: a band change leaves their marks.
    if (r.partyList && c.gone) c.holder = Holder::Party;
    else if (r.partyList && c.change == EditChecks::Change::Exchange) c.app.mod<EditChecks>().getQSOPartyMult();
    else if (r.partyList && c.change == EditChecks::Change::Mode) c.app.mod<EditChecks>().partyModeChange();
    return Next::End;
  }
  return Next::GoOn;
}

const PreRow kBeforeScan[] = {
    {"the PA QSO Party list", "06", false,
     [](Ctx& c) {
       // Its renumbering decides the marks after a band change; the mark of
       // a line that gives up its mark passes by the list's code.
       if (c.gone) c.holder = Holder::PaList;
       if (c.lineChange() || c.gone) return Next::End;
       // A line added in front of a QSO of its code takes that QSO's place.
       if (c.added && c.app.mod<EditChecks>().paListAdded(c.edited)) return Next::End;
       c.app.mod<Checks>().CheckPAQPMultEdit(c.edited, c.f.tGrid.text());
       // A line just added is followed by no renumbering of its own.
       if (c.added) c.app.mod<EditChecks>().RenumPAQp();
       return Next::End;
     }},
    {"own TRC line", "254", false,
     [](Ctx& c) { return colTrim(c.subject(), 58, 3) == "TRC" ? Next::End : Next::GoOn; }},
    {"no re-check",
     "09 19 72 130 141 142 147 148 190 199 205 206 208 209 210 211 222 223 236 245 247 "
     "251 261",
     false, end},
    {"coastal title", "171", false,
     [](Ctx& c) {
       if (text::ucase(text::right(c.st.LogLines[1], 5)) != "COAST") return Next::GoOn;
       if (c.gone) c.holder = Holder::FirstQso;
       // A line added in front of the first takes the first place: the
       // line it goes in front of is a later QSO now.
       if (c.added && c.edited == 3 && c.st.LastLogLine >= 4 && firstQsoMarked(c.st.LogLines[4]))
         firstQsoMark(c.st.LogLines[4], false);
       return Next::End;
     }},
    {"no re-check", "66 187 188", false, end},
    // The save gives no QSO of these a multiplier: an edited or added line
    // is none.
    {"no multiplier at the save", "", true,
     [](Ctx& c) { return saveMarksNoMultiplier(c.cn()) ? Next::End : Next::GoOn; }},
    {"9K mark", "150", false, [](Ctx& c) { return col(c.subject(), 65, 2) == "9K" ? Next::End : Next::GoOn; }},
    {"empty exchange", "", true,
     [](Ctx& c) {
       // The box is set to the trimmed text, the exchange from here on;
       // after a band or mode change the line's own exchange is.
       if (c.lineChange() || c.gone) {
         const logedit::Field x = logedit::multField(c.cn());
         c.E = text::trim(col(c.subject(), x.from, x.width));
         return c.E.empty() ? Next::End : Next::GoOn;
       }
       c.E = text::trim(c.f.tGrid.text());
       if (c.E.empty()) return Next::End;
       c.f.tGrid.setText(c.E);
       return Next::GoOn;
     }},
    {"no re-check", "69 79 83 99 104 112 137 154 155", false, end},
    // A station outside OK/OM receives a serial from a station of its own
    // kind: no district, as at the save.
    {"serial instead of a district", "77", false,
     [](Ctx& c) {
       const bool home = c.ownPrefix() == "OK" || c.ownPrefix() == "OL" || c.ownPrefix() == "OM";
       return !home && !c.E.empty() && c.E[0] >= '0' && c.E[0] <= '9' ? Next::End : Next::GoOn;
     }},
    // The 7th call area party: a starred exchange beyond the tenth marked
    // one, a starred one outside the area or a county inside it is no
    // multiplier at the save, whatever the lines before hold.
    {"no multiplier by the save's exchange rules", "203", false,
     [](Ctx& c) {
       if (!seventhAreaNoMultiplier(c.E, c.ownState(), c.st.LogLines, c.edited - 1)) return Next::GoOn;
       if (c.gone) c.holder = Holder::NoMultiplier;
       return noMultiplier(c);
     }},
    // The Sprints: "DX", the location of a station outside North America,
    // is no multiplier at the save; the line gives up its mark.
    {"DX no multiplier", "139", false, [](Ctx& c) { return c.E == "DX" ? noMultiplier(c) : Next::GoOn; }},
    // The RDA contest outside Russia: a serial is no district at the save
    // (http://rdaward.org/rdac1.htm); the line gives up its mark.
    {"serial outside Russia", "151", false,
     [](Ctx& c) {
       const std::string own = c.ownPrefix();
       if (own == "UA" || own == "UA2" || own == "UA9") return Next::GoOn;
       const std::string ex = text::trim(c.E);
       const bool serial = !ex.empty() && std::all_of(ex.begin(), ex.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
       return serial ? noMultiplier(c) : Next::GoOn;
     }},
    // An exchange of one or two characters is no multiplier at the save:
    // the line gives up its mark.
    {"short exchange", "232 247", false,
     [](Ctx& c) { return c.E.size() <= 2 ? noMultiplier(c) : Next::GoOn; }},
    // The EU HF Championship: a QSO outside Europe is no multiplier at the
    // save.
    {"outside Europe", "51", false,
     [](Ctx& c) {
       return isEuropeanQso(c.app.mod<lookup::Lookup>(), colTrim(c.subject(), 27, 12)) ? Next::GoOn : noMultiplier(c);
     }},
    // Romania is no DXCC multiplier of the YO DX HF Contest, as at the save.
    {"Romania no DXCC multiplier", "40", false, [](Ctx& c) { return c.E == "YO" ? noMultiplier(c) : Next::GoOn; }},
    // A DX station's QSO counts for points only, as at the save.
    {"DX station for points only", kDxForPointsOnly, false,
     [](Ctx& c) {
       const bool dx = isDxCall(c.app.mod<lookup::Lookup>(), text::ucase(colTrim(c.subject(), 27, 12)));
       return dx ? noMultiplier(c) : Next::GoOn;
     }},
    // The save's exchanges of no multiplier ("DX" in the California,
    // Kentucky and Georgia QSO Parties, all but the counties outside New
    // Jersey, "NM" in the DARC 10m contest).
    {"exchange of no multiplier", "22 34 92 95 127", false,
     [](Ctx& c) { return exchangeNoMultiplier(c.cn(), c.ownState(), c.E) ? noMultiplier(c) : Next::GoOn; }},
    {"own station", "18 22 23 33 34 35 42 44 55 73 75 163 174 186 204 232", false, ownStation},
    {"DX exchange", "33 37 116 133 175", false, [](Ctx& c) { return c.E == "DX" ? Next::End : Next::GoOn; }},
    // CQ 160: a maritime mobile, whose exchange is "-", counts no multiplier
    // ("There is no longer any multiplier value for a maritime mobile
    // contact", https://www.qsl.net/yt1dz/contests_files/htmlrules/cqww160.html).
    {"maritime mobile", "16", false, [](Ctx& c) { return c.E == "-" ? noMultiplier(c) : Next::GoOn; }},
    {"not a square", "50", false, [](Ctx& c) { return c.E.size() != 5 ? noMultiplier(c) : Next::GoOn; }},
    {"one point outside Belgium", "114", false,
     [](Ctx& c) {
       const logedit::Field p = logedit::pointsField(c.cn());
       return c.ownPrefix() != "ON" && colTrim(c.subject(), p.from, p.width) == "1" ? noMultiplier(c) : Next::GoOn;
     }},
    // The SEANET contest: a QSO of no points (a station outside the SEANET
    // entities, worked from outside them) is no multiplier at the save.
    {"no points", "182", false,
     [](Ctx& c) {
       const logedit::Field p = logedit::pointsField(c.cn());
       return colTrim(c.subject(), p.from, p.width) == "0" ? noMultiplier(c) : Next::GoOn;
     }},
    // The look-up marks a station outside North America "DX" at 76-77: it
    // is no multiplier at the save, whatever its exchange.
    {"not a North American multiplier", "17", false,
     [](Ctx& c) { return col(c.subject(), 76, 2) == "DX" ? noMultiplier(c) : Next::GoOn; }},
    {"DX or two characters", "62", false, [](Ctx& c) { return c.E.size() == 2 ? Next::End : Next::GoOn; }},
    {"DX exchange", "270", false, [](Ctx& c) { return c.E == "DX" ? Next::End : Next::GoOn; }},
    // The QCWA QSO Party: 999 (a member of no chapter) and NON (no member)
    // are no chapter multiplier (http://www.qcwa.org/2013qso-party.htm); the
    // line keeps the chapter at columns 57-62.
    {"999 and NON no chapter", "266", false,
     [](Ctx& c) {
       const std::string x = colTrim(c.subject(), 57, 6);
       return x == "999" || x == "NON" ? noMultiplier(c) : Next::GoOn;
     }},
    // The multiplier of these comes from the call, and the box holds the
    // serial: an exchange or band edit leaves the prefix mark as it is (a
    // change of the call re-checks the prefix).
    {"prefix from the call", "14 77 78 81 176", false,
     [](Ctx& c) {
       if (c.gone) c.holder = Holder::Prefix;
       return Next::End;
     }},
    {"new prefix, then the scan", "161", false,
     [](Ctx& c) {
       if (c.ownContinent() == "AS") return Next::GoOn;
       // A worked station outside Asia gives no multiplier, as at the save:
       // the line keeps no mark, whatever its band.
       if (!isCallOnContinent(c.app.mod<lookup::Lookup>(), colTrim(c.subject(), 27, 12), "AS")) {
         const Field blanked = blankedField(c.cn());
         if (!c.gone) logline::setCol(c.own, blanked.from, blanked.width, "");
         return Next::End;
       }
       // The prefix counts per band, whatever the mode.
       if (!c.gone && c.change != EditChecks::Change::Mode) c.app.mod<EditChecks>().CkNewPrefix(c.f.tCall.text());
       return Next::GoOn;
     }},
};

// The verdict of one test of the scan: a line is passed over, is a hit, ends the whole re-check
// with no change, or goes on to the next test.
enum class Scan { Pass, Hit, Stop, On };

// What a line is compared with: the exchange, band, mode and points of the
// edited QSO (now, or as it was before the change).
struct Probe {
  std::string E, band, mode, points, call;
};

struct ScanCtx {
  Ctx& c;
  const Probe& p;
  const std::string& l;
  int i;
  int skip;  // the line passed over as the edited one
  int& stars;
  int width;
  std::string band() const { return colTrim(l, 1, 5); }
  std::string mode() const { return colTrim(l, 7, 3); }
  // The exchange: columns 58-63, or the multiplier's own columns where the
  // save keeps it elsewhere (227's at 57).
  std::string exch() const {
    const logedit::Field m = logedit::multField(c.cn());
    return m.from == 58 ? colTrim(l, 58, 6) : colTrim(l, m.from, m.width);
  }
  bool bandDiffers() const { return band() != p.band; }
  bool modeDiffers() const { return mode() != p.mode; }
};

struct ScanRow {
  const char* name;
  ContestSet contests;
  bool except;  // the row is for every contest but `contests`
  Scan (*test)(ScanCtx&);
};

constexpr ContestSet kWidthTest =
    "04 10 16 21 22 25 26 27 28 29 30 32 33 35 36 37 38 42 49 54 56 60 61 62 65 75 76 90 95 96 111 115 116 121 122 "
    "125 126 127 129 139 149 150 151 158 163 168 171 172 174 181 184 191 201 224 243 244 250 253 256 268";
// The Maine QSO Party counts a multiplier once per band and mode, as the
// save counts it (http://www.ws1sm.com/MEQP.html), and so does the PACC
// (https://www.veron.nl/?page_id=49769); the DARC 10m contest once per mode
// on its one band.
constexpr ContestSet kBandExchangeNone = "31 47 48 59 64 92 124 131 146 178 186 195 204 240 258 270";
constexpr ContestSet kModeExchange = "02 23 34 73 94 113 195 204 218";
constexpr ContestSet kFirstFour = "05 106 213 219 269 271";
// Contests the last general test leaves out: those of the width test but 90,
// and those with rules of their own.
constexpr ContestSet kNotGeneral =
    "04 10 16 21 22 25 26 27 28 29 30 32 33 35 36 37 38 42 49 54 56 59 60 61 62 65 75 76 95 96 111 115 116 121 122 "
    "125 126 127 129 139 149 150 151 158 163 168 171 172 174 181 184 191 201 224 243 244 250 253 256 268 "
    "144 02 23 34 73 94 113 195 204 218 20 63 196 05 106 213 219 226 269 271 31 64 131 132 175 186 197 207 87 "
    "185 234 235 262 203 92";
// The earlier lines that hold the multiplier are found by the save's own
// search.
constexpr ContestSet kSaveSearch = "203";

Scan firstChars(ScanCtx& s, int n) {
  if (s.bandDiffers() || col(s.l, 58, n) != text::left(s.p.E, n)) return Scan::Pass;
  return Scan::On;
}

const ScanRow kScan[] = {
    {"TRC line", "254", false,
     [](ScanCtx& s) { return text::ucase(col(s.l, 49, 3)) == "TRC" ? Scan::Pass : Scan::On; }},
    {"no exchange", "215 216", false, [](ScanCtx& s) { return blankAt(s.l, 58) ? Scan::Pass : Scan::On; }},
    {"no exchange", "227", false, [](ScanCtx& s) { return blankAt(s.l, 57) ? Scan::Pass : Scan::On; }},
    {"TRC line", "254", false, [](ScanCtx& s) { return colTrim(s.l, 49, 3) == "TRC" ? Scan::Pass : Scan::On; }},
    {"DX line", "37 243 250", false,
     [](ScanCtx& s) { return col(s.l, 58, 2) == "DX" ? Scan::Pass : Scan::On; }},
    {"two-character exchange", "62", false,
     [](ScanCtx& s) { return s.exch().size() == 2 ? Scan::Pass : Scan::On; }},
    {"the edited line", "", true, [](ScanCtx& s) { return s.i == s.skip ? Scan::Pass : Scan::On; }},
    {"the save's search", kSaveSearch, false,
     [](ScanCtx& s) {
       const MultSearchEntry e{s.p.E, s.p.band, s.p.mode, s.p.call, {}, {}, s.p.points};
       return saveSearchHolds(s.c.st, e, s.l) ? Scan::On : Scan::Pass;
     }},
    {"twenty starred", "126", false,
     [](ScanCtx& s) {
       if (!text::startsWith(s.p.E, "*")) return Scan::On;
       if (col(s.l, 58, 1) == "*" && !blankAt(s.l, 65)) ++s.stars;
       return s.stars >= 20 ? Scan::Hit : Scan::On;
     }},
    // A New England station's "DX" in the New England QSO Party holds its
    // DXCC entity's multiplier, as the save counts it.
    {"DX entity", "126", false,
     [](ScanCtx& s) {
       if (s.p.E != "DX" || !isWordOf(s.c.ownState(), kNewEngland)) return Scan::On;
       if (colTrim(s.l, 58, 6) != "DX") return Scan::Pass;
       auto& lk = s.c.app.mod<lookup::Lookup>();
       const std::string mine = lk.EntityOfCall(colTrim(s.c.subject(), 27, 12));
       return lk.EntityOfCall(colTrim(s.l, 27, 12)) == mine ? Scan::On : Scan::Pass;
     }},
    {"exchange only", kWidthTest, false,
     [](ScanCtx& s) { return colTrim(s.l, 58, s.width) != s.p.E ? Scan::Pass : Scan::On; }},
    // The exchange counts once in the log, as the save counts it.
    {"exchange per log", ContestSet("175 185 197 207 234 262") | scoring::kOncePerContest, false,
     [](ScanCtx& s) { return colTrim(s.l, 58, 6) != s.p.E ? Scan::Pass : Scan::On; }},
    // The first three characters of the call count once per band and mode,
    // as the save counts them.
    {"call's first three per band and mode", "87", false,
     [](ScanCtx& s) {
       return s.bandDiffers() || s.modeDiffers() || col(s.l, 27, 3) != text::left(s.p.call, 3) ? Scan::Pass
                                                                                               : Scan::On;
     }},
    {"long exchange", "144", false,
     [](ScanCtx& s) {
       const std::string x = colTrim(s.l, 58, 7);
       return x.size() < 5 || x != s.p.E ? Scan::Pass : Scan::On;
     }},
    {"band, none, mode and exchange", kBandExchangeNone, false,
     [](ScanCtx& s) {
       if (s.bandDiffers()) return Scan::Pass;
       if (col(s.l, 58, 4) == "none") return Scan::Hit;
       const std::string& cn = s.c.cn();
       if ((cn == "31" || cn == "64") && holdsDigit(s.p.E)) return Scan::Stop;
       if (s.modeDiffers() || s.exch() != s.p.E) return Scan::Pass;
       // A Maine QSO Party "DX" holds its DXCC entity's multiplier, as the
       // save counts it.
       if (cn == "59" && s.p.E == "DX") {
         auto& lk = s.c.app.mod<lookup::Lookup>();
         const std::string mine = lk.EntityOfCall(colTrim(s.c.subject(), 27, 12));
         return lk.EntityOfCall(colTrim(s.l, 27, 12)) == mine ? Scan::On : Scan::Pass;
       }
       return Scan::On;
     }},
    {"band, exchange and points", "45", false,
     [](ScanCtx& s) {
       return s.bandDiffers() || col(s.l, 58, 4) != s.p.E || col(s.l, 73, 1) != s.p.points ? Scan::Pass : Scan::On;
     }},
    {"mode and exchange", kModeExchange, false,
     [](ScanCtx& s) {
       const std::string x = s.exch();
       return x == "DX" || x != s.p.E || s.modeDiffers() ? Scan::Pass : Scan::On;
     }},
    // The exchange counts once per mode, as the save counts it.
    {"exchange per mode", "27 49 56 235", false,
     [](ScanCtx& s) { return s.exch() != s.p.E || s.modeDiffers() ? Scan::Pass : Scan::On; }},
    {"empty exchange", "90", false, [](ScanCtx& s) { return s.exch().empty() ? Scan::Pass : Scan::On; }},
    {"first two characters", "20 63", false, [](ScanCtx& s) { return firstChars(s, 2); }},
    {"first three characters", "196", false, [](ScanCtx& s) { return firstChars(s, 3); }},
    {"first four characters", kFirstFour, false, [](ScanCtx& s) { return firstChars(s, 4); }},
    // The NRAU 10 m contest's main locator square counts in each mode's
    // hour, as the save counts it.
    {"first four characters per mode", "226", false,
     [](ScanCtx& s) {
       if (firstChars(s, 4) == Scan::Pass) return Scan::Pass;
       return dupeMode("226", s.mode()) == dupeMode("226", s.p.mode) ? Scan::On : Scan::Pass;
     }},
    {"band and exchange", kNotGeneral | scoring::kOncePerContest, true,
     [](ScanCtx& s) {
       const std::string& cn = s.c.cn();
       if (cn == "254" && col(s.l, 58, 3) == "TRC") return Scan::Pass;
       if (cn == "270" && colTrim(s.l, 58, 3) == "DX") return Scan::Pass;
       if (cn == "114") {
         const std::string& dx = s.c.app.main().DXser.text();
         if ((!dx.empty() && dx.back() == '*') || blankAt(s.l, 58)) return Scan::Pass;
       }
       // A line without a mark holds no multiplier in the re-check; the
       // mark a line gives up passes to one.
       if (cn == "164" && blankAt(s.l, 65) && !s.c.gone) return Scan::Pass;
       return s.bandDiffers() || s.exch() != s.p.E ? Scan::Pass : Scan::On;
     }},
    {"band and first character", "132", false,
     [](ScanCtx& s) {
       if (s.c.ownPrefix() != "DL") return s.bandDiffers() || col(s.l, 58, 1) != text::left(s.p.E, 1) ? Scan::Pass : Scan::On;
       return s.bandDiffers() || s.exch() != s.p.E ? Scan::Pass : Scan::On;
     }},
};

// What a new multiplier raises and writes, by contest.
enum class Count { Band, Total, None, Both };
enum class Text { CountBand, CountOnly, Mult };
struct ResultRow {
  ContestSet contests;
  Count count;
  Text text;
};
const ResultRow kResults[] = {
    // Counted once in the contest: the log's count.
    {scoring::kOncePerContest, Count::Total, Text::CountOnly},
    {"01 05 07 08 11 12 13 15 17 20 24 39 40 41 43 44 45 46 47 50 51 52 53 55 57 58 63 67 68 70 71 74 80 81 "
     "84 85 86 87 88 89 91 92 93 97 100 101 102 103 105 106 107 108 109 110 114 117 118 119 120 123 128 133 134 "
     "135 136 138 140 143 145 152 153 156 157 159 160 161 162 164 165 166 167 169 170 173 177 179 180 182 183 "
     "189 193 194 196 198 200 202 212 213 214 215 216 217 219 220 221 225 228 229 230 231 233 237 238 239 241 242 "
     "246 248 252 254 255 257 259 260 263 264 265 266 267 269 271 226",
     Count::Band, Text::CountBand},
    {"03 04 10 16 21 22 25 26 28 29 30 32 33 35 36 37 38 42 49 54 56 59 60 61 62 65 75 76 95 115 116 121 125 126 127 "
     "129 139 144 149 158 168 171 172 174 175 181 184 191 197 201 207 185 262 203",
     Count::Total, Text::CountOnly},
    {"02 18 23 31 34 48 64 124 131 146 178 195 204 218 224 227 240 258 270", Count::Band, Text::Mult},
    {"27 111 122 150 151 243 244 250 253 256 234 235", Count::Total, Text::Mult},
    {"73 94 113 163 186 192 268", Count::None, Text::Mult},
    {"90 98", Count::Both, Text::CountBand},
    {"82", Count::Total, Text::CountBand},
    {"96", Count::Both, Text::CountOnly},
    // Raised and written as the save does it: the band's count, "-", the band.
    {"132", Count::Band, Text::CountBand},
};

// The scan rows of a contest, in their order, and the verdict of one line.
std::vector<const ScanRow*> scanRows(const std::string& cn) {
  std::vector<const ScanRow*> v;
  for (const auto& r : kScan)
    if (r.contests.has(cn) != r.except) v.push_back(&r);
  return v;
}

struct Scanner {
  Ctx& c;
  std::vector<const ScanRow*> rows;
  int width;
  // The exchanges of the probes judged that spell a state as well as a
  // country, each with the station that sent it.
  mutable std::map<std::pair<std::string, std::string>, SpelledState> spelled = {};
  SpelledState& spelledOf(const Probe& p) const {
    auto at = spelled.find({p.E, p.call});
    if (at == spelled.end())
      at = spelled.emplace(std::make_pair(p.E, p.call), SpelledState(c.app.mod<lookup::Lookup>(), p.E, p.call)).first;
    return at->second;
  }
  Scan rowsVerdict(const Probe& p, int i, int skip, int& stars) const {
    ScanCtx s{c, p, c.st.LogLines[static_cast<std::size_t>(i)], i, skip, stars, width};
    for (const ScanRow* r : rows) {
      const Scan v = r->test(s);
      if (v != Scan::On) return v;
    }
    return Scan::On;
  }
  // A state and a country of the same letters are two multipliers, as at
  // the save: a line holds the probe's exchange in either spelling, and
  // only where both stand for the same state or country.
  Scan verdict(const Probe& p, int i, int skip, int& stars) const {
    Scan v = rowsVerdict(p, i, skip, stars);
    SpelledState& sp = spelledOf(p);
    if (!sp) return v;
    if (v == Scan::Pass) {
      Probe other = p;
      other.E = sp.otherSpelling();
      v = rowsVerdict(other, i, skip, stars);
    }
    if (v == Scan::On && !sp.same(i, colTrim(c.st.LogLines[static_cast<std::size_t>(i)], 58, 6))) return Scan::Pass;
    return v;
  }
  // Line `i` holds the multiplier `p` stands for.
  bool holds(const Probe& p, int i, int skip) const {
    int stars = 0;
    return verdict(p, i, skip, stars) == Scan::On;
  }
  // The mark `mark` of the multiplier `p` passes to the earliest line but
  // `skip` that holds it, written into `field`, unless one carries it
  // already. Returns the line that took it, or 0.
  int passOn(const Probe& p, int skip, const std::string& mark, Field field) const {
    int first = 0;
    for (int j = 3; j <= c.st.LastLogLine; ++j) {
      if (j == skip || !holds(p, j, skip)) continue;
      if (!colTrim(c.st.LogLines[static_cast<std::size_t>(j)], field.from, field.width).empty()) return 0;
      if (!first) first = j;
    }
    if (first) logline::setCol(c.st.LogLines[static_cast<std::size_t>(first)], field.from, field.width, mark);
    return first;
  }
};

// An in-state party line holds the exchange `g` that the station `gCall`
// sent: in any mode in 22 and 232, in `mode` and not from a DX station in
// the others (nor from a DX station's call where its QSO counts for points
// only). A state and a country of the same letters are two multipliers, as
// at the save: a DX station's "ON" is Belgium, a W/VE station's Ontario.
bool partyHolds(lookup::Lookup& lk, const std::string& cn, const std::string& l, const std::string& g,
                const std::string& gCall, const std::string& mode) {
  const std::string x = colTrim(l, 58, 6);
  if (cn != "22" && cn != "232") {
    if (x == "DX" || colTrim(l, 7, 3) != mode) return false;
    if (kDxForPointsOnly.has(cn) && isDxCall(lk, text::ucase(colTrim(l, 27, 12)))) return false;
  }
  auto bare = [](std::string t) {
    if (!t.empty() && t.back() == '!') t.pop_back();
    return t;
  };
  if (bare(x) != bare(g) || !lk.spellsState(x)) return x == g;
  return lk.stateOrCountryOfCall(x, colTrim(l, 27, 12)) == lk.stateOrCountryOfCall(g, gCall);
}

bool partyMarked(const std::string& l) { return !colTrim(l, 65, 7).empty(); }

}  // namespace

namespace {

// The later lines whose mark the save decides by more than the earlier
// holders of their own multiplier, which the re-check moves: after a change
// of a line's exchange each is judged again from the lines before it, in
// log order, by the save's rules.
struct LaterRow {
  const char* name;
  ContestSet contests;
  void (*judge)(App&, int from);
};

// 203: a starred exchange is no multiplier once ten earlier starred ones
// carry the mark, so a mark a starred line takes or gives up can move the
// tenth place.
void judgeStarred(App& app, int from) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const logedit::Field x = logedit::multField(cn);
  const Field mark = writtenField(cn);
  const std::string& own = st.StationSetup[kStationState];
  const int first = std::max(from, 3);
  // The marked starred lines before the one judged, counted as the pass goes.
  int markedBefore = 0;
  for (int i = 3; i < first && i <= st.LastLogLine; ++i) markedBefore += markedStarred(st.LogLines[static_cast<std::size_t>(i)]);
  for (int i = first; i <= st.LastLogLine; ++i) {
    std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    const std::string E = text::trim(col(l, x.from, x.width));
    if (E.empty() || E.front() != '*') {
      markedBefore += markedStarred(l);
      continue;
    }
    bool isNew = !starredCapReached(E, markedBefore) && !starredOutsideSeventhArea(E, own) && !seventhAreaCounty(E, own);
    const MultSearchEntry e{E, colTrim(l, 1, 5), colTrim(l, 7, 3), colTrim(l, 27, 12), {}, {}, {}};
    for (int j = 3; j < i && isNew; ++j) isNew = !saveSearchHolds(st, e, st.LogLines[static_cast<std::size_t>(j)]);
    const bool marked = !colTrim(l, mark.from, mark.width).empty();
    if (isNew && !marked) logline::setCol(l, mark.from, mark.width, std::to_string(++st.BandMults[0]));
    if (!isNew && marked) logline::setCol(l, mark.from, mark.width, "");
    markedBefore += markedStarred(l);
  }
}

const LaterRow kLaterRows[] = {
    {"starred exchanges beyond the tenth marked one", "203", judgeStarred},
};

// Columns the save fills on a line only where it is a new multiplier: 80
// writes the look-up's call prefix at 76-79, which the save's search clears
// with the multiplier text when an earlier line of the band holds the grid
// (a line with no grid keeps it). They follow the marks the editor moves.
struct WithMarkRow {
  const char* name;
  ContestSet contests;
  int from, width;
};
const WithMarkRow kWithMark[] = {
    {"the call prefix of a new grid", "80", 76, 4},
};

}  // namespace

std::string lookedUpEntity(App& app, const std::string& call) {
  try {
    const lookup::Resolution r = app.mod<lookup::Lookup>().resolveCall(call, lookup::ResolveOptions::dxPrefix());
    return r.matched() ? r.line->entityPrefix : std::string();
  } catch (...) {
    // A table that cannot be read gives no prefix, as at the save.
    return {};
  }
}

void EditChecks::judgeLater() {
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  if (edited < 3 || edited > app.st.LastLogLine) return;
  judgeLaterFrom(edited + 1);
}

void EditChecks::judgeLaterFrom(int from) {
  for (const LaterRow& r : kLaterRows)
    if (r.contests.has(app.st.ContestNumber)) r.judge(app, from);
}

namespace {
constexpr ContestSet kFirstOfLogBonus = "205";
}  // namespace

void EditChecks::rescoreFirstOfLogBonus(int at, const std::string& before, bool gone) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (!kFirstOfLogBonus.has(cn)) return;
  auto& lk = app.mod<lookup::Lookup>();
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  const logedit::Field call = logedit::callField(cn), points = logedit::pointsField(cn);
  auto callOf = [&](const std::string& l) { return colTrim(l, call.from, call.width); };
  // The exchange as the save's search reads it from a line.
  auto exOf = [](const std::string& l) { return colTrim(l, 58, 6); };
  auto rescore = [&](int i) {
    std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    const bool bonus = rsgb160Bonus(lk, st, callOf(l), exOf(l), i - 1);
    logedit::putFieldFilled(l, points.from, points.width, bonus ? kRsgb160BonusPoints : kRsgb160Points, true);
  };
  if (!gone && at >= 3 && at <= last) rescore(at);
  // Only the first later QSO of a district or an entity can gain or lose
  // the bonus: every one after it has that QSO before it.
  std::vector<std::string> districts, entities;
  // Every earlier call holds its entity, whatever its exchange.
  auto keysOf = [&](const std::string& l) {
    if (text::trim(l).empty()) return;
    const std::string ex = exOf(l);
    entities.push_back(lk.EntityOfCall(text::ucase(callOf(l))));
    if (ex != "-" && !ex.empty()) districts.push_back(ex);
  };
  keysOf(before);
  if (!gone && at >= 3 && at <= last) keysOf(st.LogLines[static_cast<std::size_t>(at)]);
  const int from = gone ? at : at + 1;
  for (const std::string& d : districts)
    for (int i = std::max(from, 3); i <= last; ++i)
      if (exOf(st.LogLines[static_cast<std::size_t>(i)]) == d) {
        rescore(i);
        break;
      }
  for (const std::string& x : entities) {
    if (x.empty()) continue;
    for (int i = std::max(from, 3); i <= last; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      if (exOf(l) != "-" || lk.EntityOfCall(text::ucase(callOf(l))) != x) continue;
      rescore(i);
      break;
    }
  }
}

// Contests whose "DX" lines hold the multiplier of their DXCC entity on
// each band and mode, as the save counts it (the Maine QSO Party's rules,
// http://www.ws1sm.com/MEQP.html).
constexpr ContestSet kDxByEntity = "59";
// The New England QSO Party's New England station counts them once in the
// contest (https://neqp.org/faq).
constexpr ContestSet kDxByEntityOnce = "126";

void EditChecks::remarkDxByEntity() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const bool once = kDxByEntityOnce.has(cn) && isWordOf(st.StationSetup[kStationState], kNewEngland);
  if (!kDxByEntity.has(cn) && !once) return;
  auto& lk = app.mod<lookup::Lookup>();
  const Field mark = writtenField(cn);
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  // A corrected call can move the first QSO of an entity: the first "DX"
  // line of each entity on a band and mode carries a mark, the later ones
  // none.
  std::set<std::string> seen;
  bool moved = false;
  for (int i = 3; i <= last; ++i) {
    std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (colTrim(l, 58, 6) != "DX") continue;
    const std::string entity = lk.EntityOfCall(colTrim(l, 27, 12));
    const std::string key = once ? entity : colTrim(l, 1, 5) + "|" + colTrim(l, 7, 3) + "|" + entity;
    const bool first = seen.insert(key).second;
    const bool marked = !colTrim(l, mark.from, mark.width).empty();
    if (first == marked) continue;
    logline::setCol(l, mark.from, mark.width, first ? "0" : "");
    moved = true;
  }
  if (!moved) return;
  // The marks are numbered over the whole log, as the save numbers them.
  int n = 0;
  for (int i = 3; i <= last; ++i) {
    std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (!colTrim(l, mark.from, mark.width).empty()) logline::setCol(l, mark.from, mark.width, std::to_string(++n));
  }
}

void EditChecks::followMarks() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  for (const WithMarkRow& r : kWithMark) {
    if (!r.contests.has(cn)) continue;
    const logedit::Field x = logedit::multField(cn);
    const Field mark = writtenField(cn);
    for (int i = 3; i <= st.LastLogLine; ++i) {
      std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      if (colTrim(l, x.from, x.width).empty()) continue;
      const bool marked = !colTrim(l, mark.from, mark.width).empty();
      if (marked == !colTrim(l, r.from, r.width).empty()) continue;
      logline::setCol(l, r.from, r.width, marked ? lookedUpEntity(app, colTrim(l, 27, 12)) : "");
    }
  }
}

void EditChecks::CheckNewMult() {
  recheck(Change::Exchange);
  judgeLater();
  followMarks();
}

void EditChecks::recheckBandChange(bool renumbers) {
  // The renumbering decides the marks of both bands by itself.
  if (renumbers && renumberDecidesMarks()) return;
  if (!noted(app.mod<logedit::LogEdit>().EditLineIndex)) return;
  recheck(Change::Band);
  followMarks();
}

void EditChecks::recheckModeChange() {
  if (!noted(app.mod<logedit::LogEdit>().EditLineIndex)) return;
  recheck(Change::Mode);
  followMarks();
}

void EditChecks::recheckAdded() {
  recheck(Change::Exchange, true);
  judgeLater();
  followMarks();
}

void EditChecks::recheck(Change change, bool added) {
  State& st = app.st;
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  if (edited < 3 || edited > st.LastLogLine) return;
  auto& f = app.form<frmChange>();
  Ctx c{app, st, f, edited, st.LogLines[edited], change, added, {}};
  const std::string& cn = st.ContestNumber;
  if (kNoMarkColumns.has(cn)) return;

  for (const auto& r : kBeforeScan)
    if (r.contests.has(cn) != r.except && r.rule(c) == Next::End) return;

  const Scanner sc{c, scanRows(cn), cn == "171" ? 3 : cn == "268" ? 4 : 6};
  Probe now{c.E, f.tBand.text(), f.tMode.text(), f.tPoints.text(), colTrim(c.own, 27, 12)};
  // A mode change is judged by the line as it now stands, as a log opened
  // afresh reads it.
  if (change == Change::Mode) {
    now.band = colTrim(c.own, 1, 5);
    now.mode = colTrim(c.own, 7, 3);
  }
  // The multiplier the line held before the change: its old exchange, its
  // old band or its old mode.
  const std::string* before = noted(edited);
  Probe was = now;
  if (before && change == Change::Band) was.band = colTrim(*before, 1, 5);
  if (before && change == Change::Mode) was.mode = colTrim(*before, 7, 3);
  if (before && change == Change::Exchange) {
    const logedit::Field x = logedit::multField(cn);
    was.E = text::trim(col(*before, x.from, x.width));
  }
  // A multiplier that takes no band (no mode) is not touched by a change of
  // the band (of the mode).
  if (c.lineChange() && (!before || sc.holds(was, edited, -1))) return;
  // The marks this re-check moves are left to the renumbering where it
  // decides them afresh; no renumbering follows a mode change.
  const bool moves = c.lineChange() || added || !renumberDecidesMarks();

  // Only the lines before the edited one decide, as at the save; a later
  // line that holds the multiplier gives up its mark when this one is new.
  int stars = 0;
  bool hit = false;
  std::vector<int> later;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const Scan v = sc.verdict(now, i, edited, stars);
    if (v == Scan::Stop) return;
    if (i < edited) {
      if (v == Scan::On || v == Scan::Hit) {
        hit = true;
        break;
      }
    } else if (v == Scan::On && moves) {
      later.push_back(i);
    }
  }

  std::string& own = st.LogLines[edited];
  const Field blanked = blankedField(cn), written = writtenField(cn);
  auto marked = [&](const std::string& l) { return !colTrim(l, written.from, written.width).empty(); };
  ++MarksJudged;
  // A line added in front of the first QSO of its multiplier takes that
  // QSO's place: its mark, or none where the save gave that QSO none (a
  // QSO the save does not count).
  if (added && !hit && !later.empty()) {
    logline::setCol(own, blanked.from, blanked.width, "");
    for (int j : later) {
      std::string& l = st.LogLines[static_cast<std::size_t>(j)];
      if (!marked(l)) continue;
      logline::setCol(own, written.from, written.width, colTrim(l, written.from, written.width));
      logline::setCol(l, blanked.from, blanked.width, "");
      break;
    }
    return;
  }
  if (hit) {
    logline::setCol(own, blanked.from, blanked.width, "");
  } else {
    const ResultRow* row = nullptr;
    for (const auto& r : kResults)
      if (r.contests.has(cn)) {
        row = &r;
        break;
      }
    if (!row) return;
    const int bandSlot = st.BandIndex >= 0 && st.BandIndex < static_cast<int>(st.BandMults.size()) ? st.BandIndex : 0;
    // The mark is numbered as the save numbers the QSO typed in its place:
    // one more than the marks before it (on its band where the count is the
    // band's). The running count may already hold the mark the line gave up.
    auto marksBefore = [&](bool sameBand) {
      int n = 0;
      for (int i = 3; i < edited; ++i) {
        const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
        if (marked(l) && (!sameBand || colTrim(l, 1, 5) == now.band)) ++n;
      }
      return n;
    };
    int shown = 0;
    if (row->count == Count::Total || row->count == Count::Both) {
      ++st.BandMults[0];
      shown = 1 + marksBefore(false);
      MultText = std::to_string(shown);
    }
    if (row->count == Count::Band || row->count == Count::Both) {
      ++st.BandMults[static_cast<std::size_t>(bandSlot)];
      shown = 1 + marksBefore(true);
      MultText = std::to_string(shown);
    }
    switch (row->text) {
      case Text::CountBand: st.NewMultText = std::to_string(shown) + "-" + now.band; break;
      case Text::CountOnly: st.NewMultText = std::to_string(shown); break;
      case Text::Mult: st.NewMultText = "mult"; break;
    }
    // A text longer than the field is written cut to it.
    logline::setCol(own, written.from, written.width, st.NewMultText);
  }
  if (!moves) return;
  if (!hit)
    for (int j : later)
      if (marked(st.LogLines[j])) logline::setCol(st.LogLines[j], blanked.from, blanked.width, "");
  // The mark of the multiplier the line gave up passes to the earliest line
  // that holds it, unless one carries it already.
  if (!before || !marked(*before) || (!c.lineChange() && sc.holds(was, edited, -1))) return;
  sc.passOn(was, edited, colTrim(*before, written.from, written.width), written);
}

bool EditChecks::carriesMark(const std::string& l) const {
  const std::string& cn = app.st.ContestNumber;
  if (kNoMarkColumns.has(cn)) return false;
  const Field f = writtenField(cn);
  return !colTrim(l, f.from, f.width).empty();
}

int EditChecks::passMark(int skip, const std::string& gone) {
  const int heir = passMarkOn(skip, gone);
  followMarks();
  return heir;
}

int EditChecks::passMarkOn(int skip, const std::string& gone) {
  State& st = app.st;
  std::string asGone = gone;
  Ctx c{app, st, app.form<frmChange>(), skip, asGone, Change::Exchange, false, {}, &gone};
  const std::string& cn = st.ContestNumber;
  if (kNoMarkColumns.has(cn)) return 0;
  c.holder = Holder::Scan;
  for (const auto& r : kBeforeScan)
    if (r.contests.has(cn) != r.except && r.rule(c) == Next::End) {
      if (c.holder == Holder::Scan) c.holder = Holder::None;
      break;
    }
  switch (c.holder) {
    case Holder::None: {
      // No rule of the editor's: the mark passes to the earliest line of the
      // same band, mode and exchange, unless one carries it already.
      // The columns pass as they stand.
      const std::string mark = text::rtrim(col(gone, 65, 7));
      if (text::trim(mark).empty() || kMarkNotByExchange.has(cn)) return 0;
      int first = 0;
      for (int j = 3; j <= st.LastLogLine; ++j) {
        const std::string& l = st.LogLines[static_cast<std::size_t>(j)];
        if (j == skip || !sameBandModeExchange(l, gone)) continue;
        if (!colTrim(l, 65, 7).empty()) return 0;
        if (!first) first = j;
      }
      if (first) logline::setCol(st.LogLines[static_cast<std::size_t>(first)], 65, 7, mark);
      return first;
    }
    case Holder::Prefix:
      return prefixMark(gone).empty() ? passCountedPrefix(gone, skip) : passPrefix(prefixMark(gone), skip);
    case Holder::Party: {
      const int heir = passParty(gone, colTrim(gone, 7, 3), skip);
      if (heir && cn == "22") numberParty();
      return heir;
    }
    case Holder::PaList: return passPaList(skip, gone);
    case Holder::FirstQso: {
      // The deleted first QSO leaves its place to the next line.
      if (!firstQsoMarked(gone) || st.LastLogLine < 3 || skip == 3) return 0;
      std::string& first = st.LogLines[3];
      if (!plainLaterQso(first)) return 0;
      firstQsoMark(first, true);
      return 3;
    }
    case Holder::NoMultiplier: return 0;
    case Holder::Scan: break;
  }
  const Field written = writtenField(cn);
  const std::string mark = colTrim(gone, written.from, written.width);
  if (mark.empty()) return 0;
  const logedit::Field pts = logedit::pointsField(cn);
  const Probe was{c.E, colTrim(gone, 1, 5), colTrim(gone, 7, 3), text::trim(col(gone, pts.from, pts.width)),
                  colTrim(gone, 27, 12)};
  const Scanner sc{c, scanRows(cn), cn == "171" ? 3 : cn == "268" ? 4 : 6};
  return sc.passOn(was, skip, mark, written);
}

void EditChecks::passNotedMark() {
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  if (const std::string* before = noted(edited)) {
    const std::string was = *before;
    passMark(edited, was);
  }
}

namespace {

// A PA QSO Party line from a DX station: the log line ends in "DX".
bool paDX(const std::string& l) { return l.size() >= 2 && text::ucase(text::right(l, 2)) == "DX"; }

// The lines of the PA QSO Party log that hold the multiplier of `l`: the
// same list code, or, for a DX station, any DX station (one multiplier).
struct PaHolds {
  std::shared_ptr<const std::vector<std::string>> list;
  bool dx;
  std::string code;
  PaHolds(App& app, const std::string& l)
      : list(app.mod<Checks>().lists().lines(kPAQPList)), dx(paDX(l)), code(paqpCode(*list, colTrim(l, 58, 7))) {}
  bool operator()(const std::string& other) const {
    return dx ? paDX(other) : paqpCode(*list, colTrim(other, 58, 7)) == code;
  }
};

bool paMarked(const std::string& l) { return !colTrim(l, 65, 4).empty(); }

}  // namespace

int EditChecks::passPaList(int skip, const std::string& gone) {
  State& st = app.st;
  if (!paMarked(gone)) return 0;
  const PaHolds holds(app, gone);
  int first = 0;
  for (int j = 3; j <= st.LastLogLine; ++j) {
    const std::string& l = st.LogLines[static_cast<std::size_t>(j)];
    if (j == skip || !holds(l)) continue;
    if (paMarked(l)) return 0;
    if (!first) first = j;
  }
  if (first) logline::setCol(st.LogLines[static_cast<std::size_t>(first)], 65, 4, colTrim(gone, 65, 4));
  return first;
}

bool EditChecks::paListAdded(int edited) {
  State& st = app.st;
  std::string& own = st.LogLines[static_cast<std::size_t>(edited)];
  const PaHolds holds(app, own);
  for (int j = 3; j < edited; ++j)
    if (holds(st.LogLines[static_cast<std::size_t>(j)])) {
      logline::setCol(own, 65, 4, "");
      return true;
    }
  for (int j = edited + 1; j <= st.LastLogLine; ++j) {
    std::string& l = st.LogLines[static_cast<std::size_t>(j)];
    if (!holds(l)) continue;
    logline::setCol(own, 65, 4, colTrim(l, 65, 4));
    logline::setCol(l, 65, 4, "");
    return true;
  }
  return false;
}

void EditChecks::getQSOPartyMult() {
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  if (edited < 3 || edited > app.st.LastLogLine) return;
  auto& f = app.form<frmChange>();
  partyRecheck(f.tGrid.text(), f.tMode.text(), f.tMode.text());
}

void EditChecks::partyModeChange() {
  State& st = app.st;
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  if (edited < 3 || edited > st.LastLogLine) return;
  const std::string* before = noted(edited);
  if (!before) return;
  const std::string& own = st.LogLines[edited];
  const logedit::Field x = logedit::multField(st.ContestNumber);
  const std::string grid = text::trim(col(own, x.from, x.width));
  const std::string wasMode = colTrim(*before, 7, 3);
  // A party whose multiplier takes no mode keeps its marks.
  if (partyHolds(app.mod<lookup::Lookup>(), st.ContestNumber, own, grid, colTrim(own, 27, 12), wasMode)) return;
  partyRecheck(grid, colTrim(own, 7, 3), wasMode);
}

void EditChecks::partyRecheck(const std::string& grid, const std::string& mode, const std::string& wasMode) {
  State& st = app.st;
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  const std::string& cn = st.ContestNumber;
  auto& lk = app.mod<lookup::Lookup>();
  std::string& own = st.LogLines[edited];
  const std::string call = colTrim(own, 27, 12);
  auto holds = [&](const std::string& l, const std::string& g) { return partyHolds(lk, cn, l, g, call, mode); };
  st.BandMults[0] = 0;
  // Only the lines before the edited one decide, as at the save.
  bool hit = false;
  for (int i = 3; i < edited && !hit; ++i) hit = holds(st.LogLines[i], grid);
  if (hit) {
    logline::setCol(own, 65, 7, "");
  } else {
    if (cn == "22") {
      st.NewMultText = std::to_string(++st.BandMults[0]);
    } else {
      st.NewMultText = "mult";
    }
    logline::setCol(own, 65, 7, st.NewMultText);
    // This line is now the first to hold it: a later line gives up its mark.
    for (int i = edited + 1; i <= st.LastLogLine; ++i)
      if (holds(st.LogLines[i], grid) && partyMarked(st.LogLines[i])) logline::setCol(st.LogLines[i], 65, 7, "");
  }
  // The mark of the exchange (in the mode) the line gave up passes to the
  // earliest line that holds it, unless one carries it already.
  bool passed = false;
  const std::string* before = noted(edited);
  if (before) {
    const logedit::Field x = logedit::multField(cn);
    if (!partyHolds(lk, cn, own, text::trim(col(*before, x.from, x.width)), colTrim(*before, 27, 12), wasMode))
      passed = passParty(*before, wasMode, edited) != 0;
  }
  if (cn != "22" || (hit && !passed)) return;
  numberParty();
}

int EditChecks::passParty(const std::string& before, const std::string& mode, int skip) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (!partyMarked(before)) return 0;
  const logedit::Field x = logedit::multField(cn);
  const std::string old = text::trim(col(before, x.from, x.width));
  const std::string call = colTrim(before, 27, 12);
  auto& lk = app.mod<lookup::Lookup>();
  int first = 0;
  for (int j = 3; j <= st.LastLogLine; ++j) {
    if (j == skip || !partyHolds(lk, cn, st.LogLines[j], old, call, mode)) continue;
    if (partyMarked(st.LogLines[j])) return 0;
    if (!first) first = j;
  }
  if (first) logline::setCol(st.LogLines[first], 65, 7, colTrim(before, 65, 7));
  return first;
}

void EditChecks::numberParty() {
  State& st = app.st;
  // California numbers its multipliers over the whole log.
  st.BandMults[0] = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    std::string& l = st.LogLines[i];
    if (colTrim(l, 65, 6).empty()) continue;
    logline::setCol(l, 65, 7, std::to_string(++st.BandMults[0]));
  }
}

void EditChecks::CheckNew(const std::string& g, const plat::Control& band) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (cn == "71" && g.size() == 1) return;
  int& flag = st.Call.CheckFlag;
  flag = 0;
  const std::string& b = band.text();
  // The added QSO goes in front of the selected line: only the lines before
  // it are earlier QSOs.
  const int at = app.mod<logedit::LogEdit>().EditLineIndex;
  const int end = at >= 3 && at <= st.LastLogLine ? at : st.LastLogLine + 1;
  for (int i = 3; i < end; ++i) {
    const std::string& l = st.LogLines[i];
    if (text::rtrim(col(l, 1, 5)) != b) continue;
    bool hit;
    if (cn == "20" || cn == "63")
      hit = text::rtrim(col(l, 58, 2)) == text::left(g, 2);
    else if (cn == "71")
      hit = col(l, 58, 4) == text::left(g, 4);
    else
      hit = text::rtrim(col(l, 58, 6)) == g;
    if (hit) return;
  }
  flag = 1;
}

}  // namespace tov::checks
