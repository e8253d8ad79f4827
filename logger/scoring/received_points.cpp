#include "logger/scoring/received_points.h"

#include "platform/text.h"

namespace tov::scoring {

std::optional<std::string> hscPoints(const std::string& received) {
  if (received == kHSCNoMember) return std::nullopt;
  return "5";
}

std::string kidsRoundupPoints(const std::string& classLetter, const std::string& call, const std::string& bonus) {
  if (!bonus.empty() && call == bonus) return "25";
  const std::string& d = classLetter;
  if (d == "M" || d == "L" || d == "C" || d == "U") return "10";
  if (d == "Y") return "2";
  return "1";
}

std::string fistsOfferedPoints(const std::string& title) {
  return text::endsWith(text::ucase(title), "COAST") ? "1" : "2";
}

}  // namespace tov::scoring
