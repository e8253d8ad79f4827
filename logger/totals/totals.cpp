#include "logger/totals/totals.h"

namespace tov::totals {

void Totals::LoadDXCCTotals() {}
void Totals::LoadGridTotals() {}
void Totals::LoadITUTotals() {}
void Totals::LoadCQTotals() {}

}  // namespace tov::totals
