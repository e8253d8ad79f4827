// The UTC offset: its parse into hours and minutes, the clock with its date
// roll-over, and the offset window with its help and its recovery.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "logger/core/app.h"
#include "logger/shell/utcclock.h"
#include "logger/shell/utcfrm.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "support/logger_test.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;
using plat::DateTime;

TEST(UtcOffset, Parse) {
  struct Case {
    const char* text;
    bool ok;
    int hours, minutes;
  };
  const Case cases[] = {
      {"3.5", true, 3, 30},  {"-5.5", true, -5, -30}, {"-.5", true, 0, -30}, {"2.50", true, 2, 0},
      {"3.50", true, 4, 0},  {"5", true, 5, 0},       {"-5", true, -5, 0},   {"", true, 0, 0},
      {"abc", true, 0, 0},   {"5.5", true, 5, 30},    {"2.5", true, 2, 30},  {"99999", false, 0, 0},
  };
  for (const auto& c : cases) {
    int h = 77, m = 77;
    EXPECT_EQ(shell::parseUtcOffset(c.text, h, m), c.ok) << c.text;
    EXPECT_EQ(h, c.hours) << c.text;
    EXPECT_EQ(m, c.minutes) << c.text;
  }
}

TEST(UtcClock, TimeAndDateRollOver) {
  struct Case {
    DateTime local;
    int hours, minutes;
    const char* format;
    const char* clock;
    const char* entry;
    const char* date;
  };
  const Case cases[] = {
      {{2026, 3, 14, 20, 45, 7}, 3, 30, "MMDDYY", "00:15", "0015", "03/15/26"},
      {{2026, 3, 14, 20, 35, 0}, 3, 30, "MMDDYY", "00:05", "0005", "03/15/26"},
      {{2026, 3, 14, 10, 10, 0}, -5, -30, "MMDDYY", "04:40", "0440", "03/14/26"},
      {{2026, 3, 14, 5, 10, 0}, -5, -30, "MMDDYY", "23:40", "2340", "03/13/26"},
      {{2024, 3, 1, 0, 30, 0}, -1, 0, "MMDDYY", "23:30", "2330", "02/29/24"},
      {{2025, 3, 1, 0, 30, 0}, -1, 0, "MMDDYY", "23:30", "2330", "02/28/25"},
      {{2027, 1, 1, 0, 30, 0}, -1, 0, "MMDDYY", "23:30", "2330", "12/31/26"},
      {{2026, 5, 1, 0, 30, 0}, -1, 0, "MMDDYY", "23:30", "2330", "04/30/26"},
      {{2024, 2, 28, 20, 0, 0}, 5, 0, "MMDDYY", "01:00", "0100", "02/29/24"},
      {{2025, 2, 28, 20, 0, 0}, 5, 0, "MMDDYY", "01:00", "0100", "03/01/25"},
      {{2024, 2, 29, 20, 0, 0}, 5, 0, "MMDDYY", "01:00", "0100", "03/01/24"},
      {{2026, 12, 31, 20, 0, 0}, 5, 0, "MMDDYY", "01:00", "0100", "01/01/27"},
      {{2026, 4, 30, 20, 0, 0}, 5, 0, "MMDDYY", "01:00", "0100", "05/01/26"},
      {{2025, 2, 28, 20, 0, 0}, 5, 0, "DDMMYY", "01:00", "0100", "01/03/25"},
      {{2027, 1, 1, 0, 30, 0}, -1, 0, "DDMMYY", "23:30", "2330", "31/12/26"},
      {{2026, 7, 9, 12, 0, 0}, 0, 0, "DDMMYY", "12:00", "1200", "09/07/26"},
      {{2099, 12, 31, 23, 0, 0}, 1, 0, "MMDDYY", "00:00", "0000", "01/01/00"},
  };
  for (const auto& c : cases) {
    auto r = shell::utcReading(c.local, c.hours, c.minutes, c.format, false);
    ASSERT_TRUE(r) << c.date;
    EXPECT_EQ(r->clock, c.clock) << c.date;
    EXPECT_EQ(r->entryTime, c.entry) << c.date;
    EXPECT_EQ(r->date, c.date) << c.clock << " " << c.format;
  }
  EXPECT_FALSE(shell::utcReading({2026, 3, 14, 1, 2, 3}, 0, 0, "mmddyy", false));
  EXPECT_EQ(shell::utcReading({2026, 3, 14, 14, 5, 33}, 0, 0, "MMDDYY", true)->clock, "14:05:33");
  // The clock option: seconds in any case; anything else shows hh:mm.
  EXPECT_TRUE(shell::clockShowsSeconds("SECONDS"));
  EXPECT_TRUE(shell::clockShowsSeconds("Seconds"));
  EXPECT_FALSE(shell::clockShowsSeconds("Minutes"));
  EXPECT_FALSE(shell::clockShowsSeconds(""));
}

class UtcWindowTest : public LoggerTest {};

TEST_F(UtcWindowTest, LoadsTheStoredOffsetAndRunsItsClock) {
  app->st.StationSetup[20] = " 3.5 ";
  app->st.StationSetup[22] = "MMDDYY";
  UTCfrm& u = app->form<UTCfrm>();
  EXPECT_EQ(u.Offset.text(), "3.5");
  EXPECT_EQ(app->st.UTCOffsetHours, 3);
  EXPECT_EQ(app->st.UTCOffsetMinutes, 30);
  EXPECT_EQ(u.left(), (fp.ws.screenWidth() - 3570) / 2);
  EXPECT_FALSE(u.Timer.enabled());

  fp.clock.local = {2026, 3, 14, 20, 45, 7};
  u.show();
  u.Timer.setEnabled(true);
  fp.ws.advance(1000);
  EXPECT_EQ(u.LocalTime.caption(), "20:45:08");
  EXPECT_EQ(u.UTCTime.caption(), "00:15:08");
  EXPECT_EQ(u.UTCDate.caption(), "03/15/26");

  // Every edit parses; leaving the box stores the text.
  u.Offset.setText("-.5");
  EXPECT_EQ(app->st.UTCOffsetHours, 0);
  EXPECT_EQ(app->st.UTCOffsetMinutes, -30);
  EXPECT_EQ(app->st.StationSetup[20], " 3.5 ");
  u.focus(u.Offset);
  u.focus(u.Command1);
  EXPECT_EQ(app->st.StationSetup[20], "-.5");
  u.Command1.click();
  EXPECT_FALSE(u.loaded());
  EXPECT_FALSE(fp.system.ended);
}

TEST_F(UtcWindowTest, Help) {
  UTCfrm& u = app->form<UTCfrm>();
  u.Label3.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, "UTC Time/Date");
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "First, set the pc system clock (local time).\r\nSet it using right mouse on the time on\r\n"
            "the toolbar below, or in the control panel.\r\n\r\nSelect the Date format in the setup screen.\r\n\r\n"
            "Then enter the UTC offset for your QTH. You\r\ncan use half-hour increments (VO1 example).\r\n"
            "The UTC time and date should be correct.");
}

TEST_F(UtcWindowTest, AnOffsetTheClockCannotKeepRunsTheRecovery) {
  struct Case {
    std::optional<std::string> answer;
    std::string stored;
    int hours;
  };
  for (const Case& c : {Case{"-4", "-4", -4}, Case{std::nullopt, "0", 0}, Case{"  ", "0", 0}}) {
    plat::fake::FakePlatform p;
    App a(p.platform, dir);
    a.st.StationSetup[1] = "W1AW";
    a.st.StationSetup[20] = "99999";
    p.dialogs.inputAnswers.push_back(c.answer);
    UTCfrm& u = a.form<UTCfrm>();
    EXPECT_FALSE(u.loaded());
    ASSERT_EQ(p.dialogs.boxes.size(), 1u);
    EXPECT_EQ(p.dialogs.boxes[0].text, "An error occurred...");
    EXPECT_EQ(p.dialogs.boxes[0].title, " Clock Error at [ Form load ]");
    EXPECT_EQ(p.dialogs.boxes[0].icon(), plat::mb::Exclamation);
    ASSERT_EQ(p.dialogs.inputs.size(), 1u);
    EXPECT_EQ(p.dialogs.inputs[0].title, " Computer clock or UTC offset error.");
    EXPECT_EQ(p.dialogs.inputs[0].text,
              "Try entering the UTC offset here.\r\n\r\nTovrik will try to make a new ini file and exit\r\n"
              "the program. Restart it and try again.");
    EXPECT_EQ(a.st.StationSetup[20], c.stored);
    EXPECT_EQ(a.st.UTCOffsetHours, c.hours);
    auto lines = files::readLines(dir / "TName.dat");
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "\"W1AW\"");
    EXPECT_EQ(lines[19], "\"" + c.stored + "\"");
    EXPECT_TRUE(p.system.ended);
  }
}

}  // namespace
}  // namespace tov::testing
