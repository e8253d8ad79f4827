// make_lists: writes the shipped state, province, section and department
// list files (and the lists that ship empty, and the silent "stop.wav") into
// the data folder from the table of tools/list_data.cpp, and the contest
// lists of tools/contest_lists.cpp. The Pennsylvania counties of "all_coun.dat"
// are read from "PAQP-EPA.dat" and "PAQP-WPA.dat" of the same folder.
//
//   make_lists [--out DIR] [--check]
//
// --check compares instead of writing and exits 1 when a file differs.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/contest_lists.h"
#include "tools/generated_files.h"
#include "tools/list_data.h"
#include "tovrik_paths.h"

int main(int argc, char** argv) {
  std::string out = TOVRIK_DATA_DIR;
  bool check = false;
  if (!tov::tools::readOutAndCheck(argc, argv, "make_lists", out, check)) return 2;
  const std::filesystem::path dir(out);
  std::vector<std::string> epa, wpa;
  if (!tov::files::readLines(dir / "PAQP-EPA.dat", epa) || !tov::files::readLines(dir / "PAQP-WPA.dat", wpa)) {
    std::cerr << "make_lists: cannot read PAQP-EPA.dat and PAQP-WPA.dat in " << dir.string() << "\n";
    return 2;
  }
  std::map<std::string, std::string> files;
  try {
    files = tov::tools::generateListFiles(epa, wpa);
    files.merge(tov::tools::generateContestListFiles());
  } catch (const std::exception& e) {
    std::cerr << "make_lists: " << e.what() << "\n";
    return 2;
  }
  return tov::tools::writeOrCheck(dir, files, check, "make_lists");
}
