// The keyer at the logger's start: the keyer file loaded, the keying port
// claimed with its lines at rest when the options switch the CW keyer on, and
// the WinKeyer opened.
#include <gtest/gtest.h>

#include "keyers/fake_devices.h"
#include "logger/core/state.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/linux/linux.h"
#include "platform/services.h"
#include "support/logger_test.h"

namespace tov::testing {
namespace {

class KeyerStartTest : public LoggerTest {
 protected:
  void start(const std::vector<std::string>& options, int port) {
    ASSERT_TRUE(files::writeLinesAtomic(dir / "Tovrik_Control.Ini", options));
    ASSERT_TRUE(files::writeLinesAtomic(dir / "key_DEFA.ULT", {"\"k.kyr\""}));
    std::vector<std::string> items = {"\"A\"", "\"B\"", "\"C\"", "\"D\"", "\"E\"", "\"F\"", "\"G\"", "20", "1",
                                      "1000", std::to_string(port), "0"};
    items.resize(22, "0");
    ASSERT_TRUE(files::writeLinesAtomic(dir / "k.kyr", items));
    app->main();
  }
};

TEST_F(KeyerStartTest, TheCWKeyerOnClaimsTheComPortAtRest) {
  start({"[Use CW mode]", "CW"}, 2);
  EXPECT_TRUE(app->main().cmdCW.ticked());
  EXPECT_TRUE(fp.serial.ports[2].open);
  EXPECT_EQ(app->st.KeyPortAddress, 764);
  ASSERT_FALSE(fp.ports.writes.empty());
  EXPECT_EQ(fp.ports.writes.back(), (std::pair<int, int>{764, 0}));
  EXPECT_EQ(app->form<CWSetup>().Label16.caption(), "COM2");
}

TEST_F(KeyerStartTest, TheCWKeyerOffClaimsNothingButTheWinKeyerOpens) {
  start({}, 2);
  EXPECT_FALSE(fp.serial.ports[2].open);
  EXPECT_TRUE(fp.ports.writes.empty());

  freshLogger();
  fp.serial.available.insert(6);
  start({"[K1EL USB on COM port]", "6"}, 7);
  EXPECT_EQ(fp.serial.ports[6].written.size(), 36u);
  EXPECT_EQ(app->mod<keyers::Keyers>().WinKeyerOpen, -1);
}

// The CW keyer switched on by the options file with its COM port's device
// missing: the first F1 tells the failure, as it does after the switch is
// clicked on, whether the keyer file exists or a first start makes it.
TEST_F(KeyerStartTest, AMissingDeviceIsToldAtTheFirstF1) {
  for (bool keyerFile : {true, false}) {
    SCOPED_TRACE(keyerFile ? "keyer file" : "first start");
    freshLogger();
    FakeDevices dev;
    dev.present.clear();
    plat::os::DevPortIO io(fp.settings, &dev);
    fp.ports.through = &io;
    fp.serial.available.clear();
    if (keyerFile) {
      start({"[Use CW mode]", "CW"}, 2);
    } else {
      ASSERT_TRUE(files::writeLinesAtomic(dir / "Tovrik_Control.Ini", {"[Use CW mode]", "CW"}));
      app->main();
    }
    ASSERT_TRUE(app->main().cmdCW.ticked());
    fp.dialogs.boxes.clear();
    app->mod<keyers::Keyers>().CwMessageF1 = "TEST";
    int f1 = plat::key::F1;
    app->main().Form_KeyDown(f1, 0);
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(fp.dialogs.boxes[0].title, " Click OK and continue");
    EXPECT_NE(fp.dialogs.boxes[0].text.find("/dev/ttyS"), std::string::npos) << fp.dialogs.boxes[0].text;
    fp.ports.through = nullptr;
  }
}

}  // namespace
}  // namespace tov::testing
