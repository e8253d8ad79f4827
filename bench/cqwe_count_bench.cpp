// The CQ-WE count in its compute-only form (argument 1) on a 5,000-QSO log
// with a company list of 100 codes, the list file read at every call, as
// after every save of the contest. Goal: under 1 ms a call.
//
//   BM_CqweCount   every QSO's code listed, spread over the three modes
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/sheets.h"
#include "tests/support/fresh_logger.h"

using namespace tov;

namespace {

void BM_CqweCount(benchmark::State& state) {
  tov::testing::FreshLogger logger("tov_cqwebench_");
  App& app = *logger.app;
  auto& st = app.st;
  MainForm& m = app.main();
  m.TXExch.setText("AB");
  std::vector<std::string> codes;
  {
    std::ofstream list(app.dataFile("CQ-WE-Bell-Mults.dat"), std::ios::binary);
    for (char a = 'A'; a < 'A' + 10; ++a)
      for (char d = '0'; d <= '9'; ++d) {
        codes.push_back(std::string{a, d});
        list << a << d << " Company " << a << d << "\r\n";
      }
  }
  st.ContestNumber = "239";
  st.LogLines[1] = "2026 CQ-WE Contest";
  st.LogLines[2] = "header";
  const char* modes[] = {"CW", "PH", "DIG"};
  for (int i = 3; i <= 5002; ++i) {
    std::string l;
    logline::setCol(l, 1, 5, "20m");
    logline::setCol(l, 7, 3, modes[i % 3]);
    logline::setCol(l, 11, 8, "01-24-26");
    logline::setCol(l, 21, 4, "1800");
    logline::setCol(l, 27, 12, "K" + std::to_string(i) + "AA");
    logline::setCol(l, 58, 2, codes[static_cast<std::size_t>(i) % codes.size()]);
    logline::setCol(l, 62, 2, i % 2 == 0 ? "10" : " 5");
    st.LogLines[i] = l;
  }
  st.LastLogLine = 5002;
  auto& sheets = app.mod<sheets::Sheets>();
  int once = 1;
  sheets.CN_CQWE(once);
  if (st.ClaimedScore == "0") state.SkipWithError("no QSO counted");
  for (auto _ : state) {
    int computeOnly = 1;
    sheets.CN_CQWE(computeOnly);
    benchmark::DoNotOptimize(st.ClaimedScore);
  }
}

BENCHMARK(BM_CqweCount)->Unit(benchmark::kMicrosecond);

}  // namespace
