// A logger with the band table loaded and the scoring module's separators
// fixed, for the tests of the totals and the tallies: fixture logs are put
// straight into LogLines.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "logger/core/bands.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "tests/support/logger_test.h"

namespace tov::scoring::testing {

// The index of a band of the band table by its name.
inline std::size_t bandOf(const std::string& name) {
  for (int b = 1; b <= kBandCount; ++b)
    if (kBandTable[static_cast<std::size_t>(b)] == name) return static_cast<std::size_t>(b);
  ADD_FAILURE() << "no band " << name;
  return 0;
}

class ScoringTest : public tov::testing::LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    prepare();
  }
  void prepare() {
    for (int b = 1; b <= kBandCount; ++b) app->st.BandNames[b] = std::string(kBandTable[static_cast<std::size_t>(b)]);
    s = &app->mod<Scoring>();
    s->ThousandsSeparator = ',';
    s->DecimalSeparator = '.';
    m = &app->main();
  }
  void fresh() {
    freshLogger();
    prepare();
  }
  void contest(const std::string& cn, const std::string& band = "20m") {
    app->st.ContestNumber = cn;
    app->st.BandIndex = static_cast<int>(bandOf(band));
  }
  // The log: a title, a header and the given QSO lines.
  void log(const std::vector<std::string>& lines) {
    app->st.LogLines[1] = "title";
    app->st.LogLines[2] = "header";
    int i = 3;
    for (const auto& l : lines) app->st.LogLines[static_cast<std::size_t>(i++)] = l;
    app->st.LastLogLine = i - 1;
  }
  int qsos(const std::string& band) { return app->st.BandQSOs[bandOf(band)]; }
  int mults(const std::string& band) { return app->st.BandMults[bandOf(band)]; }
  void totals() { s->GetQTotals(); }

  Scoring* s = nullptr;
  MainForm* m = nullptr;
};

}  // namespace tov::scoring::testing
