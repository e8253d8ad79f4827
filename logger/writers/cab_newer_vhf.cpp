// The newer Cabrillo writer's VHF, microwave and digital group: one common
// first step, then the main layout and the layouts of 147, 107 and of 219
// and 245 (contest 160 goes on with its own layout).
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

// The own SMIRK number the report box keeps; a non-member, who has none,
// keeps the column with "-" so the sent side stays as long as the received.
std::string smirkSent(Qso& q) {
  const std::string t = trim(q.run.report);
  return t.empty() ? std::string("-") : t;
}
// The worked station's SMIRK number, "-" from a non-member: without it a
// non-member's line has one received item less than it sent, and a reader
// that pairs the sent and received items refuses the line.
std::string smirkReceived(Qso& q) {
  const std::string t = q.trimmed(52, 56);
  return t.empty() ? std::string("-") : t;
}

const Items kMain = {{45, V(Val::S1)}, {49, V(Val::S2)}, {56, kCall}, {69, V(Val::R1)}, {74, T(58, 63)}};

const std::vector<Row> kVhfLayouts = {
    {"generic six-digit", "147", nullptr,
     {{44, T(45, 47)}, {48, T(40, 43), "0##"}, {52, K(Kind::TXExch)}, {59, kCall}, {71, T(52, 54)},
      {75, T(58, 60), "0##"}, {79, T(65, 70)}}},
    {"SMIRK", "107", nullptr, {{43, F(smirkSent)}, {49, V(Val::S2)}, {56, kCall}, {68, F(smirkReceived)}, {74, T(58, 63)}}},
    {"UKSMG", "219", nullptr,
     {{45, C(40, 42)}, {49, C(45, 48)}, {54, K(Kind::TXExch)}, {61, kCall}, {75, T(52, 54)}, {79, T(66, 69), "000#"},
      {84, T(58, 63)}}},
    // Each way the report, the serial and the locator.
    {"ARAM", "245", nullptr,
     {{46, C(40, 42)}, {51, C(45, 48), "000#"}, {57, K(Kind::TXExch)}, {69, kCall}, {84, T(52, 54)},
      {89, T(66, 69), "000#"}, {95, T(58, 63)}}},
    {"main", "106 209 213 226 269 271", nullptr, kMain},
};

}  // namespace

void Writers::PrintVhfGroup3(Qso& q) {
  const std::string& cn = q.run.contest;
  if (cn == "209") q.freq = vhfTableText(q.band, q.freq);
  std::string mode = convertMode(q.mode(), {{"PSK DIG", "DG"}});
  q[Val::S2] = q.trimmed(45, 50);
  q[Val::S1] = q.trimmed(40, 42);
  q[Val::R1].clear();
  if (contestIs(cn, "213 226")) {
    q[Val::R1] = formatPattern(q.trimmed(52, 54), "00#");
    q[Val::S1] = formatPattern(q.trimmed(40, 42), "00#");
  }
  if (cn == "160") {
    PrintGridDip3(q);
    return;
  }
  if (cn == "147") mode = q.mode3();
  if (contestIs(cn, "219 245")) {
    mode = convertMode(q.mode(), {{"SSB FM", "PH"}});
    q.freq = padLeft(q.freq, 5);
  }
  if (const Row* r = pick(kVhfLayouts, q)) writeLine(q, mode, r->items);
}

}  // namespace tov::writers
