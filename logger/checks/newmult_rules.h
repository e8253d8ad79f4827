// The rows of the new-multiplier decision, as a reader lists them: the
// chain before the search, the filters of the earlier-line search and the
// lists that mark a new multiplier.
#pragma once

#include <string>
#include <vector>

#include "logger/core/contest_set.h"

namespace tov::checks {

std::vector<NamedRow> newMultRuleRows();

// The contests whose save gives no QSO a multiplier mark: their exchange is
// no multiplier (a serial, a power, an age, a grid counted elsewhere), or no
// new-multiplier check runs at their save (223). The log editor's re-check
// and renumbering give none either.
inline constexpr ContestSet kNoMultiplierAtSave = "57 69 72 83 88 91 97 99 104 223";
// True for the contests of kNoMultiplierAtSave and those whose marking of a
// new multiplier writes no text (the count is raised, no mark is written).
bool saveMarksNoMultiplier(const std::string& cn);

// The received values that hold no multiplier and that the save keeps as a
// blank exchange column (227's station that is no member, "-" or "0"); the
// log editor writes a corrected value of them the same way.
bool savedAsBlank(const std::string& cn, const std::string& value);

}  // namespace tov::checks
