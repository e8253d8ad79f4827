// The national societies' DX contests typed as real-sized logs and scored
// by their sponsors' QSO points rules, each row from its rules text (the
// address in the row), written without the logger's code.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/scoring/rules_points_logs.h"

namespace tov::testing::rules_points {
namespace {

inline const OwnStation kOwnRU{"UA3ZZ", "UA", "MO-01", "MO-01", "", "KO85", "29", "16", "71"};
inline const OwnStation kOwnUR{"UR7ZZ", "UR", "KI", "KI", "", "KO50", "29", "16", "71"};
inline const OwnStation kOwnLZ{"LZ1ZZ", "LZ", "SF", "SF", "", "KN12", "28", "20", "71"};
inline const OwnStation kOwnYU{"YU1ZZ", "YU", "", "SBB", "", "KN04", "28", "15", "71"};

// ARI International DX Contest, the ARI's rules as published for 2017 at
// http://www.dxcoffee.com/eng/2017/this-weekend-ari-international-dx-contest-3/:
// own country 0 (a multiplier still), own continent 1, another continent
// 3, any Italian station (I, IS0) 10.
int ariPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (ownCountry(r, s)) return 0;
  if (is(s.country, "I") || is(s.country, "IS0")) return 10;
  return sameContinent(r, s) ? 1 : 3;
}

// Ukrainian DX Contest, http://urdxc.org/rules.php?english (UCC, 2017):
// for every station own country 1, another country of the same continent
// 2, another continent 3; a station outside Ukraine 10 a QSO with Ukraine.
int urPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (ownCountry(r, s)) return 1;
  if (is(s.country, "UR")) return 10;
  return sameContinent(r, s) ? 2 : 3;
}

// EPC Ukraine DX Contest (BPSK63), the EPC's rules as summarised at
// https://www.nj2x.com/2011/12/2st-epc-ukraine-dx-contest-this-weekend.html:
// own country 1, same continent other country 2, another continent 5, a
// Ukrainian station 10.
int epcUrPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (is(s.country, "UR") && !is(r.ownCountry, "UR")) return 10;
  if (ownCountry(r, s)) return 1;
  return sameContinent(r, s) ? 2 : 5;
}

// The EPC's multipliers: the summary above does not give them, and the
// sponsor's current text was not found; they are taken as the program has
// them: each DXCC entity once, and each Ukrainian area once per band.
long epcUrMults(const Row&, const std::vector<const RealQso*>& saved) {
  std::set<std::string> countries, areas;
  for (const RealQso* q : saved) {
    countries.insert(q->station->country);
    if (is(q->station->country, "UR")) areas.insert(q->band + " " + q->station->state);
  }
  return static_cast<long>(countries.size() + areas.size());
}

// Worked All Germany, the DARC's rules
// http://www.darc.de/referate/dx/contest/wag/en/rules/ (as summarised at
// https://www.hellocq.net/forum/read.php?page=e&tid=278246): a station
// outside Germany works German stations only, 3 points each.
int wagPoints(const Row&, const Station&, const std::string&, const std::string&) { return 3; }
bool german(const Row&, const Station& s) { return is(s.country, "DL"); }

// Mexico RTTY International Contest, the FMRE's rules as summarised at
// https://www.contestcalendar.com/weeklycontdetails.php?ref=0038d6dd (2026;
// the FMRE's 2008 and 2010 texts say the same): any XE station 4, the own
// country 2, any other country 3.
int xeRttyPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (is(s.country, "XE")) return 4;
  return ownCountry(r, s) ? 2 : 3;
}

// Russian District Award Contest, the TAG/RCC rules http://rdaward.org/rdac1.htm
// as summarised at https://contestcalendar.com/contestdetails.php?ref=94: a
// Russian station scores 1 a QSO with Russia on the own continent, 2 with
// Russia on the other continent, 3 with another country of the own
// continent, 5 with another continent.
bool russian(const Station& s) { return is(s.country, "UA") || is(s.country, "UA9"); }
int rdaPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (russian(s)) return sameContinent(r, s) ? 1 : 2;
  return sameContinent(r, s) ? 3 : 5;
}

// Oceania DX Contest, http://www.oceaniadxcontest.com/Rules/rules.html
// (the sponsor's 2019 rules; the band points as summarised at
// https://www.vkcc.com/2008/09/14/oceania-dx-contest-2008/): 160 m 20, 80 m
// 10, 40 m 5, 20 m 1, 15 m 2, 10 m 3 a QSO; a station outside Oceania works
// Oceania stations only, so a QSO between two stations outside Oceania
// scores nothing.
int oceaniaPoints(const Row& r, const Station& s, const std::string& band, const std::string&) {
  if (!is(r.ownContinent, "OC") && !is(s.continent, "OC")) return 0;
  if (band == "160m") return 20;
  if (band == "80m") return 10;
  if (band == "40m") return 5;
  if (band == "20m") return 1;
  return band == "15m" ? 2 : 3;
}

// Baltic Contest, https://www.lrsf.lt/en/balticcontestrules/ (the LRSF's
// 2024 rules): a European station scores 10 a QSO with Estonia, Latvia or
// Lithuania and 1 with any other participant; QSOs with Russia and Belarus
// are not counted. 80 m only, a station once in CW and once in SSB.
int balticPoints(const Row&, const Station& s, const std::string&, const std::string&) {
  if (is(s.country, "UA") || is(s.country, "UA9") || is(s.country, "EU")) return 0;
  if (is(s.country, "ES") || is(s.country, "YL") || is(s.country, "LY")) return 10;
  return 1;
}

// LZ DX Contest, http://lzdx.bfra.bg/rulesen.html (the BFRA's rules as
// quoted at https://www.eham.net/community/smf/index.php/topic,137577.0.html):
// a QSO with an LZ station 10, with another continent 3, with the same
// continent (own country included) 1, and between two LZ stations 1.
int lzPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (is(s.country, "LZ")) return is(r.ownCountry, "LZ") ? 1 : 10;
  return sameContinent(r, s) ? 1 : 3;
}

// HSC CW Contest, https://hsc.lima-city.de/en/contests.html (the HSC's
// 2025 rules): CW, a station once per band; 5 points a QSO with an HSC
// member, 2 with a non-member ("NM" received). The pool's stations are no
// members (no member list in the log folder).
int hscPoints(const Row&, const Station&, const std::string&, const std::string&) { return 2; }

// QRP ARCI contests (the Fall QSO Party and the sprints), QRP ARCI's rules
// http://qrparci.org/contests/166-new-years-sprint (2020): CW, a station
// once per band; 5 points with a member, a non-member 2 on the own
// continent and 4 on another (the pool's stations are no members).
int qrpArciPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  return sameContinent(r, s) ? 2 : 4;
}

// Michigan QRP Club's contests, https://www.miqrp.net/contest (2017): CW, a
// station once per band; a non-member in W or VE 2 points, outside W and VE
// 4 (Hawaii being a state).
int miQrpPoints(const Row&, const Station& s, const std::string&, const std::string&) {
  return is(s.country, "K") || is(s.country, "VE") || is(s.country, "KH6") ? 2 : 4;
}

// YU DX Contest, the SRJ's rules as published for 2020 at
// https://nrrlcontest.no/index.php/international/european/229-yu-dx-contest/264-yu-dx-contest.html
// (the same for 2023 at https://www.on4ya.be/yu-dx-contest-cwssb-8040201510/):
// a QSO with a YU/YT station 10, between two YU/YT stations 1; with another
// continent 4, the own continent 2, the own country 1.
int yuPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (is(s.country, "YU")) return is(r.ownCountry, "YU") ? 1 : 10;
  if (ownCountry(r, s)) return 1;
  return sameContinent(r, s) ? 2 : 4;
}

const Row kRows[] = {
    {"39", "ARI DX from DL", kOwnDE, "DL", "EU",
     "http://www.dxcoffee.com/eng/2017/this-weekend-ari-international-dx-contest-3/", kHfBands, kCwSsb, ariPoints, {}},
    {"39", "ARI DX from W", kOwnMA, "K", "NA",
     "http://www.dxcoffee.com/eng/2017/this-weekend-ari-international-dx-contest-3/", kHfBands, kCwSsb, ariPoints, {}},
    {"136", "UR DX from UR", kOwnUR, "UR", "EU", "http://urdxc.org/rules.php?english", kHfBands, kCwSsb, urPoints, {}},
    {"256", "EPC UR from DL", kOwnDE, "DL", "EU",
     "https://www.nj2x.com/2011/12/2st-epc-ukraine-dx-contest-this-weekend.html", kHfBands, {"PSK"}, epcUrPoints, {},
     {}, epcUrMults},
    {"132", "WAG from W", kOwnMA, "K", "NA", "http://www.darc.de/referate/dx/contest/wag/en/rules/", kHfBands, kCwSsb,
     wagPoints, german},
    {"180", "Mexico RTTY from DL", kOwnDE, "DL", "EU", "https://www.contestcalendar.com/weeklycontdetails.php?ref=0038d6dd",
     kHfBands, {"RTY"}, xeRttyPoints, {}},
    {"81", "Oceania from W", kOwnMA, "K", "NA", "http://www.oceaniadxcontest.com/Rules/rules.html", kHfBands, {"CW"},
     oceaniaPoints, {}},
    {"57", "Baltic from DL", kOwnDE, "DL", "EU", "https://www.lrsf.lt/en/balticcontestrules/", {"80m"}, kCwSsb,
     balticPoints, {}},
    {"151", "RDA from UA3", kOwnRU, "UA", "EU", "http://rdaward.org/rdac1.htm", kHfBands, kCwSsb, rdaPoints, {}},
    {"43", "LZ DX from LZ", kOwnLZ, "LZ", "EU", "http://lzdx.bfra.bg/rulesen.html", kHfBands, kCwSsb, lzPoints, {}},
    {"43", "LZ DX from DL", kOwnDE, "DL", "EU", "http://lzdx.bfra.bg/rulesen.html", kHfBands, kCwSsb, lzPoints, {}},
    {"43", "LZ DX from W", kOwnMA, "K", "NA", "http://lzdx.bfra.bg/rulesen.html", kHfBands, kCwSsb, lzPoints, {}},
    {"66", "HSC CW from DL", kOwnDE, "DL", "EU", "https://hsc.lima-city.de/en/contests.html", kHfBands, {"CW"},
     hscPoints, {}},
    {"101", "QRP ARCI from MA", kOwnMA, "K", "NA", "http://qrparci.org/contests/166-new-years-sprint", kHfBands,
     {"CW"}, qrpArciPoints, {}},
    {"100", "Michigan QRP from MA", kOwnMA, "K", "NA", "https://www.miqrp.net/contest", kHfBands, {"CW"},
     miQrpPoints, {}},
    {"52", "YU DX from DL", kOwnDE, "DL", "EU",
     "https://nrrlcontest.no/index.php/international/european/229-yu-dx-contest/264-yu-dx-contest.html", kHfBands,
     kCwSsb, yuPoints, {}},
    {"52", "YU DX from YU", kOwnYU, "YU", "EU",
     "https://nrrlcontest.no/index.php/international/european/229-yu-dx-contest/264-yu-dx-contest.html", kHfBands,
     kCwSsb, yuPoints, {}},
};

TEST(NationalDxPoints, AriDx39) {
  judge(kRows[0]);
  judge(kRows[1]);
}
TEST(NationalDxPoints, UkrainianDx136) { judge(kRows[2]); }
TEST(NationalDxPoints, EpcUkraine256) { judge(kRows[3]); }
TEST(NationalDxPoints, WorkedAllGermany132) { judge(kRows[4]); }
TEST(NationalDxPoints, MexicoRtty180) { judge(kRows[5]); }
TEST(NationalDxPoints, OceaniaOutsidePairsScoreNothing81) { judge(kRows[6]); }
TEST(NationalDxPoints, BalticLeavesRussiaAndBelarusOut57) { judge(kRows[7]); }
TEST(NationalDxPoints, RussianDistrictAward151) { judge(kRows[8]); }
TEST(NationalDxPoints, LzDx43) {
  judge(kRows[9]);
  judge(kRows[10]);
  judge(kRows[11]);
}

TEST(NationalDxPoints, HscNonMembersTwo66) { judge(kRows[12]); }
TEST(NationalDxPoints, QrpArci101) { judge(kRows[13]); }
TEST(NationalDxPoints, MichiganQrp100) { judge(kRows[14]); }
TEST(NationalDxPoints, YuDx52) {
  judge(kRows[15]);
  judge(kRows[16]);
}

}  // namespace
}  // namespace tov::testing::rules_points
