#include "logger/logedit/logedit.h"

namespace tov::logedit {

void LogEdit::DelLastQSO() {}

}  // namespace tov::logedit
