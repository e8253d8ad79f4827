// Keys typed while the program handles an earlier key of their window wait
// for that handling and then come in the order typed, to the control that
// has the focus by then; a key for another window goes through at once.
#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake.h"
#include "platform/fake/operator_keys.h"
#include "platform/form.h"

namespace tov::plat {
namespace {

struct Line : Form {
  explicit Line(Platform& p) : Form(p, "Line") {}
  TextBox Call{this, "Call"};
  TextBox Zone{this, "Zone"};
  CommandButton Save{this, "Save"};
  void design() override {
    place(*this, 0, 0, 6000, 3000);
    place(Call, 100, 100, 1500, 300);
    place(Zone, 1700, 100, 600, 300);
    place(Save, 2400, 100, 900, 300);
  }
};

struct Other : Form {
  explicit Other(Platform& p) : Form(p, "Other") {}
  TextBox Box{this, "Box"};
  void design() override {
    place(*this, 0, 0, 3000, 3000);
    place(Box, 100, 100, 1500, 300);
  }
};

struct KeysTypedAhead : ::testing::Test {
  fake::FakePlatform fp;
  fake::OperatorKeys keys;
  Line f{fp};
  std::string saved;
  int yields = 0;
  void SetUp() override {
    f.show();
    // Enter in the call box runs a handler that lets pending events run
    // (the keys typed meanwhile arrive then) before it moves the focus on;
    // Enter on the button saves the line.
    f.Call.KeyPress = [this](int& k) {
      if (k != key::Return) return;
      k = 0;
      fp.platform.doEvents();
      f.Zone.setFocus();
    };
    f.Zone.KeyPress = [this](int& k) {
      if (k != key::Return) return;
      k = 0;
      f.Save.setFocus();
    };
    f.Save.Click = [this] {
      saved += f.Call.text() + "/" + f.Zone.text() + " ";
      f.Call.setText("");
      f.Zone.setText("");
      f.Call.setFocus();
    };
    f.Call.setFocus();
  }
};

TEST_F(KeysTypedAhead, EachKeyReachesTheBoxTheFocusHasMovedToByItsTurn) {
  // Before the keys wait: the zone's digits land in the call box and the
  // Enter among them is handled inside the call's Enter.
  std::string burst = "14\r\rDL1AB\r16\r\r";
  fp.ws.onDoEvents = [&] {
    if (yields++) return;  // the whole rest arrives at the first yield
    keys.type(f, burst);
  };
  keys.type(f, "G3AB\r");
  EXPECT_EQ(saved, "G3AB/14 DL1AB/16 ");
  EXPECT_TRUE(keys.queue.empty());
  EXPECT_EQ(f.activeControl(), &f.Call);
}

TEST_F(KeysTypedAhead, AKeyForAnotherWindowGoesThroughWhileTheLineWaits) {
  Other o(fp);
  o.show();
  std::string seenInOther;
  o.Box.KeyPress = [&](int& k) { seenInOther += static_cast<char>(k); };
  o.Box.setFocus();
  fp.ws.onDoEvents = [&] {
    if (yields++) return;
    keys.type(f, "14");
    keys.type(o, "X");  // goes through at once, while the line is busy
    EXPECT_EQ(seenInOther, "X");
    EXPECT_EQ(f.Call.text(), "G3AB");
    EXPECT_EQ(keys.queue.size(), 4u);  // two presses and two releases wait
  };
  keys.type(f, "G3AB\r");
  EXPECT_EQ(f.Zone.text(), "14");
  EXPECT_EQ(f.Call.text(), "G3AB");
}

TEST_F(KeysTypedAhead, KeysTypedWhileTheKeptOnesAreDeliveredJoinTheEndOfTheLine) {
  int round = 0;
  fp.ws.onDoEvents = [&] {
    // Each yield of a call's Enter brings the next QSO's keys.
    if (++round == 1) keys.type(f, "14\r\rDL1AB\r");
    if (round == 2) keys.type(f, "16\r\rF5XY\r33\r\r");
  };
  keys.type(f, "G3AB\r");
  EXPECT_EQ(saved, "G3AB/14 DL1AB/16 F5XY/33 ");
}

TEST_F(KeysTypedAhead, AHandlerThatThrowsLetsTheKeptKeysGoOn) {
  f.Zone.KeyDown = [](int& k, int) {
    if (k == key::Escape) throw std::runtime_error("boom");
  };
  fp.ws.onDoEvents = [&] {
    if (yields++) return;
    keys.type(f, "1");
    keys.press(f, key::Escape, key::Escape);
    keys.type(f, "4\r\r");
  };
  EXPECT_THROW(keys.type(f, "G3AB\r"), std::runtime_error);
  // The key after the one that failed comes with the next key handled.
  keys.type(f, "");
  keys.press(f, key::Shift);
  EXPECT_EQ(saved, "G3AB/14 ");
}

}  // namespace
}  // namespace tov::plat
