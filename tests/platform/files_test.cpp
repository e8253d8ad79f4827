#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/files.h"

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
  EXPECT_FALSE(fs::exists(d.path / "x.log.tmp~"));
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
