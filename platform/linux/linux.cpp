#include "platform/linux/linux.h"

#include <fcntl.h>
#include <spawn.h>
#include <linux/ppdev.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>

#include "platform/control.h"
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

namespace {
// CLOCK_MONOTONIC, the clock both the readings and the deadline sleeps use.
std::int64_t monotonicNowUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}
}  // namespace

std::int64_t SystemClock::monotonicMs() { return monotonicNowUs() / 1000; }

std::int64_t SystemClock::monotonicUs() { return monotonicNowUs(); }

void SystemClock::sleepUs(std::int64_t us) {
  if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

void SystemClock::waitUntilUs(std::int64_t deadline) {
  // The last stretch before the deadline is watched rather than slept: a
  // sleep may wake a little late, the clock reading never does.
  constexpr std::int64_t kWatchedUs = 1000;
  for (;;) {
    const std::int64_t now = monotonicNowUs();
    if (now >= deadline) return;
    if (deadline - now > kWatchedUs) {
      const std::int64_t wake = deadline - kWatchedUs;
      timespec ts{};
      ts.tv_sec = static_cast<time_t>(wake / 1000000);
      ts.tv_nsec = static_cast<long>(wake % 1000000) * 1000;
      clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
    }
  }
}

namespace {
constexpr int kRealTimePriority = 10;

// SCHED_FIFO at `priority` for the calling thread. A program started from
// it runs at the normal policy (SCHED_RESET_ON_FORK).
bool fifoAt(int priority) {
  sched_param p{};
  p.sched_priority = priority;
  return sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &p) == 0;
}
}  // namespace

bool SystemClock::beginRealTime() {
  if (raised_) return true;
  const int policy = sched_getscheduler(0);
  sched_param saved{};
  if (policy < 0 || sched_getparam(0, &saved) != 0) return false;
  const int base = policy & ~SCHED_RESET_ON_FORK;
  if (base == SCHED_FIFO || base == SCHED_RR) return true;  // real-time already: left as it is
  bool granted = fifoAt(kRealTimePriority);
  if (!granted) {
    // Without the capability the operator's limit caps the priority.
    rlimit limit{};
    if (getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur >= 1 &&
        limit.rlim_cur < static_cast<rlim_t>(kRealTimePriority))
      granted = fifoAt(static_cast<int>(limit.rlim_cur));
  }
  if (!granted) return false;
  raised_ = true;
  savedPolicy_ = policy;
  savedPriority_ = saved.sched_priority;
  return true;
}

void SystemClock::endRealTime() {
  if (!raised_) return;
  raised_ = false;
  sched_param p{};
  p.sched_priority = savedPriority_;
  // Only a privileged thread may clear the reset-on-fork flag; the policy
  // goes back either way.
  if (sched_setscheduler(0, savedPolicy_, &p) != 0) sched_setscheduler(0, savedPolicy_ | SCHED_RESET_ON_FORK, &p);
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
  const files::WriteResult r = files::rewriteLines(file_, lines);
  if (r == files::WriteResult::Ok) {
    failTold_ = false;
    return;
  }
  // Told once for a run of failures: each setting stored would tell it again.
  if (failTold_ || !onWriteFailed) return;
  failTold_ = true;
  onWriteFailed(file_.string(), files::causeText(r));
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
  if (folderLockFd_ >= 0) ::close(folderLockFd_);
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
  for (char c : programName) safe += text::isLetterOrDigitChar(c) ? c : '_';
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

namespace {
std::string lockName(const std::string& programName) {
  std::string safe;
  for (char c : programName) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return safe;
}
}  // namespace

bool LinuxSystem::folderInUse(const std::string& programName, const std::filesystem::path& folder) {
  if (folderLockFd_ >= 0) return false;
  std::string name = ".";
  name += lockName(programName);
  name += ".lock";
  const auto lock = folder / name;
  // Another user's lock file may be read-only for this one: a lock on a
  // file opened for reading holds as well.
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;  // no lock to be had in this folder (a read-only medium): let this copy run
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held;
  }
  folderLockFd_ = fd;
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

std::string comDevice(SettingsStore& settings, int number) {
  std::string named = text::trim(settings.get("Tovrik", "Ports", "COM" + std::to_string(number), ""));
  if (!named.empty()) return named;
  if (number <= 4) return "/dev/ttyS" + std::to_string(number - 1);
  return "/dev/ttyUSB" + std::to_string(number - 5);
}

namespace {
std::string sysText(int err) { return files::errorText(err); }
}  // namespace

int LinuxDeviceCalls::openSerial(const std::string& device, std::string& error) {
  // Not the controlling terminal, and no wait for carrier.
  int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) error = sysText(errno);
  return fd;
}

int LinuxDeviceCalls::openParallel(const std::string& device, std::string& error) {
  int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    error = sysText(errno);
    return -1;
  }
  if (::ioctl(fd, PPCLAIM) != 0) {
    error = sysText(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

bool LinuxDeviceCalls::setSerialLines(int fd, int setBits, int clearBits, std::string& error) {
  bool ok = true;
  if (setBits && ::ioctl(fd, TIOCMBIS, &setBits) != 0) {
    error = sysText(errno);
    ok = false;
  }
  if (clearBits && ::ioctl(fd, TIOCMBIC, &clearBits) != 0) {
    if (ok) error = sysText(errno);
    ok = false;
  }
  return ok;
}

int LinuxDeviceCalls::serialLines(int fd) {
  int bits = 0;
  if (::ioctl(fd, TIOCMGET, &bits) != 0) return 0;
  return bits;
}

bool LinuxDeviceCalls::writeControl(int fd, std::uint8_t value, std::string& error) {
  unsigned char v = value;
  if (::ioctl(fd, PPWCONTROL, &v) == 0) return true;
  error = sysText(errno);
  return false;
}

std::uint8_t LinuxDeviceCalls::readStatus(int fd) {
  unsigned char v = 0;
  if (::ioctl(fd, PPRSTATUS, &v) != 0) return 0;
  return v;
}

void LinuxDeviceCalls::close(int fd) {
  // A claimed parallel port is released by closing it.
  ::ioctl(fd, PPRELEASE);
  ::close(fd);
}

std::string LinuxDeviceCalls::readFile(const std::string& path) {
  std::string out;
  files::readText(path, out);
  return out;
}

std::vector<std::string> LinuxDeviceCalls::list(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    out.push_back(it->path().filename().string());
  return out;
}

DevPortIO::DevPortIO(SettingsStore& settings, DeviceCalls* calls)
    : settings_(settings), calls_(calls ? *calls : static_cast<DeviceCalls&>(own_)) {}

DevPortIO::~DevPortIO() {
  for (auto& [dev, h] : open_) calls_.close(h);
}

DevPortIO::Target DevPortIO::target(int address) {
  static constexpr int comBases[] = {1016, 760, 1000, 744};
  for (int i = 0; i < 4; ++i) {
    if (address == comBases[i] + 4) return {Target::SerialControl, comDevice(settings_, i + 1)};
    if (address == comBases[i] + 6) return {Target::SerialStatus, comDevice(settings_, i + 1)};
  }
  // Another UART base: the tty that reports that I/O port.
  for (const auto& tty : calls_.list("/sys/class/tty")) {
    std::string port = text::trim(calls_.readFile("/sys/class/tty/" + tty + "/port"));
    if (port.empty()) continue;
    long base = std::strtol(port.c_str(), nullptr, 0);
    if (base == 0) continue;
    if (address == base + 4) return {Target::SerialControl, "/dev/" + tty};
    if (address == base + 6) return {Target::SerialStatus, "/dev/" + tty};
  }
  // A parallel port: the table, then the base the system reports.
  for (int offset : {2, 4}) {
    const int base = address - offset;
    const auto kind = offset == 2 ? Target::ParallelControl : Target::ParallelStatus;
    std::string named = text::trim(settings_.get("Tovrik", "Ports", "LPT" + std::to_string(base), ""));
    if (!named.empty()) return {kind, named};
    for (const auto& pp : calls_.list("/proc/sys/dev/parport")) {
      std::string reported = calls_.readFile("/proc/sys/dev/parport/" + pp + "/base-addr");
      if (reported.empty()) continue;
      if (std::strtol(reported.c_str(), nullptr, 10) == base) return {kind, "/dev/" + pp};
    }
    if (base == 888 || base == 632 || base == 956) return {kind, "/dev/parport0"};
  }
  throw RuntimeError(48, "The I/O address " + std::to_string(address) +
                             " maps to no serial or parallel device (see the port table in the settings)");
}

int DevPortIO::handle(const Target& t) {
  const bool serial = t.kind == Target::SerialControl || t.kind == Target::SerialStatus;
  if (serial && heldOpen) {
    int held = heldOpen(t.device);
    if (held >= 0) return held;
  }
  auto it = open_.find(t.device);
  if (it != open_.end()) return it->second;
  std::string error;
  int h = serial ? calls_.openSerial(t.device, error) : calls_.openParallel(t.device, error);
  if (h < 0) throw RuntimeError(53, t.device + ": " + error);
  open_[t.device] = h;
  return h;
}

void DevPortIO::failed(const Target& t, int h, const std::string& error) {
  // The handle of a device that went away stays dead: it goes, and the next
  // write opens the device afresh.
  auto it = open_.find(t.device);
  if (it != open_.end() && it->second == h) {
    calls_.close(h);
    open_.erase(it);
  }
  throw RuntimeError(57, t.device + ": " + (error.empty() ? std::string("Device I/O error") : error));
}

void DevPortIO::write(int address, std::uint8_t value) {
  Target t = target(address);
  int h = handle(t);
  std::string error;
  switch (t.kind) {
    case Target::SerialControl: {
      int set = 0, clear = 0;
      (value & 1 ? set : clear) |= TIOCM_DTR;
      (value & 2 ? set : clear) |= TIOCM_RTS;
      if (!calls_.setSerialLines(h, set, clear, error)) failed(t, h, error);
      break;
    }
    case Target::SerialStatus: calls_.serialLines(h); break;
    case Target::ParallelControl:
      if (!calls_.writeControl(h, value, error)) failed(t, h, error);
      break;
    case Target::ParallelStatus: calls_.readStatus(h); break;
  }
}

std::uint8_t DevPortIO::read(int address) {
  Target t = target(address);
  int h = handle(t);
  switch (t.kind) {
    case Target::SerialStatus:
    case Target::SerialControl: {
      int bits = calls_.serialLines(h);
      if (t.kind == Target::SerialControl) return static_cast<std::uint8_t>((bits & TIOCM_DTR ? 1 : 0) | (bits & TIOCM_RTS ? 2 : 0));
      return static_cast<std::uint8_t>((bits & TIOCM_CTS ? 16 : 0) | (bits & TIOCM_DSR ? 32 : 0) |
                                       (bits & TIOCM_RI ? 64 : 0) | (bits & TIOCM_CD ? 128 : 0));
    }
    case Target::ParallelStatus: return calls_.readStatus(h);
    case Target::ParallelControl: return 0;
  }
  return 0;
}

}  // namespace tov::plat::os
