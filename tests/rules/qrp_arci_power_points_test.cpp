// The QRP ARCI contests typed by keys as W1AW: a non-member sends a power
// ("5W") where a member sends the member number, and the club's rule gives
// "5 points per QSO with ARCI member", "4 points per non-member QSO with
// different continent", "2 points per non-member QSO with same continent"
// (https://www.contestcalendar.com/contestdetails.php?ref=69, 2024; the
// New Year's Sprint's http://qrparci.org/contests/166-new-years-sprint,
// 2020, and the Top Band Sprint's
// http://qrparci.org/contests/138-topbandsprint, 2018, the same). Each
// station is worked on two bands, the second time recalled by the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/scoring/tallies.h"
#include "tests/rules/rules_table.h"

namespace tov::testing::rules {
namespace {

const Station kOhio{"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"};
const Station kEngland{"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"};
const Station kJapan{"JA1ABC", "JA", "AS", "45", "25", "", "TARO", "", "PM95"};
const Station kMember{"W9RE", "W", "NA", "04", "08", "IN", "MIKE", "IN", "EN70"};

// The station and what its QSO scores.
struct Case {
  const Station* station;
  int points;
};
const Case kCases[] = {{&kOhio, 2}, {&kEngland, 4}, {&kJapan, 4}, {&kMember, 5}};

// The state or province of a W/VE station, a DX station's country as the
// look-up fills it; a member's number, else the power.
Sends sent(const Row& row, const Qso& q) {
  const std::string power = q.station == &kMember ? "1234" : "5W";
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s) {
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = q.station->wve() ? q.station->state : "";
    if (m == Meaning::Power || m == Meaning::Member) v = power;
  }
  s.emplace_back(Meaning::Member, power);
  return s;
}

TEST(QrpArciPowerPoints, MemberFiveNonMemberByContinent) {
  struct Contest {
    const char* number;
    const char* mode;
  };
  const Contest contests[] = {{"101", "CW"}, {"102", "PH"}, {"103", "CW"}, {"108", "PH"},
                              {"117", "PSK"}, {"146", "CW"}, {"217", "CW"}};
  for (const Contest& c : contests) {
    SCOPED_TRACE(c.number);
    const bool topBand = std::string(c.number) == "146";
    Row row{.contest = c.number, .name = "QRP ARCI", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
            .rules = "https://www.contestcalendar.com/contestdetails.php?ref=69", .year = 2024,
            .bands = {topBand ? "160m" : "40m"}, .modes = {c.mode}, .sends = sent};
    std::vector<Qso> log;
    // The Top Band Sprint has one band: the station comes again in the
    // other mode.
    for (const char* band : {"40m", "20m"})
      for (const Case& k : kCases) log.push_back({topBand ? "160m" : band, "", k.station, 1, false});
    if (topBand)
      for (std::size_t i = 4; i < log.size(); ++i) log[i].mode = "PH";
    InMemoryLogger logger;
    const KeyedLog typed = typeByKeys(logger, row, log);
    ASSERT_TRUE(typed.failure.empty()) << typed.failure;
    ASSERT_EQ(typed.qsos.size(), log.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
      const KeyedQso& k = typed.qsos[i];
      ASSERT_FALSE(k.line.empty()) << log[i].station->call << ": " << k.failure << k.shown;
      EXPECT_EQ(static_cast<int>(scoring::fieldNumber(logline::col(k.line, 73, 3))), kCases[i % 4].points)
          << k.line;
    }
  }
}

}  // namespace
}  // namespace tov::testing::rules
