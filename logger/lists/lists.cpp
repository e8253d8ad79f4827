#include "logger/lists/lists.h"

namespace tov::lists {

void Lists::ResetSidePanel() {}

}  // namespace tov::lists
