#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tov::text {

std::string mid(std::string_view s, long start, long length) {
  if (start < 1) start = 1;
  size_t from = static_cast<size_t>(start - 1);
  if (from >= s.size()) return {};
  size_t n = length < 0 ? std::string_view::npos : static_cast<size_t>(length);
  return std::string(s.substr(from, n));
}

std::string left(std::string_view s, long n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string right(std::string_view s, long n) {
  if (n <= 0) return {};
  size_t k = static_cast<size_t>(n);
  if (k >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - k));
}

std::string ltrim(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string rtrim(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string trim(std::string_view s) { return rtrim(ltrim(s)); }

std::string ucase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = upperChar(c);
  return r;
}

std::string lcase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = lowerChar(c);
  return r;
}

long inStr(std::string_view hay, std::string_view needle, long start) {
  if (start < 1) start = 1;
  size_t from = static_cast<size_t>(start - 1);
  if (from > hay.size()) return 0;
  if (needle.empty()) return from < hay.size() || hay.empty() ? start : 0;
  size_t p = hay.find(needle, from);
  return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

long inStrRev(std::string_view hay, std::string_view needle) {
  if (needle.empty()) return static_cast<long>(hay.size());
  size_t p = hay.rfind(needle);
  return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

std::string space(long n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  if (from.empty()) return s;
  size_t p = 0;
  while ((p = s.find(from, p)) != std::string::npos) {
    s.replace(p, from.size(), to);
    p += to.size();
  }
  return s;
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerChar(a[i]) != lowerChar(b[i])) return false;
  return true;
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool endsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

std::string padRight(std::string_view s, long width) {
  std::string r(s);
  if (static_cast<long>(r.size()) < width) r.append(static_cast<size_t>(width) - r.size(), ' ');
  return r;
}

std::string padLeft(std::string_view s, long width) {
  std::string r(s);
  if (static_cast<long>(r.size()) < width) r.insert(0, static_cast<size_t>(width) - r.size(), ' ');
  return r;
}

std::string withoutControlChars(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (!isControlChar(c)) out.push_back(c);
  return out;
}

void dropControlChars(std::vector<std::string>& texts) {
  for (auto& t : texts) t = withoutControlChars(t);
}

namespace {
// The value of a sign, digits with at most one point and an optional "e"
// exponent, read with a point in every desktop language and rounded to the
// nearest double. A number beyond the range is infinite, one too small for it
// zero, each with its sign.
double decimalValue(std::string_view t) {
  const bool neg = !t.empty() && t[0] == '-';
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Where the first significant digit stands, as a power of ten, tells
    // which end of the range the number lies past.
    const size_t e = t.find('e');
    const std::string_view digits = t.substr(0, e);
    const size_t dot = std::min(digits.find('.'), digits.size());
    const size_t first = digits.find_first_not_of("0.");
    long place = first == std::string_view::npos ? 0
                 : first < dot                   ? static_cast<long>(dot - first)
                                                 : -static_cast<long>(first - dot - 1);
    long ex = 0;
    if (e != std::string_view::npos) {
      size_t i = e + 1;
      const bool exNeg = i < t.size() && t[i] == '-';
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
      for (; i < t.size(); ++i) ex = std::min(ex * 10 + (t[i] - '0'), 100000L);
      if (exNeg) ex = -ex;
    }
    v = place + ex > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (r.ec != std::errc()) {
    v = 0;
  }
  return neg ? -v : v;
}
}  // namespace

double val(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h' || s[i + 1] == 'O' || s[i + 1] == 'o')) {
    int base = (s[i + 1] == 'H' || s[i + 1] == 'h') ? 16 : 8;
    i += 2;
    unsigned long long v = 0;
    int digits = 0;
    for (; i < s.size(); ++i) {
      int d;
      char c = upperChar(s[i]);
      if (c >= '0' && c <= '9') d = c - '0';
      else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else break;
      if (d >= base) break;
      v = v * base + d;
      if (++digits > 16) break;
    }
    return static_cast<double>(v);
  }
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
  bool digits = false, dot = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      num += c;
      digits = true;
    } else if (c == '.' && !dot) {
      num += c;
      dot = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  // An exponent counts only when digits follow it.
  if (i + 1 < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string ex = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    size_t k = j;
    while (k < s.size() && isDigitChar(s[k])) ex += s[k++];
    if (k > j) num += ex;
  }
  return decimalValue(num);
}

long roundHalfEven(double v) {
  double r = std::nearbyint(v);  // the default rounding mode rounds halves to even
  double f = std::floor(v);
  double diff = v - f;
  if (diff == 0.5) r = (std::fmod(f, 2.0) == 0.0) ? f : f + 1.0;
  if (r > static_cast<double>(std::numeric_limits<long>::max()) ||
      r < static_cast<double>(std::numeric_limits<long>::min()))
    throw std::overflow_error("Overflow");
  return static_cast<long>(r);
}

int cInt(double v) {
  long r = roundHalfEven(v);
  if (r < -32768 || r > 32767) throw std::overflow_error("Overflow");
  return static_cast<int>(r);
}

long cLng(double v) {
  long r = roundHalfEven(v);
  if (r < -2147483648L || r > 2147483647L) throw std::overflow_error("Overflow");
  return r;
}

long valInt(std::string_view s) { return roundHalfEven(val(s)); }

namespace {
bool isDigit(char c) { return isDigitChar(c); }

// Whether the whole text is a sign, digits with at most one point and, where
// `exponent` allows it, an exponent with digits after the letter.
bool numberShape(std::string_view t, bool exponent) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false, dot = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) digits = true;
    else if (t[i] == '.' && !dot) dot = true;
    else break;
  }
  if (!digits) return false;
  if (i == t.size()) return true;
  // The exponent letters are those val reads.
  if (!exponent || std::string_view("EeDd").find(t[i]) == std::string_view::npos) return false;
  ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (!isDigit(t[i])) return false;
  return true;
}
}  // namespace

bool isNumeric(std::string_view s) { return numberShape(trim(s), false); }

std::optional<double> numberIn(std::string_view s) {
  const std::string t = trim(s);
  if (!numberShape(t, true)) return std::nullopt;
  return val(t);
}

std::optional<float> singleIn(std::string_view s) {
  std::string t = trim(s);
  if (!numberShape(t, true)) return std::nullopt;
  // Read straight to single precision: a detour through double precision
  // rounds twice and can land on the neighbour of the value written. The
  // reader takes neither a plus sign nor the letter D for the exponent.
  if (t[0] == '+') t.erase(0, 1);
  for (char& c : t)
    if (c == 'D' || c == 'd') c = 'e';
  float v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Beyond the single-precision range there is no single value; a number
    // too small for it reads as zero.
    if (std::fabs(val(t)) >= 1) return std::nullopt;
    return t[0] == '-' ? -0.0f : 0.0f;
  }
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

std::string formatNumber(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return formatFixed(v, 0);
  return formatGeneral(v, 15);
}

std::string formatFixed(double v, int decimals) {
  // Room for the 309 whole digits of the largest double and the decimals.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, std::clamp(decimals, 0, 60));
  return std::string(buf, r.ptr);
}

std::string formatGeneral(double v, int digits) {
  char buf[80];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, std::clamp(digits, 1, 40));
  return std::string(buf, r.ptr);
}

std::string formatSingle(float v) {
  if (v == 0) return "0";  // also for -0
  // The shortest digits that read back, written out from 0.0001 up to
  // 9999999 and with an exponent ("1E-05", "2.1555556E+18") outside.
  const float a = std::fabs(v);
  const bool plain = !std::isfinite(v) || (a >= 1e-4f && a < 1e7f);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, plain ? std::chars_format::fixed : std::chars_format::scientific);
  std::string s(buf, r.ptr);
  if (!plain) s[s.find('e')] = 'E';
  return s;
}

std::string str(double v) {
  std::string s = formatNumber(v);
  return v >= 0 ? " " + s : s;
}

std::string format(double v, std::string_view pattern) {
  // Split the pattern into its whole and decimal parts.
  size_t dot = pattern.find('.');
  std::string_view whole = pattern.substr(0, dot);
  std::string_view frac = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
  size_t minWhole = 0;
  for (char c : whole)
    if (c == '0') ++minWhole;
  size_t decimals = 0, minDecimals = 0;
  for (char c : frac)
    if (c == '0' || c == '#') {
      ++decimals;
      if (c == '0') minDecimals = decimals;
    }
  // Round half away from zero at the wanted number of decimals.
  double scale = std::pow(10.0, static_cast<double>(decimals));
  double a = std::fabs(v) * scale;
  double r = std::floor(a + 0.5 + 1e-9);
  bool neg = v < 0 && r != 0;
  std::string digits = formatFixed(r, 0);
  if (digits.size() < decimals + 1) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string intPart = digits.substr(0, digits.size() - decimals);
  std::string fracPart = digits.substr(digits.size() - decimals);
  while (fracPart.size() > minDecimals && !fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
  // Leading zeros: "0" digits are kept, "#" ones dropped.
  while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);
  if (intPart == "0" && minWhole == 0) intPart.clear();
  if (intPart.size() < minWhole) intPart.insert(0, minWhole - intPart.size(), '0');
  std::string out = neg ? "-" : "";
  out += intPart;
  if (dot != std::string_view::npos && (!fracPart.empty() || minDecimals > 0)) out += "." + fracPart;
  else if (dot != std::string_view::npos && fracPart.empty() && decimals > 0) out += ".";
  return out;
}

}  // namespace tov::text
