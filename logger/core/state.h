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

// ---- the slots of StationSetup (the station data file, slots 1 .. 23) ----
inline constexpr int kStationCall = 1;          // own call sign
inline constexpr int kStationName = 2;          // operator's name
inline constexpr int kStationAddress = 3;       // street address
inline constexpr int kStationCity = 4;          // city, state and ZIP code
inline constexpr int kStationClub = 5;          // club affiliation
inline constexpr int kStationLocator = 6;       // grid locator
inline constexpr int kStationSection = 7;       // section, province or other sub-division
inline constexpr int kStationCounty = 8;        // county abbreviation
inline constexpr int kStationITUZone = 9;       // ITU zone, 2 digits
inline constexpr int kStationState = 10;        // state or province
inline constexpr int kStationFieldDayClass = 11;
inline constexpr int kStationCategory = 12;     // operator category
inline constexpr int kStationOperators = 13;
inline constexpr int kStationMoreOperators = 14;
inline constexpr int kStationPrefix = 15;       // own DXCC prefix
inline constexpr int kStationYearLicensed = 16; // 2 digits
inline constexpr int kStationPowerLetter = 17;  // power or class letter
inline constexpr int kStationCQZone = 18;       // CQ zone, 2 digits
inline constexpr int kStationBackupFolder = 19; // or "OFF"
inline constexpr int kStationUTCOffset = 20;    // hours, UTC = local time + offset
inline constexpr int kStationFavouriteMode = 21;
inline constexpr int kStationDateFormat = 22;   // "MMDDYY" or "DDMMYY"

// ---- the slots of ControlOptions (the options file) ----
inline constexpr int kOptUseCW = 1;
inline constexpr int kOptKeyerPort = 2;           // CW and DVK COM port
inline constexpr int kOptUseDVK = 3;
inline constexpr int kOptDVKPtt = 4;              // "PTT": the DVK keys the PTT
inline constexpr int kOptDVKRepeatF12 = 5;
inline constexpr int kOptRepeatDelay = 6;         // seconds
inline constexpr int kOptDVKWaveF9 = 7;
inline constexpr int kOptDVKWaveF10 = 8;
inline constexpr int kOptDVKWaveF11 = 9;
inline constexpr int kOptDVKWaveF12 = 10;
inline constexpr int kOptUsePrinter = 11;
inline constexpr int kOptUKSMGNumber = 13;
inline constexpr int kOptLogFont = 14;
inline constexpr int kOptLogWindowEnd = 15;       // log window at the beginning or end
inline constexpr int kOptSendCallF9 = 16;
inline constexpr int kOptDefault599 = 17;
inline constexpr int kOptBurstSpeed = 18;
inline constexpr int kOptOtherPortIndex = 19;
inline constexpr int kOptGridMapType = 20;
inline constexpr int kOptGridMapByBand = 21;
inline constexpr int kOpt1010Number = 22;
inline constexpr int kOptFullDupeMessage = 23;
inline constexpr int kOptScreenColors = 24;
inline constexpr int kOptLiteColors = 25;
inline constexpr int kOptMasterSearch = 26;
inline constexpr int kOptMasterFile = 27;
inline constexpr int kOptDoubleSearchWindows = 28;
inline constexpr int kOptAGBNumber = 29;
inline constexpr int kOptOtherPortAddress = 30;   // "&Hxxx", or "USB"
inline constexpr int kOptCWCalibration = 31;
inline constexpr int kOptSwapDtrRts = 32;
inline constexpr int kOptRigblasterCancel = 33;
inline constexpr int kOptLptAddress = 34;
inline constexpr int kOptWindowColors = 35;
inline constexpr int kOptPrinterFont = 36;
inline constexpr int kOptUseOtherPort = 37;
inline constexpr int kOpt070ClubNumber = 38;
inline constexpr int kOptMotorolaCode = 39;
inline constexpr int kOptOpenLastLog = 40;
inline constexpr int kOptLastLog = 41;
inline constexpr int kOptHelpKind = 42;
inline constexpr int kOptWinKeyerPort = 43;
inline constexpr int kOptClockSeconds = 44;
inline constexpr int kOptQCWAChapter = 45;
inline constexpr int kOptDXDANumber = 46;

// ---- the hand-over slots of WorkFields ----
inline constexpr int kWorkKeptExchange = 1;      // the exchange the entry line keeps for the next QSO
inline constexpr int kWorkSetupContinue = 12;    // "continue" once the set-up screen's Continue passed
inline constexpr int kWorkRefresh = 13;          // "Refresh": the main window redraws on activation
inline constexpr int kWorkExtraColumn = 15;      // a column the save's rules hand to the line layout
inline constexpr int kWorkEntityColumn = 16;     // the entity prefix the look-up hands to the line layout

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
  // The QSOs the log in memory holds: its lines after the two header lines.
  int qsosInLog() const { return LastLogLine > 2 ? LastLogLine - 2 : 0; }

  // Station data, slots 0 .. 30 (1 .. 23 used).
  std::array<std::string, 31> StationSetup{};
  // The option slots of the options file, 0 .. 50.
  std::array<std::string, 51> ControlOptions{};

  // The band table and per-band counts, indexed 1 .. 25 (0 and 26 .. 30 are
  // scratch slots some tallies use; the named accessors below reach them).
  std::array<std::string, kBandSlots> BandNames{};
  // The look-up's mark for the line (contest 133's band mark, "DX" for a
  // DX station in some contests).
  std::string& lookupMark() { return BandNames[27]; }
  // Contest 141: the serial of the last QSO logged on 144, 432 and 1296 MHz
  // ("0": none yet).
  std::string& lastSerial144() { return BandNames[28]; }
  std::string& lastSerial432() { return BandNames[29]; }
  std::string& lastSerial1296() { return BandNames[30]; }
  // Puts the band in use and the scratch slots above (and slot 0, the band of
  // an opened log's last line) back as a fresh start has them, so that no
  // contest counts on the band or reads the slots another contest left.
  void resetContestStart() {
    BandNames[0].clear();
    for (int i = 27; i < kBandSlots; ++i) BandNames[static_cast<size_t>(i)].clear();
    BandIndex = kFreshBandIndex;
  }
  static constexpr int kFreshBandIndex = 3;
  int BandIndex = kFreshBandIndex;
  std::array<int, kBandSlots> BandQSOs{};
  std::array<int, kBandSlots> BandMults{};  // slot 0 holds the total

  std::string NewMultText;
  std::filesystem::path DataFolder;
  std::string LogFileName;
  std::string ClaimedScore = "0";

  // Hand-over slots between routines and windows, 0 .. 16.
  std::array<std::string, 17> WorkFields{};
  int LogLoaded = 0;
  float PowerMultiplier = 0;  // single precision, as the score reads it
  float BonusPoints = 0;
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
