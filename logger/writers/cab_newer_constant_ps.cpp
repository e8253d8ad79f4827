// The newer Cabrillo writer's layouts of the 070 Club contests, which write
// the mode "PS" for every QSO.
#include "logger/core/app.h"
#include "logger/save/qsoline.h"
#include "logger/writers/cab_newer.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab3;

namespace {

// "-" while the further sent box is hidden.
std::string thirdSent(Qso& q) { return q.run.cn62Visible ? q.run.cn62 : std::string("-"); }
// "-" for a member number of zero or none.
std::string lastReceived(Qso& q) {
  const std::string t = q.trimmed(65, 69);
  return val(t) == 0 ? std::string("-") : t;
}

// The Jamboree's received name, after a sent serial of 3 or 4 digits.
std::string receivedName(Qso& q) { return save::jamboreeName(q.w); }

const std::vector<Row> kConstantPS = {
    {"Firecracker and PSKFest", "125", nullptr,
     {{45, T(40, 42)}, {49, T(45, 48)}, {56, kCall}, {70, T(52, 54)}, {74, T(58, 61)}}},
    // As the Jamboree: name, location and OM or YL each way; the sent items
    // from their boxes, which the log line does not keep.
    {"Valentine", "231", nullptr,
     {{43, K(Kind::NameBox)}, {54, K(Kind::TXExch)}, {59, F(thirdSent)}, {65, kCall}, {78, T(45, 57)},
      {89, T(58, 64)}, {93, T(41, 44)}}},
    {"Jamboree", "263", nullptr,
     {{43, K(Kind::NameBox)}, {54, K(Kind::TXExch)}, {59, F(thirdSent)}, {65, kCall}, {78, F(receivedName)},
      {89, T(55, 58)}, {93, F(lastReceived)}}},
};

}  // namespace

void Writers::PrintConstantPS3(Qso& q) {
  if (const Row* r = pick(kConstantPS, q)) writeLine(q, "PS", r->items);
}

}  // namespace tov::writers
