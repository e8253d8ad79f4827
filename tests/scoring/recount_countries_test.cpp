// The countries a recount of the totals reads for the logged calls follow
// the lines as they are now: a call corrected in a line, a line added or
// taken away, another log read into the table. The continent factor of the
// BARTG HF RTTY contest (points x multipliers x continents worked) and the
// HSC contest's DXCC countries of each band (points x countries) show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/scoring/scoring.h"
#include "support/real_logs.h"

namespace tov::testing {
namespace {

// Writes `call` into log line `i` as the log editor writes a corrected call.
void correctCall(App& app, int i, const std::string& call) {
  logline::setCol(app.st.LogLines[static_cast<std::size_t>(i)], 27, 12, call);
}

long claimed(App& app) {
  app.mod<scoring::Scoring>().GetQTotals();
  return std::stol(app.st.ClaimedScore);
}

TEST(RecountCountries, TheContinentFactorFollowsACorrectedCall) {
  // One station of each of North America, Europe and Asia on 20 m: the
  // multipliers W, its area W1, DL, JA and its area JA1; 3 x 5 x 3.
  const std::vector<LogQso> log = {
      {"20", "RTTY", "K1ABC", {{Meaning::Serial, "101"}, {Meaning::Number, "1234"}}},
      {"20", "RTTY", "DL2XYZ", {{Meaning::Serial, "102"}, {Meaning::Number, "1234"}}},
      {"20", "RTTY", "JA1ABC", {{Meaning::Serial, "103"}, {Meaning::Number, "1234"}}},
  };
  InMemoryLogger lg;
  QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, "193", kOwnW));
  for (const TypedQso& q : typeLog(t, log)) ASSERT_FALSE(q.line.empty()) << q.call << ": " << q.shown;
  App& app = *lg.app;
  const int first = app.st.LastLogLine - 2;
  EXPECT_EQ(claimed(app), 3 * 5 * 3);
  // The Asian call corrected to a South American one, then to a European
  // one: the continents follow (3, then 2); the multipliers stand as typed.
  correctCall(app, first + 2, "LU1ABC");
  EXPECT_EQ(claimed(app), 3 * 5 * 3);
  correctCall(app, first + 2, "G4XYZ");
  EXPECT_EQ(claimed(app), 3 * 5 * 2);
  // The last line taken away (W, W1 and DL left), then other calls in the
  // lines, as another log read in their place.
  --app.st.LastLogLine;
  EXPECT_EQ(claimed(app), 2 * 3 * 2);
  correctCall(app, first, "VK2ABC");
  correctCall(app, first + 1, "ZS6ABC");
  EXPECT_EQ(claimed(app), 2 * 3 * 2);
  correctCall(app, first + 1, "VK3ABC");
  EXPECT_EQ(claimed(app), 2 * 3 * 1);
}

TEST(RecountCountries, TheDxccCountriesOfEachBandFollowACorrectedCall) {
  // HSC: 1 point a QSO here, each DXCC country once on each band.
  InMemoryLogger lg;
  QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
  ASSERT_TRUE(startLog(t, "66", kOwnDL));
  const std::vector<LogQso> log = {
      {"20", "CW", "K1ABC", {{Meaning::Serial, "1"}}},
      {"20", "CW", "G4XYZ", {{Meaning::Serial, "2"}}},
      {"40", "CW", "G4XYA", {{Meaning::Serial, "3"}}},
  };
  for (const TypedQso& q : typeLog(t, log)) ASSERT_FALSE(q.line.empty()) << q.call << ": " << q.shown;
  App& app = *lg.app;
  const long points = claimed(app) / 3;  // W and G on 20 m, G on 40 m
  ASSERT_GT(points, 0);
  const int first = app.st.LastLogLine - 2;
  // G4XYZ corrected to W1XYZ: W once on 20 m, G on 40 m.
  correctCall(app, first + 1, "W1XYZ");
  EXPECT_EQ(claimed(app), points * 2);
  correctCall(app, first + 1, "JA1ABC");
  EXPECT_EQ(claimed(app), points * 3);
}

}  // namespace
}  // namespace tov::testing
