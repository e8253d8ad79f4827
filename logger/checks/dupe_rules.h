// The dupe rows both dupe checks share: the entry line's check of the call
// typed and the log editor's re-check of a changed QSO.
#pragma once

#include "logger/core/contest_set.h"

namespace tov::checks {

// The contests whose published rules allow a station once per band and mode
// (a CW and a phone QSO with one station on one band both count), checked
// before every other dupe row: the Helvetia Contest (USKA rules), the
// Russian DX Contest (rdxc.org rules, "once per band per mode"), the ES Open
// HF Championship (ERAU's rules: an ES station once in CW and once in SSB on
// each band, https://erau.ee/en/yota-2013?catid=59&id=362%3Aes-open-invitation-avalehele-ingl&view=article),
// the Portugal Day Contest (the REP's rules, CW and SSB once each a band),
// the QRP ARCI TopBand Sprint (mixed mode: a station once per mode,
// http://qrparci.org/contests/138-topbandsprint).
inline constexpr ContestSet kOncePerBandAndModeByRules = "41 79 87 98 146";

}  // namespace tov::checks
