// Fixture QSO lines built by columns: the usual fields (band 1-5, mode 7-9,
// date 11-18, time 21-24, call 27-38) with any {column, text} pairs over
// them, or texts at their columns alone.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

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

// A log line with texts at their columns, each written over what stands
// there and padded to with blanks.
inline std::string qso(std::initializer_list<std::pair<int, std::string>> items) {
  std::string l;
  for (const auto& [col, text] : items) {
    if (l.size() < static_cast<std::size_t>(col - 1)) l.resize(static_cast<std::size_t>(col - 1), ' ');
    l.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  }
  return l;
}

}  // namespace tov::testing
