// The rules table's rows of contests 136 to 182, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <string>
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

namespace {

const std::vector<std::string> kHf = {"80m", "40m", "20m", "15m", "10m"};

// The received items of a station that sends a place of its own (an
// oblast, a county, a district: `state`) and of any other (its serial).
std::string placeOrSerial(const Qso& q) {
  return *q.station->state && !q.station->wve() ? q.station->state : std::to_string(q.serial);
}
Sends placeOrSerialSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string at = placeOrSerial(q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::PlaceOrPrefix ||
        m == Meaning::County || m == Meaning::Member)
      v = at;
  s.emplace_back(Meaning::County, at);
  s.emplace_back(Meaning::Member, at);
  return s;
}
std::vector<std::string> reportAndPlaceOrSerial(const Row&, const Qso& q) { return {report(q), placeOrSerial(q)}; }
// The place a host station sends ("" for any other).
std::string hostPlace(const Row&, const Qso& q) {
  return *q.station->state && !q.station->wve() ? q.station->state : "";
}

// ---- 136 Ukrainian DX Contest ----------------------------------------------------
// http://urdxc.org/rules.php?english (2017): "Modes: CW, SSB"; "For
// Ukrainian stations: RST(RS) + two letters (oblast abbreviation); For all
// other participants: RST(RS) + serial number starting from 001"; points for
// every station "1 point for QSO with own country; 2 points for QSO with
// different country on the same continent; 3 points for QSO with different
// continent", and "10 points for QSO with Ukraine (for participants outside
// of Ukraine only)"; "Multipliers: DXCC and WAE countries plus Ukrainian
// oblasts on every band. Ukraine also is a country multiplier for foreign
// stations ... For stations in Ukraine multiplier is DXCC + WAE countries
// only (Ukraine counts as a country)"; the 2012 text of the same rules
// (https://9w2dya.blogspot.com/2012/11/ukrainian-dx-contest-2012.html): "You
// can make up to 2 QSO with the same station on the same band - CW and
// SSB".
const std::vector<Station> kUkraine = {
    {"UT5UA", "UR", "EU", "16", "29", "KI", "IVAN"},   {"UR7HA", "UR", "EU", "16", "29", "HA", "OLEG"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},    {"UX1CN", "UR", "EU", "16", "29", "CN", "PETRO"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},    {"US0LV", "UR", "EU", "16", "29", "LV", "TARAS"},
    {"EM5OD", "UR", "EU", "16", "29", "OD", "YURI"},   {"W9RE", "W", "NA", "04", "08", "IN", "MIKE"},
    {"UY2KI", "UR", "EU", "16", "29", "KI", "ANDRIY"}, {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO"},    {"UR5DN", "UR", "EU", "16", "29", "DN", "SERGIY"},
    {"IT9ABC", "I", "EU", "15", "28", "", "SALVO", "", "JM77", "", "IT9"},
    {"CN8ABC", "CN", "AF", "33", "37", "", "AHMED"},   {"UT7CR", "UR", "EU", "16", "29", "CR", "MYKOLA"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},   {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
};
// A Ukrainian station sends its oblast in place of the serial, whatever box
// takes it.
Sends urSends(const Row& row, const Qso& q) {
  Sends s = placeOrSerialSends(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Serial || m == Meaning::Number) v = placeOrSerial(q);
  return s;
}
const OwnStation kOwnUR{"UT5XX", "UR", "", "KI", "", "KO50", "29", "16", "85"};
int urPoints(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  if (!is(row.ownCountry, "UR") && is(s.country, "UR")) return 10;
  if (sameCountry(row, s)) return 1;
  return sameContinent(row, s) ? 2 : 3;
}

}  // namespace

std::vector<Row> rowsOf136To182() {
  return {
      {.contest = "136", .name = "UR DX from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://urdxc.org/rules.php?english", .year = 2017, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kUkraine, .dupes = Dupes::PerBandAndMode, .points = urPoints,
       .mults = {{"country", Scope::PerBand, country}, {"oblast", Scope::PerBand, hostPlace}},
       .countries = Countries::DxccAndWae, .sends = urSends, .received = reportAndPlaceOrSerial,
       .dx = DxExchange::Serial, .pointsText = "UR 10, own country 1, own continent 2, other 3",
       .multsText = "DXCC and WAE countries and oblasts per band", .markedKinds = {"country"}},
      {.contest = "136", .name = "UR DX from Ukraine", .own = kOwnUR, .ownCountry = "UR", .ownContinent = "EU",
       .rules = "http://urdxc.org/rules.php?english", .year = 2017, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kUkraine, .dupes = Dupes::PerBandAndMode, .points = urPoints,
       .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::DxccAndWae,
       .sends = urSends, .received = reportAndPlaceOrSerial, .dx = DxExchange::Serial,
       .pointsText = "own country 1, own continent 2, other 3", .multsText = "DXCC and WAE countries per band"},
  };
}

}  // namespace tov::testing::rules
