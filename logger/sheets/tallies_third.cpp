// The summary tallies, third scoring group: the general band tally, the
// contest formulas after the group, the common score step and the power
// class printed beside the category.
#include <algorithm>
#include <functional>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/scoring/category_bonus.h"
#include "logger/scoring/credited_mults.h"
#include "logger/scoring/power_class.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/tally_lines.h"
#include "logger/sheets/writemenu.h"

namespace tov::sheets {

using namespace tally;

namespace {

constexpr ContestSet kThirdGroup =
    "04 18 20 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 42 48 49 50 51 54 55 56 57 58 59 60 61 63 64 68 "
    "70 72 73 75 76 89 96 112 116 121 126 141 142 147 149 160 161 163 164 179 180 181 182 186 188 199 200 201 218 "
    "220 226 240 241 242 243 244 245 246 247 248 250 251 252 253 258 267 268";
constexpr ContestSet kNoBandMults = "141 142 147 226";

double P(const SumRecord& s) { return static_cast<double>(s.SumQsoPoints); }
double M(const SumRecord& s) { return static_cast<double>(s.SumMults); }

// One row of the common score step: the contests and the score it gives.
struct ScoreRow {
  ContestSet contests;
  std::function<bool(const State&)> when;  // empty: always
  std::function<double(Sheets&)> score;
};

const std::vector<ScoreRow>& commonRows() {
  using S = Sheets;
  static const std::vector<ScoreRow> rows = {
      {"30 33 38 55 60 121 144 186", {},
       [](S& s) {
         // Contest 60's bonus station counts beside the bonus points, as on
         // the main window.
         const double station = s.app.st.ContestNumber == "60" ? s.app.mod<scoring::Scoring>().BonusStationPoints : 0;
         return M(s.sum) * P(s.sum) + s.app.st.BonusPoints + station;
       }},
      {"47 92", {}, [](S& s) { return M(s.sum) * P(s.sum); }},
      {"125", [](const State& st) { return text::endsWith(st.ContestName, "PSKFEST"); },
       [](S& s) { return (M(s.sum) + s.app.st.BonusPoints) * P(s.sum); }},
      {"135 145 166 167 169 192 202", {}, [](S& s) { return M(s.sum) * P(s.sum); }},
      {"130 134 245 259", {}, [](S& s) { return P(s.sum); }},
      {"36", {}, [](S& s) { return M(s.sum) * P(s.sum) + s.app.mod<scoring::Scoring>().BonusStationPoints; }},
      {"28", {},
       [](S& s) {
         const scoring::Scoring& sc = s.app.mod<scoring::Scoring>();
         return (M(s.sum) + sc.AddedBonusPoints) * P(s.sum) + sc.HQBonusPoints + sc.MobileBonus;
       }},
      {"201", {},
       [](S& s) {
         float& pm = s.app.st.PowerMultiplier;
         if (pm == 0) pm = 1;
         return M(s.sum) * P(s.sum) * scoring::scoreFactor(s.app.st) + s.app.mod<scoring::Scoring>().MobileBonus;
       }},
      {"74 194", {}, [](S& s) { return (M(s.sum) + s.app.st.BonusPoints) * P(s.sum); }},
      {"52 248", {}, [](S& s) { return (M(s.sum) + scoring::hostCountryBands(s.app.st)) * P(s.sum); }},
      {"53", {}, [](S& s) { return (M(s.sum) + s.app.st.BonusPoints) * P(s.sum); }},
      {"83 88 123 141 142 147 255", {}, [](S& s) { return P(s.sum); }},
      // HA DX: the points times one where no Hungarian station was worked.
      {"86", {}, [](S& s) { return P(s.sum) * std::max<double>(M(s.sum), 1); }},
      {"60 71 111 158 163 244", {},
       [](S& s) {
         const double station = s.app.st.ContestNumber == "60" ? s.app.mod<scoring::Scoring>().BonusStationPoints : 0;
         return M(s.sum) * P(s.sum) + s.app.st.BonusPoints + station;
       }},
      {"229 232 270", {}, [](S& s) { return M(s.sum) * P(s.sum) + s.app.st.PowerMultiplier; }},
      {"56 73 235", {}, [](S& s) { return M(s.sum) * P(s.sum) * scoring::scoreFactor(s.app.st); }},
      // The power class's factor where the station data's letter gives it.
      {"127 95 18", {}, [](S& s) { return M(s.sum) * P(s.sum) * scoring::scoreFactor(s.app.st); }},
      // The category factor and the log's bonus points, as the score takes them.
      {"65", {},
       [](S& s) {
         const State& st = s.app.st;
         return M(s.sum) * P(s.sum) * scoring::scoreFactor(st) * scoring::categoryFactor(st) +
                static_cast<double>(scoring::logBonusPoints(st));
       }},
      {"69", {},
       [](S& s) {
         // No score yet: the points of columns 73-77.
         const State& st = s.app.st;
         for (int i = 3; i <= st.LastLogLine; ++i)
           s.sum.SumQsoPoints += static_cast<float>(value(st.LogLines[static_cast<std::size_t>(i)], 73, 5));
         return static_cast<double>(s.TallyScore);
       }},
      {"112", {}, [](S& s) { return P(s.sum); }},
      {"226", {}, [](S& s) { return P(s.sum) + s.app.st.BonusPoints; }},
      {"57 69", {},
       [](S& s) {
         s.sum.SumMults = 0;
         return P(s.sum);
       }},
  };
  return rows;
}

// The power-class texts: the text of the column Always and of the letters
// A, B, C, E and Q; nullptr keeps the row's Always text.
struct PowerClassRow {
  ContestSet contests;  // empty: every contest
  const char* always;
  const char* a;
  const char* b;
  const char* c;
  const char* e;
  const char* q;
};
const PowerClassRow kPowerClass[] = {
    {{}, "", "-LP", "-HP", nullptr, nullptr, "-QRP"},
    {"148", "", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"100 101 103 117 146", " >5W output D", " 55mW - <250mW output A", " 0.25W-1W output B", " 1-5W output C",
     " <55mW output E", nullptr},
    {"102", " >10W output", " 100- <500mW output", " 0.50-2W output", " 2-10W output", " <100mW output", nullptr},
    {"173 217", " >5W output", " 55- <250mW output", " 0.25-1W output", " 1-5W output", " <55mW output", nullptr},
    {"108", " >10W output", " <=500mW output", " 0.5-2W output", " 2-10W output", nullptr, nullptr},
    {"143", " 100W max output", " 5W max output", " 50W max output", nullptr, nullptr, nullptr},
    {"104", " <=5W output", nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

void Sheets::thirdStage() {
  State& st = app.st;
  std::string ok;
  app.form<WriteMenu>().getThirdWaveCN(ok);
  if (ok == "OK") {
    generalBandTally();
    if (st.ContestNumber == "72") {
      st.BandMults[1] = static_cast<int>(whole(scoring::scoreFactor(st)));
      sum.SumMults = whole(scoring::scoreFactor(st));
    }
    TallyScore = whole(M(sum) * P(sum));
  }
  thirdAfterFormulas();
}

void Sheets::generalBandTally() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  sum.SumQsoPoints = 0;
  sum.SumDxNoteMults = 0;
  sum.SumMults = 0;
  int w = 3;
  if (cn == "226" || cn == "245") {
    w = 6;
    st.BonusPoints = 0;
  } else if (ContestSet("55 179 181 182").has(cn)) {
    w = 2;
  } else if (ContestSet("54 142 180 188 200 247").has(cn)) {
    w = 1;
  } else if (cn == "141" || cn == "147") {
    w = 6;
  }
  const scoring::PointsField field = scoring::pointsField(cn);
  app.mod<scoring::Scoring>().MarkBandsUsed();
  // The marks the totals count (once in the log where the contest counts so).
  const std::vector<bool> counted = scoring::marksCountedOnce(app);
  bool anyBand = false;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    const int b = bandOf(st, l);
    if (b < 1 || b > 20) continue;
    anyBand = true;
    const auto bi = static_cast<std::size_t>(b);
    sum.SumBandPoints[bi] += whole(points(l, field, w));
    if (marked(l, 65) && counted[static_cast<std::size_t>(i)]) {
      if (!kNoBandMults.has(cn)) ++st.BandMults[bi];
      if (cn == "75" && cols(l, 58, 1) == "*") sum.SumDxNoteMults += 1;
      if (cn == "226") st.BonusPoints += 500;
    }
    ++st.BandQSOs[bi];
  }
  // The mode flags look at every line once a band 1 to 20 occurs.
  if (anyBand)
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view mode = cols(st.LogLines[static_cast<std::size_t>(i)], 7, 2);
      if (mode == "CW") sum.SumCwFlag = 1;
      if (mode == "PH") sum.SumPhFlag = 1;
    }
  // The total counts each band's multipliers by the contest's band weight,
  // and those the rules credit the own station with, as the score does.
  for (std::size_t b = 1; b <= 20; ++b) {
    sum.SumQsoPoints += static_cast<float>(sum.SumBandPoints[b]);
    sum.SumMults += st.BandMults[b] * scoring::bandMultWeight(cn, st.BandNames[b]);
  }
  sum.SumMults += scoring::creditedMults(st);
}

void Sheets::thirdAfterFormulas() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const double q = std::max(0, st.LastLogLine - 2);
  if (cn == "200") TallyScore = whole(q * M(sum) * st.BonusPoints);
  if (cn == "251") TallyScore = whole(q * P(sum));
  if (cn == "199") TallyScore = whole(q + st.BonusPoints);
  if (cn == "33") {
    sum.SumPowerFactor = scoring::scoreFactor(st);
    sum.SumQsoPoints = static_cast<float>(P(sum) * sum.SumPowerFactor);
  }
  if (cn == "23" || cn == "218") TallyScore = whole(M(sum) * P(sum) * scoring::scoreFactor(st));
  if (cn == "41") TallyScore = whole((M(sum) + scoring::swissMults(st)) * P(sum));
  if (cn == "25" || cn == "54") {
    sum.SumPowerFactor = scoring::scoreFactor(st);
    sum.SumQsoPoints = static_cast<float>(P(sum) * sum.SumPowerFactor);
    TallyScore = whole(M(sum) * P(sum) + st.BonusPoints);
  }
  sum.SumModeText = sum.SumCwFlag == 1 && sum.SumPhFlag == 1 ? " MIX"
                    : sum.SumPhFlag == 1                      ? " SSB"
                    : sum.SumCwFlag == 1                      ? " CW"
                                                              : "";
  if (cn == "75") {
    const double factor = sum.SumDxNoteMults != 0 ? sum.SumDxNoteMults : 1;
    TallyScore = whole(P(sum) * (M(sum) - sum.SumDxNoteMults) * factor + st.BonusPoints);
  }
}

void Sheets::commonScoreStep() {
  const State& st = app.st;
  for (const ScoreRow& r : commonRows())
    if (r.contests.has(st.ContestNumber) && (!r.when || r.when(st))) TallyScore = whole(r.score(*this));
}

void Sheets::powerClassText() {
  const State& st = app.st;
  // The class the score is of: where the contest's rules weight the score
  // by power, the class whose factor the score takes (Field Day's 5 from the
  // bonus window is QRP), else the station data's letter.
  const std::string letter = scoring::scoredPower(st).letter;
  for (const PowerClassRow& r : kPowerClass) {
    if (!r.contests.empty() && !r.contests.has(st.ContestNumber)) continue;
    const char* cell = letter == "A"   ? r.a
                       : letter == "B" ? r.b
                       : letter == "C" ? r.c
                       : letter == "E" ? r.e
                       : letter == "Q" ? r.q
                                       : nullptr;
    sum.SumPowerClassText = cell ? cell : r.always;
  }
}

}  // namespace tov::sheets

namespace tov {

void WriteMenu::getThirdWaveCN(std::string& t) {
  if (sheets::kThirdGroup.has(app.st.ContestNumber)) t = "OK";
}

}  // namespace tov
