// The call areas that score a QSO as one between countries where the rules
// count the areas of W, VE, VK, ZL, ZS, JA and PY apart (the SCC RTTY
// Championship: "Two (2) QSO points for contacts between different W, VE,
// VK, ZL, ZS, JA and PY call areas",
// http://lists.contesting.com/pipermail/cq-contest/2007-July/074837.html),
// read from the calls as the rules write them. The contest's scores on a
// typed log are judged by its row of the rules sweep.
#include <gtest/gtest.h>

#include "logger/lookup/call_areas.h"

namespace tov::testing {
namespace {

// The area a station signs from after a slash, a prefix given before the
// call, the JA prefixes of a leading digit, and the countries the rule does
// not name (DL areas score as one country).
TEST(CallAreasPoints, BetweenCallAreasOfOneCountry) {
  struct Case {
    const char* entity;
    const char* own;
    const char* call;
    bool between;
  } const cases[] = {
      {"W", "W1AW", "K8ZRT", true},      {"W", "W1AW", "K1ABC", false},    {"W", "W1AW", "K8ZRT/1", false},
      {"W", "W1AW/4", "K4XYZ", false},   {"W", "W1AW", "KA1ABC", false},   {"JA", "JA1ABC", "7K1XYZ", false},
      {"JA", "JA1ABC", "JA8XYZ", true},  {"VE", "VE3AAA", "VA3BBB", false}, {"VE", "VE3AAA", "VE7BBB", true},
      {"DL", "DL1ABC", "DL8XYZ", false}, {"VK", "VK2ABC", "VK3XYZ", true},  {"PY", "PY1AA", "PY2BB", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lookup::betweenCallAreas("238", c.entity, c.own, c.call), c.between) << c.own << " " << c.call;
  // Only where the rules count the areas for the points; the multiplier
  // rows (the BARTG Sprint) score by the country.
  EXPECT_FALSE(lookup::betweenCallAreas("249", "W", "W1AW", "K8ZRT"));
  EXPECT_FALSE(lookup::betweenCallAreas("237", "W", "W1AW", "K8ZRT"));
  EXPECT_EQ(lookup::callAreaRow("238"), nullptr) << "the SCC areas are no multiplier";
  ASSERT_NE(lookup::callAreaRow("249"), nullptr);
}

}  // namespace
}  // namespace tov::testing
