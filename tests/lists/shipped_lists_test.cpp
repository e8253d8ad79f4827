// The states lists on the lists shipped in data/, copied into the logging
// folder as at the first start.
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

TEST_F(ShippedListsTest, ListShippedEmptySaysSo) {
  contest("100");  // statesp.dat ships empty
  m->States2Work_Click();
  EXPECT_EQ(items(), (std::vector<std::string>{"", "Tot 0"}));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("statesp.dat"), std::string::npos);
}

}  // namespace
}  // namespace tov::lists::testing
