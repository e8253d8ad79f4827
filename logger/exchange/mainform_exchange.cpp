// The main window's handlers of the exchange entry and its lookups.
#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
#include "logger/shell/reflists.h"
#include "logger/mainform/mainform.h"

namespace tov {

namespace {
exchange::Exchange& X(App& a) { return a.mod<exchange::Exchange>(); }
}  // namespace

void MainForm::Label11_MouseMove(int, int, float, float) { X(app).Label11MouseMove(); }
void MainForm::Xchange_MouseMove(int, int, float, float) { X(app).XchangeMouseMove(); }
void MainForm::UTCTime_GotFocus() {}
void MainForm::UTCTime_LostFocus() {}
void MainForm::UTCTime_KeyPress(int&) {}
void MainForm::RXSer_GotFocus() {}
void MainForm::RXSer_LostFocus() {}
void MainForm::RXSer_KeyPress(int&) {}
void MainForm::Exchange_Change() { X(app).ExchangeChange(); }
void MainForm::Exchange_GotFocus() { app.mod<exchange::Exchange>().ExchangeGotFocus(); }
void MainForm::Exchange_LostFocus() { app.mod<exchange::Exchange>().ExchangeLostFocus(); }
void MainForm::Exchange_KeyPress(int& KeyAscii) { app.mod<exchange::Exchange>().ExchangeKeyPress(KeyAscii); }
void MainForm::CN230_KeyPress(int& KeyAscii) { X(app).CN230KeyPress(KeyAscii); }
void MainForm::DXSer_Change() { X(app).DXSerChange(); }
void MainForm::DXSer_GotFocus() { X(app).DXSerGotFocus(); }
void MainForm::DXSer_LostFocus() { X(app).DXSerLostFocus(); }
void MainForm::DXSer_KeyPress(int& KeyAscii) { X(app).DXSerKeyPress(KeyAscii); }
void MainForm::Grid_GotFocus() {}
void MainForm::Grid_LostFocus() {}
void MainForm::Grid_KeyPress(int&) {}
void MainForm::UseSN_Click() { X(app).UseSNClick(); }
void MainForm::cmdBonus_Click() { X(app).cmdBonusClick(); }
void MainForm::TXExch_GotFocus() { X(app).TXExchGotFocus(); }
void MainForm::TXExch_LostFocus() { X(app).TXExchLostFocus(); }
void MainForm::TXExch_KeyDown(int& KeyCode, int) { X(app).TXExchKeyDown(KeyCode); }
void MainForm::CN112_Click() { X(app).CN112Click(); }
void MainForm::CN62_LostFocus() { X(app).CN62LostFocus(); }
void MainForm::CN62_KeyPress(int&) { X(app).CN62KeyPress(); }
void MainForm::DXBox_Click() { X(app).DXBoxClick(); }
void MainForm::GSquare_GotFocus() {}
void MainForm::GSquare_KeyPress(int&) {}
void MainForm::checkCN19_Click() { X(app).checkCN19Click(); }
void MainForm::Initial_Click() { X(app).InitialClick(); }
void MainForm::DefReport_Click() { X(app).DefReportClick(); }
void MainForm::DefReport_MouseMove(int, int, float, float) { X(app).DefReportMouseMove(); }
void MainForm::getDXCC_Click() { X(app).getDXCCClick(); }
void MainForm::getDXCC_MouseMove(int, int, float, float) { X(app).getDXCCMouseMove(); }
void MainForm::Worked_Click() { X(app).WorkedClick(); }
void MainForm::Worked2_Click() { X(app).Worked2Click(); }
void MainForm::mAuto_Click() { app.mod<RefLists>().flipQsoAcc(); }

}  // namespace tov
