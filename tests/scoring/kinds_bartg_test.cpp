// The BARTG Sprint counts every multiplier once in the contest, the BARTG HF
// RTTY contest once per band. A real-sized Sprint log typed by keyboard,
// scored here by hand from the Sprint's rules (https://darc.de/index.php?id=28325,
// 2025): 1 point a QSO, each station once per band; the multipliers are the
// DXCC countries (W, VE, VK and JA among them) and the call areas of W, VE,
// VK and JA, "Alle Multiplikatoren zählen nur einmal im Contest (nicht pro
// Band)"; "Summe der QSO-Punkte mal Summe der Multiplikator-Punkte mal Summe
// der gearbeiteten Kontinente (maximal 6)".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/scoring/scoring.h"
#include "support/bartg_stations.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

// The new-multiplier mark of a saved line (columns 65-71), trimmed.
std::string markOf(const std::string& line) {
  if (line.size() < 65) return "";
  std::string s = line.substr(64, 7);
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// What a station of the log counts: its country, and its call area where it
// has one.
struct Counted {
  std::string call, band, country, area, continent;
};

// The log: the BARTG stations on 20, 40 and 15 m, each band's calls others
// of the same countries and call areas (the last letter changed), so that
// every country and area comes again on another band; W8AAA after K8ZRT
// gives W8 again on its own band. On 10 m a South African station adds the
// sixth continent and a W8 station the same area on a fourth band.
std::vector<Counted> sprintLog() {
  std::vector<Counted> log;
  const char* bands[] = {"20", "40", "15"};
  for (std::size_t b = 0; b < 3; ++b)
    for (const BartgStation& s : bartgStations()) {
      std::string call = s.call;
      call.back() = static_cast<char>('A' + b);
      log.push_back({call, bands[b], s.country, s.area, s.continent});
    }
  log.push_back({"ZS6ABC", "10", "ZS", "", "AF"});
  log.push_back({"K8ZRD", "10", "W", "W8", "NA"});
  return log;
}

std::vector<LogQso> typedOf(const std::vector<Counted>& log) {
  std::vector<LogQso> out;
  int serial = 100;
  for (const Counted& q : log)
    out.push_back({q.band, "RTTY", q.call, {{Meaning::Serial, std::to_string(++serial)}, {Meaning::Number, "1234"}}});
  return out;
}

// The multipliers by the rules: each country and each area once in the
// contest (`perBand` false), or once on each band; and the continents.
struct ByRules {
  long points, mults, continents;
};
ByRules byRules(const std::vector<Counted>& log, bool perBand) {
  std::set<std::string> mults, continents;
  for (const Counted& q : log) {
    const std::string where = perBand ? q.band + " " : "";
    mults.insert(where + q.country);
    if (!q.area.empty()) mults.insert(where + q.area);
    continents.insert(q.continent);
  }
  return {static_cast<long>(log.size()), static_cast<long>(mults.size()),
          std::min<long>(6, static_cast<long>(continents.size()))};
}

// The summary's TOTALS row: its numbers in order.
std::vector<std::string> totalsRow(const std::string& summary) {
  std::istringstream in(summary);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string w;
    words >> w;
    if (w != "TOTALS") continue;
    std::vector<std::string> out;
    while (words >> w) out.push_back(w);
    return out;
  }
  return {};
}

// The number of the summary's "Claimed score =" line.
std::string claimedLine(const std::string& summary) {
  const std::size_t at = summary.find("Claimed score =");
  if (at == std::string::npos) return "";
  std::istringstream in(summary.substr(at + 15));
  std::string n;
  in >> n;
  return n;
}

struct TypedSprint {
  std::vector<TypedQso> typed;
  TypedRealLog files;
};

TypedSprint typeSprint(InMemoryLogger& lg, const char* contest, const std::vector<Counted>& log) {
  TypedSprint out;
  QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
  if (!startLog(t, contest, kOwnW)) return out;
  out.typed = typeLog(t, typedOf(log));
  // K8ZRT's 20 m call again on 20 m: a dupe, answered with Esc.
  typeCallBoxWord(*lg.app, "20");
  const DupeAnswer dupe = typeDupeAndEsc(*lg.app, lg.fp, "K8ZRA", "1500");
  EXPECT_TRUE(dupe.noticed);
  EXPECT_FALSE(dupe.kept);
  lg.app->mod<scoring::Scoring>().GetQTotals();
  writeScoreFiles(lg, kOwnW, out.files);
  return out;
}

TEST(BartgKinds, SprintCountsEachMultiplierOnceInTheContest) {
  const std::vector<Counted> log = sprintLog();
  ASSERT_GE(log.size(), 40u);
  // Worked out by hand: 44 QSOs; 11 countries (W VE DL G PA OH JA LU VK CT
  // ZS) and 7 areas (W8 W9 W1 VE3 VE7 JA1 VK2) once each; 6 continents.
  const ByRules rules = byRules(log, false);
  ASSERT_EQ(rules.points, 44);
  ASSERT_EQ(rules.mults, 18);
  ASSERT_EQ(rules.continents, 6);
  const long score = 44L * 18 * 6;

  InMemoryLogger lg;
  const TypedSprint s = typeSprint(lg, "249", log);
  ASSERT_EQ(s.typed.size(), log.size());

  // The mark of a new multiplier stands on the first QSO of each country or
  // area in the log only: 13 on 20 m (W8AAA's W8 is K8ZRT's), none on 40 and
  // 15 m, ZS6 on 10 m, not K8ZRD's W8.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < s.typed.size(); ++i) {
    const std::string& line = s.typed[i].line;
    ASSERT_FALSE(line.empty()) << s.typed[i].call << ": " << s.typed[i].shown;
    const std::string counted = log[i].area.empty() ? log[i].country : log[i].area;
    const bool first = seen.insert(counted).second;
    EXPECT_EQ(!markOf(line).empty(), first) << log[i].band << " m " << log[i].call << ": " << line;
  }

  EXPECT_EQ(lg.app->st.ClaimedScore, std::to_string(score));
  EXPECT_EQ(s.files.windowScore, std::to_string(score));
  EXPECT_EQ(s.files.windowMults, "18");
  EXPECT_EQ(s.files.claimed, std::to_string(score));
  // The summary's totals: QSOs, points, multipliers.
  const std::vector<std::string> totals = totalsRow(s.files.summary);
  ASSERT_EQ(totals.size(), 3u) << s.files.summary;
  EXPECT_EQ(totals[0], "44");
  EXPECT_EQ(totals[1], "44");
  EXPECT_EQ(totals[2], "18") << s.files.summary;
  EXPECT_EQ(claimedLine(s.files.summary), std::to_string(score)) << s.files.summary;
}

// The HF RTTY contest keeps its multipliers once per band: the same log
// there scores by band.
TEST(BartgKinds, HfRttyStillCountsTheMultipliersOfEachBand) {
  const std::vector<Counted> log = sprintLog();
  // 20, 40 and 15 m each 10 countries and 7 areas; 10 m ZS and W, W8.
  const ByRules rules = byRules(log, true);
  ASSERT_EQ(rules.mults, 3 * 17 + 3);
  const long score = 44L * 54 * 6;
  InMemoryLogger lg;
  const TypedSprint s = typeSprint(lg, "193", log);
  ASSERT_EQ(s.typed.size(), log.size());
  EXPECT_EQ(s.files.windowScore, std::to_string(score));
  EXPECT_EQ(s.files.claimed, std::to_string(score));
  const std::vector<std::string> totals = totalsRow(s.files.summary);
  ASSERT_EQ(totals.size(), 3u) << s.files.summary;
  EXPECT_EQ(totals[2], "54") << s.files.summary;
  EXPECT_EQ(claimedLine(s.files.summary), std::to_string(score)) << s.files.summary;
}

}  // namespace
}  // namespace tov::testing
