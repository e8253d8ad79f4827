// The summary tallies, second scoring group: the band pass with the
// contests' own multiplier rules, the blocks of extra multipliers, the
// group's score step and the contest formulas after the group.
#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/mults_once.h"
#include "logger/scoring/power_class.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/zone_country_qth.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/tally_lines.h"
#include "logger/sheets/writemenu.h"
#include "platform/text.h"

namespace tov::sheets {

using namespace tally;

namespace {

constexpr ContestSet kSecondGroup =
    "10 14 15 39 40 41 43 44 47 53 62 65 66 67 74 77 78 79 81 82 83 86 87 93 94 95 98 99 100 101 102 103 104 105 "
    "108 110 111 113 114 115 117 118 119 120 123 124 125 127 128 129 130 131 132 133 134 135 136 137 138 139 140 "
    "143 144 146 150 151 152 153 154 155 157 158 159 165 167 168 169 170 171 173 174 175 176 177 178 183 184 185 "
    "189 190 191 192 193 194 195 196 197 198 202 203 204 205 207 214 215 216 217 219 221 222 224 227 228 231 232 "
    "233 234 235 236 237 238 249 254 255 256 259 260 261 262 263 264 265 266 270 271";
constexpr ContestSet kWidth2 =
    "39 43 53 62 65 78 79 81 98 114 119 120 128 131 136 140 151 154 155 173 175 177 203 204 205 214 221 224 227 228 "
    "254 256";
constexpr ContestSet kOwnMarkColumn = "66 130 144 190 203 215";
constexpr ContestSet kSecondMark76 = "15 77 79 110 118 154 155 157 177 183 254";
// The first-seen codes from column 76, as the totals count them: the SSTV
// contest's "STV" codes, the others' W, VE, KL7 and KH6. (The St. Patrick's
// Day contest counts its W, VE, KL7 and KH6 from columns 81-83, below;
// its column 76 is the member number.)
constexpr ContestSet kFirstSeen = "125 143 228 231";
constexpr ContestSet kAreaBlock = "165 167 169 192 256 264";
constexpr ContestSet kCallAreaBlock = "119 120 193 214 221 249";
constexpr ContestSet kPowerTimesPoints = "103 108 117 143 146 173 178 191 207 217 263";
constexpr ContestSet kCountyFactorSum = "40 136 138 165 167 169 192 256 264";

bool isArea(std::string_view t) { return t == "W" || t == "VE" || t == "KL7" || t == "KH6"; }
bool isDigit(std::string_view s, std::size_t i) {
  return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}
const std::string_view lineAt(const State& st, int i) { return st.LogLines[static_cast<std::size_t>(i)]; }

}  // namespace

void Sheets::secondStage() {
  std::string ok;
  app.form<WriteMenu>().getSecWaveCN(ok);
  if (ok == "OK") {
    secondGroupTally();
    secondGroupScore();
  }
  secondAfterFormulas();
}

void Sheets::secondGroupTally() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  scoring::Scoring& sc = app.mod<scoring::Scoring>();
  sum.SumQsoPoints = 0;
  sum.SumMults = 0;
  sc.MarkBandsUsed();
  const int w = kWidth2.has(cn) ? 2 : cn == "259" ? 3 : (cn == "219" || cn == "271") ? 5 : 1;
  // The points of each line as the score reads them.
  const scoring::PointsField field = scoring::pointsField(cn);

  // A contest of zones, countries and W/VE QTHs counts each band's
  // multipliers from the lines' values, as the totals do.
  const bool byValue = scoring::kZoneCountryQthContests.has(cn);
  // Counted once in the contest: each multiplier on the band where the log
  // first has it (below), whatever marks an older log's lines carry.
  const bool once = scoring::kOncePerContest.has(cn);
  std::map<int, scoring::BandMults> values;
  // The band pass, bands 1 to 20.
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = lineAt(st, i);
    const int b = bandOf(st, l);
    if (b < 1 || b > 20) continue;
    const auto bi = static_cast<std::size_t>(b);
    int& mults = st.BandMults[bi];
    sum.SumBandPoints[bi] += whole(points(l, field, w));
    if (cn == "215" && marked(l, 67)) ++mults;
    ++st.BandQSOs[bi];
    if (byValue) mults += values[b].add(l);
    else if (!kOwnMarkColumn.has(cn) && !once && marked(l, 65)) mults += scoring::multKindWeight(cn, l);
    if ((cn == "203" && marked(l, 68)) || (cn == "144" && marked(l, 66)) || (cn == "190" && marked(l, 58))) ++mults;
    if ((cn == "114" || cn == "150") && marked(l, 81)) sum.SumIncludedMults += 1;
    if (kSecondMark76.has(cn) && marked(l, 76)) ++mults;
  }

  if (cn == "78") {
    Seen seen;
    for (int i = 3; i <= st.LastLogLine; ++i)
      if (seen.add(trimmedCols(lineAt(st, i), 76, 4))) ++sum.SumMults;
  }

  if (cn == "263") {
    // The Jamboree: a QSO without a bonus value scores 1, each distinct bonus
    // value scores once per band. Each band's row shows its points; the
    // contest counts no multiplier (the member number at 65 is no mark).
    sum.SumBandFactor.fill(0);
    sum.SumQsoPoints = 0;
    std::array<std::int64_t, 10> plain{};
    std::set<std::pair<std::string, int>> entries;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = lineAt(st, i);
      const int b = bandOf(st, l);
      if (b < 1 || b > 9) continue;
      const double v = value(l, 65, 5);
      if (v == 0)
        ++plain[static_cast<std::size_t>(b)];
      else if (entries.emplace(std::string(trimmedCols(l, 65, 5)), b).second)
        sum.SumBandFactor[static_cast<std::size_t>(b)] += whole(v);
    }
    for (std::size_t b = 1; b <= 9; ++b) {
      sum.SumBandPoints[b] = plain[b] + sum.SumBandFactor[b];
      st.BandMults[b] = 0;
      sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    }
    TallyScore = whole(static_cast<double>(sum.SumQsoPoints) * static_cast<double>(st.PowerMultiplier));
    return;
  }

  // Texts counted once, on the band where the log first has them.
  auto firstSeen = [&](auto textOf) {
    Seen seen;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = lineAt(st, i);
      std::string_view t;
      if (!textOf(l, t) || !seen.add(t)) continue;
      const int b = bandOf(st, l);
      if (b >= 1 && b <= 10) ++st.BandMults[static_cast<std::size_t>(b)];
    }
  };
  if (once)
    firstSeen([](std::string_view l, std::string_view& t) {
      t = trimmedCols(l, 58, 6);
      return !t.empty();
    });
  if (kFirstSeen.has(cn)) {
    const int width = cn == "228" ? 6 : 4;
    const bool stv = cn == "228";
    firstSeen([&](std::string_view l, std::string_view& t) {
      t = trimmedCols(l, 76, width);
      return stv ? t.substr(0, 3) == "STV" : isArea(t);
    });
  }
  const std::string& own = st.StationSetup[15];
  if (cn == "151" && (own == "UA" || own == "UA2" || own == "UA9")) {
    firstSeen([&](std::string_view l, std::string_view& t) {
      t = trimmedCols(l, 76, 4);
      return trimmedCols(l, 80, 1) == "-";
    });
  }

  // The HSC CW Contest's multipliers: the DXCC entities of each band, as
  // the score counts them.
  if (cn == "66") {
    const std::map<std::string, int> entities = scoring::dxccEntitiesByBand(app);
    for (std::size_t b = 1; b <= 20; ++b) {
      const auto e = entities.find(st.BandNames[b]);
      st.BandMults[b] = e == entities.end() ? 0 : e->second;
    }
  }

  for (std::size_t b = 1; b <= 20; ++b) {
    sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    sum.SumMults += st.BandMults[b];
  }

  if (cn == "265") {
    Seen seen;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view t = trimmedCols(lineAt(st, i), 81, 3);
      if (isArea(t) && seen.add(t)) ++sum.SumMults;
    }
  }

  // Distinct texts per band into SumBandFactor[b], over the lines `take` keeps.
  auto perBand = [&](int lastBand, auto take) {
    sum.SumBandFactor.fill(0);
    sc.MarkBandsUsed();
    std::array<Seen, 11> seen;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = lineAt(st, i);
      const int b = bandOf(st, l);
      if (b < 1 || b > lastBand) continue;
      std::string_view t;
      if (take(l, t) && seen[static_cast<std::size_t>(b)].add(t)) ++sum.SumBandFactor[static_cast<std::size_t>(b)];
    }
  };
  if (cn == "40")
    perBand(9, [](std::string_view l, std::string_view& t) {
      t = trimmedCols(l, 76, 2);
      return cols(l, 58, 2) == "YO";
    });
  // Ukrainian DX: the oblasts as the totals count them, the letters a
  // Ukrainian station sends (never another station's serial), none for a
  // Ukrainian own station.
  if (cn == "136") {
    const bool ownUR = st.StationSetup[kStationPrefix] == "UR";
    perBand(9, [&](std::string_view l, std::string_view& t) {
      t = trimmedCols(l, 53, 2);
      return !ownUR && !t.empty() && std::all_of(t.begin(), t.end(), text::isLetterChar);
    });
  }
  if (cn == "138") {
    sum.SumBandFactor.fill(0);
    Seen seen;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = lineAt(st, i);
      if (cols(l, 58, 2) == "YO" && seen.add(cols(l, 80, 2))) ++sum.SumBandFactor[2];
    }
  }
  // OK DX RTTY: the OK stations worked on each band (by a station outside
  // OK), as the totals count them.
  if (cn == "264") {
    const bool ownOK = st.StationSetup[kStationPrefix] == "OK";
    perBand(10, [&](std::string_view l, std::string_view& t) {
      t = cols(l, 27, 12);
      return !ownOK && cols(l, 58, 2) == "OK";
    });
  } else if (kAreaBlock.has(cn)) {
    const int width = cn == "256" ? 4 : (cn == "167" || cn == "169") ? 5 : cn == "192" ? 7 : 2;
    const bool noSerial = cn == "165" || cn == "167" || cn == "169" || cn == "256";
    perBand(10, [&](std::string_view l, std::string_view& t) {
      t = cols(l, 76, width);  // untrimmed
      if (cn == "192") return text::lcase(t.substr(0, 3)) == "cqc";
      return !(noSerial && isDigit(t, 0));
    });
  }
  if (kCallAreaBlock.has(cn)) {
    // One flag per country whose call areas the band holds; once in the
    // contest, on the band of the country's first call area in the log.
    std::array<std::array<bool, 6>, 11> flags{};
    std::array<bool, 6> inLog{};
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = lineAt(st, i);
      const int b = bandOf(st, l);
      if (b < 1 || b > 10) continue;
      const auto area = static_cast<std::size_t>(scoring::callAreaCountry(l, cn == "119"));
      if (area == 0 || (once && inLog[area])) continue;
      inLog[area] = true;
      flags[static_cast<std::size_t>(b)][area] = true;
    }
    for (std::size_t b = 1; b <= 10; ++b) {
      for (std::size_t g = 1; g <= 5; ++g) sum.SumBandExtraMults[b] += flags[b][g] ? 1 : 0;
      sum.SumMults += sum.SumBandExtraMults[b];
    }
  }
}

void Sheets::secondGroupScore() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  scoring::Scoring& sc = app.mod<scoring::Scoring>();
  const auto mp = [this] { return static_cast<double>(sum.SumMults) * static_cast<double>(sum.SumQsoPoints); };
  if (cn == "67") sum.SumMults = whole(static_cast<double>(sum.SumMults) + st.PowerMultiplier);
  if (cn == "105") {
    const std::string& cls = app.main().TXExch.text();
    if (cls == "VLP" || cls == "LP" || cls == "QRP") sum.SumMults *= 2;
  }
  if (cn == "263") {
    // The Jamboree's multiplier count stays 0: points times the multiplier.
    if (st.PowerMultiplier == 0) st.PowerMultiplier = 1;
    TallyScore = whole(static_cast<double>(sum.SumQsoPoints) * static_cast<double>(st.PowerMultiplier));
    return;
  }
  TallyScore = whole(mp());
  if (cn == "140") {
    const std::string& loc = app.main().LYear.text();
    sum.SumAddedMults = loc == "F" ? 3 : loc == "Y" ? 2 : loc == "H" ? 1 : 0;
    sum.SumLocationText = loc;
    TallyScore = whole(mp() * static_cast<double>(sum.SumAddedMults));
  }
  if (cn == "66" || cn == "205" || cn == "223") TallyScore = whole(sum.SumQsoPoints);
  if (cn == "124" || cn == "261" || cn == "271")
    TallyScore = whole(static_cast<double>(TallyScore) + static_cast<double>(st.BonusPoints));
  if (cn == "100") {
    if (text::val(sc.PowerMultiplierText) == 0) sc.PowerMultiplierText = "1";
    sum.SumAltScore = whole(mp() * scoring::typedPowerFactor(sc.PowerMultiplierText));
  }
  if (cn == "193" || cn == "249") {
    if (st.BonusPoints == 0) st.BonusPoints = 1;
    TallyScore = whole(mp() * scoring::continentFactor(app));
  }
  // The power-multiplier contests score points times multipliers times the
  // power multiplier, as the main window does.
  if (kPowerTimesPoints.has(cn) || cn == "101" || cn == "102") {
    if (st.PowerMultiplier == 0) st.PowerMultiplier = 1;
    TallyScore = whole(mp() * static_cast<double>(st.PowerMultiplier));
  }
}

void Sheets::secondAfterFormulas() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const auto mp = [this] { return static_cast<double>(sum.SumMults) * static_cast<double>(sum.SumQsoPoints); };
  const long q = std::max(0, st.LastLogLine - 2);
  if (cn == "10" || cn == "197") {
    sum.SumQsoPoints = static_cast<float>(q);
    TallyScore = q * sum.SumMults;
  }
  if (cn == "114" || cn == "150") {
    sum.SumMults = whole(static_cast<double>(sum.SumMults) + sum.SumIncludedMults);
    TallyScore = whole(mp());
  }
  if (cn == "82") {
    sum.SumBonusMult1 = 0;
    for (int i = 3; i <= st.LastLogLine; ++i)
      if (cols(lineAt(st, i), 58, 3) == "VP9") sum.SumBonusMult1 += 1;
    TallyScore = whole(sum.SumBonusMult1 * mp());
  }
  if (cn == "91" || cn == "97") {
    sum.SumQsoPoints = 0;
    app.mod<scoring::Scoring>().MarkBandsUsed();
    const int w = cn == "97" ? 3 : 1;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = lineAt(st, i);
      const int b = bandOf(st, l);
      if (b < 1 || b > 11) continue;
      sum.SumBandPoints[static_cast<std::size_t>(b)] += whole(value(l, 73, w));
      ++st.BandQSOs[static_cast<std::size_t>(b)];
    }
    for (std::size_t b = 1; b <= 11; ++b) sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    TallyScore = whole(sum.SumQsoPoints);
  }
  if (cn == "21") {
    generalBandTally();
    sum.SumMults = whole(static_cast<double>(sum.SumMults) + sum.SumBonusMult1 + sum.SumBonusMult2 + sum.SumBonusMult3);
    TallyScore = whole(mp());
  }
  if (kCountyFactorSum.has(cn)) {
    sum.SumAddedMults = 0;
    for (std::size_t b = 1; b <= 9; ++b) sum.SumAddedMults += sum.SumBandFactor[b];
    sum.SumMults += sum.SumAddedMults;
    TallyScore = whole(mp());
  }
  if (cn == "260") {
    sum.SumBandFactor.fill(0);
    app.mod<scoring::Scoring>().MarkBandsUsed();
    std::array<Seen, 10> seen;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = lineAt(st, i);
      const int b = bandOf(st, l);
      if (b < 1 || b > 9) continue;
      if (seen[static_cast<std::size_t>(b)].add(trimmedCols(l, 82, 2))) ++sum.SumBandFactor[static_cast<std::size_t>(b)];
    }
    for (std::size_t b = 1; b <= 9; ++b) sum.SumMults += sum.SumBandFactor[b];
    TallyScore = whole(mp() * static_cast<double>(st.PowerMultiplier));
  }
  if (cn == "17") {
    generalBandTally();
    TallyScore = whole(mp() * static_cast<double>(st.PowerMultiplier));
  }
}

}  // namespace tov::sheets

namespace tov {

void WriteMenu::getSecWaveCN(std::string& t) {
  if (sheets::kSecondGroup.has(app.st.ContestNumber)) t = "OK";
}

}  // namespace tov
