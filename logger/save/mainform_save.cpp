// The main window's handlers of the QSO save.
#include "logger/shell/mainform.h"

namespace tov {

void MainForm::cmdSave_Click() {}

}  // namespace tov
