// The rules table's rows of contests 136 to 182, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <cmath>
#include <set>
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


// ---- 138 YO International PSK31 Contest ----------------------------------------
// https://070club.groups.io/g/main/message/2413 (2002, the one edition's
// rules found; the same text http://mailman.qth.net/pipermail/sfdxa/2002-August/000419.html):
// "Bands: 80m band only"; "Modes: PSK31 only"; "Exchange: RST + serial
// number beginning with 001 + county abbreviation for YO stations / DXCC
// entity for stations outside YO"; "each contact with YO stations counts 2
// (two) points, each contact with stations outside YO counts 1 (one) point,
// dupe QSOs counts 0 (zero) points"; "Multipliers: each different YO county
// worked + each different DXCC entity"; "Score: total valid QSO points x sum
// of multipliers"; the log goes in as "a plain ASCII text file", no Cabrillo.
const std::vector<Station> kRomania = {
    {"YO5KAD", "YO", "EU", "20", "28", "MM", "ZOLI"},  {"YO3ABC", "YO", "EU", "20", "28", "BU", "DAN"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},    {"YO2DEF", "YO", "EU", "20", "28", "TM", "ION"},
    {"YO8GHI", "YO", "EU", "20", "28", "IS", "VASILE"}, {"PA3ABC", "PA", "EU", "14", "27", "", "HANS"},
    {"YO9JKL", "YO", "EU", "20", "28", "PH", "MIHAI"}, {"YO4MNO", "YO", "EU", "20", "28", "CT", "ANDREI"},
    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC"},     {"YO6PQR", "YO", "EU", "20", "28", "BV", "RADU"},
    {"YO5STU", "YO", "EU", "20", "28", "CJ", "SORIN"}, {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA"},
    {"YO7VWX", "YO", "EU", "20", "28", "DJ", "GABI"},  {"YO3YZA", "YO", "EU", "20", "28", "BU", "PAUL"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO"},
    {"YO2BCD", "YO", "EU", "20", "28", "AR", "NICU"},  {"CN8ABC", "CN", "AF", "33", "37", "", "AHMED"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI"},   {"OK1ABC", "OK", "EU", "15", "28", "", "JAN"},
    {"YO8EFG", "YO", "EU", "20", "28", "SV", "COSTEL"}, {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE"},
    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA"},     {"JA1ABC", "JA", "AS", "25", "45", "", "TARO"},
    {"MI0ABC", "GI", "EU", "14", "27", "", "SEAN"},    {"YO9HIJ", "YO", "EU", "20", "28", "BZ", "TUDOR"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},     {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE"},
    {"IT9ABC", "I", "EU", "15", "28", "", "SALVO"},    {"LU1ABC", "LU", "SA", "13", "14", "", "JUAN"},
    {"ZS6ABC", "ZS", "AF", "38", "57", "", "PIET"},    {"KP4ABC", "KP4", "NA", "08", "11", "", "LUIS"},
    {"VP9ABC", "VP9", "NA", "05", "11", "", "TOM"},    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},
    {"DL1AAA", "DL", "EU", "14", "28", "", "UWE"},     {"UT5UA", "UR", "EU", "16", "29", "", "IVAN"},
    {"LZ1ABC", "LZ", "EU", "20", "28", "", "PETAR"},   {"YU1ABC", "YU", "EU", "15", "28", "", "MILAN"},
    {"S51ABC", "S5", "EU", "15", "28", "", "JANEZ"},   {"9A2ABC", "9A", "EU", "15", "28", "", "ANTE"},
    {"SP5ABC", "SP", "EU", "15", "28", "", "PIOTR"},   {"OE1ABC", "OE", "EU", "15", "28", "", "FRANZ"},
    {"HB9ABC", "HB", "EU", "14", "28", "", "URS"},     {"F5ABC", "F", "EU", "14", "27", "", "PIERRE"},
};
// A YO station sends its county, another its DXCC entity, after the serial.
std::string yoPlace(const Station& s) { return *s.state && is(s.country, "YO") ? s.state : s.country; }
Sends yoSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix || m == Meaning::County) v = yoPlace(*q.station);
  s.emplace_back(Meaning::County, yoPlace(*q.station));
  return s;
}
std::string yoCounty(const Row&, const Qso& q) { return is(q.station->country, "YO") ? q.station->state : ""; }

// ---- 139 North American Sprint ------------------------------------------------
// https://ssbsprint.com/rules/ (2017) and the CW Sprint's rules
// https://www.ncjweb.com/Sprint-Rules.pdf as summarised for 2025 at
// https://spaceweekly.com/?p=793226: "You may work the same station once per
// band"; the exchange "your serial number, your name and your location (US
// State, Canadian Province/Territory or Country"; "While the only
// multipliers are NA countries, US states, and Canadian provinces, contacts
// from anywhere count for QSO points"; one point a QSO, each multiplier
// once in the contest (the catalogue's reading of the 2025 rules: "states,
// provinces and NA countries once in the contest"); the Sprint rules of
// 2012 (http://www.ncjweb.com/sprintrules.php?page=2): "Multiply total valid
// contacts by the sum of U.S. states, Canadian Provinces and other North
// American Countries ... (do not count USA and Canada as countries)",
// "Non-North American countries do not count as multipliers, but do count
// for QSO credit".
std::string sprintLocation(const Station& s) { return s.wve() ? s.state : s.country; }
// A station outside North America sends its country; the look-up has put
// that country in the location box already (marked as no multiplier), and
// the operator keeps it: nothing is typed there.
Sends sprintSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const bool na = is(q.station->continent, "NA");
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = na ? sprintLocation(*q.station) : "";
  return s;
}
std::vector<std::string> sprintReceived(const Row&, const Qso& q) {
  return {std::to_string(q.serial), q.station->name, sprintLocation(*q.station)};
}
std::string sprintMult(const Row&, const Qso& q) {
  return is(q.station->continent, "NA") ? sprintLocation(*q.station) : "";
}

// ---- 143 070 Club 80m Autumn Sprint -----------------------------------------------
// The PODXS 070 Club's rules http://www.podxs070.com/contests/80m_sprint_rules09.htm
// (2009, the newest text found; the 2003 text
// https://www.angelfire.com/folk/leonards/80mrules.html had power factors the
// 2009 rules dropped): "BANDS: 80 meters only. Work each station only once";
// "MODES: PSK31 only"; "EXCHANGE: Callsign, signal report and
// state/province/country (SPC)"; "Each contact counts one (1) QSO point";
// "Each different state/province/country (SPC) worked, counted only once.
// Use current ARRL DXCC list for country reference ... First U.S. station
// worked counts as two (2) multipliers (country and state). First VE station
// worked counts as two (2) multipliers (country and province)"; "Final score
// = (Total QSO Points) x (Total Different SPC's)"; logs go in as ADIF ("All
// contest submissions must be in ADIF file format",
// http://www.podxs070.com/2-uncategorised?start=28).
// A station outside W/VE sends its country, which the look-up has put in the
// box already (a country spelled as a state marked so): the operator keeps
// it.
Sends spcSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) 
      v = q.station->wve() ? sprintLocation(*q.station) : "";
  return s;
}
// A state or province, or the DXCC entity of a station outside W/VE (never
// the same multiplier as a state its prefix spells: Belgium is not Ontario).
std::string spc(const Row&, const Qso& q) {
  return q.station->wve() ? std::string(q.station->state) : "DX " + std::string(q.station->country);
}

// ---- 140 QRP To The Field ------------------------------------------------------
// The event's rules change with each year's theme; the text whose scoring
// was found is that of 2000 (http://www.zianet.com/qrp/2003/qttfruls.html,
// as the catalogue reads it): 5 points a QSO, each state, province and
// country once per band, the score doubled from home and four times from
// the field; CW QRP. The own station operates from home (x2). The program
// asks for the worked station's location letter of a later year's
// exchange (H home, F field, Y back yard): the pool's stations send H.
Sends qttfSends(const Row& row, const Qso& q) {
  Sends s = spcSends(row, q);
  s.emplace_back(Meaning::ClassLetter, "H");
  return s;
}

// ---- 146 QRP ARCI Top Band Sprint -----------------------------------------------
// http://qrparci.org/contests/138-topbandsprint?font-size=smaller (2018):
// 160 m; "SSB, CW or Mixed Modes. Work stations once per mode if entering
// the Mixed Mode category"; "Non-Members send: RS(T), State/Province/Country,
// Power Out"; "Member = 5 points, Non-Member, Different Continent = 4
// points, Non-Member, Same Continent = 2 points"; "SPC ... for the Mixed Mode
// category, the same station may be worked for SPC credit on CW and SSB";
// the power multiplier x1 above 5 W on CW and above 10 W on SSB; "Final Score
// = QSO Points ... x SPCs ... x Power Multiplier". The pool's stations are
// non-members sending their power.
Sends arciSends(const Row& row, const Qso& q) {
  Sends s = spcSends(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Power) v = "5W";
  return s;
}
std::vector<std::string> arciReceived(const Row&, const Qso& q) {
  return {report(q), sprintLocation(*q.station), "5W"};
}

// ---- 149 Oklahoma QSO Party ------------------------------------------------------
// http://okdxa.org/web/html/rules10.htm (2010): "Stations outside of Oklahoma
// work as many Oklahoma stations in as many Oklahoma counties as possible.
// Stations in Oklahoma work anyone"; "Stations outside of Oklahoma send
// signal report and State, Canadian Province, or DX. Oklahoma stations send
// signal report and county"; "Each complete non-duplicate Phone contact is
// worth 2 points. Each complete non-duplicate Digital/CW contact is worth 3
// points"; "All non-Oklahoma stations use Oklahoma counties for a maximum of
// 77. Oklahoma stations count U.S. states (50), Canadian Provinces (9), and
// Oklahoma Counties (77)"; "The total score is the total number of QSO points
// multiplied by the total number of multipliers"; the 2002 rules
// (http://lists.contesting.com/pipermail/sd-user/2002-March/000195.html):
// "All stations may be worked once on CW, Digital mode and Phone per" band.
const std::vector<Station> kOklahoma = {
    {"K5OKC", "W", "NA", "04", "07", "OK", "", "OK", "EM15", "OKL"},
    {"W5TUL", "W", "NA", "04", "07", "OK", "", "OK", "EM26", "TUL"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"N5KAY", "W", "NA", "04", "07", "OK", "", "OK", "EM16", "KAY"},
    {"W5CLE", "W", "NA", "04", "07", "OK", "", "OK", "EM15", "CLE"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"K5OK2", "W", "NA", "04", "07", "OK", "", "OK", "EM15", "OKL"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"W5PAY", "W", "NA", "04", "07", "OK", "", "OK", "EM16", "PAY"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"N5GAR", "W", "NA", "04", "07", "OK", "", "OK", "EM06", "GAR"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"K5COM", "W", "NA", "04", "07", "OK", "", "OK", "EM04", "COM"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"W5MUS", "W", "NA", "04", "07", "OK", "", "OK", "EM25", "MUS"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "RAND", "STX", "EL29"},
};
const OwnStation kOwnOK{"W5XOK", "W", "OK", "OK", "TUL", "EM26", "07", "04", "80"};
// An Oklahoma county; for an Oklahoma station a W/VE state or province too.
std::string oklahomaMult(const Row& row, const Qso& q) {
  if (*q.station->county) return q.station->county;
  return is(row.own.state, "OK") ? wveState(row, q) : "";
}
int phoneTwoCwThree(const Row&, const Qso& q) { return phone(q.mode) ? 2 : 3; }

int fixedPoints1(const Row&, const Qso&) { return 1; }

// ---- 147 Generic 6-Digit Contest -------------------------------------------------
// The IARU Region 1 VHF handbook's scoring, as quoted for the contest at
// http://sp7pki.iq24.pl/podglad_posta.asp?id_komentarza=2328950 (2016): "points
// will be scored on the basis of one point per kilometre, i.e. the
// calculated distance in kilometres will be truncated to an integer value
// and 1 km will be added. The centre of each locator square is used ... a
// factor of 111.2 should be used when calculating distances with the aid of
// the spherical geometry equation"; no multipliers; the exchange RS(T),
// serial and 6-character locator; a station once per band.
const std::vector<Station> kLocators = {
    {"DL1AAA", "DL", "EU", "14", "28", "", "UWE", "", "JO62QN"},   {"DK2BBB", "DL", "EU", "14", "28", "", "OTTO", "", "JO50VF"},
    {"SP1CCC", "SP", "EU", "15", "28", "", "JAN", "", "JO73GL"},   {"OK1DDD", "OK", "EU", "15", "28", "", "PETR", "", "JO70FD"},
    {"OZ1EEE", "OZ", "EU", "14", "18", "", "SOREN", "", "JO55WM"}, {"PA3FFF", "PA", "EU", "14", "27", "", "HANS", "", "JO22IC"},
    {"DL3GGG", "DL", "EU", "14", "28", "", "GERD", "", "JO31NF"},  {"SM7HHH", "SM", "EU", "14", "18", "", "LARS", "", "JO65MJ"},
    {"OE1III", "OE", "EU", "15", "28", "", "FRANZ", "", "JN88EF"}, {"DL4JJJ", "DL", "EU", "14", "28", "", "JENS", "", "JN58TD"},
    {"ON4KKK", "ON", "EU", "14", "27", "", "LUC", "", "JO20KU"},   {"G4LLL", "G", "EU", "14", "27", "", "NIGEL", "", "JO01DH"},
    {"F6MMM", "F", "EU", "14", "27", "", "PIERRE", "", "JN18EU"},  {"HB9NNN", "HB", "EU", "14", "28", "", "URS", "", "JN47PK"},
    {"DL5OOO", "DL", "EU", "14", "28", "", "OLAF", "", "JO40HD"},  {"SP6PPP", "SP", "EU", "15", "28", "", "PIOTR", "", "JO81GD"},
    {"OK2QQQ", "OK", "EU", "15", "28", "", "JIRI", "", "JN99CS"},  {"DL6RRR", "DL", "EU", "14", "28", "", "RALF", "", "JO54JC"},
    {"OM3SSS", "OM", "EU", "15", "28", "", "JOZEF", "", "JN88NF"}, {"LY2TTT", "LY", "EU", "15", "29", "", "TOMAS", "", "KO24OQ"},
    {"DL7UUU", "DL", "EU", "14", "28", "", "UDO", "", "JO62RM"},   {"S51VVV", "S5", "EU", "15", "28", "", "JANEZ", "", "JN76JA"},
    {"HA5WWW", "HA", "EU", "15", "28", "", "LASZLO", "", "JN97LN"}, {"DL8XXX", "DL", "EU", "14", "28", "", "KARL", "", "JO52FG"},
};
const OwnStation kOwnDLLocator{"DL1ABC", "DL", "", "DX", "", "JO62QM", "28", "14", "71"};
// The centre of a 6-character locator, in degrees of latitude and longitude.
std::pair<double, double> locatorCentre(const std::string& l) {
  auto up = [&](std::size_t i) { return std::toupper(static_cast<unsigned char>(l[i])) - 'A'; };
  const double lon = up(0) * 20.0 + (l[2] - '0') * 2.0 + up(4) * (5.0 / 60) + 2.5 / 60 - 180;
  const double lat = up(1) * 10.0 + (l[3] - '0') * 1.0 + up(5) * (2.5 / 60) + 1.25 / 60 - 90;
  return {lat, lon};
}
int locatorPoints(const Row& row, const Qso& q) {
  constexpr double kDeg = 3.14159265358979323846 / 180;
  const auto [la, lo] = locatorCentre(row.own.grid);
  const auto [lb, lob] = locatorCentre(q.station->grid);
  const double c = std::sin(la * kDeg) * std::sin(lb * kDeg) + std::cos(la * kDeg) * std::cos(lb * kDeg) * std::cos((lo - lob) * kDeg);
  return static_cast<int>(111.2 * std::acos(std::min(1.0, c)) / kDeg) + 1;
}
// The locator as the Maidenhead convention writes it, the subsquare in
// small letters ("JO62qn"); the rules name no case.
std::vector<std::string> locatorReceived(const Row&, const Qso& q) {
  std::string grid = q.station->grid;
  for (std::size_t i = 4; i < grid.size(); ++i) grid[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(grid[i])));
  return {report(q), std::to_string(q.serial), grid};
}

// ---- 151 Russian District Award Contest ------------------------------------------
// The TAG/RCC rules http://rdaward.org/rdac1.htm (2015; as summarised for
// 2025 at https://contestcalendar.com/contestdetails.php?ref=94): a station
// outside Russia scores "10 points per QSO with RU station" and nothing with
// another station outside Russia; its multipliers "Each RDA district once
// only"; Russian stations send their district, others a serial; a station
// once per band and mode.
const std::vector<Station> kRda = {
    {"UA3AAA", "UA", "EU", "16", "29", "TB02", "IVAN"},  {"RA3BBB", "UA", "EU", "16", "29", "MA15", "OLEG"},
    {"W1ABC", "W", "NA", "05", "08", "", "BOB"},         {"RW6CC", "UA", "EU", "16", "29", "KR03", "PETR"},
    {"UA9AA", "UA9", "AS", "17", "30", "SV01", "YURI"},  {"RA9DD", "UA9", "AS", "18", "31", "NS12", "IGOR"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},       {"UA0AA", "UA9", "AS", "19", "34", "PK05", "ANDREI"},
    {"UA1AB", "UA", "EU", "16", "29", "SP01", "SERGEI"}, {"R3ZZ", "UA", "EU", "16", "29", "TB02", "MAXIM"},
    {"UA2AB", "UA2", "EU", "15", "29", "KA01", "ALEX"},  {"RK3EE", "UA", "EU", "16", "29", "MA16", "VLAD"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN"},
};
bool russian(const Station& s) { return is(s.country, "UA") || is(s.country, "UA2") || is(s.country, "UA9"); }
Sends rdaSends(const Row& row, const Qso& q) {
  Sends s = placeOrSerialSends(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Number && *q.station->state) v = q.station->state;
  return s;
}

// ---- 153 AGCW QRP Summer / Winter Contest -----------------------------------------
// https://www.qsl.net/yt1dz/contests_files/rules/agcwdl.txt (1997, as the
// catalogue quotes it): "Each DXCC-country counts 1 multiplier per band";
// the points follow both stations' classes (QRO with QRO 0, QRP or VLP with
// QRP or VLP 3, every other pair 2); the logs on "separate log sheets for
// each band", no Cabrillo. The own station is of the QRP class; the pool's
// stations send their class after the serial ("001/QRP"), most QRP, some
// QRO, MP or VLP.
std::string agcwClass(const Station& s) {
  static const std::set<std::string> qro = {"K8ZRT", "HA1ABC", "OK1ABC"}, mp = {"W9RE", "EA3ABC"},
                                         vlp = {"DL2XYZ", "G4XYZ"};
  return qro.count(s.call) ? "QRO" : mp.count(s.call) ? "MP" : vlp.count(s.call) ? "VLP" : "QRP";
}
Sends agcwSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Serial) v = std::to_string(q.serial) + "/" + agcwClass(*q.station);
  return s;
}
// A QRP own station: 3 with QRP or VLP, 2 with MP or QRO.
int agcwPoints(const Row&, const Qso& q) {
  const std::string c = agcwClass(*q.station);
  return c == "QRP" || c == "VLP" ? 3 : 2;
}

// ---- 154 Russian PSK WW Contest ----------------------------------------------------
// http://www.sk3bg.se/contest/rupskwwc.htm (2003; the later editions found,
// http://www.on4ya.be/russian-ww-psk-contest-psk-1608040201510/ for 2023,
// give no scoring in the text read): "PSK31 only"; "80, 40, 20, 15, 10 m";
// "Russian station send: RST + 2 letters to identify their oblast"; "Count
// each DXCC country and each Russian oblast on each band"; "Count 5 points
// for QSO with stations on your continent. Count 10 points for QSO with
// stations not on your continent"; "Use separate log sheets for each band",
// no Cabrillo.
// ---- 155 Russian WW RTTY Contest ----------------------------------------------------
// http://www.on4ya.be/?p=26819 (2020): "Contest exchange: Russian stations
// - RST plus two letters (oblast designator), all others - RST plus WAZ
// zone"; "5 points for QSO inside own continent, 10 for contacts outside own
// continent"; "Each Russian oblast and DXCC country give 1 point for
// multiplier on each band"; "Cabrillo format logs are preferred but other
// ASCII logs are acceptable too" (the 2000 text,
// https://www.qsl.net/yt1dz/contests_files/rules/russrtty.txt: "CQ ZONE do
// NOT count as multipliers").
const std::vector<Station> kRussia = {
    {"UA3AAA", "UA", "EU", "16", "29", "MA", "IVAN"},   {"RA1BBB", "UA", "EU", "16", "29", "SP", "OLEG"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},     {"UA9CCC", "UA9", "AS", "17", "30", "SV", "YURI"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},     {"RA6DDD", "UA", "EU", "16", "29", "KR", "PETR"},
    {"UA0EEE", "UA9", "AS", "19", "34", "PK", "ANDREI"}, {"JA1ABC", "JA", "AS", "25", "45", "", "TARO"},
    {"RW3FFF", "UA", "EU", "16", "29", "MA", "SERGEI"}, {"UA2GGG", "UA2", "EU", "15", "29", "KA", "ALEX"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN"},      {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},
    {"UA9HHH", "UA9", "AS", "18", "31", "NS", "IGOR"},  {"LU1ABC", "LU", "SA", "13", "14", "", "JUAN"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
};
// A Russian station sends its oblast in the box of the serial or the zone
// another station sends.
Sends russianSends(const Row& row, const Qso& q) {
  Sends s = placeOrSerialSends(row, q);
  if (!russian(*q.station) || !*q.station->state) return s;
  for (auto& [m, v] : s)
    if (m == Meaning::Serial || m == Meaning::Number || m == Meaning::CqZone || m == Meaning::Zone) v = q.station->state;
  return s;
}
int continentFiveTen(const Row& row, const Qso& q) { return sameContinent(row, *q.station) ? 5 : 10; }

// ---- 156 North American Meteor Scatter -------------------------------------------
// http://www.sportscliche.com/wb2fko/s05/rules_s05.html (2005, the 2005
// Spring Rally; no later text of this event found): "Bands: 50, 144, 222, and
// 432 MHz"; "No QSOs within own maidenhead grid square or any of the 8
// adjacent grid squares. Exchange is both callsigns, 4 character maidenhead
// grid squares"; "Scoring: Assisted: 1 point per QSO on 50/144, 3 points on
// 222, 10 points on 432 ... Score is QSO points times number of unique grid
// squares worked per band"; the 2003 rules
// (http://www.qsl.net/wa5ufh/Rally/nams_Dec_2003.htm) work a station once a
// band in each of the scheduled and random kinds; here every QSO is
// scheduled (assisted).
bool notNeighbourGrid(const Row& row, const Station& s) {
  if (!s.wve()) return false;
  const std::string a = std::string(row.own.grid).substr(0, 4), b = s.grid;
  const int dLon = std::abs((a[0] - b[0]) * 10 + (a[2] - b[2]));
  const int dLat = std::abs((a[1] - b[1]) * 10 + (a[3] - b[3]));
  return dLon > 1 || dLat > 1;
}

// ---- 157 Japan International DX Contest ----------------------------------------------
// http://jidx.org/jidxrule-e.html as given for the CW contest of 2023 at
// https://cq.sk/japan-international-dx-contest-2023/ ("JA : RS(T) + číslo
// prefektúry (01 do 50)", "Ostatné stanice: RS(T) + číslo CQ zóny"), the
// points as summarised for 2010 at
// https://www.qth.spb.ru/forum/viewtopic.php?f=37&t=3019&view=next (QSOs
// between JA and DX only; "1.8 МГц - 4 очка; 3.5, 28 МГц - 2 очка; 7, 14 и 21
// МГц - 1 очко"; "Повторные QSO разрешены на разных диапазонах": a station
// once per band), and the objective
// (https://ybdxc.net/2012/11/02/japan-international-dx-contest-rule, 2012):
// DX stations count "JA prefectures + JD1 islands", JA stations "DXCC
// entities and CQ Zones", each per band.
const std::vector<Station> kJapan = {
    {"JA1AAA", "JA", "AS", "25", "45", "10", "TARO"},  {"JA3BBB", "JA", "AS", "25", "45", "25", "KEN"},
    {"W1ABC", "W", "NA", "05", "08", "", "BOB"},       {"JH1CCC", "JA", "AS", "25", "45", "10", "AKI"},
    {"JA8DDD", "JA", "AS", "25", "45", "01", "YUKI"},  {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},
    {"JA6EEE", "JA", "AS", "25", "45", "40", "HIRO"},  {"JR2FFF", "JA", "AS", "25", "45", "17", "JIRO"},
    {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE"},   {"JA0GGG", "JA", "AS", "25", "45", "09", "MASA"},
    {"JA4HHH", "JA", "AS", "25", "45", "31", "SHIN"},  {"K6HHJ", "W", "NA", "03", "06", "", "HAP"},
    {"JA7III", "JA", "AS", "25", "45", "03", "TAKU"},  {"JA5JJJ", "JA", "AS", "25", "45", "36", "KOJI"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},     {"JA9KKK", "JA", "AS", "25", "45", "21", "SATO"},
    {"BV2AB", "BV", "AS", "24", "44", "", "LIN"},      {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE"},
    {"K1ZZ", "W", "NA", "05", "08", "", "ZED"},        {"OK1ABC", "OK", "EU", "15", "28", "", "JAN"},
    {"UA9AA", "UA9", "AS", "17", "30", "", "YURI"},
};
const OwnStation kOwnJA{"JA1XYZ", "JA", "10", "10", "", "PM95", "45", "25", "75"};
bool japanese(const Station& s) { return is(s.country, "JA"); }
// JA stations send their prefecture or district, others their CQ zone.
std::string jaOrZone(const Station& s) { return japanese(s) ? s.state : s.cq; }
Sends jaSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string at = jaOrZone(*q.station);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::PlaceOrPrefix ||
        m == Meaning::CqZone || m == Meaning::Zone || m == Meaning::Number || m == Meaning::Prefix)
      v = at;
  return s;
}
std::vector<std::string> jaReceived(const Row&, const Qso& q) { return {report(q), jaOrZone(*q.station)}; }
bool jaPair(const Row& row, const Station& s) { return japanese(s) != is(row.ownCountry, "JA"); }
std::string jaPrefecture(const Row&, const Qso& q) { return japanese(*q.station) ? q.station->state : ""; }

// ---- 160 TARA Grid Dip --------------------------------------------------------------
// https://www.n2ty.org/seasons/tara_grid_rules.html (2013): "Send name + 4
// digit grid locator"; PSK and RTTY entries separate; "160, 80, 40, 20, 15,
// 10 thru 6m"; "Stations can be worked once on each band for QSO points";
// "Each valid QSO per band counts as 1 QSO point. Each different Grid Locator
// worked counts as one (1) multiplier, once per band"; "Total Score = QSO
// Points x total different Grid Locators/Band"; scores go in by an online
// form, no log file.

// ---- 161 All Asian DX Contest, a station outside Asia ----------------------------------
// The JARL rules (http://www.vkcc.com/2013/08/27/all-asian-ssb-september-7-8th-2013/,
// 2013, unchanged in https://larc.in/2024/09/06/the-65th-all-asian-dx-contest-2024):
// a station outside Asia works Asian stations only: 3 points on 160 m, 2 on
// 80 and 10 m, 1 on the other bands; its multipliers are the Asian prefixes,
// once per band; the exchange RS(T) and the operator's age. A QSO with
// another station outside Asia scores nothing and gives no multiplier.
const std::vector<Station> kAsia = {
    {"JA1AAA", "JA", "AS", "25", "45", "", "TARO"},  {"BV2AB", "BV", "AS", "24", "44", "", "LIN"},
    {"W1ABC", "W", "NA", "05", "08", "", "BOB"},     {"UA9AA", "UA9", "AS", "17", "30", "", "YURI"},
    {"9M2AB", "9M2", "AS", "28", "54", "", "ALI"},   {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
    {"JA1BBB", "JA", "AS", "25", "45", "", "KEN"},   {"HS0ZZ", "HS", "AS", "26", "49", "", "SOM"},
    {"VU2AB", "VU", "AS", "22", "41", "", "RAJ"},    {"PY2AB", "PY", "SA", "11", "15", "", "JOSE"},
    {"4X1AB", "4X", "AS", "20", "39", "", "DAVID"},  {"A61AB", "A6", "AS", "21", "39", "", "ALI"},
};
Sends ageSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  s.emplace_back(Meaning::Age, "42");
  return s;
}
int allAsianPoints(const Row&, const Qso& q) {
  if (!is(q.station->continent, "AS")) return 0;
  if (q.band == "160m") return 3;
  return q.band == "80m" || q.band == "10m" ? 2 : 1;
}
std::string asianPrefix(const Row&, const Qso& q) {
  return is(q.station->continent, "AS") ? wpxPrefix(q.station->call) : "";
}

// ---- 163 Arkansas QSO Party ----------------------------------------------------------
// The 2007 rules http://zinfoserv.com/arkan/qso_party.php: "Frequencies:
// CW--3.550, 7.050, 14.050, 21.050, 28.050"; "Exchange: RST,
// state or province, DX stations send "DX." (Arkansas stations exchange
// county.)"; "QSO Points: PSK--3 pts, CW--2 pts, SSB--1 pt"; "Score: QSO
// points x AR counties (AR station count states, provinces, AR counties and
// DX). Mobile stations may be counted more than once per band if station
// has relocated into another county": any other station once per band.
const std::vector<Station> kArkansas = {
    {"K5PUL", "W", "NA", "04", "07", "AR", "", "AR", "EM34", "PUL"},
    {"W5WAS", "W", "NA", "04", "07", "AR", "", "AR", "EM26", "WAS"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"N5BEN", "W", "NA", "04", "07", "AR", "", "AR", "EM36", "BEN"},
    {"K5SEB", "W", "NA", "04", "07", "AR", "", "AR", "EM25", "SEB"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"W5PU2", "W", "NA", "04", "07", "AR", "", "AR", "EM34", "PUL"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"N5CRG", "W", "NA", "04", "07", "AR", "", "AR", "EM45", "CRG"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"K5GAR", "W", "NA", "04", "07", "AR", "", "AR", "EM34", "GAR"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"W5FAU", "W", "NA", "04", "07", "AR", "", "AR", "EM35", "FAU"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"N5JEF", "W", "NA", "04", "07", "AR", "", "AR", "EM34", "JEF"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "RAND", "STX", "EL29"},
};
const OwnStation kOwnAR{"K5XAR", "W", "AR", "AR", "PUL", "EM34", "07", "04", "80"};
int arkansasPoints(const Row&, const Qso& q) {
  if (phone(q.mode)) return 1;
  return q.mode == "CW" ? 2 : 3;
}
// Outside Arkansas its counties; an Arkansas station's states, provinces,
// counties and one "DX".
std::string arkansasMult(const Row& row, const Qso& q) {
  if (*q.station->county) return q.station->county;
  if (!is(row.own.state, "AR")) return "";
  return q.station->wve() ? q.station->state : "DX";
}

// ---- 164 REF Contest -------------------------------------------------------------
// The rules of 2025 (https://concours.r-e-f.org/reglements/actuels/reg_cdfhfdx_en_20250315.pdf,
// as summarised at https://www.contestcalendar.com/contestdetails.php?ref=233):
// a French station (mainland France, Corsica, the overseas departments and
// territories) scores 6 with a French station on its continent, 15 with one
// on another continent, 1 with a non-French station on its continent and 2
// with one on another; a non-French station works French stations only, 1
// point on its continent and 3 on another. Multipliers, once per band: the
// departments and the overseas prefixes, and for a French station the
// non-French DXCC countries too. Each station once per band. The French
// stations send their department (Corsica 2A/2B, overseas their prefix); the
// others a serial.
const std::vector<Station> kFrance = {
    {"F5ABC", "F", "EU", "14", "27", "75", ""},  {"F6XYZ", "F", "EU", "14", "27", "13", ""},
    {"F8AAA", "F", "EU", "14", "27", "75", ""},  {"FM5AB", "FM", "NA", "08", "11", "FM", ""},
    {"F4BBB", "F", "EU", "14", "27", "33", ""},  {"TK5AB", "TK", "EU", "15", "28", "2A", ""},
    {"FR5AB", "FR", "AF", "39", "53", "FR", ""}, {"F1CCC", "F", "EU", "14", "27", "69", ""},
    {"FG5XY", "FG", "NA", "08", "11", "FG", ""}, {"F2DDD", "F", "EU", "14", "27", "59", ""},
    {"TK4CD", "TK", "EU", "15", "28", "2B", ""}, {"F3EEE", "F", "EU", "14", "27", "67", ""},
    {"FY5AB", "FY", "SA", "09", "12", "FY", ""}, {"FK8AB", "FK", "OC", "32", "56", "FK", ""},
    {"F9FFF", "F", "EU", "14", "27", "06", ""},
    // Stations outside France.
    {"DL1AAA", "DL", "EU", "14", "28", "", ""},  {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"W1ABC", "W", "NA", "05", "08", "", ""},    {"JA1AAA", "JA", "AS", "25", "45", "", ""},
    {"PY2AB", "PY", "SA", "11", "15", "", ""},   {"VK2AB", "VK", "OC", "30", "59", "", ""},
};
const OwnStation kOwnF{"F5XX", "F", "", "DX", "", "JN18du", "27", "14", "75"};
bool french(const Station& s) { return *s.state != 0; }
int refPoints(const Row& row, const Qso& q) {
  const bool same = sameContinent(row, *q.station);
  if (!is(row.ownCountry, "F")) return french(*q.station) ? (same ? 1 : 3) : 0;
  if (french(*q.station)) return same ? 6 : 15;
  return same ? 1 : 2;
}
std::string refDepartment(const Row&, const Qso& q) { return q.station->state; }
std::string refCountry(const Row& row, const Qso& q) {
  return is(row.ownCountry, "F") && !french(*q.station) ? q.station->country : "";
}

// ---- 165 UK DX RTTY Contest ------------------------------------------------------
// https://www.contestcalendar.com/contestdetails.php?ref=234 (2012, the last
// contest): "UK: RST + UK area code, non-UK: RST + QSO No."; "Once per band";
// "1 point per QSO with same country, 2 points per QSO with different
// country same continent, 3 points per QSO with different continent, 5
// points per QSO with UK (non-UK stations only)"; "Each DXCC country once
// per band, Each UK area once per band".
const std::vector<Station> kUk = {
    {"G4AAA", "G", "EU", "14", "27", "LN", "NIGEL"},   {"M0BBB", "G", "EU", "14", "27", "BR", "IAN"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},    {"GM3CCC", "GM", "EU", "14", "27", "GL", "JOCK"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},    {"GW4DDD", "GW", "EU", "14", "27", "CF", "DAI"},
    {"G3EEE", "G", "EU", "14", "27", "LN", "PETE"},    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO"},
    {"GI0FFF", "GI", "EU", "14", "27", "BT", "SEAN"},  {"G0GGG", "G", "EU", "14", "27", "MA", "ALAN"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},   {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE"},     {"LU1ABC", "LU", "SA", "13", "14", "", "JUAN"},
    {"GD4HHH", "GD", "EU", "14", "27", "IM", "TOM"},
};
const OwnStation kOwnG{"G4XX", "G", "", "DX", "", "IO91", "27", "14", "70"};
bool ukStation(const Station& s) { return *s.state && s.country[0] == 'G'; }
int ukPoints(const Row& row, const Qso& q) {
  if (row.ownCountry[0] != 'G' && ukStation(*q.station)) return 5;
  if (sameCountry(row, *q.station)) return 1;
  return sameContinent(row, *q.station) ? 2 : 3;
}
std::string ukArea(const Row&, const Qso& q) { return ukStation(*q.station) ? q.station->state : ""; }

// ---- 168 Mid-Atlantic QSO Party ------------------------------------------------------
// https://contestcalendar.com/contestdetails.php?ref=16 (2007, the last
// contest): "DE,MD-DC,NJ,NY,PA,VA,WV: Serial No. + 3-character county +
// 2-character state; non-MA: Serial No. + (state/province/"DX")"; "Once per
// band per mode"; "1 point per phone QSO, 2 points per CW/digital QSO, 3
// points per QSO with mobile (regardless of mode)"; "MA Stations: Each
// state, province/territory, MA county once only; MA Stations: one mult for
// QSO with at least one DX country; non-MA Stations: Each MA state, county
// once only"; the 2004 rules
// (http://lists.contesting.com/pipermail/cq-contest/2004-January/054659.html):
// "Stations outside the Mid-Atlantic states region work only stations in
// Mid-Atlantic states for points". No mobile in the pool.
const std::vector<Station> kMidAtlantic = {
    {"N3BUX", "W", "NA", "05", "08", "PA", "", "EPA", "FN20", "BUXPA"},
    {"K2MOR", "W", "NA", "05", "08", "NJ", "", "NNJ", "FN20", "MORNJ"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"W3MON", "W", "NA", "05", "08", "MD", "", "MDC", "FM19", "MONMD"},
    {"N4FAI", "W", "NA", "05", "08", "VA", "", "VA", "FM18", "FAIVA"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"W2ERI", "W", "NA", "05", "08", "NY", "", "WNY", "FN02", "ERINY"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"W3BU2", "W", "NA", "05", "08", "PA", "", "EPA", "FN20", "BUXPA"},
    {"K3NEW", "W", "NA", "05", "08", "DE", "", "DE", "FM29", "NEWDE"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"W8KAN", "W", "NA", "05", "08", "WV", "", "WV", "EM98", "KANWV"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"N3CAP", "W", "NA", "05", "08", "DC", "", "MDC", "FM18", "CAPDC"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"K3ALL", "W", "NA", "05", "08", "PA", "", "WPA", "EN90", "ALLPA"},
};
const OwnStation kOwnMidAtlantic{"N3XMA", "W", "PA", "EPA", "BUXPA", "FN20", "08", "05", "80"};
bool midAtlanticOwn(const Row& row) { return std::string("DE MD DC NJ NY PA VA WV").find(row.own.state) != std::string::npos; }
std::string maLocation(const Station& s) {
  if (*s.county) return s.county;
  return s.wve() ? s.state : "DX";
}
Sends maSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string at = maLocation(*q.station);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::PlaceOrPrefix) v = at;
  s.emplace_back(Meaning::County, at);
  return s;
}
std::vector<std::string> maReceived(const Row&, const Qso& q) {
  return {std::to_string(q.serial), maLocation(*q.station)};
}
std::string maMult(const Row& row, const Qso& q) {
  if (*q.station->county) return q.station->county;
  if (!midAtlanticOwn(row)) return "";
  return q.station->wve() ? q.station->state : "DX";
}

// ---- 169 CIS DX Contest ----------------------------------------------------------
// https://contestcalendar.com/contestdetails.php?ref=197 (2004, the last
// contest): CW, 80-10 m; "CIS: RST + CIS area code, non-CIS: RST + QSO No.";
// "QSOs same country: 1 point, QSOs same continent different country: 2
// points, QSOs different continent: 3 points, QSOs CIS stations: 5 points
// (for non-CIS)"; "DXCC country, once per band, CIS area, once per band";
// "Total score = total QSO points x (country mults + CIS mults)". A station
// once per band.
const std::vector<Station> kCis = {
    {"UA3AAA", "UA", "EU", "16", "29", "MA", "IVAN"},  {"EW1BBB", "EW", "EU", "16", "29", "MI", "OLEG"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},    {"UN7CCC", "UN", "AS", "17", "30", "AL", "SERIK"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},    {"UR5DDD", "UR", "EU", "16", "29", "KI", "TARAS"},
    {"4L1EEE", "4L", "AS", "21", "29", "TB", "GIA"},   {"JA1ABC", "JA", "AS", "25", "45", "", "TARO"},
    {"RA3FFF", "UA", "EU", "16", "29", "MA", "PETR"},  {"EK6GGG", "EK", "AS", "21", "29", "ER", "ARAM"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN"},     {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},
    {"UA9HHH", "UA9", "AS", "17", "30", "SV", "YURI"}, {"LU1ABC", "LU", "SA", "13", "14", "", "JUAN"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
};
bool cisStation(const Station& s) { return *s.state && !s.wve(); }
int cisPoints(const Row& row, const Qso& q) {
  if (!is(row.ownCountry, "UA") && cisStation(*q.station)) return 5;
  if (sameCountry(row, *q.station)) return 1;
  return sameContinent(row, *q.station) ? 2 : 3;
}
const OwnStation kOwnUA{"RA3XX", "UA", "", "MA", "", "KO85", "29", "16", "80"};

// ---- 171 FISTS Coast to Coast ------------------------------------------------------
// The rules of the event as copied at http://www.eham.net/ehamforum/smf/index.php?topic=8429.0
// (2007, from http://www.fists.org/c2c.html): "To contact as many clubs that
// have FISTS numbers as possible"; CW; 80-10 m; "Only FISTS clubs will call
// CQ"; "FISTS Members and Clubs: RST, Name, State (or 2 character prefix if
// DX), and FISTS number. Clubs: Send only your club's FISTS number";
// "Scoring for non-club operators: 1 point for each club worked on each
// band, once per band. For the first QSO with any club you accrue one
// multiplier point. To calculate your final score, multiply the total
// number of C2C club QSOs times your multiplier points". The pool's stations
// are clubs, each sending its FISTS number.
const std::vector<Station> kFistsClubs = {
    {"K7FFF", "W", "NA", "03", "06", "OR", "CLUB", "OR", "CN85", "4400"},
    {"W9FFF", "W", "NA", "04", "08", "IL", "CLUB", "IL", "EN52", "7100"},
    {"N2FFF", "W", "NA", "05", "08", "NY", "CLUB", "WNY", "FN13", "5200"},
    {"K4FFF", "W", "NA", "05", "08", "VA", "CLUB", "VA", "FM17", "6100"},
    {"W5FFZ", "W", "NA", "04", "07", "TX", "CLUB", "STX", "EL29", "8200"},
    {"K0FFF", "W", "NA", "04", "07", "MN", "CLUB", "MN", "EN34", "9100"},
    {"N8FFF", "W", "NA", "04", "08", "OH", "CLUB", "OH", "EN91", "3300"},
    {"W6FFF", "W", "NA", "03", "06", "CA", "CLUB", "SCV", "CM87", "2800"},
    {"VE3FFF", "VE", "NA", "04", "04", "ON", "CLUB", "ONS", "FN03", "4700"},
    {"K1FFF", "W", "NA", "05", "08", "NH", "CLUB", "NH", "FN42", "1900"},
};
Sends fistsSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Member || m == Meaning::Number || m == Meaning::Serial || m == Meaning::Power) v = q.station->county;
  s.emplace_back(Meaning::Member, q.station->county);
  return s;
}

// ---- 172 KCJ Top Band Contest -----------------------------------------------------
// The 39th contest's rules http://www.on4ya.be/kcj-topband-contest-cw-160/
// (2023): 160 m CW; "JA: RST plus Prefecture/district code (e.g., 599 TK),
// DX: RST plus CQ Zone number (e.g., 599 03)"; "For JA: one (1) point for a
// contact with JA, two (2) points with DX. For DX: two (2) points for a
// contact with JA, one (1) point with others"; "Multipliers For JA: Each
// prefecture/district and CQ Zone worked. For DX: Each prefecture/district
// in JA worked"; "Multiplying total points by total multipliers";
// "Cabrillo file format or JARL file format are recommended".
const std::vector<Station> kKcj = {
    {"JA1AAA", "JA", "AS", "25", "45", "TK", "TARO"},  {"JA3BBB", "JA", "AS", "25", "45", "OS", "KEN"},
    {"W1ABC", "W", "NA", "05", "08", "", "BOB"},       {"JH1CCC", "JA", "AS", "25", "45", "TK", "AKI"},
    {"JA8DDD", "JA", "AS", "25", "45", "IS", "YUKI"},  {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},
    {"JA6EEE", "JA", "AS", "25", "45", "FO", "HIRO"},  {"JR2FFF", "JA", "AS", "25", "45", "AC", "JIRO"},
    {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE"},   {"JA0GGG", "JA", "AS", "25", "45", "NI", "MASA"},
    {"JA4HHH", "JA", "AS", "25", "45", "HS", "SHIN"},  {"K6HHJ", "W", "NA", "03", "06", "", "HAP"},
    {"JA7III", "JA", "AS", "25", "45", "MG", "TAKU"},  {"JA5JJJ", "JA", "AS", "25", "45", "EH", "KOJI"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},     {"JA9KKK", "JA", "AS", "25", "45", "IK", "SATO"},
    {"BV2AB", "BV", "AS", "24", "44", "", "LIN"},      {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE"},
    {"JE1LLL", "JA", "AS", "25", "45", "CB", "RYO"},   {"JA2MMM", "JA", "AS", "25", "45", "SO", "TORU"},
    {"ZL1ABC", "ZL", "OC", "32", "60", "", "KIWI"},    {"JA1NNN", "JA", "AS", "25", "45", "KN", "NORI"},
    {"UA0AA", "UA9", "AS", "19", "34", "", "ANDREI"},  {"JA1OOO", "JA", "AS", "25", "45", "ST", "OSAMU"},
    {"JA1PPP", "JA", "AS", "25", "45", "IB", "PAPA"},  {"K1ZZ", "W", "NA", "05", "08", "", "ZED"},
    {"JA1QQQ", "JA", "AS", "25", "45", "TG", "KIYO"},  {"JA1RRR", "JA", "AS", "25", "45", "GM", "RIKU"},
    {"JA1SSS", "JA", "AS", "25", "45", "YN", "SORA"},  {"JA2TTT", "JA", "AS", "25", "45", "GF", "TOMO"},
    {"JA2UUU", "JA", "AS", "25", "45", "ME", "YUTA"},  {"JA3VVV", "JA", "AS", "25", "45", "KT", "KAZU"},
    {"JA3WWW", "JA", "AS", "25", "45", "NR", "WATA"},  {"JA3XXX", "JA", "AS", "25", "45", "HG", "HIDE"},
    {"JA4YYY", "JA", "AS", "25", "45", "OY", "YOSHI"}, {"JA4ZZZ", "JA", "AS", "25", "45", "YG", "ZEN"},
    {"JA5AAB", "JA", "AS", "25", "45", "KC", "AOI"},   {"JA6BBC", "JA", "AS", "25", "45", "KM", "BUN"},
    {"JA6CCD", "JA", "AS", "25", "45", "KG", "CHIE"},  {"JA7DDE", "JA", "AS", "25", "45", "AM", "DAI"},
    {"JA0EEF", "JA", "AS", "25", "45", "NN", "EIJI"},  {"JA9FFG", "JA", "AS", "25", "45", "TY", "FUMI"},
    {"JA1GGH", "JA", "AS", "25", "45", "KN", "GORO"},  {"OK1ABC", "OK", "EU", "15", "28", "", "JAN"},
};
// The prefecture is the station data's county.
const OwnStation kOwnJAKcj{"JA1XYZ", "JA", "TK", "TK", "TK", "PM95", "45", "25", "75"};
int kcjPoints(const Row& row, const Qso& q) {
  if (is(row.ownCountry, "JA")) return japanese(*q.station) ? 1 : 2;
  return japanese(*q.station) ? 2 : 1;
}
std::string kcjZone(const Row& row, const Qso& q) {
  return is(row.ownCountry, "JA") && !japanese(*q.station) ? q.station->cq : "";
}

// ---- 176 Asia-Pacific Sprint -------------------------------------------------------
// http://jsfc.org/apsprint/aprulej.txt (2024): inside the Asia-Pacific
// region "全世界の局と交信が有効−1点" (every station worked 1 point), outside it
// "アジアパシフィック地域の局との交信のみが有効−1点" (QSOs with Asia-Pacific stations
// only, 1 point); "同一局との交信は同一バンドでは1回限り有効" (a station once per
// band); the multipliers "CQ WPXルールにおけるプリフィックス。全バンドを通して1回
// のみ有効" (WPX prefixes, once over all bands, as given at
// https://dxnews.com/forum/forum/contesting/566-asia-pacific-sprint-contest-2017?view=stream);
// the exchange RS(T) and serial; the fall sprint on 20 and 15 m CW. The
// region's countries, as listed at
// http://lists.contesting.com/archives/html/cq-contest/1996-02/msg00323.html:
// "3D2(all), 1S/9M0, 9M2, 9M6/8, 9V, BV, BV9(Pratas), BY, BS(Scarborough),
// C2, DU, FK8, FW, H4, HL, HS, JA, JD1/Ogasawara, JD1/Marcus, KC6(Belau),
// KH2, KH9, KH0, P29, T2, T30, T33, UA0, V6/KC6, V7, V85, VK1-9(all except
// VK9X & VK9Y), VS6, XU, XV/3W, XX9, YB, YJ, ZL(all except Chatham &
// Kermadec)". A QSO between two stations outside the region counts nothing.
const std::vector<Station> kAsiaPacific = {
    {"JA1AAA", "JA", "AS", "25", "45", "", "TARO"},  {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE"},
    {"W1ABC", "W", "NA", "05", "08", "", "BOB"},     {"ZL1ABC", "ZL", "OC", "32", "60", "", "KIWI"},
    {"BV2AB", "BV", "AS", "24", "44", "", "LIN"},    {"9M2AB", "9M2", "AS", "28", "54", "", "ALI"},
    {"UA9AA", "UA9", "AS", "17", "30", "", "YURI"},  {"HL1AB", "HL", "AS", "25", "44", "", "KIM"},
    {"DU1AB", "DU", "OC", "27", "50", "", "JUAN"},   {"YB1AB", "YB", "OC", "28", "51", "", "BUDI"},
    {"HS0ZZ", "HS", "AS", "26", "49", "", "SOM"},    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
    {"JA3BBB", "JA", "AS", "25", "45", "", "KEN"},   {"UA0CC", "UA9", "AS", "19", "34", "", "ANDREI"},
    {"VK4XYZ", "VK", "OC", "30", "55", "", "RON"},   {"JH1CCC", "JA", "AS", "25", "45", "", "AKI"},
    {"P29AB", "P29", "OC", "28", "51", "", "PAUL"},  {"VU2AB", "VU", "AS", "22", "41", "", "RAJ"},
    {"KH2XYZ", "KH2", "OC", "27", "64", "", "JOE"},   {"9V1AB", "9V", "AS", "28", "54", "", "TAN"},
    {"JA8DDD", "JA", "AS", "25", "45", "", "YUKI"},  {"ZL2XYZ", "ZL", "OC", "32", "60", "", "ROB"},
    {"K6HHJ", "W", "NA", "03", "06", "", "HAP"},
};
bool asiaPacific(const Station& s) {
  static const std::set<std::string> region = {"JA", "VK", "ZL", "BV", "9M2", "HL", "DU", "YB", "HS", "P29", "KH2", "9V"};
  if (std::string(s.call).rfind("UA0", 0) == 0) return true;
  return region.count(s.country) != 0;
}
bool ownAsiaPacific(const Row& row) { return is(row.ownCountry, "JA"); }
int apPoints(const Row& row, const Qso& q) { return ownAsiaPacific(row) || asiaPacific(*q.station) ? 1 : 0; }
std::string apPrefix(const Row& row, const Qso& q) { return apPoints(row, q) ? wpxPrefix(q.station->call) : ""; }

// ---- 178 Elecraft QSO Party --------------------------------------------------------
// http://www.hornucopia.com/contestcal/contestdetails.php?ref=472 (2011, the
// last party): CW, SSB, digital; 160-10 m; "Elecraft Users: RS(T) +
// (state/province/country) + rig ID ... non-Users: RS(T) +
// (state/province/country) + power"; "Once per band per mode"; "5 points
// per QSO with Elecraft user, 3 points per QSO with non-user"; "Each US
// state, province, country once per band per mode"; "Total score = total
// QSO points x total mults x power mult" (x1 above 5 W on CW and digital,
// above 10 W on SSB: http://www.elecraft.com/Awards/eqp_2006.htm). The pool's
// users send the rig ID (the rig's model digit and its serial number,
// "23000"), the others their power.
const std::set<std::string> kElecraftUsers = {"K8ZRT", "W9RE", "VE3AAA", "DL2XYZ"};
bool elecraftUser(const Station& s) { return kElecraftUsers.count(s.call) != 0; }
std::string eqpNumber(const Station& s) { return elecraftUser(s) ? "23000" : "100W"; }
Sends eqpSends(const Row& row, const Qso& q) {
  Sends s = spcSends(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Power || m == Meaning::Number || m == Meaning::Member) v = eqpNumber(*q.station);
  s.emplace_back(Meaning::Member, eqpNumber(*q.station));
  return s;
}
std::vector<std::string> eqpReceived(const Row&, const Qso& q) {
  return {report(q), sprintLocation(*q.station), eqpNumber(*q.station)};
}

// ---- 180 Mexico International RTTY Contest ---------------------------------------
// https://www.contestcalendar.com/weeklycontdetails.php?ref=0038d6dd (2026) and
// the 2010 rules https://docest.com/doc/111659/2010-mexico-rtty-international-contest:
// "XE: RST + State, non-XE: RST + Serial No."; "Once per band"; "2 points per
// QSO with same country, 3 points per QSO with different country, 4 points
// per QSO with XE"; "Mexican states and Federal District once per band, DXCC
// countries once per band", "Mexico do not count as DXCC country"; the 2010
// rules take no Cabrillo ("Logs must indicate date, time in UTC, band, calls
// and complete exchanges").
const std::vector<Station> kMexico = {
    {"XE1AAA", "XE", "NA", "06", "10", "DF", "PACO"},   {"XE2BBB", "XE", "NA", "06", "10", "NL", "JUAN"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},     {"XE1CCC", "XE", "NA", "06", "10", "JAL", "LUIS"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},     {"XE3DDD", "XE", "NA", "06", "10", "YUC", "JOSE"},
    {"XE1EEE", "XE", "NA", "06", "10", "DF", "PEPE"},   {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},
    {"XE2FFF", "XE", "NA", "06", "10", "SON", "RAUL"},  {"JA1ABC", "JA", "AS", "25", "45", "", "TARO"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE"},      {"XE1GGG", "XE", "NA", "06", "10", "PUE", "TONO"},
    {"LU1ABC", "LU", "SA", "13", "14", "", "JUAN"},     {"KP4ABC", "KP4", "NA", "08", "11", "", "LUIS"},
};
bool mexican(const Station& s) { return is(s.country, "XE"); }
int mexicoPoints(const Row& row, const Qso& q) {
  if (mexican(*q.station)) return 4;
  return sameCountry(row, *q.station) ? 2 : 3;
}
std::string mexicoState(const Row&, const Qso& q) { return mexican(*q.station) ? q.station->state : ""; }
// A Mexican station's state goes in the exchange box; the serial another
// station sends goes in the serial box, the exchange box keeping the
// country the look-up put there.
Sends mexicoSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial) v = mexicoState(row, q);
  return s;
}
std::string mexicoCountry(const Row&, const Qso& q) { return mexican(*q.station) ? "" : q.station->country; }

// ---- 182 SEANET Contest --------------------------------------------------------------
// https://sefriano.wixsite.com/seanet2014/contest (2014): "Only CW or SSB";
// "80, 40, 20, 15 and 10 meter bands"; "RS(T) report plus serial number
// starting with 001"; "SEANET Stations may contact Rest of the World
// stations and SEANET Stations ... Rest of the World stations may only
// contact SEANET Stations", a SEANET station one "operating from the
// following DXCC entities: 4S, 4W, 8Q, 9M/DX0 (Spratly), 9M2, 9M6/8, 9N, 9V,
// A5, BS7, BV, BV9P, BY, DU, H4, HL/DS, HS/E2, JA, ... VK, ... YB"; the same
// rules of 2013 (http://www25.big.or.jp/~ja1rju/flash_seanet-2013_doc-5.html):
// "All valid QSOs count 1 point per QSO. Note: Only one contact is allowed on
// each band with the same station (not one contact on each mode)"; "SEANET
// Stations claim one multiplier for each DXCC entity worked on each band,
// including those in the SEANET region and in their own country. Rest of the
// World stations can only claim multipliers for DXCC entities within the
// SEANET region"; "Each multiplier counts once on each band (not mode)".
const std::vector<Station> kSeanet = {
    {"9M2AB", "9M2", "AS", "28", "54", "", "ALI"},   {"JA1AAA", "JA", "AS", "25", "45", "", "TARO"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"},  {"DU1AB", "DU", "OC", "27", "50", "", "JUAN"},
    {"HS0ZZ", "HS", "AS", "26", "49", "", "SOM"},    {"YB1AB", "YB", "OC", "28", "51", "", "BUDI"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},  {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE"},
    {"9V1AB", "9V", "AS", "28", "54", "", "TAN"},    {"JA3BBB", "JA", "AS", "25", "45", "", "KEN"},
    {"BV2AB", "BV", "AS", "24", "44", "", "LIN"},    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},
    {"HL1AB", "HL", "AS", "25", "44", "", "KIM"},    {"VU2AB", "VU", "AS", "22", "41", "", "RAJ"},
    {"9M6AB", "9M6", "OC", "28", "54", "", "LEE"},   {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
};
bool seanetStation(const Station& s) {
  static const std::set<std::string> region = {"9M2", "JA", "DU", "HS", "YB", "VK", "9V", "BV", "HL", "VU", "9M6"};
  return region.count(s.country) != 0;
}
const OwnStation kOwn9M2{"9M2XX", "9M2", "", "DX", "", "OJ03", "54", "28", "80"};
bool seanetPair(const Row& row, const Station& s) { return is(row.ownCountry, "9M2") || seanetStation(s); }
std::string seanetCountry(const Row& row, const Qso& q) {
  return is(row.ownCountry, "9M2") || seanetStation(*q.station) ? q.station->country : "";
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
      {.contest = "138", .name = "YO PSK31 from DL", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://070club.groups.io/g/main/message/2413", .year = 2002, .bands = {"80m"}, .modes = {"PSK"},
       .pool = &kRomania, .dupes = Dupes::Once,
       .points = [](const Row&, const Qso& q) { return is(q.station->country, "YO") ? 2 : 1; },
       .mults = {{"county", Scope::Once, yoCounty}, {"country", Scope::Once, country}},
       .countries = Countries::Dxcc, .sends = yoSends, .pointsText = "YO 2, others 1",
       .multsText = "YO counties and DXCC entities once", .markedKinds = {"country"}},
      {.contest = "139", .name = "NA Sprint CW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://ssbsprint.com/rules/", .year = 2017, .bands = {"80m", "40m", "20m"}, .modes = {"CW"},
       .dupes = Dupes::PerBand, .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"place", Scope::Once, sprintMult}}, .countries = Countries::Dxcc, .sends = sprintSends,
       .received = sprintReceived, .pointsText = "1 a QSO",
       .multsText = "states, provinces, NA countries once", .pointsAt = {72, 1}, .markAt = {65, 7}},
      {.contest = "140", .name = "QRP To The Field from home", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.zianet.com/qrp/2003/qttfruls.html", .year = 2000, .bands = {"80m", "40m", "20m"},
       .modes = {"CW"}, .dupes = Dupes::PerBand, .points = [](const Row&, const Qso&) { return 5; },
       .mults = {{"spc", Scope::PerBand, spc}}, .countries = Countries::Dxcc,
       .power = {2, "home x2, field x4 (a location, not a power class)"}, .sends = qttfSends,
       .pointsText = "5 a QSO", .multsText = "S/P/C per band",
       .departs = "the rules change with each year's theme and no current text was found; the program scores the "
                  "worked station's location letter of a later year's exchange (H 1, Y 2, F 3) and holds no "
                  "location factor (home x2, field x4 in 2000, http://www.zianet.com/qrp/2003/qttfruls.html)"},
      {.contest = "143", .name = "070 Club 80m Sprint", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.podxs070.com/contests/80m_sprint_rules09.htm", .year = 2009, .bands = {"80m"},
       .modes = {"PSK"}, .dupes = Dupes::Once, .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"spc", Scope::Once, wveState}, {"country", Scope::Once, country}}, .countries = Countries::Dxcc,
       .sends = spcSends, .pointsText = "1 a QSO",
       .multsText = "states, provinces and DXCC entities once (W and VE count as countries too)"},
      {.contest = "146", .name = "QRP ARCI Top Band mixed", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://qrparci.org/contests/138-topbandsprint?font-size=smaller", .year = 2018, .bands = {"160m"},
       .modes = {"CW", "PH"}, .dupes = Dupes::PerBandAndMode, .points = byContinent(2, 2, 4),
       .mults = {{"spc", Scope::PerMode, spc}}, .countries = Countries::Dxcc,
       .power = {1, "x1 above 5 W CW / 10 W SSB: the power letter A"}, .sends = arciSends,
       .received = arciReceived, .pointsText = "non-member 4 other continent, 2 own continent",
       .multsText = "S/P/C per mode"},
      {.contest = "149", .name = "Oklahoma from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://okdxa.org/web/html/rules10.htm", .year = 2010, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kOklahoma, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneTwoCwThree, .mults = {{"county", Scope::Once, oklahomaMult}}, .countries = Countries::None,
       .sends = locationSends, .received = reportAndLocation, .pointsText = "phone 2, CW and digital 3",
       .multsText = "OK counties once"},
      {.contest = "149", .name = "Oklahoma from Oklahoma", .own = kOwnOK, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://okdxa.org/web/html/rules10.htm", .year = 2010, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kOklahoma, .dupes = Dupes::PerBandAndMode, .points = phoneTwoCwThree,
       .mults = {{"place", Scope::Once, oklahomaMult}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .dx = DxExchange::DX, .pointsText = "phone 2, CW and digital 3",
       .multsText = "states, provinces, OK counties once"},
      {.contest = "147", .name = "6-digit locator on 2 m and 70 cm", .own = kOwnDLLocator, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "http://sp7pki.iq24.pl/podglad_posta.asp?id_komentarza=2328950", .year = 2016,
       .bands = {"144", "432"}, .modes = {"CW"}, .pool = &kLocators, .dupes = Dupes::PerBand, .points = locatorPoints,
       .countries = Countries::None, .sends = locatorSends, .received = locatorReceived,
       .pointsText = "1 a km (truncated) + 1", .multsText = "none (the sum of the points)", .pointsAt = {73, 5},
       .marks = Marks::NotKept},
      {.contest = "151", .name = "RDA from DL", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://rdaward.org/rdac1.htm", .year = 2015, .bands = {"20m", "40m", "80m"}, .modes = {"CW", "PH"},
       .pool = &kRda, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row&, const Qso& q) { return russian(*q.station) ? 10 : 0; },
       .mults = {{"district", Scope::Once, hostPlace}}, .countries = Countries::None, .sends = rdaSends,
       .received = reportAndPlaceOrSerial, .pointsText = "RU 10, others 0", .multsText = "RDA districts once"},
      {.contest = "153", .name = "AGCW QRP as a QRP station", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.qsl.net/yt1dz/contests_files/rules/agcwdl.txt", .year = 1997, .bands = {"80m", "40m", "20m"},
       .modes = {"CW"}, .dupes = Dupes::PerBand, .points = agcwPoints,
       .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::Dxcc, .sends = agcwSends,
       .pointsText = "QRP with QRP or VLP 3, with MP or QRO 2", .multsText = "DXCC countries per band"},
      {.contest = "154", .name = "Russian PSK WW from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.sk3bg.se/contest/rupskwwc.htm", .year = 2003, .bands = {"80m", "40m", "20m", "15m"},
       .modes = {"PSK"}, .pool = &kRussia, .dupes = Dupes::PerBand, .points = continentFiveTen,
       .mults = {{"country", Scope::PerBand, country}, {"oblast", Scope::PerBand, hostPlace}},
       .countries = Countries::Dxcc, .sends = russianSends, .pointsText = "own continent 5, other 10",
       .multsText = "DXCC countries and oblasts per band", .markedKinds = {"oblast"}},
      {.contest = "155", .name = "Russian WW RTTY from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.on4ya.be/?p=26819", .year = 2020, .bands = {"80m", "40m", "20m", "15m"}, .modes = {"RTY"},
       .pool = &kRussia, .dupes = Dupes::PerBand, .points = continentFiveTen,
       .mults = {{"country", Scope::PerBand, country}, {"oblast", Scope::PerBand, hostPlace}},
       .countries = Countries::Dxcc, .sends = russianSends, .pointsText = "own continent 5, other 10",
       .multsText = "DXCC countries and oblasts per band", .markedKinds = {"oblast"}},
      {.contest = "156", .name = "Meteor scatter, scheduled", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.sportscliche.com/wb2fko/s05/rules_s05.html", .year = 2005,
       .bands = {"50", "144", "222", "432"}, .modes = {"CW"}, .works = notNeighbourGrid, .dupes = Dupes::PerBand,
       .points = byBand({{"50", 1}, {"144", 1}, {"222", 3}, {"432", 10}}),
       .mults = {{"grid", Scope::PerBand, grid}}, .countries = Countries::None,
       .pointsText = "scheduled: 50 and 144 1, 222 3, 432 10", .multsText = "grid squares per band"},
      {.contest = "157", .name = "JIDX CW from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://jidx.org/jidxrule-e.html", .year = 2023, .bands = {"160m", "80m", "40m", "20m", "10m"},
       .modes = {"CW"}, .pool = &kJapan, .works = jaPair, .dupes = Dupes::PerBand,
       .points = byBand({{"160m", 4}, {"80m", 2}, {"40m", 1}, {"20m", 1}, {"15m", 1}, {"10m", 2}}),
       .mults = {{"prefecture", Scope::PerBand, jaPrefecture}}, .countries = Countries::None, .sends = jaSends,
       .received = jaReceived, .pointsText = "160 m 4, 80 and 10 m 2, others 1", .multsText = "prefectures per band"},
      {.contest = "157", .name = "JIDX CW from Japan", .own = kOwnJA, .ownCountry = "JA", .ownContinent = "AS",
       .rules = "http://jidx.org/jidxrule-e.html", .year = 2023, .bands = {"160m", "80m", "40m", "20m", "10m"},
       .modes = {"CW"}, .pool = &kJapan, .works = jaPair, .dupes = Dupes::PerBand,
       .points = byBand({{"160m", 4}, {"80m", 2}, {"40m", 1}, {"20m", 1}, {"15m", 1}, {"10m", 2}}),
       .mults = {{"zone", Scope::PerBand, cqZone}, {"country", Scope::PerBand, country}}, .countries = Countries::Dxcc,
       .sends = jaSends, .received = jaReceived, .pointsText = "160 m 4, 80 and 10 m 2, others 1",
       .multsText = "CQ zones and DXCC entities per band", .markedKinds = {"zone"}},
      {.contest = "160", .name = "TARA Grid Dip PSK", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.n2ty.org/seasons/tara_grid_rules.html", .year = 2013, .bands = {"80m", "40m", "20m"},
       .modes = {"PSK"}, .dupes = Dupes::PerBand, .points = fixedPoints1, .mults = {{"grid", Scope::PerBand, grid}},
       .countries = Countries::None, .pointsText = "1 a QSO", .multsText = "grid squares per band"},
      {.contest = "161", .name = "All Asian CW from DL", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://larc.in/2024/09/06/the-65th-all-asian-dx-contest-2024", .year = 2024,
       .bands = {"20m", "40m", "80m", "15m", "10m"}, .modes = {"CW"}, .pool = &kAsia, .dupes = Dupes::PerBand,
       .points = allAsianPoints, .mults = {{"prefix", Scope::PerBand, asianPrefix}}, .countries = Countries::None,
       .sends = ageSends, .pointsText = "with Asia: 160 m 3, 80 and 10 m 2, others 1",
       .multsText = "Asian prefixes per band"},
      {.contest = "163", .name = "Arkansas from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://zinfoserv.com/arkan/qso_party.php", .year = 2007, .bands = {"80m", "40m", "20m", "15m", "10m"},
       .modes = {"CW", "PH", "PSK"}, .pool = &kArkansas, .works = hostOnly, .dupes = Dupes::PerBand,
       .points = arkansasPoints, .mults = {{"county", Scope::Once, arkansasMult}}, .countries = Countries::None,
       .sends = locationSends, .received = reportAndLocation, .pointsText = "PSK 3, CW 2, SSB 1",
       .multsText = "AR counties once"},
      {.contest = "163", .name = "Arkansas from Arkansas", .own = kOwnAR, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://zinfoserv.com/arkan/qso_party.php", .year = 2007, .bands = {"80m", "40m", "20m", "15m", "10m"},
       .modes = {"CW", "PH", "PSK"}, .pool = &kArkansas, .dupes = Dupes::PerBand, .points = arkansasPoints,
       .mults = {{"place", Scope::Once, arkansasMult}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .dx = DxExchange::DX, .pointsText = "PSK 3, CW 2, SSB 1",
       .multsText = "states, provinces, AR counties and DX once"},
      {.contest = "164", .name = "REF from DL", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://concours.r-e-f.org/reglements/actuels/reg_cdfhfdx_en_20250315.pdf", .year = 2025,
       .bands = {"20m", "40m", "80m"}, .modes = {"CW"}, .pool = &kFrance,
       .works = [](const Row&, const Station& s) { return french(s); }, .dupes = Dupes::PerBand, .points = refPoints,
       .mults = {{"department", Scope::PerBand, refDepartment}}, .countries = Countries::None,
       .sends = placeOrSerialSends, .received = reportAndPlaceOrSerial, .dx = DxExchange::Serial,
       .pointsText = "with France 1 own continent, 3 other", .multsText = "departments and overseas prefixes per band"},
      {.contest = "164", .name = "REF from France", .own = kOwnF, .ownCountry = "F", .ownContinent = "EU",
       .rules = "https://concours.r-e-f.org/reglements/actuels/reg_cdfhfdx_en_20250315.pdf", .year = 2025,
       .bands = {"20m", "40m", "80m"}, .modes = {"CW"}, .pool = &kFrance, .dupes = Dupes::PerBand, .points = refPoints,
       .mults = {{"department", Scope::PerBand, refDepartment}, {"country", Scope::PerBand, refCountry}},
       .countries = Countries::Dxcc, .sends = placeOrSerialSends, .received = reportAndPlaceOrSerial,
       .dx = DxExchange::Serial, .pointsText = "French 6 own continent, 15 other; others 1 and 2",
       .multsText = "departments, overseas prefixes, DXCC countries per band"},
      {.contest = "165", .name = "UK DX RTTY from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.contestcalendar.com/contestdetails.php?ref=234", .year = 2012,
       .bands = {"80m", "40m", "20m", "15m"}, .modes = {"RTY"}, .pool = &kUk, .dupes = Dupes::PerBand,
       .points = ukPoints, .mults = {{"country", Scope::PerBand, country}, {"area", Scope::PerBand, ukArea}},
       .countries = Countries::Dxcc, .sends = placeOrSerialSends, .received = reportAndPlaceOrSerial,
       .dx = DxExchange::Serial, .pointsText = "UK 5, own country 1, own continent 2, other 3",
       .multsText = "DXCC countries and UK areas per band", .markedKinds = {"country"}},
      {.contest = "165", .name = "UK DX RTTY from G", .own = kOwnG, .ownCountry = "G", .ownContinent = "EU",
       .rules = "https://www.contestcalendar.com/contestdetails.php?ref=234", .year = 2012,
       .bands = {"80m", "40m", "20m", "15m"}, .modes = {"RTY"}, .pool = &kUk, .dupes = Dupes::PerBand,
       .points = ukPoints, .mults = {{"country", Scope::PerBand, country}, {"area", Scope::PerBand, ukArea}},
       .countries = Countries::Dxcc, .sends = placeOrSerialSends, .received = reportAndPlaceOrSerial,
       .dx = DxExchange::Serial, .pointsText = "own country 1, own continent 2, other 3",
       .multsText = "DXCC countries and UK areas per band", .markedKinds = {"country"}},
      {.contest = "168", .name = "Mid-Atlantic from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://contestcalendar.com/contestdetails.php?ref=16", .year = 2007, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kMidAtlantic, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row&, const Qso& q) { return phone(q.mode) ? 1 : 2; },
       .mults = {{"county", Scope::Once, maMult}}, .countries = Countries::None, .sends = maSends,
       .received = maReceived, .pointsText = "phone 1, CW and digital 2 (mobile 3)", .multsText = "MA counties once"},
      {.contest = "168", .name = "Mid-Atlantic from Pennsylvania", .own = kOwnMidAtlantic, .ownCountry = "W",
       .ownContinent = "NA", .rules = "https://contestcalendar.com/contestdetails.php?ref=16", .year = 2007,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kMidAtlantic, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row&, const Qso& q) { return phone(q.mode) ? 1 : 2; },
       .mults = {{"place", Scope::Once, maMult}}, .countries = Countries::None, .sends = maSends,
       .received = maReceived, .dx = DxExchange::DX, .pointsText = "phone 1, CW and digital 2 (mobile 3)",
       .multsText = "states, provinces, MA counties once, one DX"},
      {.contest = "169", .name = "CIS DX from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://contestcalendar.com/contestdetails.php?ref=197", .year = 2004,
       .bands = {"80m", "40m", "20m", "15m"}, .modes = {"CW"}, .pool = &kCis, .dupes = Dupes::PerBand,
       .points = cisPoints, .mults = {{"country", Scope::PerBand, country}, {"area", Scope::PerBand, hostPlace}},
       .countries = Countries::Dxcc, .sends = placeOrSerialSends, .received = reportAndPlaceOrSerial,
       .dx = DxExchange::Serial, .pointsText = "CIS 5, own country 1, own continent 2, other 3",
       .multsText = "DXCC countries and CIS areas per band"},
      {.contest = "169", .name = "CIS DX from Russia", .own = kOwnUA, .ownCountry = "UA", .ownContinent = "EU",
       .rules = "https://contestcalendar.com/contestdetails.php?ref=197", .year = 2004,
       .bands = {"80m", "40m", "20m", "15m"}, .modes = {"CW"}, .pool = &kCis, .dupes = Dupes::PerBand,
       .points = cisPoints, .mults = {{"country", Scope::PerBand, country}, {"area", Scope::PerBand, hostPlace}},
       .countries = Countries::Dxcc, .sends = placeOrSerialSends, .received = reportAndPlaceOrSerial,
       .dx = DxExchange::Serial, .pointsText = "own country 1, own continent 2, other 3",
       .multsText = "DXCC countries and CIS areas per band"},
      {.contest = "171", .name = "FISTS Coast to Coast", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.eham.net/ehamforum/smf/index.php?topic=8429.0", .year = 2007,
       .bands = {"80m", "40m", "20m", "15m", "10m"}, .modes = {"CW"}, .pool = &kFistsClubs, .dupes = Dupes::PerBand,
       .points = fixedPoints1, .mults = {{"club", Scope::Once, [](const Row&, const Qso& q) { return std::string(q.station->call); }}},
       .countries = Countries::None, .sends = fistsSends, .pointsText = "1 a club QSO a band",
       .multsText = "clubs once",
       .departs = "the program knows a FISTS club only from the FISTS member list (fistsmem.dat), which cannot be "
                  "shipped; without it no club QSO scores and only the log's first QSO carries a point and the "
                  "multiplier (http://www.eham.net/ehamforum/smf/index.php?topic=8429.0, 2007)"},
      {.contest = "172", .name = "KCJ Top Band from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.on4ya.be/kcj-topband-contest-cw-160/", .year = 2023, .bands = {"160m"}, .modes = {"CW"},
       .pool = &kKcj, .dupes = Dupes::Once, .points = kcjPoints,
       .mults = {{"prefecture", Scope::Once, jaPrefecture}}, .countries = Countries::None, .sends = jaSends,
       .received = jaReceived, .pointsText = "with JA 2, others 1", .multsText = "JA prefectures and districts"},
      {.contest = "172", .name = "KCJ Top Band from Japan", .own = kOwnJAKcj, .ownCountry = "JA", .ownContinent = "AS",
       .rules = "http://www.on4ya.be/kcj-topband-contest-cw-160/", .year = 2023, .bands = {"160m"}, .modes = {"CW"},
       .pool = &kKcj, .dupes = Dupes::Once, .points = kcjPoints,
       .mults = {{"prefecture", Scope::Once, jaPrefecture}, {"zone", Scope::Once, kcjZone}},
       .countries = Countries::None, .sends = jaSends, .received = jaReceived, .pointsText = "with JA 1, with DX 2",
       .multsText = "JA prefectures and districts, CQ zones"},
      {.contest = "176", .name = "AP Sprint CW from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://jsfc.org/apsprint/aprulej.txt", .year = 2024, .bands = {"20m", "15m"}, .modes = {"CW"},
       .pool = &kAsiaPacific, .dupes = Dupes::PerBand, .points = apPoints,
       .mults = {{"prefix", Scope::Once, apPrefix}}, .countries = Countries::None, .received = reportAndSerial,
       .pointsText = "1 a QSO with the Asia-Pacific region", .multsText = "WPX prefixes once"},
      {.contest = "176", .name = "AP Sprint CW from Japan", .own = kOwnJA, .ownCountry = "JA", .ownContinent = "AS",
       .rules = "http://jsfc.org/apsprint/aprulej.txt", .year = 2024, .bands = {"20m", "15m"}, .modes = {"CW"},
       .pool = &kAsiaPacific, .dupes = Dupes::PerBand, .points = apPoints,
       .mults = {{"prefix", Scope::Once, apPrefix}}, .countries = Countries::None, .received = reportAndSerial,
       .pointsText = "1 a QSO", .multsText = "WPX prefixes once"},
      {.contest = "178", .name = "Elecraft QSO Party", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.hornucopia.com/contestcal/contestdetails.php?ref=472", .year = 2011,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row&, const Qso& q) { return elecraftUser(*q.station) ? 5 : 3; },
       .mults = {{"spc", Scope::PerBandAndMode, spc}}, .countries = Countries::Dxcc,
       .power = {1, "x1 above 5 W CW / 10 W SSB: the power letter A"}, .sends = eqpSends, .received = eqpReceived,
       .pointsText = "Elecraft user 5, others 3", .multsText = "S/P/C per band and mode"},
      {.contest = "180", .name = "Mexico RTTY from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.contestcalendar.com/weeklycontdetails.php?ref=0038d6dd", .year = 2026,
       .bands = {"80m", "40m", "20m", "15m"}, .modes = {"RTY"}, .pool = &kMexico, .dupes = Dupes::PerBand,
       .points = mexicoPoints, .mults = {{"state", Scope::PerBand, mexicoState}, {"country", Scope::PerBand, mexicoCountry}},
       .countries = Countries::Dxcc, .sends = mexicoSends, .dx = DxExchange::Serial,
       .pointsText = "XE 4, own country 2, other 3", .multsText = "Mexican states and DXCC countries per band"},
      {.contest = "182", .name = "SEANET from W1", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://sefriano.wixsite.com/seanet2014/contest", .year = 2014, .bands = {"80m", "40m", "20m", "15m"},
       .modes = {"CW", "PH"}, .pool = &kSeanet, .works = seanetPair, .dupes = Dupes::PerBand, .points = fixedPoints1,
       .mults = {{"country", Scope::PerBand, seanetCountry}}, .countries = Countries::Dxcc, .received = reportAndSerial,
       .pointsText = "1 a QSO", .multsText = "SEANET DXCC entities per band"},
      {.contest = "182", .name = "SEANET from 9M2", .own = kOwn9M2, .ownCountry = "9M2", .ownContinent = "AS",
       .rules = "https://sefriano.wixsite.com/seanet2014/contest", .year = 2014, .bands = {"80m", "40m", "20m", "15m"},
       .modes = {"CW", "PH"}, .pool = &kSeanet, .works = seanetPair, .dupes = Dupes::PerBand, .points = fixedPoints1,
       .mults = {{"country", Scope::PerBand, seanetCountry}}, .countries = Countries::Dxcc, .received = reportAndSerial,
       .pointsText = "1 a QSO", .multsText = "DXCC entities per band"},
  };
}

}  // namespace tov::testing::rules
