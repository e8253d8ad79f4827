// An independent reader of REG1TEST (EDI) files, written from the public
// format description of the IARU Region 1 VHF contest log: lines ended by
// CR LF; "[REG1TEST;1]" first; "Key=value" header lines of the published
// keys; "[Remarks]" and its free lines; "[QSORecords;n]" followed by exactly
// n records of fifteen ";"-separated fields:
//   Date (YYMMDD); Time (hhmm); Call (3 to 14); Mode code (empty or 0-9);
//   Sent RST (0, 2 or 3); Sent QSO number (0, 3 or 4 digits); Received RST;
//   Received QSO number; Received exchange (0 to 6); Received WWL (0, 4 or 6,
//   a locator); QSO points (1 to 6 digits); New exchange (empty or "N");
//   New WWL (empty or "N"); New DXCC (empty or "N"); Duplicate (empty or "D").
#pragma once

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tov::testing {

struct Reg1Test {
  std::map<std::string, std::string> header;
  std::vector<std::string> remarks;
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> problems;  // empty when the file is valid
};

namespace reg1 {

inline bool digits(const std::string& s, std::size_t min, std::size_t max) {
  if (s.size() < min || s.size() > max) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

inline bool locator(const std::string& s) {
  if (s.size() != 4 && s.size() != 6) return false;
  auto in = [](char c, char a, char b) { return c >= a && c <= b; };
  if (!in(s[0], 'A', 'R') || !in(s[1], 'A', 'R') || !in(s[2], '0', '9') || !in(s[3], '0', '9')) return false;
  return s.size() == 4 || ((in(s[4], 'A', 'X') || in(s[4], 'a', 'x')) && (in(s[5], 'A', 'X') || in(s[5], 'a', 'x')));
}

inline std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

inline bool date8(const std::string& s) {
  if (!digits(s, 8, 8)) return false;
  const int m = std::stoi(s.substr(4, 2)), d = std::stoi(s.substr(6, 2));
  return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

}  // namespace reg1

inline Reg1Test readReg1Test(const std::string& file) {
  Reg1Test r;
  auto fail = [&](const std::string& why) { r.problems.push_back(why); };
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < file.size()) {
    const std::size_t e = file.find("\r\n", at);
    if (e == std::string::npos) {
      fail("last line without CR LF");
      lines.push_back(file.substr(at));
      break;
    }
    lines.push_back(file.substr(at, e - at));
    at = e + 2;
  }
  for (const std::string& l : lines)
    if (l.find('\n') != std::string::npos || l.find('\r') != std::string::npos) fail("a bare line break");
  if (lines.empty() || lines[0] != "[REG1TEST;1]") {
    fail("no [REG1TEST;1] identifier");
    return r;
  }
  static const std::set<std::string> kKeys = {
      "TName", "TDate", "PCall", "PWWLo", "PExch", "PAdr1", "PAdr2", "PSect", "PBand", "PClub", "RName",
      "RCall", "RAdr1", "RAdr2", "RPoCo", "RCity", "RCoun", "RPhon", "RHBBS", "MOpe1", "MOpe2", "STXEq",
      "SPowe", "SRXEq", "SAnte", "SAntH", "CQSOs", "CQSOP", "CWWLs", "CWWLB", "CExcs", "CExcB", "CDXCs",
      "CDXCB", "CToSc", "CODXC"};
  static const std::set<std::string> kBands = {"50 MHz",  "70 MHz",  "144 MHz", "145 MHz", "432 MHz", "435 MHz",
                                               "1,3 GHz", "2,3 GHz", "3,4 GHz", "5,7 GHz", "10 GHz",  "24 GHz",
                                               "47 GHz",  "76 GHz",  "120 GHz", "144 GHz", "248 GHz"};
  std::size_t i = 1;
  for (; i < lines.size() && lines[i] != "[Remarks]"; ++i) {
    const std::size_t eq = lines[i].find('=');
    if (eq == std::string::npos) {
      fail("header line without a key: " + lines[i]);
      continue;
    }
    const std::string key = lines[i].substr(0, eq);
    if (!kKeys.count(key)) fail("unknown key: " + key);
    if (r.header.count(key)) fail("key twice: " + key);
    r.header[key] = lines[i].substr(eq + 1);
  }
  if (i == lines.size()) {
    fail("no [Remarks]");
    return r;
  }
  for (const std::string& key : kKeys)
    if (!r.header.count(key)) fail("missing key: " + key);
  auto number = [](const std::string& s) { return reg1::digits(s, 1, 9); };
  const auto& h = r.header;
  auto value = [&](const char* k) {
    auto it = h.find(k);
    return it == h.end() ? std::string() : it->second;
  };
  const auto tdate = reg1::split(value("TDate"), ';');
  if (tdate.size() != 2 || !reg1::date8(tdate[0]) || !reg1::date8(tdate[1]) || tdate[0] > tdate[1])
    fail("TDate: " + value("TDate"));
  if (!value("PWWLo").empty() && !reg1::locator(value("PWWLo"))) fail("PWWLo: " + value("PWWLo"));
  if (!value("PBand").empty() && !kBands.count(value("PBand"))) fail("PBand: " + value("PBand"));
  if (value("PCall").find_first_of("-_ ") != std::string::npos) fail("PCall: " + value("PCall"));
  for (const char* k : {"CQSOs", "CWWLs", "CExcs", "CDXCs"}) {
    const auto parts = reg1::split(value(k), ';');
    const std::size_t want = std::string(k) == "CQSOs" ? 2 : 3;
    bool ok = parts.size() == want;
    for (const auto& p : parts) ok = ok && number(p);
    if (!ok) fail(std::string(k) + ": " + value(k));
  }
  for (const char* k : {"CQSOP", "CWWLB", "CExcB", "CDXCB"})
    if (!number(value(k))) fail(std::string(k) + ": " + value(k));
  if (!value("CToSc").empty() && !number(value("CToSc"))) fail("CToSc: " + value("CToSc"));
  const auto odx = reg1::split(value("CODXC"), ';');
  if (odx.size() != 3 || !number(odx[2]) || (!odx[1].empty() && !reg1::locator(odx[1])))
    fail("CODXC: " + value("CODXC"));

  ++i;
  for (; i < lines.size() && lines[i].rfind("[QSORecords;", 0) != 0; ++i) r.remarks.push_back(lines[i]);
  if (i == lines.size()) {
    fail("no [QSORecords;n]");
    return r;
  }
  const std::string& q = lines[i];
  const std::string n = q.size() > 13 && q.back() == ']' ? q.substr(12, q.size() - 13) : std::string();
  if (!number(n)) {
    fail("QSORecords count: " + q);
    return r;
  }
  ++i;
  const std::size_t count = std::stoul(n);
  if (lines.size() - i != count) fail("record count differs from [QSORecords;" + n + "]");
  for (; i < lines.size(); ++i) {
    const auto f = reg1::split(lines[i], ';');
    r.records.push_back(f);
    auto bad = [&](const std::string& what) { fail(what + " in record: " + lines[i]); };
    if (f.size() != 15) {
      bad("not fifteen fields");
      continue;
    }
    if (!reg1::digits(f[0], 6, 6)) bad("date");
    if (!reg1::digits(f[1], 4, 4) || std::stoi(f[1].substr(0, 2)) > 23 || std::stoi(f[1].substr(2)) > 59) bad("time");
    if (f[2].size() < 3 || f[2].size() > 14 || f[2].find(' ') != std::string::npos) bad("call");
    if (!(f[3].empty() || (f[3].size() == 1 && std::isdigit(static_cast<unsigned char>(f[3][0]))))) bad("mode code");
    for (int k : {4, 6})
      if (!(f[k].empty() || f[k].size() == 2 || f[k].size() == 3)) bad("RST");
    for (int k : {5, 7})
      if (!(f[k].empty() || reg1::digits(f[k], 3, 4))) bad("QSO number");
    if (f[8].size() > 6) bad("exchange");
    if (!f[9].empty() && !reg1::locator(f[9])) bad("WWL");
    if (!reg1::digits(f[10], 1, 6)) bad("points");
    for (int k : {11, 12, 13})
      if (!(f[k].empty() || f[k] == "N")) bad("new mark");
    if (!(f[14].empty() || f[14] == "D")) bad("duplicate mark");
  }
  return r;
}

}  // namespace tov::testing
