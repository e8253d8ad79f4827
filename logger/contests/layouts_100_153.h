// The layouts of the contests 100-153, one entry per number for both sides.
#pragma once

#include "logger/contests/setup_engine.h"

namespace tov::contests {

// Registers the new-contest lists of 100-153 (`newContest`), with the keys
// and the blocks after the chains, or the reopened-log lists of 100-153.
void addLayouts100to153(Registry& r, bool newContest);

}  // namespace tov::contests
