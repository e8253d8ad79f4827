// The rules table's rows of contests 48 to 95, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <cmath>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

namespace {

const OwnStation kOwnOH{"N8OH", "W", "OH", "OH", "FRA", "EN80", "08", "04", "75"};
const OwnStation kOwnVK{"VK3ZZ", "VK", "", "DX", "", "QF22", "59", "30", "80"};

// ---- 76 South Dakota QSO Party ------------------------------------------------
// The sponsor's rules, https://sdqsoparty.com/ (2023; the 2018 edition
// there and http://www.kb0wsw.com/SDQP/page_home.html, 2014, the same):
// "Stations outside South Dakota work as many South Dakota stations and
// counties as possible"; "Phone contacts are worth 1 point. CW contacts are
// worth 2 points" (2018: "CW and digital contacts are worth 2 points");
// "Stations may be worked only once per mode per band"; "Stations outside
// South Dakota multiply QSO points by total South Dakota counties worked ...
// South Dakota counties may only be used ONCE as a multiplier"; "Stations
// outside South Dakota send signal report and state, province or DXCC
// country. South Dakota stations send signal report and county."
const std::vector<Station> kSouthDakota = {
    {"K0MIN", "W", "NA", "04", "07", "SD", "", "SD", "EN13", "MIN"},
    {"W0PEN", "W", "NA", "04", "07", "SD", "", "SD", "DN84", "PEN"},
    {"N0BRO", "W", "NA", "04", "07", "SD", "", "SD", "EN05", "BRO"},
    {"K0MI2", "W", "NA", "04", "07", "SD", "", "SD", "EN13", "MIN"},
    {"W0BRK", "W", "NA", "04", "07", "SD", "", "SD", "EN14", "BRK"},
    {"N0CLA", "W", "NA", "04", "07", "SD", "", "SD", "EN12", "CLA"},
    {"K0LIN", "W", "NA", "04", "07", "SD", "", "SD", "EN13", "LIN"},
    {"W0HUG", "W", "NA", "04", "07", "SD", "", "SD", "DN94", "HUG"},
    {"N0COD", "W", "NA", "04", "07", "SD", "", "SD", "EN04", "COD"},
    {"K0LAW", "W", "NA", "04", "07", "SD", "", "SD", "DN84", "LAW"},
    {"W0YAN", "W", "NA", "04", "07", "SD", "", "SD", "EN12", "YAN"},
    {"N0DAV", "W", "NA", "04", "07", "SD", "", "SD", "EN03", "DAV"},
    {"K0PE2", "W", "NA", "04", "07", "SD", "", "SD", "DN84", "PEN"},
};

// ---- 81 Oceania DX Contest -------------------------------------------------------
// The sponsor's rules as summarised by its committee at
// http://lists.contesting.com/pipermail/cq-contest/2011-October/095717.html
// (the rules http://www.oceaniadxcontest.com/Rules/rules.html, 2019, and the
// 2022 announcement https://dxnews.com/forum/forum/contesting/44133-oceania-dx-contest-2022?view=stream
// the same): "Oceania stations can work other Oceania and non-Oceania
// stations. Non-Oceania stations can only work Oceania stations"; "QSO
// points: 20 points per QSO on 160M; 10 points on 80M; 5 points on 40M; 1
// point on 20M; 2 points on 15M; and 3 points on 10M"; "the number of
// prefixes worked (the same prefix can be counted once on each band)"; the
// exchange RS(T) and serial; the CW and phone weekends are separate
// contests, a station once per band.
const std::vector<Station> kOceania = {
    {"VK2ABC", "VK", "OC", "30", "59", "", "", "", "QF56"},   {"ZL1ABC", "ZL", "OC", "32", "60", "", "", "", "RF72"},
    {"VK4XYZ", "VK", "OC", "30", "55", "", "", "", "QG62"},   {"KH6ABC", "KH6", "OC", "31", "61", "", "", "", "BL11"},
    {"YB1ABC", "YB", "OC", "28", "51", "", "", "", "OI33"},   {"VK2DEF", "VK", "OC", "30", "59", "", "", "", "QF56"},
    {"DU1ABC", "DU", "OC", "27", "50", "", "", "", "PK04"},   {"ZL2XYZ", "ZL", "OC", "32", "60", "", "", "", "RE78"},
    {"P29ABC", "P29", "OC", "28", "51", "", "", "", "QI30"},  {"FK8ABC", "FK", "OC", "32", "56", "", "", "", "RG37"},
    {"VK6ABC", "VK", "OC", "29", "58", "", "", "", "OF78"},   {"V73ABC", "V7", "OC", "31", "65", "", "", "", "RJ39"},
    // Outside Oceania (a VK station works them too).
    {"K1ABC", "W", "NA", "05", "08", "MA", "", "EMA", "FN42"}, {"W1XX", "W", "NA", "05", "08", "MA", "", "EMA", "FN42"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "", "", "PM95"},    {"DL2XYZ", "DL", "EU", "14", "28", "", "", "", "JO62"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "", "", "JO22"},
};
bool oceaniaPair(const Row& row, const Station& s) { return is(row.ownContinent, "OC") || is(s.continent, "OC"); }
const PointsFn kOceaniaPoints = byBand({{"160m", 20}, {"80m", 10}, {"40m", 5}, {"20m", 1}, {"15m", 2}, {"10m", 3}});


// ---- Shared pieces of this range ---------------------------------------------

const std::vector<std::string> kHf = {"80m", "40m", "20m", "15m", "10m"};

// `base` with the values `over` gives in place of its own (added where
// `base` has none of that meaning).
Sends overriding(Sends base, const Sends& over) {
  for (const auto& [m, v] : over) {
    bool found = false;
    for (auto& [bm, bv] : base)
      if (bm == m) {
        bv = v;
        found = true;
      }
    if (!found) base.emplace_back(m, v);
  }
  return base;
}

// A station's report and serial, the serial in every box that takes a
// number or a place.
Sends reportAndSerialSends(const Row& row, const Qso& q) {
  const std::string nr = std::to_string(q.serial);
  return overriding(standardExchange(row, q), {{Meaning::State, nr},
                                               {Meaning::Text, nr},
                                               {Meaning::PlaceOrSerial, nr},
                                               {Meaning::PlaceOrPrefix, nr}});
}

// A host station sends its county (district, area) where others send their
// serial: the DX contests whose sponsors' country the own station works.
Sends countyElseSerial(const Row& row, const Qso& q) {
  if (*q.station->county) {
    const std::string c = q.station->county;
    return overriding(standardExchange(row, q), {{Meaning::State, c},
                                                 {Meaning::Serial, c},
                                                 {Meaning::Number, c},
                                                 {Meaning::Text, c},
                                                 {Meaning::County, c},
                                                 {Meaning::PlaceOrSerial, c},
                                                 {Meaning::PlaceOrPrefix, c}});
  }
  return reportAndSerialSends(row, q);
}
std::vector<std::string> reportAndCountyElseSerial(const Row&, const Qso& q) {
  return {report(q), *q.station->county ? std::string(q.station->county) : std::to_string(q.serial)};
}

// Points by who works whom: a host station (one with a county), the own
// country, another country of the own continent, another continent.
PointsFn hostOrContinent(int host, int ownCountry, int ownContinent, int otherContinent) {
  return [=](const Row& row, const Qso& q) {
    if (*q.station->county) return host;
    if (sameCountry(row, *q.station)) return ownCountry;
    return sameContinent(row, *q.station) ? ownContinent : otherContinent;
  };
}

int phoneTwoElseFour(const Row&, const Qso& q) { return phone(q.mode) ? 2 : 4; }
int phoneTwoElseThree(const Row&, const Qso& q) { return phone(q.mode) ? 2 : 3; }
int phoneOneElseThree(const Row&, const Qso& q) { return phone(q.mode) ? 1 : 3; }
int phoneOneElseTwo(const Row& row, const Qso& q) { return phoneOneCwTwo(row, q); }

// A QSO party's host stations: `n` calls of `prefix`, each with the county
// of `counties` in turn and the state `state`.
std::vector<Station> hostPool(const char* prefix, const char* state, const char* grid,
                              std::initializer_list<const char*> counties) {
  static std::deque<std::string> calls;  // the calls live as long as the pools
  std::vector<Station> pool;
  int n = 0;
  for (const char* c : counties) {
    calls.push_back(std::string(prefix) + static_cast<char>('A' + n / 26) + static_cast<char>('A' + n % 26) + "Q");
    pool.push_back({calls.back().c_str(), "W", "NA", "04", "07", state, "", state, grid, c});
    ++n;
  }
  return pool;
}

// ---- 48 Louisiana QSO Party ------------------------------------------------------
// The sponsor's rules, https://laqp.louisianacontestclub.org/laqso-rules-htm
// (2025): "Louisiana stations work everyone", "Non-Louisiana stations work
// Louisiana stations only"; "Digital – includes RTTY"; the categories
// "Phone only", "CW/Digital only", "Mixed mode". The points and the
// multipliers as the rules of 2013 give them (http://qsl.net/w5yl/html/rules.html,
// the 2025 page's scoring part not read): "Count two points for each
// complete two-way phone QSO", "Count four points for each two-way CW /
// Digital QSO"; "Multipliers: (Count per band / mode)", "Non-Louisiana
// stations: Louisiana parishes (64 possible per band / mode)"; "Louisiana
// stations send: Call, Signal Report, and Parish".
const std::vector<Station> kLouisiana = hostPool(
    "W5", "LA", "EM40",
    {"ORLE", "JEFF", "EBR", "CADD", "LAFA", "CALC", "OUAC", "RAPI", "STTA", "TERR", "ORLE", "JEFF"});

// ---- 49 Oregon QSO Party -----------------------------------------------------------
// The contest calendar's entry, http://www.hornucopia.com/contestcal/contestdetails.php?ref=15
// (2005, the last edition; "contest is inactive"): "OR: QSO No. + county,
// non-OR: QSO No. + (state/province/country)"; "Once per band per mode per
// county"; "1 point per phone QSO, 2 points per CW QSO"; "non-OR Stations:
// Each OR county once per mode", "Bonus: 1 extra mult for each 8 QSOs with
// same OR county"; "Total score = (total QSO points x total mults) + bonus
// points" (no K7O in the log).
const std::vector<Station> kOregon = hostPool(
    "W7", "OR", "CN85",
    {"MULT", "LANE", "DESC", "WASH", "CLAC", "JACK", "MARI", "BENT", "LINN", "DOUG", "COOS", "KLAM", "MULT", "LANE"});
Sends oregonSends(const Row& row, const Qso& q) {
  const std::string c = q.station->county, nr = std::to_string(q.serial);
  return overriding(locationSends(row, q), {{Meaning::Serial, nr}, {Meaning::Number, nr}, {Meaning::PlaceOrSerial, c}});
}
std::vector<std::string> oregonReceived(const Row&, const Qso& q) {
  return {std::to_string(q.serial), q.station->county};
}
long oregonScore(const Row&, const RulesTally& t) {
  std::map<std::string, int> perCounty;
  for (const RulesQso& r : t.qsos)
    if (!r.dupe) ++perCounty[r.qso->station->county];
  long bonus = 0;
  for (const auto& [c, n] : perCounty) bonus += n / 8;
  return t.points * (t.mults + bonus);
}

// ---- 50 Holyland DX Contest ------------------------------------------------------------
// The sponsor's rules as published at https://qrznow.com/holyland-contest/
// (2026): "To contact as many different Israeli amateur radio stations on
// as many bands, and from as many 'Areas' as possible"; "Worldwide stations
// send RS(T) + QSO number", "Israeli stations give RS(T) and 'Area'"; "The
// same station may be contacted in CW, SSB and Digital mode on each band";
// "2 points for each QSO on 1.8 – 3.5 – 7 MHz", "1 point for each QSO on 14
// – 21 – 28 MHz"; "One multiplier for each 'Area' worked once per band";
// "multiply the sum of QSO-points on all bands with the sum of multipliers".
// An area is the 10 km square and the region (http://ua1cbm.ru/old/diploms/holyland.html:
// "For example: E14TA, H08HF").
const std::vector<Station> kIsrael = {
    {"4X1AB", "4X", "AS", "20", "39", "", "", "", "KM72", "H08HF"},
    {"4Z5CD", "4X", "AS", "20", "39", "", "", "", "KM72", "E14TA"},
    {"4X6EF", "4X", "AS", "20", "39", "", "", "", "KM71", "G18JS"},
    {"4Z4GH", "4X", "AS", "20", "39", "", "", "", "KM72", "H08HD"},
    {"4X4IJ", "4X", "AS", "20", "39", "", "", "", "KM72", "E14TA"},
    {"4X1KL", "4X", "AS", "20", "39", "", "", "", "KM71", "F19AS"},
    {"4Z1MN", "4X", "AS", "20", "39", "", "", "", "KM72", "H08HF"},
    {"4X5OP", "4X", "AS", "20", "39", "", "", "", "KM73", "K07ZF"},
    {"4X6QR", "4X", "AS", "20", "39", "", "", "", "KM71", "E12RH"},
    {"4Z5ST", "4X", "AS", "20", "39", "", "", "", "KM72", "F15PT"},
    {"4X4UV", "4X", "AS", "20", "39", "", "", "", "KM71", "F22BS"},
    {"4X1WX", "4X", "AS", "20", "39", "", "", "", "KM72", "J09KT"},
};

// ---- 51 European HF Championship ------------------------------------------------------
// The Slovenia Contest Club's rules as published at
// https://cq.sk/en/european-hf-championship-2023 (2023): European stations
// work European stations ("considering the list of CQWW countries" for the
// continent); a station once per band, "regardless of mode"; "1 point
// regardless of mode"; the multipliers the two-digit years of first licence,
// "once per band, regardless of mode"; the exchange RS(T) and that year.
const std::vector<Station> kEuropeYears = {
    {"DL1AAA", "DL", "EU", "14", "28", "82", ""}, {"G4ABC", "G", "EU", "14", "27", "75", ""},
    {"F5XYZ", "F", "EU", "14", "27", "90", ""},   {"I2ABC", "I", "EU", "15", "28", "82", ""},
    {"SP3AB", "SP", "EU", "15", "28", "99", ""},  {"OK1AB", "OK", "EU", "15", "28", "75", ""},
    {"OM3AB", "OM", "EU", "15", "28", "05", ""},  {"EA3AB", "EA", "EU", "14", "37", "88", ""},
    {"ON4AB", "ON", "EU", "14", "27", "90", ""},  {"PA3ABC", "PA", "EU", "14", "27", "82", ""},
    {"OH2AB", "OH", "EU", "15", "18", "67", ""},  {"SM5AB", "SM", "EU", "14", "18", "71", ""},
    {"LY2AB", "LY", "EU", "15", "29", "93", ""},  {"HB9ABC", "HB", "EU", "14", "28", "85", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},   {"JA1ABC", "JA", "AS", "25", "45", "", ""},
};
bool europeanOnly(const Row&, const Station& s) { return is(s.continent, "EU"); }
Sends licenceYearSends(const Row& row, const Qso& q) {
  const std::string y = q.station->state;
  return overriding(standardExchange(row, q),
                    {{Meaning::Year, y}, {Meaning::Age, y}, {Meaning::Text, y}, {Meaning::State, y}});
}
std::vector<std::string> reportAndYear(const Row&, const Qso& q) { return {report(q), q.station->state}; }
std::string licenceYear(const Row&, const Qso& q) { return q.station->state; }

// ---- 52 YU DX Contest ------------------------------------------------------------------------
// The SRJ's rules as published at https://www.on4ya.be/yu-dx-contest-cwssb-8040201510/
// (2023; for 2020 at https://nrrlcontest.no/index.php/international/european/229-yu-dx-contest/264-yu-dx-contest.html
// the same): CW and SSB, a station once per band and mode; a QSO with a
// YU/YT station 10 points, with another continent 4, with the own
// continent 2, with the own country 1; "DXCC countries, plus YU/YT
// counties", "1 multiplier per band regardless of mode"; a YU/YT station
// sends RS(T) and its county, any other RS(T) and its serial.
const std::vector<Station> kSerbia = {
    {"YU1ABC", "YU", "EU", "15", "28", "", "", "", "KN04", "SBB"},
    {"YT2XYZ", "YU", "EU", "15", "28", "", "", "", "KN05", "SBB"},
    {"YU7CD", "YU", "EU", "15", "28", "", "", "", "KN05", "JBA"},
    {"YT1EF", "YU", "EU", "15", "28", "", "", "", "KN04", "BGD"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"DK3AB", "DL", "EU", "14", "28", "", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},
    {"VK2ABC", "VK", "OC", "30", "59", "", ""},
    {"LU1ABC", "LU", "SA", "13", "14", "", ""},
    {"OH2ABC", "OH", "EU", "15", "18", "", ""},
};
std::string hostCountyKey(const Row&, const Qso& q) { return q.station->county; }

// ---- 53 Croatian CW Contest ----------------------------------------------------------------
// The 9A CW Club's rules, https://9acw.org/index.php/rules/english/116-rules-2016
// (2016): everyone works everyone, a station once per band; on 1.8, 3.5 and
// 7 MHz a QSO with a 9A station 10 points, with another continent 6, within
// the own continent 2; on 14, 21 and 28 MHz 6, 3 and 1; the multipliers
// "DXCC countries plus WAE list on each band"; the exchange RST and serial.
const std::vector<Station> kCroatia = {
    {"9A2AB", "9A", "EU", "15", "28", "", ""},    {"9A5CD", "9A", "EU", "15", "28", "", ""},
    {"IT9ABC", "I", "EU", "15", "28", "", "", "", "JM77", "", "IT9"},
    {"I2ABC", "I", "EU", "15", "28", "", ""},     {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"OE1ABC", "OE", "EU", "15", "28", "", ""},   {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},   {"PY2AB", "PY", "SA", "11", "15", "", ""},
    {"VK2ABC", "VK", "OC", "30", "59", "", ""},   {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},   {"W9RE", "W", "NA", "04", "08", "IN", ""},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", ""},
};
int croatianPoints(const Row& row, const Qso& q) {
  const bool low = lowBand(q.band) || q.band == "160m";
  if (is(q.station->country, "9A")) return low ? 10 : 6;
  if (!sameContinent(row, *q.station)) return low ? 6 : 3;
  return low ? 2 : 1;
}

// ---- 55 Hawaii QSO Party -------------------------------------------------------------------
// The sponsor's rules, https://www.hawaiiqsoparty.org/rules-page/ (2024):
// "Stations can be worked only once per band-mode (CW, SSB, digital)";
// "Hawai'i stations send signal report plus Hawai'i Multiplier"; "non-Hawai'i
// stations work only Hawai'i"; "SSB: 2 points CW: 3 points digital: 3
// points"; "Non-Hawaiian stations: 14 Hawai'i districts per band". The
// districts as the 2017 rules list them (http://hawaiiqsoparty.org/Rules/HQP/HQPRules-2017-B.html):
// HIL, KON, KOH, VOL, KAU, NII, HON, WHN, LHN, PRL, MAU, MOL, LAN, KAL.
const std::vector<Station> kHawaii = {
    {"KH6AA", "KH6", "OC", "31", "61", "", "", "", "BL01", "HON"},
    {"KH6BB", "KH6", "OC", "31", "61", "", "", "", "BL11", "HIL"},
    {"NH6CC", "KH6", "OC", "31", "61", "", "", "", "BL10", "MAU"},
    {"KH6DD", "KH6", "OC", "31", "61", "", "", "", "BK29", "KON"},
    {"WH6EE", "KH6", "OC", "31", "61", "", "", "", "BL02", "KAU"},
    {"KH6FF", "KH6", "OC", "31", "61", "", "", "", "BL01", "PRL"},
    {"AH6GG", "KH6", "OC", "31", "61", "", "", "", "BL01", "WHN"},
    {"KH6HH", "KH6", "OC", "31", "61", "", "", "", "BL11", "VOL"},
    {"NH6II", "KH6", "OC", "31", "61", "", "", "", "BL01", "HON"},
    {"KH6JJ", "KH6", "OC", "31", "61", "", "", "", "BL11", "MOL"},
};

// ---- 56 Vermont QSO Party -------------------------------------------------------------------
// The contest calendar's entry, https://www.contestcalendar.com/weeklycontdetails.php?ref=0038fqyk
// (2026): "Stations outside Vermont work Vermont stations" (the sponsor,
// http://www.ranv.org/vtqso.html); "VT: RS(T) + County"; "Once per band per
// mode"; "1 point per phone QSO 2 points per CW or digital QSO"; "non VT:
// each VT county/VT club station once per mode"; "Power: >150W: 1X,
// 5-150W: 1.5X, 5W: 2X"; "Total score = total QSO points x total mults x
// power multiplier" (no club station in the log).
const std::vector<Station> kVermont = hostPool(
    "W1", "VT", "FN34", {"CHI", "WAS", "RUT", "CHI", "BEN", "WND", "ORA", "FRA", "WAS", "LAM", "ADD", "CAL"});

// ---- 57 Baltic Contest ---------------------------------------------------------------------------
// The LRSF's rules, https://www.lrsf.lt/en/balticcontestrules/ (2024): CW
// (3510-3600 kHz) and SSB on 80 m; "RS(T) and serial number"; "Each
// station may be worked once in SSB and once in CW"; "For participants in
// Europe: each QSO with Estonia, Latvia, Lithuania counts 10 points, each
// QSO with another participant counts 1 point"; "Final score: the sum of
// QSO points"; QSOs with Russia and Belarus "are not counted" (none in the
// log).
const std::vector<Station> kBaltic = {
    {"LY2AB", "LY", "EU", "15", "29", "", ""},  {"YL2CD", "YL", "EU", "15", "29", "", ""},
    {"ES5EF", "ES", "EU", "15", "29", "", ""},  {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"SP3AB", "SP", "EU", "15", "28", "", ""},  {"LY4GH", "LY", "EU", "15", "29", "", ""},
    {"OH2ABC", "OH", "EU", "15", "18", "", ""}, {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"YL3IJ", "YL", "EU", "15", "29", "", ""},  {"OK1ABC", "OK", "EU", "15", "28", "", ""},
    {"ES1KL", "ES", "EU", "15", "29", "", ""},  {"PA3ABC", "PA", "EU", "14", "27", "", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""}, {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"LY5MN", "LY", "EU", "15", "29", "", ""},  {"YL2OP", "YL", "EU", "15", "29", "", ""},
    {"ES2QR", "ES", "EU", "15", "29", "", ""},  {"DK3AB", "DL", "EU", "14", "28", "", ""},
    {"SM5AB", "SM", "EU", "14", "18", "", ""},  {"OZ1ABC", "OZ", "EU", "14", "18", "", ""},
    {"LY1ST", "LY", "EU", "15", "29", "", ""},  {"F5ABC", "F", "EU", "14", "27", "", ""},
};
int balticPoints(const Row&, const Qso& q) {
  const std::string c = q.station->country;
  return c == "LY" || c == "YL" || c == "ES" ? 10 : 1;
}

// ---- 58 Marconi Memorial HF Contest --------------------------------------------------------------
// The sponsor's rules, https://www.ybdxc.net/2012/06/03/the-xvi-marconi-memorial-contest-hf-cw-2012/
// (2012): CW; everybody works everybody, "RST + progressive QSO number";
// "Each verifiable QSO count 1 point"; "All CQWW countries count 1
// multiplier. The same multipliers can be counted once for band"; the logs
// "via E-mail standard log CABRILLO". The CQ WW list is the DXCC list with
// the WAE countries (Sicily, European Turkey, Shetland, Bear Island) and
// African Italy (IG9) besides.
const std::vector<Station> kMarconi = {
    {"9A2AB", "9A", "EU", "15", "28", "", ""},    {"IT9ABC", "I", "EU", "15", "28", "", "", "", "", "", "IT9"},
    {"I2ABC", "I", "EU", "15", "28", "", ""},     {"TA1ABC", "TA", "EU", "20", "39", "", "", "", "", "", "TA1"},
    {"TA2ABC", "TA", "AS", "20", "39", "", ""},   {"GM3ZET", "GM", "EU", "14", "27", "", "", "", "", "", "GM/S"},
    {"GM4ABC", "GM", "EU", "14", "27", "", ""},   {"4U1VIC", "4U1V", "EU", "15", "28", "", ""},
    {"OE1ABC", "OE", "EU", "15", "28", "", ""},   {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"IG9ABC", "I", "AF", "33", "37", "", "", "", "", "", "IG9"},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},   {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"IK8XYZ", "I", "EU", "15", "28", "", ""},    {"PY2AB", "PY", "SA", "11", "15", "", ""},
    {"VK2ABC", "VK", "OC", "30", "59", "", ""},   {"JW0BEA", "JW", "EU", "40", "18", "", "", "", "", "", "JW/B"},
    {"TA3XYZ", "TA", "AS", "20", "39", "", ""},   {"JW5ABC", "JW", "EU", "40", "18", "", ""},
    {"DL1AAA", "DL", "EU", "14", "28", "", ""},   {"W9RE", "W", "NA", "04", "08", "IN", ""},
};

// ---- 59 Maine QSO Party ----------------------------------------------------------------------------
// The sponsor's rules, http://www.ws1sm.com/MEQP.html (2024): everyone
// works everyone; "Contacts with stations in Maine are worth 2 points.
// Contacts with stations outside Maine are worth 1 point", in every mode; a
// station once per band and mode; the multipliers the Maine counties, the
// states, the Canadian provinces and the DXCC entities (W and VE left out),
// "counted once on each mode on each of the six contest bands"; Maine
// stations send report and county, W/VE stations report and state or
// province, DX stations report and "DX".
const std::vector<Station> kMaine = {
    {"K1ME", "W", "NA", "05", "08", "ME", "", "ME", "FN43", "CBL"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"N1ME", "W", "NA", "05", "08", "ME", "", "ME", "FN54", "PEN"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC", "", "JO20"},
    {"W1ME", "W", "NA", "05", "08", "ME", "", "ME", "FN43", "YOR"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"KB1ME", "W", "NA", "05", "08", "ME", "", "ME", "FN43", "CBL"},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", "GUY", "QC", "FN35"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO", "", "PM95"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE", "IN", "EN70"},
    {"AA1ME", "W", "NA", "05", "08", "ME", "", "ME", "FN44", "KEN"},
};
int maineParty(const Row&, const Qso& q) { return *q.station->county ? 2 : 1; }
// A Maine county, a W/VE state or province, a DX station's DXCC entity.
std::string maineMult(const Row&, const Qso& q) {
  const Station& s = *q.station;
  if (*s.county) return std::string("county ") + s.county;
  if (s.wve()) return std::string("place ") + s.state;
  return std::string("entity ") + s.country;
}

// ---- 60 West Virginia QSO Party ---------------------------------------------------------------------
// The sponsor's rules, http://www.qsl.net/wvsarc/qso06rul.html (2006): the
// multipliers of stations outside West Virginia "only WV counties (max
// 55)", "Multipliers count one time regardless of band/mode"; "CW = 2
// points SSB = 1 point" (a WV mobile 3 and 2: none in the log); "Work
// stations once per band and per mode"; "WV stations send RST and county".
const std::vector<Station> kWestVirginia = hostPool(
    "W8", "WV", "EM98", {"KAN", "MON", "BER", "CAB", "HAR", "WOO", "RAL", "MAR", "JEF", "KAN", "PUT", "OHI"});

// ---- 62 MARAC County Hunters Contest ---------------------------------------------------------------
// The sponsor's rules, http://www.marac.org/contestrules.htm (2017, CW):
// "For a contact to be valid, one station must be in a U.S. county"; the
// exchange "U.S. station: Signal report, State Code and County
// Abbreviation. Ex: 599 MI JKSN", "All others: Signal report, 'DX'";
// "FIXED stations – 1 point, DX stations – 5 points, MOBILE stations – 15
// points"; the multipliers the counties, "A Multiplier can only be counted
// once in each category during the contest, regardless of band". Typed as
// a fixed station; no mobile in the log.
const std::vector<Station> kCountyHunters = {
    {"K8ZRT", "W", "NA", "04", "08", "OH", "", "OH", "EN91", "OHLAK"},
    {"W9RE", "W", "NA", "04", "08", "IN", "", "IN", "EN70", "INJAY"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "", "STX", "EL29", "TXHAR"},
    {"W6YX", "W", "NA", "03", "06", "CA", "", "SCV", "CM87", "CASCL"},
    {"N4DDD", "W", "NA", "05", "08", "VA", "", "VA", "FM17", "VAHEN"},
    {"K0JJJ", "W", "NA", "04", "07", "MN", "", "MN", "EN34", "MNHEN"},
    {"W8KKK", "W", "NA", "04", "08", "MI", "", "MI", "EN82", "MIJKSN"},
    {"W9LLL", "W", "NA", "04", "08", "IL", "", "IL", "EN52", "ILCOO"},
    {"K4CCC", "W", "NA", "05", "08", "GA", "", "GA", "EM73", "GAFUL"},
    {"W2AAA", "W", "NA", "05", "08", "NY", "", "WNY", "FN13", "NYALB"},
    {"K1EEE", "W", "NA", "05", "08", "MA", "", "WMA", "FN32", "MAWOR"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", ""},
    {"K7HHH", "W", "NA", "03", "06", "WA", "", "WWA", "CN87", "WAKIN"},
    {"W0III", "W", "NA", "04", "07", "CO", "", "CO", "DM79", "CODEN"},
};
int countyHunterPoints(const Row&, const Qso& q) { return *q.station->county ? 1 : 5; }
Sends countyHunterSends(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  const std::string at = *s.county ? s.county : "DX";
  return overriding(standardExchange(row, q), {{Meaning::County, at},
                                               {Meaning::State, *s.county ? s.state : "DX"},
                                               {Meaning::Text, at},
                                               {Meaning::PlaceOrSerial, at},
                                               {Meaning::PlaceOrPrefix, at}});
}
// The rules name no file format; the program writes this contest's log as
// a plain list, no Cabrillo file, so the row names no Cabrillo items.

// ---- 63 TOEC WW Grid Contest ----------------------------------------------------------------------------
// The TOEC's rules as published at http://www.sk3bg.se/contest/toecwwgc.htm
// (2007, CW; the 1999 text https://www.qsl.net/yt1dz/contests_files/rules/toecgrid.txt
// the same in substance): "RST + Grid Field/Square identifier, i.e. 599
// JP73"; "Each Grid Field (JP, KO, EM etc.) worked gives 1 multiplier per
// band"; fixed stations: "QSO with own continent (including QSO with own
// country) gives 1 point", "QSO with stations outside own continent gives 3
// points"; a station once per band.
std::string gridField(const Row&, const Qso& q) { return std::string(q.station->grid).substr(0, 2); }
std::vector<std::string> reportAndGrid(const Row&, const Qso& q) {
  return {report(q), std::string(q.station->grid).substr(0, 4)};
}

// ---- 64 RAC Canada Day Contest ------------------------------------------------------------------------
// The RAC's rules as published at https://www.gbarc.ca/activity-canday-rules.php
// (and at http://www.dxcoffee.com/eng/2017/this-weekend-rac-contest-and-venezuelan-indipendence-contest/,
// 2017): "Stations in Canada send RS(T) and province or territory. VE0s and
// stations outside Canada send RS(T) and a serial number"; "Contacts with
// stations in Canada or VE0s are worth 10 points. Contacts with stations
// outside Canada are worth 2 points" (RAC official stations 20: none in the
// log); "You may work any station once on each of the two modes, on each of
// the eight contest bands"; the thirteen provinces and territories, "Each
// multiplier may be counted once on each mode on each of the eight contest
// bands"; "The total QSO from all bands multiplied by the total number of
// multipliers from all bands".
int canadaPoints(const Row&, const Qso& q) { return is(q.station->country, "VE") ? 10 : 2; }
std::string province(const Row&, const Qso& q) { return is(q.station->country, "VE") ? q.station->state : ""; }
Sends canadaSends(const Row& row, const Qso& q) {
  if (is(q.station->country, "VE")) return standardExchange(row, q);
  return reportAndSerialSends(row, q);
}
std::vector<std::string> canadaReceived(const Row&, const Qso& q) {
  return {report(q), is(q.station->country, "VE") ? std::string(q.station->state) : std::to_string(q.serial)};
}

// ---- 65 Maryland-DC QSO Party --------------------------------------------------------------------
// The contest calendar's entry, https://contestcalendar.com/contestdetails.php?ref=86
// (2024; the rules at https://www.w3vpr.org/Maryland-DC_QSO_Party): "3
// points per CW QSO, 1 point per phone QSO"; outside Maryland-DC "Each MD
// county, DC, Baltimore City, once only"; "Power Multiplier: QRP: 3x, LP:
// 2x, HP: 1x"; "Category Multiplier: ... Fixed: 1x"; "Bonus: 250 points for
// working 13 of the 25 MDC jurisdictions" (500 for all; no W3VPR in the
// log); the score "(total QSO points x power mult x category mult x
// county/state/province/country mult) + bonus points". Typed at low power
// as a fixed station, working the Maryland-DC stations only.
const std::vector<Station> kMarylandDc = hostPool(
    "W3", "MD", "FM19",
    {"ALLE", "ANNE", "BALT", "HOWA", "MONT", "PRIN", "WASH", "FRED", "BCIT", "CARR", "HARF", "CECI", "CALV", "TALB",
     "ANNE", "MONT"});
// The rules' exchange is the county (or state, province, country) alone; the
// program's line and Cabrillo file carry the entry category before it
// ("STD ALLE"), an exchange layout it keeps: the row names no Cabrillo items.
long marylandScore(const Row& row, const RulesTally& t) {
  const long bonus = t.mults >= 25 ? 500 : t.mults >= 13 ? 250 : 0;
  return static_cast<long>(t.points * row.power.factor) * t.mults + bonus;
}

// ---- 66 HSC CW Contest ------------------------------------------------------------------------------------
// The HSC's rules, https://hsc.lima-city.de/en/contests.html (2025): CW only,
// a station once per band (in each period); a QSO with an HSC member 5
// points, with a non-member 2; one multiplier per DXCC country on each
// band; "Total score = Sum of QSO points multiplied with the sum of all
// multis"; a member sends report and member number, a non-member report and
// "NM".
const std::vector<Station> kHsc = {
    {"DL2XYZ", "DL", "EU", "14", "28", "1730", ""}, {"G4XYZ", "G", "EU", "14", "27", "NM", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "NM", ""},   {"DK3AB", "DL", "EU", "14", "28", "NM", ""},
    {"K1ABC", "W", "NA", "05", "08", "NM", ""},     {"PA3ABC", "PA", "EU", "14", "27", "1234", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "NM", ""},   {"OH2ABC", "OH", "EU", "15", "18", "NM", ""},
    {"DJ5CC", "DL", "EU", "14", "28", "250", ""},   {"ON4ABC", "ON", "EU", "14", "27", "NM", ""},
    {"W9RE", "W", "NA", "04", "08", "NM", ""},      {"SP3AB", "SP", "EU", "15", "28", "NM", ""},
};
int hscPoints(const Row&, const Qso& q) { return is(q.station->state, "NM") ? 2 : 5; }
Sends hscSends(const Row& row, const Qso& q) {
  const std::string m = q.station->state;
  return overriding(standardExchange(row, q), {{Meaning::Member, m}, {Meaning::Text, m}, {Meaning::State, m}});
}
// The sponsor takes Cabrillo only ("Datenformat ist nur Cabrillo",
// https://hsc.lima-city.de/de/konteste.html); the program writes no Cabrillo
// file of this contest and keeps no multiplier mark on the line, so the row
// names no Cabrillo items and no marks.
std::string dxccCountry(const Row&, const Qso& q) { return q.station->country; }

// ---- 70 Yuri Gagarin International DX Contest ---------------------------------------------
// The sponsor's rules as posted at http://mailman.qth.net/pipermail/sfdxa/2015-March/011016.html
// (2015, the same in 2017): "QSO with own <P-150-C> country count 2 points.
// QSO with a different <P-150-C> country in the same continent - 3 points.
// QSO with a different continent - 4 points"; "QSO points on: 1.8 MHz and
// 3.5MHz multiplied by 3; 7 MHz - 2; 14, 21 and 28 MHz - 1"; the
// multipliers the ITU zones on each band (no special station in the log);
// a station once per band; the exchange RS(T) and ITU zone. For the
// stations of the log the P-150-C country is the DXCC entity.
int gagarinPoints(const Row& row, const Qso& q) {
  const int base = sameCountry(row, *q.station) ? 2 : sameContinent(row, *q.station) ? 3 : 4;
  const int factor = q.band == "160m" || q.band == "80m" ? 3 : q.band == "40m" ? 2 : 1;
  return base * factor;
}
// The post names no CONTEST: name for a Cabrillo file and the program
// writes none of this contest, so the row names no Cabrillo items.

// ---- 72 Stew Perry Topband Distance Challenge ---------------------------------------------------
// The rules of the 17th challenge as posted at
// http://lkk.do.am/news/17th_stew_perry_topband_distance_challenge/2012-12-21-640
// (2012): "160 meters CW only"; "Four character grid square (i.e. CN85).
// RST is optional"; "Count a minimum of one point per QSO and an additional
// point for every 500 kilometers distance" between "the centers of the two
// grid squares" (1750 km: 4 points); the bonus for a worked low power or QRP
// station is "computed automatically during the log checking process"; and,
// "Effective in 2008, the low power and QRP score multipliers have been
// changed to 1.5 and 3" (http://topband.blog.cz/0808/13th-stew-perry-topband-distance-challenge-2008).
// Each station once; no multiplier. The squares of the log keep away from
// the 500 km steps, so that the Earth's radius taken cannot move a QSO's
// points.
const std::vector<Station> kTopBand = {
    {"K1ABC", "W", "NA", "05", "08", "MA", "", "", "FN42"},  {"W1XX", "W", "NA", "05", "08", "CT", "", "", "FN31"},
    {"N2NJ", "W", "NA", "05", "08", "NJ", "", "", "FN20"},   {"K8ZRT", "W", "NA", "04", "08", "OH", "", "", "EN91"},
    {"W9RE", "W", "NA", "04", "08", "IN", "", "", "EN70"},   {"K5ZD", "W", "NA", "04", "07", "TX", "", "", "EL29"},
    {"W6YX", "W", "NA", "03", "06", "CA", "", "", "CM87"},   {"VE3AAA", "VE", "NA", "04", "04", "ON", "", "", "FN03"},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", "", "", "FN35"}, {"K3MDA", "W", "NA", "05", "08", "MD", "", "", "FM18"},
    {"K4CCC", "W", "NA", "05", "08", "GA", "", "", "EM73"},  {"W9LLL", "W", "NA", "04", "08", "IL", "", "", "EN52"},
    {"W0III", "W", "NA", "04", "07", "CO", "", "", "DM79"},  {"DL2XYZ", "DL", "EU", "14", "28", "", "", "", "JO62"},
    {"G4XYZ", "G", "EU", "14", "27", "", "", "", "IO91"},    {"DJ5CC", "DL", "EU", "14", "28", "", "", "", "JN58"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "", "", "KP20"},  {"JA1ABC", "JA", "AS", "25", "45", "", "", "", "PM95"},
    {"PY2AB", "PY", "SA", "11", "15", "", "", "", "GG66"},   {"KP4AA", "KP4", "NA", "08", "11", "", "", "", "FK68"},
    {"K0JJJ", "W", "NA", "04", "07", "MN", "", "", "EN34"},  {"W0DEN", "W", "NA", "04", "07", "CO", "", "", "DN70"},
    {"W1MEA", "W", "NA", "05", "08", "ME", "", "", "FN44"},  {"K1MEB", "W", "NA", "05", "08", "ME", "", "", "FN54"},
    {"W5TXA", "W", "NA", "04", "07", "TX", "", "", "EM10"},  {"K7AZA", "W", "NA", "03", "06", "AZ", "", "", "DM43"},
    {"K7ORA", "W", "NA", "03", "06", "OR", "", "", "CN85"},  {"DK3AB", "DL", "EU", "14", "28", "", "", "", "JO30"},
    {"EA1ABC", "EA", "EU", "14", "37", "", "", "", "IN53"},  {"YO8ABC", "YO", "EU", "20", "28", "", "", "", "KN45"},
    {"VK2ABC", "VK", "OC", "30", "59", "", "", "", "QF56"},  {"W4VAA", "W", "NA", "05", "08", "VA", "", "", "FM05"},
    {"W0MOA", "W", "NA", "04", "07", "MO", "", "", "EM48"},  {"W9INA", "W", "NA", "04", "08", "IN", "", "", "EN61"},
    {"XE1ABC", "XE", "NA", "06", "10", "", "", "", "DL44"},  {"XE2ABC", "XE", "NA", "06", "10", "", "", "", "EK09"},
    {"N1NHA", "W", "NA", "05", "08", "NH", "", "", "FN43"},  {"K1MAB", "W", "NA", "05", "08", "MA", "", "", "FN41"},
    {"W8OHA", "W", "NA", "04", "08", "OH", "", "", "EN80"},  {"W4NCA", "W", "NA", "05", "08", "NC", "", "", "EM96"},
    {"W6CAB", "W", "NA", "03", "06", "CA", "", "", "DM13"},  {"W5TXB", "W", "NA", "04", "07", "TX", "", "", "EM12"},
    {"UA3ABC", "UA", "EU", "16", "29", "", "", "", "KO85"},  {"PA3ABC", "PA", "EU", "14", "27", "", "", "", "JO22"},
    {"LU1ABC", "LU", "SA", "13", "14", "", "", "", "GF05"},  {"W3MDB", "W", "NA", "05", "08", "MD", "", "", "FM19"},
};
// The latitude and longitude of a four-character square's centre.
std::pair<double, double> squareCentre(const std::string& g) {
  const double lon = (g[0] - 'A') * 20 - 180 + (g[2] - '0') * 2 + 1;
  const double lat = (g[1] - 'A') * 10 - 90 + (g[3] - '0') + 0.5;
  return {lat, lon};
}
int topBandPoints(const Row& row, const Qso& q) {
  constexpr double kRad = 3.14159265358979323846 / 180;
  const auto [la1, lo1] = squareCentre(std::string(row.own.grid).substr(0, 4));
  const auto [la2, lo2] = squareCentre(q.station->grid);
  const double c = std::sin(la1 * kRad) * std::sin(la2 * kRad) +
                   std::cos(la1 * kRad) * std::cos(la2 * kRad) * std::cos((lo2 - lo1) * kRad);
  const double km = std::acos(std::min(1.0, c)) * 6371.0;
  return 1 + static_cast<int>(km / 500);
}
// "RST is optional": the report the entry line holds stands before the square.

// ---- 75 Kansas QSO Party ---------------------------------------------------------------------------
// The contest calendar's entry, http://hornucopia.com/contestcal/contestdetails.php?ref=483
// (2013): "KS: RS(T) + county"; "Once per band per mode"; "2 points per
// phone QSO 3 points per CW/digital QSO"; "non-KS: Each KS county once";
// "Total score = (total QSO points x total mults) + Bonus Points" (no
// KS0KS in the log); the sponsor's log page (http://ksqsoparty.org/submitlog/index1.html):
// "Use RY for any digital contacts".
const std::vector<Station> kKansas = hostPool(
    "W0", "KS", "EM17", {"JOH", "SED", "SHA", "DOU", "WYA", "RIL", "SAL", "FIN", "JOH", "REN", "LEA", "ELL"});
// The county goes into the box that takes a county or a grid.
Sends countyNotGrid(const Row& row, const Qso& q) {
  return overriding(locationSends(row, q), {{Meaning::Grid, location(*q.station)}});
}

// ---- 77 OK-OM DX Contest ----------------------------------------------------------------------------
// The Czech Radio Club's rules since 2017 as the contest calendar gives
// them (https://rk-rijeka.hr/tw_feeds/okom-dx-contest-ssb/, from
// http://www.hornucopia.com/contestcal/contestdetails.php?ref=567, 2017;
// "a WW-type contest" since then, http://sp7pki.iq24.pl/podglad_posta.asp?id_komentarza=1809200):
// "OK/OM: RS + 3-letter district code, non-OK/OM: RS + Serial No."; "Once
// per band"; "non-OK/OM: 10 points per QSO with OK/OM station", "1 point
// per QSO same country", "3 points per QSO with different country, same
// continent", "5 points per QSO with different continent"; "Each OK/OM
// county once per band, Each country once per band".
const std::vector<Station> kCzechSlovak = {
    {"OK1ABC", "OK", "EU", "15", "28", "", "", "", "JO70", "APH"},
    {"OM3AB", "OM", "EU", "15", "28", "", "", "", "JN88", "BAA"},
    {"OK2XYZ", "OK", "EU", "15", "28", "", "", "", "JN89", "BBN"},
    {"OL5Y", "OK", "EU", "15", "28", "", "", "", "JO70", "APH"},
    {"OM7CD", "OM", "EU", "15", "28", "", "", "", "KN08", "KKE"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"DK3AB", "DL", "EU", "14", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", ""},
};

// ---- 79 Russian DX Contest ------------------------------------------------------------------------------
// The sponsor's rules as the DARC gives them,
// https://www.darc.de/der-club/referate/conteste/ct-kalender/regeln/russian-dx-contest/
// (2024; http://www.rdxc.org/asp/pages/rulesg.asp the same): everyone works
// everyone, a station once per band and mode; a QSO with a Russian station
// 10 points, with the own country 2, with the own continent 3, with
// another continent 5; "je DXCC-Land und je Oblast" once per band; Russian
// stations send RS(T) and their oblast, others RS(T) and serial.
const std::vector<Station> kRussia = {
    {"UA3AB", "UA", "EU", "16", "29", "", "", "", "KO85", "MA"},
    {"RW6AB", "UA", "EU", "16", "29", "", "", "", "KN95", "KR"},
    {"UA1AB", "UA", "EU", "16", "29", "", "", "", "KO59", "SP"},
    {"UA9AB", "UA9", "AS", "17", "30", "", "", "", "MO06", "SV"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"DK3AB", "DL", "EU", "14", "28", "", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},
    {"PY2AB", "PY", "SA", "11", "15", "", ""},
    {"OH2ABC", "OH", "EU", "15", "18", "", ""},
};

// ---- 86 Hungarian DX Contest -------------------------------------------------------------------------------
// The HA-DXC's rules, http://www.ha-dx.com/HADX/html/rules_en.html (2016):
// QSO points: the own country and another country of the own continent 1,
// another continent 3, a Hungarian station 6; the multipliers the
// Hungarian counties and HA-DXC member numbers per band (no member in the
// log); Hungarian stations send RS(T) and their county, others RS(T) and
// serial.
const std::vector<Station> kHungary = {
    {"HA1AB", "HA", "EU", "15", "28", "", "", "", "JN87", "GY"},
    {"HA5CD", "HA", "EU", "15", "28", "", "", "", "JN97", "BP"},
    {"HG7EF", "HA", "EU", "15", "28", "", "", "", "JN97", "PE"},
    {"HA8GH", "HA", "EU", "15", "28", "", "", "", "KN06", "CS"},
    {"HA5IJ", "HA", "EU", "15", "28", "", "", "", "JN97", "BP"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},
    {"LU1ABC", "LU", "SA", "13", "14", "", ""},
    {"DK3AB", "DL", "EU", "14", "28", "", ""},
};
// "If no Hungarian stations were reached multiply QSO points by one".
const std::vector<Station> kOutsideHungary = {
    {"PA3ABC", "PA", "EU", "14", "27", "", ""}, {"ON4ABC", "ON", "EU", "14", "27", "", ""},
    {"OH2ABC", "OH", "EU", "15", "18", "", ""}, {"OK1ABC", "OK", "EU", "15", "28", "", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""}, {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"CT1ABC", "CT", "EU", "14", "37", "", ""}, {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},   {"VK2ABC", "VK", "OC", "30", "59", "", ""},
    {"9A2AB", "9A", "EU", "15", "28", "", ""},  {"LU1ABC", "LU", "SA", "13", "14", "", ""},
    {"DL1AAA", "DL", "EU", "14", "28", "", ""}, {"ZS6ABC", "ZS", "AF", "38", "57", "", ""},
};
long pointsOnceWithoutHungary(const Row&, const RulesTally& t) { return t.mults == 0 ? t.points : t.points * t.mults; }
// A Hungarian station's county goes into the box of the county or member
// number; it sends no serial.
Sends hungarySends(const Row& row, const Qso& q) {
  if (!*q.station->county) return reportAndSerialSends(row, q);
  return overriding(countyElseSerial(row, q), {{Meaning::Member, q.station->county}, {Meaning::Serial, ""}});
}

// ---- 87 ES Open HF Championship ----------------------------------------------------------------------------
// The ERAU's invitation, https://erau.ee/en/yota-2013?catid=59&id=362%3Aes-open-invitation-avalehele-ingl&view=article
// (2025): "Contest bands: 80m and 40m simultaneously. Foreign (non ES)
// participants can work only ES-stations"; "Any ES-station can be
// contacted twice during this hour on 80m and twice on 40m - one QSO in CW
// and one in SSB" (the log lies in one hour); "RS(T) + serial No"; "Each
// CW QSO gives 2 points, each SSB QSO 1 point"; "Different ES-call areas
// (prefixes ES0 - ES9) serve as multipliers on each band and mode".
const std::vector<Station> kEstonia = {
    {"ES1AB", "ES", "EU", "15", "29", "", ""}, {"ES2CD", "ES", "EU", "15", "29", "", ""},
    {"ES5EF", "ES", "EU", "15", "29", "", ""}, {"ES7GH", "ES", "EU", "15", "29", "", ""},
    {"ES8IJ", "ES", "EU", "15", "29", "", ""}, {"ES4KL", "ES", "EU", "15", "29", "", ""},
    {"ES6MN", "ES", "EU", "15", "29", "", ""}, {"ES3OP", "ES", "EU", "15", "29", "", ""},
    {"ES9QR", "ES", "EU", "15", "29", "", ""}, {"ES0ST", "ES", "EU", "15", "29", "", ""},
    {"ES1UV", "ES", "EU", "15", "29", "", ""}, {"ES5WX", "ES", "EU", "15", "29", "", ""},
};
bool estonianOnly(const Row&, const Station& s) { return is(s.country, "ES"); }
int cwTwoElseOne(const Row&, const Qso& q) { return phone(q.mode) ? 1 : 2; }
std::string esArea(const Row&, const Qso& q) { return std::string(q.station->call).substr(0, 3); }
// The invitation's log format was not read, and the program writes this
// contest's log as a plain list: the row names no Cabrillo items.

// ---- 89 His Majesty the King of Spain Contest ------------------------------------------------------------
// The URE's rules as published at http://www.sk3bg.se/contest/kingofsp.htm
// (2005): "Any station can be contacted", "once per band"; "Spanish
// stations: RS(T) + Province letters", "DX stations: RS(T) + QSO number";
// on 10, 15 and 20 m "QSO with stations own continent, 1 point; with EA
// stations, 2 points", "QSO with station in other continent, 3 points";
// on 40, 80 and 160 m "QSO with own continent stations: 3 points; with EA
// stations, 5 points", "QSO with stations in other continent: 6 points";
// "Each Spanish Province (52) and each EADX100 entity, except EA, EA6, EA8
// and EA9, per band". For the stations of the log the EADX100 entity is
// the DXCC entity.
const std::vector<Station> kSpain = {
    {"EA1AB", "EA", "EU", "14", "37", "", "", "", "IN73", "LE"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "", "", "JN11", "B"},
    {"EA5CD", "EA", "EU", "14", "37", "", "", "", "IM99", "V"},
    {"EA7EF", "EA", "EU", "14", "37", "", "", "", "IM87", "SE"},
    {"EA4GH", "EA", "EU", "14", "37", "", "", "", "IN80", "M"},
    {"EA3IJ", "EA", "EU", "14", "37", "", "", "", "JN11", "B"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},
    {"PY2AB", "PY", "SA", "11", "15", "", ""},
};
int kingOfSpainPoints(const Row& row, const Qso& q) {
  const bool low = lowBand(q.band) || q.band == "160m";
  const bool ea = *q.station->county != 0;
  if (!sameContinent(row, *q.station)) return low ? 6 : 3;
  if (ea) return low ? 5 : 2;
  return low ? 3 : 1;
}
std::string spanishEntity(const Row&, const Qso& q) {
  return *q.station->county ? "" : std::string(q.station->country);
}

// ---- 91 German Telegraphy Contest (DTC) ---------------------------------------------------------------
// The AGCW's rules, https://agcw.de/contest/dtc (2024): 80 and 40 m, CW;
// "Mindestens eine der an einem QSO beteiligten Stationen muss sich in
// Deutschland befinden"; "Jede Station darf auf jedem Band einmal gearbeitet
// werden"; "Jedes vollständige QSO zählt einen Punkt", a QSO with a club
// station of the sponsoring clubs two; "Die Endpunktzahl ergibt sich aus der
// Summe der QSO-Punkte"; "Für DL-Stationen: RST und LDK, alle anderen :
// RST". The club stations as the AGCW's earlier page lists them
// (http://www.agcw.de/index.php/de/contests-und-cw-betrieb/deutscher-telegraphie-contest):
// DA0HSC, DK0HSC, DL0HSC, DF0ACW, DF0AGC, DL0AGC, DK0AG, DL0DA.
const std::vector<Station> kGermany = {
    {"DL2XYZ", "DL", "EU", "14", "28", "", "", "", "JO62", "HOL"},
    {"DK3AB", "DL", "EU", "14", "28", "", "", "", "JO40", "MTK"},
    {"DF0ACW", "DL", "EU", "14", "28", "", "", "", "JO51", "HH"},
    {"DJ5CC", "DL", "EU", "14", "28", "", "", "", "JN58", "M"},
    {"DL1AAA", "DL", "EU", "14", "28", "", "", "", "JO30", "K"},
    {"DA0HSC", "DL", "EU", "14", "28", "", "", "", "JO41", "DA"},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"DM5EF", "DL", "EU", "14", "28", "", "", "", "JO50", "MZ"},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},
    {"DK0AG", "DL", "EU", "14", "28", "", "", "", "JO31", "CUX"},
    {"OE1ABC", "OE", "EU", "15", "28", "", ""},
    {"DL4GH", "DL", "EU", "14", "28", "", "", "", "JO62", "B"},
    {"DO1IJ", "DL", "EU", "14", "28", "", "", "", "JO64", "PLOE"},
    {"DJ2KL", "DL", "EU", "14", "28", "", "", "", "JN48", "ECK"},
    {"DL6MN", "DL", "EU", "14", "28", "", "", "", "JO53", "HOL"},
    {"HB9ABC", "HB", "EU", "14", "28", "", ""},
    {"DK7OP", "DL", "EU", "14", "28", "", "", "", "JO40", "DA"},
    {"OZ1ABC", "OZ", "EU", "14", "18", "", ""},
    {"DL8QR", "DL", "EU", "14", "28", "", "", "", "JO43", "HH"},
    {"DF2ST", "DL", "EU", "14", "28", "", "", "", "JO31", "K"},
    {"SP3AB", "SP", "EU", "15", "28", "", ""},
};
bool dtcClub(const std::string& call) {
  for (const char* c : {"DA0HSC", "DK0HSC", "DL0HSC", "DF0ACW", "DF0AGC", "DL0AGC", "DK0AG", "DL0DA"})
    if (call == c) return true;
  return false;
}
int dtcPoints(const Row&, const Qso& q) { return dtcClub(q.station->call) ? 2 : 1; }
Sends reportAndCountyOrNothing(const Row& row, const Qso& q) {
  if (*q.station->county) return countyElseSerial(row, q);
  return {{Meaning::Report, report(q)}};
}

// ---- 92 DARC 10m Contest -------------------------------------------------------------------------------
// The DARC's rules, https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules
// (2024): CW and SSB on 10 m, each station once per mode; "Each QSO counts
// one QSO point"; "Each WAE country/DXCC area reached per mode and each DOK
// reached per mode results in one multiplier point. (Note: 'NM' does not
// count as a multiplier point)"; the result "the product of the sum of the
// QSO points and the sum of the multipliers"; the exchange RS(T) and serial,
// "additionally for DL stations: DOK of the callsign used or 'NM'". A DL
// station is a country (DL) and a DOK. The WAE list splits Sicily, European
// Turkey, Shetland and Bear Island off their DXCC entities; African Italy
// (IG9) is on neither list, so it is Italy. The DOK stands in the station's
// `county`.
const std::vector<Station> kTenMetre = {
    {"I2ABC", "I", "EU", "15", "28", "", ""},     {"IT9ABC", "I", "EU", "15", "28", "", "", "", "JM77", "", "IT9"},
    {"OE1ABC", "OE", "EU", "15", "28", "", ""},   {"DL2XYZ", "DL", "EU", "14", "28", "", "", "", "", "B36"},
    {"9A2AB", "9A", "EU", "15", "28", "", ""},    {"TA1ABC", "TA", "EU", "20", "39", "", "", "", "", "", "TA1"},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},   {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"GM3ZET", "GM", "EU", "14", "27", "", "", "", "", "", "GM/S"},
    {"W9RE", "W", "NA", "04", "08", "IN", ""},    {"DK3AB", "DL", "EU", "14", "28", "", "", "", "", "C12"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", ""}, {"IK8XYZ", "I", "EU", "15", "28", "", ""},
    {"PY2AB", "PY", "SA", "11", "15", "", ""},    {"TA2ABC", "TA", "AS", "20", "39", "", ""},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", ""},   {"4U1VIC", "4U1V", "EU", "15", "28", "", ""},
    {"VK2ABC", "VK", "OC", "30", "59", "", ""},   {"DJ5CC", "DL", "EU", "14", "28", "", "", "", "", "B36"},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},   {"JW0BEA", "JW", "EU", "40", "18", "", "", "", "", "", "JW/B"},
    {"ON4ABC", "ON", "EU", "14", "27", "", ""},   {"IG9ABC", "I", "AF", "33", "37", "", ""},
    {"OH2ABC", "OH", "EU", "15", "18", "", ""},   {"DL1AAA", "DL", "EU", "14", "28", "", "", "", "", "NM"},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},   {"GM4ABC", "GM", "EU", "14", "27", "", ""},
    {"CT1ABC", "CT", "EU", "14", "37", "", ""},   {"JW5ABC", "JW", "EU", "40", "18", "", ""},
    {"LA9ABC", "LA", "EU", "14", "18", "", ""},   {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"EA3ABC", "EA", "EU", "14", "37", "", ""},
};
std::string dok(const Row&, const Qso& q) { return is(q.station->county, "NM") ? "" : q.station->county; }
// A DL station's DOK goes into the box the look-up fills with the country.
Sends tenMetreSends(const Row& row, const Qso& q) {
  Sends out = reportAndSerialSends(row, q);
  if (*q.station->county) out.emplace_back(Meaning::LookUp, q.station->county);
  return out;
}
// The rules name no third received item for a station outside Germany; the
// line keeps its sent and received sides the same width with the station's
// country there, the item the sponsor's log list once asked for beside the
// DOK ("WAE-country/DXCC-entity (if new)", the 2005 rules copied at
// http://www.sk3bg.se/contest/darc10m.htm).
std::vector<std::string> tenMetreReceived(const Row& row, const Qso& q) {
  return {report(q), std::to_string(q.serial), *q.station->county ? q.station->county : country(row, q)};
}

// ---- 93 IARU Region 1 Field Day --------------------------------------------------------------------------
// The rules as summarised at http://www.handrack.net/contest/canzeige.php?ID=37
// (2013; the DARC's page https://www.darc.de/der-club/referate/conteste/iaru-region-1-fieldday/rules/
// not read to its points): everyone works everyone, a station once per
// band; the exchange RS(T) and serial; QSOs between "fixed stations: 0",
// "/p with fixed EU: 2", "/p with fixed ouside EU: 3", "/p with /p in EU:
// 4", "/p with /p outside EU: 6"; "1 per WAE/DXCC-entity per band". Typed
// as a fixed station.
const std::vector<Station> kFieldDay = {
    {"DL0ABC/P", "DL", "EU", "14", "28", "", ""}, {"OK1KHL/P", "OK", "EU", "15", "28", "", ""},
    {"G3XYZ/P", "G", "EU", "14", "27", "", ""},   {"F6KOP/P", "F", "EU", "14", "27", "", ""},
    {"HB9ABC/P", "HB", "EU", "14", "28", "", ""}, {"OE3XYZ/P", "OE", "EU", "15", "28", "", ""},
    {"SP5ABC/P", "SP", "EU", "15", "28", "", ""}, {"I4ABC/P", "I", "EU", "15", "28", "", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},   {"PA6FD/P", "PA", "EU", "14", "27", "", ""},
    {"4X1AB/P", "4X", "AS", "20", "39", "", ""},  {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"ON4ABC/P", "ON", "EU", "14", "27", "", ""}, {"CN8ABC/P", "CN", "AF", "33", "37", "", ""},
};
bool portable(const Station& s) {
  const std::string c = s.call;
  return c.size() > 2 && c.compare(c.size() - 2, 2, "/P") == 0;
}
int fieldDayPoints(const Row& row, const Qso& q) {
  const std::string own = row.own.call;
  const bool ownPortable = own.size() > 2 && own.compare(own.size() - 2, 2, "-P") == 0;
  if (!portable(*q.station) && !ownPortable) return 0;
  const bool both = portable(*q.station) && ownPortable;
  return is(q.station->continent, "EU") ? (both ? 4 : 2) : (both ? 6 : 3);
}
// The own station at its field day site, signing /P: the station data
// takes the call with a dash for the slash.
const OwnStation kOwnDLPortable{"DL1ABC-P", "DL", "", "DX", "", "JO62qm", "28", "14", "71"};

// ---- 94 Michigan QSO Party ---------------------------------------------------------------------------------
// The sponsor's rules, https://miqp.org/index.php/rules/ (the scoring as the
// sponsor summarised it for 2015 at http://lists.contesting.com/pipermail/na-user/2015-April/003260.html):
// stations outside Michigan work Michigan stations only, a station once
// per band and mode; phone 1 point, CW 2; the multipliers once per mode
// (not per band): the Michigan counties, and for a Michigan station also
// the states, the provinces and "DX". Since 2022 the exchange is RST and
// the location: a Michigan station's county, a W/VE station's state or
// province, "DX" elsewhere (no QSO number).
const OwnStation kOwnMI{"K8ZZ", "W", "MI", "MI", "WASH", "EN82", "08", "04", "71"};
const std::vector<Station> kMichigan = {
    {"W8MQP", "W", "NA", "04", "07", "MI", "", "MI", "EN82", "OAKL"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "", "EMA", "FN42"},
    {"N8XYZ", "W", "NA", "04", "07", "MI", "", "MI", "EN82", "WAYN"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"K8ABC", "W", "NA", "04", "07", "MI", "", "MI", "EN72", "KENT"},
    {"W9RE", "W", "NA", "04", "08", "IN", "", "IN", "EN70"},
    {"KD8AA", "W", "NA", "04", "07", "MI", "", "MI", "EN82", "OAKL"},
    {"W1XX", "W", "NA", "05", "08", "MA", "", "EMA", "FN42"},
    {"N8BB", "W", "NA", "04", "07", "MI", "", "MI", "EN72", "INGH"},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"W8CC", "W", "NA", "04", "07", "MI", "", "MI", "EN56", "MARQ"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "", "STX", "EL29"},
    {"AC8DD", "W", "NA", "04", "07", "MI", "", "MI", "EN82", "WASH"},
};
int cwTwoElsePhoneOne(const Row& row, const Qso& q) { return phoneOneCwTwo(row, q); }
// A host station's county, a W/VE station's state or province, "DX".
std::string locationKey(const Row&, const Qso& q) { return location(*q.station); }

// ---- 95 New Jersey QSO Party ---------------------------------------------------------------------------------
// The sponsor's rules, https://sites.google.com/view/bcrc-k2td/nj-qp/rules:
// a station may be worked "on CW, Digital and Phone on each band"; a CW or
// digital QSO 2 points, a phone QSO 1; a station in New Jersey counts the
// NJ counties, the states, the Canadian provinces and "DX" (1) once each in
// the whole log, a station outside New Jersey works New Jersey stations
// and counts their 21 counties; "high 1x, low 2x, QRP 4x"; New Jersey
// stations send their county, others their state, province or "DX".
const OwnStation kOwnNJ{"K2XYZ", "W", "NJ", "SNJ", "MERC", "FM29", "08", "05", "75"};
const std::vector<Station> kNewJersey = {
    {"W2AA", "W", "NA", "05", "08", "NJ", "", "SNJ", "FM29", "ATLA"},
    {"W2AB", "W", "NA", "05", "08", "NJ", "", "NNJ", "FN30", "BERG"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "", "EMA", "FN42"},
    {"W2AC", "W", "NA", "05", "08", "NJ", "", "SNJ", "FM29", "BURL"},
    {"W2XYZ", "W", "NA", "05", "08", "NY", "", "WNY", "FN13"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"W2AK", "W", "NA", "05", "08", "NJ", "", "SNJ", "FN20", "MERC"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03"},
    {"W2AM", "W", "NA", "05", "08", "NJ", "", "NNJ", "FN20", "MONM"},
    {"W3BBB", "W", "NA", "05", "08", "PA", "", "EPA", "FN20"},
    {"W2AO", "W", "NA", "05", "08", "NJ", "", "SNJ", "FM29", "OCEA"},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"W2AL", "W", "NA", "05", "08", "NJ", "", "NNJ", "FN20", "MIDD"},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},
};
// ---- 68 Ontario QSO Party ---------------------------------------------------------------------------
// The sponsor's rules of 2024, https://va3cco.com/oqp/rules.htm: "For
// stations outside Ontario to make as many contacts with Ontario amateur
// radio stations as possible"; their scoring section is not in the copy
// found. The exchange and the multipliers as the 1999 announcement gives
// them (http://www.kwarc.org/bulletin/99-04/ontario_qso_party.htm): "Ontario
// stations send signal report and Ontario county, district, regional
// municipality", "Stations outside Ontario earn 1 multiplier point for each
// Ontario count[y]" (the text breaks off there).
const std::vector<Station> kOntario = {
    {"VE3AAQ", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03", "TOR"},
    {"VE3ABQ", "VE", "NA", "04", "04", "ON", "", "ONE", "FN25", "OTT"},
    {"VA3ACQ", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03", "HAM"},
    {"VE3ADQ", "VE", "NA", "04", "04", "ON", "", "ONS", "EN93", "WAT"},
    {"VE3AEQ", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03", "YRK"},
    {"VA3AFQ", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03", "PEE"},
    {"VE3AGQ", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03", "DUR"},
    {"VE3AHQ", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03", "HAL"},
    {"VE3AIQ", "VE", "NA", "04", "04", "ON", "", "ONS", "EN92", "MSX"},
    {"VA3AJQ", "VE", "NA", "04", "04", "ON", "", "ONS", "EN82", "ESX"},
    {"VE3AKQ", "VE", "NA", "04", "04", "ON", "", "ONS", "FN03", "TOR"},
    {"VE3ALQ", "VE", "NA", "04", "04", "ON", "", "ONE", "FN25", "OTT"},
};

// ---- 71 Millennial Cumulative Microwave Contest ---------------------------------------------------
// The sponsor's page, https://newsvhf.com/mcmc.html (2000, the contest's
// one year): "A station may be worked once in each 4-digit grid square
// (Maidenhead Locater) on each band above 900 MHz from any 4-digit grid
// square in any calendar month"; "Exchange is 6-digit grid square"; its
// scoring section is not in the copy found.

// ---- 73 Alabama QSO Party ------------------------------------------------------------------------------
// The Alabama Contest Group's rules of 2020,
// https://www.alabamacontestgroup.org/aqp/2020-rules/ (the catalogue's
// reading; the 2009 and 2012 texts, http://db0fhn-i.ampr.org:8080/cmd?cmd=READ+KW+764
// and https://slidelegend.com/rules-alabama-qso-party_59e1a5211723ddcead3a4aa7.html,
// the same): "Stations outside of Alabama make contact with Alabama amateurs
// in as many Alabama counties as possible"; the scoring sections are not in
// the copies found.
const std::vector<Station> kAlabama = hostPool(
    "K4", "AL", "EM63", {"JEFF", "MADI", "MOBI", "MONT", "BALD", "TUSC", "SHEL", "LEE", "MORG", "CALH", "JEFF", "MADI"});

// ---- 78 CQ Manchester Mineira DX Contest ----------------------------------------------------------------
// The CWJF Group's rules of 2011, https://dxnews.com/cq-mm-contest-2011:
// "Mode: Only CW", "Bands: 80, 40, 20, 15 and 10 meters"; "Stations are not
// Members, QRP, YL and Group, must send only: RST + Continent (eg, 599
// EU)"; the scoring section is not in the copy found.
Sends continentSends(const Row& row, const Qso& q) {
  const std::string c = q.station->continent;
  return overriding(standardExchange(row, q), {{Meaning::State, c}, {Meaning::Text, c}, {Meaning::Zone, c}});
}
std::vector<std::string> reportAndContinent(const Row&, const Qso& q) { return {report(q), q.station->continent}; }

// ---- 80 Internet 6-Meter DX Contest ---------------------------------------------------------------------
// The sponsor's announcement, http://lists.contesting.com/pipermail/cq-contest/1997-June/010296.html
// (1997): "Work as many stations on 6 meters as possible, especially DX";
// "SSB/CW Only"; "Exchange- Callsign and Grid square"; "Extra credit is
// given for those who work DX stations in far away grids. ... See scoring
// below" (the text found breaks off before the scoring).

}  // namespace

std::vector<Row> rowsOf48To95() {
  return {
      {.contest = "48", .name = "Louisiana from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://laqp.louisianacontestclub.org/laqso-rules-htm", .year = 2025, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kLouisiana, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneTwoElseFour, .mults = {{"parish", Scope::PerBandAndMode, hostCounty}},
       .countries = Countries::None, .sends = locationSends, .received = reportAndLocation,
       .pointsText = "phone 2, CW and digital 4", .multsText = "LA parishes per band and mode"},
      {.contest = "49", .name = "Oregon from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.hornucopia.com/contestcal/contestdetails.php?ref=15", .year = 2005,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kOregon, .works = hostOnly,
       .dupes = Dupes::PerBandAndMode, .points = phoneOneElseTwo, .mults = {{"county", Scope::PerMode, hostCounty}},
       .countries = Countries::None, .sends = oregonSends, .received = oregonReceived, .score = oregonScore,
       .pointsText = "phone 1, CW 2", .multsText = "OR counties per mode, +1 per 8 QSOs of a county"},
      {.contest = "50", .name = "Holyland as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://qrznow.com/holyland-contest/", .year = 2026, .bands = {"40m", "20m", "15m"},
       .modes = {"CW", "PH"}, .pool = &kIsrael, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = byBand({{"160m", 2}, {"80m", 2}, {"40m", 2}, {"20m", 1}, {"15m", 1}, {"10m", 1}}),
       .mults = {{"area", Scope::PerBand, hostCounty}}, .countries = Countries::None, .sends = countyElseSerial,
       .received = reportAndLocation, .pointsText = "160-40 m 2, 20-10 m 1", .multsText = "4X areas per band"},
      {.contest = "51", .name = "EU HF Championship as DL1ABC", .own = kOwnDL, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "https://cq.sk/en/european-hf-championship-2023", .year = 2023,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kEuropeYears, .works = europeanOnly,
       .dupes = Dupes::PerBand, .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"year", Scope::PerBand, licenceYear}}, .countries = Countries::None, .sends = licenceYearSends,
       .received = reportAndYear, .pointsText = "1 a QSO (Europe with Europe)",
       .multsText = "licence years per band"},
      {.contest = "52", .name = "YU DX as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.on4ya.be/yu-dx-contest-cwssb-8040201510/", .year = 2023, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kSerbia, .dupes = Dupes::PerBandAndMode,
       .points = hostOrContinent(10, 1, 2, 4),
       .mults = {{"country", Scope::PerBand, dxccCountry}, {"county", Scope::PerBand, hostCountyKey}},
       .countries = Countries::Dxcc, .sends = countyElseSerial, .received = reportAndCountyElseSerial,
       .pointsText = "YU 10, own country 1, own continent 2, other 4",
       .multsText = "DXCC countries and YU counties per band"},
      {.contest = "53", .name = "Croatian CW as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://9acw.org/index.php/rules/english/116-rules-2016", .year = 2016, .bands = {"80m", "40m", "20m"},
       .modes = {"CW"}, .pool = &kCroatia, .dupes = Dupes::PerBand, .points = croatianPoints,
       .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::DxccAndWae,
       .sends = reportAndSerialSends, .received = reportAndSerial,
       .pointsText = "160-40 m: 9A 10, other continent 6, own 2; 20-10 m 6, 3, 1",
       .multsText = "DXCC and WAE countries per band"},
      {.contest = "55", .name = "Hawaii from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.hawaiiqsoparty.org/rules-page/", .year = 2024, .bands = {"40m", "20m", "15m"},
       .modes = {"CW", "PH"}, .pool = &kHawaii, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneTwoElseThree, .mults = {{"district", Scope::PerBand, hostCounty}},
       .countries = Countries::None, .sends = locationSends, .received = reportAndLocation,
       .pointsText = "SSB 2, CW and digital 3", .multsText = "HI districts per band"},
      {.contest = "56", .name = "Vermont from MA at low power", .own = kOwnW, .ownCountry = "W",
       .ownContinent = "NA", .rules = "https://www.contestcalendar.com/weeklycontdetails.php?ref=0038fqyk",
       .year = 2026, .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kVermont, .works = hostOnly,
       .dupes = Dupes::PerBandAndMode, .points = phoneOneElseTwo, .mults = {{"county", Scope::PerMode, hostCounty}},
       .countries = Countries::None, .power = {1.5, "x1.5 at 5-150 W: the power letter A"}, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "phone 1, CW and digital 2", .multsText = "VT counties per mode"},
      {.contest = "57", .name = "Baltic as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.lrsf.lt/en/balticcontestrules/", .year = 2024, .bands = {"80m"}, .modes = {"CW", "PH"},
       .pool = &kBaltic, .dupes = Dupes::PerBandAndMode, .points = balticPoints, .countries = Countries::None,
       .sends = reportAndSerialSends, .pointsText = "ES, YL, LY 10, others 1", .multsText = "none (points only)"},
      {.contest = "58", .name = "Marconi Memorial as DL1ABC", .own = kOwnDL, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "https://www.ybdxc.net/2012/06/03/the-xvi-marconi-memorial-contest-hf-cw-2012/",
       .year = 2012, .bands = {"40m", "20m", "80m"}, .modes = {"CW"}, .pool = &kMarconi, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 1; }, .mults = {{"country", Scope::PerBand, country}},
       .countries = Countries::DxccAndWae, .sends = reportAndSerialSends, .received = reportAndSerial,
       .pointsText = "1 a QSO", .multsText = "CQ WW countries (DXCC, WAE, IG9) per band"},
      {.contest = "59", .name = "Maine from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.ws1sm.com/MEQP.html", .year = 2024, .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"},
       .pool = &kMaine, .dupes = Dupes::PerBandAndMode, .points = maineParty,
       .mults = {{"place", Scope::PerBandAndMode, maineMult}}, .countries = Countries::Dxcc, .sends = locationSends,
       .dx = DxExchange::DX, .pointsText = "Maine 2, others 1",
       .multsText = "ME counties, states, VE areas, DXCC per band and mode"},
      {.contest = "60", .name = "West Virginia from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.qsl.net/wvsarc/qso06rul.html", .year = 2006, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kWestVirginia, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneOneElseTwo, .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None,
       .sends = locationSends, .received = reportAndLocation, .pointsText = "phone 1, CW 2",
       .multsText = "WV counties once"},
      {.contest = "62", .name = "MARAC County Hunters as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.marac.org/contestrules.htm", .year = 2017, .bands = {"40m", "20m", "15m"}, .modes = {"CW"},
       .pool = &kCountyHunters, .works = [](const Row&, const Station& s) { return *s.county != 0 || !s.wve(); },
       .dupes = Dupes::PerBand, .points = countyHunterPoints, .mults = {{"county", Scope::Once, hostCounty}},
       .countries = Countries::None, .sends = countyHunterSends, .dx = DxExchange::DX,
       .pointsText = "fixed 1, DX 5, mobile 15", .multsText = "US counties once"},
      {.contest = "63", .name = "TOEC Grid as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://www.sk3bg.se/contest/toecwwgc.htm", .year = 2007, .bands = {"80m", "40m", "20m"},
       .modes = {"CW"}, .dupes = Dupes::PerBand, .points = byContinent(1, 1, 3),
       .mults = {{"field", Scope::PerBand, gridField}}, .countries = Countries::None, .received = reportAndGrid,
       .pointsText = "own continent 1, other 3", .multsText = "grid fields per band"},
      {.contest = "64", .name = "Canada Day as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.gbarc.ca/activity-canday-rules.php", .year = 2017, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .dupes = Dupes::PerBandAndMode, .points = canadaPoints,
       .mults = {{"province", Scope::PerBandAndMode, province}}, .countries = Countries::None, .sends = canadaSends,
       .received = canadaReceived, .pointsText = "Canada 10, outside 2 (RAC 20)",
       .multsText = "VE provinces and territories per band and mode"},
      {.contest = "65", .name = "Maryland-DC from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://contestcalendar.com/contestdetails.php?ref=86", .year = 2024, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kMarylandDc, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneOneElseThree, .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None,
       .power = {2, "x2 at low power: the power letter A"}, .sends = locationSends, .score = marylandScore,
       .pointsText = "CW 3, phone 1",
       .multsText = "MD counties, Baltimore City, DC once; 250 for 13 of 25"},
      {.contest = "66", .name = "HSC as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://hsc.lima-city.de/en/contests.html", .year = 2025, .bands = {"80m", "40m", "20m", "15m"},
       .modes = {"CW"}, .pool = &kHsc, .dupes = Dupes::PerBand, .points = hscPoints,
       .mults = {{"country", Scope::PerBand, dxccCountry}}, .countries = Countries::Dxcc, .sends = hscSends,
       .pointsText = "member 5, non-member 2", .multsText = "DXCC countries per band", .marks = Marks::NotKept},
      {.contest = "68", .name = "Ontario from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://va3cco.com/oqp/rules.htm", .year = 2024, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kOntario, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .mults = {{"county", Scope::PerBand, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "not in the text found",
       .multsText = "Ontario counties, districts, municipalities (1999)",
       .departs = "not judged: the scoring section of the 2024 rules (https://va3cco.com/oqp/rules.htm) is not in "
                  "the text found"},
      {.contest = "70", .name = "Gagarin as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://mailman.qth.net/pipermail/sfdxa/2015-March/011016.html", .year = 2015,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW"}, .dupes = Dupes::PerBand, .points = gagarinPoints,
       .mults = {{"zone", Scope::PerBand, ituZone}}, .countries = Countries::Dxcc,
       .pointsText = "own country 2, own continent 3, other 4; x3 160/80 m, x2 40 m",
       .multsText = "ITU zones per band"},
      {.contest = "71", .name = "Millennial Microwave as W1AW", .own = kOwnW, .ownCountry = "W",
       .ownContinent = "NA", .rules = "https://newsvhf.com/mcmc.html", .year = 2000, .bands = {"1296", "2304", "10368"},
       .modes = {"CW"}, .pool = &kMicrowaveStations, .dupes = Dupes::PerBand, .countries = Countries::None,
       .sends = locatorSends, .pointsText = "not in the text found",
       .multsText = "not in the text found (a station once a grid a band a month)",
       .departs = "not judged: the scoring section of https://newsvhf.com/mcmc.html (2000) is not in the text found"},
      {.contest = "72", .name = "Stew Perry as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://lkk.do.am/news/17th_stew_perry_topband_distance_challenge/2012-12-21-640", .year = 2012,
       .bands = {"160m"}, .modes = {"CW"}, .pool = &kTopBand, .dupes = Dupes::PerBand, .points = topBandPoints,
       .countries = Countries::None, .power = {1.5, "x1.5 at low power: the power letter A"},
       .received = reportAndGrid, .pointsText = "1 + 1 per 500 km", .multsText = "none (points x power)"},
      {.contest = "73", .name = "Alabama from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.alabamacontestgroup.org/aqp/2020-rules/", .year = 2020, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kAlabama, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .mults = {{"county", Scope::PerMode, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "not in the text found", .multsText = "AL counties",
       .departs = "not judged: the scoring section of the 2020 rules "
                  "(https://www.alabamacontestgroup.org/aqp/2020-rules/) is not in the text found"},
      {.contest = "75", .name = "Kansas from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://hornucopia.com/contestcal/contestdetails.php?ref=483", .year = 2013,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kKansas, .works = hostOnly,
       .dupes = Dupes::PerBandAndMode, .points = phoneTwoElseThree, .mults = {{"county", Scope::Once, hostCounty}},
       .countries = Countries::None, .sends = countyNotGrid, .received = reportAndLocation,
       .pointsText = "phone 2, CW and digital 3", .multsText = "KS counties once"},
      {.contest = "77", .name = "OK-OM DX as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://rk-rijeka.hr/tw_feeds/okom-dx-contest-ssb/", .year = 2017,
       .bands = {"80m", "40m", "20m", "15m"},
       .modes = {"PH"}, .pool = &kCzechSlovak, .dupes = Dupes::PerBand, .points = hostOrContinent(10, 1, 3, 5),
       .mults = {{"country", Scope::PerBand, dxccCountry}, {"district", Scope::PerBand, hostCountyKey}},
       .countries = Countries::Dxcc, .sends = countyElseSerial, .received = reportAndCountyElseSerial,
       .pointsText = "OK/OM 10, own country 1, own continent 3, other 5",
       .multsText = "OK/OM districts and countries per band", .markedKinds = {"district"}},
      {.contest = "78", .name = "CQMM as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://dxnews.com/cq-mm-contest-2011", .year = 2011, .bands = kHf, .modes = {"CW"},
       .dupes = Dupes::PerBand, .countries = Countries::Dxcc, .sends = continentSends,
       .received = reportAndContinent, .pointsText = "not in the text found", .multsText = "not in the text found",
       .departs = "not judged: the scoring section of the 2011 rules (https://dxnews.com/cq-mm-contest-2011) is "
                  "not in the text found"},
      {.contest = "79", .name = "Russian DX as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.darc.de/der-club/referate/conteste/ct-kalender/regeln/russian-dx-contest/", .year = 2024,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kRussia, .dupes = Dupes::PerBandAndMode,
       .points = hostOrContinent(10, 2, 3, 5),
       .mults = {{"country", Scope::PerBand, dxccCountry}, {"oblast", Scope::PerBand, hostCountyKey}},
       .countries = Countries::Dxcc, .sends = countyElseSerial, .received = reportAndCountyElseSerial,
       .pointsText = "Russia 10, own country 2, own continent 3, other 5",
       .multsText = "DXCC countries and oblasts per band",
       .markedKinds = {"oblast"}},
      {.contest = "80", .name = "Internet 6 m as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://lists.contesting.com/pipermail/cq-contest/1997-June/010296.html", .year = 1997,
       .bands = {"50"}, .modes = {"CW", "PH"}, .dupes = Dupes::Once, .countries = Countries::Dxcc,
       .pointsText = "not in the text found", .multsText = "not in the text found",
       .departs = "not judged: the 1997 announcement found breaks off before its scoring"},
      {.contest = "86", .name = "HA DX as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://www.ha-dx.com/HADX/html/rules_en.html", .year = 2016, .bands = {"80m", "40m", "20m", "15m"},
       .modes = {"CW"}, .pool = &kHungary, .dupes = Dupes::PerBand, .points = hostOrContinent(6, 1, 1, 3),
       .mults = {{"county", Scope::PerBand, hostCountyKey}}, .countries = Countries::None, .sends = hungarySends,
       .received = reportAndCountyElseSerial, .pointsText = "HA 6, own continent 1, other 3",
       .multsText = "HA counties (and HA-DXC members) per band"},
      {.contest = "86", .name = "HA DX as DL1ABC, no HA station", .own = kOwnDL, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "http://www.ha-dx.com/HADX/html/rules_en.html", .year = 2016,
       .bands = {"80m", "40m", "20m", "15m"}, .modes = {"CW"}, .pool = &kOutsideHungary, .dupes = Dupes::PerBand,
       .points = hostOrContinent(6, 1, 1, 3), .mults = {{"county", Scope::PerBand, hostCountyKey}},
       .countries = Countries::None, .sends = hungarySends, .received = reportAndCountyElseSerial,
       .score = pointsOnceWithoutHungary, .pointsText = "own continent 1, other 3",
       .multsText = "none reached: the points x 1"},
      {.contest = "87", .name = "ES Open as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://erau.ee/en/yota-2013?catid=59&id=362%3Aes-open-invitation-avalehele-ingl&view=article",
       .year = 2025, .bands = {"80m", "40m"}, .modes = {"CW", "PH"}, .pool = &kEstonia, .works = estonianOnly,
       .dupes = Dupes::PerBandAndMode, .points = cwTwoElseOne, .mults = {{"area", Scope::PerBandAndMode, esArea}},
       .countries = Countries::None, .sends = reportAndSerialSends, .pointsText = "CW 2, SSB 1",
       .multsText = "ES call areas per band and mode"},
      {.contest = "89", .name = "King of Spain CW as DL1ABC", .own = kOwnDL, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "http://www.sk3bg.se/contest/kingofsp.htm", .year = 2005,
       .bands = {"80m", "40m", "20m", "15m"}, .modes = {"CW"}, .pool = &kSpain, .dupes = Dupes::PerBand,
       .points = kingOfSpainPoints,
       .mults = {{"province", Scope::PerBand, hostCountyKey}, {"entity", Scope::PerBand, spanishEntity}},
       .countries = Countries::Dxcc, .sends = countyElseSerial, .received = reportAndCountyElseSerial,
       .pointsText = "by band, continent and EA (10-20 m 1/2/3, 40-160 m 3/5/6)",
       .multsText = "EA provinces and EADX100 entities per band"},
      {.contest = "91", .name = "DTC as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://agcw.de/contest/dtc", .year = 2024, .bands = {"80m", "40m"}, .modes = {"CW"},
       .pool = &kGermany, .dupes = Dupes::PerBand, .points = dtcPoints, .countries = Countries::None,
       .sends = reportAndCountyOrNothing, .pointsText = "1 a QSO, club stations 2",
       .multsText = "none (points only)"},
      {.contest = "92", .name = "DARC 10m as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules", .year = 2024,
       .bands = {"10m"}, .modes = {"CW", "PH"}, .pool = &kTenMetre, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"country", Scope::PerMode, country}, {"DOK", Scope::PerMode, dok}},
       .countries = Countries::DxccAndWae, .sends = tenMetreSends, .received = tenMetreReceived,
       .pointsText = "1 a QSO", .multsText = "WAE/DXCC countries and DOKs per mode"},
      {.contest = "93", .name = "IARU R1 Field Day as DL1ABC (fixed)", .own = kOwnDL, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "http://www.handrack.net/contest/canzeige.php?ID=37", .year = 2013,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW"}, .pool = &kFieldDay, .dupes = Dupes::PerBand,
       .points = fieldDayPoints, .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::DxccAndWae,
       .sends = reportAndSerialSends, .pointsText = "fixed-fixed 0, /p with fixed 2 (EU) or 3",
       .multsText = "WAE/DXCC countries per band"},
      {.contest = "93", .name = "IARU R1 Field Day as DL1ABC/P (portable)", .own = kOwnDLPortable, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "http://www.handrack.net/contest/canzeige.php?ID=37", .year = 2013,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW"}, .pool = &kFieldDay, .dupes = Dupes::PerBand,
       .points = fieldDayPoints, .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::DxccAndWae,
       .sends = reportAndSerialSends, .pointsText = "/p with fixed 2 (EU) or 3, /p with /p 4 or 6",
       .multsText = "WAE/DXCC countries per band"},
      {.contest = "94", .name = "Michigan from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://miqp.org/index.php/rules/", .year = 2015, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kMichigan, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = cwTwoElsePhoneOne, .mults = {{"county", Scope::PerMode, hostCounty}}, .countries = Countries::None,
       .sends = locationSends, .received = reportAndLocation, .pointsText = "phone 1, CW 2",
       .multsText = "MI counties per mode"},
      {.contest = "94", .name = "Michigan as K8ZZ", .own = kOwnMI, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://miqp.org/index.php/rules/", .year = 2015, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kMichigan, .dupes = Dupes::PerBandAndMode, .points = cwTwoElsePhoneOne,
       .mults = {{"place", Scope::PerMode, locationKey}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .dx = DxExchange::DX, .pointsText = "phone 1, CW 2",
       .multsText = "MI counties, states, VE areas, DX per mode"},
      {.contest = "95", .name = "New Jersey from MA at low power", .own = kOwnW, .ownCountry = "W",
       .ownContinent = "NA", .rules = "https://sites.google.com/view/bcrc-k2td/nj-qp/rules", .year = 2024,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kNewJersey, .works = hostOnly,
       .dupes = Dupes::PerBandAndMode, .points = cwTwoElsePhoneOne, .mults = {{"county", Scope::Once, hostCounty}},
       .countries = Countries::None, .power = {2, "x2 at low power: the power letter A"}, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "phone 1, CW and digital 2", .multsText = "NJ counties once"},
      {.contest = "95", .name = "New Jersey as K2XYZ at low power", .own = kOwnNJ, .ownCountry = "W",
       .ownContinent = "NA", .rules = "https://sites.google.com/view/bcrc-k2td/nj-qp/rules", .year = 2024,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kNewJersey, .dupes = Dupes::PerBandAndMode,
       .points = cwTwoElsePhoneOne, .mults = {{"place", Scope::Once, locationKey}}, .countries = Countries::None,
       .power = {2, "x2 at low power: the power letter A"}, .sends = locationSends, .received = reportAndLocation,
       .dx = DxExchange::DX, .pointsText = "phone 1, CW and digital 2",
       .multsText = "NJ counties, states, VE areas, DX once"},
      {.contest = "76", .name = "South Dakota from Ohio", .own = kOwnOH, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://sdqsoparty.com/", .year = 2023, .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"},
       .pool = &kSouthDakota, .works = hostOnly, .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "phone 1, CW 2", .multsText = "SD counties once"},
      {.contest = "81", .name = "Oceania CW from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://lists.contesting.com/pipermail/cq-contest/2011-October/095717.html", .year = 2011,
       .bands = {"80m", "40m", "20m", "15m", "10m"}, .modes = {"CW"}, .pool = &kOceania, .works = oceaniaPair,
       .dupes = Dupes::PerBand, .points = kOceaniaPoints, .mults = {{"prefix", Scope::PerBand, prefixOf}},
       .countries = Countries::None, .received = reportAndSerial,
       .pointsText = "160 m 20, 80 m 10, 40 m 5, 20 m 1, 15 m 2, 10 m 3", .multsText = "prefixes per band"},
      {.contest = "81", .name = "Oceania CW from VK", .own = kOwnVK, .ownCountry = "VK", .ownContinent = "OC",
       .rules = "http://lists.contesting.com/pipermail/cq-contest/2011-October/095717.html", .year = 2011,
       .bands = {"80m", "40m", "20m", "15m", "10m"}, .modes = {"CW"}, .pool = &kOceania, .works = oceaniaPair,
       .dupes = Dupes::PerBand, .points = kOceaniaPoints, .mults = {{"prefix", Scope::PerBand, prefixOf}},
       .countries = Countries::None, .received = reportAndSerial,
       .pointsText = "160 m 20, 80 m 10, 40 m 5, 20 m 1, 15 m 2, 10 m 3", .multsText = "prefixes per band"},
  };
}

}  // namespace tov::testing::rules
