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

// The QSO parties below are typed from Massachusetts, working the pool's
// stations that send a county (hostCountyStation, standing in for the host
// state's stations); "digital" is one dupe mode (digitalIsOneMode) where the
// rules make every digital mode one.
bool phone(const std::string& mode) { return mode == "SSB" || mode == "PH"; }

// Delaware QSO Party, https://www.fsarc.org/qsoparty/rules-2022.htm (FSARC,
// 2022): a station outside Delaware scores 10 a phone QSO and 20 a CW or
// digital one; a station once per band and mode.
int delawarePoints(const Row&, const Station&, const std::string&, const std::string& mode) {
  return phone(mode) ? 10 : 20;
}

// Tennessee QSO Party, https://tnqp.org/rules/ (2023): 3 points a QSO
// regardless of mode; CW and the digital modes count apart, every digital
// mode but CW being one.
int tennesseePoints(const Row&, const Station&, const std::string&, const std::string&) { return 3; }

// Hawaii QSO Party, https://www.hawaiiqsoparty.org/rules-page/ (2024): SSB 2,
// CW 3, digital 3 points; once per band on each of CW, SSB and digital, all
// digital modes being "digital". The Oklahoma QSO Party scores the same,
// http://okdxa.org/web/html/rules10.htm (phone 2, CW and digital 3, once on
// each of CW, digital and phone per band).
int hawaiiPoints(const Row&, const Station&, const std::string&, const std::string& mode) {
  return phone(mode) ? 2 : 3;
}

// Kentucky QSO Party, https://kyqsoparty.org/rules/ (2022): phone 1, CW 2,
// digital (RTTY) 2; once per band and mode (phoneOneElseTwo).

// School Club Roundup, ARRL (http://www.arrl.org/news/view/next-school-club-roundup-set-for-october-21-25,
// 2019): a station once per band on each of CW, voice and digital; phone 1,
// CW and digital 2 (the 2011 rules,
// http://mailman.eng.auburn.edu/pipermail/k4ry/2011-February/000818.html)
// (phoneOneElseTwo).

// QRP ARCI TopBand Sprint, http://qrparci.org/contests/138-topbandsprint
// (2018): 160 m, a mixed-mode entrant works a station once on CW and once
// on SSB; a non-member 2 points on the own continent, 4 on another.
int topBandPoints(const Row& r, const Station& s, const std::string&, const std::string&) {
  return sameContinent(r, s) ? 2 : 4;
}

// ES Open HF Championship, ERAU's invitation
// https://erau.ee/en/yota-2013?catid=59&id=362%3Aes-open-invitation-avalehele-ingl&view=article
// (2025): 80 and 40 m, an Estonian station works everyone, each station
// once per band in CW and once in SSB (within an hour); CW 2, SSB 1 point.
// QSOs with Russia and Belarus count nothing and are left out of this log.
const OwnStation kOwnES{"ES1ZZ", "ES", "", "DX", "", "KO29", "29", "15", "71"};
int esOpenPoints(const Row&, const Station&, const std::string&, const std::string& mode) {
  return mode == "CW" ? 2 : 1;
}
bool notRussianOrBelarusian(const Row&, const Station& s) {
  return !is(s.country, "UA") && !is(s.country, "UA9") && !is(s.country, "EU");
}

// RAC Canada Winter Contest, the RAC's 2023 rules as posted at
// https://gbarc.ca/ForumBB/printthread.php?tid=1090 (the Canada Day Contest,
// the same points, http://www.dxcoffee.com/eng/2017/this-weekend-rac-contest-and-venezuelan-indipendence-contest/):
// a station in Canada 10 points, outside Canada 2 (RAC official stations
// 20, none in this log); once per band and mode.
int racPoints(const Row&, const Station& s, const std::string&, const std::string&) {
  return is(s.country, "VE") ? 10 : 2;
}

// South Dakota QSO Party, https://sdqsoparty.com/ (2023; the same since 2014):
// "Phone contacts are worth 1 point. CW and digital contacts are worth 2
// points"; once per band and mode.
int southDakotaPoints(const Row&, const Station&, const std::string&, const std::string& mode) {
  return phone(mode) ? 1 : 2;
}

// Vermont QSO Party, as summarised at
// https://www.contestcalendar.com/weeklycontdetails.php?ref=0038fqyk (2026):
// phone 1, CW and digital 2; once per band and mode (phoneOneElseTwo).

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
    {"18", "Delaware from MA", kOwnMA, "K", "NA", "https://www.fsarc.org/qsoparty/rules-2022.htm",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY"}, delawarePoints, hostCountyStation},
    {"28", "Tennessee from MA", kOwnMA, "K", "NA", "https://tnqp.org/rules/", {"80m", "40m", "20m", "15m"},
     {"CW", "PH", "RTY", "PSK"}, tennesseePoints, hostCountyStation, digitalIsOneMode},
    {"55", "Hawaii from MA", kOwnMA, "K", "NA", "https://www.hawaiiqsoparty.org/rules-page/",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY", "PSK"}, hawaiiPoints, hostCountyStation, digitalIsOneMode},
    {"149", "Oklahoma from MA", kOwnMA, "K", "NA", "http://okdxa.org/web/html/rules10.htm",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY", "PSK"}, hawaiiPoints, hostCountyStation, digitalIsOneMode},
    {"127", "Kentucky from MA", kOwnMA, "K", "NA", "https://kyqsoparty.org/rules/", {"80m", "40m", "20m", "15m"},
     {"CW", "PH", "RTY"}, phoneOneElseTwo, hostCountyStation},
    {"122", "School Club Roundup from MA", kOwnMA, "K", "NA",
     "http://www.arrl.org/news/view/next-school-club-roundup-set-for-october-21-25", {"80m", "40m", "20m", "15m"},
     {"CW", "PH", "RTY", "PSK"}, phoneOneElseTwo, {}, digitalIsOneMode},
    {"146", "QRP ARCI TopBand from MA", kOwnMA, "K", "NA", "http://qrparci.org/contests/138-topbandsprint", {"160m"},
     kCwSsb, topBandPoints, {}},
    {"87", "ES Open from ES", kOwnES, "ES", "EU",
     "https://erau.ee/en/yota-2013?catid=59&id=362%3Aes-open-invitation-avalehele-ingl&view=article",
     {"80m", "40m"}, kCwSsb, esOpenPoints, notRussianOrBelarusian},
    {"31", "RAC Winter from MA", kOwnMA, "K", "NA", "https://gbarc.ca/ForumBB/printthread.php?tid=1090",
     {"80m", "40m", "20m", "15m"}, kCwSsb, racPoints, {}},
    {"64", "RAC Canada Day from MA", kOwnMA, "K", "NA",
     "http://www.dxcoffee.com/eng/2017/this-weekend-rac-contest-and-venezuelan-indipendence-contest/",
     {"80m", "40m", "20m", "15m"}, kCwSsb, racPoints, {}},
    {"76", "South Dakota from MA", kOwnMA, "K", "NA", "https://sdqsoparty.com/",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY"}, southDakotaPoints, hostCountyStation},
    {"56", "Vermont from MA", kOwnMA, "K", "NA", "https://www.contestcalendar.com/weeklycontdetails.php?ref=0038fqyk",
     {"80m", "40m", "20m", "15m"}, {"CW", "PH", "RTY"}, phoneOneElseTwo, hostCountyStation},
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
TEST(DupesByMode, DelawareOutsideTheState18) { judge(kRows[11]); }
TEST(DupesByMode, TennesseeThreePointsEveryMode28) { judge(kRows[12]); }
TEST(DupesByMode, HawaiiDigitalModesAreOne55) { judge(kRows[13]); }
TEST(DupesByMode, OklahomaDigitalModesAreOne149) { judge(kRows[14]); }
TEST(DupesByMode, KentuckyDigital127) { judge(kRows[15]); }
TEST(DupesByMode, SchoolClubRoundupDigitalModesAreOne122) { judge(kRows[16]); }
TEST(DupesByMode, TopBandSprintMixedMode146) { judge(kRows[17]); }
TEST(DupesByMode, EsOpenCwAndSsb87) { judge(kRows[18]); }
TEST(DupesByMode, RacWinter31AndCanadaDay64) {
  judge(kRows[19]);
  judge(kRows[20]);
}
TEST(DupesByMode, SouthDakota76) { judge(kRows[21]); }
TEST(DupesByMode, Vermont56) { judge(kRows[22]); }

}  // namespace
}  // namespace tov::testing::rules_points
