// The own station's category factor and the bonus points a contest's rules
// give for what the log holds, each a row {contest set, rule} with the
// sponsor's address. The window's score and the summary sheet read them
// alike.
#pragma once

#include <string>

#include "logger/core/contest_set.h"
#include "logger/core/state.h"

namespace tov::scoring {

// A factor on the score by the category the own station sends: the sent
// category of the last QSO line (columns 40-42, where the save writes the
// sent box). A category without a row counts 1.
struct CategoryFactorRow {
  ContestSet contests;
  const char* category;  // as the sent box writes it
  float factor;
  const char* rules;
};

inline constexpr CategoryFactorRow kCategoryFactors[] = {
    // Maryland-DC QSO Party: "Category Multiplier: Club: 1x, Rover: 4x,
    // Portable: 3x, Mobile: 2x, Fixed: 1x" (2024). The sent category list
    // holds the mobile ("MOB"), the club ("CLB") and the fixed station
    // ("STD"); it has no rover or portable entry.
    {"65", "MOB", 2.0f, "https://contestcalendar.com/contestdetails.php?ref=86"},
};

// The category factor of the open log's score (1 where no row applies).
float categoryFactor(const State& st);

// Points added to the score for what the log holds.
struct LogBonusRow {
  const char* name;
  ContestSet contests;
  long (*points)(const State& st);
  const char* rules;
};

// The bonus rows, defined beside their rules.
extern const LogBonusRow kLogBonuses[];
extern const std::size_t kLogBonusCount;

// The bonus points of the open log: the sum of its contest's rows.
long logBonusPoints(const State& st);

}  // namespace tov::scoring
