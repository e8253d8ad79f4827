// The work tallies of one totals recomputation: what the tally branches count
// over the log and the score stages turn into the claimed score. They live
// for one call; every call starts them from zero.
#pragma once

#include <array>
#include <filesystem>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "logger/core/contest_set.h"

namespace tov::scoring {

// The distinct values of a field, counted as the tallies count them: a value
// not yet seen since the count was last reset counts once; a value that is
// empty after trimming never counts. No size limit.
class DistinctValues {
 public:
  // Empties the list (a branch that uses it starts here).
  void clear() {
    seen_.clear();
    count_ = 0;
  }
  // Starts the count again (each band, or once for a whole-log count).
  void restart() {
    seen_.clear();
    count_ = 0;
  }
  void reserve(std::size_t n) { seen_.reserve(n); }
  // True (and counted) when the trimmed `value` is new since the restart.
  bool add(std::string_view value);
  int count() const { return count_; }

 private:
  std::unordered_set<std::string> seen_;
  int count_ = 0;
};

// Which of the three score stages a tally branch continues with.
enum class Stage { First, Second, Third, Done };

struct Tallies {
  double points = 0;     // P: the points sum (double precision)
  float mults = 0;       // M: the multiplier count (single precision)
  int fieldWidth = 1;    // width of the points field read at column 73
  std::array<int, 4> county{};  // county flags 1 .. 3 ("ASH", "LAK", "FRA")
  DistinctValues distinct;
  float secondMults = 0;        // distinct second multipliers (single-band branch)
  std::array<std::int32_t, 26> perBand{};   // T(b): per-band distinct counts or sums
  std::vector<std::pair<std::string, std::string>> numberBand;  // (member number, band)
  std::array<std::array<std::int16_t, 6>, 11> areaFlags{};  // bands 0 .. 10 x areas 0 .. 5
  std::array<std::int16_t, 11> areaCounts{};                // A(b), bands 0 .. 10
  double starred = 0;    // k: the starred-multiplier count of contest 75

  // The score the stages work on, stored into ClaimedScore at the end.
  long claimed = 0;
  // The exact (unrounded) score of the contests with a power multiplier.
  double exact = 0;
  bool jumpToThird = false;  // a first-stage step skips to the third stage
  bool ended = false;        // a third-stage step ends the procedure
};

// The number in a log-line field: blanks anywhere in the field are ignored,
// the digits are read up to the first character that cannot continue a
// number, and a field without a leading number reads as 0.
double fieldNumber(std::string_view field);

// A whole number with `sep` between groups of three digits ("1,000,000").
std::string withThousands(long value, char sep);
// A single-precision number as the windows show it (text::formatSingle),
// with `dec` as the decimal separator when it has a fraction.
std::string singleText(float value, char dec);
// The same for a double-precision number.
std::string doubleText(double value, char dec);

// The separators the score captions use: ',' between thousands and '.'
// before decimals, in every desktop language.
char scoreThousandsSeparator();
char scoreDecimalSeparator();

// The Field Day bonus file "FD_bonus.ini": 13 items in file order separated
// by line ends or commas; item 1 the power multiplier, items 2 .. 13 the
// bonus points. `present` is false for an empty (or missing) file; a missing
// item reads as the empty text.
struct FieldDayBonus {
  bool present = false;
  std::array<std::string, 14> items{};  // 1 .. 13 used
};
FieldDayBonus readFieldDayBonus(const std::vector<std::string>& fileItems);
// The file itself: created empty when it is missing, then read.
FieldDayBonus loadFieldDayBonus(const std::filesystem::path& file);

// The country whose call area a log line's multiplier (columns 58 on)
// holds, numbered as the call-area counts number them: 1 for W and a digit,
// 2, 3 and 4 for VE, JA and VK and a digit, 5 for TA and a digit where
// `turkey`; 0 for none.
int callAreaCountry(std::string_view line, bool turkey);

// The contests where a German station's line holds its DOK (or "NM") in
// columns 58-63 and the station's country, Germany, counts besides: the
// multipliers the lines of `band` (as their columns 1-5 spell it) bring
// beyond their marks, one for each mode in which a German station gave a
// DOK or "NM" and no line holds the country "DL" itself.
inline constexpr ContestSet kDokAlsoCountry = "92";
int germanyBesidesDoks(const std::vector<std::string>& lines, int last, std::string_view band);

}  // namespace tov::scoring
