#include "logger/keyers/keyers.h"

#include <stdexcept>

#include "logger/core/app.h"
#include "platform/control.h"

namespace tov::keyers {

void Keyers::InitLetterTable() {
  for (int i = 1; i <= 26; ++i) Letters[i] = std::string(1, static_cast<char>('A' + i - 1));
  Letters[27] = "/";
}

void Keyers::InitMorseTable() {}
void Keyers::LoadKeyerFile() {}
void Keyers::SaveKeyerFile() {}
void Keyers::ReleaseKeyingLines() {}

void Keyers::tickDVK(const std::string& control) {
  auto& o = app.st.ControlOptions;
  if (control == "cmdPTT") {
    DVKPtt = true;
    VoicePttOn = 1;
    o[4] = "PTT";
  } else if (control == "cmdRepeat") {
    DVKRepeat = true;
    o[5] = "Repeat";
  } else if (control == "DVKNorm") {
    DVKNormTick = true;
    o[33] = "RIGblaster";
  }
}

bool Keyers::dvkTicked(const std::string& control) const {
  if (control == "cmdPTT") return DVKPtt;
  if (control == "cmdRepeat") return DVKRepeat;
  if (control == "DVKNorm") return DVKNormTick;
  return false;
}

void Keyers::setDVKText(const std::string& control, const std::string& text) {
  if (control == "Combo1") app.st.ControlOptions[6] = text;
}

void Keyers::selectDVKNormal() { SendCallInVoice = 0; }

void Keyers::setCWSetupText(const std::string&, const std::string&) {}

void Keyers::commOutput(const std::string&) {
  if (!CommOpen) throw plat::RuntimeError(8018, "Operation valid only when the port is open");
}

void Keyers::commClose() { CommOpen = false; }

}  // namespace tov::keyers
