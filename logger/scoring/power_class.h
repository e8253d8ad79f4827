// The contests whose published rules weight the claimed score by the power
// class, and the factor of each class. The Cabrillo header's power line and
// the score's factor are read from one power letter ("A" low, "Q" QRP, "B"
// high), so that they agree however the operator gives the power: as the
// station data's power letter, or as a factor on the contest's bonus form.
#pragma once

#include <string>

#include "logger/core/contest_set.h"

namespace tov::scoring {

struct PowerClassRow {
  ContestSet contests;
  float low, qrp, high;  // the score's factor for "A", "Q" and "B"
  const char* rules;     // where the factors are published
};

inline constexpr PowerClassRow kScoreByPowerClass[] = {
    // Stew Perry Topband Distance Challenge: since 2008 low power multiplies
    // the score by 1.5 and QRP by 3.
    {"72", 1.5f, 3.0f, 1.0f, "http://topband.blog.cz/0808/13th-stew-perry-topband-distance-challenge-2008"},
};

inline const PowerClassRow* scoreByPowerClass(const std::string& cn) {
  for (const PowerClassRow& r : kScoreByPowerClass)
    if (r.contests.has(cn)) return &r;
  return nullptr;
}

// The power letter of contest `cn`'s score and header: the low or QRP class
// whose factor the operator entered on the bonus form (`entered`), else the
// station data's letter. The form's empty value reads as 1, the high class's
// factor, so 1 (or any other value) names no class and leaves the letter. A
// contest that is not weighted keeps the letter.
inline std::string scoredPowerLetter(const std::string& cn, float entered, const std::string& letter) {
  const PowerClassRow* r = scoreByPowerClass(cn);
  if (!r) return letter;
  if (entered == r->low) return "A";
  if (entered == r->qrp) return "Q";
  return letter;
}

// The factor of `letter` in the contest of row `r`; any letter but "A" or "Q"
// is the high class.
inline float powerClassFactor(const PowerClassRow& r, const std::string& letter) {
  return letter == "A" ? r.low : letter == "Q" ? r.qrp : r.high;
}

}  // namespace tov::scoring
