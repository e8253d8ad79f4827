// The small fields of the entry line: after-contest entry and the QSO date,
// the blinking start prompt, the class box, the listener's free band box, the
// name box and the "New Ser#s" switch.
#include <string>

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov {

void MainForm::AfterTest_Click() {
  if (app.st.LogLoaded != 1) return;
  if (!mColor.checked()) AfterTest.setForeColor(plat::colour::red);
  RealTime.setForeColor(plat::colour::black);
  if (RealTime.value() == 1) {
    entry::focusIfCan(CallSign);
  } else {
    UTCTime.setText("");
    QDate.setText(app.st.UTCDate);
    const int last = app.st.LastLogLine;
    if (last >= 3 && last < static_cast<int>(app.st.LogLines.size())) {
      const std::string& line = app.st.LogLines[static_cast<size_t>(last)];
      // The date of the last QSO, columns 11 to 18.
      if (line.size() >= 11) QDate.setText(text::mid(line, 11, 8));
    }
  }
  if (AfterTest.value() == 1) entry::focusIfCan(UTCTime);
}

void MainForm::QDate_Change() { QDate.setToolTip(RealTime.value() == 1 ? "" : " Enter QSO UTC date "); }

// Shown for 1.5 s, hidden for 0.1 s, until a log is opened or named.
void MainForm::Timer2_Timer() {
  if (!LastQ.visible()) {
    LastQ.setVisible(true);
    Timer2.setInterval(1500);
  } else {
    LastQ.setVisible(false);
    Timer2.setInterval(100);
  }
}

void MainForm::SchClass_GotFocus() {
  if (!mColor.checked()) Label24.setBackColor(plat::colour::red);
}

void MainForm::SchClass_LostFocus() { Label24.setBackColor(plat::colour::lightCyan); }

void MainForm::SchClass_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13 && KeyAscii != 32) return;
  KeyAscii = 0;
  SchClass.setText(text::ucase(SchClass.text()));
  const std::string& t = SchClass.text();
  if (app.st.ContestNumber == "140") {
    const char* points = t == "H" ? "1" : t == "F" ? "3" : t == "Y" ? "2" : nullptr;
    if (!points) return;
    Points.setText(points);
    entry::focusIfCan(Exchange);
    return;
  }
  if (t == "C" || t == "S" || t == "I") {
    entry::focusIfCan(Exchange);
  } else {
    SchClass.setText("");
  }
}

void MainForm::SWLBand_Change() {
  InUse.setCaption(SWLBand.text());
  QBand.setCaption(SWLBand.text());
}

void MainForm::SWLBand_Click() {
  SWLBand_Change();
  Label1.setBackColor(plat::colour::lightCyan);
}

void MainForm::NameBox_Click() {
  if (NameBox.text().size() > 10) NameBox.setText(text::left(NameBox.text(), 10));
}

void MainForm::NameBox_LostFocus() { NameBox.setText(text::left(text::ucase(NameBox.text()), 10)); }

void MainForm::PAQPSw_Click() {
  if (PAQPSw.ticked()) {
    if (!mColor.checked()) PAQPSw.setForeColor(plat::colour::red);
  } else {
    PAQPSw.setForeColor(plat::colour::black);
  }
}

}  // namespace tov
