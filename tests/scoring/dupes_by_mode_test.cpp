// Contests whose rules allow a station once per band and mode, typed as
// real-sized logs: a station worked in CW and again in SSB on one band is
// saved both times, a QSO again on the band in the same mode is a dupe
// (answered with Esc), and the saved points are those of the rules (the
// rules address in each row).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/scoring/rules_points_logs.h"

namespace tov::testing::rules_points {
namespace {

// DARC 10m Contest, https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules
// (2024/2025): each station once per mode, 1 point a QSO.
int darc10mPoints(const Row&, const Station&, const std::string&, const std::string&) { return 1; }

// CQ-M, https://cqm.srr.ru/?p=4828 (2024, 3.3: a station again on another
// band or another mode of the same band); points (the DARC's summary of the
// SRR's rules, https://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cqm/):
// own country 1, own continent 2, another continent 3. Asiatic Russia is
// left out of this log: the summary gives a European station 2 for it, and
// the sponsor's current points text was not found.
int cqmPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (ownCountry(r, s)) return 1;
  return sameContinent(r, s) ? 2 : 3;
}
bool notAsiaticRussia(const Row&, const Station& s) { return !is(s.country, "UA9"); }

// UN DX Contest, the KFRR's rules as copied at
// http://www.on4ya.be/?page_id=23677&view=topic&id=88&part=1 (2019; 5.3: a
// dupe is the same station on the same band and mode) and
// http://undxc.kz/rules-eng/: a station outside Kazakhstan scores 10 a QSO
// with Kazakhstan, 2 with the own country, 3 with another country of the
// own continent, 5 with another continent.
int unPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  if (is(s.country, "UN")) return 10;
  if (ownCountry(r, s)) return 2;
  return sameContinent(r, s) ? 3 : 5;
}

// Holyland DX Contest, the IARC's rules as copied at
// https://qrznow.com/holyland-contest/: the world works Israeli stations, a
// station once per band in each of CW, SSB and digital, RTTY, PSK31 and FT8
// being one digital mode; 2 points a QSO on 160, 80 and 40 m, 1 on 20, 15
// and 10 m.
int holylandPoints(const Row&, const Station&, const std::string& band, const std::string&) {
  return band == "160m" || band == "80m" || band == "40m" ? 2 : 1;
}
bool israeli(const Row&, const Station& s) { return is(s.country, "4X"); }
std::string holylandDupeMode(const std::string& mode) { return mode == "RTY" || mode == "PSK" ? "digital" : mode; }

// A station of the party's host state: the pool's US stations that send a
// county.
bool hostCountyStation(const Row&, const Station& s) { return is(s.country, "K") && *s.state; }

// Montana QSO Party, the FVARC's rules as summarised by the DARC at
// http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/
// (2018), and the Iowa QSO Party, http://w0yl.com/IAQP (2017): stations
// outside the state work its stations, once per band in each of phone, CW
// and digital (every digital mode one); phone 1 point, CW and digital 2.
int phoneOneElseTwo(const Row&, const Station&, const std::string&, const std::string& mode) {
  return mode == "SSB" || mode == "PH" ? 1 : 2;
}
std::string digitalIsOneMode(const std::string& mode) { return mode == "RTY" || mode == "PSK" ? "digital" : mode; }

// Colorado QSO Party, the PPRAA's rules as summarised at
// http://www.hornucopia.com/contestcal/contestdetails.php?ref=431: stations
// outside Colorado work Colorado stations, once per band, mode and county;
// Colorado stations work everyone; phone 1 point, CW and digital 2, double
// for a QSO between Colorado and a country outside W/VE (Alaska and Hawaii
// are states).
bool inWVE(const char* country) { return is(country, "K") || is(country, "VE") || is(country, "KH6"); }
int coloradoPoints(const Row& r, const Station& s, const std::string&, const std::string& mode) {
  const int points = mode == "SSB" || mode == "PH" ? 1 : 2;
  const bool dx = !inWVE(r.ownCountry) || (is(r.own.state, "CO") && !inWVE(s.country));
  return dx ? 2 * points : points;
}
bool coloradan(const Row& r, const Station& s) { return is(r.own.state, "CO") || (is(s.country, "K") && *s.state); }
// A station outside Colorado: each county once per mode (phone, CW,
// digital).
long coloradoMults(const Row&, const std::vector<const RealQso*>& saved) {
  std::set<std::string> seen;
  for (const RealQso* q : saved) seen.insert(q->mode + " " + q->station->state);
  return static_cast<long>(seen.size());
}
const OwnStation kOwnCO{"K0ZZ", "W", "CO", "CO", "DEN", "DM79", "07", "04", "71"};

// New England QSO Party, https://neqp.org/faq (the sponsor's FAQ, 2024): a
// station once per band in CW and once in SSB, a digital QSO counting as
// CW; phone 1 point, CW and digital 2. A New England station works
// everyone (phoneOneElseTwo above).
std::string neqpDupeMode(const std::string& mode) { return mode == "RTY" || mode == "PSK" ? "CW" : mode; }

const Row kRows[] = {
    {"92", "DARC 10m from DL", kOwnDE, "DL", "EU", "https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules",
     {"10m"}, kCwSsb, darc10mPoints, {}},
    {"198", "CQ-M from DL", kOwnDE, "DL", "EU", "https://cqm.srr.ru/?p=4828", {"80m", "40m", "20m", "15m"}, kCwSsb,
     cqmPoints, notAsiaticRussia},
    {"248", "UN DX from DL", kOwnDE, "DL", "EU", "http://undxc.kz/rules-eng/", {"80m", "40m", "20m", "15m"}, kCwSsb,
     unPoints, {}},
    {"50", "Holyland from DL", kOwnDE, "DL", "EU", "https://qrznow.com/holyland-contest/", {"80m", "40m", "20m", "15m"},
     {"CW", "SSB", "RTY", "PSK"}, holylandPoints, israeli, holylandDupeMode},
    {"218", "Colorado from MA", kOwnMA, "K", "NA", "http://www.hornucopia.com/contestcal/contestdetails.php?ref=431",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY"}, coloradoPoints, coloradan, {}, coloradoMults},
    {"235", "Montana from MA", kOwnMA, "K", "NA",
     "http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY", "PSK"}, phoneOneElseTwo, hostCountyStation, digitalIsOneMode},
    {"250", "Iowa from MA", kOwnMA, "K", "NA", "http://w0yl.com/IAQP", {"80m", "40m", "20m", "15m"},
     {"CW", "PH", "RTY", "PSK"}, phoneOneElseTwo, hostCountyStation, digitalIsOneMode},
    // QCWA QSO Party: everyone works everyone, on several bands and modes;
    // CW and digital QSOs 2 points, phone 1. (Whether a digital QSO counts
    // again after a CW one on the band the text does not say; the log keeps
    // to RTTY and phone.)
    {"266", "QCWA from MA", kOwnMA, "K", "NA", "http://www.qcwa.org/2013qso-party.htm", {"80m", "40m", "20m", "15m"},
     {"RTY", "PH"}, phoneOneElseTwo, {}},
    {"218", "Colorado from DL", kOwnDE, "DL", "EU", "http://www.hornucopia.com/contestcal/contestdetails.php?ref=431",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY"}, coloradoPoints, coloradan},
    {"218", "Colorado from CO", kOwnCO, "K", "NA", "http://www.hornucopia.com/contestcal/contestdetails.php?ref=431",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY"}, coloradoPoints, coloradan},
    {"126", "NEQP from MA", kOwnMA, "K", "NA", "https://neqp.org/faq", {"80m", "40m", "20m", "15m"},
     {"CW", "PH", "RTY", "PSK"}, phoneOneElseTwo, {}, neqpDupeMode},
};

TEST(DupesByMode, Darc10m92) { judge(kRows[0]); }
TEST(DupesByMode, CqM198) { judge(kRows[1]); }
TEST(DupesByMode, UnDx248) { judge(kRows[2]); }
TEST(DupesByMode, HolylandDigitalModesAreOne50) { judge(kRows[3]); }
TEST(DupesByMode, ColoradoDigitalScoresAsCw218) { judge(kRows[4]); }
TEST(DupesByMode, MontanaDigitalModesAreOne235) { judge(kRows[5]); }
TEST(DupesByMode, IowaDigitalModesAreOne250) { judge(kRows[6]); }
TEST(DupesByMode, QcwaRttyScoresAsCw266) { judge(kRows[7]); }
TEST(DupesByMode, ColoradoDoubleWithCountriesOutsideWVE218) {
  judge(kRows[8]);
  judge(kRows[9]);
}
TEST(DupesByMode, NewEnglandDigitalCountsAsCw126) { judge(kRows[10]); }

}  // namespace
}  // namespace tov::testing::rules_points
