// The kind of long value a sweep types into an entry box to fill it, told by
// the caption over the box.
#pragma once

#include <string>

#include "support/typed_qsos.h"

namespace tov::testing {

enum class Probe { Letters, Digits, Locator };

// The kind of value for a box captioned `caption`: the first row whose text
// stands in the caption (case blind) decides; letters where none does.
inline Probe probeByCaption(const std::string& caption) {
  struct ProbeRow {
    const char* caption;
    Probe probe;
  };
  static const ProbeRow kProbes[] = {
      {"Loc", Probe::Locator},  {"Grid", Probe::Locator},  {"WWL", Probe::Locator},  {"6-digit", Probe::Locator},
      {"Ser", Probe::Digits},   {"SN", Probe::Digits},     {"#", Probe::Digits},     {"RST", Probe::Digits},
      {"Rpt", Probe::Digits},   {"Report", Probe::Digits}, {"Zone", Probe::Digits},  {"Check", Probe::Digits},
      {"Ck", Probe::Digits},    {"Age", Probe::Digits},    {"Yr", Probe::Digits},    {"Year", Probe::Digits},
      {"Pwr", Probe::Digits},   {"Power", Probe::Digits},  {"Num", Probe::Digits},   {"Dist", Probe::Digits},
      {"Miles", Probe::Digits}, {"070", Probe::Digits},    {"EPC", Probe::Digits},   {"10-10", Probe::Digits},
  };
  const std::string cap = upperOf(caption);
  for (const ProbeRow& r : kProbes)
    if (cap.find(upperOf(r.caption)) != std::string::npos) return r.probe;
  return Probe::Letters;
}

}  // namespace tov::testing
