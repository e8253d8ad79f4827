// Fixed columns of a log line, counted from 1. Reading never fails on a short
// line; writing pads the line with blanks as far as the column needs.
#pragma once

#include <string>
#include <string_view>

namespace tov::logline {

// `len` characters from column `from` ("" past the end of the line).
std::string col(std::string_view line, int from, int len);
// The same, with blanks trimmed from both ends.
std::string colTrim(std::string_view line, int from, int len);
// Writes `value` into columns from .. from+len-1: padded with blanks or cut
// to `len`; the line is first padded to reach column from+len-1.
void setCol(std::string& line, int from, int len, std::string_view value);

// The standard columns of every QSO line.
inline constexpr int BandCol = 1, BandLen = 5;
inline constexpr int ModeCol = 7, ModeLen = 3;
inline constexpr int DateCol = 11, DateLen = 8;
inline constexpr int TimeCol = 21, TimeLen = 4;
inline constexpr int CallCol = 27, CallLen = 12;

inline std::string band(std::string_view l) { return colTrim(l, BandCol, BandLen); }
inline std::string mode(std::string_view l) { return colTrim(l, ModeCol, ModeLen); }
inline std::string date(std::string_view l) { return col(l, DateCol, DateLen); }
inline std::string time(std::string_view l) { return col(l, TimeCol, TimeLen); }
inline std::string call(std::string_view l) { return colTrim(l, CallCol, CallLen); }

// The contest number of a log's second line: its last three characters, or
// the four characters from column 30 when the line is longer than 40.
std::string contestOfHeader(std::string_view line2);

}  // namespace tov::logline
