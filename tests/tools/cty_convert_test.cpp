// The converter of the country file (tools/cty_convert) on a small fixture,
// and the committed data/ files against the installed country file and the
// look-up's own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logger/lookup/prefix_files.h"
#include "platform/files.h"
#include "tools/cty_convert.h"
#include "tovrik_paths.h"

namespace fs = std::filesystem;
using tov::lookup::PrefixLine;

namespace {

const fs::path kDataDir = fs::path(TOVRIK_SOURCE_DIR) / "data";
const fs::path kFixtures = fs::path(TOVRIK_TEST_DIR) / "tools" / "fixtures";
const fs::path kCty = "/usr/share/hamradio-files/cty.dat";
// The two installed files belong to a system package and may be absent, so a test that reads them
// has to check that they exist first.
const fs::path kScp = "/usr/share/hamradio-files/MASTER.SCP";

// Binary mode keeps line endings as they are, which the byte comparison needs. A file that can't
// be opened comes back as an empty string, not as a test failure.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A failed read marks the running test as failed but doesn't stop it, so callers that need content
// assert that the list isn't empty.
std::vector<std::string> dataLines(const char* name) {
  std::vector<std::string> lines;
  EXPECT_TRUE(tov::files::readLines(kDataDir / name, lines)) << name;
  return lines;
}

// The resolving steps of the DXCC look-up that the data must serve: the exception
// list (whole call, then the call before its "/"), the "4U" rewrite, and the
// prefix search from four characters.
std::optional<PrefixLine> lookUp(const std::vector<std::string>& table,
                                 const std::vector<std::string>& exceptions, std::string call) {
  std::vector<std::string> tries{call};
  // The search starts at 1, so a leading slash never leaves an empty call to try. "N2NL/MM" gives
  // "N2NL/MM" and then "N2NL"; a call without a slash is simply tried twice.
  const std::size_t slash = call.find('/', 1);
  tries.push_back(slash == std::string::npos ? call : call.substr(0, slash));
  // The call form is the outer loop: a line for the whole call wins over a line for the shortened
  // one, wherever the two stand in the list.
  for (const std::string& c : tries)
    for (const std::string& line : exceptions)
      if (tov::lookup::exceptionMatches(line, c)) return tov::lookup::parseExceptionLine(line)->fields;
  std::string w = call;
  // The length test comes first so that w[3] exists. "4U2ITU" becomes "4U#I" and "4U1UN" becomes
  // "4U#U", while "4U1VIC" has a V there and is searched unchanged.
  if (w.size() >= 4 && w.compare(0, 2, "4U") == 0 && w.compare(0, 4, "4U9U") != 0 &&
      w.compare(0, 4, "4U9Q") != 0 && (w[3] == 'I' || w[3] == 'U'))
    w = std::string("4U#") + w[3];
  const int i = tov::lookup::searchPrefixTable(table, w, 4);
  if (i < 0) return std::nullopt;
  return tov::lookup::parsePrefixLine(table[static_cast<std::size_t>(i)]);
}

// An empty string means that no line matched; the last loop of the CQ zone test relies on this.
std::string cqZoneOf(const std::vector<std::string>& cq, const std::string& text) {
  const int i = tov::lookup::findCqZone(cq, text);
  if (i < 0) return "";
  return tov::lookup::parseCqZoneLine(cq[static_cast<std::size_t>(i)])->zone;
}

}  // namespace

// Whole lists are compared, so the order of the lines is fixed as well as their text. After the
// continent come two columns of zone and four of right-aligned entity prefix: "284U1I" is zone 28
// and "4U1I".
TEST(CtyConvert, FixtureGivesExactLines) {
  const auto records = tov::tools::parseCty(slurp(kFixtures / "mini_cty.dat"));
  // Checking the record count first separates a parser fault from a converter fault.
  ASSERT_EQ(records.size(), 7u);
  const auto r = tov::tools::convert(records);
  // European Turkey keeps its own continent: a line of its own.
  const std::vector<std::string> expectedTable{
      "AA.K.N.W[United States of America]<NA>08   W",
      "K0[United States of America]<NA>07   W",
      "W6[United States of America]<NA>06   W",
      "AL.KL[Alaska]<NA>01 KL7",
      "CQ.CR.CS.CT[Portugal]<EU>37 CT!",
      "4U#I[ITU HQ]<EU>284U1I",
      "TA.TB[Turkey]<AS>39  TA",
      "TA1[Turkey]<EU>39  TA",
      "VP0G[South Georgia Island]<SA>73VP8G",
  };
  EXPECT_EQ(r.prefixTable, expectedTable);
  // An exception is the call, a blank and then a complete table line, so the part after the blank
  // can be read by the same parser as the table.
  const std::vector<std::string> exceptions{
      "N2NL/MM W.AA[United States of America]<NA>08   W",
      "AA0NN KL7[Alaska]<NA>01 KL7",
      "CR5FB/LH CT[Portugal]<EU>37 CT!",
      "4U1ITU 4U1I[ITU HQ]<EU>284U1I",
      "VP8SGI VP8G[South Georgia Island]<SA>73VP8G",
  };
  EXPECT_EQ(r.exceptions, exceptions);
  // Three-character prefixes come first, then two, then one, so that "W6" is met before "W". These
  // are CQ zones, a different numbering from the zone in the table: W6 has 03 here and 06 there.
  const std::vector<std::string> cq{
      "4U1 14", "VP0 13", "VP8 13", "AA  05", "AL  01", "CQ  14", "CR  14", "CS  14",
      "CT  14", "K0  04", "KL  01", "TA  20", "TB  20", "W6  03", "K   05", "N   05",
      "W   05",
  };
  EXPECT_EQ(r.cqZones, cq);
}

TEST(CtyConvert, FixtureLinesServeTheLookup) {
  const auto r = tov::tools::convert(tov::tools::parseCty(slurp(kFixtures / "mini_cty.dat")));
  auto f = lookUp(r.prefixTable, r.exceptions, "K1ABC");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->entityPrefix, "W");
  // "W6" has a line of its own, and the longer prefix must win over the "W" in "AA.K.N.W", which
  // would give zone 08.
  f = lookUp(r.prefixTable, r.exceptions, "W6XYZ");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->zone, "06");
  // By prefix alone AA belongs to W, so KL7 shows that the exception list is consulted before the
  // table.
  f = lookUp(r.prefixTable, r.exceptions, "aa0nn");  // exceptions ignore case
  ASSERT_TRUE(f);
  EXPECT_EQ(f->entityPrefix, "KL7");
  // Only 4U1ITU is an exception in the fixture, so this call has to reach the headquarters line
  // through the "4U#I" rewrite.
  f = lookUp(r.prefixTable, r.exceptions, "4U2ITU");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->entityPrefix, "4U1I");
  EXPECT_EQ(cqZoneOf(r.cqZones, "W6XYZ"), "03");
  EXPECT_EQ(cqZoneOf(r.cqZones, "KL7"), "01");
}

// The record is well formed except for the lower-case tail of its primary prefix. The conversion
// must stop with an exception instead of writing a prefix it has no rule for.
TEST(CtyConvert, UnknownLowerCaseEntityPrefixIsRefused) {
  const std::string cty =
      "Somewhere:                01:  01:  NA:    0.00:     0.00:     0.0:  XX/q:\n    XX;\n";
  EXPECT_THROW(tov::tools::convert(tov::tools::parseCty(cty)), std::runtime_error);
}

TEST(CtyConvert, ScpToDtaDropsCommentsAndBlanks) {
  EXPECT_EQ(tov::tools::scpToDta(slurp(kFixtures / "mini.scp")),
            (std::vector<std::string>{"K1ABC", "W1AW", "DL1ABC"}));
}

TEST(CtyConvert, CommittedFilesMatchTheInstalledCountryFile) {
  if (!fs::exists(kCty) || !fs::exists(kScp))
    GTEST_SKIP() << "package hamradio-files is not installed";
  const auto files = tov::tools::generateDataFiles(slurp(kCty), slurp(kScp));
  // Comparing with == inside EXPECT_TRUE keeps a failure to the file name and the hint; EXPECT_EQ
  // would print both texts, which are long.
  for (const auto& [name, bytes] : files)
    EXPECT_TRUE(slurp(kDataDir / name) == bytes)
        << "data/" << name << " is not what the converter makes of the installed country file;"
        << " regenerate it (see the README)";
}

// Reads the three shipped lists once for the whole suite and shares them through static pointers.
// The tests must only read them, since a change would carry over into the tests that run later.
class ShippedData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table = new std::vector<std::string>(dataLines("dxcc_pre.dat"));
    exceptions = new std::vector<std::string>(dataLines("DXCC_Exceptions.dat"));
    cq = new std::vector<std::string>(dataLines("cq_zones.dat"));
  }
  static void TearDownTestSuite() {
    delete table;
    delete exceptions;
    delete cq;
  }
  static std::vector<std::string>* table;
  static std::vector<std::string>* exceptions;
  static std::vector<std::string>* cq;
};
std::vector<std::string>* ShippedData::table = nullptr;
std::vector<std::string>* ShippedData::exceptions = nullptr;
std::vector<std::string>* ShippedData::cq = nullptr;

TEST_F(ShippedData, EveryTableLineParses) {
  ASSERT_FALSE(table->empty());
  std::set<std::string> prefixes;
  for (const std::string& line : *table) {
    auto f = tov::lookup::parsePrefixLine(line);
    ASSERT_TRUE(f) << line;
    // At least two columns must precede the bracket: "K0[" has it at index 2, while a lone "W["
    // would have it at 1 and fail.
    EXPECT_GE(line.find('['), 2u) << line;
    EXPECT_EQ(f->continent.size(), 2u) << line;
    EXPECT_EQ(f->zone.size(), 2u) << line;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(f->zone[0])) &&
                std::isdigit(static_cast<unsigned char>(f->zone[1])))
        << line;
    EXPECT_LE(f->entityPrefix.size(), 4u);
    for (const std::string& e : tov::lookup::splitPrefixList(f->prefixList)) {
      EXPECT_FALSE(e.empty()) << line;
      // The look-up starts its search with four characters, so a longer entry could not be found.
      EXPECT_LE(e.size(), 4u) << line;
    }
    // An entity may have several lines, as W does in the fixture, but counts once in the set. That
    // makes its size comparable with the number of entities.
    prefixes.insert(f->entityPrefix);
  }
  // Every current DXCC entity of the country file, one entity prefix each.
  if (fs::exists(kCty)) {
    std::size_t dxcc = 0;
    // A leading "*" in the country file marks an entry that isn't a DXCC entity of its own, such
    // as European Turkey, so it adds 0 to the count.
    for (const auto& r : tov::tools::parseCty(slurp(kCty))) dxcc += r.primary.front() != '*';
    EXPECT_EQ(prefixes.size(), dxcc);
  }
  // This list is checked even without the installed country file. The spelling must be the table's
  // own, including the "!" in "CT!".
  for (const char* p :
       {"W", "VE", "KL7", "KH6", "KH0", "KH2", "KP2", "KP4", "XE", "JA", "JD/O", "HB", "G", "GM",
        "GI", "GW", "GU", "GJ", "GD", "F", "FG", "FH", "FJ", "FK", "FM", "FO", "FP", "FR", "FS",
        "FW", "FY", "TK", "DL", "OE", "I", "SP", "YO", "LZ", "UR", "UA", "UA2", "UA9", "4K", "4L",
        "EK", "ER", "EU", "EX", "EY", "EZ", "UK", "UN", "TA", "CT3", "CU", "PY", "LU", "CE", "HK",
        "YV", "VK", "VK0H", "VK0M", "VK9", "VK9L", "VK9M", "VK9N", "VK9W", "VK9X", "ZS", "ZL",
        "CT!", "HI!", "LA!", "OH!", "ON!", "OK!", "PA!", "TN!", "4U1I", "4U1U"})
    EXPECT_TRUE(prefixes.count(p)) << "missing entity prefix " << p;
}

TEST_F(ShippedData, EveryExceptionLineEndsWithATableEntityPrefix) {
  ASSERT_FALSE(exceptions->empty());
  std::set<std::string> prefixes;
  for (const std::string& line : *table) prefixes.insert(tov::lookup::entityPrefixOf(line));
  for (const std::string& line : *exceptions) {
    auto e = tov::lookup::parseExceptionLine(line);
    ASSERT_TRUE(e) << line;
    // An exception may only lead to an entity that the table also knows, so a renamed entity
    // prefix has to change in both files.
    EXPECT_TRUE(prefixes.count(e->fields.entityPrefix)) << line;
    EXPECT_TRUE(tov::lookup::exceptionMatches(line, e->call));
    EXPECT_TRUE(tov::lookup::parsePrefixLine(e->tableLine)) << line;
  }
}

TEST_F(ShippedData, SpotChecks) {
  auto f = lookUp(*table, *exceptions, "K1ABC");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->entityPrefix, "W");
  EXPECT_EQ(f->continent, "NA");
  EXPECT_EQ(f->zone, "08");
  f = lookUp(*table, *exceptions, "DL1ABC");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->entityPrefix, "DL");
  EXPECT_EQ(f->continent, "EU");
  // The VP8 splits.
  const std::map<std::string, std::string> vp8{
      {"VP8LP", "VP8"},  {"VP8SGI", "VP8G"}, {"VP0GA", "VP8G"}, {"CE9AA", "VP8H"},
      {"VP8ORK", "VP8O"}, {"VP0SAA", "VP8S"}, {"VP8STI", "VP8S"}};
  for (const auto& [call, prefix] : vp8) {
    f = lookUp(*table, *exceptions, call);
    ASSERT_TRUE(f) << call;
    EXPECT_EQ(f->entityPrefix, prefix) << call;
  }
  // The key "4U#I" finds the ITU headquarters line, "4U#U" the UN's.
  int i = tov::lookup::searchPrefixTable(*table, "4U#I");
  // A negative result means not found and would turn into a huge index in the cast below, so the
  // test has to stop here.
  ASSERT_GE(i, 0);
  EXPECT_EQ(tov::lookup::entityPrefixOf((*table)[static_cast<std::size_t>(i)]), "4U1I");
  i = tov::lookup::searchPrefixTable(*table, "4U#U");
  ASSERT_GE(i, 0);
  EXPECT_EQ(tov::lookup::entityPrefixOf((*table)[static_cast<std::size_t>(i)]), "4U1U");
  // Among the ordinary calls are some that need care: 4U1VIC counts for Austria, IT9ABC for Italy,
  // and KG4AB has its own entity although it starts with K.
  const std::map<std::string, std::string> more{
      {"KL7ABC", "KL7"}, {"KH6ABC", "KH6"}, {"VE3ABC", "VE"}, {"JA1ABC", "JA"},
      {"UA9ABC", "UA9"}, {"UA2ABC", "UA2"}, {"RA3ABC", "UA"}, {"ON4ABC", "ON!"},
      {"PA3ABC", "PA!"}, {"CT1ABC", "CT!"}, {"OH2ABC", "OH!"}, {"OK1ABC", "OK!"},
      {"LA1ABC", "LA!"}, {"TN5A", "TN!"}, {"HI8ABC", "HI!"}, {"4J5A", "4K"},
      {"4U1ITU", "4U1I"}, {"4U1UN", "4U1U"}, {"4U1VIC", "OE"}, {"IT9ABC", "I"},
      {"TA1ABC", "TA"}, {"KG4AB", "KG4"}, {"F5ABC", "F"}, {"G3ABC", "G"},
      {"VK9XX", "VK9X"}, {"ZL1ABC", "ZL"}, {"ZS6ABC", "ZS"}, {"LU1ABC", "LU"}};
  for (const auto& [call, prefix] : more) {
    f = lookUp(*table, *exceptions, call);
    ASSERT_TRUE(f) << call;
    EXPECT_EQ(f->entityPrefix, prefix) << call;
  }
  // Both calls belong to entity TA, but TA1 has a separate line with the continent EU. Merging the
  // Turkish lines would break this.
  f = lookUp(*table, *exceptions, "TA1ABC");
  EXPECT_EQ(f->continent, "EU");
  f = lookUp(*table, *exceptions, "TA2ABC");
  EXPECT_EQ(f->continent, "AS");
}

TEST_F(ShippedData, CqZoneList) {
  ASSERT_FALSE(cq->empty());
  // Starts at the greatest length allowed, so the first line passes with any valid length. Lengths
  // 3, 3, 2, 1 pass; a 3 after a 2 fails.
  std::size_t lastLength = 3;
  for (const std::string& line : *cq) {
    ASSERT_FALSE(line.empty());
    auto z = tov::lookup::parseCqZoneLine(line);
    ASSERT_TRUE(z) << line;
    EXPECT_GE(z->prefix.size(), 1u) << line;
    EXPECT_LE(z->prefix.size(), 3u) << line;
    EXPECT_LE(z->prefix.size(), lastLength) << "longer prefixes first: " << line;
    lastLength = z->prefix.size();
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(z->zone[0])) &&
                std::isdigit(static_cast<unsigned char>(z->zone[1])))
        << line;
  }
  // The logger matches the call, the prefixes program the entity prefix.
  EXPECT_EQ(cqZoneOf(*cq, "K1ABC"), "05");
  EXPECT_EQ(cqZoneOf(*cq, "W6ABC"), "03");
  EXPECT_EQ(cqZoneOf(*cq, "K0ABC"), "04");
  EXPECT_EQ(cqZoneOf(*cq, "VE3ABC"), "04");
  EXPECT_EQ(cqZoneOf(*cq, "KL7ABC"), "01");
  EXPECT_EQ(cqZoneOf(*cq, "JA1ABC"), "25");
  EXPECT_EQ(cqZoneOf(*cq, "DL1ABC"), "14");
  EXPECT_EQ(cqZoneOf(*cq, "KL7"), "01");
  EXPECT_EQ(cqZoneOf(*cq, "UA9"), "17");
  EXPECT_EQ(cqZoneOf(*cq, "VP8"), "13");
  // Each entity prefix in the table, in the form shown to the user, must find a zone. A new entity
  // therefore may need a line in the CQ zone list too.
  for (const std::string& line : *table) {
    const std::string shown = tov::lookup::shownPrefix(tov::lookup::entityPrefixOf(line));
    EXPECT_NE(cqZoneOf(*cq, shown), "") << "no CQ zone for " << shown;
  }
}

TEST(ShippedFiles, PaQsoPartyCounties) {
  // The set spans both files, so a county listed in both halves of the state is caught as well as
  // one repeated within a file.
  std::set<std::string> all;
  std::size_t counts[2] = {0, 0};
  int k = 0;
  for (const char* name : {"PAQP-EPA.dat", "PAQP-WPA.dat"}) {
    for (const std::string& line : dataLines(name)) {
      ASSERT_GE(line.size(), 3u) << name;
      const std::string code = line.substr(0, 3);
      for (char c : code) EXPECT_TRUE(c >= 'A' && c <= 'Z') << line;
      EXPECT_TRUE(all.insert(code).second) << "county twice: " << code;
      ++counts[k];
    }
    ++k;
  }
  // The split is 34 eastern and 33 western counties, together the 67 of Pennsylvania.
  EXPECT_EQ(counts[0], 34u);
  EXPECT_EQ(counts[1], 33u);
  EXPECT_EQ(all.size(), 67u);
  EXPECT_TRUE(all.count("BUX"));
}

TEST(ShippedFiles, UbaListItemsAreTableEntityPrefixes) {
  std::set<std::string> prefixes;
  for (const std::string& line : dataLines("dxcc_pre.dat")) {
    std::string p = tov::lookup::entityPrefixOf(line);
    // "CT!" is stored as "CT", while prefixes without the mark stay whole. Without this step a
    // list item "CT" would be reported as unknown.
    if (!p.empty() && p.back() == '!') p = p.substr(0, 2);  // as the UBA look-up compares it
    prefixes.insert(p);
  }
  const auto items = tov::files::readItems(kDataDir / "UBA_DX.dat");
  EXPECT_FALSE(items.empty());
  for (const std::string& item : items) EXPECT_TRUE(prefixes.count(item)) << item;
}

TEST(ShippedFiles, ListsLeftEmptyExist) {
  EXPECT_TRUE(fs::exists(kDataDir / "comwelth.dat"));
  EXPECT_TRUE(fs::exists(kDataDir / "R150S_mults.dat"));
  // With an empty file the loop does nothing; once the list has lines, each must have the layout
  // of a prefix table line.
  for (const std::string& line : dataLines("R150S_mults.dat"))
    EXPECT_TRUE(tov::lookup::parsePrefixLine(line)) << line;
}

TEST(ShippedFiles, LookupSettings) {
  const auto s = tov::lookup::parseLookupSettings(dataLines("lookup_settings.dat"));
  EXPECT_EQ(s.hqStations112, std::vector<std::string>{"GB5CC"});
  // Empty lists would let the two loops at the end pass without checking a single call.
  ASSERT_FALSE(s.marianaCalls.empty());
  ASSERT_FALSE(s.guamCalls.empty());
  const auto exceptions = dataLines("DXCC_Exceptions.dat");
  // Looks only in the exception list and gives an empty string for a call that isn't there. Each
  // Mariana or Guam call in the settings therefore needs its own exception line.
  auto entityOf = [&](const std::string& call) {
    for (const std::string& line : exceptions)
      if (tov::lookup::exceptionMatches(line, call)) return tov::lookup::entityPrefixOf(line);
    return std::string();
  };
  for (const std::string& c : s.marianaCalls) EXPECT_EQ(entityOf(c), "KH0") << c;
  for (const std::string& c : s.guamCalls) EXPECT_EQ(entityOf(c), "KH2") << c;
}

TEST(ShippedFiles, SearchFileIsOneCallALine) {
  const auto lines = dataLines("MASTER.dta");
  // A lower bound, not an exact count, so the list can be updated freely while a truncated file is
  // still noticed.
  EXPECT_GT(lines.size(), 1000u);
  for (const std::string& l : lines) {
    // Must stop the test, because front() on an empty string is undefined.
    ASSERT_FALSE(l.empty());
    EXPECT_NE(l.front(), '#');
    EXPECT_EQ(l.find(' '), std::string::npos) << l;
  }
}
