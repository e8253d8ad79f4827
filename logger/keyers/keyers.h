// The CW and voice keyers as the rest of the logger sees them: the tables
// filled at start-up, the keyer file, and the state the two keyer windows
// hold (the voice keys and their switches, the burst speed, the serial port
// of all keying). The procedures are filled in with the keyers themselves;
// until then they keep the values they are given.
#pragma once

#include <array>
#include <string>

namespace tov {
class App;
namespace plat {
class SerialLine;
}
}  // namespace tov

namespace tov::keyers {

class Keyers {
 public:
  explicit Keyers(App& a) : app(a) {}
  virtual ~Keyers() = default;

  // Letters 1 .. 26 "A" .. "Z", 27 "/".
  void InitLetterTable();
  void InitMorseTable();
  void LoadKeyerFile();
  void SaveKeyerFile();

  // The voice-keyer window's switches and boxes that the start-up sets:
  // "cmdPTT", "cmdRepeat", "DVKNorm" (ticks), "Combo1" (the repeat delay),
  // "Label1", "Label4", "Label6", "Label8" (the voice files of F9 .. F12);
  // the CW set-up window's "Label25" (the burst speed).
  void tickDVK(const std::string& control);
  bool dvkTicked(const std::string& control) const;
  void setDVKText(const std::string& control, const std::string& text);
  // Selects the voice keyer's "Normal" choice (the call is not sent).
  void selectDVKNormal();
  void setCWSetupText(const std::string& control, const std::string& text);

  // The serial port of all keying and of the WinKeyer. Output on a closed
  // port fails, as the serial control refuses it.
  bool commPortOpen() const { return CommOpen; }
  void commOutput(const std::string& bytes);
  void commClose();

  // Esc on the main window: drops the CW keying and PTT lines of the keying
  // port. Filled in with the CW keyer.
  virtual void ReleaseKeyingLines();

  App& app;
  std::array<std::string, 28> Letters{};
  int CwPttOn = 0;
  int VoicePttOn = 0;  // 1: the voice keyer keys PTT while a voice file plays
  int SendCallInVoice = 0;
  int BurstSpeed = 0;
  std::array<std::string, 4> VoiceFiles{};  // F9 .. F12
  bool CommOpen = false;
  // The sending state the entry line reads and its reset puts back.
  int Transmitting = 0;  // -1 while a keyed CW or voice message is being sent
  int PortByte = 0;      // the byte last written to the keying port
  // The serial line of the CW set-up window that keys the USB port 5.
  plat::SerialLine* Comm1 = nullptr;
  bool DVKPtt = false, DVKRepeat = false, DVKNormTick = false;
};

}  // namespace tov::keyers
