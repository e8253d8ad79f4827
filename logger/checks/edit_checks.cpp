#include "logger/checks/edit_checks.h"

#include <cctype>
#include <optional>

#include "logger/checks/access.h"
#include "logger/checks/checks.h"
#include "logger/checks/dupe_rules.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/logedit.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/points.h"
#include "logger/scoring/zone_country_qth.h"
#include "platform/text.h"

namespace tov::checks {

namespace {

// No dupe check at all: county hunting and the non-contest log.
constexpr ContestSet kNoEditDupes = "09 19";
// The call alone makes a dupe, on any band and mode.
constexpr ContestSet kCallDupes = "03 04";
// Band, mode and call together make a dupe.
constexpr ContestSet kBandModeCallDupes =
    "01 02 06 13 18 21 22 23 24 25 26 27 28 29 30 32 33 34 35 36 37 38 47 49 50 51 52 54 55 56 57 58 59 60 61 "
    "62 65 73 75 76 92 96 122 127 128 149 186 198 201 204 218 248";
// Prefixes counted per band, written without the new-prefix mark.
constexpr ContestSet kPerBandPrefixes = "161";

constexpr int kMultCol = 65, kMultLen = 7;

// The QSOs a contest gives no prefix, as the save does: the Asia-Pacific
// Sprint's QSO between two stations outside the region.
struct PrefixCounted {
  ContestSet contests;
  bool (*counts)(App& app, const std::string& call);
};
constexpr PrefixCounted kPrefixCounted[] = {{"176", scoring::asiaPacificQsoCounts}};
bool prefixCounted(App& app, const std::string& call) {
  for (const auto& r : kPrefixCounted)
    if (r.contests.has(app.st.ContestNumber)) return r.counts(app, call);
  return true;
}

// The dupe rule of one contest: does log line `l` duplicate the band, mode
// and call of the changed QSO?
bool isDupe(const std::string& cn, const std::string& l, const std::string& band, const std::string& mode,
            const std::string& call) {
  if (kCallDupes.has(cn)) return text::rtrim(logline::col(l, 27, 12)) == call;
  if (kOncePerBandAndModeByRules.has(cn) || kBandModeCallDupes.has(cn))
    return dupeMode(cn, logline::colTrim(l, 7, 3)) == dupeMode(cn, mode) && logline::colTrim(l, 1, 5) == band &&
           logline::colTrim(l, 27, 12) == call;
  return text::rtrim(logline::col(l, 1, 5)) == band && text::rtrim(logline::col(l, 27, 12)) == call;
}

// The time of a dupe line for the notice: the four digits read as a whole
// number ("0905" reads 905); a field that is no number is shown as stored.
std::string noticeTime(const std::string& l) {
  std::string t = text::trim(logline::col(l, 21, 4));
  if (t.empty()) return t;
  for (char ch : t)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return t;
  return std::to_string(std::stoi(t));
}

// The prefix of `call` for the editor's prefix re-check; `portable` tells
// whether it came from a portable ending ("/VE", "/KH6") rather than from
// the first digit. Empty when the call is too short to have one.
std::optional<std::string> editPrefix(std::string c, bool& portable) {
  const auto len = c.size();
  portable = false;
  if (len > 6 && c[len - 3] == '/') {
    portable = true;
    return c.substr(len - 2) + "0";
  }
  if (len > 6 && c[len - 4] == '/') {
    portable = true;
    return c.substr(len - 3);
  }
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t n = c.size() > 3 ? c.size() - 1 : c.size();
    for (std::size_t k = 2; k <= n; ++k)
      if (c[k - 1] >= '0' && c[k - 1] <= '9') return c.substr(0, k);
    // No digit: a "0" goes in after the first two characters and the scan
    // stops there the second time.
    if (c.size() < 2) return std::nullopt;
    c = c.substr(0, 2) + "0" + c.substr(2);
  }
  return std::nullopt;
}

}  // namespace

std::string callPrefixOf(const std::string& call) {
  bool portable = false;
  return editPrefix(call, portable).value_or("");
}

void EditChecks::DupeCheck(int& flag, const plat::Control& band, const plat::Control& call) {
  flag = 0;
  auto& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (kNoEditDupes.has(cn)) return;
  auto& f = app.form<frmChange>();
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  const std::string& b = band.text();
  const std::string& c = call.text();
  const std::string& mode = f.tMode.text();
  const int last = st.LastLogLine;
  for (int i = 3; i <= last; ++i) {
    if (i == edited) continue;
    const std::string& l = st.LogLines[i];
    if (!isDupe(cn, l, b, mode, c)) continue;
    flag = 1;
    app.beep();
    const std::string lb = text::rtrim(logline::col(l, 1, 5));
    const bool metres = !lb.empty() && lb.back() == 'm';
    f.Dupe.setCaption(c + " would be a dupe for " + lb + (metres ? " " : "MHz ") + logline::colTrim(l, 7, 3) + " at " +
                      noticeTime(l));
    f.Dupe.setVisible(true);
    return;
  }
}

void EditChecks::noteEdit(int index, const std::string& line) {
  notedIndex_ = index;
  noted_ = line;
}

const std::string* EditChecks::noted(int edited) const {
  return edited == notedIndex_ && edited >= 3 ? &noted_ : nullptr;
}

void EditChecks::CkNewPrefix(const std::string& call) {
  auto& st = app.st;
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  if (edited < 3 || edited > st.LastLogLine) return;
  bool portable = false;
  const auto got = editPrefix(call, portable);
  if (!got) return;
  const std::string& p = *got;
  std::string& scratch = acc::callPrefix(app);
  auto callHas = [&](const std::string& l) {
    scratch = text::rtrim(logline::col(l, 27, 12));
    if (!text::startsWith(scratch, p) || !prefixCounted(app, scratch)) return false;
    scratch.clear();
    return true;
  };
  auto columnsHold = [&](const std::string& l, int from, int len) {
    scratch = text::rtrim(logline::col(l, from, len));
    return scratch == p;
  };
  std::string& own = st.LogLines[edited];
  // A QSO of no prefix keeps no mark; the prefix it held passes on.
  if (!prefixCounted(app, call)) {
    const std::string* before = noted(edited);
    const std::string held = prefixMark(before ? *before : own);
    logline::setCol(own, kMultCol, kMultLen, "");
    passPrefix(held, edited);
    return;
  }
  // Only the lines before the edited one decide, as at the save.
  if (kPerBandPrefixes.has(st.ContestNumber)) {
    const std::string band = app.form<frmChange>().tBand.text();
    for (int i = 3; i < edited; ++i) {
      const std::string& l = st.LogLines[i];
      if (logline::colTrim(l, 1, 5) != band) continue;
      if (callHas(l) || columnsHold(l, 58, 4)) {
        logline::setCol(own, kMultCol, kMultLen, "");
        return;
      }
    }
    logline::setCol(own, kMultCol, kMultLen, p);
    return;
  }
  // The prefix the line held as noted before its change (nothing for a
  // line just added), else its mark as it stands.
  const std::string* before = noted(edited);
  const std::string held = prefixMark(before ? *before : own);
  bool isNew = true;
  // A prefix from the first digit is looked for among the calls first; one
  // from a portable ending among the marked prefixes first.
  for (int pass = 0; pass < 2 && isNew; ++pass) {
    const bool calls = (pass == 0) != portable;
    for (int i = 3; i < edited; ++i) {
      const std::string& l = st.LogLines[i];
      if (calls ? callHas(l) : columnsHold(l, 67, 4)) {
        isNew = false;
        break;
      }
    }
  }
  // A prefix too long for the field is written cut to it.
  logline::setCol(own, kMultCol, kMultLen, isNew ? "* " + p : "");
  if (isNew) {
    // This line is now the prefix's first: a later line loses the mark.
    for (int i = edited + 1; i <= st.LastLogLine; ++i)
      if (prefixMark(st.LogLines[i]) == p) logline::setCol(st.LogLines[i], kMultCol, kMultLen, "");
  }
  if (held.empty() || (isNew && held == p)) return;
  passPrefix(held, edited);
}

int EditChecks::passPrefix(const std::string& held, int skip) {
  if (held.empty()) return 0;
  auto& st = app.st;
  // The prefix passes to the earliest line whose call has it, unless a line
  // carries it already.
  int first = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    if (i == skip) continue;
    const std::string& l = st.LogLines[i];
    if (prefixMark(l) == held) return 0;
    if (first || !blankAt(l, kMultCol)) continue;
    bool po = false;
    const std::string call = text::rtrim(logline::col(l, 27, 12));
    const auto lp = editPrefix(call, po);
    if (lp && *lp == held && prefixCounted(app, call)) first = i;
  }
  if (first) logline::setCol(st.LogLines[first], kMultCol, kMultLen, "* " + held);
  return first;
}

int EditChecks::passCountedPrefix(const std::string& gone, int skip) {
  auto& st = app.st;
  const std::string mark = text::rtrim(logline::col(gone, kMultCol, kMultLen));
  if (text::trim(mark).empty()) return 0;
  bool po = false;
  const auto held = editPrefix(text::rtrim(logline::col(gone, 27, 12)), po);
  if (!held) return 0;
  const std::string band = logline::colTrim(gone, 1, 5);
  int first = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string& l = st.LogLines[i];
    if (i == skip || logline::colTrim(l, 1, 5) != band) continue;
    const auto lp = editPrefix(text::rtrim(logline::col(l, 27, 12)), po);
    if (!lp || *lp != *held) continue;
    if (!blankAt(l, kMultCol)) return 0;
    if (!first) first = i;
  }
  if (first) logline::setCol(st.LogLines[first], kMultCol, kMultLen, mark);
  return first;
}

namespace {

constexpr ContestSet kBandTagged = "15 54 77 79 110 118 154 155 177 183 157";
// The tag is the call's prefix: a QSO whose call begins with it is of it.
constexpr ContestSet kPrefixTagged = "177";
constexpr int kTagCol = 76, kTagLen = 4;
// The look-up tags only some entities: those of W, VE, JA and VK with their
// areas and islands.
constexpr ContestSet kSomeEntitiesTagged = "118";
constexpr const char* kTaggedEntities = "W VE JA VK VK0H VK0M VK9 VK9L VK9M VK9N VK9W VK9X";

bool bandTagged(const State& st) {
  const std::string& cn = st.ContestNumber;
  // The zone, country and W/VE QTH contests keep columns 76-79 on every
  // line, as their save does: no tag there passes from line to line.
  if (scoring::kZoneCountryQthContests.has(cn)) return false;
  return kBandTagged.has(cn) && (cn != "157" || st.StationSetup[kStationPrefix] == "JA");
}

std::string noBang(std::string s) {
  if (!s.empty() && s.back() == '!') s.pop_back();
  return s;
}

}  // namespace

void EditChecks::takeBandTag(int added) {
  State& st = app.st;
  if (!bandTagged(st) || added < 3 || added > st.LastLogLine) return;
  std::string& own = st.LogLines[static_cast<std::size_t>(added)];
  const std::string tag = logline::colTrim(own, kTagCol, kTagLen), band = logline::colTrim(own, 1, 5);
  if (tag.empty()) return;
  auto holds = [&](const std::string& l) {
    return logline::colTrim(l, 1, 5) == band && logline::colTrim(l, kTagCol, kTagLen) == tag;
  };
  const bool byPrefix = kPrefixTagged.has(st.ContestNumber);
  auto earlier = [&](const std::string& l) {
    return holds(l) ||
           (byPrefix && logline::colTrim(l, 1, 5) == band && text::startsWith(logline::colTrim(l, 27, 12), tag));
  };
  for (int i = 3; i < added; ++i)
    if (earlier(st.LogLines[static_cast<std::size_t>(i)])) {
      logline::setCol(own, kTagCol, kTagLen, "");
      return;
    }
  for (int i = added + 1; i <= st.LastLogLine; ++i) {
    std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (holds(l)) logline::setCol(l, kTagCol, kTagLen, "");
  }
}

bool EditChecks::retagCall(const std::string& oldCall, const std::string& newCall) {
  State& st = app.st;
  const int edited = app.mod<logedit::LogEdit>().EditLineIndex;
  if (!bandTagged(st) || edited < 3 || edited > st.LastLogLine) return false;
  std::string& own = st.LogLines[static_cast<std::size_t>(edited)];
  const std::string was = logline::colTrim(own, kTagCol, kTagLen);
  // The tag is the entity's, or the call's prefix where the contest tags
  // prefixes; none where the contest tags only some entities and the call's
  // is not one of them.
  const bool some = kSomeEntitiesTagged.has(st.ContestNumber);
  auto tagOf = [&](const std::string& call) {
    if (kPrefixTagged.has(st.ContestNumber)) return callPrefixOf(call);
    std::string e = lookedUpEntity(app, call);
    return some && !isWordOf(e, kTaggedEntities) ? std::string() : e;
  };
  const std::string before = tagOf(oldCall), now = tagOf(newCall);
  if ((now.empty() && !some) || noBang(now) == noBang(before)) return false;
  if (!was.empty() && was != before) return false;
  // A call of an entity the contest does not tag gives up the tag the old
  // call's QSO held; an untagged line has none to give up.
  if (now.empty()) {
    if (was.empty()) return false;
    const std::string gone = own;
    logline::setCol(own, kTagCol, kTagLen, "");
    passBandTag(gone);
    return true;
  }
  // No tag: the look-up's is the old entity's only where an earlier QSO of
  // the band holds it.
  if (was.empty()) {
    const std::string band = logline::colTrim(own, 1, 5);
    bool held = false;
    for (int i = 3; i < edited && !held; ++i) {
      const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
      held = logline::colTrim(l, 1, 5) == band && logline::colTrim(l, kTagCol, kTagLen) == before;
    }
    if (!held) return false;
  }
  const std::string gone = own;
  if (own.size() < static_cast<std::size_t>(kTagCol - 1)) own = text::padRight(own, kTagCol - 1);
  logline::setCol(own, kTagCol, kTagLen, now);
  if (!was.empty()) passBandTag(gone);
  takeBandTag(edited);
  return true;
}

bool EditChecks::keepsBandTags() const { return bandTagged(app.st); }

int EditChecks::passBandTag(const std::string& gone) {
  State& st = app.st;
  if (!bandTagged(st)) return 0;
  const std::string tag = logline::colTrim(gone, kTagCol, kTagLen), band = logline::colTrim(gone, 1, 5);
  if (tag.empty()) return 0;
  auto& lookup = app.mod<lookup::Lookup>();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (logline::colTrim(l, 1, 5) != band) continue;
    const std::string held = logline::colTrim(l, kTagCol, kTagLen);
    if (held == tag) return 0;
    if (!held.empty()) continue;
    const std::string call = logline::colTrim(l, 27, 12);
    if (kPrefixTagged.has(st.ContestNumber)) {
      if (!text::startsWith(call, tag)) continue;
    } else {
      const lookup::Resolution r = lookup.resolveCall(call, lookup::ResolveOptions{});
      if (!r.matched() || noBang(r.line->entityPrefix) != noBang(tag)) continue;
    }
    logline::setCol(l, kTagCol, kTagLen, tag);
    return i;
  }
  return 0;
}

}  // namespace tov::checks
