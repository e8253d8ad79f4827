// The multipliers of a contest that counts, on each band, the CQ zones, the
// countries and the W/VE QTHs (the 48 contiguous states, DC and the Canadian
// provinces and territories): CQ WW RTTY. Its log line keeps the received
// zone at columns 58-59 and the station's state, province or country at
// columns 76-79: the DX entity's prefix with its "!" mark for a DX station
// (so that "PA!" is the Netherlands, never Pennsylvania), the state or
// province the operator typed for a W/VE station. A W/VE QTH also gives its
// country, W or VE.
//
// The window's count, the totals, the multiplier list and the new-multiplier
// mark of the save all read the multipliers from here, so they agree.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "logger/core/contest_set.h"

namespace tov::scoring {

inline constexpr ContestSet kZoneCountryQthContests = "189";

// One multiplier: what it is and the text the multiplier list shows.
struct BandMult {
  enum class Kind { Zone, Country, Qth } kind;
  std::string text;
  bool operator<(const BandMult& o) const { return kind != o.kind ? kind < o.kind : text < o.text; }
};

// The multipliers a QSO carries: its zone, its country, its W/VE QTH (each
// only where the line has it).
std::vector<BandMult> multsOfQso(std::string_view zone, std::string_view spc);
std::vector<BandMult> multsOfLine(std::string_view line);
// The line's station text (columns 76-79), blanks cut.
std::string stationTextOf(std::string_view line);

// The multipliers of one band, each once, in the order the log first has
// them.
class BandMults {
 public:
  // Adds the line's multipliers; the number of them that were new. `spc`
  // is the line's station text as its multiplier where the caller read it
  // (a DX station's country prefix that spells a state typed without its
  // mark: Lookup::stateOrCountry).
  int add(std::string_view line);
  int add(std::string_view line, std::string_view spc);
  int addQso(std::string_view zone, std::string_view spc);
  // Whether a QSO with this zone and station text would add a multiplier.
  bool wouldAdd(std::string_view zone, std::string_view spc) const;
  const std::vector<BandMult>& inOrder() const { return order_; }
  int count() const { return static_cast<int>(order_.size()); }

 private:
  std::set<BandMult> seen_;
  std::vector<BandMult> order_;
};

}  // namespace tov::scoring
