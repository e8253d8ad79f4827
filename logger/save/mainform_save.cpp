// The main window's handlers of the QSO save.
#include "logger/core/app.h"
#include "logger/save/save.h"
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::cmdSave_Click() { app.mod<save::Save>().cmdSave_Click(); }

}  // namespace tov
