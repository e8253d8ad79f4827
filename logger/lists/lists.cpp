#include "logger/lists/lists.h"

namespace tov::lists {

void Lists::ResetSidePanel() {}
void Lists::CheckWorkedAll() {}
void Lists::SetCountyState(const std::string&) {}
void Lists::RefreshWorkedList() {}
void Lists::ShowUSAMap() {}

}  // namespace tov::lists
