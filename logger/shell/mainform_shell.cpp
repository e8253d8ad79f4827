// The main window's handlers of the logger shell: window events, clock, log files, help and menu switches.
#include "logger/shell/mainform.h"

namespace tov {

void MainForm::Form_Load() {}
void MainForm::Form_Unload() {}
void MainForm::Form_Click() {}
void MainForm::Form_MouseMove(int, int, float, float) {}
void MainForm::Timer1_Timer() {}
void MainForm::Timer8_Timer() {}
void MainForm::RealTime_Click() {}
void MainForm::Contest_Click() {}
void MainForm::Contest_MouseMove(int, int, float, float) {}
void MainForm::F_name_Click() {}
void MainForm::F_name_DblClick() {}
void MainForm::F_name_MouseMove(int, int, float, float) {}
void MainForm::List1_Click() {}
void MainForm::List1_GotFocus() {}
void MainForm::List2_DblClick() {}
void MainForm::File1_Click() {}
void MainForm::Image4_Click() {}
void MainForm::Label13_DblClick() {}
void MainForm::ShowLog_Click() {}
// "New Contest" opens the catalogue as the "Contest" label does.
void MainForm::mNew_Click() { Label12_Click(); }
void MainForm::mnewLog_Click() {}
void MainForm::mDataFiles_Click() {}
void MainForm::cmdExit_Click() {}
void MainForm::mBUFile_Click() {}
void MainForm::mKeyShortcuts_Click() {}
void MainForm::mSin_Click() {}
void MainForm::mDupeShow_Click() {}
void MainForm::mUSA_Click() {}
void MainForm::mARRLsc_Click() {}
void MainForm::mARRLst_Click() {}
void MainForm::mUSMap_Click() {}
void MainForm::mValBands_Click() {}
void MainForm::mCount_Click() {}
void MainForm::fBackup_Click() {}
void MainForm::mLoadLast_Click() {}
void MainForm::mMerge_Click() {}
void MainForm::mWriteMenuShow_Click() {}
void MainForm::mTHelp_Click() {}
void MainForm::mCHelp_Click() {}
void MainForm::mHelpSet_Click() {}
void MainForm::mMan_Click() {}
void MainForm::mIn_Click() {}
void MainForm::mSea_Click() {}
void MainForm::mUSI_Click() {}
void MainForm::mCISA_Click() {}
void MainForm::mIOTAindex_Click(int) {}
void MainForm::mViewMembers_Click() {}

}  // namespace tov
