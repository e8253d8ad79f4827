// The rules table's rows of contests 01 to 47, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <string>
#include <vector>

#include "tests/rules/rules_table.h"

namespace tov::testing::rules {

namespace {

const std::vector<std::string> kHf = {"80m", "40m", "20m", "15m", "10m"};

const OwnStation kOwnK1NEW{"K1NEW", "W", "MA", "EMA", "MIDD", "FN42", "08", "05", "62"};

// ---- 01 ARRL Field Day --------------------------------------------------------
// The ARRL's rules as quoted at
// http://mailman.qth.net/pipermail/elecraft/2006-July/057908.html: "Phone
// contacts count one point each", "CW contacts count two points each",
// "Digital contacts count two points each"; "If any or all contacts are made
// using an output power up to 150 Watts or less, the power multiplier is 2";
// the score "the total number of QSO points times the power multiplier ...
// plus the bonus points" (none claimed here). The 2020 rules as quoted at
// https://caarc.ca/news/counting-your-qso-score: "QSOs are separately
// counted in each band for each of the three modes of voice, CW and data";
// "Only one contact with any other amateur station is counted for each
// band-mode". Foreign stations "may be contacted for credit" and send "DX"
// for their section. Each station sends its class and section.
Sends fieldDaySends(const Row&, const Qso& q) {
  const std::string sec = q.station->wve() ? q.station->section : "DX";
  return {{Meaning::Class, "2A"}, {Meaning::State, sec}, {Meaning::Text, sec}};
}
std::vector<std::string> fieldDayReceived(const Row&, const Qso& q) {
  return {"2A", q.station->wve() ? q.station->section : "DX"};
}

// ---- 02 ARRL 10-Meter Contest ---------------------------------------------------
// http://www2.arrl.org/contests/rules/2006/10-meters.html (the current
// contest's page, http://www.nerfd.net/2019/12/12/arrl-10-meter-contest/,
// 2019, the same): "Two points for each complete two-way phone QSO", "Four
// points for each two-way CW QSO"; "Multipliers: (per mode, phone and CW)":
// "Each US state and the District of Columbia", the Canadian provinces and
// territories, "DXCC countries (except US and Canada)"; "W/VE stations ...
// send signal report and state or province", "DX stations (including KH2,
// KP4, etc) transmit signal report and sequential serial number". A DX
// station's country is what the look-up puts in the location box, and the
// operator keeps it; its serial goes into the "DX sn" box.
Sends tenMeterSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  if (!q.station->wve()) {
    for (auto& [m, v] : s)
      if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = q.station->country;
    s.emplace_back(Meaning::DxSerial, std::to_string(q.serial));
  }
  return s;
}
std::vector<std::string> tenMeterReceived(const Row&, const Qso& q) {
  return {report(q), q.station->wve() ? q.station->state : std::to_string(q.serial)};
}
std::string tenMeterPlace(const Row&, const Qso& q) {
  return q.station->wve() ? "state " + std::string(q.station->state) : "country " + std::string(q.station->country);
}

// ---- 04 ARRL November Sweepstakes ----------------------------------------------
// https://www.arrl.org/news/view/arrl-november-sweepstakes-cw-is-nov-2-3
// (2024) and the rules http://www.arrl.org/contests/forms/novss.rls.html:
// W/VE stations work W/VE stations, "each station may be worked once";
// "Count 2 points for each complete two-way QSO"; the multipliers "the 85
// ARRL and RAC Sections", each once; the exchange "serial number,
// precedence, call, check, section". The check and the section are typed
// into one box ("72EMA").
Sends sweepstakesSends(const Row&, const Qso& q) {
  const std::string nr = std::to_string(q.serial), sec = q.station->section;
  return {{Meaning::Serial, nr},        {Meaning::Number, nr},   {Meaning::Precedence, "A"},
          {Meaning::Check, "72"},       {Meaning::State, sec},   {Meaning::SerialPrecedence, nr + "A"},
          {Meaning::CheckSection, "72" + sec}, {Meaning::ClassLetter, "A"}, {Meaning::Text, sec}};
}
std::vector<std::string> sweepstakesReceived(const Row&, const Qso& q) {
  return {std::to_string(q.serial), "A", "72", q.station->section};
}

// ---- 05 CQ World-Wide VHF Contest ---------------------------------------------
// https://www.cqww-vhf.com/rules.htm (2024): 50 and 144 MHz; one point a
// QSO on 6 m, two on 2 m; the multipliers "the number of different grid
// locators worked", each once per band; a station once per band, whatever
// the mode; the exchange the call and the 4-character grid locator.
std::vector<std::string> gridReceived(const Row&, const Qso& q) { return {std::string(q.station->grid).substr(0, 4)}; }

// ---- 12 ARRL International DX Contest ------------------------------------------
// http://mailman.qth.net/pipermail/kcdxc/2003-February/003022.html (the
// ARRL's rules, the same in http://www.arrl.org/contests/rules/2003/intldx.html):
// W/VE stations work DX stations and DX stations W/VE stations; "3 points
// for each complete QSO"; the W/VE side's multipliers the DXCC entities
// "worked per band", the DX side's "the 48 contiguous states, District of
// Columbia, and Canadian provinces and territories" per band. W/VE stations
// send RST and state or province, DX stations RST and power.
Sends arrlDxSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  if (!q.station->wve())
    for (auto& [m, v] : s)
      if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix || m == Meaning::Power) v = "100";
  return s;
}
std::vector<std::string> arrlDxReceived(const Row&, const Qso& q) {
  return {report(q), q.station->wve() ? q.station->state : "100"};
}

// ---- 14 CQ World-Wide WPX Contest -----------------------------------------------
// https://cq.sk/en/cq-world-wide-wpx-contest-2024 (2024, the rules of
// https://www.cqwpx.com/rules.htm): "Contacts between stations on
// different continents are worth three (3) points on 28, 21, and 14 MHz and
// six (6) points on 7, 3.5, and 1.8 MHz"; on the same continent between
// different countries one point and two on the low bands, for North
// American stations within North America two and four; "Contacts between
// stations in the same country are worth one (1) point regardless of band";
// "Each PREFIX is counted only once, regardless of the band"; a station once
// per band; the exchange RS(T) and serial.
int wpxPoints(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  const bool low = lowBand(q.band);
  if (sameCountry(row, s)) return 1;
  if (!sameContinent(row, s)) return low ? 6 : 3;
  if (is(row.ownContinent, "NA")) return low ? 4 : 2;
  return low ? 2 : 1;
}

// ---- 15 CQ World-Wide DX Contest -------------------------------------------------
// https://www.cqww.com/rules.htm (2024; the text as copied at
// http://mailman.qth.net/pipermail/smcara/2013-November/004010.html):
// "Contacts between stations on different continents count three (3)
// points"; on the same continent between different countries one point,
// "Exception: Contacts between stations in different countries within the
// North American boundaries count two (2) points"; "Contacts between
// stations in the same country have zero (0) QSO point value, but are
// permitted for zone or country multiplier credit"; each CQ zone and each
// country once per band, "The DXCC entity list, Worked All Europe (WAE)
// multiplier list plus IG9/IH9"; a station once per band; the exchange RS(T)
// and CQ zone.
int cqwwPoints(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  if (sameCountry(row, s)) return 0;
  if (!sameContinent(row, s)) return 3;
  return is(row.ownContinent, "NA") ? 2 : 1;
}

// ---- 17 North American QSO Party --------------------------------------------------
// https://www.ncjweb.com/NAQP-Rules.pdf (2023): one point a QSO; the
// multipliers, per band, "each US state (including KH6 and KL7)", each
// Canadian province or territory and each North American country other
// than W/VE; "Non-North American stations count for QSO credit only"; the
// exchange name and location (state, province or country); a station outside
// North America sends its name and its location is logged "DX"; a station
// once per band.
std::string naqpLocation(const Station& s) {
  if (s.wve()) return s.state;
  return is(s.continent, "NA") ? s.country : "DX";
}
Sends naqpSends(const Row& row, const Qso& q) {
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = naqpLocation(*q.station);
  return s;
}
std::vector<std::string> naqpReceived(const Row&, const Qso& q) { return {q.station->name, naqpLocation(*q.station)}; }
std::string naqpMult(const Row&, const Qso& q) {
  return is(q.station->continent, "NA") ? naqpLocation(*q.station) : "";
}

}  // namespace

std::vector<Row> rowsOf01To47() {
  return {
      {.contest = "01", .name = "Field Day at low power", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://mailman.qth.net/pipermail/elecraft/2006-July/057908.html", .year = 2006,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH", "RTY"}, .dupes = Dupes::PerBandAndMode,
       .modeGroup = phoneCwDigital, .points = phoneOneCwTwo, .countries = Countries::None,
       .power = {2, "x2 up to 150 W: the power letter A"}, .sends = fieldDaySends, .received = fieldDayReceived,
       .dx = DxExchange::DX, .pointsText = "phone 1, CW and digital 2", .multsText = "none (points x power)"},
      {.contest = "02", .name = "10-Meter as K1NEW", .own = kOwnK1NEW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www2.arrl.org/contests/rules/2006/10-meters.html", .year = 2006, .bands = {"10m"},
       .modes = {"PH", "CW"}, .dupes = Dupes::PerBandAndMode, .modeGroup = digitalAsCw,
       .points = [](const Row&, const Qso& q) { return phone(q.mode) ? 2 : 4; },
       .mults = {{"place", Scope::PerMode, tenMeterPlace}}, .countries = Countries::Dxcc, .sends = tenMeterSends,
       .received = tenMeterReceived, .dx = DxExchange::Serial, .pointsText = "phone 2, CW 4",
       .multsText = "states and DC, VE areas, DXCC countries, per mode"},
      {.contest = "04", .name = "Sweepstakes CW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.arrl.org/news/view/arrl-november-sweepstakes-cw-is-nov-2-3", .year = 2024, .bands = kHf,
       .modes = {"CW"}, .works = wveOnly, .dupes = Dupes::Once,
       .points = [](const Row&, const Qso&) { return 2; }, .mults = {{"section", Scope::Once, section}},
       .countries = Countries::None, .sends = sweepstakesSends, .received = sweepstakesReceived,
       .pointsText = "2 a QSO", .multsText = "ARRL/RAC sections once"},
      {.contest = "05", .name = "CQ VHF", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.cqww-vhf.com/rules.htm", .year = 2024, .bands = {"50", "144"}, .modes = {"PH", "CW"},
       .dupes = Dupes::PerBand, .points = byBand({{"50", 1}, {"144", 2}}), .mults = {{"grid", Scope::PerBand, grid}},
       .countries = Countries::None, .received = gridReceived, .pointsText = "6 m 1, 2 m 2",
       .multsText = "grid squares per band"},
      {.contest = "12", .name = "ARRL DX CW as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://mailman.qth.net/pipermail/kcdxc/2003-February/003022.html", .year = 2003, .bands = kHf,
       .modes = {"CW"}, .works = dxOnly, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 3; }, .mults = {{"country", Scope::PerBand, country}},
       .countries = Countries::Dxcc, .sends = arrlDxSends, .received = arrlDxReceived, .pointsText = "3 a QSO",
       .multsText = "DXCC entities per band"},
      {.contest = "12", .name = "ARRL DX SSB as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://mailman.qth.net/pipermail/kcdxc/2003-February/003022.html", .year = 2003, .bands = kHf,
       .modes = {"PH"}, .works = wveOnly, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 3; }, .mults = {{"state", Scope::PerBand, wveState}},
       .countries = Countries::None, .sends = arrlDxSends, .received = arrlDxReceived, .pointsText = "3 a QSO",
       .multsText = "48 states, DC, VE areas per band"},
      {.contest = "14", .name = "WPX CW as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://cq.sk/en/cq-world-wide-wpx-contest-2024", .year = 2024, .bands = kHf, .modes = {"CW"},
       .dupes = Dupes::PerBand, .points = wpxPoints, .mults = {{"prefix", Scope::Once, prefixOf}},
       .countries = Countries::None, .received = reportAndSerial,
       .pointsText = "3/6 other continent, 1/2 own continent (NA 2/4), own country 1",
       .multsText = "prefixes once"},
      {.contest = "15", .name = "CQ WW CW as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.cqww.com/rules.htm", .year = 2024, .bands = kHf, .modes = {"CW"},
       .dupes = Dupes::PerBand, .points = cqwwPoints,
       .mults = {{"zone", Scope::PerBand, cqZone}, {"country", Scope::PerBand, country}},
       .countries = Countries::DxccAndWae, .received = reportAndZone,
       .pointsText = "0 own country, 1 own continent (NA 2), 3 other", .multsText = "CQ zones and countries per band",
       .markedKinds = {"zone"}},
      {.contest = "15", .name = "CQ WW SSB as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.cqww.com/rules.htm", .year = 2024, .bands = kHf, .modes = {"PH"},
       .dupes = Dupes::PerBand, .points = cqwwPoints,
       .mults = {{"zone", Scope::PerBand, cqZone}, {"country", Scope::PerBand, country}},
       .countries = Countries::DxccAndWae, .received = reportAndZone,
       .pointsText = "0 own country, 1 own continent (NA 2), 3 other", .multsText = "CQ zones and countries per band",
       .markedKinds = {"zone"}},
      {.contest = "17", .name = "NAQP CW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.ncjweb.com/NAQP-Rules.pdf", .year = 2023, .bands = kHf, .modes = {"CW"},
       .dupes = Dupes::PerBand, .points = [](const Row&, const Qso&) { return 1; },
       .mults = {{"place", Scope::PerBand, naqpMult}}, .countries = Countries::Dxcc, .sends = naqpSends,
       .received = naqpReceived, .pointsText = "1 a QSO",
       .multsText = "states, VE areas, NA countries per band", .pointsAt = {73, 2}},
  };
}

}  // namespace tov::testing::rules
