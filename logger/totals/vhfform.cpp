#include "logger/totals/vhfform.h"

#include <string>

#include "logger/core/app.h"
#include "logger/totals/totals.h"

namespace tov {

vhfForm::vhfForm(App& a) : plat::Form(a.p, "vhfForm"), app(a) {
  Load = [this] { Form_Load(); };
  File1.Click = [this] { File1_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

void vhfForm::design() {
  setCaption(" Add files");
  move(3000, 2500, 4800, 4200);
  Label1.setCaption("Add ONDRELL and QQ Rover files to the Grids total file.");
  Label1.setAlignment(plat::Align::Center);
  Label1.move(120, 120, 4440, 495);
  Label2.setCaption("Unique Grid Total [0]");
  Label2.setAlignment(plat::Align::Center);
  Label2.setBorder(true);
  Label2.setBackColor(0x80FF80);  // light green
  Label2.move(120, 720, 4440, 285);
  File1.setPattern("*.lgg;*.rlg");
  File1.move(120, 1140, 2895, 2310);
  Command1.setCaption("Add");
  Command1.move(3240, 1140, 1320, 495);
  Command2.setCaption("Done");
  Command2.move(3240, 2955, 1320, 495);
}

void vhfForm::showCount() {
  Label2.setCaption("Unique Grid Total [" + std::to_string(app.mod<totals::Totals>().UniqueGridCount) + "]");
}

void vhfForm::Form_Load() {
  File1.setPath(app.st.DataFolder.string());
  showCount();
  Command1.setEnabled(false);
}

void vhfForm::File1_Click() { Command1.setEnabled(true); }

void vhfForm::Command1_Click() {
  const std::string name = File1.fileName();
  Command1.setCaption("Wait");
  setMousePointer(Pointer::Hourglass);
  app.mod<totals::Totals>().AddOtherLogToGrids(name);
  showCount();
  Command1.setCaption("Add");
  Command1.setEnabled(false);
  setMousePointer(Pointer::Default);
}

void vhfForm::Command2_Click() { unload(); }

}  // namespace tov
