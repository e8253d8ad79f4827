// The texts of files the tests write and read back, byte for byte, and the
// CR LF lines of such a text.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tov::testing {

// The whole file as it stands; "" for a file that cannot be read.
inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes `text` as the whole file.
inline void spit(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// The lines of a text split at CR LF; a last line without its line end
// counts too.
inline std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t e = text.find("\r\n", at);
    out.push_back(text.substr(at, e == std::string::npos ? std::string::npos : e - at));
    if (e == std::string::npos) break;
    at = e + 2;
  }
  return out;
}

// The first line (counted from 1) where two texts differ, with the line of
// each ("(end)" past its last line); line 0 where they are the same.
struct LineDifference {
  int line = 0;
  std::string a, b;
};
inline LineDifference firstDifferingLine(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  LineDifference d;
  for (int n = 1;; ++n) {
    const bool ga = static_cast<bool>(std::getline(ia, d.a)), gb = static_cast<bool>(std::getline(ib, d.b));
    if (!ga && !gb) return {};
    if (!ga) d.a = "(end)";
    if (!gb) d.b = "(end)";
    if (d.a != d.b) {
      d.line = n;
      return d;
    }
  }
}

}  // namespace tov::testing
