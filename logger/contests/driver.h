// The contest set-up driver and the default entry layout.
//
// `ContNum` turns the contest key in ContestName into ContestNumber and a
// laid-out main window: the default layout (`EraseAll`), the driver's own
// defaults, the dispatch of the contests 01-48, the chained set-ups
// ContNum2 .. contNum10 while the number is still 0, and the common tail of
// menu captions and report defaults. Every step is guarded: a failing step is
// skipped without a message and the next one runs; no error leaves ContNum.
//
// `EraseAll` puts the main window back into the neutral layout every set-up
// starts from. It traps nothing. The log opening calls it too, as
// app.mod<contests::Driver>().EraseAll(); that neither loads nor shows the
// catalogue window (frmContest::EraseAll forwards here).
#pragma once

#include <string>

#include "logger/contests/fresh_layout.h"
#include "logger/contests/setup_engine.h"
#include "logger/core/contest_set.h"

namespace tov {
class App;
}

namespace tov::contests {

// The VHF contests: the contest set-up hides the access menu for them and the
// log opening hides the tuner and linear tables.
inline constexpr ContestSet kVHFContests = "05 07 08 45 69 71 80 84 88 106 135 141 147 148 156 160 162 209";

class Driver {
 public:
  explicit Driver(App& a) : app(a) {}
  App& app;

  // `keyYear` is the year the catalogue built the key with (so that a choice
  // made before midnight on New Year's Eve still matches after it); 0 takes
  // the year of the PC date now.
  void ContNum(int keyYear = 0);
  void EraseAll();
  // Puts the main window back to its fresh layout (recorded the first time,
  // before anything is laid out): the first step of every new contest and of
  // every log opening, so that nothing an earlier contest laid out stays;
  // the band in use and the contest's own slots of the shared state go back
  // to a fresh start's with it.
  void restoreFreshLayout();
  // Records the fresh layout, when not yet recorded: before the catalogue
  // window's load writes the main window, so that the record does not hang on
  // whether the session's first contest came from the catalogue or a log.
  void recordFreshLayout();

  // The chained set-ups: each compares `contest1` with the keys of its range
  // and, on a match, sets ContestNumber and runs that contest's list. An
  // error ends the set-up and leaves it to the driver.
  void ContNum2(const std::string& contest1);
  void ContNum3(const std::string& contest1);
  void ContNum4(const std::string& contest1);
  void ContNum5(const std::string& contest1);
  void ContNum6(const std::string& contest1);
  void contNum7(const std::string& contest1);
  void contNum8(const std::string& contest1);
  void contNum9(const std::string& contest1);
  void contNum10(const std::string& contest1);

  // QSOs may be saved only once a contest is set up or a log is opened: the
  // catalogue's load empties the log and holds saving back until "Continue"
  // sets a contest up; the log opening calls `noteLogOpened`.
  bool mayLogQSO() const;
  void noteLogOpened() { awaitingContest = false; }
  bool awaitingContest = false;

  // The registry the driver dispatches with (the standard one unless a test
  // gives its own).
  void useRegistry(const Registry& r) { registry_ = &r; }
  const Registry& registry() const { return registry_ ? *registry_ : Registry::standard(); }

  // The fixed step lists of the default layout and of the driver's defaults.
  static const StepList& defaultLayout();
  static const StepList& driverDefaults();

 private:
  void chained(int range, const std::string& contest1);
  void tail();
  int year_ = 0;
  const Registry* registry_ = nullptr;
  FreshLayout fresh_;
};

// The caption of the "Write ... Log" menu item for a contest number.
std::string writeLogCaption(const std::string& number, const std::string& ownCall);
// A contest title (the log's first line) of 147's generic six-digit log,
// which the write item writes as a Cabrillo log, not as EDI.
bool isGenericSixDigitTitle(const std::string& title);
// The default report of a contest's entry line by its mode ("599" for the
// keyed and digital modes the set-up names, "59" for the others), where the
// contest takes the default and the default report is ticked.
void defaultReportByMode(App& app);
// The message that answers a QSO saved before any contest is set up.
inline constexpr const char* kNoContestYet = "Select a contest (click the green Contest label) or open a log file first.";

}  // namespace tov::contests
