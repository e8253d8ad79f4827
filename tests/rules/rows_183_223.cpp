// The rules table's rows of contests 183 to 223, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it). No row is written yet.
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

std::vector<Row> rowsOf183To223() { return {}; }

}  // namespace tov::testing::rules
