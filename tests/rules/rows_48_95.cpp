// The rules table's rows of contests 48 to 95, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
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

}  // namespace

std::vector<Row> rowsOf48To95() {
  return {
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
