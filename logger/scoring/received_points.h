// The points some contests give a QSO by one received value: the save sets
// them from the entry line's box, and the log editor sets them again from a
// corrected value, by the same rule.
#pragma once

#include <optional>
#include <string>

namespace tov::scoring {

// Contest 66: the text the member look-up leaves for a station that is not on
// the member list, and the points such a station has (those the look-up and
// the mode give every QSO before its exchange is judged).
inline constexpr const char* kHSCNoMember = "NM";
inline constexpr const char* kHSCNoMemberPoints = "2";
// The points a received HSC value brings: 5 for a member number; none for
// kHSCNoMember, which keeps the points the QSO has.
std::optional<std::string> hscPoints(const std::string& received);

// Contest 181: the points of a received class letter ("M", "L", "C" and "U"
// 10, "Y" 2, any other 1); the bonus station `bonus` (none when empty) 25
// whatever its class.
std::string kidsRoundupPoints(const std::string& classLetter, const std::string& call, const std::string& bonus);

// Contest 171 (the FISTS events): the points the entry line offers a QSO by
// the log's title `title`: 1 in the coast-to-coast event (a title ending in
// "COAST"), else 2. A new log's first QSO is saved before the log has its
// title, so it is offered 2 in every event.
std::string fistsOfferedPoints(const std::string& title);

}  // namespace tov::scoring
