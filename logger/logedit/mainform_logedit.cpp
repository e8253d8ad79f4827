// The main window's handlers of the log view and editing.
#include "logger/core/app.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/logview.h"
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::LastQ_Click() { app.mod<logedit::LogView>().redraw(); }

void MainForm::LastQ_MouseMove(int, int, float, float) {
  LastQ.setToolTip(" <Enter> SL in call field to `show log` - or click to reset the log window ");
}

void MainForm::ChangeLabel_Click() { app.form<frmChange>().open(); }

void MainForm::Check1_Click() {
  State& st = app.st;
  if (Check1.ticked()) {
    if (!mColor.checked()) Check1.setForeColor(plat::colour::red);
    st.ControlOptions[kOptLogWindowEnd] = "END";
  } else {
    Check1.setForeColor(plat::colour::buttonText);
    st.ControlOptions[kOptLogWindowEnd] = "BEGIN";
  }
  LastQ_Click();
  if (st.LogLoaded == 1) {
    try {
      CallSign.setFocus();
    } catch (const plat::RuntimeError&) {
    }
  }
  Log.setHeight(1728);
  Counties.setHeight(1728);
}

void MainForm::Check1_MouseMove(int, int, float, float) {
  Check1.setToolTip(Check1.foreColor() == plat::colour::red ? " Show log to end " : " Show log @ begin ");
}

void MainForm::cmdCN185_Click() { app.mod<logedit::LogView>().writeMemberLine(); }

void MainForm::mDateSort_Click() { app.mod<logedit::LogView>().dateSort(); }

}  // namespace tov
