#include "logger/sheets/writemenu.h"

#include "logger/core/app.h"

namespace tov {

WriteMenu::WriteMenu(App& a) : plat::Form(a.p, "WriteMenu"), app(a) {
  Load = [this] { Form_Load(); };
}

void WriteMenu::design() {
  setCaption(" More Write Menus");
  setVisible(false);
  mWriteDupes.setCaption("Write dupes");
  mWriteCab.setCaption("Write Cabrillo");
  mglqp.setCaption("Write GLQP");
  mWriteEDI.setCaption("Write EDI file");
  wSum.setCaption("Write Summary");
}

void WriteMenu::Form_Load() {}

}  // namespace tov
