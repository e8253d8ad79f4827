#include "tools/contest_lists.h"

#include <stdexcept>
#include <string_view>

#include "tools/cty_convert.h"
#include "tools/list_data.h"

namespace tov::tools {

namespace {

// The SEANET Contest's "SEANET Stations": those operating from the DXCC
// entities that section 8 of the SEANET Contest rules lists (the 2013 and
// 2014 rules, as published by the SEANET Convention's organisers, e.g.
// sefriano.wixsite.com/seanet2014/contest and the 2013 copy at
// www25.big.or.jp/~ja1rju/flash_seanet-2013_doc-5.html): every DXCC entity
// of CQ zones 22 and 24 to 29, by entity, not by zone. Each is written with
// the entity prefix of the prefix table, which the look-up compares with
// columns 1-4 of a line; where the rules name an entity by other prefixes,
// the rules' text follows.
const std::vector<SeanetEntity> kSeanet = {
    {"4S", "4S"},     {"4W", "4W"},       {"8Q", "8Q"},     {"1S", "9M/DX0 (Spratly)"},
    {"9M2", "9M2"},   {"9M6", "9M6/8"},   {"9N", "9N"},     {"9V", "9V"},
    {"A5", "A5"},     {"BS7", "BS7"},     {"BV", "BV"},     {"BV9P", "BV9P"},
    {"BY", "BY"},     {"DU", "DU"},       {"H4", "H4"},     {"HL", "HL/DS"},
    {"HS", "HS/E2"},  {"JA", "JA"},       {"JD/M", "JD1/M"}, {"JD/O", "JD1/O"},
    {"KH0", "KH0"},   {"KH2", "KH2"},     {"P2", "P2"},     {"P5", "P5"},
    {"S2", "S2"},     {"T8", "T8"},       {"V6", "V6"},     {"V8", "V8"},
    {"VK", "VK"},     {"VK9", "VK9C"},    {"VK9X", "VK9X"}, {"VR", "VR2"},
    {"VU", "VU"},     {"VU4", "VU4"},     {"VU7", "VU7"},   {"XU", "XU"},
    {"3W", "XV/3W"},  {"XW", "XW"},       {"XX9", "XX9"},   {"XZ", "XY"},
    {"YB", "YB"},
};

std::string pad(std::string s, std::size_t w) {
  if (s.size() < w) s.resize(w, ' ');
  return s;
}

// The W/VE multiplier lists of the contests that count the 48 contiguous
// states (KH6 and KL7 count as DXCC entities), DC and Canadian areas. Each
// line is a states-type line: the code in columns 1-4 (read by the
// contest's code width), the name; a Canadian line ends in " *".
std::vector<std::string> contiguousStatesAndDc() {
  std::vector<std::string> out;
  for (const Place& p : placeTable()) {
    const std::string_view code = p.code;
    if ((p.kind == PlaceKind::State && code != "AK" && code != "HI") || p.kind == PlaceKind::District)
      out.push_back(pad(p.code, 4) + p.name);
  }
  if (out.size() != 49) throw std::runtime_error("the table must hold 48 contiguous states and DC");
  return out;
}

// The 13 provinces and territories by their Canada Post codes.
std::vector<std::string> provincesAndTerritories() {
  std::vector<std::string> out;
  for (const Place& p : placeTable())
    if (p.kind == PlaceKind::Province) out.push_back(pad(p.code, 4) + p.name + " *");
  if (out.size() != 13) throw std::runtime_error("the table must hold 13 provinces and territories");
  return out;
}

// The 14 Canadian areas of the CQ World-Wide 160-Meter Contest: "Canadian
// Provinces: (14) VO1, VO2, NB, NS, PEI (VY2), VE2, VE3, VE4, VE5, VE6, VE7,
// VE8 (NWT), VY1 (YUK), VY0" (the contest's rules, as quoted on the Topband
// reflector, lists.contesting.com/archives/html/Topband/2013-01/msg00181.html).
// Each is written under the code that contest's exchange takes for it (VO1
// is NF, VO2 is LAB, VE2 is QC, VY0 is NU, ...).
struct CanadianArea {
  const char* code;
  const char* name;
};
const std::vector<CanadianArea> kCq160Areas = {
    {"NF", "Newfoundland (VO1)"},      {"LAB", "Labrador (VO2)"},
    {"NB", "New Brunswick"},           {"NS", "Nova Scotia"},
    {"PEI", "Prince Edward Island"},   {"QC", "Quebec"},
    {"ON", "Ontario"},                 {"MB", "Manitoba"},
    {"SK", "Saskatchewan"},            {"AB", "Alberta"},
    {"BC", "British Columbia"},        {"NWT", "Northwest Territories"},
    {"YT", "Yukon"},                   {"NU", "Nunavut"},
};

}  // namespace

const std::vector<SeanetEntity>& seanetEntities() { return kSeanet; }

std::map<std::string, std::string> generateContestListFiles() {
  std::map<std::string, std::string> files;
  // "SEANET_Prefixes.dat": the entity prefix in columns 1-4, a blank, the
  // entity as the rules write it.
  std::vector<std::string> seanet;
  for (const SeanetEntity& e : kSeanet) seanet.push_back(pad(e.prefix, 5) + e.rules);
  files["SEANET_Prefixes.dat"] = joinCrLf(seanet);

  const std::vector<std::string> contiguous = contiguousStatesAndDc();
  const std::vector<std::string> provinces = provincesAndTerritories();
  std::vector<std::string> withProvinces = contiguous;
  withProvinces.insert(withProvinces.end(), provinces.begin(), provinces.end());
  // "statesr.dat" (the ARRL RTTY Roundup, and the TARA RTTY Melee that
  // shares the file): each US state but KH6 and KL7, DC and each Canadian
  // province or territory, once (the rules as summarised on the DARC's
  // contest calendar for 2025, darc.de/der-club/referate/conteste/
  // darc-contestkalender/regeln/arrlrttyrup: "je VE-Provinz und je US-Staat
  // (plus DC) ... KH6 und KL7 zaehlen nur als DXCC-Gebiete").
  files["statesr.dat"] = joinCrLf(withProvinces);
  // "statesdx.dat" (the ARRL International DX Contest, for stations outside
  // W/VE): each US state but KH6 and KL7, DC and each Canadian province or
  // territory, per band (the DARC's calendar, darc.de/?id=28415: "pro
  // US-Staat (ohne KH6/KL7), DC (District of Columbia) und pro
  // VE-Provinz/Territorium").
  files["statesdx.dat"] = joinCrLf(withProvinces);
  // "statesp.dat" (the QRP ARCI contests, and the other QRP and club
  // sprints that share the file): the states, once per band, the VE
  // provinces, once per band, and countries (the rules as summarised on the
  // WA7BNM contest calendar, contestcalendar.com/contestdetails.php?ref=69:
  // "Multipliers: States, once per band / VE Provinces, once per band /
  // Countries, once per band"): the 50 states and the 13 provinces and
  // territories, no DC.
  std::vector<std::string> statesP;
  for (const Place& p : placeTable())
    if (p.kind == PlaceKind::State) statesP.push_back(pad(p.code, 4) + p.name);
  if (statesP.size() != 50) throw std::runtime_error("the table must hold the 50 states");
  statesP.insert(statesP.end(), provinces.begin(), provinces.end());
  files["statesp.dat"] = joinCrLf(statesP);
  // "statescq.dat" (the CQ World-Wide 160-Meter Contest, and contests 11
  // and 266 that share the file): the 48 contiguous states, DC and the 14
  // Canadian areas.
  std::vector<std::string> cq160 = contiguous;
  for (const CanadianArea& a : kCq160Areas) cq160.push_back(pad(a.code, 4) + a.name + " *");
  files["statescq.dat"] = joinCrLf(cq160);
  return files;
}

}  // namespace tov::tools
