// The real clock's deadline wait never returns before its deadline, whether
// the deadline lies within the stretch it watches, beyond it, or has passed;
// the millisecond reading is on the same clock. Its real-time request is
// granted within the operator's limits and given back at its end, and
// refused without a word where the limits allow none.
#include <gtest/gtest.h>

#include <grp.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What one request did to the calling thread.
struct RealTimeSeen {
  int ready = 0;  // the limits of the case could be set
  int granted = 0, policyDuring = -1, priorityDuring = -1, policyAfter = -1;
};

int basePolicy() { return sched_getscheduler(0) & ~SCHED_RESET_ON_FORK; }

RealTimeSeen requestRealTime() {
  RealTimeSeen seen;
  seen.ready = 1;
  plat::os::SystemClock c;
  seen.granted = c.beginRealTime();
  seen.policyDuring = basePolicy();
  sched_param p{};
  sched_getparam(0, &p);
  seen.priorityDuring = p.sched_priority;
  c.endRealTime();
  seen.policyAfter = basePolicy();
  return seen;
}

// The request in a child process that holds no privilege (an operator's
// process) and has the real-time priority limit `limit`.
RealTimeSeen requestAsOperator(rlim_t limit) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    RealTimeSeen seen;
    const rlimit l{limit, limit};
    // Root gives up its capabilities by becoming an ordinary user.
    const bool ready = setrlimit(RLIMIT_RTPRIO, &l) == 0 &&
                       (geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0));
    if (ready) seen = requestRealTime();
    (void)!write(fds[1], &seen, sizeof seen);
    _exit(0);
  }
  close(fds[1]);
  RealTimeSeen seen;
  if (pid < 0 || read(fds[0], &seen, sizeof seen) != static_cast<ssize_t>(sizeof seen)) seen = {};
  close(fds[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  return seen;
}

TEST(SystemClock, RealTimeWithinTheLimitsGivenBackAtItsEnd) {
  ASSERT_EQ(basePolicy(), SCHED_OTHER);
  // This process, whatever it may do: granted as SCHED_FIFO, or refused
  // with the policy unchanged; normal again after the end.
  const RealTimeSeen here = requestRealTime();
  EXPECT_EQ(here.policyDuring, here.granted ? SCHED_FIFO : SCHED_OTHER);
  if (here.granted) {
    EXPECT_GE(here.priorityDuring, 1);
    EXPECT_LE(here.priorityDuring, 10);
  }
  EXPECT_EQ(here.policyAfter, SCHED_OTHER);

  // An operator without a limit is refused and keeps the normal policy; one
  // whose limit is 5 gets priority 5.
  const RealTimeSeen none = requestAsOperator(0);
  ASSERT_TRUE(none.ready);
  EXPECT_FALSE(none.granted);
  EXPECT_EQ(none.policyDuring, SCHED_OTHER);
  EXPECT_EQ(none.policyAfter, SCHED_OTHER);

  const RealTimeSeen five = requestAsOperator(5);
  if (!five.ready) {
    GTEST_LOG_(INFO) << "the real-time priority limit cannot be raised to 5 here: that case is not tried";
    return;
  }
  EXPECT_TRUE(five.granted);
  EXPECT_EQ(five.policyDuring, SCHED_FIFO);
  EXPECT_EQ(five.priorityDuring, 5);
  EXPECT_EQ(five.policyAfter, SCHED_OTHER);
}

}  // namespace
}  // namespace tov::testing
