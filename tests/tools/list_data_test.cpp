// The shipped multiplier list files of data/: regenerated from the table of
// tools/list_data and compared byte for byte, then read with the layout rules
// the list readers use (whole lines with a code width, item reading, the
// section search of "all_coun.dat" and "counties.txt", the county-name look-up).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "support/logger_test.h"
#include "tools/list_data.h"
#include "tovrik_paths.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDataDir = fs::path(TOVRIK_SOURCE_DIR) / "data";

std::vector<std::string> lines(const std::string& name) {
  std::vector<std::string> out;
  EXPECT_TRUE(tov::files::readLines(kDataDir / name, out)) << name;
  return out;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
std::string left(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }
std::string codeOf(const std::string& line, std::size_t w) { return trim(left(line, w)); }

std::vector<std::string> codes(const std::vector<std::string>& ls, std::size_t w) {
  std::vector<std::string> out;
  for (const std::string& l : ls) out.push_back(codeOf(l, w));
  return out;
}

bool blankStart(const std::string& l, std::size_t n) { return trim(left(l, n)).empty(); }

// The section lists of "all_coun.dat": the header is the last line whose first
// four characters, trimmed, equal the section code; the closing line the first
// line above header + 1 with four blank columns; the body lies between.
std::vector<std::string> allCounSection(const std::vector<std::string>& f, const std::string& code,
                                        std::string* title) {
  std::size_t header = 0, close = 0;
  for (std::size_t n = 1; n <= f.size(); ++n) {
    const std::string& l = f[n - 1];
    if (trim(left(l, 4)) == code) header = n;
    if (header && n > header + 1 && blankStart(l, 4)) {
      close = n;
      break;
    }
  }
  if (!close) return {};
  if (title) *title = f[header - 1].size() > 5 ? f[header - 1].substr(5) : "";
  return {f.begin() + static_cast<long>(header), f.begin() + static_cast<long>(close - 1)};
}

// The county-name look-up: the block opens at the last line whose first four
// characters, trimmed, read "FRX" and ends at the first line above f + 1 with
// three blank columns; the search runs from line 1 up to that end.
std::string countyName(const std::vector<std::string>& f, const std::string& code) {
  std::size_t start = 0, end = 0;
  for (std::size_t n = 1; n <= f.size(); ++n) {
    const std::string& l = f[n - 1];
    if (trim(left(l, 4)) == "FRX") start = n;
    if (start && n > start + 1 && blankStart(l, 3)) {
      end = n;
      break;
    }
  }
  if (!end) return "";
  for (std::size_t n = 1; n <= end; ++n)
    if (trim(left(f[n - 1], 3)) == code) return f[n - 1].size() > 4 ? f[n - 1].substr(4) : "";
  return "";
}

// The section search of "counties.txt": the header is the last line whose
// first three characters, trimmed, equal the key; the line below it is never
// listed; the closing line is the first line after header + 1 with four blank
// columns.
std::vector<std::string> countiesSection(const std::vector<std::string>& f, const std::string& key,
                                         std::string* title) {
  std::size_t start = 0, end = 0;
  for (std::size_t n = 1; n <= f.size(); ++n) {
    const std::string& l = f[n - 1];
    if (trim(left(l, 3)) == key) start = n;
    if (start && n > start + 1 && blankStart(l, 4)) {
      end = n;
      break;
    }
  }
  if (!end) return {};
  if (title) *title = f[start - 1].size() > 4 ? f[start - 1].substr(4) : "";
  return {f.begin() + static_cast<long>(start + 1), f.begin() + static_cast<long>(end - 1)};
}

}  // namespace

TEST(ListData, CommittedFilesAreWhatTheTableGives) {
  const auto files = tov::tools::generateListFiles(lines("PAQP-EPA.dat"), lines("PAQP-WPA.dat"));
  for (const auto& [name, bytes] : files) {
    std::string committed;
    ASSERT_TRUE(tov::files::readText(kDataDir / name, committed)) << name << " is missing from data/";
    EXPECT_EQ(committed, bytes) << name << " differs: run cmake --build build --target regenerate_lists";
  }
  for (const char* name : {"arrl_sec.txt", "arrl_st.txt", "states.dat", "sections.dat", "all_coun.dat",
                           "counties.txt"})
    EXPECT_TRUE(files.count(name)) << name;
}

TEST(ListData, StatesFileHasTheFiftyStatesReadWholeOrByItem) {
  const auto st = lines("states.dat");
  ASSERT_EQ(st.size(), 50u);
  std::set<std::string> seen;
  for (const std::string& l : st) {
    ASSERT_GE(l.size(), 5u) << l;
    EXPECT_NE(l[0], ' ');
    EXPECT_NE(l[1], ' ');
    EXPECT_EQ(l.substr(2, 2), "  ") << l;
    EXPECT_NE(l[4], ' ') << l;
    EXPECT_EQ(l.find(','), std::string::npos) << l;
    EXPECT_NE(l.back(), '*') << l;
    const auto items = tov::files::splitItems(l);
    ASSERT_EQ(items.size(), 1u) << l;
    EXPECT_EQ(items[0].substr(0, 2), codeOf(l, 2)) << l;
    seen.insert(codeOf(l, 2));
  }
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_FALSE(seen.count("DC"));
  // Read with a three-character width, the codes are the same.
  EXPECT_EQ(codes(st, 3), codes(st, 2));
}

TEST(ListData, StateAndProvinceFilesAreTheFullSetsInOrder) {
  const auto st = lines("states.dat");
  const auto prov = lines("RACProvinces.dat");
  ASSERT_EQ(prov.size(), 13u);
  for (const std::string& f : tov::tools::provinceListFiles()) EXPECT_EQ(lines(f), prov) << f;
  std::set<std::string> provCodes;
  for (const std::string& l : prov) {
    EXPECT_EQ(l.substr(2, 2), "  ") << l;
    EXPECT_EQ(l.substr(l.size() - 2), " *") << l;
    provCodes.insert(codeOf(l, 2));
  }
  EXPECT_EQ(provCodes, (std::set<std::string>{"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE",
                                              "QC", "SK", "YT"}));

  std::vector<std::string> withDc = st;
  withDc.push_back("DC  District of Columbia");
  EXPECT_EQ(lines("states+DC.dat"), withDc);
  std::vector<std::string> s63 = st;
  s63.insert(s63.end(), prov.begin(), prov.end());
  for (const std::string& f : tov::tools::statesProvinceListFiles()) EXPECT_EQ(lines(f), s63) << f;
  std::vector<std::string> s64 = withDc;
  s64.insert(s64.end(), prov.begin(), prov.end());
  EXPECT_EQ(lines("statesFLQPprov.dat"), s64);

  // "*" ends exactly the Canadian lines.
  for (const std::string& l : s64) EXPECT_EQ(l.back() == '*', provCodes.count(codeOf(l, 2)) == 1) << l;
}

TEST(ListData, ContestStateListsHoldTheirSponsorsSets) {
  const auto st = lines("states.dat");
  const auto prov = lines("RACProvinces.dat");
  // 189: the 48 contiguous states and the 13, as the states lists lay them out.
  std::vector<std::string> contiguous;
  for (const std::string& l : st)
    if (codeOf(l, 2) != "AK" && codeOf(l, 2) != "HI") contiguous.push_back(l);
  ASSERT_EQ(contiguous.size(), 48u);
  contiguous.insert(contiguous.end(), prov.begin(), prov.end());
  EXPECT_EQ(lines("48plus.dat"), contiguous);
  // 17: the 50 states, DC and the 13: the code, one blank and the name, a
  // Canadian line ending in a blank and "*".
  const auto naqp = lines("statnaqp.dat");
  ASSERT_EQ(naqp.size(), 64u);
  std::vector<std::string> want;
  for (const std::string& l : st) want.push_back(codeOf(l, 2) + " " + l.substr(4));
  want.push_back("DC District of Columbia");
  for (const std::string& l : prov) want.push_back(codeOf(l, 2) + " " + l.substr(4));
  EXPECT_EQ(naqp, want);
}

TEST(ListData, SectionsFileHasHeadersCodesAndTheFoldedSections) {
  const auto sec = lines("sections.dat");
  ASSERT_GT(sec.size(), 2u);
  std::set<std::string> seen;
  for (std::size_t i = 2; i < sec.size(); ++i) {
    const std::string& l = sec[i];
    ASSERT_GE(l.size(), 5u) << l;
    EXPECT_EQ(l[3], ' ') << l;
    EXPECT_NE(l[4], ' ') << l;
    const std::string code = codeOf(l, 3);
    EXPECT_TRUE(code.size() == 2 || code.size() == 3) << l;
    EXPECT_TRUE(seen.insert(code).second) << "twice: " << code;
  }
  // Lines 1 and 2 are headers, not sections.
  EXPECT_FALSE(seen.count(codeOf(sec[0], 3)));
  EXPECT_EQ(seen.size(), sec.size() - 2);
  for (const char* c : {"NNJ", "SNJ", "EMA", "WMA", "ENY", "WNY", "NLI", "EPA", "WPA", "EWA", "WWA", "SFL", "NFL",
                        "WCF", "SF", "SV", "LAX", "SCV", "SDG", "SJV", "SB", "EB", "ORG", "STX", "NTX", "WTX",
                        "MDC", "PAC"})
    EXPECT_TRUE(seen.count(c)) << c;
  // The reference list of the set-up screens carries the same sections.
  std::set<std::string> ref;
  for (const std::string& l : lines("arrl_sec.txt"))
    if (l.size() > 5 && l[3] == ' ' && l[4] == ' ') ref.insert(codeOf(l, 3));
  EXPECT_EQ(ref, seen);
}

TEST(ListData, FrenchDepartmentsServeBothReadersOfAllCoun) {
  const auto f = lines("all_coun.dat");
  std::string title;
  const auto frx = allCounSection(f, "FRX-", &title);
  ASSERT_EQ(frx.size(), 96u);
  EXPECT_EQ(title, "Departments of metropolitan France");
  std::set<std::string> codesSeen;
  for (const std::string& l : frx) {
    EXPECT_EQ(l[3], ' ') << l;
    EXPECT_FALSE(blankStart(l, 4)) << l;
    codesSeen.insert(codeOf(l, 3));
  }
  EXPECT_EQ(codesSeen.size(), 96u);
  for (const char* c : {"01", "19", "2A", "2B", "21", "95"}) EXPECT_TRUE(codesSeen.count(c)) << c;
  for (const char* c : {"20", "96", "97"}) EXPECT_FALSE(codesSeen.count(c)) << c;

  // The name look-up searches from line 1 and finds every department.
  EXPECT_EQ(countyName(f, "75"), "Paris");
  EXPECT_EQ(countyName(f, "2A"), "Corse-du-Sud");
  EXPECT_EQ(countyName(f, "01"), "Ain");
  EXPECT_EQ(countyName(f, "95"), "Val-d'Oise");
  EXPECT_EQ(countyName(f, "ADA"), "");  // the Pennsylvania block lies after the French one

  // The Pennsylvania section: exactly the counties of the two section files.
  const auto pa = allCounSection(f, "PA -", &title);
  std::set<std::string> paCodes, shipped;
  for (const std::string& l : pa) paCodes.insert(codeOf(l, 3));
  for (const char* file : {"PAQP-EPA.dat", "PAQP-WPA.dat"})
    for (const std::string& l : lines(file)) shipped.insert(codeOf(l, 3));
  EXPECT_EQ(pa.size(), 67u);
  EXPECT_EQ(paCodes, shipped);

  // The California section: the 58 counties under the four-letter codes the
  // county lists of contest 22 read, each once.
  const auto ca = allCounSection(f, "CA -", &title);
  EXPECT_EQ(title, "California counties");
  ASSERT_EQ(ca.size(), 58u);
  std::map<std::string, std::string> caNames;
  for (const std::string& l : ca) {
    ASSERT_GE(l.size(), 6u) << l;
    EXPECT_EQ(l[4], ' ') << l;
    EXPECT_EQ(codeOf(l, 4).size(), 4u) << l;
    caNames[codeOf(l, 4)] = l.substr(5);
  }
  EXPECT_EQ(caNames.size(), 58u);
  const std::pair<const char*, const char*> known[] = {
      {"ALAM", "Alameda"},       {"CCOS", "Contra Costa"},   {"DELN", "Del Norte"},      {"ELDO", "El Dorado"},
      {"LANG", "Los Angeles"},   {"MARN", "Marin"},          {"MARP", "Mariposa"},       {"SBER", "San Bernardino"},
      {"SBAR", "Santa Barbara"}, {"SLUI", "San Luis Obispo"}, {"SFRA", "San Francisco"}, {"YUBA", "Yuba"}};
  for (const auto& [code, name] : known) EXPECT_EQ(caNames[code], name) << code;
  EXPECT_EQ(countyName(f, "ALA"), "");  // nor is the California block searched for a department
}

TEST(ListData, CountiesTxtHasTheFrenchSectionAfterMore) {
  const auto f = lines("counties.txt");
  ASSERT_GE(f.size(), 4u);
  EXPECT_EQ(f[2].substr(0, 4), "More");  // no US part
  std::string title;
  const auto frx = countiesSection(f, "FRX", &title);
  ASSERT_EQ(frx.size(), 96u);
  EXPECT_EQ(title, "Departments of metropolitan France");
  EXPECT_EQ(frx.front(), "01  Ain");
  EXPECT_EQ(frx.back(), "95  Val-d'Oise");
  EXPECT_EQ(f.back(), "");  // the last section has its closing line
  // The "More" view shows every line after the one below the "More" line:
  // the French header is among them.
  EXPECT_NE(f[3].substr(0, 3), "FRX");
  EXPECT_TRUE(countiesSection(f, "NJ", nullptr).empty());
}

TEST(ListData, ListsShippedEmptyExistAndAreEmpty) {
  for (const std::string& name : tov::tools::emptyListFiles()) {
    EXPECT_TRUE(fs::exists(kDataDir / name)) << name;
    EXPECT_EQ(tov::files::size(kDataDir / name), 0u) << name;
  }
}

TEST(ListData, FirstStartCopiesTheListsAndLeavesAnEditedOneAlone) {
  tov::plat::fake::FakePlatform fp;
  const fs::path dir = tov::testing::freshFolder("tov_lists_");
  {
    tov::App app(fp.platform, dir, kDataDir);
    app.installShippedData();
  }
  for (const char* name : {"states.dat", "sections.dat", "all_coun.dat", "counties.txt", "StatesProv.dat",
                           "statnaqp.dat"})
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_EQ(tov::files::readLines(dir / "states.dat"), lines("states.dat"));
  ASSERT_TRUE(tov::files::writeLinesAtomic(dir / "states.dat", {"PA  Pennsylvania"}));
  fs::remove(dir / "sections.dat");
  {
    tov::App app(fp.platform, dir, kDataDir);
    app.installShippedData();
  }
  EXPECT_EQ(tov::files::readLines(dir / "states.dat"), std::vector<std::string>{"PA  Pennsylvania"});
  EXPECT_EQ(tov::files::readLines(dir / "sections.dat"), lines("sections.dat"));
  std::error_code ec;
  fs::remove_all(dir, ec);
}
