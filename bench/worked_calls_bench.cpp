// The worked-before search of one keystroke over a log of 5,000 QSOs whose
// calls all hold the typed fragment. Goal: the matching under 1 ms a keystroke.
//
//   BM_WorkedMatch    finding the QSO lines whose call holds the fragment
//   BM_WorkedFill     filling the pick list with the 5,000 hits
//   BM_WorkedSearch   the whole search as the call field's change runs it
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_fixture.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/exchange/exchange.h"
#include "logger/exchange/worked_lists.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

constexpr int kLogQsos = 5000;

struct World {
  World() {
    app = std::make_unique<App>(fp.platform, dir);
    auto& st = app->st;
    st.ContestNumber = "14";
    st.LogLines[1] = "2026 Bench";
    st.LogLines[2] = "12/15/26       N0CALL          14";
    st.LastLogLine = 2;
    std::mt19937 rng(326);
    std::uniform_int_distribution<int> letter(0, 25), digit(0, 9);
    for (int i = 0; i < kLogQsos; ++i) {
      // Every call holds "K1" in the middle.
      std::string call = "W" + std::string(1, static_cast<char>('0' + digit(rng))) + "K1";
      for (int j = 0; j < 3; ++j) call += static_cast<char>('A' + letter(rng));
      std::string line;
      logline::setCol(line, 1, 5, "20m");
      logline::setCol(line, 7, 3, "CW");
      logline::setCol(line, 27, 12, call);
      logline::setCol(line, 51, 13, "599 MA");
      st.LogLines[++st.LastLogLine] = line;
    }
    st.LogLoaded = 1;
    m = &app->main();
    m->mApp.setChecked(true);
  }
  ~World() { app.reset(); }
  plat::fake::FakePlatform fp;
  bench::TempFolder folder{"tov_wkbench_"};
  const fs::path& dir = folder.dir;
  std::unique_ptr<App> app;
  MainForm* m = nullptr;
};

World& world() {
  static World w;
  return w;
}

void BM_WorkedMatch(benchmark::State& state) {
  auto& w = world();
  std::vector<int> hits;
  for (auto _ : state) {
    exchange::matchWorkedCalls(w.app->st, "k1", hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_WorkedMatch)->Unit(benchmark::kMicrosecond);

void BM_WorkedFill(benchmark::State& state) {
  auto& w = world();
  std::vector<int> hits;
  exchange::matchWorkedCalls(w.app->st, "K1", hits);
  for (auto _ : state) {
    state.PauseTiming();
    w.m->Worked.clear();
    state.ResumeTiming();
    for (int i : hits) w.m->Worked.addItem(exchange::workedItem(w.app->st.LogLines[i]));
  }
  state.counters["items"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_WorkedFill)->Unit(benchmark::kMicrosecond);

void BM_WorkedSearch(benchmark::State& state) {
  auto& w = world();
  auto& x = w.app->mod<exchange::Exchange>();
  for (auto _ : state) x.ShowWorkedCalls("/K1");
}
BENCHMARK(BM_WorkedSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
