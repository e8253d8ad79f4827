// The Linux services that guard the logging folder and the settings file:
// the lock in the folder that refuses a second copy of the program whatever
// its user, and the settings file whose failed write is told.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/linux/linux.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {

struct Folder {
  fs::path path;
  explicit Folder(const std::string& tag) {
    path = fs::temp_directory_path() / ("tovlinux-" + std::to_string(::getpid()) + "-" + tag);
    fs::remove_all(path);
    fs::create_directories(path);
    // Any user may use the folder, as a shared logging folder on one PC.
    fs::permissions(path, fs::perms::all);
  }
  ~Folder() { fs::remove_all(path); }
};

// Whether a second process, of another user when this one is root, finds
// `folder` in use.
bool otherProcessFindsInUse(const fs::path& folder) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    plat::os::LinuxSystem other("tovrik");
    const char answer = other.folderInUse("Tovrik326", folder) ? 'y' : 'n';
    (void)!write(fds[1], &answer, 1);
    _exit(0);
  }
  close(fds[1]);
  char answer = 0;
  const bool got = pid > 0 && read(fds[0], &answer, 1) == 1;
  close(fds[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  return got && answer == 'y';
}

TEST(LinuxSystem, ASecondCopyOnTheSameFolderIsRefusedWhateverItsUser) {
  Folder a("a"), b("b");
  {
    plat::os::LinuxSystem first("tovrik");
    ASSERT_FALSE(first.folderInUse("Tovrik326", a.path));
    EXPECT_FALSE(first.folderInUse("Tovrik326", a.path));  // its own lock
    EXPECT_TRUE(otherProcessFindsInUse(a.path));
    EXPECT_FALSE(otherProcessFindsInUse(b.path));
    // Another copy in this process is another holder too.
    plat::os::LinuxSystem second("tovrik");
    EXPECT_TRUE(second.folderInUse("Tovrik326", a.path));
  }
  // The lock goes with the copy that held it.
  EXPECT_FALSE(otherProcessFindsInUse(a.path));
}

TEST(LinuxSystem, AKilledCopyLeavesTheFolderFree) {
  Folder a("k");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    plat::os::LinuxSystem held("tovrik");
    const char c = held.folderInUse("Tovrik326", a.path) ? 'y' : 'n';
    (void)!write(fds[1], &c, 1);
    for (;;) pause();
  }
  close(fds[1]);
  char c = 0;
  ASSERT_EQ(read(fds[0], &c, 1), 1);
  close(fds[0]);
  EXPECT_EQ(c, 'n');
  plat::os::LinuxSystem here("tovrik");
  EXPECT_TRUE(here.folderInUse("Tovrik326", a.path));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_FALSE(here.folderInUse("Tovrik326", a.path));
}

TEST(FileSettings, AFailedWriteIsToldOnceForARunOfFailures) {
  Folder a("s");
  const fs::path file = a.path / "settings.ini";
  plat::os::FileSettings s(file);
  std::vector<std::string> told;
  s.onWriteFailed = [&](const std::string& f, const std::string& cause) { told.push_back(f + ": " + cause); };
  s.save("Tovrik", "Options", "PositionTop", "10");
  EXPECT_TRUE(told.empty());
  fs::permissions(file, fs::perms(0444));  // the mode decides, also for root
  s.save("Tovrik", "Options", "PositionTop", "20");
  s.save("Tovrik", "Options", "PositionLeft", "30");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], file.string() + ": the file is read-only");
  EXPECT_EQ(files::readLines(file), (std::vector<std::string>{"[Tovrik/Options]", "PositionTop=10"}));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms(0444));
  // Written again, then failing again: told again.
  fs::permissions(file, fs::perms(0644));
  s.save("Tovrik", "Options", "PositionTop", "40");
  fs::permissions(file, fs::perms(0444));
  s.remove("Tovrik", "Options", "PositionTop");
  EXPECT_EQ(told.size(), 2u);
}

}  // namespace
