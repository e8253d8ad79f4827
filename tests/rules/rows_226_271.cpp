// The rules table's rows of contests 226 to 271, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

namespace {

const std::vector<std::string> kHf = {"80m", "40m", "20m", "15m", "10m"};

int onePoint(const Row&, const Qso&) { return 1; }
std::vector<std::string> serialOnly(const Row&, const Qso& q) { return {std::to_string(q.serial)}; }

// The call area of a call: its first digit ("" for a call with none).
std::string areaDigit(const std::string& call) {
  for (char c : call)
    if (c >= '0' && c <= '9') return std::string(1, c);
  return "";
}

// ---- 237 EPC WW DX Contest -------------------------------------------------------
// The 2010 rules as the contest calendar gives them,
// https://www.mail-archive.com/digitalradio@yahoogroups.com/msg24262.html:
// "Exchange: RST + QSO No."; "1 point per QSO with same country", "2 points
// per QSO on 80,40,20m with different country, same continent", "3 points
// per QSO on 15,10m with different country, same continent", "4 points per
// QSO on 40,20,15m with different continent", "5 points per QSO on 10m with
// different continent", "6 points per QSO on 80m with different continent";
// "Multipliers: Each DXCC country once per band"; "Total score = total QSO
// points x total mults". One PSK mode; a station once per band.
int epcWwDxPoints(const Row& row, const Qso& q) {
  if (sameCountry(row, *q.station)) return 1;
  if (sameContinent(row, *q.station)) return q.band == "15m" || q.band == "10m" ? 3 : 2;
  if (q.band == "80m") return 6;
  return q.band == "10m" ? 5 : 4;
}

// ---- 238 SCC RTTY Championship ---------------------------------------------------
// The rules' author quoting them,
// http://lists.contesting.com/pipermail/cq-contest/2007-July/074837.html
// (read the same way at
// http://lists.contesting.com/pipermail/rtty/2003-August/008264.html):
// "One (1) QSO point for contacts within your own DXCC or WAE country; Two
// (2) QSO points for contacts within your own continent but outside your own
// DXCC or WAE country; Two (2) QSO points for contacts between different W,
// VE, VK, ZL, ZS, JA and PY call areas ...; Three (3) QSO points for
// contacts outside your own continent"; the exchange RST and the 4-digit
// year of the first licence (the 2016 rules,
// http://lists.contesting.com/archives//html/RTTY/2016-08/msg00113.html),
// each different year a multiplier on each band; RTTY; a station once per
// band.
const std::map<std::string, std::string> kLicensed = {
    {"K1ABC", "1975"},  {"W1XX", "1988"},   {"N1DD", "1975"},   {"K8ZRT", "2001"},  {"W9RE", "1988"},
    {"PA3ABC", "1988"}, {"ON4ABC", "2010"}, {"K5ZD", "1969"},   {"VE3AAA", "1975"}, {"OH2ABC", "1975"},
    {"DL2XYZ", "1975"}, {"HA1ABC", "1999"}, {"W6YX", "2001"},   {"CN8ABC", "1992"}, {"EA3ABC", "1969"},
    {"OK1ABC", "1999"}, {"VE7BBB", "1992"}, {"CT1ABC", "1988"}, {"LA9ABC", "1969"}, {"JA1ABC", "1988"},
    {"MI0ABC", "2001"}, {"VE2CCC", "1969"}, {"G4XYZ", "1992"},  {"VK2ABC", "2010"}, {"IT9ABC", "1980"},
    {"LU1ABC", "1999"}, {"ZS6ABC", "1975"}, {"KP4ABC", "1992"}, {"VP9ABC", "2001"},
};
std::string licensed(const Station& s) {
  const auto at = kLicensed.find(s.call);
  return at == kLicensed.end() ? "1990" : at->second;
}
bool sccCallAreaCountry(const std::string& country) {
  for (const char* c : {"W", "VE", "VK", "ZL", "ZS", "JA", "PY"})
    if (country == c) return true;
  return false;
}
int sccPoints(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  if (sameCountry(row, s)) {
    if (sccCallAreaCountry(row.ownCountry) && areaDigit(s.call) != areaDigit(row.own.call)) return 2;
    return 1;
  }
  return sameContinent(row, s) ? 2 : 3;
}
Sends sccSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  s.emplace_back(Meaning::Year, licensed(*q.station));
  return s;
}
std::string sccYear(const Row&, const Qso& q) { return licensed(*q.station); }
std::vector<std::string> sccReceived(const Row&, const Qso& q) { return {report(q), licensed(*q.station)}; }

// ---- 249 BARTG Sprint Contest ----------------------------------------------------
// The DARC contest calendar's text of the sponsor's rules,
// https://darc.de/index.php?id=28325 (2025): the exchange the serial alone
// (no report); "je QSO 1 Punkt"; each station once per band; the
// multipliers "je DXCC-Gebiet (inkl. W, VE, VK, JA)" and each call area of
// W, VE, VK and JA, "Alle Multiplikatoren zählen nur einmal im Contest
// (nicht pro Band)"; the score "Summe der QSO-Punkte mal Summe der
// Multiplikator-Punkte mal Summe der gearbeiteten Kontinente (maximal 6)".
std::string bartgArea(const Row&, const Qso& q) {
  const std::string c = q.station->country;
  if (c == "W" || c == "VE" || c == "VK" || c == "JA") return c + areaDigit(q.station->call);
  return "";
}
long pointsByMultsByContinents(const Row&, const RulesTally& t) {
  std::set<std::string> continents;
  for (const RulesQso& r : t.qsos)
    if (!r.dupe) continents.insert(r.qso->station->continent);
  const long c = std::min<long>(6, static_cast<long>(continents.size()));
  return t.points * t.mults * c;
}
Sends serialSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Report) v = "";
  return s;
}

// ---- 264 OK DX RTTY Contest --------------------------------------------------------
// https://cq.sk/en/ok-dx-rtty-contest (2012; http://www.crk.cz/ENG/DXCONTE,
// 2020, the same): RTTY, the exchange RST and CQ zone; "on the bands 10, 15
// a 20 meters 1 point for connecting with your own continent, 2 points for
// other connections; on the bands 40 a 80 meters 3 points for connecting
// with your own continent, 6 points for other connections"; "Multipliers:
// DXCC countries and different OK stations on each band"; the score "the
// sum of points from all bands x (the sum of the countries from all zones +
// the sum of OK stations from all bands)"; a station once per band.
// The shared pool and a second OK station (built at first use: the shared
// pool lives in another file).
const std::vector<Station>& okPool() {
  static const std::vector<Station> pool = [] {
    std::vector<Station> p = kPool;
    p.insert(p.begin() + 12, {"OK2XYZ", "OK", "EU", "15", "28", "", "PETR", "", "JN89"});
    return p;
  }();
  return pool;
}
int okRttyPoints(const Row& row, const Qso& q) {
  const bool own = sameContinent(row, *q.station);
  if (lowBand(q.band)) return own ? 3 : 6;
  return own ? 1 : 2;
}
std::string okStation(const Row&, const Qso& q) { return is(q.station->country, "OK") ? q.station->call : ""; }

// ---- 235 Montana QSO Party ---------------------------------------------------------
// The DARC contest calendar's text of the sponsor's rules,
// http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/
// (2018; the sponsor's 2016 rules at
// https://contesting.com/articles/2036 the same): stations outside Montana
// work "nur Stationen aus Montana", "jede Station einmal pro Band und Mode
// (max. 3 QSOs pro Band: 1xCW, 1xDigi, 1xSSB)"; "je CW/Digi QSO 2 Punkte, je
// SSB QSO 1 Punkt"; "je county einmal 1 Punkt pro Mode (nicht pro Band)";
// "Low (<150W), Punkte-Faktor =2"; "Summe der QSO-Pkte. x Summe der
// Multiplikator-Punkte x Punkte-Faktor"; Montana stations send "RS(T) +
// County (3 Buchstaben)"; "in Cabrillo-Format Version 3".
const std::vector<Station> kMontana = {
    {"K7YEL", "W", "NA", "04", "06", "MT", "", "MT", "DN45", "YEL"},
    {"W7MIS", "W", "NA", "04", "06", "MT", "", "MT", "DN36", "MIS"},
    {"N7GAL", "W", "NA", "04", "06", "MT", "", "MT", "DN45", "GAL"},
    {"K7YE2", "W", "NA", "04", "06", "MT", "", "MT", "DN45", "YEL"},
    {"W7FLA", "W", "NA", "04", "06", "MT", "", "MT", "DN28", "FLA"},
    {"N7CAS", "W", "NA", "04", "06", "MT", "", "MT", "DN47", "CAS"},
    {"K7LEW", "W", "NA", "04", "06", "MT", "", "MT", "DN46", "LEW"},
    {"W7RAV", "W", "NA", "04", "06", "MT", "", "MT", "DN36", "RAV"},
    {"N7SIL", "W", "NA", "04", "06", "MT", "", "MT", "DN35", "SIL"},
    {"K7LAK", "W", "NA", "04", "06", "MT", "", "MT", "DN37", "LAK"},
    {"W7MI2", "W", "NA", "04", "06", "MT", "", "MT", "DN36", "MIS"},
    {"N7HIL", "W", "NA", "04", "06", "MT", "", "MT", "DN58", "HIL"},
};


// ---- 230 10-10 Open Season PSK Contest ---------------------------------------------
// http://www.ten-ten.org/oseason/oseason.html (2013): "All contacts must be
// 2-way BPSK31" on ten metres; US stations send "Call, Name. State, and all
// of the following numbers that are held: 10-10, 070, and EPC", DX stations
// "Call, Name, Country" and the numbers; "1 point for each contact, plus 1
// point for each of the following numbers: 10-10. 070, and EPC"; "No
// multipliers"; "Send log data showing date, time(z), exchange received and
// claimed score" (no Cabrillo file asked for). A station once.
//
// The stations of the first half of the pool hold a number of each club
// (4 points), the others none (1 point).
bool holdsClubNumbers(const Station& s) { return std::string(s.call).find('1') != std::string::npos; }
int openSeasonPoints(const Row&, const Qso& q) { return holdsClubNumbers(*q.station) ? 4 : 1; }
Sends openSeasonSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string where = q.station->wve() ? q.station->state : q.station->country;
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text) v = where;
  if (holdsClubNumbers(*q.station)) s.emplace_back(Meaning::Member, std::to_string(1000 + q.station->call[0] * 7 % 900));
  return s;
}

// ---- 231, 233, 263, 265 The 070 Club's contests --------------------------------------
// The club's general rules,
// https://www.podxs070.com/o7o-club-sponsored-contests/general-contest-rules:
// "All contacts must be two-way BPSK31 only (with the exception of 31
// Flavors)"; "No 070 club contests include operation on WARC bands or 60m";
// "Only one contact is allowed between any two stations per band (or mode
// for 31 Flavors)"; "All contest submissions must be in ADIF file format".
// The own pages of 231, 263 and 265 (their exchange, points and
// multipliers) were not found. The 31 Flavors page,
// http://www.podxs070.com/o7o-club-sponsored-contests/31-flavors (2020, as
// the club's announcement https://070club.groups.io/g/main/topic/31_flavors_sprint_heads/72596101
// gives the year), gives "20 Meters only", its six PSK variants, "Work each
// station once per mode" and the exchange "State/Province/DXCC Entity +
// First Name" (a member's number for the name); the text found stops before
// its scoring.
constexpr const char* k070Unread =
    "the points and multipliers: each contest's own rules page was not found, only the club's general rules";
constexpr const char* k31FlavorsUnread = "the points and multipliers: the text of the 31 Flavors page found stops "
                                         "after the exchange";
// A W/VE station's state or province, a DX station's DXCC entity, and the
// first name (the stations of the log are no members).
Sends spcSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string spc = q.station->wve() ? q.station->state : q.station->country;
  for (auto& [m, v] : s)
    if (m == Meaning::State) v = spc;
  return s;
}

// ---- 240 VK Shires Contest -----------------------------------------------------------
// The contest calendar's summary of the WIA's rules,
// https://www.contestcalendar.com/weeklycontdetails.php?ref=003c5poh (2026;
// the rules http://www.vkcc.com/2017/04/08/vk-shires-qso-party-june-long-weekend/,
// 2017: "VK amateurs are to work the world including VK, whilst the rest of
// the world can only work VK", "Modes: SSB and CW only"): "Exchange: VK:
// RS(T) + Shire, non-VK: RS(T) + CQ Zone"; "Work stations: Once per band per
// mode per 4-hour timeslot" (the log is typed within one timeslot); "QSO
// Points: 1 point per QSO"; "non-VK: Each VK shire once per band per mode";
// "Total score = total QSO points x total mults".
const std::vector<Station> kShires = {
    {"VK2ABC", "VK", "OC", "30", "59", "", "", "", "QF56", "HORN"},
    {"VK3XYZ", "VK", "OC", "30", "59", "", "", "", "QF22", "BALL"},
    {"VK4AAA", "VK", "OC", "30", "55", "", "", "", "QG62", "BRIS"},
    {"VK2DEF", "VK", "OC", "30", "59", "", "", "", "QF56", "HORN"},
    {"VK5BBB", "VK", "OC", "30", "59", "", "", "", "PF95", "ADEL"},
    {"VK6CCC", "VK", "OC", "29", "58", "", "", "", "OF78", "PERT"},
    {"VK7DDD", "VK", "OC", "30", "59", "", "", "", "QE38", "HOBA"},
    {"VK3EEE", "VK", "OC", "30", "59", "", "", "", "QF22", "GEEL"},
    {"VK1FFF", "VK", "OC", "30", "59", "", "", "", "QF44", "ACT"},
    {"VK4GGG", "VK", "OC", "30", "55", "", "", "", "QG62", "TOOW"},
    {"VK2HHH", "VK", "OC", "30", "59", "", "", "", "QF56", "BLAC"},
};

// ---- 244 Arizona QSO Party -------------------------------------------------------------
// https://www.azqsoparty.org/rules (2020): "Stations outside of Arizona work
// as many AZ stations as possible"; "Work stations once per band per mode
// per AZ county"; "MODES: CW, Phone, Digital"; "Arizona stations send signal
// report RS(T) and 3-letter county abbreviation", stations outside Arizona
// the report and their state, province or DX; the points "1 point per phone
// QSO, 2 points per CW QSO" and, outside Arizona, "Each AZ county once per
// band per mode" (the contest calendar's summary the catalogue quotes); the
// power classes name the category only.
const std::vector<Station> kArizona = {
    {"K7MCP", "W", "NA", "03", "06", "AZ", "", "AZ", "DM33", "MCP"},
    {"W7PMA", "W", "NA", "03", "06", "AZ", "", "AZ", "DM42", "PMA"},
    {"N7YAV", "W", "NA", "03", "06", "AZ", "", "AZ", "DM34", "YAV"},
    {"K7MC2", "W", "NA", "03", "06", "AZ", "", "AZ", "DM33", "MCP"},
    {"W7COC", "W", "NA", "03", "06", "AZ", "", "AZ", "DM45", "COC"},
    {"N7MOH", "W", "NA", "03", "06", "AZ", "", "AZ", "DM25", "MOH"},
    {"K7PNL", "W", "NA", "03", "06", "AZ", "", "AZ", "DM42", "PNL"},
    {"W7YUM", "W", "NA", "03", "06", "AZ", "", "AZ", "DM22", "YUM"},
    {"N7NAV", "W", "NA", "03", "06", "AZ", "", "AZ", "DM44", "NAV"},
    {"K7GLA", "W", "NA", "03", "06", "AZ", "", "AZ", "DM43", "GLA"},
    {"W7PM2", "W", "NA", "03", "06", "AZ", "", "AZ", "DM42", "PMA"},
};

// ---- 248 UN DX Contest -------------------------------------------------------------------
// http://undxc.kz/rules-eng/ (2021; the contest calendar's 2023 summary the
// same): "Bands: 80m, 40m, 20m, 15m, 10m", "Modes: CW and SSB"; "Kazakhstan
// stations should send signal report + district code of KDA (one letter and
// two digits, for example L17)", others "signal report + QSO number";
// non-Kazakhstan stations: "QSO with Kazakhstan station – 10 points (any
// continent)", "QSO with own country – 2 points", "QSO with a different
// country on own continent – 3 points", "QSO with another continent – 5
// points"; "Work stations: Once per band per mode"; "Multipliers: Each KDA
// district once per band, Each DXCC country once per band"; "Total score =
// total QSO points x total mults".
const std::vector<Station>& unPool() {
  static const std::vector<Station> pool = [] {
    std::vector<Station> p = kPool;
    p.insert(p.begin() + 4, {"UN7ABC", "UN", "AS", "17", "30", "", "", "", "MN83", "L17"});
    p.insert(p.begin() + 11, {"UN9XYZ", "UN", "AS", "17", "30", "", "", "", "MO52", "C09"});
    p.insert(p.begin() + 20, {"UN7ABD", "UN", "AS", "17", "30", "", "", "", "MN83", "L17"});
    return p;
  }();
  return pool;
}
bool kazakh(const Station& s) { return is(s.country, "UN"); }
int unDxPoints(const Row& row, const Qso& q) {
  if (kazakh(*q.station)) return 10;
  if (sameCountry(row, *q.station)) return 2;
  return sameContinent(row, *q.station) ? 3 : 5;
}
std::string kdaDistrict(const Row&, const Qso& q) { return kazakh(*q.station) ? q.station->county : ""; }
// The exchange box holds the multiplier the look-up fills (the country, kept
// with Enter; a Kazakh station's district, typed), the serial box a serial.
Sends unDxSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const bool un = kazakh(*q.station);
  for (auto& [m, v] : s) {
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial) v = un ? q.station->county : "";
    if (m == Meaning::Serial) v = un ? "" : std::to_string(q.serial);
  }
  return s;
}
std::vector<std::string> unDxReceived(const Row&, const Qso& q) {
  return {report(q), kazakh(*q.station) ? q.station->county : std::to_string(q.serial)};
}

// ---- 250 Iowa QSO Party ----------------------------------------------------------------------
// The sponsor's rules, http://w0yl.com/IAQP (2017), and the contest
// calendar's summary https://www.contestcalendar.com/contestdetails.php?ref=484
// (2019): "Stations outside Iowa work as many Iowa stations as possible";
// "Iowa Stations: send RS/T and county", other US/Canada stations the
// report and state or province, DX stations "DX"; "Work stations: Once per
// band per mode per county"; "1 point per phone QSO, 2 points per CW or
// digital QSO"; "non-IA: Each IA county once"; "Total score = (total QSO
// points x total mults) + Bonus points" (no bonus station in the log).
const std::vector<Station> kIowa = {
    {"K0POL", "W", "NA", "04", "07", "IA", "", "IA", "EN31", "POL"},
    {"W0LIN", "W", "NA", "04", "07", "IA", "", "IA", "EN42", "LIN"},
    {"N0SCO", "W", "NA", "04", "07", "IA", "", "IA", "EN41", "SCO"},
    {"K0PO2", "W", "NA", "04", "07", "IA", "", "IA", "EN31", "POL"},
    {"W0JOH", "W", "NA", "04", "07", "IA", "", "IA", "EN41", "JOH"},
    {"N0STO", "W", "NA", "04", "07", "IA", "", "IA", "EN32", "STO"},
    {"K0DUB", "W", "NA", "04", "07", "IA", "", "IA", "EN42", "DUB"},
    {"W0WOO", "W", "NA", "04", "07", "IA", "", "IA", "EN12", "WOO"},
    {"N0DAL", "W", "NA", "04", "07", "IA", "", "IA", "EN31", "DAL"},
    {"K0CER", "W", "NA", "04", "07", "IA", "", "IA", "EN33", "CER"},
    {"W0LI2", "W", "NA", "04", "07", "IA", "", "IA", "EN42", "LIN"},
};

// ---- 256 EPC Ukraine DX Contest ---------------------------------------------------------------
// https://www.nj2x.com/2011/12/2st-epc-ukraine-dx-contest-this-weekend.html
// (2011): "This is strictly BPSK63 contest"; "Ukrainian stations should send
// RSQ plus conventional code of the Ukrainian Administrative Region. Example
// - 599 UR25"; "Other stations should send signal report plus QSO number";
// "Stations in the same DXCC Country are worth 1 point", "on the same
// continent but different DXCC Countries are worth 2 point", "on different
// continents are worth 5 points", "Contacts with Ukrainian stations are worth
// 10 points". The multipliers are not in the text read.
const std::vector<Station>& urPool() {
  static const std::vector<Station> pool = [] {
    std::vector<Station> p = kPool;
    p.insert(p.begin() + 3, {"UR5ABC", "UR", "EU", "16", "29", "", "", "", "KO50", "UR25"});
    p.insert(p.begin() + 10, {"UT2XYZ", "UR", "EU", "16", "29", "", "", "", "KN29", "UR07"});
    return p;
  }();
  return pool;
}
bool ukrainian(const Station& s) { return is(s.country, "UR"); }
int epcUkrainePoints(const Row& row, const Qso& q) {
  if (ukrainian(*q.station)) return 10;
  if (sameCountry(row, *q.station)) return 1;
  return sameContinent(row, *q.station) ? 2 : 5;
}
Sends epcUkraineSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string got = ukrainian(*q.station) ? q.station->county : std::to_string(q.serial);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::Serial) v = got;
  return s;
}
std::vector<std::string> epcUkraineReceived(const Row&, const Qso& q) {
  return {report(q), ukrainian(*q.station) ? q.station->county : std::to_string(q.serial)};
}

// ---- 260 NAQCC European Sprint ----------------------------------------------------------------
// The club's general sprint rules, https://naqcc.info/sprint_rules.html
// (2021; "The rules below apply to ALL sprints unless specifically changed
// for a particular sprint"): 80, 40 and 20 m, "A particular station may be
// worked once on each band. Operate CW only"; "Members send: 559 MI 675",
// "Non-members send: 559 NY 5W"; "QSO with a member, 2 points. QSO with a
// non-member, 1 point"; "Multipliers: Each USA state Each VE province Each
// country except W/VE All multipliers count only once in the sprint".
//
// The stations whose call holds a 1 are members (their number), the others
// send their power.
std::string naqccNumber(const Station& s) {
  return holdsClubNumbers(s) ? std::to_string(100 + s.call[0] * 13 % 8000) : "5W";
}
std::string naqccPlace(const Station& s) { return s.wve() ? s.state : s.country; }
Sends naqccSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = naqccPlace(*q.station);
  s.emplace_back(Meaning::Member, naqccNumber(*q.station));
  for (auto& [m, v] : s)
    if (m == Meaning::Power) v = naqccNumber(*q.station);
  return s;
}
// ---- 226 10m NRAU Activity Contest --------------------------------------------------------------
// https://nrau.net/nrau-contests/nrau-10m-contest-rules: one hour each of CW,
// SSB, FM and MGM (digital) on 10 m; "Exchange: RS(T) + Maindenhead Locator,
// e.g. 599 JP50HQ"; "1 point per km, pluss 500 points bonus for each new main
// locator square, e.g. JO49, JO59 etc."; "If you have worked different
// categories then this gives you automatic submission into the Mixed mode and
// scoring for each mode": each mode's hour is scored on its own, a main
// square new again in each; "Only 1 QSO per contacted station" in each mode's
// hour; "Only submit 1 electronic Cabrillo log for ALL modes". The text names
// no distance formula: the km here are the geodesic on the WGS84 ellipsoid
// between the locators' centres, to the nearest km.
const std::vector<Station> kNordic = {
    {"LA2AAA", "LA", "EU", "14", "18", "", "", "", "JO59kv"}, {"SM5BBB", "SM", "EU", "14", "18", "", "", "", "JO89xh"},
    {"OH2CCC", "OH", "EU", "15", "18", "", "", "", "KP20le"}, {"OZ1DDD", "OZ", "EU", "14", "18", "", "", "", "JO55wm"},
    {"LA6EEE", "LA", "EU", "14", "18", "", "", "", "JO59fw"}, {"SM6FFF", "SM", "EU", "14", "18", "", "", "", "JO57xq"},
    {"TF3GGG", "TF", "EU", "40", "17", "", "", "", "HP94ad"}, {"SM7HHH", "SM", "EU", "14", "18", "", "", "", "JO65mo"},
    {"OZ7III", "OZ", "EU", "14", "18", "", "", "", "JO65fq"}, {"ES1JJJ", "ES", "EU", "15", "29", "", "", "", "KO29hk"},
    {"LA9KKK", "LA", "EU", "14", "18", "", "", "", "JP20kj"}, {"OH1LLL", "OH", "EU", "15", "18", "", "", "", "KP01vk"},
    {"SM0MMM", "SM", "EU", "14", "18", "", "", "", "JO99bh"}, {"OY1NNN", "OY", "EU", "14", "18", "", "", "", "IP62nb"},
    {"LA4OOO", "LA", "EU", "14", "18", "", "", "", "JP53ek"}, {"DL1PPP", "DL", "EU", "14", "28", "", "", "", "JO53aj"},
    {"SM3QQQ", "SM", "EU", "14", "18", "", "", "", "JP92fw"}, {"LY2RRR", "LY", "EU", "15", "29", "", "", "", "KO24ot"},
    {"OZ9SSS", "OZ", "EU", "14", "18", "", "", "", "JO46ra"}, {"G4TTT", "G", "EU", "14", "27", "", "", "", "IO91vm"},
    {"OH0UUU", "OH0", "EU", "15", "18", "", "", "", "JP90ug"}, {"LB1VVV", "LA", "EU", "14", "18", "", "", "", "JO48ot"},
};
std::string locator6(const Station& s) { return s.grid; }
Sends nrauSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Grid) v = locator6(*q.station);
  s.emplace_back(Meaning::Locator, locator6(*q.station));
  return s;
}
// The locator in capitals, as the rules' example writes it ("599 JP50HQ").
std::vector<std::string> nrauReceived(const Row&, const Qso& q) {
  std::string locator = locator6(*q.station);
  for (char& c : locator) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return {report(q), locator};
}
// The centre of a 6-character locator, in degrees of latitude and longitude.
std::pair<double, double> nrauCentre(const std::string& l) {
  auto up = [&](std::size_t i) { return std::toupper(static_cast<unsigned char>(l[i])) - 'A'; };
  return {up(1) * 10.0 + (l[3] - '0') + up(5) * (2.5 / 60) + 1.25 / 60 - 90,
          up(0) * 20.0 + (l[2] - '0') * 2.0 + up(4) * (5.0 / 60) + 2.5 / 60 - 180};
}
// The geodesic in km on the WGS84 ellipsoid (Vincenty's inverse formula).
double geodesicKm(const std::string& from, const std::string& to) {
  constexpr double kDeg = 3.14159265358979323846 / 180, a = 6378137.0, f = 1 / 298.257223563, b = (1 - f) * a;
  const auto [lat1, lon1] = nrauCentre(from);
  const auto [lat2, lon2] = nrauCentre(to);
  const double L = (lon2 - lon1) * kDeg;
  const double u1 = std::atan((1 - f) * std::tan(lat1 * kDeg)), u2 = std::atan((1 - f) * std::tan(lat2 * kDeg));
  double lambda = L, sinSigma = 0, cosSigma = 1, sigma = 0, cos2Alpha = 1, cos2Mid = 0;
  for (int i = 0; i < 200; ++i) {
    const double sl = std::sin(lambda), cl = std::cos(lambda);
    sinSigma = std::hypot(std::cos(u2) * sl, std::cos(u1) * std::sin(u2) - std::sin(u1) * std::cos(u2) * cl);
    if (sinSigma == 0) return 0;
    cosSigma = std::sin(u1) * std::sin(u2) + std::cos(u1) * std::cos(u2) * cl;
    sigma = std::atan2(sinSigma, cosSigma);
    const double sinAlpha = std::cos(u1) * std::cos(u2) * sl / sinSigma;
    cos2Alpha = 1 - sinAlpha * sinAlpha;
    cos2Mid = cos2Alpha != 0 ? cosSigma - 2 * std::sin(u1) * std::sin(u2) / cos2Alpha : 0;
    const double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
    const double next =
        L + (1 - C) * f * sinAlpha * (sigma + C * sinSigma * (cos2Mid + C * cosSigma * (-1 + 2 * cos2Mid * cos2Mid)));
    const bool done = std::abs(next - lambda) < 1e-12;
    lambda = next;
    if (done) break;
  }
  const double uu = cos2Alpha * (a * a - b * b) / (b * b);
  const double A = 1 + uu / 16384 * (4096 + uu * (-768 + uu * (320 - 175 * uu)));
  const double B = uu / 1024 * (256 + uu * (-128 + uu * (74 - 47 * uu)));
  const double dSigma =
      B * sinSigma *
      (cos2Mid + B / 4 *
                     (cosSigma * (-1 + 2 * cos2Mid * cos2Mid) -
                      B / 6 * cos2Mid * (-3 + 4 * sinSigma * sinSigma) * (-3 + 4 * cos2Mid * cos2Mid)));
  return b * A * (sigma - dSigma) / 1000;
}
int nrauKm(const Row& row, const Qso& q) { return static_cast<int>(geodesicKm(row.own.grid, q.station->grid) + 0.5); }
std::string mainSquare(const Row&, const Qso& q) { return std::string(q.station->grid).substr(0, 4); }
long kmPlusSquareBonus(const Row&, const RulesTally& t) { return t.points + 500 * t.mults; }
const OwnStation kOwnLA{"LA1ABC", "LA", "", "DX", "", "JO59jx", "18", "14", "80"};

// ---- 239 CQ-WE Contest ------------------------------------------------------------------------
// http://cqwe.cboh.org/rules.html (2010; the 2015 text the same): the
// exchange "First Names", the location code ("Bell System Participants: Use
// your Bell System Location Code", "Non-Bell Participants: Use 'ZZ'") and
// the years of service (a non-Bell participant the number of CQ-WE contests
// entered, this one counted); "Bell System Participants may contact anyone";
// "Only contacts within the following bands will count for contest credit:
// 160m, 80m, 40m, 20m, 15m, 10m, 6m, 2m, 70cm" (2015). The logs go to the
// contest's coordinator (no Cabrillo template read).
//
// The stations whose call holds a 1 are Bell participants, the others not.
std::string bellCode(const Station& s) {
  static const char* const codes[] = {"CB", "BH", "LA", "MH", "IH", "WH", "AL"};
  return codes[static_cast<unsigned char>(s.call[0]) % 7];
}
// Typed as one word (the blank, like Enter, would end the box).
std::string codeAndYears(const Station& s) {
  if (holdsClubNumbers(s)) return bellCode(s) + std::to_string(10 + s.call[1] % 30);
  return "ZZ0" + std::to_string(1 + s.call[1] % 9);
}
Sends cqweSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  s.emplace_back(Meaning::CodeYears, codeAndYears(*q.station));
  return s;
}

// ---- 241 John Moyle Memorial Field Day ----------------------------------------------------------
// The WIA's 2012 rules (https://docsbay.net/moyle-field-day-contest-2006;
// the 2013 text at http://ham.iz3lsv.net:8080/cmd?cmd=READ+CONTEST+29 the
// same): "The contest is open to all VK, ZL and P2 stations. Other stations
// are welcome to participate, but can only claim points for contacts with
// VK, ZL and P2 stations", "as long as valid serial numbers are exchanged";
// "Portable HF stations shall score 2 points per QSO. CW only contacts to
// score 4 points per QSO" (a home station's points, the multipliers and the
// dupe rule past the text read).
const std::vector<Station> kMoyle = {
    {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE", "", "QF56"}, {"VK3XYZ", "VK", "OC", "30", "59", "", "IAN", "", "QF22"},
    {"ZL1AAA", "ZL", "OC", "32", "60", "", "KIWI", "", "RF72"},  {"VK4BBB", "VK", "OC", "30", "55", "", "ROSS", "", "QG62"},
    {"P29CCC", "P2", "OC", "28", "51", "", "JOHN", "", "QI30"},  {"VK5DDD", "VK", "OC", "30", "59", "", "PHIL", "", "PF95"},
    {"ZL2EEE", "ZL", "OC", "32", "60", "", "MIKE", "", "RE78"},  {"VK6FFF", "VK", "OC", "29", "58", "", "GARY", "", "OF78"},
    {"VK7GGG", "VK", "OC", "30", "59", "", "TONY", "", "QE38"},  {"VK1HHH", "VK", "OC", "30", "59", "", "ALAN", "", "QF44"},
    {"ZL3III", "ZL", "OC", "32", "60", "", "STEVE", "", "RE66"}, {"VK3JJJ", "VK", "OC", "30", "59", "", "COLIN", "", "QF22"},
};
bool vkZlP2(const Row&, const Station& s) { return is(s.country, "VK") || is(s.country, "ZL") || is(s.country, "P2"); }

// ---- 245 ARAM VHF/UHF contest -------------------------------------------------------------------
// The 2014 rules (https://document.onl/documents/concurso2014.html):
// "Bandas 2 m, 70 cm e 23 cm", "Fonia, em SSB ou FM, e CW", "A mesma
// estação só pode ser contactada uma vez por Banda"; the exchange (the 2010
// rules, http://radio-amador.net/pipermail/cluster/2010-May/019183.html)
// "o controle de sinal (RS), seguido de um número s[equencial]" and the
// locator. The points are past the text read.
const OwnStation kOwnCT{"CT1XYZ", "CT", "", "DX", "", "IM58kr", "37", "14", "80"};
std::string locator(const Station& s) { return std::string(s.grid).substr(0, 4) + "ll"; }
Sends aramSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Grid) v = locator(*q.station);
  s.emplace_back(Meaning::Locator, locator(*q.station));
  return s;
}
std::vector<std::string> aramReceived(const Row&, const Qso& q) {
  return {report(q), std::to_string(q.serial), locator(*q.station)};
}

// ---- 253 ARRL Rookie Roundup --------------------------------------------------------------------
// https://www.arrl.org/rookie-roundup/ (2024): "You can be a Rookie if you
// were first licensed in 2024, 2023, 2022 or 2021 - send the year you were
// first licensed in the exchange", "Rookies work everyone - and non-Rookies
// work only Rookies"; one mode each event (April SSB, August RTTY, December
// CW); the exchange the name, the year first licensed (two digits) and the
// state, province, XE area or "DX" (the 2010 rules as the contest's
// announcement quotes them,
// http://dayton.contesting.com/archives/html/SECC/2010-12/msg00093.html,
// on the 80 to 6 m bands); "5.1. Points: 2 points for completed QSO with a
// Rookie, 1 point for a completed QSO with a non-Rookie" (the 2011 rules
// quoted at http://lists.contesting.com/archives/html/RTTY/2011-08/msg00252.html);
// the multipliers the sponsor's score page counts, states, VE provinces and
// territories, XE areas and DX
// (https://www.b4h.net/arrlrr/rr_scoredetails.php?id=1373, 2018). Who is a
// rookie the operator cannot tell from the exchange: "if you're a
// non-Rookie, send the last two digits of the current year"
// (https://nediv.arrl.org/2021/12/17/arrl-rookie-roundup-cw-event-is-december-19-2021/);
// the program scores 2 for a call typed ending in /ROK, and the log types
// the calls as they are, so its points are not judged. The order of the
// received items in the sponsor's Cabrillo template was not read.
//
// The own station a rookie of 2024; the stations whose call holds a 1
// rookies too.
const OwnStation kOwnRookie{"W1AW", "W", "MA", "EMA", "MIDD", "FN42ht", "08", "05", "24"};
bool rookie(const Station& s) { return holdsClubNumbers(s); }
std::string firstLicensed(const Station& s) { return rookie(s) ? "2" + std::to_string(3 + s.call[1] % 4) : "8" + std::to_string(s.call[1] % 10); }
std::string rookieQth(const Row&, const Qso& q) { return stateOrDx(*q.station); }
Sends rookieSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  s.emplace_back(Meaning::Year, firstLicensed(*q.station));
  return s;
}

// ---- 255 10-10 Spirit of 76 QSO Party -----------------------------------------------------------
// The club's QSO party rules,
// http://www.ten-ten.org/index.php/activity/2013-07-22-20-26-48/qso-party-rules
// (2013): ten metres; "The Spirit of 76 and Open Season QSO Parties are
// specialty events and do have additional rules", the Spirit of 76 a "7
// day, 6 mode event centering around 4 July"; the general parties' exchange
// "callsign, Name. State or Country and 10-10 Number" (the 2000 text,
// https://www.qsl.net/yt1dz/contests_files/rules/10-10sum.txt). The Spirit
// of 76's own points, multipliers and dupe rule were not found.
std::string tenTenNumber(const Station& s) { return std::to_string(10000 + s.call[0] * 97 % 60000); }
Sends tenTenSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string where = q.station->wve() ? q.station->state : q.station->country;
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text) v = where;
  s.emplace_back(Meaning::Member, tenTenNumber(*q.station));
  return s;
}

// ---- 258 SYLRA Contest --------------------------------------------------------------------------
// The sponsor's 2010 rules as posted for it,
// http://lists.contesting.com/pipermail/ccf/2010-July/008836.html: "3,5 -
// 7 - 14 - 21 - 28 MHz", "Mode: CW, RTTY and SSB"; "The contest exchange
// consists of RS(T) plus name of the operator"; "The same station may be
// worked once on each band and mode"; "YL-stations give ten (10) points per
// every complete [contact]", OM stations "two (2) points per every complete
// contact"; "Worked DXCC countries are valid for multiplier on each band
// and mode"; "multiply the sum of QSO-points on all bands with the sum of
// multipliers worked on all bands and modes".
//
// The stations whose call holds a 1 are YLs: the operator types 88 for a
// YL, 73 for an OM, in the entry line's one received box, where the program
// tells a YL (the name is not kept).
int sylraPoints(const Row&, const Qso& q) { return holdsClubNumbers(*q.station) ? 10 : 2; }
Sends sylraSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Text || m == Meaning::State) v = holdsClubNumbers(*q.station) ? "88" : "73";
  return s;
}

// ---- 266 QCWA QSO Party -------------------------------------------------------------------------
// http://www.qcwa.org/2013qso-party.htm (2013): "Stations exchange their
// chapter number, operator's name, and the operator's year first licensed
// shown by the last 2 digits", "QCWA members who are not affiliated with a
// chapter send "999." Non-members of QCWA send "NON." 999 and NON are not
// additional multipliers"; "Completed CW/Digital QSOs score at 2 points;
// phone QSOs score at 1 point"; "the number of completed and logged QSO
// points multiplied by the number of chapters worked"; "Stations may be
// worked on multiple bands and modes"; 160 to 6 m but the WARC bands.
//
// The stations whose call holds a 1 are chapter members, K1ABC and W1XX of
// one chapter; W9RE a member of none; the others not members.
std::string qcwaChapter(const Station& s) {
  const std::string call = s.call;
  if (call == "W9RE") return "999";
  if (!holdsClubNumbers(s)) return "NON";
  if (call == "K1ABC" || call == "W1XX") return "91";
  return std::to_string(100 + s.call[0] * 7 % 150);
}
std::string chapterMult(const Row&, const Qso& q) {
  const std::string c = qcwaChapter(*q.station);
  return c == "999" || c == "NON" ? "" : c;
}
std::string licensedYear2(const Station& s) { return std::to_string(50 + s.call[1] % 40); }
Sends qcwaSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text) v = qcwaChapter(*q.station);
  s.emplace_back(Meaning::Member, qcwaChapter(*q.station));
  s.emplace_back(Meaning::Year, licensedYear2(*q.station));
  return s;
}

// ---- 267 CWops Open -----------------------------------------------------------------------------
// https://cwops.org/old/cwopen.html (2018): three sessions, "Each session
// is scored separately" (the log is one session); "Exchange: Sequential
// Serial Number and Name"; "One point for every valid two way QSO", "May
// contact for points only once per band, per session"; "each different call
// sign is a multiplier the first time it is worked in that session"; "total
// QSO points times the total number of multipliers"; "Mode: CW only"; the
// bands 160 to 10 m. The line keeps no multiplier mark: its columns 65-72
// count the QSOs with the call so far.
std::string callMult(const Row&, const Qso& q) { return q.station->call; }
std::vector<std::string> serialAndName(const Row&, const Qso& q) { return {std::to_string(q.serial), q.station->name}; }

// ---- 268 CIS QPSK63 DX Contest ------------------------------------------------------------------
// The European PSK Club's 2011 rules,
// https://yo2bzv.wordpress.com/2011/09/13/cis-dx-qpsk63-contest/: "as many
// QPSK63 contacts as possible between radio amateurs around the world and
// radio amateurs in the Commonwealth of Independent States (CIS)",
// "Everybody can work everybody for QSO and multiplier credit"; 160 to 10
// m. The exchange, the points, the multipliers and the dupe rule are past
// the text read.

// ---- 270 British Columbia QSO Party -------------------------------------------------------------
// https://www.orcadxcc.org/bcqp_rules.html (2024): "Stations outside
// British Columbia to work only BC stations in the 42 BC Federal Electoral
// Districts"; "Contest bands: 160m to 10m, no WARC bands. Contest modes:
// Phone and CW"; BC stations send "RS(T) and District (three letter
// abbreviation)", the others "RS(T) and state/province/territory or DX";
// "2 points for Phone QSOs 4 points for CW" and "The same station may be
// worked for QSO points on each band on CW, Phone" (the 2014 text at
// http://orcadxcc.org/bcqp_rules.html the same); the multipliers of a
// station outside BC "the federal electoral districts of BC"
// (http://lists.contesting.com/pipermail/cq-contest/2016-January/112508.html),
// how often each counts not in the texts read.
const std::vector<Station> kBritishColumbia = {
    {"VE7ABC", "VE", "NA", "03", "02", "BC", "", "BC", "CN89", "VAN"},
    {"VA7XYZ", "VE", "NA", "03", "02", "BC", "", "BC", "CN88", "VIC"},
    {"VE7DEF", "VE", "NA", "03", "02", "BC", "", "BC", "CN89", "BUR"},
    {"VE7AB2", "VE", "NA", "03", "02", "BC", "", "BC", "CN89", "VAN"},
    {"VA7GHI", "VE", "NA", "03", "02", "BC", "", "BC", "DO00", "KEL"},
    {"VE7JKL", "VE", "NA", "03", "02", "BC", "", "BC", "CO73", "PGN"},
    {"VE7MNO", "VE", "NA", "03", "02", "BC", "", "BC", "CN89", "SUR"},
    {"VA7PQR", "VE", "NA", "03", "02", "BC", "", "BC", "CN79", "NAN"},
    {"VE7STU", "VE", "NA", "03", "02", "BC", "", "BC", "DN09", "KOO"},
    {"VE7VWX", "VE", "NA", "03", "02", "BC", "", "BC", "CN99", "ABB"},
    {"VA7XY2", "VE", "NA", "03", "02", "BC", "", "BC", "CN88", "VIC"},
};
int phoneTwoCwFour(const Row& row, const Qso& q) { return 2 * phoneOneCwTwo(row, q); }

// ---- 271 WSJT Winter Rally ----------------------------------------------------------------------
// http://www.ykc.com/wa5ufh/Rally/NewRules.htm (2006): "Exchange is both
// callsigns, 4 character maidenhead grid squares"; "Bands: 50, 144, 222,
// and 432 MHz"; "No QSOs within own maidenhead grid square or any of the 8
// adjacent grid squares"; "Assisted: 1 point per QSO on 50, 2 points on
// 144"; the score "QSO points times number of unique grid squares worked
// per band" (the 2005 text,
// http://www.sportscliche.com/wb2fko/s05/rules_s05.html); a station "only
// once per band" (the 2002 text, http://www.qsl.net/wa5ufh/Rally/Rally.htm).
// The log is an assisted station's.
Sends rallySends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Number) v = "";
  return s;
}
std::vector<std::string> gridOnly(const Row&, const Qso& q) { return {std::string(q.station->grid).substr(0, 4)}; }
// Not the own grid square nor any of the eight around it.
bool beyondNextSquares(const Row& row, const Station& s) {
  const std::string a = row.own.grid, b = s.grid;
  const int lon = std::abs(((a[0] - 'A') * 10 + (a[2] - '0')) - ((b[0] - 'A') * 10 + (b[2] - '0')));
  const int lat = std::abs(((a[1] - 'A') * 10 + (a[3] - '0')) - ((b[1] - 'A') * 10 + (b[3] - '0')));
  return lon > 1 || lat > 1;
}

}  // namespace

std::vector<Row> rowsOf226To271() {
  return {
      {.contest = "226", .name = "10m NRAU as LA1ABC", .own = kOwnLA, .ownCountry = "LA", .ownContinent = "EU",
       .rules = "https://nrau.net/nrau-contests/nrau-10m-contest-rules", .year = 2024, .bands = {"10m"},
       .modes = {"CW", "PH", "RTY"}, .pool = &kNordic, .dupes = Dupes::PerBandAndMode, .modeGroup = eachMode,
       .points = nrauKm, .mults = {{"square", Scope::PerBandAndMode, mainSquare}}, .countries = Countries::None,
       .sends = nrauSends, .received = nrauReceived, .score = kmPlusSquareBonus, .pointsText = "1 a km",
       .multsText = "+500 a new main square in each mode", .pointsAt = {73, 4},
       .multsAsBonus = true},
      {.contest = "230", .name = "10-10 Open Season PSK", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.ten-ten.org/oseason/oseason.html", .year = 2013, .bands = {"10m"}, .modes = {"PSK"},
       .dupes = Dupes::Once, .points = openSeasonPoints, .countries = Countries::None, .sends = openSeasonSends,
       .pointsText = "1, and 1 for each 10-10, 070 and EPC number", .multsText = "none", .pointsAt = {86, 1},
       .marks = Marks::NotKept},
      {.contest = "231", .name = "070 Valentine Sprint", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.podxs070.com/o7o-club-sponsored-contests/general-contest-rules", .year = 2024,
       .bands = {"80m", "40m", "20m"}, .modes = {"PSK"}, .dupes = Dupes::PerBand, .countries = Countries::None,
       .unread = k070Unread},
      {.contest = "233", .name = "070 31 Flavors", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.podxs070.com/o7o-club-sponsored-contests/31-flavors", .year = 2020,
       .bands = {"20m"}, .modes = {"B31", "Q31", "B63"}, .dupes = Dupes::PerBandAndMode,
       .modeGroup = eachMode, .countries = Countries::None, .sends = spcSends, .unread = k31FlavorsUnread},
      {.contest = "240", .name = "VK Shires from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.contestcalendar.com/weeklycontdetails.php?ref=003c5poh", .year = 2026,
       .bands = {"40m", "20m", "15m"}, .modes = {"PH", "CW"}, .pool = &kShires, .works = hostOnly,
       .dupes = Dupes::PerBandAndMode, .modeGroup = digitalAsCw, .points = onePoint,
       .mults = {{"shire", Scope::PerBandAndMode, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "1 a QSO", .multsText = "VK shires per band and mode"},
      {.contest = "244", .name = "Arizona from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.azqsoparty.org/rules", .year = 2020, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kArizona, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneOneCwTwo, .mults = {{"county", Scope::PerBandAndMode, hostCounty}},
       .countries = Countries::None, .sends = locationSends, .received = reportAndLocation,
       .pointsText = "phone 1, CW 2", .multsText = "AZ counties per band and mode"},
      {.contest = "248", .name = "UN DX as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://undxc.kz/rules-eng/", .year = 2021, .bands = kHf, .modes = {"CW", "PH"}, .pool = &unPool(),
       .dupes = Dupes::PerBandAndMode, .modeGroup = digitalAsCw, .points = unDxPoints,
       .mults = {{"district", Scope::PerBand, kdaDistrict}, {"country", Scope::PerBand, country}},
       .countries = Countries::Dxcc, .sends = unDxSends, .received = unDxReceived,
       .pointsText = "UN 10, own country 2, own continent 3, other 5",
       .multsText = "KDA districts and DXCC countries per band"},
      {.contest = "250", .name = "Iowa from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://w0yl.com/IAQP", .year = 2017, .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH", "DIG"},
       .pool = &kIowa, .works = hostOnly, .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "phone 1, CW and digital 2", .multsText = "IA counties once"},
      {.contest = "256", .name = "EPC Ukraine as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.nj2x.com/2011/12/2st-epc-ukraine-dx-contest-this-weekend.html", .year = 2011,
       .bands = kHf, .modes = {"PSK"}, .pool = &urPool(), .dupes = Dupes::PerBand, .points = epcUkrainePoints,
       .countries = Countries::Dxcc, .sends = epcUkraineSends, .received = epcUkraineReceived,
       .pointsText = "UR 10, own country 1, own continent 2, other 5", .multsText = "not in the text read",
       .unread = "the multipliers: the 2011 text read stops after the points"},
      {.contest = "260", .name = "NAQCC Sprint as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://naqcc.info/sprint_rules.html", .year = 2021, .bands = {"80m", "40m", "20m"},
       .modes = {"CW"}, .dupes = Dupes::PerBand, .countries = Countries::Dxcc, .sends = naqccSends,
       .pointsText = "the general sprints': member 2, non-member 1",
       .multsText = "the general sprints': states, VE provinces, countries but W/VE once",
       .unread = "the European Sprint's own page, which changes the general sprint rules where it says so, was not "
                 "found: its exchange, points and multipliers are not judged"},
      {.contest = "263", .name = "070 Jamboree", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.podxs070.com/o7o-club-sponsored-contests/general-contest-rules", .year = 2024,
       .bands = {"80m", "40m", "20m"}, .modes = {"PSK"}, .dupes = Dupes::PerBand, .countries = Countries::None,
       .unread = k070Unread},
      {.contest = "265", .name = "070 St. Patrick's Day", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.podxs070.com/o7o-club-sponsored-contests/general-contest-rules", .year = 2024,
       .bands = {"80m", "40m", "20m"}, .modes = {"PSK"}, .dupes = Dupes::PerBand, .countries = Countries::None,
       .unread = k070Unread},
      {.contest = "235", .name = "Montana from W1 at low power", .own = kOwnW, .ownCountry = "W",
       .ownContinent = "NA",
       .rules = "http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/",
       .year = 2018, .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH", "RTY"}, .pool = &kMontana,
       .works = hostOnly, .dupes = Dupes::PerBandAndMode, .modeGroup = phoneCwDigital, .points = phoneOneCwTwo,
       .mults = {{"county", Scope::PerMode, hostCounty}}, .countries = Countries::None,
       .power = {2, "x2 at low power: the power letter A"}, .sends = locationSends, .received = reportAndLocation,
       .pointsText = "phone 1, CW and digital 2", .multsText = "MT counties once per mode"},
      {.contest = "237", .name = "EPC WW DX as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.mail-archive.com/digitalradio@yahoogroups.com/msg24262.html", .year = 2010, .bands = kHf,
       .modes = {"PSK"}, .dupes = Dupes::PerBand, .points = epcWwDxPoints,
       .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::Dxcc, .received = reportAndSerial,
       .pointsText = "own country 1; own continent 2 (15/10 m 3); other 4 (80 m 6, 10 m 5)",
       .multsText = "DXCC countries per band"},
      {.contest = "238", .name = "SCC RTTY as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://lists.contesting.com/pipermail/cq-contest/2007-July/074837.html", .year = 2007, .bands = kHf,
       .modes = {"RTY"}, .dupes = Dupes::PerBand, .points = sccPoints, .mults = {{"year", Scope::PerBand, sccYear}},
       .countries = Countries::Dxcc, .sends = sccSends, .received = sccReceived,
       .pointsText = "own country or call area 1; own continent or another W/VE/VK/ZL/ZS/JA/PY area 2; other 3",
       .multsText = "licence years per band"},
      {.contest = "249", .name = "BARTG Sprint as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://darc.de/index.php?id=28325", .year = 2025, .bands = kHf, .modes = {"RTY"},
       .dupes = Dupes::PerBand, .points = onePoint,
       .mults = {{"country", Scope::Once, country}, {"area", Scope::Once, bartgArea}}, .countries = Countries::Dxcc,
       .sends = serialSends, .received = serialOnly, .score = pointsByMultsByContinents, .pointsText = "1 a QSO",
       .multsText = "DXCC and W/VE/VK/JA call areas once; x continents (at most 6)"},
      {.contest = "264", .name = "OK DX RTTY as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://cq.sk/en/ok-dx-rtty-contest", .year = 2012, .bands = kHf, .modes = {"RTY"},
       .pool = &okPool(), .dupes = Dupes::PerBand, .points = okRttyPoints,
       .mults = {{"country", Scope::PerBand, country}, {"OK station", Scope::PerBand, okStation}},
       .countries = Countries::Dxcc, .received = reportAndZone,
       .pointsText = "10-20 m own continent 1, other 2; 40/80 m 3 and 6",
       .multsText = "DXCC countries and OK stations per band", .markedKinds = {"country"}},
      {.contest = "239", .name = "CQ-WE as a Bell W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://cqwe.cboh.org/rules.html", .year = 2010, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .dupes = Dupes::PerBandAndMode, .countries = Countries::None, .sends = cqweSends,
       .unread = "the points, the multipliers and the dupe rule: the text read stops after the exchange; the "
                 "log takes a station once per band and mode"},
      {.contest = "241", .name = "John Moyle from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://docsbay.net/moyle-field-day-contest-2006", .year = 2012, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kMoyle, .works = vkZlP2, .dupes = Dupes::PerBandAndMode,
       .countries = Countries::None, .received = reportAndSerial,
       .unread = "a home station's points, the multipliers and the dupe rule: the text read gives a portable "
                 "station's points only; the log takes a station once per band and mode"},
      {.contest = "245", .name = "ARAM VHF/UHF as CT1XYZ", .own = kOwnCT, .ownCountry = "CT", .ownContinent = "EU",
       .rules = "https://document.onl/documents/concurso2014.html", .year = 2014, .bands = {"144", "432", "1296"},
       .modes = {"PH", "CW"}, .dupes = Dupes::PerBand, .countries = Countries::None, .sends = aramSends,
       .received = aramReceived, .unread = "the points: the text read stops before them"},
      {.contest = "253", .name = "Rookie Roundup as a rookie W1AW", .own = kOwnRookie, .ownCountry = "W",
       .ownContinent = "NA", .rules = "https://www.arrl.org/rookie-roundup/", .year = 2024, .bands = kHf,
       .modes = {"CW"}, .dupes = Dupes::PerBand, .mults = {{"state", Scope::Once, rookieQth}},
       .countries = Countries::None, .sends = rookieSends, .dx = DxExchange::DX,
       .pointsText = "rookie 2, other 1 (not judged)", .multsText = "states, VE provinces, XE areas, DX once",
       .unread = "which station is a rookie (the year sent does not tell one, the program takes a call typed "
                 "with /ROK), the dupe rule and how often a multiplier counts: the log takes a station once per "
                 "band, each multiplier once"},
      {.contest = "255", .name = "10-10 Spirit of 76", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.ten-ten.org/index.php/activity/2013-07-22-20-26-48/qso-party-rules", .year = 2013,
       .bands = {"10m"}, .modes = {"CW", "SSB"}, .dupes = Dupes::PerBandAndMode, .countries = Countries::None,
       .sends = tenTenSends,
       .unread = "the Spirit of 76's own points, multipliers and dupe rule: not found; the log takes a station "
                 "once per mode"},
      {.contest = "258", .name = "SYLRA as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://lists.contesting.com/pipermail/ccf/2010-July/008836.html", .year = 2010, .bands = kHf,
       .modes = {"CW", "RTY", "PH"}, .dupes = Dupes::PerBandAndMode, .modeGroup = eachMode, .points = sylraPoints,
       .mults = {{"country", Scope::PerBandAndMode, country}}, .countries = Countries::Dxcc, .sends = sylraSends,
       .pointsText = "YL 10, OM 2", .multsText = "DXCC countries per band and mode"},
      {.contest = "266", .name = "QCWA as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.qcwa.org/2013qso-party.htm", .year = 2013, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo,
       .mults = {{"chapter", Scope::Once, chapterMult}}, .countries = Countries::None, .sends = qcwaSends,
       .pointsText = "CW and digital 2, phone 1", .multsText = "chapters once (not 999 or NON)"},
      {.contest = "267", .name = "CWops Open session", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://cwops.org/old/cwopen.html", .year = 2018, .bands = {"80m", "40m", "20m"}, .modes = {"CW"},
       .dupes = Dupes::PerBand, .points = onePoint, .mults = {{"call", Scope::Once, callMult}},
       .countries = Countries::None, .received = serialAndName, .pointsText = "1 a QSO",
       .multsText = "each call once in the session", .marks = Marks::NotKept},
      {.contest = "268", .name = "CIS QPSK63 as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://yo2bzv.wordpress.com/2011/09/13/cis-dx-qpsk63-contest/", .year = 2011, .bands = kHf,
       .modes = {"PSK"}, .dupes = Dupes::PerBand, .countries = Countries::Dxcc,
       .unread = "the exchange, the points, the multipliers and the dupe rule: the text read stops before them; "
                 "the log takes a station once per band"},
      {.contest = "270", .name = "BC QSO Party from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.orcadxcc.org/bcqp_rules.html", .year = 2024, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kBritishColumbia, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneTwoCwFour, .countries = Countries::None, .sends = locationSends, .received = reportAndLocation,
       .pointsText = "phone 2, CW 4", .multsText = "BC districts, how often not read",
       .unread = "how often a district counts: the texts read name the districts only"},
      {.contest = "271", .name = "WSJT Winter Rally as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.ykc.com/wa5ufh/Rally/NewRules.htm", .year = 2006, .bands = {"50", "144"},
       .modes = {"DIG"}, .works = beyondNextSquares, .dupes = Dupes::PerBand,
       .points = byBand({{"50", 1}, {"144", 2}}), .mults = {{"grid", Scope::PerBand, grid}},
       .countries = Countries::None, .sends = rallySends, .received = gridOnly,
       .pointsText = "assisted: 50 MHz 1, 144 MHz 2", .multsText = "grid squares per band",
       .departs = "the points (http://www.ykc.com/wa5ufh/Rally/NewRules.htm, 2006: by band and by whether the "
                  "QSO was scheduled, 1 on 50 MHz and 2 on 144 MHz for an assisted station): the program takes a "
                  "QSO's points from its Miles box, a distance the operator types, and no table of the rules' "
                  "points by band and category is built"},
  };
}

}  // namespace tov::testing::rules
