// The new-contest lists of the contests 215-271 and their keys (ranges 8, 9 and 10).
#include "logger/contests/setups_154_271.h"

namespace tov::contests {

void addNew215to271(Registry& r) { (void)r; }

}  // namespace tov::contests
