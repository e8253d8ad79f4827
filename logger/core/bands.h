// The band table and the mode vocabulary of the entry line: the band names
// every per-band table is indexed by, the main window's band and mode lists,
// and the mode, report and points presets of a newly laid-out contest.
#pragma once

#include <array>
#include <string_view>

namespace tov {

class App;

// Slots 1 to 25 of the band table, in their fixed order (index 0 unused):
// the 70 MHz and 60 m bands stand last, after the higher bands.
inline constexpr std::array<std::string_view, 26> kBandTable = {
    "",     "160m", "80m",  "40m",  "30m",   "20m",   "17m",   "15m", "12m",
    "10m",  "50",   "144",  "222",  "432",   "903",   "1296",  "2304", "3456",
    "5760", "10368", "24192", "47000", "MMW", "LASER", "70",   "60m"};
inline constexpr int kBandCount = 25;

class Bands {
 public:
  explicit Bands(App& a) : app(a) {}

  // Fills BandNames 1 to 25 and appends them to the Band list (list
  // position = band index - 1); once per program run.
  void InitBandList();
  // Gives the Mode list the current contest's modes and puts the Mode text
  // back, which runs the mode box's change rules even for the same text.
  void SetModeList();
  // The CW start of a contest (RTTY, PSK31 or PSK for a few) with 599 reports.
  void SetDefaultMode();
  // The reports and points of a new contest from the station's favourite mode.
  void SetDefaultRST();

  App& app;
};

}  // namespace tov
