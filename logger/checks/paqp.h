// The PA QSO Party (contest 06) multiplier code of an exchange.
#pragma once

#include <string>
#include <vector>

namespace tov::checks {

// The code a PA QSO Party exchange counts as by the multiplier list `list`:
// a Canadian province typed in its alternate form ("VE3") counts as its
// list code ("ON"); any other exchange as it stands.
std::string paqpCode(const std::vector<std::string>& list, const std::string& exchange);

}  // namespace tov::checks
