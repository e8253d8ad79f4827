// Multipliers a contest credits the own station with, beside those it
// works: a QSO party whose own stations cannot work their own state as a
// multiplier, but whose rules count it for them all the same. Every place
// that counts the multipliers (the window's score, the summary sheet) adds
// creditedMults().
#pragma once

#include <array>

#include "logger/core/contest_set.h"
#include "logger/core/state.h"

namespace tov::scoring {

struct CreditedMultRow {
  const char* name;
  ContestSet contests;
  const char* ownState;  // the own state (station data) the credit is for
  std::array<const char*, 3> modes;  // the mode words (log columns 7-9) it counts once in; nullptr ends
  const char* rules;     // where the sponsor publishes it
};

inline constexpr CreditedMultRow kCreditedMults[] = {
    // "GA stations always send their county, even to other GA stations. You
    // will get credit for GA as a state Mult automatically in the final
    // score"; the multipliers count "once each for CW and once each for
    // Phone".
    {"Georgia for a Georgia station, once per mode", "34", "GA", {"CW", "PH"}, "http://gqp.contesting.com/FAQ.htm"},
};

// The contests of the table, as one set for the rows keyed by contest sets.
inline constexpr ContestSet kCreditedMultContests = [] {
  ContestSet s;
  for (const CreditedMultRow& r : kCreditedMults) s = s | r.contests;
  return s;
}();

// The multipliers the own station is credited with in the open log: for
// each row of its contest and own state, one for each mode of the row the
// log holds a QSO in, unless a marked line of that mode already holds the
// state.
int creditedMults(const State& st);

}  // namespace tov::scoring
