// Menu bars on the real window system: every item on screen at the window's
// designed width (further rows when they do not fit, the inner area keeping
// its size), and the bar reached from the keyboard (F10, a lone Alt, access
// keys) without taking the keys the window's handlers use.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <filesystem>
#include <functional>
#include <set>

#include "logger/core/app.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/frmcounty.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/sheets/writemenu.h"
#include "logger/shell/filebrowsers.h"
#include "platform/qt/qt_menubar.h"
#include "platform/qt/qt_platform.h"
#include "support/qt_window_fixture.h"

using namespace tov::plat;
using tov::plat::qt::MenuBar;
using tov::plat::qt::QtWindowSystem;

namespace {

// A narrow window with a row of menus and a text box at its bottom left
// (the controls need less width than the window has, and at that width the
// bar would take more rows).
struct Menus : Form {
  explicit Menus(Platform& p) : Form(p, "Menus") {}
  TextBox Entry{this, "Entry"};
  Menu File{this, "mFile"};
  Menu Open{this, "mOpen", &File};
  Menu Quit{this, "mQuit", &File};
  Menu View{this, "mView"};
  Menu Bright{this, "mBright", &View};
  Menu Go{this, "mGo"};  // a bar item with no menu below it
  Menu Extra1{this, "mExtra1"};
  Menu Extra1a{this, "mExtra1a", &Extra1};
  Menu Extra2{this, "mExtra2"};
  Menu Extra2a{this, "mExtra2a", &Extra2};
  Menu Extra3{this, "mExtra3"};
  Menu Extra3a{this, "mExtra3a", &Extra3};
  void design() override {
    place(*this, 0, 0, 4500, 1500);
    keyPreview = true;
    place(Entry, 120, 1185, 900, 315);
    File.setText("&File");
    Open.setText("&Open");
    Quit.setText("E&xit");
    View.setText("&View");
    Bright.setText("Bright");
    Go.setText("&Go");
    for (Menu* m : {&Extra1, &Extra2, &Extra3}) {
      m->setText("A much longer caption");
      m->setVisible(false);
    }
    for (Menu* m : {&Extra1a, &Extra2a, &Extra3a}) m->setText("Item");
  }
};

struct QtMenuBar : tov::testing::QtWindowFixture {
  QtMenuBar() : QtWindowFixture("tovqtmenu") {}

  // A key goes where the window system sends it: to the open menu, else to
  // the widget with the focus.
  static void send(QEvent::Type t, int k, Qt::KeyboardModifiers m, const QString& text) {
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();  // a window with no control that takes the focus
    ASSERT_NE(to, nullptr);
    QKeyEvent e(t, k, m, text);
    QCoreApplication::sendEvent(to, &e);
  }
  static void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
    send(QEvent::KeyPress, k, m, text);
    send(QEvent::KeyRelease, k, m, text);
    settle();
  }
  static void loneAlt() { key(Qt::Key_Alt, Qt::AltModifier); }
  static void altWith(int k, const QString& text) {
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, {});
    key(k, Qt::AltModifier, text);
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, {});
    settle();
  }
  static QString itemText(const QAction* a) { return a ? a->text() : QStringLiteral("(none)"); }
};

TEST_F(QtMenuBar, EveryWindowsBarShowsEveryItemAtItsDesignedWidth) {
  tov::App app(*qt, dir);
  struct Window {
    const char* what;
    std::function<Form&()> get;
    std::vector<QString> mustShow;  // items a one-row bar used to hide
  };
  std::vector<Window> windows = {
      {"main, before a contest", [&]() -> Form& { return app.main(); }, {"CQZones[0]"}},
      {"write menu, a prefix contest", [&]() -> Form& { return app.form<tov::WriteMenu>(); },
       {"Write Prefixes [W1AW.mlt]", "Write Summary [W1AW.sum]"}},
      {"log files", [&]() -> Form& { return app.form<tov::frmLogFiles>(); }, {}},
      {"bonus 3", [&]() -> Form& { return app.form<tov::frmBonus3>(); }, {}},
      {"log editor", [&]() -> Form& { return app.form<tov::frmChange>(); }, {}},
      {"counties", [&]() -> Form& { return app.form<tov::frmCounty>(); }, {}},
  };
  for (auto& [what, get, mustShow] : windows) {
    SCOPED_TRACE(what);
    Form& f = get();
    if (std::string(what).rfind("write menu", 0) == 0) {
      app.st.ContestNumber = "14";
      app.st.StationSetup[1] = "W1AW";
    }
    f.show();
    activate(f);
    MenuBar* bar = QtWindowSystem::menuBar(f);
    ASSERT_NE(bar, nullptr);
    QWidget* win = QtWindowSystem::window(f);
    QWidget* s = surface(f);
    // The inner area keeps its height below however many rows: the designed
    // height, or the room the designed controls take where that is more.
    int need = qt->ws.px(f.height());
    for (QWidget* c : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->isVisibleTo(s)) need = std::max(need, c->geometry().bottom() + 1);
    EXPECT_NEAR(s->height(), need, 1);
    EXPECT_LE(bar->geometry().bottom(), s->geometry().top());
    EXPECT_EQ(win->height(), bar->height() + s->height());
    QFontMetrics fm(bar->font());
    QStringList shown;
    for (QAction* a : bar->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      const QString text = QString(a->text()).remove('&');
      shown << text;
      QRect r = bar->actionGeometry(a);
      EXPECT_FALSE(r.isEmpty()) << text.toStdString();
      EXPECT_TRUE(bar->rect().contains(r)) << text.toStdString();
      EXPECT_TRUE(win->rect().contains(QRect(bar->mapTo(win, r.topLeft()), r.size()))) << text.toStdString();
      EXPECT_GE(r.width(), fm.horizontalAdvance(text)) << text.toStdString();
      for (QAction* b : bar->actions())
        if (b != a && b->isVisible()) {
          EXPECT_FALSE(r.intersects(bar->actionGeometry(b))) << text.toStdString();
        }
    }
    EXPECT_FALSE(shown.isEmpty());
    for (const QString& t : mustShow) EXPECT_TRUE(shown.contains(t)) << t.toStdString() << " not on the bar";
    f.hide();
  }
}

TEST_F(QtMenuBar, TheWindowGrowsAndShrinksWithTheBarsRows) {
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed border" : "sizable");
    Menus f(*qt);
    f.load();
    f.fixedBorder = fixed;
    f.show();
    settle();
    MenuBar* bar = QtWindowSystem::menuBar(f);
    QWidget* win = QtWindowSystem::window(f);
    const QSize inner = surface(f)->size();
    EXPECT_EQ(inner, QSize(qt->ws.px(f.width()), qt->ws.px(f.height())));
    const int oneRow = bar->height();
    EXPECT_EQ(win->height(), oneRow + inner.height());
    EXPECT_EQ(bar->actionGeometry(bar->findChild<QAction*>("mGo")).top(),
              bar->actionGeometry(bar->findChild<QAction*>("mFile")).top());
    for (Menu* m : {&f.Extra1, &f.Extra2, &f.Extra3}) m->setVisible(true);
    settle();
    EXPECT_GT(bar->height(), oneRow);
    EXPECT_EQ(surface(f)->size(), inner);
    EXPECT_EQ(win->height(), bar->height() + inner.height());
    for (QAction* a : bar->actions())
      if (a->isVisible()) {
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(a))) << a->text().toStdString();
      }
    for (Menu* m : {&f.Extra1, &f.Extra2, &f.Extra3}) m->setVisible(false);
    settle();
    EXPECT_EQ(bar->height(), oneRow);
    EXPECT_EQ(surface(f)->size(), inner);
    EXPECT_EQ(win->height(), oneRow + inner.height());
    f.unload();
  }
}

TEST_F(QtMenuBar, F10AndALoneAltPutTheBarInKeyboardModeArrowsMoveEnterOpensEscLeaves) {
  Menus f(*qt);
  std::vector<int> downs, presses;
  f.KeyDown = [&](int& k, int) { downs.push_back(k); };
  f.KeyPress = [&](int& k) { presses.push_back(k); };
  int opened = 0, gone = 0;
  f.Open.Click = [&] { ++opened; };
  f.Go.Click = [&] { ++gone; };
  f.show();
  activate(f);
  QtWindowSystem::widget(f.Entry)->setFocus();
  settle();
  f.Entry.setText("K1ABC");
  MenuBar* bar = QtWindowSystem::menuBar(f);
  QAction* file = bar->findChild<QAction*>("mFile");
  QAction* view = bar->findChild<QAction*>("mView");
  QAction* go = bar->findChild<QAction*>("mGo");

  struct Step {
    const char* what;
    std::function<void()> keys;
    bool keyboardMode;
    QAction* active;
    QMenu* open;
  } steps[] = {
      {"F10", [] { key(Qt::Key_F10); }, true, file, nullptr},
      {"Right", [] { key(Qt::Key_Right); }, true, view, nullptr},
      {"Right again", [] { key(Qt::Key_Right); }, true, go, nullptr},
      {"Right wraps round", [] { key(Qt::Key_Right); }, true, file, nullptr},
      {"Left wraps back", [] { key(Qt::Key_Left); }, true, go, nullptr},
      {"Left", [] { key(Qt::Key_Left); }, true, view, nullptr},
      {"Enter opens", [] { key(Qt::Key_Return, Qt::NoModifier, "\r"); }, true, view, view->menu()},
      {"Right in a menu opens the next", [] { key(Qt::Key_Right); }, true, go, nullptr},
      {"Left in the bar", [] { key(Qt::Key_Left); }, true, view, nullptr},
      {"Left", [] { key(Qt::Key_Left); }, true, file, nullptr},
      {"Down opens", [] { key(Qt::Key_Down); }, true, file, file->menu()},
      {"Left in a menu opens the one before", [] { key(Qt::Key_Left); }, true, go, nullptr},
      {"Right to File", [] { key(Qt::Key_Right); }, true, file, nullptr},
      {"Down opens again", [] { key(Qt::Key_Down); }, true, file, file->menu()},
      {"Esc closes the menu only", [] { key(Qt::Key_Escape, Qt::NoModifier, "\x1b"); }, true, file, nullptr},
      {"Esc leaves the bar", [] { key(Qt::Key_Escape, Qt::NoModifier, "\x1b"); }, false, nullptr, nullptr},
      {"a lone Alt", [] { loneAlt(); }, true, file, nullptr},
      {"a lone Alt again leaves", [] { loneAlt(); }, false, nullptr, nullptr},
      {"F10 again", [] { key(Qt::Key_F10); }, true, file, nullptr},
      {"F10 leaves", [] { key(Qt::Key_F10); }, false, nullptr, nullptr},
      {"Alt with another key is no lone Alt", [] { altWith(Qt::Key_Z, "z"); }, false, nullptr, nullptr},
      {"Alt and an access key opens its menu", [] { altWith(Qt::Key_V, "v"); }, true, view, view->menu()},
      {"Esc", [] { key(Qt::Key_Escape, Qt::NoModifier, "\x1b"); }, true, view, nullptr},
      {"an access key in the bar", [] { key(Qt::Key_F, Qt::NoModifier, "f"); }, true, file, file->menu()},
      {"an item's access key in the menu runs it", [] { key(Qt::Key_O, Qt::NoModifier, "o"); }, false, nullptr,
       nullptr},
  };
  for (auto& s : steps) {
    SCOPED_TRACE(s.what);
    downs.clear();
    presses.clear();
    s.keys();
    EXPECT_EQ(bar->keyboardMode(), s.keyboardMode);
    EXPECT_EQ(itemText(bar->activeAction()), itemText(s.active));
    EXPECT_EQ(QApplication::activePopupWidget(), s.open);
    // The window's handlers see the keys that reach the bar or a menu from
    // outside (F10, Alt) and none of those that work in it.
    for (int k : downs) EXPECT_TRUE(k == key::F10 || k == 18 || k == 'Z' || k == 'V') << k;
    EXPECT_TRUE(presses.empty());
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(f.Entry.text(), "K1ABC");
  EXPECT_TRUE(QtWindowSystem::widget(f.Entry)->hasFocus());

  // An item of the bar with no menu below it runs from the keyboard.
  key(Qt::Key_F10);
  key(Qt::Key_Left);
  key(Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(gone, 1);
  EXPECT_FALSE(bar->keyboardMode());
}

TEST_F(QtMenuBar, TheFunctionKeysReachTheHandlersAndATakenF10OpensNoMenu) {
  Menus f(*qt);
  std::vector<int> downs;
  // As the voice keyer does, the handler changes F10's code once it has used it.
  f.KeyDown = [&](int& k, int) {
    downs.push_back(k);
    if (k == key::F10) k = 4;
  };
  f.show();
  activate(f);
  QtWindowSystem::widget(f.Entry)->setFocus();
  settle();
  MenuBar* bar = QtWindowSystem::menuBar(f);
  auto allKeys = [&] {
    downs.clear();
    for (int i = 0; i < 12; ++i) key(Qt::Key_F1 + i);
    std::vector<int> want;
    for (int i = 0; i < 12; ++i) want.push_back(key::F1 + i);
    EXPECT_EQ(downs, want);
    EXPECT_FALSE(bar->keyboardMode());
  };
  allKeys();
  // After the bar was used and left, the keys reach the handlers as before.
  loneAlt();
  ASSERT_TRUE(bar->keyboardMode());
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  ASSERT_FALSE(bar->keyboardMode());
  allKeys();
  f.KeyDown = [&](int& k, int) { downs.push_back(k); };
  key(Qt::Key_F10);
  ASSERT_TRUE(bar->keyboardMode());
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  downs.clear();
  for (int k : {Qt::Key_F1, Qt::Key_F12, Qt::Key_Space}) key(k, Qt::NoModifier, k == Qt::Key_Space ? " " : "");
  EXPECT_EQ(downs, (std::vector<int>{key::F1, key::F12, key::Space}));
}

// Keyboard mode starts on the first item that opens: a disabled first
// menu is passed over, by F10 and by a lone Alt alike.
TEST_F(QtMenuBar, KeyboardModeStartsOnTheFirstEnabledItem) {
  Menus f(*qt);
  f.File.setEnabled(false);
  f.show();
  activate(f);
  QtWindowSystem::widget(f.Entry)->setFocus();
  settle();
  MenuBar* bar = QtWindowSystem::menuBar(f);
  QAction* view = bar->findChild<QAction*>("mView");
  for (auto enter : {std::function<void()>([] { key(Qt::Key_F10); }), std::function<void()>([] { loneAlt(); })}) {
    enter();
    ASSERT_TRUE(bar->keyboardMode());
    EXPECT_EQ(itemText(bar->activeAction()), itemText(view));
    key(Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), view->menu());
    key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
    key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_FALSE(bar->keyboardMode());
  }

  // The write menu, whose first item (the clean-sweep list) is disabled
  // outside the contests that write one.
  tov::App app(*qt, dir);
  app.main().show();
  auto& w = app.form<tov::WriteMenu>();
  w.show();
  activate(w);
  ASSERT_FALSE(w.mWriteSweep.enabled());
  MenuBar* writeBar = QtWindowSystem::menuBar(w);
  key(Qt::Key_F10);
  ASSERT_TRUE(writeBar->keyboardMode());
  ASSERT_NE(writeBar->activeAction(), nullptr);
  EXPECT_TRUE(writeBar->activeAction()->isEnabled());
  EXPECT_EQ(writeBar->activeAction()->text(), "Write/Export ADIF");
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
}

// A greyed title is passed over by the arrows, in the bar and from an open
// menu alike, so the titles after it are reached by keyboard.
TEST_F(QtMenuBar, TheArrowsPassOverAGreyedTitle) {
  Menus f(*qt);
  f.View.setEnabled(false);
  f.show();
  activate(f);
  QtWindowSystem::widget(f.Entry)->setFocus();
  settle();
  MenuBar* bar = QtWindowSystem::menuBar(f);
  QAction* file = bar->findChild<QAction*>("mFile");
  QAction* go = bar->findChild<QAction*>("mGo");
  key(Qt::Key_F10);
  ASSERT_EQ(itemText(bar->activeAction()), itemText(file));
  key(Qt::Key_Right);
  EXPECT_EQ(itemText(bar->activeAction()), itemText(go));
  key(Qt::Key_Left);
  EXPECT_EQ(itemText(bar->activeAction()), itemText(file));
  key(Qt::Key_Down);
  ASSERT_EQ(QApplication::activePopupWidget(), file->menu());
  key(Qt::Key_Right);  // from the open File menu past the greyed View
  EXPECT_EQ(itemText(bar->activeAction()), itemText(go));
  EXPECT_TRUE(bar->keyboardMode());
  key(Qt::Key_Right);
  EXPECT_EQ(itemText(bar->activeAction()), itemText(file));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  EXPECT_FALSE(bar->keyboardMode());
}

// The main window as the program starts: each title of the bar opens by its
// access key, the greyed CW title passed over by the arrows on the way to the
// titles after it.
TEST_F(QtMenuBar, EveryMainWindowTitleOpensByItsAccessKeyFromTheStart) {
  tov::App app(*qt, dir);
  auto& m = app.main();
  m.show();
  activate(m);
  settle();
  MenuBar* bar = QtWindowSystem::menuBar(m);
  int opened = 0;
  std::set<QChar> firsts;
  for (QAction* a : bar->actions()) {
    if (!a->isVisible() || a->isSeparator() || !a->menu()) continue;
    // A title without an access key of its own opens by its first letter,
    // the first title with that letter winning.
    QChar k = MenuBar::accessKey(a->text());
    if (k.isNull()) k = a->text().trimmed().at(0).toUpper();
    if (!a->isEnabled() || k < u'A' || k > u'Z' || !firsts.insert(k).second) continue;
    SCOPED_TRACE(a->text().toStdString());
    altWith(Qt::Key_A + (k.unicode() - 'A'), QString(k.toLower()));
    EXPECT_EQ(QApplication::activePopupWidget(), a->menu());
    if (QApplication::activePopupWidget() == a->menu()) ++opened;
    key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
    key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_FALSE(bar->keyboardMode());
  }
  EXPECT_GT(opened, 3);
  // Along the bar from the first title to the last: every enabled title is
  // reached, a greyed one never stops the way.
  m.cmdCW.setValue(0);
  std::vector<QAction*> enabled;
  for (QAction* a : bar->actions())
    if (a->isVisible() && !a->isSeparator() && a->isEnabled()) enabled.push_back(a);
  key(Qt::Key_F10);
  ASSERT_TRUE(bar->keyboardMode());
  std::vector<QAction*> reached{bar->activeAction()};
  for (std::size_t i = 1; i < enabled.size(); ++i) {
    key(Qt::Key_Right);
    reached.push_back(bar->activeAction());
  }
  EXPECT_EQ(reached, enabled);
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
}

TEST_F(QtMenuBar, EscInTheMainWindowsBarLeavesItWithTheEntryLineKept) {
  tov::App app(*qt, dir);
  auto& m = app.main();
  m.show();
  activate(m);
  QtWindowSystem::widget(m.CallSign)->setFocus();
  settle();
  m.CallSign.setText("K1ABC");
  MenuBar* bar = QtWindowSystem::menuBar(m);
  key(Qt::Key_F10);
  ASSERT_TRUE(bar->keyboardMode());
  key(Qt::Key_Down);
  EXPECT_NE(QApplication::activePopupWidget(), nullptr);
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  EXPECT_FALSE(bar->keyboardMode());
  EXPECT_EQ(m.CallSign.text(), "K1ABC");
  // The same Esc outside the bar is the window's own: it clears the line.
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  key(Qt::Key_Escape, Qt::NoModifier, "\x1b");
  EXPECT_EQ(m.CallSign.text(), "");
}

TEST_F(QtMenuBar, AClickOpensAMenuAClickOnAnotherItemSwitchesAndOnTheOpenOneCloses) {
  Menus f(*qt);
  f.show();
  activate(f);
  MenuBar* bar = QtWindowSystem::menuBar(f);
  QAction* file = bar->findChild<QAction*>("mFile");
  QAction* view = bar->findChild<QAction*>("mView");
  auto press = [&](QAction* a) {
    const QPoint global = bar->mapToGlobal(bar->actionGeometry(a).center());
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = bar;
    const QPoint local = to->mapFromGlobal(global);
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &down);
    settle();
  };
  press(file);
  EXPECT_EQ(QApplication::activePopupWidget(), file->menu());
  press(view);
  EXPECT_EQ(QApplication::activePopupWidget(), view->menu());
  EXPECT_EQ(bar->activeAction(), view);
  press(view);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(bar->keyboardMode());
}

}  // namespace
