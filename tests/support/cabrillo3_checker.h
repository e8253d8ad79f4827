// An independent reader of Cabrillo 3.0 files, written from the public
// format definition: the file is a list of "TAG: value" lines ended by CR LF,
// from "START-OF-LOG: 3.0" to "END-OF-LOG:"; header tags from the published
// list; CATEGORY-* values from their lists; a "QSO:" line of blank-separated
// fields (frequency in kHz or a band token, mode code, yyyy-mm-dd date,
// hhmm time, call, then the exchange).
//
// "CATEGORY:" is a tag of the older 2.0 format: a 3.0 reader refuses it, and
// it is accepted only in a file whose first line names version 2.0 (when the
// caller accepts that version). Each CATEGORY-* tag names one value of the
// entry, so it stands once at most.
//
// It excepts only what the caller names as kept on purpose for the sponsors:
// sponsor tags, contest names, mode codes and header versions given to it.
#pragma once

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tov::testing {

struct CabrilloException {
  std::set<std::string> sponsorTags;      // e.g. "IOTA-ISLAND-NAME"
  std::set<std::string> contestNames;     // names with blanks or small letters
  std::set<std::string> modeCodes;        // extra QSO mode codes
  // Versions of the START-OF-LOG line accepted (a sponsor's own 2.0 header).
  std::set<std::string> versions = {"3.0"};
};

inline std::vector<std::string> cabrilloProblems(const std::string& file, const CabrilloException& ex = {}) {
  std::vector<std::string> bad;
  auto fail = [&](int n, const std::string& why, const std::string& l) {
    bad.push_back("line " + std::to_string(n) + ": " + why + ": [" + l + "]");
  };
  // Lines end with CR LF, and the file ends with one.
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < file.size()) {
    const std::size_t e = file.find("\r\n", i);
    if (e == std::string::npos) {
      bad.push_back("last line has no CR LF");
      lines.push_back(file.substr(i));
      break;
    }
    lines.push_back(file.substr(i, e - i));
    i = e + 2;
  }
  // The lines are printable ASCII text: no control character (below the
  // blank, or DEL) stands in them.
  for (const auto& l : lines)
    for (char c : l)
      if (static_cast<unsigned char>(c) < 32 || c == 127) bad.push_back("control character in [" + l + "]");
  if (lines.empty() || lines.front().rfind("START-OF-LOG: ", 0) != 0 || !ex.versions.count(lines.front().substr(14)))
    bad.push_back("first line is not START-OF-LOG: 3.0");
  const bool version2 = !lines.empty() && lines.front() == "START-OF-LOG: 2.0";
  if (lines.empty() || lines.back() != "END-OF-LOG:") bad.push_back("last line is not END-OF-LOG:");

  static const std::set<std::string> kTags = {
      "START-OF-LOG", "END-OF-LOG", "CALLSIGN", "CONTEST", "CATEGORY-ASSISTED", "CATEGORY-BAND",
      "CATEGORY-MODE", "CATEGORY-OPERATOR", "CATEGORY-POWER", "CATEGORY-STATION", "CATEGORY-TIME",
      "CATEGORY-TRANSMITTER", "CATEGORY-OVERLAY", "CERTIFICATE", "CLAIMED-SCORE", "CLUB", "CREATED-BY",
      "EMAIL", "GRID-LOCATOR", "LOCATION", "NAME", "ADDRESS", "ADDRESS-CITY", "ADDRESS-STATE-PROVINCE",
      "ADDRESS-POSTALCODE", "ADDRESS-COUNTRY", "OPERATORS", "OFFTIME", "SOAPBOX", "QSO", "X-QSO", "DEBUG"};
  static const std::vector<std::pair<std::string, std::set<std::string>>> kLists = {
      {"CATEGORY-ASSISTED", {"ASSISTED", "NON-ASSISTED"}},
      {"CATEGORY-BAND", {"ALL", "160M", "80M", "40M", "20M", "15M", "10M", "6M", "4M", "2M", "222", "432", "902",
                         "1.2G", "2.3G", "3.4G", "5.7G", "10G", "24G", "47G", "75G", "122G", "134G", "241G",
                         "LIGHT", "VHF-3-BAND", "VHF-FM-ONLY"}},
      {"CATEGORY-MODE", {"CW", "DIGI", "FM", "RTTY", "SSB", "MIXED"}},
      {"CATEGORY-OPERATOR", {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
      {"CATEGORY-POWER", {"HIGH", "LOW", "QRP"}},
      {"CATEGORY-STATION", {"DISTRIBUTED", "FIXED", "MOBILE", "PORTABLE", "ROVER", "ROVER-LIMITED",
                            "ROVER-UNLIMITED", "EXPEDITION", "HQ", "SCHOOL", "EXPLORER"}},
      {"CATEGORY-TIME", {"6-HOURS", "8-HOURS", "12-HOURS", "24-HOURS"}},
      {"CATEGORY-TRANSMITTER", {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
      {"CATEGORY-OVERLAY", {"CLASSIC", "ROOKIE", "TB-WIRES", "YOUTH", "NOVICE-TECH", "YL", "OVER-50"}},
  };
  static const std::set<std::string> kBands = {"50", "70", "144", "222", "432", "902", "1.2G", "2.3G", "3.4G",
                                               "5.7G", "10G", "24G", "47G", "75G", "122G", "134G", "241G",
                                               "LIGHT"};
  std::set<std::string> modes = {"CW", "PH", "FM", "RY", "DG"};
  modes.insert(ex.modeCodes.begin(), ex.modeCodes.end());
  std::set<std::string> categoryTags;  // the CATEGORY-* tags seen

  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    const int ln = static_cast<int>(n) + 1;
    const auto colon = l.find(':');
    if (colon == std::string::npos) {
      fail(ln, "not a tag line", l);
      continue;
    }
    const std::string tag = l.substr(0, colon);
    std::string value = l.substr(colon + 1);
    if (!value.empty() && value[0] != ' ') fail(ln, "no blank after the tag", l);
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    if (tag == "CATEGORY") {
      if (!version2) fail(ln, "CATEGORY is a 2.0 tag", l);
      continue;
    }
    if (!kTags.count(tag) && !ex.sponsorTags.count(tag) && tag.rfind("X-", 0) != 0) {
      fail(ln, "unknown tag", l);
      continue;
    }
    for (const auto& [t, values] : kLists)
      if (t == tag && !values.count(value)) fail(ln, "value not in the list", l);
    if (tag.rfind("CATEGORY-", 0) == 0 && !categoryTags.insert(tag).second) fail(ln, "category tag twice", l);
    if (tag == "CLAIMED-SCORE")
      for (char c : value)
        if (!std::isdigit(static_cast<unsigned char>(c))) fail(ln, "score not an integer", l);
    if (tag == "CALLSIGN" && value.empty()) fail(ln, "empty call", l);
    if (tag == "CONTEST" && !ex.contestNames.count(value)) {
      if (value.empty() || value.size() > 32) fail(ln, "contest name length", l);
      for (char c : value)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
              c == '-'))
          fail(ln, "contest name character", l);
    }
    if (tag == "QSO") {
      std::istringstream is(value);
      std::vector<std::string> f;
      for (std::string w; is >> w;) f.push_back(w);
      if (f.size() < 6) {
        fail(ln, "too few QSO fields", l);
        continue;
      }
      const bool khz = !f[0].empty() && f[0].find_first_not_of("0123456789") == std::string::npos &&
                       std::stol(f[0]) >= 1800;
      if (!khz && !kBands.count(f[0])) fail(ln, "frequency", l);
      if (!modes.count(f[1])) fail(ln, "mode code", l);
      const std::string& d = f[2];
      const bool date = d.size() == 10 && d[4] == '-' && d[7] == '-' &&
                        std::isdigit(static_cast<unsigned char>(d[0])) &&
                        d.find_first_not_of("0123456789-") == std::string::npos;
      if (!date) fail(ln, "date", l);
      const std::string& t = f[3];
      if (t.size() != 4 || t.find_first_not_of("0123456789") != std::string::npos || std::stoi(t) / 100 > 23 ||
          std::stoi(t) % 100 > 59)
        fail(ln, "time", l);
    }
  }
  return bad;
}

}  // namespace tov::testing
