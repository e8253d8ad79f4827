// The dupe check's scan of a 5,000-QSO log, for a call without earlier QSOs
// and for one with 100. Goal: under 1 ms a call.
//
// Contest 230 shows no worked list and its pre-fill writes no box, and the
// earlier QSOs are on another band than the entry line, so no notice is
// shown: what is timed is the scan itself (the boxes and the list excluded).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "logger/checks/checks.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

void scan(benchmark::State& state, int earlier) {
  plat::fake::FakePlatform fp;
  const fs::path dir = fs::temp_directory_path() / ("tov_dupe_bench_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  {
    App app(fp.platform, dir);
    app.st.ContestNumber = "230";
    app.st.LastLogLine = 2;
    for (int i = 0; i < 5000; ++i) {
      std::string l;
      logline::setCol(l, 1, 5, "40m");
      logline::setCol(l, 7, 3, "CW");
      logline::setCol(l, 11, 8, "12/15/26");
      logline::setCol(l, 21, 4, "1200");
      logline::setCol(l, 27, 12, i < earlier ? "K1ABC" : "W" + std::to_string(i) + "XYZ");
      logline::setCol(l, 58, 6, "MA");
      app.st.LogLines[++app.st.LastLogLine] = l;
    }
    MainForm& m = app.main();
    m.Band.setText("20m");
    m.Mode.setText("CW");
    m.CallSign.setText("K1ABC");
    auto& ck = app.mod<checks::Checks>();
    for (auto _ : state) {
      ck.CheckDupeQSO();
      benchmark::DoNotOptimize(ck.EarlierQSOs.size());
    }
    if (static_cast<int>(ck.EarlierQSOs.size()) != earlier) state.SkipWithError("unexpected earlier QSOs");
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void BM_DupeScanNoEarlier(benchmark::State& state) { scan(state, 0); }
void BM_DupeScan100Earlier(benchmark::State& state) { scan(state, 100); }

}  // namespace

BENCHMARK(BM_DupeScanNoEarlier)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DupeScan100Earlier)->Unit(benchmark::kMicrosecond);
