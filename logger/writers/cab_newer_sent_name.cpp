// The newer Cabrillo writer's layouts with a sent name: the NA Sprint, the
// Great Lakes QSO Party and the 10-10 parties.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

std::string nameCut(Qso& q) { return left(q.run.nameBox, 10); }

// The received location without a leading "*".
std::string sprintLocation(Qso& q) {
  std::string t = q.cols(58, 61);
  if (startsWith(t, "*")) t.erase(0, 1);
  return t;
}

const Items kSprint = {{42, T(40, 42), nullptr, 4}, {47, K(Kind::NameBox)}, {58, Slot(10)}, {62, kCall},
                       {73, T(75, 77)},             {78, C(45, 54)},        {89, F(sprintLocation)}};

// County and state for a station of the ten listed states and provinces,
// else the location of the log line.
std::string lakesLocation(Qso& q) {
  const std::string s = q.slot(10);
  if (isWordOfList(s, "PA IN IL MI OH WI MN NY ON QC")) return q.slot(8) + "-" + s;
  return q.trimmed(40, 41);
}

const Items kLakes = {{44, F(nameCut)}, {55, F(lakesLocation)}, {63, kCall}, {76, C(45, 54)}, {87, C(58, 64)}};

// The own 10-10 number from the caption "10-10: " and the number; "0" for
// "10-10:" without one or an empty caption.
std::string tenTenSent(Qso& q) {
  const std::string& c = q.run.cn112;
  if (trim(c).empty() || c == "10-10:") return "0";
  return c.size() > 6 ? c.substr(7) : c;
}
// The received 10-10 number: the whole multiplier column (65-72), which
// holds the number box's seven characters.
std::string tenTenReceived(Qso& q) {
  const std::string t = q.trimmed(65, 72);
  return val(t) == 0 ? std::string("0") : t;
}

// Each way the name, the state, province or country and the 10-10 number.
const Items kTenTen = {{43, F(nameCut)},   {54, K(Kind::TXExch)}, {60, F(tenTenSent)},     {67, kCall},
                       {80, C(43, 52)},   {91, T(55, 61)},       {99, F(tenTenReceived)}};

// The mode code of the sprint and Great Lakes layouts.
std::string nameLayoutMode(const Qso& q) { return convertMode(q.mode(), {{"RTY", "RY"}, {"PSK", "DG"}, {"SSB", "PH"}}); }

}  // namespace

void Writers::PrintSprintName3(Qso& q) { writeLine(q, nameLayoutMode(q), kSprint); }

void Writers::PrintLakesName3(Qso& q) { writeLine(q, nameLayoutMode(q), kLakes); }

void Writers::PrintTenTen3(Qso& q) {
  const std::string mode = q.run.contest == "255"
                               ? convertMode(q.mode(), {{"RTY", "RY"}, {"PSK", "PS"}, {"SSB PH", "SB"}})
                               : convertMode(q.mode(), {{"RTY", "RY"}, {"PSK", "PS"}, {"SSB FM AM", "PH"}});
  writeLine(q, mode, kTenTen);
}

}  // namespace tov::writers
