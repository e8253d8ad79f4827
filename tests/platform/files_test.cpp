#include <gtest/gtest.h>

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

TEST(Files, QuotedItems) {
  EXPECT_EQ(files::splitItems("\"a, b\",c , \"\""), (std::vector<std::string>{"a, b", "c", ""}));
  EXPECT_EQ(files::splitItems("  x  "), (std::vector<std::string>{"x"}));
}

TEST(Files, FileListsMatchPatternsWithoutRegardToCase) {
  TempDir d;
  for (auto n : {"b.LOG", "a.log", "c.txt", "d.dta"}) write(d.path / n, "");
  EXPECT_EQ(files::listMatching(d.path, "*.log"), (std::vector<std::string>{"a.log", "b.LOG"}));
  EXPECT_EQ(files::listMatching(d.path, "*.dta;*.txt"), (std::vector<std::string>{"c.txt", "d.dta"}));
}
