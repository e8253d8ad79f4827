#include "logger/scoring/vhf4k.h"

#include "platform/text.h"

namespace tov::scoring::vhf4k {

std::vector<std::string> records(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < lines.size() && text::ucase(lines[i]) != "<EOH>") ++i;  // the line exactly, no blanks
  for (++i; i < lines.size(); ++i) out.push_back(lines[i]);
  return out;
}

RecordResult readRecord(std::string_view raw, std::string_view call) {
  RecordResult r;
  if (call.empty()) return r;
  const std::string line = text::ucase(raw);
  const long at = text::inStr(line, text::ucase(call), 9);
  if (at == 0) return r;
  if (at > 15) {
    r.verdict = Verdict::Stop;
    return r;
  }
  if (text::valInt(text::mid(line, 7, 1)) != static_cast<long>(call.size())) return r;
  r.verdict = Verdict::Found;
  const long colon = text::inStr(line, ":", 20);
  if (colon == 0) return r;
  const long length = text::valInt(text::mid(line, colon + 1, 1));
  if (length > 0) r.locator = text::mid(line, colon + 3, length);
  return r;
}

std::optional<std::string> findLocator(const std::vector<std::string>& lines, std::string_view call) {
  for (const std::string& line : records(lines)) {
    RecordResult r = readRecord(line, call);
    if (r.verdict == Verdict::Stop) return std::nullopt;
    if (r.verdict == Verdict::Found) return std::move(r.locator);
  }
  return std::nullopt;
}

std::string shown(std::string locator) {
  if (locator.size() != 6) return locator;
  return text::ucase(locator.substr(0, 4)) + text::lcase(locator.substr(4));
}

}  // namespace tov::scoring::vhf4k
