// The voice keyer's play time and spoken call on the application.
#include <string>
#include <vector>

#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/keyers/voice.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"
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

namespace {

constexpr int kWinKeyerPort = 7;

// The Other port on "USB" with its own lines: the status is DSR.
bool dsrRoute(const App& app) {
  return app.st.ControlOptions[kOptOtherPortAddress] == "USB" &&
         text::lcase(app.st.ControlOptions[kOptUseOtherPort]) == "yes";
}

}  // namespace

void Keyers::DoneDVK() {
  MainForm& m = app.main();
  Transmitting = 0;
  m.Timer6.setEnabled(false);
  m.Timer4.setEnabled(false);
  if (VoicePttOn == 1) release();
  app.mod<contests::LogOpen>().DVKCaptionReset();
  if (auto* tx = app.formIfLoaded<frmTX>()) tx->hide();
  entry::focusIfCan(m.CallSign);
}

void Keyers::RigblasterPressWatch() {
  if (app.st.KeyingPort == kWinKeyerPort) return;
  MainForm& m = app.main();
  if (dsrRoute(app)) {
    if (comm().dsrHolding()) RigblasterStatus = 21;
  } else {
    RigblasterStatus = app.p.ports.read(app.st.KeyPortAddress + 2);
  }
  if (RigblasterStatus > 20) {
    m.Timer4.setEnabled(false);
    m.Timer5.setEnabled(true);
    m.ResetQSO();
  }
}

void Keyers::RigblasterReleaseWatch() {
  if (app.st.KeyingPort == kWinKeyerPort) return;
  if (dsrRoute(app)) {
    if (!comm().dsrHolding()) RigblasterStatus = 0;
  } else {
    RigblasterStatus = app.p.ports.read(app.st.KeyPortAddress + 2);
  }
  if (RigblasterStatus < 5) app.main().Timer5.setEnabled(false);
}

void Keyers::RigblasterPauseDisplay() {
  if (Transmitting == 0) return;
  MainForm& m = app.main();
  m.Worked.clear();
  m.Worked.addItem("");
  m.Worked.addItem("Paused in RX mode.");
  m.Worked.addItem("");
  m.Worked.addItem("TX in " + text::formatNumber(text::val(app.mod<entry::Entry>().ScratchText)) + " seconds.");
  app.p.doEvents();
}

}  // namespace tov::keyers
