// TOV_TIME: the hour shift of a log's QSO lines, its ".BAK" copy and the
// offset box, on the fakes with fixture logs in a temporary logging folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/fake.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "support/other_writer.h"
#include "utilities/tov_time.h"

namespace fs = std::filesystem;
using namespace tov;
using namespace tov::tovtime;

namespace {

// A QSO line: the date at 11-20 and the time HHMM at 21-24.
std::string qso(const std::string& date, const std::string& hhmm, const std::string& call = "K1ABC") {
  // The padding to 10 columns puts a ten-character date at 11 and the time at 21. A time shorter
  // than four characters pulls the rest of the line to the left.
  return text::padRight(" 20M  CW", 10) + date + hhmm + "  " + text::padRight(call, 12) + " 599 001";
}

// The tests compare the log and its copy with "before", the exact lines that start() wrote.
struct TovTimeTest : ::testing::Test {
  fs::path dir;
  plat::fake::FakePlatform fp;
  std::unique_ptr<TovTime> prog;
  std::vector<std::string> before;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tovtime_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    prog.reset();
    fs::remove_all(dir);
  }
  frmUTC& start(const std::vector<std::string>& qsos, const std::string& name = "test.log") {
    // Two heading lines come first, so the first QSO has index 2 in the file and in the window.
    before = {"TEST CONTEST", "2026-12-15       N0CALL          01"};
    before.insert(before.end(), qsos.begin(), qsos.end());
    EXPECT_TRUE(files::writeLinesAtomic(dir / name, before));
    prog = std::make_unique<TovTime>(fp.platform, dir);
    prog->start();
    auto& w = prog->main;
    w.File1.refresh();
    for (int i = 0; i < w.File1.listCount(); ++i)
      if (w.File1.list(i) == name) w.File1.setListIndex(i);
    return w;
  }
  void offset(frmUTC& w, const std::string& t) {
    w.Text1.setText(t);
    w.keyPress(w.Text1, plat::key::Return);
  }
  std::vector<std::string> logLines() { return files::readLines(dir / "test.log"); }
};

// The hour wraps within the day and the minutes stay: 22 plus 3 is 25, giving 01, and 02 minus 5
// is -3, giving 21. The date is kept even when the shift passes midnight, and 24 either way
// changes nothing.
TEST(TovTimeShift, HourCases) {
  struct Case {
    std::string hhmm;
    int offset;
    std::string want;
  } cases[] = {{"2230", 3, "0130"}, {"0210", -5, "2110"}, {"2359", 1, "0059"}, {"0000", -24, "0000"},
               {"1015", 24, "1015"}, {"0959", 1, "1059"}};
  for (const auto& c : cases) {
    std::string out = shiftLine(qso("2026-12-15", c.hhmm), c.offset);
    EXPECT_EQ(text::mid(out, 21, 4), c.want) << c.hhmm << " " << c.offset;
    EXPECT_EQ(text::mid(out, 11, 10), "2026-12-15");
  }
  // Lines without an hour "00" to "23" in columns 21-22 stay as they are.
  for (std::string l : {std::string("short line"), qso("2026-12-15", "  30"), qso("2026-12-15", "2530"),
                        qso("2026-12-15", "1")})
    EXPECT_EQ(shiftLine(l, 3), l);
}

TEST(TovTimeShift, OffsetTexts) {
  EXPECT_EQ(parseOffset("3"), 3);
  EXPECT_EQ(parseOffset("+3"), 3);
  EXPECT_EQ(parseOffset(" -24 "), -24);
  EXPECT_EQ(parseOffset("0"), 0);
  // Zero is a valid offset, so refused text gives an empty result and not 0. Whole numbers from
  // -24 to 24 pass, with blanks around them or a plus sign; a sign alone does not.
  for (const char* bad : {"", "abc", "2.5", "+25", "-25", "3x", "+"}) EXPECT_FALSE(parseOffset(bad)) << bad;
}

TEST_F(TovTimeTest, ShiftWritesBakAndLog) {
  // Two blanks replace the first two characters, so the date and time keep their columns. The
  // leading blanks and the commas must come through reading and writing unchanged.
  std::string commas = "  " + qso("2026-12-15", "2230").substr(2) + ",a,b";
  auto& w = start({qso("2026-12-15", "2230"), commas, qso("2026-12-16", "0210")});
  EXPECT_EQ(w.caption(), "Tov Time    v3.2");
  EXPECT_EQ(w.Label2.caption(), "LOG filename = test.log");
  EXPECT_EQ(w.LogWindow.listCount(), 5);
  // The window shows the second heading line as blank, but the file keeps it, as the check of
  // after[1] shows.
  EXPECT_EQ(w.LogWindow.list(1), "");
  EXPECT_FALSE(w.Label7.enabled());
  offset(w, "+3");
  EXPECT_TRUE(w.Label7.enabled());
  w.Label7.click();
  EXPECT_EQ(files::readLines(dir / "test.BAK"), before);
  auto after = logLines();
  ASSERT_EQ(after.size(), 5u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], qso("2026-12-15", "0130"));
  EXPECT_EQ(after[3], "  " + qso("2026-12-15", "0130").substr(2) + ",a,b");
  EXPECT_EQ(after[4], qso("2026-12-16", "0510"));
  // A finished shift disables the button, so another click cannot add the same hours again until
  // an offset is entered.
  EXPECT_FALSE(w.Label7.enabled());
  EXPECT_EQ(w.drawing().lines(), std::vector<std::string>{"     3  hour(s) being added to times in test.log"});
  EXPECT_EQ(w.LogWindow.list(2), after[2]);
  // A second shift: the copy holds the lines as they were before it.
  offset(w, "-5");
  w.Label7.click();
  EXPECT_EQ(files::readLines(dir / "test.BAK"), after);
  // 01 minus 5 is -4, which wraps to 20.
  EXPECT_EQ(logLines()[2], qso("2026-12-15", "2030"));
  // The message gives the offset without its sign, as the words tell the direction, and it
  // replaces the earlier one.
  EXPECT_EQ(w.drawing().lines(), std::vector<std::string>{"     5  hour(s) being subtracted from times in test.log"});
}

TEST_F(TovTimeTest, NothingWithoutLogOrOffset) {
  prog = std::make_unique<TovTime>(fp.platform, dir);
  prog->start();
  auto& w = prog->main;
  offset(w, "3");
  w.Label7.click();  // no log chosen
  EXPECT_TRUE(fs::is_empty(dir));
  // start() would build the new program before the assignment destroys the old one; the reset
  // keeps the two from living at once.
  prog.reset();
  auto& v = start({qso("2026-12-15", "1200")});
  offset(v, "0");
  EXPECT_FALSE(v.Label7.enabled());
  offset(v, "2");
  offset(v, "0");
  EXPECT_TRUE(v.Label7.enabled());  // 0 does not disable it
  v.Label7.click();
  // The button is still enabled from the 2, but a click with offset 0 writes neither the copy nor
  // the log.
  EXPECT_FALSE(fs::exists(dir / "test.BAK"));
  EXPECT_EQ(logLines(), before);
}

TEST_F(TovTimeTest, BadOffsetRefused) {
  auto& w = start({qso("2026-12-15", "1200")});
  offset(w, "4");
  for (const char* bad : {"abc", "+25"}) {
    offset(w, bad);
    // A refused text puts the last good offset back into the box and leaves HourOffset alone, with
    // one beep for each refusal.
    EXPECT_EQ(w.Text1.text(), "4");
    EXPECT_EQ(w.HourOffset, 4);
  }
  EXPECT_EQ(fp.dialogs.beeps, 2);
  EXPECT_TRUE(w.Label7.enabled());
}

TEST_F(TovTimeTest, UnwritableBakLeavesLog) {
  auto& w = start({qso("2026-12-15", "1200")});
  // A folder of that name blocks the copy whatever rights the test runs with. The log must stay
  // untouched when its copy cannot be written.
  fs::create_directory(dir / "test.BAK");
  offset(w, "1");
  w.Label7.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("test.BAK"), std::string::npos);
  EXPECT_EQ(logLines(), before);
}

TEST_F(TovTimeTest, ALogTheLoggerWroteToSinceItWasReadIsNotShiftedFromTheOldLines) {
  auto& w = start({qso("2026-12-15", "1200")});
  // The logger saves a QSO into the log while it is shown here.
  const std::string saved = qso("2026-12-15", "1210", "W9NEW");
  // The append comes after start() has read the log, so the lines held in the window are out of
  // date at the click.
  ASSERT_TRUE(tov::testing::appendFromAnotherProcess(dir / "test.log", saved));
  std::vector<std::string> now = before;
  now.push_back(saved);
  offset(w, "2");
  w.Label7.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("test.log was changed on disk"), std::string::npos);
  EXPECT_EQ(logLines(), now);
  EXPECT_FALSE(fs::exists(dir / "test.BAK"));
  // The window holds the file as it is now: the next click shifts all of it.
  EXPECT_EQ(w.ShiftLines, now);
  // The offset of 2 outlives the refused shift, so this click needs no new entry. The copy then
  // includes the added QSO, whose 1210 becomes 1410.
  w.Label7.click();
  EXPECT_EQ(files::readLines(dir / "test.BAK"), now);
  EXPECT_EQ(logLines()[3], qso("2026-12-15", "1410", "W9NEW"));
}

TEST_F(TovTimeTest, ExitAndAbout) {
  auto& w = start({});
  w.mAbout.click();
  EXPECT_TRUE(prog->about.shown());
  // A result of 0 from rfind means that the caption begins with this text; more may follow it.
  EXPECT_EQ(prog->about.caption().rfind("Tov Time  v3.2", 0), 0u);
  EXPECT_NE(prog->about.lblAbout.caption().find("\nTov Time\n\n   Forgot to set"), std::string::npos);
  prog->about.cmdAbout.click();
  w.Image1.click();
  EXPECT_TRUE(fp.system.ended);
}

}  // namespace
