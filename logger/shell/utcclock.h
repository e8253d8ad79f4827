// The logger's UTC clock: the PC's local time plus the station's UTC offset,
// with the UTC date moved a day when the hour crosses midnight and mended
// when the moved day lies outside its month. The main window's clock and the
// UTC offset window both read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace tov::shell {

struct UtcReading {
  int hour = 0, minute = 0, second = 0;
  std::string clock;      // "14:05", or "14:05:33" with seconds
  std::string entryTime;  // "1405", the QSO time of the entry line
  std::string date;       // "MM/DD/YY" or "DD/MM/YY" by the date format
};

// The UTC reading for a local time, an offset (hours, and minutes 30, -30 or
// 0) and the station's date format ("MMDDYY" or "DDMMYY", compared exactly);
// nothing for any other date format.
std::optional<UtcReading> utcReading(const plat::DateTime& local, int offsetHours, int offsetMinutes,
                                     std::string_view dateFormat, bool showSeconds);

// Mends a date whose day was moved one on ("01/32" -> "02/01/yy") or one back
// (day "00" -> the last day of the month before), in month-first form
// (`NextDateMDY`) or day-first form (`NextDateDMY`). `yy` is the local date's
// two-digit year, `localYear` its four-digit year, which alone decides on
// February 29 (divisible by 4).
void NextDateMDY(std::string& date, std::string_view yy, int localYear);
void NextDateDMY(std::string& date, std::string_view yy, int localYear);

// True when the clock option (slot 44) asks for seconds.
bool clockShowsSeconds(std::string_view option);

// The local time "hh:mm:ss" and the PC's short date.
std::string localTimeText(const plat::DateTime& t);
std::string shortDateText(const plat::DateTime& t);

}  // namespace tov::shell
