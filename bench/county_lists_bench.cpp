// The county views on full logs: the count of worked counties and the
// per-band list of county hunting after a save (5,000 QSOs, 3,000 distinct
// counties; goal under 20 ms), and the To Work list of contest 167 (7,604
// entries against 5,000 QSO lines; goal under 100 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/bench_fixture.h"
#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "platform/files.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

void BM_CountyHuntingWorkedCount(benchmark::State& state) {
  plat::fake::FakePlatform fp;
  bench::TempFolder f("tov_county_bench_");
  App app(fp.platform, f.dir);
  app.mod<Bands>().InitBandList();
  app.st.ContestNumber = "19";
  app.st.LastLogLine = 2;
  for (int i = 0; i < 5000; ++i) {
    std::string l = bench::numberedQso(i, i % 3 ? "20m" : "40m");
    logline::setCol(l, 48, 2, "OH");
    logline::setCol(l, 52, 24, "County " + std::to_string(i % 3000));
    app.st.LogLines[++app.st.LastLogLine] = l;
  }
  auto& lists = app.mod<lists::Lists>();
  for (auto _ : state) {
    lists.CheckWorkedAll();
    lists.RefreshWorkedList();
    benchmark::DoNotOptimize(app.main().Label14.caption());
  }
}

void BM_County167ToWork(benchmark::State& state) {
  plat::fake::FakePlatform fp;
  bench::TempFolder f("tov_county_bench_");
  App app(fp.platform, f.dir);
  app.st.ContestNumber = "167";
  std::vector<std::string> file = {"EU PSK DX"};
  for (int i = 2; i <= 7605; ++i) file.push_back("E" + std::to_string(i));
  files::writeLinesAtomic(f.dir / "eu_pskdx.dat", file);
  app.st.LastLogLine = 2;
  for (int i = 0; i < 5000; ++i) {
    std::string l = bench::numberedQso(i, "20m");
    logline::setCol(l, 76, 6, "X" + std::to_string(i));
    app.st.LogLines[++app.st.LastLogLine] = l;
  }
  MainForm& m = app.main();
  for (auto _ : state) {
    m.Count2Work_Click();
    benchmark::DoNotOptimize(m.Counties.listCount());
  }
  if (m.Counties.listCount() != 7606) state.SkipWithError("wrong list");
}

}  // namespace

BENCHMARK(BM_CountyHuntingWorkedCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_County167ToWork)->Unit(benchmark::kMillisecond);
