#include "logger/entry/points_box.h"

#include <algorithm>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/mainform/mainform.h"

namespace tov::entry {

namespace {

// The points column's width where it is not 3; the first row that names
// the contest decides.
struct PointsWidthRow {
  ContestSet contests;
  int width;
  const char* why;
};
const PointsWidthRow kPointsWidths[] = {
    {"100 101 102 103 108 146 173 191 217 246", 2, "the points column of 2 before the extra column of 6"},
    {"105 152 153 192", 2, "the points column of 2 before the extra column of 9"},
    {"114 115", 4, "the points column of 4"},
    {"219", 6, "the points column of 6 before the member number"},
};

}  // namespace

int pointsWidth(const std::string& cn) {
  for (const PointsWidthRow& r : kPointsWidths)
    if (r.contests.has(cn)) return r.width;
  return 3;
}

void pointsKeyPress(App& app, int& keyAscii) {
  if (keyAscii < 32) return;
  const plat::Control& box = app.main().Points;
  const int length = static_cast<int>(box.text().size());
  const int kept = length - std::min(box.selLength(), length);
  if (keyAscii < '0' || keyAscii > '9' || kept >= pointsWidth(app.st.ContestNumber)) {
    app.beep();
    keyAscii = 0;
  }
}

}  // namespace tov::entry
