// The main window's handlers of the contest selection.
#include "logger/contests/frmcontest.h"
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"

namespace tov {

// The green "Contest" label (and "New Contest"): shows the catalogue.
void MainForm::Label12_Click() {
  app.st.LogFileName.clear();
  List1.setVisible(false);
  ffile.setEnabled(true);
  app.form<frmContest>().show();
  // The short pause of 20 001 empty rounds while the window comes up.
  for (volatile int i = 0; i <= 20000;) i = i + 1;
  Label9.setVisible(false);
  ContNumber.setCaption(app.st.ContestNumber);
  ChangeLabel.setEnabled(false);
}

void MainForm::Label12_MouseMove(int, int, float, float) { Label12.setToolTip(" Click to select a new contest "); }

}  // namespace tov
