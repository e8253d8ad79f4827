// One keystroke's partial-call search over a search file of 100,000 calls
// and a log of 5,000 QSOs. Goal: the matching under 1 ms a keystroke.
//
//   BM_MatchSearchFile/<n>   the search file held in memory, n typed characters
//   BM_MatchLogCalls/<n>     the calls of the 5,000 QSO lines
//   BM_FillResultList/<n>    filling the sorted result list with the hits
//   BM_Keystroke/<n>         the whole change handler of the call field,
//                            the file checked on disk on every keystroke
//   BM_LoadSearchFile        reading the 100,000-call file into memory
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_fixture.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/partial_search.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "platform/files.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

constexpr int kFileCalls = 100000;
constexpr int kLogQsos = 5000;

std::string randomCall(std::mt19937& rng) {
  static const char* prefixes[] = {"K", "W", "N", "AA", "DL", "G", "JA", "VE", "PY", "UA", "EA", "I", "F", "SP", "OK"};
  std::uniform_int_distribution<int> pick(0, 14), digit(0, 9), letter(0, 25), len(1, 3);
  std::string c = prefixes[pick(rng)];
  c += static_cast<char>('0' + digit(rng));
  for (int i = len(rng); i > 0; --i) c += static_cast<char>('A' + letter(rng));
  return c;
}

// A logger with the search file and the log, built once.
struct World {
  World() {
    std::mt19937 rng(326);
    std::vector<std::string> lines;
    lines.reserve(kFileCalls);
    for (int i = 0; i < kFileCalls; ++i) {
      std::string l = randomCall(rng);
      if (i % 3 == 0) l += std::string(10 - std::min<size_t>(l.size(), 9), ' ') + "FN31";
      lines.push_back(std::move(l));
    }
    files::writeLinesAtomic(dir / "master.dta", lines);
    app = std::make_unique<App>(fp.platform, dir);
    auto& st = app->st;
    st.ContestNumber = "14";
    st.LogLines[1] = "2026 Bench";
    st.LogLines[2] = "12/15/26       N0CALL          14";
    st.LastLogLine = 2;
    for (int i = 0; i < kLogQsos; ++i) {
      std::string line;
      logline::setCol(line, 1, 5, "20");
      logline::setCol(line, 7, 3, "CW");
      logline::setCol(line, 27, 12, randomCall(rng));
      st.LogLines[++st.LastLogLine] = line;
    }
    st.LogLoaded = 1;
    m = &app->main();
    m->mApp.setChecked(true);
    m->mSin.setChecked(false);
    m->mSFile.setCaption("Search file  [ master.dta ]");
    ps = &app->mod<entry::PartialSearch>();
    ps->File.refresh(dir / "master.dta");
  }
  ~World() { app.reset(); }
  plat::fake::FakePlatform fp;
  bench::TempFolder folder{"tov_psbench_"};
  const fs::path& dir = folder.dir;
  std::unique_ptr<App> app;
  MainForm* m = nullptr;
  entry::PartialSearch* ps = nullptr;
};

World& world() {
  static World w;
  return w;
}

// Typed texts of 1 to 4 characters (the 2-character ones match thousands).
const char* typed(int n) {
  static const char* texts[] = {"", "A", "K1", "K1A", "K1AB"};
  return texts[n];
}

void BM_MatchSearchFile(benchmark::State& state) {
  auto& w = world();
  std::vector<int> hits;
  for (auto _ : state) {
    hits.clear();
    w.ps->File.match(typed(static_cast<int>(state.range(0))), hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_MatchSearchFile)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_MatchLogCalls(benchmark::State& state) {
  auto& w = world();
  std::vector<std::string> hits;
  for (auto _ : state) {
    hits.clear();
    entry::matchLogCalls(w.app->st, typed(static_cast<int>(state.range(0))), hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_MatchLogCalls)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_FillResultList(benchmark::State& state) {
  auto& w = world();
  std::vector<int> rows;
  w.ps->File.match(typed(static_cast<int>(state.range(0))), rows);
  std::vector<std::string> base;
  entry::matchLogCalls(w.app->st, typed(static_cast<int>(state.range(0))), base);
  for (int r : rows) base.push_back(w.ps->File.line(r));
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> hits = base;
    w.m->Worked2.clear();
    state.ResumeTiming();
    entry::fillSortedList(w.m->Worked2, hits);
  }
  state.counters["items"] = static_cast<double>(base.size());
}
BENCHMARK(BM_FillResultList)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_Keystroke(benchmark::State& state) {
  auto& w = world();
  const std::string t = typed(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.m->CallSign.setText(t);
    state.PauseTiming();
    w.m->CallSign.setText("");
    state.ResumeTiming();
  }
  state.counters["listed"] = static_cast<double>(w.m->Worked2.listCount());
}
BENCHMARK(BM_Keystroke)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_LoadSearchFile(benchmark::State& state) {
  auto& w = world();
  for (auto _ : state) {
    entry::CallFile f;
    f.refresh(w.dir / "master.dta");
    benchmark::DoNotOptimize(f.size());
  }
}
BENCHMARK(BM_LoadSearchFile)->Unit(benchmark::kMillisecond);

}  // namespace
