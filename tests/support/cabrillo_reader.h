// The independent Cabrillo reader of the shared folder that stands beside
// the checkout (a level or more above the sources; beside a worktree's
// folder of worktrees on a developer's machine), run on one Cabrillo text.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tovrik_paths.h"

namespace tov::testing {

// The reader's report on `cabrillo`: "ok, N QSO(s)" and each QSO as "own
// call items | worked call items", or why it refused the file; "" where the
// reader is not at hand.
inline std::string cabrilloReaderReport(const std::string& cabrillo) {
  namespace fs = std::filesystem;
  fs::path reader;
  for (fs::path up = fs::path(TOVRIK_SOURCE_DIR).parent_path(); !up.empty() && up != up.root_path(); up = up.parent_path())
    if (fs::exists(up / "shared" / "tools" / "cabrillo-reader" / "read.py")) {
      reader = up / "shared" / "tools" / "cabrillo-reader" / "read.py";
      break;
    }
  if (reader.empty()) return "";
  // One file a process and a call, so tests run side by side never share it.
  static int calls = 0;
  const fs::path file =
      fs::temp_directory_path() / ("tov_cabrillo_" + std::to_string(::getpid()) + "_" + std::to_string(++calls) + ".log");
  std::ofstream(file, std::ios::binary) << cabrillo;
  std::string out;
  if (FILE* p = ::popen(("python3 '" + reader.string() + "' '" + file.string() + "' 2>&1").c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
  }
  fs::remove(file);
  return out;
}

// The report a line each; empty where the reader is not at hand.
inline std::vector<std::string> cabrilloReaderLines(const std::string& cabrillo) {
  std::vector<std::string> lines;
  std::istringstream in(cabrilloReaderReport(cabrillo));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace tov::testing
