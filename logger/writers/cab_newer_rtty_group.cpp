// The newer Cabrillo writer's layouts of the TARA Rumble, EQP, ANARTS,
// JARTS, SARTG, MDXC, JLRS, ARRL Rookie Roundup, BC QSO Party and WAE DX: one set of
// working values and one mode rule, each contest placing the items its way.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

constexpr Src kS1 = V(Val::S1), kS2 = V(Val::S2), kR1 = V(Val::R1), kR2 = V(Val::R2);

// Tested in order: 253, 118, 178, 220, 221, 252, 236, 270, 200, then 210.
const std::vector<Row> kRttyGroup = {
    {"Rookie Roundup", "253", nullptr,
     {{44, K(Kind::NameBox)}, {55, K(Kind::TXExch)}, {59, K(Kind::LYear)}, {62, kCall}, {75, T(40, 49)},
      {86, T(58, 61)}, {90, T(52, 55)}}},
    {"Rumble", "118", nullptr, {{44, K(Kind::NameBox)}, {55, T(40, 43)}, {60, kCall}, {73, T(45, 56)}, {84, kR2}}},
    {"EQP", "178", nullptr,
     {{44, kS1}, {48, kS2}, {53, T(84, 90)}, {61, kCall}, {74, kR1}, {79, kR2}, {84, T(76, 82)}}},
    {"JARTS", "220", nullptr, {{44, kS1}, {48, kS2}, {55, kCall}, {70, kR1}, {74, kR2}}},
    {"SARTG", "221", nullptr, {{45, kS2}, {52, kS1}, {56, kCall}, {70, kR1}, {77, kR2}}},
    {"JLRS", "252", nullptr,
     {{45, kS2}, {49, kS1, "0###"}, {56, kCall}, {70, kR1}, {74, kR2, "0###"}}},
    {"MDXC", "236", nullptr, {{45, kS1}, {49, kS2}, {56, kCall}, {70, kR1}, {74, kR2}}},
    {"BC QSO Party", "270", nullptr, {{45, kS1}, {49, kS2}, {56, kCall}, {70, kR1}, {74, kR2}}},
    // Each way the report and the serial of up to four digits.
    {"WAE", "200", nullptr, {{45, kS2}, {49, T(40, 43), "00#"}, {56, kCall}, {70, kR1}, {74, T(76, 79), "00#"}}},
    {"ANARTS", "210", nullptr,
     {{44, kS1}, {49, kS2}, {53, C(21, 24)}, {58, kCall}, {69, kR1}, {74, kR2}, {78, T(76, 79)}}},
};

// MDXC numbers in four digits; a member text beginning with "M" as it is.
std::string mdxcNumber(const std::string& t) { return startsWith(t, "M") ? t : formatPattern(t, "0###"); }

}  // namespace

void Writers::PrintRttyGroup3(Qso& q) {
  const std::string& cn = q.run.contest;
  q[Val::S1] = q.trimmed(40, 42);
  q[Val::S2] = cn == "236" ? mdxcNumber(q.trimmed(45, 49)) : q.trimmed(45, 47);
  q[Val::R2] = q.trimmed(58, 60);
  if (cn == "236") q[Val::R2] = mdxcNumber(q.trimmed(58, 62));
  if (contestIs(cn, "220 221")) q[Val::R2] = q.trimmed(76, 78);
  if (cn == "252") q[Val::R2] = q.trimmed(76, 79);
  q[Val::R1] = q.trimmed(52, 54);
  std::string mode = convertMode(q.mode(), {{"PSK DIG", "DG"}, {"RTY", "RY"}, {"SSB", "PH"}});
  if (cn == "270") mode = convertMode(mode, {{"DG RY", "RY"}});
  if (const Row* r = pick(kRttyGroup, q)) writeLine(q, mode, r->items);
}

}  // namespace tov::writers
