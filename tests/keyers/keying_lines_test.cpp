// The keying lines on the recording fakes, the WinKeyer link and the exit's
// closing bytes.
#include <gtest/gtest.h>

#include "keyers/keyer_fixture.h"
#include "logger/core/state.h"
#include "logger/shell/exit.h"

namespace tov::testing {
namespace {

using Writes = std::vector<std::pair<int, int>>;
using Events = std::vector<std::string>;

// Sets up the interface as the keyer-file load does with the CW switch on.
class LinesTest : public KeyerTest {
 protected:
  // Items 10 and 11 of the keyer file are the port and the PTT flag. The options and the file must
  // stand before cw(), whose load claims the port; clearing the records last leaves a test only
  // its own operations.
  void claim(int port, int ptt, const char* swap, const char* slot19 = "", const char* slot30 = "") {
    freshLogger();
    auto& o = app->st.ControlOptions;
    o[kOptSwapDtrRts] = swap;
    o[kOptOtherPortIndex] = slot19;
    o[kOptOtherPortAddress] = slot30;
    o[kOptLptAddress] = "&H378";
    auto items = keyerItems(22, port);
    items[11] = std::to_string(ptt);
    useKeyerFile("k.kyr", items);
    m->cmdCW.setValue(1);
    cw();
    fp.ports.writes.clear();
    for (auto& [n, p] : fp.serial.ports) p.events.clear();
  }
  // One element: key down, key up.
  void dot() {
    k->keyDown();
    k->keyUp();
  }
};

// COM2 with PTT: 1 is PTT, 3 adds the key, 1 again keeps PTT up between elements, and DoneCW's 0
// drops both.
TEST_F(LinesTest, RegisterRouteByInterface) {
  claim(2, 1, "");
  k->pttOn();
  dot();
  k->DoneCW();
  EXPECT_EQ(fp.ports.writes, (Writes{{764, 1}, {764, 3}, {764, 1}, {764, 0}}));
  EXPECT_EQ(k->PortByte, 0);

  // The swap moves the key from bit value 2 to 1; without PTT, key up is 0.
  claim(1, 0, "Swap");
  dot();
  EXPECT_EQ(fp.ports.writes, (Writes{{1020, 1}, {1020, 0}}));

  claim(6, 0, "");
  dot();
  k->pttOn();  // writes key up on the parallel port
  EXPECT_EQ(fp.ports.writes, (Writes{{890, 1}, {890, 0}, {890, 0}}));
}

// Port 5 with the address USB works the serial control on slot19's port, COM6: RTS carries PTT and
// stays up across both dots, DTR carries the key, and DoneCW lowers both.
TEST_F(LinesTest, SerialControlRouteOnTheOtherUsbPort) {
  fp.serial.available.insert(6);
  claim(5, 1, "", "6", "USB");
  k->pttOn();
  dot();
  dot();
  k->DoneCW();
  EXPECT_EQ(fp.serial.ports[6].events, (Events{"RTS 1", "DTR 1", "DTR 0", "DTR 1", "DTR 0", "RTS 0", "DTR 0"}));
  EXPECT_TRUE(fp.ports.writes.empty());

  // "Swap" is read at every operation.
  app->st.ControlOptions[kOptSwapDtrRts] = "Swap";
  fp.serial.ports[6].events.clear();
  k->pttOn();
  k->keyDown();
  EXPECT_EQ(fp.serial.ports[6].events, (Events{"DTR 1", "RTS 1"}));
}

// Keying and release choose their routes separately: either the Other port or a USB address sends
// DoneCW's release through the serial control, even when the dots went to the register.
TEST_F(LinesTest, DoneCWReleasesThroughTheSerialControlUnlessTheRegisterRouteIsSure) {
  // The Other card at an address: bytes to its register, release by Comm1.
  claim(5, 0, "", "2", "&H2F8");
  dot();
  k->DoneCW();
  EXPECT_EQ(fp.ports.writes, (Writes{{764, 2}, {764, 0}}));
  EXPECT_EQ(fp.serial.ports[2].events, (Events{"RTS 0", "DTR 0"}));

  // "USB" with COM1 chosen: register route, release by Comm1 on COM1.
  claim(1, 0, "", "", "USB");
  dot();
  k->DoneCW();
  EXPECT_EQ(fp.ports.writes, (Writes{{1020, 2}, {1020, 0}}));
  EXPECT_EQ(fp.serial.ports[1].events, (Events{"RTS 0", "DTR 0"}));

  // "usb" in lower case with the Other port: the register route.
  claim(5, 0, "", "6", "usb");
  // The comparison is case-sensitive; the port window capitalizes the text when its field loses
  // focus.
  EXPECT_FALSE(k->serialRoute());
}

TEST_F(LinesTest, NothingIsWrittenToAnAddressNeverSetUp) {
  freshLogger();
  app->st.KeyingPort = 5;
  app->st.ControlOptions[kOptOtherPortAddress] = "&H2F8";
  // Set by hand because no claim has worked it out; the option text alone does not fill in
  // KeyPortAddress, and that holds the writes back.
  k->KeyDownByte = 2;
  dot();
  k->release();
  EXPECT_TRUE(fp.ports.writes.empty());
}

// A single 0 drops PTT along with the key, without waiting for DoneCW.
TEST_F(LinesTest, EscReleasesTheLinesExceptWithTheWinKeyer) {
  claim(2, 1, "");
  k->pttOn();
  int esc = plat::key::Escape;
  m->Form_KeyDown(esc, 0);
  EXPECT_EQ(fp.ports.writes, (Writes{{764, 1}, {764, 0}}));
}

class WinKeyerTest : public KeyerTest {
 protected:
  void SetUp() override {
    KeyerTest::SetUp();
    fp.serial.available.insert(6);
    app->st.ControlOptions[kOptWinKeyerPort] = "6";
  }
  std::string& wire() { return fp.serial.ports[6].written; }
};

// Takes numbers, since a string built from a literal would be cut at its first zero byte, and
// these blocks are full of them.
std::string bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s += static_cast<char>(b);
  return s;
}

TEST_F(WinKeyerTest, TheLoadOpensTheLinkWithItsBytesEvenWithTheSwitchOff) {
  useKeyerFile("k.kyr", keyerItems(22, 7));
  cw();
  EXPECT_EQ(cw().Label16.caption(), "WinKeyer");
  EXPECT_EQ(fp.serial.ports[6].settings, "1200,n,8,1");
  std::string open;
  // Six blocks of six bytes, a command byte and five zeros each, make the 36 bytes checked below.
  for (int v : {0x13, 0x13, 0x13, 0x00, 0x02, 0x04}) open += bytes({v, 0, 0, 0, 0, 0});
  EXPECT_EQ(wire(), open);
  EXPECT_EQ(wire().size(), 36u);
  int blocks = 0;
  for (const auto& e : fp.serial.ports[6].events) blocks += e.rfind("OUT ", 0) == 0;
  EXPECT_EQ(blocks, 6);  // each block written whole
  EXPECT_EQ(k->WinKeyerOpen, -1);
  EXPECT_FALSE(cw().cmdCal.enabled());
  EXPECT_EQ(app->form<ConfigScrn>().K1ELcomPort.text(), "6");

  // With WinKeyerOpen at -1, a second call sends nothing.
  wire().clear();
  k->OpenWinKeyer();
  EXPECT_TRUE(wire().empty());
}

// With CwPttOn set, four more bytes go first: 0x18, 0, 0x01, 0. The bytes 0, 0, 0x04, 0 and a
// space precede the text either way, so CQ takes 11 bytes with PTT and 7 without.
TEST_F(WinKeyerTest, TextsGoOutWithTheirCommandBlocks) {
  useKeyerFile("k.kyr", keyerItems(22, 7));
  cw();
  wire().clear();
  k->CwPttOn = 1;
  k->SendWinKeyer("CQ");
  EXPECT_EQ(wire(), bytes({0x18, 0, 0x01, 0, 0, 0, 0x04, 0, 0x20, 0x43, 0x51}));
  wire().clear();
  k->CwPttOn = 0;
  k->SendWinKeyer("CQ");
  EXPECT_EQ(wire(), bytes({0, 0, 0x04, 0, 0x20, 0x43, 0x51}));
  wire().clear();
  k->SendWinKeyer("A");
  EXPECT_EQ(wire(), bytes({0, 0, 0x04, 0, 0x20, 0x41}));
}

TEST_F(WinKeyerTest, AMissingPortShowsTheBoxAndKeepsTheLinkClosed) {
  // Must come before cw(), since loading that window is what tries the port.
  fp.serial.available.erase(6);
  useKeyerFile("k.kyr", keyerItems(22, 7));
  cw();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  const std::string& t = fp.dialogs.boxes[0].text;
  EXPECT_NE(t.find("COM6"), std::string::npos);
  EXPECT_TRUE(t.ends_with(".  Connect the USB WinKeyer, wait 20-sec. and try again."));
  EXPECT_EQ(k->WinKeyerOpen, 0);
  EXPECT_TRUE(wire().empty());
  k->SendWinKeyer("CQ");  // no failure reported
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
}

TEST_F(WinKeyerTest, ExitClosesTheLink) {
  useKeyerFile("k.kyr", keyerItems(22, 7));
  cw();
  wire().clear();
  app->mod<shell::Exit>().run();
  EXPECT_EQ(wire(), bytes({0, 3}));
  EXPECT_FALSE(fp.serial.ports[6].open);

  // A COM-port keyer gets no closing bytes at exit; its port is only closed.
  freshLogger();
  useKeyerFile("k.kyr", keyerItems(22, 2));
  m->cmdCW.setValue(1);
  cw();
  app->mod<shell::Exit>().run();
  EXPECT_TRUE(fp.serial.ports[2].written.empty());
  EXPECT_FALSE(fp.serial.ports[2].open);
}

}  // namespace
}  // namespace tov::testing
