// The main window's UTC clock with its date roll-over, the clock format and
// the operating-time count of the open log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/shell/clock.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

class ClockTest : public MainWindowTest {
 protected:
  void tick(plat::DateTime local, int hours, int minutes, const std::string& format = "MMDDYY") {
    fp.clock.local = local;
    app->st.UTCOffsetHours = hours;
    app->st.UTCOffsetMinutes = minutes;
    app->st.StationSetup[22] = format;
    m->Timer1_Timer();
  }
};

struct RollCase {
  plat::DateTime local;
  int hours, minutes;
  const char* format;
  const char* clock;
  const char* entryTime;
  const char* date;
};

TEST_F(ClockTest, ClockAndDateFollowLocalTimePlusOffset) {
  const RollCase cases[] = {
      {{2026, 3, 14, 20, 45, 0}, 3, 30, "MMDDYY", "00:15", "0015", "03/15/26"},
      {{2026, 3, 14, 10, 10, 0}, -5, -30, "MMDDYY", "04:40", "0440", "03/14/26"},
      {{2026, 3, 14, 5, 10, 0}, -5, -30, "MMDDYY", "23:40", "2340", "03/13/26"},
      {{2024, 3, 1, 0, 30, 0}, -1, 0, "MMDDYY", "23:30", "2330", "02/29/24"},
      {{2025, 3, 1, 0, 30, 0}, -1, 0, "MMDDYY", "23:30", "2330", "02/28/25"},
      {{2027, 1, 1, 0, 30, 0}, -1, 0, "MMDDYY", "23:30", "2330", "12/31/26"},
      {{2024, 2, 28, 20, 0, 0}, 5, 0, "MMDDYY", "01:00", "0100", "02/29/24"},
      {{2025, 2, 28, 20, 0, 0}, 5, 0, "MMDDYY", "01:00", "0100", "03/01/25"},
      {{2026, 12, 31, 20, 0, 0}, 5, 0, "MMDDYY", "01:00", "0100", "01/01/27"},
      {{2025, 2, 28, 20, 0, 0}, 5, 0, "DDMMYY", "01:00", "0100", "01/03/25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    tick(c.local, c.hours, c.minutes, c.format);
    EXPECT_EQ(m->Label13.caption(), c.clock);
    EXPECT_EQ(app->st.UTCDate, c.date);
    EXPECT_EQ(m->UTCTime.text(), c.entryTime);
    EXPECT_EQ(m->QDate.text(), c.date);
  }
}

TEST_F(ClockTest, SecondsOnlyWhenTheOptionSaysSo) {
  for (auto [option, clock] : {std::pair{"SECONDS", "14:05:33"}, {"Minutes", "14:05"}, {"", "14:05"}}) {
    app->st.ControlOptions[44] = option;
    tick({2026, 3, 14, 14, 5, 33}, 0, 0);
    EXPECT_EQ(m->Label13.caption(), clock) << option;
  }
}

TEST_F(ClockTest, AfterContestModeLeavesTheEntryLineAlone) {
  app->st.LogLoaded = 1;
  m->AfterTest.setValue(1);
  m->UTCTime.setText("1111");
  tick({2026, 3, 14, 14, 5, 0}, 0, 0);
  EXPECT_EQ(m->Label13.caption(), "14:05");
  EXPECT_EQ(m->UTCTime.text(), "1111");
}

TEST_F(ClockTest, TimeFieldsOfContest210FreezeOnceACallIsTyped) {
  app->st.ContestNumber = "210";
  tick({2026, 3, 14, 14, 5, 0}, 0, 0);
  EXPECT_EQ(m->CN62.text(), "1405");
  EXPECT_EQ(m->GSquare.text(), "1405");
  m->CallSign.setText("K1ABC");
  tick({2026, 3, 14, 14, 6, 0}, 0, 0);
  EXPECT_EQ(m->UTCTime.text(), "1406");
  EXPECT_EQ(m->CN62.text(), "1405");
  EXPECT_EQ(m->GSquare.text(), "1405");
}

TEST_F(ClockTest, RefreshRequestIsTakenOnce) {
  app->st.WorkFields[13] = "Refresh";
  tick({2026, 3, 14, 14, 5, 0}, 0, 0);
  EXPECT_EQ(app->st.WorkFields[13], "");
}

TEST_F(ClockTest, FormatBoxStoresTheAnswerCapitalised) {
  fp.dialogs.inputAnswers = {std::string("minutes"), std::nullopt, std::string("  ")};
  m->Label13_DblClick();
  EXPECT_EQ(app->st.ControlOptions[44], "Minutes");
  m->Label13_DblClick();
  EXPECT_EQ(app->st.ControlOptions[44], "Seconds");
  m->Label13_DblClick();
  EXPECT_EQ(app->st.ControlOptions[44], "Seconds");
  EXPECT_EQ(fp.dialogs.inputs.at(0).title, "Change UTC display");
}

// A QSO line with its date in columns 11-18 and its time in 21-24.
std::string qso(const std::string& date, const std::string& time) {
  return "20m   CW  " + date + "  " + time + "  K1ABC";
}

TEST(OperatingTime, AddsOnlyGapsOfZeroToTwentyNineMinutes) {
  const std::vector<std::string> head = {"2026 Test", "03/14/26       W1AW           01"};
  struct Case {
    std::vector<std::string> times;
    long minutes;
  } cases[] = {
      {{"1200", "1210", "1250", "1255"}, 15},
      {{"1200"}, 0},
      {{"1200", "1229", "1259"}, 29 + 0},
      {{"1200", "1210", "1205", "1215"}, 10 + 10},  // a later line with an earlier time adds nothing
  };
  for (const auto& c : cases) {
    auto lines = head;
    for (const auto& t : c.times) lines.push_back(qso("03/14/26", t));
    EXPECT_EQ(shell::operatingMinutes(lines, "MMDDYY"), c.minutes);
  }
  // Across midnight, day first.
  auto lines = head;
  lines.push_back(qso("14/03/26", "2355"));
  lines.push_back(qso("15/03/26", "0005"));
  EXPECT_EQ(shell::operatingMinutes(lines, "DDMMYY"), 10);
  // An unreadable line stops the count.
  lines.push_back("garbage");
  EXPECT_EQ(shell::operatingMinutes(lines, "DDMMYY"), std::nullopt);
  EXPECT_EQ(shell::operatingHoursText(150), "2.50 hours.");
}

TEST_F(ClockTest, CountHoursShowsTheOperatingTimeOfTheLogFile) {
  app->st.ContestNumber = "01";
  app->st.StationSetup[22] = "MMDDYY";
  app->st.LogFileName = "test.log";
  files::writeLinesAtomic(dir / "test.log", {"2026 Test", "03/14/26       W1AW           01", qso("03/14/26", "1200"),
                                             qso("03/14/26", "1210"), qso("03/14/26", "1250"),
                                             qso("03/14/26", "1255")});
  m->mCount_Click();
  EXPECT_TRUE(m->List1.visible());
  EXPECT_EQ(m->List1.items(), (std::vector<std::string>{"", "Operating time:", "", "0.25 hours.", "",
                                                        "Use <Esc> or click..."}));
  EXPECT_EQ(m->List1.top(), 1200);
  EXPECT_EQ(m->List1.foreColor(), plat::colour::red);
}

TEST_F(ClockTest, CountHoursDoesNothingForTheNonContestLog) {
  app->st.ContestNumber = "09";
  m->List1.setVisible(false);
  m->mCount_Click();
  EXPECT_FALSE(m->List1.visible());
}

}  // namespace
}  // namespace tov::testing
