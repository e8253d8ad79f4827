// The save of one QSO: from the entry line of the main window to one
// fixed-column line in LogLines, in the log file and in its back-up copy.
// A QSO the screen shows as saved is on disk: the log file and the back-up
// copy are flushed and synced before the save returns.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "logger/core/contest_set.h"

namespace tov {
class App;
class MainForm;
}  // namespace tov
namespace tov::plat {
class Control;
}

namespace tov::save {

struct SaveCtx;

// The contests whose QSO line is the call followed by a tail built before the
// log file is opened: the save goes from its guards straight to the tail,
// and the line builder writes it.
inline constexpr ContestSet kTailLineContests = "201 219 230 245 253 257 259";

// The working values of one save; they live only during the call.
struct SaveWork {
  std::string ExtraText;     // the extra column after the points
  std::string SentExchText;  // the sent exchange after the sent serial
  std::string PointsText;    // the points column
  std::string SentSerial;    // the sent serial column after the call
  std::string TailText;      // contests 201 219 230 245 253 257 259: the line after the call
  std::string OldExchange;   // contests 121 190 208 258: the exchange before it took DXser
  int MultGap = -1;          // contest 09: blanks after the extra column (14 - multiplier length)
};

// ---- pure helpers -----------------------------------------------------------
// Points of contest 252 from the sent serial and the received exchange: "0",
// "1" or "5" (each text counts by the number it starts with, 0 if none).
std::string points252(std::string_view serial, std::string_view exchange);
// The second received field of contest 128 without its "!" mark.
std::string unmark128(std::string_view dxser);
// The serial with leading zeros to `digits` digits ("0##" / "0###"); a text
// that is not a number is kept as typed.
std::string serialDigits(std::string_view serial, int digits);
// True for the contests whose sent serial column carries the signal report.
bool isReportContest(std::string_view cn, std::string_view ownPrefix);
// The blanks after the QSO number in the log list (number and blanks fill 5).
int numberWidth(int qsoNumber);
// Line 2 of a log: date, 7 blanks, own call padded to 15, contest number.
std::string headerLine2(std::string_view date, std::string_view ownCall, std::string_view contest);
// The back-up copy's path: the back-up folder joined with the log's name.
std::string backupPath(std::string_view folder, std::string_view logName);

// Every per-contest row and decision of the save itself (its guards, the
// tail-line steps, the questions before and the resets after a save), for
// readers of the rules.
std::vector<NamedRow> saveDecisionRows();

class Save {
 public:
  explicit Save(App& a) : app(a) {}
  App& app;

  // ---- state the save keeps between saves ----------------------------------
  bool QSOSaved = false;     // true once a QSO has been saved
  int QSODistance = 0;       // km of the current QSO (contests 20 and 72)
  std::string CountyState;   // contest 144: the state of the last county QSO
  int SavesDone = 0;         // saves that stored a line
  // Off only to measure the save without its fsyncs; a QSO the screen shows
  // as saved is on disk only while this is on.
  bool SyncWrites = true;

  // ---- the save ---------------------------------------------------------------
  void cmdSave_Click();
  // The last entry box's Enter or Space: saves while "Auto" is ticked,
  // otherwise gives the focus to the "Save data to Log" button.
  void SaveOrFocusButton();

  void PreSave();
  void CN128();
  void get252QPoints();
  void NeedFilenameMsg();
  // The back-up error box; `file` names the copy that could not be written.
  void noDiskError(const std::string& file = {});
  // The refusal of a QSO with a box empty; `waiting`, where given, is the box
  // that takes the focus for the missing item.
  void ScreenNote(plat::Control* waiting = nullptr);
  // `mark` := "" when a QSO line of the log has the band of the entry line in
  // columns 1 to 5 and `mark` in columns 76 to 79.
  void bandMarkTest(std::string& mark);
  void Report2temp(std::string& sentExch);

  // ---- the per-contest steps, in the order the save runs them --------------
  // Preparation of the entry boxes; false when the save is refused.
  bool Prepare(SaveWork& w);
  // The required boxes of the contest; false (with the note) when one is empty.
  bool RequiredFields();
  // Last checks and rewrites; false when refused. `skipExchange` is set when
  // the DX box sends the save straight on to the count.
  bool LastChecks(SaveWork& w, bool& skipExchange);
  // Exchange rewriting and the multiplier decision.
  void ExchangeStep(SaveWork& w);
  // The count and the sent columns.
  void CountAndSentColumns(SaveWork& w);
  // The per-contest resets after the QSO line `line` was stored.
  void ContestResets(const std::string& line);
  // The mode's defaults a save leaves for the next QSO in the contests whose
  // save runs them again (the sent and received reports of the mode), so that
  // a reopened log offers what the log offered after its last save.
  void ModeDefaultsAfterSave();
  // The points box of a reopened log as the last save left it: the points of
  // the QSO on `lastLine`, as the line holds them, then the contest's own
  // reset of the box where its save has one.
  void PointsAsLastSaveLeftThem(const std::string& lastLine);

 private:
  MainForm& mf();
  const std::string& cn() const;
  bool runSave();
  bool writeQSO(SaveWork& w);
  void afterSave(const std::string& line);
  SaveCtx context(SaveWork& w);
  void limitWarning();
  void logFileError(const std::string& file);
  void controlCharError();
  void tooManyQSOs();

  int depth_ = 0;           // saves running (a nested one only for contest 206)
  bool nestedAllowed_ = false;
  bool inCallCheck_ = false;   // the save's call check is running
};

}  // namespace tov::save
