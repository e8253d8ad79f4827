// The Qt window system as the operator meets it: whole windows, the focus a
// handler sets, Enter on buttons, the catalogue's first state and lists that
// take single edits, and Esc in the catalogue.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "logger/contests/driver.h"
#include "logger/contests/frmcontest.h"
#include "logger/logedit/frmchange.h"
#include "logger/core/app.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/sheets/writemenu.h"
#include "logger/totals/frmmerge.h"
#include "logger/shell/about.h"
#include "logger/shell/filebrowsers.h"
#include "logger/shell/frmsetup.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/utcfrm.h"
#include "platform/qt/qt_menubar.h"
#include "platform/qt/qt_platform.h"
#include "qt/caption_check.h"
#include "support/qt_window_fixture.h"
#include "support/qt_keys.h"

using namespace tov::plat;
using tov::testing::sendKey;
namespace fs = std::filesystem;
using tov::plat::qt::QtPlatform;
using tov::plat::qt::QtWindowSystem;

namespace {

struct Panel : Form {
  explicit Panel(Platform& p) : Form(p, "Panel") {}
  TextBox Entry{this, "Entry"};
  ListBox Items{this, "Items"};
  ComboBox Pick{this, "Pick"};
  CommandButton Save{this, "Save"};
  CommandButton Other{this, "Other"};
  void design() override {
    place(*this, 0, 0, 6000, 4000);
    place(Entry, 120, 120, 1800, 285);
    place(Items, 120, 600, 2400, 2400);
    place(Pick, 2700, 600, 1500, 315);
    Pick.setComboStyle(ComboStyle::DropDownList);
    place(Save, 4500, 120, 1200, 375);
    Save.setDefault(true);
    place(Other, 4500, 600, 1200, 375);
  }
};

struct QtOperator : tov::testing::QtWindowFixture {
  QtOperator() : QtWindowFixture("tovqtop") {}

  template <class W = QWidget>
  static W* widget(const Control& c) {
    return qobject_cast<W*>(QtWindowSystem::widget(c));
  }
  // A quick click: press and release with no event handled between them, as
  // Qt's own focus-on-press goes (QApplication gives the focus first).
  static void quickClick(QWidget* w, QPoint p) {
    if (w->focusPolicy() & Qt::ClickFocus) {
      QWidget* f = w;
      while (f->focusProxy()) f = f->focusProxy();
      if (auto* view = qobject_cast<QAbstractScrollArea*>(f->parentWidget())) f = view;
      f->setFocus(Qt::MouseFocusReason);
    }
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
  }
  static void clickRow(QListWidget* list, int row) {
    QRect r = list->visualItemRect(list->item(row));
    quickClick(list->viewport(), r.center());
  }
};

// Every designed control of a window lies inside its inner area (the menu
// bar is outside it).
void expectControlsInside(const Form& f) {
  QWidget* s = QtOperator::surface(f);
  ASSERT_NE(s, nullptr) << f.name();
  QRect inner = s->rect();
  for (Control* c : f.controls()) {
    QWidget* w = QtWindowSystem::widget(*c);
    if (!w || c->container() || c->kind() == Kind::Form || !c->visible()) continue;
    if (c->kind() == Kind::Line || c->width() <= 0 || c->height() <= 0) continue;  // lines; controls not laid out
    // A control designed to start above or left of the window (a frame whose
    // top edge is hidden) keeps that part outside.
    QRect g = w->geometry();
    if (c->top() < 0) g.setTop(0);
    if (c->left() < 0) g.setLeft(0);
    EXPECT_TRUE(inner.contains(g))
        << f.name() << "." << c->fullName() << " at " << w->geometry().x() << "," << w->geometry().y() << " "
        << w->geometry().width() << "x" << w->geometry().height() << " outside " << inner.width() << "x"
        << inner.height();
  }
}

TEST_F(QtOperator, EveryWindowHoldsItsDesignedControlsInItsInnerArea) {
  tov::App app(*qt, dir);
  std::vector<std::pair<const char*, std::function<Form&()>>> windows = {
      {"main", [&]() -> Form& { return app.main(); }},
      {"set-up", [&]() -> Form& { return app.form<tov::frmSetup>(); }},
      {"catalogue", [&]() -> Form& { return app.form<tov::frmContest>(); }},
      {"about", [&]() -> Form& { return app.form<tov::frmAbout>(); }},
      {"log files", [&]() -> Form& { return app.form<tov::frmLogFiles>(); }},
      {"data files", [&]() -> Form& { return app.form<tov::frmDataFiles>(); }},
      {"clock", [&]() -> Form& { return app.form<tov::UTCfrm>(); }},
      {"bonus", [&]() -> Form& { return app.form<tov::frmBonus>(); }},
      {"bonus 2", [&]() -> Form& { return app.form<tov::frmBonus2>(); }},
      {"bonus 3", [&]() -> Form& { return app.form<tov::frmBonus3>(); }},
      {"merge", [&]() -> Form& { return app.form<tov::frmMerge>(); }},
      {"write menu", [&]() -> Form& { return app.form<tov::WriteMenu>(); }},
  };
  for (auto& [what, get] : windows) {
    SCOPED_TRACE(what);
    Form& f = get();
    f.show();
    settle();
    ASSERT_TRUE(f.loaded());
    QWidget* s = surface(f);
    ASSERT_NE(s, nullptr);
    // At least the designed size, as the inner area.
    EXPECT_GE(s->width(), qt->ws.px(f.width()) - 1);
    EXPECT_GE(s->height(), qt->ws.px(f.height()) - 1);
    expectControlsInside(f);
    // The one-value bonus window keeps its designed height: the row it
    // leaves out does not stretch it.
    if (std::string(what) == "bonus 3") {
      EXPECT_LE(s->height(), qt->ws.px(f.height()) + 1);
    }
    if (QtWindowSystem::menuBar(f)) {
      EXPECT_LE(QtWindowSystem::menuBar(f)->geometry().bottom(), s->geometry().top());
    }
    f.hide();
  }

  // The log-file list shown over the log list stands above it and wholly
  // inside the window.
  auto& m = app.main();
  m.show();
  m.List1.move(1240, 3120, 6800, 2300);
  m.List1.setVisible(true);
  settle();
  QWidget* list = widget(m.List1);
  EXPECT_TRUE(surface(m)->rect().contains(list->geometry()));
  EXPECT_EQ(surface(m)->children().last(), list);
}

// Every caption of the window whole and uncovered (qt/caption_check.h).
void expectCaptionsWhole(const Form& f) {
  std::vector<std::string> faults = tov::testing::captionFaults(f);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(QtOperator, TheMergeAndBonusWindowsShowTheirCaptionsWhole) {
  tov::App app(*qt, dir);
  for (const char* contest : {"30", "28"}) {
    app.st.ContestNumber = contest;
    auto& b = app.form<tov::frmBonus3>();
    b.show();
    settle();
    expectCaptionsWhole(b);
    b.unload();
  }
  auto& m = app.form<tov::frmMerge>();
  m.show();
  settle();
  expectCaptionsWhole(m);
}

// The log editor opens in the middle of the screen, and every caption of it
// is whole, at rest and with a line chosen: one contest for each caption its
// columns take, and the listener log with its wide comments column.
TEST_F(QtOperator, TheLogEditorOpensCentredWithEveryCaptionWhole) {
  tov::App app(*qt, dir);
  auto& st = app.st;
  st.DataFolder = dir;
  st.LogFileName = "test.log";
  st.Bu1FileName = "test.BU1";
  const char* contests[] = {"01", "02", "03",  "04",  "05",  "06",  "07",  "08",  "09",  "12",  "14",  "15",
                            "19", "20", "31",  "66",  "77",  "79",  "85",  "88",  "100", "117", "136", "141",
                            "142", "151", "152", "162", "171", "177", "178", "206", "245", "246"};
  bool first = true;
  for (const char* number : contests) {
    SCOPED_TRACE(number);
    st.ContestNumber = number;
    st.LogLines[1] = "2026 Test";
    st.LogLines[2] = "12/15/26  N0CALL         " + st.ContestNumber;
    st.LogLines[3] = "20m   CW  12/15/26  1200  K1AA        0001 599 0001 599 ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    st.LastLogLine = 3;
    auto& e = app.form<tov::frmChange>();
    e.open();
    ASSERT_TRUE(e.loaded());
    settle();
    if (first) {
      first = false;
      QWidget* win = QtWindowSystem::window(e);
      QRect screen = win->screen()->geometry();
      QRect frame = win->frameGeometry();
      EXPECT_TRUE(screen.contains(frame));
      EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
      // The menu bar above the designed area is the only difference.
      EXPECT_NEAR(frame.center().y(), screen.center().y(), QtWindowSystem::menuBar(e)->height());
    }
    expectCaptionsWhole(e);
    e.QChange.setListIndex(0);
    settle();
    ASSERT_TRUE(e.tCall.visible());
    expectCaptionsWhole(e);
    e.mExitNoSave_Click();
  }
}

TEST_F(QtOperator, TheFocusAHandlerSetsInAClickIsTheLastWord) {
  Panel f(*qt);
  f.Items.addItem("one");
  f.Items.addItem("two");
  f.Items.Click = [&] { f.Save.setFocus(); };
  f.Save.Click = [&] { f.Entry.setFocus(); };
  f.show();
  activate(f);
  widget(f.Entry)->setFocus();
  settle();
  ASSERT_EQ(f.activeControl(), &f.Entry);

  // A click on a list entry whose handler moves the focus to the button.
  clickRow(widget<QListWidget>(f.Items), 1);
  settle();
  EXPECT_EQ(f.Items.listIndex(), 1);
  EXPECT_EQ(f.activeControl(), &f.Save);
  EXPECT_TRUE(widget(f.Save)->hasFocus());

  // A quick click on the button whose handler puts the cursor back in the box.
  quickClick(widget(f.Other), {3, 3});
  settle();
  quickClick(widget(f.Save), {3, 3});
  settle();
  EXPECT_EQ(f.activeControl(), &f.Entry);
  EXPECT_TRUE(widget(f.Entry)->hasFocus());
}

// A window shown and hidden at once, as the transmit window of a keying that
// fails at its first line change, leaves the keys with the window and the
// box that had them: the window system made the shown window active, and
// its hiding brings no focus change of its own; twice over.
// The transmit window of a keying: shown, then hidden when the keying ends
// or fails.
struct Transmit : Form {
  explicit Transmit(Platform& p) : Form(p, "Transmit") {}
  Label Text{this, "Text"};
  void design() override {
    place(*this, 0, 0, 3000, 1000);
    place(Text, 120, 120, 2000, 285);
  }
};

// The window shown and hidden at once is activated either before it is
// hidden, or (a keying that fails at once) by the window manager after it is
// hidden: either way the keys go on to the box that had them.
TEST_F(QtOperator, AWindowShownAndHiddenAtOnceLeavesTheKeysWhereTheyWere) {
  for (const bool lateActivation : {false, true}) {
    SCOPED_TRACE(lateActivation ? "activated after it is hidden" : "activated before it is hidden");
    Panel f(*qt);
    Transmit tx(*qt);
    f.show();
    activate(f);
    widget(f.Entry)->setFocus();
    settle();
    for (const char* typed : {"a", "b"}) {
      SCOPED_TRACE(typed);
      tx.show();
      if (lateActivation) {
        tx.hide();
        activate(tx);
      } else {
        settle();
        ASSERT_EQ(QApplication::activeWindow(), QtWindowSystem::window(tx));
        tx.hide();
        settle();
      }
      EXPECT_EQ(QApplication::activeWindow(), QtWindowSystem::window(f));
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      EXPECT_TRUE(focus == widget(f.Entry) || widget(f.Entry)->isAncestorOf(focus));
      sendKey(focus, Qt::Key_A + (typed[0] - 'a'), typed);
      settle();
    }
    EXPECT_EQ(f.Entry.text(), "ab");
    EXPECT_EQ(f.activeControl(), &f.Entry);
  }
}

TEST_F(QtOperator, EnterPressesTheFocusedButtonOrTheDefaultOne) {
  Panel f(*qt);
  std::vector<std::string> clicks;
  f.Save.Click = [&] { clicks.push_back("Save"); };
  f.Other.Click = [&] { clicks.push_back("Other"); };
  f.show();
  activate(f);
  widget(f.Other)->setFocus();
  settle();
  sendKey(widget(f.Other), Qt::Key_Return, "\r");
  widget(f.Save)->setFocus();
  settle();
  sendKey(widget(f.Save), Qt::Key_Return, "\r");
  widget(f.Entry)->setFocus();
  settle();
  sendKey(widget(f.Entry), Qt::Key_Return, "\r");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Other", "Save", "Save"}));
}

TEST_F(QtOperator, ListKeysReachTheHandlersOnlyWithoutTypeAhead) {
  Panel f(*qt);
  for (auto s : {"alpha", "bravo", "Wake", "whisky"}) f.Items.addItem(s);
  std::vector<int> keys;
  f.Items.KeyPress = [&](int& k) { keys.push_back(k); };
  f.show();
  activate(f);
  widget(f.Items)->setFocus(Qt::TabFocusReason);
  settle();
  // Taking the focus selects nothing.
  EXPECT_EQ(f.Items.listIndex(), -1);
  sendKey(widget(f.Items), Qt::Key_W, "W");
  settle();
  EXPECT_EQ(keys, std::vector<int>{'W'});
  EXPECT_EQ(f.Items.listIndex(), -1);
  EXPECT_TRUE(widget<QListWidget>(f.Items)->selectedItems().isEmpty());
}

TEST_F(QtOperator, TheCatalogueOpensWithNothingSelectedAndAPickGoesToContinue) {
  tov::App app(*qt, dir);
  app.main().show();
  auto& cat = app.form<tov::frmContest>();
  cat.show();
  activate(cat);
  widget(cat.Contest)->setFocus(Qt::TabFocusReason);
  settle();
  EXPECT_EQ(cat.Contest.listIndex(), -1);
  EXPECT_EQ(cat.Label2.caption(), "Contest");
  EXPECT_FALSE(cat.cmdCont.enabled());
  EXPECT_FALSE(widget(cat.cmdCont)->isEnabled());

  auto* list = widget<QListWidget>(cat.Contest);
  int row = -1;
  for (int i = 0; i < cat.Contest.listCount() && row < 0; ++i)
    if (cat.Contest.list(i).find("CQ World-Wide DX") != std::string::npos) row = i;
  ASSERT_GE(row, 0);
  list->scrollToItem(list->item(row));
  settle();
  clickRow(list, row);
  settle();
  EXPECT_EQ(cat.Contest.listIndex(), row);
  EXPECT_EQ(cat.activeControl(), &cat.cmdCont);
  EXPECT_TRUE(widget(cat.cmdCont)->hasFocus());
}

// Esc closes the catalogue from its list or its buttons, as its close box
// does: the window goes, and the pick made in it sets up no contest.
TEST_F(QtOperator, EscClosesTheCatalogueWithoutAContest) {
  for (const char* focus : {"list", "Continue"}) {
    SCOPED_TRACE(focus);
    tov::App app(*qt, dir);
    auto& m = app.main();
    m.show();
    settle();
    m.Label12_Click();
    settle();
    auto* cat = app.formIfLoaded<tov::frmContest>();
    ASSERT_NE(cat, nullptr);
    activate(*cat);
    const std::string nameBefore = app.st.ContestName, numberBefore = app.st.ContestNumber;
    auto* list = widget<QListWidget>(cat->Contest);
    int row = -1;
    for (int i = 0; i < cat->Contest.listCount() && row < 0; ++i)
      if (cat->Contest.list(i).find("CQ World-Wide DX") != std::string::npos) row = i;
    ASSERT_GE(row, 0);
    list->scrollToItem(list->item(row));
    settle();
    clickRow(list, row);
    settle();
    ASSERT_EQ(cat->Contest.listIndex(), row);
    QWidget* target = std::string(focus) == "list" ? static_cast<QWidget*>(list) : widget(cat->cmdCont);
    target->setFocus(Qt::TabFocusReason);
    settle();
    sendKey(target, Qt::Key_Escape, "\x1b");
    settle();
    EXPECT_EQ(app.formIfLoaded<tov::frmContest>(), nullptr);
    EXPECT_EQ(app.st.ContestName, nameBefore);
    EXPECT_EQ(app.st.ContestNumber, numberBefore);
    EXPECT_FALSE(app.mod<tov::contests::Driver>().mayLogQSO());
  }
}

TEST_F(QtOperator, ListsShowEachEditWithTheModelsSelection) {
  Panel f(*qt);
  int clicks = 0;
  f.Items.Click = [&] { ++clicks; };
  f.show();
  auto* list = widget<QListWidget>(f.Items);
  auto* combo = widget<QComboBox>(f.Pick);
  auto shownItems = [&] {
    std::vector<std::string> v;
    for (int i = 0; i < list->count(); ++i) v.push_back(list->item(i)->text().toStdString());
    return v;
  };
  auto shownCombo = [&] {
    std::vector<std::string> v;
    for (int i = 0; i < combo->count(); ++i) v.push_back(combo->itemText(i).toStdString());
    return v;
  };
  struct Step {
    const char* what;
    std::function<void()> edit;
  } steps[] = {
      {"appends", [&] { for (auto s : {"b", "d", "f"}) { f.Items.addItem(s); f.Pick.addItem(s); } }},
      {"select", [&] { f.Items.setListIndex(1); f.Pick.setListIndex(1); }},
      {"insert before the selection", [&] { f.Items.addItem("a", 0); f.Pick.addItem("a", 0); }},
      {"insert after it", [&] { f.Items.addItem("e", 3); f.Pick.addItem("e", 3); }},
      {"change an item", [&] { f.Items.setListItem(0, "A"); f.Pick.setListItem(0, "A"); }},
      {"remove before the selection", [&] { f.Items.removeItem(0); f.Pick.removeItem(0); }},
      {"remove the selection", [&] { f.Items.removeItem(1); f.Pick.removeItem(1); }},
      {"sorted inserts", [&] {
         f.Items.setSorted(true);
         f.Items.addItem("c");
         f.Items.addItem("a");
       }},
      {"select again", [&] { f.Items.setListIndex(2); }},
      {"clear", [&] { f.Items.clear(); f.Pick.clear(); }},
      {"fill after the clear", [&] { f.Items.addItem("x"); f.Pick.addItem("x"); }},
  };
  for (auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.edit();
    EXPECT_EQ(shownItems(), f.Items.items());
    EXPECT_EQ(shownCombo(), f.Pick.items());
    int shownRow = list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    EXPECT_EQ(shownRow, f.Items.listIndex());
    EXPECT_EQ(combo->currentIndex(), f.Pick.listIndex());
  }
  EXPECT_EQ(f.Items.items(), (std::vector<std::string>{"x"}));
  EXPECT_EQ(clicks, 2);  // the two selections; edits run no handler
  // The operator's pick after the edits reaches the model.
  f.Items.addItem("y");
  clickRow(list, 1);
  EXPECT_EQ(f.Items.listIndex(), 1);
  EXPECT_EQ(clicks, 3);
}

}  // namespace

namespace {

// The keys pick a list item as the mouse does: an arrow key selects the item
// it moves to (on the only item, or on a focused item not yet selected, the
// item it stands on), Space and Enter select the focused item when it is not
// selected; each pick runs Click once.
TEST_F(QtOperator, TheKeysPickAListItemAsAMousePickDoes) {
  struct Case {
    const char* what;
    std::vector<std::string> items;
    int selectedFirst;  // -1: nothing selected when the list takes the focus
    std::vector<std::pair<int, QString>> keys;
    int index;
    int clicks;
  } cases[] = {
      {"Down on the only item", {"only.log"}, -1, {{Qt::Key_Down, ""}}, 0, 1},
      {"Up on the only item", {"only.log"}, -1, {{Qt::Key_Up, ""}}, 0, 1},
      {"Space on the only item", {"only.log"}, -1, {{Qt::Key_Space, " "}}, 0, 1},
      {"Enter on the only item", {"only.log"}, -1, {{Qt::Key_Return, "\r"}}, 0, 1},
      {"Down moves to the next item", {"a", "b", "c"}, -1, {{Qt::Key_Down, ""}}, 1, 1},
      {"Down and Down again", {"a", "b", "c"}, 0, {{Qt::Key_Down, ""}, {Qt::Key_Down, ""}}, 2, 2},
      {"Up on the first item", {"a", "b", "c"}, 0, {{Qt::Key_Up, ""}}, 0, 0},
      {"Down on the last item", {"a", "b"}, 1, {{Qt::Key_Down, ""}}, 1, 0},
      {"End and Home", {"a", "b", "c"}, -1, {{Qt::Key_End, ""}, {Qt::Key_Home, ""}}, 0, 2},
      {"Space on the selected item", {"a", "b"}, 1, {{Qt::Key_Space, " "}}, 1, 0},
      {"Enter on the selected item", {"a", "b"}, 0, {{Qt::Key_Return, "\r"}}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Panel f(*qt);
    int clicks = 0;
    f.Items.Click = [&] { ++clicks; };
    f.show();
    for (const std::string& s : k.items) f.Items.addItem(s);
    if (k.selectedFirst >= 0) f.Items.setListIndex(k.selectedFirst);
    clicks = 0;
    activate(f);
    widget(f.Items)->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(f.Items.listIndex(), k.selectedFirst);  // taking the focus selects nothing
    for (auto& [qtKey, text] : k.keys) sendKey(widget(f.Items), qtKey, text);
    settle();
    EXPECT_EQ(f.Items.listIndex(), k.index);
    EXPECT_EQ(clicks, k.clicks);
    auto* list = widget<QListWidget>(f.Items);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentRow(), k.index);
    EXPECT_TRUE(list->currentItem()->isSelected());
  }
}

// The main window's list of log files opens its only log from the keyboard.
TEST_F(QtOperator, TheLogFileListOpensItsOnlyLogByKeyboard) {
  for (auto [qtKey, text] : {std::pair<int, QString>{Qt::Key_Space, " "}, {Qt::Key_Down, ""}, {Qt::Key_Return, "\r"}}) {
    SCOPED_TRACE(QKeySequence(qtKey).toString().toStdString());
    {
      std::ofstream log(dir / "wpx.log", std::ios::binary);
      log << "2026 CQ World-Wide WPX Contest\r\n12/15/26       W1AW           14\r\n"
          << "20m   CW  12/15/26  1200  K1AA        599 001  599 001\r\n";
    }
    tov::App app(*qt, dir);
    auto& m = app.main();
    m.show();
    m.File1.refresh();
    ASSERT_EQ(m.File1.listCount(), 1);
    activate(m);
    widget(m.File1)->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(m.File1.listIndex(), -1);
    sendKey(widget(m.File1), qtKey, text);
    settle();
    EXPECT_EQ(m.File1.listIndex(), 0);
    EXPECT_EQ(app.st.LogFileName, "wpx.log");
    EXPECT_EQ(app.st.ContestNumber, "14");
    EXPECT_EQ(app.st.LastLogLine, 3);
  }
}

}  // namespace
