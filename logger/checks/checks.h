// The dupe check of the entered call and the new-multiplier decisions.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tov {
class App;
}

namespace tov::checks {

class ListFiles;

// The mode a dupe check compares for contest `cn`: the group the contest's
// rules put `mode` in (the Holyland contest's digital modes are one mode),
// or `mode` itself.
std::string dupeMode(const std::string& cn, const std::string& mode);

// One earlier QSO with the call being checked, as the worked list shows it.
struct EarlierQSO {
  std::string band;      // columns 1-5, trimmed
  std::string mode;      // columns 7-9, right-trimmed
  std::string exchange;  // by the contest's columns
};

// The most recent earlier QSO that met the contest's dupe rule.
struct DupeLine {
  std::string band;  // columns 1-5, right-trimmed
  std::string mode;  // columns 7-9, right-trimmed
  std::string time;  // columns 21-24 as stored
  std::string date;  // columns 11-18 as stored
  int index = 0;     // its index in LogLines
};

class Checks {
 public:
  explicit Checks(App& a) : app(a) {}
  App& app;

  // The entry list of the worked list keeps at most this many earlier QSOs.
  static constexpr int kMaxEarlier = 100;

  // Checks the call field against the log by the contest's dupe rules; sets
  // the entry flags CheckFlag, DupeNotice, MatchCount and CallChecked,
  // shows the worked list, pre-fills the entry boxes from the earlier QSOs
  // and shows the contest's dupe notice.
  void CheckDupeQSO();
  // True while a check, a look-up or a save is running: a call check
  // started from one of its pending events is ignored.
  bool Busy() const;
  // Whether the QSO on the entry line, as the save rewrote it, is a new
  // multiplier: sets NewMultText and counts it in BandMults. The status it
  // returns is read by no caller.
  int CheckNewMult();
  // Contest 06: the multiplier decision of the QSO on the entry line, and of
  // the log line `lineIndex` whose exchange the editor changed to `exchange`.
  void CheckPAQPMult();
  void CheckPAQPMultEdit(int lineIndex, const std::string& exchange);
  // The multiplier lists these decisions read, held in memory.
  ListFiles& lists();

  // Work data of the last check, rebuilt by every run.
  std::vector<EarlierQSO> EarlierQSOs;
  DupeLine LastDupe;

  // Selects the row of LastDupe in the log list (nothing when the list has
  // no such row); the selection runs the list's click handling.
  void SelectLastDupeRow();

 private:
  std::shared_ptr<ListFiles> lists_;
  // The pre-fill of the entry boxes from one earlier QSO line.
  void prefillFrom(const std::string& line);
  // The fills after the scan, when the worked list is shown.
  void fillAfterScan();
  // The exchange an earlier QSO's entry of the worked list keeps.
  std::string earlierExchange(const std::string& line) const;
  void showWorkedList();
  void showNotice();
};

}  // namespace tov::checks
