// The main window's handlers of the log writers.
#include "logger/shell/mainform.h"

namespace tov {

void MainForm::wASCII_Click() {}

}  // namespace tov
