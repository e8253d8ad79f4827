// The Cabrillo contest names of the older writer, by contest number.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "logger/core/app.h"
#include "logger/writers/writers.h"

namespace tov::writers {

namespace {

struct NameRow {
  std::string_view contest;  // ContestNumber as text, compared exactly
  std::string_view name;
  bool withMode;             // the name is a prefix followed by the mode
};

constexpr NameRow kNames[] = {
    {"03", "ARRL-160", false},
    {"05", "CQ-VHF", false},
    {"06", "PA-QSO-PARTY", false},
    {"07", "ARRL-10GHZ", false},
    {"08", "ARRL-EME", false},
    {"10", "ARRL-RTTY", false},
    {"11", "ARRL-SKN", false},
    {"13", "IARU-HF", false},
    {"14", "CQ-WPX-", true},
    {"15", "CQ-WW-", true},
    {"16", "CQ-160-", true},
    {"17", "NAQP-", true},
    {"18", "DE-QSO-PARTY", false},
    {"20", "WWL-DX", false},
    {"21", "OH-WINTER-QSO-PARTY", false},
    {"22", "CA-QSO-PARTY", false},
    {"23", "FCG-FQP", false},
    {"24", "SPDXContest", false},
    {"25", "NE-QSO-PARTY", false},
    {"26", "TX-QSO-PARTY", false},
    {"27", "MA-QSO-PARTY", false},
    {"28", "TN-QSO-PARTY", false},
    {"29", "IL-QSO-PARTY", false},
    {"30", "NC-QSO-PARTY", false},
    {"31", "CANADA WINTER", false},
    {"32", "CTQP", false},
    {"33", "Wisconsin State QSO Party", false},
    {"34", "GA-QSO-PARTY", false},
    {"35", "NV-QSO-PARTY", false},
    {"36", "RI-QSO-PARTY", false},
    {"37", "MN-QSO-PARTY", false},
    {"38", "VIRGINIA QSO PARTY", false},
    {"39", "ARI-CONTEST", false},
    {"40", "YO-DX", false},
    {"41", "HELVETIA", false},
    {"42", "ND-QSO-PARTY", false},
    {"43", "LZ-DX", false},
    {"44", "EA-DX", false},
    {"47", "PACC", false},
    {"48", "LA-QSO-PARTY", false},
    {"49", "OR-QSO-PARTY", false},
    {"50", "HOLYLAND-DX", false},
    {"51", "EU-HF-Championship", false},
    {"52", "YU-DX", false},
    {"53", "9A-CW", false},
    {"54", "NH-QSO-PARTY", false},
    {"55", "HI-QSO-PARTY", false},
    {"56", "VT-QSO-PARTY", false},
    {"60", "WV-QSO-PARTY", false},
    {"61", "AK-QSO-PARTY", false},
    {"63", "TOEC-WW-GRID", false},
    {"64", "CANADA DAY", false},
    {"65", "MD-QSO-PARTY", false},
    {"67", "VENEZUELA-IND-DAY", false},
    {"68", "ONT-QSO-PARTY", false},
    {"71", "MILLENNIAL-MICROWAVE-CONTEST", false},
    {"72", "STEW-PERRY", false},
    {"73", "AL-QSO-PARTY", false},
    {"74", "COLOMBIA-IND-DAY", false},
    {"75", "KS-QSO-PARTY", false},
    {"76", "SD-QSO-PARTY", false},
    {"77", "OK-OM-DX", false},
    {"79", "RDXC", false},  // the name rdxc.org asks for in a Cabrillo log
    {"80", "INTER-50-DX", false},
    {"81", "OCEANIA-DX-", true},
    {"86", "HA-DX", false},
    {"89", "KING-OF-SPAIN", false},
    {"92", "DARC-10M", false},
    {"93", "IARU-R1-FIELD-DAY", false},
    {"94", "MI-QSO-PARTY", false},
    {"95", "NJ-QSO-PARTY", false},
    {"98", "CT-DAY", false},
    {"111", "WASHINGTON SALMON RUN", false},
    {"113", "MRRC-OhQP", false},
    {"114", "UBA-DX", false},
    {"116", "IN-QSO-PARTY", false},
    {"124", "MDXA-DEATH-MATCH", false},
    {"126", "NEQP", false},
    {"127", "KY-QSO-PARTY", false},
    {"128", "SAC-", true},
    {"131", "RSGB-IOTA", false},
    {"138", "YO-PSK", false},
    {"141", "UKRAINIAN FIELD DAY", false},
    {"149", "OK-QSO-PARTY", false},
    {"151", "RDAC", false},
    {"157", "JIDX-", true},
    {"158", "MO-QSO-PARTY", false},
    {"159", "NRAU-BALTIC-", true},
    {"163", "AR-QSO-PARTY", false},
    {"164", "REF-", true},
    {"165", "UK-DX-RTTY", false},
    {"166", "REF-160", false},
    {"167", "EU-PSK-DX", false},
    {"168", "MAQP", false},
    {"169", "CIS-DX", false},
    {"170", "SCOTTISH-RUSSIAN", false},
    {"172", "KCJ-160", false},
    {"174", "MS-QSO-PARTY", false},
    {"176", "AP-SPRINT", false},
    {"179", "QUEBEC-QSO-PARTY", false},
    {"181", "KIDS-ROUNDUP", false},
    {"182", "SEANET", false},
    {"183", "GACW-WWSA-DX", false},
    {"186", "SC-QSO-PARTY", false},
    {"189", "CQ-WW-RTTY", false},
    {"193", "BARTG-RTTY", false},
    {"194", "DX-COLOMBIA", false},
    {"195", "ARI-SEZIONI", false},
    {"197", "TARA-MELEE", false},
    {"198", "CQ-M-DX", false},
    {"199", "FOC-MARATHON", false},
    {"201", "NM-QSO-PARTY", false},
    {"203", "7QP", false},
    {"204", "ID-QSO-PARTY", false},
    {"205", "RSGB-160", false},
    {"218", "CO-QSO-PARTY", false},
    {"234", "MOTOROLA-QP", false},
    {"235", "MT-QSO-PARTY", false},
    {"237", "EPC-WW-DX", false},
    {"238", "SCC-RTTY", false},
    {"243", "NY-QSO-PARTY", false},
    {"249", "BARTG-SPRINT", false},
    {"250", "IA-QSO-PARTY", false},
    {"256", "UKR-DX", false},
    {"261", "MQP", false},
    {"264", "OK-RTTY", false},
};
static_assert(std::size(kNames) == 126);

}  // namespace


std::string cabrilloWordOf(const std::string& title) {
  auto digits = [](std::string_view t) {
    return t.size() == 4 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // The title is the year, a blank and the name, or the name, a blank and
  // the year; the bare name for the logs without a contest.
  std::string_view t = title;
  if (t.size() > 5 && t[4] == ' ' && digits(t.substr(0, 4)))
    t.remove_prefix(5);
  else if (t.size() > 5 && t[t.size() - 5] == ' ' && digits(t.substr(t.size() - 4)))
    t.remove_suffix(5);
  std::string word;
  bool gap = false;
  for (char c : t) {
    if (c == '.' || c == '\'') continue;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter) {
      gap = true;
      continue;
    }
    if (gap && !word.empty()) word += '-';
    gap = false;
    word += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return word;
}

bool Writers::olderNameTakesMode(const std::string& cn) const {
  for (const NameRow& r : kNames)
    if (r.contest == cn) return r.withMode;
  return false;
}

void Writers::getCabrilloName(std::string& name, std::string& mode) const {
  if (mode == "RTY") mode = "RTTY";
  const std::string& cn = app.st.ContestNumber;
  for (const NameRow& r : kNames)
    if (r.contest == cn) {
      name = std::string(r.name) + (r.withMode ? mode : std::string());
      return;
    }
}

}  // namespace tov::writers
