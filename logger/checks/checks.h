// The dupe check of the entered call and the new-multiplier decisions.
#pragma once

namespace tov {
class App;
}

namespace tov::checks {

class Checks {
 public:
  explicit Checks(App& a) : app(a) {}
  App& app;

  // Checks the call field against the log by the contest's dupe rules; sets
  // the entry flags CheckFlag, DupeNotice, MatchCount and CallChecked.
  void CheckDupeQSO();
};

}  // namespace tov::checks
