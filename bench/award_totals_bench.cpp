// "Add this Log" of the lifetime totals on a 5,000-QSO log, sync included.
// Goal: each add under 1 s.
//
//   BM_DXCCAddPrefixWay  contest 07, the main prefix at column 58, against a
//                        "DXCC_lst.ttl" of 4,900 lines and the shipped table;
//                        16 entities on 6 bands, so the file is still sorted
//   BM_DXCCAddWPXWay     contest 14, the WPX prefixes at column 67, same files
//   BM_GridAdd           contest 07, against a "grid_lst.ttl" of 5,000 lines
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_fixture.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "logger/totals/totals.h"
#include "platform/files.h"
#include "tests/support/fresh_logger.h"

using namespace tov;

namespace {

const char* const kBands[] = {"160m", "80m", "40m", "20m", "15m", "10m"};

void fillLog(App& app, const char* contest) {
  auto& st = app.st;
  const auto prefixes = bench::dxccMainPrefixes();
  st.ContestNumber = contest;
  st.LogLines[1] = "title";
  st.LogLines[2] = "header";
  for (int i = 3; i <= 5002; ++i) {
    std::string l;
    const std::string& p = prefixes[static_cast<std::size_t>(i) % 16];
    logline::setCol(l, 1, 5, kBands[i % 6]);
    logline::setCol(l, 7, 3, "CW");
    logline::setCol(l, 11, 8, "12-15-26");
    logline::setCol(l, 21, 4, "1200");
    logline::setCol(l, 27, 12, p + std::to_string(i % 10) + "AB");
    logline::setCol(l, 40, 8, "599 " + std::to_string(i));
    std::string grid = {static_cast<char>('A' + i % 18), static_cast<char>('A' + i / 18 % 18),
                        static_cast<char>('0' + i % 10), static_cast<char>('0' + i / 10 % 10)};
    logline::setCol(l, 58, 7, std::string(contest) == "14" ? "599" : (std::string(contest) == "05" ? grid : p));
    logline::setCol(l, 65, 8, std::string(contest) == "14" ? "* " + p.substr(0, 2) + "1" : "mult");
    st.LogLines[static_cast<std::size_t>(i)] = l;
  }
  st.LastLogLine = 5002;
}

void runDXCC(benchmark::State& state, const char* contest) {
  tov::testing::FreshLogger logger("tov_awardbench_");
  App& app = *logger.app;
  app.installShippedData();
  (void)app.main();
  std::vector<std::string> file;
  for (int i = 0; i < 4900; ++i) {
    std::string l;
    logline::setCol(l, 1, 48, "2m   CW 12-15-26 1200 599 001  K1ABC       " + std::to_string(1000 + i % 400));
    file.push_back(l + "[Somewhere " + std::to_string(i) + "]");
  }
  fillLog(app, contest);
  auto& t = app.mod<totals::Totals>();
  for (auto _ : state) {
    state.PauseTiming();
    files::writeLinesAtomic(app.dataFile("DXCC_lst.ttl"), file);
    state.ResumeTiming();
    t.AddLogToDXCC();
  }
}

void BM_DXCCAddPrefixWay(benchmark::State& state) { runDXCC(state, "07"); }
void BM_DXCCAddWPXWay(benchmark::State& state) { runDXCC(state, "14"); }

void BM_GridAdd(benchmark::State& state) {
  tov::testing::FreshLogger logger("tov_awardbench_");
  App& app = *logger.app;
  (void)app.main();
  std::vector<std::string> file;
  for (int i = 0; i < 5000; ++i) {
    std::string l;
    logline::setCol(l, 1, 57, "6m   CW 12-15-26 1200 K1ABC");
    file.push_back(l + std::string{static_cast<char>('A' + i % 18), static_cast<char>('A' + i / 18 % 18),
                                   static_cast<char>('0' + i % 10), static_cast<char>('0' + i / 10 % 10)});
  }
  fillLog(app, "05");
  auto& t = app.mod<totals::Totals>();
  for (auto _ : state) {
    state.PauseTiming();
    files::writeLinesAtomic(app.dataFile("grid_lst.ttl"), file);
    state.ResumeTiming();
    t.AddLogToEntries(totals::Totals::Kind::Grid);
  }
}

BENCHMARK(BM_DXCCAddPrefixWay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DXCCAddWPXWay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridAdd)->Unit(benchmark::kMillisecond);

}  // namespace
