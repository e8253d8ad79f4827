#include "logger/logedit/frmchange.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "logger/checks/edit_checks.h"
#include "logger/checks/newmult_rules.h"
#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/logedit/call_lookup.h"
#include "logger/logedit/editor.h"
#include "logger/logedit/logedit.h"
#include "logger/logedit/logview.h"
#include "logger/lookup/call_areas.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/save/dx_numbers.h"
#include "logger/save/save.h"
#include "logger/scoring/received_points.h"
#include "logger/scoring/scoring.h"
#include "logger/shell/help.h"
#include "platform/text.h"

namespace tov {

using logedit::Put;

namespace {
constexpr const char* kCRLF = "\r\n";
constexpr int kEnter = plat::key::Return, kSpace = plat::key::Space;
// The multiplier column's width, and its width for the listener log's comments.
constexpr int kGridWidth = 975, kWideGridWidth = 2175;

// The contests whose lines the editor cannot split: the note instead.
constexpr ContestSet kNotePadContests =
    "55 78 83 123 160 201 218 222 229 230 231 233 239 241 242 244 255 257 259 260 263 265 266 267";

// Only Enter and Space act on a box; the acting key never reaches the box.
bool acting(int& k) {
  if (k != kEnter && k != kSpace) return false;
  k = 0;
  return true;
}

bool prefixIn(const std::string& p, std::initializer_list<const char*> l) {
  for (const char* s : l)
    if (p == s) return true;
  return false;
}

// ---- the column captions by contest ----------------------------------------

enum class Cap { Mult, Report, Call, Points, Other };
enum class When { Opening, Reset, Selection };
using PrefixTest = bool (*)(const std::string& ownPrefix);

struct CaptionRow {
  const char* name;
  Cap cap;
  const char* value;
  ContestSet contests;
  bool except;
  When when;
  PrefixTest test = nullptr;
};

bool czech(const std::string& p) { return prefixIn(p, {"OL", "OK", "OM"}); }
bool russian(const std::string& p) { return prefixIn(p, {"UA2", "UA", "UA9"}); }
bool notCzech(const std::string& p) { return !czech(p); }
bool notRussian(const std::string& p) { return !russian(p); }

constexpr CaptionRow kCaptionRows[] = {
    {"multiplier column", Cap::Mult, "Multiplier", "85", true, When::Opening},
    {"listener comments", Cap::Mult, "Comments", "85", false, When::Opening},
    {"section and QTH", Cap::Mult, "Sec/QTH", "01 109", false, When::Opening},
    {"multiplier or DX", Cap::Mult, "Mult/DX", "02", false, When::Opening},
    {"section or DXCC", Cap::Mult, "Sec/DXCC", "03", false, When::Opening},
    {"section or multiplier", Cap::Mult, "Sec/Mult", "04", false, When::Opening},
    {"grid", Cap::Mult, "Grid", "05 45 46 80 84 106 196 209 269", false, When::Opening},
    {"county or section", Cap::Mult, "Co/Sec", "06 113", false, When::Opening},
    {"six-digit locator", Cap::Mult, "6-digit", "07 71 148", false, When::Opening},
    {"six-digit reset", Cap::Mult, "6-digit", "245", false, When::Reset},
    {"mult", Cap::Mult, "Mult", "08", false, When::Opening},
    {"state or DX", Cap::Mult, "State/DX", "09 10 11 197 206", false, When::Opening},
    {"serial", Cap::Mult, "Serial#", "14 57 81 112 134 137 141 147 176 187", false, When::Selection},
    {"serial at home", Cap::Mult, "Serial#", "77", false, When::Selection, czech},
    {"serial at home", Cap::Mult, "Serial#", "79", false, When::Selection, russian},
    {"multiplier or serial", Cap::Mult, "Mult/Ser", "31 64", false, When::Selection},
    {"island or serial", Cap::Mult, "Is#/SN", "142", false, When::Selection},
    {"member number", Cap::Mult, "Mem #", "66 199", false, When::Selection},
    {"QTH or DX", Cap::Mult, "QTH/DX", "206", false, When::Selection},
    {"county hunting state", Cap::Mult, "State", "19", false, When::Selection},
    {"county abroad", Cap::Mult, "County", "77", false, When::Selection, notCzech},
    {"oblast or serial abroad", Cap::Mult, "Ob/Ser #", "79", false, When::Selection, notRussian},
    {"report column", Cap::Report, "Report", "85", true, When::Opening},
    {"listener signal", Cap::Report, "Signal", "85", false, When::Opening},
    {"class and report", Cap::Report, "Class/rst", "01 109", false, When::Opening},
    {"number received", Cap::Report, "RX No.", "04", false, When::Opening},
    {"no report", Cap::Report, "", "05 45 46 80 84 106 196 209 269", false, When::Opening},
    {"serial report", Cap::Report, "Serial #", "06 113", false, When::Opening},
    {"distance", Cap::Report, "Dist kM", "07 71 148", false, When::Opening},
    {"kilometres", Cap::Report, "kM.", "88", false, When::Opening},
    {"kilometres", Cap::Report, "kM.", "88", false, When::Selection},
    {"name", Cap::Report, "Name", "17 37 117 118 121 124 134 139 144 171 207", false, When::Selection},
    {"listener station", Cap::Call, "Station", "85", false, When::Opening},
    {"SPC", Cap::Points, "SPC", "162", false, When::Selection},
    {"county", Cap::Other, "County", "19", false, When::Selection},
    {"serial", Cap::Other, "Serial", "245", false, When::Reset},
};

constexpr ContestSet kNoRenumberOnBand = "01 07 09 11 71 109 148";
constexpr ContestSet kPrefixMultCalls = "14 78 176";
constexpr ContestSet kModeDupes = "22 73";
constexpr ContestSet kEmptyMultIgnored = "90 91 92 97";
constexpr ContestSet kInertMult = "86 123 255";
// The listener log takes any band or frequency text its entry line takes
// ("24MHz"), as it stands, up to the band's five columns.
constexpr ContestSet kAnyBandText = "85";
constexpr ContestSet kLocatorMult = "07 69 71 88 148 219 245";
constexpr ContestSet kNoCheckNewWhileAdding = "01 09 11 19 94 109 122";
// Where a DX exchange is no multiplier at the save, for any own state or
// for the one named: the mark passes on.
struct DXClearsMark {
  ContestSet contests;
  const char* ownState;  // "" for any
};
// 94: "DX" is a multiplier of a Michigan station.
constexpr DXClearsMark kDXClearsMark[] = {{"113 116 158 186", ""}, {"22", "CA"}};
bool dxClearsMark(const State& st) {
  for (const auto& r : kDXClearsMark)
    if (r.contests.has(st.ContestNumber) && (!*r.ownState || st.StationSetup[kStationState] == r.ownState)) return true;
  return false;
}
constexpr ContestSet kDXClearsMarkThenChecks = "37";
constexpr ContestSet kNoCheckNewMult = "01 07 09 11 91 109 148";
constexpr ContestSet kNoRenumberOnMult = "01 07 09 11 17 18 31 33 77 79 91 94 109 113 122 186";
constexpr ContestSet kFixedReport = "178";              // the report box stays off
constexpr ContestSet kNoPointsBox = "09 19 85";             // the points box stays hidden
constexpr ContestSet kPointsInCapitals = "162 203 226";     // the points column is written in capitals
constexpr ContestSet kOneColumnDXTag = "09 19";             // the DX tag is one column at the line's end
using checks::savedAsBlank;
// The text the multiplier column keeps for a received `value`: none where
// the save keeps the value as a blank column.
std::string multiplierKept(const std::string& cn, const std::string& value) {
  return savedAsBlank(cn, value) ? "" : value;
}

// What the save keeps for `typed` in the exchange of `line`, where it is a
// DX station's number typed over its country (nothing otherwise).
std::optional<save::DxNumberOverCountry> dxNumberOver(App& app, const std::string& line, const std::string& typed) {
  const std::string& cn = app.st.ContestNumber;
  const logedit::Field call = logedit::callField(cn);
  return save::dxNumberOverCountry(app.mod<lookup::Lookup>(), cn, logline::col(line, call.from, call.width), typed);
}

// The points the save gives a QSO by a received value one of the editor's
// boxes writes: a corrected value brings its points, by the save's rule. A
// rule that gives none leaves the points as they stand.
struct PointsFromValue {
  ContestSet contests;
  const char* name;
  std::optional<std::string> (*points)(App& app, const std::string& value, const std::string& line);
};
// By the value of the multiplier box.
const PointsFromValue kPointsFromMult[] = {
    {"97", "the exchange is the points", [](App&, const std::string& v, const std::string&) {
       return std::optional<std::string>(v);
     }},
    {"245", "the locator's distance points",
     [](App& app, const std::string& v, const std::string& line) -> std::optional<std::string> {
       try {
         const auto points = app.mod<scoring::Scoring>().locatorPoints(v, text::trim(logline::col(line, 1, 5)));
         if (points) return std::to_string(*points);
       } catch (...) {
         // A factor file that cannot be read leaves the points as they stand.
       }
       return std::nullopt;
     }},
    // A station that is no member has the points the save leaves it.
    {"66", "a member's points", [](App&, const std::string& v, const std::string&) {
       return std::optional<std::string>(scoring::hscPoints(v).value_or(scoring::kHSCNoMemberPoints));
     }},
    {"59", "the received place's points", [](App& app, const std::string& v, const std::string&) {
       return scoring::placePoints(app.st.ContestNumber, v);
     }},
};
// By the value of the report box (181's received class).
const PointsFromValue kPointsFromReport[] = {
    {"181", "the class's points",
     [](App& app, const std::string& v, const std::string& line) -> std::optional<std::string> {
       return scoring::kidsRoundupPoints(text::trim(v), text::trim(logline::col(line, 27, 13)),
                                         app.mod<lookup::Lookup>().settings().bonusStation181);
     }},
};

// Writes the points the first row of `rows` for the contest gives `value`
// into the points columns of `line`.
template <std::size_t N>
void putPointsFrom(App& app, const PointsFromValue (&rows)[N], const std::string& value, std::string& line) {
  const std::string& cn = app.st.ContestNumber;
  for (const PointsFromValue& r : rows) {
    if (!r.contests.has(cn)) continue;
    const logedit::Field p = logedit::pointsField(cn);
    if (const auto points = r.points(app, value, line))
      logedit::putFieldFilled(line, p.from, p.width, text::left(*points, p.width), true);
    return;
  }
}

// The points the save gives the QSO of `line` by the locator the line keeps,
// into its points columns: a corrected locator and an added line carry the
// points the same QSO typed gets ("" where the locator is none).
void putDistancePoints(App& app, std::string& line) {
  if (const auto d = scoring::savedDistance(app, line)) scoring::putSavedDistance(app, line, *d, false);
}

// The contests whose multiplier is the prefix of the call: a change of the
// call re-checks it.
bool prefixByCall(App& app) {
  const std::string& cn = app.st.ContestNumber;
  return kPrefixMultCalls.has(cn) || (cn == "81" && app.mod<lookup::Lookup>().OwnContinent == "OC");
}

// What a corrected call brings to the columns where the line keeps what the
// save's look-up gave the old call: the value the look-up gives the new call,
// as the save would have written it. Each rule leaves a value the operator
// typed as it stands, and says what the editor judges again.
enum class Retaken { Nothing, Written, Multiplier };
// The corrected call, and what the save's look-up gives each call for the
// QSO of the line (call_lookup.h).
struct CallChange {
  const std::string& oldCall;
  const std::string& newCall;
  logedit::CallLookUp before, now;
};
struct LookUpOfCall {
  const char* name;
  bool (*applies)(App& app);
  Retaken (*retake)(App& app, std::string& line, const CallChange& c);
};

// Writes `v` over field `f` of `line` as the save writes it: padded to the
// field where the line goes on past it; where the field ends the line (the
// save writes it unpadded there, with the blanks of its layout after it),
// unpadded, followed by the blanks the line had after the old value. False
// when it does not fit.
bool putAsSaved(std::string& line, const logedit::Field& f, const std::string& v) {
  if (static_cast<int>(v.size()) > f.width) return false;
  const auto start = static_cast<std::size_t>(f.from - 1);
  if (line.size() > start + static_cast<std::size_t>(f.width)) {
    logedit::putField(line, f.from, f.width, v, true);
    return true;
  }
  const std::string was = line.size() > start ? line.substr(start) : std::string();
  const auto end = was.find_last_not_of(' ');
  const std::string after = end == std::string::npos ? std::string() : was.substr(end + 1);
  line = text::padRight(line.substr(0, std::min(start, line.size())), static_cast<long>(start)) + v + after;
  return true;
}

// A DX station's country the save keeps as the exchange over the number it
// sent (dx_numbers.h): the line's number is what the operator typed, and the
// save's rule for the new call decides again what the exchange and the extra
// column keep (the number itself as the exchange where the new call is a W
// or VE station's).
Retaken retakeDxCountry(App& app, std::string& line, const CallChange& c) {
  const std::string &oldCall = c.oldCall, &newCall = c.newCall;
  const std::string& cn = app.st.ContestNumber;
  auto& lk = app.mod<lookup::Lookup>();
  const logedit::Field m = logedit::multField(cn);
  const std::string exchange = logline::colTrim(line, m.from, m.width);
  const std::string extra = logline::colTrim(line, save::kDxNumberColumn, save::kDxNumberWidth);
  std::string typed;
  if (const auto was = save::dxNumberOverCountry(lk, cn, oldCall, extra); was && was->country == exchange)
    typed = extra;
  else if (!save::dxNumberOverCountry(lk, cn, oldCall, exchange))
    typed = exchange;
  if (typed.empty()) return Retaken::Nothing;
  const auto now = save::dxNumberOverCountry(lk, cn, newCall, typed);
  const std::string mult = now ? now->country : typed;
  const std::string number = now ? now->number : (typed == extra ? "" : extra);
  if (mult == exchange && number == extra) return Retaken::Nothing;
  if (static_cast<int>(mult.size()) > m.width) return Retaken::Nothing;
  logedit::putField(line, m.from, m.width, mult, true);
  logedit::putFieldFilled(line, save::kDxNumberColumn, save::kDxNumberWidth, number, true);
  return mult == exchange ? Retaken::Written : Retaken::Multiplier;
}

// The contests whose look-up writes the entity without its "!" mark, where
// no other line of the log shows the form.
constexpr ContestSet kBareEntity = "80";
// The contests whose multiplier columns keep the entity as no multiplier
// the editor judges: the save writes no mark for it.
constexpr ContestSet kEntityNotJudged = "182";

// The look-up's entity prefix of a DX station, or the call area it fills in
// where the contest counts the entity's call areas ("W1", "JA2"), in the
// form the line keeps it: as the look-up gives it ("PA!"), without its "!"
// mark, or starred. The columns are the multiplier's, those after it where
// the save writes a box's text, and the extra column (where it is no band
// tag). A W or VE station whose areas do not count, and KL7 and KH6 with
// their own exchange, are left as they stand: what the line keeps for them
// is typed or a form of their own.
Retaken retakeEntity(App& app, std::string& line, const CallChange& c) {
  const std::string &oldCall = c.oldCall, &newCall = c.newCall;
  const std::string& cn = app.st.ContestNumber;
  // The call area where the contest counts the entity's areas ("W1",
  // "JA2"), else the entity.
  auto filled = [&](const std::string& call) {
    const std::string e = checks::lookedUpEntity(app, call);
    const std::string area = lookup::countedCallArea(cn, app.mod<lookup::Lookup>().OwnContinent, e, call);
    if (!area.empty()) return area;
    return e.empty() || prefixIn(e, {"W", "VE", "KL7", "KH6"}) ? std::string() : e;
  };
  const std::string before = filled(oldCall), now = filled(newCall);
  if (before.empty() || now.empty() || before == now) return Retaken::Nothing;
  using Form = std::string (*)(const std::string&);
  static constexpr Form kForms[] = {
      [](const std::string& e) { return e; },
      [](const std::string& e) { return e.back() == '!' ? e.substr(0, e.size() - 1) : e; },
      [](const std::string& e) { return "*" + e; },
  };
  const logedit::Field mult = logedit::multField(cn);
  // An entity with no "!" mark reads the same in both first forms: the
  // form is the one another line of the log keeps for an entity with it.
  auto formByLog = [&](const logedit::Field& f) -> std::size_t {
    const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
    for (int i = 3; i <= app.st.LastLogLine; ++i) {
      if (i == edited) continue;
      const std::string& l = app.st.LogLines[static_cast<std::size_t>(i)];
      const std::string held = logline::colTrim(l, f.from, f.width);
      if (held.empty()) continue;
      if (held.back() == '!') return 0;
      const std::string e = checks::lookedUpEntity(app, logline::call(l));
      if (e.size() >= 2 && e.back() == '!' && held == kForms[1](e)) return 1;
    }
    return kBareEntity.has(cn) ? 1 : 0;
  };
  std::vector<logedit::Field> at{mult, {65, 7}};
  if (!app.mod<checks::EditChecks>().keepsBandTags()) at.push_back({76, 4});
  Retaken got = Retaken::Nothing;
  for (const logedit::Field& f : at) {
    const bool overlaps = f.from < mult.from + mult.width && mult.from < f.from + f.width;
    if (f.from != mult.from && overlaps) continue;
    const std::string was = logline::colTrim(line, f.from, f.width);
    for (std::size_t k = 0; k < std::size(kForms); ++k) {
      if (was != kForms[k](before)) continue;
      if (k == 0 && before.back() != '!') k = formByLog(f);
      const std::string v = kForms[k](now);
      if (static_cast<int>(v.size()) > f.width) break;
      // A value the line ends with is written as the save writes it there:
      // unpadded.
      const auto start = static_cast<std::size_t>(f.from - 1);
      if (line.size() < start + static_cast<std::size_t>(f.width)) line = line.substr(0, start) + v;
      else logedit::putField(line, f.from, f.width, v, true);
      const bool judged = f.from == mult.from && !kEntityNotJudged.has(cn);
      got = std::max(got, judged ? Retaken::Multiplier : Retaken::Written);
      break;
    }
  }
  return got;
}

// The call's prefix the save fills in as the exchange: that of the new call
// where the line keeps the old call's. Where the save's rule gives a call
// no prefix (a station outside Asia, worked from outside Asia, in the All
// Asian contest), the column is emptied.
Retaken retakePrefix(App& app, std::string& line, const CallChange& c) {
  const std::string& cn = app.st.ContestNumber;
  auto& lk = app.mod<lookup::Lookup>();
  const logedit::Field m = logedit::multField(cn);
  auto prefix = [&](const std::string& call) {
    if (cn == "161" && lk.OwnContinent != "AS" && !checks::isCallOnContinent(lk, call, "AS")) return std::string();
    return checks::callPrefixOf(call);
  };
  const std::string before = prefix(c.oldCall), now = prefix(c.newCall);
  if (before.empty() || before == now || logline::colTrim(line, m.from, m.width) != before ||
      static_cast<int>(now.size()) > m.width)
    return Retaken::Nothing;
  logedit::putField(line, m.from, m.width, now, true);
  return Retaken::Multiplier;
}
// The contests whose save writes the call's prefix as the exchange.
constexpr ContestSet kPrefixExchange = "128 161";

// A box the look-up fills for the call (the call's prefix, its area's
// digit, the entity's tag): the columns that keep what it filled for the old
// call take what it fills for the new one. The columns are the multiplier's
// and the extra column (where it is no band tag).
Retaken retakeFill(App& app, std::string& line, const CallChange& c) {
  if (!c.before.done || !c.now.done) return Retaken::Nothing;
  const logedit::Field mult = logedit::multField(app.st.ContestNumber);
  std::vector<logedit::Field> at{mult};
  if (!app.mod<checks::EditChecks>().keepsBandTags()) at.push_back({76, 4});
  Retaken got = Retaken::Nothing;
  for (const logedit::Field& f : at) {
    const std::string held = logline::colTrim(line, f.from, f.width);
    if (held.empty()) continue;
    for (const auto& [was, now] : {std::pair{&c.before.exchange, &c.now.exchange}, {&c.before.dxser, &c.now.dxser},
                                   {&c.before.handed, &c.now.handed}}) {
      // Where the look-up fills nothing for the new call, the box takes what
      // the operator types: the line keeps its value.
      if (held != text::trim(*was) || text::trim(*now) == held || text::trim(*now).empty()) continue;
      if (!putAsSaved(line, f, text::trim(*now))) break;
      got = std::max(got, f.from == mult.from ? Retaken::Multiplier : Retaken::Written);
      break;
    }
  }
  return got;
}

// The points the save gives a QSO by the two stations' countries, where the
// line keeps those of the old call's country.
Retaken retakeCountryPair(App& app, std::string& line, const CallChange& c) {
  const std::string& cn = app.st.ContestNumber;
  const std::string& own = app.st.StationSetup[kStationPrefix];
  auto& lk = app.mod<lookup::Lookup>();
  const auto before = scoring::countryPairPoints(cn, own, lk.EntityOfCall(c.oldCall));
  const auto now = scoring::countryPairPoints(cn, own, lk.EntityOfCall(c.newCall));
  const logedit::Field p = logedit::pointsField(cn);
  if (!before || !now || *before == *now || logline::colTrim(line, p.from, p.width) != *before) return Retaken::Nothing;
  return putAsSaved(line, p, *now) ? Retaken::Written : Retaken::Nothing;
}

// The points the save's look-up gives the call, where the line keeps those
// it gave the old call. Points the line holds from elsewhere (typed, or
// given by the exchange) stay.
Retaken retakePoints(App& app, std::string& line, const CallChange& c) {
  const logedit::Field p = logedit::pointsField(app.st.ContestNumber);
  const std::string held = logline::colTrim(line, p.from, p.width);
  const std::string now = text::trim(c.now.points);
  if (!c.before.done || !c.now.done || text::trim(c.before.points) != held || now == held) return Retaken::Nothing;
  // The points box's text as the save writes it: at the line's end as it
  // stands (with the blank a rule leaves after it), else in its columns.
  const std::string box = c.now.points.substr(c.now.points.find_first_not_of(' '));
  return putAsSaved(line, p, text::left(box, p.width)) ? Retaken::Written : Retaken::Nothing;
}

// The contests whose points the order of the log decides (a bonus for the
// log's first QSO with each district and entity): the editor rescores them
// from the log, the look-up's points are not theirs.
constexpr ContestSet kPointsByTheLogsOrder = "205";

// The contests whose multiplier the worked station's country decides, as
// well as the exchange: only a QSO between two European stations (51), a
// European country (114), a SEANET entity (182).
constexpr ContestSet kMarkByCountry = "51 114 182";

const LookUpOfCall kLookUpOfCall[] = {
    {"a DX station's country over its number",
     [](App& app) { return save::kDxNumberContests.has(app.st.ContestNumber); }, retakeDxCountry},
    {"the entity's tag on its band's first QSO", [](App&) { return true; },
     [](App& app, std::string&, const CallChange& c) {
       return app.mod<checks::EditChecks>().retagCall(c.oldCall, c.newCall) ? Retaken::Written : Retaken::Nothing;
     }},
    {"the entity's prefix or call area the look-up fills in", [](App&) { return true; }, retakeEntity},
    {"the call's prefix the save fills in", [](App& app) { return kPrefixExchange.has(app.st.ContestNumber); },
     retakePrefix},
    {"a box the look-up fills for the call", [](App&) { return true; }, retakeFill},
    {"the points the look-up gives the call",
     [](App& app) { return !kPointsByTheLogsOrder.has(app.st.ContestNumber); }, retakePoints},
    {"the points by the two stations' countries", [](App&) { return true; }, retakeCountryPair},
};

// A DX tag in the form its columns keep: a locator in its letter cases, a
// serial with the leading zeros of the save.
std::string tagForm(const logedit::DXTagLayout& tag, const std::string& t) {
  using Form = logedit::DXTagLayout::Form;
  if (tag.form == Form::Locator) return logedit::locatorForm(t);
  if (tag.form == Form::Digits) return save::serialDigits(text::trim(t), tag.writeLen);
  return t;
}

// The first of bands 1 to 23 named `band`, or 0.
int bandSlot(const State& st, const std::string& band) {
  for (int i = 1; i <= 23; ++i)
    if (st.BandNames[static_cast<std::size_t>(i)] == band) return i;
  return 0;
}

}  // namespace

frmChange::frmChange(App& a) : plat::Form(a.p, "frmChange"), app(a) {
  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  Unload = [this] { Form_Unload(); };
  QChange.Click = [this] { QChange_Click(); };
  QChange.KeyDown = [this](int& k, int shift) { QChange_KeyDown(k, shift); };
  QChange.KeyPress = [this](int& k) { QChange_KeyPress(k); };
  QChange.KeyUp = [this](int& k, int shift) { QChange_KeyUp(k, shift); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  cRefresh.Click = [this] { cRefresh_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  mExitNoSave.Click = [this] { mExitNoSave_Click(); };
  mEdithelp.Click = [this] { mEdithelp_Click(); };
  cmdAdd.Click = [this] { cmdAdd_Click(); };
  Add3.Click = [this] { Add3_Click(); };
  cmdAccept.Click = [this] { cmdAccept_Click(); };
  cmdDel.Click = [this] { cmdDel_Click(); };
  tBand.KeyPress = [this](int& k) { tBand_KeyPress(k); };
  tMode.KeyPress = [this](int& k) { tMode_KeyPress(k); };
  tDate.KeyPress = [this](int& k) { tDate_KeyPress(k); };
  tTime.KeyPress = [this](int& k) { tTime_KeyPress(k); };
  tCall.KeyPress = [this](int& k) { tCall_KeyPress(k); };
  tRST.KeyPress = [this](int& k) { tRST_KeyPress(k); };
  tPoints.KeyPress = [this](int& k) { tPoints_KeyPress(k); };
  tGrid.KeyPress = [this](int& k) { tGrid_KeyPress(k); };
  DXTag.KeyPress = [this](int& k) { DXTag_KeyPress(k); };
  Grid09.KeyPress = [this](int& k) { Grid09_KeyPress(k); };
  Grid2.KeyPress = [this](int& k) { Grid2_KeyPress(k); };
  tSent.KeyPress = [this](int& k) { tSent_KeyPress(k); };
  // Each box's caption, and whether a change of its text shows the notice.
  const struct {
    plat::ComboBox* box;
    plat::Label* caption;
    bool notice;
  } boxes[] = {{&tBand, &Label1, true},    {&tMode, &Label7, false},   {&tDate, &Label9, false},
               {&tTime, &Label2, true},    {&tCall, &Label3, true},    {&tRST, &Label8, false},
               {&tGrid, &Label4, true},    {&tPoints, &Label10, false}, {&DXTag, &Label11, true},
               {&Grid09, &Label13, true},  {&Grid2, &Label12, true},    {&tSent, &Label15, true}};
  for (const auto& b : boxes) {
    plat::Label* cap = b.caption;
    b.box->GotFocus = [this, cap] { focusCaption(*cap); };
    if (b.notice) b.box->Change = [this] { changeNotice(); };
  }
}

void frmChange::design() {
  using namespace plat;
  setCaption(" Edit LOG File");
  place(*this, 0, 0, 11520, 7200);
  const Font courier{"Courier New", 9, true};
  QChange.setFont(courier);
  QChange.setToolTip(" Click a QSO to edit - you must hit <Enter> at each change input ");
  place(QChange, 120, 120, 11160, 3900);
  // One column per field: its caption above its box, both the box's width,
  // so no caption reaches over the next column.
  struct ColumnDesign {
    ComboBox* box;
    const char* text;
    Label* label;
    const char* caption;
    int left, width;
    bool captionShown;
  };
  const ColumnDesign columns[] = {
      {&tBand, "band", &Label1, "Band", 120, 735, true},
      {&tMode, "mode", &Label7, "Mode", 900, 615, true},
      {&tDate, "date", &Label9, "UTC Date", 1560, 1095, true},
      {&tTime, "time", &Label2, "UTC Time", 2700, 855, true},
      {&tCall, "call", &Label3, "Call Sign", 3600, 1455, true},
      {&tRST, "rst", &Label8, "Report", 5100, 1215, true},
      {&tGrid, "grid", &Label4, "Multiplier", 6360, kGridWidth, true},
      {&tPoints, "points", &Label10, "Points", 7380, 735, true},
      {&DXTag, "dx", &Label11, "DX tag", 8160, 855, false},
      {&Grid09, "grid", &Label13, "Grid", 9060, 855, false},
      {&Grid2, "grid2", &Label12, "Other", 9960, 1455, false},
      // In the place of the non-contest log's locator, which sends no serial.
      {&tSent, "sent", &Label15, "Sent#", 9060, 855, false},
  };
  for (const auto& c : columns) {
    c.box->setComboStyle(ComboStyle::Simple);
    c.box->setBackColor(colour::lightYellow);
    c.box->setText(c.text);
    c.box->setVisible(false);
    place(*c.box, c.left, 4560, c.width, 315);
    c.label->setCaption(c.caption);
    c.label->setForeColor(colour::green);
    c.label->setVisible(c.captionShown);
    place(*c.label, c.left, 4260, c.width, 255);
  }
  for (ComboBox* c : {&DXTag, &Grid09}) {
    c->clear();
    c->addItem("DX");
    c->addItem("");
  }
  Dupe.setCaption("");
  Dupe.setBackColor(colour::yellow);
  Dupe.setVisible(false);
  place(Dupe, 120, 4980, 7000, 255);
  Label5.setCaption("Click on a QSO to make changes");
  Label6.setCaption("or - Click on QSO to follow added QSO");
  Label14.setCaption("This edit form has limited duping and re-scoring capability");
  place(Label5, 120, 5280, 5000, 240);
  place(Label6, 120, 5520, 5000, 240);
  place(Label14, 120, 5760, 6000, 240);
  Add3.setFont(courier);
  Add3.setVisible(false);
  place(Add3, 120, 5280, 11160, 700);
  struct ButtonDesign {
    CommandButton* b;
    const char* caption;
    int left, top;
    bool enabled, shown;
  };
  const ButtonDesign buttons[] = {
      {&cmdAdd, "Add QSO", 120, 6120, false, true},       {&cmdAccept, "Accept Add", 1560, 6120, true, false},
      {&cmdDel, "Delete QSO", 3000, 6120, false, true},   {&cmdSave, "Save Changes", 4440, 6120, false, true},
      {&cmdExit, "Exit, no changes", 5880, 6120, true, true}, {&Command1, "Search", 7320, 6120, true, true},
      {&Command2, "Next Call", 8760, 6120, false, true},  {&Command3, "Goto last edited line", 120, 6600, false, true},
      {&Command4, "Refresh / Reset", 2280, 6600, true, true}, {&cRefresh, "Dummy Refresh", 4440, 6600, true, false},
  };
  for (const auto& b : buttons) {
    b.b->setCaption(b.caption);
    b.b->setEnabled(b.enabled);
    b.b->setVisible(b.shown);
    // The exit button's caption is the row's longest: it takes the row's
    // gap before the next button.
    const int width = b.b == &Command3 ? 2040 : b.b == &cmdExit ? 1425 : 1335;
    place(*b.b, b.left, b.top, width, 375);
  }
  for (CommandButton* b : {&cmdSave, &cmdExit})
    b->setToolTip(" Hint: use upper-right X to close without saving changes ");
  Command4.setToolTip(" Refreshes the QSOs window as necessary ");
  mExitNoSave.setCaption("Exit without Saving");
  mEdithelp.setCaption("Help on Editing");
}

logedit::Editor& frmChange::ed() { return app.mod<logedit::Editor>(); }
std::string& frmChange::line() { return app.st.LogLines[app.mod<logedit::LogEdit>().EditLineIndex]; }

// ---- opening, reset and refill ---------------------------------------------

void frmChange::Form_Load() {
  // Centred on the screen at every opening.
  auto& ws = platform().ws;
  move((ws.screenWidth() - width()) / 2, (ws.screenHeight() - height()) / 2);
  app.st.WorkFields[12].clear();
}

void frmChange::Form_Activate() { Command4_Click(); }

void frmChange::Form_Unload() {
  // Left without "Save Changes": the log in memory goes back to the log as
  // last saved, and the main window redraws from it.
  auto& e = ed();
  e.EditorState = 0;
  if (!e.dirty()) return;
  e.undoChanges();
  app.st.WorkFields[kWorkRefresh] = "Refresh";
}

void frmChange::applyCaptions(int when) {
  const std::string& cn = app.st.ContestNumber;
  const std::string& own = app.st.StationSetup[kStationPrefix];
  for (const auto& r : kCaptionRows) {
    if (static_cast<int>(r.when) != when || r.contests.has(cn) == r.except) continue;
    if (r.test && !r.test(own)) continue;
    plat::Label* l = r.cap == Cap::Mult     ? &Label4
                     : r.cap == Cap::Report ? &Label8
                     : r.cap == Cap::Call   ? &Label3
                     : r.cap == Cap::Points ? &Label10
                                            : &Label12;
    l->setCaption(r.value);
  }
}

void frmChange::open() {
  State& st = app.st;
  auto& e = ed();
  auto& view = app.mod<logedit::LogView>();
  // The safety copy first: without it the editor does not open.
  if (!view.copyLog(st.Bu1FileName, "The log editor was not opened.")) {
    unload();
    return;
  }
  Command2.setEnabled(false);
  Add3.clear();
  QChange.clear();
  for (int i = 3; i <= st.LastLogLine; ++i) QChange.addItem(st.LogLines[i]);
  cmdExit.setVisible(true);
  applyCaptions(static_cast<int>(When::Opening));
  Label12.setVisible(false);
  Grid2.setVisible(false);
  DXTag.setVisible(false);
  for (int i = 0; i <= 10; ++i) st.WorkFields[static_cast<std::size_t>(i)].clear();
  if (!e.dirty()) e.markSaved();
  if (kNotePadContests.has(st.ContestNumber)) {
    unload();
    app.msgBox(std::string("This in not an error message.") + kCRLF + kCRLF +
                   "A non-standard log format is used in this contest." + kCRLF +
                   "Either `name` is used instead of RST/number or" + kCRLF +
                   "other format is used - so the editor doesn`t work." + kCRLF + kCRLF +
                   "Use NotePad or other editor and maintain format," + kCRLF +
                   "and the columns with <Spaces> not <Tabs>.",
               plat::mb::Information, " Use NotePad...");
    return;
  }
  show();
  // The list takes the keys at once: the operator walks it to a line.
  focusTo(QChange);
}

void frmChange::refill() {
  State& st = app.st;
  QChange.clear();
  for (int i = 3; i <= st.LastLogLine; ++i) QChange.addItem(st.LogLines[i]);
}

void frmChange::clearChoice() {
  Command2.setEnabled(false);
  // Emptying the boxes shows the change notice; the message line is hidden
  // after it.
  for (plat::ComboBox* b : {&tBand, &tCall, &tGrid, &tTime}) b->setText("");
  Dupe.setVisible(false);
  ClearInputBoxes();
  cmdAccept.setVisible(false);
  Add3.setVisible(false);
  cmdAdd.setEnabled(false);
  cmdDel.setEnabled(false);
  ed().EditorState = 0;
}

void frmChange::cRefresh_Click() {
  clearChoice();
  refill();
}

void frmChange::Command4_Click() {
  clearChoice();
  applyCaptions(static_cast<int>(When::Reset));
  app.p.doEvents();
  refill();
}

void frmChange::ClearInputBoxes() {
  for (plat::ComboBox* b :
       {&tBand, &tMode, &tDate, &tTime, &tCall, &tGrid, &tRST, &tPoints, &Grid2, &DXTag, &Grid09, &tSent})
    b->setVisible(false);
}

void frmChange::ReFill(int) {
  cRefresh_Click();
  Command4.setVisible(true);
  backToList();
}

// ---- selection and split ---------------------------------------------------

void frmChange::focusTo(plat::Control& c) {
  try {
    c.setFocus();
  } catch (const plat::RuntimeError&) {
  }
}

// A list box takes its keys as a pick of the line the key moves to, which
// runs its Click: a key that moves the selection must not open the line
// (Down would open the next line and take the focus out of the list, so
// that no line further down could be reached by keys). The moving keys, and
// Enter and Space on their way to the line they pick, only move the
// selection; Enter then opens the selected line, and a click of the mouse
// opens the line clicked.
namespace {
bool movesInList(int keyCode) {
  using namespace plat::key;
  for (int k : {Up, Down, Left, Right, PageUp, PageDown, Home, End, Return, Space})
    if (keyCode == k) return true;
  return false;
}
}  // namespace

void frmChange::QChange_KeyDown(int& keyCode, int shift) {
  if (!(shift & (plat::key::CtrlMask | plat::key::AltMask)) && movesInList(keyCode)) movedByKey_ = true;
}

void frmChange::QChange_KeyPress(int& keyAscii) {
  if (keyAscii != kEnter) return;
  keyAscii = 0;
  movedByKey_ = false;
  QChange_Click();
}

void frmChange::QChange_KeyUp(int&, int) { movedByKey_ = false; }

void frmChange::backToList() {
  const int idx = app.mod<logedit::LogEdit>().EditLineIndex - 3;
  if (idx >= 0 && idx < QChange.listCount()) {
    movedByKey_ = true;
    QChange.setListIndex(idx);
    movedByKey_ = false;
  }
  focusTo(QChange);
}

void frmChange::QChange_Click() {
  if (movedByKey_) {
    movedByKey_ = false;
    return;
  }
  State& st = app.st;
  auto& e = ed();
  auto& le = app.mod<logedit::LogEdit>();
  const std::string& cn = st.ContestNumber;
  const int idx = QChange.listIndex();
  if (idx < 0) return;
  if (e.EditorState == 1) {
    cmdDel.setEnabled(false);
    const int E = le.EditLineIndex;
    if (E >= 2) {
      Add3.setVisible(true);
      Add3.clear();
      for (int i = E - 1; i <= E + 1; ++i) Add3.addItem(i <= st.LastLogLine ? st.LogLines[i] : "");
      for (plat::ComboBox* b : {&tTime, &tCall, &tBand, &tGrid}) b->setText("");
      focusTo(tBand);
    }
    return;
  }
  const std::string l = QChange.list(idx);
  tGrid.setWidth(kGridWidth);
  Label4.setWidth(kGridWidth);
  ClearInputBoxes();
  tGrid.setVisible(true);
  Grid2.setVisible(false);
  logedit::SplitFields f = logedit::splitLine(cn, l);
  tBand.setText(f.band);
  tMode.setText(f.mode);
  tDate.setText(f.date);
  tTime.setText(f.time);
  tCall.setText(f.call);
  tRST.setText(f.rst);
  tGrid.setText(f.grid);
  tPoints.setText(f.points);
  Grid2.setText(f.grid2);
  DXTag.setText("");
  const logedit::DXTagLayout tag = logedit::dxTag(cn, st.StationSetup[kStationPrefix], l);
  if (tag.shown) {
    DXTag.setText(tag.read);
    DXTag.setVisible(true);
    Label11.setVisible(!tag.caption.empty());
    if (!tag.caption.empty()) Label11.setCaption(tag.caption);
  } else {
    Label11.setVisible(false);
  }
  if (cn == "09") {
    Grid09.setText("");
    Grid09.setText(f.grid09);
    Grid09.setVisible(true);
    Label13.setVisible(true);
    Grid2.setVisible(true);
    Label12.setVisible(true);
  } else {
    Grid09.setVisible(false);
    Label13.setVisible(false);
  }
  if (cn == "19") {
    Grid2.setVisible(true);
    Label12.setVisible(true);
  }
  // The serial this station sent, where the line keeps one: the sponsor's
  // file takes it from the line.
  const logedit::SentSerialField sent = logedit::sentSerialField(cn);
  const bool sends = sent.field.width > 0;
  tSent.setText(sends ? text::trim(logline::col(l, sent.field.from, sent.field.width)) : "");
  tSent.setVisible(sends);
  Label15.setVisible(sends);
  if (cn == "85") {
    tGrid.setWidth(kWideGridWidth);
    Label4.setWidth(kWideGridWidth);
  }
  tRST.setEnabled(!kFixedReport.has(cn));
  applyCaptions(static_cast<int>(When::Selection));
  le.EditLineIndex = idx + 3;
  Command3.setEnabled(true);
  for (plat::ComboBox* b : {&tRST, &tTime, &tBand, &tCall, &tMode, &tDate}) b->setVisible(true);
  const bool noPoints = kNoPointsBox.has(cn);
  tPoints.setVisible(!noPoints);
  Label10.setVisible(!noPoints);
  for (plat::Label* h : {&Label5, &Label6, &Label14}) h->setVisible(false);
  focusTo(tCall);
  cmdDel.setEnabled(true);
  cmdAdd.setEnabled(true);
}

void frmChange::selectItem(int index) {
  if (index < 0 || index >= QChange.listCount()) return;
  if (QChange.listIndex() == index) QChange_Click();
  else QChange.setListIndex(index);
}

// ---- the edit-box protocol -------------------------------------------------

void frmChange::focusCaption(plat::Label& own) {
  for (plat::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12,
                         &Label13, &Label15})
    l->setForeColor(l == &own ? plat::colour::red : plat::colour::green);
}

void frmChange::changeNotice() {
  Dupe.setCaption(logedit::kChangeNotice);
  Dupe.setVisible(true);
}

void frmChange::edited() {
  cmdSave.setEnabled(true);
  cmdExit.setEnabled(false);
  ed().changed();
}

void frmChange::showAccept(int lastSlot) {
  const auto& fe = ed().FieldEntered;
  bool v = false;
  for (int i = 0; i <= lastSlot; ++i) v = fe[static_cast<std::size_t>(i)];
  cmdAccept.setVisible(v);
}

void frmChange::writeListener(int col, int width, const std::string& t) {
  logedit::putField(line(), col, width, text::left(t, width), true);
  edited();
  cRefresh_Click();
  backToList();
}

void frmChange::handOver(int slot, const std::string& v, int acceptUpTo, plat::Control* next) {
  auto& e = ed();
  app.st.WorkFields[static_cast<std::size_t>(slot)] = v;
  e.FieldEntered[static_cast<std::size_t>(slot)] = true;
  showAccept(acceptUpTo);
  if (next) focusTo(*next);
}

void frmChange::writeField(int slot, int col, int width, const std::string& v, bool padded) {
  // A field at the line's end (the points of some contests) may take more
  // characters than the line has left: the line is lengthened for it.
  if (static_cast<int>(line().size()) < col + static_cast<int>(v.size()) - 1)
    logedit::putFieldFilled(line(), col, width, v, padded);
  else
    logedit::putField(line(), col, width, v, padded);
  ed().FieldEntered[static_cast<std::size_t>(slot)] = true;
  edited();
}

// ---- search, save, exit, help ----------------------------------------------

bool frmChange::found(int i) const {
  return text::rtrim(logline::col(app.st.LogLines[static_cast<std::size_t>(i)], 27, 12)) == app.mod<logedit::Editor>().SearchCall;
}

void frmChange::Command1_Click() {
  auto& e = ed();
  e.EditorState = 0;
  e.SearchAt = 0;
  auto answer = app.p.dialogs.inputBox("Enter Call to search for", "", "");
  if (!answer || answer->empty()) return;
  e.SearchCall = text::ucase(*answer);
  for (int i = 3; i <= app.st.LastLogLine; ++i) {
    if (!found(i)) continue;
    selectItem(i - 3);
    Command2.setEnabled(true);
    return;
  }
  Command2.setEnabled(false);
  app.msgBox(e.SearchCall + " not found", plat::mb::OKOnly);
}

void frmChange::Command2_Click() {
  auto& e = ed();
  for (int i = std::max(3, e.SearchAt + 1); i <= app.st.LastLogLine; ++i) {
    if (!found(i)) continue;
    selectItem(i - 3);
    e.SearchAt = i;
    return;
  }
  e.SearchAt = 0;
  Command2.setEnabled(false);
  app.msgBox("Call not found", plat::mb::OKOnly);
}

void frmChange::Command3_Click() {
  const int E = app.mod<logedit::LogEdit>().EditLineIndex;
  if (E != 0) selectItem(E - 3);
}

void frmChange::cmdSave_Click() {
  State& st = app.st;
  if (!app.mod<contests::LogOpen>().mayRewriteLog()) return;
  auto& view = app.mod<logedit::LogView>();
  bool changed = false;
  if (!view.rewriteLog(view.logLines(st.LastLogLine), "The changes are kept in the editor: save them again.",
                       "The changes made in the editor were not saved: make them again once the log is read.",
                       &changed)) {
    if (!changed) return;
    // The editor's lines are those of the file as it was: it closes (its
    // changes undone) before the log is read again.
    unload();
    view.reopenLog();
    return;
  }
  ed().markSaved();
  cRefresh_Click();
  cmdExit.setEnabled(true);
  cmdExit.setCaption("Done");
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Dupe, &Add3, &tTime, &tCall, &tGrid, &tBand, &cmdAccept})
    c->setVisible(false);
  cmdSave.setEnabled(false);
}

void frmChange::cmdExit_Click() {
  cRefresh_Click();
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Add3, &tTime, &tCall, &tGrid, &tBand, &cmdAccept, &Dupe})
    c->setVisible(false);
  cmdAdd.setEnabled(false);
  cmdDel.setEnabled(false);
  for (plat::Label* h : {&Label5, &Label6, &Label14}) h->setVisible(true);
  app.st.WorkFields[kWorkRefresh] = "Refresh";
  unload();
  MainForm& m = app.main();
  m.show();
  focusTo(m.CallSign);
  ed().EditorState = 0;
}

void frmChange::mExitNoSave_Click() { unload(); }

void frmChange::mEdithelp_Click() {
  try {
    app.p.system.showHelp(app.dataFile("Contests.hlp"), shell::kHelpKey, 0, "Edit LOG file");
  } catch (...) {
    // Help that cannot be shown is no error of the editor.
  }
}

// ---- adding and deleting ---------------------------------------------------

void frmChange::cmdAdd_Click() {
  State& st = app.st;
  auto& e = ed();
  app.msgBox(std::string("Adding QSOs should only be done post contest. Since the") + kCRLF +
                 "`Add QSO` function does not work for all fields in all contests," + kCRLF +
                 "it would be best to add QSOs using NOTEPAD. Copy a QSO" + kCRLF +
                 "line, then insert it - this maintains columns and formats." + kCRLF + kCRLF +
                 "Just in case, save a copy of your log before editing." + kCRLF +
                 "Edit as necessary and re-save changes. Re-load the logfile." + kCRLF + kCRLF +
                 "Use <Spaces> not <Tabs> between columns.",
             plat::mb::Exclamation, " Adding QSOs...");
  Command2.setEnabled(false);
  cmdDel.setEnabled(false);
  e.EditorState = 1;
  // Every add starts from nothing entered: no value of an earlier add counts.
  e.FieldEntered.fill(false);
  for (int i = 0; i <= logedit::kSentSerialSlot; ++i) st.WorkFields[static_cast<std::size_t>(i)].clear();
  const int E = app.mod<logedit::LogEdit>().EditLineIndex;
  if (E < 2) return;
  Add3.setVisible(true);
  Add3.clear();
  for (int i = E - 1; i <= E + 1; ++i) Add3.addItem(i <= st.LastLogLine ? st.LogLines[i] : "");
  cmdAccept.setVisible(false);
  Dupe.setVisible(true);
  focusTo(tBand);
  app.p.doEvents();
  for (plat::ComboBox* b : {&tBand, &tMode, &DXTag, &tDate, &tTime, &tCall, &tRST, &tPoints, &tGrid, &tSent})
    b->setText("");
  const std::string& cn = st.ContestNumber;
  if (cn == "02") tBand.setText("10m");
  if (cn == "03") {
    tBand.setText("160m");
    tMode.setText("CW");
  }
  if (cn == "09")
    for (plat::Control* c : std::initializer_list<plat::Control*>{&DXTag, &Grid09, &tPoints}) c->setVisible(false);
  Dupe.setCaption("QSO with " + text::rtrim(logline::col(st.LogLines[E], 27, 12)) + " will follow the added QSO.");
  Dupe.setVisible(true);
}

void frmChange::Add3_Click() { focusTo(tBand); }

bool frmChange::addFull() { return app.st.LastLogLine >= kMaxLogLines; }

void frmChange::cmdAccept_Click() {
  auto& e = ed();
  // The sent serial, where the line keeps one, is the operator's as well:
  // the copied line's is another QSO's.
  const bool sends = logedit::sentSerialField(app.st.ContestNumber).field.width > 0;
  for (int i = 0; i <= logedit::kSentSerialSlot; ++i) {
    if (i > 5 && (i != logedit::kSentSerialSlot || !sends)) continue;
    if (e.FieldEntered[static_cast<std::size_t>(i)]) continue;
    app.msgBox(std::string("All entries must be <Entered> !") + kCRLF + "     Use <Enter> key...", plat::mb::OKOnly, "");
    return;
  }
  if (addFull()) {
    app.msgBox("The log holds 5000 QSOs, the most it can hold: no QSO was added.", plat::mb::Exclamation);
    return;
  }
  AddQSO();
  Dupe.setCaption("Changes were made to the LOG file !");
  Dupe.setVisible(true);
  cmdExit.setCaption("Done");
}

void frmChange::AddQSO() {
  State& st = app.st;
  auto& e = ed();
  const std::string& cn = st.ContestNumber;
  const int E = app.mod<logedit::LogEdit>().EditLineIndex;
  if (E < 3 || E > st.LastLogLine || addFull()) return;
  st.LastLogLine += 1;
  for (int i = st.LastLogLine; i > E; --i) st.LogLines[static_cast<std::size_t>(i)] = st.LogLines[static_cast<std::size_t>(i - 1)];
  e.changed(1);
  const std::string band = text::rtrim(st.WorkFields[0]);
  for (int i = 1; i <= 23; ++i)
    if (st.BandNames[static_cast<std::size_t>(i)] == band) {
      st.BandQSOs[static_cast<std::size_t>(i)] += 1;
      break;
    }
  cmdSave.setEnabled(true);
  cmdExit.setEnabled(false);
  std::string& l = st.LogLines[static_cast<std::size_t>(E)];
  auto& w = st.WorkFields;
  // Each handed-over value is written padded over its field's columns, the
  // columns the save keeps that field in and the editor's boxes read; the
  // line is filled with blanks to the field's end first, so no value is lost
  // on a short copied line. A field with no value keeps the copied line's
  // columns.
  const std::size_t copiedLength = l.size();
  auto put = [&](int slot, logedit::Field f, const std::string& v) {
    if (f.width > 0 && e.FieldEntered[static_cast<std::size_t>(slot)])
      logedit::putFieldFilled(l, f.from, f.width, text::left(v, f.width), true);
  };
  put(0, {1, 6}, text::rtrim(w[0]));
  put(4, {7, 4}, text::rtrim(w[4]));
  put(5, {11, 8}, w[5]);
  put(3, {21, 4}, w[3]);
  put(logedit::kSentSerialSlot, logedit::sentSerialField(cn).field, w[logedit::kSentSerialSlot]);
  put(1, logedit::callField(cn), text::rtrim(w[1]));
  std::string mult = multiplierKept(cn, text::rtrim(w[2]));
  // A DX station's number in the exchange, as the save keeps it: the
  // country as the exchange, the number in the extra column, unless the DX
  // tag box gave the extra column its own value.
  std::optional<save::DxNumberOverCountry> dx;
  if (e.FieldEntered[1] && e.FieldEntered[2] && !(e.FieldEntered[8] && !text::trim(w[8]).empty())) {
    dx = save::dxNumberOverCountry(app.mod<lookup::Lookup>(), cn, w[1], mult);
    if (dx) mult = dx->country;
  }
  put(2, logedit::multField(cn), mult);
  put(6, logedit::reportField(cn), text::rtrim(w[6]));
  if (cn == "09" || cn == "19") put(10, cn == "09" ? logedit::Field{63, 12} : logedit::Field{52, 24}, text::rtrim(w[10]));
  if (cn != "09") {
    put(7, logedit::pointsField(cn), text::trim(w[7]));
    // The points the save gives the added values, as for a correction.
    if (e.FieldEntered[2]) putPointsFrom(app, kPointsFromMult, mult, l);
    if (e.FieldEntered[6]) putPointsFrom(app, kPointsFromReport, text::rtrim(w[6]), l);
    const logedit::DXTagLayout tag = logedit::dxTag(cn, st.StationSetup[kStationPrefix], l);
    if (tag.shown) put(8, {tag.writeFrom, tag.writeLen}, text::trim(w[8]));
    putDistancePoints(app, l);
  }
  if (dx) logedit::putFieldFilled(l, save::kDxNumberColumn, save::kDxNumberWidth, dx->number, true);
  // The blanks a field's padding added past the copied line's end are no
  // part of the line.
  while (l.size() > copiedLength && l.back() == ' ') l.pop_back();
  app.mod<checks::EditChecks>().rescoreFirstOfLogBonus(E, "", false);
  cmdAdd.setEnabled(false);
  cmdAccept.setVisible(false);
  Add3.setVisible(false);
  e.EditorState = 0;
  cRefresh_Click();
  selectItem(E - 3);
  // The new line carries the mark of the QSO it was copied from, which is
  // not its own: its mark is decided as a change of its call (where the
  // call makes the multiplier) or of its multiplier decides it, from the
  // lines before it. It held no multiplier before.
  auto& checks = app.mod<checks::EditChecks>();
  checks.noteEdit(E, "");
  const std::string& next = st.LogLines[static_cast<std::size_t>(E + 1)];
  const std::string addedMark = logline::col(l, 65, 7), nextMark = logline::col(next, 65, 7);
  const int judged = checks.MarksJudged;
  if (prefixByCall(app)) checks.CkNewPrefix(tCall.text());
  else if (cn != "85") {
    // A value kept as a blank column is judged as typed: the box shows the
    // blank column.
    const std::string typed = text::trim(w[2]);
    recheckMultiplier(dx                                            ? dx->country
                      : e.FieldEntered[2] && savedAsBlank(cn, typed) ? typed
                                                                     : text::trim(tGrid.text()),
                      true);
  }
  // Where no re-check judged it, the added line still carries the mark of
  // the QSO it goes in front of. Of the same band, mode and exchange, it is
  // now the first QSO of that multiplier, and the QSO after it gives up the
  // mark, as in a log typed in this order.
  if (checks.MarksJudged == judged && !checks::kMarkNotByExchange.has(cn) && !checks::kNoMarkColumns.has(cn) &&
      !text::trim(nextMark).empty() && addedMark == nextMark &&
      logline::col(l, 65, 7) == addedMark && logline::col(next, 65, 7) == nextMark &&
      checks::sameBandModeExchange(l, next))
    logline::setCol(st.LogLines[static_cast<std::size_t>(E + 1)], 65, 7, "");
  checks.takeBandTag(E);
  cRefresh_Click();
  selectItem(E - 3);
}

void frmChange::cmdDel_Click() {
  State& st = app.st;
  const int E = app.mod<logedit::LogEdit>().EditLineIndex;
  if (E <= 0 || E < 3 || E > st.LastLogLine) return;
  Command2.setEnabled(false);
  const std::string l = st.LogLines[static_cast<std::size_t>(E)];
  const std::string band = text::rtrim(logline::col(l, 1, 5));
  std::string q = std::string("Are you sure you want to delete QSO:") + kCRLF + kCRLF + "   " +
                  text::rtrim(logline::col(l, 27, 12)) + "  on  " + band +
                  (text::endsWith(band, "m") ? " @ " : " MHz.  @ ") + logline::col(l, 21, 4) + " UTC";
  // Deleting is never the default: Enter alone keeps the QSO.
  if (app.msgBox(q, plat::mb::OKCancel | plat::mb::DefaultButton2, "Delete QSO !    Tovrik") != plat::mb::OK) return;
  const bool marked = app.mod<checks::EditChecks>().carriesMark(l);
  if (const int b = bandSlot(st, band)) {
    st.BandQSOs[static_cast<std::size_t>(b)] -= 1;
    if (marked) st.BandMults[static_cast<std::size_t>(b)] -= 1;
  }
  for (int i = E; i < st.LastLogLine; ++i) st.LogLines[static_cast<std::size_t>(i)] = st.LogLines[static_cast<std::size_t>(i + 1)];
  st.LogLines[static_cast<std::size_t>(st.LastLogLine)].clear();
  st.LastLogLine -= 1;
  // The multiplier of the deleted QSO stays in the log while a later QSO
  // holds it: the mark passes to the earliest of them.
  if (marked)
    if (const int heir = app.mod<checks::EditChecks>().passMark(0, l))
      if (const int b = bandSlot(st, text::rtrim(logline::col(st.LogLines[static_cast<std::size_t>(heir)], 1, 5))))
        st.BandMults[static_cast<std::size_t>(b)] += 1;
  app.mod<checks::EditChecks>().passBandTag(l);
  app.mod<checks::EditChecks>().judgeLaterFrom(E);
  app.mod<checks::EditChecks>().rescoreFirstOfLogBonus(E, l, true);
  ed().changed(-1);
  app.beep();
  cmdSave.setEnabled(true);
  cmdExit.setEnabled(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Add3, &tTime, &tCall, &tGrid, &tBand, &Dupe})
    c->setVisible(false);
  cmdDel.setEnabled(false);
  cmdAdd.setEnabled(false);
  cRefresh_Click();
  backToList();
}

// ---- the field editors ------------------------------------------------------

void frmChange::tBand_KeyPress(int& k) {
  if (!acting(k)) return;
  State& st = app.st;
  auto& e = ed();
  const bool anyText = kAnyBandText.has(st.ContestNumber);
  std::string t = anyText ? text::trim(tBand.text()) : text::lcase(tBand.text());
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"mmw", "MMW"}, {"laser", "LASER"}}) {
    for (auto at = t.find(from); at != std::string::npos && !anyText; at = t.find(from, at + to.size()))
      t.replace(at, from.size(), to);
  }
  tBand.setText(t);
  if (e.EditorState != 1 && (t.empty() || t == text::rtrim(logline::col(line(), 1, 5)))) {
    app.msgBox("No band change made...", plat::mb::OKOnly);
    return;
  }
  bool known = anyText && !t.empty() && t.size() <= 5;
  for (int i = 1; i <= 25 && !known; ++i) known = st.BandNames[static_cast<std::size_t>(i)] == t;
  if (!known) {
    app.beep();
    app.msgBox("Invalid band entered !", plat::mb::OKOnly);
    return;
  }
  if (e.EditorState == 1) {
    // The first QSO on the band offers its values; each counts only once its
    // own box is accepted.
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      if (logline::colTrim(l, 1, 5) != t) continue;
      tDate.setText(logline::col(l, 11, 8));
      tTime.setText(logline::col(l, 21, 4));
      // A distance-scored contest's points come from the added locator.
      if (scoring::savedLocatorAt(st.ContestNumber) == scoring::SavedLocator::None) tPoints.setText(logline::col(l, 73, 2));
      tMode.setText(logline::col(l, 7, 2));
      tRST.setText(logline::col(l, 45, 4));
      break;
    }
    handOver(0, text::padRight(t, 6), 7, &tMode);
    return;
  }
  int flag = 0;
  app.mod<checks::EditChecks>().DupeCheck(flag, tBand, tCall);
  st.Call.CheckFlag = flag;
  if (flag == 1) return;
  auto& checks = app.mod<checks::EditChecks>();
  const std::string oldBand = text::rtrim(logline::col(line(), 1, 5));
  checks.noteEdit(app.mod<logedit::LogEdit>().EditLineIndex, line());
  logedit::putField(line(), 1, 5, t, true);
  putDistancePoints(app, line());  // a band's own factor
  edited();
  const bool renumbers = !kNoRenumberOnBand.has(st.ContestNumber);
  checks.recheckBandChange(renumbers);
  if (renumbers) checks.GrCkRenum(oldBand);
  e.FieldEntered[0] = true;
  ClearInputBoxes();
  ReFill();
}

void frmChange::tMode_KeyPress(int& k) {
  if (!acting(k)) return;
  State& st = app.st;
  auto& e = ed();
  const std::string t = text::ucase(tMode.text());
  tMode.setText(t);
  int flag = 0;
  if (kModeDupes.has(st.ContestNumber)) {
    app.mod<checks::EditChecks>().DupeCheck(flag, tBand, tCall);
    st.Call.CheckFlag = flag;
  }
  // A mode wider than its four columns is refused where it is typed.
  if (t.size() > 4) {
    app.beep();
    return;
  }
  if (e.EditorState == 1) {
    handOver(4, text::padRight(t, 4), 7, &tDate);
    return;
  }
  if (flag == 1) return;
  // Where the multiplier counts per mode, the line is judged again in its
  // new mode.
  auto& checks = app.mod<checks::EditChecks>();
  checks.noteEdit(app.mod<logedit::LogEdit>().EditLineIndex, line());
  writeField(4, 7, 4, t, true);
  checks.recheckModeChange();
  ReFill();
}

// The date and the time: a field of a fixed width, refused with a beep at
// any other length (a mixed date or time would be written); while adding it
// goes into its hand-over slot, otherwise into the line at once.
void frmChange::fixedWidthEntry(plat::ComboBox& box, std::size_t width, int slot, plat::Control& next, int col,
                                bool clearAfter) {
  auto& e = ed();
  const std::string t = box.text();
  if (t.size() != width) {
    app.beep();
    return;
  }
  if (e.EditorState == 1) {
    handOver(slot, t, 7, &next);
    return;
  }
  writeField(slot, col, static_cast<int>(width), t, false);
  if (clearAfter) ClearInputBoxes();
  ReFill();
}

void frmChange::tDate_KeyPress(int& k) {
  if (acting(k)) fixedWidthEntry(tDate, 8, 5, tTime, 11, true);
}

void frmChange::tTime_KeyPress(int& k) {
  if (acting(k)) fixedWidthEntry(tTime, 4, 3, tCall, 21, false);
}

void frmChange::tCall_KeyPress(int& k) {
  static constexpr std::string_view kRefused = "\t',-.;=[\\]`";
  if (k > 0 && k < 128 && kRefused.find(static_cast<char>(k)) != std::string_view::npos) {
    app.beep();
    k = 0;
    return;
  }
  if (!acting(k)) return;
  State& st = app.st;
  auto& e = ed();
  const std::string& cn = st.ContestNumber;
  Dupe.setVisible(false);
  std::string t = text::ucase(tCall.text());
  if (cn == "85" && e.EditorState == 0) {
    writeListener(27, 20, t);
    return;
  }
  const bool badLength = t.size() < 3 || t.size() > 12;
  if (e.EditorState == 1 && badLength) {
    tCall.setText("");
    return;
  }
  std::string old;
  if (e.EditorState != 1) {
    const logedit::Field f = logedit::callField(cn);
    old = text::rtrim(logline::col(line(), f.from, f.width));
    if (badLength || t == old) {
      app.msgBox(std::string("No call change made...") + kCRLF + "or call <3 characters!", plat::mb::OKOnly);
      Dupe.setVisible(false);
      tCall.setText(old);
      return;
    }
  }
  tCall.setText(t);
  int flag = 0;
  app.mod<checks::EditChecks>().DupeCheck(flag, tBand, tCall);
  st.Call.CheckFlag = flag;
  if (flag == 1) return;
  const logedit::Field f = logedit::callField(cn);
  if (e.EditorState == 1) {
    handOver(1, text::padRight(t, f.width), 7, &tRST);
    return;
  }
  app.mod<checks::EditChecks>().noteEdit(app.mod<logedit::LogEdit>().EditLineIndex, line());
  const std::string before = line();
  writeField(1, f.from, f.width, t, true);
  app.mod<checks::EditChecks>().rescoreFirstOfLogBonus(app.mod<logedit::LogEdit>().EditLineIndex, before, false);
  app.mod<checks::EditChecks>().remarkDxByEntity();
  if (prefixByCall(app)) app.mod<checks::EditChecks>().CkNewPrefix(t);
  takeLookUpOfCall(old, t);
  ClearInputBoxes();
  ReFill();
}

void frmChange::takeLookUpOfCall(const std::string& oldCall, const std::string& newCall) {
  const State& st = app.st;
  const std::string& l = line();
  // The look-up of each call runs as it ran when the QSO was typed: on the
  // QSO's band and mode, with the points the line holds before it, on the
  // log before the line.
  const std::string band = logline::colTrim(l, 1, 5), mode = logline::colTrim(l, 7, 4);
  const std::string held = logline::colTrim(l, logedit::pointsField(st.ContestNumber).from,
                                            logedit::pointsField(st.ContestNumber).width);
  const int at = app.mod<logedit::LogEdit>().EditLineIndex;
  const CallChange change{oldCall, newCall, logedit::lookUpAsTyped(app, oldCall, at, band, mode, held),
                          logedit::lookUpAsTyped(app, newCall, at, band, mode, held)};
  Retaken got = Retaken::Nothing;
  for (const LookUpOfCall& r : kLookUpOfCall)
    if (r.applies(app)) got = std::max(got, r.retake(app, line(), change));
  // Where the call's country decides whether the QSO counts for a
  // multiplier, a call of another country is judged again whatever its
  // columns keep.
  if (kMarkByCountry.has(st.ContestNumber) &&
      checks::lookedUpEntity(app, oldCall) != checks::lookedUpEntity(app, newCall))
    got = Retaken::Multiplier;
  if (got == Retaken::Nothing) return;
  edited();
  // Where the call makes the multiplier, its re-check has judged the line.
  if (got != Retaken::Multiplier || prefixByCall(app)) return;
  // The re-check reads the exchange where a correction of it stands: the box.
  const logedit::Field m = logedit::multField(app.st.ContestNumber);
  const std::string mult = logline::colTrim(line(), m.from, m.width);
  tGrid.setText(mult);
  recheckMultiplier(mult, false);
}

void frmChange::tRST_KeyPress(int& k) {
  if (!acting(k)) return;
  State& st = app.st;
  auto& e = ed();
  const std::string& cn = st.ContestNumber;
  std::string t = tRST.text();
  if (cn == "85" && e.EditorState == 0) {
    writeListener(47, 9, t);
    return;
  }
  t = logedit::formatReport(cn, text::left(t, 12));
  // 181's class letter stands in capitals, as the entry line keeps it.
  if (cn == "181") t = text::ucase(t);
  tRST.setText(t);
  if (e.EditorState == 1) {
    const int width = logedit::reportField(cn).width;
    if (static_cast<int>(text::rtrim(t).size()) > width) {
      app.beep();
      return;
    }
    handOver(6, text::padRight(text::left(t, width), width), 6, &tGrid);
    return;
  }
  const logedit::Field f = logedit::reportField(cn);
  // The report's own columns hold it whole or it is refused.
  if (static_cast<int>(text::rtrim(t).size()) > f.width) {
    app.beep();
    return;
  }
  writeField(6, f.from, f.width, text::left(t, f.width), false);
  putPointsFrom(app, kPointsFromReport, text::left(t, f.width), line());
  ReFill();
}

void frmChange::tPoints_KeyPress(int& k) {
  if (!acting(k)) return;
  State& st = app.st;
  auto& e = ed();
  const std::string& cn = st.ContestNumber;
  const std::string t = tPoints.text();
  const logedit::Field f = logedit::pointsField(cn);
  const std::string v = kPointsInCapitals.has(cn) ? text::ucase(t) : t;
  // The points' own columns hold them whole or they are refused.
  if (static_cast<int>(v.size()) > f.width) {
    app.beep();
    return;
  }
  if (e.EditorState == 1) {
    handOver(7, v, 7, DXTag.visible() ? &DXTag : nullptr);
    return;
  }
  writeField(7, f.from, f.width, v, true);
  ReFill();
}

void frmChange::tGrid_KeyPress(int& k) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (kEmptyMultIgnored.has(cn) && text::trim(tGrid.text()).empty()) return;
  if (!acting(k)) return;
  auto& e = ed();
  // An edit here leaves the line as it is in these contests; a QSO being
  // added still takes its value, without which it could never be accepted.
  if (kInertMult.has(cn) && e.EditorState != 1) return;
  auto& checks = app.mod<checks::EditChecks>();
  std::string t = text::ucase(tGrid.text());
  if (cn == "85" && e.EditorState == 0) {
    writeListener(56, 25, t);
    return;
  }
  if (kLocatorMult.has(cn)) t = logedit::locatorForm(t);
  if (cn == "150" && t == "9K" && e.EditorState == 0) {
    logedit::putField(line(), 58, 4, "9K  ", false);
    logedit::putField(line(), 65, 5, "mult ", false);
    edited();
    ReFill();
    return;
  }
  if (e.EditorState == 1) {
    if (!kNoCheckNewWhileAdding.has(cn)) checks.CheckNew(t, tBand);
    // The box shows the column with its blanks; the value is what stands in
    // it, as long as the contest's multiplier column.
    const std::string v = text::rtrim(t);
    const int width = logedit::multField(cn).width;
    if (static_cast<int>(v.size()) > width) {
      app.beep();
      return;
    }
    st.WorkFields[2] = text::padRight(v, width);
    e.FieldEntered[2] = true;
    cmdAccept.setVisible(true);
    if (!t.empty()) focusTo(tPoints);
    return;
  }
  const logedit::Field f = logedit::multField(cn);
  // A DX station's number typed over its country, as the save keeps it: the
  // country stays the multiplier, the number goes to the extra column.
  const std::optional<save::DxNumberOverCountry> dx = dxNumberOver(app, line(), t);
  if (dx) t = dx->country;
  const bool sameMult = multiplierKept(cn, t) == text::rtrim(logline::col(line(), f.from, f.width));
  const bool sameNumber = !dx || dx->number == logline::colTrim(line(), save::kDxNumberColumn, save::kDxNumberWidth);
  if (t.empty() || (sameMult && sameNumber)) {
    app.msgBox("No multiplier change made...", plat::mb::OKOnly);
    return;
  }
  if (cn == "19") t = text::left(t, 2);
  if (static_cast<int>(t.size()) > f.width) {
    app.beep();
    return;
  }
  checks.noteEdit(app.mod<logedit::LogEdit>().EditLineIndex, line());
  const std::string before = line();
  if (dx) {
    logedit::putFieldFilled(line(), save::kDxNumberColumn, save::kDxNumberWidth, dx->number, true);
    e.FieldEntered[2] = true;
    if (sameMult) {
      // The number alone changed: the multiplier and its marks stand.
      edited();
      ReFill();
      return;
    }
  }
  const std::string kept = multiplierKept(cn, t);
  logedit::putField(line(), f.from, f.width, kept, true);
  e.FieldEntered[2] = true;
  putPointsFrom(app, kPointsFromMult, kept, line());
  if (scoring::savedLocatorAt(cn) == scoring::SavedLocator::Mult) putDistancePoints(app, line());
  checks.rescoreFirstOfLogBonus(app.mod<logedit::LogEdit>().EditLineIndex, before, false);
  if (recheckMultiplier(t, false)) ReFill();
}

bool frmChange::recheckMultiplier(const std::string& t, bool added) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  auto& ck = app.mod<checks::EditChecks>();
  // A line just added takes the mark of a later line that holds its
  // multiplier itself; the other marks of the log stay as they are. It is
  // judged once: a second judgement would find itself in that line's place.
  struct {
    checks::EditChecks& ck;
    bool added;
    bool judged = false;
    void CheckNewMult() {
      if (!added) return ck.CheckNewMult();
      if (!judged) ck.recheckAdded();
      judged = true;
    }
    void GrCkRenum(const std::string& oldBand) {
      if (!added) ck.GrCkRenum(oldBand);
    }
    void passNotedMark() { ck.passNotedMark(); }
  } checks{ck, added, false};
  if (cn == "134") {
    edited();
    return true;
  }
  if ((dxClearsMark(st) && t == "DX") || savedAsBlank(cn, t)) {
    // A DX station, or a value the save keeps no text for, is no
    // multiplier: the mark the line held passes to the next line that holds
    // its old multiplier.
    logedit::putField(line(), 65, 7, "", true);
    checks.passNotedMark();
    edited();
    return true;
  }
  if (kDXClearsMarkThenChecks.has(cn)) {
    if (t == "DX") logedit::putField(line(), 65, 6, "", true);
    checks.CheckNewMult();
    checks.GrCkRenum("");
    edited();
    return true;
  }
  if (!kNoCheckNewMult.has(cn)) checks.CheckNewMult();
  edited();
  if (cn == "170" && text::trim(logline::col(line(), 58, 4)).empty()) return false;
  if (!kNoRenumberOnMult.has(cn)) checks.GrCkRenum("");
  const std::string& own = st.StationSetup[kStationPrefix];
  if (cn == "33" && st.StationSetup[kStationState] != "WI") checks.GrCkRenum("");
  if (cn == "77" && !czech(own)) checks.GrCkRenum("");
  if (cn == "79" && !russian(own)) checks.GrCkRenum("");
  if (cn == "02") checks.CheckNewMult();
  return true;
}

void frmChange::DXTag_KeyPress(int& k) {
  if (k != kEnter && k != kSpace) return;
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (kOneColumnDXTag.has(cn) && k == kSpace) DXTag.setText(" ");
  k = 0;
  auto& e = ed();
  const logedit::DXTagLayout tag = logedit::dxTag(cn, st.StationSetup[kStationPrefix], line());
  const std::string typed = DXTag.text();
  std::string t = text::ucase(typed);
  if (e.EditorState == 1) {
    t = tagForm(tag, t);
    st.WorkFields[8] = t;
    if (tag.addLimit > 0 && static_cast<int>(typed.size()) > tag.addLimit) return;
    e.FieldEntered[8] = true;
    focusTo(tBand);
    if (!kOneColumnDXTag.has(cn)) cmdAccept.setVisible(true);
    return;
  }
  if (kOneColumnDXTag.has(cn)) {
    if (!t.empty()) logedit::putField(line(), cn == "09" ? 76 : 77, 1, t, false);
  } else {
    if (!tag.shown) return;
    if (t.empty()) t = "  ";
    t = tagForm(tag, t);
    const bool padded = tag.form != logedit::DXTagLayout::Form::AsTyped;
    if (padded && static_cast<int>(t.size()) > tag.writeLen) {
      app.beep();
      DXTag.setText(t);
      return;
    }
    // A tag the save writes unpadded at the line's end may come back longer
    // than the line holds: the line grows to take it whole.
    const std::size_t need =
        static_cast<std::size_t>(tag.writeFrom - 1) + std::min<std::size_t>(text::rtrim(t).size(), tag.writeLen);
    if (line().size() < need) line() = text::padRight(line(), static_cast<long>(need));
    if (logedit::putField(line(), tag.writeFrom, tag.writeLen, t, padded) != Put::Ok) {
      app.beep();
      return;
    }
    putDistancePoints(app, line());
  }
  e.FieldEntered[8] = true;
  edited();
  ClearInputBoxes();
  ReFill();
}

void frmChange::Grid09_KeyPress(int& k) {
  if (k != kEnter && k != kSpace) return;
  if (k == kSpace) Grid09.setText("");
  k = 0;
  const std::string t = Grid09.text();
  std::string g;
  if (t.size() == 4) g = text::ucase(t) + "  ";
  else if (t.size() == 6) g = logedit::locatorForm(t);
  else if (t.size() < 6) g = text::padRight(text::ucase(t), 6);
  else return;  // no locator: the box stays open
  std::string& l = line();
  if (l.size() <= 83) l = text::padRight(l, 83);
  Grid09.setText(g);
  logedit::putField(l, 78, 6, g, false);
  edited();
  ClearInputBoxes();
  ReFill();
}

void frmChange::Grid2_KeyPress(int& k) {
  if (k != kEnter && k != kSpace) return;
  k = 0;
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  std::string t = text::ucase(Grid2.text());
  if (cn == "09" && t.size() > 12) {
    app.beep();
    return;
  }
  if (ed().EditorState == 1) {
    cmdAccept.setVisible(true);
    if (cn == "09" || cn == "19") {
      st.WorkFields[10] = cn == "19" ? text::left(t, 24) : t;
      ed().FieldEntered[10] = true;
    }
    return;
  }
  if (cn == "09") {
    logedit::putField(line(), 63, 12, t, true);
  } else if (cn == "19") {
    t = text::left(t, 24);
    Grid2.setText(t);
    logedit::putField(line(), 52, 24, t, true);
  }
  edited();
  ClearInputBoxes();
  ReFill();
}

// The own sent serial: at most the characters its columns keep, digits where
// the save writes it with leading zeros.
void frmChange::tSent_KeyPress(int& k) {
  if (!acting(k)) return;
  const logedit::SentSerialField f = logedit::sentSerialField(app.st.ContestNumber);
  if (f.field.width <= 0) return;
  std::string t = text::ucase(text::trim(tSent.text()));
  const bool number = t.find_first_not_of("0123456789") == std::string::npos;
  if (t.empty() || static_cast<int>(t.size()) > f.keeps || (f.digits > 0 && !number)) {
    app.beep();
    return;
  }
  // In the form the save writes it.
  if (f.digits > 0) t = save::serialDigits(t, f.digits);
  tSent.setText(t);
  if (ed().EditorState == 1) {
    handOver(logedit::kSentSerialSlot, t, 7, &tBand);
    return;
  }
  if (t == text::trim(logline::col(line(), f.field.from, f.field.width))) return;
  writeField(logedit::kSentSerialSlot, f.field.from, f.field.width, t, true);
  ReFill();
}

}  // namespace tov
