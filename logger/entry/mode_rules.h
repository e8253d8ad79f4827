// The per-contest rows of the mode selection, for readers of the rules: the
// rows tried before the report defaults, those tried after them and the
// points table by mode.
#pragma once

#include <vector>

#include "logger/core/contest_set.h"

namespace tov::entry {

std::vector<NamedRow> modeRuleRows();

}  // namespace tov::entry
