#include "logger/core/contest_set.h"

namespace tov {

std::string ContestSet::text() const {
  std::string out;
  for (int n = 0; n <= kLast; ++n) {
    if (!has(n)) continue;
    if (!out.empty()) out += ' ';
    if (n >= 1 && n <= 9) out += '0';
    out += std::to_string(n);
  }
  return out;
}

}  // namespace tov
