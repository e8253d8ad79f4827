// A destroyed control never fires on the test window system: neither a timer
// of a destroyed form nor a timer destroyed on its own, and a logger replaced
// by a fresh one on the same fake services runs as the first one did.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "platform/fake/operator_keys.h"
#include "platform/files.h"
#include "platform/form.h"
#include "tests/support/logger_test.h"
#include "tests/support/shown_boxes.h"
#include "tests/support/typed_ahead.h"

namespace tov::testing {
namespace {

struct TickingForm : plat::Form {
  explicit TickingForm(plat::Platform& p) : Form(p, "Ticking") {}
  plat::Timer Tick{this, "Tick"};
  void design() override {
    Tick.setInterval(1000);
    Tick.setEnabled(true);
  }
};

TEST(DestroyedTimers, AFormOrATimerDestroyedNeverFiresAgain) {
  plat::fake::FakePlatform fp;
  TickingForm kept(fp.platform);
  int keptTicks = 0, goneTicks = 0;
  kept.Tick.OnTimer = [&] { ++keptTicks; };
  kept.load();
  auto gone = std::make_unique<TickingForm>(fp.platform);
  gone->Tick.OnTimer = [&] { ++goneTicks; };
  gone->load();
  // A timer of its own on the form that stays, destroyed before the form.
  auto own = std::make_unique<plat::Timer>(&kept, "Own");
  own->OnTimer = [&] { ++goneTicks; };
  own->setInterval(300);
  own->setEnabled(true);

  fp.ws.advance(1000);
  EXPECT_EQ(keptTicks, 1);
  EXPECT_EQ(goneTicks, 4);  // the form's timer once, its own three times
  gone.reset();
  own.reset();
  fp.ws.advance(3000);
  EXPECT_EQ(keptTicks, 4);
  EXPECT_EQ(goneTicks, 4);
  EXPECT_EQ(kept.find("Own"), nullptr);
}

// A log typed, a call corrected in the log editor and the second its closing
// waits, twice: in the first logger and in the fresh one that replaced it.
struct ReplacedLogger : LoggerTest {
  std::vector<std::string> typeAndCorrect() {
    app->installShippedData();
    MainForm& m = app->main();
    EXPECT_TRUE(newAheadLog(*app)) << shownBoxes(fp.dialogs);
    app->st.Bu1FileName = "ahead.BU1";  // the editor's safety copy
    fp.ws.advance(1000);
    m.CallSign.setFocus();
    plat::fake::OperatorKeys keys{fp.ws};
    for (const auto& q : aheadQsos(5)) keys.type(m, q.keys());
    EXPECT_EQ(app->st.LastLogLine, 7) << shownBoxes(fp.dialogs);
    m.ChangeLabel_Click();
    auto& f = app->form<frmChange>();
    f.QChange.setListIndex(1);
    plat::Control& call = f.get("tCall");
    call.setText("DL1XYZ");
    f.keyPress(call, plat::key::Return);
    f.cmdSave_Click();
    f.cmdExit_Click();
    fp.ws.advance(1000);
    return files::readLines(dir / app->st.LogFileName);
  }
};

TEST_F(ReplacedLogger, TheFreshLoggerRunsAsTheFirstDid) {
  const auto first = typeAndCorrect();
  ASSERT_EQ(first.size(), 7u);
  EXPECT_NE(first[3].find("DL1XYZ"), std::string::npos) << first[3];
  freshLogger();
  EXPECT_EQ(typeAndCorrect(), first);
}

}  // namespace
}  // namespace tov::testing
