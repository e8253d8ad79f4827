// The set-up lists of a reopened log of the contests 43-153, run by the
// reopen chain (files2, files3, files4) after the opening has reset the window
// and restored band, mode and report from the log.
#include "logger/contests/layouts_100_153.h"
#include "logger/contests/layouts_43_99.h"
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"

namespace tov::contests {

void registerReopen43to153(Registry& r) {
  addLayouts43to99(r, false);
  addLayouts100to153(r, false);
}

}  // namespace tov::contests
