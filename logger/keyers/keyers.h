// The CW and voice keyers as the rest of the logger sees them: the tables
// filled at start-up, the keyer settings and their files, the keying lines
// and PTT, the WinKeyer link, and the state the voice keyer window holds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace tov {
class App;
namespace plat {
class SerialLine;
class Comm;
}  // namespace plat
}  // namespace tov

namespace tov::keyers {

// The settings a keyer file holds, in the order of the file. The keying
// interface (item 11) is `State::KeyingPort`.
struct KeyerSettings {
  std::string CwMessageF1, CwMessageF2, CwMessageF3, CwMessageF4, CwMessageF5, CwMessageF6, CwMessageF7;
  int CwSpeed = 0;
  float CwWeight = 0;
  long CalibrationCount = 0;
  int CwPttOn = 0;
  int RepeatOn = 0;
  int RepeatDelaySeconds = 0;
  int BeaconOn = 0;
  int BeaconIdSeconds = 0;
  int KeyerSpare1 = 0, KeyerSpare2 = 0, KeyerSpare3 = 0, KeyerSpare4 = 0, KeyerSpare5 = 0, KeyerSpare6 = 0;

  // Message of key F<k>, k 1 .. 7.
  std::string& message(int k);
};

// A text as the keyer reads an address or a port number: the whole text,
// outer blanks aside, decimal digits or "&H" and hexadecimal digits
// ("&H378" is 888). Anything else is no number (false).
bool strictNumber(std::string_view text, long& value);

// The one item of "key_DEFA.ULT": a quoted item without its quotes, or a bare
// item up to the first comma, outer blanks dropped; empty for an empty file.
std::string defaultFileItem(const std::vector<std::string>& lines);

// A write the keying port refused (its device missing or gone away, an
// address that maps to no device), as the keyer's writes raise it.
struct PortFailure : plat::RuntimeError {
  using plat::RuntimeError::RuntimeError;
};

class Keyers : public KeyerSettings {
 public:
  explicit Keyers(App& a);
  virtual ~Keyers();

  // Letters 1 .. 26 "A" .. "Z", 27 "/".
  void InitLetterTable();
  void InitMorseTable();  // cw_sender.cpp
  void LoadKeyerFile();
  void SaveKeyerFile();

  // The CW set-up window's "Label25" (the burst speed).
  void setCWSetupText(const std::string& control, const std::string& text);

  // ---- voice messages (voice_playback.cpp) ---------------------------------
  // The play time of a voice file of the logging folder into
  // WavePlaySeconds; a file that is missing or has no usable header is
  // reported once, creates nothing and counts 0 seconds.
  void getWaveDelay(const std::string& file);
  // The files that speak SpokenCall, by the syllable list of the start-up.
  std::vector<std::string> SpellCallFiles() const;
  // The end of a voice message: the lines released when the voice keyer keys
  // PTT, the Show Log label back, the transmit window hidden, the focus on
  // the call field. The press watch stops too, so that the next press of the
  // mic button (made to talk) does not reset the entry line.
  void DoneDVK();
  // The press watch of the interface's mic button or footswitch (Timer4,
  // every 200 ms): a status above 20 cuts the message through ResetQSO and
  // starts the release watch. Nothing while the WinKeyer keys.
  void RigblasterPressWatch();
  // The release watch (Timer5, every 100 ms): a status below 5 ends it. It
  // reads the same status register as the press watch.
  void RigblasterReleaseWatch();
  // The pause display of a repeating message (Timer6, every second), with
  // the seconds left from the shared scratch text.
  void RigblasterPauseDisplay();
  long RigblasterStatus = 0;  // the last status read, kept between ticks
  // True while slot 33 names the RIGblaster mode (any case).
  bool rigblasterMode() const;
  // Plays a voice file of the logging folder (found without regard to case);
  // a file that cannot be played stays silent.
  void playWave(const std::string& file, int flags);
  // The normal mode's messages: F9 speaks SpokenCall first when asked; each
  // releases the lines afterwards while the serial port is open.
  void PlayDVKF9(const std::string& file);
  void PlayDVKF10(const std::string& file);
  void PlayDVKF11(const std::string& file);
  // F12 in the normal mode, repeating with its pause while slot 5 is
  // "Repeat", until cancelled from the transmit window.
  void RepeatDVKF12(const std::string& file);
  // The pause between two F12 messages, with its countdown.
  void DVKRepeatPause();
  // Shows the play time on the Show Log label and waits for it, letting
  // events run.
  void doWaveDelay();
  // The transmit window as the voice keyer shows it.
  void ShowDVKTX();
  // The Show Log label back to its resting look.
  void DVKCaptionReset();
  // Lets events run, waiting briefly for them on the clock.
  void yieldBriefly();

  // The serial port of all keying and of the WinKeyer: `Comm1` of the CW
  // set-up window. Output on a closed port fails, as the serial control
  // refuses it.
  plat::Comm& comm();
  bool commPortOpen();
  void commOutput(const std::string& bytes);
  void commClose();

  // The four line operations of the keying interface, by the register route
  // or, for the Other port on "USB", by the serial control's lines. A port
  // address that was never set up (0) writes nothing.
  bool serialRoute() const;
  void keyDown();
  void keyUp();
  void pttOn();
  void release();
  // The end of a function-key message: the transmit window hidden, the lines
  // released (through `Comm1` unless the register route is sure), the voice
  // keyer's status poll stopped.
  void DoneCW();

  // Esc on the main window: drops the CW keying and PTT lines of the keying
  // port (nothing while the WinKeyer keys).
  virtual void ReleaseKeyingLines();
  // A write to the keying port failed: true when the operator is to be told,
  // false when the failure of the same port was told already and no keying
  // or release on it has succeeded since.
  bool tellPortFailure();
  // The box of a failure inside a key (" Click OK and continue"); a port
  // failure as `cause` adds the device and the system's reason.
  void keyFailureBox(const std::exception* cause = nullptr);

  // The WinKeyer link.
  void OpenWinKeyer();
  void SendWinKeyer(const std::string& text);

  // The soft-keyed Morse sender (cw_sender.cpp): sends `text` as
  // `CwMessageKey` asks, with the transmit window's progress and cancel.
  void SendCWMessage(std::string text);
  void BeaconKeyDown();
  void RepeatPause();
  // Puts the values of the QSO being worked into a F1 .. F3 message; the
  // result goes to `CwSendText`.
  void ExpandMessageMacros(const std::string& message);
  // The titles and frame captions of both transmit windows, with the speed.
  void ShowCWTXCaption();
  // The CW set-up window's calibration, test transmission and tune toggle.
  void CalibrateSpeed();
  void TestTransmission();
  void TuneToggle();

  // ---- soft-keyed timing (cw_sender.cpp) ------------------------------------
  // Element timing in passes of the soft keyer's wait; one pass is 1.2 us of
  // the monotonic clock, so that one unit of the default count and speed
  // constant is the unit of the standard word PARIS (1200 / W ms). A dot and
  // its element space take 2 units, a dash and its space 4; the weight moves
  // time from the space to the key-down.
  struct Timing {
    double unit = 0, dot = 0, dash = 0, space = 0;
  };
  // One character on the key line (through `key` when given, else keyDown
  // and keyUp): each element of `pattern` keyed down for t.dot or t.dash and
  // up for t.space, then the rest of the letter space, which spans 3 units
  // from the end of the last element (its element space being the first),
  // or 3 units in all when the pattern has no element. Every key change
  // falls at its planned time from the start of the character, so waits
  // that end late do not add up; no window event is handled inside.
  void keyCharacter(const std::string& pattern, const Timing& t, const std::function<void(bool down)>& key = {});
  // A blank: the 4 units that widen the letter space before it into the
  // word space of 7.
  void keyWordSpace(const Timing& t);
  // Real-time scheduling of the keying thread for one keyed run (a message,
  // a keyboard run, the calibration), so that the waits of its elements end
  // on time on a busy machine: asked for when the outermost run starts,
  // given back when it ends, whichever way it ends. Where it is refused the
  // run keys at the normal priority.
  class RealTimeRun {
   public:
    explicit RealTimeRun(Keyers& k);
    ~RealTimeRun();
    RealTimeRun(const RealTimeRun&) = delete;
    RealTimeRun& operator=(const RealTimeRun&) = delete;

   private:
    Keyers& k_;
  };

  App& app;
  std::array<std::string, 28> Letters{};
  // Dot-dash patterns of the character codes 32 .. 92.
  std::array<std::string, 61> MorseTable{};
  std::string CwSendText;
  std::string CwMessageKey;
  int VoicePttOn = 0;  // 1: the voice keyer keys PTT while a voice file plays
  int SendCallInVoice = 0;
  int BurstSpeed = 0;
  int SpeedConstant = 0;
  // The file each voice key plays.
  std::string VoiceFileF9, VoiceFileF10, VoiceFileF11, VoiceFileF12;
  // VoiceFileF9 .. VoiceFileF12 by index 0 .. 3.
  std::string& voiceFile(int i);
  std::string SpokenCall;       // the call the F9 message speaks first
  double WavePlaySeconds = 0;   // the play time of the voice file last measured
  // The sending state the entry line reads and its reset puts back.
  int Transmitting = 0;  // -1 while a keyed CW or voice message is being sent
  int PortByte = 0;      // the byte last written to the keying port
  int KeyDownByte = 0, KeyUpByte = 0, PttByte = 0;
  int WinKeyerOpen = 0;  // -1 once the WinKeyer link is open
  int TuneKeyed = 0;
  int CwCancel = 0;
  // The lines of `Comm1`, for the entry line's reset.
  plat::SerialLine* Comm1 = nullptr;

 private:
  Timing cwTiming();
  // The wait of `passes` more from the last planned moment of the current
  // character (at once when that moment has passed); a duration beyond 32
  // bits fails as an overflow.
  void waitPlanned(double passes);
  int realTimeRuns_ = 0;          // keyed runs under way, nested ones included
  std::int64_t charStartUs_ = 0;  // monotonic start of the current character
  double charPasses_ = 0;         // its planned passes so far
  // The countdown of the beacon key-down and of the repeat pause; true when
  // it ended on a cancel.
  bool countDown(int seconds, const std::string& head, int digits);
  void sendText(std::string& text, bool& returnNow);
  void sendChar(std::string& text, Timing& t);
  void cwFailure(const std::exception& e);
  int burstRemembered_ = -1;
  void portStep();

 public:
  // Writes a byte to the keying port's register (nothing at address 0). A
  // write the port refuses raises PortFailure; on a COM port the serial
  // control is closed then, since it holds the same dead device, so that the
  // next keying opens the device afresh.
  void writePort(int address, int value);
  // The line bytes of a COM port for CwPttOn and the DTR/RTS swap.
  void comLineBytes();

 private:
  void newKeyerFile();
  std::unique_ptr<plat::SerialLine> commLines_;
  // Where the lines go: the register address, or for the Other port on
  // "USB" minus the serial port's number (0 while no serial port is set up).
  int lineTarget() const;
  // A keying or release went through: the port's told failure is over.
  void linesWorked();
  std::optional<int> portFailureTold_;  // the line target of a told failure
};

}  // namespace tov::keyers
