// The good-calls compile over many logs: 150 logs of 5,000 QSO lines holding
// 4,000 different calls, so that nearly every line is a repeat to find.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tovsort/compile.h"

namespace {

namespace fs = std::filesystem;

struct Logs {
  fs::path dir;
  std::vector<std::string> names;
  Logs() {
    dir = fs::temp_directory_path() / ("tovsort-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (int f = 0; f < 150; ++f) {
      std::vector<std::string> lines = {"2026 CQ WW DX", "12-15-26       K1XX           203"};
      for (int q = 0; q < 5000; ++q) {
        const int n = (f * 37 + q * 11) % 4000;
        std::string call = "K" + std::to_string(n % 10) + static_cast<char>('A' + n / 160 % 26) +
                           static_cast<char>('A' + n / 10 % 16) + static_cast<char>('A' + n % 7);
        std::string line = " 20m  CW  12-15-26  1200  " + call;
        line.resize(57, ' ');
        line += "599 05";
        lines.push_back(line);
      }
      names.push_back("log" + std::to_string(f) + ".log");
      tov::files::writeLinesAtomic(dir / names.back(), lines);
    }
  }
  ~Logs() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void BM_CompileOf150Logs(benchmark::State& state) {
  static Logs logs;
  for (auto _ : state) {
    auto r = tov::tovsort::compileLogs(logs.dir, logs.names, false);
    benchmark::DoNotOptimize(r.entries.data());
  }
}
BENCHMARK(BM_CompileOf150Logs)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
