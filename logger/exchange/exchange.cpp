#include "logger/exchange/exchange.h"

namespace tov::exchange {

void Exchange::ShowWorkedCalls(const std::string&) {}
void Exchange::DXSerLocatorNoSave(int&) {}

}  // namespace tov::exchange
