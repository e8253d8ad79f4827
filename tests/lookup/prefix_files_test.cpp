// The line readers of the prefix table, exception list and CQ-zone list
// (logger/lookup/prefix_files), on their edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/lookup/prefix_files.h"

using namespace tov::lookup;

TEST(PrefixFiles, ReadsTheFieldsOfATableLine) {
  auto f = parsePrefixLine("K.W[USA]<NA>08   W\r");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->prefixList, "K.W");
  EXPECT_EQ(f->name, "USA");
  EXPECT_EQ(f->continent, "NA");
  EXPECT_EQ(f->zone, "08");
  EXPECT_EQ(f->entityPrefix, "W");
  f = parsePrefixLine("KH0[Mariana Is.]<OC>64  KH0");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->name, "Mariana Is.");
  EXPECT_EQ(f->entityPrefix, "KH0");
  EXPECT_EQ(entityPrefixOf("ON[Belgium]<EU>27 ON!"), "ON!");
  EXPECT_EQ(shownPrefix("ON!"), "ON");
  EXPECT_FALSE(parsePrefixLine("no brackets here"));
  EXPECT_FALSE(parsePrefixLine("[USA]<NA>08   W"));  // no "[" from column 2 on
  EXPECT_EQ(splitPrefixList("K.W"), (std::vector<std::string>{"K", "W"}));
}

TEST(PrefixFiles, KeyMatchesAsTheSearchPasses) {
  const std::string usa = "K.W[USA]<NA>08   W";
  EXPECT_FALSE(keyMatchesLine(usa, "K1AB"));
  EXPECT_FALSE(keyMatchesLine(usa, "K1A"));
  EXPECT_FALSE(keyMatchesLine(usa, "K1"));
  EXPECT_TRUE(keyMatchesLine(usa, "K"));  // position 1, followed by "."
  EXPECT_TRUE(keyMatchesLine(usa, "W"));  // after ".", followed by "["
  EXPECT_FALSE(keyMatchesLine(usa, "N"));
  const std::vector<std::string> table{usa};
  EXPECT_EQ(searchPrefixTable(table, "K1ABC"), 0);
  EXPECT_EQ(searchPrefixTable(table, "N1ABC"), -1);
  EXPECT_EQ(searchPrefixTable(table, "W1ABC"), 0);
  // A three-character key needs a whole entry; four characters match inside.
  const std::string ve = "VE3A.VE3AB[Canada]<NA>04  VE";
  EXPECT_FALSE(keyMatchesLine(ve, "VE3"));
  EXPECT_TRUE(keyMatchesLine(ve, "VE3A"));
  EXPECT_TRUE(keyMatchesLine("VE3AB[Canada]<NA>04  VE", "VE3A"));
  // Never at position 2.
  EXPECT_FALSE(keyMatchesLine("XK.W[USA]<NA>08   W", "K"));
  // The first line of a pass wins; a four-character match beats an earlier
  // shorter one.
  const std::vector<std::string> two{"OE.OE1[Austria]<EU>28  OE", "OE1A[Other]<EU>28 OE1A"};
  EXPECT_EQ(searchPrefixTable(two, "OE1ABC"), 1);
  EXPECT_EQ(searchPrefixTable(two, "OE2ABC"), 0);
  EXPECT_EQ(searchPrefixTable(two, "OE1ABC", 3), 0);
  EXPECT_EQ(searchPrefixTable({"4U#I[ITU HQ]<EU>284U1I"}, "4U#I"), 0);
}

TEST(PrefixFiles, ExceptionLines) {
  const std::string line = "ab1cd K.W[USA]<NA>08   W";
  EXPECT_TRUE(exceptionMatches(line, "AB1CD"));
  EXPECT_FALSE(exceptionMatches(line, "AB1CDE"));
  EXPECT_FALSE(exceptionMatches(line, "AB1C"));
  auto e = parseExceptionLine("4U1ITU 4U1I[ITU HQ]<EU>284U1I\r");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->call, "4U1ITU");
  EXPECT_EQ(e->tableLine, "4U1I[ITU HQ]<EU>284U1I");
  EXPECT_EQ(e->fields.name, "ITU HQ");
  EXPECT_EQ(e->fields.zone, "28");
  EXPECT_EQ(e->fields.entityPrefix, "4U1I");
}

TEST(PrefixFiles, CqZoneLines) {
  auto z = parseCqZoneLine("  W6  03 \r");
  ASSERT_TRUE(z);
  EXPECT_EQ(z->prefix, "W6");
  EXPECT_EQ(z->zone, "03");
  z = parseCqZoneLine("K   05");
  ASSERT_TRUE(z);
  EXPECT_EQ(z->prefix, "K");
  EXPECT_EQ(z->zone, "05");
  const std::vector<std::string> cq{"W6  03", "W   05"};
  EXPECT_EQ(findCqZone(cq, "W6ABC"), 0);
  EXPECT_EQ(findCqZone(cq, "W1ABC"), 1);
  EXPECT_EQ(findCqZone(cq, "K1ABC"), -1);
  // An empty line matches every call.
  EXPECT_EQ(findCqZone({"", "W   05"}, "W1ABC"), 0);
}

TEST(PrefixFiles, LookupSettings) {
  const auto s = parseLookupSettings(
      {"# comment", "", "HQ112=GB5CC, GB2RS", "mariana = KH2GV", "GUAM=KH0DX,KH0ES\r", "X=Y"});
  EXPECT_EQ(s.hqStations112, (std::vector<std::string>{"GB5CC", "GB2RS"}));
  EXPECT_EQ(s.marianaCalls, (std::vector<std::string>{"KH2GV"}));
  EXPECT_EQ(s.guamCalls, (std::vector<std::string>{"KH0DX", "KH0ES"}));
}
