// The tally branches of the totals recomputation for the grid, zone, listed,
// microwave and band-by-band contests: each reads the log in memory again,
// fills the work tallies and the band totals, and names the score stage it
// continues with.
//
// Reading a line: a column past the end of a shorter line is empty, and a
// line carries a mark only when its mark column holds a character other than
// a blank. Numbers are read with the totals' field conversion (a blank field
// is 0). A value stored into a whole-number slot is rounded at each step;
// a step that would leave the 32-bit range is skipped.
#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/credited_mults.h"
#include "logger/scoring/mults_once.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/zone_country_qth.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::scoring {

namespace {

using logline::col;
using logline::colTrim;

// The operator's power factors of the microwave bands (contest 148).
constexpr std::string_view kPowerFile = "wwmw_pwr.ini";

template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

// The column holds a character other than a blank (a missing column does not).
bool marked(std::string_view l, int c) {
  const auto at = static_cast<std::size_t>(c - 1);
  return at < l.size() && l[at] != ' ';
}
bool hasText(std::string_view l, int c, int w) { return !colTrim(l, c, w).empty(); }
double number(std::string_view l, int c, int w) { return fieldNumber(col(l, c, w)); }
// `slot` + `v` rounded into the slot; beyond the 32-bit range the step fails.
template <class Int>
void addRounded(Int& slot, double v) {
  slot = static_cast<Int>(text::cLng(static_cast<double>(slot) + v));
}

bool validBand(int b) { return b >= 0 && b < kBandSlots; }
bool onCurrentBand(const State& st, std::string_view band) {
  return validBand(st.BandIndex) && st.BandNames[static_cast<std::size_t>(st.BandIndex)] == band;
}

// The band index (1 .. 25) of every QSO line by its band columns without
// surrounding blanks; 0 for a line of no band.
std::vector<int> lineBands(const State& st) {
  std::vector<int> out(static_cast<std::size_t>(std::max(st.LastLogLine, 2) + 1), 0);
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string band = colTrim(st.LogLines[static_cast<std::size_t>(i)], 1, 5);
    for (int b = 1; b <= 25; ++b)
      if (st.BandNames[static_cast<std::size_t>(b)] == band) {
        out[static_cast<std::size_t>(i)] = b;
        break;
      }
  }
  return out;
}

// The codes of the four North American areas that several contests count.
bool isAreaCode(std::string_view v) { return v == "W" || v == "VE" || v == "KL7" || v == "KH6"; }

// A branch's field width by contest: the first row that takes the contest.
struct WidthRow {
  const char* name;
  ContestSet contests;
  int width;
};
template <std::size_t N>
int widthFor(const std::array<WidthRow, N>& rows, const std::string& cn, int otherwise) {
  for (const WidthRow& r : rows)
    if (r.contests.has(cn)) return r.width;
  return otherwise;
}

// A rule that runs after a branch's line loop.
struct AfterRow {
  const char* name;
  ContestSet contests;
  void (*rule)(Scoring&);
};
template <std::size_t N>
void runAfter(Scoring& s, const std::array<AfterRow, N>& rows) {
  for (const AfterRow& r : rows)
    if (r.contests.has(s.app.st.ContestNumber)) step([&] { r.rule(s); });
}

// One distinct count over the whole log: the trimmed Mid(c, w) of each line
// that `pass` lets through, from a restarted count; `onNew` runs for each new
// value with the line that brought it.
template <class Pass, class OnNew>
void distinctOverLog(Scoring& s, int c, int w, Pass pass, OnNew onNew) {
  State& st = s.app.st;
  s.T.distinct.restart();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const std::string v = colTrim(l, c, w);
    if (!pass(v, l)) continue;
    if (s.T.distinct.add(v)) onNew(l);
  }
}
// Each new value adds 1 to the multiplier count and, on the current band,
// 1 to BandMults(BandIndex).
auto multAndBandMult(Scoring& s) {
  return [&s](std::string_view l) {
    s.T.mults += 1;
    State& st = s.app.st;
    if (onCurrentBand(st, colTrim(l, 1, 5))) ++st.BandMults[static_cast<std::size_t>(st.BandIndex)];
  };
}
constexpr auto anyValue = [](const std::string&, std::string_view) { return true; };

// ---------------------------------------------------------------------------
// the second list

const std::array<WidthRow, 2> kSecondListWidths = {{
    {"two-digit points", "114 77 79 154 155 151 254 18 177 228", 2},
    {"four-column points", "115", 4},
}};
// The contests whose line keeps its points left of column 73: the UBA Spring
// Contest's seven-column new-mult mark puts its four-column points at 72
// (the log editor's column there).
const std::array<WidthRow, 1> kSecondListPointsColumns = {{
    {"points at 72", "115", 72},
}};
constexpr ContestSet kColumn81Mark = "114 150";
constexpr ContestSet kColumn76Mark = "183 110 15 77 79 154 155 157 254";
constexpr ContestSet kNoBandMarks = "115 233";

void ownDistricts151(Scoring& s) {
  const std::string& own = s.app.st.StationSetup[kStationPrefix];
  if (own != "UA" && own != "UA2" && own != "UA9") return;
  distinctOverLog(
      s, 76, 4, [](const std::string&, std::string_view l) { return colTrim(l, 80, 1) == "-"; },
      multAndBandMult(s));
}

void areaCodes265(Scoring& s) {
  distinctOverLog(
      s, 81, 3, [](const std::string& v, std::string_view) { return isAreaCode(v); },
      [&s](std::string_view) { s.T.mults += 1; });
}

void codesOfColumn76(Scoring& s) {
  const std::string& cn = s.app.st.ContestNumber;
  const bool stv = cn == "228";
  s.T.fieldWidth = cn == "228" ? 6 : 4;
  distinctOverLog(
      s, 76, s.T.fieldWidth,
      [stv](const std::string& v, std::string_view) { return stv ? v.starts_with("STV") : isAreaCode(v); },
      multAndBandMult(s));
}

// Each band's zones, countries and W/VE QTHs, each once on its band.
void zonesCountriesQths(Scoring& s) {
  State& st = s.app.st;
  std::map<std::string, BandMults, std::less<>> bands;
  // A DX station's country prefix that spells a state ("ON" of ON4ABC) is
  // its country, typed with the look-up's mark or without it.
  auto& lk = s.app.mod<lookup::Lookup>();
  auto countries = lk.loggedCountries();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    bands[colTrim(l, 1, 5)].add(l, lk.stateOrCountry(stationTextOf(l), [&] { return countries.entity(i); }));
  }
  for (const auto& [band, m] : bands) {
    s.T.mults += static_cast<float>(m.count());
    if (onCurrentBand(st, band)) st.BandMults[static_cast<std::size_t>(st.BandIndex)] += m.count();
  }
}

void column76Again177(Scoring& s) {
  State& st = s.app.st;
  for (int i = 3; i <= st.LastLogLine; ++i)
    if (hasText(st.LogLines[static_cast<std::size_t>(i)], 76, 1)) s.T.mults += 1;
}

const std::array<AfterRow, 5> kAfterSecondList = {{
    {"districts of the own prefix UA, UA2 or UA9", "151", ownDistricts151},
    {"distinct area codes of columns 81-83", "265", areaCodes265},
    {"distinct area or STV codes from column 76", "125 143 231 228", codesOfColumn76},
    {"zones, countries and W/VE QTHs per band", kZoneCountryQthContests, zonesCountriesQths},
    {"column-76 marks counted once more", "177", column76Again177},
}};

// ---------------------------------------------------------------------------
// the first list

const std::array<WidthRow, 3> kFirstListWidths = {{
    {"two-digit points", "52 70 78 81", 2},
    {"three-digit points", "07 148", 3},
    {"five-digit points", "209 219", 5},
}};
constexpr ContestSet kNoMultCount = "209";

void codes78(Scoring& s) {
  s.T.distinct.clear();
  distinctOverLog(s, 76, 4, anyValue, [](std::string_view) {});
  s.T.mults += static_cast<float>(s.T.distinct.count());
}

void threeCounts219(Scoring& s) {
  // Each distinct value is worth 500 points.
  auto count = [&s](int c, int w, auto pass) {
    s.T.distinct.clear();
    int n = 0;
    distinctOverLog(s, c, w, pass, [&n](std::string_view) { ++n; });
    s.T.points += 500.0 * n;
  };
  step([&] { count(79, 6, [](const std::string& v, std::string_view) { return v != "0"; }); });
  step([&] { count(58, 4, anyValue); });
  step([&] {
    State& st = s.app.st;
    auto& lookup = s.app.mod<lookup::Lookup>();
    s.T.distinct.clear();
    s.T.distinct.restart();
    s.T.distinct.reserve(static_cast<std::size_t>(std::max(st.LastLogLine - 2, 0)));
    int n = 0;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      std::string entity = colTrim(st.LogLines[static_cast<std::size_t>(i)], 27, 12);
      if (!lookup.getDXCCMults(entity)) continue;  // an unmatched call is no entity
      if (s.T.distinct.add(entity)) ++n;
    }
    s.T.points += 500.0 * n;
  });
}

void codes80(Scoring& s) {
  distinctOverLog(s, 76, 4, anyValue, multAndBandMult(s));
  s.T.claimed = text::cLng(s.T.points * static_cast<double>(s.T.mults));
  s.app.st.ClaimedScore = std::to_string(s.T.claimed);
}

// The power factor of each band 16 .. 23: the first line of the file whose
// columns 1-5 (blanks trimmed) name the band gives the number in its last two
// characters, rounded; a band without a line, or with a factor below 1,
// counts once.
std::array<long, 26> powerFactors(const State& st, const std::vector<std::string>& lines) {
  std::array<long, 26> factor{};
  for (int b = 16; b <= 23; ++b) {
    factor[static_cast<std::size_t>(b)] = 1;
    for (const std::string& line : lines) {
      if (colTrim(line, 1, 5) != st.BandNames[static_cast<std::size_t>(b)]) continue;
      const int from = std::max(1, static_cast<int>(line.size()) - 1);
      const long f = text::roundHalfEven(fieldNumber(colTrim(line, from, 2)));
      factor[static_cast<std::size_t>(b)] = f < 1 ? 1 : f;
      break;
    }
  }
  return factor;
}

// Contest 148: the column-52 sums of bands 16 .. 23, added to their BandMults
// slots for the display and weighted by the power factors into the distance
// total T(2). The total is formed from the sums alone, so the multiplier
// marks of the band the entry line shows never change the score.
void distance148(Scoring& s) {
  State& st = s.app.st;
  Tallies& T = s.T;
  const auto bands = lineBands(st);
  std::array<long, 26> sum{};
  for (int b = 16; b <= 23; ++b)
    for (int i = 3; i <= st.LastLogLine; ++i)
      if (bands[static_cast<std::size_t>(i)] == b) {
        const double d = number(st.LogLines[static_cast<std::size_t>(i)], 52, 5);
        step([&] { addRounded(sum[static_cast<std::size_t>(b)], d); });
        step([&] { addRounded(st.BandMults[static_cast<std::size_t>(b)], d); });
      }

  // The file is the operator's: created empty when it is missing, never written.
  const auto path = s.app.dataFile(kPowerFile);
  files::touch(path);
  std::vector<std::string> lines;
  if (files::tryReadLines(path, lines) == files::ReadResult::Failed) {
    lines.clear();
    if (!s.PowerFileSaid) {
      s.PowerFileSaid = true;
      s.app.msgBox(" The power factors " + path.filename().string() +
                     " cannot be read: every band counts with the factor 1.",
                 48);
    }
  }
  const auto factor = powerFactors(st, lines);
  // The weighted sums are held wide: a long log of long distances on a
  // high factor passes the 16-bit range.
  long long total = 0;
  for (int b = 16; b <= 23; ++b) {
    T.perBand[static_cast<std::size_t>(b)] = static_cast<std::int32_t>(factor[static_cast<std::size_t>(b)]);
    total += static_cast<long long>(sum[static_cast<std::size_t>(b)]) * factor[static_cast<std::size_t>(b)];
  }
  step([&] { T.perBand[2] = static_cast<std::int32_t>(text::cLng(static_cast<double>(total))); });
}

// Factors on the distance points of a line by its band (a band not named
// counts 1). The ARRL 10 GHz and Up Contest, since 2023: "distance points
// for 10 GHz remain the same, contacts made on the higher bands will be
// multiplied by a band factor as follows: 24 GHz (2x), 47 GHz (3x), 77 GHz
// (4x), 122 GHz and higher (5x)"; the band "MMW" is the 76 GHz band, "LASER"
// light.
struct DistanceFactorRow {
  ContestSet contests;
  const char* name;
  std::array<std::pair<const char*, int>, 4> factors;
  const char* rules;
};
constexpr DistanceFactorRow kDistanceFactors[] = {
    {"07", "band factors above 10 GHz", {{{"24192", 2}, {"47000", 3}, {"MMW", 4}, {"LASER", 5}}},
     "http://lists.contesting.com/pipermail/vhfcontesting/2023-July/025687.html"},
};
int distanceFactor(std::string_view cn, std::string_view band) {
  for (const DistanceFactorRow& r : kDistanceFactors) {
    if (!r.contests.has(cn)) continue;
    for (const auto& [b, f] : r.factors)
      if (band == b) return f;
  }
  return 1;
}

// The distance total of contest 07 is the column-52 sum of every QSO line,
// whatever band the entry line shows (counted in the line loop); the display
// slots of bands 10368 to "LASER" read 0 afterwards.
void distance07(Scoring& s) {
  for (int b = 19; b <= 23; ++b) s.app.st.BandMults[static_cast<std::size_t>(b)] = 0;
}

const std::array<AfterRow, 5> kAfterFirstList = {{
    {"distinct codes as multipliers", "78", codes78},
    {"three distinct counts of 500 points", "219", threeCounts219},
    {"distinct codes, then the score", "80", codes80},
    {"distance by band with the power factors", "148", distance148},
    {"distance total of the whole log", "07", distance07},
}};

}  // namespace

int secondListPointsWidth(const std::string& cn) { return widthFor(kSecondListWidths, cn, 1); }
int secondListPointsColumn(const std::string& cn) { return widthFor(kSecondListPointsColumns, cn, 73); }
int firstListPointsWidth(const std::string& cn) { return widthFor(kFirstListWidths, cn, 1); }

Stage Scoring::SecondListTallies() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  T.fieldWidth = secondListPointsWidth(cn);
  const int pointsColumn = secondListPointsColumn(cn);
  T.points = 0;
  const bool mark81 = kColumn81Mark.has(cn);
  const bool mark76 = kColumn76Mark.has(cn);
  // A contest of zones, countries and W/VE QTHs counts its multipliers from
  // the lines' values (below), not from the new-multiplier marks.
  const bool marks65 = !kZoneCountryQthContests.has(cn);
  const bool bandMarks = !kNoBandMarks.has(cn);
  const std::vector<bool> counted = marksCountedOnce(app);
  const auto bi = static_cast<std::size_t>(st.BandIndex);
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    T.points += number(l, pointsColumn, T.fieldWidth);
    if (mark81 && hasText(l, 81, 1)) T.mults += 1;
    const bool m65 = marks65 && marked(l, 65) && counted[static_cast<std::size_t>(i)];
    const bool m76 = mark76 && marked(l, 76);
    if (m65) T.mults += 1;
    if (m76) T.mults += 1;
    if (onCurrentBand(st, colTrim(l, 1, 5))) {
      ++st.BandQSOs[bi];
      if (bandMarks && m65) ++st.BandMults[bi];
      if (m76) ++st.BandMults[bi];
    }
  }
  if (cn == "233") {
    step([&] { CountPSKMults(); });
    return Stage::First;
  }
  T.distinct.clear();
  runAfter(*this, kAfterSecondList);
  return Stage::First;
}

Stage Scoring::FirstListTallies() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  T.points = 0;
  T.starred = 0;
  T.perBand[2] = 0;
  T.fieldWidth = firstListPointsWidth(cn);
  const bool c07 = cn == "07";
  const bool countMults = !kNoMultCount.has(cn);
  const bool stars = cn == "75";
  const int bi = st.BandIndex;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    T.points += number(l, 73, T.fieldWidth);
    if (c07) {
      const double d = number(l, 52, 5);
      step([&] { addRounded(st.BandMults.at(static_cast<std::size_t>(bi)), d); });
      step([&] { addRounded(T.perBand[2], d * distanceFactor(cn, colTrim(l, 1, 5))); });
    }
    const bool m65 = marked(l, 65);
    if (m65) {
      if (countMults) T.mults += 1;
      if (stars && col(l, 58, 1) == "*") T.starred += 1;
    }
    if (onCurrentBand(st, colTrim(l, 1, 5))) {
      ++st.BandQSOs[static_cast<std::size_t>(bi)];
      if (m65) ++st.BandMults[static_cast<std::size_t>(bi)];
    }
  }
  T.distinct.clear();
  runAfter(*this, kAfterFirstList);
  return Stage::First;
}

Stage Scoring::MicrowaveTally() {
  State& st = app.st;
  T.points = 0;
  double column73 = 0;
  for (int b = 14; b <= 23; ++b) {
    const auto k = static_cast<std::size_t>(b);
    st.BandMults[k] = st.BandQSOs[k] = 0;
    BandPoints[k] = 0;
  }
  MarkBandsUsed();
  st.BonusPoints = 0;
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  const auto bands = lineBands(st);
  for (int b = 14; b <= 23; ++b) {
    const auto k = static_cast<std::size_t>(b);
    if (present[k] != 1) continue;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      if (bands[static_cast<std::size_t>(i)] != b) continue;
      const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
      column73 += number(l, 73, 5);
      step([&] { addRounded(BandPoints[k], number(l, 52, 5)); });
      if (marked(l, 65)) ++st.BandMults[k];
      ++st.BandQSOs[k];
    }
  }
  st.BonusPoints = static_cast<float>(column73);
  for (int b = 14; b <= 23; ++b) {
    T.points += BandPoints[static_cast<std::size_t>(b)];
    T.mults += static_cast<float>(st.BandMults[static_cast<std::size_t>(b)]);
  }
  // The multipliers of 24192 MHz and above count twice.
  for (int b = 20; b <= 23; ++b) T.mults += static_cast<float>(st.BandMults[static_cast<std::size_t>(b)]);
  return Stage::First;
}

// ---------------------------------------------------------------------------
// the band-by-band counts

namespace {

// OkStation: a station of the Czech Republic (entity OK), counted by an own
// station outside it.
// LettersOnly: a value of letters only (a two-letter code, never a serial a
// station outside the code's country sends in the same columns).
enum class Filter { None, YO, LettersOnly, NoLeadingDigit, CQC, OkStation };

// A per-band distinct count: the bands it runs over (0 .. 0: the whole log as
// one count), the line filter, the value's columns, the slot of the
// per-band count table it counts into (0: the band's own), and the own
// entity prefix whose station counts none of them ("" for none).
struct BandCountRow {
  const char* name;
  ContestSet contests;
  int firstBand, lastBand;
  Filter filter;
  int col, width;
  int slot;
  const char* ownCountsNone = "";
};
const std::array<BandCountRow, 8> kBandCounts = {{
    {"YO county codes", "40", 1, 9, Filter::YO, 76, 2, 0},
    {"member codes", "260", 1, 9, Filter::None, 82, 2, 0},
    // Ukrainian DX: "DXCC and WAE countries plus Ukrainian oblasts on every
    // band", "For stations in Ukraine multiplier is DXCC + WAE countries
    // only" (http://urdxc.org/rules.php?english, 2017): the oblast a
    // Ukrainian station sends, never the serial another station sends in
    // its columns, and nothing for a Ukrainian own station.
    {"oblasts", "136", 1, 9, Filter::LettersOnly, 53, 2, 0, "UR"},
    {"two-letter codes not starting with a digit", "165", 1, 10, Filter::NoLeadingDigit, 76, 2, 0},
    {"five-letter codes not starting with a digit", "167 169", 1, 10, Filter::NoLeadingDigit, 76, 5, 0},
    {"four-letter codes not starting with a digit", "256", 1, 10, Filter::NoLeadingDigit, 76, 4, 0},
    // OK DX RTTY: "for all stations outside OK/OL: DXCC countries and OK
    // stations on each band", "for OK/OL stations: DXCC Countries on each
    // band" (http://www.crk.cz/ENG/DXCONTE): the OK calls worked on each
    // band beside the countries, the received CQ zone no multiplier.
    {"OK stations", "264", 1, 10, Filter::OkStation, 27, 12, 0},
    {"club codes on 50 MHz", "192", 10, 10, Filter::CQC, 76, 7, 0},
}};
// YO PSK31: "Multipliers: each different YO county worked + each different
// DXCC entity" (https://070club.groups.io/g/main/message/2413, 2002): the
// county box's code (columns 80-81, after the received serial in 76-79) of
// each YO station, once in the log, as the summary sheet counts it.
const BandCountRow kWholeLogYO = {"YO codes of the whole log", "138", 0, 0, Filter::YO, 80, 2, 2};

bool lettersOnly(std::string_view v) {
  return !v.empty() && std::all_of(v.begin(), v.end(), text::isLetterChar);
}

bool passes(const BandCountRow& row, std::string_view l) {
  switch (row.filter) {
    case Filter::None: return true;
    case Filter::YO: return col(l, 58, 2) == "YO";
    case Filter::LettersOnly: return lettersOnly(colTrim(l, row.col, row.width));
    case Filter::NoLeadingDigit: {
      const std::string c = col(l, 76, 1);
      return c.empty() || c[0] < '0' || c[0] > '9';
    }
    case Filter::CQC: return text::lcase(col(l, 76, 3)) == "cqc";
    case Filter::OkStation: return col(l, 58, 2) == "OK";
  }
  return false;
}

constexpr ContestSet kCallAreaCount = "119 120 193 214 221 249";
constexpr ContestSet kSecondBandMark = "118";

// Distinct codes band by band into the per-band count table.
void countBandCodes(Scoring& s, const BandCountRow& row) {
  State& st = s.app.st;
  Tallies& T = s.T;
  T.distinct.clear();
  T.perBand.fill(0);
  s.MarkBandsUsed();
  // An OK station counts no OK stations.
  if (row.filter == Filter::OkStation && st.StationSetup[kStationPrefix] == "OK") return;
  if (*row.ownCountsNone && st.StationSetup[kStationPrefix] == row.ownCountsNone) return;
  const auto& present = s.app.mod<entry::Entry>().BandsPresent;
  auto count = [&](int b, std::size_t slot) {
    T.distinct.restart();
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
      if (b != 0 && colTrim(l, 1, 5) != st.BandNames[static_cast<std::size_t>(b)]) continue;
      if (passes(row, l) && T.distinct.add(col(l, row.col, row.width))) ++T.perBand[slot];
    }
  };
  if (row.firstBand == 0) {
    count(0, static_cast<std::size_t>(row.slot));
    return;
  }
  for (int b = row.firstBand; b <= row.lastBand; ++b) {
    if (present[static_cast<std::size_t>(b)] != 1) continue;
    count(b, static_cast<std::size_t>(row.slot ? row.slot : b));
  }
}

// The per-band distinct count of the current contest.
void countBandCodesOf(Scoring& s) {
  const std::string& cn = s.app.st.ContestNumber;
  if (kWholeLogYO.contests.has(cn)) return countBandCodes(s, kWholeLogYO);
  for (const BandCountRow& r : kBandCounts)
    if (r.contests.has(cn)) return countBandCodes(s, r);
}

// The call-area count: per band 1 .. 10, one flag for each country whose
// call areas were worked there (W, VE, JA, VK, and TA for contest 119).
void countCallAreas(Scoring& s, const std::vector<int>& bands) {
  State& st = s.app.st;
  Tallies& T = s.T;
  const bool turkey = st.ContestNumber == "119";
  // Where the contest counts its multipliers once, each country's flag
  // stands on the band of its first call area in the log.
  const bool once = kOncePerContest.has(st.ContestNumber);
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const int b = bands[static_cast<std::size_t>(i)];
    if (b < 1 || b > 10) continue;
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const int area = callAreaCountry(l, turkey);
    if (area == 0) continue;
    const auto a = static_cast<std::size_t>(area);
    if (once && std::any_of(T.areaFlags.begin(), T.areaFlags.end(), [&](const auto& f) { return f[a] != 0; })) continue;
    // One flag per country on the band, whatever its district.
    T.areaFlags[static_cast<std::size_t>(b)][a] = 1;
  }
  for (int b = 1; b <= 10; ++b) {
    const auto k = static_cast<std::size_t>(b);
    for (int a = 1; a <= 5; ++a)
      T.areaCounts[k] = static_cast<std::int16_t>(T.areaCounts[k] + T.areaFlags[k][static_cast<std::size_t>(a)]);
    T.mults += static_cast<float>(T.areaCounts[k]);
  }
}

}  // namespace

namespace {
// The multiplier a line of a contest counted once stands for: a "DX"
// exchange its call's DXCC entity, and so a DX station's country prefix
// that spells a state ("ON" of ON4ABC, typed with the look-up's mark or
// without it, as an older log or a correction holds it); any other
// exchange itself.
std::string onceKey(lookup::Lookup& lk, lookup::Lookup::LoggedCountries& countries, std::string_view line, int i) {
  const std::string x = colTrim(line, 58, 6);
  if (x == "DX") return "DX " + countries.entity(i);
  std::string key = lk.stateOrCountry(x, [&] { return countries.entity(i); });
  return !key.empty() && key.back() == '!' ? "DX " + key : key;
}
}  // namespace

std::vector<bool> marksCountedOnce(App& app) {
  const State& st = app.st;
  std::vector<bool> counted(static_cast<std::size_t>(std::max(st.LastLogLine, 2) + 1), true);
  if (!kOncePerContest.has(st.ContestNumber)) return counted;
  std::unordered_set<std::string> seen;
  lookup::Lookup& lk = app.mod<lookup::Lookup>();
  lookup::Lookup::LoggedCountries countries = lk.loggedCountries();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    if (!marked(l, 65)) continue;
    counted[static_cast<std::size_t>(i)] = seen.insert(onceKey(lk, countries, l, i)).second;
  }
  return counted;
}

int creditedMults(const State& st) {
  int n = 0;
  const std::string own = text::trim(st.StationSetup[kStationState]);
  for (const CreditedMultRow& r : kCreditedMults) {
    if (!r.contests.has(st.ContestNumber) || own != r.ownState) continue;
    for (const char* mode : r.modes) {
      if (!mode) break;
      bool worked = false, held = false;
      for (int i = 3; i <= st.LastLogLine && !held; ++i) {
        const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
        if (colTrim(l, 7, 3) != mode) continue;
        worked = true;
        held = marked(l, 65) && colTrim(l, 58, 6) == r.ownState;
      }
      if (worked && !held) ++n;
    }
  }
  return n;
}

int callAreaCountry(std::string_view line, bool turkey) {
  auto digitAt = [&](std::size_t i) { return line.size() > i && line[i] >= '0' && line[i] <= '9'; };
  // Column c is line[c - 1].
  if (line.size() > 57 && line[57] == 'W' && digitAt(58)) return 1;
  if (!digitAt(59)) return 0;
  const std::string_view country = line.substr(57, 2);
  if (country == "VE") return 2;
  if (country == "JA") return 3;
  if (country == "VK") return 4;
  if (turkey && country == "TA") return 5;
  return 0;
}

int germanyBesidesDoks(const std::vector<std::string>& lines, int last, std::string_view band) {
  last = std::min(last, static_cast<int>(lines.size()) - 1);
  std::vector<std::string> dokModes, countryModes;
  for (int i = 3; i <= last; ++i) {
    const std::string_view l = lines[static_cast<std::size_t>(i)];
    if (colTrim(l, 1, 5) != band) continue;
    const std::string mode = colTrim(l, 7, 3);
    const std::string x = colTrim(l, 58, 6);
    const std::string call = colTrim(l, 27, 12);
    const bool german = call.size() > 1 && call[0] == 'D' && call[1] >= 'A' && call[1] <= 'R';
    if (x == "DL") countryModes.push_back(mode);
    else if (german && !x.empty()) dokModes.push_back(mode);
  }
  int n = 0;
  std::sort(dokModes.begin(), dokModes.end());
  dokModes.erase(std::unique(dokModes.begin(), dokModes.end()), dokModes.end());
  for (const std::string& m : dokModes)
    if (std::find(countryModes.begin(), countryModes.end(), m) == countryModes.end()) ++n;
  return n;
}

void Scoring::YOCountyCount() { countBandCodesOf(*this); }
void Scoring::MemberCodeCount() { countBandCodesOf(*this); }
void Scoring::DistinctCodeGroup() { countBandCodesOf(*this); }
void Scoring::YOCountWholeLog() { countBandCodesOf(*this); }

Stage Scoring::MemberNumberTally() {
  State& st = app.st;
  T.numberBand.clear();
  T.perBand.fill(0);
  T.points = 0;
  MarkBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  const auto bands = lineBands(st);
  std::unordered_set<std::string> numbers;  // the numbers counted on the band
  for (int b = 1; b <= 9; ++b) {
    const auto k = static_cast<std::size_t>(b);
    numbers.clear();
    T.perBand[k] = 0;
    if (present[k] != 1) continue;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      if (bands[static_cast<std::size_t>(i)] != b) continue;
      std::string member = colTrim(st.LogLines[static_cast<std::size_t>(i)], 65, 5);
      const double n = fieldNumber(member);
      if (n == 0) {
        T.points += 1;  // a QSO without a member number
        continue;
      }
      if (!numbers.insert(member).second) continue;
      step([&] { addRounded(T.perBand[k], n); });
      T.numberBand.emplace_back(std::move(member), st.BandNames[k]);
    }
  }
  for (int b = 1; b <= 9; ++b) T.points += T.perBand[static_cast<std::size_t>(b)];
  if (st.PowerMultiplier == 0) st.PowerMultiplier = 1;
  step([&] { T.claimed = text::cLng(static_cast<double>(st.PowerMultiplier) * T.points); });
  st.ClaimedScore = std::to_string(T.claimed);
  return Stage::Second;
}

Stage Scoring::PerBandTally() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  T.points = 0;
  for (int b = 1; b <= 13; ++b) {
    const auto k = static_cast<std::size_t>(b);
    st.BandMults[k] = st.BandQSOs[k] = 0;
    BandPoints[k] = 0;
  }
  MarkBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  const auto bands = lineBands(st);
  const bool secondMark = kSecondBandMark.has(cn);
  // Counted once in the contest: a multiplier stands on the band of its
  // first QSO in the log, whatever marks an older log's lines carry.
  std::vector<bool> firstOfLog;
  if (kOncePerContest.has(cn)) {
    firstOfLog.assign(static_cast<std::size_t>(std::max(st.LastLogLine + 1, 0)), false);
    T.distinct.restart();
    lookup::Lookup& lk = app.mod<lookup::Lookup>();
    lookup::Lookup::LoggedCountries countries = lk.loggedCountries();
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const int b = bands[static_cast<std::size_t>(i)];
      const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
      if (b >= 1 && b <= 13 && present[static_cast<std::size_t>(b)] == 1 && !colTrim(l, 58, 6).empty())
        firstOfLog[static_cast<std::size_t>(i)] = T.distinct.add(onceKey(lk, countries, l, i));
    }
  }
  for (int b = 1; b <= 13; ++b) {
    const auto k = static_cast<std::size_t>(b);
    if (present[k] != 1) continue;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      if (bands[static_cast<std::size_t>(i)] != b) continue;
      const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
      step([&] { addRounded(BandPoints[k], fieldNumber(colTrim(l, 73, 2))); });
      if (firstOfLog.empty() ? marked(l, 65) : firstOfLog[static_cast<std::size_t>(i)]) ++st.BandMults[k];
      if (secondMark && marked(l, 76)) ++st.BandMults[k];
      ++st.BandQSOs[k];
    }
    if (kDokAlsoCountry.has(cn)) st.BandMults[k] += germanyBesidesDoks(st.LogLines, st.LastLogLine, st.BandNames[k]);
  }
  for (int b = 1; b <= 13; ++b) {
    T.points += BandPoints[static_cast<std::size_t>(b)];
    T.mults += static_cast<float>(st.BandMults[static_cast<std::size_t>(b)]);
  }
  if (cn == "136") {
    step([&] { countBandCodesOf(*this); });
    return Stage::Second;
  }
  if (kCallAreaCount.has(cn)) step([&] { countCallAreas(*this, bands); });
  return Stage::First;
}

}  // namespace tov::scoring
