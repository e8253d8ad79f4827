// The voice keyer's play time and spoken call on the application.
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/keyers/keyers.h"
#include "logger/keyers/voice.h"
#include "logger/shell/startup_main.h"

namespace tov::keyers {

void Keyers::getWaveDelay(const std::string& file) {
  const auto seconds = voice::playSeconds(app.dataFile(file));
  if (seconds) {
    WavePlaySeconds = *seconds;
    return;
  }
  WavePlaySeconds = 0;
  app.msgBox(
      "You have selected {Send Call +} in the DVK\r\n"
      "setup, however you don't have the letter,\r\n"
      "number or syllable files required to send\r\n"
      "the callsign typed in.\r\n\r\n"
      "For example: " +
          file,
      64, " Wave files needed");
}

std::vector<std::string> Keyers::SpellCallFiles() const {
  const auto& start = app.mod<shell::MainStart>();
  std::vector<std::string> syllables;
  for (int i = 1; i <= start.SyllableCount && i < static_cast<int>(start.Syllables.size()); ++i)
    syllables.push_back(start.Syllables[static_cast<std::size_t>(i)]);
  return voice::SpellCallFiles(SpokenCall, syllables);
}

}  // namespace tov::keyers
