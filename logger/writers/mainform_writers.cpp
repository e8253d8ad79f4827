// The main window's handlers of the log writers.
#include "logger/mainform/mainform.h"
#include "logger/core/app.h"
#include "logger/writers/writers.h"

namespace tov {

void MainForm::wASCII_Click() { app.mod<writers::Writers>().wASCII_Click(); }

}  // namespace tov
