// The summary tallies, first scoring group: the start of the tally, the
// dispatch by contest and the blocks this group counts itself, with the
// closing formulas that finish them.
#include <algorithm>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/scoring/power_class.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/tallies.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/tally_lines.h"
#include "logger/sheets/writemenu.h"
#include "platform/files.h"

namespace tov::sheets {

using namespace tally;

namespace {

constexpr ContestSet kSingleBand = "135 145 166 202";
constexpr ContestSet kSecondList =
    "14 15 39 40 41 42 43 44 53 62 65 66 67 74 77 78 79 81 82 83 93 94 95 98 100 101 102 103 108 111 113 114 115 "
    "117 118 119 120 124 125 128 129 130 131 132 133 136 137 138 139 140 143 144 146 150 152 153 154 155 157 158 "
    "165 167 168 169 170 171 173 174 175 176 177 178 183 184 185 189 190 191 192 193 194 195 203 204 205 207 214 "
    "215 219 221 222 224 227 228 231 232 234 235 236 237 238 254 256 260 261 262 264 265 266 270 271";
constexpr ContestSet kThirdList =
    "04 18 20 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 42 48 49 50 51 54 55 56 57 58 59 60 61 63 64 68 "
    "70 72 73 75 76 89 96 112 116 126 141 142 147 149 160 161 163 164 179 180 181 182 186 188 199 200 201 218 220 "
    "226 240 241 242 243 244 245 246 247 248 250 251 252 253 258 267 268";
constexpr ContestSet kNoSummary = "09 11 19";
constexpr ContestSet kVhf = "05 07 46 80 84 88 106 148 156 162 209";
constexpr ContestSet kColumn73Only = "123 255";
constexpr ContestSet kNoMultsTimesPoints = "80 123 130 162 186 209 226 233 255";

}  // namespace

bool Sheets::SummaryTallies() {
  startTally();
  Next next = firstGroup();
  if (next == Next::End) return false;
  if (next == Next::Second) secondStage();
  if (next == Next::Second || next == Next::Third) thirdStage();
  commonScoreStep();
  powerClassText();
  return true;
}

void Sheets::startTally() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  TallyScore = 0;
  if (cn == "229") return;
  // The PSK multipliers of the whole log, whatever the current band.
  if (cn == "233") sum.SumAltScore = app.mod<scoring::Scoring>().PSKMultCount();
  sum.SumBonusMult1 = sum.SumBonusMult2 = sum.SumBonusMult3 = 0;
  sum.SumMults = 0;
  sum.SumQsoPoints = 0;
  for (std::size_t b = 0; b <= 23; ++b) {
    st.BandQSOs[b] = 0;
    st.BandMults[b] = 0;
    sum.SumBandPoints[b] = 0;
  }
}

Sheets::Next Sheets::firstGroup() {
  const std::string& cn = app.st.ContestNumber;
  if (cn == "229") {
    bandModeBlock();
    return Next::Common;
  }
  if (kSingleBand.has(cn)) {
    singleBandBlock();
    return Next::Common;
  }
  if (kSecondList.has(cn)) return Next::Second;
  if (kThirdList.has(cn)) return Next::Third;
  if (cn == "71") {
    microwaveBlock();
    return Next::Common;
  }
  if (cn == "47" || cn == "92") {
    tenMetreBlock();
    return Next::Common;
  }
  if (kNoSummary.has(cn)) return Next::End;
  if (kVhf.has(cn)) {
    vhfBlock();
  } else if (cn == "45") {
    sixClubBlock();
    return Next::Common;
  } else if (!(cn == "69" || cn == "122")) {
    defaultLineLoop();
    if (kColumn73Only.has(cn)) return Next::Common;
  }
  closingFormulas();
  return Next::Second;
}

void Sheets::defaultLineLoop() {
  const State& st = app.st;
  const bool column73Only = kColumn73Only.has(st.ContestNumber);
  const scoring::PointsField field = scoring::pointsField(st.ContestNumber);
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const std::string_view text = cols(l, 58, 3);
    if (text == "ASH") sum.SumBonusMult1 = 1;
    if (text == "LAK") sum.SumBonusMult2 = 1;
    if (text == "FRA") sum.SumBonusMult3 = 1;
    sum.SumQsoPoints += static_cast<float>(points(l, field, column73Only ? 1 : 3));
    if (!column73Only && marked(l, 65)) ++sum.SumMults;
  }
}

void Sheets::microwaveBlock() {
  State& st = app.st;
  app.mod<scoring::Scoring>().MarkBandsUsed();
  st.BonusPoints = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const int b = bandOf(st, l);
    if (b < 14 || b > 23) continue;
    const auto bi = static_cast<std::size_t>(b);
    sum.SumExtraPoints += value(l, 73, 5);
    sum.SumBandPoints[bi] += whole(value(l, 52, 5));
    if (marked(l, 65)) ++st.BandMults[bi];
    ++st.BandQSOs[bi];
  }
  st.BonusPoints = static_cast<float>(sum.SumExtraPoints);
  for (std::size_t b = 14; b <= 23; ++b) {
    sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    sum.SumMults += st.BandMults[b];
  }
  // Multipliers of 24 GHz and up count twice.
  for (std::size_t b = 20; b <= 23; ++b) sum.SumMults += st.BandMults[b];
  sum.SumScoreProduct = static_cast<double>(sum.SumQsoPoints) * static_cast<double>(sum.SumMults);
}

void Sheets::tenMetreBlock() {
  State& st = app.st;
  app.mod<scoring::Scoring>().MarkBandsUsed();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const int b = bandOf(st, l);
    if (b < 1 || b > 14) continue;
    const auto bi = static_cast<std::size_t>(b);
    sum.SumBandPoints[bi] += whole(value(l, 73, 2));
    if (marked(l, 65)) ++st.BandMults[bi];
    ++st.BandQSOs[bi];
  }
  if (scoring::kDokAlsoCountry.has(st.ContestNumber))
    for (std::size_t b = 1; b <= 14; ++b)
      st.BandMults[b] += scoring::germanyBesidesDoks(st.LogLines, st.LastLogLine, st.BandNames[b]);
  for (std::size_t b = 1; b <= 14; ++b) {
    sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    sum.SumMults += st.BandMults[b];
  }
}

void Sheets::sixClubBlock() {
  State& st = app.st;
  sum.SumMults = sum.SumDxMults = sum.SumDxPoints = 0;
  sum.SumQsoPoints = 0;
  const auto bi = static_cast<std::size_t>(std::clamp(st.BandIndex, 0, kBandSlots - 1));
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const std::string_view p = cols(l, 73, 1);
    const bool mult = marked(l, 65);
    if (p == "1") {
      sum.SumQsoPoints += 1;
      if (mult) ++sum.SumMults;
    } else if (p == "2") {
      sum.SumDxPoints += 2;
      if (mult) ++sum.SumDxMults;
    }
    // Every QSO goes to the current band.
    ++st.BandQSOs[bi];
    if (mult) ++st.BandMults[bi];
  }
  TallyScore = whole(static_cast<double>(sum.SumQsoPoints) * static_cast<double>(sum.SumMults) +
                     static_cast<double>(sum.SumDxPoints) * static_cast<double>(sum.SumDxMults));
}

void Sheets::vhfBlock() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  sum.SumQsoPoints = 0;
  sum.SumMults = 0;
  const int width = cn == "156" ? 2 : (cn == "07" || cn == "148") ? 3 : (cn == "88" || cn == "209") ? 5 : 1;
  const scoring::PointsField field = scoring::pointsField(cn);
  const bool distance = cn == "07" || cn == "148";
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const int b = bandOf(st, l);
    if (b < 10 || b > 23) continue;
    const auto bi = static_cast<std::size_t>(b);
    if (distance) st.BandMults[bi] += static_cast<int>(whole(value(l, 52, 5)));
    sum.SumBandPoints[bi] += whole(points(l, field, width));
    ++st.BandQSOs[bi];
    if (!distance && cn != "209" && marked(l, 65)) ++st.BandMults[bi];
  }
  if (cn == "80") {
    Seen seen;
    sum.SumMults = 0;
    for (int i = 3; i <= st.LastLogLine; ++i)
      if (seen.add(trimmedCols(st.LogLines[static_cast<std::size_t>(i)], 76, 4))) ++sum.SumMults;
    // A 6-metre contest: the points of 50 MHz, whatever band is current.
    TallyScore = whole(static_cast<double>(sum.SumMults + st.BandMults[10]) * static_cast<double>(sum.SumBandPoints[10]));
  }
  if (cn == "162") {
    const int q = std::max(0, st.LastLogLine - 2);
    sum.SumQsoPoints = static_cast<float>(q);
    st.BandQSOs[10] = q;
    sum.SumBandPoints[10] = q;
    TallyScore = static_cast<long>(q) * st.BandMults[10];
    return;
  }
  if (cn == "148") {
    sum.SumBandWeightedMults.fill(0);
    for (std::size_t b = 16; b <= 23; ++b) sum.SumBandFactor[b] = 1;
    const auto file = app.dataFile("wwmw_pwr.ini");
    files::touch(file);
    const std::vector<std::string> lines = files::readLines(file);
    for (std::size_t b = 16; b <= 23; ++b) {
      for (const std::string& line : lines) {
        if (trimmedCols(line, 1, 5) != st.BandNames[b]) continue;
        const std::string_view last = std::string_view(line).substr(line.size() >= 2 ? line.size() - 2 : 0);
        const long f = whole(scoring::fieldNumber(last));
        sum.SumBandFactor[b] = f > 0 ? f : 1;
      }
      sum.SumBandWeightedMults[b] = st.BandMults[b] * sum.SumBandFactor[b];
      sum.SumBandFactor[2] += sum.SumBandWeightedMults[b];
      sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    }
  }
  if (!distance) {
    for (std::size_t b = 10; b <= 23; ++b) {
      sum.SumMults += st.BandMults[b];
      sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    }
  }
  if (cn == "07") {
    for (std::size_t b = 10; b <= 23; ++b) {
      sum.SumBandFactor[2] += st.BandMults[b];
      sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    }
  }
}

void Sheets::singleBandBlock() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const int width = cn == "145" ? 5 : 3;
  sum.SumDeptMults = 0;
  sum.SumMults = 0;
  Seen seen;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    if (cn == "145" || cn == "166") sum.SumQsoPoints += static_cast<float>(value(l, 73, 1));
    if (marked(l, 65)) ++sum.SumMults;
    if (marked(l, 80) && seen.add(trimmedCols(l, 80, width))) ++sum.SumDeptMults;
  }
  const int q = std::max(0, st.LastLogLine - 2);
  const auto bi = static_cast<std::size_t>(std::clamp(st.BandIndex, 0, 23));
  st.BandQSOs[bi] = q;
  if (cn == "135" || cn == "202") sum.SumQsoPoints = static_cast<float>(q);
  sum.SumBandPoints[bi] = whole(sum.SumQsoPoints);
  st.BandMults[bi] = static_cast<int>(sum.SumMults);
  sum.SumMults += sum.SumDeptMults;
}

void Sheets::bandModeBlock() {
  float pairs = 0;
  scoring::Scoring& sc = app.mod<scoring::Scoring>();
  sc.CountBandModes(pairs);
  // Each QSO is a point, on its band's row too.
  for (std::size_t b = 1; b <= 20; ++b) sum.SumBandPoints[b] = sc.BandPoints[b];
  sum.SumMults = whole(pairs);
  sum.SumQsoPoints = static_cast<float>(std::max(0, app.st.LastLogLine - 2));
}

void Sheets::perBandSubroutine() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (cn == "230") sum.SumQsoPoints = 0;
  const scoring::PointsField field = scoring::pointsField(cn);
  app.mod<scoring::Scoring>().MarkBandsUsed();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const int b = bandOf(st, l);
    if (b < 1 || b > 23) continue;
    const auto bi = static_cast<std::size_t>(b);
    const double p = points(l, field, 3);
    sum.SumBandPoints[bi] += whole(p);
    if (cn == "230" || cn == "122") sum.SumQsoPoints += static_cast<float>(p);
    ++st.BandQSOs[bi];
    if (marked(l, 65)) ++st.BandMults[bi];
  }
  if (cn == "122")
    for (std::size_t b = 1; b <= 23; ++b) sum.SumMults += st.BandMults[b];
}

void Sheets::closingFormulas() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const auto mp = [this] { return static_cast<double>(sum.SumMults) * static_cast<double>(sum.SumQsoPoints); };
  if (cn == "122") perBandSubroutine();
  if (!kNoMultsTimesPoints.has(cn)) TallyScore = whole(mp());
  if (cn == "209") TallyScore = whole(sum.SumQsoPoints);
  if (cn == "07" || cn == "148")
    TallyScore = whole(static_cast<double>(sum.SumQsoPoints) + static_cast<double>(sum.SumBandFactor[2]));
  if (cn == "01" || cn == "109") {
    FieldDayValues& f = sum.fd;
    app.form<WriteMenu>().getFDData(f.emer, f.loca, f.med, f.nat, f.orig, f.relay, f.Sat, f.W1Mess, f.Disp,
                                    f.EducationActiv, f.VisitPts, f.gotaPts);
    perBandSubroutine();
    // The power class's factor: the bonus window's Power box, else the
    // station data's power letter.
    if (st.PowerMultiplier == 0) st.PowerMultiplier = 1;
    const float power = scoring::scoreFactor(st);
    TallyScore = whole(static_cast<double>(power) * static_cast<double>(sum.SumQsoPoints)) + f.emer +
                 f.loca + f.med + f.nat + f.orig + f.relay + f.Sat + f.W1Mess + f.Disp + f.EducationActiv +
                 f.VisitPts + f.gotaPts;
    sum.SumMults = whole(power);
  }
  if (ContestSet("08 12 13 52 230").has(cn)) {
    perBandSubroutine();
    TallyScore = cn == "230" ? whole(sum.SumQsoPoints) : whole(mp());
  }
}

}  // namespace tov::sheets
