// A set of contest numbers, the key of every per-contest rule row. Built at
// compile time from a text such as "201 219 230 245" (or a list of numbers)
// into a fixed bit set over the contest numbers 0 .. 271, so a table of rows
// costs nothing at start and a membership test is one bit test.
//
// The text form of a contest number is the one ContestNumber holds: "01" ..
// "09" for the first nine, then "10" .. "271" ("0" while none is chosen). A
// list spelled any other way ("5", "005", a letter) does not compile.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tov {

class ContestSet {
 public:
  static constexpr int kLast = 271;  // the highest contest number

  constexpr ContestSet() = default;
  // From a text of contest numbers separated by blanks.
  consteval ContestSet(const char* list) { addText(list); }  // NOLINT: a literal list reads as a set
  consteval ContestSet(std::initializer_list<int> numbers) {
    for (int n : numbers) add(n);
  }
  // The same from a text known only at run time; a word that is not a contest
  // number in its text form is skipped.
  static constexpr ContestSet fromText(std::string_view list) {
    ContestSet s;
    s.addText(list, false);
    return s;
  }

  constexpr bool has(int n) const {
    return n >= 0 && n <= kLast && (bits_[static_cast<unsigned>(n) / 64] >> (static_cast<unsigned>(n) % 64) & 1u);
  }
  // `cn` as ContestNumber holds it; any other spelling is not a member.
  constexpr bool has(std::string_view cn) const { return has(numberOf(cn)); }
  bool has(const std::string& cn) const { return has(std::string_view(cn)); }
  bool has(const char* cn) const { return has(std::string_view(cn)); }

  constexpr bool empty() const {
    for (auto w : bits_)
      if (w) return false;
    return true;
  }
  constexpr bool operator==(const ContestSet&) const = default;
  constexpr ContestSet operator|(const ContestSet& o) const {
    ContestSet s = *this;
    for (std::size_t i = 0; i < bits_.size(); ++i) s.bits_[i] |= o.bits_[i];
    return s;
  }

  // The members in ascending order, in their text form ("05 12 201").
  std::string text() const;

  // The number a contest's text form stands for; -1 when `cn` is not the text
  // form of a contest number.
  static constexpr int numberOf(std::string_view cn) {
    if (cn == "0") return 0;
    if (cn.size() < 2 || cn.size() > 3) return -1;
    int n = 0;
    for (char ch : cn) {
      if (ch < '0' || ch > '9') return -1;
      n = n * 10 + (ch - '0');
    }
    if (n == 0 || (cn.size() == 3 && cn[0] == '0') || n > kLast) return -1;
    return n;
  }

 private:
  constexpr void add(int n) {
    if (n < 0 || n > kLast) throw "contest number out of range";
    bits_[static_cast<unsigned>(n) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(n) % 64);
  }
  constexpr void addText(std::string_view l, bool strict = true) {
    std::size_t i = 0;
    while (i < l.size()) {
      while (i < l.size() && l[i] == ' ') ++i;
      std::size_t j = i;
      while (j < l.size() && l[j] != ' ') ++j;
      if (j > i) {
        const int n = numberOf(l.substr(i, j - i));
        if (n >= 0) add(n);
        else if (strict) throw "not a contest number in its text form";
      }
      i = j;
    }
  }

  std::array<std::uint64_t, (kLast + 64) / 64> bits_{};
};

// A rule row's contest set and name, as the tables expose them so a reader
// (or a test) can list every row that names one contest.
struct NamedRow {
  const char* table;
  const char* name;
  ContestSet contests;
  bool except = false;  // the row is for every contest but `contests`
};

// A word of a blank-separated list of words (modes, bands): the text
// equality the contest sets replace, for lists that are not contest numbers.
constexpr bool isWordOf(std::string_view word, std::string_view list) {
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    std::size_t j = i;
    while (j < list.size() && list[j] != ' ') ++j;
    if (j > i && list.substr(i, j - i) == word) return true;
    i = j;
  }
  return false;
}

}  // namespace tov
