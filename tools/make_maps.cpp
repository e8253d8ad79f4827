// make_maps: writes the eight grid-map files into the data folder from the
// land outlines exported by tools/maps/export_land.R (tools/maps/land.txt).
//
//   make_maps [--land FILE] [--out DIR] [--check]
//
// --check compares instead of writing and exits 1 when a file differs.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/generated_files.h"
#include "tools/map_gen.h"
#include "tovrik_paths.h"

int main(int argc, char** argv) {
  std::string out = TOVRIK_DATA_DIR;
  std::string landFile = TOVRIK_LAND_FILE;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--land" && i + 1 < argc) landFile = argv[++i];
    else if (a == "--check") check = true;
    else {
      std::cerr << "usage: make_maps [--land FILE] [--out DIR] [--check]\n";
      return 2;
    }
  }
  std::string text;
  if (!tov::tools::readFile(landFile, text)) {
    std::cerr << "make_maps: cannot read " << landFile << "\n";
    return 2;
  }
  try {
    const auto land = tov::tools::parseLand(text);
    return tov::tools::writeOrCheck(out, tov::tools::generateMapFiles(land), check, "make_maps");
  } catch (const std::exception& e) {
    std::cerr << "make_maps: " << e.what() << "\n";
    return 2;
  }
}
