// The Qt window system's lists, offscreen, on the main window's log list:
//
//   BM_FillLogOneByOne     5,000 log lines added one by one, then shown once
//                          when control returns to the event loop (goal < 30 ms)
//   BM_PartialSearchList   one keystroke's result list: cleared and filled
//                          with 1,400 hits in order, then shown (goal < 5 ms)
//   BM_SaveOnLongLog       one save's update of a 5,000-line log: a line
//                          added and selected, then shown (goal < 1 ms)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/qt/qt_platform.h"
#include "tests/support/qt_app.h"

namespace fs = std::filesystem;

namespace {

using tov::testing::qtApp;

std::string logLine(int i) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%5d 20m   CW  12/15/26  %04d  K%dABC       599 %04d  599 %04d", i + 1, i % 2400,
                i % 10, i + 1, i + 1);
  return buf;
}

// One logger with its main window shown, built once.
struct World {
  World() {
    qtApp();
    dir = fs::temp_directory_path() / ("tov_qtbench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    qt = std::make_unique<tov::plat::qt::QtPlatform>("tovbench_qt", dir, dir / "settings.ini");
    qt->ws.lastWindowClosed = nullptr;
    app = std::make_unique<tov::App>(*qt, dir);
    app->main().show();
    settle();
  }
  ~World() {
    app.reset();
    qt.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  static void settle() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
  fs::path dir;
  std::unique_ptr<tov::plat::qt::QtPlatform> qt;
  std::unique_ptr<tov::App> app;
};

World& world() {
  static World w;
  return w;
}

void BM_FillLogOneByOne(benchmark::State& state) {
  auto& m = world().app->main();
  for (auto _ : state) {
    m.Log.clear();
    for (int i = 0; i < 5000; ++i) m.Log.addItem(logLine(i));
    m.Log.setListIndex(m.Log.listCount() - 1);
    World::settle();
  }
}
BENCHMARK(BM_FillLogOneByOne)->Unit(benchmark::kMillisecond);

void BM_PartialSearchList(benchmark::State& state) {
  auto& m = world().app->main();
  tov::plat::ListBox& hits = m.Worked2;  // the two-column result list of the partial search
  hits.setVisible(true);
  for (auto _ : state) {
    hits.clear();
    for (int i = 0; i < 1400; ++i) hits.addItem("K1" + std::to_string(1000 + i), i);
    World::settle();
  }
}
BENCHMARK(BM_PartialSearchList)->Unit(benchmark::kMillisecond);

void BM_SaveOnLongLog(benchmark::State& state) {
  auto& m = world().app->main();
  m.Log.clear();
  for (int i = 0; i < 5000; ++i) m.Log.addItem(logLine(i));
  World::settle();
  int n = 5000;
  for (auto _ : state) {
    m.Log.addItem(logLine(n++));
    m.Log.setListIndex(m.Log.listCount() - 1);
    World::settle();
    state.PauseTiming();
    if (m.Log.listCount() > 5100) {
      m.Log.removeItem(m.Log.listCount() - 1);
      --n;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveOnLongLog)->Unit(benchmark::kMicrosecond);

}  // namespace
