// A logger on fake services in a fresh temporary logging folder, removed
// with it. The test fixtures hold one; a benchmark or a table of cases makes
// one per run or case.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "platform/fake/fake.h"

namespace tov::testing {

// A fresh folder under the system's temporary folder.
inline std::filesystem::path freshFolder(const std::string& prefix) {
  auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  return dir;
}

// What the program's start takes from the station data, once the operator
// has confirmed them on the set-up screen: the own continent, which the
// continent-based contests score by. The start takes it as the main window
// loads; a test that gives its logger station data after that calls this,
// so that its logger scores as the program does.
inline void takeStationDataAsAtStart(App& app) { app.mod<lookup::Lookup>().takeOwnContinent(); }

struct FreshLogger {
  explicit FreshLogger(const std::string& prefix = "tov_test_") : FreshLogger(Folder{freshFolder(prefix)}) {}
  // The logger in a folder made for it, which it removes.
  struct Folder {
    std::filesystem::path path;
  };
  explicit FreshLogger(Folder folder) : dir(std::move(folder.path)), app(std::make_unique<App>(fp.platform, dir)) {}
  ~FreshLogger() {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  FreshLogger(const FreshLogger&) = delete;
  FreshLogger& operator=(const FreshLogger&) = delete;

  plat::fake::FakePlatform fp;
  std::filesystem::path dir;
  std::unique_ptr<App> app;
};

}  // namespace tov::testing
