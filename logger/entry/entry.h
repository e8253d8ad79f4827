// The QSO entry line: the call field and the commands typed into it, the band
// and mode boxes with their per-contest rules, and the per-contest handling of
// an entered call. The state of the entered call that other subsystems read
// (the dupe check's flags, the recent calls) is in the shared state,
// app.st.Call; what only the entry line uses is here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logger/core/contest_set.h"

namespace tov {
class App;
class MainForm;
namespace plat {
class Control;
}
}  // namespace tov

namespace tov::entry {

// ---- band words ----------------------------------------------------------
// The band row (1 .. 25) a band word typed in the call field stands for, 0
// when the text is no band word ("MMW" is none: that band is only picked).
int bandWordRow(std::string_view word);
// A call-field text that the call field hands to the band words: one digit,
// or two or more characters beginning with a digit and a digit or ".".
bool looksLikeBandWord(std::string_view text);

// ---- modes ---------------------------------------------------------------
// The default report of a mode: "59", "599", or "" for a mode without one.
std::string defaultReport(std::string_view mode);
// The 14 codes most contests accept.
bool inGeneralModeSet(std::string_view mode);
// True for a voice mode in a contest whose rules allow none.
bool voiceModeRefused(std::string_view contest, std::string_view mode);
// The digital sub-modes of contests 228 and 233.
bool is228SubMode(std::string_view mode);
bool is233SubMode(std::string_view mode);

class Entry {
 public:
  explicit Entry(App& a);
  App& app;

  // ---- state of the call being entered ----------------------------------
  // -1 from Enter or Space in the call field until the next key there or
  // the entry-line reset; the partial search does nothing while it is -1.
  int CallEntered = 0;
  // True when the call-field text was consumed as a command or band word.
  bool CallHandled = false;
  // The calls the dupe check refused: a box or the save that ran the call
  // check goes no further with a refused QSO.
  int RefusedCalls = 0;
  // The flags of the dupe check, the recent calls and the last call are in
  // app.st.Call (logger/core/call_state.h).
  std::string ScratchText;
  // Per band index 0 .. 25: 1 when the band is in the log or was just chosen.
  std::array<int, 26> BandsPresent{};

  // ---- call field ---------------------------------------------------------
  void CallSignKeyPress(int& KeyAscii);
  void DoCall();
  void StorePreCalls(const plat::Control& callSign);
  // Every change of the call field's text: a checked call that is edited
  // must be checked again.
  void CallTextChanged();

  // ---- band entry ---------------------------------------------------------
  void CheckForBand();
  void SetBandLabels(const std::string& band);
  void CheckBandEntry(const std::string& band);
  void ExistingBand();
  void BandChange();               // also Enter in the box and leaving it
  void BandKeyPress(int& KeyAscii);
  void BandClick();

  // ---- mode selection -------------------------------------------------------
  void ModeClick();
  void ModeChange();
  void ModeLostFocus();
  void Mode2();

  // ---- per-contest handling of an entered call ----------------------------
  // The per-contest rules and then the closing steps.
  void HandleEnteredCall();
  // The locator look-up of a few contests and the cursor step.
  void ClosingSteps();

  // ---- next serial number ---------------------------------------------------
  // After a save: the serial of the next QSO by the contest's rule, into
  // `SerialNum` and `NextSerial`.
  void SetNextSerial();
  // LastLogLine - 1 as plain digits.
  std::string CountSerial() const;
  // The sent serial of the last log line (columns 40 to 43) plus 1.
  std::string ContinuedSerial() const;

 private:
  MainForm& mf();
  const std::string& cn() const;
  // Mode word of the call field: the mode, its rules, the field emptied.
  void selectMode(const std::string& mode);
  bool twoLetterCommand(const std::string& t);
  bool secondGroupModeWord(const std::string& t);
  void nextSerial141();
  std::string lastLoggedBand() const;
  void setWorkedCaption(bool bandWord, const std::string& boxName);
  // Table A of the mode selection; true when the handler ends there.
  bool modeEarlyRules();
  bool modeLateRules();
  void modePointsTable();
};

// Gives the focus to `c` when it can take it (shown and enabled).
void focusIfCan(plat::Control& c);
// An Enter or Space that a box refuses: a beep, and the Last QSO line says
// at once what the box wants (the box keeps its text and the focus).
void sayRefused(App& app, const std::string& why);

}  // namespace tov::entry
