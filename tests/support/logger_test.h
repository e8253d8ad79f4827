// A logger on fake services in a fresh temporary logging folder, removed
// after the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "logger/core/app.h"
#include "platform/fake/fake.h"
#include "tests/support/fresh_logger.h"

namespace tov::testing {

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
  // A fresh logger for the next case of a table: the fixture's own set-up
  // (its windows and modules) runs again in a new folder.
  void freshLogger() {
    TearDown();
    SetUp();
  }

  plat::fake::FakePlatform fp;
  std::filesystem::path dir;
  std::unique_ptr<App> app;
};

}  // namespace tov::testing
