// The newer Cabrillo writer's layouts of the FISTS sprints, the SKCC Sprint
// and GridLoc HELL: modes as logged, one sent location.
#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

// The location sent: the sent-exchange box as the line keeps it at columns
// 40-44; for a line without it, the own prefix, or for a W or VE station its
// state or province.
std::string sentLocation(Qso& q) {
  if (std::string kept = q.trimmed(40, 44); !kept.empty()) return kept;
  const std::string p = q.slot(15);
  return p == "W" || p == "VE" ? q.slot(10) : p;
}

const std::vector<Row> kMemberLayouts = {
    {"GridLoc HELL", "259", nullptr,
     {{44, T(45, 50)}, {51, C(40, 43)}, {56, kCall}, {69, T(63, 68)}, {76, T(58, 61)}}},
    // Each way the report, the location, the name and the number or power.
    // The log line keeps neither the own name nor the own number: they come
    // from their boxes; the location is the one the line keeps.
    {"FISTS and SKCC", "171 222", nullptr,
     {{45, T(83, 85)}, {49, F(sentLocation)}, {54, K(Kind::NameBox)}, {65, K(Kind::CN62)}, {72, kCall},
      {85, T(68, 70)}, {89, T(58, 61)}, {94, T(45, 54)}, {105, T(76, 81)}}},
};

}  // namespace

void Writers::PrintMemberNumber3(Qso& q) {
  if (const Row* r = pick(kMemberLayouts, q)) writeLine(q, q.mode(), r->items);
}

}  // namespace tov::writers
