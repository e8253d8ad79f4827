// Keys typed ahead on the Qt window system, offscreen: the keys of 200 QSOs
// of a CQ World-Wide DX log (the call, Enter, the zone, Enter, Enter on the
// save button, the next call ...) queued at once, then the event loop runs
// until every QSO is saved, each save synced to disk.
//
//   BM_TypedAheadBurst   the whole burst, from the first key to the 200th
//                        save (goal: under 4 s, 20 ms a QSO)
// Each iteration starts a fresh log (untimed).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/qt/qt_platform.h"
#include "tests/support/qt_app.h"
#include "tests/support/qt_keys.h"
#include "tests/support/typed_ahead.h"

namespace fs = std::filesystem;

namespace {

using tov::testing::qtApp;

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void BM_TypedAheadBurst(benchmark::State& state) {
  qtApp();
  const auto qsos = tov::testing::aheadQsos(200);
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dir = fs::temp_directory_path() / ("tov_aheadbench_" + std::to_string(::getpid()) + "_" +
                                                      std::to_string(++run));
    fs::create_directories(dir);
    auto qt = std::make_unique<tov::plat::qt::QtPlatform>("tovbench_qt", dir, dir / "settings.ini");
    qt->ws.lastWindowClosed = nullptr;
    auto app = std::make_unique<tov::App>(*qt, dir);
    app->installShippedData();
    tov::MainForm& m = app->main();
    if (!tov::testing::newAheadLog(*app)) {
      state.SkipWithError("the catalogue does not set CQ World-Wide DX");
      break;
    }
    m.show();
    QApplication::setActiveWindow(tov::plat::qt::QtWindowSystem::window(m));
    m.CallSign.setFocus();
    QElapsedTimer clock;
    clock.start();
    while (m.UTCTime.text().empty() && clock.elapsed() < 5000) settle();  // the clock fills the time
    auto saved = [&] { return std::max(0, app->st.LastLogLine - 2); };  // below the two header lines
    QWindow* win = tov::plat::qt::QtWindowSystem::window(m)->windowHandle();
    state.ResumeTiming();

    for (const auto& q : qsos) tov::testing::postTyped(win, q.keys());
    QElapsedTimer t;
    t.start();
    while (saved() < 200 && t.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    state.PauseTiming();
    if (saved() != 200) state.SkipWithError("not every QSO of the burst was saved");
    app.reset();
    qt.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TypedAheadBurst)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
