// The logger's shared state: what every subsystem reads and a few write. It
// lives in the application object (one per logger), never in globals.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "logger/core/call_state.h"

namespace tov {

inline constexpr int kMaxLogLines = 5002;   // LogLines indexes 0 .. 5002
inline constexpr int kMaxQSOs = 5000;       // the 5000-QSO limit
inline constexpr int kWarnLogLine = 4997;   // more than this brings a warning
inline constexpr int kBandSlots = 31;       // 0 .. 30: bands 1 .. 25 plus scratch slots

struct State {
  // The contest: "01" .. "271", "0" while none is chosen.
  std::string ContestNumber = "0";
  // The contest's title and key: the year, a blank and the name.
  std::string ContestName;

  // The log in memory: line 1 the title, line 2 the date/call/contest line,
  // QSO lines from line 3. `LastLogLine` is the last used index.
  std::vector<std::string> LogLines = std::vector<std::string>(kMaxLogLines + 1);
  int LastLogLine = 0;
  int QSOCount = 0;

  // Station data, slots 0 .. 30 (1 .. 23 used).
  std::array<std::string, 31> StationSetup{};
  // The option slots of the options file, 0 .. 50.
  std::array<std::string, 51> ControlOptions{};

  // The band table and per-band counts, indexed 1 .. 25 (0 and 26 .. 30 are
  // scratch slots some tallies use).
  std::array<std::string, kBandSlots> BandNames{};
  int BandIndex = 3;
  std::array<int, kBandSlots> BandQSOs{};
  std::array<int, kBandSlots> BandMults{};  // slot 0 holds the total

  std::string NewMultText;
  std::filesystem::path DataFolder;
  std::string LogFileName;
  std::string ClaimedScore = "0";

  // Hand-over slots between routines and windows, 0 .. 16.
  std::array<std::string, 17> WorkFields{};
  int LogLoaded = 0;
  double PowerMultiplier = 0;
  long BonusPoints = 0;
  std::string Bu1FileName;
  std::string BakFileName;
  int LogPickedFromList = 0;
  int DXBoxCount = 0;
  std::string VersionText = "v8.0";

  // The UTC offset and date as the main window's clock keeps them.
  int UTCOffsetHours = 0;
  int UTCOffsetMinutes = 0;
  std::string UTCDate;

  // Keying.
  int KeyingPort = 0;
  int KeyPortAddress = 0;
  std::string KeyerFileName;

  // The call being entered on the entry line.
  CallState Call;
};

}  // namespace tov
