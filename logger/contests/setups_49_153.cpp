// The set-up lists of the contests 49-153 (keys of ranges 2-4: ContNum2 49-124, ContNum3 125-134, ContNum4 135-153).
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"

namespace tov::contests {

void registerNew49to153(Registry& r) {
  (void)r;
}

}  // namespace tov::contests
