/*
 * Works out prefixes, call areas and section hints from the characters of a call sign. Both WPX
 * functions copy the call, try the portable rule first, then the suffix rules, and fall back on a
 * digit search. The portable rule can run the caller's search function, which may change the copy
 * as well as the country text, so later steps work on what it leaves. The Nordic area and the
 * section hint use fixed tables, while the Commonwealth look-up goes through the caller's lines up
 * to three times, from the longest prefix to the shortest.
 */
#include "logger/lookup/rules.h"

#include <algorithm>
#include <array>

#include "logger/lookup/prefix_files.h"

namespace tov::lookup {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// The text with "0" put in after its first two characters (GCC 12 warns
// falsely about std::string::insert at a computed position).
std::string withZeroAfterTwo(const std::string& s) {
  const std::size_t k = std::min<std::size_t>(2, s.size());
  std::string out;
  out.reserve(s.size() + 1);
  out.append(s, 0, k).push_back('0');
  out.append(s, k, std::string::npos);
  return out;
}
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWith(std::string_view s, std::string_view tail) {
  // The size test comes first: for a tail longer than the text the subtraction would wrap.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool startsWith(std::string_view s, std::string_view head) {
  return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
}
std::string_view left(std::string_view s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }
// Mid$(s, from1) with 1-based `from1`.
std::string_view midFrom(std::string_view s, std::size_t from1) {
  return from1 - 1 < s.size() ? s.substr(from1 - 1) : std::string_view{};
}
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
int nonBlanks(std::string_view s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c != ' '; }));
}

// A4 / B1: the area digit after a final "/d" replaces the digits among the
// second and third characters.
void applyAreaDigit(std::string& c) {
  // Needs the slash right before the last digit: "KH6XX/4" becomes "KH4XX/4". The first character
  // stays, so "9A1AA/5" becomes "9A5AA/5".
  if (c.size() < 2 || c[c.size() - 2] != '/' || !isDigit(c.back())) return;
  const char d = c.back();
  for (std::size_t i = 1; i <= 2 && i < c.size(); ++i)
    if (isDigit(c[i])) c[i] = d;
}

// R1 and R2: the portable prefix of one or two characters; nullopt when the
// rule goes on. `c` is the call copy SearchPrefixFile works on.
std::optional<std::string> portablePrefix(std::string& c, std::string& scratch, const SearchPrefixFn& search) {
  // Both tests read `c` afresh, so a search that changes it in the first step also affects the
  // second. Without a search function the country text is judged as it came in. "PA/W1AW" gives
  // "PA0" unless the country is the USA or Canada.
  if (c.size() >= 3 && c[2] == '/') {
    if (search) search(c, scratch);
    if (!isUsaOrCanada(scratch)) return std::string(left(c, 2)) + "0";
  }
  if (c.size() >= 2 && c[1] == '/') {
    if (search) search(c, scratch);
    if (!isUsaOrCanada(scratch)) return std::string(left(c, 1)) + "0";
  }
  return std::nullopt;
}

}  // namespace

bool isUsaOrCanada(std::string_view countryName) {
  std::string l(countryName);
  for (char& ch : l) ch = lower(ch);
  return l == "united states" || l == "canada" || l == "united states of america" || l == "usa";
}

// Returns the text up to the digit found, plus one more digit if it follows directly. "SM100X"
// gives "SM10" forward and "SM100" backward. Without a digit there is a second pass: "PAABC"
// becomes "PA0ABC" and gives "PA0".
std::string digitPrefix(std::string c, bool backward) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::size_t len = c.size();
    // The last character of a call longer than three is not looked at. Otherwise the backward
    // search on "W4AW/4" would stop at the final 4 and not at the one in "W4".
    const std::size_t n = len > 3 ? len - 1 : len;  // 1-based last position looked at
    std::size_t found = 0;
    if (backward) {
      for (std::size_t i = n; i >= 2; --i)
        if (isDigit(c[i - 1])) {
          found = i;
          break;
        }
    } else {
      for (std::size_t i = 2; i <= n; ++i)
        if (isDigit(c[i - 1])) {
          found = i;
          break;
        }
    }
    if (found) {
      std::string prefix = c.substr(0, found);
      if (found < c.size() && isDigit(c[found])) prefix += c[found];
      return prefix;
    }
    c = withZeroAfterTwo(c);
  }
  return c;  // only a call of fewer than two characters gets here: it stays as it is
}

std::string wpxPrefix(std::string_view call, std::string& scratchText, const SearchPrefixFn& search) {
  std::string c(call);
  if (auto p = portablePrefix(c, scratchText, search)) return *p;
  // A1.
  if (c.size() > 5 && endsWith(c, "/QRP")) {
    // The cut must come before the suffix tests below, which would take "QRP" for a
    // three-character prefix.
    c.resize(c.size() - 4);
    return digitPrefix(c, false);
  }
  // A2, A3.
  if (c.size() > 6 && c[c.size() - 3] == '/') return c.substr(c.size() - 2) + "0";
  if (c.size() > 6 && c[c.size() - 4] == '/') return c.substr(c.size() - 3);
  // A4, A5, A6.
  applyAreaDigit(c);
  return digitPrefix(c, false);
}

// Unlike wpxPrefix it searches for the digit backward. After "/QRP" is cut neither suffix rule is
// tried, so the flag stays false.
NewPrefix newPrefixOf(std::string_view call, std::string& scratchText, const SearchPrefixFn& search) {
  std::string c(call);
  if (auto p = portablePrefix(c, scratchText, search)) return {*p, false};
  applyAreaDigit(c);  // B1
  // B2.
  if (c.size() > 5 && endsWith(c, "/QRP")) {
    c.resize(c.size() - 4);
  } else if (c.size() > 6 && c[c.size() - 3] == '/') {
    return {c.substr(c.size() - 2) + "0", true};
  } else if (c.size() > 6 && c[c.size() - 4] == '/') {
    return {c.substr(c.size() - 3), true};
  }
  return {digitPrefix(c, true), false};  // B3, B4
}

std::string callArea(std::string_view call) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> suffixes{{
      {"/LA", "LA0"}, {"/SM", "SM0"}, {"/SM0", "SM0"}, {"/OJ", "OJ0"},
      {"/OJ0", "OJ0"}, {"/OH", "OH0"}, {"/OZ", "OZ0"}}};
  for (const auto& [tail, area] : suffixes)
    if (endsWith(call, tail)) return std::string(area);
  std::string w(call);
  // "LB/W1AW" becomes "LB0/W1AW", so the scan stops at the added zero and not at the 1.
  if (w.size() >= 3 && w[2] == '/') w = withZeroAfterTwo(w);
  // The zero goes in ahead of the call's own digit and wins the scan: "SM5ABC/0" becomes
  // "SM05ABC/0" and gives "SM0".
  if (endsWith(w, "/0")) w = withZeroAfterTwo(w);
  if (endsWith(w, "/0/M")) w = w.substr(0, 2) + "0" + w.substr(4);
  const std::size_t len = w.size();
  const std::size_t n = len > 3 ? len - 1 : len;
  std::string area;
  for (std::size_t i = 2; i <= n; ++i)
    if (isDigit(w[i - 1])) {
      area = w.substr(0, i);
      break;
    }
  const std::string_view first3 = left(area, 3);
  // Tested before the rule for O with F to J, which would turn "OJ0" into "OH0".
  if (first3 == "OJ0") return area;
  if (first3 == "OG0" || first3 == "OF0" || first3 == "OH0" || first3 == "OI0") return "OH0";
  if (area.size() < 2) return area;
  const char a = area[0], b = area[1];
  const std::string digit(1, area.back());
  if ((a == '5' && b == 'P') || (a == 'O' && b == 'Z')) return "OZ" + digit;
  if ((a == 'S' && b >= 'A' && b <= 'M') || ((a == '7' || a == '8') && b == 'S')) return "SM" + digit;
  if (a == 'L' && b >= 'A' && b <= 'N') return "LA" + digit;
  if (a == 'O' && b >= 'F' && b <= 'J') return "OH" + digit;
  return area;
}

std::string cn4Section(std::string_view call) {
  std::string first3(left(call, 3));
  for (char& ch : first3) ch = upper(ch);
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> lists{{
      {"KH6.KH7.NH6.NH7.AH6.AH7.WH6.WH7", "Section is PAC"},
      {"KL7.NL7.AL7.WL7", "Section is AK"},
      {"KP2.KV4.NP2.WP2", "Section is VI"},
      {"KP3.KP4.NP3.NP4.WP3.WP4", "Section is PR"},
      {"VY1", "Section is TER"}}};
  // An empty text is found in any string, so without this test an empty call would get the first
  // hint.
  if (first3.empty()) return "";
  for (const auto& [list, text] : lists)
    if (list.find(first3) != std::string_view::npos) return std::string(text);
  return "";
}

std::optional<CommonwealthArea> commonwealthArea(const std::vector<std::string>& lines, std::string_view call) {
  if (startsWith(call, "VA3")) return CommonwealthArea{"VE3", "Canada"};
  if (startsWith(call, "VA2")) return CommonwealthArea{"VE2", "Canada"};
  std::string key(call);
  bool pass1 = true;
  if (call.size() > 5) {
    const std::size_t slash = call.find('/', 4);  // the fifth position or later
    if (slash != std::string_view::npos) {
      // The padding gives a short suffix its full three characters: "G4ABC/P" is looked up as
      // "PXX". The four-character pass is then skipped, since it could compare the padding too.
      key = std::string(call.substr(slash + 1)) + "XXX";
      pass1 = false;
    }
  }
  auto text = [](std::string_view l) { return std::string(trim(midFrom(l, 6))); };
  auto isUK = [](std::string_view l) { return trim(midFrom(l, 8)) == "United Kingdom"; };
  if (pass1) {
    for (const std::string& raw : lines) {
      const std::string_view l = stripLineEnd(raw);
      if (left(l, 4) == left(key, 4)) return CommonwealthArea{std::string(left(l, 4)), text(l)};
    }
  }
  for (const std::string& raw : lines) {
    const std::string_view l = stripLineEnd(raw);
    // Passes over lines with four characters in the prefix columns, or a "VP2E" line would answer
    // for other calls starting with "VP2".
    if (nonBlanks(left(l, 4)) > 3) continue;
    if (left(l, 3) != left(key, 3)) continue;
    std::string area = isUK(l) ? "G" : std::string(left(l, 3));
    if (area == "9M6" || area == "9M8") area = "9M6/8";
    return CommonwealthArea{area, text(l)};
  }
  for (const std::string& raw : lines) {
    const std::string_view l = stripLineEnd(raw);
    // "VK3ABC" finds a "VK" line only here: the pass above compares the blank after "VK" with the
    // 3 and fails.
    if (nonBlanks(left(l, 3)) > 2) continue;
    if (left(l, 2) != left(key, 2)) continue;
    return CommonwealthArea{isUK(l) ? "G" : std::string(left(l, 2)), text(l)};
  }
  return std::nullopt;
}

}  // namespace tov::lookup
