// The real clock's deadline wait never returns before its deadline, whether
// the deadline lies within the stretch it watches, beyond it, or has passed;
// the millisecond reading is on the same clock.
#include <gtest/gtest.h>

#include "platform/linux/linux.h"

namespace tov::testing {
namespace {

TEST(SystemClock, ADeadlineWaitEndsAtItsDeadlineNotBefore) {
  plat::os::SystemClock c;
  // One deadline within the watched stretch, one beyond it, one passed.
  for (std::int64_t ahead : {300, 3000, -5000}) {
    const std::int64_t deadline = c.monotonicUs() + ahead;
    c.waitUntilUs(deadline);
    const std::int64_t now = c.monotonicUs();
    EXPECT_GE(now, deadline) << ahead;
  }
  const std::int64_t us = c.monotonicUs();
  EXPECT_GE(c.monotonicMs(), us / 1000);
}

}  // namespace
}  // namespace tov::testing
