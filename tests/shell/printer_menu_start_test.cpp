// The "Printer" menu follows the printer switch at every point the operator
// meets it: at the program's start, after a click of the switch and after a
// log is opened from the log-file list, so opening a log never greys a menu
// that was open before it (or opens one that was greyed).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logger/mainform/mainform.h"
#include "logger/shell/exit.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

TEST(PrinterMenu, FollowsTheSwitchAtTheStartAndThroughAReopen) {
  InMemoryLogger lg;
  // A new logging folder: the switch reads "Printer off" and the menu is
  // greyed until the switch is ticked.
  EXPECT_EQ(lg.app->main().PrinterSw.caption(), "Printer off");
  EXPECT_FALSE(lg.app->main().mPrinter.enabled());
  {
    QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, "15", kOwnW));
    const std::vector<TypedQso> typed = typeLog(t, {{"20", "CW", "DL2XYZ", {{Meaning::CqZone, "14"}, {Meaning::Zone, "14"}}}});
    ASSERT_FALSE(typed.at(0).line.empty()) << typed.at(0).shown;
  }
  EXPECT_FALSE(lg.app->main().mPrinter.enabled());

  for (const bool on : {true, false, false}) {
    SCOPED_TRACE(on ? "switch ticked" : "switch off");
    MainForm& before = lg.app->main();
    if ((before.PrinterSw.value() == 1) != on) before.PrinterSw.click();
    EXPECT_EQ(before.mPrinter.enabled(), on);
    // The program left and started again: the switch and the menu as left.
    const std::string logName = lg.app->st.LogFileName;
    lg.app->mod<shell::Exit>().run();
    lg.app.reset();
    lg.app = std::make_unique<App>(lg.fp.platform, lg.dir);
    EXPECT_EQ(lg.app->main().PrinterSw.value() == 1, on);
    EXPECT_EQ(lg.app->main().mPrinter.enabled(), on);
    // The log opened from the log-file list.
    lg.app->st.LogFileName = logName;
    reopenAfterRestart(lg, kOwnW);
    MainForm& after = lg.app->main();
    ASSERT_EQ(lg.app->st.ContestNumber, "15");
    ASSERT_EQ(lg.app->st.LastLogLine, 3);
    EXPECT_EQ(after.PrinterSw.value() == 1, on);
    EXPECT_EQ(after.mPrinter.enabled(), on);
    EXPECT_EQ(after.mPDX.enabled(), on);
  }
}

}  // namespace
}  // namespace tov::testing
