// The station data file "TName.dat": the 23 fields of `StationSetup`, one
// quoted item per line, CR LF. Reading takes the items in order (commas or
// line ends between them, a quoted item up to its closing quote, an unquoted
// one with its surrounding blanks dropped) into slots 1 to 30.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tov {
class App;
}

namespace tov::shell {

inline constexpr const char* kStationFileName = "TName.dat";
inline constexpr int kStationFields = 23;   // slots 1 .. 23
inline constexpr int kStationSlotsRead = 30;  // items past slot 30 are ignored

using StationSlots = std::array<std::string, 31>;

// The values of a new station file, slots 1 to 23.
void applyNewStationData(StationSlots& slots);

// The 23 lines of the file, without line ends.
std::vector<std::string> stationFileLines(const StationSlots& slots);

// Items of the file into slots 1, 2, ...; a short file leaves the later slots
// alone, items past slot 30 are ignored, control characters in an item are
// dropped. Returns the number of items read.
int readStationItems(const std::vector<std::string>& items, StationSlots& slots);

// "TName.dat" in the logging folder: written from StationSetup; when it
// cannot be written a message names the file and the result is false.
bool WritePersonalData(App& app);

}  // namespace tov::shell
