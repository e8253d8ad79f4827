// The newer Cabrillo writer's layouts of the ON DX Contest and the LZ Open
// CW Contest, whose line carries the serial the previous QSO received.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

// Each way the report, the serial and the section.
const Items kOnDx = {{45, T(45, 47)}, {49, T(40, 43), "0###"}, {54, K(Kind::CN62)}, {58, kCall},
                     {71, T(52, 54)}, {75, T(76, 79), "0###"}, {80, T(58, 60)}};

// The value the previous QSO holds in columns 58-60; "000" for the first.
std::string previousReceived(Qso& q) {
  if (q.index <= 3) return "000";
  return formatPattern(trim(mid(q.st.LogLines[static_cast<std::size_t>(q.index - 1)], 58, 3)), "00#");
}

const Items kLzOpen = {{44, T(40, 42), "00#"}, {49, F(previousReceived)}, {54, kCall}, {67, T(58, 61)},
                       {72, T(65, 68)}};

}  // namespace

void Writers::PrintSerialSection3(Qso& q) { writeLine(q, q.mode3(), kOnDx); }

void Writers::PrintPreviousSerial3(Qso& q) { writeLine(q, q.mode3(), kLzOpen); }

}  // namespace tov::writers
