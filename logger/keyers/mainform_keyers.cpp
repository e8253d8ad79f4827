// The main window's handlers of the CW and voice keyers.
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::Form_KeyDown(int&, int) {}
void MainForm::cmdCW_Click() {}
void MainForm::cmdDVK_Click() {}
void MainForm::Timer4_Timer() {}
void MainForm::Timer5_Timer() {}
void MainForm::Timer6_Timer() {}
void MainForm::Timer7_Timer() {}
void MainForm::mCWSet_Click() {}
void MainForm::mDVKSet_Click() {}
void MainForm::mTuner_Click() {}
void MainForm::mLinear_Click() {}

}  // namespace tov
