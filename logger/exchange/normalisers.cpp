#include "logger/exchange/normalisers.h"

#include <span>

namespace tov::exchange {

namespace {

enum class Scope { All, Only02, Not02 };

// One row: the abbreviation and its spellings, separated by blanks.
struct Row {
  std::string_view abbrev;
  std::string_view spellings;
  Scope scope = Scope::All;
};

bool names(std::string_view spellings, std::string_view text) {
  std::size_t i = 0;
  while (i < spellings.size()) {
    std::size_t j = spellings.find(' ', i);
    if (j == std::string_view::npos) j = spellings.size();
    if (spellings.substr(i, j - i) == text) return true;
    i = j + 1;
  }
  return false;
}

bool applyRows(std::span<const Row> rows, std::string& text, bool is02) {
  if (text.empty()) return false;
  for (const Row& r : rows) {
    if (r.scope == Scope::Only02 && !is02) continue;
    if (r.scope == Scope::Not02 && is02) continue;
    if (names(r.spellings, text)) {
      text = std::string(r.abbrev);
      return true;
    }
  }
  return false;
}

constexpr Row kStateProvRows[] = {
    {"AB", "ALB ALT"},
    {"AZ", "ARI"},
    {"AL", "ALA"},
    {"AR", "ARK"},
    {"BC", "BRC"},
    {"CO", "COL"},
    {"CT", "CON CN"},
    {"DE", "DEL DL"},
    {"GA", "GEO"},
    {"ID", "IDA"},
    {"IL", "ILL"},
    {"IN", "IND"},
    {"IA", "IO"},
    {"KS", "KAN KA"},
    {"AK", "KL7"},
    {"KY", "KEN KTY"},
    {"LA", "LOU"},
    {"ME", "MAI"},
    {"MI", "MIC"},
    {"MB", "MAN"},
    {"MN", "MIN"},
    {"MT", "MON"},
    {"NE", "NEB"},
    {"NV", "NEV"},
    {"HI", "KH6 HAW HA", Scope::Only02},
    {"FL", "FLA", Scope::Only02},
    {"PA", "PEN", Scope::Only02},
    {"TX", "TEX", Scope::Only02},
    {"NU", "NUN", Scope::Only02},
    {"WA", "WAS", Scope::Only02},
    {"QC", "QU QUE", Scope::Only02},
    {"PE", "PEI", Scope::Only02},
    {"YT", "YUK", Scope::Only02},
    {"ON", "ONT"},
    {"OR", "ORE"},
    {"SK", "SA SAS"},
    {"TN", "TEN"},
    {"VA", "VIR"},
    {"WI", "WIS WS"},
    {"WY", "WYO"},
    // The sections of the Canadian territories are one: "TER" (Yukon,
    // Northwest Territories, Nunavut). New Brunswick and Nova Scotia are
    // sections of their own, NB and NS.
    {"TER", "NT YT YU NW NWT YUK", Scope::Not02},
    {"MDC", "MD DC", Scope::Not02},
    {"EMA", "EM", Scope::Not02},
    {"ENY", "EN", Scope::Not02},
    {"EPA", "EP", Scope::Not02},
    {"EWA", "EW", Scope::Not02},
    {"LAX", "LOS", Scope::Not02},
    {"PAC", "KH6 HAW HA HI", Scope::Not02},
    {"QC", "PQ QU PEQ", Scope::Not02},
    {"WCF", "WF WFL WC", Scope::Not02},
    {"ORG", "ORA", Scope::Not02},
    {"NL", "NEWF LAB", Scope::Not02},
    {"NFL", "NF", Scope::Not02},
    {"NNJ", "NJ", Scope::Not02},
    {"NLI", "NY NYC", Scope::Not02},
    {"SV", "SAC", Scope::Not02},
    {"SF", "SANF", Scope::Not02},
    {"SJV", "SANJ", Scope::Not02},
    {"SNJ", "SJ", Scope::Not02},
    {"STX", "ST", Scope::Not02},
    {"WV", "WVA", Scope::Not02},
    {"WMA", "WM", Scope::Not02},
    {"WNY", "WN", Scope::Not02},
    {"WPA", "WP", Scope::Not02},
    {"WTX", "WT", Scope::Not02},
    {"WWA", "WW", Scope::Not02},
};

constexpr Row kRows16[] = {
    {"AB", "ALB ALT"},   {"AZ", "ARI"},         {"AL", "ALA"},      {"AR", "ARK"},
    {"BC", "BRC VE7"},   {"CO", "COL"},         {"CT", "CON"},      {"DC", "WDC"},
    {"DE", "DEL"},       {"GA", "GEO"},         {"ID", "IDA"},      {"IL", "ILL"},
    {"IN", "IND"},       {"IA", "IO"},          {"KS", "KAN KA"},   {"KY", "KEN KTY"},
    {"LA", "LOU"},       {"NY", "LI"},          {"ME", "MAI"},      {"MI", "MIC"},
    {"MB", "MAN VE4"},   {"MN", "MIN"},         {"MT", "MON"},      {"NWT", "NT"},
    {"NE", "NEB"},       {"NV", "NEV"},         {"FL", "FLA"},      {"PA", "PEN"},
    {"TX", "TEX"},       {"NU", "NUN VY0"},     {"WA", "WAS"},      {"QC", "QU PC QUE VE2"},
    {"PEI", "PE VY2"},   {"YT", "YUK"},         {"ON", "ONT VE3"},  {"OR", "ORE"},
    {"SK", "SA SAS VE5"}, {"TN", "TEN"},        {"VA", "VIR"},      {"WI", "WIS WS"},
    {"WY", "WYO"},       {"NF", "VO1"},         {"LAB", "VO2"},
};

constexpr Row kRows73[] = {
    {"MR", "NB NS PE PEI MAR NF LAB"},
    {"NT", "NUN NWT NU YUK YT YU"},
    {"AB", "ALB ALT"},   {"BC", "BRC"},         {"MB", "MAN MTB"},  {"ON", "ONT"},
    {"SK", "SA SAS"},    {"QC", "QU PC QUE"},   {"AZ", "ARI"},      {"AL", "ALA"},
    {"AR", "ARK"},       {"CO", "COL COLO"},    {"CT", "CON CONN"}, {"MD", "WDC DC MDC"},
    {"DE", "DEL"},       {"GA", "GEO"},         {"ID", "IDA"},      {"IL", "ILL"},
    {"IN", "IND"},       {"IA", "IO"},          {"KS", "KAN KA"},   {"KY", "KEN KTY"},
    {"LA", "LOU"},       {"NY", "LI"},          {"ME", "MAI"},      {"MI", "MIC"},
    {"MN", "MIN"},       {"MT", "MON"},         {"NE", "NEB"},      {"NV", "NEV"},
    {"FL", "FLA"},       {"PA", "PEN"},         {"TX", "TEX"},      {"WA", "WAS"},
    {"OR", "ORE"},       {"TN", "TEN"},         {"VA", "VIR"},      {"WI", "WIS WS"},
    {"WY", "WYO"},
};

constexpr Row kRows34[] = {
    {"NT", "NW NWT"},    {"NL", "LAB NF"},      {"AB", "ALB ALT"},  {"BC", "BRC"},
    {"MB", "MAN"},       {"ON", "ONT"},         {"NS", "NOV"},      {"NU", "NUN"},
    {"SK", "SA SAS"},    {"QC", "QU PC QUE"},   {"PE", "PEI"},      {"YT", "YUK"},
    {"AL", "ALA"},       {"AR", "ARK"},         {"CO", "COL COLO"}, {"CT", "CON CONN"},
    {"DC", "WDC DOC"},   {"MD", "MDC"},         {"DE", "DEL"},      {"GA", "GEO"},
    {"ID", "IDA"},       {"IL", "ILL"},         {"IN", "IND"},      {"IA", "IO"},
    {"KS", "KAN KA"},    {"KY", "KEN KTY"},     {"LA", "LOU"},      {"NY", "LI"},
    {"ME", "MAI"},       {"MI", "MIC"},         {"MN", "MIN"},      {"MT", "MON"},
    {"NE", "NEB"},       {"NV", "NEV"},         {"FL", "FLA"},      {"PA", "PEN"},
    {"TX", "TEX"},       {"WA", "WAS"},         {"OR", "ORE"},      {"TN", "TEN"},
    {"VA", "VIR"},       {"WI", "WIS WS"},      {"WY", "WYO"},
};

constexpr Row kNHCounties[] = {
    {"BEL", "BELK"}, {"CHE", "CHES"}, {"GRA", "GRAF"}, {"MER", "MERK"}, {"STR", "STRA"},
    {"CAR", "CARR"}, {"COO", "COOS"}, {"HIL", "HILL"}, {"ROC", "ROCK"}, {"SUL", "SULL"},
};

constexpr std::string_view kBelgianProvinces = "AN BR BW HT LB LG NM LU VB WV OV";

}  // namespace

void AbbrevStateProv(std::string& text, std::string_view contest, std::string_view mark) {
  if (!mark.empty()) return;
  applyRows(kStateProvRows, text, contest == "02");
}
void AbbrevStateProv16(std::string& text) { applyRows(kRows16, text, false); }
void AbbrevStateProv73(std::string& text) { applyRows(kRows73, text, false); }
void AbbrevStateProv34(std::string& text) { applyRows(kRows34, text, false); }

void AbbrevNHCounty(std::string& county) { applyRows(kNHCounties, county, false); }

void CkBelgianProvince(std::string& code) {
  if (code.empty() || !names(kBelgianProvinces, code)) code.clear();
}

}  // namespace tov::exchange
