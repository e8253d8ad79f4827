// A logger whose main window stands in its designed state (its start-up has
// not run), with an empty logging folder and a fresh keyer, for the tests of
// the keyer files, the keying lines and the WinKeyer link.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "support/logger_test.h"

namespace tov::testing {

class KeyerTest : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    m = &app->main();
    m->Load = nullptr;
    ASSERT_TRUE(m->unload());
    m = &app->main();
    if (auto* p = app->formIfLoaded<ConfigScrn>()) p->unload();
    if (auto* w = app->formIfLoaded<CWSetup>()) w->unload();
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    k = &app->install<keyers::Keyers>(std::make_unique<keyers::Keyers>(*app));
    auto& st = app->st;
    st.KeyerFileName.clear();
    st.KeyingPort = 0;
    st.KeyPortAddress = 0;
    st.StationSetup[1] = "K9XYZ";
    for (int s : {2, 19, 30, 32, 34, 43}) st.ControlOptions[s].clear();
    fp.ports.writes.clear();
    fp.serial.ports.clear();
    fp.dialogs.boxes.clear();
  }
  void write(const std::string& name, const std::vector<std::string>& lines) {
    ASSERT_TRUE(files::writeLinesAtomic(dir / name, lines));
  }
  std::vector<std::string> read(const std::string& name) { return files::readLines(dir / name); }
  // A keyer file of `n` items: the 22 of a full file, cut or lengthened.
  std::vector<std::string> keyerItems(int n, int port = 2) {
    std::vector<std::string> v = {"\"M1\"", "\"M2\"", "\"M3\"", "\"M4\"", "\"M5\"", "\"M6\"", "\"M7\"", "25", ".9",
                                  "1500", std::to_string(port), "1", "1", "3", "0", "7", "11", "12", "13", "14",
                                  "15", "16"};
    while (static_cast<int>(v.size()) < n) v.push_back("99");
    v.resize(n);
    return v;
  }
  void useKeyerFile(const std::string& name, const std::vector<std::string>& items) {
    write("key_DEFA.ULT", {"\"" + name + "\""});
    write(name, items);
  }
  CWSetup& cw() { return app->form<CWSetup>(); }

  MainForm* m = nullptr;
  keyers::Keyers* k = nullptr;
};

}  // namespace tov::testing
