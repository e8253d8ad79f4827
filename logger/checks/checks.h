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
  // Whether the QSO on the entry line, as the save rewrote it, is a new
  // multiplier: sets NewMultText and counts it in BandMults. The status it
  // returns is read by no caller.
  int CheckNewMult();
};

}  // namespace tov::checks
