#include "logger/shell/station.h"

#include "logger/core/app.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::shell {

void applyNewStationData(StationSlots& s) {
  static const char* const values[kStationFields] = {
      "urCall", "Name, CALL", "Address", "City, ST Zip", "", "FN20jk", "EPA", "BUX",   "08", "PA", "1D", "SINGLE-OP",
      "",       "",           "W",       "66",           "A", "05",    "OFF", "0",     "PH", "MMDDYY", "0"};
  for (int i = 0; i < kStationFields; ++i) s[i + 1] = values[i];
}

std::vector<std::string> stationFileLines(const StationSlots& s) {
  std::vector<std::string> out;
  out.reserve(kStationFields);
  for (int i = 1; i <= kStationFields; ++i) out.push_back("\"" + s[i] + "\"");
  return out;
}

int readStationItems(const std::vector<std::string>& items, StationSlots& slots) {
  int n = 0;
  for (const auto& item : items) {
    if (n == kStationSlotsRead) break;
    // A control character in an item goes, so the next write can keep it.
    slots[++n] = text::withoutControlChars(item);
  }
  return n;
}

bool WritePersonalData(App& app) {
  const auto path = app.dataFile(kStationFileName);
  if (files::writeLinesAtomic(path, stationFileLines(app.st.StationSetup))) return true;
  app.msgBox(" The station file " + path.string() + " cannot be written.\n The station data are kept in memory only.",
             plat::mb::Exclamation, "Disk/Path Error...");
  return false;
}

}  // namespace tov::shell
