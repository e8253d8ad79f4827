// The states lists on the lists shipped in data/, copied into the logging
// folder as at the first start.
#include <algorithm>

#include "lists/lists_fixture.h"
#include "tovrik_paths.h"

namespace tov::lists::testing {
namespace {

class ShippedListsTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    app->ShippedDataFolder = std::filesystem::path(TOVRIK_SOURCE_DIR) / "data";
    app->installShippedData();
  }
};

TEST_F(ShippedListsTest, StatesAndProvincesToWork) {
  contest("101");  // its own list is StatesProv.dat
  m->States2Work_Click();
  const auto it = items();
  ASSERT_GE(it.size(), 2u);
  EXPECT_EQ(it.back(), "Tot 63");
  EXPECT_EQ(it.size(), 65u);
  EXPECT_EQ(it.front().size(), 2u);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(ShippedListsTest, GeneralLogStatesToWorkAndAll) {
  contest("09");
  qso("20m", "W3AA", {{58, "PA"}});
  m->States2Work_Click();
  EXPECT_EQ(items().back(), "Tot 49");
  m->States_Click();
  EXPECT_EQ(items().back(), "Tot 50");
  m->StatesWorked_Click();
  EXPECT_EQ(items(), (std::vector<std::string>{"PA", "", "Tot 1"}));
}

TEST_F(ShippedListsTest, SweepstakesSections) {
  contest("04");
  std::vector<std::string> sections;
  ASSERT_TRUE(files::readLines(dir / "sections.dat", sections));
  const long n = static_cast<long>(sections.size()) - 2;
  m->States2Work_Click();
  EXPECT_EQ(items().back(), "Tot " + std::to_string(n));
  EXPECT_EQ(m->Counties.columns(), 18);
  m->States_Click();
  EXPECT_EQ(logItems(), sections);
}

// The W/VE lists made from the contests' rules: 48 contiguous states, DC and
// the Canadian areas each contest counts, under the codes its exchange takes.
TEST_F(ShippedListsTest, WveListsOfTheContestsRules) {
  struct Case {
    const char* contest;
    std::vector<std::string> worked;  // multipliers of the log, column 58
    int toWork;
    std::vector<std::string> listed, notListed;
  };
  const Case cases[] = {
      {"10", {"ON", "PA"}, 60, {"NL", "PE", "NT", "DC", "WY"}, {"AK", "HI", "ON", "PA"}},  // RTTY Roundup
      {"197", {"TX"}, 61, {"YT", "NU"}, {"TX", "KL"}},                                     // shares it
      {"12", {"BC", "VT"}, 60, {"QC", "DC"}, {"BC", "VT", "AK"}},                           // ARRL DX
      {"16", {"NWT", "LAB", "OH"}, 60, {"NF", "PEI", "DC"}, {"NWT", "LAB", "OH", "HI"}},    // CQ 160
      {"102", {"AK", "NL"}, 61, {"HI", "PE", "NU"}, {"DC", "AK", "NL"}},                    // QRP ARCI
      {"191", {"NY"}, 62, {"KS", "YT"}, {"DC", "NY"}},                                       // shares it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contest);
    contest(c.contest);
    newLog();
    for (const std::string& mult : c.worked) qso("160m", "K1ABC", {{58, mult}});
    m->States2Work_Click();
    const auto toWork = items();
    ASSERT_FALSE(toWork.empty());
    EXPECT_EQ(toWork.back(), "Tot " + std::to_string(c.toWork));
    auto has = [&toWork](const std::string& code) {
      return std::find(toWork.begin(), toWork.end(), code) != toWork.end();
    };
    for (const std::string& code : c.listed) EXPECT_TRUE(has(code)) << code;
    for (const std::string& code : c.notListed) EXPECT_FALSE(has(code)) << code;
    m->StatesWorked_Click();
    std::vector<std::string> worked = c.worked;
    worked.insert(worked.end(), {"", "Tot " + std::to_string(c.worked.size())});
    std::vector<std::string> got = items();
    std::sort(worked.begin(), worked.end() - 2);
    std::sort(got.begin(), got.end() - 2);
    EXPECT_EQ(got, worked);
  }
  EXPECT_TRUE(fp.dialogs.boxes.empty());  // none of them says it is empty
}

// The prefix view of the contests that count prefixes or entities shows the
// entities of the country file by prefix, as the file stands.
TEST_F(ShippedListsTest, PrefixViewShowsTheEntitiesByPrefix) {
  for (const char* cn : {"14", "09"}) {
    SCOPED_TRACE(cn);
    contest(cn);
    m->PACoun_Click();
    std::vector<std::string> shipped;
    ASSERT_TRUE(files::readLines(dir / "prefix.dat", shipped));
    EXPECT_EQ(logItems(), shipped);
    const auto it = logItems();
    EXPECT_NE(std::find(it.begin(), it.end(), "DL    Fed. Rep. of Germany      EU   14 28"), it.end());
  }
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(ShippedListsTest, ListShippedEmptySaysSo) {
  contest("181");  // statesk.dat ships empty
  m->States2Work_Click();
  EXPECT_EQ(items(), (std::vector<std::string>{"", "Tot 0"}));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("statesk.dat"), std::string::npos);
}

}  // namespace
}  // namespace tov::lists::testing
