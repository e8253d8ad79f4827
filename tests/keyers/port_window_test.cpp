// The keying-port window: its choices, its OK and its failure path.
#include <gtest/gtest.h>

#include "keyers/keyer_fixture.h"
#include "logger/core/state.h"
#include "platform/services.h"

namespace tov::testing {
namespace {

using Writes = std::vector<std::pair<int, int>>;

class PortWindowTest : public KeyerTest {
 protected:
  void SetUp() override {
    KeyerTest::SetUp();
    fp.serial.available.insert(6);
    cw();
    open();
  }
  // The set-up window's "COM Port": the port closed, the window shown.
  ConfigScrn& open() {
    // The click closes the keying port before it shows the window; what that recorded is cleared
    // so that a test counts only what follows.
    cw().cmdCom.click();
    fp.ports.writes.clear();
    fp.dialogs.boxes.clear();
    return app->form<ConfigScrn>();
  }
  ConfigScrn& w() { return app->form<ConfigScrn>(); }
  // Asks with formIfLoaded, because form, as w() uses it, would load the window again and hide
  // that it had closed.
  bool closed() const { return app->formIfLoaded<ConfigScrn>() == nullptr; }
};

// OK works out the bytes from the swap and PTT: swapped, the key is 1 and PTT is 2, so key down is
// 1 + 2 = 3 and key up keeps PTT at 2. The lines still start at rest, with 0.
TEST_F(PortWindowTest, ComPortWithReverseAndPtt) {
  k->CwPttOn = 1;
  w().ComPort(3).click();
  EXPECT_EQ(app->st.KeyingPort, 3);  // at once, before OK
  w().ComPort(2).click();
  w().SwapCom.click();
  EXPECT_EQ(app->st.ControlOptions[kOptSwapDtrRts], "Swap");
  w().OKButton.click();
  EXPECT_TRUE(closed());
  EXPECT_EQ(k->KeyDownByte, 3);
  EXPECT_EQ(k->KeyUpByte, 2);
  EXPECT_EQ(k->PttByte, 2);
  EXPECT_EQ(app->st.KeyPortAddress, 764);
  EXPECT_EQ(fp.ports.writes, (Writes{{764, 0}, {764, 0}}));
  EXPECT_TRUE(fp.serial.ports[2].open);
  EXPECT_EQ(app->st.ControlOptions[kOptUseOtherPort], "No");
}

TEST_F(PortWindowTest, OtherPortOnUsbOrACard) {
  // A marker: the USB route has no register address, so OK must leave 1020 as it stands. The card
  // at &H2F8 later replaces it with 760 + 4 = 764.
  app->st.KeyPortAddress = 1020;
  w().ComPort(5).click();
  w().otherPortName.setText("6");
  w().otherPortAddress.setText("usb");
  w().otherPortAddress.LostFocus();
  EXPECT_EQ(w().otherPortAddress.text(), "USB");
  EXPECT_EQ(cw().Label16.caption(), "COM6 USB");
  w().OKButton.click();
  EXPECT_TRUE(closed());
  auto& o = app->st.ControlOptions;
  EXPECT_EQ(o[kOptUseOtherPort], "Yes");
  EXPECT_EQ(o[kOptOtherPortAddress], "USB");
  EXPECT_EQ(o[kOptOtherPortIndex], "6");
  EXPECT_TRUE(fp.serial.ports[6].open);
  EXPECT_FALSE(fp.serial.ports[6].dtr);
  EXPECT_FALSE(fp.serial.ports[6].rts);
  EXPECT_TRUE(fp.ports.writes.empty());
  EXPECT_EQ(app->st.KeyPortAddress, 1020);

  open().ComPort(5).click();
  w().otherPortName.setText("2");
  w().otherPortAddress.setText("&H2F8");
  w().OKButton.click();
  EXPECT_EQ(app->st.KeyPortAddress, 764);
  EXPECT_TRUE(fp.serial.ports[2].open);
}

TEST_F(PortWindowTest, PrinterPortAddresses) {
  struct C {
    const char* text;
    bool box;
    int address;
  };
  // The register written is the base + 2: &H378 is 888, giving 890, and &H3BC is 956, giving 958.
  // A blank field falls back to &H378 and so brings the same box.
  for (const C& c : {C{"&H378", true, 890}, C{"&H3BC", false, 958}, C{" ", true, 890}}) {
    SCOPED_TRACE(c.text);
    open().ComPort(6).click();
    w().Addres.setText(c.text);
    w().OKButton.click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(fp.dialogs.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(fp.dialogs.boxes[0].title, " Check the LPT address");
      EXPECT_EQ(fp.dialogs.boxes[0].text.rfind("Laptop PCs or PCI boards can be other addresses\r\ninstead of &H378.", 0),
                0u);
    }
    EXPECT_EQ(app->st.KeyPortAddress, c.address);
    EXPECT_EQ(fp.ports.writes, (Writes{{c.address, 0}}));
    EXPECT_EQ(k->KeyDownByte, 1);
    EXPECT_EQ(k->KeyUpByte, 0);
  }
}

// The close box is refused until OK has been pressed, and a failed OK counts, so the last unload
// succeeds. COM is not a usable address, so OK stops after resting the lines at the old 1020,
// keeps port 5 and leaves the window open.
TEST_F(PortWindowTest, CloseBoxOnlyAfterOkAndAFailedOkKeepsTheWindow) {
  EXPECT_FALSE(w().unload(plat::UnloadMode::CloseBox));
  EXPECT_FALSE(closed());
  app->st.KeyPortAddress = 1020;
  w().ComPort(5).click();
  w().otherPortAddress.setText("COM");
  w().OKButton.click();
  EXPECT_FALSE(closed());
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("COM"), std::string::npos);
  EXPECT_EQ(fp.ports.writes, (Writes{{1020, 0}}));  // the lines to rest, nothing else
  EXPECT_EQ(app->st.KeyingPort, 5);
  EXPECT_TRUE(w().unload(plat::UnloadMode::CloseBox));
}

}  // namespace
}  // namespace tov::testing
