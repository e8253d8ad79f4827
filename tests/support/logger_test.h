// A logger on fake services in a fresh temporary logging folder, removed
// after the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "logger/core/app.h"
#include "platform/fake/fake.h"

namespace tov::testing {

// A fresh folder under the system's temporary folder, removed at the end.
inline std::filesystem::path freshFolder(const std::string& prefix) {
  auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  return dir;
}

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = freshFolder("tov_test_");
    app = std::make_unique<App>(fp.platform, dir);
  }
  void TearDown() override {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  plat::fake::FakePlatform fp;
  std::filesystem::path dir;
  std::unique_ptr<App> app;
};

}  // namespace tov::testing
