// Where the operator's typing lands in a box the program filled: the focus
// arriving by the program's move or by Tab selects the program's text, so a
// typed value replaces it and Enter keeps it; a click places the caret, and
// a box the operator typed into keeps the caret where it was left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_platform.h"
#include "support/qt_window_fixture.h"

using namespace tov::plat;
using tov::plat::qt::QtWindowSystem;

namespace {

// An entry line in small: Enter or Space in the call box fills the grid and
// the report as an earlier QSO would and moves on to the grid; Enter moves
// on from the grid and saves from the report.
struct Line : Form {
  explicit Line(Platform& p) : Form(p, "Line") {}
  TextBox Call{this, "Call"};
  ComboBox Grid{this, "Grid"};
  TextBox Report{this, "Report"};
  std::vector<std::pair<std::string, std::string>> saved;  // grid, report
  void design() override {
    place(*this, 0, 0, 6000, 1500);
    place(Call, 120, 120, 1800, 315);
    Call.setTabIndex(0);
    place(Grid, 2100, 120, 1500, 315);
    Grid.setTabIndex(1);
    place(Report, 3800, 120, 1500, 315);
    Report.setTabIndex(2);
    Report.setText("599");
    Call.KeyPress = [this](int& k) {
      if (k != key::Return && k != key::Space) return;
      k = 0;
      Grid.setText("FN32");
      Grid.setFocus();
    };
    Grid.KeyPress = [this](int& k) {
      if (k != key::Return) return;
      k = 0;
      Report.setFocus();
    };
    Report.KeyPress = [this](int& k) {
      if (k != key::Return) return;
      k = 0;
      saved.emplace_back(Grid.text(), Report.text());
      Call.setText("");
      Grid.setText("");
      Report.setText("599");
      Call.setFocus();
    };
  }
};

struct QtProgramText : tov::testing::QtWindowFixture {
  QtProgramText() : QtWindowFixture("tovqtsel") {}

  static QLineEdit* editOf(const Control& c) {
    QWidget* w = QtWindowSystem::widget(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    return w ? w->findChild<QLineEdit*>() : nullptr;
  }
  // Keys as the operator presses them, to the widget that has the focus.
  static void press(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent down(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, mods, text);
    QCoreApplication::sendEvent(w, &up);
    settle();
  }
  static void type(const QString& s) {
    for (QChar ch : s) press(ch == ' ' ? int(Qt::Key_Space) : int(ch.toUpper().unicode()), QString(ch));
  }
  static void enter() { press(Qt::Key_Return, "\r"); }
  static void tab(bool back = false) {
    press(back ? Qt::Key_Backtab : Qt::Key_Tab, {}, back ? Qt::ShiftModifier : Qt::NoModifier);
  }
  // A click at the left end of the box's field, as Qt gives the focus first.
  static void clickStart(const Control& c) {
    QLineEdit* e = editOf(c);
    QWidget* target = QtWindowSystem::widget(c);
    target->setFocus(Qt::MouseFocusReason);
    const QPoint p(2, e->height() / 2);
    QMouseEvent down(QEvent::MouseButtonPress, p, e->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, p, e->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &up);
    settle();
  }
  // The box has the focus and shows `selected` selected (nothing: the caret
  // alone, at `caret`), as the model holds it too.
  static void expectArrived(const Form& f, const Control& c, const QString& selected, int caret = -1) {
    ASSERT_EQ(f.activeControl(), &c);
    QLineEdit* e = editOf(c);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->hasFocus());
    EXPECT_EQ(e->selectedText(), selected);
    EXPECT_EQ(c.selLength(), selected.size());
    if (caret >= 0) {
      EXPECT_EQ(e->cursorPosition(), caret);
      EXPECT_EQ(c.selStart(), caret);
    }
  }
};

TEST_F(QtProgramText, TheProgramsTextIsSelectedWhenTheFocusArrivesByEnterSpaceOrTab) {
  Line f(*qt);
  f.show();
  activate(f);
  f.Call.setFocus();
  settle();

  // Enter in the call box: the move selects the filled grid, the typed grid
  // replaces it, and the report's "599" is selected in turn.
  type("k1ttt");
  enter();
  expectArrived(f, f.Grid, "FN32");
  type("FN31");
  EXPECT_EQ(f.Grid.text(), "FN31");
  enter();
  expectArrived(f, f.Report, "599");
  type("579");
  enter();

  // Space in the call box, then Enter in each filled box keeps its text.
  type("k1ttt");
  press(Qt::Key_Space, " ");
  expectArrived(f, f.Grid, "FN32");
  enter();
  expectArrived(f, f.Report, "599");
  enter();

  // Tab into each filled box, forwards and back.
  type("w1aw");
  tab();
  EXPECT_EQ(f.Grid.text(), "");  // Tab runs no Enter handling: nothing filled
  f.Grid.setText("FN42");
  tab();
  expectArrived(f, f.Report, "599");
  tab(true);
  expectArrived(f, f.Grid, "FN42");
  type("FN43");
  tab();
  type("559");
  enter();

  EXPECT_EQ(f.saved, (std::vector<std::pair<std::string, std::string>>{
                         {"FN31", "579"}, {"FN32", "599"}, {"FN43", "559"}}));
}

TEST_F(QtProgramText, AClickPlacesTheCaretAndTheOperatorsTextKeepsIt) {
  Line f(*qt);
  f.show();
  activate(f);
  f.Call.setFocus();
  settle();

  // A click in the report the program filled puts the caret where it lands.
  clickStart(f.Report);
  expectArrived(f, f.Report, "", 0);
  type("5");
  EXPECT_EQ(f.Report.text(), "5599");

  // The operator's report keeps its caret over Tab and back, and over a
  // move by the program.
  press(Qt::Key_Left);
  expectArrived(f, f.Report, "", 0);
  press(Qt::Key_Right);
  press(Qt::Key_Right);
  tab();
  ASSERT_EQ(f.activeControl(), &f.Call);
  tab(true);
  expectArrived(f, f.Report, "", 2);
  f.Call.setFocus();
  settle();
  f.Report.setFocus();
  settle();
  expectArrived(f, f.Report, "", 2);
  type("7");
  EXPECT_EQ(f.Report.text(), "55799");

  // Once the program writes it again, the text is the program's once more.
  f.Call.setFocus();
  settle();
  f.Report.setText("599");
  tab(true);
  expectArrived(f, f.Report, "599");
}

}  // namespace
