// Real-sized logs typed through the entry line of contests whose points,
// multipliers, dupes or score formula follow their sponsors' current rules:
// each log is scored here by a small scorer written from the rules text (the
// address stands in the row), and the window's score and multipliers, the
// summary sheet, CLAIMED-SCORE and each Cabrillo line's received items must
// be what the rules give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"
#include "logger/logedit/frmchange.h"
#include "logger/scoring/scoring.h"
#include "support/editor_logs.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

const std::vector<std::string> kSixBands = {"80m", "40m", "20m", "15m"};

std::string rst(const RealQso& q) { return q.mode == "SSB" || q.mode == "PH" ? "59" : "599"; }

// ---- Maine QSO Party: http://www.ws1sm.com/MEQP.html (2024). "Contacts
// with stations in Maine are worth 2 points. Contacts with stations outside
// Maine are worth 1 point", in CW and phone alike; a station once per band
// and mode; multipliers the same for all: Maine counties, states, Canadian
// provinces and DXCC entities (other than W and VE), "counted once on each
// mode on each of the six contest bands". Maine stations send report and
// county, W/VE stations report and state or province, DX stations report
// and "DX".
const std::vector<RealStation> kMainePool = {
    {"K1ME", "W", "NA", "05", "08", "CBL", ""},  {"K1ABC", "W", "NA", "05", "08", "MA", ""},
    {"W1XX", "W", "NA", "05", "08", "MA", ""},   {"N1ME", "W", "NA", "05", "08", "PEN", ""},
    {"VE3AAA", "VE", "NA", "04", "04", "ON", ""}, {"ON4ABC", "ON", "EU", "14", "27", "", ""},
    {"W1ME", "W", "NA", "05", "08", "YOR", ""},  {"K8ZRT", "W", "NA", "04", "08", "OH", ""},
    {"PA3ABC", "PA", "EU", "14", "27", "", ""},  {"KB1ME", "W", "NA", "05", "08", "CBL", ""},
    {"VE2CCC", "VE", "NA", "02", "04", "QC", ""}, {"JA1ABC", "JA", "AS", "25", "45", "", ""},
    {"W9RE", "W", "NA", "04", "08", "IN", ""},   {"AA1ME", "W", "NA", "05", "08", "KEN", ""},
};
const std::set<std::string> kMaineCounties = {"AND", "ARO", "CBL", "FRA", "HAN", "KEN", "KNO", "LIN",
                                              "OXF", "PEN", "PSQ", "SAG", "SOM", "WAL", "WAS", "YOR"};
bool maine(const RealStation& s) { return kMaineCounties.count(s.state) > 0; }
std::string meqpLocation(const RealStation& s) { return s.wve() ? s.state : "DX"; }
RulesScore meqp(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += maine(s) ? 2 : 1;
    // A DXCC entity is a multiplier of its own, Belgium's "ON" not Ontario.
    mults.insert(q.band + " " + q.mode + " " + (s.wve() ? "place " + std::string(s.state) : "entity " + std::string(s.country)));
    r.received.push_back({rst(q), meqpLocation(s)});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}
std::vector<std::pair<Meaning, std::string>> meqpSends(const RealQso& q) {
  return sendsLocation(q, meqpLocation(*q.station));
}

// ---- QSO parties whose stations outside the state work the state's
// stations only and count their counties (or parishes): the pools hold the
// host stations (a county worked again on another band and mode) and a few
// others the own station does not work.
std::vector<RealStation> hostPool(const char* prefix, std::initializer_list<const char*> counties) {
  std::vector<RealStation> pool;
  static std::deque<std::string> calls;  // the calls live as long as the pools
  int n = 0;
  for (const char* c : counties) {
    calls.push_back(std::string(prefix) + static_cast<char>('A' + n / 26) + static_cast<char>('A' + n % 26) + "Q");
    pool.push_back({calls.back().c_str(), "W", "NA", "04", "07", c, "BOB"});
    ++n;
  }
  pool.push_back({"K1ABC", "W", "NA", "05", "08", "MA", "JOHN"});
  pool.push_back({"DL2XYZ", "DL", "EU", "14", "28", "", ""});
  return pool;
}
// What a station of a QSO party sends: its county, state or province, "DX"
// elsewhere, in every box that takes a place.
std::vector<std::pair<Meaning, std::string>> placeSends(const RealQso& q) {
  return sendsLocation(q, q.station->wve() ? q.station->state : "DX");
}
// Points by the mode family, the multipliers the host stations' counties:
// `perBandMode` counts each once per band and mode, else once in the log.
RulesScore countyParty(const std::vector<RealQso>& log, int phone, int cwDigital, bool perBandMode,
                       bool nameSent = false) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += q.mode == "SSB" || q.mode == "PH" ? phone : cwDigital;
    mults.insert(perBandMode ? q.band + " " + q.mode + " " + s.state : std::string(s.state));
    if (nameSent) r.received.push_back({s.name, s.state});
    else r.received.push_back({rst(q), s.state});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}

// ---- Illinois QSO Party: the 2005 rules, http://my.core.com/~jematz/ilqp/ilqso05.html
// ("Count 1 point per phone QSO, 2 points per CW QSO ... Non-IL stations
// multiply points by number of IL counties worked"; once per band and mode),
// and the ILQP committee, http://mailman.qth.net/pipermail/ilqso/2003-October/000568.html:
// "RTTY, PSK and other digital modes count as CW".
const std::vector<RealStation> kIllinoisPool =
    hostPool("W9", {"COOK", "DUPA", "LAKE", "WILL", "KANE", "MCHE", "PEOR", "SANG", "CHAM", "WINN", "COOK", "LAKE"});
// ---- Minnesota QSO Party: the sponsor's rules of 2002,
// http://www.sk3bg.se/contest/text/mnqp.txt ("Score 1 QSO point for SSB ...,
// 2 QSO points for CW/RTTY QSO"; the multipliers for everyone else the
// Minnesota counties; 2000: "Multipliers only counted once, regardless of
// band/mode"), and of 2008 (https://powershow.com/view/df553-YjY3M/The_Minnesota_powerpoint_ppt_presentation:
// "any station may be worked twice - once on phone and once on CW. Digital
// modes count as CW"). Counties by their two-letter designators; the
// exchange is the name and the county, state or province.
const std::vector<RealStation> kMinnesotaPool =
    hostPool("W0", {"HN", "RA", "AN", "DK", "WA", "ST", "OT", "BE", "CW", "SC", "HN", "RA"});
// ---- Louisiana QSO Party: http://qsl.net/w5yl/html/rules.html ("two points
// for each complete two-way phone QSO ... four points for each two-way CW /
// Digital QSO"; non-Louisiana stations: "Louisiana parishes ... per band /
// mode"), the classes of 2025 (https://laqp.louisianacontestclub.org/laqso-rules-htm)
// keeping CW/Digital one, digital "includes RTTY".
const std::vector<RealStation> kLouisianaPool =
    hostPool("W5", {"ORLE", "JEFF", "EBR", "CADD", "LAFA", "CALC", "OUAC", "RAPI", "STTA", "TERR", "ORLE", "JEFF"});

bool host(const RealStation& s) { return std::string(s.state).size() >= 2 && s.wve() && std::string(s.state) != "MA"; }

// A digital QSO's CW twin on the same band: a dupe where the rules count the
// digital modes as CW, answered with Esc. Two of them close the log.
std::vector<RealQso> withCwTwins(const RealLogRow& row) {
  std::vector<RealQso> log = realLog(row);
  int twins = 0;
  for (std::size_t i = 0; i < log.size() && twins < 2; ++i)
    if (!log[i].dupe && log[i].mode == "RTY") {
      RealQso d = log[i];
      d.mode = "CW";
      d.dupe = true;
      log.push_back(d);
      ++twins;
    }
  return log;
}

// ---- California QSO Party as a California station: https://cqp.org/Rules.html
// (2024): phone 2 points, CW 3; "California Stations: Maximum of 58 Scored
// Multipliers out of 63 Total Multipliers (U.S. states = 50 and Canadian
// provinces/territories = 13)", each once in the contest; DX "does not count
// as an additional multiplier", its QSOs count their points. California
// stations send QSO number and county, others QSO number and state,
// province or "DX".
const OwnStation kOwnCA{"W6YX", "W", "CA", "SCV", "SCLA", "CM87", "06", "03", "71"};
std::vector<RealStation> cqpPool() {
  static std::deque<std::string> calls;
  std::vector<RealStation> pool;
  const char* states[] = {"AL", "AK", "AZ", "AR", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
                          "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM",
                          "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA",
                          "WA", "WV", "WI", "WY"};
  int n = 0;
  for (const char* st : states) {
    calls.push_back("K" + std::to_string(n % 10) + static_cast<char>('A' + n / 26) +
                    static_cast<char>('A' + n % 26) + "C");
    pool.push_back({calls.back().c_str(), "W", "NA", "04", "07", st, ""});
    ++n;
  }
  const std::pair<const char*, const char*> provinces[] = {
      {"VE1AA", "NS"}, {"VE9AA", "NB"}, {"VO1AA", "NL"}, {"VY2AA", "PE"}, {"VE2AA", "QC"}, {"VE3AA", "ON"},
      {"VE4AA", "MB"}, {"VE5AA", "SK"}, {"VE6AA", "AB"}, {"VE7AA", "BC"}, {"VE8AA", "NT"}, {"VY0AA", "NU"},
      {"VY1AA", "YT"}};
  for (const auto& [call, p] : provinces) pool.push_back({call, "VE", "NA", "04", "04", p, ""});
  pool.push_back({"DL2XYZ", "DL", "EU", "14", "28", "", ""});
  pool.push_back({"JA1ABC", "JA", "AS", "25", "45", "", ""});
  return pool;
}
const std::vector<RealStation> kCqpPool = cqpPool();
// Each station once on 20 m CW, the first twelve again on 40 m phone.
std::vector<RealQso> cqpLog() {
  std::vector<RealQso> log;
  for (const RealStation& s : kCqpPool) log.push_back({"20m", "CW", &s, 1, false});
  for (std::size_t i = 0; i < 12; ++i) log.push_back({"40m", "SSB", &kCqpPool[i], 2, false});
  log.push_back({"20m", "CW", &kCqpPool[3], 1, true});
  return log;
}
RulesScore cqpInCalifornia(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += q.mode == "SSB" ? 2 : 3;
    if (s.wve()) mults.insert(s.state);
    r.received.push_back({std::to_string(q.serial), s.wve() ? s.state : "DX"});
  }
  r.mults = std::min<long>(static_cast<long>(mults.size()), 58);
  r.score = r.points * r.mults;
  return r;
}

// ---- KCJ Top Band Contest as a station outside Japan:
// http://www.on4ya.be/kcj-topband-contest-cw-160/ (the 39th contest, 2023):
// 160 m CW; "For DX: two (2) points for a contact with JA, one (1) point
// with others"; the multipliers of a DX station "Each prefecture/district in
// JA worked"; a JA station sends RST and its prefecture or district code, a
// DX station RST and its CQ zone.
const std::vector<RealStation> kKcjPool = {
    {"JA1ABC", "JA", "AS", "25", "45", "TK", ""}, {"JH1XYZ", "JA", "AS", "25", "45", "KN", ""},
    {"DL2XYZ", "DL", "EU", "14", "28", "", ""},   {"JA3AB", "JA", "AS", "25", "45", "OS", ""},
    {"JR6AB", "JA", "AS", "25", "45", "ON", ""},  {"K1ABC", "W", "NA", "05", "08", "", ""},
    {"JA8AB", "JA", "AS", "25", "45", "IS", ""},  {"JE1AA", "JA", "AS", "25", "45", "TK", ""},
    {"G4XYZ", "G", "EU", "14", "27", "", ""},     {"JA2AA", "JA", "AS", "25", "45", "AC", ""},
    {"OK1ABC", "OK", "EU", "15", "28", "", ""},   {"JA7AA", "JA", "AS", "25", "45", "MG", ""},
    {"JA0AA", "JA", "AS", "25", "45", "NI", ""},  {"JA9AA", "JA", "AS", "25", "45", "TY", ""},
};
bool japanese(const RealStation& s) { return std::string(s.country) == "JA"; }
RulesScore kcjOutsideJapan(const std::vector<RealQso>& log) {
  RulesScore r;
  std::set<std::string> mults;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    const RealStation& s = *q.station;
    r.points += japanese(s) ? 2 : 1;
    if (japanese(s)) mults.insert(s.state);
    r.received.push_back({"599", japanese(s) ? s.state : s.cq});
  }
  r.mults = static_cast<long>(mults.size());
  r.score = r.points * r.mults;
  return r;
}
std::vector<std::pair<Meaning, std::string>> kcjSends(const RealQso& q) {
  const RealStation& s = *q.station;
  const std::string x = japanese(s) ? s.state : s.cq;
  return {{Meaning::Report, "599"}, {Meaning::Prefix, x}, {Meaning::State, x}, {Meaning::County, x},
          {Meaning::Text, x},        {Meaning::CqZone, s.cq}, {Meaning::Zone, s.cq}};
}
// Each station once on 160 m, as the contest has one band: the pool's
// rounds again until 40 QSOs, each station once, one dupe of the first.
std::vector<RealQso> kcjLog() {
  std::vector<RealQso> log;
  static std::deque<std::string> calls;
  static std::vector<RealStation> more;
  if (more.empty()) {
    const char* prefectures[] = {"HK", "AM", "IT", "AT", "YM", "FS", "NI", "NN", "TK", "KN", "CB", "ST", "IB",
                                 "TG", "GM", "YN", "SO", "GF", "AC", "ME", "KT", "SI", "NR", "OS", "WK", "HG",
                                 "OY", "SN", "YG", "TT", "HS", "EH", "KA", "KC", "TS", "FO", "SG", "NS", "KM"};
    int n = 0;
    for (const char* p : prefectures) {
      calls.push_back("JA" + std::to_string(1 + n % 9) + static_cast<char>('A' + n / 26) +
                      static_cast<char>('A' + n % 26) + "K");
      more.push_back({calls.back().c_str(), "JA", "AS", "25", "45", p, ""});
      ++n;
    }
  }
  for (const RealStation& s : kKcjPool) log.push_back({"160m", "CW", &s, 1, false});
  for (const RealStation& s : more) log.push_back({"160m", "CW", &s, 1, false});
  log.push_back({"160m", "CW", &kKcjPool[0], 1, true});
  return log;
}

const std::vector<RealLogRow>& rows() {
  static const std::vector<RealLogRow> r = {
      {"59", "Maine QSO Party as W1AW", &kOwnW, "http://www.ws1sm.com/MEQP.html", kSixBands, {"CW", "SSB"},
       nullptr, meqpSends, meqp, &kMainePool},
      {"29", "Illinois QSO Party as W1AW", &kOwnW, "http://my.core.com/~jematz/ilqp/ilqso05.html", kSixBands,
       {"RTY", "SSB"}, host, placeSends,
       [](const std::vector<RealQso>& log) { return countyParty(log, 1, 2, false); }, &kIllinoisPool},
      {"37", "Minnesota QSO Party as W1AW", &kOwnW, "http://www.sk3bg.se/contest/text/mnqp.txt", kSixBands,
       {"RTY", "SSB"}, host, placeSends,
       [](const std::vector<RealQso>& log) { return countyParty(log, 1, 2, false, true); }, &kMinnesotaPool},
      {"48", "Louisiana QSO Party as W1AW", &kOwnW, "http://qsl.net/w5yl/html/rules.html", kSixBands,
       {"RTY", "SSB"}, host, placeSends,
       [](const std::vector<RealQso>& log) { return countyParty(log, 2, 4, true); }, &kLouisianaPool},
      {"22", "California QSO Party as W6YX", &kOwnCA, "https://cqp.org/Rules.html", {"20m", "40m"}, {"CW", "SSB"},
       nullptr, placeSends, cqpInCalifornia, &kCqpPool},
      {"172", "KCJ Top Band as DL1ABC", &kOwnDL, "http://www.on4ya.be/kcj-topband-contest-cw-160/", {"160m"},
       {"CW"}, nullptr, kcjSends, kcjOutsideJapan, &kKcjPool},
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


// The contests whose log the program writes as its plain log only (no
// Cabrillo file): the window and the summary sheet are judged, the file's
// CLAIMED-SCORE and QSO lines are not.
const std::set<std::string> kNoCabrilloFile = {"59", "66"};

class RulesRowsLogs : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RulesRowsLogs, ScoredAndWrittenAsTheRulesGive) {
  const RealLogRow& row = rows()[GetParam()];
  SCOPED_TRACE(std::string(row.name) + " (" + row.rules + ")");
  const std::string cn = row.contest;
  const std::vector<RealQso> log = cn == "22"                ? cqpLog()
                                   : cn == "172"             ? kcjLog()
                                   : cn == "29" || cn == "37" ? withCwTwins(row)
                                                              : realLog(row);
  ASSERT_GE(log.size(), 40u);
  InMemoryLogger logger;
  TypedRealLog typed = typeRealLog(logger, row, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0) << "a dupe answered with Esc was saved";
  if (typed.cabrillo.empty()) {
    // The sponsor's Cabrillo file from the write menu, where the main
    // window's log writer writes the plain log.
    typed.cabrillo = writtenCabrillo(*logger.app, logger.fp, logger.dir);
    // The writer may write over the plain log's file.
    for (const auto& e : std::filesystem::directory_iterator(logger.dir))
      if (typed.cabrillo.empty() && slurp(e.path()).rfind("START-OF-LOG:", 0) == 0) typed.cabrillo = slurp(e.path());
    typed.claimed = digitsOf(cabrilloTag(typed.cabrillo, "CLAIMED-SCORE"));
    for (std::vector<std::string>& items : cabrilloQsoItems(typed.cabrillo)) {
      items.insert(items.begin(), "QSO:");
      typed.qsoLines.push_back(std::move(items));
    }
  }
  const RulesScore want = row.score(log);
  EXPECT_EQ(typed.windowMults, std::to_string(want.mults)) << "the window's multipliers";
  EXPECT_EQ(typed.windowScore, std::to_string(want.score)) << "the window's score";
  EXPECT_NE(typed.summary.find(std::to_string(want.score)), std::string::npos) << "the summary sheet:\n"
                                                                               << typed.summary;
  if (kNoCabrilloFile.count(cn)) {
    EXPECT_EQ(typed.cabrillo, "") << "a Cabrillo file is written now: judge it";
    return;
  }
  EXPECT_EQ(typed.claimed, std::to_string(want.score)) << "CLAIMED-SCORE";
  ASSERT_EQ(typed.qsoLines.size(), want.received.size()) << typed.cabrillo;
  // A KCJ station outside Japan sends its CQ zone.
  if (cn == "172") {
    for (const auto& line : typed.qsoLines) EXPECT_NE(joined(line).find(" DL1ABC 599 14 "), std::string::npos) << joined(line);
  }
  for (std::size_t i = 0; i < want.received.size(); ++i) {
    const std::string call = typed.saved[i].call;
    EXPECT_EQ(joined(asNumbers(receivedItems(typed.qsoLines[i], call))), joined(asNumbers(want.received[i])))
        << "QSO line: " << joined(typed.qsoLines[i]) << "\nlog line: " << typed.saved[i].line;
  }
}

// The New Jersey QSO Party as W1AW (outside New Jersey): "The same station
// may be contacted on CW, Digital and Phone on each band"
// (https://sites.google.com/view/bcrc-k2td/nj-qp/rules), so RTTY and PSK
// are one digital mode: a station worked in RTTY on a band is a dupe in PSK
// there, and is taken in CW and phone. CW and digital QSOs 2 points, phone
// 1; the 21 counties once each. The score's power factor is left to its own
// rows: the QSO points and multipliers are judged here.
const std::vector<RealStation> kNjPool =
    hostPool("W2", {"ATLA", "BERG", "BURL", "CAMD", "CAPE", "CUMB", "ESSE", "GLOU", "HUDS", "HUNT", "MERC", "MIDD"});

TEST(RulesRowsNewJersey, TheDigitalModesAreOneModeForDupes95) {
  const RealLogRow row{"95", "New Jersey QSO Party as W1AW", &kOwnW,
                       "https://sites.google.com/view/bcrc-k2td/nj-qp/rules", kSixBands, {"CW", "RTY", "SSB"}, host,
                       placeSends, nullptr, &kNjPool};
  std::vector<RealQso> log = realLog(row);
  int twins = 0;
  for (std::size_t i = 0; i < log.size() && twins < 3; ++i)
    if (!log[i].dupe && log[i].mode == "RTY") {
      RealQso d = log[i];
      d.mode = "PSK";
      d.dupe = true;
      log.push_back(d);
      ++twins;
    }
  ASSERT_GE(log.size(), 40u);
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, row, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0) << "a PSK QSO after RTTY on its band was saved";
  long points = 0, pointsSaved = 0;
  std::set<std::string> counties;
  std::size_t kept = 0;
  for (const RealQso& q : log) {
    if (q.dupe) continue;
    points += q.mode == "SSB" ? 1 : 2;
    counties.insert(q.station->state);
    ++kept;
  }
  ASSERT_EQ(typed.saved.size(), kept);
  for (const TypedQso& t : typed.saved) pointsSaved += std::stol("0" + text::trim(t.line.substr(72, 1)));
  EXPECT_EQ(pointsSaved, points);
  EXPECT_EQ(typed.windowMults, std::to_string(counties.size()));
}

// ---- ARRL 10 GHz and Up: http://www.arrl.org/10-ghz-up (100 points a QSO
// and a point a kilometre, the six-character locators exchanged; a station
// once per band) and the scoring of 2023
// (http://lists.contesting.com/pipermail/vhfcontesting/2023-July/025687.html):
// "distance points for 10 GHz remain the same, contacts made on the higher
// bands will be multiplied by a band factor as follows: 24 GHz (2x), 47 GHz
// (3x), 77 GHz (4x), 122 GHz and higher (5x)" (light, the "LASER" band, above
// 122 GHz). The distance of each line is checked against the great-circle
// distance between the locators' centres, worked out here.
double locatorDistanceKm(const std::string& a, const std::string& b) {
  auto centre = [](const std::string& l, double& lat, double& lon) {
    lon = (std::toupper(l[0]) - 'A') * 20.0 + (l[2] - '0') * 2.0 + (std::tolower(l[4]) - 'a' + 0.5) / 12.0 - 180.0;
    lat = (std::toupper(l[1]) - 'A') * 10.0 + (l[3] - '0') * 1.0 + (std::tolower(l[5]) - 'a' + 0.5) / 24.0 - 90.0;
  };
  double la1, lo1, la2, lo2;
  centre(a, la1, lo1);
  centre(b, la2, lo2);
  const double r = 3.14159265358979323846 / 180.0;
  const double c = std::sin(la1 * r) * std::sin(la2 * r) + std::cos(la1 * r) * std::cos(la2 * r) * std::cos((lo2 - lo1) * r);
  return 6371.0 * std::acos(std::min(1.0, std::max(-1.0, c)));
}

const std::vector<RealStation> k10GHzPool = {
    {"K1ABC", "W", "NA", "05", "08", "FN31pr", ""}, {"W2XYZ", "W", "NA", "05", "08", "FN20xr", ""},
    {"K3XYZ", "W", "NA", "05", "08", "FM29jw", ""}, {"W1XX", "W", "NA", "05", "08", "FN43mk", ""},
    {"N1DD", "W", "NA", "05", "08", "FN44ab", ""},  {"VE3AAA", "VE", "NA", "04", "04", "FN03gr", ""},
    {"K8ZRT", "W", "NA", "04", "08", "EN91ek", ""}, {"W9RE", "W", "NA", "04", "08", "EN61fq", ""},
    {"N2AA", "W", "NA", "05", "08", "FN32ab", ""},  {"W1BB", "W", "NA", "05", "08", "FN41kl", ""},
    {"K2CC", "W", "NA", "05", "08", "FN30hs", ""},
};
int bandFactor10GHz(const std::string& band) {
  if (band == "24192") return 2;
  if (band == "47000") return 3;
  if (band == "MMW") return 4;
  if (band == "LASER") return 5;
  return 1;
}

TEST(RulesRows10GHz, DistancePointsCarryTheBandFactors07) {
  // Each band a round of the pool, a little further down the pool each
  // time; the locator typed and Enter pressed, as the operator takes the
  // distance; one dupe on the second band.
  const char* bands[] = {"103", "240", "47", "LAS"};
  const char* bandNames[] = {"10368", "24192", "47000", "LASER"};
  std::vector<LogQso> log;
  std::vector<std::pair<std::string, const RealStation*>> worked;  // band, station
  for (int b = 0; b < 4; ++b)
    for (std::size_t k = 0; k < 10; ++k) {
      const RealStation& s = k10GHzPool[(static_cast<std::size_t>(3 * b) + k) % k10GHzPool.size()];
      log.push_back({bands[b], "CW", s.call, {{Meaning::Locator, s.state}, {Meaning::Grid, s.state}}, "Exchange"});
      worked.emplace_back(bandNames[b], &s);
    }
  ASSERT_GE(log.size(), 40u);
  InMemoryLogger logger;
  QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, "07", kOwnW));
  const std::vector<TypedQso> typed = typeLog(t, log);
  // A station again on the second band: refused.
  typeCallBoxWord(*logger.app, "240");
  const DupeAnswer dupe = typeDupeAndEsc(*logger.app, logger.fp, worked[11].second->call, "1359");
  EXPECT_TRUE(dupe.noticed);
  EXPECT_FALSE(dupe.kept);
  long score = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::string& line = typed[i].line;
    ASSERT_FALSE(line.empty()) << log[i].call << " on " << worked[i].first << ": " << typed[i].shown;
    const long km = std::stol("0" + text::trim(line.substr(51, 5)));
    // Within half a percent: the Earth's radius and the formula vary.
    const double want = locatorDistanceKm(kOwnW.grid, worked[i].second->state);
    EXPECT_NEAR(static_cast<double>(km), want, std::max(1.5, 0.005 * want)) << line;
    score += 100 + km * bandFactor10GHz(worked[i].first);
  }
  TypedRealLog out;
  writeScoreFiles(logger, kOwnW, out);
  EXPECT_EQ(out.windowScore, std::to_string(score));
  if (out.cabrillo.empty()) out.cabrillo = writtenCabrillo(*logger.app, logger.fp, logger.dir);
  for (const auto& e : std::filesystem::directory_iterator(logger.dir))
    if (out.cabrillo.empty() && slurp(e.path()).rfind("START-OF-LOG:", 0) == 0) out.cabrillo = slurp(e.path());
  EXPECT_EQ(digitsOf(cabrilloTag(out.cabrillo, "CLAIMED-SCORE")), std::to_string(score)) << out.cabrillo;
}

// The Maine QSO Party's points wherever they are given: the entry line
// offers 1 in every mode, the save gives a Maine county 2 and any other
// place 1, the log editor gives a corrected place and an added QSO the
// save's points, and the log reopened after a restart offers 1 and scores
// as it did (http://www.ws1sm.com/MEQP.html).
std::string pointsOf(const std::string& line) { return text::trim(line.substr(72, 1)); }

TEST(RulesRowsMaine, PointsByThePlaceOnTheEntryLineInTheEditorAndAfterARestart59) {
  InMemoryLogger logger;
  QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, "59", kOwnW));
  App& app = *logger.app;
  MainForm& m = app.main();
  app.st.Bu1FileName = "typed.BU1";
  const WorkedStation maine{"K1ME", false, {{Meaning::County, "CBL"}, {Meaning::State, "CBL"}, {Meaning::Text, "CBL"}}};
  const WorkedStation ohio{"K8ZRT", false, {{Meaning::County, "OH"}, {Meaning::State, "OH"}, {Meaning::Text, "OH"}}};
  const WorkedStation dx{"PA3ABC", true, {{Meaning::County, "DX"}, {Meaning::State, "DX"}, {Meaning::Text, "DX"}}};
  struct Step {
    const char* mode;
    const WorkedStation* w;
    const char* points;
  };
  const Step steps[] = {{"CW", &maine, "2"}, {"CW", &ohio, "1"}, {"SSB", &maine, "2"}, {"SSB", &dx, "1"}};
  int minute = 10;
  for (const Step& st : steps) {
    SCOPED_TRACE(std::string(st.mode) + " " + st.w->call);
    ASSERT_TRUE(pickListItem(m.Mode, st.mode));
    EXPECT_EQ(text::trim(m.Points.text()), "1") << "offered before the place is known";
    const TypedQso q = t.type(*st.w, "12" + std::to_string(minute++));
    ASSERT_FALSE(q.line.empty()) << q.shown;
    EXPECT_EQ(pointsOf(q.line), st.points) << q.line;
  }
  // Corrections: Ohio's QSO gets a Maine county, the first Maine QSO a state.
  correctInEditor(logger, 1, "tGrid", "YOR");
  EXPECT_EQ(pointsOf(app.st.LogLines[4]), "2") << app.st.LogLines[4];
  correctInEditor(logger, 0, "tGrid", "NH");
  EXPECT_EQ(pointsOf(app.st.LogLines[3]), "1") << app.st.LogLines[3];
  // A Maine QSO added in front of the first.
  {
    frmChange& f = openedEditor(app);
    typeAddBefore(f, 0, {"tBand", "tMode", "tDate", "tTime", "tCall", "tGrid"},
                  {{"tTime", "1201"}, {"tCall", "W1ME"}, {"tGrid", "KEN"}});
    f.cmdAccept_Click();
    saveAndLeave(logger, f);
  }
  ASSERT_EQ(app.st.LastLogLine, 7);
  EXPECT_EQ(text::trim(app.st.LogLines[3].substr(26, 12)), "W1ME");
  EXPECT_EQ(pointsOf(app.st.LogLines[3]), "2") << app.st.LogLines[3];
  app.mod<scoring::Scoring>().GetQTotals();
  const std::string score = digitsOf(m.lblScore.caption());
  // 2 + 1 + 2 + 2 + 1 points.
  long points = 0;
  for (int i = 3; i <= app.st.LastLogLine; ++i) points += std::stol(pointsOf(app.st.LogLines[static_cast<std::size_t>(i)]));
  EXPECT_EQ(points, 8);
  reopenAfterRestart(logger, kOwnW);
  App& again = *logger.app;
  ASSERT_EQ(again.st.LastLogLine, 7);
  EXPECT_EQ(text::trim(again.main().Points.text()), "1") << "offered after the reopen";
  again.mod<scoring::Scoring>().GetQTotals();
  EXPECT_EQ(digitsOf(again.main().lblScore.caption()), score);
}

INSTANTIATE_TEST_SUITE_P(Contests, RulesRowsLogs, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) {
                           std::string n = rows()[i.param].name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace tov::testing
