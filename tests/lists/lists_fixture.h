// A logger on fake services with its main window, a temporary logging folder
// for the list files and a log built column by column.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "support/logger_test.h"

namespace tov::lists::testing {

class ListsTest : public tov::testing::LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    m = &app->main();
    l = &app->mod<Lists>();
    newLog();
  }
  void contest(const std::string& cn) { app->st.ContestNumber = cn; }
  void listFile(const std::string& name, const std::vector<std::string>& lines) {
    ASSERT_TRUE(files::writeLinesAtomic(dir / name, lines));
  }
  void newLog() {
    app->st.LogLines[1] = "2026 Test";
    app->st.LogLines[2] = "12/15/26       N0CALL         " + app->st.ContestNumber;
    app->st.LastLogLine = 2;
  }
  // A QSO line: `fields` are {column, text} pairs written over a line of
  // band, mode, date, time and call.
  struct Field {
    int col;
    std::string text;
  };
  std::string& qso(const std::string& band, const std::string& call, std::initializer_list<Field> fields = {}) {
    std::string line;
    logline::setCol(line, 1, 5, band);
    logline::setCol(line, 7, 3, "CW");
    logline::setCol(line, 11, 8, "12/15/26");
    logline::setCol(line, 21, 4, "1200");
    logline::setCol(line, 27, 12, call);
    for (const auto& f : fields) logline::setCol(line, f.col, static_cast<int>(f.text.size()), f.text);
    auto& st = app->st;
    st.LogLines[++st.LastLogLine] = line;
    return st.LogLines[st.LastLogLine];
  }
  // A QSO with `mult` at column 58 and a new-multiplier mark at column 65.
  void marked(const std::string& band, const std::string& mult, const std::string& rest = "") {
    qso(band, "K1ABC", {{58, mult}, {65, "*" + rest}});
  }
  std::vector<std::string> items() const { return m->Counties.items(); }
  std::vector<std::string> logItems() const { return m->Log.items(); }

  MainForm* m = nullptr;
  Lists* l = nullptr;
};

}  // namespace tov::lists::testing
