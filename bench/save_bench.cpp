// One whole save of a QSO on a log of 4,999 QSOs: the entry line to the line
// in LogLines, the log file and the back-up copy. Goal: the save costs no
// more than its two fsyncs plus 0.5 ms.
//
//   BM_SaveQSO          the save as it runs, both files synced
//   BM_SaveQSONoSync    the same without the fsyncs
// Between iterations (untimed) the two files are cut back to the 4,999 QSOs
// and the QSO is typed again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "logger/contests/driver.h"
#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/entry/entry.h"
#include "logger/save/qsoline.h"
#include "logger/save/save.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "tests/support/fresh_logger.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

void runSaves(benchmark::State& state, bool sync) {
  tov::testing::FreshLogger logger("tov_savebench_");
  const fs::path& dir = logger.dir;
  fs::create_directories(dir / "bu");
  {
    App& app = *logger.app;
    auto& st = app.st;
    for (int i = 1; i <= 25; ++i) st.BandNames[i] = std::string(kBandTable[i]);
    MainForm& m = app.main();
    app.mod<contests::Driver>().awaitingContest = false;
    st.DataFolder = dir;
    st.ContestNumber = "12";
    st.ContestName = "2026 Test Contest";
    st.LogFileName = "bench.log";
    st.StationSetup[1] = "N0CALL";
    st.StationSetup[19] = (dir / "bu").string();
    st.LogLoaded = 1;
    st.LogLines[1] = st.ContestName;
    st.LogLines[2] = save::headerLine2("12/15/26", "N0CALL", "12");
    for (int i = 3; i <= 5001; ++i)
      st.LogLines[i] = save::lineStart("20m", "CW", "12/15/26", "1200") + "  " +
                       save::field("K" + std::to_string(i), 13) + "599  599    599   5              1";
    st.LastLogLine = 5001;
    std::vector<std::string> all(st.LogLines.begin() + 1, st.LogLines.begin() + 5002);
    files::writeLinesAtomic(dir / "bench.log", all);
    files::writeLinesAtomic(dir / "bu" / "bench.log", all);
    const auto len = files::size(dir / "bench.log");
    auto& s = app.mod<save::Save>();
    s.SyncWrites = sync;
    (void)app.mod<entry::Entry>();  // made before the timed saves
    for (auto _ : state) {
      state.PauseTiming();
      st.LastLogLine = 5001;
      fs::resize_file(dir / "bench.log", len);
      fs::resize_file(dir / "bu" / "bench.log", len);
      m.Band.setText("20m");
      m.Mode.setText("CW");
      m.QDate.setText("12/15/26");
      m.UTCTime.setText("1234");
      m.CallSign.setText("W1XYZ");
      m.RXSer.setText("599");
      m.Exchange.setText("5");
      app.st.Call.CallChecked = 1;
      state.ResumeTiming();
      m.cmdSave_Click();
    }
    if (st.LastLogLine != 5002) state.SkipWithError("the save stored nothing");
  }
}

void BM_SaveQSO(benchmark::State& state) { runSaves(state, true); }
void BM_SaveQSONoSync(benchmark::State& state) { runSaves(state, false); }
BENCHMARK(BM_SaveQSO)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveQSONoSync)->Unit(benchmark::kMicrosecond);

}  // namespace
