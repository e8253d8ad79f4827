// The main window's function keys, Esc and the CW switch.
#include <gtest/gtest.h>

#include <sys/ioctl.h>

#include "keyers/fake_devices.h"
#include "keyers/keyer_fixture.h"
#include "logger/core/state.h"
#include "logger/keyers/cw_forms.h"
#include "logger/keyers/function_keys.h"
#include "logger/keyers/keyer_forms.h"
#include "platform/linux/linux.h"
#include "platform/services.h"

namespace tov::testing {
namespace {

using Writes = std::vector<std::pair<int, int>>;

// Keys with the WinKeyer as the sender: what a key sends is on the wire.
class FunctionKeyTest : public KeyerTest {
 protected:
  void SetUp() override {
    KeyerTest::SetUp();
    fp.serial.available.insert(6);
    app->st.ControlOptions[kOptWinKeyerPort] = "6";
    useKeyerFile("k.kyr", keyerItems(22, 7));
    cw();
    k->CwPttOn = 0;
    app->st.ControlOptions[1] = "CW";
    wire().clear();
  }
  std::string& wire() { return fp.serial.ports[6].written; }
  // The text of the last message handed to the WinKeyer.
  std::string sent() {
    const std::string head("\x00\x00\x04\x00 ", 5);
    auto at = wire().rfind(head);
    return at == std::string::npos ? "<nothing>" : wire().substr(at + head.size());
  }
  void press(int code, int shift = 0) { m->Form_KeyDown(code, shift); }
};

TEST_F(FunctionKeyTest, ModifiersDoNotChangeTheKeyAndTheCodeStays) {
  k->CwMessageF2 = "TU";
  for (int shift : {0, 1, 2, 4}) {
    wire().clear();
    int code = plat::key::F1 + 1;
    m->Form_KeyDown(code, shift);
    EXPECT_EQ(code, plat::key::F1 + 1);
    EXPECT_EQ(sent(), "TU") << shift;
  }
  EXPECT_EQ(k->Transmitting, -1);
  auto* tx = app->formIfLoaded<frmTX>();
  EXPECT_TRUE(!tx || !tx->shown());  // the WinKeyer needs no transmit window
}

TEST_F(FunctionKeyTest, WithTheCwKeyerOffOnlyEscActs) {
  app->st.ControlOptions[1] = "no CW";
  m->CallSign.setText("W1AW");
  for (int code = plat::key::F1; code <= plat::key::F1 + 7; ++code) press(code);
  press(plat::key::Control);
  EXPECT_TRUE(wire().empty());
  EXPECT_EQ(app->formIfLoaded<frmCWTX>(), nullptr);
  press(plat::key::Escape);  // the label step of the run ends there with the WinKeyer
  press(plat::key::Escape);
  EXPECT_EQ(m->CallSign.text(), "");
}

TEST_F(FunctionKeyTest, CallMessagesAndStoredTexts) {
  m->CallSign.setText("w1aw");
  // Exactly "<CALL>": the keyboard window with the call, nothing sent.
  k->CwMessageF1 = "<CALL>";
  press(plat::key::F1);
  auto* w = app->formIfLoaded<frmCWTX>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Label2.caption(), "W1AW ");
  EXPECT_EQ(w->Label3.caption(), "w/VOX");
  EXPECT_EQ(k->CwMessageKey, "<F8>");
  EXPECT_TRUE(wire().empty());
  EXPECT_EQ(app->st.Call.LastCall, "w1aw");
  w->hide();
  // The token in lower case is a macro like any other.
  k->CwMessageF1 = "<call>";
  press(plat::key::F1);
  EXPECT_EQ(sent(), "W1AW");
  // F4 to F7 go as stored.
  k->CwMessageF4 = "<CALL> TU";
  k->Transmitting = 0;
  press(plat::key::F1 + 3);
  EXPECT_EQ(sent(), "<CALL> TU");
  EXPECT_EQ(k->Transmitting, 0);
}

TEST_F(FunctionKeyTest, CtrlAndF8OpenTheKeyboardWindowWithoutPttOnTheWinKeyer) {
  k->CwPttOn = 1;
  fp.ports.writes.clear();
  for (int code : {plat::key::Control, plat::key::F1 + 7}) {
    m->Timer1.setEnabled(true);
    press(code);
    auto* w = app->formIfLoaded<frmCWTX>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->shown());
    EXPECT_EQ(w->Label3.caption(), "w/VOX");
    EXPECT_EQ(k->CwMessageKey, "<F8>");
    EXPECT_FALSE(m->Timer1.enabled());
    w->hide();
  }
  EXPECT_TRUE(fp.ports.writes.empty());
  EXPECT_TRUE(wire().empty());
}

TEST_F(FunctionKeyTest, FirstEscWithTheWinKeyerOnlyRestoresTheLabel) {
  m->CallSign.setText("W1AW");
  m->Timer1.setEnabled(false);
  k->TuneKeyed = -1;
  press(plat::key::Escape);
  EXPECT_EQ(m->CallLabel.caption(), "K9XYZ");
  EXPECT_EQ(m->CallLabel.backColor(), plat::colour::yellow);
  EXPECT_EQ(m->CallSign.text(), "W1AW");
  EXPECT_FALSE(m->Timer1.enabled());
  EXPECT_EQ(k->TuneKeyed, -1);
  press(plat::key::Escape);
  EXPECT_EQ(m->CallSign.text(), "");
  EXPECT_TRUE(m->Timer1.enabled());
}

TEST_F(FunctionKeyTest, AfterAMessageTheFirstEscKeepsTheCall) {
  press(plat::key::Escape);  // the label step of the run
  k->CwMessageF1 = "TEST";
  m->CallSign.setText("W1AW");
  press(plat::key::F1);
  press(plat::key::Escape);
  EXPECT_EQ(m->CallSign.text(), "W1AW");
  press(plat::key::Escape);
  EXPECT_EQ(m->CallSign.text(), "");
  m->CallSign.setText("W1AW");
  press(plat::key::F1 + 3);
  press(plat::key::Escape);
  EXPECT_EQ(m->CallSign.text(), "");
}

// Keys on the keying port of COM2.
class PortKeyTest : public KeyerTest {
 protected:
  void SetUp() override {
    KeyerTest::SetUp();
    auto items = keyerItems(22, 2);
    items[11] = "1";
    useKeyerFile("k.kyr", items);
    m->cmdCW.setValue(1);
    cw();
    fp.ports.writes.clear();
  }
};

TEST_F(PortKeyTest, FirstEscPutsTheLinesToRest) {
  k->pttOn();
  k->TuneKeyed = -1;
  int esc = plat::key::Escape;
  m->Form_KeyDown(esc, 0);
  EXPECT_EQ(m->CallLabel.caption(), "K9XYZ");
  EXPECT_EQ(k->TuneKeyed, 0);
  EXPECT_EQ(fp.ports.writes, (Writes{{764, 1}, {764, 0}}));
  EXPECT_EQ(k->PortByte, 0);
}

// A failure inside a key takes the transmitter off the air before the
// operator is told: here a voice call that needs more sound files than the
// speller takes, after the message has raised PTT.
TEST_F(PortKeyTest, TheErrorTrapReleasesTheLines) {
  app->st.ControlOptions[3] = "DVK";
  k->SendCallInVoice = 1;
  k->VoicePttOn = 1;
  k->PttByte = 1;
  m->CallSign.setText("ABCDEFGHIJKLMNOP");
  m->Timer1.setEnabled(false);
  int f9 = plat::key::F1 + 8;
  m->Form_KeyDown(f9, 0);
  EXPECT_EQ(fp.ports.writes, (Writes{{764, 1}, {764, 0}}));
  EXPECT_EQ(k->Transmitting, 0);
  EXPECT_TRUE(m->Timer1.enabled());
  EXPECT_FALSE(app->form<frmTX>().shown());
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Click OK and continue");
  EXPECT_EQ(fp.dialogs.boxes[0].text, "There is some error in the sequence\r\nor the message you are trying to send.");
  EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::Exclamation);
}

// A keying port that cannot be written (an adapter unplugged): every Esc
// still restarts the clock and clears the entry line, and the failure is
// told once, until the port has keyed again.
TEST_F(PortKeyTest, EscClearsTheLineAtEveryPressWhileTheReleaseFails) {
  struct Failing : keyers::Keyers {
    using Keyers::Keyers;
    void ReleaseKeyingLines() override { throw plat::RuntimeError(53, "/dev/ttyS1: No such file or directory"); }
  };
  k = &app->install<keyers::Keyers>(std::make_unique<Failing>(*app));
  auto escOn = [&](const std::string& call) {
    SCOPED_TRACE(call);
    m->CallSign.setText(call);
    m->Exchange.setText("599 05");
    m->Timer1.setEnabled(false);
    int esc = plat::key::Escape;
    m->Form_KeyDown(esc, 0);
    EXPECT_EQ(m->CallSign.text(), "");
    EXPECT_EQ(m->Exchange.text(), "");
    EXPECT_TRUE(m->Timer1.enabled());
  };
  for (const char* call : {"W1AW", "K1ABC", "DL1XYZ"}) escOn(call);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Click OK and continue");
  // A keying that goes through on the port ends the silence.
  k->pttOn();
  escOn("W9XYZ");
  escOn("N0CALL");
  EXPECT_EQ(fp.dialogs.boxes.size(), 2u);
  // Another port's failure is its own.
  app->st.KeyPortAddress = 1020;
  escOn("VE3ABC");
  EXPECT_EQ(fp.dialogs.boxes.size(), 3u);
}

// The keying port's device through the Linux port I/O: a line change that
// fails (an adapter unplugged) ends the message with one box, and the next
// message keys again on the device opened afresh; a device that stays away is
// told once until the port keys again.
TEST_F(PortKeyTest, AFailingAdapterIsToldOnceAndKeysAgainWhenItIsBack) {
  FakeDevices dev;
  plat::os::DevPortIO io(fp.settings, &dev);
  fp.ports.through = &io;
  k->InitMorseTable();
  k->CwMessageF4 = "E";
  auto f4 = [&](size_t boxes, const Writes& writes) {
    fp.ports.writes.clear();
    int key = plat::key::F1 + 3;
    m->Form_KeyDown(key, 0);
    EXPECT_EQ(fp.dialogs.boxes.size(), boxes);
    EXPECT_EQ(fp.ports.writes, writes);
    EXPECT_FALSE(app->form<frmTX>().shown());
  };
  const Writes keyed = {{764, 1}, {764, 3}, {764, 1}, {764, 0}};  // PTT, the dot, the release
  dev.lineFailures = 1;
  {
    SCOPED_TRACE("fails once");
    f4(1, {{764, 0}, {764, 0}});  // PTT refused: the releases go to the device opened again
  }
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Click OK and continue");
  // The box names the device that failed.
  EXPECT_NE(fp.dialogs.boxes[0].text.find("\r\n\r\n/dev/ttyS1: "), std::string::npos) << fp.dialogs.boxes[0].text;
  dev.log.resize(4);
  EXPECT_EQ(dev.log, (std::vector<std::string>{"open serial /dev/ttyS1",
                                               "/dev/ttyS1 set " + std::to_string(TIOCM_DTR) + " clear " +
                                                   std::to_string(TIOCM_RTS) + " failed",
                                               "/dev/ttyS1 close", "open serial /dev/ttyS1"}));
  EXPECT_FALSE(cw().Comm1.portOpen());  // the serial control's handle of the device went too
  {
    SCOPED_TRACE("keys again");
    f4(1, keyed);
  }
  dev.present.erase("/dev/ttyS1");
  dev.lineFailures = 1;
  {
    SCOPED_TRACE("gone");
    f4(2, {});
  }
  {
    SCOPED_TRACE("still gone");
    f4(2, {});
  }
  dev.present.insert("/dev/ttyS1");
  {
    SCOPED_TRACE("plugged back");
    f4(2, keyed);
  }
  fp.ports.through = nullptr;
}

TEST_F(PortKeyTest, KeyboardWindowRaisesPtt) {
  int f8 = plat::key::F1 + 7;
  m->Form_KeyDown(f8, 0);
  EXPECT_EQ(app->form<frmCWTX>().Label3.caption(), "w/PTT");
  EXPECT_EQ(fp.ports.writes, (Writes{{764, 1}}));
  app->form<frmCWTX>().hide();
}

TEST_F(PortKeyTest, CwSwitch) {
  m->mColor.setChecked(true);
  m->cmdCW.setValue(0);
  EXPECT_EQ(app->st.ControlOptions[1], "no CW");
  EXPECT_EQ(m->cmdCW.caption(), "CW off");
  EXPECT_FALSE(m->mCWSet.enabled());
  EXPECT_TRUE(cw().Comm1.portOpen());  // switching off leaves the port open
  m->cmdCW.setValue(1);
  EXPECT_EQ(app->st.ControlOptions[1], "CW");
  EXPECT_EQ(m->cmdCW.caption(), "CW On");
  EXPECT_EQ(m->cmdCW.foreColor(), 0u);
  EXPECT_TRUE(m->mCWSet.enabled());
  m->mColor.setChecked(false);
  m->cmdCW.setValue(0);
  m->cmdCW.setValue(1);
  EXPECT_EQ(m->cmdCW.foreColor(), 255u);
  m->Timer7.setEnabled(true);
  m->Timer7_Timer();
  EXPECT_FALSE(m->cmdCW.ticked());
  EXPECT_FALSE(m->Timer7.enabled());
}

}  // namespace
}  // namespace tov::testing
