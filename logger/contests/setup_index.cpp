#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"

namespace tov::contests {

void registerAllSetups(Registry& r) {
  registerSharedProcedures(r);
  registerMemberProcedures(r);
  registerBandProcedures(r);
  registerDriverKeys(r);
  registerNew01to48(r);
  registerNew49to153(r);
  registerNew154to271(r);
  registerReopen01to42(r);
  registerReopen43to153(r);
  registerReopen154to271(r);
}

}  // namespace tov::contests
