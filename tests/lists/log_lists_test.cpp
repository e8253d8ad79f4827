// The lists from the log alone: the distinct multipliers, the multipliers of
// one band and the worked prefixes.
#include "lists/lists_fixture.h"

namespace tov::lists::testing {
namespace {

using V = std::vector<std::string>;

TEST_F(ListsTest, UniqueMultipliersSortedWithoutRepeats) {
  contest("06");
  marked("20m", "PA");
  marked("20m", "NJ");
  marked("40m", "PA");
  qso("40m", "K1ABC", {{58, "NY"}});  // not marked
  m->States2Work.setCaption("Unique");
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"NJ", "PA", "", "Tot 2"}));
  EXPECT_EQ(m->States2Work.backColor(), plat::colour::red);
  EXPECT_EQ(m->Counties.columns(), 12);
}

TEST_F(ListsTest, UniqueMarkRulesByContest) {
  contest("72");
  qso("20m", "K1A", {{58, "AA"}, {65, " "}});  // reaches column 65, no mark
  qso("20m", "K1B", {{58, "BB"}});             // ends before column 65
  m->States2Work.setCaption("Unique");
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"AA", "", "Tot 1"}));

  freshLogger();
  m = &app->main();
  l = &app->mod<Lists>();
  contest("239");  // its lines end at column 63: none marked
  newLog();
  qso("20m", "K1A", {{58, "AA"}, {63, "x"}});
  m->States2Work.setCaption("Unique");
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"", "Tot 0"}));

  contest("112");  // the multiplier is at the mark
  qso("20m", "K1C", {{58, "XX"}, {65, "DL1"}});
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"DL1", "", "Tot 1"}));
  contest("69");  // every line
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"AA", "XX", "", "Tot 2"}));
}

TEST_F(ListsTest, BandListKeepsToItsBand) {
  contest("41");
  m->Band.setText("40m");
  marked("20m", "ZH");
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
  marked("40m", "BE");
  marked("40m", "AG");
  marked("40m", "BE");
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"AG", "BE", "BE", "", "Tot 3"}));  // no search for repeats
  EXPECT_EQ(m->StatesWorked.backColor(), plat::colour::red);
}

TEST_F(ListsTest, BandListOnItsCaption) {
  contest("06");
  marked("20m", "K1");
  m->Band.setText("20m");
  for (const char* caption : {"20m Mults", "Grids Worked", "40m Loc`s"}) {
    m->StatesWorked.setCaption(caption);
    m->StatesWorked_Click();
    EXPECT_EQ(items(), (V{"K1", "", "Tot 1"})) << caption;
  }
}

TEST_F(ListsTest, SecondMultipliers) {
  contest("15");
  m->Band.setText("20m");
  m->StatesWorked.setCaption("20m Zones");
  qso("20m", "DL1AA", {{58, "05"}, {65, "*"}, {76, "DL"}});
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"05", "DL", "", "Tot 2"}));

  contest("189");
  newLog();
  for (int i = 0; i < 3; ++i) qso("20m", "DL1AA", {{76, "DL"}});
  qso("20m", "K1AA", {{58, "K"}});
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"DL", "", "Tot 1"}));

  contest("177");  // only its second multiplier
  newLog();
  qso("20m", "DL1AA", {{58, "05"}, {65, "*"}, {76, "DL"}});
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"DL", "", "Tot 1"}));

  contest("157");
  app->st.StationSetup[15] = "K";
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"05", "", "Tot 1"}));
  app->st.StationSetup[15] = "JA";
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"05", "DL", "", "Tot 2"}));
}

TEST_F(ListsTest, PrefixTotals) {
  contest("14");
  for (int i = 0; i < 99; ++i) marked("20m", "", std::string(1, ' ') + "K" + std::to_string(i));
  m->StatesWorked_Click();
  auto it = items();
  ASSERT_GE(it.size(), 2u);
  EXPECT_EQ(it.back(), "Tot 99");
  EXPECT_EQ(m->Counties.columns(), 18);
  for (int i = 99; i < 120; ++i) marked("20m", "", " W" + std::to_string(i));
  m->StatesWorked_Click();
  it = items();
  EXPECT_EQ((V{it.end() - 3, it.end()}), (V{"", "Tot", "120"}));
  EXPECT_EQ(it.front(), "K0");  // sorted by character code
}

TEST_F(ListsTest, PrefixesOfOneBandForContest78) {
  contest("78");
  m->Band.setText("20m");
  marked("20m", "", " DL");
  marked("40m", "", " G");
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (V{"DL", "", "Tot 1"}));
}

TEST_F(ListsTest, LongLogListsEveryMarkedLine) {
  contest("14");
  for (int i = 0; i < 700; ++i) marked("20m", "", " P" + std::to_string(i % 300));
  m->StatesWorked_Click();
  const auto it = items();
  EXPECT_EQ(it.back(), "700");
  EXPECT_EQ(it.size(), 703u);
  contest("41");
  m->Band.setText("20m");
  m->StatesWorked_Click();
  EXPECT_EQ(items().back(), "Tot 700");
}

TEST_F(ListsTest, UniqueSortedByCharacterCode) {
  contest("06");
  for (const char* e : {"k", "9", "K", "10"}) marked("20m", e);
  m->States2Work.setCaption("Unique");
  m->States2Work_Click();
  EXPECT_EQ(items(), (V{"10", "9", "K", "k", "", "Tot 4"}));
}

}  // namespace
}  // namespace tov::lists::testing
