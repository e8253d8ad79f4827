// The newer Cabrillo writer's layouts of the RSGB Commonwealth, Volta RTTY
// and DL-DX RTTY contests: report and serial, with a zone or headquarters
// mark.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

constexpr Src kSentReport = T(45, 47), kRcvdReport = T(52, 54);
constexpr Src kSent = V(Val::S1), kRcvd = V(Val::R1);

// Tested in order: 112, 214, 211.
const std::vector<Row> kZoneGroup = {
    {"Commonwealth", "112", nullptr,
     {{45, kSentReport}, {49, kSent}, {54, V(Val::S2)}, {61, kCall}, {75, kRcvdReport}, {79, kRcvd},
      {84, V(Val::R2)}}},
    {"DL-DX RTTY", "214", nullptr,
     {{45, kSentReport}, {49, kSent}, {56, kCall}, {70, kRcvdReport}, {74, kRcvd}}},
    // The log line keeps no sent zone: the zone is the CQ zone the
    // sent-exchange box shows and the operator sends.
    {"Volta, with the own zone", "211", nullptr,
     {{44, kSentReport}, {48, kSent}, {53, K(Kind::TXExch)}, {56, kCall}, {69, kRcvdReport}, {73, kRcvd},
      {78, T(58, 61)}}},
};

std::string hq(const std::string& t) { return t == "HQ" ? "HQ" : "--"; }

}  // namespace

void Writers::PrintZoneGroup3(Qso& q) {
  const std::string& cn = q.run.contest;
  q[Val::S1] = formatPattern(q.trimmed(40, 43), "000#");
  q[Val::R1] = formatPattern(q.trimmed(76, 79), "000#");
  if (cn == "214") {
    q[Val::S1] = formatPattern(q.trimmed(40, 42), "00#");
    q[Val::R1] = formatPattern(q.trimmed(76, 78), "00#");
  }
  if (cn == "112") {
    q[Val::S2] = hq(q.slot(7));
    q[Val::S1] = formatPattern(q.trimmed(40, 42), "00#");
    q[Val::R1] = formatPattern(q.trimmed(58, 60), "00#");
    q[Val::R2] = hq(q.trimmed(65, 67));
  }
  const std::string mode = cn == "214" ? std::string("RY") : convertMode(q.mode(), {{"RTY", "RY"}});
  if (const Row* r = pick(kZoneGroup, q)) writeLine(q, mode, r->items);
}

}  // namespace tov::writers
