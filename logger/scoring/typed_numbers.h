// The check a window runs before it keeps a typed number in a value file:
// the bonus, power and multiplier boxes and the keyer weight. The readers of
// those files split their items at commas and line ends, so a value kept
// there must be one number that reads back whole.
#pragma once

#include <optional>
#include <string>

namespace tov {

class App;

namespace scoring {

// What a box's number must fit: the single-precision range, or the 16-bit
// whole numbers (decimals rounded, halves to even) of the whole values.
enum class NumberRange { Single, Whole };

// The number a whole text holds as a 16-bit whole value, blanks around it
// and an exponent allowed ("2.5" is 2, "1E+02" 100); none for a text that is
// no number or lies beyond the 16-bit range.
std::optional<int> wholeIn(const std::string& s);

// The message that refuses `typed` for the box named `box`, or "" when the
// text is a number inside `range`: blanks around it and an exponent ("1e5")
// are taken as the readers take them, a comma is not ("1,5" would read as two
// values). A blank text is "" as well: the readers take it as 0.
std::string numberRefusal(const std::string& box, const std::string& typed, NumberRange range);

// Shows the refusal, if any, in an exclamation box and says whether the text
// may be kept.
bool numberAccepted(App& app, const std::string& box, const std::string& typed,
                    NumberRange range = NumberRange::Single, const std::string& title = "");

// The numbers a box can use that lie strictly between two ends, as the
// message says them ("above 0.22 and below 2.2").
struct OpenRange {
  double above, below;
  std::string said;
};

// As numberAccepted for a single-precision box whose value must also lie
// inside `range`; the value is compared as the box keeps it (in single
// precision, widened), so an end typed exactly is refused.
bool numberAccepted(App& app, const std::string& box, const std::string& typed, const OpenRange& range,
                    const std::string& title = "");

}  // namespace scoring
}  // namespace tov
