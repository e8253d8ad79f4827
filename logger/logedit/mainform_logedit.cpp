// The main window's handlers of the log view and editing.
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::LastQ_Click() {}
void MainForm::LastQ_MouseMove(int, int, float, float) {}
void MainForm::ChangeLabel_Click() {}
void MainForm::Check1_Click() {}
void MainForm::Check1_MouseMove(int, int, float, float) {}
void MainForm::cmdCN185_Click() {}
void MainForm::mDateSort_Click() {}

}  // namespace tov
