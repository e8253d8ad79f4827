#include "logger/scoring/typed_numbers.h"

#include <exception>

#include "logger/core/app.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::scoring {

std::optional<int> wholeIn(const std::string& s) {
  auto v = text::numberIn(s);
  if (!v) return std::nullopt;
  try {
    return text::cInt(*v);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string numberRefusal(const std::string& box, const std::string& typed, NumberRange range) {
  if (text::trim(typed).empty()) return "";
  const bool whole = range == NumberRange::Whole;
  if (whole ? wholeIn(typed).has_value() : text::singleIn(typed).has_value()) return "";
  const std::string what = "\"" + typed + "\" in the box \"" + box + "\"";
  std::string first;
  if (!text::numberIn(typed))
    first = what + " is no number.";
  else
    first = what + " lies beyond the numbers the box can hold (" +
            (whole ? std::string("-32768 to 32767") : std::string("-3.4028235E+38 to 3.4028235E+38")) + ").";
  return first + (whole ? "\r\nType a whole number, as in 100. Nothing was saved."
                        : "\r\nType a number with a point, not a comma, as in 1.5. Nothing was saved.");
}

bool numberAccepted(App& app, const std::string& box, const std::string& typed, NumberRange range,
                    const std::string& title) {
  const std::string refusal = numberRefusal(box, typed, range);
  if (refusal.empty()) return true;
  app.msgBox(refusal, plat::mb::Exclamation | plat::mb::OKOnly, title);
  return false;
}

bool numberAccepted(App& app, const std::string& box, const std::string& typed, const OpenRange& range,
                    const std::string& title) {
  if (!numberAccepted(app, box, typed, NumberRange::Single, title)) return false;
  const std::optional<float> v = text::singleIn(typed);
  const double kept = v ? static_cast<double>(*v) : 0.0;
  if (kept > range.above && kept < range.below) return true;
  app.msgBox("\"" + typed + "\" in the box \"" + box + "\" lies beyond the numbers the box can hold (" + range.said +
                 ").\r\nType a number with a point, not a comma, as in 1.5. Nothing was saved.",
             plat::mb::Exclamation | plat::mb::OKOnly, title);
  return false;
}

}  // namespace tov::scoring
