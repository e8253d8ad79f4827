// The open log's DXCC lists on a 5,000-line log with the shipped prefix
// table. Goal: each under 1 s.
//
//   BM_CountriesOfPrefixes  contest 14: the country of every QSO's call, the
//                           calls spread over the table's entities and every
//                           other line carrying a new prefix at column 67
//   BM_DXCCWorkedList       contest 09: the general log, every QSO listed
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

void fillLog(App& app, const char* contest) {
  auto& st = app.st;
  const auto prefixes = bench::dxccMainPrefixes();
  st.ContestNumber = contest;
  st.ContestName = "title";
  st.LogLines[1] = "title";
  st.LogLines[2] = "header";
  for (int i = 3; i <= 5002; ++i) {
    std::string l;
    const std::string& p = prefixes[static_cast<std::size_t>(i) % prefixes.size()];
    logline::setCol(l, 1, 5, i % 2 ? "20m" : "40m");
    logline::setCol(l, 7, 3, i % 3 ? "CW" : "PH");
    logline::setCol(l, 11, 8, "12-15-26");
    logline::setCol(l, 21, 4, "1200");
    // A call of the line's entity: its main prefix, a digit unless it has
    // one, and a suffix.
    std::string call = p.back() == '!' ? p.substr(0, p.size() - 1) : p;
    if (call.find_first_of("0123456789", 1) == std::string::npos) call += "1";
    logline::setCol(l, 27, 12, call + "AB");
    logline::setCol(l, 40, 8, "599 " + std::to_string(i));
    const bool wpx = std::string(contest) == "14";
    logline::setCol(l, 58, 5, wpx ? "599" : p);
    logline::setCol(l, 65, 8, wpx && i % 2 ? "* " + p.substr(0, 2) + "1" : "");
    logline::setCol(l, 76, 5, "");
    st.LogLines[static_cast<std::size_t>(i)] = l;
  }
  st.LastLogLine = 5002;
}

void BM_CountriesOfPrefixes(benchmark::State& state) {
  tov::testing::FreshLogger logger("tov_dxcclistbench_");
  App& app = *logger.app;
  app.installShippedData();
  (void)app.main();
  fillLog(app, "14");
  auto& t = app.mod<totals::Totals>();
  for (auto _ : state) t.ViewDXCCWorked();
  state.counters["rows"] = app.main().List1.listCount();
}

void BM_DXCCWorkedList(benchmark::State& state) {
  tov::testing::FreshLogger logger("tov_dxcclistbench_");
  App& app = *logger.app;
  app.installShippedData();
  (void)app.main();
  fillLog(app, "09");
  auto& t = app.mod<totals::Totals>();
  for (auto _ : state) t.ListDXCCWorked(false);
  state.counters["rows"] = app.main().List1.listCount();
}

BENCHMARK(BM_CountriesOfPrefixes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DXCCWorkedList)->Unit(benchmark::kMillisecond);

}  // namespace
