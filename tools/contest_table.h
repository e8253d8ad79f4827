// The table of contest numbers and names that CONTESTS.md holds, made from
// the catalogue's entries and the set-up dispatch keys, so that the table
// cannot drift from what the program sets up.
#pragma once

#include <string>

namespace tov::tools {

// The whole text of CONTESTS.md: one row a contest number, "01" to "271",
// with every catalogue entry that sets that contest up.
std::string contestTable();

}  // namespace tov::tools
