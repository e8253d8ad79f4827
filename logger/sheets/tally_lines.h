// Reading the QSO lines for the summary tallies: the field values, the marks
// and the band of a line.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "logger/core/state.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/tallies.h"
#include "platform/text.h"

namespace tov::sheets::tally {

// The characters of `line` from column `col` (from 1), at most `width`; empty
// past the end of the line.
inline std::string_view cols(std::string_view line, int col, int width) {
  const auto from = static_cast<std::size_t>(col - 1);
  if (from >= line.size()) return {};
  return line.substr(from, static_cast<std::size_t>(width));
}
inline std::string_view trimmedCols(std::string_view line, int col, int width) {
  std::string_view s = cols(line, col, width);
  const auto a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
// The value of a field: blanks skipped, the number ending at the first
// character that cannot belong to it, no digits reading 0.
inline double value(std::string_view line, int col, int width) {
  return scoring::fieldNumber(cols(line, col, width));
}
// The points of a line: from the field the score reads them from, or from
// column 73 and `width` characters where the score counts them another way.
inline double points(std::string_view line, const scoring::PointsField& scored, int width) {
  return scored.width ? value(line, scored.col, scored.width) : value(line, 73, width);
}
// A line has a mark at a column only when it holds a character other than a
// blank there; a line that ends before the column has none.
inline bool marked(std::string_view line, int col) {
  const auto i = static_cast<std::size_t>(col - 1);
  return i < line.size() && line[i] != ' ';
}
// The band index (1 .. 25) of a QSO line, 0 when its band field names none.
inline int bandOf(const State& st, std::string_view line) {
  const std::string_view band = trimmedCols(line, 1, 5);
  if (band.empty()) return 0;
  for (int b = 1; b <= 25; ++b)
    if (st.BandNames[static_cast<std::size_t>(b)] == band) return b;
  return 0;
}
inline long whole(double v) { return text::roundHalfEven(v); }

// Distinct texts; the empty text never counts. No size limit.
class Seen {
 public:
  bool add(std::string_view t) { return !t.empty() && set_.emplace(t).second; }
  void clear() { set_.clear(); }

 private:
  std::unordered_set<std::string> set_;
};

}  // namespace tov::sheets::tally
