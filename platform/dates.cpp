#include "platform/dates.h"

#include <cstdio>

#include "platform/text.h"

namespace tov::dates {

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 30;
  return m == 2 && isLeapYear(y) ? 29 : d[m - 1];
}

namespace {
// Days from civil date (proleptic Gregorian), day 0 = 1970-01-01.
long daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
void civilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long yy = yoe + era * 400;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}
const long kSerialEpoch = daysFromCivil(1899, 12, 30);
}  // namespace

long serial(const DateTime& t) { return daysFromCivil(t.year, t.month, t.day) - kSerialEpoch; }

DateTime fromSerial(long days) {
  DateTime t;
  civilFromDays(days + kSerialEpoch, t.year, t.month, t.day);
  return t;
}

DateTime addDays(const DateTime& t, long days) {
  DateTime r = t;
  civilFromDays(daysFromCivil(t.year, t.month, t.day) + days, r.year, r.month, r.day);
  return r;
}

DateTime addMinutes(const DateTime& t, long minutes) {
  long total = t.hour * 60L + t.minute + minutes;
  long dayShift = total >= 0 ? total / 1440 : -((-total + 1439) / 1440);
  total -= dayShift * 1440;
  DateTime r = addDays(t, dayShift);
  r.hour = static_cast<int>(total / 60);
  r.minute = static_cast<int>(total % 60);
  return r;
}

std::string format(const DateTime& t, std::string_view p) {
  static const char* months[] = {"January", "February", "March", "April", "May", "June", "July",
                                 "August", "September", "October", "November", "December"};
  static const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  std::string out;
  char buf[16];
  bool lastWasHour = false;
  for (size_t i = 0; i < p.size();) {
    auto run = [&](char c) {
      size_t n = 0;
      while (i + n < p.size() && text::lowerChar(p[i + n]) == c) ++n;
      return n;
    };
    char c = text::lowerChar(p[i]);
    size_t n = run(c);
    if (c == 'y') {
      if (n >= 4) std::snprintf(buf, sizeof buf, "%04d", t.year);
      else std::snprintf(buf, sizeof buf, "%02d", t.year % 100);
      out += buf;
      lastWasHour = false;
    } else if (c == 'm') {
      // Minutes when it follows an hour or comes before seconds.
      size_t j = i + n;
      while (j < p.size() && !text::isLetterChar(p[j])) ++j;
      bool beforeSeconds = j < p.size() && text::lowerChar(p[j]) == 's';
      if ((lastWasHour || beforeSeconds) && n <= 2) {
        std::snprintf(buf, sizeof buf, n == 2 ? "%02d" : "%d", t.minute);
        out += buf;
      } else if (n >= 4) {
        out += months[(t.month + 11) % 12];
      } else if (n == 3) {
        out += std::string(months[(t.month + 11) % 12]).substr(0, 3);
      } else {
        std::snprintf(buf, sizeof buf, n == 2 ? "%02d" : "%d", t.month);
        out += buf;
      }
      lastWasHour = false;
    } else if (c == 'd') {
      if (n >= 4) out += days[t.dayOfWeek() - 1];
      else if (n == 3) out += std::string(days[t.dayOfWeek() - 1]).substr(0, 3);
      else {
        std::snprintf(buf, sizeof buf, n == 2 ? "%02d" : "%d", t.day);
        out += buf;
      }
      lastWasHour = false;
    } else if (c == 'h') {
      std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", t.hour);
      out += buf;
      lastWasHour = true;
    } else if (c == 'n') {
      std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", t.minute);
      out += buf;
      lastWasHour = false;
    } else if (c == 's') {
      std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", t.second);
      out += buf;
      lastWasHour = false;
    } else {
      out += p[i];
      n = 1;
    }
    i += n;
  }
  return out;
}

bool parseShortDate(std::string_view s, bool dayFirst, DateTime& out) {
  std::string t = text::trim(s);
  int a, b, c;
  char s1, s2;
  if (std::sscanf(t.c_str(), "%d%c%d%c%d", &a, &s1, &b, &s2, &c) != 5) return false;
  if ((s1 != '/' && s1 != '-' && s1 != '.') || s2 != s1) return false;
  int day = dayFirst ? a : b, month = dayFirst ? b : a, year = c;
  if (year < 100) year += year < 30 ? 2000 : 1900;
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  out = DateTime{year, month, day, 0, 0, 0, 0};
  return true;
}

}  // namespace tov::dates

namespace tov::plat {
int DateTime::dayOfWeek() const {
  long s = dates::serial(*this);  // serial 1 = 1899-12-31, a Sunday
  long w = ((s - 1) % 7 + 7) % 7;
  return static_cast<int>(w) + 1;
}
}  // namespace tov::plat
