// The main window's handlers of printing.
#include "logger/mainform/mainform.h"

#include "logger/core/app.h"
#include "logger/printing/printing.h"

namespace tov {

void MainForm::pAllCheck_Click() { app.mod<printing::Printing>().printAllCheckSheets(); }
void MainForm::pOneCheck_Click() { app.mod<printing::Printing>().printOneCheckSheet(); }
void MainForm::pLogOrder_Click() { app.mod<printing::Printing>().printLogOrder(); }
void MainForm::PLogBand_Click() { app.mod<printing::Printing>().printLogByBand(); }
void MainForm::pSummary_Click() { app.mod<printing::Printing>().printFieldDaySummary(); }
void MainForm::pMults_Click() { app.mod<printing::Printing>().printMultipliers(); }
void MainForm::mMorse_Click() { app.mod<printing::Printing>().printCwSetup(); }
// A checked item means size 10, an unchecked one size 12. Each click flips the check mark and
// brings the caption, the stored option and the printer's size into line with it, so the four must
// change together.
void MainForm::mSetPrinterFont_Click() {
  auto& printing = app.mod<printing::Printing>();
  if (mSetPrinterFont.checked()) {
    mSetPrinterFont.setChecked(false);
    mSetPrinterFont.setCaption("Printer Set Font12");
    // The option keeps the choice as text, but SetPrinterFont goes by the check mark. Changing
    // only this entry would leave the next printout's size as it was.
    app.st.ControlOptions[36] = "Font12";
    printing.SetPrinterFont12();
  } else {
    mSetPrinterFont.setChecked(true);
    mSetPrinterFont.setCaption("Printer Set Font10");
    app.st.ControlOptions[36] = "Font10";
    printing.SetPrinterFont10();
  }
}
void MainForm::fdSum_Click() { app.mod<printing::Printing>().showQsoSummary(); }
void MainForm::pfdSum_Click() { app.mod<printing::Printing>().printQsoSummary(); }

}  // namespace tov
