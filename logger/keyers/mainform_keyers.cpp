// The main window's handlers of the CW and voice keyers.
#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/core/guard.h"
#include "logger/keyers/dvk_form.h"
#include "logger/keyers/function_keys.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"

namespace tov {

// The window previews every key, so the function keys and Esc reach this
// handler whatever box has the focus; the key goes on to that box afterwards.
// F1 to F8 and Ctrl act while the CW keyer is on, F9 to F12 while the voice
// keyer is on; Esc always: it drops the
// keying lines, restarts the clock, puts the Show Log label back after a
// voice message and resets the entry line.
void MainForm::Form_KeyDown(int& KeyCode, int) { app.mod<keyers::FunctionKeys>().keyDown(KeyCode); }

// The CW switch: option slot 1 "CW" lets the function keys send. Switching on
// loads the keyer file, which opens the keying port; switching off leaves the
// port open.
void MainForm::cmdCW_Click() {
  auto& o = app.st.ControlOptions;
  if (cmdCW.ticked()) {
    o[1] = "CW";
    cmdCW.setCaption("CW On");
    cmdCW.setForeColor(mColor.checked() ? 0 : 255);
    mCWSet.setEnabled(true);
    // The set-up window's first load reads the keyer file itself.
    guarded([&] {
      if (app.formIfLoaded<CWSetup>())
        app.mod<keyers::Keyers>().LoadKeyerFile();
      else
        app.form<CWSetup>();
    });
  } else {
    o[1] = "no CW";
    cmdCW.setCaption("CW off");
    cmdCW.setForeColor(0);
    mCWSet.setEnabled(false);
  }
  if (app.st.LogLoaded == 1) CallSign.setFocus();
}

// The voice switch: option slot 3 "DVK" lets F9 to F12 play. In the
// RIGblaster mode the keying port is opened by switching CW on for half a
// second.
void MainForm::cmdDVK_Click() {
  auto& o = app.st.ControlOptions;
  if (cmdDVK.ticked()) {
    o[3] = "DVK";
    cmdDVK.setCaption("DVK On");
    cmdDVK.setForeColor(mColor.checked() ? 0 : 255);
    mDVKSet.setEnabled(true);
    if (app.form<frmDVK>().DVKNorm.ticked() && !cmdCW.ticked()) {
      cmdCW.setValue(1);
      Timer7.setEnabled(true);
      app.p.doEvents();
    }
  } else {
    o[3] = "no DVK";
    cmdDVK.setCaption("DVK off");
    cmdDVK.setForeColor(0);
    mDVKSet.setEnabled(false);
  }
  if (app.st.LogLoaded == 1) guarded([&] { CallSign.setFocus(); });
}
void MainForm::Timer4_Timer() { app.mod<keyers::Keyers>().RigblasterPressWatch(); }
void MainForm::Timer5_Timer() { app.mod<keyers::Keyers>().RigblasterReleaseWatch(); }
void MainForm::Timer6_Timer() { app.mod<keyers::Keyers>().RigblasterPauseDisplay(); }
// Switches the CW keyer off again once the voice keyer has had the keying
// port opened by it; fires once.
void MainForm::Timer7_Timer() {
  cmdCW.setValue(0);
  Timer7.setEnabled(false);
}
void MainForm::mCWSet_Click() {
  CallSign.setFocus();
  guarded([&] { app.form<CWSetup>().show(); });
}
void MainForm::mDVKSet_Click() {
  guarded([&] { CallSign.setFocus(); });
  guarded([&] { app.form<frmDVK>().show(); });
}
// The amplifier and tuner tables, read afresh from their files at each opening.
void MainForm::mTuner_Click() {
  guarded([&] { app.form<Tuner>().open(); });
}
void MainForm::mLinear_Click() {
  guarded([&] { app.form<Linear>().open(); });
}

}  // namespace tov
