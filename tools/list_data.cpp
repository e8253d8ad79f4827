#include "tools/list_data.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "tools/cty_convert.h"

namespace tov::tools {

namespace {

using K = PlaceKind;

// A RIFF/WAVE file of silence: 16-bit mono PCM at `rate` samples a second.
std::string silentWave(unsigned rate, unsigned samples) {
  std::string w;
  auto u32 = [&w](unsigned v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&w](unsigned v) {
    w.push_back(static_cast<char>(v & 0xFF));
    w.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  const unsigned data = samples * 2;
  w += "RIFF";
  u32(36 + data);
  w += "WAVEfmt ";
  u32(16);
  u16(1);         // PCM
  u16(1);         // mono
  u32(rate);
  u32(rate * 2);  // bytes a second
  u16(2);         // bytes a sample
  u16(16);        // bits a sample
  w += "data";
  u32(data);
  w.append(data, '\0');
  return w;
}



const std::vector<std::string> kEmpty = {
    // states-type lists of one contest's choosing whose rules no page found spells
    "statesk.dat", "LoTW_SP.dat", "ARRL_RR.dat", "kcj_160m.dat", "nasprint.dat", "nrau.txt",
    "BCQP-Mults.dat", "BCQP-Districts.dat",
    // lists counting a part of the provinces, or a total the full sets do not give, whose rules no
    // page found spells (the filled ones are made from their rules in tools/contest_lists.cpp)
    "statesca.dat", "Prov_CA.dat", "States+9Prov2.dat", "RAC9Prov2.dat", "States+10Prov.dat", "RAC10Prov.dat",
    "COQP_Provinces.dat", "MTQP-StatesProv.dat", "StatesProvCOQP.dat",
    // county lists
    "greatlks.dat", "us_count.dat", "marac_counties.dat", "neqp_co.txt", "7QP_CO.txt", "ZQP_CO.txt",
    "wisc_ve.dat",
    // district and area lists
    "rda_dist.dat", "eu_pskdx.dat", "maqsop.dat", "cisdx.dat", "dok_list.dat",
    "UNDX_KDA-Districts.dat", "VK-Shires.dat", "cq-we-bell-mults.dat",
};

const std::vector<std::string> kProvinceFiles = {
    "RACProvinces.dat",   "13Provinces.dat",     "RAC13Prov.dat",        "MIQP_Provinces.dat",
    "MTQP_Provinces.dat", "FLQP-Provinces.dat", "NM-SD-13Provinces.dat",
};

// "statespl.dat" is the general states-and-provinces list; contest 32's
// selector file "CTQP-States+13Prov.dat" holds what its abbreviation list shows.
const std::vector<std::string> kStatesProvinceFiles = {
    "StatesProv.dat", "States13Prov.dat", "States+13Prov.dat", "NM-SD-States-13Prov.dat",
    "statespl.dat",   "CTQP-States+13Prov.dat",
};

constexpr const char* kFranceTitle = "Departments of metropolitan France";

std::string pad(std::string s, std::size_t w) {
  if (s.size() < w) s.append(w - s.size(), ' ');
  return s;
}

// Family 1 line: code in columns 1-2, blanks in 3 and 4, the name from 5.
std::string stateLine(const Place& p) { return pad(p.code, 4) + p.name; }
std::string provinceLine(const Place& p) { return pad(p.code, 4) + p.name + " *"; }
// The NAQP list's lines: the code, one blank, the name; a Canadian line ends
// in a blank and "*". Its view of the provinces reads the name from column 4.
std::string naqpStateLine(const Place& p) { return pad(p.code, 3) + p.name; }
std::string naqpProvinceLine(const Place& p) { return pad(p.code, 3) + p.name + " *"; }

std::vector<std::string> linesOf(PlaceKind kind, std::string (*fmt)(const Place&)) {
  std::vector<std::string> out;
  for (const Place& p : placeTable())
    if (p.kind == kind) out.push_back(fmt(p));
  return out;
}

std::vector<std::string> concat(std::initializer_list<const std::vector<std::string>*> parts) {
  std::vector<std::string> out;
  for (const auto* v : parts) out.insert(out.end(), v->begin(), v->end());
  return out;
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The 58 counties of California, and the abbreviations the California QSO
// Party's sponsor publishes for them by one rule: the first four letters of
// the name, blanks left out; for a name beginning "San" or "Santa", S and the
// first three letters of the word after it; Contra Costa and Los Angeles as
// CCOS and LANG, and Marin and Mariposa, alike in four letters, as MARN and
// MARP.
constexpr const char* kCaliforniaCounties[] = {
    "Alameda",       "Alpine",      "Amador",          "Butte",         "Calaveras",   "Colusa",
    "Contra Costa",  "Del Norte",   "El Dorado",       "Fresno",        "Glenn",       "Humboldt",
    "Imperial",      "Inyo",        "Kern",            "Kings",         "Lake",        "Lassen",
    "Los Angeles",   "Madera",      "Marin",           "Mariposa",      "Mendocino",   "Merced",
    "Modoc",         "Mono",        "Monterey",        "Napa",          "Nevada",      "Orange",
    "Placer",        "Plumas",      "Riverside",       "Sacramento",    "San Benito",  "San Bernardino",
    "San Diego",     "San Francisco", "San Joaquin",   "San Luis Obispo", "San Mateo", "Santa Barbara",
    "Santa Clara",   "Santa Cruz",  "Shasta",          "Sierra",        "Siskiyou",    "Solano",
    "Sonoma",        "Stanislaus",  "Sutter",          "Tehama",        "Trinity",     "Tulare",
    "Tuolumne",      "Ventura",     "Yolo",            "Yuba",
};

std::string californiaCode(std::string_view name) {
  static const std::pair<std::string_view, const char*> kOwn[] = {
      {"Contra Costa", "CCOS"}, {"Los Angeles", "LANG"}, {"Marin", "MARN"}, {"Mariposa", "MARP"}};
  for (const auto& [n, code] : kOwn)
    if (n == name) return code;
  std::string letters;
  for (std::string_view saint : {"San ", "Santa "})
    if (name.substr(0, saint.size()) == saint) {
      letters = "S";
      name.remove_prefix(saint.size());
    }
  for (char c : name)
    if (c != ' ' && letters.size() < 4) letters += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return letters;
}

// The California counties by code, the code in columns 1-4, a blank, the name.
std::vector<std::string> caCounties() {
  std::vector<std::string> out;
  for (const char* n : kCaliforniaCounties) out.push_back(californiaCode(n) + " " + n);
  std::sort(out.begin(), out.end());
  return out;
}

// The Pennsylvania counties of the two section files, sorted by code; lines
// that are comments or hold no code are left out.
std::vector<std::string> paCounties(const std::vector<std::string>& epa, const std::vector<std::string>& wpa) {
  std::vector<std::string> out;
  for (const auto* v : {&epa, &wpa})
    for (const std::string& l : *v) {
      if (l.compare(0, 2, "//") == 0 || trimmed(l.substr(0, 3)).empty()) continue;
      const std::string code = trimmed(l.substr(0, 3));
      const std::string name = l.size() > 4 ? trimmed(l.substr(4)) : "";
      out.push_back(pad(code, 4) + name);
    }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

const std::vector<std::string>& emptyListFiles() { return kEmpty; }
const std::vector<std::string>& provinceListFiles() { return kProvinceFiles; }
const std::vector<std::string>& statesProvinceListFiles() { return kStatesProvinceFiles; }

std::map<std::string, std::string> generateListFiles(const std::vector<std::string>& paEpa,
                                                     const std::vector<std::string>& paWpa) {
  std::map<std::string, std::string> files;
  const std::vector<std::string> states = linesOf(K::State, stateLine);
  const std::vector<std::string> dc = linesOf(K::District, stateLine);
  const std::vector<std::string> provinces = linesOf(K::Province, provinceLine);
  if (states.size() != 50 || dc.size() != 1 || provinces.size() != 13)
    throw std::runtime_error("the table must hold 50 states, DC and 13 provinces and territories");

  files["states.dat"] = joinCrLf(states);
  files["states+DC.dat"] = joinCrLf(concat({&states, &dc}));
  for (const std::string& f : kProvinceFiles) files[f] = joinCrLf(provinces);
  for (const std::string& f : kStatesProvinceFiles) files[f] = joinCrLf(concat({&states, &provinces}));
  files["statesFLQPprov.dat"] = joinCrLf(concat({&states, &dc, &provinces}));

  // The CQ WW RTTY multipliers: the 48 contiguous states and the 13.
  std::vector<std::string> contiguous;
  for (const Place& p : placeTable())
    if (p.kind == K::State && std::string_view(p.code) != "AK" && std::string_view(p.code) != "HI")
      contiguous.push_back(stateLine(p));
  files["48plus.dat"] = joinCrLf(concat({&contiguous, &provinces}));
  // The NAQP multipliers: the 50 states, DC and the 13.
  const std::vector<std::string> naqpStates = linesOf(K::State, naqpStateLine);
  const std::vector<std::string> naqpDc = linesOf(K::District, naqpStateLine);
  const std::vector<std::string> naqpProvinces = linesOf(K::Province, naqpProvinceLine);
  files["statnaqp.dat"] = joinCrLf(concat({&naqpStates, &naqpDc, &naqpProvinces}));

  // "sections.dat": two header lines, then the code in columns 1-3 and the
  // name from column 5.
  std::vector<std::string> sections{"ARRL and RAC sections", "Sec Name"};
  for (const Place& p : placeTable())
    if (p.kind == K::Section) sections.push_back(pad(p.code, 4) + p.name);
  files["sections.dat"] = joinCrLf(sections);

  // The reference lists of the set-up screens: sections by call area, states
  // and provinces by name.
  std::vector<std::string> arrlSec{"ARRL and RAC sections"};
  std::string area;
  for (const Place& p : placeTable()) {
    if (p.kind != K::Section) continue;
    if (p.area != area) {
      area = p.area;
      arrlSec.push_back("");
      arrlSec.push_back(area == "VE" ? "Canada (RAC)" : "Call area " + area);
    }
    arrlSec.push_back(pad(p.code, 5) + p.name);
  }
  files["arrl_sec.txt"] = joinCrLf(arrlSec);
  std::vector<std::string> arrlSt{"US states"};
  for (const Place& p : placeTable())
    if (p.kind == K::State || p.kind == K::District) arrlSt.push_back(pad(p.code, 4) + p.name);
  arrlSt.push_back("");
  arrlSt.push_back("Canadian provinces and territories");
  for (const Place& p : placeTable())
    if (p.kind == K::Province) arrlSt.push_back(pad(p.code, 4) + p.name);
  files["arrl_st.txt"] = joinCrLf(arrlSt);

  // The departments: code in columns 1-3, a blank in column 4, the name from 5.
  std::vector<std::string> departments;
  for (const Place& p : placeTable())
    if (p.kind == K::Department) departments.push_back(pad(p.code, 4) + p.name);
  if (departments.size() != 96) throw std::runtime_error("the table must hold the 96 departments");

  // "all_coun.dat": the French block first, opened by a line holding only
  // "FRX" (the name look-up finds its block by it and searches from the top
  // of the file, so no earlier line may hold a department's code) and then
  // by the section header "FRX-" that the county lists look for.
  std::vector<std::string> allCoun{"FRX", std::string("FRX- ") + kFranceTitle};
  allCoun.insert(allCoun.end(), departments.begin(), departments.end());
  allCoun.push_back("");
  const std::vector<std::string> pa = paCounties(paEpa, paWpa);
  if (!pa.empty()) {
    allCoun.push_back("PA - Pennsylvania counties");
    allCoun.insert(allCoun.end(), pa.begin(), pa.end());
    allCoun.push_back("");
  }
  // The California QSO Party's counties, whose four-letter codes the county
  // lists of contest 22 read.
  const std::vector<std::string> ca = caCounties();
  if (ca.size() != 58) throw std::runtime_error("the table must hold the 58 California counties");
  allCoun.push_back("CA - California counties");
  allCoun.insert(allCoun.end(), ca.begin(), ca.end());
  allCoun.push_back("");
  files["all_coun.dat"] = joinCrLf(allCoun);

  // "counties.txt": title, heading, no US part, the "More" line with the
  // line below it that the "More" view never shows, and the French section.
  std::vector<std::string> counties{
      "US Counties - none shipped (see the README)", "County list: state sections, then More",
      "More - provinces, districts, departments", "-----------------------------------",
      std::string("FRX ") + kFranceTitle, "--- ------------------------"};
  counties.insert(counties.end(), departments.begin(), departments.end());
  counties.push_back("");
  files["counties.txt"] = joinCrLf(counties);

  // "Swiss_cantons.dat": the 26 cantons, the code in columns 1-2, a blank,
  // the name from column 4 (the Helvetia Contest's writer reads the code).
  std::vector<std::string> cantons;
  for (const Place& p : placeTable())
    if (p.kind == K::Canton) cantons.push_back(pad(p.code, 3) + p.name);
  if (cantons.size() != 26) throw std::runtime_error("the table must hold the 26 Swiss cantons");
  files["Swiss_cantons.dat"] = joinCrLf(cantons);

  for (const std::string& f : kEmpty) files[f] = "";
  // The sound that ends a voice-keyer message: a tenth of a second of silence.
  files["stop.wav"] = silentWave(8000, 800);
  return files;
}

}  // namespace tov::tools
