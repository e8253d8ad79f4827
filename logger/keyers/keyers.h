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
}

namespace tov::keyers {

class Keyers {
 public:
  explicit Keyers(App& a) : app(a) {}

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

  App& app;
  std::array<std::string, 28> Letters{};
  int CwPttOn = 0;
  int VoicePttOn = 0;
  int SendCallInVoice = 0;
  int BurstSpeed = 0;
  std::array<std::string, 4> VoiceFiles{};  // F9 .. F12
  bool CommOpen = false;
  bool DVKPtt = false, DVKRepeat = false, DVKNormTick = false;
};

}  // namespace tov::keyers
