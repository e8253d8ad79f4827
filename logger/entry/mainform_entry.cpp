// The main window's handlers of the QSO entry line.
#include "logger/shell/mainform.h"

#include <initializer_list>
#include <string>

#include "logger/core/app.h"
#include "logger/entry/entry.h"

namespace tov {

void MainForm::ResetQSO() {}
void MainForm::CallLabel_Click() {}
void MainForm::CallLabel_MouseMove(int, int, float, float) {}
void MainForm::Band_Click() { app.mod<entry::Entry>().BandClick(); }
void MainForm::Band_Change() { app.mod<entry::Entry>().BandChange(); }
void MainForm::Band_LostFocus() { app.mod<entry::Entry>().BandChange(); }
void MainForm::Band_KeyPress(int& KeyAscii) { app.mod<entry::Entry>().BandKeyPress(KeyAscii); }
void MainForm::SWLBand_Click() {}
void MainForm::SWLBand_Change() {}
void MainForm::Mode_Click() { app.mod<entry::Entry>().ModeClick(); }
void MainForm::Mode_Change() { app.mod<entry::Entry>().ModeChange(); }
void MainForm::Mode_LostFocus() { app.mod<entry::Entry>().ModeLostFocus(); }
void MainForm::CallSign_Change() {
  // An edited call must pass the checks again.
  app.mod<entry::Entry>().CallTextChanged();
}
void MainForm::CallSign_GotFocus() {}
void MainForm::CallSign_LostFocus() {}
void MainForm::CallSign_KeyPress(int& KeyAscii) { app.mod<entry::Entry>().CallSignKeyPress(KeyAscii); }
void MainForm::SchClass_GotFocus() {}
void MainForm::SchClass_LostFocus() {}
void MainForm::SchClass_KeyPress(int&) {}
// The warning colour of the points box: red for no points, white otherwise.
void MainForm::Points_Change() {
  const std::string& cn = app.st.ContestNumber;
  for (const char* quiet : {"09", "11", "141", "147", "206", "222", "252"})
    if (cn == quiet) return;
  if (Points.text() != "0")
    Points.setBackColor(plat::colour::white);
  else if (!mColor.checked())
    Points.setBackColor(plat::colour::red);
}
void MainForm::SerialNum_Change() {}
void MainForm::SerialNum_LostFocus() {}
void MainForm::SerialNum_KeyPress(int&) {}
void MainForm::NameBox_Click() {}
void MainForm::NameBox_LostFocus() {}
void MainForm::PAQPSw_Click() {}
void MainForm::AfterTest_Click() {}
void MainForm::QDate_Change() {}
void MainForm::Timer2_Timer() {}
void MainForm::mApp_Click() {}
void MainForm::mF1_Click(int) {}

}  // namespace tov
