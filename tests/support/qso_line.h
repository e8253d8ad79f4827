// A fixture QSO line built by columns: band 1-5, mode 7-9, date 11-18, time
// 21-24, call 27-38, then any {column, text} pairs over them.
#pragma once

#include <map>
#include <string>

#include "logger/core/logline.h"

namespace tov::testing {

inline std::string qsoLine(const std::string& band, const std::string& mode, const std::string& call,
                           const std::map<int, std::string>& more = {}, const std::string& date = "12/15/26",
                           const std::string& time = "1200") {
  std::string l;
  logline::setCol(l, 1, 5, band);
  logline::setCol(l, 7, 3, mode);
  logline::setCol(l, 11, 8, date);
  logline::setCol(l, 21, 4, time);
  logline::setCol(l, 27, 12, call);
  for (const auto& [col, text] : more) logline::setCol(l, col, static_cast<int>(text.size()), text);
  return l;
}

}  // namespace tov::testing
