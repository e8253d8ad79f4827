// A DX station typed through the main window where the operator keeps what
// the call's look-up put in the box that takes the place and presses Enter:
// the box holds what the contest's rules log for the station ("DX", or the
// country the station sends), and the log saved from it is the log typed
// from what the stations send: the same QSOs, the same multiplier marks,
// the same multipliers and score in the window, the same claimed score and
// the same Cabrillo QSO lines. Each contest's rules are its row of the rules
// table (rows_*.cpp, with their addresses); where the row's score is judged,
// the kept log's score is the rules' score.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "tests/rules/rules_table.h"

namespace tov::testing::rules {
namespace {

std::string country(const Station& s) { return s.country; }
// NAQP: a North American station sends its country, any other is logged "DX".
std::string naqpPlace(const Station& s) { return is(s.continent, "NA") ? s.country : "DX"; }

struct Case {
  const char* contest;
  const char* own;  // the row's own call
  // What the place box holds for a DX station when the focus comes; null
  // where the rules give no form (the box holds the program's DX mark and
  // only the count is judged).
  std::string (*fill)(const Station& s);
};

const Case kCases[] = {
    {"11", "W1AW", country},    // SKN: no score, the station's QTH
    {"17", "W1AW", naqpPlace},  // NAQP: "DX", counted for QSO credit only
    {"37", "K0XYZ", country},   // Minnesota: the country, for points only
    {"123", "W1AW", country},   // 10-10: "State or Country"
    {"185", "W1AW", nullptr},   // OMISS: every DX station one multiplier
    {"222", "W1AW", country},   // SKCC: the SPC, a country
    {"233", "W1AW", country},   // 31 Flavors: "State/Province/DXCC Entity"
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.contest << " as " << c.own; }

const Row& rowOf(const Case& c) {
  for (const Row& r : rows())
    if (std::string(r.contest) == c.contest && std::string(r.own.call) == c.own) return r;
  throw std::runtime_error(std::string("no row of contest ") + c.contest + " as " + c.own);
}

bool placeBox(const Visit& v) { return v.received && (v.meaning == Meaning::State || v.meaning == Meaning::Text); }

// The row's sends, with nothing typed into a DX station's place box: the
// operator presses Enter on the fill there.
SendsFn keepingDxPlace(SendsFn rowSends) {
  return [rowSends](const Row& row, const Qso& q) {
    Sends s = rowSends ? rowSends(row, q) : standardExchange(row, q);
    if (!q.station->wve())
      for (auto& [m, v] : s)
        if (m == Meaning::State || m == Meaning::Text) v.clear();
    return s;
  };
}

std::vector<std::string> marksOf(const Row& row, const KeyedLog& k) {
  std::vector<std::string> out;
  for (const KeyedQso& q : k.qsos)
    if (!q.line.empty()) out.push_back(q.qso->station->call + std::string(" ") +
                                       logline::colTrim(q.line, row.markAt.col, row.markAt.width));
  return out;
}

class DxFillKept : public ::testing::TestWithParam<Case> {};

TEST_P(DxFillKept, EnterOnTheFillLogsWhatTheRulesLog) {
  const Case& c = GetParam();
  const Row& row = rowOf(c);
  SCOPED_TRACE(std::string(row.contest) + " " + row.name + " (" + row.rules + ")");
  const std::vector<Qso> log = logOf(row);

  InMemoryLogger sentLogger;
  const KeyedLog sent = typeByKeys(sentLogger, row, log);
  Row keeping = row;
  keeping.sends = keepingDxPlace(row.sends);
  InMemoryLogger keptLogger;
  const KeyedLog kept = typeByKeys(keptLogger, keeping, log);

  int dx = 0;
  for (const KeyedQso& q : kept.qsos) {
    EXPECT_TRUE(q.failure.empty()) << q.qso->station->call << ": " << q.failure;
    const Station& s = *q.qso->station;
    if (s.wve() || *s.county || q.qso->dupe) continue;
    for (const Visit& v : q.visits) {
      if (!placeBox(v)) continue;
      ++dx;
      if (!c.fill) continue;
      const std::string want = c.fill(s);
      EXPECT_TRUE(v.fill == want || v.fill == want + "!")
          << s.call << ": the " << v.box << " box (" << v.caption << ") came filled \"" << v.fill << "\", the rules log \""
          << want << "\"";
    }
  }
  EXPECT_GE(dx, 10) << "the log typed too few DX stations into a place box";

  EXPECT_EQ(marksOf(row, kept), marksOf(row, sent)) << "the saved QSOs and their multiplier marks";
  EXPECT_EQ(kept.files.windowMults, sent.files.windowMults);
  EXPECT_EQ(kept.files.windowScore, sent.files.windowScore);
  EXPECT_EQ(kept.files.claimed, sent.files.claimed);
  EXPECT_EQ(summaryClaimed(kept.files.summary), summaryClaimed(sent.files.summary));
  if (row.received) {
    EXPECT_EQ(kept.files.qsoLines, sent.files.qsoLines) << kept.files.cabrillo;
  }
  if (!row.departs && !row.unread && !row.noScore) {
    EXPECT_EQ(kept.files.windowScore, std::to_string(scoreByRules(row, log).score)) << "the rules' score";
  }
  if (row.noScore) {
    EXPECT_TRUE(kept.files.windowScore.empty() || kept.files.windowScore == "0") << kept.files.windowScore;
  }
}

INSTANTIATE_TEST_SUITE_P(Contests, DxFillKept, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string("c") + i.param.contest; });

}  // namespace
}  // namespace tov::testing::rules
