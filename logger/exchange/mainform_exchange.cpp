// The main window's handlers of the exchange entry and its lookups.
#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/lookup/lookup.h"
#include "logger/shell/reflists.h"
#include "logger/mainform/mainform.h"
#include "logger/save/save.h"
#include "platform/text.h"

namespace tov {

namespace {
exchange::Exchange& X(App& a) { return a.mod<exchange::Exchange>(); }
}  // namespace

void MainForm::Label11_MouseMove(int, int, float, float) { X(app).Label11MouseMove(); }
void MainForm::Xchange_MouseMove(int, int, float, float) { X(app).XchangeMouseMove(); }
void MainForm::Exchange_Change() { X(app).ExchangeChange(); }
void MainForm::Exchange_GotFocus() { app.mod<exchange::Exchange>().ExchangeGotFocus(); }
void MainForm::Exchange_LostFocus() { app.mod<exchange::Exchange>().ExchangeLostFocus(); }
void MainForm::Exchange_KeyPress(int& KeyAscii) { app.mod<exchange::Exchange>().ExchangeKeyPress(KeyAscii); }
void MainForm::CN230_KeyPress(int& KeyAscii) { X(app).CN230KeyPress(KeyAscii); }
void MainForm::DXSer_Change() { X(app).DXSerChange(); }
void MainForm::DXSer_GotFocus() { X(app).DXSerGotFocus(); }
void MainForm::DXSer_LostFocus() { X(app).DXSerLostFocus(); }
void MainForm::DXSer_KeyPress(int& KeyAscii) { X(app).DXSerKeyPress(KeyAscii); }
void MainForm::UseSN_Click() { X(app).UseSNClick(); }
void MainForm::cmdBonus_Click() { X(app).cmdBonusClick(); }
void MainForm::TXExch_GotFocus() { X(app).TXExchGotFocus(); }
void MainForm::TXExch_LostFocus() { X(app).TXExchLostFocus(); }
void MainForm::TXExch_KeyDown(int& KeyCode, int) { X(app).TXExchKeyDown(KeyCode); }
void MainForm::CN112_Click() { X(app).CN112Click(); }
void MainForm::CN62_LostFocus() { X(app).CN62LostFocus(); }
void MainForm::CN62_KeyPress(int&) { X(app).CN62KeyPress(); }
void MainForm::DXBox_Click() { X(app).DXBoxClick(); }
void MainForm::checkCN19_Click() { X(app).checkCN19Click(); }
void MainForm::Initial_Click() { X(app).InitialClick(); }
void MainForm::DefReport_Click() { X(app).DefReportClick(); }
void MainForm::DefReport_MouseMove(int, int, float, float) { X(app).DefReportMouseMove(); }
void MainForm::getDXCC_Click() { X(app).getDXCCClick(); }
void MainForm::getDXCC_MouseMove(int, int, float, float) { X(app).getDXCCMouseMove(); }
void MainForm::Worked_Click() { X(app).WorkedClick(); }
void MainForm::Worked2_Click() { X(app).Worked2Click(); }
void MainForm::mAuto_Click() { app.mod<RefLists>().flipQsoAcc(); }

// ---- the grid, received-number and time boxes ----------------------------

namespace {

// A box's text as it is accepted: upper case without blanks at either end,
// a six-character locator as four upper-case and two lower-case characters.
std::string acceptedText(const std::string& s, bool locator) {
  std::string t = text::ucase(text::trim(s));
  if (locator && t.size() == 6) t = t.substr(0, 4) + text::lcase(t.substr(4));
  return t;
}

void paint(std::initializer_list<plat::Control*> labels, plat::Colour c) {
  for (plat::Control* l : labels) l->setBackColor(c);
}

bool acceptKey(int k) { return k == 13 || k == 32; }

}  // namespace

void MainForm::Grid_GotFocus() {
  paint({&Label3, &Label11, &Xchange, &DXLabel}, plat::colour::lightCyan);
  GridLabel.setBackColor(plat::colour::red);
}

void MainForm::Grid_KeyPress(int& KeyAscii) {
  const std::string& cn = app.st.ContestNumber;
  // The free text of the non-contest log may hold blanks.
  if (cn == "09" && KeyAscii == 32) return;
  if (acceptKey(KeyAscii)) {
    KeyAscii = 0;
    Grid.setText(acceptedText(Grid.text(), false));
    if (cn == "192" && !Grid.text().empty()) {
      entry::focusIfCan(DXser);
      return;
    }
    if (cn == "230") {
      entry::focusIfCan(CN230);
      return;
    }
    if (cn == "09") {
      if (Grid.text().size() > 13) Grid.setText(text::left(Grid.text(), 13));
      entry::focusIfCan(GSquare);
      return;
    }
    Grid.setText(acceptedText(Grid.text(), true));
    if (!Grid.text().empty()) Points.setText("2");
    entry::focusIfCan(cmdSave);
  }
  // The 10-10 number scores while it is typed (the text before the key).
  if (cn == "255" || cn == "123") {
    Points.setText("1");
    if (text::val(Grid.text()) != 0) Points.setText("2");
  }
}

void MainForm::Grid_LostFocus() {
  const bool freeText = app.st.ContestNumber == "09";
  Grid.setText(acceptedText(Grid.text(), !freeText));
  if (freeText && Grid.text().size() > 12) Grid.setText(text::left(Grid.text(), 12));
}

void MainForm::GSquare_GotFocus() {
  if (app.st.ContestNumber == "192") return;
  paint({&Label3, &Label11, &Xchange, &GridLabel}, plat::colour::lightCyan);
}

// The key always reaches the box.
void MainForm::GSquare_KeyPress(int& KeyAscii) {
  if (app.st.ContestNumber == "192") {
    GSquare.setText(acceptedText(GSquare.text(), false));
    return;
  }
  if (!acceptKey(KeyAscii)) return;
  GSquare.setText(acceptedText(GSquare.text(), true));
  entry::focusIfCan(cmdSave);
}

void MainForm::RXSer_GotFocus() {
  Label11.setBackColor(plat::colour::red);
  paint({&Label3, &Xchange, &GridLabel, &DXLabel}, plat::colour::lightCyan);
}

void MainForm::RXSer_LostFocus() { Label11.setBackColor(plat::colour::lightCyan); }

void MainForm::RXSer_KeyPress(int& KeyAscii) {
  const std::string& cn = app.st.ContestNumber;
  if (!acceptKey(KeyAscii) || (cn == "85" && KeyAscii == 32)) return;
  KeyAscii = 0;
  RXSer.setText(acceptedText(RXSer.text(), false));
  auto& e = app.mod<entry::Entry>();
  const int refused = e.RefusedCalls;
  if (app.st.Call.CallChecked != 1) e.DoCall();
  // A QSO refused as a dupe is gone: the focus stays where the refusal put it.
  if (e.RefusedCalls != refused) return;
  if ((cn == "98" || cn == "39") && app.mod<lookup::Lookup>().DXExchangeSet != 1) {
    entry::focusIfCan(DXser);
    return;
  }
  const std::string received = RXSer.text();
  if (cn == "107" && !received.empty()) Points.setText("2");
  if (cn == "01" && app.st.StationSetup[kStationFieldDayClass] == "1D" && received == "1D") Points.setText("0");
  if (cn == "259") {
    const std::string last = text::right(received, 2);
    Points.setText(last == "00" ? "100" : last);
  }
  entry::focusIfCan(Exchange);
}

void MainForm::UTCTime_GotFocus() { paint({&Label3, &Label11, &Xchange, &DXLabel}, plat::colour::lightCyan); }

// Moves on only with a whole time; the key itself still reaches the box.
void MainForm::UTCTime_KeyPress(int& KeyAscii) {
  if (!acceptKey(KeyAscii)) return;
  if (UTCTime.text().size() != 4) return entry::sayRefused(app, "The time is four digits !! 1405");
  UTCTime.setText(text::ltrim(UTCTime.text()));
  entry::focusIfCan(CallSign);
}

void MainForm::UTCTime_LostFocus() {
  UTCTime.setText(text::ltrim(UTCTime.text()));
  if (app.mod<save::Save>().QSOSaved) entry::focusIfCan(CallSign);
}

}  // namespace tov
