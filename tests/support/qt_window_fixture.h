// A test on the Qt window system: a fresh platform in a temporary logging
// folder, message boxes answered as they come, and the helpers that let the
// window system catch up.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QDialog>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/qt/qt_platform.h"
#include "support/qt_app.h"
#include "support/typed_ahead.h"

namespace tov::testing {

struct QtWindowFixture : ::testing::Test {
  std::filesystem::path dir;
  std::unique_ptr<plat::qt::QtPlatform> qt;
  QTimer dismisser;  // answers the message boxes a handler shows

  // `tag` names the test's folder beside the test's own name.
  explicit QtWindowFixture(std::string tag = "tovqt") : tag_(std::move(tag)) {}

  void SetUp() override {
    qtApp();
    dir = std::filesystem::temp_directory_path() /
          (tag_ + "-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    // The single-instance lock of a window the test shows lives in the
    // test's own folder: tests running side by side, or a logger the
    // developer has open, hold locks of their own.
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    qt = std::make_unique<plat::qt::QtPlatform>("tovtests_qt", dir, dir / "settings.ini");
    qt->ws.lastWindowClosed = nullptr;
    QObject::connect(&dismisser, &QTimer::timeout, [] {
      if (auto* d = dialogUp()) d->reject();
    });
    dismisser.start(20);
  }
  void TearDown() override {
    dismisser.stop();
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  static void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  static void activate(const plat::Form& f) {
    QApplication::setActiveWindow(plat::qt::QtWindowSystem::window(f));
    settle();
  }
  // Runs the event loop until `done` holds, at most `ms` milliseconds.
  static bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    settle();
    return done();
  }
  // The logger as an operator starts typing ahead: the shipped data in
  // place, a new log open, the main window shown and active with the focus
  // in the call box, and the clock's time filled in. False where the log
  // does not open or the clock does not run.
  static bool showAheadLog(App& app) {
    app.installShippedData();
    MainForm& m = app.main();
    if (!newAheadLog(app)) return false;
    m.show();
    activate(m);
    m.CallSign.setFocus();
    return waitFor([&] { return !m.UTCTime.text().empty(); }, 5000);
  }
  static QWidget* surface(const plat::Form& f) {
    return plat::qt::QtWindowSystem::window(f)->findChild<QWidget*>(QString::fromStdString(f.name()) + "_surface");
  }

 private:
  std::string tag_;
};

}  // namespace tov::testing
