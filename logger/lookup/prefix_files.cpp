#include "logger/lookup/prefix_files.h"

#include <cctype>
#include "platform/text.h"

namespace tov::lookup {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Position (0-based) of `c` found from 0-based `from` on, or npos.
std::size_t findFrom(std::string_view s, char c, std::size_t from) {
  if (from >= s.size()) return std::string_view::npos;
  return s.find(c, from);
}

char lower(char c) { return text::lowerChar(c); }

}  // namespace

std::string_view stripLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

std::string entityPrefixOf(std::string_view line) {
  line = stripLineEnd(line);
  std::string_view last = line.size() > 4 ? line.substr(line.size() - 4) : line;
  std::string out;
  for (char c : last)
    if (c != ' ') out += c;
  return out;
}

std::string shownPrefix(std::string_view entityPrefix) {
  if (!entityPrefix.empty() && entityPrefix.back() == '!') entityPrefix.remove_suffix(1);
  return std::string(entityPrefix);
}

std::optional<PrefixLine> parsePrefixLine(std::string_view line) {
  line = stripLineEnd(line);
  const std::size_t p = findFrom(line, '[', 1);  // from column 2 on
  if (p == std::string_view::npos) return std::nullopt;
  const std::size_t open = p;  // the name from column 2 on, as the search
  const std::size_t lt = findFrom(line, '<', 2);
  const std::size_t gt = findFrom(line, '>', 2);
  if (lt == std::string_view::npos || gt == std::string_view::npos) return std::nullopt;
  const std::size_t close = findFrom(line, ']', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  PrefixLine out;
  out.prefixList = std::string(line.substr(0, p));
  out.name = std::string(line.substr(open + 1, close - open - 1));
  out.continent = std::string(line.substr(lt + 1, 2));
  out.zone = std::string(line.substr(gt + 1, 2));
  out.entityPrefix = entityPrefixOf(line);
  return out;
}

std::vector<std::string> splitPrefixList(std::string_view prefixList) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= prefixList.size()) {
    std::size_t dot = prefixList.find('.', start);
    if (dot == std::string_view::npos) dot = prefixList.size();
    out.emplace_back(prefixList.substr(start, dot - start));
    start = dot + 1;
  }
  return out;
}

bool keyMatchesLine(std::string_view line, std::string_view key) {
  line = stripLineEnd(line);
  const std::size_t n = key.size();
  if (n == 0 || n > 4) return false;
  const std::size_t p = findFrom(line, '[', 1);
  if (p == std::string_view::npos) return false;
  // Positions 1 to p - 1 (1-based) are 0 to p - 1 exclusive here.
  for (std::size_t i = 0; i < p; ++i) {
    if (i + n > line.size()) break;
    if (line.compare(i, n, key) != 0) continue;
    if (n == 4) return true;
    const std::size_t after = i + n;
    const bool endOk = after < line.size() && (line[after] == '.' || line[after] == '[');
    if (i == 0) {
      if (endOk) return true;
    } else if (i >= 2) {  // 1-based position beyond 2
      if (line[i - 1] == '.' && endOk) return true;
    }
  }
  return false;
}

int searchPrefixTable(const std::vector<std::string>& lines, std::string_view workingCall,
                      int startLength) {
  for (int n = startLength; n >= 1; --n) {
    if (workingCall.size() < static_cast<std::size_t>(n)) continue;
    const std::string_view key = workingCall.substr(0, static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (keyMatchesLine(lines[i], key)) return static_cast<int>(i);
  }
  return -1;
}

std::optional<ExceptionLine> parseExceptionLine(std::string_view line) {
  line = stripLineEnd(line);
  const std::size_t blank = line.find(' ');
  if (blank == 0 || blank == std::string_view::npos) return std::nullopt;
  auto fields = parsePrefixLine(line);
  if (!fields) return std::nullopt;
  ExceptionLine out;
  out.call = std::string(line.substr(0, blank));
  out.tableLine = std::string(line.substr(blank + 1));
  out.fields = *fields;
  return out;
}

bool exceptionMatches(std::string_view line, std::string_view call) {
  line = stripLineEnd(line);
  if (call.empty() || line.size() < call.size() + 1) return false;
  for (std::size_t i = 0; i < call.size(); ++i)
    if (lower(line[i]) != lower(call[i])) return false;
  return line[call.size()] == ' ';
}

std::optional<CqZoneLine> parseCqZoneLine(std::string_view line) {
  line = trim(stripLineEnd(line));
  if (line.size() < 2) return std::nullopt;
  CqZoneLine out;
  out.prefix = std::string(trim(line.substr(0, line.size() < 3 ? line.size() : 3)));
  out.zone = std::string(line.substr(line.size() - 2));
  return out;
}

int findCqZone(const std::vector<std::string>& lines, std::string_view text) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view stripped = trim(stripLineEnd(lines[i]));
    const std::string_view prefix = trim(stripped.substr(0, stripped.size() < 3 ? stripped.size() : 3));
    if (text.substr(0, prefix.size()) == prefix && text.size() >= prefix.size())
      return static_cast<int>(i);
  }
  return -1;
}

LookupSettings parseLookupSettings(const std::vector<std::string>& lines) {
  LookupSettings out;
  for (const std::string& raw : lines) {
    const std::string_view line = trim(stripLineEnd(raw));
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key;
    for (char c : trim(line.substr(0, eq)))
      key += text::upperChar(c);
    std::string* single = nullptr;
    if (key == "BONUS36") single = &out.bonusStation36;
    else if (key == "BONUS60") single = &out.bonusStation60;
    else if (key == "BONUS179") single = &out.bonusStation179;
    else if (key == "BONUS181") single = &out.bonusStation181;
    else if (key == "CLUB222") single = &out.clubStation222;
    else if (key == "SPECIAL236") single = &out.specialStation236;
    else if (key == "HQ164") single = &out.hqStation164;
    if (single) {
      single->clear();
      for (char c : trim(line.substr(eq + 1)))
        *single += text::upperChar(c);
      continue;
    }
    std::vector<std::string>* target = nullptr;
    if (key == "HQ112") target = &out.hqStations112;
    else if (key == "MARIANA") target = &out.marianaCalls;
    else if (key == "GUAM") target = &out.guamCalls;
    else if (key == "BONUS68") target = &out.bonusStations68;
    if (!target) continue;
    std::string_view rest = line.substr(eq + 1);
    while (!rest.empty()) {
      std::size_t comma = rest.find(',');
      if (comma == std::string_view::npos) comma = rest.size();
      const std::string_view item = trim(rest.substr(0, comma));
      if (!item.empty()) {
        std::string call;
        for (char c : item) call += text::upperChar(c);
        target->push_back(std::move(call));
      }
      rest = comma < rest.size() ? rest.substr(comma + 1) : std::string_view{};
    }
  }
  return out;
}

}  // namespace tov::lookup
