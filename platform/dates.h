// Dates and times as the logger writes them.
#pragma once

#include <string>
#include <string_view>

#include "platform/services.h"

namespace tov::dates {

using plat::DateTime;

bool isLeapYear(int y);
int daysInMonth(int y, int m);
// Adds (or subtracts) whole minutes, rolling the date over.
DateTime addMinutes(const DateTime& t, long minutes);
DateTime addDays(const DateTime& t, long days);
// Days since 1899-12-30 (the platform's date serial), and back.
long serial(const DateTime& t);
DateTime fromSerial(long days);
// Format(t, pattern): "yyyy", "yy", "mm" (month; minutes after "hh" or before
// "ss"), "m", "dd", "d", "hh", "h", "nn", "ss", "mmm" (Jan), "mmmm" (January),
// "ddd" (Mon); any other character is copied.
std::string format(const DateTime& t, std::string_view pattern);
// Parses "MM/DD/YY" or "DD/MM/YY" (two-digit years 00-29 in 2000s, the
// others in 1900s, as the platform does); false when it is no date.
bool parseShortDate(std::string_view s, bool dayFirst, DateTime& out);

}  // namespace tov::dates
