#include "logger/shell/utcclock.h"


#include "platform/dates.h"
#include "platform/text.h"

namespace tov::shell {

namespace {

std::string two(int v) { return text::format(v, "00"); }

// The roll-over in month-first terms; `dayFirst` only changes how the date
// text is read and written.
void rollOver(std::string& date, std::string_view yy, int localYear, bool dayFirst) {
  if (date.size() < 5) return;
  int a = static_cast<int>(text::val(date.substr(0, 2)));
  int b = static_cast<int>(text::val(date.substr(3, 2)));
  int month = dayFirst ? b : a;
  int day = dayFirst ? a : b;
  int year = static_cast<int>(text::val(yy));
  bool leap = localYear % 4 == 0;
  auto put = [&](int m, int d, int y) {
    y = ((y % 100) + 100) % 100;
    date = dayFirst ? two(d) + "/" + two(m) + "/" + two(y) : two(m) + "/" + two(d) + "/" + two(y);
  };
  if (month < 1 || month > 12) return;
  if (day == 0) {
    // Moved back from the first of a month: the last day of the month before.
    if (month == 1) {
      put(12, 31, year - 1);
      return;
    }
    int prev = month - 1;
    int last = prev == 2 ? (leap ? 29 : 28) : (prev == 4 || prev == 6 || prev == 9 || prev == 11) ? 30 : 31;
    put(prev, last, year);
    return;
  }
  if (month == 2 && day == 29 && leap) return;
  int length = month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
  if (month == 2 && day > 28) {
    put(3, 1, year);
    return;
  }
  if (day == length + 1) {
    if (month == 12)
      put(1, 1, year + 1);
    else
      put(month + 1, 1, year);
  }
}

}  // namespace

void NextDateMDY(std::string& date, std::string_view yy, int localYear) { rollOver(date, yy, localYear, false); }
void NextDateDMY(std::string& date, std::string_view yy, int localYear) { rollOver(date, yy, localYear, true); }

std::optional<UtcReading> utcReading(const plat::DateTime& local, int offsetHours, int offsetMinutes,
                                     std::string_view dateFormat, bool showSeconds) {
  bool dayFirst;
  if (dateFormat == "MMDDYY")
    dayFirst = false;
  else if (dateFormat == "DDMMYY")
    dayFirst = true;
  else
    return std::nullopt;

  int carry = 0;
  int minute = local.minute + offsetMinutes;
  if (minute > 59) {
    minute -= 60;
    carry = 1;
  } else if (minute < 0) {
    minute += 60;
    carry = -1;
  }
  int day = local.day;
  int hour = local.hour + offsetHours + carry;
  // The hour is corrected by one day once, as the clock always did.
  if (hour < 0) {
    hour += 24;
    --day;
  } else if (hour >= 24) {
    hour -= 24;
    ++day;
  }

  UtcReading r;
  r.hour = hour;
  r.minute = minute;
  r.second = local.second;
  r.clock = two(hour) + ":" + two(minute);
  if (showSeconds) r.clock += ":" + two(local.second);
  r.entryTime = two(hour) + two(minute);
  std::string yy = dates::format(local, "yy");
  r.date = dayFirst ? two(day) + "/" + two(local.month) + "/" + yy : two(local.month) + "/" + two(day) + "/" + yy;
  if (dayFirst)
    NextDateDMY(r.date, yy, local.year);
  else
    NextDateMDY(r.date, yy, local.year);
  return r;
}

bool clockShowsSeconds(std::string_view option) { return text::lcase(option) == "seconds"; }

std::string localTimeText(const plat::DateTime& t) { return dates::format(t, "hh:nn:ss"); }

std::string shortDateText(const plat::DateTime& t) {
  // One short form in every desktop language, as the C library writes it
  // without one: the files that carry the date read the same everywhere.
  return dates::format(t, "mm/dd/yy");
}

}  // namespace tov::shell
