#include "logger/checks/checks.h"

namespace tov::checks {

void Checks::CheckDupeQSO() {}

}  // namespace tov::checks
