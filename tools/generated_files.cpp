#include "tools/generated_files.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace tov::tools {

bool readFile(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool readOutAndCheck(int argc, char** argv, const char* program, std::string& out, bool& check) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--check") {
      check = true;
    } else {
      std::cerr << "usage: " << program << " [--out DIR] [--check]\n";
      return false;
    }
  }
  return true;
}

int writeOrCheck(const std::filesystem::path& folder, const std::map<std::string, std::string>& files, bool check,
                 const char* program) {
  int rc = 0;
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path p = folder / name;
    if (check) {
      std::string old;
      if (!readFile(p, old) || old != bytes) {
        std::cerr << "differs: " << p.string() << "\n";
        rc = 1;
      }
      continue;
    }
    std::ofstream o(p, std::ios::binary | std::ios::trunc);
    o << bytes;
    if (!o) {
      std::cerr << program << ": cannot write " << p.string() << "\n";
      return 2;
    }
    std::cout << "wrote " << p.string() << " (" << bytes.size() << " bytes)\n";
  }
  return rc;
}

}  // namespace tov::tools
