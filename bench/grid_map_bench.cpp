// One drawing of the region-1 grid map (806 cells) on the window's recording
// surface, as every activation of the map runs it. Goal: under 20 ms each, so
// that switching back to the map is instant.
//
//   BM_GridMapFromLog     the squares of a 5,000-QSO log
//   BM_GridMapFromTotals  the squares of a 5,000-line grid totals file
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/startup_main.h"
#include "logger/totals/frmnamap.h"
#include "platform/files.h"
#include "tests/support/fresh_logger.h"

using namespace tov;

namespace {

// The Maidenhead square of the south-west corner at a longitude and latitude.
std::string square(int lon, int lat) {
  const int x = lon + 180, y = lat + 90;
  return {static_cast<char>('A' + x / 20), static_cast<char>('A' + y / 10), static_cast<char>('0' + x % 20 / 2),
          static_cast<char>('0' + y % 10)};
}

void runMap(benchmark::State& state, bool fromTotals) {
  tov::testing::FreshLogger logger("tov_gridmapbench_");
  App& app = *logger.app;
  auto& st = app.st;
  for (int i = 1; i <= 25; ++i) st.BandNames[i] = std::string(kBandTable[i]);
  MainForm& m = app.main();
  m.mMapBand.setChecked(false);
  app.mod<shell::MainStart>().GridMapRegion = 1;
  st.ContestNumber = "71";
  st.BandIndex = 11;

  // The region's 31 columns of 26 squares, west to east, each north to south.
  std::vector<std::string> squares;
  std::string cells;
  for (int c = 0; c < 31; ++c)
    for (int r = 0; r < 26; ++r) {
      squares.push_back(square(-126 + 2 * c, 49 - r));
      cells += (cells.empty() ? "\"" : ",\"") + squares.back() + "\"";
    }
  files::writeLinesAtomic(logger.dir / "NTHAMER.MAP", {cells});

  st.LogLines[1] = "title";
  st.LogLines[2] = "header";
  std::vector<std::string> totals;
  for (int i = 3; i <= 5002; ++i) {
    std::string l;
    logline::setCol(l, 1, 5, i % 3 ? "144" : "432");
    logline::setCol(l, 7, 3, "CW");
    logline::setCol(l, 27, 12, "K" + std::to_string(i) + "AA");
    logline::setCol(l, 58, 4, squares[static_cast<std::size_t>(i * 7) % squares.size()]);
    st.LogLines[i] = l;
    totals.push_back(l);
  }
  st.LastLogLine = 5002;
  files::writeLinesAtomic(logger.dir / "grid_lst.ttl", totals);

  frmNaMap& f = app.form<frmNaMap>();
  for (auto _ : state) {
    if (fromTotals) st.WorkFields[15] = "ttl";
    f.Form_Activate();
    benchmark::DoNotOptimize(f.ShownCount);
  }
  state.counters["shown"] = f.ShownCount;
}

void BM_GridMapFromLog(benchmark::State& state) { runMap(state, false); }
void BM_GridMapFromTotals(benchmark::State& state) { runMap(state, true); }

BENCHMARK(BM_GridMapFromLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridMapFromTotals)->Unit(benchmark::kMillisecond);

}  // namespace
