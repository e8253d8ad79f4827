// The DXCC look-up over the real shipped prefix table and exception list
// (data/dxcc_pre.dat, data/DXCC_Exceptions.dat). Goal: at least 1,000,000
// GetDXPrefix look-ups a second on one core.
//
//   BM_ResolveDXPrefix        the pure resolver on the in-memory tables
//   BM_GetDXPrefix            the module's GetDXPrefix with its box writes,
//                             the files checked on disk at most every 200 ms
//   BM_GetDXPrefixStatEvery   the same, the files checked on every look-up
//   BM_LoadTables             building the tables and indexes from the files
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "tests/lookup/box_form.h"
#include "tests/support/test_modules.h"
#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "platform/form.h"
#include "tovrik_paths.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

const std::vector<std::string> kCalls{
    "K1ABC",   "DL1ABC/P", "JA1XYZ",  "VE3ABC",  "G3ABC",    "UA9ABC",   "K1ABC/KH6", "F/K1ABC",
    "4U1ITU",  "9M4SDX",   "PY2ABC",  "VK2ABC",  "W1AW/7",   "ZL1ABC",   "EA8ABC",    "OH0X",
    "N1ABC",   "LU1ABC",   "ZS6ABC",  "KG4ABC",  "DL/K1ABC", "K1ABC/VE3", "SP9ABC",   "I2ABC/QRP",
    "HB9ABC",  "OK1ABC",   "S51ABC",  "YB1ABC",  "BY1ABC",   "VU2ABC",   "A61AB",     "3DA0XYZ"};

fs::path dataDir() { return fs::path(TOVRIK_DATA_DIR); }

void BM_ResolveDXPrefix(benchmark::State& state) {
  const lookup::PrefixTable table(files::readLines(dataDir() / "dxcc_pre.dat"));
  const lookup::ExceptionTable exc(files::readLines(dataDir() / "DXCC_Exceptions.dat"));
  const auto opt = lookup::ResolveOptions::dxPrefix();
  std::size_t i = 0, matched = 0;
  for (auto _ : state) {
    const auto r = lookup::resolve(table, &exc, kCalls[i++ % kCalls.size()], opt);
    matched += r.matched();
    benchmark::DoNotOptimize(r.line);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["matched%"] = 100.0 * static_cast<double>(matched) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ResolveDXPrefix);

using tov::testing::BoxForm;

void runModule(benchmark::State& state, int checkIntervalMs) {
  const fs::path dir = fs::temp_directory_path() / ("tovlookup-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const char* n : {"dxcc_pre.dat", "DXCC_Exceptions.dat", "lookup_settings.dat"})
    fs::copy_file(dataDir() / n, dir / n, fs::copy_options::overwrite_existing);
  {
    plat::fake::FakePlatform fp;
    App app(fp.platform, dir);
    BoxForm form(fp.platform);
    form.load();
    auto& lk = tov::testing::installBoxedLookup(app, form);
    lk.CheckIntervalMs = checkIntervalMs;
    app.st.ContestNumber = "01";
    std::string placed;
    tov::testing::installPlacement(app, [&](const lookup::DXMatch& m) { placed = m.entityPrefix(); });
    std::size_t i = 0;
    for (auto _ : state) {
      form.CallSign.setText(kCalls[i++ % kCalls.size()]);
      auto m = lk.GetDXPrefix();
      benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations());
  }
  fs::remove_all(dir);
}

void BM_GetDXPrefix(benchmark::State& state) { runModule(state, 200); }
BENCHMARK(BM_GetDXPrefix);

void BM_GetDXPrefixStatEvery(benchmark::State& state) { runModule(state, 0); }
BENCHMARK(BM_GetDXPrefixStatEvery);

void BM_LoadTables(benchmark::State& state) {
  const auto pre = files::readLines(dataDir() / "dxcc_pre.dat");
  const auto exc = files::readLines(dataDir() / "DXCC_Exceptions.dat");
  for (auto _ : state) {
    lookup::PrefixTable t(pre);
    lookup::ExceptionTable e(exc);
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(e);
  }
  state.SetLabel("dxcc_pre.dat + DXCC_Exceptions.dat");
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

}  // namespace
