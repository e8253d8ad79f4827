// The dupe rows both dupe checks share: the entry line's check of the call
// typed and the log editor's re-check of a changed QSO.
#pragma once

#include "logger/core/contest_set.h"

namespace tov::checks {

// The contests whose published rules allow a station once per band and mode
// (a CW and a phone QSO with one station on one band both count), checked
// before every other dupe row: the Helvetia Contest (USKA rules), the
// Russian DX Contest (rdxc.org rules, "once per band per mode"), the
// Portugal Day Contest (the REP's rules, CW and SSB once each a band).
inline constexpr ContestSet kOncePerBandAndModeByRules = "41 79 98";

}  // namespace tov::checks
