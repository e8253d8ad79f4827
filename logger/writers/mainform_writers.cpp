// The main window's handlers of the log writers.
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::wASCII_Click() {}

}  // namespace tov
