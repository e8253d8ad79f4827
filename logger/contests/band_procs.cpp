// The band and mode procedures of the set-ups, by name.
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/core/bands.h"

namespace tov::contests {

void registerBandProcedures(Registry& r) {
  r.addProc("SetModeList", [](SetupContext& c, const std::string&) { c.app.mod<Bands>().SetModeList(); });
  r.addProc("SetDefaultMode", [](SetupContext& c, const std::string&) { c.app.mod<Bands>().SetDefaultMode(); });
  r.addProc("SetDefaultRST", [](SetupContext& c, const std::string&) { c.app.mod<Bands>().SetDefaultRST(); });
}

}  // namespace tov::contests
