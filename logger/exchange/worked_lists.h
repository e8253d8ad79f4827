// The worked-before search of the entry line: the log's QSO lines whose call
// holds a typed fragment, in any letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logger/core/state.h"

namespace tov::exchange {

// The indexes (3 .. LastLogLine) of the QSO lines whose call column (27-38,
// trimmed) is not blank and holds `fragment` in any case; an empty fragment
// is in every call.
void matchWorkedCalls(const State& st, std::string_view fragment, std::vector<int>& hits);

// The pick-list item of one log line: the call column as it stands, the
// band, two blanks and the 13 characters from column 51.
std::string workedItem(const std::string& line);

}  // namespace tov::exchange
