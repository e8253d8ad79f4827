// The rules table's rows of contests 01 to 47, each written from the
// sponsor's published rules (the address and the year of the text in the
// row, the words relied on quoted beside it).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <set>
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
// North America sends its name ("non-NA: Name",
// http://www.cvarc.org/event/north-american-qso-party-ssb-2/, 2023) and its
// location is logged "DX" ("A blank QTH or designation of "DX" as the QTH is
// only acceptable for logging QSOs with stations outside of North America",
// http://k4tcg.org/2011/01/05/naqp-info-from-wa7bnm/, 2011); a station once
// per band.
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


// ---- Shared by the rows below ---------------------------------------------------

const OwnStation kOwnOH{"N8OH", "W", "OH", "OH", "FRA", "EN80", "08", "04", "75"};

// `sends` with `place` in every box that takes a place (a state, a county,
// a province, a section, "DX").
Sends withPlace(Sends sends, const std::string& place) {
  for (auto& [m, v] : sends)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrSerial || m == Meaning::PlaceOrPrefix ||
        m == Meaning::County)
      v = place;
  bool county = false;
  for (const auto& [m, v] : sends) county = county || m == Meaning::County;
  if (!county) sends.emplace_back(Meaning::County, place);
  return sends;
}

// The exchange of a contest whose host stations send their place (a
// province, county or canton) and no serial, and every other station its
// serial: a box that takes a place holds the host station's place, or the
// other station's country, the multiplier its look-up gives that box.
Sends placeOrSerialSends(const Row& row, const Qso& q, bool host, const std::string& place) {
  const std::string serial = std::to_string(q.serial);
  Sends out;
  for (auto [m, v] : withPlace(standardExchange(row, q), host ? place : std::string(q.station->country))) {
    if (m == Meaning::Serial || m == Meaning::Number || m == Meaning::DxSerial) {
      if (!host) out.emplace_back(m, serial);
      continue;
    }
    if (m == Meaning::PlaceOrSerial) v = host ? place : serial;
    out.emplace_back(m, v);
  }
  return out;
}

// A national contest's stations followed by those of the shared pool with
// `calls` (the stations of other countries it works).
std::vector<Station> withOthers(const std::vector<Station>& national, std::initializer_list<const char*> calls) {
  std::vector<Station> pool = national;
  for (const char* call : calls)
    for (const Station& s : kPool)
      if (is(s.call, call)) pool.push_back(s);
  return pool;
}
// A European contest's stations followed by the shared pool's stations of
// other countries (among them the own country's and other continents').
std::vector<Station> withEuropeanOthers(const std::vector<Station>& national) {
  return withOthers(national, {"DL2XYZ", "PA3ABC", "ON4ABC", "OH2ABC", "HA1ABC", "K8ZRT", "EA3ABC", "OK1ABC",
                               "CT1ABC", "JA1ABC", "G4XYZ", "VK2ABC", "LU1ABC", "ZS6ABC", "W9RE", "CN8ABC"});
}

// A QSO party's host station sends its county; the sends of a QSO with it.
Sends hostCountySends(const Row& row, const Qso& q) { return withPlace(standardExchange(row, q), q.station->county); }
std::vector<std::string> reportAndCounty(const Row&, const Qso& q) { return {report(q), q.station->county}; }

// The stations of a QSO party: each host station with its county (a county
// worked again through a second station), and stations outside the state
// whom a station outside it does not work.
std::vector<Station> hostPool(const char* prefix, const char* state, std::initializer_list<const char*> counties) {
  static std::deque<std::string> calls;  // the calls live as long as the pools
  std::vector<Station> pool;
  int n = 0;
  for (const char* c : counties) {
    calls.push_back(std::string(prefix) + static_cast<char>('A' + n / 26) + static_cast<char>('A' + n % 26) + "Q");
    pool.push_back({calls.back().c_str(), "W", "NA", "04", "08", state, "BOB", state, "EM00", c});
    ++n;
  }
  pool.push_back({"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"});
  pool.push_back({"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"});
  return pool;
}

// ---- 03 ARRL 160-Meter Contest ----------------------------------------------------
// The ARRL's rules as published at http://www.sk3bg.se/contest/arrl160.htm
// (2006; the ARRL's own http://www.arrl.org/contests/rules/2002/160-meters.html
// the same): "For Amateurs worldwide to exchange information with W/VE
// amateurs on the 160-meter band CW only. DX-to-DX QSOs do not count"; the
// exchange "W/VE: Signal report and ARRL/RAC Section", "DX: Signal report";
// "Two points for QSOs with amateurs in an ARRL/RAC Section", "W/VE stations
// count five points for DX QSOs"; "Multipliers: ARRL/RAC Sections (maximum
// of 80) and DXCC countries (W/VE participants only)"; no station is worked
// twice (one band, one mode). Puerto Rico is an ARRL section (PR): its
// stations send it and count as in a section.
std::string arrlSection(const Station& s) {
  if (s.wve()) return s.section;
  return is(s.country, "KP4") ? "PR" : "";
}
Sends arrl160Sends(const Row& row, const Qso& q) {
  const std::string sec = arrlSection(*q.station);
  Sends s = standardExchange(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = sec;
  return s;
}
std::vector<std::string> arrl160Received(const Row&, const Qso& q) {
  const std::string sec = arrlSection(*q.station);
  return {report(q), sec.empty() ? "DX" : sec};
}

// ---- 08 ARRL International EME Competition ------------------------------------------
// The ARRL's rules, http://www.remote.arrl.org/contests/rules/1999/rules-eme.html
// (1999; the text as copied for a later year at
// http://ftp.core.ring.gr.jp/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/tarfile_extract_rjq0jsoo/usr/local/clx/exec/command/show/contest_data/arrleme.txt
// the same): "Count 100 points for each complete EME contact"; "Multiplier:
// Each US and Canadian call area, plus each DXCC country (not US/Canada)
// worked via EME on each band"; "Stations may be worked once per band for
// credit"; "each station must send and receive both call signs and a
// signal report".
std::string emeMult(const Row&, const Qso& q) {
  const Station& s = *q.station;
  if (!s.wve()) return "country " + std::string(s.country);
  const std::string call = s.call;
  const std::size_t digit = call.find_first_of("0123456789");
  return "area " + std::string(is(s.country, "VE") ? call.substr(0, digit) : "W") + call[digit];
}

// ---- 10 ARRL RTTY Roundup ------------------------------------------------------------
// The ARRL's rules, http://www.arrl.org/contests/forms/rtty.rls.html (2006),
// as the DARC summarises those of 2025,
// http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/arrlrttyrup:
// "Count one point for each completed QSO"; the multipliers each US state
// and DC, each Canadian province or territory and each DXCC country (W and
// VE left out), "Count only once (not once per band)"; a station once per
// band; W/VE stations send RST and state or province, DX stations RST and a
// serial. A DX station's serial is typed into the box the look-up filled
// with its country, and into the "DX sn" box where the line has one (the
// row says nothing of the first box's fill: the look-up shows the country
// there, the multiplier the QSO counts).
Sends roundupSends(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  Sends out = withPlace(standardExchange(row, q), s.wve() ? s.state : std::to_string(q.serial));
  if (!s.wve()) out.emplace_back(Meaning::DxSerial, std::to_string(q.serial));
  return out;
}
std::vector<std::string> roundupReceived(const Row&, const Qso& q) {
  return {"599", q.station->wve() ? q.station->state : std::to_string(q.serial)};
}
std::string roundupMult(const Row&, const Qso& q) {
  return q.station->wve() ? "state " + std::string(q.station->state) : "country " + std::string(q.station->country);
}

// ---- 13 IARU HF World Championship ----------------------------------------------------
// https://qrzonline.com/iaru-hf-world-championship-july-13-14-2024 (2024;
// https://darc.de/der-club/referate/conteste/contestkalender/regeln/iaruhf,
// 2025, the same): everyone works everyone, a station once per band and
// mode; "Contacts within your own ITU zone ... count one point", "Contacts
// within your continent (but different ITU zone) count three points",
// "Contacts with a different continent and IARU zone count five points";
// "Multipliers are given by the total number of ITU zones plus IARU Member
// Society HQ stations worked on each band (not mode)" (no HQ station in the
// log); the exchange RS(T) and ITU zone.
int iaruPoints(const Row& row, const Qso& q) {
  if (is(q.station->itu, row.own.itu)) return 1;
  return sameContinent(row, *q.station) ? 3 : 5;
}
std::vector<std::string> reportAndItu(const Row&, const Qso& q) { return {report(q), q.station->itu}; }

// ---- 16 CQ World-Wide 160-Meter Contest -------------------------------------------------
// The current rules as the DARC summarises them,
// http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest
// (2025), and as quoted at https://qrznow.com/the-2020-cq-world-wide-160-meter-contest/
// (2020): everyone works everyone, once (one band; the CW and SSB weekends
// are separate contests); "2 points" with the own country, "5 points" with
// the own continent, "10 points" with other continents; the multipliers,
// once, "US States (48) + DC", the Canadian provinces and territories, and
// the "DXCC and WAE countries" (W and VE left out, KH6 and KL7 countries);
// US and VE stations send RS(T) and their state or province, all others
// RS(T) and their CQ zone.
int cq160Points(const Row& row, const Qso& q) {
  if (sameCountry(row, *q.station)) return 2;
  return sameContinent(row, *q.station) ? 5 : 10;
}
Sends cq160Sends(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  Sends out = standardExchange(row, q);
  for (auto& [m, v] : out)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = s.wve() ? s.state : s.cq;
  return out;
}
std::vector<std::string> cq160Received(const Row&, const Qso& q) {
  return {report(q), q.station->wve() ? q.station->state : q.station->cq};
}
std::string cq160Mult(const Row& row, const Qso& q) {
  return q.station->wve() ? "qth " + std::string(q.station->state) : "country " + countryOf(row, *q.station);
}

// ---- 18 Delaware QSO Party -------------------------------------------------------------------------
// https://www.fsarc.org/qsoparty/rules-2022.htm (FSARC, 2022): stations
// outside Delaware work Delaware stations "once per band and mode" and score
// 10 a phone QSO and 20 a CW or digital one; their multipliers are
// "Delaware counties, New Castle (NDE), Kent (KDE), and Sussex (SDE)" (three
// in all: "Delaware Counties (3)", the 2010 text); Delaware stations score
// 1 and 2, count "states, Canadian provinces, and DXCC countries", and a QSO
// with another Delaware station counts "only for QSO point credit"; "100
// watts or less ... total score X2". A station outside the US and Canada
// sends "DX".
const std::vector<Station> kDelaware = hostPool("K3", "DE", {"NDE", "KDE", "SDE", "NDE", "KDE", "SDE", "NDE", "SDE"});
const OwnStation kOwnDE{"K3ZZ", "W", "DE", "DE", "KDE", "FM29", "08", "05", "62"};
// A host station's pool: the first `n` of `hosts`, then stations of the
// shared pool of many states and countries (prefixes that spell a state
// among them).
std::vector<Station> hostsAndOthers(const std::vector<Station>& hosts, std::size_t n) {
  std::vector<Station> pool(hosts.begin(), hosts.begin() + static_cast<std::ptrdiff_t>(n));
  for (const char* call : {"K1ABC", "W1XX", "K8ZRT", "W9RE", "K5ZD", "VE3AAA", "VE7BBB", "VE2CCC", "DL2XYZ",
                           "JA1ABC", "G4XYZ", "ON4ABC", "CT1ABC", "PA3ABC", "OH2ABC"})
    for (const Station& s : kPool)
      if (is(s.call, call)) pool.push_back(s);
  return pool;
}
const std::vector<Station>& delawareAndOthers() {
  static const std::vector<Station> pool = hostsAndOthers(kDelaware, 4);
  return pool;
}
int deOutsidePoints(const Row&, const Qso& q) { return phone(q.mode) ? 10 : 20; }
// A state, a province or a DX country; a host station's county none.
std::string stateProvinceOrCountry(const Row&, const Qso& q) {
  const Station& s = *q.station;
  if (*s.county) return "";
  return s.wve() ? "state " + std::string(s.state) : "country " + std::string(s.country);
}

// ---- 23 Florida QSO Party ---------------------------------------------------------------------------
// https://floridaqsoparty.org/rules/ (2023), as the catalogue quotes it:
// "OBJECT: For radio amateurs outside of the state of Florida to make
// contact with as many Florida stations in as many of the 67 Florida
// counties as possible"; CW 2 points, phone 1; the counties counted once on
// CW and once on phone (per mode); no power factor in the text read.
const std::vector<Station> kFlorida =
    hostPool("K4", "FL", {"DAD", "BRO", "PAL", "HIL", "ORA", "DUV", "PIN", "LEE", "DAD", "BRO", "VOL", "ESC"});

// ---- 34 Georgia QSO Party ---------------------------------------------------------------------------
// http://gqp.contesting.com/FAQ.htm: "GA stations always send their county,
// even to other GA stations. You will get credit for GA as a state Mult
// automatically in the final score"; the multipliers count "once each for
// CW and once each for Phone"; phone 1 point, CW 2
// (http://gqp.contesting.com/Rules.htm, 2008: the 51 US multipliers, DC
// apart from MD, and the 13 Canadian areas; a station once per band and
// mode). The texts name no DX multiplier: a DX station counts its points.
const std::vector<Station> kGeorgia =
    hostPool("K4", "GA", {"FUL", "COB", "CHE", "GWI", "FUL", "CHA", "RIC", "COB", "DEK", "CLA", "BIB", "MUS"});
const OwnStation kOwnGA{"K4ZZ", "W", "GA", "GA", "FUL", "EM73", "08", "05", "62"};
const std::vector<Station>& georgiaAndOthers() {
  static const std::vector<Station> pool = hostsAndOthers(kGeorgia, 4);
  return pool;
}
// A W/VE station's state or province (a host station's county none).
std::string wveStateOnly(const Row&, const Qso& q) {
  const Station& s = *q.station;
  return *s.county || !s.wve() ? "" : s.state;
}
// Georgia, credited once in each mode worked.
std::string georgiaCredited(const Row&, const Qso&) { return "GA"; }

// ---- 20 WW Locator DX Contest ------------------------------------------------------------
// https://www.qsl.net/yt1dz/contests_files/rules/wwl.txt (2000): "Exchange:
// RS (T) + WWL (4 characters, for e.g. JN79)"; "Points: depends on computed
// distance between centers of locators, each 500 km = 1 point, on 3,5 MHz
// x 2, on 1.8 MHz x 4"; "Multipliers: First two characters of WWL - World
// Field on each band separately (regardless mode)"; "sum of points x sum of
// multipliers". The text leaves a distance short of a whole 500 km open:
// here each 500 km begun counts one point, the first 500 km (a QSO within
// the own square too) one point.
double squareCentreKm(const std::string& a, const std::string& b) {
  auto centre = [](const std::string& l, double& lat, double& lon) {
    lon = (std::toupper(static_cast<unsigned char>(l[0])) - 'A') * 20.0 + (l[2] - '0') * 2.0 + 1.0 - 180.0;
    lat = (std::toupper(static_cast<unsigned char>(l[1])) - 'A') * 10.0 + (l[3] - '0') * 1.0 + 0.5 - 90.0;
  };
  double la1, lo1, la2, lo2;
  centre(a, la1, lo1);
  centre(b, la2, lo2);
  const double r = 3.14159265358979323846 / 180.0;
  const double c =
      std::sin(la1 * r) * std::sin(la2 * r) + std::cos(la1 * r) * std::cos(la2 * r) * std::cos((lo2 - lo1) * r);
  return 6371.0 * std::acos(std::min(1.0, std::max(-1.0, c)));
}
int wwlPoints(const Row& row, const Qso& q) {
  const int base = static_cast<int>(std::floor(squareCentreKm(row.own.grid, q.station->grid) / 500.0)) + 1;
  if (q.band == "160m") return base * 4;
  return q.band == "80m" ? base * 2 : base;
}
std::string wwlField(const Row&, const Qso& q) { return std::string(q.station->grid).substr(0, 2); }
std::vector<std::string> reportAndGrid(const Row&, const Qso& q) {
  return {report(q), std::string(q.station->grid).substr(0, 4)};
}

// ---- 22 California QSO Party ------------------------------------------------------------
// https://cqp.org/Rules.html (2024): phone 2 points, CW 3; "California
// stations send QSO number and county", others "QSO number and state,
// province or DX"; a station outside California works California stations
// and counts the 58 counties, each once; "California Stations: Maximum of
// 58 Scored Multipliers out of 63 Total Multipliers (U.S. states = 50 and
// Canadian provinces/territories = 13)", each once; DX "does not count as
// an additional multiplier". The log keeps to one band, both modes (a
// station once per band and mode: the 1992 rules,
// http://lists.contesting.com/_cq-contest/1992-09/msg00020.html, "Work
// stations once per band and mode").
const std::vector<Station> kCalifornia = [] {
  static const char* const counties[] = {"SCLA", "LANG", "SDIE", "ALAM", "ORAN", "SFRA", "MARN", "SONO",
                                         "SACR", "FRES", "KERN", "RIVE", "SBER", "CONT", "SMAT", "VENT",
                                         "SCLA", "LANG", "MONT", "PLAC", "SLUI", "YOLO", "NEVA", "ELDO",
                                         "HUMB", "SHAS", "BUTT", "TULA", "STAN", "SJOA", "NAPA", "SOLA"};
  static std::deque<std::string> calls;
  std::vector<Station> pool;
  int n = 0;
  for (const char* c : counties) {
    calls.push_back("W6" + std::string(1, static_cast<char>('A' + n / 26)) + static_cast<char>('A' + n % 26) + "C");
    pool.push_back({calls.back().c_str(), "W", "NA", "03", "06", "CA", "", "SCV", "CM87", c});
    ++n;
  }
  pool.push_back({"K1ABC", "W", "NA", "05", "08", "MA", "JOHN", "EMA", "FN42"});
  pool.push_back({"DL2XYZ", "DL", "EU", "14", "28", "", "KARL", "", "JO62"});
  return pool;
}();
const OwnStation kOwnCA{"W6YX", "W", "CA", "SCV", "SCLA", "CM87", "06", "03", "71"};
int cqpPoints(const Row&, const Qso& q) { return phone(q.mode) ? 2 : 3; }
Sends cqpSends(const Row& row, const Qso& q) {
  return withPlace(standardExchange(row, q), *q.station->county ? q.station->county : stateOrDx(*q.station));
}
std::vector<std::string> cqpReceived(const Row&, const Qso& q) {
  return {std::to_string(q.serial), *q.station->county ? q.station->county : stateOrDx(*q.station)};
}
// A California station counts the states and provinces it works, at most 58.
long cqpInStateScore(const Row&, const RulesTally& t) { return t.points * std::min<long>(t.mults, 58); }

// ---- 24 SP DX Contest ------------------------------------------------------------------------
// http://www.spdxcontest.pzk.org.pl/reg/reg_g.html (the PZK's rules as
// published for 2017 at http://www.dxcoffee.com/eng/2017/this-weekend-sp-dx-contest-3/):
// "Polish stations can work only other countries; stations from outside
// Poland can work only Polish stations" (2000,
// http://lists.contesting.com/pipermail/cq-contest/2000-March/019814.html);
// "Contacts on PHONE and CW with the same station in the MIXED category are
// counted as separate contacts"; "Polish stations send ... a signal report
// (RS or RST) plus the letter of a voivodeship", foreign stations the
// report and a serial; "For foreign stations: 3 points for every contact
// with a Polish station"; "For foreign stations: voivodeships in Poland
// contacted on each band, regardless of mode"; for Polish stations "A QSO
// with a DX station (outside Europe): three points. A QSO with a station in
// Europe: 1 point", "countries on the current DXCC list contacted on each
// band, regardless of mode".
const std::vector<Station> kPoland = {
    {"SP3ABC", "SP", "EU", "15", "28", "P", "JAN"},   {"SP5XYZ", "SP", "EU", "15", "28", "W", "ADAM"},
    {"SQ9AAA", "SP", "EU", "15", "28", "K", "PIOTR"}, {"SP6BBB", "SP", "EU", "15", "28", "D", "MAREK"},
    {"SN2CCC", "SP", "EU", "15", "28", "G", "OLEK"},  {"SP7DDD", "SP", "EU", "15", "28", "L", "EWA"},
    {"SO1EEE", "SP", "EU", "15", "28", "Z", "IGOR"},  {"SP4FFF", "SP", "EU", "15", "28", "B", "ROMAN"},
    {"SP8GGG", "SP", "EU", "15", "28", "R", "TOMEK"}, {"SP5HHH", "SP", "EU", "15", "28", "W", "JACEK"},
    {"SP9III", "SP", "EU", "15", "28", "S", "LECH"},  {"SQ2JJJ", "SP", "EU", "15", "28", "C", "KAROL"},
    {"SP1KKK", "SP", "EU", "15", "28", "Z", "BOGDAN"},
};
bool polish(const Station& s) { return is(s.country, "SP"); }
Sends spSends(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  return withPlace(standardExchange(row, q), polish(s) ? s.state : std::to_string(q.serial));
}
std::vector<std::string> spReceived(const Row&, const Qso& q) {
  return {report(q), polish(*q.station) ? q.station->state : std::to_string(q.serial)};
}
const OwnStation kOwnSP{"SP3ZZ", "SP", "", "DX", "", "JO82", "28", "15", "71"};

// ---- 27 Massachusetts QSO Party ----------------------------------------------------------------
// https://maqp.org/?page_id=7 (2024): stations outside Massachusetts work
// "as many Massachusetts stations across the 14 Massachusetts counties";
// "Massachusetts operators send signal report and county, US operators send
// State abbreviations"; "Each non-duplicate Phone contact is 1 point per
// band, while each non-duplicate CW contact is 2 points per band";
// "MULTIPLIERS: Counted once per mode, regardless of the number of bands";
// "Stations may be worked once per mode per band". The counties by their
// three-letter abbreviations.
const std::vector<Station> kMassachusetts =
    hostPool("W1", "MA", {"MID", "ESS", "WOR", "NOR", "PLY", "BAR", "BRI", "HMD", "HMP", "FRA", "BER", "SUF",
                          "DUK", "NAN", "MID", "ESS"});

// ---- 28 Tennessee QSO Party ----------------------------------------------------------------------
// https://tnqp.org/rules/ (2023): "3 points per QSO regardless of mode",
// "Stations may be worked once per band/mode"; the multipliers as
// http://www.k4ro.net/tcg/tqp/tqp06_rules.html (2006) states them:
// "Multipliers are Tennessee counties. (95 max.) Stations in Tennessee may
// also add U.S. States, Canadian provinces/territories, and DXCC
// countries", each once; Tennessee stations send their county, others
// their state, province or country (the score's bonus points, none here,
// are typed in the bonus window).
const std::vector<Station> kTennessee = {
    {"K4AAA", "W", "NA", "04", "08", "TN", "", "TN", "EM66", "DAVI"},
    {"W4BBB", "W", "NA", "04", "08", "TN", "", "TN", "EM75", "KNOX"},
    {"N4CCC", "W", "NA", "04", "08", "TN", "", "TN", "EM55", "SHEL"},
    {"K4DDD", "W", "NA", "04", "08", "TN", "", "TN", "EM66", "DAVI"},
    {"W4EEE", "W", "NA", "04", "08", "TN", "", "TN", "EM75", "HAMI"},
    {"N4FFF", "W", "NA", "04", "08", "TN", "", "TN", "EM65", "RUTH"},
    {"K4GGG", "W", "NA", "04", "08", "TN", "", "TN", "EM75", "KNOX"},
    {"W4HHH", "W", "NA", "04", "08", "TN", "", "TN", "EM66", "SUMN"},
    {"N4III", "W", "NA", "04", "08", "TN", "", "TN", "EM66", "WILS"},
    {"K4JJJ", "W", "NA", "04", "08", "TN", "", "TN", "EM66", "MONT"},
    {"W4KKK", "W", "NA", "04", "08", "TN", "", "TN", "EM66", "DAVI"},
    {"N4LLL", "W", "NA", "04", "08", "TN", "", "TN", "EM85", "BLOU"},
    {"W4MMM", "W", "NA", "04", "08", "TN", "", "TN", "EM56", "LAKE"},
};
// A station in Tennessee works the Tennessee stations and everyone else.
const std::vector<Station>& tennesseeAndOthers() {
  static const std::vector<Station> pool = [] {
    std::vector<Station> pool(kTennessee.begin(), kTennessee.begin() + 4);
    for (const char* call : {"K1ABC", "W1XX", "K8ZRT", "W9RE", "K5ZD", "VE3AAA", "VE7BBB", "VE2CCC", "DL2XYZ",
                             "JA1ABC", "G4XYZ", "ON4ABC", "CT1ABC"})
      for (const Station& s : kPool)
        if (is(s.call, call)) pool.push_back(s);
    return pool;
  }();
  return pool;
}
const OwnStation kOwnTN{"K4XYZ", "W", "TN", "TN", "DAVI", "EM66", "08", "04", "80"};
// A Tennessee station's county, a W/VE station's state or province, a DX
// station's country.
std::string tnPlace(const Station& s) {
  if (*s.county) return s.county;
  return s.wve() ? s.state : s.country;
}
Sends tnSends(const Row& row, const Qso& q) { return withPlace(standardExchange(row, q), tnPlace(*q.station)); }
std::vector<std::string> tnReceived(const Row&, const Qso& q) { return {report(q), tnPlace(*q.station)}; }
std::string tnInStateMult(const Row&, const Qso& q) {
  const Station& s = *q.station;
  if (*s.county) return "county " + std::string(s.county);
  return s.wve() ? "state " + std::string(s.state) : "country " + std::string(s.country);
}
int threePoints(const Row&, const Qso&) { return 3; }

// ---- 29 Illinois QSO Party ---------------------------------------------------------------------------
// The 2005 rules, http://my.core.com/~jematz/ilqp/ilqso05.html: "IL
// stations give RST and county; others give RST and state, province, or
// country"; "Count 1 point per phone QSO, 2 points per CW QSO"; "Stations
// may be worked once per band and mode"; "Non-IL stations multiply points
// by number of IL counties worked"; and the ILQP committee,
// http://mailman.qth.net/pipermail/ilqso/2003-October/000568.html: "RTTY,
// PSK and other digital modes count as CW".
const std::vector<Station> kIllinois =
    hostPool("W9", "IL", {"COOK", "DUPA", "LAKE", "WILL", "KANE", "MCHE", "PEOR", "SANG", "CHAM", "WINN", "COOK",
                          "LAKE", "ADAM", "MACO"});

// ---- 31 RAC Canada Winter Contest -----------------------------------------------------------------------
// The RAC's 2023 rules (https://gbarc.ca/ForumBB/printthread.php?tid=1090):
// "Contacts with stations in Canada or VEØs are worth 10 points. Contacts
// with stations outside Canada are worth 2 points"; "You may work any
// station once on each of the two modes, on each of the eight contest
// bands"; the multipliers Canada's ten provinces and three territories,
// each "counted once on each mode on each of the eight contest bands".
// Stations in Canada send RS(T) and their province, the others RS(T) and a
// serial.
const std::vector<Station> kCanada = {
    {"VE3AAA", "VE", "NA", "04", "04", "ON", "JIM"}, {"VE7BBB", "VE", "NA", "03", "02", "BC", "LEE"},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", "GUY"}, {"VE1DDD", "VE", "NA", "05", "09", "NS", "DAN"},
    {"VE6EEE", "VE", "NA", "04", "02", "AB", "ED"},  {"VE4FFF", "VE", "NA", "04", "03", "MB", "FRED"},
    {"VE5GGG", "VE", "NA", "04", "03", "SK", "GREG"}, {"VO1HHH", "VE", "NA", "05", "09", "NL", "HAL"},
    {"VE9III", "VE", "NA", "05", "09", "NB", "IAN"}, {"VY2JJJ", "VE", "NA", "05", "09", "PE", "JOE"},
    {"VE3KKK", "VE", "NA", "04", "04", "ON", "KEN"}, {"K8ZRT", "W", "NA", "04", "08", "OH", "HANK"},
    {"W9RE", "W", "NA", "04", "08", "IN", "MIKE"},   {"G4XYZ", "G", "EU", "14", "27", "", "NIGEL"},
    {"DL2XYZ", "DL", "EU", "14", "28", "", "KARL"},
};
bool canadian(const Station& s) { return is(s.country, "VE"); }
Sends racSends(const Row& row, const Qso& q) {
  const Station& s = *q.station;
  return withPlace(standardExchange(row, q), canadian(s) ? s.state : std::to_string(q.serial));
}
std::vector<std::string> racReceived(const Row&, const Qso& q) {
  return {report(q), canadian(*q.station) ? q.station->state : std::to_string(q.serial)};
}
std::string province(const Row&, const Qso& q) { return canadian(*q.station) ? q.station->state : ""; }

// ---- 33 Wisconsin QSO Party ----------------------------------------------------------------------------
// http://www.fm38.org/article103-Wisconsin-QSO-Party-2020 (2020): "Wisconsin
// stations: WI county", "Non-Wisconsin stations: Your State, Province or
// Country"; "CW, Phone (Digital counts as CW ...)"; "Phone Q's: 1 point; CW
// Q's: 2 points"; "Multipliers: ... Non-WI stations: WI counties"; the
// power factor as the WARAC's rules give it,
// http://warac.org/wqp/2009/wiqp_rules.htm (2009): "Multiply CW + Phone
// points by Power Level multiplier (QRP = 2.0; Low = 1.5; High = 1.0)",
// "All stations may be worked once per mode on each band", "the number of
// Wisconsin counties worked (max.72)".
const std::vector<Station> kWisconsin =
    hostPool("W9", "WI", {"MIL", "WAU", "DAN", "BRO", "RAC", "KEN", "OUT", "WIN", "ROC", "MRA", "LAC", "EAU",
                          "MIL", "DAN"});
std::vector<std::string> countyOnly(const Row&, const Qso& q) { return {q.station->county}; }

// ---- 35 Nevada QSO Party ------------------------------------------------------------------------------
// http://nvqso.com/contest-rules (2021): Nevada stations send the report and
// a five-letter state and county code ("NVWAS", on a county line
// "NVWAS/NVPER"), the others the report and their ARRL/RAC section or "DX";
// a station once per band and mode. The scoring part is not in the text
// read.
const std::vector<Station> kNevada =
    hostPool("K7", "NV", {"NVWAS", "NVCLA", "NVCAR", "NVDOU", "NVELK", "NVLYO", "NVNYE", "NVWAS", "NVCLA", "NVHUM",
                          "NVCHU", "NVSTO"});
const OwnStation kOwnNV{"K7ZZ", "W", "NV", "NV", "NVWAS", "DM09", "06", "03", "62"};
const std::vector<Station>& nevadaAndOthers() {
  static const std::vector<Station> pool = hostsAndOthers(kNevada, 4);
  return pool;
}
// What a station sends a Nevada station: its county code in Nevada, its
// ARRL/RAC section in the US and Canada, "DX" elsewhere.
std::string nvPlace(const Station& s) { return *s.county ? s.county : s.wve() ? s.section : "DX"; }
Sends nevadaSends(const Row& row, const Qso& q) {
  Sends s = locationSends(row, q);
  for (auto& [m, v] : s)
    if (m == Meaning::State || m == Meaning::County || m == Meaning::Text) v = nvPlace(*q.station);
  return s;
}
std::vector<std::string> reportAndNevadaPlace(const Row&, const Qso& q) { return {report(q), nvPlace(*q.station)}; }

// ---- 37 Minnesota QSO Party --------------------------------------------------------------------------------
// The sponsor's rules of 2002, http://www.sk3bg.se/contest/text/mnqp.txt:
// "MN stations work everyone, all other W/VE & DX work MN stations"; "MN
// stations send name & county (two letter designator). ... W/VE & DX send
// name & state/province/country"; "Multipliers for MN is MN counties (87
// total) plus states/provinces (49 states excluding Minnesota + 10 Canadian
// provinces + 2 Canadian Territorries ...)", "Multipliers for everyone else
// is MN counties", "DXCC countries may be worked for points only-no
// multipliers"; "Score 1 QSO point for SSB ..., 2 QSO points for CW/RTTY
// QSO"; of 2000, https://www.qsl.net/yt1dz/contests_files/rules/qsomn.txt:
// "Multipliers only counted once, regardless of band/mode"; and of 2008,
// https://powershow.com/view/df553-YjY3M/The_Minnesota_powerpoint_ppt_presentation:
// "On each band, any station may be worked twice - once on phone and once
// on CW. Digital modes count as CW".
const std::vector<Station> kMinnesota =
    hostPool("W0", "MN", {"HN", "RA", "AN", "DK", "WA", "ST", "OT", "BE", "CW", "SC", "HN", "RA", "OL", "WR"});
const std::vector<Station>& minnesotaAndOthers() {
  static const std::vector<Station> pool = [] {
    std::vector<Station> pool(kMinnesota.begin(), kMinnesota.begin() + 4);
    for (const char* call : {"K1ABC", "W1XX", "K8ZRT", "W9RE", "K5ZD", "VE3AAA", "VE7BBB", "VE2CCC", "DL2XYZ",
                             "JA1ABC", "ON4ABC", "CT1ABC", "W6YX"})
      for (const Station& s : kPool)
        if (is(s.call, call)) pool.push_back(s);
    return pool;
  }();
  return pool;
}
const OwnStation kOwnMN{"K0XYZ", "W", "MN", "MN", "HN", "EN34", "07", "04", "80"};
// A Minnesota station's county, a W/VE station's state or province, a DX
// station's country.
std::string mnPlace(const Station& s) {
  if (*s.county) return s.county;
  return s.wve() ? s.state : s.country;
}
Sends mnSends(const Row& row, const Qso& q) { return withPlace(standardExchange(row, q), mnPlace(*q.station)); }
std::vector<std::string> mnReceived(const Row&, const Qso& q) { return {q.station->name, mnPlace(*q.station)}; }
std::string mnInStateMult(const Row&, const Qso& q) {
  const Station& s = *q.station;
  if (*s.county) return "county " + std::string(s.county);
  return s.wve() ? "state " + std::string(s.state) : "";
}

// ---- 38 Virginia QSO Party ------------------------------------------------------------------------------------
// https://www.qsl.net/sterling/VA_QSO_Party/2014_VQP/2014_VQP_Rules.html
// (2014): "Out-of-State stations work Virginia stations only. Work fixed
// stations once per band/mode"; the points as the sponsor's club award
// counts them, http://www.johnhuggins.com/VQP_HCVQO/plaque_rules.htm (the
// rules as of 2007): "CW-DIGQSOPoints = NonMobileCW-DIGQSOs * 2",
// "PhoneQSOPoints = NonMobilePhoneQSOs * 1"; the multipliers of a station
// outside Virginia the Virginia counties and independent cities,
// https://www.qsl.net/yt1dz/contests_files/htmlrules/qsova.html: "Count
// fixed stations only once as multipliers". The exchange section of the 2014
// text was not in what the look-up returned: the row takes the QSO party's
// serial number and location (a Virginia station's county or city), as its
// entry asks and the Cabrillo items are laid out, and says so in the report.
const std::vector<Station> kVirginia =
    hostPool("W4", "VA", {"FAIR", "LOUD", "ARLI", "PRIN", "HENR", "CHES", "VABC", "RICC", "ALBE", "ROAN", "FAIR",
                          "LOUD", "STAF", "SPOT"});
std::vector<std::string> serialAndCounty(const Row&, const Qso& q) {
  return {std::to_string(q.serial), q.station->county};
}
// A Virginia station's multipliers, as the 2014 rules were announced at
// https://albemarleradio.org/2014/03/12/2014-va-qso-party-march-15-and-16:
// "Multipliers are the total number of Virginia counties, Virginia
// Independent cities, U. S. States (except Virginia), Canadian Provinces, and
// DX entities" (each once, as the multipliers of a station outside).
const OwnStation kOwnVA{"K4ZZV", "W", "VA", "VA", "FAIR", "FM18", "08", "05", "62"};
const std::vector<Station>& virginiaAndOthers() {
  static const std::vector<Station> pool = hostsAndOthers(kVirginia, 5);
  return pool;
}
std::string vaInStateMult(const Row&, const Qso& q) {
  const Station& s = *q.station;
  if (*s.county) return "county " + std::string(s.county);
  return s.wve() ? "state " + std::string(s.state) : "country " + std::string(s.country);
}
// What a DX station sends is not in the texts read: the box keeps its
// country as the entry fills it.
std::string vaPlace(const Station& s) {
  if (*s.county) return s.county;
  return s.wve() ? s.state : s.country;
}
Sends vaSends(const Row& row, const Qso& q) { return withPlace(standardExchange(row, q), vaPlace(*q.station)); }
std::vector<std::string> serialAndPlace(const Row&, const Qso& q) {
  return {std::to_string(q.serial), vaPlace(*q.station)};
}

// ---- 39 ARI International DX Contest -----------------------------------------------------------------------------
// The ARI's rules as published at
// http://www.dxcoffee.com/eng/2017/this-weekend-ari-international-dx-contest-3/
// (2017): "Italian stations will send RST and two letters to identify their
// province. Other stations will send RST and a serial number"; "each
// Italian province (110) counts as 1 (one) multiplier, each DXCC country
// (except I & IS0) counts as 1 (one) multiplier. The same multiplier
// (country/province) can be counted once and only once for each band";
// "QSO/HRD with own country counts 0 (zero) point but is good for the
// multipliers credit", "own continent counts 1 (one) point", "different
// continent counts 3 (three) points", "any Italian (I & IS0) station counts
// 10 (ten) points"; a station once per band and mode
// (http://www.edr.dk/da/content/ari-international-dx-contest-phone-cw-rtty:
// "Work stations: Once per mode per band").
const std::vector<Station> kItaly = {
    {"I2ABC", "I", "EU", "15", "28", "MI", "LUCA"},   {"IK0XYZ", "I", "EU", "15", "28", "RM", "MARIO"},
    {"IT9AAA", "I", "EU", "15", "28", "PA", "SALVO"}, {"IS0BBB", "IS", "EU", "15", "28", "CA", "GIGI"},
    {"IZ1CCC", "I", "EU", "15", "28", "TO", "PIERO"}, {"I5DDD", "I", "EU", "15", "28", "FI", "DANTE"},
    {"IW2EEE", "I", "EU", "15", "28", "MI", "ENZO"},  {"I8FFF", "I", "EU", "15", "28", "NA", "TOTO"},
};
// (Built at the first call: the shared pool lies in another file.)
const std::vector<Station>& italyAndOthers() {
  static const std::vector<Station> pool = withEuropeanOthers(kItaly);
  return pool;
}
bool italian(const Station& s) { return is(s.country, "I") || is(s.country, "IS"); }
// A DX station's serial, an Italian station's province.
std::string provinceOrSerial(const Qso& q) {
  return italian(*q.station) ? q.station->state : std::to_string(q.serial);
}
Sends ariSends(const Row& row, const Qso& q) {
  return placeOrSerialSends(row, q, italian(*q.station), q.station->state);
}
std::vector<std::string> ariReceived(const Row&, const Qso& q) { return {report(q), provinceOrSerial(q)}; }
int ariPoints(const Row& row, const Qso& q) {
  if (italian(*q.station)) return 10;
  if (sameCountry(row, *q.station)) return 0;
  return sameContinent(row, *q.station) ? 1 : 3;
}
std::string ariProvince(const Row&, const Qso& q) { return italian(*q.station) ? q.station->state : ""; }
std::string ariCountry(const Row&, const Qso& q) { return italian(*q.station) ? "" : q.station->country; }

// ---- 40 YO DX HF Contest ----------------------------------------------------------------------------------
// The FRR's rules as summarised for 2016 at
// https://yo8tnb.ro/2016/08/23/invitation-to-yo-dx-hf-contest-2016/ (and
// http://www.radioamator.ro/contest/us/yodxhf2006rules.html, 2006): "YO:
// RS(T) + county, non-YO: RS(T) + Serial No."; "Work stations: Once per band
// per mode"; "8 points per QSO with YO station, 4 points per QSO with non-YO
// station on different continent, 2 points per QSO with non-YO station in
// different country, same continent, 1 point per QSO with non-YO station in
// same country"; "Each DXCC country (not YO) once per band, Each YO county
// once per band" ("no matter the mode", 2006). Whether a Romanian station
// scores 8 or 1 with another Romanian station the texts leave open: the
// Romanian row works stations outside Romania only.
const std::vector<Station> kRomania = {
    {"YO3ABC", "YO", "EU", "20", "28", "BU", "ION"},  {"YO8XYZ", "YO", "EU", "20", "28", "IS", "DAN"},
    {"YO9AAA", "YO", "EU", "20", "28", "PH", "VLAD"}, {"YO2BBB", "YO", "EU", "20", "28", "TM", "RADU"},
    {"YO5CCC", "YO", "EU", "20", "28", "CJ", "MIHAI"}, {"YO3DDD", "YO", "EU", "20", "28", "BU", "ANA"},
    {"YO4EEE", "YO", "EU", "20", "28", "CT", "PAUL"}, {"YO6FFF", "YO", "EU", "20", "28", "BV", "LIVIU"},
};
// (Built at the first call: the shared pool lies in another file.)
const std::vector<Station>& romaniaAndOthers() {
  static const std::vector<Station> pool = withEuropeanOthers(kRomania);
  return pool;
}
const OwnStation kOwnYO{"YO3ZZ", "YO", "", "BU", "", "KN34", "28", "20", "71"};
bool romanian(const Station& s) { return is(s.country, "YO"); }
std::string countyOrSerial(const Qso& q) {
  return romanian(*q.station) ? q.station->state : std::to_string(q.serial);
}
Sends yoSends(const Row& row, const Qso& q) {
  return placeOrSerialSends(row, q, romanian(*q.station), q.station->state);
}
std::vector<std::string> yoReceived(const Row&, const Qso& q) { return {report(q), countyOrSerial(q)}; }
int yoPoints(const Row& row, const Qso& q) {
  if (romanian(*q.station)) return 8;
  if (sameCountry(row, *q.station)) return 1;
  return sameContinent(row, *q.station) ? 2 : 4;
}
std::string yoCounty(const Row&, const Qso& q) { return romanian(*q.station) ? q.station->state : ""; }
std::string yoCountry(const Row&, const Qso& q) { return romanian(*q.station) ? "" : q.station->country; }

// ---- 41 Helvetia Contest ----------------------------------------------------------------------------------------
// The USKA's rules of 2017 as published at https://www.dbara.org/feeds/helvetia-contest-2017/
// ("The new International Helvetia Contest with the new rules (All-to-all
// QSO)"): "Contact with a station in Switzerland: 10 points, Contact with a
// station within the same continent: 1 point, Contact with a station
// outside the own continent: 3 points"; "Multipliers: Canton and DXCC
// country (including Switzerland) per band"; a station once per band and
// mode; the exchange as the USKA's contest page gives it
// (https://uska.ch/en/contest/, 2025): "Rapport (RS oder RST) und
// Standort-Kanton (z.B: 59 ZH oder 599 ZH) oder Verbindungsnummer aus dem
// Ausland (z.B: 59 001 oder 599 001)".
const std::vector<Station> kSwitzerland = {
    {"HB9ABC", "HB", "EU", "14", "28", "ZH", "URS"},  {"HB9XYZ", "HB", "EU", "14", "28", "BE", "PETER"},
    {"HB9DEF", "HB", "EU", "14", "28", "GE", "JEAN"}, {"HE9ABC", "HB", "EU", "14", "28", "ZH", "BEAT"},
    {"HB9GGG", "HB", "EU", "14", "28", "TI", "GINO"}, {"HB3HHH", "HB", "EU", "14", "28", "VS", "MARC"},
    {"HB9III", "HB", "EU", "14", "28", "SG", "REMO"},
};
// (Built at the first call: the shared pool lies in another file.)
const std::vector<Station>& switzerlandAndOthers() {
  static const std::vector<Station> pool = withEuropeanOthers(kSwitzerland);
  return pool;
}
bool swiss(const Station& s) { return is(s.country, "HB"); }
std::string cantonOrSerial(const Qso& q) { return swiss(*q.station) ? q.station->state : std::to_string(q.serial); }
Sends helvetiaSends(const Row& row, const Qso& q) {
  return placeOrSerialSends(row, q, swiss(*q.station), q.station->state);
}
std::vector<std::string> helvetiaReceived(const Row&, const Qso& q) { return {report(q), cantonOrSerial(q)}; }
int helvetiaPoints(const Row& row, const Qso& q) {
  if (swiss(*q.station)) return 10;
  return sameContinent(row, *q.station) ? 1 : 3;
}
std::string canton(const Row&, const Qso& q) { return swiss(*q.station) ? q.station->state : ""; }

// ---- 43 LZ DX Contest ---------------------------------------------------------------------------------------------
// The BFRA's rules (http://lzdx.bfra.bg/rulesen.html) as published at
// https://www.eham.net/community/smf/index.php/topic,137577.0.html (2016):
// "For non-LZ entrants: RS(T) + ITU zone. For LZ entrants: RS(T) + 2
// letters district abbreviation"; "10 points for each QSO with LZ station, 3
// points for each QSO with other continent, 1 point for each QSO with the
// same continent (own country included)"; and at
// http://vu2sgw.blogspot.com/2008/11/lz-dx-contest.html (2008): "Same
// station may be worked once on CW and once on SSB on each band", the
// multipliers "The sum of ITU zones + LZ districts on each band regardless
// of the mode".
const std::vector<Station> kBulgaria = {
    {"LZ1ABC", "LZ", "EU", "20", "28", "SF", "IVAN"},  {"LZ2XYZ", "LZ", "EU", "20", "28", "VT", "PETAR"},
    {"LZ3AAA", "LZ", "EU", "20", "28", "SO", "GEORGI"}, {"LZ4BBB", "LZ", "EU", "20", "28", "RS", "STOYAN"},
    {"LZ5CCC", "LZ", "EU", "20", "28", "SF", "DIMO"},  {"LZ1DDD", "LZ", "EU", "20", "28", "PD", "TODOR"},
    {"LZ2EEE", "LZ", "EU", "20", "28", "VN", "KOLYO"},
};
// (Built at the first call: the shared pool lies in another file.)
const std::vector<Station>& bulgariaAndOthers() {
  static const std::vector<Station> pool = withEuropeanOthers(kBulgaria);
  return pool;
}
bool bulgarian(const Station& s) { return is(s.country, "LZ"); }
std::string districtOrZone(const Qso& q) { return bulgarian(*q.station) ? q.station->state : q.station->itu; }
Sends lzSends(const Row& row, const Qso& q) {
  Sends s = withPlace(standardExchange(row, q), districtOrZone(q));
  for (auto& [m, v] : s)
    if (m == Meaning::ItuZone || m == Meaning::Zone) v = districtOrZone(q);
  return s;
}
std::vector<std::string> lzReceived(const Row&, const Qso& q) { return {report(q), districtOrZone(q)}; }
int lzPoints(const Row& row, const Qso& q) {
  if (bulgarian(*q.station)) return 10;
  return sameContinent(row, *q.station) ? 1 : 3;
}
std::string lzMult(const Row&, const Qso& q) {
  return bulgarian(*q.station) ? "district " + std::string(q.station->state) : "zone " + std::string(q.station->itu);
}

// ---- 45 Six Club 6-Meter Contest ---------------------------------------------------------------------------------
// The Six Club's rules, http://www.qsl.net/ve2pij/6clubjuly.html (2006):
// "Local contacts means contacts made with fellow countrymen. DX is a QSO
// with a foriegn country"; "Each QSO will fall into ONLY one of the
// following four categories": the members' QSOs x 3 x their grids, "The
// total number of local contacts made. Multiply that by one (1) and then by
// the number of grids in this category", "The total number of DX contacts
// made. Multiply that by two (2) and then by the number of grids in this
// category", the digital QSOs x 3 x their grids; "Now add the four
// categories together for your total score". No member of the club and no
// digital QSO in the log; a station once.
int sixClubPoints(const Row& row, const Qso& q) { return sameCountry(row, *q.station) ? 1 : 2; }
std::string localGrid(const Row& row, const Qso& q) { return sameCountry(row, *q.station) ? grid(row, q) : ""; }
std::string dxGrid(const Row& row, const Qso& q) { return sameCountry(row, *q.station) ? "" : grid(row, q); }
long sixClubScore(const Row&, const RulesTally& t) {
  long localPoints = 0, dxPoints = 0;
  std::set<std::string> local, dx;
  for (const RulesQso& r : t.qsos) {
    if (r.dupe) continue;
    (r.points == 1 ? localPoints : dxPoints) += r.points;
    for (const std::string& n : r.newMults) (n.rfind("local", 0) == 0 ? local : dx).insert(n);
  }
  return localPoints * static_cast<long>(local.size()) + dxPoints * static_cast<long>(dx.size());
}

// ---- 47 PACC Contest ----------------------------------------------------------------------------------------------------
// The VERON's rules for foreign stations (http://pacc.veron.nl/foreign-rules.html):
// "Work as many Dutch stations as possible per band", "Multipliers: number
// of provinces per band", "Points: one point per valid QSO", "Final score:
// total number of QSOs x total number of mults"; and the rules' FAQ
// (https://www.veron.nl/?page_id=49769): "Since 2016, mixed mode stations
// are allowed to work the same station twice per band, once in CW and once
// in SSB. If this station is a multiplier, it counts as two multipliers one
// for each mode." Dutch stations send RS(T) and their province.
const std::vector<Station> kNetherlands = {
    {"PA3ABC", "PA", "EU", "14", "27", "NH", "HANS"}, {"PA1XYZ", "PA", "EU", "14", "27", "ZH", "PIM"},
    {"PD2AAA", "PA", "EU", "14", "27", "UT", "KEES"}, {"PA0BBB", "PA", "EU", "14", "27", "GD", "JAN"},
    {"PE1CCC", "PA", "EU", "14", "27", "NB", "HENK"}, {"PA5DDD", "PA", "EU", "14", "27", "LB", "TON"},
    {"PH0EEE", "PA", "EU", "14", "27", "GR", "BART"}, {"PA2FFF", "PA", "EU", "14", "27", "FR", "SIEM"},
    {"PD0GGG", "PA", "EU", "14", "27", "DR", "DIRK"}, {"PA9HHH", "PA", "EU", "14", "27", "OV", "JOOP"},
    {"PA4III", "PA", "EU", "14", "27", "ZL", "LEO"},  {"PB7JJJ", "PA", "EU", "14", "27", "FL", "WIM"},
    {"PA7KKK", "PA", "EU", "14", "27", "NH", "KLAAS"}, {"PD5LLL", "PA", "EU", "14", "27", "ZH", "LUUK"},
};
Sends paccSends(const Row& row, const Qso& q) { return withPlace(standardExchange(row, q), q.station->state); }
std::vector<std::string> reportAndState(const Row&, const Qso& q) { return {report(q), q.station->state}; }
std::string stateKey(const Row&, const Qso& q) { return q.station->state; }
int onePoint(const Row&, const Qso&) { return 1; }

// ---- 06 Pennsylvania QSO Party ----------------------------------------------------------------------------------
// The Nittany ARC's rules of 2011, http://www.nittany-arc.net/paqsorules.html:
// "Non-Pennsylvania Amateurs try to contact as many Pennsylvania Amateurs as
// possible. Non-Pennsylvania Amateurs receive a multiplier for each
// Pennsylvania County with a QSO"; the exchange "Sequential serial number
// plus county or ARRL or Canadian section". The points of that text are not
// in the copy found; the 2006 rules (http://www.sk3bg.se/contest/paqp.htm)
// break off after "CW on 160 and 80 - 2 points", and say "Work stations once
// per band and once per mode"; the sponsor's announcement of the digital
// modes (http://lists.contesting.com/pipermail/cq-contest/2005-December/065349.html):
// "Each QSO will count for 2 points, and count as a separate mode".
const std::vector<Station> kPennsylvania =
    hostPool("W3", "PA", {"ALL", "PHI", "BUX", "CHE", "DAU", "LAN", "ERI", "CEN", "YOR", "ALL", "MGY", "WES"});

// ---- 07 ARRL 10 GHz and Up Contest ------------------------------------------------------------------------------
// The ARRL's rules, http://www.arrl.org/10-ghz-up (2016): "North American
// amateurs work as many amateur stations in as many different locations as
// possible in North America on bands from 10-GHz through Light"; "Exchange:
// Six-character Maidenhead Locator", "Signal report is optional". The
// scoring section of that page is not in the copy found; the 2023 change
// (http://lists.contesting.com/pipermail/vhfcontesting/2023-July/025687.html):
// "While distance points for 10 GHz remain the same, contacts made on the
// higher bands will be multiplied by a band factor as follows: 24 GHz (2x),
// 47 GHz (3x), 77 GHz (4x), 122 GHz and higher (5x)".
std::vector<std::string> locatorReceived(const Row&, const Qso& q) { return {q.station->grid}; }

// ---- 11 ARRL Straight Key Night -----------------------------------------------------------------------------------
// The ARRL's announcement, http://www.sk3bg.se/contest/arrlskn.htm (2005;
// the ARRL's page http://centennial-qp.arrl.org/straight-key-night the
// same): "The object of this friendly event is to enjoy some good, old
// fashioned QSO fun, using straight keys. The emphasis is on rag-chewing";
// no points, no multipliers and no score: the participants send a list of
// the stations worked and name the best fist heard.

// ---- 30 North Carolina QSO Party ----------------------------------------------------------------------------------
// The sponsor's rules of 2026, https://dev.ncqsoparty.org/rules: "For amateur
// radio operators outside the state of North Carolina: make contact with
// North Carolina stations"; the scoring section is not in the copy found.
// The rules of 2000 (http://210.146.64.7/pub/misc/ham/funet/unix/Linux/cluster/clx/upd_504b.tgz:/tmp/tarfile_extract_ph3lf9ko/usr/local/clx/exec/interpr/show/contest_data/nc-qso.txt)
// gave "1 point for each Phone QSO, 2 points for each CW QSO, 3 points for
// each NC mobile", "Out-of-state stations multiply QSO points by total
// number of different NC counties worked(max 100)" and the exchange
// "Callsign ... and QTH (NC county, State, Canadian province or DXCC
// country)", "once per each band/mode combination".
const std::vector<Station> kNorthCarolina =
    hostPool("W4", "NC", {"WAK", "MEC", "GUI", "DUR", "FOR", "BUN", "NEW", "ORA", "WAK", "CUM", "ALA", "MEC"});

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
      {.contest = "06", .name = "Pennsylvania from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.nittany-arc.net/paqsorules.html", .year = 2011, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kPennsylvania, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = hostCountySends,
       .received = serialAndCounty, .pointsText = "not in the text found", .multsText = "PA counties once",
       .departs = "not judged: the points of the current rules are not in the texts found (nittany-arc.net, "
                  "2011; the 2006 text breaks off after \"CW on 160 and 80 - 2 points\")"},
      {.contest = "07", .name = "10 GHz and Up as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.arrl.org/10-ghz-up", .year = 2016, .bands = {"10368", "24192", "47000"},
       .modes = {"CW"}, .pool = &kMicrowaveStations, .dupes = Dupes::PerBand, .countries = Countries::None, .sends = locatorSends,
       .received = locatorReceived, .pointsText = "distance points (24 GHz x2, 47 GHz x3, 77 GHz x4, 122 GHz up x5)",
       .multsText = "none (distance)",
       .departs = "not judged: the scoring section of http://www.arrl.org/10-ghz-up (2016) is not in the text "
                  "found; only the 2023 band factors are"},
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
       .received = naqpReceived, .dx = DxExchange::DX, .pointsText = "1 a QSO",
       .multsText = "states, VE areas, NA countries per band", .pointsAt = {73, 2}},
      {.contest = "03", .name = "ARRL 160 as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.sk3bg.se/contest/arrl160.htm", .year = 2006, .bands = {"160m"}, .modes = {"CW"},
       .dupes = Dupes::Once,
       .points = [](const Row&, const Qso& q) { return arrlSection(*q.station).empty() ? 5 : 2; },
       .mults = {{"section", Scope::Once, [](const Row&, const Qso& q) { return arrlSection(*q.station); }},
                 {"country", Scope::Once,
                  [](const Row& row, const Qso& q) {
                    return arrlSection(*q.station).empty() ? countryOf(row, *q.station) : "";
                  }}},
       .countries = Countries::Dxcc, .sends = arrl160Sends, .received = arrl160Received, .dx = DxExchange::Nothing,
       .pointsText = "2 with a section, W/VE 5 for DX", .multsText = "sections and DXCC countries once"},
      {.contest = "08", .name = "EME as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.remote.arrl.org/contests/rules/1999/rules-eme.html", .year = 1999,
       .bands = {"144", "432"}, .modes = {"CW"}, .dupes = Dupes::PerBand,
       .points = [](const Row&, const Qso&) { return 100; }, .mults = {{"area", Scope::PerBand, emeMult}},
       .countries = Countries::Dxcc, .pointsText = "100 a QSO",
       .multsText = "W/VE call areas and DXCC countries per band"},
      {.contest = "10", .name = "RTTY Roundup as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/arrlrttyrup", .year = 2025,
       .bands = {"80m", "40m", "20m", "15m"}, .modes = {"RTY"}, .dupes = Dupes::PerBand, .points = onePoint,
       .mults = {{"place", Scope::Once, roundupMult}}, .countries = Countries::Dxcc, .sends = roundupSends,
       .received = roundupReceived, .pointsText = "1 a QSO",
       .multsText = "states, VE areas, DXCC countries once"},
      {.contest = "11", .name = "Straight Key Night as W1AW", .own = kOwnW, .ownCountry = "W",
       .ownContinent = "NA", .rules = "http://www.sk3bg.se/contest/arrlskn.htm", .year = 2005,
       .bands = {"80m", "40m"}, .modes = {"CW"}, .dupes = Dupes::PerBand, .countries = Countries::None,
       .pointsText = "none", .multsText = "none", .noScore = true},
      {.contest = "13", .name = "IARU HF as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://qrzonline.com/iaru-hf-world-championship-july-13-14-2024", .year = 2024, .bands = kHf,
       .modes = {"CW", "PH"}, .dupes = Dupes::PerBandAndMode, .points = iaruPoints,
       .mults = {{"zone", Scope::PerBand, ituZone}}, .countries = Countries::None, .received = reportAndItu,
       .pointsText = "1 own ITU zone, 3 own continent, 5 other", .multsText = "ITU zones per band"},
      {.contest = "16", .name = "CQ 160 CW as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest",
       .year = 2025, .bands = {"160m"}, .modes = {"CW"}, .dupes = Dupes::Once, .points = cq160Points,
       .mults = {{"place", Scope::Once, cq160Mult}}, .countries = Countries::DxccAndWae, .sends = cq160Sends,
       .received = cq160Received, .pointsText = "2 own country, 5 own continent, 10 other",
       .multsText = "states and DC, VE areas, DXCC and WAE countries once"},
      {.contest = "18", .name = "Delaware from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.fsarc.org/qsoparty/rules-2022.htm", .year = 2022, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kDelaware, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = deOutsidePoints, .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None,
       .power = {2, "x2 at 100 W or less, the power letter A"}, .sends = locationSends,
       .received = reportAndLocation, .dx = DxExchange::DX, .pointsText = "phone 10, CW and digital 20",
       .multsText = "NDE, KDE, SDE once"},
      {.contest = "18", .name = "Delaware as K3ZZ", .own = kOwnDE, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.fsarc.org/qsoparty/rules-2022.htm", .year = 2022, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &delawareAndOthers(), .dupes = Dupes::PerBandAndMode,
       .points = phoneOneCwTwo, .mults = {{"place", Scope::Once, stateProvinceOrCountry}},
       .countries = Countries::Dxcc, .power = {2, "x2 at 100 W or less, the power letter A"},
       .sends = locationSends, .received = reportAndLocation, .dx = DxExchange::DX,
       .pointsText = "phone 1, CW and digital 2 (DE-DE points only)",
       .multsText = "states, VE areas, DXCC countries once"},
      {.contest = "20", .name = "WW Locator as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.qsl.net/yt1dz/contests_files/rules/wwl.txt", .year = 2000, .bands = kHf,
       .modes = {"CW"}, .dupes = Dupes::PerBand, .points = wwlPoints,
       .mults = {{"field", Scope::PerBand, wwlField}}, .countries = Countries::None, .received = reportAndGrid,
       .pointsText = "1 each 500 km begun, 80 m x2, 160 m x4", .multsText = "locator fields per band"},
      {.contest = "22", .name = "California from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://cqp.org/Rules.html", .year = 2024, .bands = {"20m"}, .modes = {"CW", "PH"},
       .pool = &kCalifornia, .works = hostOnly, .dupes = Dupes::PerBandAndMode, .points = cqpPoints,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = cqpSends,
       .received = cqpReceived, .dx = DxExchange::DX, .pointsText = "phone 2, CW 3",
       .multsText = "CA counties once"},
      {.contest = "22", .name = "California as W6YX", .own = kOwnCA, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://cqp.org/Rules.html", .year = 2024, .bands = {"20m"}, .modes = {"CW", "PH"},
       .dupes = Dupes::PerBandAndMode, .points = cqpPoints, .mults = {{"state", Scope::Once, wveState}},
       .countries = Countries::None, .sends = cqpSends, .received = cqpReceived, .dx = DxExchange::DX,
       .score = cqpInStateScore, .pointsText = "phone 2, CW 3",
       .multsText = "states and VE areas once, at most 58"},
      {.contest = "23", .name = "Florida from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://floridaqsoparty.org/rules/", .year = 2023, .bands = {"40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kFlorida, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneOneCwTwo, .mults = {{"county", Scope::PerMode, hostCounty}}, .countries = Countries::None,
       .sends = locationSends, .received = reportAndLocation, .pointsText = "phone 1, CW 2",
       .multsText = "FL counties once per mode"},
      {.contest = "24", .name = "SP DX as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.spdxcontest.pzk.org.pl/reg/reg_g.html", .year = 2017, .bands = kHf,
       .modes = {"CW", "PH"}, .pool = &kPoland, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row&, const Qso&) { return 3; }, .mults = {{"province", Scope::PerBand, stateKey}},
       .countries = Countries::None, .sends = spSends, .received = spReceived, .pointsText = "3 with SP",
       .multsText = "SP provinces per band"},
      {.contest = "24", .name = "SP DX as SP3ZZ", .own = kOwnSP, .ownCountry = "SP", .ownContinent = "EU",
       .rules = "http://www.spdxcontest.pzk.org.pl/reg/reg_g.html", .year = 2017, .bands = kHf,
       .modes = {"CW", "PH"}, .works = notOwnCountry, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row& row, const Qso& q) { return sameContinent(row, *q.station) ? 1 : 3; },
       .mults = {{"country", Scope::PerBand, country}}, .countries = Countries::Dxcc, .sends = spSends,
       .received = spReceived, .pointsText = "Europe 1, outside Europe 3", .multsText = "DXCC countries per band"},
      {.contest = "27", .name = "Massachusetts from Ohio", .own = kOwnOH, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://maqp.org/?page_id=7", .year = 2024, .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"},
       .pool = &kMassachusetts, .works = hostOnly, .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo,
       .mults = {{"county", Scope::PerMode, hostCounty}}, .countries = Countries::None, .sends = hostCountySends,
       .received = reportAndCounty, .pointsText = "phone 1, CW 2", .multsText = "MA counties once per mode"},
      {.contest = "28", .name = "Tennessee from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://tnqp.org/rules/", .year = 2023, .bands = {"20m", "40m"}, .modes = {"CW", "PH"},
       .pool = &kTennessee, .works = hostOnly, .dupes = Dupes::PerBandAndMode, .points = threePoints,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = tnSends,
       .received = tnReceived, .pointsText = "3 a QSO", .multsText = "TN counties once"},
      {.contest = "28", .name = "Tennessee as K4XYZ", .own = kOwnTN, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://tnqp.org/rules/", .year = 2023, .bands = {"20m", "40m"}, .modes = {"CW", "PH"},
       .pool = &tennesseeAndOthers(), .dupes = Dupes::PerBandAndMode, .points = threePoints,
       .mults = {{"place", Scope::Once, tnInStateMult}}, .countries = Countries::Dxcc, .sends = tnSends,
       .received = tnReceived, .pointsText = "3 a QSO",
       .multsText = "TN counties, states, VE areas, DXCC countries once"},
      {.contest = "29", .name = "Illinois from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://my.core.com/~jematz/ilqp/ilqso05.html", .year = 2005, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH", "RTY"}, .pool = &kIllinois, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .modeGroup = digitalAsCw, .points = phoneOneCwTwo, .mults = {{"county", Scope::Once, hostCounty}},
       .countries = Countries::None, .sends = hostCountySends, .received = reportAndCounty,
       .pointsText = "phone 1, CW and digital 2", .multsText = "IL counties once"},
      {.contest = "30", .name = "North Carolina from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://dev.ncqsoparty.org/rules", .year = 2026, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kNorthCarolina, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "not in the text found",
       .multsText = "NC counties (2000: once, at most 100)",
       .departs = "not judged: the scoring section of the 2026 rules (https://dev.ncqsoparty.org/rules) is not "
                  "in the text found; the 2000 rules gave phone 1, CW 2, NC mobile 3"},
      {.contest = "31", .name = "RAC Winter as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://gbarc.ca/ForumBB/printthread.php?tid=1090", .year = 2023, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kCanada, .dupes = Dupes::PerBandAndMode,
       .points = [](const Row&, const Qso& q) { return canadian(*q.station) ? 10 : 2; },
       .mults = {{"province", Scope::PerBandAndMode, province}}, .countries = Countries::None, .sends = racSends,
       .received = racReceived, .dx = DxExchange::Serial, .pointsText = "Canada 10, elsewhere 2",
       .multsText = "VE provinces and territories per band and mode"},
      {.contest = "33", .name = "Wisconsin from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.fm38.org/article103-Wisconsin-QSO-Party-2020", .year = 2020,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kWisconsin, .works = hostOnly,
       .dupes = Dupes::PerBandAndMode, .modeGroup = digitalAsCw, .points = phoneOneCwTwo,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None,
       .power = {1.5, "x1.5 at low power, the power letter A"}, .sends = hostCountySends, .received = countyOnly,
       .pointsText = "phone 1, CW and digital 2", .multsText = "WI counties once"},
      {.contest = "34", .name = "Georgia from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://gqp.contesting.com/FAQ.htm", .year = 2008, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kGeorgia, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .points = phoneOneCwTwo, .mults = {{"county", Scope::PerMode, hostCounty}}, .countries = Countries::None,
       .sends = locationSends, .received = reportAndLocation, .pointsText = "phone 1, CW 2",
       .multsText = "GA counties once per mode"},
      {.contest = "34", .name = "Georgia as K4ZZ", .own = kOwnGA, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://gqp.contesting.com/FAQ.htm", .year = 2008, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &georgiaAndOthers(), .dupes = Dupes::PerBandAndMode,
       .points = phoneOneCwTwo,
       .mults = {{"state", Scope::PerMode, wveStateOnly}, {"credited", Scope::PerMode, georgiaCredited}},
       .countries = Countries::None, .sends = locationSends, .received = reportAndLocation,
       .pointsText = "phone 1, CW 2", .multsText = "states and VE areas once per mode, GA credited per mode",
       .markedKinds = {"state"}},
      {.contest = "35", .name = "Nevada from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://nvqso.com/contest-rules", .year = 2021, .bands = {"40m", "20m"}, .modes = {"CW", "PH"},
       .pool = &kNevada, .works = hostOnly, .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo,
       .mults = {{"county", Scope::Once, hostCounty}}, .countries = Countries::None, .sends = locationSends,
       .received = reportAndLocation, .pointsText = "not in the text read", .multsText = "not in the text read",
       .unread = "the scoring part of http://nvqso.com/contest-rules: the 2021 text read gives the exchange and "
                 "the dupes only"},
      {.contest = "35", .name = "Nevada as K7ZZ", .own = kOwnNV, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://nvqso.com/contest-rules", .year = 2021, .bands = {"40m", "20m"}, .modes = {"CW", "PH"},
       .pool = &nevadaAndOthers(), .dupes = Dupes::PerBandAndMode, .countries = Countries::None,
       .sends = nevadaSends, .received = reportAndNevadaPlace, .dx = DxExchange::DX,
       .pointsText = "not in the text read", .multsText = "not in the text read",
       .unread = "the scoring part of http://nvqso.com/contest-rules: the 2021 text read gives the exchange and "
                 "the dupes only"},
      {.contest = "37", .name = "Minnesota from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.sk3bg.se/contest/text/mnqp.txt", .year = 2002, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kMinnesota, .works = hostOnly, .dupes = Dupes::PerBandAndMode,
       .modeGroup = digitalAsCw, .points = phoneOneCwTwo, .mults = {{"county", Scope::Once, hostCounty}},
       .countries = Countries::None, .sends = mnSends, .received = mnReceived,
       .pointsText = "phone 1, CW and RTTY 2", .multsText = "MN counties once"},
      {.contest = "37", .name = "Minnesota as K0XYZ", .own = kOwnMN, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.sk3bg.se/contest/text/mnqp.txt", .year = 2002, .bands = {"40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &minnesotaAndOthers(), .dupes = Dupes::PerBandAndMode,
       .modeGroup = digitalAsCw, .points = phoneOneCwTwo, .mults = {{"place", Scope::Once, mnInStateMult}},
       .countries = Countries::None, .sends = mnSends, .received = mnReceived,
       .pointsText = "phone 1, CW and RTTY 2", .multsText = "MN counties, states, VE areas once"},
      {.contest = "38", .name = "Virginia from MA", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.qsl.net/sterling/VA_QSO_Party/2014_VQP/2014_VQP_Rules.html", .year = 2014,
       .bands = {"80m", "40m", "20m"}, .modes = {"CW", "PH"}, .pool = &kVirginia, .works = hostOnly,
       .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo, .mults = {{"county", Scope::Once, hostCounty}},
       .countries = Countries::None, .sends = hostCountySends, .received = serialAndCounty,
       .pointsText = "phone 1, CW and digital 2", .multsText = "VA counties and cities once"},
      {.contest = "38", .name = "Virginia as K4ZZV", .own = kOwnVA, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.qsl.net/sterling/VA_QSO_Party/2014_VQP/2014_VQP_Rules.html", .year = 2014,
       .bands = {"40m", "20m"}, .modes = {"CW", "PH"}, .pool = &virginiaAndOthers(),
       .dupes = Dupes::PerBandAndMode, .points = phoneOneCwTwo, .mults = {{"place", Scope::Once, vaInStateMult}},
       .countries = Countries::Dxcc, .sends = vaSends, .received = serialAndPlace,
       .pointsText = "phone 1, CW and digital 2",
       .multsText = "VA counties and cities, states, provinces, DX entities once"},
      {.contest = "39", .name = "ARI DX as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "http://www.dxcoffee.com/eng/2017/this-weekend-ari-international-dx-contest-3/", .year = 2017,
       .bands = kHf, .modes = {"CW", "PH"}, .pool = &italyAndOthers(), .dupes = Dupes::PerBandAndMode,
       .points = ariPoints, .mults = {{"province", Scope::PerBand, ariProvince}, {"country", Scope::PerBand, ariCountry}}, .countries = Countries::Dxcc,
       .sends = ariSends, .received = ariReceived, .pointsText = "Italy 10, own country 0, own continent 1, other 3",
       .multsText = "provinces and DXCC countries (not I, IS0) per band"},
      {.contest = "40", .name = "YO DX as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://yo8tnb.ro/2016/08/23/invitation-to-yo-dx-hf-contest-2016/", .year = 2016, .bands = kHf,
       .modes = {"CW", "PH"}, .pool = &romaniaAndOthers(), .dupes = Dupes::PerBandAndMode, .points = yoPoints,
       .mults = {{"county", Scope::PerBand, yoCounty}, {"country", Scope::PerBand, yoCountry}},
       .countries = Countries::Dxcc, .sends = yoSends, .received = yoReceived,
       .pointsText = "YO 8, other continent 4, own continent 2, own country 1",
       .multsText = "YO counties and DXCC countries (not YO) per band", .markedKinds = {"country"}},
      {.contest = "40", .name = "YO DX as YO3ZZ", .own = kOwnYO, .ownCountry = "YO", .ownContinent = "EU",
       .rules = "https://yo8tnb.ro/2016/08/23/invitation-to-yo-dx-hf-contest-2016/", .year = 2016, .bands = kHf,
       .modes = {"CW", "PH"}, .pool = &romaniaAndOthers(), .works = notOwnCountry, .dupes = Dupes::PerBandAndMode, .points = yoPoints,
       .mults = {{"county", Scope::PerBand, yoCounty}, {"country", Scope::PerBand, yoCountry}}, .countries = Countries::Dxcc, .sends = yoSends,
       .received = yoReceived, .pointsText = "YO 8, other continent 4, own continent 2, own country 1",
       .multsText = "YO counties and DXCC countries (not YO) per band"},
      {.contest = "41", .name = "Helvetia as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.dbara.org/feeds/helvetia-contest-2017/", .year = 2017, .bands = kHf,
       .modes = {"CW", "PH"}, .pool = &switzerlandAndOthers(), .dupes = Dupes::PerBandAndMode,
       .points = helvetiaPoints, .mults = {{"canton", Scope::PerBand, canton}, {"country", Scope::PerBand, country}},
       .countries = Countries::Dxcc, .sends = helvetiaSends, .received = helvetiaReceived,
       .pointsText = "HB 10, own continent 1, other 3", .multsText = "cantons and DXCC countries (HB too) per band"},
      {.contest = "43", .name = "LZ DX as DL1ABC", .own = kOwnDL, .ownCountry = "DL", .ownContinent = "EU",
       .rules = "https://www.eham.net/community/smf/index.php/topic,137577.0.html", .year = 2016, .bands = kHf,
       .modes = {"CW", "PH"}, .pool = &bulgariaAndOthers(), .dupes = Dupes::PerBandAndMode, .points = lzPoints,
       .mults = {{"place", Scope::PerBand, lzMult}}, .countries = Countries::None, .sends = lzSends,
       .received = lzReceived, .pointsText = "LZ 10, other continent 3, own continent 1",
       .multsText = "ITU zones and LZ districts per band"},
      {.contest = "45", .name = "Six Club as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "http://www.qsl.net/ve2pij/6clubjuly.html", .year = 2006, .bands = {"50"}, .modes = {"CW", "PH"},
       .dupes = Dupes::Once, .points = sixClubPoints,
       .mults = {{"local", Scope::Once, localGrid}, {"dx", Scope::Once, dxGrid}}, .countries = Countries::Dxcc,
       .score = sixClubScore, .pointsText = "local 1, DX 2 (members and digital 3)",
       .multsText = "grids once in each category"},
      {.contest = "47", .name = "PACC as W1AW", .own = kOwnW, .ownCountry = "W", .ownContinent = "NA",
       .rules = "https://www.veron.nl/?page_id=49769", .year = 2016, .bands = {"80m", "40m", "20m"},
       .modes = {"CW", "PH"}, .pool = &kNetherlands, .dupes = Dupes::PerBandAndMode, .points = onePoint,
       .mults = {{"province", Scope::PerBandAndMode, stateKey}}, .countries = Countries::None, .sends = paccSends,
       .received = reportAndState, .pointsText = "1 a QSO", .multsText = "Dutch provinces per band and mode"},
  };
}

}  // namespace tov::testing::rules
