// Real-sized logs typed through the entry line of the most operated
// contests, each scored here by a small scorer written from the contest's
// published rules (the rules page in its row): the window's score and
// multipliers, the summary sheet, CLAIMED-SCORE and every Cabrillo QSO
// line's received items must be what the rules give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/real_logs.h"

namespace tov::testing {
namespace {

// The 48 contiguous states and DC, the Canadian areas: the W/VE
// multipliers of the CQ contests.
bool contiguousState(const RealStation& s) { return std::string(s.country) == "W"; }

// ---- CQ WW RTTY: https://www.on4ya.be/?p=23296 (the CQ WW RTTY DX
// Contest's rules as published by the sponsor): 3 points between
// continents, 2 within a continent between countries, 1 within a country;
// multipliers per band: CQ zones, DXCC/WAE countries, and W/VE QTHs (the 48
// contiguous states, DC, the Canadian areas); exchange RST and zone, W/VE
// stations also their QTH. In the Cabrillo line the QTH item of any other
// station is "DX".
RulesScore cqwwRtty(const std::vector<RealQso>& log, const OwnStation& own, const char* ownContinent,
                    const char* ownCountry) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += std::string(s.country) == ownCountry ? 1 : std::string(s.continent) == ownContinent ? 2 : 3;
    mults.insert(q.band + " zone " + s.cq);
    mults.insert(q.band + " country " + s.country);
    if (s.wve() && (contiguousState(s) || std::string(s.country) == "VE")) mults.insert(q.band + " qth " + s.state);
    r.received.push_back({"599", s.cq, s.wve() ? s.state : "DX"});
  }
  (void)own;
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- NAQP: https://www.ncjweb.com/NAQP-Rules.pdf (as summarised at
// http://www.cvarc.org/event/north-american-qso-party-ssb-2/): 1 point per
// QSO; multipliers per band: each US state (KH6 and KL7 included), each
// Canadian province or territory, each North American country other than
// W/VE; non-North American stations count for QSO points only. Exchange:
// name and location (state, province or country); a station outside North
// America sends its name, and its location is written "DX".
std::string naqpLocation(const RealStation& s) {
  if (s.wve()) return s.state;
  if (std::string(s.continent) == "NA") return s.country;
  return "DX";
}
RulesScore naqp(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += 1;
    if (std::string(s.continent) == "NA") mults.insert(q.band + " " + naqpLocation(s));
    r.received.push_back({s.name, naqpLocation(s)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

std::vector<std::pair<Meaning, std::string>> naqpSends(const RealQso& q) {
  auto sends = standardSends(q);
  for (auto& [m, v] : sends)
    if (m == Meaning::State || m == Meaning::Text) v = naqpLocation(*q.station);
  return sends;
}

// ---- CQ WW DX: https://www.cqww.com/rules.htm: 3 points between
// continents, 1 within a continent between countries (2 within North
// America), 0 within a country (a multiplier still); multipliers per band:
// CQ zones and DXCC/WAE countries; exchange RS(T) and zone.
RulesScore cqww(const std::vector<RealQso>& log, const char* ownContinent, const char* ownCountry) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    if (std::string(s.country) == ownCountry) r.points += 0;
    else if (std::string(s.continent) != ownContinent) r.points += 3;
    else r.points += std::string(ownContinent) == "NA" ? 2 : 1;
    mults.insert(q.band + " zone " + s.cq);
    mults.insert(q.band + " country " + s.country);
    const bool phone = q.mode == "SSB";
    r.received.push_back({phone ? "59" : "599", s.cq});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

bool lowBand(const std::string& band) { return band == "160m" || band == "80m" || band == "40m"; }

// ---- CQ WPX: https://www.cqwpx.com/rules.htm: between continents 3 points
// on 28-14 MHz, 6 on 7-1.8 MHz; within a continent between countries 1 and
// 2 (North American stations 2 and 4); within a country 1; each prefix is
// a multiplier once; exchange RS(T) and serial.
// The prefix: the call up to the end of its first run of digits after a
// letter (K1, 9A1, KP4, MI0).
std::string wpxPrefix(const std::string& call) {
  std::size_t i = 1;
  while (i < call.size() && !(std::isdigit(static_cast<unsigned char>(call[i])) &&
                              std::isalpha(static_cast<unsigned char>(call[i - 1]))))
    ++i;
  while (i < call.size() && std::isdigit(static_cast<unsigned char>(call[i]))) ++i;
  return call.substr(0, i);
}
RulesScore wpx(const std::vector<RealQso>& log, const char* ownContinent, const char* ownCountry) {
  RulesScore r;
  std::set<std::string> prefixes;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    const bool low = lowBand(q.band);
    if (std::string(s.country) == ownCountry) r.points += 1;
    else if (std::string(s.continent) != ownContinent) r.points += low ? 6 : 3;
    else if (std::string(ownContinent) == "NA") r.points += low ? 4 : 2;
    else r.points += low ? 2 : 1;
    prefixes.insert(wpxPrefix(s.call));
    r.received.push_back({q.mode == "SSB" ? "59" : "599", std::to_string(q.serial)});
  }
  r.mults = static_cast<long>(prefixes.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- ARRL International DX (CW and phone separate contests):
// http://www.arrl.org/contests/rules/2003/intldx.html: W/VE stations
// work DX stations and DX stations W/VE stations, 3 points each; the W/VE
// side's multipliers are the DXCC entities per band, the DX side's the 48
// contiguous states, DC and the Canadian provinces and territories per
// band. W/VE stations send RST and state or province, DX stations RST and
// power. Alaska, Hawaii and the other W entities are DX.
bool arrlWve(const RealStation& s) { return s.wve(); }
RulesScore arrlDx(const std::vector<RealQso>& log, bool ownWve) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += 3;
    mults.insert(q.band + " " + (ownWve ? s.country : s.state));
    const std::string rst = q.mode == "SSB" ? "59" : "599";
    r.received.push_back({rst, ownWve ? "100" : s.state});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// The SPC box of a DX station holds what the look-up put there (its
// entity's prefix): the operator types only a W/VE station's QTH.
std::vector<std::pair<Meaning, std::string>> rttySends(const RealQso& q) {
  auto sends = standardSends(q);
  if (!q.station->wve())
    for (auto& [m, v] : sends)
      if (m == Meaning::State) v.clear();
  return sends;
}

const std::vector<std::string> kHfBands = {"80m", "40m", "20m", "15m", "10m"};

// ---- The ARRL/RAC section of a W/VE station of the pool, as it sends it.
std::string arrlSection(const RealStation& s) {
  static const std::map<std::string, std::string> kSections = {
      {"MA", "EMA"}, {"TX", "STX"}, {"CA", "SCV"}, {"ON", "ONS"}, {"NY", "WNY"}, {"PA", "EPA"},
      {"FL", "NFL"}, {"WA", "WWA"}, {"NJ", "NNJ"}};
  const auto it = kSections.find(s.state);
  return it == kSections.end() ? s.state : it->second;
}

// More W/VE stations, for the contests that allow one QSO per station (on
// one band, or in the whole contest): with the pool's own, a log of 40 and
// more stations.
const std::vector<RealStation> kMoreWve = {
    {"K1EEE", "W", "NA", "05", "08", "MA", "ED"},      {"W1FFF", "W", "NA", "05", "08", "MA", "FRED"},
    {"W2AAA", "W", "NA", "05", "08", "NY", "AL"},      {"W3BBB", "W", "NA", "05", "08", "PA", "BILL"},
    {"K4CCC", "W", "NA", "05", "08", "GA", "CARL"},    {"N4DDD", "W", "NA", "05", "08", "VA", "DON"},
    {"K4EEE", "W", "NA", "05", "08", "FL", "EARL"},    {"W5FFF", "W", "NA", "04", "07", "OK", "FRANK"},
    {"W7GGG", "W", "NA", "03", "06", "AZ", "GARY"},    {"K7HHH", "W", "NA", "03", "06", "WA", "HAL"},
    {"W0III", "W", "NA", "04", "07", "CO", "IKE"},     {"K0JJJ", "W", "NA", "04", "07", "MN", "JACK"},
    {"W8KKK", "W", "NA", "04", "08", "MI", "KEN"},     {"W9LLL", "W", "NA", "04", "08", "IL", "LARRY"},
    {"N4MMM", "W", "NA", "04", "08", "TN", "MARK"},    {"K2NNN", "W", "NA", "05", "08", "NJ", "NED"},
    {"W1OOO", "W", "NA", "05", "08", "CT", "OTTO"},    {"N1PPP", "W", "NA", "05", "08", "NH", "PAUL"},
    {"VE6RRR", "VE", "NA", "04", "02", "AB", "ROY"},   {"VE1SSS", "VE", "NA", "05", "09", "NS", "SAM"},
    {"VE4TTT", "VE", "NA", "04", "03", "MB", "TED"},   {"W4VVV", "W", "NA", "05", "08", "NC", "VIC"},
    {"K5WWW", "W", "NA", "04", "07", "LA", "WALT"},    {"N5XXX", "W", "NA", "04", "07", "NM", "XAVI"},
    {"K7ZZZ", "W", "NA", "03", "06", "OR", "ZEKE"},    {"W8AAB", "W", "NA", "04", "08", "WV", "ABE"},
    {"K9BBC", "W", "NA", "04", "08", "WI", "BEN"},     {"W0CCD", "W", "NA", "04", "07", "KS", "CY"},
    {"VE5DDE", "VE", "NA", "04", "03", "SK", "DEE"},   {"K1GGG", "W", "NA", "05", "08", "MA", "GUS"},
    {"K6HHJ", "W", "NA", "03", "06", "CA", "HAP"},
};

// A log in which each station is worked once: the pool's stations that the
// own station may work (and kMoreWve's), one QSO each, the bands taken in
// turn, the MA stations first; after the sixth QSO the second is called
// again on the next band (a dupe where the contest allows one QSO per
// station, answered with Esc).
std::vector<RealQso> onceEachLog(const RealLogRow& row) {
  std::vector<const RealStation*> pool;
  for (const auto* list : {&kRealStations, &kMoreWve})
    for (const RealStation& s : *list)
      if (!row.works || row.works(s)) pool.push_back(&s);
  std::stable_sort(pool.begin(), pool.end(), [](const RealStation* a, const RealStation* b) {
    return (std::string(a->state) == "MA") > (std::string(b->state) == "MA");
  });
  std::vector<RealQso> log;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const std::string band = row.bands[(i / 4) % row.bands.size()];
    log.push_back({band, row.modes[0], pool[i], 1, false});
    if (i == 5) {
      RealQso d = log[1];
      d.band = row.bands[(row.bands.size() > 1) ? 1 : 0];
      d.dupe = true;
      log.push_back(d);
    }
  }
  return log;
}

std::string rst(const RealQso& q) { return q.mode == "SSB" || q.mode == "PH" ? "59" : "599"; }

// ---- ARRL November Sweepstakes: http://www.arrl.org/contests/forms/novss.rls.html
// (the sections' count as http://www.arrl.org/news/view/arrl-november-sweepstakes-phone-contest-is-this-weekend
// gives it): W/VE stations work W/VE stations, each station once in the
// contest whatever the band; 2 points a QSO; each ARRL/RAC section is a
// multiplier once; exchange serial, precedence, call, check, section.
// The check and the section share one box, typed one after the other
// ("72EMA"): a box takes no blank from the keyboard (Space accepts).
std::vector<std::pair<Meaning, std::string>> ssSends(const RealQso& q) {
  const std::string nr = std::to_string(q.serial), sec = arrlSection(*q.station);
  return {{Meaning::Serial, nr},          {Meaning::Number, nr},         {Meaning::Precedence, "A"},
          {Meaning::Check, "72"},         {Meaning::State, sec},         {Meaning::SerialPrecedence, nr + "A"},
          {Meaning::CheckSection, "72" + sec}, {Meaning::ClassLetter, "A"}, {Meaning::Text, sec}};
}
RulesScore sweepstakes(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> sections;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    r.points += 2;
    sections.insert(arrlSection(*q.station));
    r.received.push_back({std::to_string(q.serial), "A", "72", arrlSection(*q.station)});
  }
  r.mults = static_cast<long>(sections.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- ARRL 160-Meter: http://www.arrl.org/contests/rules/2005/160-Meters.html:
// everyone works W/VE stations, W/VE stations also DX (DX-to-DX does not
// count); each station once; 2 points with a station in an ARRL/RAC
// section, 5 for a W/VE station's DX QSO; multipliers the ARRL/RAC sections
// and (for W/VE entrants) the DXCC countries. W/VE stations send RST and
// section, DX stations RST only: their line's place item is "DX". Puerto
// Rico, the Virgin Islands, Hawaii and Alaska are sections of their own
// (PR, VI, PAC, AK), not DX (https://www.sk3bg.se/contest/arrl160.htm).
std::string arrl160Section(const RealStation& s) {
  static const std::map<std::string, std::string> kPossessions = {
      {"KP4", "PR"}, {"KP2", "VI"}, {"KH6", "PAC"}, {"KL7", "AK"}};
  if (s.wve()) return arrlSection(s);
  const auto it = kPossessions.find(s.country);
  return it == kPossessions.end() ? "" : it->second;
}
std::vector<std::pair<Meaning, std::string>> arrl160Sends(const RealQso& q) {
  auto sends = standardSends(q);
  for (auto& [m, v] : sends)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix) v = arrl160Section(*q.station);
  return sends;
}
RulesScore arrl160(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    const std::string section = arrl160Section(s);
    r.points += section.empty() ? 5 : 2;
    mults.insert(section.empty() ? "country " + std::string(s.country) : "section " + section);
    r.received.push_back({rst(q), section.empty() ? "DX" : section});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- CQ 160-Meter: https://qrznow.com/the-2020-cq-world-wide-160-meter-contest/
// and http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest
// (the current rules' summary): everyone works everyone, once; 2 points
// within the own country, 5 within the own continent, 10 between
// continents; multipliers once: the US states (KH6, KL7 excluded) and DC,
// the Canadian areas, the DXCC/WAE countries other than W/VE. US stations
// send RS(T) and state, VE stations RS(T) and province, all others RS(T)
// and CQ zone, which is a location only and no multiplier (the rules as
// quoted at http://lists.contesting.com/archives/html/Topband/2013-01/msg00181.html).
std::vector<std::pair<Meaning, std::string>> cq160Sends(const RealQso& q) {
  auto sends = standardSends(q);
  for (auto& [m, v] : sends)
    if (m == Meaning::State || m == Meaning::Text || m == Meaning::PlaceOrPrefix)
      v = q.station->wve() ? q.station->state : q.station->cq;
  return sends;
}
RulesScore cq160(const std::vector<RealQso>& log, const char* ownContinent, const char* ownCountry) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += std::string(s.country) == ownCountry ? 2 : std::string(s.continent) == ownContinent ? 5 : 10;
    mults.insert(s.wve() ? "qth " + std::string(s.state) : "country " + std::string(s.country));
    r.received.push_back({rst(q), s.wve() ? s.state : s.cq});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- ARRL RTTY Roundup: http://www.arrl.org/contests/forms/rtty.rls.html:
// anyone works anyone, once per band whatever the mode; 1 point a QSO;
// multipliers once (not per band): the US states (KH6, KL7 as DXCC
// entities) and DC, the Canadian provinces and territories, the DXCC
// countries; exchange RST and state or province, a DX station RST and
// serial. The operator types a DX station's serial where the cursor stands
// after the call, in the "St/Pr/DX" box over the country the look-up put
// there, or in the entry line's own "DX sn" box, leaving the country.
std::vector<std::pair<Meaning, std::string>> roundupSends(const RealQso& q) {
  auto sends = standardSends(q);
  for (auto& [m, v] : sends)
    if (m == Meaning::State || m == Meaning::Text) v = q.station->wve() ? q.station->state : std::to_string(q.serial);
  return sends;
}
std::vector<std::pair<Meaning, std::string>> roundupDxSnSends(const RealQso& q) {
  auto sends = rttySends(q);
  if (!q.station->wve()) sends.emplace_back(Meaning::DxSerial, std::to_string(q.serial));
  return sends;
}
RulesScore rttyRoundup(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += 1;
    mults.insert(s.wve() ? "qth " + std::string(s.state) : "country " + std::string(s.country));
    r.received.push_back({"599", s.wve() ? s.state : std::to_string(q.serial)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- North American Sprint: https://ssbsprint.com/rules/ (its
// multipliers those of NAQP, https://ssbsprint.com/tips-tricks/; the CW and
// RTTY Sprints' http://www.ncjweb.com/sprintrules.php?page=2: non-North
// American countries count for QSO credit only): a North
// American station works anyone, once per band (20, 40, 80 m); 1 point a
// QSO; multipliers once: the US states, the Canadian provinces and
// territories, the North American countries other than W/VE (a station
// outside North America, "DX", counts for the QSO only); exchange both
// calls, serial, name and location (state, province or country).
std::string sprintLocation(const RealStation& s) {
  if (s.wve()) return s.state;
  return std::string(s.continent) == "NA" ? s.country : "DX";
}
std::vector<std::pair<Meaning, std::string>> sprintSends(const RealQso& q) {
  auto sends = standardSends(q);
  for (auto& [m, v] : sends)
    if (m == Meaning::State || m == Meaning::Text) v = sprintLocation(*q.station);
  return sends;
}
RulesScore naSprint(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += 1;
    if (std::string(s.continent) == "NA") mults.insert(sprintLocation(s));
    r.received.push_back({std::to_string(q.serial), s.name, sprintLocation(s)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- All Asian DX: http://www.vkcc.com/2013/08/27/all-asian-ssb-september-7-8th-2013/
// (the sponsor's rules as published): an Asian station works anyone but its
// own entity (neither points nor multiplier); with an Asian station 3 points
// on 160 m, 2 on 80 and 10 m, 1 elsewhere, with a non-Asian station three
// times as many; multipliers the DXCC entities per band; exchange RS(T) and
// the operator's age.
const OwnStation kOwnJA{"JA1XYZ", "JA", "", "DX", "", "PM95ul", "45", "25", "40"};
const char* const kAge = "42";
RulesScore allAsian(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    const long base = q.band == "160m" ? 3 : q.band == "80m" || q.band == "10m" ? 2 : 1;
    r.points += std::string(s.continent) == "AS" ? base : 3 * base;
    mults.insert(q.band + " " + s.country);
    r.received.push_back({rst(q), kAge});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}
std::vector<std::pair<Meaning, std::string>> allAsianSends(const RealQso& q) {
  auto sends = standardSends(q);
  sends.emplace_back(Meaning::Age, kAge);
  return sends;
}

// ---- IARU HF World Championship:
// https://qrzonline.com/iaru-hf-world-championship-july-13-14-2024 (and
// https://darc.de/der-club/referate/conteste/contestkalender/regeln/iaruhf):
// anyone works anyone, once per band and mode; 1 point within the own ITU
// zone, 3 in another zone of the own continent, 5 in another zone of
// another continent; multipliers the ITU zones per band (and HQ stations);
// exchange RS(T) and ITU zone.
RulesScore iaru(const std::vector<RealQso>& log, const char* ownContinent, const char* ownItu) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += std::string(s.itu) == ownItu ? 1 : std::string(s.continent) == ownContinent ? 3 : 5;
    mults.insert(q.band + " " + s.itu);
    r.received.push_back({rst(q), s.itu});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- YO DX HF: the FRR's rules, http://www.hamradio.ro/media%5Cfiles%5Creg%5CYODX_HF_2008.htm
// (as summarised for 2016 at https://yo8tnb.ro/2016/08/23/invitation-to-yo-dx-hf-contest-2016/;
// the exchange as in the 2023 edition, https://www.yodx.ro/rules/): a QSO
// with a YO station 8 points, with a non-YO station of another continent 4,
// of the own continent 2, of the own country 1; multipliers per band,
// whatever the mode: the DXCC countries (YO not one) and the YO counties;
// once per band and mode. A YO station sends RS(T) and its county, any other
// RS(T) and its serial.
const std::vector<RealStation> kYoDxPool = {
    {"YO3ABC", "YO", "EU", "20", "28", "BU", ""},  {"YO8XYZ", "YO", "EU", "20", "28", "IS", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},    {"G4XYZ", "G", "EU", "14", "27", "", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},    {"YO9AAA", "YO", "EU", "20", "28", "PH", ""},
    {"DK3AB", "DL", "EU", "14", "28", "", ""},     {"OK1ABC", "OK", "EU", "15", "28", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},    {"YO2BBB", "YO", "EU", "20", "28", "TM", ""},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},    {"VK2ABC", "VK", "OC", "30", "59", "", ""},
    {"YO5CCC", "YO", "EU", "20", "28", "CJ", ""},  {"LU1ABC", "LU", "SA", "13", "14", "", ""},
    {"YO3DDD", "YO", "EU", "20", "28", "BU", ""},  {"OH2ABC", "OH", "EU", "15", "18", "", ""},
};
const OwnStation kOwnYO{"YO3ZZ", "YO", "", "BU", "", "KN34", "28", "20", "71"};
bool yo(const RealStation& s) { return std::string(s.country) == "YO"; }
RulesScore yoDx(const std::vector<RealQso>& log, const char* ownContinent, const char* ownCountry) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    if (yo(s)) r.points += 8;
    else if (std::string(s.country) == ownCountry) r.points += 1;
    else r.points += std::string(s.continent) == ownContinent ? 2 : 4;
    mults.insert(q.band + (yo(s) ? " county " + std::string(s.state) : " country " + std::string(s.country)));
    r.received.push_back({rst(q), yo(s) ? s.state : std::to_string(q.serial)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}
std::vector<std::pair<Meaning, std::string>> yoDxSends(const RealQso& q) {
  auto sends = standardSends(q);
  if (yo(*q.station)) sends.emplace_back(Meaning::County, q.station->state);
  return sends;
}

// ---- Portugal Day: the REP's rules as copied at
// http://www.on4ya.be/?page_id=23677&view=topic&id=95&part=1 (2019; as
// summarised for 2025 at
// https://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/portugalday):
// CW and SSB, a station once per band and mode; a QSO of a station outside
// Portugal with a Portuguese station (CT, CT3, CU) 10 points, with its own
// continent 1, with another continent 2; a Portuguese station's QSO with a
// station outside Portugal 1, with a Portuguese station 5. Multiplier
// points once per band, whatever the mode: a Portuguese district (a county
// in the Azores and Madeira) 5, a DXCC country 1. A Portuguese station
// sends RS(T) and its district, any other RS(T) and its serial.
const OwnStation kOwnCT{"CT1ZZ", "CT", "", "LIS", "", "IM58", "37", "14", "71"};
const std::vector<RealStation> kPortugalPool = {
    {"CT1ABC", "CT", "EU", "14", "37", "LIS", ""}, {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},      {"CT3AB", "CT3", "AF", "33", "36", "FUN", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},    {"CT7XYZ", "CT", "EU", "14", "37", "FAR", ""},
    {"DK3AB", "DL", "EU", "14", "28", "", ""},     {"EA3ABC", "EA", "EU", "14", "37", "", ""},
    {"K1ABC", "W", "NA", "05", "08", "MA", ""},    {"CU2AB", "CU", "EU", "14", "36", "PDL", ""},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},    {"VK2ABC", "VK", "OC", "30", "59", "", ""},
    {"CT1XYZ", "CT", "EU", "14", "37", "LIS", ""}, {"LU1ABC", "LU", "SA", "13", "14", "", ""},
    {"CT2AAA", "CT", "EU", "14", "37", "PRT", ""}, {"OH2ABC", "OH", "EU", "15", "18", "", ""},
};
bool portuguese(const RealStation& s) {
  const std::string c = s.country;
  return c == "CT" || c == "CT3" || c == "CU";
}
RulesScore portugalDay(const std::vector<RealQso>& log, const OwnStation& own, const char* ownContinent) {
  const bool ownPortuguese = std::string(own.prefix) == "CT";
  RulesScore r;
  std::map<std::string, long> mults;  // band and multiplier: its points
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    if (ownPortuguese) r.points += portuguese(s) ? 5 : 1;
    else if (portuguese(s)) r.points += 10;
    else r.points += std::string(s.continent) == ownContinent ? 1 : 2;
    if (portuguese(s)) mults[q.band + " district " + s.state] = 5;
    else mults[q.band + " country " + s.country] = 1;
    r.received.push_back({rst(q), portuguese(s) ? s.state : std::to_string(q.serial)});
  }
  for (const auto& [m, p] : mults) r.mults += p;
  r.score = r.points * r.mults;
  return r;
}
std::vector<std::pair<Meaning, std::string>> portugalSends(const RealQso& q) {
  // A Portuguese station sends its district and no serial; the look-up
  // fills any other station's country in the exchange box.
  const bool pt = portuguese(*q.station);
  auto sends = standardSends(q);
  if (pt) sends.emplace_back(Meaning::County, q.station->state);
  for (auto& [m, v] : sends) {
    if (m == Meaning::Text || m == Meaning::State) v = pt ? q.station->state : "";
    if (pt && (m == Meaning::Serial || m == Meaning::Number)) v = "";
  }
  return sends;
}

// ---- Michigan QSO Party: https://miqp.org/index.php/rules/ (the sponsor's
// rules; the scoring as summarised by the sponsor for 2015 at
// http://lists.contesting.com/pipermail/na-user/2015-April/003260.html):
// stations outside Michigan work Michigan stations only, a station once per
// band and mode; phone 1 point, CW 2; multipliers once per mode (not per
// band): the Michigan counties, and for a Michigan station also the states,
// the provinces and "DX". Since 2022 the exchange is RST and the location: a
// Michigan station's county, a W/VE station's state or province, "DX"
// elsewhere (no QSO number).
const OwnStation kOwnMI{"K8ZZ", "W", "MI", "MI", "WASH", "EN82", "08", "04", "71"};
const std::vector<RealStation> kMichiganPool = {
    {"W8MQP", "W", "NA", "04", "07", "OAKL", ""},  {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"N8XYZ", "W", "NA", "04", "07", "WAYN", ""},  {"VE3AAA", "VE", "NA", "04", "04", "ON", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},    {"K8ABC", "W", "NA", "04", "07", "KENT", ""},
    {"W9RE", "W", "NA", "04", "08", "IN", ""},     {"KD8AA", "W", "NA", "04", "07", "OAKL", ""},
    {"W1XX", "W", "NA", "05", "08", "MA", ""},     {"N8BB", "W", "NA", "04", "07", "INGH", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},    {"W8CC", "W", "NA", "04", "07", "MARQ", ""},
    {"K5ZD", "W", "NA", "04", "07", "TX", ""},     {"AC8DD", "W", "NA", "04", "07", "WASH", ""},
};
const std::set<std::string> kMichiganCounties = {"OAKL", "WAYN", "KENT", "INGH", "MARQ", "WASH"};
bool michigan(const RealStation& s) { return kMichiganCounties.count(s.state) > 0; }
std::string miqpLocation(const RealStation& s) { return s.wve() ? s.state : "DX"; }
RulesScore miqp(const std::vector<RealQso>& log, bool ownMichigan) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += q.mode == "CW" ? 2 : 1;
    if (michigan(s) || ownMichigan) mults.insert(q.mode + " " + miqpLocation(s));
    r.received.push_back({rst(q), miqpLocation(s)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}
std::vector<std::pair<Meaning, std::string>> miqpSends(const RealQso& q) {
  return sendsLocation(q, miqpLocation(*q.station));
}

// ---- YU DX: the SRJ's rules as published for 2020 at
// https://nrrlcontest.no/index.php/international/european/229-yu-dx-contest/264-yu-dx-contest.html
// (the same for 2023 at https://www.on4ya.be/yu-dx-contest-cwssb-8040201510/):
// CW and SSB, a station once per band and mode; a QSO with a YU/YT station
// 10 points, with another continent 4, with the own continent 2, with the
// own country 1 (between two YU/YT stations 1); multipliers per band,
// whatever the mode: the DXCC countries and, outside Serbia, the YU/YT
// counties. A YU/YT station sends RS(T) and its county ("SBB"), any other
// RS(T) and its serial.
const std::vector<RealStation> kYuDxPool = {
    {"YU1ABC", "YU", "EU", "15", "28", "SBB", ""}, {"DL2XYZ", "DL", "EU", "14", "28", "", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},      {"YT2XYZ", "YU", "EU", "15", "28", "SBB", ""},
    {"JA1ABC", "JA", "AS", "25", "45", "", ""},    {"DK3AB", "DL", "EU", "14", "28", "", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},    {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},    {"VK2ABC", "VK", "OC", "30", "59", "", ""},
    {"LU1ABC", "LU", "SA", "13", "14", "", ""},    {"OH2ABC", "OH", "EU", "15", "18", "", ""},
};
bool yu(const RealStation& s) { return std::string(s.country) == "YU"; }
RulesScore yuDx(const std::vector<RealQso>& log, const char* ownContinent, const char* ownCountry) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    if (yu(s)) r.points += std::string(ownCountry) == "YU" ? 1 : 10;
    else if (std::string(s.country) == ownCountry) r.points += 1;
    else r.points += std::string(s.continent) == ownContinent ? 2 : 4;
    mults.insert(q.band + " country " + s.country);
    if (yu(s) && std::string(ownCountry) != "YU") mults.insert(q.band + " county " + s.state);
    r.received.push_back({rst(q), yu(s) ? s.state : std::to_string(q.serial)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}
// A YU/YT station sends its county, any other its serial.
std::vector<std::pair<Meaning, std::string>> yuSends(const RealQso& q) {
  const bool phone = q.mode == "SSB";
  if (yu(*q.station)) return {{Meaning::Report, phone ? "59" : "599"}, {Meaning::County, q.station->state}};
  return {{Meaning::Report, phone ? "59" : "599"}, {Meaning::Serial, std::to_string(q.serial)}};
}

const std::vector<RealLogRow>& rows() {
  static const std::vector<RealLogRow> r = {
      {"189", "CQ WW RTTY as W1AW", &kOwnW, "https://www.on4ya.be/?p=23296", kHfBands, {"RTY"}, nullptr,
       rttySends, [](const std::vector<RealQso>& log) { return cqwwRtty(log, kOwnW, "NA", "W"); }},
      {"15", "CQ WW DX CW as W1AW", &kOwnW, "https://www.cqww.com/rules.htm", kHfBands, {"CW"}, nullptr,
       standardSends, [](const std::vector<RealQso>& log) { return cqww(log, "NA", "W"); }},
      {"15", "CQ WW DX SSB as W1AW", &kOwnW, "https://www.cqww.com/rules.htm", kHfBands, {"SSB"}, nullptr,
       standardSends, [](const std::vector<RealQso>& log) { return cqww(log, "NA", "W"); }},
      {"15", "CQ WW DX CW as DL1ABC", &kOwnDL, "https://www.cqww.com/rules.htm", kHfBands, {"CW"}, nullptr,
       standardSends, [](const std::vector<RealQso>& log) { return cqww(log, "EU", "DL"); }},
      {"15", "CQ WW DX SSB as DL1ABC", &kOwnDL, "https://www.cqww.com/rules.htm", kHfBands, {"SSB"}, nullptr,
       standardSends, [](const std::vector<RealQso>& log) { return cqww(log, "EU", "DL"); }},
      {"14", "CQ WPX CW as W1AW", &kOwnW, "https://www.cqwpx.com/rules.htm", kHfBands, {"CW"}, nullptr,
       standardSends, [](const std::vector<RealQso>& log) { return wpx(log, "NA", "W"); }},
      {"14", "CQ WPX SSB as DL1ABC", &kOwnDL, "https://www.cqwpx.com/rules.htm", kHfBands, {"SSB"}, nullptr,
       standardSends, [](const std::vector<RealQso>& log) { return wpx(log, "EU", "DL"); }},
      {"12", "ARRL DX CW as W1AW", &kOwnW, "http://www.arrl.org/contests/rules/2003/intldx.html", kHfBands, {"CW"},
       [](const RealStation& s) { return !arrlWve(s); }, standardSends,
       [](const std::vector<RealQso>& log) { return arrlDx(log, true); }},
      {"12", "ARRL DX SSB as DL1ABC", &kOwnDL, "http://www.arrl.org/contests/rules/2003/intldx.html", kHfBands, {"SSB"},
       [](const RealStation& s) { return arrlWve(s); }, standardSends,
       [](const std::vector<RealQso>& log) { return arrlDx(log, false); }},
      {"17", "NAQP CW as W1AW", &kOwnW, "https://www.ncjweb.com/NAQP-Rules.pdf", kHfBands, {"CW"}, nullptr,
       naqpSends, naqp},
      {"04", "Sweepstakes CW as W1AW", &kOwnW, "http://www.arrl.org/contests/forms/novss.rls.html", kHfBands, {"CW"},
       [](const RealStation& s) { return s.wve(); }, ssSends, sweepstakes},
      {"03", "ARRL 160 as W1AW", &kOwnW, "http://www.arrl.org/contests/rules/2005/160-Meters.html", {"160m"}, {"CW"},
       nullptr, arrl160Sends, arrl160},
      {"16", "CQ 160 CW as W1AW", &kOwnW, "https://qrznow.com/the-2020-cq-world-wide-160-meter-contest/", {"160m"},
       {"CW"}, nullptr, cq160Sends, [](const std::vector<RealQso>& log) { return cq160(log, "NA", "W"); }},
      {"10", "RTTY Roundup as W1AW", &kOwnW, "http://www.arrl.org/contests/forms/rtty.rls.html", kHfBands, {"RTY"},
       nullptr, roundupSends, rttyRoundup},
      {"10", "RTTY Roundup as W1AW, the DX serial in DX sn", &kOwnW, "http://www.arrl.org/contests/forms/rtty.rls.html",
       kHfBands, {"RTY"}, nullptr, roundupDxSnSends, rttyRoundup},
      {"139", "NA Sprint CW as W1AW", &kOwnW, "https://ssbsprint.com/rules/", {"80m", "40m", "20m"}, {"CW"}, nullptr,
       sprintSends, naSprint},
      {"161", "All Asian CW as JA1XYZ", &kOwnJA,
       "http://www.vkcc.com/2013/08/27/all-asian-ssb-september-7-8th-2013/", kHfBands, {"CW"},
       [](const RealStation& s) { return std::string(s.country) != "JA"; }, allAsianSends, allAsian},
      {"13", "IARU HF CW as W1AW", &kOwnW, "https://qrzonline.com/iaru-hf-world-championship-july-13-14-2024",
       kHfBands, {"CW"}, nullptr, standardSends,
       [](const std::vector<RealQso>& log) { return iaru(log, "NA", "08"); }},
      {"40", "YO DX HF as DL1ABC", &kOwnDL, "http://www.hamradio.ro/media%5Cfiles%5Creg%5CYODX_HF_2008.htm",
       kHfBands, {"CW", "SSB"}, nullptr, yoDxSends,
       [](const std::vector<RealQso>& log) { return yoDx(log, "EU", "DL"); }, &kYoDxPool},
      {"40", "YO DX HF as YO3ZZ", &kOwnYO, "http://www.hamradio.ro/media%5Cfiles%5Creg%5CYODX_HF_2008.htm",
       kHfBands, {"CW", "SSB"}, [](const RealStation& s) { return !yo(s); }, yoDxSends,
       [](const std::vector<RealQso>& log) { return yoDx(log, "EU", "YO"); }, &kYoDxPool},
      {"98", "Portugal Day as DL1ABC", &kOwnDL, "http://www.on4ya.be/?page_id=23677&view=topic&id=95&part=1",
       kHfBands, {"CW", "SSB"}, nullptr, portugalSends,
       [](const std::vector<RealQso>& log) { return portugalDay(log, kOwnDL, "EU"); }, &kPortugalPool},
      {"98", "Portugal Day as CT1ZZ", &kOwnCT, "http://www.on4ya.be/?page_id=23677&view=topic&id=95&part=1",
       kHfBands, {"CW", "SSB"}, nullptr, portugalSends,
       [](const std::vector<RealQso>& log) { return portugalDay(log, kOwnCT, "EU"); }, &kPortugalPool},
      {"94", "Michigan QSO Party as W1AW", &kOwnW, "https://miqp.org/index.php/rules/", kHfBands, {"CW", "SSB"},
       michigan, miqpSends, [](const std::vector<RealQso>& log) { return miqp(log, false); }, &kMichiganPool},
      {"52", "YU DX as DL1ABC", &kOwnDL,
       "https://nrrlcontest.no/index.php/international/european/229-yu-dx-contest/264-yu-dx-contest.html", kHfBands,
       {"CW", "SSB"}, nullptr, yuSends, [](const std::vector<RealQso>& log) { return yuDx(log, "EU", "DL"); },
       &kYuDxPool},
      {"94", "Michigan QSO Party as K8ZZ", &kOwnMI, "https://miqp.org/index.php/rules/", kHfBands, {"CW", "SSB"},
       nullptr, miqpSends, [](const std::vector<RealQso>& log) { return miqp(log, true); }, &kMichiganPool},
  };
  return r;
}

// A number written with the sponsor's leading zeros ("0012") stands for the
// number.
std::vector<std::string> asNumbers(std::vector<std::string> items) {
  for (std::string& t : items)
    if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const std::size_t nz = t.find_first_not_of('0');
      t = nz == std::string::npos ? "0" : t.substr(nz);
    }
  return items;
}


// Checks a row leaves out, each with its reason: where the program departs
// from the contest's rules (a fault kept here until the contest's rows are
// mended: the row then leaves this table), or where the sponsor's file is
// not a Cabrillo log, or where the multiplier list names only some of the
// multipliers ("list"). `check` is "score" (the window's score and
// multipliers, CLAIMED-SCORE, the summary sheet, the multiplier list),
// "lines" (the QSO lines' received items) or "file" (everything the
// sponsor's file and the summary sheet carry).
struct KeptFault {
  const char* row;
  const char* check;
  const char* why;
};
const std::vector<KeptFault> kKeptFaults = {
    {"All Asian CW as JA1XYZ", "file", "the sponsor's file is the contest's own e-log, not a Cabrillo log"},
    {"YO DX HF as DL1ABC", "list",
     "the multiplier list names the DXCC countries; the summary sheet notes the YO counties added to them"},
    {"YO DX HF as YO3ZZ", "list",
     "the multiplier list names the DXCC countries; the summary sheet notes the YO counties added to them"},
};
bool kept(const RealLogRow& row, const std::string& check) {
  for (const KeptFault& k : kKeptFaults)
    if (row.name == std::string(k.row) && (check == k.check || (std::string(k.check) == "file" && check != "window")))
      return true;
  return false;
}

class RealLogs : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RealLogs, ScoredAndWrittenAsTheRulesGive) {
  const RealLogRow& row = rows()[GetParam()];
  SCOPED_TRACE(std::string(row.name) + " (" + row.rules + ")");
  const std::set<std::string> onceEach = {"04", "03", "16"};  // one QSO per station (on its one band)
  const std::vector<RealQso> log = onceEach.count(row.contest) ? onceEachLog(row) : realLog(row);
  ASSERT_GE(log.size(), 40u);
  InMemoryLogger logger;
  // The IARU points rule runs as the received zone is accepted with Enter;
  // the Portugal Day exchange rule marks a Portuguese district there.
  if (std::string(row.contest) == "13" || std::string(row.contest) == "98")
    acceptWithEnter(logger.app->main(), {"Exchange"});
  const TypedRealLog typed = typeRealLog(logger, row, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0) << "a dupe answered with Esc was saved";
  const RulesScore want = row.score(log);
  if (!kept(row, "score")) {
    EXPECT_EQ(typed.windowMults, std::to_string(want.mults)) << "the window's multipliers";
    EXPECT_EQ(typed.windowScore, std::to_string(want.score)) << "the window's score";
  }
  if (!kept(row, "score") && !kept(row, "file")) {
    EXPECT_EQ(typed.claimed, std::to_string(want.score)) << "CLAIMED-SCORE";
    EXPECT_NE(typed.summary.find(std::to_string(want.score)), std::string::npos) << "the summary sheet:\n"
                                                                                 << typed.summary;
    if (const std::size_t total = typed.multList.find("Total:"); total != std::string::npos && !kept(row, "list")) {
      const std::string line = typed.multList.substr(total + 6, typed.multList.find('\n', total) - total - 6);
      EXPECT_EQ(digitsOf(line), std::to_string(want.mults)) << "the multiplier list:\n" << typed.multList;
    }
  }
  if (kept(row, "lines") || kept(row, "file")) return;
  ASSERT_EQ(typed.qsoLines.size(), want.received.size()) << typed.cabrillo;
  for (std::size_t i = 0; i < want.received.size(); ++i) {
    const std::string call = typed.saved[i].call;
    EXPECT_EQ(joined(asNumbers(receivedItems(typed.qsoLines[i], call))), joined(asNumbers(want.received[i])))
        << "QSO line: " << joined(typed.qsoLines[i]) << "\nlog line: " << typed.saved[i].line << "\ntyped:" << [&] {
             std::string t;
             for (const Typed& v : typed.saved[i].values)
               if (!v.sent) t += " " + v.box + " (" + v.caption + ") " + v.value;
             return t;
           }();
  }
}

INSTANTIATE_TEST_SUITE_P(Contests, RealLogs, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) {
                           std::string n = rows()[i.param].name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace tov::testing
