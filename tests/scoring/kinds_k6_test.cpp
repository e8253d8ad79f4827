// Real-sized logs typed through the entry line of contests whose points
// hang on the kind of rule the program keeps in rows: call areas counted as
// countries for the points, and points by band and continent. Each log is
// scored here by a scorer written from the sponsor's rules text (the address
// stands in the row); the window's score and multipliers, the summary sheet,
// CLAIMED-SCORE and each Cabrillo line's received items must be what the
// rules give, and the independent Cabrillo reader must read each line with
// the received items on the worked station's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "logger/lookup/call_areas.h"
#include "tovrik_paths.h"
#include "tests/support/cabrillo_reader.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {


// The items with their numbers read as numbers ("0001" as "1"): a serial's
// width is the file's, its value the rules'.
std::vector<std::string> asNumbers(std::vector<std::string> items) {
  for (std::string& t : items)
    if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) {
      const std::size_t nz = t.find_first_not_of('0');
      t = nz == std::string::npos ? "0" : t.substr(nz);
    }
  return items;
}

// ---- SCC RTTY Championship ----------------------------------------------------
// The rules' author quoting them
// (http://lists.contesting.com/pipermail/cq-contest/2007-July/074837.html;
// read the same way, and accepted so by the sponsor, at
// http://lists.contesting.com/pipermail/rtty/2003-August/008264.html):
// "One (1) QSO point for contacts within your own DXCC or WAE country; Two
// (2) QSO points for contacts within your own continent but outside your own
// DXCC or WAE country; Two (2) QSO points for contacts between different W,
// VE, VK, ZL, ZS, JA and PY call areas ...; Three (3) QSO points for
// contacts outside your own continent". The exchange is RST and the 4-digit
// year of the first licence (the 2016 rules,
// http://lists.contesting.com/archives//html/RTTY/2016-08/msg00113.html);
// each different year is a multiplier on each band; RTTY only; a station
// once per band.
//
// Typed as W1AW (first call area): K1ABC, W1XX and N1DD of the first area
// score 1, K8ZRT, W9RE, K5ZD and W6YX of other US areas 2 (1 before the
// areas counted), VE, XE, KP4 and VP9 stations 2, the other continents 3.
const std::map<std::string, std::string> kYears = {
    {"K1ABC", "1975"}, {"W1XX", "1988"},   {"N1DD", "1975"},   {"K8ZRT", "2001"}, {"W9RE", "1988"},
    {"K5ZD", "1969"},  {"W6YX", "2001"},   {"VE3AAA", "1975"}, {"VE7BBB", "1992"}, {"VE2CCC", "1969"},
    {"PA3ABC", "1988"}, {"ON4ABC", "2010"}, {"OH2ABC", "1975"}, {"OK1ABC", "1999"}, {"CT1ABC", "1988"},
    {"LA9ABC", "1969"}, {"MI0ABC", "2001"}, {"G4XYZ", "1992"},  {"DL2XYZ", "1975"}, {"JA1ABC", "1988"},
    {"VK2ABC", "2010"}, {"LU1ABC", "1999"}, {"ZS6ABC", "1975"}, {"XE1ABC", "1969"}, {"KP4ABC", "1992"},
    {"VP9ABC", "2001"},
};

std::vector<std::pair<Meaning, std::string>> sccSends(const RealQso& q) {
  auto sends = standardSends(q);
  sends.emplace_back(Meaning::Year, kYears.at(q.station->call));
  return sends;
}

RulesScore scc(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    const std::string call = s.call;
    int points = 3;
    if (std::string(s.continent) == "NA") points = 2;
    // Same country (W): 1 within the first call area, 2 between areas.
    if (std::string(s.country) == "W") points = call.find('1') == 1 ? 1 : 2;
    r.points += points;
    mults.insert(q.band + " " + kYears.at(call));
    r.received.push_back({"599", kYears.at(call)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- EPC WW DX Contest --------------------------------------------------------
// https://www.mail-archive.com/digitalradio@yahoogroups.com/msg24262.html (the
// 2010 rules as the calendar gives them): BPSK, RST + QSO number; "1 point
// per QSO with same country", "2 points per QSO on 80,40,20m with different
// country, same continent", "3 points per QSO on 15,10m with different
// country, same continent", "4 points per QSO on 40,20,15m with different
// continent", "5 points per QSO on 10m with different continent", "6 points
// per QSO on 80m with different continent"; "Each DXCC country once per
// band"; the score the points times the multipliers.
//
// Typed as DL1ABC on 80 to 10 m, so that every value of the table is met: DL2XYZ 1, the other Europeans 2 or 3 by band, the other continents
// 6, 4 or 5.
RulesScore epcWwDx(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    int points = 0;
    if (std::string(s.country) == "DL") points = 1;
    else if (std::string(s.continent) == "EU") points = q.band == "15m" || q.band == "10m" ? 3 : 2;
    else points = q.band == "80m" ? 6 : q.band == "10m" ? 5 : 4;
    r.points += points;
    // The K and W calls are one entity, as are the VE calls.
    mults.insert(q.band + " " + s.country);
    r.received.push_back({"599", std::to_string(q.serial)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- OK DX RTTY Contest -------------------------------------------------------
// https://cq.sk/en/ok-dx-rtty-contest (2012; the 2013 page the same): RTTY,
// RST + CQ zone; "on the bands 10, 15 a 20 meters 1 point for connecting
// with your own continent, 2 points for other connections; on the bands 40
// a 80 meters 3 points for connecting with your own continent, 6 points for
// other connections"; "Multipliers: DXCC countries and different OK
// stations on each band"; the score "the sum of points from all bands x
// (the sum of the countries from all zones + the sum of OK stations from
// all bands)".
//
// Typed as W1AW on 80 to 10 m, two OK stations among the worked: each OK
// station is a multiplier on each band it is worked on, beside its country;
// the received zone is no multiplier (the program counted the zones on each
// band before).
const std::vector<RealStation> kOkPool = [] {
  std::vector<RealStation> pool = kRealStations;
  pool.insert(pool.begin() + 12, {"OK2XYZ", "OK", "EU", "15", "28", "", "PETR"});
  return pool;
}();

RulesScore okDxRtty(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    const bool own = std::string(s.continent) == "NA";
    const bool low = q.band == "80m" || q.band == "40m";
    r.points += low ? (own ? 3 : 6) : (own ? 1 : 2);
    mults.insert(q.band + " " + s.country);
    if (std::string(s.country) == "OK") mults.insert(q.band + " station " + s.call);
    r.received.push_back({"599", s.cq});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

const std::vector<std::string> kFiveBands = {"80m", "40m", "20m", "15m", "10m"};

const std::vector<RealLogRow>& rows() {
  static const std::vector<RealLogRow> r = {
      {"238", "SCC RTTY as W1AW", &kOwnW, "http://lists.contesting.com/pipermail/cq-contest/2007-July/074837.html",
       kFiveBands, {"RTY"}, {}, sccSends, scc},
      {"237", "EPC WW DX as DL1ABC", &kOwnDL, "https://www.mail-archive.com/digitalradio@yahoogroups.com/msg24262.html",
       kFiveBands, {"PSK"}, {}, standardSends, epcWwDx},
      {"264", "OK DX RTTY as W1AW", &kOwnW, "https://cq.sk/en/ok-dx-rtty-contest", kFiveBands, {"RTY"},
       {}, standardSends, okDxRtty, &kOkPool},
  };
  return r;
}

class KindsK6Logs : public ::testing::TestWithParam<std::size_t> {};

TEST_P(KindsK6Logs, ScoredAndWrittenAsTheRulesGive) {
  const RealLogRow& row = rows()[GetParam()];
  SCOPED_TRACE(std::string(row.name) + " (" + row.rules + ")");
  const std::vector<RealQso> log = realLog(row);
  ASSERT_GE(log.size(), 40u);
  InMemoryLogger logger;
  TypedRealLog typed = typeRealLog(logger, row, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0) << "a dupe answered with Esc was saved";
  if (typed.cabrillo.empty()) {
    typed.cabrillo = writtenCabrillo(*logger.app, logger.fp, logger.dir);
    typed.claimed = digitsOf(cabrilloTag(typed.cabrillo, "CLAIMED-SCORE"));
    for (std::vector<std::string>& items : cabrilloQsoItems(typed.cabrillo)) {
      items.insert(items.begin(), "QSO:");
      typed.qsoLines.push_back(std::move(items));
    }
  }
  const RulesScore want = row.score(log);
  EXPECT_EQ(typed.windowMults, std::to_string(want.mults)) << "the window's multipliers";
  EXPECT_EQ(typed.windowScore, std::to_string(want.score)) << "the window's score (points " << want.points << ")";
  EXPECT_NE(typed.summary.find(std::to_string(want.score)), std::string::npos) << "the summary sheet:\n"
                                                                               << typed.summary;
  EXPECT_EQ(typed.claimed, std::to_string(want.score)) << "CLAIMED-SCORE";
  ASSERT_EQ(typed.qsoLines.size(), want.received.size()) << typed.cabrillo;
  for (std::size_t i = 0; i < want.received.size(); ++i) {
    const std::string call = typed.saved[i].call;
    EXPECT_EQ(joined(asNumbers(receivedItems(typed.qsoLines[i], call))), joined(asNumbers(want.received[i])))
        << "QSO line: " << joined(typed.qsoLines[i]) << "\nlog line: " << typed.saved[i].line;
  }
  // The sponsor's robot reads each line with the worked call and the
  // received items on the far side.
  const std::vector<std::string> read = cabrilloReaderLines(typed.cabrillo);
  if (read.empty()) return;
  ASSERT_NE(read[0].find("ok, " + std::to_string(want.received.size()) + " QSO(s)"), std::string::npos)
      << joined(read) << "\n" << typed.cabrillo;
  ASSERT_EQ(read.size(), want.received.size() + 1) << joined(read);
  for (std::size_t i = 0; i < want.received.size(); ++i) {
    const std::size_t bar = read[i + 1].find(" | ");
    ASSERT_NE(bar, std::string::npos) << read[i + 1];
    std::istringstream far(read[i + 1].substr(bar + 3));
    std::vector<std::string> items;
    for (std::string t; far >> t;) items.push_back(t);
    ASSERT_FALSE(items.empty()) << read[i + 1];
    EXPECT_EQ(items[0], typed.saved[i].call) << read[i + 1];
    items.erase(items.begin());
    EXPECT_EQ(joined(asNumbers(items)), joined(asNumbers(want.received[i]))) << read[i + 1];
  }
}

INSTANTIATE_TEST_SUITE_P(Contests, KindsK6Logs, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) {
                           std::string n = rows()[i.param].name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// The call areas that score a QSO as between countries, read from the calls
// as the rules write them: the area a station signs from after a slash,
// a prefix given before the call, the JA prefixes of a leading digit, and
// the countries the rule does not name (DL areas score as one country).
TEST(KindsK6CallAreas, PointsBetweenCallAreasOfOneCountry) {
  struct Case {
    const char* entity;
    const char* own;
    const char* call;
    bool between;
  } const cases[] = {
      {"W", "W1AW", "K8ZRT", true},      {"W", "W1AW", "K1ABC", false},    {"W", "W1AW", "K8ZRT/1", false},
      {"W", "W1AW/4", "K4XYZ", false},   {"W", "W1AW", "KA1ABC", false},   {"JA", "JA1ABC", "7K1XYZ", false},
      {"JA", "JA1ABC", "JA8XYZ", true},  {"VE", "VE3AAA", "VA3BBB", false}, {"VE", "VE3AAA", "VE7BBB", true},
      {"DL", "DL1ABC", "DL8XYZ", false}, {"VK", "VK2ABC", "VK3XYZ", true},  {"PY", "PY1AA", "PY2BB", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lookup::betweenCallAreas("238", c.entity, c.own, c.call), c.between) << c.own << " " << c.call;
  // Only where the rules count the areas for the points; the multiplier
  // rows (the BARTG Sprint) score by the country.
  EXPECT_FALSE(lookup::betweenCallAreas("249", "W", "W1AW", "K8ZRT"));
  EXPECT_FALSE(lookup::betweenCallAreas("237", "W", "W1AW", "K8ZRT"));
  EXPECT_EQ(lookup::callAreaRow("238"), nullptr) << "the SCC areas are no multiplier";
  ASSERT_NE(lookup::callAreaRow("249"), nullptr);
}

}  // namespace
}  // namespace tov::testing
