// The summary sheet: the record of one run, the writer of the sheet (its
// header, band table, score and closing lines), the score message of the
// contests without a sheet, and the club-number lines.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "logger/sheets/lines.h"

namespace tov {
class App;
}

namespace tov::sheets {

// The values of one run of the summary writer. Every whole number is held in
// 64 bits: band points of a distance contest pass 32767 within a few dozen
// QSOs.
// The twelve Field Day bonus values of "FD_bonus.ini" (0 until read).
struct FieldDayValues {
  long emer = 0, loca = 0, med = 0, nat = 0, orig = 0, relay = 0, Sat = 0, W1Mess = 0, Disp = 0,
       EducationActiv = 0, VisitPts = 0, gotaPts = 0;
};

struct SumRecord {
  float SumQsoPoints = 0;
  std::int64_t SumMults = 0;
  std::array<std::int64_t, 24> SumBandPoints{};
  std::array<std::int64_t, 11> SumBandExtraMults{};
  std::array<std::int64_t, 26> SumBandFactor{};
  std::array<std::int64_t, 26> SumBandWeightedMults{};
  std::int64_t SumDxPoints = 0;
  std::int64_t SumDxMults = 0;
  std::int64_t SumAltScore = 0;
  std::int64_t SumAddedMults = 0;
  std::int64_t SumDeptMults = 0;
  double SumIncludedMults = 0;
  double SumDxNoteMults = 0;
  double SumBonusMult1 = 0, SumBonusMult2 = 0, SumBonusMult3 = 0;
  double SumExtraPoints = 0, SumScoreProduct = 0;
  double SumPowerFactor = 0;
  std::string SumPowerClassText;
  std::string SumModeText;
  std::string SumLocationText;
  // Distinct texts met while counting; slot 0 stays empty so that an empty
  // text never counts. No size limit.
  std::vector<std::string> seen{std::string()};
  FieldDayValues fd;

  void clearSeen() { seen.assign(1, std::string()); }
  // Stores `text` when it is new and says whether it was.
  bool addSeen(const std::string& text);
};

class Sheets {
 public:
  explicit Sheets(App& a) : app(a) {}
  virtual ~Sheets() = default;
  App& app;

  SumRecord sum;
  // The QSO points of bands 1 to 10 (slot 0 unused), for the All Asian writer.
  std::array<std::int64_t, 11> AllAsianBandPoints{};

  // The summary command. `noEditor`: the caller (the All Asian writer) wants
  // the values and the file but no editor; contests 01 and 109 open it anyway.
  void wSum_Click(bool noEditor = false);

  // ---- built by their own work -------------------------------------------------
  virtual void WritePAQPSummary() {}
  // The tallies of the record; false ends the command without a file.
  virtual bool SummaryTallies();

  // ---- the parts of the sheet --------------------------------------------------
  void scoreMessage();
  void writeHeader(Lines& l);
  void writeStationLines(Lines& l);
  void writeBandTable(Lines& l);
  void writeNoteLines(Lines& l);
  void writeScoreLines(Lines& l);
  void WriteClubNums(Lines& l);
  void writeFieldDayBlock(Lines& l);

  // The sheet's file name: the own call and ".sum".
  std::string fileName() const;

 protected:
  // Starts the editor on the written file (tests count the starts).
  virtual void startEditor(const std::string& file);

 private:
  // Writes the file beside its place and renames it over it when complete;
  // on failure the message naming the file, an older file kept whole.
  bool writeSheet(const std::function<void(Lines&)>& fill);
  bool bandTableDone_ = false;  // contest 45 skips the bonus and note lines
  // The score the sheet prints: the main window's score (ClaimedScore, which
  // the writers export) except where the sheet works out its own figure.
  long printedScore_ = 0;
};

}  // namespace tov::sheets
