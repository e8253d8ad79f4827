#include "logger/shell/clock.h"


#include "platform/dates.h"
#include "platform/text.h"

namespace tov::shell {

namespace {

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Minutes since the date serial's start, or nothing when the line holds no
// readable date and time.
std::optional<long> stamp(const std::string& line, bool dayFirst) {
  std::string date = text::mid(line, 11, 8);
  std::string time = text::mid(line, 21, 4);
  if (!allDigits(time) || time.size() != 4) return std::nullopt;
  int hh = std::stoi(time.substr(0, 2));
  int mm = std::stoi(time.substr(2, 2));
  if (hh > 23 || mm > 59) return std::nullopt;
  dates::DateTime d;
  if (!dates::parseShortDate(text::trim(date), dayFirst, d)) return std::nullopt;
  return dates::serial(d) * 1440L + hh * 60 + mm;
}

}  // namespace

std::optional<long> operatingMinutes(const std::vector<std::string>& lines, std::string_view dateFormat) {
  if (lines.size() > 5000) return std::nullopt;
  bool dayFirst = dateFormat == "DDMMYY";
  long sum = 0;
  std::optional<long> prev;
  for (size_t i = 2; i < lines.size(); ++i) {
    auto t = stamp(lines[i], dayFirst);
    if (!t) return std::nullopt;
    if (prev) {
      long diff = *t - *prev;
      if (diff >= 0 && diff < 30) sum += diff;
    }
    prev = t;
  }
  return sum;
}

std::string operatingHoursText(long minutes) {
  return text::formatFixed(minutes / 60.0, 2) + " hours.";
}

std::vector<std::string> operatingTimeLines(long minutes) {
  return {"", "Operating time:", "", operatingHoursText(minutes), "", "Use <Esc> or click..."};
}

std::string clockFormatAnswer(const std::optional<std::string>& answer) {
  std::string a = answer ? text::trim(*answer) : std::string();
  if (a.empty()) return "Seconds";
  return text::ucase(a.substr(0, 1)) + text::lcase(a.substr(1));
}

}  // namespace tov::shell
