// Log lines for the totals tests: texts written over columns, and a QSO
// line of the usual fields with further fields over them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tov::testing {

// Writes `s` over `line` from column `col`, padding the line with blanks.
inline void put(std::string& line, int col, const std::string& s) {
  const auto at = static_cast<std::size_t>(col - 1);
  if (line.size() < at + s.size()) line.resize(at + s.size(), ' ');
  line.replace(at, s.size(), s);
}

// A QSO line at 1200 on 15 December 2026, sent "599 001", with the given
// fields (column, text) over band, mode and call.
inline std::string qso(const std::string& band, const std::string& mode, const std::string& call,
                       std::vector<std::pair<int, std::string>> fields = {}) {
  std::string l;
  put(l, 1, band);
  put(l, 7, mode);
  put(l, 11, "12-15-26");
  put(l, 21, "1200");
  put(l, 27, call);
  put(l, 40, "599 001");
  for (const auto& [c, t] : fields) put(l, c, t);
  return l;
}

}  // namespace tov::testing
