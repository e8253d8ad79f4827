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

void FunctionKeys::keyDown(int keyCode) {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  SpokenCall = m.CallSign.text();
  k.CwMessageKey.clear();
  try {
    if (app.st.ControlOptions[1] == "CW") cwKey(keyCode);
    if (keyCode == plat::key::Escape) escape();
  } catch (const std::exception&) {
    trap();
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
  // that Esc always takes the transmitter off the air.
  k.ReleaseKeyingLines();
  m.Timer1.setEnabled(false);
  m.Timer1.setEnabled(true);
  app.mod<contests::LogOpen>().DVKCaptionReset();
  m.ResetQSO();
}

// A failure inside a key: the lines it may have raised are released first,
// so that the transmitter does not stay on the air, then the operator is
// told.
void FunctionKeys::trap() {
  auto& m = app.main();
  auto& k = app.mod<Keyers>();
  try {
    if (app.st.KeyingPort != kWinKeyer) k.release();
  } catch (const std::exception&) {
  }
  k.Transmitting = 0;
  m.Timer1.setEnabled(true);
  if (auto* tx = app.formIfLoaded<frmTX>()) tx->hide();
  app.msgBox("There is some error in the sequence\r\nor the message you are trying to send.",
             plat::mb::Exclamation | plat::mb::OKOnly, " Click OK and continue");
}

}  // namespace tov::keyers
