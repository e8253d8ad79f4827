// Text helpers the logger uses everywhere. Positions are counted from 1 as the
// log-line columns are; no helper ever reads outside its string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::text {

// Mid(s, start, length): `length` characters from position `start` (1-based);
// a start past the end gives "", a negative length means "to the end".
std::string mid(std::string_view s, long start, long length = -1);
std::string left(std::string_view s, long n);
std::string right(std::string_view s, long n);
std::string trim(std::string_view s);   // blanks only, as the logger trims
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
// Case of the ASCII letters only, the same in every desktop language (a
// Turkish "i" upper-cases to "I"); other bytes stay as they are.
constexpr char upperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char lowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool isLetterChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isDigitChar(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetterOrDigitChar(char c) { return isLetterChar(c) || isDigitChar(c); }
// The blank, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool isSpaceChar(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
std::string ucase(std::string_view s);
std::string lcase(std::string_view s);
// InStr: 1-based position of `needle` in `hay` from `start`, 0 when absent
// (an empty needle gives `start` while it lies inside the text).
long inStr(std::string_view hay, std::string_view needle, long start = 1);
long inStrRev(std::string_view hay, std::string_view needle);
std::string space(long n);
std::string replaceAll(std::string s, std::string_view from, std::string_view to);
// Equal but for the case of ASCII letters.
bool iequals(std::string_view a, std::string_view b);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
// Pads with blanks on the right to `width` (longer text stays whole).
std::string padRight(std::string_view s, long width);
// Pads with blanks on the left to `width` (longer text stays whole).
std::string padLeft(std::string_view s, long width);
// Characters below the blank and DEL: they break a file's lines or its
// fixed columns.
constexpr bool isControlChar(char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }
// The text without characters below the blank and DEL, as typing into a box
// leaves it; the readers of the files the logger writes back whole keep
// their values so, and the next write repairs the file.
std::string withoutControlChars(std::string_view s);
void dropControlChars(std::vector<std::string>& texts);

// Numbers are read and written with a point in every desktop language.

// The lenient numeric parse of option and station texts: leading blanks are
// skipped and the leading number counts ("12abc" is 12, "abc" is 0);
// "&H378" is hexadecimal (888), "&O17" octal.
double val(std::string_view s);
// Whole numbers from a value: rounded to the nearest, halves to the even one.
long roundHalfEven(double v);
int cInt(double v);   // 16-bit range; throws std::overflow_error outside it
long cLng(double v);  // 32-bit range; throws std::overflow_error outside it
// The lenient parse straight to a whole number ("2.5" is 2, "3.5" is 4).
long valInt(std::string_view s);
// True when the whole text is a number (blanks around allowed).
bool isNumeric(std::string_view s);
// The number a whole text holds, blanks around it allowed: a sign, digits
// with at most one point, and an exponent after them ("1.5", "-2", "1E-05",
// "2.1555556E+18"); none for any other text.
std::optional<double> numberIn(std::string_view s);
// The same for a single-precision value: none as well for a number beyond
// the single-precision range.
std::optional<float> singleIn(std::string_view s);

// Number to text as the platform writes it: no trailing zeros, no exponent for
// ordinary values ("2.5", "10", "-3").
std::string formatNumber(double v);
// A single-precision value as the windows show it and the files keep it: the
// fewest digits that read back to the same single-precision number ("1.1",
// "1.15", "100", "0"), in exponent form from 1E+07 up and below 0.0001
// ("1E-05", "2.1555556E+18"). numberIn and singleIn read every such text.
std::string formatSingle(float v);
// printf's "%.<decimals>f": `decimals` digits after the point, rounded as
// printf rounds.
std::string formatFixed(double v, int decimals);
// printf's "%.<digits>g": up to `digits` significant digits, no trailing
// zeros, an exponent ("1e+20") for very large or small values.
std::string formatGeneral(double v, int digits);
// Str(n): a leading blank for positive numbers.
std::string str(double v);
// Format(n, pattern) for the numeric patterns the logger uses: "0", "00",
// "000", "#0.0", "0.00", "###0" and the like (digits rounded half away from
// zero as the formatter does).
std::string format(double v, std::string_view pattern);

}  // namespace tov::text
