// The main window's handlers of the CW and voice keyers.
#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/core/guard.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"

namespace tov {

// The window previews every key, so Esc reaches this handler whatever box has
// the focus. Esc drops the keying lines, restarts the clock, puts the Show Log
// label back after a voice message and resets the entry line; while a message
// is being sent, the reset keeps the typed fields and only stops the message.
void MainForm::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode != plat::key::Escape) return;
  guarded([&] { app.mod<keyers::Keyers>().ReleaseKeyingLines(); });
  guarded([&] {
    Timer1.setEnabled(false);
    Timer1.setEnabled(true);
  });
  guarded([&] { app.mod<contests::LogOpen>().DVKCaptionReset(); });
  ResetQSO();
}

void MainForm::cmdCW_Click() {}
void MainForm::cmdDVK_Click() {}
void MainForm::Timer4_Timer() {}
void MainForm::Timer5_Timer() {}
void MainForm::Timer6_Timer() {}
void MainForm::Timer7_Timer() {}
void MainForm::mCWSet_Click() {}
void MainForm::mDVKSet_Click() {}
// The amplifier and tuner tables, read afresh from their files at each opening.
void MainForm::mTuner_Click() {
  guarded([&] { app.form<Tuner>().open(); });
}
void MainForm::mLinear_Click() {
  guarded([&] { app.form<Linear>().open(); });
}

}  // namespace tov
