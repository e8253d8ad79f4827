// The rules table's rows of contests 183 to 223, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

namespace {

const std::vector<std::string> kHf = {"80m", "40m", "20m", "15m", "10m"};

// The first digit of a call ("" where it has none).
std::string firstDigit(const std::string& call) {
  for (char c : call)
    if (std::isdigit(static_cast<unsigned char>(c))) return std::string(1, c);
  return "";
}

// The call area of a station of one of `entities` (its entity's prefix and
// the call's digit: K1ABC is W1, VE3AAA VE3, JA1ABC JA1), "" for any other.
std::string callAreaOf(const Station& s, const std::set<std::string>& entities) {
  if (!entities.count(s.country)) return "";
  return std::string(s.country) + firstDigit(s.call);
}

// The continents a log reaches, counted once (the rules' continent factor).
long continentsOf(const RulesTally& t) {
  std::set<std::string> seen;
  for (const RulesQso& q : t.qsos)
    if (!q.dupe) seen.insert(q.qso->station->continent);
  return static_cast<long>(seen.size());
}

// The standard exchange without a place: what a station sends that gives
// no state, province, county or "DX" (the boxes that take one are left as
// the look-up fills them).
Sends withoutPlace(Sends s) {
  std::erase_if(s, [](const auto& sent) {
    const Meaning m = sent.first;
    return m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::PlaceOrPrefix ||
           m == Meaning::County;
  });
  return s;
}

// ---- 183 WWSA DX Contest ----------------------------------------------------------
// The sponsor's rules as the DARC calendar gives them, http://www.darc.de/?id=10619
// (2017), the same in https://www.edr.dk/wwsa-gacw-contest-rules/ (the
// 2019 revision): CW; "jede Station einmal pro Band"; the exchange "RST +
// CQ Zone"; "mit eigenem Land: 0 Punkte (aber Multiplikator), mit eigenem
// Kontinent: 1 Punkt, mit DX: 3 Punkte, mit Stationen aus Süd Amerika 5
// Punkte"; "je WAZ Zone und je DXCC/WAE/GACW-Gebiet einmal 1 Punkt pro
// Band"; "Summe der QSO-Punkte mal Summe der Multiplikator-Punkte". The
// 2019 revision's bands are 80 to 10 m.
int wwsaPoints(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  if (sameCountry(row, s)) return 0;
  if (is(s.continent, "SA")) return 5;
  return sameContinent(row, s) ? 1 : 3;
}

// ---- 189 CQ WW RTTY DX Contest -------------------------------------------------------
// The 2022 rules, https://www.everand.com/article/580955471/The-2022-Cq-World-Wide-Rtty-Dx-Contest
// (the 2018 text at http://www.on4ya.be/?p=23296 the same): "Stations may
// be contacted once on each band"; "different continents count three (3)
// points", "same continent but in different countries count two (2)
// points", "same country count one (1) point"; a zone, a country ("The
// DXCC entity list, Worked All Europe (WAE) multiplier list plus IG9/IH9")
// and a W/VE QTH ("each continental US state (48), The District of
// Columbia and each Canadian call area (14)") each "on each band"; the
// exchange "RST report plus CQ Zone", "Stations in the continental USA and
// Canada also send QTH". The Cabrillo line carries "DX" for a station
// outside W/VE.
int cqwwRttyPoints(const Row& row, const Qso& q) {
  if (sameCountry(row, *q.station)) return 1;
  return sameContinent(row, *q.station) ? 2 : 3;
}
Sends cqwwRttySends(const Row& row, const Qso& q) {
  return q.station->wve() ? standardExchange(row, q) : withoutPlace(standardExchange(row, q));
}
std::vector<std::string> cqwwRttyReceived(const Row&, const Qso& q) {
  return {report(q), q.station->cq, stateOrDx(*q.station)};
}

// ---- 193 BARTG RTTY Contest -------------------------------------------------------------
// The 2016 rules as summarised at https://www.radyoamatorleri.com/index.php?action=printpage&topic=5167.0
// (the 2009 rules at https://ure.es/foros/concursos/bartg-rtty-contest-21-22mar-2009
// the same): "Work stations: Once per band"; "1 point per QSO";
// "Multipliers: DXCC countries once per band, JA, W, VE and VK areas once
// per band, Continents once regardless of band"; "Total score = total QSO
// points x total country/area mults x continents"; the exchange "RST +
// Serial No. + 4-digit time (UTC)". The 2009 text: "All DXCC countries
// (including JA, W, VE and VK) and all JA, W, VE and VK areas count as
// multipliers on each band".
const std::set<std::string> kBartgAreas = {"W", "VE", "JA", "VK"};
std::string bartgArea(const Row&, const Qso& q) { return callAreaOf(*q.station, kBartgAreas); }
long bartgScore(const Row&, const RulesTally& t) { return t.points * t.mults * continentsOf(t); }
std::vector<std::string> bartgReceived(const Row&, const Qso& q) {
  return {report(q), std::to_string(q.serial), kQsoTime};
}

// ---- 198 CQ-M International DX Contest -------------------------------------------------------
// https://cqm.srr.ru/?p=4828 (2024): "Bands: 1.8, 3.5, 7, 14, 21, 28 MHz",
// "Modes – CW, SSB", "Duplicate contacts are counted on different bands or
// different modes within a same band"; the points and multipliers as the
// DARC calendar gives the sponsor's rules,
// https://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cqm/
// (2018): for a European station "mit Stationen aus Russland 2 Punkte, mit
// eigenem Land 1 Punkt, mit eigenem Kontinent 2 Punkte, mit DX 3 Punkte";
// "pro Land 1 Punkt pro Band. Es gilt die R-150-S-Länderliste"; the
// exchange "RS(T) + laufende Nummer". The pool's countries are the same on
// the R-150-S list and the DXCC list (European and Asiatic Russia two).
// (A pool is spelled out: a row's pool is taken while the tests are
// registered, before another file's pool may be there.)
const std::vector<Station> kCqm = {
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},   {"RA3ABC", "UA", "EU", "16", "29", "", "IVAN", "", "KO85"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"}, {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"UA9ABC", "UA9", "AS", "17", "30", "", "OLEG", "", "MO06"},  {"ON4ABC", "ON", "EU", "14", "27", "", "LUC", "", "JO20"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},   {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"DL3CCC", "DL", "EU", "14", "28", "", "", "", "JO40"},        {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"CN8ABC", "CN", "AF", "33", "37", "", "AHMED", "", "IM63"},   {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI", "", "JN11"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN", "", "JO70"},     {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE", "", "IM58"},    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA", "", "JO59"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO", "", "PM95"},    {"MI0ABC", "GI", "EU", "14", "27", "", "SEAN", "", "IO64"},
    {"RW3DDD", "UA", "EU", "16", "29", "", "", "", "KO85"},        {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"},
    {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE", "", "QF56"},   {"LU1ABC", "LU", "SA", "13", "14", "", "JUAN", "", "GF05"},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", "PIET", "", "KG33"},    {"KP4ABC", "KP4", "NA", "08", "11", "", "LUIS", "", "FK68"},
};
int cqmPoints(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  if (is(s.country, "UA") || is(s.country, "UA9")) return 2;
  if (sameCountry(row, s)) return 1;
  return sameContinent(row, s) ? 2 : 3;
}

// ---- 200 Worked All Europe DX Contest ------------------------------------------------------
// The DARC's rules as posted at http://lists.contesting.com/archives/html/CQ-Contest/2018-08/msg00049.html
// (2018) and the text http://www.yf1ar.com/2011/05/worked-all-europe-dx-contest-rules-2010.html
// (2010): "A contest QSO can only be established between a non-European
// and a European station (except in RTTY)"; "A station may only be worked
// once per band"; "One point per QSO and one point for each QTC reported"
// (no QTC here); "For non-European stations the multiplier is the number of
// countries defined in the WAE Country List ... worked per band. For
// European stations every non-European DXCC entity counts as a multiplier.
// Exception: In the following countries up to ten numerical call areas count
// as multipliers: W, VE, VK, ZL, ZS, JA, PY and RA8/RA9 and RA0"; "Multiply
// the number of countries worked on 3.5 MHz by four, on 7 MHz by three, and
// on 14/21/28 MHz by two. The total multiplier is the sum of the weighted
// multiplier points of all bands"; the exchange "RS(T) plus serial
// number".
const std::set<std::string> kWaeAreas = {"W", "VE", "VK", "ZL", "ZS", "JA", "PY"};
bool waePair(const Row& row, const Station& s) { return is(row.ownContinent, "EU") != is(s.continent, "EU"); }
std::string waeMult(const Row& row, const Qso& q) {
  if (is(row.ownContinent, "EU")) {
    const std::string area = callAreaOf(*q.station, kWaeAreas);
    return area.empty() ? std::string(q.station->country) : area;
  }
  return countryOf(row, *q.station);
}
// The band weights as the multiplier counts them: each multiplier counts
// once more on every band of `bands` (two more on 40 m, three on 80 m).
KeyFn onBands(KeyFn key, std::set<std::string> bands) {
  return [key = std::move(key), bands = std::move(bands)](const Row& row, const Qso& q) {
    return bands.count(q.band) ? key(row, q) : std::string();
  };
}
const std::vector<Mult> kWaeWeighted = {{"country", Scope::PerBand, waeMult},
                                        {"country-x2", Scope::PerBand, waeMult},
                                        {"country-x3", Scope::PerBand, onBands(waeMult, {"80m", "40m"})},
                                        {"country-x4", Scope::PerBand, onBands(waeMult, {"80m"})}};

// ---- 202 All Austrian 160m Contest -----------------------------------------------------------
// http://lists.contesting.com/pipermail/wwyc/2004-November/003085.html
// (2004): 160 m, CW; "one point for each complete contest-QSO"; "each
// worked OE-District-Code counts 1 point, each worked DXCC/WAE country
// counts 1 point"; "sum of valid QSOs multiplied by the sum of
// multipliers". The contest is on one band, a station once.
const std::vector<Station> kAustria = {
    {"OE1AAA", "OE", "EU", "15", "28", "", "", "", "JN88", "WI"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"OE3AAA", "OE", "EU", "15", "28", "", "", "", "JN78", "BN"},
    {"IT9ABC", "I", "EU", "15", "28", "", "SALVO", "", "JM77", "", "IT9"},
    {"OE6AAA", "OE", "EU", "15", "28", "", "", "", "JN77", "GR"},
    {"I1AAA", "I", "EU", "15", "28", "", "", "", "JN35"},
    {"OE1BBB", "OE", "EU", "15", "28", "", "", "", "JN88", "WI"},
    {"TA1AAA", "TA", "EU", "20", "39", "", "", "", "KN41", "", "TA1"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"OE2AAA", "OE", "EU", "15", "28", "", "", "", "JN67", "SB"},
    {"TA2AAA", "TA", "AS", "20", "39", "", "", "", "KM69"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"OE5AAA", "OE", "EU", "15", "28", "", "", "", "JN78", "LI"},
    {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE", "", "IM58"},
    {"IT9BBB", "I", "EU", "15", "28", "", "", "", "JM77", "", "IT9"},
    {"OE3BBB", "OE", "EU", "15", "28", "", "", "", "JN78", "BN"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"OE6BBB", "OE", "EU", "15", "28", "", "", "", "JN77", "GR"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN", "", "JO70"},
    {"N1DD", "W", "NA", "05", "08", "MA", "DAVE", "WMA", "FN32"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"OE2BBB", "OE", "EU", "15", "28", "", "", "", "JN67", "SB"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI", "", "JN11"},
    {"MI0ABC", "GI", "EU", "14", "27", "", "SEAN", "", "IO64"},
    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC", "", "JO20"},
    {"I2BBB", "I", "EU", "15", "28", "", "", "", "JN45"},
    {"OE5BBB", "OE", "EU", "15", "28", "", "", "", "JN78", "LI"},
    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA", "", "JO59"},
    {"DL3CCC", "DL", "EU", "14", "28", "", "", "", "JO40"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO", "", "PM95"},
    {"OE7AAA", "OE", "EU", "15", "28", "", "", "", "JN57", "IL"},
    {"F5AAA", "F", "EU", "14", "27", "", "", "", "JN18"},
    {"TA1BBB", "TA", "EU", "20", "39", "", "", "", "KN41", "", "TA1"},
    {"SP5AAA", "SP", "EU", "15", "28", "", "", "", "KO02"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"OE9AAA", "OE", "EU", "15", "28", "", "", "", "JN47", "BZ"},
    {"S51AAA", "S5", "EU", "15", "28", "", "", "", "JN76"},
    {"OE4AAA", "OE", "EU", "15", "28", "", "", "", "JN87", "OW"},
    {"9A1AAA", "9A", "EU", "15", "28", "", "", "", "JN75"},
};
// An Austrian station's serial and district go into one entry ("12BN"),
// the way the entry line takes them.
Sends austrianSends(const Row& row, const Qso& q) {
  if (!*q.station->county) return withoutPlace(standardExchange(row, q));
  Sends s = locationSends(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::PlaceOrSerial) v = std::to_string(q.serial) + q.station->county;
  return s;
}
std::string austrianCountry(const Row& row, const Qso& q) { return countryOf(row, *q.station); }
std::vector<std::string> austrianReceived(const Row&, const Qso& q) {
  std::vector<std::string> r = {report(q), std::to_string(q.serial)};
  if (*q.station->county) r.push_back(q.station->county);
  return r;
}

// ---- 214 DL DX RTTY Contest ---------------------------------------------------------------
// http://www.sk3bg.se/contest/dldxry.htm (2005): "Any station may work any
// other station once per band"; "RTTY - in addition PSK31 and/or PSK63 may
// also be used"; "QSO with own country: 5 points, QSO with other countries
// in own continent: 10 points, QSO with other continents: 15 points, QSO
// with DL-Station by stations in Europe: 3 additional points, QSO with
// DL-Station by stations outside Europe: 5 additional points"; "Each DXCC
// country on each band", and each call area of W, VE, JA and VK on each
// band; the exchange "RST + QSO number".
int dlDxRttyPoints(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  int p = sameCountry(row, s) ? 5 : sameContinent(row, s) ? 10 : 15;
  if (is(s.country, "DL")) p += is(row.ownContinent, "EU") ? 3 : 5;
  return p;
}
const std::set<std::string> kFourAreas = {"W", "VE", "JA", "VK"};
std::string fourArea(const Row&, const Qso& q) { return callAreaOf(*q.station, kFourAreas); }

// ---- 220 JARTS WW RTTY Contest ---------------------------------------------------------------
// http://www.jarts.jp/rules2015.html (2015; the 2024 rules,
// jarts.jp/rules/2024_rule_en.htm, as the catalogue quotes them, the
// same): "Two(2), QSO point for contact within your own continent.
// Three(3), QSO point for contacts outside your own continent"; "A) Each
// DXCC entity except JA/W/VE/VK(mainland). B) Each call area of
// JA/W/VE/VK(mainland). Each multiplier is counted as a Multi point only
// once a band. You can count your own entity or call area"; "(QSO points)
// x (sum of entities and call areas)"; the exchange "RST and Operator Age".
std::string jartsMult(const Row&, const Qso& q) {
  const std::string area = callAreaOf(*q.station, kFourAreas);
  return area.empty() ? std::string(q.station->country) : area;
}
// Every station of the log sends the age 45.
Sends ageSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  s.emplace_back(Meaning::Age, "45");
  for (auto& [m, v] : s)
    if (m == Meaning::Text || m == Meaning::Number) v = "45";
  return s;
}
std::vector<std::string> reportAndAge(const Row&, const Qso& q) { return {report(q), "45"}; }

// ---- 221 SARTG WW RTTY Contest ------------------------------------------------------------------
// https://www.contesting.no/2024/08/sartg-ww-rtty-contest/ (2024) and
// https://rttyops.com/index.php/contests/sartg-ww-rtty-contest/28-sartg-ww-rtty
// (2022): "Same station can be worked once on each band"; "5 points per
// QSO with own country. 10 points per QSO with other countries in own
// continent. 15 points per QSO with other continents"; "Each DXCC country
// on each band, including first contact with Australia, Canada, Japan and
// USA. Additionally, each call area in VK, VE, JA and W will count as one
// (1) multiplier on each band"; "Sum of QSO points x sum of multipliers";
// the exchange "RST + QSO number".


// ---- 185 OMISS QSO Party --------------------------------------------------------------
// The sponsor's tips to its rules, http://www.omiss.net/Facelift/qsoTips.php
// (undated): "Multipliers can only be worked once for this contest. For
// example, if you work an OMISS member in Florida on 20m, then work that
// station again on 40m, you would get 4 QSO points - - 2 points per each
// contact with that station on two different bands. But, you could not
// count that state or province for a multiplier again"; "if you work a DX
// station in South Africa and then later in the contest you work another DX
// station in France, you would apply the appropriate QSO points for those
// contacts, but you can only count a DX multiplier once". The stations of
// the log are no members of the club (the program's member list holds
// none of them): a non-member's QSO scores 1 (the catalogue's reading of
// the rules page). The contest is on phone; the sponsor takes its own
// log, no Cabrillo file.
std::string stateProvinceOrOneDx(const Row&, const Qso& q) { return stateOrDx(*q.station); }

// ---- 191 NAQCC Sprint ---------------------------------------------------------------------
// https://naqcc.info/sprint_rules.html (2021): 80, 40 and 20 m; "A
// particular station may be worked once on each band. Operate CW only";
// "Members send: RST, SPC (State, Province, or "DX"), NAQCC Membership
// Number"; "Non-members send: RST, SPC, Transmitter power (digits,
// followed by "W")"; "QSO with a member, 2 points. QSO with a non-member,
// 1 point"; "Multipliers: Each USA state Each VE province Each country
// except W/VE. All multipliers count only once in the sprint". No station
// of the log is a member. The sponsor scores through its own autologger,
// no Cabrillo file.
Sends powerSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Power || m == Meaning::Number || m == Meaning::Member) v = "5W";
  s.emplace_back(Meaning::Member, "5W");
  return s;
}
std::string stateProvinceOrCountry(const Row&, const Qso& q) {
  return q.station->wve() ? "state " + std::string(q.station->state) : "country " + std::string(q.station->country);
}

// ---- 203 7th Call Area QSO Party ------------------------------------------------------------
// The sponsor's rules (7qp.org) as https://contestcalendar.com/contestdetails.php?ref=404
// gives them (2026; the 2024 rules at http://www.ws7n.net/7QP/new/Page.asp?content=rules
// "7th call area stations work everyone, others work 7th-area stations
// only"): "Work stations: Once per band per mode per county"; "2 points per
// SSB QSO 3 points per CW QSO 4 points per digital QSO"; "non-7th Area:
// Each 7th area county once"; the exchange "7th Area: RS(T) + 5-letter
// state/county code".
const std::vector<Station> kSeventhArea = {
    {"K7AAA", "W", "NA", "03", "06", "OR", "", "OR", "CN94", "ORDES"},
    {"W7BBB", "W", "NA", "03", "06", "OR", "", "OR", "CN85", "ORMUL"},
    {"N7CCC", "W", "NA", "03", "06", "WA", "", "WWA", "CN87", "WAKIN"},
    {"K7DDD", "W", "NA", "03", "06", "WA", "", "WWA", "CN87", "WAKIN"},
    {"W7EEE", "W", "NA", "03", "06", "AZ", "", "AZ", "DM33", "AZMAR"},
    {"K7FFF", "W", "NA", "03", "06", "ID", "", "ID", "DN13", "IDADA"},
    {"N7GGG", "W", "NA", "03", "06", "NV", "", "NV", "DM26", "NVCLA"},
    {"W7HHH", "W", "NA", "03", "06", "UT", "", "UT", "DN40", "UTSAL"},
    {"K7III", "W", "NA", "03", "06", "OR", "", "OR", "CN94", "ORDES"},
    {"W7JJJ", "W", "NA", "04", "06", "MT", "", "MT", "DN45", "MTGAL"},
    {"N7KKK", "W", "NA", "04", "07", "WY", "", "WY", "DN61", "WYLAR"},
    {"K7LLL", "W", "NA", "03", "06", "AZ", "", "AZ", "DM42", "AZPIM"},
};
int seventhAreaPoints(const Row&, const Qso& q) {
  if (phone(q.mode)) return 2;
  return q.mode == "CW" ? 3 : 4;
}

// ---- 205 RSGB 1.8 MHz Contest ------------------------------------------------------------
// http://rsgbcc.org/hf/rules/2017/r160m.shtml (2017): "1810-1850 kHz, CW
// only"; the exchange "RST plus serial number ... UK&CD entrants also send
// their 2-character District Code"; "Each QSO scores 2 points. A Bonus of 5
// points is scored for the first contact with every UK&CD District and for
// the first contact with every DXCC Country (entity) outside the UK&CD. The
// final score is QSO points + Bonus points"; the RSGB's general rules: "One
// contact only with the same station per band counts for points". A UK
// station is typed, in district GU; the districts are postcode areas.
const OwnStation kOwnG{"G4ABC", "G", "", "DX", "GU", "IO91", "27", "14", "71"};
const std::vector<Station> kBritain = {
    {"G3AAA", "G", "EU", "14", "27", "", "", "", "IO91", "GU"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"M0BBB", "G", "EU", "14", "27", "", "", "", "JO01", "ME"},
    {"GM4CCC", "GM", "EU", "14", "27", "", "", "", "IO85", "EH"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"GW3DDD", "GW", "EU", "14", "27", "", "", "", "IO81", "CF"},
    {"GI4EEE", "GI", "EU", "14", "27", "", "", "", "IO74", "BT"},
    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC", "", "JO20"},
    {"G4FFF", "G", "EU", "14", "27", "", "", "", "IO91", "GU"},
    {"GD4GGG", "GD", "EU", "14", "27", "", "", "", "IO74", "IM"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"GJ3HHH", "GJ", "EU", "14", "27", "", "", "", "IN89", "JE"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN", "", "JO70"},
    {"G0III", "G", "EU", "14", "27", "", "", "", "JO01", "ME"},
    {"MI0ABC", "GI", "EU", "14", "27", "", "SEAN", "", "IO64", "BT"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI", "", "JN11"},
    {"GM3JJJ", "GM", "EU", "14", "27", "", "", "", "IO77", "IV"},
    {"DL3CCC", "DL", "EU", "14", "28", "", "", "", "JO40"},
    {"G4KKK", "G", "EU", "14", "27", "", "", "", "IO93", "LS"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"GU4LLL", "GU", "EU", "14", "27", "", "", "", "IN89", "GY"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"2E0MMM", "G", "EU", "14", "27", "", "", "", "IO82", "SY"},
    {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE", "", "IM58"},
    {"GW4NNN", "GW", "EU", "14", "27", "", "", "", "IO71", "SA"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"G3OOO", "G", "EU", "14", "27", "", "", "", "IO91", "RG"},
    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA", "", "JO59"},
    {"GM0PPP", "GM", "EU", "14", "27", "", "", "", "IO85", "EH"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"G4QQQ", "G", "EU", "14", "27", "", "", "", "JO02", "CB"},
    {"IT9ABC", "I", "EU", "15", "28", "", "SALVO", "", "JM77", "", "IT9"},
    {"F5AAA", "F", "EU", "14", "27", "", "", "", "JN18"},
    {"G8RRR", "G", "EU", "14", "27", "", "", "", "IO92", "NG"},
    {"SP5AAA", "SP", "EU", "15", "28", "", "", "", "KO02"},
    {"GI0SSS", "GI", "EU", "14", "27", "", "", "", "IO64", "BT"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO", "", "PM95"},
    {"M5TTT", "G", "EU", "14", "27", "", "", "", "IO90", "PO"},
    {"OZ1AAA", "OZ", "EU", "14", "18", "", "", "", "JO55"},
    {"G4UUU", "G", "EU", "14", "27", "", "", "", "IO91", "GU"},
    {"S51AAA", "S5", "EU", "15", "28", "", "", "", "JN76"},
    {"GM4VVV", "GM", "EU", "14", "27", "", "", "", "IO57", "AB"},
};
std::string ukDistrict(const Row&, const Qso& q) { return q.station->county; }
std::string entityOutsideUk(const Row&, const Qso& q) {
  const std::string c = q.station->country;
  for (const char* uk : {"G", "GM", "GW", "GI", "GD", "GJ", "GU"})
    if (c == uk) return "";
  return c;
}
// A UK station's district goes into the district box ("Dist"), the serial
// into the serial box; any other station sends no district.
Sends districtSends(const Row& row, const Qso& q) {
  Sends s = withoutPlace(standardExchange(row, q));
  std::erase_if(s, [](const auto& sent) { return sent.first == Meaning::Number; });
  if (*q.station->county) s.emplace_back(Meaning::Number, q.station->county);
  return s;
}
std::vector<std::string> serialAndDistrict(const Row&, const Qso& q) {
  return {report(q), std::to_string(q.serial), *q.station->county ? q.station->county : "--"};
}

// ---- 222 SKCC Sprint ------------------------------------------------------------------------
// http://skccgroup.com/sprint/sprint-rules.htm (undated): "Work stations
// once per band"; 160, 80, 40 and 20 m, CW; "Members exchange NAME, SKCC#
// and SPC ... Non-members exchange NAME, SPC and POWER followed by 'W'";
// "One QSO point for each station worked per band. One multiplier for each
// SPC worked per Sprint"; "(QSO points * SPC multiplier) + Centurion bonus +
// Club bonus" (neither bonus in the log); "Logs are not required unless
// requested by the contest manager. Submit scores by email". No station of
// the log is a member. SPC is "State, Province or Country"
// (http://www.skccgroup.com/sprint/wes/wknd-sprint-rules.html, the weekend
// sprint's rules): a DX station sends its country.
Sends skccSends(const Row& row, const Qso& q) {
  Sends s = powerSends(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State && !q.station->wve()) v = q.station->country;
  return s;
}

// ---- 223 eXtreme CW WW Challenge -------------------------------------------------------------
// http://www.hornucopia.com/contestcal/contestdetails.php?ref=398 (2006):
// "Bands: 40m Only"; "Exchange: RST + power + "W""; "1 point per QSO";
// "Total score = total QSO points". On one band, a station once.
std::vector<std::string> reportAndPower(const Row&, const Qso& q) { return {report(q), "5W"}; }

// A member's number (every station of the FOC's log is a member) and a
// station's 6-character locator (its square's middle).
Sends memberSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  s.emplace_back(Meaning::Member, "1234");
  return s;
}
Sends squareMiddleSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  s.emplace_back(Meaning::Locator, std::string(q.station->grid).substr(0, 4) + "MM");
  return s;
}

// ---- Rows the sweep types without judging the score --------------------------------------------
// 186 South Carolina QSO Party: http://scqso.com/rules/ (read to its
// section 6): "For radio amateurs outside the state of South Carolina to
// contact as many South Carolina stations in as many of the 46 South
// Carolina counties as possible"; 4.3 "digital modes shall include RTTY and
// PSK modes. Use "RY""; 5.1 "Signal report and county abbreviation", 5.2
// "Signal report and two-letter state abbreviation". Its scoring section
// is not in the text found.
const std::vector<Station> kSouthCarolina = {
    {"W4AAA", "W", "NA", "05", "08", "SC", "", "SC", "EM93", "RICH"},
    {"K4BBB", "W", "NA", "05", "08", "SC", "", "SC", "FM02", "CHAR"},
    {"N4CCC", "W", "NA", "05", "08", "SC", "", "SC", "EM84", "GREE"},
    {"W4DDD", "W", "NA", "05", "08", "SC", "", "SC", "EM94", "LEE"},
    {"K4EEE", "W", "NA", "05", "08", "SC", "", "SC", "FM03", "HORR"},
    {"N4FFF", "W", "NA", "05", "08", "SC", "", "SC", "EM95", "YORK"},
    {"W4GGG", "W", "NA", "05", "08", "SC", "", "SC", "EM93", "AIKE"},
    {"K4HHH", "W", "NA", "05", "08", "SC", "", "SC", "EM92", "BEAU"},
    {"N4III", "W", "NA", "05", "08", "SC", "", "SC", "EM93", "RICH"},
    {"W4JJJ", "W", "NA", "05", "08", "SC", "", "SC", "EM84", "SPAR"},
};
// 201 New Mexico QSO Party: https://www.on4ya.be/new-mexico-qso-party-cwph-8040201510/
// (read to its section 5): "Stations outside New Mexico work only New Mexico
// stations in as many New Mexico counties as possible"; "Phone, CW,
// digital (any computer-to-computer mode is considered digital)". Its
// scoring section is not in the text found.
const std::vector<Station> kNewMexico = {
    {"K5AAA", "W", "NA", "04", "07", "NM", "ED", "NM", "DM65", "BER"},
    {"W5BBB", "W", "NA", "04", "07", "NM", "AL", "NM", "DM65", "SFE"},
    {"N5CCC", "W", "NA", "04", "07", "NM", "BO", "NM", "DM62", "DON"},
    {"K5DDD", "W", "NA", "04", "07", "NM", "CY", "NM", "DM75", "LIN"},
    {"W5EEE", "W", "NA", "04", "07", "NM", "DI", "NM", "DM65", "BER"},
    {"N5FFF", "W", "NA", "04", "07", "NM", "EV", "NM", "DM86", "CHA"},
    {"K5GGG", "W", "NA", "04", "07", "NM", "FL", "NM", "DM55", "SJU"},
    {"W5HHH", "W", "NA", "04", "07", "NM", "GU", "NM", "DM64", "VAL"},
    {"N5III", "W", "NA", "04", "07", "NM", "HY", "NM", "DM72", "OTE"},
    {"K5JJJ", "W", "NA", "04", "07", "NM", "IV", "NM", "DM51", "GRA"},
};
// 204 Idaho QSO Party: https://idahoqsoparty.org/rules.htm (2025, read to
// its section 5): "For amateurs outside the state of Idaho – to contact as
// many Idaho stations as possible"; "Mixed mode (Phone, CW, Digital)";
// power categories QRP, low (150 W) and high. Its scoring section is not
// in the text found.
const std::vector<Station> kIdaho = {
    {"K7AAA", "W", "NA", "03", "06", "ID", "", "ID", "DN13", "ADA"},
    {"W7BBB", "W", "NA", "03", "06", "ID", "", "ID", "DN42", "BAN"},
    {"N7CCC", "W", "NA", "03", "06", "ID", "", "ID", "DN43", "BON"},
    {"K7DDD", "W", "NA", "03", "06", "ID", "", "ID", "DN13", "ADA"},
    {"W7EEE", "W", "NA", "03", "06", "ID", "", "ID", "DN17", "KOO"},
    {"N7FFF", "W", "NA", "03", "06", "ID", "", "ID", "DN22", "LAT"},
    {"K7GGG", "W", "NA", "03", "06", "ID", "", "ID", "DN33", "NEZ"},
    {"W7HHH", "W", "NA", "03", "06", "ID", "", "ID", "DN32", "TWI"},
    {"N7III", "W", "NA", "03", "06", "ID", "", "ID", "DN13", "CAN"},
    {"K7JJJ", "W", "NA", "03", "06", "ID", "", "ID", "DN43", "BIN"},
};
// 187 Wake-Up! QRP Sprint: http://qrp.ru/contest/wakeup/333-wakeup-eng
// (undated): a station's points are the distance in km between the two
// stations' locators, computed by the judges; a station may be worked again
// in each of the four periods; "Each new station on each new band" a
// multiplier.
// 190 Bill Windle QSO Party: https://g4foc.org/qsoparty (2024): "No logs
// are required because we work on the honour system"; no score is kept.
// 199 FOC Marathon: the rules as quoted at
// https://lists.libreplanet.org/archive/html/tlf-devel/2014-01/msg00032.html
// (2014): "1 QSO = 1 point", "no multipliers", "a new DXCC = 2 additional
// bonus points", "a new continent = 5 additional bonus points", "the same
// station worked on 5 bands = 10 additional bonus points", on 6 bands 15;
// a members' event ("open for FOC Members only").
// 208 QRP TAC Sprint: http://www.n3epa.org/Pages/TAC-Contest.htm (2006):
// "Has been canceled"; "CW Contacts Only = 4 pts" times the points of the
// worked station's telephone area code ("N3EPA Ron PA 610 CW mode (10 pts.
// x 4 = 40 pts.)").
// 210 ANARTS WW RTTY: http://www.sk3bg.se/contest/anartsry.htm (2005): the
// points of a QSO from the sponsor's exchange points table by CQ zone; "x
// number of continents worked (max. 6)".
// 211 Volta RTTY DX: http://www.contestvolta.com/rules2.htm (2021): the
// points from the sponsor's table by zone; DXCC countries plus the call
// areas of Australia, Canada, Japan, New Zealand and the USA; "Points x
// Multipliers x QSOs".
// 213 Digital Pentathlon: https://www.mail-archive.com/digitalradio@yahoogroups.com/msg12126.html
// (2007): five mode stages (BPSK63, MFSK16, Olivia, Hell, Throb), a station
// once per band in each stage.
// 216 FELD HELL Sprint: https://sites.google.com/site/feldhellclub/Home/contests/sprint-rules
// (undated): a member's QSO 3 points, a non-member's 1, 2 more with a QRP
// station; a station again on each band; "1 for each U.S. State, Canadian
// Province or Territory, or DXCC country" as multipliers.
// 219 UKSMG Sporadic-E Contest: https://ea3aky.blogspot.com/2011/02/uk-six-metre-group-summer-es-contest.html
// (2011): 6 m; 1 point a km; score the km plus 500 x (members, DXCC
// countries and locator squares worked); the exchange RST, serial and
// 6-character locator.
// 215 EPC PSK63 QSO Party: http://lists.contesting.com/pipermail/na-user/2006-September/002881.html
// (2006): "by using the BPSK63 mode. Everybody can work everybody"; 160 to
// 10 m; "EPC members should send signal report plus EPC membership number
// ... Other stations should send signal report plus QSO number". Its points
// and multipliers are not in the text found (the text is cut there).

}  // namespace

std::vector<Row> rowsOf183To223() {
  return {
      {.contest = "183", .name = "WWSA as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.darc.de/?id=10619", .year = 2017, .bands = kHf, .modes = {"CW"},
       .dupes = Dupes::PerBand, .points = wwsaPoints,
       .mults = {{"zone", Scope::PerBand, cqZone}, {"country", Scope::PerBand, country}},
       .countries = Countries::DxccAndWae, .received = reportAndZone,
       .pointsText = "0 own country, 1 own continent, 3 other, 5 South America",
       .multsText = "CQ zones and DXCC/WAE countries per band", .markedKinds = {"zone"}},
      {.contest = "189", .name = "CQ WW RTTY as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.everand.com/article/580955471/The-2022-Cq-World-Wide-Rtty-Dx-Contest", .year = 2022,
       .bands = kHf, .modes = {"RTY"}, .dupes = Dupes::PerBand, .points = cqwwRttyPoints,
       .mults = {{"zone", Scope::PerBand, cqZone},
                 {"country", Scope::PerBand, country},
                 {"qth", Scope::PerBand, wveState}},
       .countries = Countries::DxccAndWae, .sends = cqwwRttySends, .received = cqwwRttyReceived,
       .pointsText = "1 own country, 2 own continent, 3 other",
       .multsText = "CQ zones, DXCC/WAE countries, W/VE QTHs per band"},
      {.contest = "193", .name = "BARTG RTTY as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.radyoamatorleri.com/index.php?action=printpage&topic=5167.0", .year = 2016,
       .bands = kHf, .modes = {"RTY"}, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"country", Scope::PerBand, country}, {"area", Scope::PerBand, bartgArea}},
       .countries = Countries::Dxcc, .received = bartgReceived, .score = bartgScore, .pointsText = "1 a QSO",
       .multsText = "DXCC countries and W/VE/JA/VK areas per band, x continents"},
      {.contest = "200", .name = "WAE CW as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://lists.contesting.com/archives/html/CQ-Contest/2018-08/msg00049.html", .year = 2018,
       .bands = kHf, .modes = {"CW"}, .works = waePair, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 1; }, .mults = kWaeWeighted,
       .countries = Countries::Dxcc, .received = reportAndSerial, .pointsText = "1 a QSO",
       .multsText = "non-EU DXCC entities and the call areas of 8 countries per band, x4/x3/x2 by band"},
      {.contest = "200", .name = "WAE CW as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://lists.contesting.com/archives/html/CQ-Contest/2018-08/msg00049.html", .year = 2018,
       .bands = kHf, .modes = {"CW"}, .works = waePair, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 1; }, .mults = kWaeWeighted,
       .countries = Countries::Wae, .received = reportAndSerial, .pointsText = "1 a QSO",
       .multsText = "WAE countries per band, x4/x3/x2 by band"},
      {.contest = "202", .name = "All Austrian 160 as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://lists.contesting.com/pipermail/wwyc/2004-November/003085.html", .year = 2004,
       .bands = {"160m"}, .modes = {"CW"}, .pool = &kAustria, .dupes = Dupes::Once,
       .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"district", Scope::Once, hostCounty}, {"country", Scope::Once, austrianCountry}},
       .countries = Countries::DxccAndWae, .sends = austrianSends, .received = austrianReceived,
       .pointsText = "1 a QSO", .multsText = "OE districts and DXCC/WAE countries once",
       .markedKinds = {"country"}},
      {.contest = "214", .name = "DL DX RTTY as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.sk3bg.se/contest/dldxry.htm", .year = 2005, .bands = kHf, .modes = {"RTY", "PSK"},
       .dupes = Dupes::PerBand, .points = dlDxRttyPoints,
       .mults = {{"country", Scope::PerBand, country}, {"area", Scope::PerBand, fourArea}},
       .countries = Countries::Dxcc, .received = reportAndSerial,
       .pointsText = "5 own country, 10 own continent, 15 other; DL +3 (EU) / +5",
       .multsText = "DXCC countries and W/VE/JA/VK areas per band"},
      {.contest = "220", .name = "JARTS as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.jarts.jp/rules2015.html", .year = 2015, .bands = kHf, .modes = {"RTY"},
       .dupes = Dupes::PerBand, .points = [](const Row& row, const Qso& q) { return sameContinent(row, *q.station) ? 2 : 3; },
       .mults = {{"entity", Scope::PerBand, jartsMult}}, .countries = Countries::Dxcc, .sends = ageSends,
       .received = reportAndAge, .pointsText = "2 own continent, 3 other",
       .multsText = "DXCC entities but JA/W/VE/VK, their call areas, per band"},
      {.contest = "221", .name = "SARTG as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.contesting.no/2024/08/sartg-ww-rtty-contest/", .year = 2024, .bands = kHf,
       .modes = {"RTY"}, .dupes = Dupes::PerBand, .points = byContinent(5, 10, 15),
       .mults = {{"country", Scope::PerBand, country}, {"area", Scope::PerBand, fourArea}},
       .countries = Countries::Dxcc, .received = reportAndSerial, .pointsText = "5 own country, 10 own continent, 15 other",
       .multsText = "DXCC countries and W/VE/JA/VK areas per band"},
      {.contest = "185", .name = "OMISS as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.omiss.net/Facelift/qsoTips.php", .year = 2024, .bands = {"40m", "20m"}, .modes = {"PH"},
       .dupes = Dupes::PerBand, .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"place", Scope::Once, stateProvinceOrOneDx}}, .countries = Countries::None,
       .pointsText = "member 2, non-member 1 (no member in the log)",
       .multsText = "states and provinces once, DX one multiplier"},
      {.contest = "191", .name = "NAQCC Sprint as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://naqcc.info/sprint_rules.html", .year = 2021, .bands = {"80m", "40m", "20m"},
       .modes = {"CW"}, .dupes = Dupes::PerBand, .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"spc", Scope::Once, stateProvinceOrCountry}}, .countries = Countries::Dxcc, .sends = powerSends,
       .pointsText = "member 2, non-member 1 (no member in the log)",
       .multsText = "states, VE provinces, countries but W/VE once"},
      {.contest = "203", .name = "7QP as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://contestcalendar.com/contestdetails.php?ref=404", .year = 2026,
       .bands = {"40m", "20m", "15m"}, .modes = {"CW", "PH", "RTY", "PSK"}, .pool = &kSeventhArea,
       .works = hostOnly, .dupes = Dupes::PerBandAndMode, .points = seventhAreaPoints,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "SSB 2, CW 3, digital 4", .multsText = "7th-area counties once"},
      {.contest = "205", .name = "RSGB 1.8 MHz as G4ABC", .own = kOwnG, .ownCountry = "G", .ownContinent = "EU",
       .rules = "http://rsgbcc.org/hf/rules/2017/r160m.shtml", .year = 2017, .bands = {"160m"}, .modes = {"CW"},
       .pool = &kBritain, .dupes = Dupes::PerBand, .points = [](const Row&, const Qso&) { return 2; },
       .countries = Countries::Dxcc, .sends = districtSends, .received = serialAndDistrict,
       .pointsText = "2 a QSO, 5 more for a first district or entity outside the UK&CD",
       .multsText = "none (points and bonuses)",
       .bonus = {5, {{"district", Scope::Once, ukDistrict}, {"entity", Scope::Once, entityOutsideUk}}}},
      {.contest = "187", .name = "Wake-Up as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://qrp.ru/contest/wakeup/333-wakeup-eng", .year = 2024, .bands = {"80m", "40m"},
       .modes = {"CW"}, .dupes = Dupes::PerBand, .countries = Countries::None, .pointsText = "km between locators",
       .multsText = "each new station on each band",
       .departs = "points by km between the locators, judged by the sponsor, and a station again in each of four "
                  "periods: more than a row"},
      {.contest = "190", .name = "FOC QSO Party as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://g4foc.org/qsoparty", .year = 2024, .bands = {"40m", "20m", "15m"}, .modes = {"CW"},
       .dupes = Dupes::PerBand, .countries = Countries::None, .pointsText = "no score kept", .multsText = "none",
       .departs = "no score: \"No logs are required because we work on the honour system\""},
      {.contest = "199", .name = "FOC Marathon as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://lists.libreplanet.org/archive/html/tlf-devel/2014-01/msg00032.html", .year = 2014,
       .bands = {"40m", "20m", "15m"}, .modes = {"CW"}, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 1; }, .countries = Countries::Dxcc, .sends = memberSends,
       .pointsText = "1 a member a band; bonuses 2 a DXCC entity, 5 a continent, 10/15 for 5/6 bands",
       .multsText = "none",
       .departs = "the bonuses (2 a DXCC entity, 5 a continent, 10 and 5 for five and six bands) are typed on the "
                  "bonus form, not counted from the log"},
      {.contest = "208", .name = "QRP TAC Sprint as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.n3epa.org/Pages/TAC-Contest.htm", .year = 2006, .bands = {"40m", "20m"},
       .modes = {"CW"}, .dupes = Dupes::PerBand, .countries = Countries::None,
       .pointsText = "4 x the area code's points", .multsText = "none",
       .departs = "cancelled (2006); the points of each telephone area code are in a table of the sponsor not found"},
      {.contest = "210", .name = "ANARTS as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.sk3bg.se/contest/anartsry.htm", .year = 2005, .bands = kHf, .modes = {"RTY"},
       .dupes = Dupes::PerBand, .countries = Countries::Dxcc, .pointsText = "the sponsor's table by CQ zone",
       .multsText = "DXCC and W/VE/JA/VK areas per band, x continents",
       .departs = "the points come from the sponsor's table by CQ zone, not shipped (anarts_volta.txt ships empty)"},
      {.contest = "211", .name = "Volta RTTY as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.contestvolta.com/rules2.htm", .year = 2021, .bands = kHf, .modes = {"RTY"},
       .dupes = Dupes::PerBand, .countries = Countries::Dxcc, .pointsText = "the sponsor's table by zone",
       .multsText = "DXCC and the call areas of five countries; x QSOs",
       .departs = "the points come from the sponsor's table by zone, not shipped; \"Points x Multipliers x QSOs\" "
                  "is more than a row"},
      {.contest = "213", .name = "Digital Pentathlon as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.mail-archive.com/digitalradio@yahoogroups.com/msg12126.html", .year = 2007,
       .bands = {"40m", "20m", "15m"}, .modes = {"DIG"}, .dupes = Dupes::PerBand, .countries = Countries::Dxcc,
       .pointsText = "by stage", .multsText = "by stage",
       .departs = "five mode stages, a station once per band in each: more than a row"},
      {.contest = "216", .name = "Feld Hell as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://sites.google.com/site/feldhellclub/Home/contests/sprint-rules", .year = 2024,
       .bands = {"40m", "20m", "15m"}, .modes = {"HS"}, .dupes = Dupes::PerBand, .countries = Countries::Dxcc,
       .pointsText = "member 3, non-member 1, +2 QRP", .multsText = "states, provinces, DXCC countries",
       .departs = "its multipliers (states, provinces, DXCC countries) are not counted: more than a row"},
      {.contest = "219", .name = "UKSMG as G4ABC", .own = kOwnG, .ownCountry = "G", .ownContinent = "EU",
       .rules = "https://ea3aky.blogspot.com/2011/02/uk-six-metre-group-summer-es-contest.html", .year = 2011,
       .bands = {"50"}, .modes = {"CW", "PH"}, .dupes = Dupes::PerBand, .countries = Countries::Dxcc,
       .sends = squareMiddleSends, .pointsText = "1 a km", .multsText = "+500 a member, DXCC country and locator square",
       .departs = "the km plus 500 for each member, DXCC country and locator square: more than a row"},
      {.contest = "222", .name = "SKCC Sprint as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://skccgroup.com/sprint/sprint-rules.htm", .year = 2024, .bands = {"80m", "40m", "20m"},
       .modes = {"CW"}, .dupes = Dupes::PerBand, .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"spc", Scope::Once, stateProvinceOrCountry}}, .countries = Countries::Dxcc, .sends = skccSends,
       .pointsText = "1 a station per band", .multsText = "states, provinces, countries once",
       .departs = "the program keeps no score for this sprint (it shows 0 and marks no SPC); the sponsor takes the "
                  "score by e-mail"},
      {.contest = "223", .name = "XCW as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.hornucopia.com/contestcal/contestdetails.php?ref=398", .year = 2006, .bands = {"40m"},
       .modes = {"CW"}, .dupes = Dupes::Once, .points = [](const Row&, const Qso&) { return 1; },
       .countries = Countries::None, .sends = powerSends, .received = reportAndPower, .pointsText = "1 a QSO",
       .multsText = "none"},
      {.contest = "198", .name = "CQ-M as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://cqm.srr.ru/?p=4828", .year = 2024, .bands = {"40m", "20m", "15m"}, .modes = {"CW", "PH"},
       .pool = &kCqm, .dupes = Dupes::PerBandAndMode, .points = cqmPoints,
       .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::Dxcc, .received = reportAndSerial,
       .pointsText = "Russia 2, own country 1, own continent 2, other 3",
       .multsText = "R-150-S countries per band"},
      {.contest = "186", .name = "South Carolina from Ohio", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://scqso.com/rules/", .year = 2024, .bands = {"40m", "20m"}, .modes = {"PH", "CW", "RTY"},
       .pool = &kSouthCarolina, .works = hostOnly, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "not in the text found", .multsText = "not in the text found",
       .departs = "not judged: the scoring section of the rules (http://scqso.com/rules/) is not in the text found"},
      {.contest = "201", .name = "New Mexico as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.on4ya.be/new-mexico-qso-party-cwph-8040201510/", .year = 2024,
       .bands = {"40m", "20m"}, .modes = {"PH", "CW", "RTY"}, .pool = &kNewMexico, .works = hostOnly,
       .countries = Countries::None, .sends = locationSends, .pointsText = "not in the text found",
       .multsText = "not in the text found",
       .departs = "not judged: the scoring section of the rules (on4ya.be's copy) is not in the text found"},
      {.contest = "204", .name = "Idaho as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://idahoqsoparty.org/rules.htm", .year = 2025, .bands = {"40m", "20m"},
       .modes = {"PH", "CW", "RTY"}, .pool = &kIdaho, .works = hostOnly, .countries = Countries::None,
       .sends = locationSends, .pointsText = "not in the text found", .multsText = "not in the text found",
       .departs = "not judged: the scoring section of the rules (idahoqsoparty.org/rules.htm) is not in the text found"},
      {.contest = "215", .name = "EPC PSK63 as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://lists.contesting.com/pipermail/na-user/2006-September/002881.html", .year = 2006,
       .bands = {"40m", "20m", "15m"}, .modes = {"PSK"}, .dupes = Dupes::PerBand, .countries = Countries::Dxcc,
       .pointsText = "not in the text found", .multsText = "not in the text found",
       .departs = "not judged: the points and multipliers of the 2006 rules are cut from the text found"},
  };
}

}  // namespace tov::testing::rules
