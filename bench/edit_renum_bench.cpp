// The log editor's re-marking of the multiplier column on a 5,000-QSO log
// with 5,000 distinct exchanges, counted once in the whole log ("21") and
// per band ("08"). Goal: under 5 ms a run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/bench_fixture.h"
#include "logger/checks/edit_checks.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/logedit/frmchange.h"
#include "platform/fake/fake.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

void renumber(benchmark::State& state, const char* cn) {
  plat::fake::FakePlatform fp;
  bench::TempFolder folder("tov_renum_bench_");
  {
    App app(fp.platform, folder.dir);
    app.st.ContestNumber = cn;
    app.st.LastLogLine = 2;
    for (int i = 0; i < 5000; ++i) {
      std::string l = bench::numberedQso(i, i % 2 ? "20m" : "40m");
      logline::setCol(l, 58, 6, "X" + std::to_string(i));
      app.st.LogLines[++app.st.LastLogLine] = l;
    }
    app.form<frmChange>().tBand.setText("20m");
    auto& ck = app.mod<checks::EditChecks>();
    for (auto _ : state) {
      ck.GrCkRenum("");
      benchmark::DoNotOptimize(app.st.LogLines[5000]);
    }
    if (logline::colTrim(app.st.LogLines[4], 65, 7).empty()) state.SkipWithError("no mark written");
  }
}

void BM_EditRenumberWholeLog(benchmark::State& state) { renumber(state, "21"); }
void BM_EditRenumberPerBand(benchmark::State& state) { renumber(state, "08"); }

}  // namespace

BENCHMARK(BM_EditRenumberWholeLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRenumberPerBand)->Unit(benchmark::kMillisecond);
