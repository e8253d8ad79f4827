#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
    return text::lowerChar(a) == text::lowerChar(b);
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

ReadResult tryReadText(const fs::path& file, std::string& out) {
  out.clear();
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
  struct stat sb {};
  // A folder opens for reading but holds no lines: it is a file that cannot be read.
  if (::fstat(fd, &sb) != 0 || S_ISDIR(sb.st_mode)) {
    ::close(fd);
    return ReadResult::Failed;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      out.clear();
      return ReadResult::Failed;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadResult::Ok;
}

bool readText(const fs::path& file, std::string& out) { return tryReadText(file, out) == ReadResult::Ok; }

ReadResult tryReadLines(const fs::path& file, std::vector<std::string>& lines) {
  lines.clear();
  std::string all;
  const ReadResult r = tryReadText(file, all);
  if (r != ReadResult::Ok) return r;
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
  return ReadResult::Ok;
}

bool readLines(const fs::path& file, std::vector<std::string>& lines) {
  return tryReadLines(file, lines) == ReadResult::Ok;
}

std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> v;
  readLines(file, v);
  return v;
}

bool holdsControlChar(std::string_view line) {
  for (char c : line)
    if (text::isControlChar(c)) return true;
  return false;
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
    if (n == 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool anyControlChar(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return holdsControlChar(l); });
}

// Opens the file for appending; `created` tells whether this open made it.
int openForAppend(const fs::path& file, bool& created) {
  created = false;
  int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    created = true;
    return fd;
  }
  if (errno != EEXIST) return -1;
  return ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);  // made by someone else meanwhile
}

// What the file needs before new lines: nothing when it is empty or ends with
// a line end, LF after a lone CR (a CR LF cut in two), CR LF otherwise.
std::string_view missingLineEnd(const fs::path& file, off_t length) {
  if (length <= 0) return {};
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char last = '\n';
  const bool got = ::pread(fd, &last, 1, length - 1) == 1;
  ::close(fd);
  if (!got || last == '\n') return {};
  return last == '\r' ? std::string_view("\n") : std::string_view("\r\n");
}
}  // namespace

bool appendLines(const fs::path& file, const std::vector<std::string>& lines, bool sync) {
  if (anyControlChar(lines)) return false;
  bool created = false;
  int fd = openForAppend(file, created);
  if (fd < 0) return false;
  struct stat sb {};
  if (::fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) {
    // Not a file of lines (a device, say): write as given, nothing to cut back.
    std::string data;
    for (auto& l : lines) data += l + "\r\n";
    bool ok = writeAll(fd, data);
    ok = (::close(fd) == 0) && ok;
    return ok;
  }
  const off_t before = sb.st_size;
  std::string data(missingLineEnd(file, before));
  for (auto& l : lines) {
    data += l;
    data += "\r\n";
  }
  bool ok = writeAll(fd, data) && (!sync || ::fsync(fd) == 0);
  if (!ok) {
    // No part of the lines stays behind: the file as it was before.
    if (::ftruncate(fd, before) == 0 && sync) ::fsync(fd);
  }
  ok = (::close(fd) == 0) && ok;
  if (!ok && created) ::unlink(file.c_str());
  if (ok && created && sync) ok = syncFolder(file.parent_path());
  return ok;
}

bool appendLine(const fs::path& file, std::string_view line) { return appendLines(file, {std::string(line)}); }

bool touch(const fs::path& file) {
  bool created = false;
  int fd = openForAppend(file, created);
  if (fd < 0) return false;
  ::close(fd);
  if (created) syncFolder(file.parent_path());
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
  if (anyControlChar(lines)) return false;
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

ReadResult tryReadItems(const fs::path& file, std::vector<std::string>& items) {
  items.clear();
  std::vector<std::string> lines;
  const ReadResult r = tryReadLines(file, lines);
  // Every line holds at least one item: an empty line is an empty item, so
  // that a value written empty keeps the places of the values after it. The
  // text after the last line end, when empty, is no line.
  for (auto& l : lines)
    for (auto& it : splitItems(l)) items.push_back(std::move(it));
  return r;
}

std::vector<std::string> readItems(const fs::path& file) {
  std::vector<std::string> out;
  tryReadItems(file, out);
  return out;
}

std::string errorText(int err) {
  const char* d = ::strerrordesc_np(err);
  return d ? d : "Unknown error " + std::to_string(err);
}

}  // namespace tov::files
