// The log editor's re-marking of the multiplier column after a band or
// exchange change: the general pass, which numbers the first occurrence of
// each multiplier (on the band, or in the whole log) and blanks the repeats,
// and the routines that keep the marked lines and only number them again.
#include <string>
#include <unordered_set>
#include <vector>

#include "logger/checks/edit_checks.h"
#include "logger/checks/newmult_rules.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/logedit/frmchange.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/mults_once.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::checks {

namespace {

using logline::col;
using logline::colTrim;

// Contests whose marks GrCkRenum leaves as they are; 17, 50, 51 and 114
// mark a QSO by more than its exchange (the look-up's continent, the
// square's length, the continent of the call, the points), which the
// renumbering's keys cannot tell.
constexpr ContestSet kNoRenumber =
    "02 09 14 17 18 50 51 114 19 23 27 31 34 48 64 66 69 72 73 78 79 81 83 87 94 99 111 112 113 123 124 130 131 137 141 142 146 "
    "147 148 150 151 154 155 163 178 185 186 187 188 190 192 195 199 203 204 205 206 208 209 210 211 218 226 227 "
    "232 234 235 236 240 243 244 245 247 250 251 253 255 256 258 261 262 268 270";

// A station inside the state of its own QSO party: nothing is re-marked.
struct InState {
  const char* state;
  ContestSet contests;
};
const InState kInState[] = {{"CA", "22"}, {"NE", "25"}, {"NV", "35"},  {"NJ", "95"},  {"OH", "21"},
                            {"KS", "75"}, {"IN", "116"}, {"HI", "55"}, {"MI", "100"}, {"WI", "33"}};

// The routine of the renumbering family a contest uses instead of the
// general pass.
struct FamilyRow {
  ContestSet contests;
  void (EditChecks::*run)();
};
const FamilyRow kFamily[] = {
    {"129", &EditChecks::Renum129}, {"45", &EditChecks::Renum45},       {"25", &EditChecks::Renum29},
    {"29", &EditChecks::Renum5},    {"30 36 54", &EditChecks::Renum54},
};

// Contests that count each multiplier once in the whole log; the others
// re-mark only the lines of the band.
constexpr ContestSet kWholeLog = ContestSet(
    "04 10 21 22 26 28 32 33 35 37 38 42 49 56 60 61 62 65 75 76 95 96 115 116 121 122 125 126 127 133 139 144 149 "
    "158 171 172 174 175 181 184 191 197 201 207 224") |
    scoring::kOncePerContest;

// Contests that count each multiplier once per mode (on the band, or in
// the whole log): the mode is part of the key.
constexpr ContestSet kPerMode = "49 56 92";

// Contests whose new multiplier is the plain number in columns 65-70.
constexpr ContestSet kPlainNumber = ContestSet(
    "03 04 10 16 21 22 26 28 32 33 35 37 38 42 49 56 59 60 61 62 65 75 76 95 96 115 116 121 122 125 126 127 133 139 "
    "149 158 168 172 174 175 181 184 191 197 201 207 224") |
    scoring::kOncePerContest;

// How a contest reads its multiplier key: the text compared with the keys
// already numbered, and the key or keys a new multiplier adds.
enum class Key { First1, First2, First3, First4, Trim8, Trim7, Trim6 };

std::string read(const std::string& l, Key k) {
  switch (k) {
    case Key::First1: return col(l, 58, 1);
    case Key::First2: return col(l, 58, 2);
    case Key::First3: return col(l, 58, 3);
    case Key::First4: return col(l, 58, 4);
    case Key::Trim8: return colTrim(l, 58, 8);
    case Key::Trim7: return colTrim(l, 58, 7);
    case Key::Trim6: return colTrim(l, 58, 6);
  }
  return {};
}

struct KeyRule {
  Key compared;  // read from the line for the repeat test
  Key added;     // added as the key of a new multiplier
};

KeyRule keyRule(const std::string& cn, bool dl) {
  static constexpr ContestSet kFour = "05 71 213 219 269 271";
  if (cn == "132") return dl ? KeyRule{Key::First4, Key::First4} : KeyRule{Key::First1, Key::First1};
  // The trimmed field on both sides: an exchange shorter than the field
  // would otherwise never equal its key.
  if (cn == "215") return {Key::Trim8, Key::Trim8};
  if (cn == "20" || cn == "63") return {Key::First2, Key::First2};
  if (cn == "196") return {Key::First3, Key::First3};
  if (kFour.has(cn)) return {Key::First4, Key::First4};
  if (cn == "144") return {Key::Trim7, Key::Trim7};
  return {Key::Trim6, Key::Trim7};
}

// The repeat tests that do not name a key: they make a line a repeat once
// at least one key is numbered.
bool repeatWithoutKey(const std::string& cn, const std::string& l) {
  if (cn == "170") return colTrim(l, 58, 4).empty();
  if (cn == "90") return colTrim(l, 58, 6).empty();
  if (cn == "144") return colTrim(l, 58, 7).size() < 5;
  if (cn == "71") return colTrim(l, 58, 4).size() == 1;
  return false;
}

// The multiplier field of a contest in the general pass.
struct Mark {
  int from, width;
  bool withBand;
};
Mark markOf(const std::string& cn) {
  if (cn == "144") return {66, 3, false};
  if (cn == "171") return {65, 3, false};
  if (cn == "215") return {67, 7, true};
  if (kPlainNumber.has(cn)) return {65, 6, false};
  return {65, 7, true};
}

// Lines the general pass leaves as they are.
bool leftAlone(const std::string& cn, const std::string& l) {
  if (cn == "170") return colTrim(l, 58, 6).empty();
  if (cn == "216") return true;
  if (cn == "254") return col(l, 58, 3) == "TRC";
  if (cn == "215") return colTrim(l, 58, 8).empty();
  if (cn == "175") return colTrim(l, 58, 2) == "DX";
  if (cn == "62") return colTrim(l, 58, 6).size() == 2;
  return false;
}

// Lines that are no multiplier whatever their key.
bool neverMult(const State& st, lookup::Lookup& lk, const std::string& l) {
  const std::string& cn = st.ContestNumber;
  if (cn == "17") return col(l, 76, 2) == "DX";
  // A DX station's QSO counts for points only, whatever its exchange.
  if (kDxForPointsOnly.has(cn) && isDxCall(lk, text::ucase(colTrim(l, 27, 12)))) return true;
  if (cn == "133" || cn == "37" || cn == "116") return col(l, 58, 2) == "DX";
  // The SEANET contest: a QSO of no points.
  if (cn == "182") return colTrim(l, 73, 3) == "0";
  // The OK-OM DX Contest outside OK/OM: a received serial is no district.
  const std::string& own = st.StationSetup[kStationPrefix];
  if (cn == "77" && own != "OK" && own != "OL" && own != "OM") {
    const std::string x = colTrim(l, 58, 7);
    if (!x.empty() && x[0] >= '0' && x[0] <= '9') return true;
  }
  // The save's exchanges of no multiplier.
  return exchangeNoMultiplier(cn, st.StationSetup[kStationState], colTrim(l, 58, 7));
}

bool endsInDX(const std::string& l) { return l.size() >= 2 && text::ucase(text::right(l, 2)) == "DX"; }

}  // namespace

namespace {

// What GrCkRenum does for the current contest and station.
enum class Remark { Nothing, KeysCleared, PaList, Family, General };

// The marks of these name the call's prefix ("* VE3"), which a pass over
// the exchange column cannot judge: 176 always, 77 at a Czech or Slovak
// station (elsewhere 77 counts the received county).
bool prefixMarks(const State& st) {
  const std::string& cn = st.ContestNumber;
  const std::string& own = st.StationSetup[kStationPrefix];
  return cn == "176" || (cn == "77" && (own == "OL" || own == "OK" || own == "OM"));
}

Remark remarkOf(const State& st, const FamilyRow** family) {
  const std::string& cn = st.ContestNumber;
  if (cn == "06") return Remark::PaList;
  // The save gives no QSO of these contests a mark, and the columns of
  // kNoMarkColumns hold a field of the QSO: no mark is numbered there.
  if (kNoRenumber.has(cn) || saveMarksNoMultiplier(cn) || kNoMarkColumns.has(cn) || prefixMarks(st))
    return Remark::Nothing;
  if (st.StationSetup[kStationPrefix] == "EA" && cn == "44") return Remark::KeysCleared;
  if (cn == "171" && text::ucase(text::right(st.LogLines[1], 5)) == "COAST") return Remark::KeysCleared;
  for (const auto& r : kInState)
    if (r.contests.has(cn) && st.StationSetup[kStationState] == r.state) return Remark::KeysCleared;
  for (const auto& r : kFamily)
    if (r.contests.has(cn)) {
      if (family) *family = &r;
      return Remark::Family;
    }
  return Remark::General;
}

}  // namespace

bool EditChecks::renumberDecidesMarks() const {
  const Remark k = remarkOf(app.st, nullptr);
  return k == Remark::General || k == Remark::PaList;
}

void EditChecks::GrCkRenum(const std::string& oldBand) {
  renumber(oldBand);
  followMarks();
}

void EditChecks::renumber(const std::string& oldBand) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const FamilyRow* family = nullptr;
  const Remark kind = remarkOf(st, &family);
  if (kind == Remark::PaList) return RenumPAQp();
  if (kind == Remark::Nothing) return;
  EditMultKeys.clear();
  keySet_.clear();
  if (kind == Remark::KeysCleared) return;
  if (kind == Remark::Family) return (this->*family->run)();
  const std::string band = text::trim(app.form<frmChange>().tBand.text());
  generalPass(band);
  // After a band change the band the QSO left is re-marked too: a mark the
  // moved QSO carried there passes to the next QSO of that multiplier.
  const std::string old = text::trim(oldBand);
  if (!kWholeLog.has(cn) && !old.empty() && old != band) generalPass(old);
}

void EditChecks::generalPass(const std::string& band) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  EditMultKeys.clear();
  keySet_.clear();
  app.mod<lookup::Lookup>().ScratchText.assign(1, '0');
  const bool perBand = !kWholeLog.has(cn);
  const KeyRule rule = keyRule(cn, st.StationSetup[kStationPrefix] == "DL");
  const Mark mark = markOf(cn);
  const bool outsideAsia = app.mod<lookup::Lookup>().OwnContinent != "AS";
  const bool perMode = kPerMode.has(cn);
  auto modeOf = [&](const std::string& l) { return perMode ? colTrim(l, 7, 3) + " " : std::string(); };
  // A state and a country of the same letters are two keys, as the save
  // counts them: a DX station's "ON" is Belgium, a W/VE station's Ontario.
  auto& lk = app.mod<lookup::Lookup>();
  auto countries = lk.loggedCountries();
  auto keyOf = [&](const std::string& l, int i, Key k) {
    std::string x = read(l, k);
    if (k == Key::Trim6 || k == Key::Trim7 || k == Key::Trim8)
      x = lk.stateOrCountry(x, [&] { return countries.entity(i); });
    return x;
  };
  int n = 0;
  const int last = st.LastLogLine;
  for (int i = 3; i <= last; ++i) {
    std::string& l = st.LogLines[i];
    if (leftAlone(cn, l)) continue;
    bool repeat = neverMult(st, app.mod<lookup::Lookup>(), l);
    if (!repeat) {
      // The Sprints: a starred location and "DX" are no multiplier.
      if (cn == "139" && (col(l, 58, 1) == "*" || colTrim(l, 58, 6) == "DX")) {
        logline::setCol(l, 65, 7, "");
        continue;
      }
      // The All Asian DX Contest outside Asia: a line without a prefix (a
      // station outside Asia) is no multiplier.
      if (cn == "161" && outsideAsia && blankAt(l, 58)) {
        logline::setCol(l, 65, 7, "");
        continue;
      }
      if (cn == "114" && (col(l, 60, 1) == "*" || blankAt(l, 58))) continue;
      if (cn == "164" && blankAt(l, 65)) continue;
      if (perBand && text::trim(col(l, 1, 5)) != band) continue;
      if (cn == "71" && colTrim(l, 58, 6).size() == 1) logline::setCol(l, 65, 7, "");
      repeat = !keySet_.empty() && (repeatWithoutKey(cn, l) || keySet_.count(modeOf(l) + keyOf(l, i, rule.compared)) > 0);
    }
    if (repeat) {
      logline::setCol(l, mark.from, mark.width, "");
      continue;
    }
    const std::string T = std::to_string(++n);
    // A text longer than the field is written cut to it.
    logline::setCol(l, mark.from, mark.width, mark.withBand ? T + "-" + band : T);
    auto add = [&](std::string k) {
      if (keySet_.insert(k).second) EditMultKeys.push_back(std::move(k));
    };
    add(modeOf(l) + keyOf(l, i, rule.added));
    if (cn == "136") add(col(l, 64, 4));
  }
}

void EditChecks::Renum45() {
  State& st = app.st;
  int n = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    std::string& l = st.LogLines[i];
    if (!blankAt(l, 65)) logline::setCol(l, 65, 7, std::to_string(++n) + "-50");
  }
}

// Of the lines with a DX tag only the first `keep` keep their mark; then
// the marks are numbered in log order.
void EditChecks::renumTagged(int keep) {
  State& st = app.st;
  int n = 0, tagged = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    std::string& l = st.LogLines[i];
    if (!blankAt(l, 76) && ++tagged > keep) logline::setCol(l, 65, 3, "");
    if (!blankAt(l, 65)) logline::setCol(l, 65, 6, std::to_string(++n));
  }
}

void EditChecks::Renum54() { renumTagged(1); }
void EditChecks::Renum29() { renumTagged(29); }
void EditChecks::Renum5() { renumTagged(5); }

void EditChecks::Renum129() {
  State& st = app.st;
  int n = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    std::string& l = st.LogLines[i];
    if (colTrim(l, 58, 4) == "-") logline::setCol(l, 65, 4, "");
    if (!blankAt(l, 65)) logline::setCol(l, 65, 6, std::to_string(++n));
  }
}

void EditChecks::RenumPAQp() {
  State& st = app.st;
  // The list is read where it is and never created; a list that cannot be
  // read leaves the log as it is.
  std::vector<std::string> list;
  if (files::tryReadLines(files::resolve(st.DataFolder, "PAQPSecs.dat"), list) != files::ReadResult::Ok) return;
  struct Code {
    std::string code, alternate;
  };
  std::vector<Code> codes;
  for (const std::string& s : list)
    if (!s.empty() && s.back() == '*') codes.push_back({col(s, 1, 2), text::rtrim(col(s, 5, 3))});
  std::unordered_set<std::string> numbered;
  int n = 0, dx = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    std::string& l = st.LogLines[i];
    const std::string E = colTrim(l, 58, 4);
    std::string code = E;
    for (const auto& c : codes)
      if (c.code == E || c.alternate == E) {
        code = c.code;
        break;
      }
    bool repeat = numbered.count(code) > 0 || numbered.count(E) > 0;
    if (!repeat && endsInDX(l)) {
      // A second DX station that is no repeat is no multiplier; the lines
      // after it are numbered as usual.
      repeat = ++dx > 1;
    }
    if (repeat) {
      logline::setCol(l, 65, 4, "");
      continue;
    }
    logline::setCol(l, 65, 4, std::to_string(++n));
    numbered.insert(code);
  }
}

}  // namespace tov::checks
