// The date sort: the sort key, the halving-gap method and the rewrite.
#include <gtest/gtest.h>

#include <filesystem>

#include "logedit/logedit_fixture.h"
#include "logger/mainform/mainform.h"

namespace tov::logedit::testing {
namespace {

TEST(SortKey, DatesAcrossMonthAndYearEnds) {
  struct Case {
    const char* earlier;
    const char* later;
    bool dayFirst;
  };
  const Case cases[] = {
      {"12/31/25 2359", "01/01/26 0000", false}, {"31/12/25 2359", "01/01/26 0000", true},
      {"01/31/26 1200", "02/01/26 0001", false}, {"31/01/26 1200", "01/02/26 0001", true},
      {"12/31/99 1200", "01/01/00 0000", false},  // 1999 before 2000
      {"12/31/79 1200", "01/01/80 0000", false},  // 79 is 2079, 80 is 1980
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earlier);
    auto line = [](const std::string& dt) {
      std::string l(10, ' ');
      return l + dt.substr(0, 8) + "  " + dt.substr(9, 4) + "  K1AB";
    };
    auto a = sortKey(line(c.earlier), c.dayFirst), b = sortKey(line(c.later), c.dayFirst);
    ASSERT_TRUE(a && b);
    if (std::string(c.earlier).substr(6, 2) == "79")
      EXPECT_GT(a->minutes, b->minutes);
    else
      EXPECT_LT(a->minutes, b->minutes);
  }
  EXPECT_FALSE(sortKey("20m   CW  13/01/26  1200", false));
  EXPECT_FALSE(sortKey("20m   CW  02/30/26  1200", false));
  EXPECT_FALSE(sortKey("20m   CW  12/15/26  12", false));
  EXPECT_FALSE(sortKey("20m   CW  12/15/26  2460", false));
  EXPECT_TRUE(sortKey("20m   CW", false)->blank);
}

TEST(ShellSort, EqualKeysAreNeverExchangedWithEachOther) {
  struct Case {
    std::vector<long long> keys;
    std::vector<std::string> in, out;
  };
  const Case cases[] = {
      {{10, 5, 5}, {"X", "A", "B"}, {"A", "B", "X"}},
      {{5, 10, 5}, {"A", "X", "B"}, {"A", "B", "X"}},
      {{5, 7, 5, 1}, {"A", "C", "B", "D"}, {"D", "A", "B", "C"}},
      {{3, 1, 2, 5, 4}, {"c", "a", "b", "e", "d"}, {"a", "b", "c", "d", "e"}},
      {{1}, {"only"}, {"only"}},
  };
  for (const auto& c : cases) {
    std::vector<SortKey> keys;
    for (auto k : c.keys) keys.push_back({false, k});
    auto lines = c.in;
    shellSort(lines, keys);
    EXPECT_EQ(lines, c.out);
  }
}

class DateSortTest : public LogEditTest {
 protected:
  void SetUp() override {
    LogEditTest::SetUp();
    contest("19");
    app->st.StationSetup[kStationDateFormat] = "MMDDYY";
  }
};

TEST_F(DateSortTest, ALaterAddedEarlierQsoMovesBeforeTheLaterOnes) {
  setLog({qso("20m", "CW", "12/01/26", "1200", "K1AA"), qso("20m", "CW", "12/02/26", "0100", "K2BB"),
          qso("40m", "CW", "12/02/26", "0100", "K3CC"), qso("20m", "CW", "11/30/26", "2359", "K4DD")});
  const auto before = fileLines();
  m->mDateSort_Click();
  ASSERT_EQ(boxesTitled(kSortTitle), 1);
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "[ test.bu2 ] will be saved as a back-up file.\r\nBUT, be aware that it will be overwritten each\r\n"
            "time you do this date sort function !");
  EXPECT_EQ(read("test.bu2"), before);
  const auto after = read("test.log");
  ASSERT_EQ(after.size(), 6u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(logline::call(after[2]), "K4DD");
  EXPECT_EQ(logline::call(after[3]), "K1AA");
  // The two QSOs of the same minute: K2BB's exchange with K4DD moved it past
  // K3CC, and equal keys are never exchanged back.
  EXPECT_EQ(logline::call(after[4]), "K3CC");
  EXPECT_EQ(logline::call(after[5]), "K2BB");
  EXPECT_EQ(app->st.LogLines[1], before[0]);
  EXPECT_EQ(logline::call(app->st.LogLines[3]), "K4DD");  // read back from the file
  EXPECT_EQ(app->st.LastLogLine, 6);
}

TEST_F(DateSortTest, AnOrderedLogIsWrittenAsItWas) {
  setLog({qso("20m", "CW", "12/01/26", "1200", "K1AA"), qso("20m", "CW", "12/02/26", "0100", "K2BB")});
  const auto before = fileLines();
  m->mDateSort_Click();
  EXPECT_EQ(read("test.log"), before);
  EXPECT_EQ(read("test.bu2"), read("test.log"));
}

TEST_F(DateSortTest, DayFirstLogAcrossTheYearEnd) {
  app->st.StationSetup[kStationDateFormat] = "DDMMYY";
  setLog({qso("20m", "CW", "01/01/27", "0000", "K1AA"), qso("20m", "CW", "31/12/26", "2359", "K2BB"),
          qso("20m", "CW", "02/01/27", "0000", "K3CC")});
  m->mDateSort_Click();
  const auto after = read("test.log");
  ASSERT_EQ(after.size(), 5u);
  EXPECT_EQ(logline::call(after[2]), "K2BB");
  EXPECT_EQ(logline::call(after[3]), "K1AA");
  EXPECT_EQ(logline::call(after[4]), "K3CC");
}

TEST_F(DateSortTest, CancelOrAnUnreadableDateChangesNothing) {
  setLog({qso("20m", "CW", "12/02/26", "1200", "K1AA"), qso("20m", "CW", "12/x1/26", "0100", "K2BB")});
  const auto before = fileLines();
  fp.dialogs.msgAnswers.push_back(plat::mb::Cancel);
  m->mDateSort_Click();
  EXPECT_FALSE(std::filesystem::exists(dir / "test.bu2"));
  m->mDateSort_Click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 3u);
  EXPECT_NE(fp.dialogs.boxes[2].text.find("K2BB  12/x1/26  0100"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "test.bu2"));
  EXPECT_EQ(read("test.log"), before);
  EXPECT_EQ(fileLines(), before);
}

TEST_F(DateSortTest, AFileThatCannotBeWrittenLeavesLogAndMemory) {
  for (const char* blocked : {"test.bu2", "test.log"}) {
    SCOPED_TRACE(blocked);
    freshLogger();
    fp.dialogs.boxes.clear();
    setLog({qso("20m", "CW", "12/02/26", "1200", "K1AA"), qso("20m", "CW", "12/01/26", "0100", "K2BB")});
    const auto before = fileLines();
    if (std::string(blocked) == "test.log") std::filesystem::remove(dir / "test.log");
    std::filesystem::create_directory(dir / blocked);
    m->mDateSort_Click();
    EXPECT_EQ(boxesTitled(kDiskError), 1);
    EXPECT_EQ(fileLines(), before);
    EXPECT_EQ(app->st.LastLogLine, 4);
    if (std::string(blocked) == "test.bu2") {
      EXPECT_EQ(read("test.log"), before);
    }
  }
}

}  // namespace
}  // namespace tov::logedit::testing
