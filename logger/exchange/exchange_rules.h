// The rows of the received-exchange rules, by table, for a reader asking
// what the box does in one contest.
#pragma once

#include <vector>

#include "logger/core/contest_set.h"

namespace tov::exchange {

std::vector<NamedRow> exchangeRuleRows();

}  // namespace tov::exchange
