// The rows of the new-multiplier decision, as a reader lists them: the
// chain before the search, the filters of the earlier-line search and the
// lists that mark a new multiplier.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logger/core/contest_set.h"
#include "logger/lookup/lookup.h"

namespace tov {
struct State;
}

namespace tov::checks {

std::vector<NamedRow> newMultRuleRows();

// A QSO with `call` between two European stations: the own continent (of
// the own prefix) and the continent of the prefix-table line the call
// resolves to are both "EU"
// (the EU HF Championship counts no other QSO).
// True when `call` resolves to a prefix-table line on `continent` ("EU",
// "AS"): outside Asia the All Asian DX Contest counts only an Asian
// station's prefix, at the save and in the log editor alike.
inline bool isCallOnContinent(lookup::Lookup& lk, const std::string& call, std::string_view continent) {
  const lookup::Resolution r = lk.resolveCall(call, lookup::ResolveOptions::dxPrefix());
  return r.matched() && r.line->continent == continent;
}

inline bool isEuropeanQso(lookup::Lookup& lk, const std::string& call) {
  lk.takeOwnContinent();  // the station data may have changed since the start
  return lk.OwnContinent == "EU" && isCallOnContinent(lk, call, "EU");
}

// True when the look-up places `call` in a DXCC entity outside the US and
// Canada (W, VE, KL7, KH6): a station whose received country counts for
// points only where the rules count no DXCC country. A call the table does
// not place is none.
inline bool isDxCall(lookup::Lookup& lk, const std::string& call) {
  const std::string entity = lk.EntityOfCall(call);
  return !entity.empty() && !lookup::isUsOrCanadaEntity(entity);
}

// The contests whose stations count a DX station's QSO for points only,
// whatever its box holds (its country as received): the Minnesota QSO
// Party's "DXCC countries may be worked for points only-no multipliers"
// (http://www.sk3bg.se/contest/text/mnqp.txt, 2002), and the Georgia QSO
// Party, whose multipliers are the Georgia counties, the states and the
// Canadian areas and name no DX country (http://gqp.contesting.com/Rules.htm,
// 2008): a DX station's country prefix typed in the box ("ON" of ON4ABC)
// counts no more than its "DX".
inline constexpr ContestSet kDxForPointsOnly = "34 37";

// The states of New England, whose stations count what the New England QSO
// Party's rules give them.
inline constexpr const char* kNewEngland = "CT NH ME MA RI VT";

// The contests whose save gives no QSO a multiplier mark: their exchange is
// no multiplier (a serial, a power, an age, a grid counted elsewhere), or no
// new-multiplier check runs at their save (223). The log editor's re-check
// and renumbering give none either.
inline constexpr ContestSet kNoMultiplierAtSave = "57 69 72 83 88 91 97 99 104 223";
// True for the contests of kNoMultiplierAtSave and those whose marking of a
// new multiplier writes no text (the count is raised, no mark is written).
bool saveMarksNoMultiplier(const std::string& cn);

// A received exchange that is no multiplier for the own station in the
// own state `ownState`, whatever the earlier lines hold: the save gives it
// no mark, and the log editor's re-check and renumbering give an edited
// line of it none. The California QSO Party counts "DX" on neither side; a
// station outside New Jersey counts only the New Jersey counties in the New
// Jersey QSO Party (a state, a province or "DX" is two letters, a county
// more).
bool exchangeNoMultiplier(const std::string& cn, const std::string& ownState, std::string_view exchange);

// The received values that hold no multiplier and that the save keeps as a
// blank exchange column (227's station that is no member, "-" or "0"); the
// log editor writes a corrected value of them the same way.
bool savedAsBlank(const std::string& cn, const std::string& value);

// The QSO the save's earlier-line search compares the log lines with: the
// entry line's boxes at the save, an edited line's fields in the log editor.
struct MultSearchEntry {
  std::string ex, band, mode, call, rxser, dxser, points;
};
// True when log line `line` holds the multiplier of `e` by the save's
// earlier-line search of the current contest: every filter of the contest
// holds for it (one that has none holds for every line).
bool saveSearchHolds(const State& st, const MultSearchEntry& e, const std::string& line);

// A state and a country of the same letters are two multipliers: "ON" from
// VE3AAA is Ontario, "ON" or "ON!" from ON4ABC is Belgium (the prefix table
// marks such country prefixes with "!", and the look-up fills the box with
// the mark; a prefix typed without it is the country too when it is the
// station's own). In every contest, a search for an earlier line of the
// same multiplier finds the exchange in either spelling and keeps a line
// only where the two stand for the same state or country.
class SpelledState {
 public:
  // The exchange `exchange` of a station of `call`.
  SpelledState(lookup::Lookup& lk, std::string_view exchange, const std::string& call);
  // Whether the exchange spells a state as well as a country.
  explicit operator bool() const { return spelled_; }
  // The exchange with the mark where it has none, without it where it has
  // one ("" where it spells no state).
  const std::string& otherSpelling() const { return other_; }
  // Whether LogLines[line], whose exchange columns hold `text`, stands for
  // the same state or country (true where either spells no state).
  bool same(int line, std::string_view text);

 private:
  lookup::Lookup& lk_;
  bool spelled_ = false;
  std::string key_, other_;
  std::optional<lookup::Lookup::LoggedCountries> countries_;
};

// The save's rules of contest 203 (the 7th call area QSO party) that make a
// QSO of exchange `ex` no new multiplier whatever the earlier lines hold of
// it; the log editor's re-check judges an edited line by them as well. The
// earlier lines are LogLines 3 .. `last` of `lines`; the save's mark stands
// at columns 68-73, after the exchange's ten columns.
// A starred exchange once ten earlier starred exchanges carry the mark:
bool tenStarredMarked(std::string_view ex, const std::vector<std::string>& lines, int last);
// The same by a count of the earlier marked starred lines, for a pass that
// keeps the count as it goes: a line counts when markedStarred holds.
bool starredCapReached(std::string_view ex, int markedStarredBefore);
bool markedStarred(const std::string& line);
// A starred exchange at a station outside the 7th call area:
bool starredOutsideSeventhArea(std::string_view ex, const std::string& ownState);
// A five-character county at a station inside it:
bool seventhAreaCounty(std::string_view ex, const std::string& ownState);
// Any of the three.
bool seventhAreaNoMultiplier(std::string_view ex, const std::string& ownState, const std::vector<std::string>& lines,
                             int last);

// The RSGB 1.8 MHz Contest: a QSO scores 2 points, and a bonus of 5 when it
// is the log's first QSO with its district, or, for a station that sends
// "-" (no district), the log's first with its DXCC entity outside the UK and
// Crown Dependencies. `ex` is the received exchange as the save compares it,
// the earlier lines are LogLines 3 .. `last`. The save and the log editor's
// correction, add and delete judge a QSO by it alike.
inline constexpr const char* kRsgb160Points = "2";
inline constexpr const char* kRsgb160BonusPoints = "7";
bool rsgb160Bonus(lookup::Lookup& lk, const State& st, const std::string& call, const std::string& ex, int last);

}  // namespace tov::checks
