// TOVSORT and TOV_TIME started on the real Qt window system, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <filesystem>

#include "platform/files.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_platform.h"
#include "tovsort/tovsort.h"
#include "utilities/tov_time.h"
#include "support/qt_app.h"

namespace fs = std::filesystem;

namespace {

using tov::testing::qtApp;

bool windowTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title) return true;
  return false;
}

// The progress line is drawn on the window itself from its top left: the
// frame below it leaves room for one line of the window's font.
void expectRoomForProgressLine(const tov::plat::Form& f, const tov::plat::Control& frame) {
  QWidget* w = tov::plat::qt::QtWindowSystem::widget(frame);
  ASSERT_NE(w, nullptr);
  EXPECT_GE(w->geometry().top(), QFontMetrics(tov::plat::qt::toQFont(f.font())).height());
}

struct ProgramsQt : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("programs_qt_" + std::to_string(::getpid()));
  void SetUp() override {
    qtApp();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    // A program that ended told the application to leave its event loops,
    // which keeps any later loop of this process from running; entering and
    // leaving the main loop once clears that.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
  }
};

TEST_F(ProgramsQt, TovSortWindowStarts) {
  tov::files::writeLinesAtomic(dir / "tovcalls.dat", {"K1ABC", "W9XYZ        EN52"});
  tov::plat::qt::QtPlatform qt("TOVSORT", dir, dir / "settings.ini");
  tov::tovsort::TovSort prog(qt.platform(), dir);
  prog.start();
  QApplication::processEvents();
  EXPECT_TRUE(windowTitled(QStringLiteral(" Tov Sort    v3.3")));
  EXPECT_EQ(prog.main.ScrOutput.listCount(), 2);
  expectRoomForProgressLine(prog.main, prog.main.Frame3D1);
  prog.main.mExit.click();
  QApplication::processEvents();
  EXPECT_FALSE(windowTitled(QStringLiteral(" Tov Sort    v3.3")));
  EXPECT_TRUE(qt.ended());
}

TEST_F(ProgramsQt, TovTimeWindowStarts) {
  tov::plat::qt::QtPlatform qt("TOV_TIME", dir, dir / "settings.ini");
  tov::tovtime::TovTime prog(qt.platform(), dir);
  prog.start();
  QApplication::processEvents();
  EXPECT_TRUE(windowTitled(QStringLiteral("Tov Time    v3.2")));
  expectRoomForProgressLine(prog.main, prog.main.Frame1);
  prog.main.mExit.click();
  EXPECT_TRUE(qt.ended());
}

}  // namespace
