// The control model's rules that every handler relies on.
#include <gtest/gtest.h>

#include <functional>

#include "platform/fake/fake.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/surface.h"
#include "platform/text.h"

using namespace tov::plat;
namespace plat = tov::plat;

namespace {

struct TestForm : Form {
  explicit TestForm(Platform& p) : Form(p, "TestForm") {}
  TextBox Box{this, "Box"};
  TextBox Other{this, "Other"};
  ComboBox Combo{this, "Combo"};
  ListBox List{this, "List"};
  CheckBox Tick{this, "Tick"};
  OptionButton OptA{this, "OptA"};
  OptionButton OptB{this, "OptB"};
  Label Caption{this, "Caption"};
  CommandButton Ok{this, "Ok"};
  Menu File{this, "mFile"};
  Menu Item0{this, "mItem", &File, 0};
  Menu Item2{this, "mItem", &File, 2};
  plat::Timer Tick1{this, "Timer1"};
  void design() override {
    Box.setText("designed");
    Tick.setValue(1);
    Combo.addItem("CW");
    Combo.addItem("PH");
    Tick1.setInterval(1000);
    Tick1.setEnabled(true);
  }
};

struct ControlModel : ::testing::Test {
  fake::FakePlatform fp;
  TestForm f{fp.platform};
  std::vector<std::string> log;
  void SetUp() override {
    f.Box.Change = [this] { log.push_back("Box_Change " + f.Box.text()); };
    f.Other.Change = [this] { log.push_back("Other_Change " + f.Other.text()); };
    f.Combo.Change = [this] { log.push_back("Combo_Change " + f.Combo.text()); };
    f.Combo.Click = [this] { log.push_back("Combo_Click " + f.Combo.text()); };
    f.List.Click = [this] { log.push_back("List_Click " + std::to_string(f.List.listIndex())); };
    f.Tick.Click = [this] { log.push_back("Tick_Click " + std::to_string(f.Tick.value())); };
    f.OptA.Click = [this] { log.push_back("OptA_Click"); };
    f.OptB.Click = [this] { log.push_back("OptB_Click"); };
    f.Ok.Click = [this] { log.push_back("Ok_Click"); };
    f.Load = [this] { log.push_back("Form_Load"); };
    f.load();
  }
};

TEST_F(ControlModel, DesignRunsNoHandlersAndLoadRunsOnce) {
  EXPECT_EQ(log, std::vector<std::string>{"Form_Load"});
  EXPECT_EQ(f.Box.text(), "designed");
  EXPECT_EQ(f.Tick.value(), 1);
  f.load();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ControlModel, CodeWriteRunsHandlerOnceAndSameValueRunsNothing) {
  log.clear();
  f.Box.setText("abc");
  f.Box.setText("abc");
  f.Tick.setValue(0);
  f.Tick.setValue(0);
  f.Combo.setText("PH");
  f.Combo.setText("PH");
  EXPECT_EQ(log, (std::vector<std::string>{"Box_Change abc", "Tick_Click 0", "Combo_Change PH"}));
  f.Box.setTextAlways("abc");  // the explicit way to run it for the same text
  EXPECT_EQ(log.back(), "Box_Change abc");
}

TEST_F(ControlModel, HandlersCascadeInsideTheWrite) {
  f.Box.Change = [this] {
    log.push_back("Box_Change " + f.Box.text());
    f.Other.setText(f.Box.text() + "!");
  };
  log.clear();
  f.Box.setText("x");
  log.push_back("after");
  EXPECT_EQ(log, (std::vector<std::string>{"Box_Change x", "Other_Change x!", "after"}));
}

TEST_F(ControlModel, ListSelectionRunsClickAndComboTakesTheItem) {
  log.clear();
  f.Combo.setListIndex(1);
  EXPECT_EQ(f.Combo.text(), "PH");
  f.Combo.setListIndex(1);
  f.List.addItem("a");
  f.List.addItem("b");
  f.List.setListIndex(0);
  EXPECT_EQ(log, (std::vector<std::string>{"Combo_Click PH", "List_Click 0"}));
  EXPECT_THROW(f.List.setListIndex(5), RuntimeError);
  EXPECT_EQ(f.List.list(9), "");  // reading past the list never fails
}

TEST_F(ControlModel, OptionButtonsOfOneContainerExcludeEachOther) {
  log.clear();
  f.OptA.setValue(1);
  f.OptB.setValue(1);
  EXPECT_EQ(f.OptA.value(), 0);
  EXPECT_EQ(f.OptB.value(), 1);
  f.OptB.setValue(1);  // already selected: nothing runs
  EXPECT_EQ(log, (std::vector<std::string>{"OptA_Click", "OptB_Click"}));
}

TEST_F(ControlModel, UserClickTogglesCheckBoxAndPressesButton) {
  log.clear();
  f.Tick.click();
  f.Ok.click();
  f.Ok.setEnabled(false);
  f.Ok.click();
  EXPECT_EQ(log, (std::vector<std::string>{"Tick_Click 0", "Ok_Click"}));
}

TEST_F(ControlModel, FocusRunsLostFocusThenGotFocusAndRefusesHiddenControls) {
  f.Box.GotFocus = [this] { log.push_back("Box_GotFocus"); };
  f.Box.LostFocus = [this] { log.push_back("Box_LostFocus"); };
  f.Other.GotFocus = [this] { log.push_back("Other_GotFocus"); };
  log.clear();
  f.Box.setFocus();
  f.Box.setFocus();
  f.Other.setFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"Box_GotFocus", "Box_LostFocus", "Other_GotFocus"}));
  f.Box.setVisible(false);
  EXPECT_THROW(f.Box.setFocus(), RuntimeError);
  EXPECT_THROW(f.Caption.setFocus(), RuntimeError);
  EXPECT_EQ(f.activeControl(), &f.Other);
}

// The focus arriving by key or code in a box selects the text the program
// last wrote there, so typing replaces it; the operator's own text (typed,
// deleted into or pasted, whatever the box's Change handler rewrote on the
// way) keeps its caret, and so does every box a click reaches.
TEST_F(ControlModel, ArrivingInABoxSelectsTheProgramsTextOnly) {
  f.Other.Change = [this] { f.Other.setText(tov::text::ucase(f.Other.text())); };
  struct Case {
    const char* what;
    std::function<void()> fill;  // with the focus on Ok
    FocusBy by;
    int selStart, selLength;  // after the arrival
  };
  const Case cases[] = {
      {"written", [&] { f.Other.setText("599"); }, FocusBy::KeyOrCode, 0, 3},
      {"written over the operator's text",
       [&] {
         f.type(f.Other, "579");
         f.Other.setText("599");
       },
       FocusBy::KeyOrCode, 0, 3},
      {"typed, then trimmed and upper-cased by the program",
       [&] {
         f.type(f.Other, "fn32 ");
         f.Other.setText("FN32");
       },
       FocusBy::KeyOrCode, 4, 0},
      {"reached by a click", [&] { f.Other.setText("599"); }, FocusBy::Mouse, 0, 0},
      {"typed, rewritten by its own handler",
       [&] {
         f.Other.setText("fn");
         f.Other.setSelStart(2);
         f.type(f.Other, "3");
       },
       FocusBy::KeyOrCode, 3, 0},
      {"typed over the program's selection",
       [&] {
         f.Other.setText("599");
         f.Other.setSelStart(0);
         f.Other.setSelLength(3);
         f.type(f.Other, "57");
         f.Other.setSelStart(1);
       },
       FocusBy::KeyOrCode, 1, 0},
      {"pasted", [&] { f.Other.setEditedText("FN32"); }, FocusBy::KeyOrCode, 0, 0},
      {"deleted into",
       [&] {
         f.Other.setText("FN32");
         f.Other.setSelStart(0);
         f.keyDown(f.Other, key::Delete);
       },
       FocusBy::KeyOrCode, 0, 0},
      {"empty", [&] { f.Other.setText(""); }, FocusBy::KeyOrCode, 0, 0},
      {"typed, put away and shown again with the same text",
       [&] {
         f.type(f.Other, "599");
         f.Other.setVisible(false);
         f.Other.setText("599");
         f.Other.setVisible(true);
       },
       FocusBy::KeyOrCode, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Ok.setFocus();
    f.Other.setText("");  // the caret at the start, nothing selected
    c.fill();
    f.focus(f.Other, c.by);
    EXPECT_EQ(f.Other.selStart(), c.selStart);
    EXPECT_EQ(f.Other.selLength(), c.selLength);
  }

  // What is typed then replaces the selection; the combo box does as the text box.
  f.Ok.setFocus();
  f.Combo.setText("FN32");
  f.Combo.setFocus();
  f.type(f.Combo, "FN31");
  EXPECT_EQ(f.Combo.text(), "FN31");
  // A GotFocus handler that places the caret has the last word.
  f.Ok.setFocus();
  f.Box.setText("599");
  f.Box.GotFocus = [this] { f.Box.setSelStart(1); };
  f.Box.setFocus();
  EXPECT_EQ(f.Box.selStart(), 1);
  EXPECT_EQ(f.Box.selLength(), 0);
}

TEST_F(ControlModel, TabOrderSkipsWhatCannotTakeTheFocusAndWraps) {
  // Tab index first, then the order of the design; labels, menus, timers, a
  // control that is no tab stop and one in a hidden container are passed.
  Frame panel{&f, "Panel"};
  TextBox inBox{&f, "InBox"};
  inBox.setContainer(&panel);
  panel.setVisible(false);
  f.Ok.setTabIndex(-1);
  f.Other.setTabStop(false);
  f.List.setEnabled(false);
  std::vector<std::string> order;
  Control* c = f.nextTabStop(nullptr);
  for (int i = 0; i < 7 && c; ++i, c = f.nextTabStop(c)) order.push_back(c->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Ok", "Box", "Combo", "Tick", "OptA", "OptB", "Ok"}));
  EXPECT_EQ(f.nextTabStop(&f.Ok, true), &f.OptB);
  EXPECT_EQ(f.nextTabStop(nullptr, true), &f.OptB);
  panel.setVisible(true);
  EXPECT_EQ(f.nextTabStop(&f.OptB), &inBox);
}

TEST_F(ControlModel, KeyPreviewSeesKeysFirstAndMaySwallowOrChangeThem) {
  f.keyPreview = true;
  f.KeyPress = [this](int& k) {
    log.push_back("Form_KeyPress " + std::string(1, static_cast<char>(k)));
    if (k == 'x') k = 0;               // swallowed
    if (k == 'a') k = 'A';             // changed
  };
  f.Box.KeyPress = [this](int& k) { log.push_back("Box_KeyPress " + std::string(1, static_cast<char>(k))); };
  f.Box.setText("");
  log.clear();
  f.type(f.Box, "axb");
  EXPECT_EQ(f.Box.text(), "Ab");
  EXPECT_EQ(log, (std::vector<std::string>{"Form_KeyPress a", "Box_KeyPress A", "Box_Change A", "Form_KeyPress x",
                                           "Form_KeyPress b", "Box_KeyPress b", "Box_Change Ab"}));
  f.keyPress(f.Box, key::Back);
  EXPECT_EQ(f.Box.text(), "A");
  // The window system learns what became of the key.
  EXPECT_EQ(f.keyPress(f.Box, 'x'), 0);
  EXPECT_EQ(f.keyPress(f.Box, 'a'), 'A');
}

TEST_F(ControlModel, MaxLengthLimitsTypingAndHandlerMaySwallowKey) {
  f.Box.setText("");
  f.Box.setMaxLength(3);
  f.Box.KeyPress = [](int& k) {
    if (k == '"') k = 0;
  };
  f.type(f.Box, "a\"bcd");
  EXPECT_EQ(f.Box.text(), "abc");
}

// A combo box's edit line holds its length as a text box does: for keys, for
// a paste and for a text written by code; 0 takes any length again.
TEST_F(ControlModel, MaxLengthHoldsForEveryWayTextComesIntoABox) {
  for (plat::Control* box : {static_cast<plat::Control*>(&f.Box), static_cast<plat::Control*>(&f.Combo)}) {
    box->setText("");
    box->setMaxLength(4);
    f.type(*box, "LONDON");
    EXPECT_EQ(box->text(), "LOND") << box->name();
    box->setEditedText("PARIS");
    EXPECT_EQ(box->text(), "PARI") << box->name();
    box->setText("98765432");
    EXPECT_EQ(box->text(), "9876") << box->name();
    box->setMaxLength(0);
    box->setText("98765432");
    EXPECT_EQ(box->text(), "98765432") << box->name();
  }
}

TEST_F(ControlModel, TextBoxesTakeNoControlCharactersFromTypingOrPaste) {
  f.Box.setText("");
  f.type(f.Box, std::string("a\x7f\x01\tb", 5));
  EXPECT_EQ(f.Box.text(), "ab");
  f.Box.setEditedText(std::string("K1\r\nA\0B\x1f\x7f" "C", 11));
  EXPECT_EQ(f.Box.text(), "K1ABC");
}

TEST_F(ControlModel, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  f.Ok.setDefault(true);
  f.Ok.setCancel(true);
  log.clear();
  f.keyPress(f.Other, key::Return);
  f.keyPress(f.Other, key::Escape);
  EXPECT_EQ(log, (std::vector<std::string>{"Ok_Click", "Ok_Click"}));
}

TEST_F(ControlModel, ControlsAreFoundByNameAndArraysMayHaveGaps) {
  EXPECT_EQ(f.find("Box"), &f.Box);
  EXPECT_EQ(f.find("box"), &f.Box);
  EXPECT_EQ(f.find("mItem", 2), &f.Item2);
  EXPECT_EQ(f.find("mItem", 1), nullptr);
  EXPECT_EQ(f.Item2.fullName(), "mItem(2)");
  f.get("Caption").set("Caption", "Hello");
  f.get("Box").set("Visible", "False");
  f.get("Caption").set("BackColor", "&H00FFFF");
  EXPECT_EQ(f.Caption.caption(), "Hello");
  EXPECT_FALSE(f.Box.visible());
  EXPECT_EQ(f.Caption.backColor(), 0x00FFFFu);
  EXPECT_THROW(f.get("Nope"), RuntimeError);
  EXPECT_THROW(f.Box.set("NoSuchProperty", "1"), RuntimeError);
}

TEST_F(ControlModel, TimersFireFromTheFakeClockAndStopWithTheForm) {
  int ticks = 0;
  f.Tick1.OnTimer = [&] { ++ticks; };
  fp.ws.advance(3500);
  EXPECT_EQ(ticks, 3);
  f.Tick1.setEnabled(false);
  fp.ws.advance(2000);
  EXPECT_EQ(ticks, 3);
  f.Tick1.setEnabled(true);
  fp.ws.advance(1000);
  EXPECT_EQ(ticks, 4);
  f.unload();
  fp.ws.advance(5000);
  EXPECT_EQ(ticks, 4);
}

TEST_F(ControlModel, UnloadCanBeCancelledAndReloadRestoresTheDesign) {
  int cancelIt = 1;
  f.QueryUnload = [&](int& cancel, UnloadMode) { cancel = cancelIt; };
  f.Box.setText("changed");
  EXPECT_FALSE(f.unload());
  EXPECT_TRUE(f.loaded());
  cancelIt = 0;
  EXPECT_TRUE(f.unload());
  EXPECT_FALSE(f.loaded());
  f.load();
  EXPECT_EQ(f.Box.text(), "designed");
}

TEST_F(ControlModel, SortedListsInsertInOrder) {
  f.List.setSorted(true);
  for (const char* s : {"W1AW", "ab1c", "K9X"}) f.List.addItem(s);
  EXPECT_EQ(f.List.items(), (std::vector<std::string>{"ab1c", "K9X", "W1AW"}));
}

TEST(FakeServices, MessageBoxesAreRecordedAndAnsweredInOrder) {
  fake::FakePlatform fp;
  fp.dialogs.msgAnswers = {mb::No};
  EXPECT_EQ(fp.platform.dialogs.msgBox("Quit?", mb::YesNo | mb::Question, "T"), mb::No);
  EXPECT_EQ(fp.platform.dialogs.msgBox("Sure?", mb::YesNo, "T"), mb::Yes);  // empty queue: the first button
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Quit?");
  EXPECT_EQ(fp.dialogs.boxes[0].icon(), mb::Question);
  EXPECT_EQ(fp.dialogs.boxes[0].buttons(), mb::YesNo);
  fp.dialogs.inputAnswers = {std::nullopt};
  EXPECT_EQ(fp.platform.dialogs.inputBox("Name", "T", "x"), std::nullopt);
  EXPECT_EQ(fp.platform.dialogs.inputBox("Name", "T", "x"), "x");
}

TEST(FakeServices, SerialControlOpensRecordsAndRefusesMissingPorts) {
  fake::FakePlatform fp;
  struct F : Form {
    explicit F(Platform& p) : Form(p, "F") {}
    Comm Comm1{this, "Comm1"};
    void design() override {}
  } f(fp.platform);
  f.load();
  f.Comm1.setCommPort(9);
  EXPECT_THROW(f.Comm1.setPortOpen(true), RuntimeError);
  EXPECT_THROW(f.Comm1.output("x"), RuntimeError);
  f.Comm1.setCommPort(2);
  f.Comm1.setSettings("1200,N,8,2");
  f.Comm1.setPortOpen(true);
  f.Comm1.setDTREnable(true);
  f.Comm1.output("\x13");
  f.Comm1.setPortOpen(false);
  auto& ev = fp.serial.ports[2].events;
  EXPECT_EQ(ev, (std::vector<std::string>{"OPEN 1200,N,8,2", "DTR 0", "RTS 0", "DTR 1", "OUT \x13", "CLOSE"}));
}

}  // namespace

namespace {

TEST_F(ControlModel, DrawingKeepsItsItemsUntilClearedOrReloaded) {
  plat::Surface& d = f.drawing();
  d.setSize(6);
  d.tab(3);
  d.text("FN20");
  d.tab(8);
  d.setColour(colour::white);
  d.text("FN31");
  d.tab(5);  // passed: a new line at column 5
  d.number(12);
  d.lineEnd();
  d.text("x");
  d.polygon({{0, 0}, {4, 0}, {0, 4}}, colour::red, colour::yellow);
  EXPECT_EQ(d.lines(), (std::vector<std::string>{"  FN20 FN31", "     12 ", "x"}));
  ASSERT_EQ(d.items().size(), 9u);
  EXPECT_EQ(d.items()[3].colour, colour::white);
  EXPECT_EQ(d.items()[3].size, 6);
  EXPECT_EQ(d.items()[8].fill, colour::red);
  f.unload();
  EXPECT_EQ(f.drawing().items().size(), 9u);  // what was drawn stays readable
  f.load();
  EXPECT_TRUE(f.drawing().items().empty());  // a fresh load starts blank
}

}  // namespace
