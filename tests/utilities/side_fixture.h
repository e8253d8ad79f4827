// A temporary logging folder with fixture data files and the fakes, for the
// tests of the side programs prefixes and counties.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fake/fake.h"
#include "platform/files.h"

namespace tov::sidetest {

struct SideFolder : ::testing::Test {
  std::filesystem::path dir;
  plat::fake::FakePlatform fp;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("sideprog_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void write(const std::string& name, const std::vector<std::string>& lines) {
    ASSERT_TRUE(files::writeLinesAtomic(dir / name, lines));
  }
  std::vector<std::string> items(const plat::Control& list) { return list.items(); }
  // The lines of the one finished printout.
  std::vector<std::string> printed() {
    std::vector<std::string> out;
    EXPECT_EQ(fp.printer.documents.size(), 1u);
    if (fp.printer.documents.empty()) return out;
    for (auto& page : fp.printer.documents.back())
      for (auto& l : page) out.push_back(l);
    return out;
  }
};

}  // namespace tov::sidetest
