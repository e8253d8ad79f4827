// The region QSO layouts of the older Cabrillo writer: the home station
// (own prefix "UA") writes its own district, every other station its serial.
#include "logger/core/app.h"
#include "logger/writers/cab_older.h"
#include "platform/text.h"

namespace tov::writers {

using namespace tov::text;
using namespace cab;

namespace {

bool home(const Qso& q) { return q.run.ownPrefix == "UA"; }

// Tested in order; the first row for the contest whose test holds.
const std::vector<Row> kRegionLayouts = {
    {"home district, district received", "151", home,
     {{45, K(Kind::Slot7)}, {52, C(46, 48)}, {56, kCall}, {70, C(52, 54)}, {76, C(76, 79)}}},
    {"reports, serial and exchange", "136", nullptr,
     {{43, T(44, 46)}, {48, T(40, 42), "00#"}, {54, kCall}, {67, T(49, 51)}, {72, C(53, 56)}}},
    {"report and serial, district received", "151", nullptr,
     {{45, C(45, 47)}, {49, T(39, 42), "000#"}, {56, kCall}, {70, C(52, 54)}, {76, C(58, 61)}}},
    {"home district, exchange received", "79", home,
     {{45, C(45, 47)}, {49, K(Kind::Slot7)}, {56, kCall}, {70, C(52, 54)}, {74, T(58, 61)}}},
    {"serial, exchange received", "79", nullptr,
     {{45, C(45, 47)}, {49, T(40, 44), "000#"}, {56, kCall}, {70, C(52, 54)}, {74, C(58, 61)}}},
};

}  // namespace

void Writers::PrintRegionQSO(Qso& q) {
  const Row* row = pick(kRegionLayouts, app.st.ContestNumber, q);
  if (!row) return;
  writeCommon(q, phoneOnlyMode(q.trimmed(7, 9)));
  writeItems(q, row->items);
  q.out.end();
}

}  // namespace tov::writers
