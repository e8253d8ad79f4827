// The newer Cabrillo writer's layout of the School Club Roundup, and the
// check of a received state or province against "StatesProv.dat".
#include <stdexcept>

#include "logger/core/app.h"
#include "logger/writers/cab_newer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

// Report and class of a field of four columns: the class is the last
// character, the report the first three columns less a final I, C or S.
void reportAndClass(const Qso& q, int from, std::string& report, std::string& cls) {
  const std::string f = q.trimmed(from, from + 3);
  cls = f.empty() ? std::string() : f.substr(f.size() - 1);
  report = q.trimmed(from, from + 2);
  if (!report.empty() && (report.back() == 'I' || report.back() == 'C' || report.back() == 'S')) report.pop_back();
}

// The own state (a Californian's county); a station without a state in its
// station data sends what its sent-exchange box holds ("DX").
std::string ownState(Qso& q) {
  const std::string state = q.slot(10) == "CA" ? q.slot(8) : left(q.slot(10), 2);
  return trim(state).empty() ? trim(q.run.txExch) : state;
}

const Items kSchoolClub = {{45, V(Val::S1)}, {49, V(Val::S2)}, {51, F(ownState)}, {54, kCall},
                           {68, V(Val::R1)}, {72, V(Val::R2)}, {74, V(Val::R3)}};

}  // namespace

void Writers::checkStateProv(std::string& DX1) {
  const auto path = app.dataFile("StatesProv.dat");
  if (!files::touch(path)) throw std::runtime_error("cannot create StatesProv.dat");
  std::vector<std::string> lines;
  if (files::tryReadLines(path, lines) != files::ReadResult::Ok) throw std::runtime_error("cannot read StatesProv.dat");
  for (const std::string& l : lines)
    if (left(l, 2) == DX1) return;
  DX1 = "DX";
}

void Writers::PrintSchoolClub3(Qso& q) {
  const std::string mode = convertMode(q.mode(), {{"AM FM SSB", "PH"}, {"PSK DIG RTY", "CW"}});
  reportAndClass(q, 40, q[Val::S1], q[Val::S2]);
  reportAndClass(q, 52, q[Val::R1], q[Val::R2]);
  q[Val::R3] = q.trimmed(58, 61);
  checkStateProv(q[Val::R3]);
  writeLine(q, mode, kSchoolClub);
}

}  // namespace tov::writers
