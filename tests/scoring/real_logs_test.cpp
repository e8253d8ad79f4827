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

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& t : v) s += (s.empty() ? "" : " ") + t;
  return s;
}

class RealLogs : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RealLogs, ScoredAndWrittenAsTheRulesGive) {
  const RealLogRow& row = rows()[GetParam()];
  SCOPED_TRACE(std::string(row.name) + " (" + row.rules + ")");
  const std::vector<RealQso> log = realLog(row);
  ASSERT_GE(log.size(), 40u);
  InMemoryLogger logger;
  const TypedRealLog typed = typeRealLog(logger, row, log);
  ASSERT_TRUE(typed.notSaved.empty()) << joined(typed.notSaved);
  EXPECT_EQ(typed.dupesSaved, 0) << "a dupe answered with Esc was saved";
  const RulesScore want = row.score(log);
  EXPECT_EQ(typed.windowMults, std::to_string(want.mults)) << "the window's multipliers";
  EXPECT_EQ(typed.windowScore, std::to_string(want.score)) << "the window's score";
  EXPECT_EQ(typed.claimed, std::to_string(want.score)) << "CLAIMED-SCORE";
  EXPECT_NE(typed.summary.find(std::to_string(want.score)), std::string::npos) << "the summary sheet:\n" << typed.summary;
  if (const std::size_t total = typed.multList.find("Total:"); total != std::string::npos) {
    const std::string line = typed.multList.substr(total + 6, typed.multList.find('\n', total) - total - 6);
    EXPECT_EQ(digitsOf(line), std::to_string(want.mults)) << "the multiplier list:\n" << typed.multList;
  }
  ASSERT_EQ(typed.qsoLines.size(), want.received.size()) << typed.cabrillo;
  for (std::size_t i = 0; i < want.received.size(); ++i) {
    const std::string call = typed.saved[i].call;
    EXPECT_EQ(joined(asNumbers(receivedItems(typed.qsoLines[i], call))), joined(asNumbers(want.received[i])))
        << "QSO line: " << joined(typed.qsoLines[i]);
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
