#include "tools/list_data.h"

#include <algorithm>
#include <stdexcept>

#include "tools/cty_convert.h"

namespace tov::tools {

namespace {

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

using K = PlaceKind;

// US states and DC: the USPS two-letter codes, in the order of their names.
// Canadian provinces and territories: the Canada Post codes. ARRL and RAC
// sections: the ARRL section list, by call area. Departments of metropolitan
// France: the official codes (INSEE), 2A and 2B for Corsica; names without
// accents, as plain ASCII text like every other list file.
const std::vector<Place> kTable = {
    {K::State, "AL", "Alabama"},
    {K::State, "AK", "Alaska"},
    {K::State, "AZ", "Arizona"},
    {K::State, "AR", "Arkansas"},
    {K::State, "CA", "California"},
    {K::State, "CO", "Colorado"},
    {K::State, "CT", "Connecticut"},
    {K::State, "DE", "Delaware"},
    {K::District, "DC", "District of Columbia"},
    {K::State, "FL", "Florida"},
    {K::State, "GA", "Georgia"},
    {K::State, "HI", "Hawaii"},
    {K::State, "ID", "Idaho"},
    {K::State, "IL", "Illinois"},
    {K::State, "IN", "Indiana"},
    {K::State, "IA", "Iowa"},
    {K::State, "KS", "Kansas"},
    {K::State, "KY", "Kentucky"},
    {K::State, "LA", "Louisiana"},
    {K::State, "ME", "Maine"},
    {K::State, "MD", "Maryland"},
    {K::State, "MA", "Massachusetts"},
    {K::State, "MI", "Michigan"},
    {K::State, "MN", "Minnesota"},
    {K::State, "MS", "Mississippi"},
    {K::State, "MO", "Missouri"},
    {K::State, "MT", "Montana"},
    {K::State, "NE", "Nebraska"},
    {K::State, "NV", "Nevada"},
    {K::State, "NH", "New Hampshire"},
    {K::State, "NJ", "New Jersey"},
    {K::State, "NM", "New Mexico"},
    {K::State, "NY", "New York"},
    {K::State, "NC", "North Carolina"},
    {K::State, "ND", "North Dakota"},
    {K::State, "OH", "Ohio"},
    {K::State, "OK", "Oklahoma"},
    {K::State, "OR", "Oregon"},
    {K::State, "PA", "Pennsylvania"},
    {K::State, "RI", "Rhode Island"},
    {K::State, "SC", "South Carolina"},
    {K::State, "SD", "South Dakota"},
    {K::State, "TN", "Tennessee"},
    {K::State, "TX", "Texas"},
    {K::State, "UT", "Utah"},
    {K::State, "VT", "Vermont"},
    {K::State, "VA", "Virginia"},
    {K::State, "WA", "Washington"},
    {K::State, "WV", "West Virginia"},
    {K::State, "WI", "Wisconsin"},
    {K::State, "WY", "Wyoming"},

    {K::Province, "AB", "Alberta"},
    {K::Province, "BC", "British Columbia"},
    {K::Province, "MB", "Manitoba"},
    {K::Province, "NB", "New Brunswick"},
    {K::Province, "NL", "Newfoundland and Labrador"},
    {K::Province, "NS", "Nova Scotia"},
    {K::Province, "NT", "Northwest Territories"},
    {K::Province, "NU", "Nunavut"},
    {K::Province, "ON", "Ontario"},
    {K::Province, "PE", "Prince Edward Island"},
    {K::Province, "QC", "Quebec"},
    {K::Province, "SK", "Saskatchewan"},
    {K::Province, "YT", "Yukon"},

    {K::Section, "CT", "Connecticut", "1"},
    {K::Section, "EMA", "Eastern Massachusetts", "1"},
    {K::Section, "ME", "Maine", "1"},
    {K::Section, "NH", "New Hampshire", "1"},
    {K::Section, "RI", "Rhode Island", "1"},
    {K::Section, "VT", "Vermont", "1"},
    {K::Section, "WMA", "Western Massachusetts", "1"},
    {K::Section, "ENY", "Eastern New York", "2"},
    {K::Section, "NLI", "New York City - Long Island", "2"},
    {K::Section, "NNJ", "Northern New Jersey", "2"},
    {K::Section, "NNY", "Northern New York", "2"},
    {K::Section, "SNJ", "Southern New Jersey", "2"},
    {K::Section, "WNY", "Western New York", "2"},
    {K::Section, "DE", "Delaware", "3"},
    {K::Section, "EPA", "Eastern Pennsylvania", "3"},
    {K::Section, "MDC", "Maryland - DC", "3"},
    {K::Section, "WPA", "Western Pennsylvania", "3"},
    {K::Section, "AL", "Alabama", "4"},
    {K::Section, "GA", "Georgia", "4"},
    {K::Section, "KY", "Kentucky", "4"},
    {K::Section, "NC", "North Carolina", "4"},
    {K::Section, "NFL", "Northern Florida", "4"},
    {K::Section, "PR", "Puerto Rico", "4"},
    {K::Section, "SC", "South Carolina", "4"},
    {K::Section, "SFL", "Southern Florida", "4"},
    {K::Section, "TN", "Tennessee", "4"},
    {K::Section, "VA", "Virginia", "4"},
    {K::Section, "VI", "US Virgin Islands", "4"},
    {K::Section, "WCF", "West Central Florida", "4"},
    {K::Section, "AR", "Arkansas", "5"},
    {K::Section, "LA", "Louisiana", "5"},
    {K::Section, "MS", "Mississippi", "5"},
    {K::Section, "NM", "New Mexico", "5"},
    {K::Section, "NTX", "North Texas", "5"},
    {K::Section, "OK", "Oklahoma", "5"},
    {K::Section, "STX", "South Texas", "5"},
    {K::Section, "WTX", "West Texas", "5"},
    {K::Section, "EB", "East Bay", "6"},
    {K::Section, "LAX", "Los Angeles", "6"},
    {K::Section, "ORG", "Orange", "6"},
    {K::Section, "PAC", "Pacific", "6"},
    {K::Section, "SB", "Santa Barbara", "6"},
    {K::Section, "SCV", "Santa Clara Valley", "6"},
    {K::Section, "SDG", "San Diego", "6"},
    {K::Section, "SF", "San Francisco", "6"},
    {K::Section, "SJV", "San Joaquin Valley", "6"},
    {K::Section, "SV", "Sacramento Valley", "6"},
    {K::Section, "AK", "Alaska", "7"},
    {K::Section, "AZ", "Arizona", "7"},
    {K::Section, "EWA", "Eastern Washington", "7"},
    {K::Section, "ID", "Idaho", "7"},
    {K::Section, "MT", "Montana", "7"},
    {K::Section, "NV", "Nevada", "7"},
    {K::Section, "OR", "Oregon", "7"},
    {K::Section, "UT", "Utah", "7"},
    {K::Section, "WWA", "Western Washington", "7"},
    {K::Section, "WY", "Wyoming", "7"},
    {K::Section, "MI", "Michigan", "8"},
    {K::Section, "OH", "Ohio", "8"},
    {K::Section, "WV", "West Virginia", "8"},
    {K::Section, "IL", "Illinois", "9"},
    {K::Section, "IN", "Indiana", "9"},
    {K::Section, "WI", "Wisconsin", "9"},
    {K::Section, "CO", "Colorado", "0"},
    {K::Section, "IA", "Iowa", "0"},
    {K::Section, "KS", "Kansas", "0"},
    {K::Section, "MN", "Minnesota", "0"},
    {K::Section, "MO", "Missouri", "0"},
    {K::Section, "NE", "Nebraska", "0"},
    {K::Section, "ND", "North Dakota", "0"},
    {K::Section, "SD", "South Dakota", "0"},
    {K::Section, "AB", "Alberta", "VE"},
    {K::Section, "BC", "British Columbia", "VE"},
    {K::Section, "GH", "Golden Horseshoe", "VE"},
    {K::Section, "MB", "Manitoba", "VE"},
    {K::Section, "NB", "New Brunswick", "VE"},
    {K::Section, "NL", "Newfoundland and Labrador", "VE"},
    {K::Section, "NS", "Nova Scotia", "VE"},
    {K::Section, "ONE", "Ontario East", "VE"},
    {K::Section, "ONN", "Ontario North", "VE"},
    {K::Section, "ONS", "Ontario South", "VE"},
    {K::Section, "PE", "Prince Edward Island", "VE"},
    {K::Section, "QC", "Quebec", "VE"},
    {K::Section, "SK", "Saskatchewan", "VE"},
    {K::Section, "TER", "Territories (Yukon, Northwest Territories, Nunavut)", "VE"},

    {K::Department, "01", "Ain"},
    {K::Department, "02", "Aisne"},
    {K::Department, "03", "Allier"},
    {K::Department, "04", "Alpes-de-Haute-Provence"},
    {K::Department, "05", "Hautes-Alpes"},
    {K::Department, "06", "Alpes-Maritimes"},
    {K::Department, "07", "Ardeche"},
    {K::Department, "08", "Ardennes"},
    {K::Department, "09", "Ariege"},
    {K::Department, "10", "Aube"},
    {K::Department, "11", "Aude"},
    {K::Department, "12", "Aveyron"},
    {K::Department, "13", "Bouches-du-Rhone"},
    {K::Department, "14", "Calvados"},
    {K::Department, "15", "Cantal"},
    {K::Department, "16", "Charente"},
    {K::Department, "17", "Charente-Maritime"},
    {K::Department, "18", "Cher"},
    {K::Department, "19", "Correze"},
    {K::Department, "2A", "Corse-du-Sud"},
    {K::Department, "2B", "Haute-Corse"},
    {K::Department, "21", "Cote-d'Or"},
    {K::Department, "22", "Cotes-d'Armor"},
    {K::Department, "23", "Creuse"},
    {K::Department, "24", "Dordogne"},
    {K::Department, "25", "Doubs"},
    {K::Department, "26", "Drome"},
    {K::Department, "27", "Eure"},
    {K::Department, "28", "Eure-et-Loir"},
    {K::Department, "29", "Finistere"},
    {K::Department, "30", "Gard"},
    {K::Department, "31", "Haute-Garonne"},
    {K::Department, "32", "Gers"},
    {K::Department, "33", "Gironde"},
    {K::Department, "34", "Herault"},
    {K::Department, "35", "Ille-et-Vilaine"},
    {K::Department, "36", "Indre"},
    {K::Department, "37", "Indre-et-Loire"},
    {K::Department, "38", "Isere"},
    {K::Department, "39", "Jura"},
    {K::Department, "40", "Landes"},
    {K::Department, "41", "Loir-et-Cher"},
    {K::Department, "42", "Loire"},
    {K::Department, "43", "Haute-Loire"},
    {K::Department, "44", "Loire-Atlantique"},
    {K::Department, "45", "Loiret"},
    {K::Department, "46", "Lot"},
    {K::Department, "47", "Lot-et-Garonne"},
    {K::Department, "48", "Lozere"},
    {K::Department, "49", "Maine-et-Loire"},
    {K::Department, "50", "Manche"},
    {K::Department, "51", "Marne"},
    {K::Department, "52", "Haute-Marne"},
    {K::Department, "53", "Mayenne"},
    {K::Department, "54", "Meurthe-et-Moselle"},
    {K::Department, "55", "Meuse"},
    {K::Department, "56", "Morbihan"},
    {K::Department, "57", "Moselle"},
    {K::Department, "58", "Nievre"},
    {K::Department, "59", "Nord"},
    {K::Department, "60", "Oise"},
    {K::Department, "61", "Orne"},
    {K::Department, "62", "Pas-de-Calais"},
    {K::Department, "63", "Puy-de-Dome"},
    {K::Department, "64", "Pyrenees-Atlantiques"},
    {K::Department, "65", "Hautes-Pyrenees"},
    {K::Department, "66", "Pyrenees-Orientales"},
    {K::Department, "67", "Bas-Rhin"},
    {K::Department, "68", "Haut-Rhin"},
    {K::Department, "69", "Rhone"},
    {K::Department, "70", "Haute-Saone"},
    {K::Department, "71", "Saone-et-Loire"},
    {K::Department, "72", "Sarthe"},
    {K::Department, "73", "Savoie"},
    {K::Department, "74", "Haute-Savoie"},
    {K::Department, "75", "Paris"},
    {K::Department, "76", "Seine-Maritime"},
    {K::Department, "77", "Seine-et-Marne"},
    {K::Department, "78", "Yvelines"},
    {K::Department, "79", "Deux-Sevres"},
    {K::Department, "80", "Somme"},
    {K::Department, "81", "Tarn"},
    {K::Department, "82", "Tarn-et-Garonne"},
    {K::Department, "83", "Var"},
    {K::Department, "84", "Vaucluse"},
    {K::Department, "85", "Vendee"},
    {K::Department, "86", "Vienne"},
    {K::Department, "87", "Haute-Vienne"},
    {K::Department, "88", "Vosges"},
    {K::Department, "89", "Yonne"},
    {K::Department, "90", "Territoire de Belfort"},
    {K::Department, "91", "Essonne"},
    {K::Department, "92", "Hauts-de-Seine"},
    {K::Department, "93", "Seine-Saint-Denis"},
    {K::Department, "94", "Val-de-Marne"},
    {K::Department, "95", "Val-d'Oise"},
};

const std::vector<std::string> kEmpty = {
    // states-type lists of one contest's choosing
    "statesp.dat", "statesr.dat", "statescq.dat", "statesk.dat", "statesdx.dat", "statnaqp.dat",
    "10m-StatesPlus.dat", "48plus.dat", "LoTW_SP.dat", "ARRL_RR.dat", "kcj_160m.dat", "nasprint.dat",
    "nrau.txt", "BCQP-Mults.dat", "BCQP-Districts.dat", "OHQP-States.dat",
    // lists counting a part of the provinces, or a total the full sets do not give
    "statesca.dat", "Prov_CA.dat", "States+9Prov.dat", "States+9Prov2.dat", "RAC9Prov.dat",
    "RAC9Prov2.dat", "States+10Prov.dat", "RAC10Prov.dat", "States+11Prov.dat", "RAC11Prov.dat",
    "States14Prov.dat", "RAC14Prov.dat", "StatesProvGQP.dat", "COQP_Provinces.dat",
    "MTQP-StatesProv.dat", "states+14Prov.dat", "StatesProvCOQP.dat",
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

std::vector<std::string> linesOf(PlaceKind kind, std::string (*fmt)(const Place&)) {
  std::vector<std::string> out;
  for (const Place& p : kTable)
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

const std::vector<Place>& placeTable() { return kTable; }

std::vector<Place> placesOf(PlaceKind kind) {
  std::vector<Place> out;
  for (const Place& p : kTable)
    if (p.kind == kind) out.push_back(p);
  return out;
}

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

  // "sections.dat": two header lines, then the code in columns 1-3 and the
  // name from column 5.
  std::vector<std::string> sections{"ARRL and RAC sections", "Sec Name"};
  for (const Place& p : kTable)
    if (p.kind == K::Section) sections.push_back(pad(p.code, 4) + p.name);
  files["sections.dat"] = joinCrLf(sections);

  // The reference lists of the set-up screens: sections by call area, states
  // and provinces by name.
  std::vector<std::string> arrlSec{"ARRL and RAC sections"};
  std::string area;
  for (const Place& p : kTable) {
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
  for (const Place& p : kTable)
    if (p.kind == K::State || p.kind == K::District) arrlSt.push_back(pad(p.code, 4) + p.name);
  arrlSt.push_back("");
  arrlSt.push_back("Canadian provinces and territories");
  for (const Place& p : kTable)
    if (p.kind == K::Province) arrlSt.push_back(pad(p.code, 4) + p.name);
  files["arrl_st.txt"] = joinCrLf(arrlSt);

  // The departments: code in columns 1-3, a blank in column 4, the name from 5.
  std::vector<std::string> departments;
  for (const Place& p : kTable)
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

  for (const std::string& f : kEmpty) files[f] = "";
  // The sound that ends a voice-keyer message: a tenth of a second of silence.
  files["stop.wav"] = silentWave(8000, 800);
  return files;
}

}  // namespace tov::tools
