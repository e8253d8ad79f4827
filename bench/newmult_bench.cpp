// The new-multiplier decision at save on a 4,999-QSO log in which no earlier
// line holds the multiplier, so the search reads the whole log. Goal: under
// 0.25 ms a save; the RSGB 1.8 MHz Contest's search for the DXCC entity of
// a station outside the UK, which resolves every earlier call, under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/bench_fixture.h"
#include "logger/checks/checks.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

// `cn`: a contest whose search compares band and exchange ("08") or the
// exchange over the whole log ("04").
void search(benchmark::State& state, const char* cn) {
  plat::fake::FakePlatform fp;
  bench::TempFolder folder("tov_newmult_bench_");
  {
    App app(fp.platform, folder.dir);
    app.st.ContestNumber = cn;
    app.st.LastLogLine = bench::exchangeLog(app.st.LogLines, 4999, 4999);
    MainForm& m = app.main();
    m.Band.setText("20m");
    m.Mode.setText("CW");
    m.CallSign.setText("K1ABC");
    m.Exchange.setText("MA");
    app.st.BandIndex = 10;
    auto& ck = app.mod<checks::Checks>();
    for (auto _ : state) {
      app.st.NewMultText.clear();
      ck.CheckNewMult();
      benchmark::DoNotOptimize(app.st.NewMultText);
    }
    if (app.st.NewMultText.empty()) state.SkipWithError("no new multiplier");
  }
}

// 205: a station outside the UK (no district) of an entity no earlier line
// holds, so every earlier call is resolved to its entity.
void BM_NewMultFirstEntityOutsideUk(benchmark::State& state) {
  plat::fake::FakePlatform fp;
  bench::TempFolder folder("tov_newmult_bench_");
  for (const char* f : {"dxcc_pre.dat", "DXCC_Exceptions.dat"})
    fs::copy_file(fs::path(TOVRIK_DATA_DIR) / f, folder.dir / f, fs::copy_options::overwrite_existing);
  {
    App app(fp.platform, folder.dir);
    app.st.ContestNumber = "205";
    app.st.LastLogLine = bench::exchangeLog(app.st.LogLines, 4999, 4999);
    MainForm& m = app.main();
    m.Band.setText("160m");
    m.Mode.setText("CW");
    m.CallSign.setText("JA1ABC");
    m.Exchange.setText("-");
    auto& ck = app.mod<checks::Checks>();
    for (auto _ : state) {
      m.Points.setText("2");
      ck.CheckNewMult();
      benchmark::DoNotOptimize(m.Points.text());
    }
    if (m.Points.text() != "7") state.SkipWithError("no bonus for the first entity");
  }
}

void BM_NewMultSearchPerBand(benchmark::State& state) { search(state, "08"); }
void BM_NewMultSearchPerLog(benchmark::State& state) { search(state, "04"); }

}  // namespace

BENCHMARK(BM_NewMultSearchPerBand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewMultSearchPerLog)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewMultFirstEntityOutsideUk)->Unit(benchmark::kMicrosecond);
