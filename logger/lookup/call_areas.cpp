#include "logger/lookup/call_areas.h"

#include <vector>

namespace tov::lookup {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The first digit of `s` from index `from` on, '\0' when none.
char firstDigit(std::string_view s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (isDigit(s[i])) return s[i];
  return '\0';
}

bool holdsDigit(std::string_view s) { return firstDigit(s, 0) != '\0'; }

// The text an area is written with: the entity prefix and the digit, but
// the Asiatic Russian areas (entity UA9) are UA8, UA9 and UA0.
std::string areaText(const std::string& entity, char digit) {
  const std::string base = entity == "UA9" ? std::string("UA") : entity;
  return base + digit;
}

}  // namespace

const CallAreaRow* callAreaRow(const std::string& cn) {
  for (const CallAreaRow& r : kCallAreaMultipliers)
    if (r.use == CallAreaUse::Multiplier && r.contests.has(cn)) return &r;
  return nullptr;
}

bool betweenCallAreas(const std::string& cn, const std::string& entity, std::string_view ownCall,
                      std::string_view call) {
  for (const CallAreaRow& r : kCallAreaMultipliers) {
    if (r.use != CallAreaUse::Points || !r.contests.has(cn)) continue;
    if (entity.empty() || !isWordOf(entity, r.entities)) return false;
    const char own = callAreaDigit(ownCall);
    const char worked = callAreaDigit(call);
    return own != '\0' && worked != '\0' && own != worked;
  }
  return false;
}

char callAreaDigit(std::string_view call) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t slash = call.find('/', start);
    parts.push_back(call.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // "K3ABC/1": the area the station signs from.
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (parts[i].size() == 1 && isDigit(parts[i][0])) return parts[i][0];
  std::string_view base = parts[0];
  if (parts.size() > 1) {
    // "VE3/W1ABC", "DL1ABC/W4": the shorter part is the prefix signed.
    const bool firstShorter = parts[0].size() < parts[1].size();
    const std::string_view shorter = firstShorter ? parts[0] : parts[1];
    const std::string_view longer = firstShorter ? parts[1] : parts[0];
    base = shorter.size() < longer.size() && holdsDigit(shorter) ? shorter : longer;
  }
  // The prefix's digit: a leading digit ("7M4ABC", "8J1RL") is part of the
  // prefix, the area is the digit after it.
  return firstDigit(base, 1);
}

std::string countedCallArea(const std::string& cn, const std::string& ownContinent, const std::string& entity,
                            std::string_view call) {
  const CallAreaRow* r = callAreaRow(cn);
  if (!r) return "";
  if (*r->ownContinent != '\0' && ownContinent != r->ownContinent) return "";
  if (entity.empty() || !isWordOf(entity, r->entities)) return "";
  const char d = callAreaDigit(call);
  return d == '\0' ? std::string() : areaText(entity, d);
}

}  // namespace tov::lookup
