// The log editor's re-marking of the multiplier column on a 5,000-QSO log
// with 5,000 distinct exchanges, counted once in the whole log ("21") and
// per band ("08"), and its re-checks of one edited line in the middle of
// that log: the multiplier re-check ("08", "02") and the prefix re-check of
// a changed call ("14"), and the passing on of the mark of a deleted line.
// Goal: under 5 ms a run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/bench_fixture.h"
#include "logger/checks/edit_checks.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/logedit.h"
#include "platform/fake/fake.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

// A logger on a 5,000-QSO log of `distinct` exchanges in contest `cn`.
struct EditLog {
  EditLog(const char* cn, int distinct) : app(fp.platform, folder.dir) {
    app.st.ContestNumber = cn;
    app.st.LastLogLine = bench::exchangeLog(app.st.LogLines, 5000, distinct);
  }
  plat::fake::FakePlatform fp;
  bench::TempFolder folder{"tov_edit_bench_"};
  App app;
};

void renumber(benchmark::State& state, const char* cn) {
  EditLog log(cn, 5000);
  App& app = log.app;
  app.form<frmChange>().tBand.setText("20m");
  auto& ck = app.mod<checks::EditChecks>();
  for (auto _ : state) {
    ck.GrCkRenum("");
    benchmark::DoNotOptimize(app.st.LogLines[5000]);
  }
  if (logline::colTrim(app.st.LogLines[4], 65, 7).empty()) state.SkipWithError("no mark written");
}

void BM_EditRenumberWholeLog(benchmark::State& state) { renumber(state, "21"); }
void BM_EditRenumberPerBand(benchmark::State& state) { renumber(state, "08"); }

// Line 2,500 of the 5,000-QSO log edited: its exchange re-checked (`prefix`
// false) or its call's prefix re-checked (true). The new multiplier is held
// only later in the log and the line's old one carried a mark, so the
// re-check reads the whole log, takes the later mark and passes the old one
// on.
void recheck(benchmark::State& state, const char* cn, bool prefix) {
  EditLog log(cn, 2500);
  App& app = log.app;
  const int edited = 2500;
  logline::setCol(app.st.LogLines[edited], 65, 7, prefix ? "* W2" : "1-20m");
  app.mod<logedit::LogEdit>().EditLineIndex = edited;
  auto& f = app.form<frmChange>();
  f.tBand.setText(logline::band(app.st.LogLines[edited]));
  f.tMode.setText("CW");
  f.tCall.setText("VE3AAA");
  auto& ck = app.mod<checks::EditChecks>();
  const std::string asWas = app.st.LogLines[edited];
  for (auto _ : state) {
    std::string& l = app.st.LogLines[edited];
    l = asWas;
    ck.noteEdit(edited, l);
    if (prefix) {
      logline::setCol(l, 27, 12, "VE3AAA");
      ck.CkNewPrefix("VE3AAA");
    } else {
      f.tGrid.setText("X2499");
      logline::setCol(l, 58, 7, "X2499");
      ck.CheckNewMult();
    }
    benchmark::DoNotOptimize(app.st.LogLines[edited]);
  }
}

// 203 (the 7th call area party): line 2,500 of a 5,000-QSO log whose QSOs
// are all stations outside the area, 100 entities in turn ("*" and the
// prefix), corrected to a county. Each later starred line is judged again
// against the cap of ten marked ones, from the lines before it.
void BM_EditRecheckStarredCap(benchmark::State& state) {
  EditLog log("203", 1);
  App& app = log.app;
  app.st.StationSetup[kStationState] = "AZ";
  for (int i = 3; i <= app.st.LastLogLine; ++i) {
    std::string& l = app.st.LogLines[static_cast<std::size_t>(i)];
    logline::setCol(l, 58, 10, "*P" + std::to_string(i % 100));
    logline::setCol(l, 68, 6, i - 3 < 10 ? std::to_string(i - 2) : "");
  }
  const int edited = 2500;
  app.mod<logedit::LogEdit>().EditLineIndex = edited;
  auto& f = app.form<frmChange>();
  f.tBand.setText(logline::band(app.st.LogLines[edited]));
  f.tMode.setText("CW");
  auto& ck = app.mod<checks::EditChecks>();
  const std::string asWas = app.st.LogLines[edited];
  for (auto _ : state) {
    std::string& l = app.st.LogLines[edited];
    l = asWas;
    ck.noteEdit(edited, l);
    f.tGrid.setText("MARAZ");
    logline::setCol(l, 58, 10, "MARAZ");
    ck.CheckNewMult();
    benchmark::DoNotOptimize(app.st.LogLines[edited]);
  }
}

void BM_EditRecheckPerBand(benchmark::State& state) { recheck(state, "08", false); }
void BM_EditRecheckModeExchange(benchmark::State& state) { recheck(state, "02", false); }
void BM_EditRecheckPrefix(benchmark::State& state) { recheck(state, "14", true); }

// Line 2,500 of the 5,000-QSO log gives up its mark, as a deleted line
// does: it passes to the only other line holding its multiplier, the last
// one, so the whole log is read. The exchange per band ("08"), with the mode
// ("02"), and the call's prefix ("14").
void passOn(benchmark::State& state, const char* cn, bool prefix) {
  EditLog log(cn, 5000);
  App& app = log.app;
  const int last = app.st.LastLogLine;
  std::string gone = app.st.LogLines[2500];
  logline::setCol(app.st.LogLines[last], 58, 6, logline::col(gone, 58, 6));
  logline::setCol(app.st.LogLines[last], 1, 5, logline::col(gone, 1, 5));
  if (prefix) logline::setCol(app.st.LogLines[last], 27, 12, "VE3AAA");
  logline::setCol(gone, 65, 7, prefix ? "* VE3" : "mult");
  auto& ck = app.mod<checks::EditChecks>();
  for (auto _ : state) {
    logline::setCol(app.st.LogLines[last], 65, 7, "");
    benchmark::DoNotOptimize(ck.passMark(2500, gone));
  }
  if (logline::colTrim(app.st.LogLines[last], 65, 7).empty()) state.SkipWithError("the mark was not passed on");
}

void BM_EditDeletePerBand(benchmark::State& state) { passOn(state, "08", false); }
void BM_EditDeleteModeExchange(benchmark::State& state) { passOn(state, "02", false); }
void BM_EditDeletePrefix(benchmark::State& state) { passOn(state, "14", true); }

}  // namespace

BENCHMARK(BM_EditRenumberWholeLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRenumberPerBand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRecheckPerBand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRecheckModeExchange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRecheckPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRecheckStarredCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditDeletePerBand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditDeleteModeExchange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditDeletePrefix)->Unit(benchmark::kMillisecond);
