// The set-up lists of the contests 01-48 (lists "01" .. "48"; "45" is the Six Club layout the driver applies after its dispatch).
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"

namespace tov::contests {

void registerNew01to48(Registry& r) {
  (void)r;
}

}  // namespace tov::contests
