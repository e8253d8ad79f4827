// The voice keyer's play time and spoken call on the application.
#include <cmath>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/keyers/voice.h"
#include "logger/mainform/mainform.h"
#include "platform/services.h"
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
  DVKCaptionReset();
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

// ---- playing the messages ------------------------------------------------------

namespace {

// Seconds since local midnight, as the pause counts them.
double secondsOfDay(App& app) {
  auto t = app.p.clock.localNow();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millis / 1000.0;
}

// A count of whole seconds with at least two digits ("07").
std::string twoDigits(double v) {
  long n = std::lround(v);
  std::string s = std::to_string(n < 0 ? -n : n);
  if (s.size() < 2) s.insert(s.begin(), '0');
  return n < 0 ? "-" + s : s;
}

constexpr int kLightGreen = 0x80FF80;
constexpr int kRed = 0x0000FF;
// One pause of a wait loop: short enough for the keys to stay live, long
// enough not to keep a processor busy.
constexpr int kYieldMicros = 10000;

}  // namespace

bool Keyers::rigblasterMode() const { return text::ucase(app.st.ControlOptions[33]) == "RIGBLASTER"; }

void Keyers::playWave(const std::string& file, int flags) {
  app.p.sound.play(app.dataFile(file), flags | plat::snd::NoDefault);
}

void Keyers::yieldBriefly() {
  app.p.doEvents();
  app.p.clock.sleepUs(kYieldMicros);
}

void Keyers::PlayDVKF9(const std::string& file) {
  if (!SpokenCall.empty() && SendCallInVoice == 1)
    for (const auto& f : SpellCallFiles()) playWave(f, plat::snd::Sync);
  PlayDVKF10(file);
}

void Keyers::PlayDVKF10(const std::string& file) {
  playWave(file, plat::snd::Sync);
  if (commPortOpen()) release();
}

void Keyers::PlayDVKF11(const std::string& file) { PlayDVKF10(file); }

void Keyers::RepeatDVKF12(const std::string& file) {
  auto& o = app.st.ControlOptions;
  auto& tx = app.form<frmTX>();
  CwCancel = 0;
  while (CwCancel != 1) {
    if (o[5] == "Repeat")
      tx.Frame3D1.setCaption("Repeating Digital Voice Transmit     <Space bar> or <Esc> to cancel repeat.");
    app.p.doEvents();
    if (o[4] == "PTT") {
      tx.Label3.setCaption("PTT");
      app.p.doEvents();
      pttOn();
    } else {
      tx.Label3.setCaption("VOX");
      app.p.doEvents();
      if (commPortOpen()) release();
    }
    playWave(file, plat::snd::Sync);
    if (o[5] != "Repeat") {
      if (commPortOpen()) release();
      CwCancel = 0;
      return;
    }
    DVKRepeatPause();
  }
  CwCancel = 0;
  app.main().Timer1.setEnabled(true);
  tx.hide();
}

void Keyers::DVKRepeatPause() {
  MainForm& m = app.main();
  const bool rig = rigblasterMode();
  const double pause = text::val(app.st.ControlOptions[6]);
  frmTX* tx = rig ? nullptr : &app.form<frmTX>();
  if (tx) tx->Label3.setCaption("RX mode");
  app.p.doEvents();
  const double start = secondsOfDay(app);
  double elapsed = 0;
  bool first = true;
  auto& scratch = app.mod<entry::Entry>().ScratchText;
  for (;;) {
    if (VoicePttOn == 1) release();
    scratch = text::trim(twoDigits(pause - elapsed));
    if (tx) tx->Frame3D1.setCaption("Pause in Repeating Transmit      restart in " + scratch + " sec.");
    yieldBriefly();
    elapsed = secondsOfDay(app) - start;
    if (elapsed < 0 || CwCancel == 1) elapsed = pause;
    if (!(elapsed < pause)) break;
    if (rig && !first) m.Timer6.setEnabled(true);
    first = false;
  }
  if (rig) {
    m.Timer6.setEnabled(false);
    app.p.doEvents();
  }
}

void Keyers::doWaveDelay() {
  auto& label = app.main().ShowLog;
  label.setBackColor(kLightGreen);
  label.setFontBold(false);
  label.setWidth(1150);
  label.setFontSize(7);
  label.setLeft(8250);
  label.setCaption("DVK: " + text::format(WavePlaySeconds, "##.#") + "sec.");
  // A play time that is no finite number of 0 or more waits nothing; the
  // wait also ends when the clock passes midnight.
  if (std::isfinite(WavePlaySeconds) && WavePlaySeconds > 0) {
    const double start = secondsOfDay(app);
    for (;;) {
      yieldBriefly();
      const double t = secondsOfDay(app) - start;
      if (t < 0 || !(t < WavePlaySeconds)) break;
    }
  }
  WavePlaySeconds = 0;
  DVKCaptionReset();
}

void Keyers::ShowDVKTX() {
  auto& tx = app.form<frmTX>();
  tx.Frame3D1.setCaption("Digital Voice Transmit");
  tx.setCaption("Tovrik   DVK");
  tx.Label3.setCaption(app.st.ControlOptions[4] == "PTT" ? "PTT" : "VOX");
  tx.show();
  app.p.doEvents();
}

void Keyers::DVKCaptionReset() {
  auto& label = app.main().ShowLog;
  label.setBackColor(kRed);
  label.setLeft(8400);
  label.setFontSize(8);
  label.setWidth(975);
  label.setFontBold(true);
  label.setCaption("Show Log");
}

}  // namespace tov::keyers
