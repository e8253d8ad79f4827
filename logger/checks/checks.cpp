#include "logger/checks/checks.h"

namespace tov::checks {

void Checks::CheckDupeQSO() {}
int Checks::CheckNewMult() { return 0; }

}  // namespace tov::checks
