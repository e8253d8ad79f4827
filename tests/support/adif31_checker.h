// An independent reader of ADIF 3.1 files (the ADI form), written from the
// published ADIF 3.1 format: it reads every data specifier
// <NAME:LENGTH[:TYPE]>, takes exactly LENGTH characters as the value and
// reports what a strict importer would reject.
//
// Values are of the one-line character types (characters 32 to 126): no
// control character. ARRL_SECT holds a code of the ARRL Section enumeration;
// STATE and MY_STATE a code of the Primary Administrative Subdivision
// enumeration of the USA (with Alaska and Hawaii) or Canada; enumeration
// values in either case.
#pragma once

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tov::testing {

struct AdifFile {
  std::map<std::string, std::string> header;
  std::vector<std::map<std::string, std::string>> records;
  std::vector<std::string> problems;
};

inline AdifFile readAdif31(const std::string& text) {
  AdifFile f;
  auto bad = [&](const std::string& what) { f.problems.push_back(what); };
  static const std::set<std::string> kFields = {
      "ADIF_VER", "PROGRAMID", "PROGRAMVERSION", "CREATED_TIMESTAMP", "CALL", "QSO_DATE", "TIME_ON",
      "BAND", "FREQ", "MODE", "SUBMODE", "STX", "STX_STRING", "SRX", "SRX_STRING", "RST_SENT", "RST_RCVD",
      "QTH", "STATE", "NAME", "GRIDSQUARE", "COMMENT", "PFX", "CQZ", "IOTA", "CNTY", "QSL_RCVD", "ARRL_SECT",
      "MY_STATE", "MY_NAME", "MY_GRIDSQUARE", "MY_CNTY", "CHECK", "CLASS", "PRECEDENCE",
      "ITUZ", "AGE"};
  static const std::set<std::string> kHeaderFields = {"ADIF_VER", "PROGRAMID", "PROGRAMVERSION",
                                                      "CREATED_TIMESTAMP"};
  static const std::set<std::string> kBands = {
      "2190m", "630m", "560m", "160m", "80m",  "60m",  "40m",  "30m",   "20m",  "17m",   "15m",
      "12m",   "10m",  "8m",   "6m",   "5m",   "4m",   "2m",   "1.25m", "70cm", "33cm",  "23cm",
      "13cm",  "9cm",  "6cm",  "3cm",  "1.25cm", "6mm", "4mm", "2.5mm", "2mm",  "1mm",   "submm"};
  // MODE and the SUBMODEs used with it.
  static const std::map<std::string, std::set<std::string>> kModes = {
      {"AM", {}}, {"ATV", {}}, {"CW", {"PCW"}}, {"DOMINO", {}}, {"FM", {}}, {"FSK441", {}}, {"HELL", {}},
      {"JT65", {"JT65A", "JT65B", "JT65C"}}, {"JT6M", {}}, {"MFSK", {}}, {"OLIVIA", {}}, {"PAC", {}},
      {"PKT", {}}, {"ROS", {}}, {"RTTY", {}}, {"SSB", {"USB", "LSB"}}, {"SSTV", {}}, {"THOR", {}},
      {"PSK", {"PSK31", "PSK63", "PSK125", "BPSK31", "BPSK63", "BPSK125", "QPSK31", "QPSK63", "QPSK125"}}};
  // ARRL_SECT: the ARRL and RAC sections.
  static const std::set<std::string> kArrlSections = {
      "AB",  "AK",  "AL",  "AR",  "AZ",  "BC",  "CO",  "CT",  "DE",  "EB",  "EMA", "ENY", "EPA", "EWA", "GA",
      "GH",  "IA",  "ID",  "IL",  "IN",  "KS",  "KY",  "LA",  "LAX", "MB",  "MDC", "ME",  "MI",  "MN",  "MO",
      "MS",  "MT",  "NB",  "NC",  "ND",  "NE",  "NFL", "NH",  "NL",  "NLI", "NM",  "NNJ", "NNY", "NS",  "NTX",
      "NV",  "OH",  "OK",  "ONE", "ONN", "ONS", "OR",  "ORG", "PAC", "PE",  "PR",  "QC",  "RI",  "SB",  "SC",
      "SCV", "SD",  "SDG", "SF",  "SFL", "SJV", "SK",  "SNJ", "STX", "SV",  "TER", "TN",  "UT",  "VA",  "VI",
      "VT",  "WCF", "WI",  "WMA", "WNY", "WPA", "WTX", "WV",  "WWA", "WY"};
  // STATE: the states and DC, then the provinces and territories.
  static const std::set<std::string> kStates = {
      "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA", "ID", "IL", "IN", "KS", "KY",
      "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH",
      "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY",
      "AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  auto digits = [](const std::string& s) {
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  };
  // The header: any text not starting with "<" is free text up to the first specifier.
  std::size_t pos = 0;
  bool inHeader = !text.empty() && text[0] != '<';
  if (!inHeader) bad("no header text");
  std::map<std::string, std::string> rec;
  bool afterValue = false;
  while (pos < text.size()) {
    const std::size_t lt = text.find('<', pos);
    const std::string between = text.substr(pos, lt == std::string::npos ? std::string::npos : lt - pos);
    if (afterValue)
      for (char c : between)
        if (!std::isspace(static_cast<unsigned char>(c))) {
          bad("text after a value: '" + between + "'");
          break;
        }
    if (lt == std::string::npos) break;
    const std::size_t gt = text.find('>', lt);
    if (gt == std::string::npos) {
      bad("unclosed data specifier");
      break;
    }
    const std::string field = text.substr(lt + 1, gt - lt - 1);
    const std::string uField = upper(field);
    pos = gt + 1;
    afterValue = true;
    if (uField == "EOH") {
      if (!inHeader) bad("<eoh> outside the header");
      inHeader = false;
      continue;
    }
    if (uField == "EOR") {
      if (inHeader) bad("<eor> in the header");
      f.records.push_back(rec);
      rec.clear();
      continue;
    }
    const std::size_t c1 = field.find(':');
    if (c1 == std::string::npos) {
      bad("specifier without a length: " + field);
      continue;
    }
    const std::string name = upper(field.substr(0, c1));
    const std::size_t c2 = field.find(':', c1 + 1);
    const std::string len = field.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
    const std::string type = c2 == std::string::npos ? "" : upper(field.substr(c2 + 1));
    if (len.empty() || !digits(len)) {
      bad("bad length in " + field);
      continue;
    }
    const std::size_t n = std::stoul(len);
    if (pos + n > text.size()) {
      bad("value runs past the end: " + field);
      break;
    }
    const std::string value = text.substr(pos, n);
    pos += n;
    if (!kFields.count(name)) bad("not an ADIF 3.1 field: " + name);
    // Every field the export writes is of a one-line type (String and its
    // kin): no control character, and so no line break, which only the
    // MultilineString fields such as NOTES may hold.
    if (value.find_first_of("\r\n") != std::string::npos) bad(name + " holds a line break");
    for (char c : value)
      if (static_cast<unsigned char>(c) < 32 || c == 127) {
        bad(name + " holds a control character");
        break;
      }
    if (inHeader) {
      if (!kHeaderFields.count(name)) bad("QSO field in the header: " + name);
      f.header[name] = value;
      continue;
    }
    if (kHeaderFields.count(name)) bad("header field in a record: " + name);
    if (rec.count(name)) bad("field twice in a record: " + name);
    rec[name] = value;
    if (!type.empty() && !(name == "QSO_DATE" && type == "D")) bad("unexpected type " + type + " for " + name);
    if (value.empty()) continue;
    if (name == "BAND" && !kBands.count(value)) bad("BAND not enumerated: " + value);
    if (name == "MODE" && !kModes.count(value)) bad("MODE not enumerated: " + value);
    if (name == "QSO_DATE") {
      bool ok = value.size() == 8 && digits(value);
      if (ok) {
        const int y = std::stoi(value.substr(0, 4)), m = std::stoi(value.substr(4, 2)),
                  d = std::stoi(value.substr(6, 2));
        ok = y >= 1930 && m >= 1 && m <= 12 && d >= 1 && d <= 31;
      }
      if (!ok) bad("QSO_DATE not YYYYMMDD: " + value);
    }
    if (name == "TIME_ON") {
      bool ok = (value.size() == 4 || value.size() == 6) && digits(value);
      if (ok) ok = std::stoi(value.substr(0, 2)) < 24 && std::stoi(value.substr(2, 2)) < 60;
      if (!ok) bad("TIME_ON not HHMM: " + value);
    }
    if ((name == "STX" || name == "SRX" || name == "CQZ") && !digits(value)) bad(name + " not an integer: " + value);
    // CQZ: a PositiveInteger from 1 to 40.
    if (name == "CQZ" && digits(value) && (value.size() > 2 || std::stoi(value) < 1 || std::stoi(value) > 40))
      bad("CQZ out of 1-40: " + value);
    // ITUZ: a PositiveInteger from 1 to 90; AGE: a Number from 0 to 120.
    if ((name == "ITUZ" || name == "AGE") && !digits(value)) bad(name + " not a whole number: " + value);
    if (name == "ITUZ" && digits(value) && (value.size() > 2 || std::stoi(value) < 1 || std::stoi(value) > 90))
      bad("ITUZ out of 1-90: " + value);
    if (name == "AGE" && digits(value) && (value.size() > 3 || std::stoi(value) > 120)) bad("AGE out of 0-120: " + value);
    // IOTA: CC-XXX, CC a Continent, XXX from 001 to 999.
    if (name == "IOTA") {
      static const std::set<std::string> kContinents = {"NA", "SA", "EU", "AF", "OC", "AS", "AN"};
      const bool ok = value.size() == 6 && kContinents.count(upper(value.substr(0, 2))) && value[2] == '-' &&
                      digits(value.substr(3)) && value.substr(3) != "000";
      if (!ok) bad("IOTA not CC-XXX: " + value);
    }
    // GridSquare: 2, 4, 6 or 8 characters, pairs A-R, 0-9, A-X, 0-9 (case-insensitive).
    if (name == "GRIDSQUARE" || name == "MY_GRIDSQUARE") {
      const std::string g = upper(value);
      bool ok = g.size() % 2 == 0 && g.size() <= 8;
      for (std::size_t i = 0; ok && i < g.size(); ++i) {
        const char c = g[i];
        if (i % 4 >= 2) ok = std::isdigit(static_cast<unsigned char>(c));
        else if (i < 2) ok = c >= 'A' && c <= 'R';
        else ok = c >= 'A' && c <= 'X';
      }
      if (!ok) bad(name + " not a locator: " + value);
    }
    if (name == "QSL_RCVD" && value != "Y" && value != "N" && value != "R" && value != "I" && value != "V")
      bad("QSL_RCVD not enumerated: " + value);
    if ((name == "STATE" || name == "MY_STATE") && !kStates.count(upper(value)))
      bad(name + " not a US state or Canadian province: " + value);
    if (name == "ARRL_SECT" && !kArrlSections.count(upper(value))) bad("ARRL_SECT not a section: " + value);
    if (name == "FREQ") {
      bool dot = false, ok = true;
      for (char c : value) {
        if (c == '.' && !dot) dot = true;
        else if (!std::isdigit(static_cast<unsigned char>(c))) ok = false;
      }
      if (!ok) bad("FREQ not a number: " + value);
    }
  }
  if (inHeader) bad("no <eoh>");
  if (!rec.empty()) bad("a record without <eor>");
  if (f.header.count("ADIF_VER") && f.header["ADIF_VER"].rfind("3.1", 0) != 0) bad("not ADIF 3.1");
  // SUBMODE must belong to its MODE.
  for (auto& r : f.records) {
    if (!r.count("SUBMODE") || r["SUBMODE"].empty()) continue;
    auto m = kModes.find(r["MODE"]);
    if (m == kModes.end() || !m->second.count(r["SUBMODE"])) bad("SUBMODE " + r["SUBMODE"] + " not of " + r["MODE"]);
  }
  return f;
}

}  // namespace tov::testing
