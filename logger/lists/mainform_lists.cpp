// The main window's handlers of the worked and to-work lists.
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::StCo_Click() {}
void MainForm::StCo_LostFocus() {}
void MainForm::PACoun_Click() {}
void MainForm::PACoun_DblClick() {}
void MainForm::PACoun_MouseMove(int, int, float, float) {}
void MainForm::States_Click() {}
void MainForm::States_MouseMove(int, int, float, float) {}
void MainForm::States2Work_Click() {}
void MainForm::Count2Work_Click() {}
void MainForm::CountWorked_Click() {}
void MainForm::StatesWorked_Click() {}
void MainForm::Counties_MouseDown(int, int, float, float) {}
void MainForm::Log_Click() {}
void MainForm::Log_DblClick() {}
void MainForm::Log_MouseDown(int, int, float, float) {}
void MainForm::mViewList_Click() {}
void MainForm::mIndex_Click(int) {}
void MainForm::mDXCC_Click() {}
void MainForm::mStates_Click() {}
void MainForm::mStates2_Click() {}
void MainForm::mpDXCC_Click() {}
void MainForm::mpStates_Click() {}
void MainForm::mpStates2_Click() {}
void MainForm::QSLDXCC_Click() {}
void MainForm::QSLStates_Click() {}
void MainForm::QSLStatesBand_Click() {}
void MainForm::QSLpDXCC_Click() {}
void MainForm::QSLpStates_Click() {}
void MainForm::QSLpStatesP_Click() {}
void MainForm::m19Counties_Click() {}
void MainForm::mScreen19_Click() {}
void MainForm::mScreen19Q_Click() {}
void MainForm::mQSOlogs_Click() {}
void MainForm::m19CountiesP_Click() {}
void MainForm::mTotCountiesP_Click() {}
void MainForm::mTotCountiesPQ_Click() {}

}  // namespace tov
