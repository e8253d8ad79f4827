// The main window's handlers of the prefix look-ups.
#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"

namespace tov {

// Lists the prefix table in `Log` and selects the first line that
// holds the typed text.
void MainForm::GridMap_DblClick() { app.mod<lookup::Lookup>().GridMap_DblClick(); }

}  // namespace tov
