#include "logger/sheets/lines.h"

#include <cmath>
#include "platform/text.h"

namespace tov::sheets {

std::string numberText(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    return writers::Out::numberItem(static_cast<long>(value));
  std::string digits = text::formatGeneral(std::fabs(value), 7);
  if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  return (value < 0 ? "-" : " ") + digits + " ";
}

int nextZone(std::size_t length) {
  // The zone columns after the last character written (column `length`).
  if (length == 0) return 15;
  return static_cast<int>(((length - 1) / 14 + 1) * 14 + 1);
}

}  // namespace tov::sheets
