// The phone mode words. The program offers several words for a phone QSO:
// "PH", "SSB" (the call box's command and the Mode box's list), "AM" and
// "FM". A points rule that knows a phone QSO by "PH" reads the mode through
// `pointsMode`, so that a QSO logged under any of these words scores as
// phone.
#pragma once

#include <string_view>

namespace tov::scoring {

inline bool isPhoneMode(std::string_view mode) {
  return mode == "PH" || mode == "SSB" || mode == "AM" || mode == "FM";
}

// The mode as the points rules read it: "PH" for every phone word.
inline std::string_view pointsMode(std::string_view mode) { return isPhoneMode(mode) ? std::string_view("PH") : mode; }

}  // namespace tov::scoring
