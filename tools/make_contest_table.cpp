// make_contest_table: writes CONTESTS.md, the table of contest numbers and
// names, into the top folder of the checkout from the catalogue.
//
//   make_contest_table [--out DIR] [--check]
//
// --check compares instead of writing and exits 1 when the file differs.
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "tools/contest_table.h"
#include "tools/generated_files.h"
#include "tovrik_paths.h"

int main(int argc, char** argv) {
  std::string out = TOVRIK_SOURCE_DIR;
  bool check = false;
  if (!tov::tools::readOutAndCheck(argc, argv, "make_contest_table", out, check)) return 2;
  const std::map<std::string, std::string> files = {{"CONTESTS.md", tov::tools::contestTable()}};
  return tov::tools::writeOrCheck(std::filesystem::path(out), files, check, "make_contest_table");
}
