// prefixes and counties started on the Qt window system, offscreen: the
// operator's keys reach the look-up, and a typed letter in the list runs the
// list's letter search and no search of the list widget's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "platform/qt/qt_platform.h"
#include "utilities/counties/counties.h"
#include "utilities/prefixes/prefixes.h"
#include "support/qt_app.h"

namespace fs = std::filesystem;
using tov::plat::qt::QtPlatform;
using tov::plat::qt::QtWindowSystem;

namespace {

using tov::testing::qtApp;

// Each test works in its own folder, named by process id and test name so that runs side by side
// do not share files. The settings file lies in it too, so no stored value passes from one test to
// the next.
struct SideQt : ::testing::Test {
  fs::path dir;
  std::unique_ptr<QtPlatform> qt;
  void SetUp() override {
    // Qt allows no widget before a QApplication exists, so this comes ahead of the platform.
    qtApp();
    dir = fs::temp_directory_path() / ("tovsideqt-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    qt = std::make_unique<QtPlatform>("tovtests_utilities_qt", dir, dir / "settings.ini");
    qt->ws.lastWindowClosed = nullptr;
  }
  void TearDown() override {
    qt.reset();
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Timers and focus changes move on only while events are processed, so this runs the event loop
  // for up to 5 seconds. The condition is asked once more at the end, so a change in the last
  // round still counts.
  bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }
  // sendEvent runs the handlers before it returns, so a test can check the result at once.
  static void key(QWidget* w, int qtKey, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
  }
  static void type(QWidget* w, const QString& s) {
    // Qt's letter key codes are the upper case characters, while the text keeps its case: "d" goes
    // out as key D with the text "d".
    for (QChar ch : s) key(w, ch.toUpper().unicode(), QString(ch));
  }
  // The control's widget may be the line edit itself or only hold one; null means neither, so
  // callers check it.
  static QLineEdit* editOf(const tov::plat::Control& c) {
    QWidget* w = QtWindowSystem::widget(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    return w ? w->findChild<QLineEdit*>() : nullptr;
  }
};

TEST_F(SideQt, PrefixesLooksUpATypedCall) {
  ASSERT_TRUE(tov::files::writeLinesAtomic(
      dir / "dxcc_pre.dat", {"DL.DA[Fed. Rep. of Germany]<EU>28  DL", "G.M[England]<EU>27   G",
                             "JW[Svalbard]<EU>18  JW", "JX[Jan Mayen]<EU>18  JX"}));
  ASSERT_TRUE(tov::files::writeLinesAtomic(dir / "CQ_zones.dat", {"DL  14"}));
  tov::prefixes::Prefixes prog(*qt, dir);
  prog.start();
  auto& w = prog.main;
  // Typing waits until the entry box is empty and focused, or the program's own clearing could
  // wipe typed letters.
  ASSERT_TRUE(waitFor([&] { return w.findDXCC.text().empty() && w.findDXCC.hasFocus(); }));
  QLineEdit* edit = editOf(w.findDXCC);
  ASSERT_NE(edit, nullptr);
  type(edit, "dl1abc");
  key(edit, Qt::Key_Return, "\r");
  EXPECT_EQ(w.CallS.caption(), "DL1ABC");
  EXPECT_EQ(w.CQZone.caption(), " CQ Zone  14");
  auto* list = qobject_cast<QListWidget*>(QtWindowSystem::widget(w.Log));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentRow(), 0);

  list->setFocus();
  ASSERT_TRUE(waitFor([&] { return w.Log.hasFocus(); }));
  // The look-up left row 0 selected, so the two letters step to JW in row 2 and JX in row 3. A
  // second search by the widget itself could move the row further.
  key(list, Qt::Key_J, "j");
  EXPECT_EQ(w.Log.listIndex(), 2);
  key(list, Qt::Key_J, "j");
  EXPECT_EQ(w.Log.listIndex(), 3);
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(w.Country.caption(), " Jan Mayen");
}

TEST_F(SideQt, CountiesShowsATypedState) {
  ASSERT_TRUE(tov::files::writeLinesAtomic(
      dir / "counties.txt", {"US Counties", "", "PA  Pennsylvania", "--", "Adams", "Allegheny", "", "More"}));
  tov::counties::Counties prog(*qt, dir);
  prog.start();
  auto& w = prog.main;
  ASSERT_TRUE(waitFor([&] { return w.findCounty.text().empty() && w.findCounty.hasFocus(); }));
  QLineEdit* edit = editOf(w.findCounty);
  ASSERT_NE(edit, nullptr);
  type(edit, "pa");
  key(edit, Qt::Key_Return, "\r");
  // The section starts after the dashes and ends at the blank line, so "More" is not listed.
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"Adams", "Allegheny"}));
  auto* list = qobject_cast<QListWidget*>(QtWindowSystem::widget(w.Log));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(w.Country.caption(), " Pennsylvania");
}

}  // namespace
