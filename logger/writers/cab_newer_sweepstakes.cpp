// The newer Cabrillo writer's layout of the November Sweepstakes: serial and
// precedence, kept together in the log, are split for the line.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace cab3 {

void splitSerialPrecedence(const std::string& field, std::string& serial, std::string& precedence) {
  const std::string f = trim(field);
  // An empty field has no precedence; its serial reads as 0.
  precedence = f.empty() ? std::string() : f.substr(f.size() - 1);
  const std::string rest = f.empty() ? std::string() : trim(f.substr(0, f.size() - 1));
  serial = std::to_string(static_cast<long>(val(rest)));
}

}  // namespace cab3

namespace {

const Items kSweepstakes = {{42, V(Val::S1), "000#"}, {47, V(Val::S2)},        {49, C(45, 46)},
                            {52, Slot(7)},            {56, kCall},             {67, V(Val::R1), "000#"},
                            {72, V(Val::R2)},         {74, C(76, 77)},         {77, C(58, 61)}};

}  // namespace

void Writers::PrintSweepstakes3(Qso& q) {
  splitSerialPrecedence(q.cols(40, 44), q[Val::S1], q[Val::S2]);
  splitSerialPrecedence(q.cols(52, 56), q[Val::R1], q[Val::R2]);
  writeLine(q, convertMode(q.mode(), {{"SSB", "PH"}}), kSweepstakes);
}

}  // namespace tov::writers
