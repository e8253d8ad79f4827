// The totals recomputation: one pass over the log in memory that counts the
// points, multipliers and QSOs the contest scores, then three score stages
// that turn them into the claimed score and the totals captions of the main
// window. Nothing is kept incrementally: every call starts from zero.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <exception>
#include <map>
#include <set>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/category_bonus.h"
#include "logger/scoring/credited_mults.h"
#include "logger/scoring/helvetia.h"
#include "logger/scoring/power_class.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/writemenu.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::scoring {

namespace {

using Line = std::string_view;

// Mid(c, w) of a line without a copy ("" past its end).
std::string_view mid(Line l, int c, int w) {
  const auto from = static_cast<std::size_t>(c - 1);
  if (from >= l.size()) return {};
  return l.substr(from, static_cast<std::size_t>(w));
}
std::string_view trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
// Column c holds a character other than a blank: a line that ends before
// the column carries no mark there.
bool nonBlank(Line l, int c) {
  const std::string_view s = mid(l, c, 1);
  return !s.empty() && s != " ";
}
// The band of a line: columns 1-5 without surrounding blanks.
std::string_view bandOf(Line l) { return trimmed(mid(l, 1, 5)); }

// A result stored into a 32-bit integer: rounded, a half to the even
// neighbour; beyond the range the step fails and is skipped.
long whole(double v) { return text::cLng(v); }

// Runs one step; a step that fails is skipped and the next one runs.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// helpers of the tallies

bool DistinctValues::add(std::string_view value) {
  const std::string_view v = trimmed(value);
  if (v.empty()) return false;
  if (!seen_.emplace(v).second) return false;
  ++count_;
  return true;
}

double fieldNumber(std::string_view field) {
  // Whole numbers (what the points fields hold) are read directly; a field
  // with a decimal point goes through the library conversion.
  bool neg = false, any = false, started = false;
  double whole = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == ' ') continue;
    if (!started && (c == '+' || c == '-')) {
      started = true;
      neg = c == '-';
      continue;
    }
    started = true;
    if (c >= '0' && c <= '9') {
      whole = whole * 10 + (c - '0');
      any = true;
      continue;
    }
    if (c == '.') {
      std::string s;
      for (char d : field)
        if (d != ' ') s += d;
      std::size_t n = 0;
      if (n < s.size() && (s[n] == '+' || s[n] == '-')) ++n;
      while (n < s.size() && (std::isdigit(static_cast<unsigned char>(s[n])) || s[n] == '.')) ++n;
      return text::val(s.substr(0, n));
    }
    break;
  }
  if (!any) return 0;
  return neg ? -whole : whole;
}

std::string withThousands(long value, char sep) {
  const bool neg = value < 0;
  std::string digits = std::to_string(neg ? -static_cast<long long>(value) : static_cast<long long>(value));
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return neg ? "-" + out : out;
}

namespace {
std::string withDecimal(std::string s, char dec) {
  std::replace(s.begin(), s.end(), '.', dec);
  return s;
}
}  // namespace

std::string singleText(float value, char dec) { return withDecimal(text::formatSingle(value), dec); }

std::string doubleText(double value, char dec) { return withDecimal(text::formatNumber(value), dec); }

// The same in every desktop language: the captions, the sheets and the
// files that carry a score read alike whatever language the desktop speaks.
char scoreThousandsSeparator() { return ','; }
char scoreDecimalSeparator() { return '.'; }

FieldDayBonus readFieldDayBonus(const std::vector<std::string>& fileItems) {
  FieldDayBonus out;
  out.present = !fileItems.empty();
  for (std::size_t i = 0; i < fileItems.size() && i < 13; ++i) out.items[i + 1] = fileItems[i];
  return out;
}

FieldDayBonus loadFieldDayBonus(const std::filesystem::path& file) {
  files::touch(file);
  return readFieldDayBonus(files::readItems(file));
}

// ---------------------------------------------------------------------------
// the band and mode counters

void Scoring::MarkBandsUsed() {
  State& st = app.st;
  auto& present = app.mod<entry::Entry>().BandsPresent;
  for (int b = 1; b <= 25; ++b) present[b] = 0;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[i];
    std::string_view band = mid(l, 1, 5);
    band = band.substr(0, band.find_last_not_of(' ') + 1);
    if (band.find_first_not_of(' ') == std::string_view::npos) continue;  // no band: marks nothing
    for (int b = 1; b <= 25; ++b)
      if (st.BandNames[b] == band) {
        present[b] = 1;
        break;
      }
  }
}

void Scoring::CountBandModes(float& pairCount) {
  State& st = app.st;
  for (int b = 1; b <= 20; ++b) st.BandMults[b] = BandPoints[b] = st.BandQSOs[b] = 0;
  std::set<std::pair<std::string, std::string>> pairs;
  MarkBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  for (int b = 1; b <= 20; ++b) {
    if (present[b] != 1) continue;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = st.LogLines[i];
      if (bandOf(l) != st.BandNames[b]) continue;
      ++st.BandQSOs[b];
      ++BandPoints[b];
      if (pairs.emplace(st.BandNames[b], std::string(trimmed(mid(l, 7, 3)))).second) {
        ++st.BandMults[b];
        pairCount += 1;
      }
    }
  }
}

void Scoring::CountPSKMults() {
  // Inside a recomputation no event may run: a band change or a save handled
  // here would start a second recomputation half-way through this one.
  if (!inTotals_) app.p.doEvents();
  const int count = PSKMultCount();
  State& st = app.st;
  if (st.BandIndex < 0 || st.BandIndex >= kBandSlots) return;
  st.BandMults[st.BandIndex] += count;
}

int Scoring::PSKMultCount() const {
  static constexpr std::array<std::string_view, 5> kModes = {"B31", "Q31", "B63", "Q63", "B12"};
  static constexpr std::array<std::string_view, 4> kAreas = {"W", "VE", "KH6", "KL7"};
  std::array<int, 5> counts{};
  std::array<std::array<bool, 4>, 5> seen{};
  const State& st = app.st;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[i];
    if (!text::iequals(mid(l, 65, 4), "mult")) continue;
    const std::string_view mode = mid(l, 7, 3);
    for (std::size_t m = 0; m < kModes.size(); ++m) {
      if (mode != kModes[m]) continue;
      ++counts[m];
      const std::string_view area = trimmed(mid(l, 76, 4));
      for (std::size_t a = 0; a < kAreas.size(); ++a)
        if (area == kAreas[a] && !seen[m][a]) {
          seen[m][a] = true;
          ++counts[m];
        }
    }
  }
  int total = 0;
  for (int c : counts) total += c;
  return total;
}

// ---------------------------------------------------------------------------
// the frame

namespace {

// A row of the dispatch: the contests (and numeric ranges) it takes and the
// tally branch it runs. The first row that takes the contest decides.
struct DispatchRow {
  const char* name;
  ContestSet contests;
  std::array<std::pair<int, int>, 2> ranges{};  // numeric ranges, both ends included
  Stage (Scoring::*branch)();
};

const std::array<DispatchRow, 10> kDispatch = {{
    {"microwave band tally", "71", {}, &Scoring::MicrowaveTally},
    {"single-band branch", "202 145 135 166", {}, &Scoring::SingleBandTally},
    {"no tally", "69", {}, &Scoring::NoTally},
    {"two-class branch", "45", {}, &Scoring::TwoClassTally},
    {"band-mode branch", "229", {}, &Scoring::BandModeTally},
    {"member-number branch", "263", {}, &Scoring::MemberNumberTally},
    {"first-list tallies",
     "05 07 148 13 17 46 219 52 70 75 78 80 196 237 178 81 84 91 106 122 209", {}, &Scoring::FirstListTallies},
    {"second-list tallies",
     "183 114 115 110 15 77 79 150 177 228 231 233 254 18 151 152 153 154 155 157 189 125 143 265", {},
     &Scoring::SecondListTallies},
    {"per-band branch", "136 118 119 120 47 92 193 249 214 221", {}, &Scoring::PerBandTally},
    {"listed tally",
     "43 44 49 50 160 181 194 51 64 138 158 165 192 200 219 264 65 67 68 74 133 144 167 169 202 139 256 271 93 94 "
     "95 127 131 159 179 201 207 218 260",
     {{{23, 41}, {53, 62}}}, &Scoring::ListedTally},
}};

bool takes(const DispatchRow& row, const std::string& cn) {
  if (row.contests.has(cn)) return true;
  const double n = text::val(cn);
  for (const auto& [lo, hi] : row.ranges)
    if (lo != 0 && n >= lo && n <= hi) return true;
  return false;
}

}  // namespace

void Scoring::GetQTotals() {
  if (inTotals_) return;  // never entered twice
  inTotals_ = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{inTotals_};

  State& st = app.st;
  {
    // The distinct-value list keeps its room from one call to the next.
    DistinctValues list = std::move(T.distinct);
    T = Tallies{};
    T.distinct = std::move(list);
    T.distinct.clear();
  }
  T.fieldWidth = 1;

  if (st.ContestNumber == "239") {
    // The QSOs of each band, from the log's lines.
    for (int b = 0; b <= 25; ++b) st.BandQSOs[b] = 0;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view band = bandOf(st.LogLines[static_cast<std::size_t>(i)]);
      for (int b = 1; b <= 25; ++b)
        if (st.BandNames[b] == band) {
          ++st.BandQSOs[b];
          break;
        }
    }
    step([&] {
      int arg = 1;
      app.form<WriteMenu>().CN_CQWE(arg);
    });
    return;
  }

  // The reset. Every slot 0 .. 25 of the band counts is cleared: the bands
  // "70" and "60m" stand in slots 24 and 25 and would otherwise grow with
  // every recomputation.
  st.DXBoxCount = 0;
  BonusStationPoints = 0;
  st.ClaimedScore = std::to_string(0);
  step([&] { app.main().lblScore.setCaption("0"); });
  for (int b = 0; b <= 25; ++b) st.BandQSOs[b] = st.BandMults[b] = 0;

  Stage (Scoring::*branch)() = &Scoring::DefaultTally;
  for (const DispatchRow& row : kDispatch)
    if (takes(row, st.ContestNumber)) {
      branch = row.branch;
      break;
    }
  Stage next = Stage::First;
  step([&] { next = (this->*branch)(); });
  RunScoreStages(next);
}

void Scoring::ShowEmptyLogTotals() {
  app.st.ClaimedScore = std::string("0");
  MainForm& m = app.main();
  for (plat::Label* box : {&m.QQSOs, &m.QMults, &m.Label15, &m.lblTMults, &m.lblScore}) box->setCaption("0");
}

void Scoring::RunScoreStages(Stage from) {
  if (from == Stage::Done) return;
  if (from == Stage::First) FirstScoreStage();
  if (!T.jumpToThird && from != Stage::Third) SecondScoreStage();
  ThirdScoreStage();
  app.st.ClaimedScore = std::to_string(T.claimed);
}

// ---------------------------------------------------------------------------
// the tally branches of this module

namespace {

inline bool isBand(const State& st, std::string_view band, int b) {
  return b >= 0 && b < kBandSlots && st.BandNames[b] == band;
}

struct PointsRow {
  const char* name;
  ContestSet contests;
  int col;    // 0: no points
  int width;  // 0: the field width
};
const std::array<PointsRow, 5> kDefaultPoints = {{
    {"one digit at column 73", "66 123 130 134 142 255", 73, 1},
    {"six digits at column 73", "141 147", 73, 6},
    {"one digit at column 86", "230", 86, 1},
    {"one digit at column 76", "215", 76, 1},
    {"no points", "267", 0, 0},
}};

struct MultRow {
  const char* name;
  ContestSet contests;
  int col;
  int bonus;  // >0: adds this to BonusPoints instead of a multiplier
};
const std::array<MultRow, 3> kDefaultMults = {{
    {"second mark at column 68", "203", 68, 0},
    {"second mark at column 67", "215", 67, 0},
    {"bonus of 500 at column 68", "226", 68, 500},
}};
constexpr ContestSet kNoMultTally = "66 123 130 134 141 142 147 230 255 267";
constexpr ContestSet kNoBandMults = "66 123 130 141 142 147 230 255";

}  // namespace

Stage Scoring::DefaultTally() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  if (cn == "226") st.BonusPoints = 0;
  const PointsField field = pointsField(cn);
  T.fieldWidth = field.width;
  const int pCol = field.width ? field.col : 0, pWidth = field.width;
  const bool countMults = !kNoMultTally.has(cn);
  int mCol = 65, mBonus = 0;
  for (const MultRow& r : kDefaultMults)
    if (r.contests.has(cn)) {
      mCol = r.col;
      mBonus = r.bonus;
      break;
    }
  const bool paSections = cn == "06" && st.StationSetup[kStationState] == "PA";
  const bool bandMults = !kNoBandMults.has(cn);
  const int bi = st.BandIndex;
  auto& pa = app.mod<PABonus>();

  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[i];
    const std::string_view county = mid(l, 58, 3);
    if (county == "ASH") T.county[1] = 1;
    else if (county == "LAK") T.county[2] = 1;
    else if (county == "FRA") T.county[3] = 1;
    if (pCol) T.points += fieldNumber(mid(l, pCol, pWidth));
    if (countMults && nonBlank(l, mCol)) {
      if (mBonus) st.BonusPoints += static_cast<float>(mBonus);
      else T.mults += static_cast<float>(multKindWeight(cn, l));
    }
    if (paSections) {
      const std::string_view section = mid(l, 78, 3);
      if (section == "EPA") pa.EPAWorked = 1;
      if (section == "WPA") pa.WPAWorked = 1;
    }
    if (isBand(st, bandOf(l), bi)) {
      ++st.BandQSOs[bi];
      if (bandMults && nonBlank(l, 65)) st.BandMults[bi] += multKindWeight(cn, l);
    }
  }
  return Stage::First;
}

namespace {
// The contests whose points field is two wide (a QSO may score 10 or more:
// 41's Swiss station, 256's Ukrainian station).
constexpr ContestSet kWidthTwo = "31 39 41 43 53 55 57 62 64 65 68 131 179 181 256";
constexpr ContestSet kDXBoxCount = "25 29 30 36 54";

// What follows the listed tally's loop.
struct AfterListedRow {
  const char* name;
  ContestSet contests;
  void (Scoring::*count)();  // nullptr: none
  Stage next;
};
const std::array<AfterListedRow, 5> kAfterListed = {{
    {"straight to the second stage", "23 218", nullptr, Stage::Second},
    {"YO county count", "40", &Scoring::YOCountyCount, Stage::Second},
    {"member-code count", "260", &Scoring::MemberCodeCount, Stage::Second},
    {"distinct-code group", "165 167 169 192 256 264", &Scoring::DistinctCodeGroup, Stage::Second},
    {"YO count of the whole log", "138", &Scoring::YOCountWholeLog, Stage::Second},
}};

// Multipliers weighted by the band they were worked on: each marked line
// counts its band's weight, a band not named counts 1. The WAE DX contest
// counts a multiplier four times on 80 m, three times on 40 m and twice on
// 20, 15 and 10 m.
struct BandWeightRow {
  const char* name;
  ContestSet contests;
  std::array<std::pair<const char*, int>, 5> weights;
};
const std::array<BandWeightRow, 1> kMultWeights = {{
    {"WAE band weights", "200", {{{"80m", 4}, {"40m", 3}, {"20m", 2}, {"15m", 2}, {"10m", 2}}}},
}};

// Multiplier points by the kind of multiplier a marked line holds. The
// Portugal Day Contest counts a Portuguese district (an Azores or Madeira
// county), the exchange starred in column 58, 5 and a DXCC country 1 (the
// REP's rules, http://www.on4ya.be/?page_id=23677&view=topic&id=95&part=1).
struct MultKindRow {
  const char* name;
  ContestSet contests;
  bool (*holds)(std::string_view line);
  int weight;
};
constexpr MultKindRow kMultKinds[] = {
    {"Portuguese district 5", "98", [](std::string_view l) { return mid(l, 58, 1) == "*"; }, 5},
};
}  // namespace

int multKindWeight(std::string_view contest, std::string_view line) {
  for (const MultKindRow& r : kMultKinds)
    if (r.contests.has(contest) && r.holds(line)) return r.weight;
  return 1;
}

namespace {
// The host countries counted once per band beside their districts: the
// contests, the prefix the summary names, and the call prefixes of the
// country (a call that begins with one, or that ends in "/" and one).
// YU DX: DXCC countries and counties per band, Serbia among the countries
// (https://www.on4ya.be/yu-dx-contest-cwssb-8040201510/). UN DX: "Each KDA
// district once per band, Each DXCC country once per band"; Kazakhstan's
// calls are UN to UQ (http://undxc.kz/rules-eng/, 2021).
struct HostCountryRow {
  ContestSet contests;
  const char* name;
  std::array<const char*, 4> prefixes;
};
constexpr HostCountryRow kHostCountries[] = {
    {"52", "YU", {"YU", "YT", nullptr, nullptr}},
    {"248", "UN", {"UN", "UO", "UP", "UQ"}},
};
const HostCountryRow* hostCountryOf(std::string_view contest) {
  for (const HostCountryRow& r : kHostCountries)
    if (r.contests.has(contest)) return &r;
  return nullptr;
}
bool ofHostCountry(const HostCountryRow& r, std::string_view call) {
  for (const char* p : r.prefixes) {
    if (!p) break;
    if (call.substr(0, 2) == p || text::endsWith(call, std::string("/") + p)) return true;
  }
  return false;
}
}  // namespace

int hostCountryBands(const State& st) {
  const HostCountryRow* r = hostCountryOf(st.ContestNumber);
  if (!r) return 0;
  std::set<std::string_view> bands, logged;
  for (int i = 3; i <= st.LastLogLine && i < static_cast<int>(st.LogLines.size()); ++i) {
    const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
    if (ofHostCountry(*r, trimmed(mid(l, 27, 12)))) bands.insert(bandOf(l));
    if (trimmed(mid(l, 58, 6)) == r->name) logged.insert(bandOf(l));
  }
  int n = 0;
  for (std::string_view b : bands) n += logged.count(b) ? 0 : 1;
  return n;
}

std::string hostCountryName(std::string_view contest) {
  const HostCountryRow* r = hostCountryOf(contest);
  return r ? r->name : "";
}

long fieldDayScore(App& app, double points) {
  State& state = app.st;
  const FieldDayBonus fd = loadFieldDayBonus(app.dataFile("FD_bonus.ini"));
  if (fd.present) state.PowerMultiplier = static_cast<float>(text::val(fd.items[1]));
  if (state.PowerMultiplier == 0) state.PowerMultiplier = 1;
  // Without the bonus window's Power box the station data's power letter
  // gives the factor.
  long claimed = whole(points * static_cast<double>(scoreFactor(state)));
  // A missing item or one that is no number adds 0.
  auto group = [&](std::initializer_list<int> items) {
    double sum = static_cast<double>(claimed);
    if (fd.present)
      for (int i : items) sum += text::val(fd.items[static_cast<std::size_t>(i)]);
    claimed = whole(sum);
  };
  group({2, 3, 4, 5, 10, 12});
  group({6, 7, 8, 9, 11, 13});
  return claimed;
}

int continentsWorked(App& app, std::size_t cap) {
  const State& state = app.st;
  lookup::Lookup::LoggedCountries countries = app.mod<lookup::Lookup>().loggedCountries();
  std::set<std::string_view> continents;
  for (int i = 3; i <= state.LastLogLine && continents.size() < cap; ++i) {
    const std::string& continent = countries.continent(i);
    if (!continent.empty()) continents.insert(continent);
  }
  return static_cast<int>(continents.size());
}

double continentFactor(App& app) {
  const float entered = app.st.BonusPoints;
  return std::max(entered == 0 ? 1.0 : static_cast<double>(entered), static_cast<double>(continentsWorked(app, 6)));
}

std::map<std::string, int> dxccEntitiesByBand(App& app) {
  const State& state = app.st;
  lookup::Lookup::LoggedCountries countries = app.mod<lookup::Lookup>().loggedCountries();
  // The entities seen on each band, by the band's text.
  std::map<std::string_view, std::set<std::string_view>> seen;
  std::map<std::string, int> counts;
  for (int i = 3; i <= state.LastLogLine && i < static_cast<int>(state.LogLines.size()); ++i) {
    const std::string_view l = state.LogLines[static_cast<std::size_t>(i)];
    const std::string& entity = countries.entity(i);
    if (entity.empty()) continue;
    if (seen[bandOf(l)].insert(entity).second) ++counts[std::string(bandOf(l))];
  }
  return counts;
}

float swissMults(const State& state) {
  if (state.StationSetup[kStationPrefix] == "HB") return state.PowerMultiplier;
  std::set<std::string_view> bands;
  for (int i = 3; i <= state.LastLogLine && i < static_cast<int>(state.LogLines.size()); ++i) {
    const std::string_view l = state.LogLines[static_cast<std::size_t>(i)];
    if (isSwissCall(trimmed(mid(l, 27, 12)))) bands.insert(bandOf(l));
  }
  return static_cast<float>(bands.size());
}

int bandMultWeight(std::string_view contest, std::string_view band) {
  for (const BandWeightRow& r : kMultWeights) {
    if (!r.contests.has(std::string(contest))) continue;
    for (const auto& [b, w] : r.weights)
      if (band == b) return w;
  }
  return 1;
}

Stage Scoring::ListedTally() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  T.distinct.clear();
  const PointsField field = pointsField(cn);
  T.fieldWidth = field.width;

  // The bonus station of 36 or 60 (a setting; an empty one matches no call).
  std::string bonusStation;
  if (cn == "36" || cn == "60") {
    step([&] {
      const auto& s = app.mod<lookup::Lookup>().settings();
      bonusStation = cn == "36" ? s.bonusStation36 : s.bonusStation60;
    });
  }
  const bool dxBox = kDXBoxCount.has(cn);
  const int pCol = field.col;
  const int pWidth = field.width;
  const int mCol = cn == "144" ? 66 : 65;
  const int bi = st.BandIndex;

  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[i];
    if (!bonusStation.empty() && trimmed(mid(l, 27, 12)) == bonusStation) BonusStationPoints = 100;
    if (dxBox && !trimmed(mid(l, 76, 1)).empty()) ++st.DXBoxCount;
    T.points += fieldNumber(mid(l, pCol, pWidth));
    const bool mark = nonBlank(l, mCol);
    if (mark) T.mults += static_cast<float>(bandMultWeight(cn, bandOf(l)));
    if (isBand(st, bandOf(l), bi)) {
      ++st.BandQSOs[bi];
      if (mark) ++st.BandMults[bi];
    }
  }

  if (cn == "67") {
    T.mults += st.PowerMultiplier;
    return Stage::First;
  }
  for (const AfterListedRow& r : kAfterListed)
    if (r.contests.has(cn)) {
      if (r.count) step([&] { (this->*r.count)(); });
      return r.next;
    }
  return Stage::First;
}

PointsField pointsField(const std::string& cn) {
  Stage (Scoring::*branch)() = &Scoring::DefaultTally;
  for (const DispatchRow& row : kDispatch)
    if (takes(row, cn)) {
      branch = row.branch;
      break;
    }
  if (branch == &Scoring::DefaultTally) {
    for (const PointsRow& r : kDefaultPoints)
      if (r.contests.has(cn)) return {r.col, r.col ? r.width : 0};
    return {73, cn == "226" || cn == "245" ? 6 : 3};
  }
  // Contest 139 keeps its points one column before the others.
  if (branch == &Scoring::ListedTally)
    return cn == "139" ? PointsField{72, 1} : PointsField{73, kWidthTwo.has(cn) ? 2 : cn == "271" ? 5 : 1};
  if (branch == &Scoring::FirstListTallies) return {73, firstListPointsWidth(cn)};
  if (branch == &Scoring::SecondListTallies) return {secondListPointsColumn(cn), secondListPointsWidth(cn)};
  if (branch == &Scoring::PerBandTally) return {73, 2};
  if (branch == &Scoring::SingleBandTally) return cn == "145" || cn == "166" ? PointsField{73, 1} : PointsField{73, 0};
  return {73, 0};
}

Stage Scoring::SingleBandTally() {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  T.distinct.clear();
  const int width = cn == "145" ? 5 : 3;
  const bool points = cn == "145" || cn == "166";
  T.secondMults = 0;
  T.mults = 0;
  T.distinct.restart();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[i];
    if (points) T.points += fieldNumber(mid(l, 73, 1));
    if (nonBlank(l, 65)) T.mults += 1;
    if (nonBlank(l, 80) && T.distinct.add(mid(l, 80, width))) T.secondMults += 1;
  }
  const int bi = st.BandIndex;
  if (bi >= 0 && bi < kBandSlots) {
    st.BandQSOs[bi] = st.LastLogLine - 2;
    st.BandMults[bi] = static_cast<int>(text::roundHalfEven(T.mults));
  }
  T.mults += T.secondMults;
  return Stage::Second;
}

Stage Scoring::TwoClassTally() {
  State& st = app.st;
  double class2Points = 0;
  float class2Mults = 0;
  const int bi = st.BandIndex;
  const bool slot = bi >= 0 && bi < kBandSlots;
  for (int i = 3; i <= st.LastLogLine; ++i) {
    const std::string_view l = st.LogLines[i];
    const std::string_view cls = mid(l, 73, 1);
    const bool mark = nonBlank(l, 65);
    if (cls == "1") {
      T.points += 1;
      if (mark) T.mults += 1;
    } else if (cls == "2") {
      class2Points += 2;
      if (mark) class2Mults += 1;
    }
    if (slot) {
      ++st.BandQSOs[bi];
      if (mark) ++st.BandMults[bi];
    }
  }
  step([&] { T.claimed = whole(class2Mults * class2Points + T.mults * T.points); });
  T.mults += class2Mults;
  return Stage::Second;
}

Stage Scoring::BandModeTally() {
  State& st = app.st;
  CountBandModes(T.mults);
  step([&] { app.main().lblTMults.setCaption(singleText(T.mults, DecimalSeparator)); });
  T.points = st.LastLogLine - 2;
  return Stage::Second;
}

// ---------------------------------------------------------------------------
// the score stages

namespace {

// A score step: the contests it applies to (or all but them) and its rule.
struct ScoreRow {
  const char* name;
  ContestSet contests;
  bool except;
  void (*rule)(Scoring&, Tallies&);
};

State& st(Scoring& s) { return s.app.st; }
double P(Tallies& t) { return t.points; }
double M(Tallies& t) { return static_cast<double>(t.mults); }
int Q(Scoring& s) { return s.app.st.LastLogLine > 2 ? s.app.st.LastLogLine - 2 : 0; }
double BP(Scoring& s) { return static_cast<double>(s.app.st.BonusPoints); }
// The score's power or bonus factor: the power class's where the contest's
// rules weight the score by power (the class the header names), else the
// factor entered on the bonus form.
double PM(Scoring& s) { return static_cast<double>(scoreFactor(s.app.st)); }
void oneForZero(float& v) {
  if (v == 0) v = 1;
}
int bandMultsNow(Scoring& s) {
  const int bi = s.app.st.BandIndex;
  return bi >= 0 && bi < kBandSlots ? s.app.st.BandMults[bi] : 0;
}
int bandQSOsNow(Scoring& s) {
  const int bi = s.app.st.BandIndex;
  return bi >= 0 && bi < kBandSlots ? s.app.st.BandQSOs[bi] : 0;
}
// Contest 60's bonus station counts beside the operator's own bonus points.
double stationBonus60(Scoring& s) {
  return s.app.st.ContestNumber == "60" ? static_cast<double>(s.BonusStationPoints) : 0.0;
}
// The exact score with its power multiplier; the claim is its rounded value,
// so the exported claim is the one the window shows.
void setExact(Tallies& t, double exact) {
  t.exact = exact;
  t.claimed = whole(exact);
}

void fieldDay(Scoring& s, Tallies& t) { t.claimed = fieldDayScore(s.app, P(t)); }

void paParty(Scoring& s, Tallies& t) {
  auto& pa = s.app.mod<PABonus>();
  t.mults = t.mults + static_cast<float>(pa.EPAWorked) + static_cast<float>(pa.WPAWorked);
  t.claimed = whole(P(t) * M(t));
  const int factor = s.PAQrpStation == 1 && s.PANovTechStation == 1 ? 5
                     : s.PAQrpStation == 1                         ? 2
                     : s.PANovTechStation == 1                     ? 3
                                                                   : 1;
  t.claimed = whole(static_cast<double>(t.claimed) * factor);
  t.claimed = whole(static_cast<double>(t.claimed) + s.PAEventBonus + s.PARoverBonus);
}

// The DXCC countries of the log counted once on each band: each (band,
// entity) pair of the logged calls, the entity as the log's DXCC count
// resolves a call. The current band's count goes to its multiplier box.
float dxccPerBand(Scoring& s) {
  State& state = st(s);
  const std::map<std::string, int> bands = dxccEntitiesByBand(s.app);
  int pairs = 0;
  for (const auto& [band, count] : bands) pairs += count;
  const int bi = state.BandIndex;
  if (bi >= 0 && bi < kBandSlots) {
    const auto on = bands.find(state.BandNames[static_cast<std::size_t>(bi)]);
    state.BandMults[bi] = on == bands.end() ? 0 : on->second;
  }
  return static_cast<float>(pairs);
}

const ScoreRow kFirstStage[] = {
    {"QSOs times multipliers times bonus", "200", false,
     [](Scoring& s, Tallies& t) {
       oneForZero(st(s).BonusPoints);
       t.claimed = whole(static_cast<float>(Q(s)) * t.mults * st(s).BonusPoints);
     }},
    {"QSOs times distinct calls", "257 267", false,
     [](Scoring& s, Tallies& t) {
       t.distinct.restart();
       t.distinct.reserve(static_cast<std::size_t>(Q(s)));
       for (int i = 3; i <= st(s).LastLogLine; ++i) t.distinct.add(mid(st(s).LogLines[i], 27, 12));
       s.app.main().lblTMults.setCaption(std::to_string(t.distinct.count()));
       t.claimed = whole(static_cast<double>(Q(s)) * t.distinct.count());
     }},
    {"on to the third stage", "267 257 259 245 230", false, [](Scoring&, Tallies& t) { t.jumpToThird = true; }},
    {"QSOs plus bonus", "199", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(static_cast<float>(Q(s)) + st(s).BonusPoints); }},
    {"points times QSOs", "251", false, [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * Q(s)); }},
    // The factor of the power class the Cabrillo header names: the one
    // entered on the bonus form, else the station data's power letter.
    {"power class factor as the multipliers", "72", false,
     [](Scoring& s, Tallies& t) {
       const ScoredPower power = scoredPower(st(s));
       t.mults = power.weighted ? power.factor : 1.0f;
     }},
    {"points times the band's multipliers", "233", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * bandMultsNow(s)); }},
    {"low power doubles the multipliers", "105", false,
     [](Scoring& s, Tallies& t) {
       const std::string& sent = s.app.main().TXExch.text();
       if (sent == "VLP" || sent == "LP" || sent == "QRP") t.mults = 2 * t.mults;
     }},
    // The multipliers the rules credit the own station with unworked.
    {"own state credited", kCreditedMultContests, false,
     [](Scoring& s, Tallies& t) { t.mults += static_cast<float>(creditedMults(st(s))); }},
    // A California station's multipliers: "Maximum of 58 Scored Multipliers
    // out of 63 Total Multipliers" (https://cqp.org/Rules.html, 2024).
    {"multipliers at most 58 in California", "22", false,
     [](Scoring& s, Tallies& t) {
       if (trimmed(st(s).StationSetup[kStationState]) == "CA") t.mults = std::min(t.mults, 58.0f);
     }},
    {"points times multipliers", "144 80 123 26 173 32 158 219 209 261 199 251 226 66 200 233 255", true,
     [](Scoring&, Tallies& t) { t.claimed = whole(P(t) * M(t)); }},
    {"points plus bonus", "226", false, [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) + BP(s)); }},
    {"points plus distance total", "07 148", false,
     [](Scoring&, Tallies& t) { t.claimed = whole(P(t) + t.perBand[2]); }},
    {"Field Day", "01 109", false, fieldDay},
    {"PA QSO Party", "06", false, paParty},
    {"points of column 73", "69", false,
     [](Scoring& s, Tallies& t) {
       for (int i = 3; i <= st(s).LastLogLine; ++i) t.points += fieldNumber(mid(st(s).LogLines[i], 73, 5));
     }},
    {"class factor", "140", false,
     [](Scoring& s, Tallies& t) {
       const std::string& c = s.app.main().LYear.text();
       const int factor = c == "F" ? 3 : c == "Y" ? 2 : c == "H" ? 1 : 0;
       t.claimed = whole(P(t) * M(t) * factor);
     }},
    // Michigan QRP: "Total points may be multiplied by 1.25 for home brew ...
    // Multiply by 1.5 for a total homebrew station" (the rules at
    // https://www.qsl.net/yt1dz/contests_files/htmlrules/miqrp.html, 2000):
    // with no factor entered the station has none, and the score is the QSO
    // points times the multipliers, as the summary sheet gives it.
    {"exact score with the entered power multiplier", "100", false,
     [](Scoring& s, Tallies& t) { setExact(t, P(t) * M(t) * typedPowerFactor(s.PowerMultiplierText)); }},
    {"exact score with the power multiplier", "146 143 117 101 102 103 108 173 217", false,
     [](Scoring& s, Tallies& t) {
       oneForZero(st(s).PowerMultiplier);
       setExact(t, P(t) * M(t) * PM(s));
     }},
    {"points only", "97 205", false, [](Scoring&, Tallies& t) { t.claimed = whole(P(t)); }},
    {"county flags as multipliers", "21", false,
     [](Scoring&, Tallies& t) {
       t.mults = t.mults + static_cast<float>(t.county[1] + t.county[2] + t.county[3]);
       t.claimed = whole(P(t) * M(t));
     }},
    {"points only", "219 209 208 223", false, [](Scoring&, Tallies& t) { t.claimed = whole(P(t)); }},
    // The HSC CW Contest: "Total score = Sum of QSO points multiplied with
    // the sum of all multis", a multiplier for each DXCC country on each band
    // (https://hsc.lima-city.de/en/contests.html).
    {"points times the DXCC countries of each band", "66", false,
     [](Scoring& s, Tallies& t) {
       t.mults = dxccPerBand(s);
       t.claimed = whole(P(t) * M(t));
     }},
    {"points times multipliers", "113", false, [](Scoring&, Tallies& t) { t.claimed = whole(P(t) * M(t)); }},
};

const ScoreRow kSecondStage[] = {
    {"power multiplier 0 taken as 1", "261 229 232 219 41 67 173 270", true,
     [](Scoring& s, Tallies&) { oneForZero(st(s).PowerMultiplier); }},
    {"starred multipliers", "75", false,
     [](Scoring& s, Tallies& t) {
       const auto k = static_cast<float>(t.starred);
       t.mults = t.mults - k;
       const double star = k == 0 ? 1.0 : static_cast<double>(k);
       t.claimed = whole(P(t) * M(t) * star + BP(s));
       t.mults = t.mults + k;
     }},
    {"VP9 count", "82", false,
     [](Scoring& s, Tallies& t) {
       int vp9 = 0;
       for (int i = 3; i <= st(s).LastLogLine; ++i)
         if (mid(st(s).LogLines[i], 58, 3) == "VP9") ++vp9;
       t.claimed = whole(P(t) * M(t) * vp9);
     }},
    {"power letter doubles or triples the points", "54 25", false,
     [](Scoring& s, Tallies& t) {
       t.points = PM(s) * t.points;
       t.claimed = whole(P(t) * M(t) + BP(s));
     }},
    {"points times multipliers plus power multiplier", "270 229 232", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * M(t) + PM(s)); }},
    {"per-band counts as multipliers", "136 40 138 145 260 264 165 256 167 169 192", false,
     [](Scoring&, Tallies& t) {
       for (int b = 1; b <= 9; ++b) t.mults = t.mults + static_cast<float>(t.perBand[static_cast<std::size_t>(b)]);
       t.claimed = whole(P(t) * M(t));
     }},
    // The BARTG contests: the points times the multipliers times the
    // continents worked, at most six ("Total score = total QSO points x
    // total country/area mults x continents", the HF RTTY contest as
    // https://www.radyoamatorleri.com/index.php?action=printpage&topic=5167.0
    // copies its 2016 rules; the Sprint's 2025 rules,
    // https://darc.de/index.php?id=28325: "mal Summe der gearbeiteten
    // Kontinente (maximal 6)"). The log's continents count without the
    // bonus window; a larger count typed there is kept.
    {"bonus as a factor", "193 249", false,
     [](Scoring& s, Tallies& t) {
       oneForZero(st(s).BonusPoints);
       t.claimed = whole(P(t) * M(t) * continentFactor(s.app));
     }},
    {"power multiplier as the bonus", "261", false,
     [](Scoring& s, Tallies& t) {
       st(s).BonusPoints = st(s).PowerMultiplier;
       t.claimed = whole(P(t) * M(t) + BP(s));
     }},
    {"points times multipliers plus bonus", "124 26", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * M(t) + BP(s)); }},
    {"points times multipliers times power multiplier", "235 260 56 218 23 191 207 201 18 127 95", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * M(t) * PM(s)); }},
    // The Maryland-DC QSO Party: "(total QSO points x power mult x category
    // mult x county/state/province/country mult) + bonus points"
    // (https://contestcalendar.com/contestdetails.php?ref=86, 2024).
    {"points times multipliers, power and category, plus bonus", "65", false,
     [](Scoring& s, Tallies& t) {
       t.claimed = whole(P(t) * M(t) * PM(s) * static_cast<double>(categoryFactor(st(s))) +
                         static_cast<double>(logBonusPoints(st(s))));
     }},
    {"added multipliers and HQ and mobile bonus", "28", false,
     [](Scoring& s, Tallies& t) {
       const float m = t.mults + static_cast<float>(s.AddedBonusPoints);
       t.claimed = whole(P(t) * static_cast<double>(m) + s.HQBonusPoints + s.MobileBonus);
     }},
    {"power multiplier and mobile bonus", "201", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * M(t) * PM(s) + s.MobileBonus); }},
    {"points times multipliers plus bonus", "32 60 30 38 71 121 265 244 158 163", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * M(t) + BP(s) + stationBonus60(s)); }},
    {"PSKFEST bonus multipliers", "125", false,
     [](Scoring& s, Tallies& t) {
       // The log's title, not the title box, which a look-up overwrites
       // with the country of the call typed.
       if (!text::endsWith(st(s).ContestName, "PSKFEST")) return;
       t.claimed = whole(P(t) * static_cast<double>(t.mults + st(s).BonusPoints));
     }},
    // HA DX: "Sum of QSO points multiplied by sum of multipliers. If no
    // Hungarian stations were reached multiply QSO points by one"
    // (http://www.ha-dx.com/HADX/html/rules_en.html).
    {"points times multipliers, at least one", "86", false,
     [](Scoring&, Tallies& t) { t.claimed = whole(P(t) * std::max(M(t), 1.0)); }},
    {"bonus station", "36", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * M(t) + s.BonusStationPoints); }},
    {"bonus multipliers", "74 194", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * static_cast<double>(t.mults + st(s).BonusPoints)); }},
    // The Helvetia Contest's Swiss DXCC multiplier, once per band: the
    // bands a Swiss station was worked on outside Switzerland, the count
    // entered on the bonus form in Switzerland (where every QSO's canton is
    // marked instead).
    {"Swiss DXCC once per band", "41", false,
     [](Scoring& s, Tallies& t) {
       t.mults = t.mults + swissMults(st(s));
       t.claimed = whole(P(t) * M(t));
     }},
    // The host country's DXCC multiplier once per band (YU DX's Serbia, UN
    // DX's Kazakhstan).
    {"host country once per band", "52 248", false,
     [](Scoring& s, Tallies& t) {
       t.mults = t.mults + static_cast<float>(hostCountryBands(st(s)));
       t.claimed = whole(P(t) * M(t));
     }},
    {"power factor on the points", "33", false, [](Scoring& s, Tallies& t) { t.points = PM(s) * t.points; }},
    // ANARTS WW RTTY: "Total QSO points x total multipliers x number of
    // continents worked (max. 6)", each continent counted once whatever the
    // band (http://www.sk3bg.se/contest/anartsry.htm, 2005; the same in
    // https://www.qsl.net/yt1dz/contests_files/rules/anarts.txt).
    {"continents worked as a factor", "210", false,
     [](Scoring& s, Tallies& t) {
       const int continents = continentsWorked(s.app, 6);
       t.claimed = whole(P(t) * M(t) * (continents == 0 ? 1 : continents));
     }},
    {"multiplier caption", "233", true,
     [](Scoring& s, Tallies& t) { s.app.main().lblTMults.setCaption(singleText(t.mults, s.DecimalSeparator)); }},
    // Field Day's multiplier box shows the power multiplier the score
    // takes, as the summary's "Pwr Mult." column does (an empty log's 0
    // stays).
    {"power multiplier caption", "01", false,
     [](Scoring& s, Tallies&) {
       if (Q(s) > 0) s.app.main().lblTMults.setCaption(singleText(static_cast<float>(PM(s)), s.DecimalSeparator));
     }},
    {"multiplier caption of the band", "233", false,
     [](Scoring& s, Tallies&) { s.app.main().lblTMults.setCaption(std::to_string(bandMultsNow(s))); }},
};

const ScoreRow kThirdStage[] = {
    {"points times multipliers plus bonus", "271 60 111 33 144", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * M(t) + BP(s) + stationBonus60(s)); }},
    {"points times multipliers times power multiplier", "73 178", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(P(t) * M(t) * PM(s)); }},
    {"points only", "91 88 123 130 141 255 259 142 147 230 245", false,
     [](Scoring&, Tallies& t) { t.claimed = whole(P(t)); }},
    {"points only, no multipliers", "134 57 83 69 112", false,
     [](Scoring&, Tallies& t) {
       t.claimed = whole(P(t));
       t.mults = 0;
     }},
    {"QSOs times multipliers", "135 202 92", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(static_cast<float>(Q(s)) * t.mults); }},
    {"points times multipliers", "166", false, [](Scoring&, Tallies& t) { t.claimed = whole(P(t) * M(t)); }},
    {"QSOs times multipliers", "162 10 17 197", false,
     [](Scoring& s, Tallies& t) { t.claimed = whole(static_cast<float>(Q(s)) * t.mults); }},
    {"score caption", "", true,
     [](Scoring& s, Tallies& t) {
       if (t.claimed != 0) s.app.main().lblScore.setCaption(withThousands(t.claimed, s.ThousandsSeparator));
     }},
    {"total multipliers", "", true,
     [](Scoring& s, Tallies& t) {
       float m = t.mults;
       if (st(s).ContestNumber == "06") {
         const auto& pa = s.app.mod<PABonus>();
         m = m - static_cast<float>(pa.EPAWorked) - static_cast<float>(pa.WPAWorked);
       }
       st(s).BandMults[0] = static_cast<int>(text::roundHalfEven(m));
     }},
    {"QSOs of the band", "", true,
     [](Scoring& s, Tallies&) { s.app.main().QQSOs.setCaption(std::to_string(bandQSOsNow(s))); }},
    {"no score shown", "09 19 104 206 222", false,
     [](Scoring& s, Tallies& t) {
       t.claimed = 0;
       t.ended = true;
       MainForm& m = s.app.main();
       m.lblScore.setCaption("0");
       m.lblTMults.setCaption("");
       m.QMults.setCaption("");
     }},
    {"multipliers of the band", "09 19 104 206 222", true,
     [](Scoring& s, Tallies&) { s.app.main().QMults.setCaption(std::to_string(bandMultsNow(s))); }},
    {"multipliers of the band with call areas", "118 119 120 193 214 221 249", false,
     [](Scoring& s, Tallies& t) {
       const int bi = st(s).BandIndex;
       const int areas = bi >= 0 && bi <= 10 ? t.areaCounts[static_cast<std::size_t>(bi)] : 0;
       s.app.main().QMults.setCaption(std::to_string(bandMultsNow(s) + areas));
     }},
    {"exact score caption", "146 143 117 100 101 102 103 217 108 173", false,
     [](Scoring& s, Tallies& t) { s.app.main().lblScore.setCaption(doubleText(t.exact, s.DecimalSeparator)); }},
};

template <std::size_t N>
void runStage(Scoring& s, Tallies& t, const ScoreRow (&rows)[N], bool stopOnJump) {
  const std::string& cn = s.app.st.ContestNumber;
  for (const ScoreRow& r : rows) {
    if (r.contests.has(cn) == r.except) continue;
    step([&] { r.rule(s, t); });
    if (t.ended || (stopOnJump && t.jumpToThird)) return;
  }
}

}  // namespace

void Scoring::FirstScoreStage() { runStage(*this, T, kFirstStage, true); }
void Scoring::SecondScoreStage() { runStage(*this, T, kSecondStage, false); }
void Scoring::ThirdScoreStage() { runStage(*this, T, kThirdStage, false); }

}  // namespace tov::scoring
