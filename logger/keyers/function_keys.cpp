#include "logger/keyers/function_keys.h"

#include <exception>

#include "logger/core/app.h"
#include "logger/core/state.h"
#include "logger/contests/logopen.h"
#include "logger/entry/entry.h"
#include "logger/keyers/cw_forms.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "platform/control.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::keyers {

namespace {
constexpr int kWinKeyer = 7;

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
}  // namespace

void FunctionKeys::keyDown(int& keyCode) {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  k.SpokenCall = m.CallSign.text();
  k.CwMessageKey.clear();
  try {
    if (app.st.ControlOptions[1] == "CW") cwKey(keyCode);
    if (app.st.ControlOptions[3] == "DVK") voiceKey(keyCode);
    if (keyCode == plat::key::Escape) escape();
  } catch (const std::exception& e) {
    trap(e);
  }
}

void FunctionKeys::raisePtt() { app.mod<Keyers>().pttOn(); }

void FunctionKeys::cwKey(int keyCode) {
  if (keyCode >= plat::key::F1 && keyCode <= plat::key::F1 + 6) {
    messageKey(keyCode - plat::key::F1 + 1);
  } else if (keyCode == plat::key::F1 + 7 || keyCode == plat::key::Control) {
    keyboardWindow();
  }
}

void FunctionKeys::messageKey(int n) {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  const std::string call = m.CallSign.text();
  std::string message = k.message(n);
  if (n <= 3) {
    app.mod<entry::Entry>().StorePreCalls(m.CallSign);
    app.st.Call.LastCall = call;
    k.ShowCWTXCaption();
    if (message == "<CALL>") {
      callWindow();
      return;
    }
    k.ExpandMessageMacros(message);
    k.Transmitting = -1;
  } else {
    app.st.Call.LastCall = call;
    k.CwSendText = message;
  }
  if (app.st.KeyingPort == kWinKeyer) {
    k.SendWinKeyer(k.CwSendText);
    return;
  }
  k.ShowCWTXCaption();
  k.CwMessageKey = "<F" + std::to_string(n) + ">";
  app.form<frmTX>().show();
  app.p.doEvents();
  k.SendCWMessage(k.CwSendText);
  k.DoneCW();
}

// F1 to F3 whose message is exactly "<CALL>": the keyboard window opens with
// the call ahead of what the operator types.
void FunctionKeys::callWindow() {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  k.CwSendText = upper(m.CallSign.text()) + " ";
  k.CwMessageKey = "<F8>";
  auto& w = app.form<frmCWTX>();
  w.show();
  k.CwCancel = 0;
  w.Label2.setCaption(k.CwSendText);
  w.Label3.setCaption("w/VOX");
  if (k.CwPttOn == 1) {
    w.Label3.setCaption("w/PTT");
    raisePtt();
  }
  k.DoneCW();
  app.p.doEvents();
}

void FunctionKeys::keyboardWindow() {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  app.st.Call.LastCall = m.CallSign.text();
  k.ShowCWTXCaption();
  m.Timer1.setEnabled(false);
  k.CwMessageKey = "<F8>";
  auto& w = app.form<frmCWTX>();
  w.show();
  app.p.doEvents();
  k.CwCancel = 0;
  k.CwSendText.clear();
  w.Label2.setCaption(k.CwSendText);
  w.Label3.setCaption("w/VOX");
  if (app.st.KeyingPort == kWinKeyer) return;
  if (k.CwPttOn == 1) {
    w.Label3.setCaption("w/PTT");
    raisePtt();
  }
  app.p.doEvents();
}

// ---- the voice keys ----------------------------------------------------------------

void FunctionKeys::voiceKey(int& keyCode) {
  // With no keying port set up, PTT goes to the modem-control register of
  // COM1.
  if (app.st.KeyPortAddress == 0) app.st.KeyPortAddress = 1020;
  if (keyCode == plat::key::F1 + 8) {
    voiceF9();
  } else if (keyCode == plat::key::F1 + 9 || keyCode == plat::key::F1 + 10) {
    voiceF10F11(keyCode);
    if (keyCode == plat::key::F1 + 9) keyCode = 4;
    app.mod<Keyers>().DoneDVK();
  } else if (keyCode == plat::key::F1 + 11) {
    voiceF12();
  }
}

// Upper case, and a portable suffix dropped: the call ends before the first
// "/" from its third character on.
void FunctionKeys::cutSpokenCall() {
  auto& k = app.mod<Keyers>();
  k.SpokenCall = upper(k.SpokenCall);
  const auto at = k.SpokenCall.find('/', 2);
  if (at != std::string::npos) k.SpokenCall.resize(at);
}

void FunctionKeys::rigblasterStart(bool hideWorked) {
  auto& m = app.main();
  m.Timer4.setEnabled(true);
  m.Timer6.setEnabled(false);
  if (hideWorked) m.Worked.setVisible(false);
  app.p.doEvents();
  entry::focusIfCan(m.CallSign);
  app.p.doEvents();
}

void FunctionKeys::voiceF9() {
  auto& k = app.mod<Keyers>();
  const std::string file = k.VoiceFileF9;
  k.CwCancel = 0;
  if (k.VoicePttOn == 1) {
    raisePtt();
    app.p.doEvents();
  }
  k.Transmitting = -1;
  if (!k.rigblasterMode()) {
    k.ShowDVKTX();
    auto& tx = app.form<frmTX>();
    if (k.SendCallInVoice == 0) tx.Label2.setCaption(file);
    if (k.SendCallInVoice == 1) {
      cutSpokenCall();
      tx.Label2.setCaption(k.SpokenCall + " + " + file);
    }
    tx.show();
    app.p.doEvents();
    k.PlayDVKF9(file);
  } else {
    rigblasterStart(true);
    if (k.SendCallInVoice == 1) cutSpokenCall();
    if (!k.SpokenCall.empty() && k.SendCallInVoice == 1) {
      for (const auto& f : k.SpellCallFiles()) {
        k.getWaveDelay(f);
        app.p.doEvents();
        k.playWave(f, plat::snd::Sync);
      }
    }
    k.getWaveDelay(file);
    app.p.doEvents();
    k.playWave(file, plat::snd::Async);
    k.doWaveDelay();
  }
  k.DoneDVK();
}

void FunctionKeys::voiceF10F11(int keyCode) {
  auto& k = app.mod<Keyers>();
  const bool f10 = keyCode == plat::key::F1 + 9;
  const std::string file = f10 ? k.VoiceFileF10 : k.VoiceFileF11;
  k.CwCancel = 0;
  k.Transmitting = -1;
  if (k.VoicePttOn == 1) raisePtt();
  if (!k.rigblasterMode()) {
    k.ShowDVKTX();
    auto& tx = app.form<frmTX>();
    tx.Label2.setCaption(file);
    tx.show();
    app.p.doEvents();
    if (f10)
      k.PlayDVKF10(file);
    else
      k.PlayDVKF11(file);
  } else {
    k.getWaveDelay(file);
    rigblasterStart(true);
    k.playWave(file, plat::snd::Async);
    k.doWaveDelay();
  }
}

void FunctionKeys::voiceF12() {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  auto& o = app.st.ControlOptions;
  const std::string file = k.VoiceFileF12;
  k.CwCancel = 0;
  k.Transmitting = -1;
  if (!k.rigblasterMode()) {
    k.ShowDVKTX();
    if (k.VoicePttOn == 1) raisePtt();
    auto& tx = app.form<frmTX>();
    tx.Label2.setCaption(file);
    tx.show();
    app.p.doEvents();
    k.RepeatDVKF12(file);
  } else {
    for (;;) {
      k.getWaveDelay(file);
      rigblasterStart(false);
      if (k.VoicePttOn == 1) raisePtt();
      m.Worked.clear();
      m.Worked.setHeight(1820);
      m.Worked.setVisible(true);
      m.Worked.addItem("");
      m.Worked.addItem(o[5] == "Repeat" ? "  Repeating <F12>" : "  Playing msg:");
      m.Worked.addItem("  " + file);
      m.Worked.addItem("");
      m.Worked.addItem(k.VoicePttOn != 0 ? "     w/PTT" : "     w/VOX");
      m.Worked.addItem("");
      m.Worked.addItem("");
      m.Worked.addItem(" Play time: " + text::format(k.WavePlaySeconds, "##.##") + " sec.");
      app.p.doEvents();
      k.playWave(file, plat::snd::Async);
      k.doWaveDelay();
      if (o[5] != "Repeat") break;
      k.DVKRepeatPause();
      app.p.doEvents();
      // An Esc during the message or the pause has reset the entry line.
      if (k.Transmitting != -1) return;
    }
  }
  k.DoneDVK();
}

void FunctionKeys::escape() {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  const std::string& own = app.st.StationSetup[1];
  if (m.CallLabel.caption() != own) {
    m.CallLabel.setBackColor(plat::colour::yellow);
    m.CallLabel.setCaption(own);
    if (app.st.KeyingPort == kWinKeyer) return;
    k.TuneKeyed = 0;
  }
  // Every Esc drops the keying and PTT lines (nothing with the WinKeyer), so
  // that Esc always takes the transmitter off the air. A port that cannot be
  // written (an adapter unplugged) does not keep Esc from restarting the
  // clock and clearing the entry line; its failure is told once, and again
  // only after a keying or release on that port has gone through.
  try {
    k.ReleaseKeyingLines();
  } catch (const std::exception& e) {
    if (k.tellPortFailure()) k.keyFailureBox(&e);
  }
  m.Timer1.setEnabled(false);
  m.Timer1.setEnabled(true);
  k.DVKCaptionReset();
  m.ResetQSO();
}

// A failure inside a key: the lines it may have raised are released first,
// so that the transmitter does not stay on the air, then the operator is
// told; a keying port that fails only once until it works again.
void FunctionKeys::trap(const std::exception& e) {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  try {
    if (app.st.KeyingPort != kWinKeyer) k.release();
  } catch (const std::exception&) {
  }
  k.Transmitting = 0;
  m.Timer1.setEnabled(true);
  if (auto* tx = app.formIfLoaded<frmTX>()) tx->hide();
  if (!dynamic_cast<const PortFailure*>(&e) || k.tellPortFailure()) k.keyFailureBox(&e);
}

}  // namespace tov::keyers
