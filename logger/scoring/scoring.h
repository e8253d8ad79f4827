// QSO points, per-band totals and the claimed score, the locator look-ups of
// "vhf4k.adi" and the HQ-station points.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logger/core/state.h"
#include "logger/scoring/tallies.h"

namespace tov {
class App;
}

namespace tov::scoring {

// The points text the save gives a QSO of a distance-scored contest `cn`
// (20 69 72 141 147 209 226 269) from the own locator to `worked` on `band`:
// "" when either is no locator, "0" when the rule's distance is 0 km; none
// in other contests or on a band the rule gives no points for.
// With `km`, the kilometres the rule counts go there.
std::optional<std::string> distancePoints(const std::string& cn, const std::string& ownLocator,
                                          const std::string& worked, const std::string& band,
                                          long* km = nullptr);
// Where the saved line of a distance-scored contest keeps the worked
// locator: in the DX tag's columns (141 147), in the multiplier's columns
// (20 69 72 209 219 226 269), or none (the other contests).
enum class SavedLocator { None, Tag, Mult };
SavedLocator savedLocatorAt(const std::string& cn);
// What a saved QSO of a distance-scored contest scores by the locator its
// line keeps: the points text and the kilometres the rule counts.
struct SavedDistance {
  std::string points;  // "" where the kept locator is none
  long km = 0;
};
// The distance points of the saved line `line` of the current contest (20 69
// 72 141 147 209 219 226 269) from the locator it keeps, as the locator box's
// Enter gives them: the same QSO gets the same points however it was saved,
// and in the log editor. None in other contests, or where the locator's
// length is one the contest's rule leaves the points for.
std::optional<SavedDistance> savedDistance(App& app, const std::string& line);
// Writes `d` into the points columns of `line` and, with `withKm`, the
// kilometres into the distance column of the contests whose line keeps one.
void putSavedDistance(App& app, std::string& line, const SavedDistance& d, bool withKm);
// A host country's DXCC multiplier, once per band, where its stations' lines
// mark their district instead (the YU DX Contest's Serbia, the UN DX
// Contest's Kazakhstan): the bands of the log with a station of the country.
// A band where a line logs the country itself in the exchange columns has
// its mark there already and is not counted again. 0 for other contests.
int hostCountryBands(const State& st);
// The host country's prefix as the summary names it ("YU"); "" for a
// contest that counts none.
std::string hostCountryName(std::string_view contest);
// The Helvetia Contest's Swiss DXCC multiplier, once per band: outside
// Switzerland the bands of the log with a Swiss station; in Switzerland
// (where every QSO's canton is marked instead) the count entered on the
// bonus form.
float swissMults(const State& st);

// Where the score reads a QSO line's points in `contest`: the column and the
// width its tally takes. Width 0 where the tally counts the points another
// way (the QSOs, the class of the station, the distances, the member
// numbers). The summary sheet reads the points of its band rows from the
// same field, so that its totals are the points the score takes.
struct PointsField {
  int col = 73;
  int width = 3;
};
PointsField pointsField(const std::string& contest);
// The points width of the first-list and second-list tallies.
int firstListPointsWidth(const std::string& contest);
int secondListPointsWidth(const std::string& contest);
// The column of the second-list tallies' points (73 but where a line keeps
// them further left).
int secondListPointsColumn(const std::string& contest);

// The DXCC entities of the log counted once on each band (the HSC CW
// Contest's multipliers): each band's count, by the band's text, the entity
// as the log's DXCC count resolves a call.
std::map<std::string, int> dxccEntitiesByBand(App& app);

// The Field Day score of `points`: the points times the power factor, plus
// every bonus of "FD_bonus.ini" (whose power multiplier it takes into
// PowerMultiplier, 0 taken as 1). The window's score and the printed
// summary both take it.
long fieldDayScore(App& app, double points);
// The continents of the log's worked calls, as the prefix table gives them,
// at most `cap` of them.
int continentsWorked(App& app, std::size_t cap);
// The BARTG contests' factor of the score: the continents of the log, at
// most six; a larger count typed into the bonus window is kept (none typed
// counts 1). The score multiplies by it and the summary sheet shows it.
double continentFactor(App& app);

// How many times a multiplier worked on `band` counts in `contest`'s total
// (1 where the contest does not weight its multipliers by band).
int bandMultWeight(std::string_view contest, std::string_view band);
// The multiplier points a marked log line counts in `contest` by the kind of
// multiplier it holds (1 where the contest counts every kind alike).
int multKindWeight(std::string_view contest, std::string_view line);
// The marked QSO lines that count where the contest counts each multiplier
// once in the log (the table of mults_once.h) and its lines carry their
// marks in column 65: the first marked line of each multiplier, whatever
// marks an older log's lines carry (one a band and mode, say). A "DX"
// exchange stands for its call's DXCC entity. Indexed by log line; every
// line counts (all true) in the other contests.
std::vector<bool> marksCountedOnce(App& app);

class Scoring {
 public:
  explicit Scoring(App& a) : app(a) {}
  virtual ~Scoring() = default;
  App& app;

  // The points of the QSO with `call` (the call in CallSign) by the
  // contest's per-call rules, into Points.
  virtual void GetQSOPoints(const std::string& call);
  // The default points of the next QSO from contest, mode, band and station.
  void QSOPoints();
  // Recounts the per-band totals from the log and shows totals and score.
  void GetQTotals();
  // The totals of a log without QSOs: the score 0 and every totals box
  // (QSOs and multipliers of the band and of the log, the score) at 0.
  void ShowEmptyLogTotals();
  // The locator of the entered call from "vhf4k.adi" into the entry line,
  // as if typed and accepted: the first record's square for the contests of
  // four-character squares, the last record's locator for the others.
  // Quiet on any failure.
  void TenGHzFile();
  // The distance and bearing from FromGrid to ToGrid (the exchange module's
  // pair) into Heading, Recip, RXSer, Points and QSODistance by the
  // contest's rule. An invalid locator ends it silently; a distance that
  // rounds to 0 where the contest stores one is reported and scores "0".
  void CalcDistHeading();
  // The bearing from ToGrid back to FromGrid into Recip.
  void CalcRecipHeading();
  // The locator of the entered call from "vhf4k.adi" into Exchange or GSquare.
  void getADIF6Digit();
  // Points of an HQ station: "25", or "5" once three QSOs with it are on the band.
  void GetHQPoints(const std::string& station, const std::string& band);
  // The QSO rate of the last ten QSOs into the QRate label.
  void QSORate();
  // Checks the own locator and the DXser locator and computes the distance
  // between them; in contest 219 the kilometres go into Points, in contest
  // 245 the kilometres (at least 1) times the band's factor go into `points`
  // and Points and the distance into the GridMap caption. Other contests
  // keep everything. An invalid locator ends it quietly.
  void calc6Digit(int& points);
  // The distance points of a QSO with `locator` on `band` by the rule of
  // calc6Digit (219: the kilometres; 245: the kilometres, at least 1, times
  // the band's factor), and the whole kilometres into `km`; none in other
  // contests or when the own locator or `locator` is no locator. Throws
  // when the factor file cannot be read.
  std::optional<int> locatorPoints(const std::string& locator, const std::string& band, long* km = nullptr);

  // ---- the contest points routines and the locator distance points ----
  // Each sets the Points box by its contest's rule; on a band the rule gives
  // no value for, the box keeps its text.
  void get14Points(const std::string& call);   // also empties Exchange
  void get41Points(const std::string& call);
  void get83Points();
  void get86Points(const std::string& call);   // Exchange "-" for a Hungarian station
  void get89BandPoints();
  void get161Points(const std::string& call);
  void get164Points(const std::string& call);  // Exchange "00" for the HQ station
  void get165Points(const std::string& call);
  void get167Points(const std::string& call);
  void get169Points(const std::string& call);
  void get173Points(const std::string& call);
  void get177Points(const std::string& call);
  void get180Points(const std::string& call);
  void get188Points(const std::string& call);
  void get198Points(const std::string& call);
  void get210Points(const std::string& prefix);  // zone points of "anarts_volta.txt"
  void get214Points(const std::string& prefix);
  void get237Points(const std::string& prefix);
  void get238Points(const std::string& call);
  void get248Points(const std::string& prefix);
  void get256Points(const std::string& call);
  void get264BandPoints();
  void get268Points(const std::string& call);
  // The points of contest 65 by mode.
  void SetClassPoints();
  // The points of a picture-mode QSO; `member` "30" for a club member found.
  void getMSSTVSPoints(const std::string& member);
  // The points-per-kilometre factor of `band` from "ARAM-Bandas-km.dat" into
  // `perKm` (which holds the default on entry); at least 1.
  void fromKmLookUp(const std::string& band, int& perKm);


  // ---- totals recomputation and the claimed score (logger/scoring/totals.cpp)
  // The bonus values the bonus forms set and the score reads, kept between
  // recomputations (PowerMultiplier and BonusPoints are in app.st, the
  // Pennsylvania sections in the PABonus module).
  std::string PowerMultiplierText;        // contest 100's power multiplier as entered
  std::int16_t AddedBonusPoints = 0;
  std::int16_t HQBonusPoints = 0;
  std::int16_t MobileBonus = 0;
  std::int16_t BonusStationPoints = 0;    // 100 when the bonus station of 36 or 60 is in the log
  std::int16_t PAEventBonus = 0;
  std::int16_t PARoverBonus = 0;
  std::int16_t PAQrpStation = 0;          // 1 when "QRP" is ticked on the PA bonus form
  std::int16_t PANovTechStation = 0;      // 1 when "Nov/Tech" is ticked
  // A new contest, or a log opened, starts from none of these: the bonus
  // windows of the contest before are closed (without saving) and every
  // value above, the Pennsylvania sections and the shared BonusPoints and
  // PowerMultiplier go back to 0, so that only the new contest's own bonus
  // file counts once its window reads it.
  void ClearBonusValues();
  // QSO points per band, indexed like BandNames; filled by some tallies only.
  // Held in 32 bits: a long microwave log of distance points passes 32767.
  std::array<std::int32_t, kBandSlots> BandPoints{};
  // The separators the score captions use.
  char ThousandsSeparator = scoreThousandsSeparator();
  char DecimalSeparator = scoreDecimalSeparator();

  // The work tallies of the running (or last) recomputation.
  Tallies T;

  // Marks in Entry::BandsPresent (1 .. 25) the bands that occur in the log.
  void MarkBandsUsed();
  // Counts QSOs per band and the distinct band-and-mode pairs of bands 1 to
  // 20 into BandQSOs, BandPoints and BandMults; `pairCount` grows by one per
  // pair.
  void CountBandModes(float& pairCount);
  // Adds the PSK sub-mode multipliers of the log to BandMults(BandIndex).
  // Lets pending window events run first, except inside a recomputation.
  void CountPSKMults();
  // The PSK sub-mode multipliers of the log, counted without running events
  // and without touching BandMults.
  int PSKMultCount() const;

  // Tally branches of the band-by-band, listed, grid, zone and microwave
  // contests (logger/scoring/tallies.cpp); each names the score stage it
  // continues with.
  virtual Stage MicrowaveTally();      // contest 71
  virtual Stage FirstListTallies();
  virtual Stage SecondListTallies();
  virtual Stage MemberNumberTally();   // contest 263
  virtual Stage PerBandTally();
  virtual void YOCountyCount();        // contest 40
  virtual void MemberCodeCount();      // contest 260
  virtual void DistinctCodeGroup();    // 165, 167, 169, 192, 256, 264
  virtual void YOCountWholeLog();      // contest 138
  // The unreadable power file "wwmw_pwr.ini" was reported this run.
  bool PowerFileSaid = false;

  // The tally branches and the score stages of GetQTotals.
  Stage DefaultTally();
  Stage ListedTally();
  Stage SingleBandTally();
  Stage TwoClassTally();
  Stage BandModeTally();
  Stage NoTally() { return Stage::First; }
  void FirstScoreStage();
  void SecondScoreStage();
  void ThirdScoreStage();
  // The score stages from `from` on, ending with ClaimedScore stored.
  void RunScoreStages(Stage from);

 private:
  bool zoneTableSaid_ = false;    // the empty zone table was reported this run
  bool factorTableSaid_ = false;  // the empty factor table was reported this run
  bool inTotals_ = false;  // a recomputation is running
};

}  // namespace tov::scoring
