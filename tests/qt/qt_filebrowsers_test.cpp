// The log and data file browsers on the Qt window system: their hints above
// the list and their buttons below it are on the screen, Tab reaches the
// buttons and Enter presses the focused one, and no line of the log list is
// cut at its right edge, beside a scroll bar or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/filebrowsers.h"
#include "support/qt_window_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;
using plat::qt::QtWindowSystem;

struct QtFileBrowsers : QtWindowFixture {
  QtFileBrowsers() : QtWindowFixture("tovqtfiles") {}
  void writeLogs(int n) {
    for (int i = 0; i < n; ++i) std::ofstream(dir / ("log" + std::to_string(i) + ".log")) << "2026 Contest\r\n";
  }
  // The logger with two logs in its folder and both browsers open, as
  // "Display log/data files" opens them.
  std::unique_ptr<App> openBrowsers() {
    writeLogs(2);
    auto app = std::make_unique<App>(*qt, dir);
    app->main().show();
    showFileBrowsers(*app);
    settle();
    return app;
  }
  static void press(int qtKey, const QString& text = {}) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    if (QWidget* now = QApplication::focusWidget()) QCoreApplication::sendEvent(now, &up);
    settle();
  }
  static QRect placeOf(const plat::Control& c) {
    QWidget* w = QtWindowSystem::widget(c);
    return w && w->isVisible() ? w->geometry() : QRect();
  }
};

TEST_F(QtFileBrowsers, HintsAboveTheListButtonsBelowItAllInsideTheWindow) {
  auto owned = openBrowsers();
  App& app = *owned;
  auto& data = app.form<frmDataFiles>();
  auto& logs = app.form<frmLogFiles>();
  struct Window {
    plat::Form& f;
    const plat::Control& list;
    std::vector<const plat::Control*> above, below;
  } windows[] = {
      {data, data.dataFiles, {&data.Label1, &data.Label2}, {&data.Command1, &data.Command2}},
      {logs, logs.logFiles, {&logs.Label1}, {&logs.Command1}},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.f.name());
    const QRect inner = surface(w.f)->rect();
    const QRect list = placeOf(w.list);
    for (const plat::Control* c : w.above) {
      SCOPED_TRACE(c->name());
      const QRect r = placeOf(*c);
      ASSERT_FALSE(r.isEmpty());
      EXPECT_TRUE(inner.contains(r));
      EXPECT_LE(r.bottom(), list.top());
    }
    for (const plat::Control* c : w.below) {
      SCOPED_TRACE(c->name());
      const QRect r = placeOf(*c);
      ASSERT_FALSE(r.isEmpty());
      EXPECT_TRUE(inner.contains(r));
      EXPECT_GE(r.top(), list.bottom());
    }
  }
  EXPECT_EQ(data.Command1.caption(), "Done Both");
}

TEST_F(QtFileBrowsers, TabReachesTheButtonsAndEnterPressesTheFocusedOne) {
  auto owned = openBrowsers();
  App& app = *owned;
  auto& data = app.form<frmDataFiles>();
  activate(data);
  QtWindowSystem::widget(data.dataFiles)->setFocus(Qt::TabFocusReason);
  settle();
  // Each Tab lands on a button the window shows.
  auto onScreen = [&](const plat::Form& f, const plat::Control& c) {
    const QRect r = placeOf(c);
    return !r.isEmpty() && surface(f)->rect().contains(r);
  };
  press(Qt::Key_Tab);
  EXPECT_EQ(data.activeControl(), &data.Command1);
  EXPECT_TRUE(onScreen(data, data.Command1));
  press(Qt::Key_Tab);
  ASSERT_EQ(data.activeControl(), &data.Command2);
  EXPECT_TRUE(onScreen(data, data.Command2));
  // The log window's own "Done", by keyboard, closes it alone.
  auto& logs = app.form<frmLogFiles>();
  activate(logs);
  QtWindowSystem::widget(logs.logFiles)->setFocus(Qt::TabFocusReason);
  settle();
  press(Qt::Key_Tab);
  ASSERT_EQ(logs.activeControl(), &logs.Command1);
  EXPECT_TRUE(onScreen(logs, logs.Command1));
  press(Qt::Key_Return, "\r");
  EXPECT_FALSE(logs.loaded());
  EXPECT_EQ(data.Command1.caption(), "Done");
  // "Log files" opens it again; "Done both" closes both.
  activate(data);
  QtWindowSystem::widget(data.Command2)->setFocus(Qt::TabFocusReason);
  settle();
  press(Qt::Key_Return, "\r");
  EXPECT_TRUE(app.formIfLoaded<frmLogFiles>());
  EXPECT_EQ(data.Command1.caption(), "Done both");
  activate(data);
  QtWindowSystem::widget(data.Command1)->setFocus(Qt::TabFocusReason);
  settle();
  press(Qt::Key_Return, "\r");
  EXPECT_FALSE(data.loaded());
  EXPECT_FALSE(app.formIfLoaded<frmLogFiles>());
}

TEST_F(QtFileBrowsers, NoLineOfTheLogListIsCutBesideAScrollBarOrNot) {
  for (int logsCount : {1, 20}) {
    SCOPED_TRACE(logsCount);
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".log") fs::remove(e.path());
    writeLogs(logsCount);
    App app(*qt, dir);
    auto& logs = app.form<frmLogFiles>();
    logs.show();
    settle();
    auto* list = qobject_cast<QListWidget*>(QtWindowSystem::widget(logs.logFiles));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->verticalScrollBar()->isVisible(), logsCount > 10);
    // The text of an item starts after the style's margin and must end
    // inside the list's visible area.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QFontMetrics fm(list->font());
    for (int i = 0; i < list->count(); ++i) {
      const QString line = list->item(i)->text();
      EXPECT_LE(margin + fm.horizontalAdvance(line) + margin, list->viewport()->width()) << line.toStdString();
    }
    logs.unload();
  }
}

}  // namespace
}  // namespace tov::testing
