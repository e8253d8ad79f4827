// Keys typed ahead on the real window system: the keys of 200 QSOs of a CQ
// World-Wide DX log, each QSO's keys in one burst (the call, Enter, the zone,
// Enter, Enter on the save button, the next call ...), all queued before the
// event loop runs any of them. Every QSO is saved whole and in order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/qt/qt_platform.h"
#include "support/qt_keys.h"
#include "support/qt_window_fixture.h"
#include "support/typed_ahead.h"

using tov::plat::qt::QtWindowSystem;

namespace {

struct QtTypedAhead : tov::testing::QtWindowFixture {
  QtTypedAhead() : QtWindowFixture("tovqtahead") {}
};

TEST_F(QtTypedAhead, TwoHundredQsosTypedAheadAreEachSavedWholeAndInOrder) {
  tov::App app(*qt, dir);
  ASSERT_TRUE(showAheadLog(app));
  tov::MainForm& m = app.main();
  const auto qsos = tov::testing::aheadQsos(200);
  QWindow* win = QtWindowSystem::window(m)->windowHandle();
  ASSERT_NE(win, nullptr);
  for (const auto& q : qsos) tov::testing::postTyped(win, q.keys());
  QElapsedTimer t;
  t.start();
  auto saved = [&] { return std::max(0, app.st.LastLogLine - 2); };  // below the two header lines
  while (saved() < 200 && t.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  settle();
  ASSERT_EQ(saved(), 200) << m.LastQ.caption();
  for (std::size_t i = 0; i < qsos.size(); ++i)
    EXPECT_EQ(tov::testing::callAndZone(app.st.LogLines[3 + i]), qsos[i].call + " " + qsos[i].zone)
        << "QSO " << i + 1 << ": " << app.st.LogLines[3 + i];
  EXPECT_EQ(m.CallSign.text(), "");
  EXPECT_EQ(m.activeControl(), &m.CallSign);
  EXPECT_TRUE(qt->ws.keys.empty());
}

}  // namespace
