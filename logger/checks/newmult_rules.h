// The rows of the new-multiplier decision, as a reader lists them: the
// chain before the search, the filters of the earlier-line search and the
// lists that mark a new multiplier.
#pragma once

#include <vector>

#include "logger/core/contest_set.h"

namespace tov::checks {

std::vector<NamedRow> newMultRuleRows();

}  // namespace tov::checks
