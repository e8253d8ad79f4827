// The most characters each entry box takes: as many as the box's column in
// the contest's QSO line holds, less the blank that parts it from the next
// field, so that no typed value runs into the field after it or moves a
// later column (every reader of the log reads the line by column).
#pragma once

#include <vector>

#include "logger/core/contest_set.h"

namespace tov {
class App;
class MainForm;
}  // namespace tov

namespace tov::save {

// One row: the box's length in the contests named (or in every contest but
// them). The first row that names a contest for a box decides; a box no row
// names for the contest takes any length (the contest does not log it, or
// logs it last on the line).
struct BoxLengthRow {
  ContestSet contests;  // empty: every contest
  bool except;          // the row is for every contest but `contests`
  const char* box;
  int length;  // 0: no maximum
  const char* why;
};
const std::vector<BoxLengthRow>& boxLengthRows();

// The entry boxes whose length the rows set.
const std::vector<const char*>& lengthBoxes();

// The length of `box` in contest `cn` (0: no maximum).
int boxLength(const std::string& cn, const std::string& box);

// Every entry box takes any length: before a set-up lays the boxes out, so
// that no length of the contest before cuts a text the set-up writes.
void clearBoxLengths(MainForm& m);
// Every entry box takes the length of the current contest; run when the
// set-up or the reopening of a log has laid the entry line out.
void setBoxLengths(App& app);

}  // namespace tov::save
