#include "platform/linux/linux.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "platform/files.h"
#include "platform/text.h"

extern char** environ;

namespace tov::plat::os {

namespace {
DateTime fromTm(const std::tm& tm, int millis) {
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis};
}
}  // namespace

DateTime SystemClock::localNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  return fromTm(tm, ms);
}

DateTime SystemClock::utcNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fromTm(tm, ms);
}

std::int64_t SystemClock::monotonicMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// ---- settings ----------------------------------------------------------------

std::filesystem::path FileSettings::defaultFile() {
  const char* x = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  if (x && *x) base = x;
  else if (const char* h = std::getenv("HOME")) base = std::filesystem::path(h) / ".config";
  else base = ".";
  return base / "tovrik326" / "settings.ini";
}

FileSettings::FileSettings(std::filesystem::path file) : file_(std::move(file)) { loadFile(); }

void FileSettings::loadFile() {
  groups_.clear();
  std::string group;
  for (auto& line : files::readLines(file_)) {
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      group = line.substr(1, line.size() - 2);
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string::npos || group.empty()) continue;
    groups_[group][line.substr(0, eq)] = line.substr(eq + 1);
  }
}

void FileSettings::writeFile() {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::vector<std::string> lines;
  for (auto& [g, kv] : groups_) {
    lines.push_back("[" + g + "]");
    for (auto& [k, v] : kv) lines.push_back(k + "=" + v);
  }
  files::writeLinesAtomic(file_, lines);
}

namespace {
// Keys and values are kept on one line each: line breaks and "=" in a key
// are replaced so that no stored text can break the file's layout.
std::string clean(std::string s, bool key) {
  for (char& c : s)
    if (c == '\r' || c == '\n' || (key && (c == '=' || c == '[' || c == ']'))) c = '_';
  return s;
}
}  // namespace

std::string FileSettings::get(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& def) {
  auto g = groups_.find(clean(app, true) + "/" + clean(section, true));
  if (g == groups_.end()) return def;
  auto k = g->second.find(clean(key, true));
  return k == g->second.end() ? def : k->second;
}

void FileSettings::save(const std::string& app, const std::string& section, const std::string& key,
                        const std::string& value) {
  groups_[clean(app, true) + "/" + clean(section, true)][clean(key, true)] = clean(value, false);
  writeFile();
}

void FileSettings::remove(const std::string& app, const std::string& section, const std::string& key) {
  auto g = groups_.find(clean(app, true) + "/" + clean(section, true));
  if (g == groups_.end()) return;
  g->second.erase(clean(key, true));
  writeFile();
}

// ---- programs ------------------------------------------------------------------

LinuxSystem::LinuxSystem(std::string argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  exe_ = ec ? std::filesystem::absolute(argv0, ec) : self;
}

LinuxSystem::~LinuxSystem() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool LinuxSystem::startProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::filesystem::path& workDir) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&fa, workDir.c_str());
#endif
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), &fa, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return false;
  // The programs run on by themselves; collect those that have ended.
  int status;
  while (::waitpid(-1, &status, WNOHANG) > 0) {
  }
  return true;
}

bool LinuxSystem::startEditor(const std::string& editor, const std::filesystem::path& folder,
                              const std::string& file) {
  // An editor program of that name in the logging folder is run as it is.
  // An empty file name starts the editor with no file at all.
  std::vector<std::string> args;
  if (!file.empty()) args.push_back(file);
  auto local = files::resolve(folder, editor);
  struct stat st{};
  if (::stat(local.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR))
    return startProgram(local.string(), args, folder);
  // The plain-text editor stands for the desktop's text editor; the second
  // editor exists only where the operator put one in the logging folder.
  if (text::iequals(editor, "NOTEPAD.exe")) {
    if (const char* v = std::getenv("VISUAL"); v && *v && std::getenv("DISPLAY"))
      return startProgram(v, args, folder);
    if (file.empty()) return false;  // the desktop opens files, not an empty editor
    return startProgram("xdg-open", {(folder / file).string()}, folder);
  }
  return false;
}

bool LinuxSystem::showHelp(const std::filesystem::path& file, int, long, const std::string&) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return false;
  return startProgram("xdg-open", {file.string()}, file.parent_path());
}

bool LinuxSystem::anotherInstanceRunning(const std::string& programName) {
  if (lockFd_ >= 0) return false;
  const char* rt = std::getenv("XDG_RUNTIME_DIR");
  std::filesystem::path dir = rt && *rt ? rt : std::filesystem::temp_directory_path();
  std::string safe;
  for (char c : programName) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  auto lock = dir / (safe + "-" + std::to_string(::getuid()) + ".lock");
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;  // no lock to be had: let this copy run
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return true;
  }
  lockFd_ = fd;
  return false;
}

std::string LinuxSystem::programName() { return exe_.stem().string(); }
std::filesystem::path LinuxSystem::programFolder() { return exe_.parent_path(); }

void LinuxSystem::endProgram(int code) {
  if (onEnd) {
    onEnd(code);
    return;
  }
  std::exit(code);
}

// ---- port I/O ---------------------------------------------------------------------

void DevPortIO::write(int address, std::uint8_t value) {
  int fd = ::open("/dev/port", O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  if (::lseek(fd, address, SEEK_SET) == address) (void)!::write(fd, &value, 1);
  ::close(fd);
}

std::uint8_t DevPortIO::read(int address) {
  int fd = ::open("/dev/port", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  std::uint8_t v = 0;
  if (::lseek(fd, address, SEEK_SET) == address) (void)!::read(fd, &v, 1);
  ::close(fd);
  return v;
}

bool DevPortIO::available() { return ::access("/dev/port", W_OK) == 0; }

}  // namespace tov::plat::os
