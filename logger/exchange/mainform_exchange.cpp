// The main window's handlers of the exchange entry and its lookups.
#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
#include "logger/shell/reflists.h"
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::Label11_MouseMove(int, int, float, float) {}
void MainForm::Xchange_MouseMove(int, int, float, float) {}
void MainForm::UTCTime_GotFocus() {}
void MainForm::UTCTime_LostFocus() {}
void MainForm::UTCTime_KeyPress(int&) {}
void MainForm::RXSer_GotFocus() {}
void MainForm::RXSer_LostFocus() {}
void MainForm::RXSer_KeyPress(int&) {}
void MainForm::Exchange_Change() {}
void MainForm::Exchange_GotFocus() { app.mod<exchange::Exchange>().ExchangeGotFocus(); }
void MainForm::Exchange_LostFocus() { app.mod<exchange::Exchange>().ExchangeLostFocus(); }
void MainForm::Exchange_KeyPress(int& KeyAscii) { app.mod<exchange::Exchange>().ExchangeKeyPress(KeyAscii); }
void MainForm::CN230_KeyPress(int&) {}
void MainForm::DXSer_Change() {}
void MainForm::DXSer_GotFocus() {}
void MainForm::DXSer_LostFocus() {}
void MainForm::DXSer_KeyPress(int&) {}
void MainForm::Grid_GotFocus() {}
void MainForm::Grid_LostFocus() {}
void MainForm::Grid_KeyPress(int&) {}
void MainForm::UseSN_Click() {}
void MainForm::cmdBonus_Click() {}
void MainForm::TXExch_GotFocus() {}
void MainForm::TXExch_LostFocus() {}
void MainForm::TXExch_KeyDown(int&, int) {}
void MainForm::CN112_Click() {}
void MainForm::CN62_LostFocus() {}
void MainForm::CN62_KeyPress(int&) {}
void MainForm::DXBox_Click() {}
void MainForm::GSquare_GotFocus() {}
void MainForm::GSquare_KeyPress(int&) {}
void MainForm::checkCN19_Click() {}
void MainForm::Initial_Click() {}
void MainForm::DefReport_Click() {}
void MainForm::DefReport_MouseMove(int, int, float, float) {}
void MainForm::getDXCC_Click() {}
void MainForm::getDXCC_MouseMove(int, int, float, float) {}
void MainForm::Worked_Click() {}
void MainForm::Worked2_Click() {}
void MainForm::mAuto_Click() { app.mod<RefLists>().flipQsoAcc(); }

}  // namespace tov
