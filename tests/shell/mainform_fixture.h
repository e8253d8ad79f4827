// A logger on fake services in a temporary logging folder, with its main
// window loaded, for the tests of the main window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "logger/core/app.h"
#include "logger/shell/mainform.h"
#include "platform/fake/fake.h"

namespace tov::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("tov_mainform_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    app = std::make_unique<App>(fp.platform, dir);
    m = &app->main();
  }
  void TearDown() override {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Puts the window back to its designed state, as it stands before its own
  // start-up changes it: reloaded without running its Load.
  void designOnly() {
    m->Load = nullptr;
    ASSERT_TRUE(m->unload());
    m = &app->main();
  }

  plat::fake::FakePlatform fp;
  std::filesystem::path dir;
  std::unique_ptr<App> app;
  MainForm* m = nullptr;
};

}  // namespace tov::testing
