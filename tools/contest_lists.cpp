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


// ---- the states-and-provinces lists of the QSO parties and of the 10-metre contest
//
// Each list is a row: its file, the contests that read it, where its contest's
// rules were found and what they say, and the parts it holds (the states, with
// one left out where the rules leave the own state out; DC where the rules
// count it; a set of Canadian areas under the codes the rules spell). A line
// is a states-type line (the code in columns 1-4, the name); a Canadian line
// ends in " *".

// The 14 Canadian areas of the ARRL 10-Meter Contest under the codes its
// rules spell (5.2.2 of the rules, below).
const std::vector<CanadianArea> kTenMeterAreas = {
    {"NB", "New Brunswick"},      {"NS", "Nova Scotia"},          {"QC", "Quebec"},
    {"ON", "Ontario"},            {"MB", "Manitoba"},             {"SK", "Saskatchewan"},
    {"AB", "Alberta"},            {"BC", "British Columbia"},     {"NT", "Northwest Territories"},
    {"NF", "Newfoundland"},       {"LB", "Labrador"},             {"YT", "Yukon"},
    {"PE", "Prince Edward Island"}, {"NU", "Nunavut"},
};

// The 14 Canadian areas of the Iowa QSO Party as its 2009 rules spell them.
const std::vector<CanadianArea> kIowaAreas = {
    {"NF", "Newfoundland"},         {"LB", "Labrador"},      {"NB", "New Brunswick"},
    {"NS", "Nova Scotia"},          {"PEI", "Prince Edward Island"}, {"QC", "Quebec"},
    {"ON", "Ontario"},              {"MB", "Manitoba"},      {"SK", "Saskatchewan"},
    {"AB", "Alberta"},              {"BC", "British Columbia"}, {"NWT", "Northwest Territories"},
    {"YT", "Yukon"},                {"NU", "Nunavut"},
};

// Which Canadian areas a list holds: none, the 10 provinces and 3
// territories under their Canada Post codes, or a set of the rules' own.
enum class Canada { None, Post13, Own };

struct StatesProvinceList {
  const char* file;
  const char* contests;  // the contests that read the file
  const char* source;    // where the contest's rules were found
  const char* says;      // what they say of the multipliers
  bool states;           // the 50 states (less `leaveOut`)
  const char* leaveOut;  // a state the rules leave out, or ""
  bool dc;
  Canada canada;
  const std::vector<CanadianArea>* areas;  // Canada::Own
};

const std::vector<StatesProvinceList> kStatesProvinceLists = {
    {"10m-StatesPlus.dat", "02",
     "www2.arrl.org/contests/rules/1999/rules-10m.html (the ARRL's rules of 1999) and "
     "www.ol5q.nagano.cz/contest/200014ARRL10M.zip (the ARRL's rules of 2000, a copy of the ARRL's page)",
     "\"5.2. Multipliers: (per mode, phone and CW). 5.2.1. Fifty US states (plus District of Columbia). "
     "5.2.2. Canada NB (VE1, 9), NS (VE1), QC (VE2), ON (VE3), MB (VE4), SK (VE5), AB (VE6), BC (VE7), "
     "NT (VE8), NF (VO1), LB (VO2), YT (VY1), PE (VY2), and NU (VY0).\" The 32 Mexican states, multipliers "
     "since 2010 (lists.contesting.com/pipermail/na-user/2010-November/003114.html: \"this year's ARRL Ten "
     "Meter Contest Rules change adding the 32 Mexican States\"), are not in the list: no page found spells "
     "the codes the rules take for them",
     true, "", true, Canada::Own, &kTenMeterAreas},
    {"States+9Prov.dat", "127",
     "kyqsoparty.org/rules/ (the Kentucky QSO Party's rules of 2022; the 2018 rules say the same)",
     "\"For Kentucky Station operators ... Each USA state including DC, and each Canadian Province/Territory. "
     "DX contacts count for QSO points only.\"",
     true, "", true, Canada::Post13, nullptr},
    {"states+14Prov.dat", "127 (its states worked report; 243 reads the file too)",
     "kyqsoparty.org/rules/ (2022)", "as \"States+9Prov.dat\"", true, "", true, Canada::Post13, nullptr},
    {"RAC9Prov.dat", "127 (243's abbreviation view reads it too)", "kyqsoparty.org/rules/ (2022)",
     "\"each Canadian Province/Territory\"", false, "", false, Canada::Post13, nullptr},
    {"OHQP-States.dat", "113",
     "www.qsl.net/yt1dz/contests_files/htmlrules/qsooh.html (the Ohio QSO Party's rules as copied there; "
     "the sponsor's page is www.ohqp.org/index.php/rules/)",
     "\"For Ohio stations multipliers are 49 US states, 13 VE provinces and 88 Ohio counties.\"",
     true, "OH", false, Canada::None, nullptr},
    {"States+11Prov.dat", "113", "www.qsl.net/yt1dz/contests_files/htmlrules/qsooh.html",
     "\"49 US states, 13 VE provinces\"", true, "OH", false, Canada::Post13, nullptr},
    {"RAC11Prov.dat", "113", "www.qsl.net/yt1dz/contests_files/htmlrules/qsooh.html", "\"13 VE provinces\"",
     false, "", false, Canada::Post13, nullptr},
    {"States14Prov.dat", "250",
     "www.wa0dx.org/iaqsoparty.html (the Iowa QSO Party's rules of 2009, as posted on "
     "www.eastbaysectionarrl.org/category/contesting/page/3 and "
     "mailman.qth.net/pipermail/ilqso/2009-July/002550.html; the later rules, w0yl.com/IAQP, point to a "
     "list of their own that the copies found do not hold)",
     "\"Iowa Stations: One multiplier for each Iowa county worked, one multiplier for each state (including "
     "Iowa) or Canadian province worked(NF, LB, NB, NS, PEI, QC, ON, MB, SK, AB, BC, NWT, YT, NU)\"",
     true, "", false, Canada::Own, &kIowaAreas},
    {"RAC14Prov.dat", "250", "www.wa0dx.org/iaqsoparty.html (2009)",
     "\"Canadian province worked(NF, LB, NB, NS, PEI, QC, ON, MB, SK, AB, BC, NWT, YT, NU)\"", false, "", false,
     Canada::Own, &kIowaAreas},
    {"StatesProvGQP.dat", "34",
     "gqp.contesting.com/Rules.htm (the Georgia QSO Party's rules of 2008)",
     "\"Multipliers Changed-- DC added separate from MD, for 51 US multipliers. VE mults changed to 13, "
     "matching RAC listing. [AB] [BC] [MB] [NB] [NL] [NT] [NS] [NU] [ON] [PE] [QC] [SK] [YT]\"",
     true, "", true, Canada::Post13, nullptr},
};

std::vector<std::string> statesProvinceLines(const StatesProvinceList& l) {
  std::vector<std::string> out;
  if (l.states)
    for (const Place& p : placeTable())
      if (p.kind == PlaceKind::State && std::string_view(p.code) != l.leaveOut) out.push_back(pad(p.code, 4) + p.name);
  if (l.dc)
    for (const Place& p : placeTable())
      if (p.kind == PlaceKind::District) out.push_back(pad(p.code, 4) + p.name);
  if (l.canada == Canada::Post13) {
    const std::vector<std::string> p13 = provincesAndTerritories();
    out.insert(out.end(), p13.begin(), p13.end());
  } else if (l.canada == Canada::Own) {
    for (const CanadianArea& a : *l.areas) out.push_back(pad(a.code, 4) + a.name + " *");
  }
  return out;
}

}  // namespace

const std::vector<SeanetEntity>& seanetEntities() { return kSeanet; }

std::vector<ListSource> statesProvinceListSources() {
  std::vector<ListSource> out;
  for (const StatesProvinceList& l : kStatesProvinceLists) out.push_back({l.file, l.contests, l.source, l.says});
  return out;
}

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
  for (const StatesProvinceList& l : kStatesProvinceLists) files[l.file] = joinCrLf(statesProvinceLines(l));
  return files;
}

}  // namespace tov::tools
