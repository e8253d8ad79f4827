// The main window's handlers of the ADIF exchange.
#include "logger/adif/adif.h"
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"

namespace tov {

void MainForm::mADIFMerge_Click() { app.mod<adif::Adif>().mergeADIF(); }

}  // namespace tov
