// The Helvetia Contest's scoring by the USKA's rules since 2017: a QSO with
// a Swiss station 10 points, one on the own continent 1, one on another
// continent 3, whoever works it; the multipliers are the cantons and the
// DXCC entities, Switzerland among them, once per band.
#pragma once

#include <string>
#include <string_view>

namespace tov::scoring {

// A Swiss call: an HB or HE prefix, Liechtenstein's HB0 and HE0 apart.
inline bool isSwissCall(std::string_view call) {
  if (call.size() < 3) return false;
  const std::string_view two = call.substr(0, 2);
  return (two == "HB" || two == "HE") && call[2] != '0';
}

inline int helvetiaPoints(bool swiss, bool sameContinent) { return swiss ? 10 : sameContinent ? 1 : 3; }

}  // namespace tov::scoring
