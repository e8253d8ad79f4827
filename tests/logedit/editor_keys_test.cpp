// The log editor by keyboard, with the keys the operator types (the fake
// window system's keys, as the window system delivers them): the list is
// walked with the arrow, page, Home and End keys without opening a line,
// Enter opens the selected line with no message, a correction's Enter
// brings the focus back to the list at the corrected line, and a click of
// the mouse still opens the line clicked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logedit/logedit_fixture.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"

namespace tov::logedit::testing {
namespace {

using namespace plat::key;

class EditorKeys : public LogEditTest {
 protected:
  // A log of `n` QSOs, K1A00 .. on 20 m, the editor opened on it.
  frmChange& opened(int n) {
    contest("05");
    std::vector<std::string> qsos;
    for (int i = 0; i < n; ++i) {
      std::string l = qso("20m", "CW", "12/15/26", "1200", call(i));
      logline::setCol(l, 52, 3, "599");  // the received report
      qsos.push_back(l);
    }
    setLog(qsos);
    m->ChangeLabel_Click();
    return app->form<frmChange>();
  }
  static std::string call(int i) { return "K1A" + std::string(i < 10 ? "0" : "") + std::to_string(i); }
  void press(frmChange& f, int code, int ascii = -1) { keys.press(f, code, ascii); }
  // The line the editor shows in its boxes, "" while none is open.
  static std::string openLine(frmChange& f) { return f.tCall.visible() ? f.tCall.text() : ""; }

  plat::fake::OperatorKeys keys;
};

TEST_F(EditorKeys, TheKeysWalkTheListAndEnterOpensTheLine) {
  // The lines a page key moves: those the list shows at once.
  int page = 0;
  {
    frmChange& f = opened(200);
    press(f, Home);
    press(f, PageDown);
    page = f.QChange.listIndex();
    ASSERT_GT(page, 5);
    f.mExitNoSave_Click();
  }
  struct Case {
    const char* what;
    std::vector<int> keys;  // key codes, pressed from the opened editor
    int index;              // the list's selection after them
  };
  const Case cases[] = {
      {"Down from nothing selected", {Down}, 1},
      {"Down three times", {Down, Down, Down}, 3},
      {"Down and Up", {Down, Down, Up}, 1},
      {"Up on the first line", {Home, Up}, 0},
      {"End", {End}, 199},
      {"Down on the last line", {End, Down}, 199},
      {"End and Home", {End, Home}, 0},
      {"Page Down twice and Page Up", {Home, PageDown, PageDown, PageUp}, page},
      {"Page Up near the top", {Down, Down, PageUp}, 0},
      {"Page Down near the end", {End, Up, PageDown}, 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmChange& f = opened(200);
    ASSERT_TRUE(f.QChange.hasFocus());
    fp.dialogs.boxes.clear();
    for (int k : c.keys) press(f, k);
    EXPECT_EQ(f.QChange.listIndex(), c.index);
    // No line is opened and no message shown: the focus stays in the list.
    EXPECT_EQ(openLine(f), "");
    EXPECT_TRUE(f.QChange.hasFocus());
    EXPECT_FALSE(f.cmdDel.enabled());
    // Enter opens the selected line, with no word of a call change.
    press(f, Return, Return);
    EXPECT_EQ(openLine(f), call(c.index));
    EXPECT_TRUE(f.tCall.hasFocus());
    EXPECT_TRUE(f.cmdDel.enabled());
    EXPECT_TRUE(fp.dialogs.boxes.empty()) << fp.dialogs.boxes.front().text;
    f.mExitNoSave_Click();
  }
}

TEST_F(EditorKeys, ACorrectionGoesBackToTheListAtItsLine) {
  frmChange& f = opened(30);
  for (int i = 0; i < 20; ++i) press(f, Down);
  press(f, Return, Return);
  ASSERT_EQ(openLine(f), call(20));
  // The call corrected by keys: its text replaced, then Enter.
  f.tCall.setText("");
  keys.type(f, "k2xyz\r");
  EXPECT_EQ(logline::call(app->st.LogLines[23]), "K2XYZ");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  // The list has the focus with the corrected line selected, not opened;
  // the keys walk on from it to the next line and open it.
  EXPECT_TRUE(f.QChange.hasFocus());
  EXPECT_EQ(f.QChange.listIndex(), 20);
  EXPECT_EQ(openLine(f), "");
  press(f, Down);
  press(f, Return, Return);
  EXPECT_EQ(openLine(f), call(21));
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  // An unchanged call still says so.
  press(f, Return, Return);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("No call change made..."), std::string::npos);
}

// Tab into a box of an opened line selects the text the line put there, so
// what is typed replaces it, also where the operator typed the same text
// into that box for the line before.
TEST_F(EditorKeys, TabIntoABoxSelectsTheLinesTextOnEveryLine) {
  frmChange& f = opened(3);
  for (int line = 0; line < 2; ++line) {
    SCOPED_TRACE(line);
    f.QChange.setFocus();
    f.QChange.setListIndex(-1);
    for (int i = 0; i <= line; ++i) press(f, i == 0 ? Home : Down);
    press(f, Return, Return);
    ASSERT_EQ(openLine(f), call(line));
    const std::string report = f.tRST.text();
    ASSERT_FALSE(report.empty());
    press(f, Tab);
    ASSERT_TRUE(f.tRST.hasFocus());
    keys.type(f, report);
    EXPECT_EQ(f.tRST.text(), report);
    press(f, Return, Return);
  }
}

TEST_F(EditorKeys, AClickOpensTheLineClicked) {
  frmChange& f = opened(30);
  press(f, Down);
  ASSERT_EQ(openLine(f), "");
  // A click on another line.
  f.QChange.setListIndex(7);
  EXPECT_EQ(openLine(f), call(7));
  // A click on the line the keys selected.
  f.Command4_Click();
  f.QChange.setFocus();
  for (int i = 0; i < 5; ++i) press(f, Down);
  ASSERT_EQ(openLine(f), "");
  f.QChange.click();
  EXPECT_EQ(openLine(f), call(5));
}

}  // namespace
}  // namespace tov::logedit::testing
