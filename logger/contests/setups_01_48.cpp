// A list is registered under its number; the driver's key table (driver.cpp)
// names it. For example:
//
//   r.addNew("10", {call("SetMultsMenu"), call("ShowDXCCLabel"), show("mViewList"),
//                   caption("Xchange", "St/Pr/DX"), text("TXExch", slot(10)), text("Mode", "RTY"),
//                   when(isNot(prefixIs({"W", "VE"}))), hide("TXExch"), call("SetupSerialNums"), end()});
//
// The set-up lists of the contests 01-48 (lists "01" .. "48"; "45" is the Six Club layout the driver applies after its dispatch).
#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"

namespace tov::contests {

void registerNew01to48(Registry& r) {
  (void)r;
}

}  // namespace tov::contests
