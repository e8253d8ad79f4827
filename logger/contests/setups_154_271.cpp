// The set-up lists of the contests 154-271 (keys of ranges 5-10: ContNum5 154-166, ContNum6 167-191, contNum7 192-214, contNum8 215-238, contNum9 239-258, contNum10 259-271).
#include "logger/contests/setups_154_271.h"

#include "logger/contests/setup_ranges.h"

namespace tov::contests {

void registerNew154to271(Registry& r) {
  addNew154to214(r);
  addNew215to271(r);
}

}  // namespace tov::contests
