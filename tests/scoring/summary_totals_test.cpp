// The summary sheet's TOTALS row (QSOs, points, multipliers) and claimed
// score of a log counted by multipliers of two scopes: the BARTG Sprint
// counts every multiplier once in the contest, the BARTG HF RTTY contest
// once per band. One real-sized log typed by keyboard in both, scored here
// by hand from the Sprint's rules (https://darc.de/index.php?id=28325,
// 2025): 1 point a QSO, each station once per band; the multipliers are the
// DXCC countries (W, VE, VK and JA among them) and the call areas of W, VE,
// VK and JA, "Alle Multiplikatoren zählen nur einmal im Contest (nicht pro
// Band)"; "Summe der QSO-Punkte mal Summe der Multiplikator-Punkte mal Summe
// der gearbeiteten Kontinente (maximal 6)". The Sprint's marks and score on
// a log of the shared pool are judged by its row of the rules sweep.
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

// The Sprint's multipliers once in the contest, the HF RTTY contest's once
// on each band, worked out by hand: 44 QSOs; 11 countries (W VE DL G PA OH
// JA LU VK CT ZS) and 7 areas (W8 W9 W1 VE3 VE7 JA1 VK2) once each, or on
// 20, 40 and 15 m each 10 countries and 7 areas and on 10 m ZS, W and W8;
// 6 continents.
TEST(SummaryTotals, MultipliersOnceInTheContestOrOncePerBand) {
  const std::vector<Counted> log = sprintLog();
  ASSERT_GE(log.size(), 40u);
  struct Case {
    const char* contest;
    bool perBand;
    long mults;
  } const cases[] = {{"249", false, 18}, {"193", true, 3 * 17 + 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contest);
    const ByRules rules = byRules(log, c.perBand);
    ASSERT_EQ(rules.points, 44);
    ASSERT_EQ(rules.mults, c.mults);
    ASSERT_EQ(rules.continents, 6);
    const std::string score = std::to_string(44L * c.mults * 6);

    InMemoryLogger lg;
    const TypedSprint s = typeSprint(lg, c.contest, log);
    ASSERT_EQ(s.typed.size(), log.size());
    for (const TypedQso& q : s.typed) ASSERT_FALSE(q.line.empty()) << q.call << ": " << q.shown;
    EXPECT_EQ(s.files.windowScore, score);
    EXPECT_EQ(s.files.claimed, score);
    const std::vector<std::string> totals = totalsRow(s.files.summary);
    ASSERT_EQ(totals.size(), 3u) << s.files.summary;
    EXPECT_EQ(totals[0], "44");
    EXPECT_EQ(totals[1], "44");
    EXPECT_EQ(totals[2], std::to_string(c.mults)) << s.files.summary;
    EXPECT_EQ(claimedLine(s.files.summary), score) << s.files.summary;
  }
}

}  // namespace
}  // namespace tov::testing
