// The newer Cabrillo writer's layouts of the QRP-TAC and CWT contests, whose
// sent name and exchange come from the entry-line boxes; modes as logged.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"

namespace tov::writers {

using namespace cab3;

namespace {

const Items kQrpTac = {{44, K(Kind::NameBox)}, {55, T(39, 41)}, {60, K(Kind::TXExch)}, {65, kCall},
                       {78, T(47, 56)},        {89, C(43, 45)}, {93, C(58, 61)}};
const Items kCwt = {{44, K(Kind::NameBox)}, {55, K(Kind::TXExch)}, {60, kCall}, {72, T(40, 49)}, {83, T(58, 62)}};

}  // namespace

void Writers::PrintNameExchange3(Qso& q) { writeLine(q, q.mode(), kQrpTac); }

void Writers::PrintNameNumber3(Qso& q) { writeLine(q, q.mode(), kCwt); }

}  // namespace tov::writers
