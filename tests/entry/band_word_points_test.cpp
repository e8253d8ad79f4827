// The points a QSO gets follow the band a band word typed in the call box
// put in the Band box, from the first QSO of a new log on, in the contests
// whose points depend on the band: the word typed by keys before anything
// is logged, a QSO, another band's word, a QSO. Each saved line's points are
// those the contest's rules give its band (the rules address in each row).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "logger/scoring/tallies.h"
#include "platform/fake/operator_keys.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

struct Word {
  const char* word;  // typed in the call box, then Enter
  const char* band;  // the Band box afterwards
  int points;        // the rules' points of a QSO on that band
};

struct Row {
  const char* contest;
  const char* name;
  const char* rules;
  std::vector<Word> words;  // the first before the log's first QSO
  bool dx;                  // the stations worked: DX (Oceania) or W
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.contest << " " << r.words.front().word; }

const Row kRows[] = {
    // From outside Oceania: 160 m 20, 80 m 10, 40 m 5, 20 m 1, 15 m 2, 10 m 3.
    {"81", "Oceania DX", "http://lists.contesting.com/pipermail/cq-contest/2011-October/095717.html",
     {{"80", "80m", 10}, {"160", "160m", 20}, {"40", "40m", 5}, {"10", "10m", 3}},
     true},
    {"81", "Oceania DX", "http://lists.contesting.com/pipermail/cq-contest/2011-October/095717.html",
     {{"15", "15m", 2}, {"20", "20m", 1}},
     true},
    // One point a QSO on 6 m, two on 2 m.
    {"05", "CQ World-Wide VHF", "https://www.cqww-vhf.com/rules.htm", {{"144", "144", 2}, {"6", "50", 1}}, false},
    {"05", "CQ World-Wide VHF", "https://www.cqww-vhf.com/rules.htm", {{"6", "50", 1}, {"2", "144", 2}}, false},
};

const char* const kCalls[] = {"K8ZRT", "N8XJ", "W8ABC", "K9DEF", "W9GHI", "N9JKL"};
const char* const kOceaniaCalls[] = {"VK2ABC", "VK3ZZ", "ZL1ABC", "VK4DEF", "ZL2GHI", "VK6JKL"};

class BandWordPoints : public ::testing::TestWithParam<Row> {};

TEST_P(BandWordPoints, PointsFollowTheBandOfTheWord) {
  const Row& row = GetParam();
  SCOPED_TRACE(std::string(row.contest) + " " + row.name + " (" + row.rules + ")");
  InMemoryLogger logger;
  App& app = *logger.app;
  MainForm& m = app.main();
  QsoTypist t(app, logger.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, row.contest, kOwnW));
  plat::fake::OperatorKeys keys(logger.fp.ws);
  int n = 0;
  for (const Word& w : row.words) {
    m.CallSign.setFocus();
    keys.type(m, std::string(w.word) + "\r");
    ASSERT_EQ(m.Band.text(), w.band) << "the word " << w.word;
    WorkedStation worked = row.dx ? kWorkedDX : kWorkedW;
    worked.call = (row.dx ? kOceaniaCalls : kCalls)[n % std::size(kCalls)];
    const TypedQso q = t.type(worked, qsoTime(n++));
    ASSERT_FALSE(q.line.empty()) << worked.call << " on " << w.band << ": " << q.shown;
    EXPECT_EQ(static_cast<int>(scoring::fieldNumber(q.line.substr(std::min<std::size_t>(72, q.line.size()), 3))),
              w.points)
        << "after the word " << w.word << ":\n" << q.line;
  }
}

INSTANTIATE_TEST_SUITE_P(Contests, BandWordPoints, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) {
                           return std::string("C") + i.param.contest + "_first_" + i.param.words.front().word;
                         });

}  // namespace
}  // namespace tov::testing
