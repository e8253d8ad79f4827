// The questions a contest's set-up asks about the own station, answered as
// a complete station does (a member with every number, a year, a location
// code) or as a non-member who takes the set-up's own offer for one. A
// question about no own number (a serial to start from, an island) gets the
// same answer either way.
#pragma once

#include <optional>
#include <string>

#include "tests/support/typed_qsos.h"

namespace tov::testing {

// The member numbers and years the set-ups ask a complete station for.
inline std::optional<std::string> completeStationAnswers(const std::string& prompt, const std::string& title,
                                                         const std::string& offered) {
  const std::string p = upperOf(prompt + " " + title);
  auto has = [&](const char* w) { return p.find(w) != std::string::npos; };
  // The station is on no island.
  if (has("IOTA") || has("ISLAND")) return std::string();
  if (has("FELD HELL")) return std::string("FH1234");
  if (has("MOTOROLA") || has("STATE PARK") || has("DEPARTMENT")) return std::string("0");
  if (has("TRC MEMBER")) return std::string("yes");
  if (has("ELMER")) return std::string("E");
  if (has("LOCATION CODE")) return std::string("BHR 23");
  if (has("YEAR")) return std::string("1962");
  if (has("MEMBER") || has("#") || has("NUMBER")) {
    if (has("SERIAL")) return offered;
    return std::string("1234");
  }
  return offered;
}

// A member question answered with the set-up's offer for a non-member
// ("none" or "0"), or "0" where it offers a number; the others as a complete
// station answers them.
inline std::optional<std::string> nonMemberAnswers(const std::string& prompt, const std::string& title,
                                                   const std::string& offered) {
  const std::string p = upperOf(prompt + " " + title);
  auto has = [&](const char* w) { return p.find(w) != std::string::npos; };
  if (has("TRC MEMBER")) return std::string("No");
  const bool member = has("MEMBER") || has("SMIRK #") || has("10-10 #") || has("AGB #") || has("DXDA");
  if (member && !has("SERIAL")) return upperOf(offered) == "NONE" || offered == "0" ? offered : std::string("0");
  return completeStationAnswers(prompt, title, offered);
}

}  // namespace tov::testing
