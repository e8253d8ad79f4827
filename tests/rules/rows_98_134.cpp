// The rules table's rows of contests 98 to 134, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

namespace {

const std::vector<std::string> kHf = {"80m", "40m", "20m", "15m", "10m"};

const OwnStation kOwnKY{"KY4ABC", "W", "KY", "KY", "JEF", "EM78", "08", "04", "71"};

int onePoint(const Row&, const Qso&) { return 1; }
int threePoints(const Row&, const Qso&) { return 3; }

// The received items of a line that holds the report and the serial, or the
// report, the serial and the station's district (its county field) where it
// sends one.
// The report and the district of a host station, the report and the serial
// of any other.
std::vector<std::string> reportAndDistrictOrSerial(const Row&, const Qso& q) {
  if (*q.station->county) return {report(q), q.station->county};
  return {report(q), std::to_string(q.serial)};
}
std::vector<std::string> reportSerialAndDistrict(const Row&, const Qso& q) {
  std::vector<std::string> items = {report(q), std::to_string(q.serial)};
  if (*q.station->county) items.emplace_back(q.station->county);
  return items;
}

// What a station sends where a host station sends its district (its county
// field) after the report and the others their serial: the standard
// exchange, the district in every box that takes a place or a number.
// A station without a district sends no place: the box that takes one
// keeps what the look-up put there.
Sends districtOrSerialSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string district = q.station->county;
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = district;
    else if (m == Meaning::PlaceOrSerial && !district.empty()) v = district;
  if (!district.empty()) s.emplace_back(Meaning::County, district);
  return s;
}

// A W/VE station's state or province, any other station's DXCC country:
// the "state/province/country" of the QRP contests.
std::string spc(const Station& s) { return s.wve() ? s.state : s.country; }
// As a multiplier: a state or province is no country, whatever its letters
// (Ontario's ON is not Belgium's).
std::string spcKey(const Station& s) { return (s.wve() ? "state " : "country ") + spc(s); }
// The same, sent, with the power of a non-member ("5W"): a W/VE station's
// state or province in every box that takes a place; a DX station's
// country is what the look-up fills in, and the operator keeps it.
Sends spcAndPowerSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s) {
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = q.station->wve() ? q.station->state : "";
    if (m == Meaning::Power) v = "5W";
  }
  s.emplace_back(Meaning::Member, "5W");
  return s;
}
std::string spcMult(const Row&, const Qso& q) { return spcKey(*q.station); }

// ---- 98 Portugal Day Contest, a station outside Portugal -----------------------
// http://www.on4ya.be/?page_id=23677&view=topic&id=95&part=1 (the 2019
// rules; the 2025 summary at
// https://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/portugalday
// the same): "SSB, CW or Mixed"; "Contact between DX and Portuguese
// Stations are worth 10 points (DX/CT scores 10 points ...)", "Contact
// between DX stations in the same Continent and Country are worth 1 point",
// "Contact between DX stations from different Continents are worth 2
// points"; the multipliers "Each District (Portugal)", "Each DXCC country";
// "Each Contact with Portuguese District ... are worth 5 points", "Each
// contact with a different DXCC country are worth 1 point", "Each
// multiplier is counted only once by Band regardless of the Mode"; "Total
// contact points from all bands multiplied by the total Multiplier points";
// the 2025 summary: "jede Station einmal pro Band und Mode". Portuguese
// stations send RST and their district, the others RST and a serial.
const std::vector<Station> kPortugal = {
    {"CT1AAA", "CT", "EU", "14", "37", "", "RUI", "", "IM58", "LIS"},
    {"CT1BBB", "CT", "EU", "14", "37", "", "ZE", "", "IN51", "POR"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"CT2CCC", "CT", "EU", "14", "37", "", "LUIS", "", "IM57", "FAR"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI", "", "JN11"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"CT1DDD", "CT", "EU", "14", "37", "", "ANA", "", "IM58", "LIS"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC", "", "JO20"},
    {"CT7EEE", "CT", "EU", "14", "37", "", "NUNO", "", "IN61", "BRA"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO", "", "PM95"},
    {"CT1FFF", "CT", "EU", "14", "37", "", "PAULO", "", "IN51", "POR"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"CN8ABC", "CN", "AF", "33", "37", "", "AHMED", "", "IM63"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"},
};
// A district is worth five multiplier points, a country one: the district
// is counted as five kinds, so that the multipliers are the points.
const std::vector<Mult> kPortugalMults = {
    {"district", Scope::PerBand, [](const Row&, const Qso& q) { return std::string(q.station->county); }},
    {"district-2", Scope::PerBand, [](const Row&, const Qso& q) { return std::string(q.station->county); }},
    {"district-3", Scope::PerBand, [](const Row&, const Qso& q) { return std::string(q.station->county); }},
    {"district-4", Scope::PerBand, [](const Row&, const Qso& q) { return std::string(q.station->county); }},
    {"district-5", Scope::PerBand, [](const Row&, const Qso& q) { return std::string(q.station->county); }},
    {"country", Scope::PerBand,
     [](const Row&, const Qso& q) { return std::string(*q.station->county ? "" : q.station->country); }},
};
int portugalPoints(const Row& row, const Qso& q) {
  if (*q.station->county) return 10;
  return sameContinent(row, *q.station) ? 1 : 2;
}

// ---- 100 Michigan QRP CW contests ------------------------------------------------
// https://www.qsl.net/yt1dz/contests_files/htmlrules/miqrp.html (2000; the
// 1994 text, http://ftp.core.ring.gr.jp/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/tarfile_extract_rjq0jsoo/usr/local/clx/exec/command/show/contest_data/mi-qrp.txt,
// "the number of states/provinces/countries worked per band"): "Stations
// may be worked once per band for QSO points. All member contacts are 5
// points. Non member contacts in W & VE are 2 points. Non member contacts
// outside W & VE are 4 points. Multiply total QSO Points, on all bands, by
// the total number of States/Provinces/Countries worked on all bands ... U.S.
// & Canada do not count as countries"; the exchange "RST, QTH
// (State/Province/Country) and MI-QRP Membership Number (non-members send
// power-output)"; the bonus only for home-brew gear (none here). The
// stations of the pool are no members.
int miQrpPoints(const Row&, const Qso& q) { return q.station->wve() ? 2 : 4; }

// ---- 101 and 103 QRP ARCI contests -----------------------------------------------
// 101: https://www.contestcalendar.com/contestdetails.php?ref=69 (the
// Summer Homebrew Sprint, 2024, one of the contests of 101; its rules
// http://qrparci.org/contest/summer-homebrew-sprint-2020): "Work stations:
// Once per band"; "5 points per QSO with ARCI member", "4 points per
// non-member QSO with different continent", "2 points per non-member QSO
// with same continent"; the multipliers "States, once per band", "VE
// Provinces, once per band", "Countries, once per band"; "Power Mult:
// >5W=x1, 1-5W=x7, ..."; "Total score = (total QSO points x (state mults +
// province mults + country mults) x power mult) + bonus points" (no bonus
// here). 103: the Spring QSO Party's rules,
// http://210.146.64.7/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/tarfile_extract_hek8qgct/usr/local/clx/exec/command/show/contest_data/arci-sp.txt
// (1994, no newer found): "work stations once per band"; "five points for
// QSO with ARCI members. Others count two points for same continent and
// four points for different continent"; "multiply QSO points by
// states/provinces/DXCC contries worked per band and by power multiplier
// (more than 5 W output x 1, 1-5 W output x 7, 0-1 W output x 10)". The
// exchange RST, state/province/country and the member number or, from a
// non-member, the power. The own station runs more than 5 W (x1).
int arciPoints(const Row& row, const Qso& q) { return sameContinent(row, *q.station) ? 2 : 4; }

// ---- 107 SMIRK 6-Meter QSO Party ---------------------------------------------------
// http://www.smirk.org/contestrules.html (2018): "All contacts must be
// made on the 50MHz (6 meter) band"; "Exchange is Grid Square and SMIRK
// Number for operators who hold SMIRK membership. For non-SMIRK members,
// Grid Square only"; "one point for contacts with stations not having a
// SMIRK number and two points for stations having a SMIRK number. The
// number of different Grid Squares is used as a multiplier". The stations
// of the pool are no members.

// ---- 110 IARU Region 1 160-Meter Contest -----------------------------------------
// http://lists.contesting.com/pipermail/cq-contest/1997-November/011336.html
// (1997; the 1996 rules,
// http://lists.contesting.com/pipermail/topband/1996-November/011989.html,
// the same list): "one point for each complete contest-QSO"; "One (1)
// multiplier for each different DISTRICT CODE, One (1) multiplier for each
// DXCC/WAE country"; "The sum of QSO Points times the sum of multipliers";
// everyone works everyone on 160 m, each station sending RST, a serial or
// its district code. The district a station sends is in its `state` field.
const std::vector<Station> kRegion1 = {
    {"DL1AAA", "DL", "EU", "14", "28", "B01", ""},  {"DK2BB", "DL", "EU", "14", "28", "P40", ""},
    {"G4ABC", "G", "EU", "14", "27", "KT", ""},     {"GM4ABC", "GM", "EU", "14", "27", "HI", ""},
    {"GM3ZET", "GM", "EU", "14", "27", "SH", "", "", "", "", "GM/S"},
    {"F5XYZ", "F", "EU", "14", "27", "75", ""},     {"I2ABC", "I", "EU", "15", "28", "MI", ""},
    {"IT9ABC", "I", "EU", "15", "28", "PA", "", "", "", "", "IT9"},
    {"IT9XYZ", "I", "EU", "15", "28", "CT", "", "", "", "", "IT9"},
    {"TA1ABC", "TA", "EU", "20", "39", "IST", "", "", "", "", "TA1"},
    {"TA2ABC", "TA", "AS", "20", "39", "ANK", ""},  {"OE1ABC", "OE", "EU", "15", "28", "W", ""},
    {"4U1VIC", "OE", "EU", "15", "28", "W", "", "", "", "", "4U1V"},
    {"PA3ABC", "PA", "EU", "14", "27", "NH", ""},   {"ON4ABC", "ON", "EU", "14", "27", "AN", ""},
    {"OK1AB", "OK", "EU", "15", "28", "APH", ""},   {"OM3AB", "OM", "EU", "15", "28", "BA", ""},
    {"SP3AB", "SP", "EU", "15", "28", "P", ""},     {"HA5AB", "HA", "EU", "15", "28", "BP", ""},
    {"9A2AB", "9A", "EU", "15", "28", "ZG", ""},    {"S51AB", "S5", "EU", "15", "28", "LJ", ""},
    {"YU1AB", "YU", "EU", "15", "28", "BG", ""},    {"LY2AB", "LY", "EU", "15", "29", "VI", ""},
    {"SM5AB", "SM", "EU", "14", "18", "AB", ""},    {"OH2AB", "OH", "EU", "15", "18", "UU", ""},
    {"LA9ABC", "LA", "EU", "14", "18", "OS", ""},   {"OZ1AB", "OZ", "EU", "14", "18", "HS", ""},
    {"EA3AB", "EA", "EU", "14", "37", "B", ""},     {"CT1ABC", "CT", "EU", "14", "37", "LX", ""},
    {"UA3AB", "UA", "EU", "16", "29", "MA", ""},    {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"W1XX", "W", "NA", "05", "08", "MA", ""},      {"K8ZRT", "W", "NA", "04", "08", "OH", ""},
    {"W9RE", "W", "NA", "04", "08", "IN", ""},      {"VE3AAA", "VE", "NA", "04", "04", "ON", ""},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", ""},   {"JA1ABC", "JA", "AS", "25", "45", "10", ""},
    {"VK2ABC", "VK", "OC", "30", "59", "NSW", ""},  {"ZS6ABC", "ZS", "AF", "38", "57", "GP", ""},
    {"PY2AB", "PY", "SA", "11", "15", "SP", ""},    {"LU1AB", "LU", "SA", "13", "14", "C", ""},
};
Sends region1Sends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::Number) v = q.station->state;
  return s;
}
std::string region1District(const Row&, const Qso& q) { return q.station->state; }

// ---- 111 Washington Salmon Run, a station outside Washington --------------------
// https://salmonrun.wwdxc.org/rules/ (2022): "Stations outside Washington
// state work only Washington state stations for QSO Points and County
// Multiplier credit"; "Contest Modes: Phone and CW"; "Washington state
// stations: RS(T) and County". The points, as the rules of 2007
// (http://www.wwdxc.org/salmon-run-rules/) and 2000 give them and the 2022
// page leaves unchanged: "2 points for Phone", "4 points for CW"; "The
// same station may be worked for QSO points on each band on Phone, CW".
// The multipliers (http://www.wwdxc.org/2018/07/19/salmon-run-multipliers/,
// 2018): for non-Washington stations "Washington counties (39 total)",
// "Each multiplier may be counted ONLY ONCE regardless of mode or band".
const std::vector<Station> kWashington = {
    {"K7AAA", "W", "NA", "03", "06", "WA", "", "WWA", "CN87", "KING"},
    {"W7BBB", "W", "NA", "03", "06", "WA", "", "WWA", "CN87", "PIER"},
    {"N7CCC", "W", "NA", "03", "06", "WA", "", "EWA", "DN17", "SPOK"},
    {"K7DDD", "W", "NA", "03", "06", "WA", "", "WWA", "CN88", "SNOH"},
    {"W7EEE", "W", "NA", "03", "06", "WA", "", "WWA", "CN85", "CLAR"},
    {"N7FFF", "W", "NA", "03", "06", "WA", "", "EWA", "DN06", "YAKI"},
    {"K7GGG", "W", "NA", "03", "06", "WA", "", "WWA", "CN87", "KING"},
    {"W7HHH", "W", "NA", "03", "06", "WA", "", "WWA", "CN97", "KITT"},
    {"N7III", "W", "NA", "03", "06", "WA", "", "EWA", "DN06", "BENT"},
    {"K7JJJ", "W", "NA", "03", "06", "WA", "", "WWA", "CN86", "THUR"},
    {"W7KKK", "W", "NA", "03", "06", "WA", "", "WWA", "CN88", "WHAT"},
    {"N7LLL", "W", "NA", "03", "06", "WA", "", "WWA", "CN87", "PIER"},
};

// ---- 114 UBA DX Contest, a station outside Belgium -----------------------------------
// https://www.uba.be/en/hf/contest-rules/uba-dx-contest-rules (2023; the
// older text, http://ftp.core.ring.gr.jp/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/tarfile_extract_rjq0jsoo/usr/local/clx/exec/command/show/contest_data/uba.txt,
// the same shape): "each QSO with a Belgian station counts 10 points",
// "each QSO with another EC member station ... counts 3 points", "QSO's
// with any other station outside the EC counts 1 point"; the multipliers
// "per band": "all Belgian provinces", "all Belgian prefixes e.g. ON4, ON5
// ...", "the following DXCC countries from the European Community"; "total
// QSO points (from all bands) times the total number of multiplier points";
// the exchange "RS(T) + serial number", Belgian stations adding their
// province. The European Union of the 2023 rules: the 27 member states with
// their DXCC parts (the United Kingdom gone since 2020). The Belgian
// station's province is its county field.
const std::set<std::string> kEuropeanUnion = {
    "CT", "CU", "CT3", "DL", "EA", "EA6", "EA8", "EA9", "EI", "ES", "F", "FG", "FM", "FY", "FR", "HA", "I", "IS",
    "LX", "LY", "LZ", "OE", "OH", "OH0", "OJ0", "OK", "OM", "ON", "OZ", "PA", "S5", "SM", "SP", "SV", "SV5", "SV9",
    "SY", "TK", "YL", "YO", "5B", "9A", "9H"};
const std::vector<Station> kBelgium = {
    {"ON4AAA", "ON", "EU", "14", "27", "", "LUC", "", "JO20", "AN"},
    {"ON5BBB", "ON", "EU", "14", "27", "", "JAN", "", "JO21", "LB"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"OT6CCC", "ON", "EU", "14", "27", "", "PIET", "", "JO10", "WV"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"ON4DDD", "ON", "EU", "14", "27", "", "MARC", "", "JO20", "LG"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI", "", "JN11"},
    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA", "", "JO59"},
    {"ON7EEE", "ON", "EU", "14", "27", "", "ERIK", "", "JO10", "AN"},
    {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE", "", "IM58"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN", "", "JO70"},
    {"MI0ABC", "GI", "EU", "14", "27", "", "SEAN", "", "IO64"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO", "", "PM95"},
    {"IT9ABC", "I", "EU", "15", "28", "", "SALVO", "", "JM77", "", "IT9"},
};
bool belgian(const Station& s) { return is(s.country, "ON"); }
int ubaDxPoints(const Row&, const Qso& q) {
  if (belgian(*q.station)) return 10;
  return kEuropeanUnion.count(q.station->country) ? 3 : 1;
}
std::string ubaProvince(const Row&, const Qso& q) { return belgian(*q.station) ? q.station->county : ""; }
std::string ubaPrefix(const Row&, const Qso& q) { return belgian(*q.station) ? wpxPrefix(q.station->call) : ""; }
std::string ubaCountry(const Row&, const Qso& q) {
  return !belgian(*q.station) && kEuropeanUnion.count(q.station->country) ? q.station->country : "";
}
std::vector<std::string> ubaDxReceived(const Row&, const Qso& q) {
  return {report(q), std::to_string(q.serial), belgian(*q.station) ? q.station->county : "--"};
}

// ---- 115 UBA Spring Contest, a station outside Belgium ----------------------------
// https://uba.be/en/hf/contest-rules/spring-contest-dst (2024): the 80 m CW
// part; "3 points for each contact"; "Each section of the UBA (group of 3
// characters), sent by the ON stations member of the UBA", "The 3
// characters group XXX, sent by ON stations NOT member of the UBA";
// "Foreign stations: Only contacts with ON stations are valid"; "ON
// Stations: Report = RS(T) + QSO serial number starting with 001 + UBA
// section or XXX"; "Total of QSO points x Total of MULTIPLIERS". A part is
// one band and one mode, so a station once. The section is the county field.
std::vector<Station> springStations() {
  static const char* const sections[] = {"DST", "OSB", "LGE", "MCL", "ANT", "XXX", "BRC", "GNT", "DST", "TLS",
                                         "XXX", "KTK", "ODE", "LIR", "BTS", "OSB", "NOK", "WLD", "HSL", "RST"};
  static std::vector<std::string> calls;
  std::vector<Station> out;
  if (calls.empty())
    for (int i = 0; i < 44; ++i) {
      const char third = static_cast<char>('A' + i % 26), second = static_cast<char>('A' + i / 26);
      calls.push_back(std::string(i % 3 == 0 ? "ON4" : i % 3 == 1 ? "ON5" : "OT7") + "A" + second + third);
    }
  for (std::size_t i = 0; i < calls.size(); ++i)
    out.push_back({calls[i].c_str(), "ON", "EU", "14", "27", "", "", "", "JO20", sections[i % 20]});
  return out;
}
const std::vector<Station> kSpring = springStations();

// ---- 120 CCCC PSK31 Contest ---------------------------------------------------------------
// https://www.qsl.net/yt1dz/contests_files/rules/psk.txt (2000, no later
// rules found): "Modes: PSK31 (BPSK, QPSK) ONLY"; "RST + QSO number";
// "QSO with own country, 5 points. QSO with other countries in own continent
// 10 points. QSO with other continents 15 points. Same station can be worked
// once on each band"; "Each DXCC country on each band, including first
// contact with Australia, Canada, Japan and USA. Additionally, each call
// area in VK, VE, JA and W will count as one (1) multiplier on each band";
// "Sum of QSO points x sum of multipliers". Its "each call area will count
// as separate country" under the points is read with the DXCC list: a W
// station working another W area is in its own country.
std::string callArea(const Row&, const Qso& q) {
  const std::string c = q.station->country;
  if (c != "W" && c != "VE" && c != "JA" && c != "VK") return "";
  const std::string p = wpxPrefix(q.station->call);
  return c + p.substr(p.size() - 1);
}

// ---- 121 070 Club Three Day Weekend ------------------------------------------------
// https://www.podxs070.com/o7o-club-sponsored-contests/three-day-weekend
// (2024): "Members send 070 Club Number. Non-members send 0000"; "Work each
// station once/band. All contacts must be 2-way PSK31"; "Each contact
// counts one (1) QSO point"; "Multipliers are the number of unique 070 club
// numbers worked (including 0000), counted once (not per band)"; "(Total
// QSO Points) x (Total Different 070 numbers) + (Total Bonus Points)" (no
// bonus station here).
const std::map<std::string, std::string> k070Numbers = {
    {"K1ABC", "2844"}, {"K8ZRT", "716"}, {"W9RE", "919"}, {"PA3ABC", "1203"},
    {"K5ZD", "2566"},  {"VE3AAA", "483"}, {"DL2XYZ", "1520"}, {"W6YX", "10"},
};
std::string number070(const Station& s) {
  const auto at = k070Numbers.find(s.call);
  return at == k070Numbers.end() ? "0000" : at->second;
}
// The exchange of the 2024 rules is the number ("K9DWR de K5SP 483"); the
// entry line asks the name too, which the station gives.
Sends sends070(const Row&, const Qso& q) {
  const std::string n = number070(*q.station);
  return {{Meaning::Report, report(q)}, {Meaning::Name, q.station->name}, {Meaning::Member, n},
          {Meaning::Text, n}, {Meaning::Number, n}};
}
std::string mult070(const Row&, const Qso& q) { return number070(*q.station); }

// ---- 125 070 Club PSKFEST and Firecracker Sprint ---------------------------------------
// http://mysite.verizon.net/jbudzowski/pskfest_rules.htm (2008): the
// exchange "Call sign, signal report and state/province/country (SPC)";
// "Work each station once/band. All contacts must be 2-way PSK31"; "Each
// contact counts one (1) QSO point"; "Each different
// state/province/country (SPC) worked. Use current ARRL DXCC list"; "First
// U.S. station worked counts as two (2) multipliers (country and state).
// First VE station worked counts as two (2) multipliers (country and
// province)"; "(Total QSO Points) x (Total Different SPC's)".
std::string spcState(const Row&, const Qso& q) { return q.station->wve() ? q.station->state : ""; }
std::string spcCountry(const Row&, const Qso& q) { return q.station->country; }

// ---- 126 New England QSO Party, a New England station -------------------------------
// https://neqp.org/faq (2024): a New England station counts the states,
// the provinces and "Countries ... do not include the USA and Canada", each
// "Just once for each multiplier, not per band or mode"; a CW QSO counts 2
// points, a phone QSO 1; a station once per band and mode; a station
// outside the US and Canada sends "DX".
const std::vector<Station> kNewEngland = {
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE", "IN", "EN70"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "RAND", "STX", "EL29"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"ON4ABC", "ON", "EU", "14", "27", "", "LUC", "", "JO20"},
    {"W6YX", "W", "NA", "03", "06", "CA", "ERIC", "SCV", "CM87"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"N4CCC", "W", "NA", "04", "08", "KY", "CARL", "KY", "EM78"},
    {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE", "", "IM58"},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE", "BC", "CN89"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN", "", "JO70"},
    {"W4BBB", "W", "NA", "05", "08", "FL", "BILL", "NFL", "EM90"},
    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA", "", "JO59"},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", "GUY", "QC", "FN35"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"},
    {"W3LPL", "W", "NA", "05", "08", "MD", "FRANK", "MDC", "FM19"},
    {"GM4ABC", "GM", "EU", "14", "27", "", "ANGUS", "", "IO85"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"JA1ABC", "JA", "AS", "25", "45", "", "TARO", "", "PM95"},
    {"PY2AB", "PY", "SA", "11", "15", "", "JOAO", "", "GG66"},
};
std::string newEnglandMult(const Row&, const Qso& q) {
  return q.station->wve() ? "place " + std::string(q.station->state) : "country " + std::string(q.station->country);
}

// ---- 112 RSGB Commonwealth Contest -------------------------------------------------------
// http://www.sk3bg.se/contest/commw.htm (2002): Commonwealth stations work
// each other, not their own call area; 5 points a QSO and a bonus of 20 for
// each of the first three QSOs with each Commonwealth call area on each
// band; no multipliers; the exchange RST and a serial.
const OwnStation kOwnG{"G3ABC", "G", "", "DX", "", "IO91", "27", "14", "71"};
const std::vector<Station> kCommonwealth = {
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"},  {"VK2ABC", "VK", "OC", "30", "59", "", "BRUCE"},
    {"ZL1ABC", "ZL", "OC", "32", "60", "", "KIWI"},   {"ZS6ABC", "ZS", "AF", "38", "57", "", "PIET"},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE"},  {"VP9ABC", "VP9", "NA", "05", "11", "", "TOM"},
    {"VU2ABC", "VU", "AS", "22", "41", "", "RAJ"},    {"9H1ABC", "9H", "EU", "15", "28", "", "JOE"},
    {"VK4XYZ", "VK", "OC", "30", "55", "", "ROD"},    {"5B4ABC", "5B", "AS", "20", "39", "", "ANDY"},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", "GUY"},  {"ZL2XYZ", "ZL", "OC", "32", "60", "", "IAN"},
    {"9M2ABC", "9M2", "AS", "28", "54", "", "ALI"},   {"VE6RRR", "VE", "NA", "04", "02", "AB", "ROY"},
};

// ---- 113 Ohio QSO Party, a station outside Ohio -------------------------------------------
// https://www.ohqp.org/index.php/rules/ (the current page): "Non-Ohio
// stations may work only Ohio stations"; "CW and SSB on 160, 80, 40, 20, 15,
// and 10 meters. Stations may be worked once per mode on each band". Its
// scoring part was not in the copies read; the rules of 2000
// (https://www.qsl.net/yt1dz/contests_files/htmlrules/qsooh.html): "Ohio
// stations exchange RST, serial number, and county. Outside Ohio, exchange
// RST, serial number, and state or province"; "2 points per CW QSO and 1
// point per phone QSO"; "Outside of Ohio multipliers are 88 Ohio counties.
// Multipliers are counted once per mode"; "If power is l00 watts or less
// multiply by 2" (the own station here runs more: no factor).
const OwnStation kOwnWHigh{"W1AW", "W", "MA", "EMA", "MIDD", "FN42ht", "08", "05", "62", "B"};
const std::vector<Station> kOhio = {
    {"K8AAA", "W", "NA", "04", "08", "OH", "", "OH", "EN80", "FRAN"},
    {"W8BBB", "W", "NA", "04", "08", "OH", "", "OH", "EN91", "CUYA"},
    {"N8CCC", "W", "NA", "04", "08", "OH", "", "OH", "EM79", "HAMI"},
    {"K8DDD", "W", "NA", "04", "08", "OH", "", "OH", "EN91", "SUMM"},
    {"W8EEE", "W", "NA", "04", "08", "OH", "", "OH", "EN91", "LAKE"},
    {"N8FFF", "W", "NA", "04", "08", "OH", "", "OH", "EN91", "ASHT"},
    {"K8GGG", "W", "NA", "04", "08", "OH", "", "OH", "EN80", "FRAN"},
    {"W8HHH", "W", "NA", "04", "08", "OH", "", "OH", "EN81", "LUCA"},
    {"N8III", "W", "NA", "04", "08", "OH", "", "OH", "EM79", "MONT"},
    {"K8JJJ", "W", "NA", "04", "08", "OH", "", "OH", "EN80", "DELA"},
    {"W8KKK", "W", "NA", "04", "08", "OH", "", "OH", "EN90", "STAR"},
    {"N8LLL", "W", "NA", "04", "08", "OH", "", "OH", "EN80", "FRAN"},
};
// The sponsor's exchange of 2004 (http://dayton.contesting.com/archives/html/CQ-Contest/2004-08/msg00207.html):
// "Exchange serial number and QTH (OH county ...)".
std::vector<std::string> serialAndCounty(const Row&, const Qso& q) {
  return {std::to_string(q.serial), q.station->county};
}

// ---- 122 School Club Roundup -----------------------------------------------------------
// http://www.arrl.org/news/view/next-school-club-roundup-set-for-october-21-25
// (2019): "Stations exchange signal report, category (School, Club, or
// Individual), and state, province, or DXCC entity. Stations can be worked
// once per band and mode"; the ARRL's note of 2016
// (http://www.arrl.org/news/view/school-club-roundup-is-february-8-12-some-rule-changes-are-in-place):
// "Multipliers continue to count once"; the points and multipliers of the
// rules as posted in 2011
// (http://mailman.eng.auburn.edu/pipermail/k4ry/2011-February/000818.html,
// no later points found): "Count 1 point for each phone QSO and 2 points for
// each CW QSO"; "Multiplier: [Number of US States plus Canadian Provinces
// plus DX countries] plus 2x ["C" class QSOs] plus 5x ["S" class QSOs]". The
// stations of the pool are individuals ("I"), as is the own station.
Sends scrSends(const Row& row, const Qso& q) {
  Sends s = spcAndPowerSends(row, q);
  s.emplace_back(Meaning::ClassLetter, "I");
  s.emplace_back(Meaning::Class, "I");
  return s;
}

// ---- 123 10-10 International QSO parties -----------------------------------------------
// https://www.qsl.net/yt1dz/contests_files/rules/10-10sum.txt (2000): "Two
// (2) points per contact with 10-10 number exchange. One (1) point per
// contact with non-member", "Multiply this result by the number of
// legitimate prefixes".

// ---- 129 ON Contest, a station outside Belgium --------------------------------------------
// http://old.uba.be/en/hf/contest-rules/on-contest (2023): the 80 m CW part;
// "For foreign stations, only QSOs with Belgian stations are valid";
// "Stations in Belgium: RS(T) + QSO-number from 001 + UBA Section (stations
// not member of the UBA will give XXX)"; "3 points for each QSO"; "1
// multiplier for each UBA Section (XXX is also a multiplier)"; "The number
// of QSO points multiplied with the number of multipliers". A part is one
// band and one mode, so a station once.

// ---- 130 LZ Open 80 m Contest ----------------------------------------------------------------
// http://lzopen.com/lzocc80/indexF.htm (2015): 3.5 MHz CW; "the serial Nr of
// the QSO and the serial Nr of the last corespondent's QSO. RST is not
// required"; "QSO with the same station is allowed after 29 minutes"
// (the sweep's log lasts less: a station once); "Each valid QSO counts 1
// point"; "no multipliers"; "The sum of the QSO points".
Sends lzOpenSends(const Row&, const Qso& q) {
  const int at = static_cast<int>(q.station->call[1]) % 40 + q.serial;
  return {{Meaning::Serial, std::to_string(at + 10)}, {Meaning::Number, std::to_string(at + 3)},
          {Meaning::Member, std::to_string(at + 3)}, {Meaning::Report, "599"}};
}
std::vector<std::string> lzOpenReceived(const Row& row, const Qso& q) {
  std::vector<std::string> out;
  for (const auto& [m, v] : lzOpenSends(row, q))
    if (m == Meaning::Serial || m == Meaning::Number) out.push_back(v);
  return out;
}

// ---- 131 RSGB IOTA Contest -------------------------------------------------------------------
// https://www.rsgbcc.org/hf/rules/2024/riota.shtml (2024): "Each IOTA
// reference once per band per mode"; the points by island and own island,
// which the copies read do not hold in full.

// ---- 127 Kentucky QSO Party, a Kentucky station --------------------------------
// https://www.kyqsoparty.org/rules/ (2018; the 2025 page the same for the
// points and the power): "KY contesters will work everyone"; "Work Stations
// Once per band per mode"; "1 point per completed Phone QSO", "2 points per
// completed CW QSO"; "Multipliers are counted ONCE only": for Kentucky
// stations "Each Kentucky county", "Each USA state including DC", "Each
// Canadian Province/Territory", "DX contacts count for QSO points only.
// Enter DX for the exchange"; "Low Power – 2"; "Total score = total QSO
// points x total mults x power multiplier" (no bonus station in the log).
// Kentucky stations send their county, others their state, province or "DX".
const std::vector<Station> kKentucky = {
    {"K4AAA", "W", "NA", "04", "08", "KY", "", "KY", "EM78", "JEF"},
    {"W4BBB", "W", "NA", "04", "08", "KY", "", "KY", "EM78", "FAY"},
    {"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"},
    {"W1XX", "W", "NA", "05", "08", "MA", "BOB", "EMA", "FN42"},
    {"N4CCC", "W", "NA", "04", "08", "KY", "", "KY", "EM66", "WAR"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"},
    {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK", "OH", "EN91"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO", "", "JN87"},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM", "ONS", "FN03"},
    {"K4DDD", "W", "NA", "04", "08", "KY", "", "KY", "EM78", "JEF"},
    {"CN8ABC", "CN", "AF", "33", "37", "", "AHMED", "", "IM63"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE", "IN", "EN70"},
    {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI", "", "JN11"},
    {"W4EEE", "W", "NA", "04", "08", "KY", "", "KY", "EM79", "BOO"},
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS", "", "JO22"},
    {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE", "BC", "CN89"},
    {"K5ZD", "W", "NA", "04", "07", "TX", "RAND", "STX", "EL29"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA", "", "KP20"},
    {"N4FFF", "W", "NA", "04", "08", "KY", "", "KY", "EM79", "KEN"},
    {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL", "", "IO91"},
};
// A Kentucky county, a W/VE state or province; a DX station none.
std::string kentuckyMult(const Row&, const Qso& q) {
  const std::string at = location(*q.station);
  return at == "DX" ? "" : at;
}

// ---- 128 Scandinavian Activity Contest, a station outside Europe ---------------------
// https://www.sactest.net/blog/rules/ (2020): "Scandinavian stations will
// try to work as many non-Scandinavian stations as possible and vice
// versa" (a non-Scandinavian station works Scandinavian stations only); a
// station outside Europe scores "one (1) point ... on 14, 21 and 28 MHz and
// ... three (3) points ... on 3.5 and 7 MHz"; the multipliers the
// Scandinavian call areas (the prefix's number in each Scandinavian
// country) on each band; a station once per band; the exchange RS(T) and a
// serial; the CW and SSB weekends separate contests.
const std::vector<Station> kScandinavia = {
    {"LA1ABC", "LA", "EU", "14", "18", "", "", "", "JO59"}, {"SM5ABC", "SM", "EU", "14", "18", "", "", "", "JO89"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "", "", "KP20"}, {"OZ1ABC", "OZ", "EU", "14", "18", "", "", "", "JO55"},
    {"LA9XYZ", "LA", "EU", "14", "18", "", "", "", "JP53"}, {"SM0XYZ", "SM", "EU", "14", "18", "", "", "", "JO99"},
    {"OH6XYZ", "OH", "EU", "15", "18", "", "", "", "KP12"}, {"TF3ABC", "TF", "EU", "40", "17", "", "", "", "HP94"},
    {"SK3ABC", "SM", "EU", "14", "18", "", "", "", "JP71"}, {"OY1ABC", "OY", "EU", "14", "18", "", "", "", "IP62"},
    {"OZ7XYZ", "OZ", "EU", "14", "18", "", "", "", "JO46"}, {"SM5XYZ", "SM", "EU", "14", "18", "", "", "", "JO89"},
    {"OH0ABC", "OH0", "EU", "15", "18", "", "", "", "JP90"}, {"LA5ABC", "LA", "EU", "14", "18", "", "", "", "JO49"},
};
// The call area: the Scandinavian country and the prefix's number.
std::string scandinavianArea(const Row&, const Qso& q) {
  const std::string p = wpxPrefix(q.station->call);
  return std::string(q.station->country) + p.substr(p.size() - 1);
}

// ---- 132 Worked All Germany Contest ------------------------------------------------------
// http://ua9qcq.com/en/contestinfo.php?lang=en&t_id=77&mo=12&Year=2019
// (2019): German stations: "1 point per QSO with another German station, 3
// points for an European station, 5 points for a DX-station", the
// multipliers "Each DXCC/WAE country per band regardless of mode"; stations
// outside Germany: 3 points a QSO with a German station, the multipliers
// "German districts (1st letter of the DOK) on each band regardless of
// mode"; a station once per band per mode; German stations send RS(T) and
// their DOK, the others RS(T) and a serial; the score the QSO points times
// the multipliers of all bands. The DOK is the station's `state` field.
const std::vector<Station> kGermany = {
    {"DL1AAA", "DL", "EU", "14", "28", "B01", ""},  {"DK2BB", "DL", "EU", "14", "28", "P40", ""},
    {"I2ABC", "I", "EU", "15", "28", "", ""},       {"IT9ABC", "I", "EU", "15", "28", "", "", "", "", "", "IT9"},
    {"TA1ABC", "TA", "EU", "20", "39", "", "", "", "", "", "TA1"},
    {"GM3ZET", "GM", "EU", "14", "27", "", "", "", "", "", "GM/S"},
    {"DJ5CC", "DL", "EU", "14", "28", "C12", ""},   {"GM4ABC", "GM", "EU", "14", "27", "", ""},
    {"OE1ABC", "OE", "EU", "15", "28", "", ""},     {"4U1VIC", "OE", "EU", "15", "28", "", "", "", "", "", "4U1V"},
    {"DF3DD", "DL", "EU", "14", "28", "R09", ""},   {"PA3ABC", "PA", "EU", "14", "27", "", ""},
    {"ON4ABC", "ON", "EU", "14", "27", "", ""},     {"TA2ABC", "TA", "AS", "20", "39", "", ""},
    {"DL5EE", "DL", "EU", "14", "28", "B05", ""},   {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},     {"DO1FF", "DL", "EU", "14", "28", "N12", ""},
    {"VK2ABC", "VK", "OC", "30", "59", "", ""},     {"DH8GG", "DL", "EU", "14", "28", "F17", ""},
    {"LU1AB", "LU", "SA", "13", "14", "", ""},      {"DM3HH", "DL", "EU", "14", "28", "Y27", ""},
};
bool german(const Station& s) { return is(s.country, "DL"); }
bool germanOnly(const Row&, const Station& s) { return german(s); }
int wagGermanPoints(const Row& row, const Qso& q) {
  if (german(*q.station)) return 1;
  return sameContinent(row, *q.station) ? 3 : 5;
}
std::string wagDistrict(const Row&, const Qso& q) { return std::string(q.station->state).substr(0, 1); }
// A German station's DOK in every box that takes a place or a number.
Sends wagSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  if (!german(*q.station)) return s;
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::Number) v = q.station->state;
  return s;
}

// ---- 134 EU Sprint -----------------------------------------------------------------------
// http://www.eu-sprint.com/index.php?page=140&lang=g (2014): the exchange
// both calls, a serial and the name; a station once per band; "The final
// score is the total number of QSOs". Worked here: European stations.
const std::vector<Station> kEuropeans = {
    {"PA3ABC", "PA", "EU", "14", "27", "", "HANS"},  {"ON4ABC", "ON", "EU", "14", "27", "", "LUC"},
    {"OH2ABC", "OH", "EU", "15", "18", "", "PEKKA"}, {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},
    {"HA1ABC", "HA", "EU", "15", "28", "", "LASZLO"}, {"EA3ABC", "EA", "EU", "14", "37", "", "JORDI"},
    {"OK1ABC", "OK", "EU", "15", "28", "", "JAN"},   {"CT1ABC", "CT", "EU", "14", "37", "", "JOSE"},
    {"LA9ABC", "LA", "EU", "14", "18", "", "OLA"},   {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
    {"F5XYZ", "F", "EU", "14", "27", "", "MARC"},    {"I2ABC", "I", "EU", "15", "28", "", "MARIO"},
    {"SM5AB", "SM", "EU", "14", "18", "", "LARS"},   {"OZ1AB", "OZ", "EU", "14", "18", "", "SOREN"},
    {"SP3AB", "SP", "EU", "15", "28", "", "ADAM"},   {"DK2BB", "DL", "EU", "14", "28", "", "UWE"},
};

// ---- 99 Original QRP Contest and 105 SP QRP Contest -----------------------------------
// Both exchange the report, the serial and the power category, the serial
// and the category typed together ("12/QRP").
// 99: https://www.qsl.net/yt1dz/contests_files/htmlrules/original.html
// (2017), as the catalogue quotes it: the multipliers "each DXCC-country (+
// IT9)" per band; a QSO counts 2 points with a station whose log came in, 1
// otherwise ("Don't try your own calculation"): the points are the
// sponsor's to give.
// 105: the SP-QRP Club's rules as QST (6/94) gave them,
// http://ftp.core.ring.gr.jp/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/tarfile_extract_rjq0jsoo/usr/local/clx/exec/command/show/contest_data/sp-qrp.txt:
// "RST, serial number (starting with 001) and power category"; "count one
// multiplier for each DXCC country worked per band. Count two multipliers
// for each DXCC country worked in QSO with a VLP, QRP or LP station"; "6
// points per VLP to VLP or VLP to QRP contact", "5 points per VLP to LP",
// "4 points per VLP to QRO or QRP to QRP", "3 points per QRP to LP or QRP to
// QRO", "2 points per LP to LP", "1 point per LP to QRO", "0 point per QRO
// to QRO contact"; "Contacts with DX stations count double value". No
// newer rules were found.
// A station's power category, one of the contest's (99: VLP, QRP, MP; 105:
// VLP, QRP, LP, QRO), by its call.
const char* powerCategory(const Row& row, const Station& s) {
  static const char* const k99[] = {"QRP", "MP", "VLP"};
  static const char* const k105[] = {"QRP", "LP", "VLP", "QRO"};
  const std::size_t n = std::string(s.call).size() + static_cast<unsigned char>(s.call[1]);
  return is(row.contest, "99") ? k99[n % 3] : k105[n % 4];
}
Sends serialAndCategorySends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  const std::string sc = std::to_string(q.serial) + "/" + powerCategory(row, *q.station);
  for (auto& [m, v] : s)
    if (m == Meaning::Serial || m == Meaning::PlaceOrSerial || m == Meaning::Number) v = sc;
  s.emplace_back(Meaning::Class, powerCategory(row, *q.station));
  return s;
}

// ---- 106 Fall VHF Sprints ----------------------------------------------------------------
// The sponsors' rules of 1999, http://tcarc.compcenter.com/contesting/fallsprints_1999.html:
// "Exchange: Grid-square locator - signal report is optional"; "QSO Points:
// Count one point for each complete QSO"; "Multiplier: The total number of
// different grid squares worked"; "Final score: Multiply QSO points by
// multipliers. Each Sprint is scored separately" (each sprint is one band).
std::vector<std::string> gridOnly(const Row& row, const Qso& q) { return {grid(row, q)}; }

// ---- 116 Indiana QSO Party ----------------------------------------------------------------
// The HDXCC's rules of 2024, https://hdxcc.org/inqp/rules.html: "For
// Amateurs worldwide to contact as many stations in Indiana as possible on
// the 160, 80, 40, 20, 15 and 10 meter Amateur bands"; the scoring section
// is not in the copies found.
const std::vector<Station> kIndiana = {
    {"W9AAQ", "W", "NA", "04", "08", "IN", "", "IN", "EN61", "MRN"},
    {"K9ABQ", "W", "NA", "04", "08", "IN", "", "IN", "EN71", "ALL"},
    {"N9ACQ", "W", "NA", "04", "08", "IN", "", "IN", "EN61", "HAM"},
    {"W9ADQ", "W", "NA", "04", "08", "IN", "", "IN", "EN60", "MON"},
    {"K9AEQ", "W", "NA", "04", "08", "IN", "", "IN", "EN61", "TIP"},
    {"N9AFQ", "W", "NA", "04", "08", "IN", "", "IN", "EN71", "LAK"},
    {"W9AGQ", "W", "NA", "04", "08", "IN", "", "IN", "EM67", "VAN"},
    {"K9AHQ", "W", "NA", "04", "08", "IN", "", "IN", "EN61", "JOH"},
    {"N9AIQ", "W", "NA", "04", "08", "IN", "", "IN", "EN61", "MRN"},
    {"W9AJQ", "W", "NA", "04", "08", "IN", "", "IN", "EN72", "STJ"},
    {"K9AKQ", "W", "NA", "04", "08", "IN", "", "IN", "EN60", "VIG"},
    {"N9ALQ", "W", "NA", "04", "08", "IN", "", "IN", "EN71", "ALL"},
};

// ---- 133 US Islands QSO Party -------------------------------------------------------------
// The USI's rules of 2024, https://usislands.org/qso-party-rules: "U.S.
// island stations work everyone. Non-island stations work only U.S. islands
// stations"; "All entries are considered mixed mode"; the scoring section is
// not in the copy found. The rules of 1998 as posted to
// http://lists.contesting.com/pipermail/trlog/1998-July/002974.html: "Island
// stations (A) and rovers (B) send signal, USI or CISA number and island
// name", "Non-island stations (B) send signal report and state or
// province/territory or country", "Work island stations only once per
// island regardless of band or mode", "Non--island stations receive 5
// points for each island station (USI/CISA)".
// The island stations: each its own island (a USI number of its state), 44
// of them, as a non-island station works each once.
const std::vector<Station>& islands() {
  static const std::vector<Station> pool = [] {
    static std::deque<std::string> texts;  // the calls and numbers live as long as the pool
    const char* const states[] = {"MA", "NY", "NC", "FL", "WA", "TX", "ME", "MI", "CA", "NJ", "WI", "MD"};
    std::vector<Station> out;
    for (int n = 0; n < 44; ++n) {
      const char* state = states[n % 12];
      texts.push_back(std::string("K") + static_cast<char>('0' + n % 10) + "I" + static_cast<char>('A' + n / 26) +
                      static_cast<char>('A' + n % 26));
      const char* call = texts.back().c_str();
      texts.push_back(std::string(state) + (n < 9 ? "00" : "0") + std::to_string(n + 1) + "S");
      out.push_back({call, "W", "NA", "05", "08", state, "", state, "FN41", texts.back().c_str()});
    }
    return out;
  }();
  return pool;
}
// An island station sends its island's number (the box under "Island #").
Sends islandSends(const Row& row, const Qso& q) {
  Sends s = locationSends(row, q);
  s.emplace_back(Meaning::Member, q.station->county);
  return s;
}

}  // namespace

std::vector<Row> rowsOf98To134() {
  return {
      {.contest = "98", .name = "Portugal Day as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://www.on4ya.be/?page_id=23677&view=topic&id=95&part=1", .year = 2019, .bands = kHf,
       .modes = {"CW", "PH"}, .pool = &kPortugal, .dupes = Dupes::PerBandAndMode, .points = portugalPoints,
       .mults = kPortugalMults, .countries = Countries::Dxcc, .sends = districtOrSerialSends,
       .received = reportAndDistrictOrSerial, .pointsText = "CT 10, own continent 1, other continent 2",
       .multsText = "districts (5 points) and DXCC countries (1 point) per band"},
      {.contest = "99", .name = "Original QRP as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.qsl.net/yt1dz/contests_files/htmlrules/original.html", .year = 2017, .bands = kHf,
       .modes = {"CW"}, .dupes = Dupes::PerBand, .mults = {{"country", Scope::PerBand, country}},
       .countries = Countries::Dxcc, .sends = serialAndCategorySends,
       .pointsText = "2 with a station whose log came in, else 1", .multsText = "DXCC countries (and IT9) per band",
       .departs = "not judged: a QSO's points depend on whether the worked station sent its log (\"Don't try "
                  "your own calculation\")"},
      {.contest = "100", .name = "Michigan QRP as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.qsl.net/yt1dz/contests_files/htmlrules/miqrp.html", .year = 2000, .bands = kHf,
       .modes = {"CW"}, .dupes = Dupes::PerBand, .points = miQrpPoints,
       .mults = {{"spc", Scope::PerBand, spcMult}}, .countries = Countries::Dxcc, .sends = spcAndPowerSends,
       .pointsText = "non-member W/VE 2, DX 4", .multsText = "states, provinces, countries (not W/VE) per band"},
      {.contest = "101", .name = "QRP ARCI as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.contestcalendar.com/contestdetails.php?ref=69", .year = 2024, .bands = kHf,
       .modes = {"CW"}, .dupes = Dupes::PerBand, .points = arciPoints, .mults = {{"spc", Scope::PerBand, spcMult}},
       .countries = Countries::Dxcc, .power = {1, "x1 over 5 W"}, .sends = spcAndPowerSends,
       .pointsText = "non-member own continent 2, other 4", .multsText = "states, provinces, countries per band"},
      {.contest = "103", .name = "QRP ARCI Spring as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://210.146.64.7/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/"
                "tarfile_extract_hek8qgct/usr/local/clx/exec/command/show/contest_data/arci-sp.txt",
       .year = 1994, .bands = kHf, .modes = {"CW"}, .dupes = Dupes::PerBand, .points = arciPoints,
       .mults = {{"spc", Scope::PerBand, spcMult}}, .countries = Countries::Dxcc, .power = {1, "x1 over 5 W"},
       .sends = spcAndPowerSends, .pointsText = "non-member own continent 2, other 4",
       .multsText = "states, provinces, DXCC countries per band"},
      {.contest = "105", .name = "SP QRP as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://ftp.core.ring.gr.jp/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/"
                "tarfile_extract_rjq0jsoo/usr/local/clx/exec/command/show/contest_data/sp-qrp.txt",
       .year = 1994, .bands = kHf, .modes = {"CW"}, .dupes = Dupes::PerBand,
       .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::Dxcc,
       .sends = serialAndCategorySends, .pointsText = "by both stations' power categories (QRO-QRO 0 ... VLP-VLP 6)",
       .multsText = "DXCC countries per band, two with a VLP, QRP or LP station",
       .departs = "not judged: the 1994 text does not say whose category doubles a country (\"Count two "
                  "multipliers for each DXCC country worked in QSO with a VLP, QRP or LP station\") nor which "
                  "stations are DX (\"Contacts with DX stations count double value\")"},
      {.contest = "106", .name = "Fall 50 MHz Sprint as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://tcarc.compcenter.com/contesting/fallsprints_1999.html", .year = 1999, .bands = {"50"},
       .modes = {"PH"}, .dupes = Dupes::Once, .points = onePoint, .mults = {{"grid", Scope::Once, grid}},
       .countries = Countries::None, .received = gridOnly, .pointsText = "1 a QSO",
       .multsText = "grid squares (one sprint, one band)"},
      {.contest = "107", .name = "SMIRK 6 m as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.smirk.org/contestrules.html", .year = 2018, .bands = {"50"}, .modes = {"PH"},
       .dupes = Dupes::PerBand, .points = onePoint, .mults = {{"grid", Scope::Once, grid}},
       .countries = Countries::None, .received = [](const Row& row, const Qso& q) -> std::vector<std::string> {
         return {"-", grid(row, q)};  // a non-member's number column holds "-"
       },
       .pointsText = "non-member 1, member 2", .multsText = "grid squares"},
      {.contest = "110", .name = "IARU R1 160 m as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://lists.contesting.com/pipermail/cq-contest/1997-November/011336.html", .year = 1997,
       .bands = {"160m"}, .modes = {"CW"}, .pool = &kRegion1, .dupes = Dupes::PerBand, .points = onePoint,
       .mults = {{"district", Scope::PerBand, region1District}, {"country", Scope::PerBand, country}},
       .countries = Countries::DxccAndWae, .sends = region1Sends, .pointsText = "1 a QSO",
       .multsText = "district codes and DXCC/WAE countries", .markedKinds = {"district"}},
      {.contest = "111", .name = "Salmon Run as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://salmonrun.wwdxc.org/rules/", .year = 2022, .bands = {"40m", "20m"}, .modes = {"CW", "PH"},
       .pool = &kWashington, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row&, const Qso& q) { return phone(q.mode) ? 2 : 4; },
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "phone 2, CW 4", .multsText = "WA counties once"},
      {.contest = "114", .name = "UBA DX CW as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.uba.be/en/hf/contest-rules/uba-dx-contest-rules", .year = 2023, .bands = kHf,
       .modes = {"CW"}, .pool = &kBelgium, .dupes = Dupes::PerBand, .points = ubaDxPoints,
       .mults = {{"province", Scope::PerBand, ubaProvince},
                 {"prefix", Scope::PerBand, ubaPrefix},
                 {"country", Scope::PerBand, ubaCountry}},
       .countries = Countries::Dxcc, .sends = districtOrSerialSends, .received = ubaDxReceived,
       .pointsText = "ON 10, EU 3, other 1", .multsText = "ON provinces, ON prefixes, EU countries per band"},
      {.contest = "115", .name = "UBA Spring 80 m CW as DL1ABC", .own = kOwnDL, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "https://uba.be/en/hf/contest-rules/spring-contest-dst", .year = 2024,
       .bands = {"80m"}, .modes = {"CW"}, .pool = &kSpring, .dupes = Dupes::Once, .points = threePoints,
       .mults = {{"section", Scope::Once, hostCounty}}, .countries = Countries::None,
       .sends = districtOrSerialSends, .received = reportSerialAndDistrict, .pointsText = "3 a QSO",
       .multsText = "UBA sections and XXX", .pointsAt = {72, 4}, .marks = Marks::NotKept},
      {.contest = "116", .name = "Indiana from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://hdxcc.org/inqp/rules.html", .year = 2024, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kIndiana, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "not in the text found", .multsText = "IN counties",
       .departs = "not judged: the scoring section of the 2024 rules (https://hdxcc.org/inqp/rules.html) is not in "
                  "the texts found"},
      {.contest = "120", .name = "CCCC PSK31 as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.qsl.net/yt1dz/contests_files/rules/psk.txt", .year = 2000, .bands = {"40m", "20m"},
       .modes = {"PSK"}, .dupes = Dupes::PerBand, .points = byContinent(5, 10, 15),
       .mults = {{"country", Scope::PerBand, country}, {"area", Scope::PerBand, callArea}},
       .countries = Countries::Dxcc, .pointsText = "own country 5, own continent 10, other 15",
       .multsText = "DXCC countries and W/VE/JA/VK call areas per band"},
      {.contest = "121", .name = "070 Three Day Weekend as W1AW", .own = kOwnW, .ownCountry = "W",
       .ownContinent = "NA", .rules = "https://www.podxs070.com/o7o-club-sponsored-contests/three-day-weekend",
       .year = 2024, .bands = {"40m", "20m", "15m"}, .modes = {"PSK"}, .dupes = Dupes::PerBand,
       .points = onePoint, .mults = {{"number", Scope::Once, mult070}}, .countries = Countries::None,
       .sends = sends070, .pointsText = "1 a QSO", .multsText = "070 numbers (0000 one) once"},
      {.contest = "125", .name = "070 PSKFEST as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://mysite.verizon.net/jbudzowski/pskfest_rules.htm", .year = 2008, .bands = {"40m", "20m", "15m"},
       .modes = {"PSK"}, .dupes = Dupes::PerBand, .points = onePoint,
       .mults = {{"state", Scope::Once, spcState}, {"country", Scope::Once, spcCountry}},
       .countries = Countries::Dxcc, .sends = spcAndPowerSends, .pointsText = "1 a QSO",
       .multsText = "states, provinces and DXCC countries (W and VE too) once"},
      {.contest = "112", .name = "Commonwealth as G3ABC", .own = kOwnG, .ownCountry = "G", .ownContinent = "EU",
       .rules = "http://www.sk3bg.se/contest/commw.htm", .year = 2002, .bands = {"40m", "20m", "15m", "10m"},
       .modes = {"CW"}, .pool = &kCommonwealth, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 5; }, .countries = Countries::None,
       .received = reportAndSerial, .pointsText = "5 a QSO, 20 bonus for the first three of each call area a band",
       .multsText = "none (call-area bonus)",
       .departs = "the bonus needs the Commonwealth call areas, whose list (comwelth.dat) ships empty: no public "
                  "list was found"},
      {.contest = "113", .name = "Ohio from W1AW", .own = kOwnWHigh, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.qsl.net/yt1dz/contests_files/htmlrules/qsooh.html", .year = 2000,
       .bands = {"40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kOhio, .works = hostOnly,
       .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo, .mults = {{"county", Scope::PerMode, hostCounty}},
       .countries = Countries::None, .power = {1, "x1 over 100 W: the power letter B"}, .sends = locationSends,
       .received = serialAndCounty, .pointsText = "phone 1, CW 2", .multsText = "Ohio counties per mode"},
      {.contest = "122", .name = "School Club Roundup as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.arrl.org/news/view/next-school-club-roundup-set-for-october-21-25", .year = 2019,
       .bands = {"40m", "20m"}, .modes = {"CW", "PH"}, .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo,
       .mults = {{"spc", Scope::Once, [](const Row&, const Qso& q) {
                    return is(q.station->country, "W") || is(q.station->country, "VE") ? spcKey(*q.station)
                                                                                     : spcKey(*q.station);
                  }}},
       .countries = Countries::Dxcc, .sends = scrSends, .pointsText = "phone 1, CW 2",
       .multsText = "states, provinces, DX countries once (individuals: no class bonus)"},
      {.contest = "123", .name = "10-10 as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.qsl.net/yt1dz/contests_files/rules/10-10sum.txt", .year = 2000, .bands = {"10m"},
       .modes = {"PH", "CW"}, .dupes = Dupes::Once, .points = onePoint,
       .mults = {{"prefix", Scope::Once, prefixOf}}, .countries = Countries::None,
       .pointsText = "2 with a 10-10 number, 1 without", .multsText = "prefixes",
       .departs = "the points by whether a 10-10 number was exchanged and the prefix multipliers come from a "
                  "2000 text only; the program gives 1 point a QSO and no multipliers, not built"},
      {.contest = "129", .name = "ON Contest 80 m CW as DL1ABC", .own = kOwnDL, .ownCountry = "DL",
       .ownContinent = "EU", .rules = "http://old.uba.be/en/hf/contest-rules/on-contest", .year = 2023,
       .bands = {"80m"}, .modes = {"CW"}, .pool = &kSpring, .dupes = Dupes::Once, .points = threePoints,
       .mults = {{"section", Scope::Once, hostCounty}}, .countries = Countries::None,
       .sends = districtOrSerialSends, .received = reportSerialAndDistrict, .pointsText = "3 a QSO",
       .multsText = "UBA sections and XXX"},
      {.contest = "130", .name = "LZ Open 80 m as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://lzopen.com/lzocc80/indexF.htm", .year = 2015, .bands = {"80m"}, .modes = {"CW"},
       .dupes = Dupes::Once, .points = onePoint, .countries = Countries::None, .sends = lzOpenSends,
       .received = lzOpenReceived, .pointsText = "1 a QSO", .multsText = "none (the points)",
       .marks = Marks::NotKept},  // the line keeps the correspondent's serial in columns 65-72
      {.contest = "131", .name = "IOTA as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.rsgbcc.org/hf/rules/2024/riota.shtml", .year = 2024, .bands = {"40m", "20m"},
       .modes = {"CW", "PH"}, .dupes = Dupes::PerBandAndMode, .points = onePoint, .countries = Countries::None,
       .sends = [](const Row&, const Qso& q) -> Sends {
         return {{Meaning::Report, report(q)}, {Meaning::Serial, std::to_string(q.serial)}};
       },
       .received = reportAndSerial, .pointsText = "by island (not in the copies read)",
       .multsText = "IOTA references per band and mode",
       .departs = "the points table is not in the copies of the rules read, and the IOTA reference lists ship "
                  "empty"},
      {.contest = "126", .name = "New England as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://neqp.org/faq", .year = 2024, .bands = {"40m", "20m"}, .modes = {"CW", "PH"},
       .pool = &kNewEngland, .dupes = Dupes::PerBandAndMode, .modeGroup = digitalAsCw, .points = phoneOneCwTwo,
       .mults = {{"place", Scope::Once, newEnglandMult}}, .countries = Countries::Dxcc, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "phone 1, CW and digital 2",
       .multsText = "states, provinces, countries (not W/VE) once"},
      {.contest = "127", .name = "Kentucky as KY4ABC", .own = kOwnKY, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.kyqsoparty.org/rules/", .year = 2018, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kKentucky, .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo,
       .mults = {{"place", Scope::Once, kentuckyMult}}, .countries = Countries::None,
       .power = {2, "x2 at low power: the power letter A"}, .sends = locationSends, .received = reportAndLocation,
       .dx = DxExchange::DX, .pointsText = "phone 1, CW 2",
       .multsText = "KY counties, states and DC, VE areas once; DX none"},
      {.contest = "128", .name = "SAC CW as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.sactest.net/blog/rules/", .year = 2020, .bands = kHf, .modes = {"CW"},
       .pool = &kScandinavia, .dupes = Dupes::PerBand,
       .points = byBand({{"80m", 3}, {"40m", 3}, {"20m", 1}, {"15m", 1}, {"10m", 1}}),
       .mults = {{"area", Scope::PerBand, scandinavianArea}}, .countries = Countries::None,
       .received = reportAndSerial, .pointsText = "outside Europe: 80/40 m 3, 20-10 m 1",
       .multsText = "Scandinavian call areas per band"},
      {.contest = "132", .name = "WAG as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://ua9qcq.com/en/contestinfo.php?lang=en&t_id=77&mo=12&Year=2019", .year = 2019,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kGermany, .dupes = Dupes::PerBandAndMode,
       .points = wagGermanPoints, .mults = {{"country", Scope::PerBand, country}},
       .countries = Countries::DxccAndWae, .sends = wagSends, .pointsText = "DL 1, Europe 3, DX 5",
       .multsText = "DXCC/WAE countries per band"},
      {.contest = "132", .name = "WAG as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://ua9qcq.com/en/contestinfo.php?lang=en&t_id=77&mo=12&Year=2019", .year = 2019,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kGermany, .works = germanOnly,
       .dupes = Dupes::PerBandAndMode, .points = threePoints, .mults = {{"district", Scope::PerBand, wagDistrict}},
       .countries = Countries::None, .sends = wagSends, .pointsText = "3 a QSO with DL",
       .multsText = "DOK districts (first letter) per band"},
      {.contest = "133", .name = "US Islands from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://usislands.org/qso-party-rules", .year = 2024, .bands = {"40m", "20m"}, .modes = {"CW", "PH"},
       .pool = &islands(), .works = hostOnly, .dupes = Dupes::Once,
       .points = [](const Row&, const Qso&) { return 5; }, .countries = Countries::None, .sends = islandSends,
       .received = reportAndLocation, .pointsText = "5 with an island station (1998)",
       .multsText = "not in the texts found",
       .departs = "not judged: the scoring section of the 2024 rules (https://usislands.org/qso-party-rules) is "
                  "not in the text found; the 1998 rules give the points, not the multipliers"},
      {.contest = "134", .name = "EU Sprint as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://www.eu-sprint.com/index.php?page=140&lang=g", .year = 2014, .bands = {"80m", "40m", "20m"},
       .modes = {"CW"}, .pool = &kEuropeans, .dupes = Dupes::PerBand, .points = onePoint, .countries = Countries::None,
       .pointsText = "1 a QSO", .multsText = "none (the QSOs)",
       .marks = Marks::NotKept},  // the line keeps the received serial in columns 65-72
  };
}

}  // namespace tov::testing::rules
