// The per-contest handling of an entered call: one ordered table of rules,
// each naming the contests it applies to, run after the dupe check and before
// the closing steps (locator look-up and cursor).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "logger/core/contest_set.h"

namespace tov {
class App;
}

namespace tov::entry {

// What a rule did: go on with the next rule, or end the call handling (the
// closing steps do not run then).
enum class RuleResult { Next, End };

struct CallRule {
  // The rule applies when the contest is one of these. Rules that decide by
  // the own station test that themselves.
  ContestSet contests;
  const char* name;  // what the rule does
  std::function<RuleResult(App&)> run;
};

// The rules in the order they run.
const std::vector<CallRule>& callRules();

// The (contest, own state) pairs of the host-state rules: the prefix
// look-up runs when the contest and the station's own state form one pair.
struct HostPair {
  std::string_view contest;
  std::string_view state;
};
const std::vector<HostPair>& hostStatePairs1();
const std::vector<HostPair>& hostStatePairs3();

}  // namespace tov::entry
