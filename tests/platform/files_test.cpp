#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/files.h"
#include "support/other_writer.h"

namespace fs = std::filesystem;
using namespace tov;

namespace {
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("tovfiles-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};
void write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
}  // namespace

TEST(Files, NamesMatchWithoutRegardToCase) {
  TempDir d;
  write(d.path / "CQ_zones.dat", "x");
  EXPECT_EQ(files::resolve(d.path, "cq_zones.dat").filename(), "CQ_zones.dat");
  EXPECT_EQ(files::resolve(d.path, "CQ_ZONES.DAT").filename(), "CQ_zones.dat");
  EXPECT_EQ(files::resolve(d.path, "new.dat").filename(), "new.dat");
  EXPECT_TRUE(files::exists(d.path, "cq_Zones.DAT"));
}

TEST(Files, LinesReadWhateverTheirEnds) {
  TempDir d;
  write(d.path / "a.txt", "one\r\ntwo\nthree\rfour");
  EXPECT_EQ(files::readLines(d.path / "a.txt"), (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_TRUE(files::readLines(d.path / "missing").empty());
}

TEST(Files, AppendAndAtomicRewriteWriteCrLf) {
  TempDir d;
  auto f = d.path / "x.log";
  ASSERT_TRUE(files::appendLine(f, "a"));
  ASSERT_TRUE(files::appendLines(f, {"b", "c"}));
  std::string all;
  files::readText(f, all);
  EXPECT_EQ(all, "a\r\nb\r\nc\r\n");
  ASSERT_TRUE(files::writeLinesAtomic(f, {"z"}));
  files::readText(f, all);
  EXPECT_EQ(all, "z\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);  // no copy left beside it
  EXPECT_FALSE(files::writeLinesAtomic(d.path / "no" / "such" / "dir.txt", {"z"}));
}

TEST(Files, ReadErrorIsNotAnEmptyFile) {
  TempDir d;
  write(d.path / "empty.dat", "");
  fs::create_directories(d.path / "folder.dat");  // exists, cannot be read as a file
  std::vector<std::string> lines{"old"};
  EXPECT_EQ(files::tryReadLines(d.path / "empty.dat", lines), files::ReadResult::Ok);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(files::tryReadLines(d.path / "missing.dat", lines), files::ReadResult::Missing);
  EXPECT_EQ(files::tryReadLines(d.path / "folder.dat", lines), files::ReadResult::Failed);
  EXPECT_EQ(files::tryReadLines(d.path / "empty.dat" / "x", lines), files::ReadResult::Missing);
  std::vector<std::string> items;
  EXPECT_EQ(files::tryReadItems(d.path / "folder.dat", items), files::ReadResult::Failed);
  EXPECT_FALSE(files::readLines(d.path / "folder.dat", lines));
}

TEST(Files, AppendAfterALastLineWithoutItsEndKeepsEveryLine) {
  TempDir d;
  struct Case {
    const char* was;
    const char* now;
  };
  for (const Case& c : {Case{"a\r\nb", "a\r\nb\r\nc\r\n"}, Case{"a\r\nb\r", "a\r\nb\r\nc\r\n"},
                        Case{"a\nb\n", "a\nb\nc\r\n"}, Case{"", "c\r\n"}}) {
    SCOPED_TRACE(c.was);
    const auto f = d.path / "x.log";
    write(f, c.was);
    ASSERT_TRUE(files::appendLine(f, "c"));
    std::string all;
    files::readText(f, all);
    EXPECT_EQ(all, c.now);
  }
}

TEST(Files, LinesWithControlCharactersAreRefused) {
  TempDir d;
  const auto f = d.path / "x.log";
  write(f, "a\r\n");
  for (const std::string& bad : std::vector<std::string>{"b\rc", "b\nc", std::string("b\0c", 3), "b\tc", "b\x7f"}) {
    EXPECT_FALSE(files::appendLines(f, {"ok", bad}));
    EXPECT_FALSE(files::writeLinesAtomic(f, {bad}));
  }
  std::string all;
  files::readText(f, all);
  EXPECT_EQ(all, "a\r\n");
  EXPECT_TRUE(files::appendLine(f, "b \x80\xff"));  // 8-bit text is text
}

TEST(Files, FailedAppendCutsTheFileBackToItsLength) {
  // A file size limit makes the kernel write part of the data and then
  // refuse the rest: the short write of a full disk.
  TempDir d;
  const auto f = d.path / "x.log";
  write(f, "first line\r\n");
  auto old = std::signal(SIGXFSZ, SIG_IGN);
  rlimit was{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
  rlimit lim = was;
  lim.rlim_cur = 12 + 5;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lim), 0);
  const bool ok = files::appendLine(f, "a line longer than five bytes");
  ::setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, old);
  EXPECT_FALSE(ok);
  std::string all;
  files::readText(f, all);
  EXPECT_EQ(all, "first line\r\n");
  ASSERT_TRUE(files::appendLine(f, "next"));
  files::readText(f, all);
  EXPECT_EQ(all, "first line\r\nnext\r\n");
}

TEST(Files, QuotedItems) {
  EXPECT_EQ(files::splitItems("\"a, b\",c , \"\""), (std::vector<std::string>{"a, b", "c", ""}));
  EXPECT_EQ(files::splitItems("  x  "), (std::vector<std::string>{"x"}));
}

// An empty line is an empty item wherever it stands, so that the values after
// a blank one keep their places; the end of the file after its last line end
// adds none.
TEST(Files, ItemsKeepTheirPlacesAcrossEmptyLines) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> items;
  };
  const std::vector<Case> cases = {
      {"empty first line", "\r\n500\r\n 1\r\n 0\r\n", {"", "500", "1", "0"}},
      {"empty line in the middle", "2\r\n\r\n 100\r\n", {"2", "", "100"}},
      {"empty last line", "2\r\n100\r\n\r\n", {"2", "100", ""}},
      {"LF and CR ends", "a\n\nb\r\rc", {"a", "", "b", "", "c"}},
      {"commas and an empty line", "a,b\r\n\r\n\"c, d\",\r\n", {"a", "b", "", "c, d", ""}},
      {"last line without its end", "a\r\nb", {"a", "b"}},
      {"a file of one line end", "\r\n", {""}},
      {"an empty file", "", {}},
  };
  TempDir d;
  for (const auto& c : cases) {
    write(d.path / "items.ini", c.file);
    std::vector<std::string> items;
    EXPECT_EQ(files::tryReadItems(d.path / "items.ini", items), files::ReadResult::Ok) << c.name;
    EXPECT_EQ(items, c.items) << c.name;
  }
}

TEST(Files, FileListsMatchPatternsWithoutRegardToCase) {
  TempDir d;
  for (auto n : {"b.LOG", "a.log", "c.txt", "d.dta"}) write(d.path / n, "");
  EXPECT_EQ(files::listMatching(d.path, "*.log"), (std::vector<std::string>{"a.log", "b.LOG"}));
  EXPECT_EQ(files::listMatching(d.path, "*.dta;*.txt"), (std::vector<std::string>{"c.txt", "d.dta"}));
}

// ---- rewrites: the file's mode, a read-only file, another writer ---------------

namespace {
std::string text(const fs::path& f) {
  std::string s;
  files::readText(f, s);
  return s;
}
fs::perms mode(const fs::path& f) { return fs::status(f).permissions() & fs::perms::mask; }
// The names in the folder, sorted.
std::vector<std::string> names(const fs::path& dir) {
  std::vector<std::string> v;
  for (auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}
}  // namespace

TEST(Files, RewriteKeepsTheModeAndLeavesAReadOnlyFileAsItIs) {
  // The mode bits decide, not the system's permission: the test holds as root.
  TempDir d;
  const auto f = d.path / "x.dat";
  write(f, "old\r\n");
  for (fs::perms kept : {fs::perms(0640), fs::perms(0600), fs::perms(0664)}) {
    fs::permissions(f, kept);
    ASSERT_TRUE(files::writeLinesAtomic(f, {"new"}));
    EXPECT_EQ(mode(f), kept);
  }
  for (fs::perms readOnly : {fs::perms(0444), fs::perms(0400), fs::perms(0044)}) {
    SCOPED_TRACE(static_cast<int>(readOnly));
    write(f, "old\r\n");
    fs::permissions(f, readOnly);
    EXPECT_TRUE(files::modeForbidsWrite(f));
    EXPECT_EQ(files::rewriteLines(f, {"new"}), files::WriteResult::ReadOnly);
    EXPECT_FALSE(files::writeTextAtomic(f, "new"));
    EXPECT_FALSE(files::copyFile(f, f));
    EXPECT_EQ(mode(f), readOnly);
    fs::permissions(f, fs::perms(0644));
    EXPECT_EQ(text(f), "old\r\n");
  }
  EXPECT_EQ(files::causeText(files::WriteResult::ReadOnly), "the file is read-only");
  EXPECT_EQ(names(d.path), std::vector<std::string>{"x.dat"});
}

TEST(Files, RewriteWithAStampLeavesAFileAnotherProgramChanged) {
  TempDir d;
  const auto f = d.path / "x.log";
  write(f, "h1\r\nh2\r\nq1\r\n");
  std::vector<std::string> lines;
  files::Stamp read;
  ASSERT_EQ(files::tryReadLines(f, lines, &read), files::ReadResult::Ok);
  ASSERT_TRUE(read.known);
  // The program's own append moves the stamp along with the file.
  ASSERT_TRUE(files::appendLines(f, {"q2"}, true, &read));
  EXPECT_TRUE(files::unchanged(f, read));
  // Another program's append, then a rewrite from what was read.
  ASSERT_TRUE(tov::testing::appendFromAnotherProcess(f, "other"));
  const files::Stamp stale = read;
  EXPECT_EQ(files::rewriteLines(f, {"h1", "h2", "q1", "q2", "edited"}, &read), files::WriteResult::Changed);
  EXPECT_EQ(read, stale);
  EXPECT_EQ(text(f), "h1\r\nh2\r\nq1\r\nq2\r\nother\r\n");
  // An own append after the change keeps the stamp stale: the change is not hidden.
  ASSERT_TRUE(files::appendLines(f, {"q3"}, true, &read));
  EXPECT_EQ(read, stale);
  EXPECT_EQ(files::rewriteLines(f, {"x"}, &read), files::WriteResult::Changed);
  // Read again, the rewrite goes ahead and the stamp is the new file's.
  ASSERT_EQ(files::tryReadLines(f, lines, &read), files::ReadResult::Ok);
  EXPECT_EQ(files::rewriteLines(f, {"x"}, &read), files::WriteResult::Ok);
  EXPECT_TRUE(files::unchanged(f, read));
  EXPECT_EQ(text(f), "x\r\n");
  // A file replaced by another of the same size and time is another file.
  const files::Stamp mine = read;
  write(d.path / "y", "x\r\n");
  fs::rename(d.path / "y", f);
  EXPECT_FALSE(files::unchanged(f, mine));
  // A file made meanwhile is another program's; one gone meanwhile holds
  // nothing to lose and is written again.
  files::Stamp none = files::stampOf(d.path / "new.log");
  EXPECT_TRUE(none.known && !none.present);
  write(d.path / "new.log", "someone\r\n");
  EXPECT_EQ(files::rewriteLines(d.path / "new.log", {"a"}, &none), files::WriteResult::Changed);
  EXPECT_EQ(text(d.path / "new.log"), "someone\r\n");
  fs::remove(f);
  EXPECT_EQ(files::rewriteLines(f, {"again"}, &read), files::WriteResult::Ok);
  EXPECT_EQ(text(f), "again\r\n");
}

TEST(Files, TwoProcessesRewritingOneFileNeverLeaveACutOne) {
  // Each writer's copy has a name of its own: a reader finds one whole file
  // or the other, never an empty or cut one.
  TempDir d;
  const auto f = d.path / "x.log";
  const std::string a(200000, 'a'), b(300000, 'b');
  write(f, a);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    for (int i = 0; i < 150; ++i) files::writeTextAtomic(f, i % 2 ? a : b);
    _exit(0);
  }
  int bad = 0, reads = 0;
  for (int i = 0; i < 150; ++i) {
    files::writeTextAtomic(f, i % 2 ? b : a);
    const std::string now = text(f);
    ++reads;
    if (now != a && now != b) ++bad;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(bad, 0) << "of " << reads << " reads";
  EXPECT_EQ(names(d.path), std::vector<std::string>{"x.log"});
}

TEST(Files, AKilledRewriteLeavesTheOldOrNewFileAndAStaleCopyTheNextStartRemoves) {
  TempDir d;
  const auto f = d.path / "x.log";
  const std::string before(2000000, 'o'), after(2500000, 'n');
  for (int delayUs : {0, 3000, 10000, 30000}) {
    write(f, before);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (;;) {
        files::writeTextAtomic(f, after);
        files::writeTextAtomic(f, before);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string now = text(f);
    EXPECT_TRUE(now == before || now == after) << now.size() << " bytes after " << delayUs << " us";
    // Copies left by the killed writer are stale once old enough.
    for (auto& e : fs::directory_iterator(d.path))
      if (e.path() != f) fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::minutes(1));
    files::removeStaleCopies(d.path);
    EXPECT_EQ(names(d.path), std::vector<std::string>{"x.log"});
  }
}

TEST(Files, OnlyTheProgramsOwnStaleCopiesAreRemoved) {
  TempDir d;
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  auto put = [&](const std::string& n, bool aged = true) {
    write(d.path / n, "x");
    if (aged) fs::last_write_time(d.path / n, old);
  };
  put("x.log");
  put("x.log.4711-0a1b2c3d.tmp~");  // a killed rewrite's copy
  put("x.log.tmp~");                // the copy of an older version, beside its file
  put("options.ini.88-ffffffff.tmp~");
  put("notes.tmp~");                 // no file of that name: the operator's
  put("x.log.12-XYZ.tmp~");          // not a name a rewrite makes
  put("x.log.13-0a1b2c3d.tmp~", false);  // a moment old: a writer may be at it
  put("x.log.14-0a1b2c3d.tmp~");
  // A live writer holds its copy locked.
  const int held = ::open((d.path / "x.log.14-0a1b2c3d.tmp~").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  fs::create_directory(d.path / "dir.log.1-00000000.tmp~");
  EXPECT_EQ(files::removeStaleCopies(d.path), 3);
  ::close(held);
  EXPECT_EQ(names(d.path), (std::vector<std::string>{"dir.log.1-00000000.tmp~", "notes.tmp~", "x.log",
                                                     "x.log.12-XYZ.tmp~", "x.log.13-0a1b2c3d.tmp~",
                                                     "x.log.14-0a1b2c3d.tmp~"}));
}
