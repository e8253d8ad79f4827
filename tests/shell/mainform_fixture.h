// A logger on fake services in a temporary logging folder, with its main
// window loaded, for the tests of the main window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "support/logger_test.h"

namespace tov::testing {

class MainWindowTest : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    m = &app->main();
  }

  // Puts the window back to its designed state, as it stands before its own
  // start-up changes it: reloaded without running its Load.
  void designOnly() {
    m->Load = nullptr;
    ASSERT_TRUE(m->unload());
    m = &app->main();
  }

  MainForm* m = nullptr;
};

}  // namespace tov::testing
