// The country list, the points by mode and the sponsor's file of three
// contests, each on a real-sized log typed through the entry line as an
// operator types it, with its one dupe answered with Esc: the claimed score
// (the window's, and CLAIMED-SCORE in the Cabrillo header) against the
// score worked out by hand from the sponsor's rules, and the Cabrillo lines
// as an independent reader reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/scoring/scoring.h"
#include "tests/support/cabrillo_reader.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

// What a station sends: its serial (all "5" here), its report, and its
// location (an Austrian district, a 7th-area or South Carolina county) in
// every box that takes a place.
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

struct Scored {
  std::string claimed;  // after the totals are counted
  std::string header;   // CLAIMED-SCORE of the Cabrillo file
  std::string cabrillo;
  std::vector<TypedQso> saved;
  DupeAnswer dupe;
};

// Types `log` into a new log of `cn` for W1AW, then `dupe` again on its
// band and mode, answered with Esc.
Scored typeAndScore(const std::string& cn, const std::vector<LogQso>& log, const LogQso& dupe) {
  Scored out;
  InMemoryLogger lg;
  QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
  EXPECT_TRUE(startLog(t, cn, kOwnW));
  out.saved = typeLog(t, log);
  typeCallBoxWord(*lg.app, dupe.band);
  typeCallBoxWord(*lg.app, dupe.mode);
  out.dupe = typeDupeAndEsc(*lg.app, lg.fp, dupe.call, "1500");
  lg.app->mod<scoring::Scoring>().GetQTotals();
  out.claimed = lg.app->st.ClaimedScore;
  out.cabrillo = writtenCabrillo(*lg.app, lg.fp, lg.dir);
  out.header = cabrilloTag(out.cabrillo, "CLAIMED-SCORE");
  return out;
}

// ---- All Austrian 160m Contest -------------------------------------------------
// http://lists.contesting.com/pipermail/wwyc/2004-November/003085.html:
// "one point for each complete contest-QSO"; "each worked OE-District-Code
// counts 1 point, each worked DXCC/WAE country counts 1 point"; "sum of
// valid QSOs multiplied by the sum of multipliers". Sicily (IT9) and
// European Turkey (TA1) are WAE countries of their own beside Italy and
// Turkey.
TEST(KindsK5, AllAustrian160CountsTheDxccAndWaeCountries) {
  const std::vector<Worked> stations = {
      // Ten OE stations in five districts: WI, BN, GR, SB, LI.
      {"OE1AAA", "WI"}, {"OE1BBB", "WI"}, {"OE1CCC", "WI"}, {"OE3AAA", "BN"}, {"OE3BBB", "BN"},
      {"OE6AAA", "GR"}, {"OE6BBB", "GR"}, {"OE2AAA", "SB"}, {"OE2BBB", "SB"}, {"OE5AAA", "LI"},
      // Sicily three times, Italy three times; European and Asiatic Turkey.
      {"IT9AAA", ""}, {"IT9BBB", ""}, {"IT9CCC", ""}, {"I1AAA", ""}, {"I2BBB", ""}, {"IK0CCC", ""},
      {"TA1AAA", ""}, {"TA1BBB", ""}, {"TA2AAA", ""}, {"TA3BBB", ""},
      // Germany, France, England (M0 among them), Poland, the Czech Republic.
      {"DL1AAA", ""}, {"DL2BBB", ""}, {"DJ3CCC", ""}, {"DK4DDD", ""}, {"F5AAA", ""}, {"F6BBB", ""},
      {"F8CCC", ""}, {"G3AAA", ""}, {"G4BBB", ""}, {"M0CCC", ""}, {"SP5AAA", ""}, {"SP9BBB", ""}, {"OK1AAA", ""},
      // Prefixes that spell a state: Finland (OH) and Portugal (CT).
      {"OH2AAA", ""}, {"OH6BBB", ""}, {"CT1AAA", ""}, {"CT7BBB", ""},
      // Three stations of Massachusetts and one of Ontario.
      {"K1AAA", ""}, {"W1BBB", ""}, {"N1CCC", ""}, {"VE3AAA", ""}};
  std::vector<LogQso> log;
  addRound(log, "160", "CW", stations);
  ASSERT_EQ(log.size(), 41u);
  const Scored s = typeAndScore("202", log, {"160", "CW", "OE1AAA", sendsAt("WI")});
  for (const TypedQso& q : s.saved) EXPECT_FALSE(q.line.empty()) << q.call << ": " << q.shown;
  EXPECT_FALSE(s.dupe.kept);
  // 41 QSOs of 1 point. Multipliers: the districts WI, BN, GR, SB, LI (5);
  // the countries OE, IT9, I, TA1, TA, DL, F, G, SP, OK, OH, CT, W, VE (14):
  // 19. 41 x 19 = 779 (Sicily counted as Italy and European Turkey as
  // Turkey would give 41 x 17 = 697).
  EXPECT_EQ(s.claimed, "779");
  EXPECT_EQ(s.header, "779");
}

// ---- 7th Call Area QSO Party ----------------------------------------------------------
// The sponsor's rules (7qp.org) as https://contestcalendar.com/contestdetails.php?ref=404
// gives them (2026): "2 points per SSB QSO 3 points per CW QSO 4 points per
// digital QSO"; outside the 7th area, "each 7th area county once"; a
// station once per band and mode.
TEST(KindsK5, SeventhAreaScoresEveryDigitalModeFour) {
  // Ten 7th-area stations in eight counties (ORDES and WAKIN twice).
  const std::vector<Worked> stations = {{"K7AAA", "ORDES"}, {"W7BBB", "ORMUL"}, {"N7CCC", "WAKIN"}, {"K7DDD", "WAKIN"},
                                        {"W7EEE", "AZMAR"}, {"K7FFF", "IDADA"}, {"N7GGG", "NVCLA"}, {"W7HHH", "UTSAL"},
                                        {"K7III", "ORDES"}, {"W7JJJ", "MTGAL"}};
  std::vector<LogQso> log;
  addRound(log, "20", "CW", stations);
  addRound(log, "20", "SSB", stations);
  addRound(log, "40", "RTTY", stations);
  addRound(log, "40", "CW", stations);
  log.push_back({"15", "PSK", "K7AAA", sendsAt("ORDES")});
  log.push_back({"15", "SSB", "W7BBB", sendsAt("ORMUL")});
  ASSERT_EQ(log.size(), 42u);
  const Scored s = typeAndScore("203", log, {"20", "CW", "K7AAA", sendsAt("ORDES")});
  for (const TypedQso& q : s.saved) EXPECT_FALSE(q.line.empty()) << q.call << ": " << q.shown;
  EXPECT_FALSE(s.dupe.kept);
  // Points: 20 m CW 10 x 3 = 30, 20 m SSB 10 x 2 = 20, 40 m RTTY 10 x 4 =
  // 40, 40 m CW 10 x 3 = 30, 15 m PSK 4, 15 m SSB 2: 126. Multipliers: the
  // counties ORDES, ORMUL, WAKIN, AZMAR, IDADA, NVCLA, UTSAL, MTGAL, once
  // each: 8. 126 x 8 = 1,008.
  EXPECT_EQ(s.claimed, "1008");
  EXPECT_EQ(s.header, "1008");
  // A digital QSO typed right after a phone or a CW one gets its own 4.
  for (const TypedQso& q : s.saved) {
    if (q.line.find(" RTY ") != std::string::npos || q.line.find(" PSK ") != std::string::npos) {
      EXPECT_NE(q.line.find("  4"), std::string::npos) << q.line;
    }
  }
}

// ---- South Carolina QSO Party ---------------------------------------------------
// http://scqso.com/rules/ 4.3: "digital modes shall include RTTY and PSK
// modes. Use "RY" as the mode in the log header and on each contact"; 4.1
// and 4.2: "PH" and "CW".
TEST(KindsK5, SouthCarolinaWritesItsDigitalQsosAsRy) {
  const std::vector<Worked> stations = {{"W4AAA", "RICH"}, {"K4BBB", "CHAR"}, {"N4CCC", "GREE"}, {"W4DDD", "LEE"},
                                        {"K4EEE", "HORR"}, {"N4FFF", "YORK"}, {"W4GGG", "AIKE"}, {"K4HHH", "BEAU"},
                                        {"N4III", "RICH"}, {"W4JJJ", "SPAR"}};
  std::vector<LogQso> log;
  addRound(log, "20", "SSB", stations);
  addRound(log, "20", "CW", stations);
  addRound(log, "40", "RTTY", stations);
  addRound(log, "40", "PSK", stations);
  ASSERT_EQ(log.size(), 40u);
  const Scored s = typeAndScore("186", log, {"20", "CW", "W4AAA", sendsAt("RICH")});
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
