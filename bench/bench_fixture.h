// What the benchmarks share: a logging folder of their own for one run, the
// QSO lines of their large logs and the main prefixes of the shipped prefix
// table.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "logger/core/logline.h"
#include "platform/files.h"
#include "tovrik_paths.h"

namespace tov::bench {

// A new folder under the temporary folder, named `stem` and a random number,
// removed with all it holds at the end of the run.
class TempFolder {
 public:
  explicit TempFolder(const std::string& stem)
      : dir(std::filesystem::temp_directory_path() / (stem + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dir);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path dir;
};

// The `i`-th QSO line of a large log: a CW QSO on `band` at 1200 on
// 15 December 2026 with the call "W<i>XYZ".
inline std::string numberedQso(int i, const char* band) {
  std::string l;
  logline::setCol(l, 1, 5, band);
  logline::setCol(l, 7, 3, "CW");
  logline::setCol(l, 11, 8, "12/15/26");
  logline::setCol(l, 21, 4, "1200");
  logline::setCol(l, 27, 12, "W" + std::to_string(i) + "XYZ");
  return l;
}

// Fills `lines` from index 3 with `n` numbered QSOs, odd ones on 20m and
// even ones on 40m, the i-th with the exchange "X<i % distinct>" at column
// 58; returns the index of the last line.
template <class Lines>
int exchangeLog(Lines& lines, int n, int distinct) {
  int last = 2;
  for (int i = 0; i < n; ++i) {
    std::string l = numberedQso(i, i % 2 ? "20m" : "40m");
    logline::setCol(l, 58, 6, "X" + std::to_string(i % distinct));
    lines[static_cast<std::size_t>(++last)] = l;
  }
  return last;
}

// The main prefixes of the shipped "dxcc_pre.dat" (the last four characters
// of each line, leading blanks dropped), in its order.
inline std::vector<std::string> dxccMainPrefixes() {
  std::vector<std::string> v;
  for (const auto& l : files::readLines(std::filesystem::path(TOVRIK_DATA_DIR) / "dxcc_pre.dat")) {
    std::string p = l.size() >= 4 ? l.substr(l.size() - 4) : l;
    while (!p.empty() && p.front() == ' ') p.erase(0, 1);
    if (!p.empty()) v.push_back(p);
  }
  return v;
}

}  // namespace tov::bench
