// A logger with a live main window, a named log in a temporary logging folder
// and a log view whose totals recount is counted, for the log view and
// editing tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "entry/entry_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/logline.h"
#include "logger/logedit/logedit.h"
#include "logger/logedit/logview.h"
#include "platform/files.h"

namespace tov::logedit::testing {

struct CountingView : LogView {
  using LogView::LogView;
  void totals() override { ++runs; }
  int runs = 0;
};

class LogEditTest : public entry::testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    auto& st = app->st;
    st.DataFolder = dir;
    st.LogFileName = "test.log";
    st.Bu1FileName = "test.BU1";
    view = &static_cast<CountingView&>(app->install<LogView>(std::make_unique<CountingView>(*app)));
  }

  // A QSO line with the standard columns.
  static std::string qso(const std::string& band, const std::string& mode, const std::string& date,
                         const std::string& time, const std::string& call, const std::string& serial = "") {
    std::string l;
    logline::setCol(l, 1, 5, band);
    logline::setCol(l, 7, 3, mode);
    logline::setCol(l, 11, 8, date);
    logline::setCol(l, 21, 4, time);
    logline::setCol(l, 27, 12, call);
    if (!serial.empty()) logline::setCol(l, 40, 4, serial);
    return l;
  }
  // Puts `qsos` after the two header lines into LogLines and the log file.
  void setLog(const std::vector<std::string>& qsos, bool toFile = true) {
    auto& st = app->st;
    st.LogLines[1] = "2026 Test";
    st.LogLines[2] = "12/15/26  N0CALL         " + st.ContestNumber;
    st.LastLogLine = 2;
    for (const auto& q : qsos) st.LogLines[++st.LastLogLine] = q;
    if (toFile) {
      ASSERT_TRUE(files::writeLinesAtomic(dir / st.LogFileName, fileLines()));
      // As the opening of the log takes it: what the program read.
      app->mod<contests::LogOpen>().logStamp() = files::stampOf(dir / st.LogFileName);
    }
  }
  std::vector<std::string> fileLines() const {
    std::vector<std::string> v;
    for (int i = 1; i <= app->st.LastLogLine; ++i) v.push_back(app->st.LogLines[i]);
    return v;
  }
  std::vector<std::string> read(const std::string& name) const {
    std::vector<std::string> v;
    files::tryReadLines(dir / name, v);
    return v;
  }
  int boxesTitled(const std::string& title) const {
    int n = 0;
    for (const auto& b : fp.dialogs.boxes) n += b.title == title;
    return n;
  }

  CountingView* view = nullptr;
};

}  // namespace tov::logedit::testing
