// The rows of the per-call points rules (GetQSOPoints), for a reader or a
// test that lists the contests each row names.
#pragma once

#include <string>
#include <vector>

#include "logger/core/contest_set.h"

namespace tov {
class App;
}

namespace tov::scoring {

// The entity lists the points rules name.
inline constexpr const char* kFrenchEntities = "F TM TK FG FH FJ FK FM FO FP FR FS FT FW FY TO";
inline constexpr const char* kFrenchOverseas = "TM TK FG FH FJ FK FM FO FP FR FS FT FW FY TO";
// The UK DX RTTY contest's "5 points per QSO with UK" takes every British
// entity, Wales (GW) among them
// (https://www.contestcalendar.com/contestdetails.php?ref=234).
inline constexpr const char* kBritishEntities = "G GI GM GW GC GU GJ GD";
inline constexpr const char* kFormerSovietEntities = "4L 4K EK ER EU EX EY EZ UA UK UR UN UA2 UA9";
// The own prefixes whose letters are also state or province codes; the
// prefix table marks them with a trailing "!".
inline constexpr const char* kMarkedPrefixes = "CT HI LA OH ON OK PA TN";

// Whether a QSO of the Asia-Pacific Sprint counts: a station inside the
// Asia-Pacific region counts every QSO, one outside it its QSOs with the
// region only. `call` is the worked call; the own station is the station
// data's.
bool asiaPacificQsoCounts(App& app, const std::string& call);

// Every row of the per-call points rules, in the order they are tried.
std::vector<NamedRow> pointsRuleRows();
// The contests whose rule runs with an empty own continent or Exchange box.
ContestSet pointsGuardExempt();

}  // namespace tov::scoring
