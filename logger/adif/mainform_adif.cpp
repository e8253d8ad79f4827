// The main window's handlers of the ADIF exchange.
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::mADIFMerge_Click() {}

}  // namespace tov
