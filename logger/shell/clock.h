// The main window's clock and the "Count Hours" sum of the operating time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::shell {

// The operating time of a log in minutes: for each pair of neighbouring QSO
// lines (the file's lines from the third on; `lines[0]` is line 1) the
// minutes from the earlier to the later one, counted when they are 0 to 29;
// a break of 30 minutes or more, and a later line with an earlier time, add
// nothing. Dates are read in the station's date format ("DDMMYY" day first,
// anything else month first). Nothing when the log has more than 5000 lines
// or a QSO line's date (columns 11-18) or time (21-24) cannot be read.
std::optional<long> operatingMinutes(const std::vector<std::string>& lines, std::string_view dateFormat);

// "2.50 hours." for 150 minutes.
std::string operatingHoursText(long minutes);

// The six lines "Count Hours" shows.
std::vector<std::string> operatingTimeLines(long minutes);

// The clock format as the double-click on the clock stores it: the trimmed
// answer with its first letter in capitals and the rest in lower case, or
// "Seconds" for an empty or cancelled answer.
std::string clockFormatAnswer(const std::optional<std::string>& answer);

}  // namespace tov::shell
