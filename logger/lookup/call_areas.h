// Call areas counted as countries: the contests whose published rules count
// the numerical call areas of some countries (W1 .. W0, JA1 .. JA0) instead
// of the country itself, which countries, for which own stations, and where
// they count: as the multiplier, or for the QSO points alone.
//
// Where the areas are the multiplier, the look-up pre-fills the multiplier
// box with the area a row gives; the save,
// the multiplier decision, the log editor's re-check, the score, the summary
// and the multiplier list then count the text as it stands in the box, so an
// area the operator types over the fill counts as typed.
//
// A call's area is read once, by callAreaDigit: a single digit after a
// slash names the area the station signs from ("K3ABC/1" is in the first
// area, as the WAE rules give "K3../1 count as W1"); a prefix given before
// or after the call ("VE3/W1ABC", "DL1ABC/W4") names it by its digit;
// otherwise the digit of the call's own prefix ("7M4ABC" is in the fourth
// area: its leading digit is part of the prefix, not the area).
#pragma once

#include <string>
#include <string_view>

#include "logger/core/contest_set.h"

namespace tov::lookup {

// Where a row's call areas count.
enum class CallAreaUse {
  Multiplier,  // the area is the multiplier in place of its country
  Points,      // a QSO between two areas of one country scores as between countries
};

struct CallAreaRow {
  const char* name;
  ContestSet contests;
  // "" when every station counts the areas; else the own continent of the
  // stations that do (the others count the countries).
  const char* ownContinent;
  // The entity prefixes whose call areas count, blank-separated.
  const char* entities;
  const char* rules;  // where the sponsor publishes the rule
  CallAreaUse use = CallAreaUse::Multiplier;
};

inline constexpr CallAreaRow kCallAreaMultipliers[] = {
    // "up to ten numerical call areas count as multipliers: W, VE, VK, ZL,
    // ZS, JA, PY and RA8/RA9 and RA0 - without respect to their geographical
    // location" (for European stations; the others count the WAE list).
    {"WAE: a European station's call areas", "200", "EU", "W VE VK ZL ZS JA PY UA9",
     "http://lists.contesting.com/pipermail/cq-contest/2018-August/121311.html"},
    // The RTTY and PSK contests whose multipliers are the DXCC entities and
    // the call areas of W, VE, JA and VK.
    {"BARTG RTTY: call areas of W, VE, JA, VK", "193", "", "W VE JA VK",
     "https://www.radyoamatorleri.com/index.php?action=printpage&topic=5167.0"},
    {"DL DX RTTY: call areas of W, VE, JA, VK", "214", "", "W VE JA VK", "http://www.sk3bg.se/contest/dldxry.htm"},
    {"JARTS WW RTTY: call areas of W, VE, JA, VK", "220", "", "W VE JA VK", "http://www.jarts.jp/rules2015.html"},
    {"SARTG WW RTTY: call areas of W, VE, JA, VK", "221", "", "W VE JA VK",
     "https://www.contesting.no/2024/08/sartg-ww-rtty-contest/"},
    {"BARTG Sprint: call areas of W, VE, JA, VK", "249", "", "W VE JA VK", "https://darc.de/index.php?id=28325"},
    // SCC RTTY Championship: "Two (2) QSO points for contacts between
    // different W, VE, VK, ZL, ZS, JA and PY call areas" (one within the own
    // call area, as within the own country); the multipliers are the years.
    // The LU provinces and UA9/UA0 oblasts the rule names as well are not
    // told by the call's digit, and score as the country.
    {"SCC RTTY: points between call areas of W, VE, VK, ZL, ZS, JA, PY", "238", "", "W VE VK ZL ZS JA PY",
     "http://lists.contesting.com/pipermail/cq-contest/2007-July/074837.html (the rules' author quoting them; "
     "read so at http://lists.contesting.com/pipermail/rtty/2003-August/008264.html)",
     CallAreaUse::Points},
    {"CCCC PSK31: call areas of W, VE, JA, VK", "120", "", "W VE JA VK",
     "https://www.qsl.net/yt1dz/contests_files/rules/psk.txt"},
    // No published rules found: the call areas of W, VE, JA, VK and TA as
    // the contest has always counted them.
    {"Anatolian PSK31: call areas of W, VE, JA, VK, TA", "119", "", "W VE JA VK TA", ""},
};

// The row of contest `cn` whose call areas are the multiplier, nullptr when
// its rules count no call areas as multipliers.
const CallAreaRow* callAreaRow(const std::string& cn);

// True when contest `cn` scores a QSO between `ownCall` and `call`, both of
// entity `entity`, as between countries: its rules count the entity's call
// areas for the points, and the two calls' areas differ.
bool betweenCallAreas(const std::string& cn, const std::string& entity, std::string_view ownCall,
                      std::string_view call);

// The call-area digit of `call` (upper case), as the header reads it; '\0'
// when the call holds none.
char callAreaDigit(std::string_view call);

// The call area contest `cn` counts for a station of entity `entity` with
// `call`, worked by a station of continent `ownContinent`: the area's text
// ("W1", "VE1" for VO1 and VY1, "JA4" for 7M4, "UA0" for an Asiatic Russian
// station of the tenth area), or "" where the contest counts the entity.
std::string countedCallArea(const std::string& cn, const std::string& ownContinent, const std::string& entity,
                            std::string_view call);

}  // namespace tov::lookup
