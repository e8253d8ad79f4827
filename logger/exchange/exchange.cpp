#include "logger/exchange/exchange.h"

namespace tov::exchange {

void Exchange::DXSerLocatorNoSave(int&) {}

}  // namespace tov::exchange
