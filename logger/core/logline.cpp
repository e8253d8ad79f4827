#include "logger/core/logline.h"

#include "platform/text.h"

namespace tov::logline {

std::string col(std::string_view line, int from, int len) {
  if (len <= 0) return {};
  return text::mid(line, from, len);
}

std::string colTrim(std::string_view line, int from, int len) { return text::trim(col(line, from, len)); }

void setCol(std::string& line, int from, int len, std::string_view value) {
  if (from < 1 || len <= 0) return;
  size_t end = static_cast<size_t>(from - 1 + len);
  if (line.size() < end) line.append(end - line.size(), ' ');
  std::string v(value.substr(0, static_cast<size_t>(len)));
  v.append(static_cast<size_t>(len) - v.size(), ' ');
  line.replace(static_cast<size_t>(from - 1), static_cast<size_t>(len), v);
}

std::string contestOfHeader(std::string_view line2) {
  if (line2.size() > 40) return text::trim(text::mid(line2, 30, 4));
  return text::trim(text::right(line2, 3));
}

}  // namespace tov::logline
