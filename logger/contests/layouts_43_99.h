// The layouts of the contests 43-99, one entry per number for both sides.
#pragma once

#include "logger/contests/setup_engine.h"

namespace tov::contests {

// Registers the new-contest lists of 49-99 (`newContest`) or the reopened-log
// lists of 43-99.
void addLayouts43to99(Registry& r, bool newContest);

}  // namespace tov::contests
