// The South Carolina QSO Party's Cabrillo file names each QSO's mode as the
// sponsor's rules do (PH, CW, RY for RTTY and PSK), on a real-sized log typed
// through the entry line as an operator types it, with its one dupe
// answered with Esc; an independent reader takes every line, the county of
// each station on the worked side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cabrillo_reader.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

// What a station sends: its serial (all "5" here), its report, and its
// county in every box that takes a place.
std::vector<std::pair<Meaning, std::string>> sendsAt(const std::string& place) {
  return {{Meaning::Serial, "5"},          {Meaning::Number, "5"},          {Meaning::Report, "599"},
          {Meaning::State, place},         {Meaning::County, place},        {Meaning::Text, place},
          {Meaning::PlaceOrSerial, place}, {Meaning::PlaceOrPrefix, place}, {Meaning::Name, "BOB"}};
}

struct Worked {
  const char* call;
  const char* place;  // "" where the station sends none
};

// One round of `stations` on a band and mode.
void addRound(std::vector<LogQso>& log, const char* band, const char* mode, const std::vector<Worked>& stations) {
  for (const Worked& s : stations) log.push_back({band, mode, s.call, sendsAt(s.place)});
}

struct Typed {
  std::string cabrillo;
  std::vector<TypedQso> saved;
  DupeAnswer dupe;
};

// Types `log` into a new log of `cn` for W1AW, then `dupe` again on its
// band and mode, answered with Esc.
Typed typeLogAndDupe(const std::string& cn, const std::vector<LogQso>& log, const LogQso& dupe) {
  Typed out;
  InMemoryLogger lg;
  QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
  EXPECT_TRUE(startLog(t, cn, kOwnW));
  out.saved = typeLog(t, log);
  typeCallBoxWord(*lg.app, dupe.band);
  typeCallBoxWord(*lg.app, dupe.mode);
  out.dupe = typeDupeAndEsc(*lg.app, lg.fp, dupe.call, "1500");
  out.cabrillo = writtenCabrillo(*lg.app, lg.fp, lg.dir);
  return out;
}

// ---- South Carolina QSO Party ---------------------------------------------------
// http://scqso.com/rules/ 4.3: "digital modes shall include RTTY and PSK
// modes. Use "RY" as the mode in the log header and on each contact"; 4.1
// and 4.2: "PH" and "CW".
TEST(SouthCarolinaModeCodes, EachQsoHasItsModeAsTheRulesNameItAndTheReaderTakesTheCounties) {
  const std::vector<Worked> stations = {{"W4AAA", "RICH"}, {"K4BBB", "CHAR"}, {"N4CCC", "GREE"}, {"W4DDD", "LEE"},
                                        {"K4EEE", "HORR"}, {"N4FFF", "YORK"}, {"W4GGG", "AIKE"}, {"K4HHH", "BEAU"},
                                        {"N4III", "RICH"}, {"W4JJJ", "SPAR"}};
  std::vector<LogQso> log;
  addRound(log, "20", "SSB", stations);
  addRound(log, "20", "CW", stations);
  addRound(log, "40", "RTTY", stations);
  addRound(log, "40", "PSK", stations);
  ASSERT_EQ(log.size(), 40u);
  const Typed s = typeLogAndDupe("186", log, {"20", "CW", "W4AAA", sendsAt("RICH")});
  for (const TypedQso& q : s.saved) EXPECT_FALSE(q.line.empty()) << q.call << ": " << q.shown;
  EXPECT_FALSE(s.dupe.kept);
  // The lines as the writer wrote them: each mode as the rules name it.
  const auto items = cabrilloQsoItems(s.cabrillo);
  ASSERT_EQ(items.size(), 40u) << s.cabrillo;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const char* want = i < 10 ? "PH" : i < 20 ? "CW" : "RY";
    ASSERT_GE(items[i].size(), 2u);
    EXPECT_EQ(items[i][1], want) << i << ": " << s.saved[i].line;
  }
  // The independent reader takes every line, each station's county on the
  // worked side.
  const std::string report = cabrilloReaderReport(s.cabrillo);
  if (report.empty()) GTEST_SKIP() << "the Cabrillo reader is not at hand";
  EXPECT_NE(report.find("ok, 40 QSO(s)"), std::string::npos) << report;
  EXPECT_EQ(report.find("refused"), std::string::npos) << report;
  EXPECT_NE(report.find("W1AW 599 MA | W4DDD 599 LEE"), std::string::npos) << report;
}

}  // namespace
}  // namespace tov::testing
