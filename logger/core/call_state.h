// The state of the call being entered on the entry line: written by the call
// field and the dupe check, read by the look-ups, the checks and the save.
// It lives in the shared state so that those subsystems need not reach into
// the entry line's module for it.
#pragma once

#include <array>
#include <string>

namespace tov {

struct CallState {
  // 1 once the dupe check has run for the QSO being entered; 0 after a
  // save, after the entry-line reset and after any edit of the call field.
  int CallChecked = 0;
  // Set by the dupe check: 1 when it refused the call.
  int CheckFlag = 0;
  // Set by the dupe check: 206 for a dupe in contest 206.
  int DupeNotice = 0;
  // Set by the dupe check: the notice that offers Esc to cancel the dupe
  // was answered with Esc.
  bool CancelledAtNotice = false;
  // Earlier QSOs with the call that the dupe check kept.
  int MatchCount = 0;
  // Slots 1 .. 5: the five most recent distinct calls, slot 1 the newest.
  std::array<std::string, 6> RecentCalls{};
  // The last call entered (by the call field or the save).
  std::string LastCall;
};

}  // namespace tov
