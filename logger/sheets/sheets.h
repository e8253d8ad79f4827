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
  // 1 when some QSO line has the mode "CW" (or "PH") at columns 7-8.
  double SumCwFlag = 0, SumPhFlag = 0;
  // Distinct texts met while counting; slot 0 stays empty so that an empty
  // text never counts. No size limit.
  std::vector<std::string> seen{std::string()};
  FieldDayValues fd;

  void clearSeen() { seen.assign(1, std::string()); }
  // Stores `text` when it is new and says whether it was.
  bool addSeen(const std::string& text);
};

// An own club number of a box cleaned of its tag ("10X", "070", "EPC");
// empty when none is set (the tag alone, the tag and zeros, or no number).
std::string ownClubNumber(const std::string& field, const std::string& tag);

// The part of a call after its call-area digit, by which the dupe sheet
// files it ("W1AW" AW, "VE3/W1AW" /W1AW, "AB1" nothing).
std::string dupeSuffix(const std::string& call);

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
  // Contest 06's own summary and score sheet.
  virtual void WritePAQPSummary();
  // The tallies of the record; false ends the command without a file.
  virtual bool SummaryTallies();

  // ---- the tallies (tallies_first.cpp, tallies_second.cpp, tallies_third.cpp) --
  // The score the tallies work out by the summary's own formulas. The sheet
  // prints the main window's score (ClaimedScore) except where its own
  // formula deliberately differs.
  long TallyScore = 0;
  enum class Next { Second, Third, Common, End };
  void startTally();
  Next firstGroup();
  void defaultLineLoop();
  void microwaveBlock();       // 71
  void tenMetreBlock();        // 47, 92
  void sixClubBlock();         // 45
  void vhfBlock();             // 05 07 46 80 84 88 106 148 156 162 209
  void singleBandBlock();      // 135 145 166 202
  void bandModeBlock();        // 229
  void perBandSubroutine();    // 01 08 12 13 52 109 122 230
  void closingFormulas();
  void secondStage();
  void secondGroupTally();
  void secondGroupScore();
  void secondAfterFormulas();
  void thirdStage();
  void generalBandTally();
  void thirdAfterFormulas();
  void commonScoreStep();
  void powerClassText();

  // ---- the contests' own sheets (contest_sheets.cpp) --------------------------
  // Contest 239's score by mode into ClaimedScore and the score and
  // multiplier captions; with `x` other than 1 also its summary sheet.
  void CN_CQWE(int& x);
  // Contest 144's own summary sheet with its score.
  void writeGreatLakesSummary();
  // The Cabrillo 3.0 file of contests 133, 188 and 230.
  void writeCabrillo3();

  // ---- the lists of the write menu ---------------------------------------------
  // The dupe sheet: the calls of each band by the first letter of their suffix.
  void WriteDupeSheet();
  // The multiplier list of the contest: the prefix list or the list by band.
  void WriteMults();
  void WritePrefixList();
  void WriteMultsFile();
  // The QSO lines marked in the multiplier column, into "clean_sweep.txt".
  void WriteCleanSweep();
  // The plain listing of contest 247 (an empty file for any other contest).
  void WriteNonCabrillo();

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
