// The set-up lists of a reopened log of the contests 01-42.
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"

namespace tov::contests {

void registerReopen01to42(Registry& r) {
  (void)r;
}

}  // namespace tov::contests
