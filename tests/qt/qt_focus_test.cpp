// The focus as the operator sees it on the real window system: every control
// that takes the focus looks different while it has it, on any back colour,
// from the moment a window opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "logger/core/app.h"
#include "logger/shell/frmsetup.h"
#include "platform/qt/qt_platform.h"
#include "support/qt_window_fixture.h"

using namespace tov::plat;
using tov::plat::qt::QtWindowSystem;

namespace {

struct Controls : Form {
  explicit Controls(Platform& p) : Form(p, "Controls") {}
  CommandButton Grey{this, "Grey"};
  CommandButton Blue{this, "Blue"};
  CheckBox Tick{this, "Tick"};
  CheckBox DarkTick{this, "DarkTick"};
  OptionButton Opt{this, "Opt"};
  TextBox Entry{this, "Entry"};
  ListBox Items{this, "Items"};
  ComboBox Pick{this, "Pick"};
  CommandButton Elsewhere{this, "Elsewhere"};
  void design() override {
    place(*this, 0, 0, 6000, 4200);
    setBackColor(0x808080);
    place(Grey, 120, 120, 1200, 375);
    Grey.setCaption("Grey");
    Grey.setBackColor(0x808080);
    place(Blue, 1500, 120, 1200, 375);
    Blue.setCaption("Blue");
    Blue.setBackColor(0xFF0000);  // colours are 0xBBGGRR
    place(Tick, 120, 700, 1500, 285);
    Tick.setCaption("Tick");
    Tick.setBackColor(0x80FFFF);
    place(DarkTick, 1800, 700, 1500, 285);
    DarkTick.setCaption("Dark");
    DarkTick.setBackColor(0x400000);
    DarkTick.setForeColor(0xFFFFFF);
    place(Opt, 3500, 700, 1500, 285);
    Opt.setCaption("Option");
    place(Entry, 120, 1200, 1800, 285);
    Entry.setText("text");
    place(Items, 120, 1700, 1800, 1200);
    place(Pick, 2100, 1200, 1500, 315);
    Pick.setComboStyle(ComboStyle::DropDownList);
    place(Elsewhere, 4500, 3600, 1200, 375);
  }
};

struct QtFocus : tov::testing::QtWindowFixture {
  QtFocus() : QtWindowFixture("tovqtfocus") {}
  static QImage picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(QtFocus, EveryControlThatTakesTheFocusShowsItOnAnyBackColour) {
  Controls f(*qt);
  f.Items.addItem("one");
  f.Items.addItem("two");
  f.Pick.addItem("alpha");
  f.Pick.addItem("bravo");
  f.Pick.setListIndex(0);
  f.show();
  activate(f);
  for (Control* c : std::initializer_list<Control*>{&f.Grey, &f.Blue, &f.Tick, &f.DarkTick, &f.Opt, &f.Entry,
                                                     &f.Items, &f.Pick}) {
    SCOPED_TRACE(c->name());
    QWidget* w = QtWindowSystem::widget(*c);
    ASSERT_NE(w, nullptr);
    f.Elsewhere.setFocus();
    settle();
    ASSERT_FALSE(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
    const QImage without = picture(w);
    c->setFocus();  // by code, as a handler moves it: no keyboard move in this window yet
    settle();
    ASSERT_EQ(f.activeControl(), c);
    EXPECT_NE(picture(w), without);
  }
}

// The check and option buttons fill their box with their own back colour, as
// the focus rectangle's colour is chosen against it.
TEST_F(QtFocus, CheckAndOptionButtonsShowTheirBackColour) {
  Controls f(*qt);
  f.show();
  for (auto [c, rgb] : {std::pair<Control*, QRgb>{&f.Tick, qRgb(255, 255, 128)}, {&f.DarkTick, qRgb(0, 0, 64)}}) {
    SCOPED_TRACE(c->name());
    QImage shot = picture(QtWindowSystem::widget(*c));
    EXPECT_EQ(shot.pixel(shot.width() - 2, shot.height() / 2), rgb);
  }
}

TEST_F(QtFocus, TheSetUpScreenShowsTheFocusFromTheStartAndAtEachTab) {
  tov::App app(*qt, dir);
  auto& s = app.form<tov::frmSetup>();
  s.show();
  activate(s);
  QWidget* win = QtWindowSystem::window(s);
  QWidget* start = QApplication::focusWidget();
  ASSERT_EQ(start, QtWindowSystem::widget(s.cmdDone));
  const QImage continueFocused = picture(start);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    QWidget* from = QApplication::focusWidget();
    ASSERT_NE(from, nullptr);
    const QImage fromBefore = picture(from);
    const QImage windowBefore = picture(win);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &press);
    settle();  // a message box the move shows is answered meanwhile
    activate(s);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    ASSERT_NE(to, from);
    QCoreApplication::sendEvent(to, &release);
    settle();
    EXPECT_NE(picture(from), fromBefore) << from->objectName().toStdString() << " looks the same without the focus";
    EXPECT_NE(picture(win), windowBefore);
  }
  EXPECT_NE(picture(start), continueFocused);
}

}  // namespace
