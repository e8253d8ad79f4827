#include "logger/save/neighbours.h"

#include <string>

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"

namespace tov::save::nb {

void ResetSidePanel(App&) {}
void CheckWorkedAll(App&) {}

// The next serial number by the contest's rule, as the entry line keeps it.
void SetNextSerial(App& app) { app.mod<entry::Entry>().SetNextSerial(); }

}  // namespace tov::save::nb
