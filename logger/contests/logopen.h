// Opening a saved log and the reset of the contest state that goes with it.
//
// `files1` reads a ".log" file of the logging folder back into LogLines,
// takes the contest from its second line, puts the main window back to its
// default layout (`EraseAll`, then `ResetOthers`), restores band, mode,
// report and date from the last QSO line, lays the window out again for the
// log's contest (the reopen lists of the set-up registry) and ends with the
// totals, the log live for entry.
//
// Safety of the log on disk:
//  - a log longer than the 5000-QSO limit is read in part; the operator is
//    told so, and every rewrite of the log (delete last, date sort, editor)
//    must ask `mayRewriteLog()` first, which refuses while the log in memory
//    is such a part;
//  - a read error stops the opening with a message and leaves no log half
//    loaded;
//  - while an opening runs (it lets pending window events run) a second
//    opening is refused, and the QSO save must refuse too: it asks
//    `isOpening()`.
#pragma once

#include "platform/files.h"

#include <cstddef>
#include <string>

#include "logger/contests/setup_engine.h"  // firstNameForBox

namespace tov {
class App;
class MainForm;
}  // namespace tov

namespace tov::contests {

class LogOpen {
 public:
  explicit LogOpen(App& a) : app(a) {}
  App& app;

  // Opens the log chosen in File1, the last log of the options, or the one
  // named by a line of List1 (LogPickedFromList 1).
  void files1();
  // Puts the contest state and the main window back to their defaults
  // before the log's contest is laid out again.
  void ResetOthers();
  // The notice of the save when the back-up copy of the log cannot be
  // written; the caller closes its file and goes on.
  void ErrorMsg1();
  // True from the start of an opening to its end.
  bool isOpening() const { return opening_; }
  // True while the log in memory is only the first part of a longer file.
  bool logWasCut() const { return cut_; }
  // Asked before any rewrite of the log file: false (with a message) while
  // the log in memory is cut, so that the unread rest is never lost.
  bool mayRewriteLog();
  // What the log file on disk was when it was read, kept up to date by the
  // program's own writes of it (appends and rewrites pass it to the file
  // helpers): a rewrite from memory is made only while the file is still this.
  files::Stamp& logStamp() { return stamp_; }

  // The reopen chain of the contests 43 and above: each link lays out the
  // numbers it holds and hands a higher one on; files10 (259-271) ends it.
  void files2();
  void files3();
  void files4();
  void files5();
  void files6();
  void files7();
  void files8();
  void files9();
  void files10();
  void reopenLink(int link);
  // The sent-exchange boxes back to a new log's texts before a layout runs.
  void resetSentExchange();

  // The contest of the log opened last since the program started.
  std::string LastOpenedContest;

 private:
  MainForm& m();
  void openLog();
  bool chooseAndRefuse();
  bool readLog();
  void bandTallies();
  void restoreFromLastLine();
  void commonTail();
  void failOpening(const std::string& message);
  void refusedLayout(const std::string& lastQ);
  void MarkBandsUsed();
  // The bonus windows: unloads the loaded ones; loads one hidden (1 Field
  // Day, 2 Pennsylvania, 3 the per-contest window), which reads its file.
  void unloadBonusForms();
  void loadBonusForm(int which);

  bool opening_ = false;
  bool cut_ = false;
  files::Stamp stamp_;
  std::string chosen_;  // the file this opening reads
};

// The texts of the 5000-QSO limit and of a log that cannot be read.
inline constexpr const char* kLogCutNotice =
    "This log holds more than 5000 QSOs. Only the first 5000 QSOs were read.\n"
    "The log file stays as it is on disk; it will not be rewritten from this part.";
inline constexpr const char* kLogCutRewrite =
    "Only the first 5000 QSOs of this log were read, so the log file cannot be rewritten:\n"
    "nothing of the file has been changed.";
inline constexpr const char* kLogReadError = "The log file could not be read: ";

// The category code of an EDI log (contest 147): band of the first QSO and
// multi-operator or not.
std::string ediCategory(const std::string& band, bool multiOp);
// The caption of the "Write ... Log" item after a log is opened.
std::string openedLogCaption(const std::string& number, const std::string& ownCall, const std::string& line1,
                             const std::string& category);


}  // namespace tov::contests
