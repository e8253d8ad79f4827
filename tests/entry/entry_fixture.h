// A logger on fake services with a live entry line, for the entry tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/fake.h"
#include "support/logger_test.h"

namespace tov::entry::testing {

class EntryTest : public tov::testing::LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    for (int i = 1; i <= 25; ++i) app->st.BandNames[i] = std::string(kBandTable[i]);
    m = &app->main();
    e = &app->mod<Entry>();
    app->st.LogLoaded = 1;
  }
  void contest(const std::string& cn) { app->st.ContestNumber = cn; }

  // Types `text` into the call field and ends it with Enter.
  void enter(const std::string& text) {
    m->CallSign.setText(text);
    int key = 13;
    m->CallSign_KeyPress(key);
  }

  // A log with its two header lines and one QSO line per call of `qsos`.
  struct Qso {
    std::string band, mode, call, serial;
  };
  void logQsos(std::initializer_list<Qso> qsos) {
    auto& st = app->st;
    st.LogLines[1] = "2026 Test";
    st.LogLines[2] = "12/15/26       N0CALL         " + st.ContestNumber;
    st.LastLogLine = 2;
    for (const auto& q : qsos) {
      std::string line;
      logline::setCol(line, 1, 5, q.band);
      logline::setCol(line, 7, 3, q.mode);
      logline::setCol(line, 11, 8, "12/15/26");
      logline::setCol(line, 21, 4, "1200");
      logline::setCol(line, 27, 12, q.call);
      logline::setCol(line, 40, 4, q.serial);
      st.LogLines[++st.LastLogLine] = line;
    }
  }

  MainForm* m = nullptr;
  Entry* e = nullptr;
};

}  // namespace tov::entry::testing
