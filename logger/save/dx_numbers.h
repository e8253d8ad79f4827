// A station outside W and VE sends a number where W and VE stations send
// their state or province, and the number counts for no multiplier: in CQ
// 160 its CQ zone, in the RTTY Roundup its serial. Its country counts. The
// operator types the number where the look-up put the country; the log line
// keeps the country in the exchange's columns, where every count reads the
// multiplier, and the number in the extra column (76-79), where the Cabrillo
// line's received item comes from. The save and the log editor's correction
// and add both keep a line so, by this one rule.
#pragma once

#include <optional>
#include <string>

#include "logger/core/contest_set.h"

namespace tov::lookup {
class Lookup;
}

namespace tov::save {

// The contests whose DX stations send such a number.
inline constexpr ContestSet kDxNumberContests = "10 16";
// The extra column that keeps the number.
inline constexpr int kDxNumberColumn = 76, kDxNumberWidth = 4;

struct DxNumberOverCountry {
  std::string country;  // the exchange, as the call's look-up writes it
  std::string number;   // the extra column
};

// What the line keeps when `typed` is received from `call` in `contest`: the
// country and the number, when `typed` is such a number of the contest and
// `call` a station outside W and VE of a known entity (in CQ 160 a maritime
// mobile too, whose country is "-": it counts none); nothing otherwise (the
// exchange stays as typed).
std::optional<DxNumberOverCountry> dxNumberOverCountry(lookup::Lookup& lk, const std::string& contest,
                                                       const std::string& call, const std::string& typed);

}  // namespace tov::save
