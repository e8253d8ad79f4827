#include "logger/printing/printing.h"

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"

namespace tov::printing {

void Printing::SetPrinterFont() {
  app.p.printer.setFontName("Courier New");
  if (app.main().mSetPrinterFont.checked())
    SetPrinterFont10();
  else
    SetPrinterFont12();
}

void Printing::SetPrinterFont10() { app.p.printer.setFontSize(10); }

void Printing::SetPrinterFont12() { app.p.printer.setFontSize(12); }

}  // namespace tov::printing
