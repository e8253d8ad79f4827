#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/text.h"

namespace tov::files {

fs::path resolve(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / std::string(name);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (text::iequals(n, name)) return it->path();
  }
  return exact;
}

fs::path resolvePath(const fs::path& folder, std::string_view name) {
  fs::path p{std::string(name)};
  fs::path base = p.is_absolute() ? p.parent_path() : folder / p.parent_path();
  if (!p.has_parent_path()) base = folder;
  return resolve(base, p.filename().string());
}

bool exists(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  return fs::exists(resolve(folder, name), ec);
}

bool wildcardMatch(std::string_view pat, std::string_view name) {
  size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  auto eq = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || eq(pat[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  // "*.*" matches names without a dot too, as the file lists do.
  if (p < pat.size() && pat.substr(p) == ".*") return true;
  return p == pat.size();
}

std::vector<std::string> listMatching(const fs::path& folder, std::string_view pattern) {
  std::vector<std::string> pats;
  std::string cur;
  for (char c : pattern) {
    if (c == ';') {
      pats.push_back(text::trim(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  pats.push_back(text::trim(cur));
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code e2;
    if (!it->is_regular_file(e2)) continue;
    std::string n = it->path().filename().string();
    for (auto& p : pats)
      if (!p.empty() && wildcardMatch(p, n)) {
        out.push_back(n);
        break;
      }
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    std::string la = text::lcase(a), lb = text::lcase(b);
    return la != lb ? la < lb : a < b;
  });
  return out;
}

bool readText(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return !in.bad();
}

bool readLines(const fs::path& file, std::vector<std::string>& lines) {
  std::string all;
  if (!readText(file, all)) return false;
  lines.clear();
  std::string cur;
  for (size_t i = 0; i < all.size(); ++i) {
    char c = all[i];
    if (c == '\r') {
      lines.push_back(cur);
      cur.clear();
      if (i + 1 < all.size() && all[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return true;
}

std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> v;
  readLines(file, v);
  return v;
}

namespace {
bool writeAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  ::fsync(fd);
  ::close(fd);
  return true;
}
}  // namespace

bool appendLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::string data;
  for (auto& l : lines) {
    data += l;
    data += "\r\n";
  }
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  return ok;
}

bool appendLine(const fs::path& file, std::string_view line) { return appendLines(file, {std::string(line)}); }

bool touch(const fs::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool writeTextAtomic(const fs::path& file, std::string_view data) {
  fs::path tmp = file;
  tmp += ".tmp~";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

bool writeLinesAtomic(const fs::path& file, const std::vector<std::string>& lines) {
  std::string data;
  for (auto& l : lines) {
    data += l;
    data += "\r\n";
  }
  return writeTextAtomic(file, data);
}

std::uintmax_t size(const fs::path& file) {
  std::error_code ec;
  auto n = fs::file_size(file, ec);
  return ec ? 0 : n;
}

bool copyFile(const fs::path& from, const fs::path& to) {
  std::string data;
  if (!readText(from, data)) return false;
  return writeTextAtomic(to, data);
}

std::vector<std::string> splitItems(std::string_view line) {
  std::vector<std::string> out;
  size_t i = 0, n = line.size();
  while (i <= n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string item;
    if (i < n && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) close = n;
      item = std::string(line.substr(i + 1, close - i - 1));
      i = close + 1;
      // Anything up to the next comma after the closing quote is dropped.
      size_t comma = line.find(',', std::min(i, n));
      i = comma == std::string_view::npos ? n + 1 : comma + 1;
    } else {
      size_t comma = line.find(',', i);
      size_t end = comma == std::string_view::npos ? n : comma;
      item = text::trim(std::string(line.substr(i, end - i)));
      i = comma == std::string_view::npos ? n + 1 : comma + 1;
    }
    out.push_back(std::move(item));
  }
  return out;
}

std::vector<std::string> readItems(const fs::path& file) {
  std::vector<std::string> out;
  for (auto& l : readLines(file)) {
    if (l.empty()) continue;
    for (auto& it : splitItems(l)) out.push_back(std::move(it));
  }
  return out;
}

}  // namespace tov::files
