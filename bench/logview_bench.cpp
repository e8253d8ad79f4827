// The log list rebuild of a 5,000-QSO log, in the numbered and the bare row
// form, as the save of contests 62 and 175 runs it after every QSO. The
// totals recount is left out (it has its own benchmark). Goal: under 10 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/bench_fixture.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

void rebuild(benchmark::State& state, const char* font) {
  plat::fake::FakePlatform fp;
  bench::TempFolder folder("tov_logview_bench_");
  {
    App app(fp.platform, folder.dir);
    app.st.LastLogLine = 2;
    for (int i = 0; i < 5000; ++i) {
      std::string l = bench::numberedQso(i, "40m");
      logline::setCol(l, 58, 6, "MA");
      app.st.LogLines[++app.st.LastLogLine] = l;
    }
    MainForm& m = app.main();
    app.st.LogLoaded = 0;  // no totals recount
    m.LogFonts.setText(font);
    m.Check1.setValue(1);
    for (auto _ : state) {
      m.LastQ_Click();
      benchmark::DoNotOptimize(m.Log.listCount());
    }
  }
}

void BM_LogListNumbered(benchmark::State& s) { rebuild(s, "8"); }
void BM_LogListBare(benchmark::State& s) { rebuild(s, "10"); }
BENCHMARK(BM_LogListNumbered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogListBare)->Unit(benchmark::kMillisecond);

}  // namespace
