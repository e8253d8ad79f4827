// One totals recomputation on a 5,000-QSO log for the tallies that read the
// log more than once. Goal: under 1 ms a call, except contest 219, whose
// 5,000 entity look-ups on the shipped prefix table keep it under 10 ms.
//
//   BM_TotalsMicrowaveDistance  contest 148, the distance by band with the power file
//   BM_TotalsMemberNumbers      contest 263, member numbers by band
//   BM_TotalsThreeDistinct219   contest 219, two distinct codes and the DXCC entities
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "tests/support/fresh_logger.h"
#include "tovrik_paths.h"

using namespace tov;
namespace fs = std::filesystem;

namespace {

const char* const kCalls[] = {"K1ABC", "DL1ABC", "JA1XYZ", "VE3ABC", "G3ABC", "UA9ABC", "PY2ABC", "VK2ABC",
                              "ZL1ABC", "EA8ABC", "LU1ABC", "ZS6ABC", "SP9ABC", "HB9ABC", "OK1ABC", "VU2ABC"};

void runTallies(benchmark::State& state, const char* contest, const char* const* bands, int bandCount) {
  tov::testing::FreshLogger logger("tov_talliesbench_");
  App& app = *logger.app;
  for (const char* f : {"dxcc_pre.dat", "DXCC_Exceptions.dat"})
    fs::copy_file(fs::path(TOVRIK_DATA_DIR) / f, logger.dir / f, fs::copy_options::overwrite_existing);
  std::ofstream(logger.dir / "wwmw_pwr.ini") << "5760  10\r\n10368  5\r\nLASER 2\r\n";
  auto& st = app.st;
  for (int i = 1; i <= 25; ++i) st.BandNames[i] = std::string(kBandTable[i]);
  (void)app.main();
  st.ContestNumber = contest;
  st.BandIndex = 5;
  st.PowerMultiplier = 1;
  st.LogLines[1] = "title";
  st.LogLines[2] = "header";
  for (int i = 3; i <= 5002; ++i) {
    std::string l;
    logline::setCol(l, 1, 5, bands[i % bandCount]);
    logline::setCol(l, 7, 3, "CW");
    logline::setCol(l, 11, 8, "12-15-26");
    logline::setCol(l, 21, 4, "1200");
    logline::setCol(l, 27, 12, kCalls[i % 16] + std::to_string(i % 1000));
    logline::setCol(l, 52, 5, std::to_string(i % 900));
    logline::setCol(l, 58, 4, "JO" + std::to_string(10 + i % 80));
    logline::setCol(l, 65, 5, i % 9 == 0 ? "" : std::to_string(i % 700));
    logline::setCol(l, 73, 5, "    2");
    logline::setCol(l, 79, 6, "C" + std::to_string(i % 400));
    st.LogLines[i] = l;
  }
  st.LastLogLine = 5002;
  auto& s = app.mod<scoring::Scoring>();
  s.GetQTotals();
  for (auto _ : state) {
    s.GetQTotals();
    benchmark::DoNotOptimize(st.ClaimedScore);
  }
}

const char* const kMicrowave[] = {"2304", "3456", "5760", "10368", "24192", "47000", "MMW", "LASER"};
const char* const kHF[] = {"160m", "80m", "40m", "20m", "15m", "10m"};

void BM_TotalsMicrowaveDistance(benchmark::State& state) { runTallies(state, "148", kMicrowave, 8); }
void BM_TotalsMemberNumbers(benchmark::State& state) { runTallies(state, "263", kHF, 6); }
void BM_TotalsThreeDistinct219(benchmark::State& state) { runTallies(state, "219", kHF, 6); }

BENCHMARK(BM_TotalsMicrowaveDistance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TotalsMemberNumbers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TotalsThreeDistinct219)->Unit(benchmark::kMicrosecond);

}  // namespace
