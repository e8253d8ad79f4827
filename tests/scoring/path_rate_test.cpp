// The bearing between two locators and the QSO rate label.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/locator.h"
#include "logger/scoring/scoring.h"
#include "shell/mainform_fixture.h"

using namespace tov;
namespace loc = tov::scoring::locator;

namespace {

TEST(GridPath, WorkedDistancesAndBearings) {
  struct C {
    const char* from;
    const char* to;
    double km;
    double tolerance;  // half a unit of the shown precision
    long degrees;
  };
  for (const C& c : {C{"FN20jk", "JO01aa", 5712.6, 0.05, 51}, C{"FN20", "FN31", 201.6, 0.05, 56},
                     C{"FN20jk", "FN20kk", 7.07, 0.005, 90}, C{"JN58", "JN68", 147.8, 0.05, 89},
                     C{"IO91", "IO92", 111.27, 0.005, 0}, C{"AA00", "RR99", 19892.4, 0.05, 359}}) {
    const auto p = loc::CalcGridPath(c.from, c.to);
    ASSERT_TRUE(p) << c.from << " " << c.to;
    EXPECT_NEAR(p->km, c.km, c.tolerance) << c.from << " " << c.to;
    EXPECT_EQ(loc::wholeDegrees(p->bearing), c.degrees) << c.from << " " << c.to;
  }
}

TEST(GridPath, ValidityAndIdenticalLocators) {
  const auto upper = loc::CalcGridPath("FN20", "JO01");
  const auto lower = loc::CalcGridPath("fn20", "JO01");
  ASSERT_TRUE(upper && lower);
  EXPECT_EQ(upper->km, lower->km);
  EXPECT_EQ(upper->bearing, lower->bearing);
  for (const char* bad : {"FN20 ", " FN20", "FN2", "FN20jz", "SN20"}) {
    EXPECT_FALSE(loc::CalcGridPath(bad, "JO01")) << bad;
    EXPECT_FALSE(loc::CalcGridPath("JO01", bad)) << bad;
  }
  const auto same = loc::CalcGridPath("FN20jk", "fn20JK");
  ASSERT_TRUE(same);
  EXPECT_EQ(same->km, 0);
  EXPECT_EQ(same->bearing, 0);
}

TEST(GridPath, WestwardPathsAndTheDateLine) {
  // Back from Europe to America the bearing is west of north.
  const auto back = loc::CalcGridPath("JO01aa", "FN20jk");
  ASSERT_TRUE(back);
  const long deg = loc::wholeDegrees(back->bearing);
  EXPECT_GT(deg, 270);
  EXPECT_LT(deg, 360);
  // Across the 180 degree meridian the shorter way still decides.
  const auto east = loc::CalcGridPath("RL90", "AL00");  // 179 E to 179 W
  ASSERT_TRUE(east);
  EXPECT_NEAR(loc::wholeDegrees(east->bearing), 90, 2);
  EXPECT_LT(east->km, 500);
}

class QSORateTest : public tov::testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    designOnly();
  }
  // A log of QSOs at the given HHMM times, from line 3.
  void logTimes(const std::vector<std::string>& times) {
    int line = 2;
    for (const auto& t : times) {
      std::string l;
      logline::setCol(l, 1, 5, "20m");
      logline::setCol(l, logline::TimeCol, logline::TimeLen, t);
      logline::setCol(l, logline::CallCol, logline::CallLen, "K1ABC");
      app->st.LogLines[++line] = l;
    }
    app->st.LastLogLine = line;
  }
  void rate() { app->mod<scoring::Scoring>().QSORate(); }
};

TEST_F(QSORateTest, ShowsFromTheEleventhQSO) {
  const std::vector<std::string> times = {"1255", "1256", "1257", "1258", "1259", "1300", "1301", "1302", "1303", "1304", "1305"};
  logTimes({times.begin(), times.begin() + 10});
  rate();
  EXPECT_FALSE(m->QRate.visible());
  logTimes(times);
  rate();
  EXPECT_TRUE(m->QRate.visible());
  EXPECT_EQ(m->QRate.caption(), "QRate 60");
}

TEST_F(QSORateTest, SpansAndHiddenLabel) {
  struct C {
    const char* first;
    const char* last;
    bool shown;
    const char* caption;
  };
  for (const C& c : {C{"1200", "1207", true, "QRate 85"}, C{"1200", "1301", true, "QRate 9"},
                     C{"0100", "1200", true, "QRate 0"}, C{"1200", "1200", false, nullptr},
                     C{"2355", "0004", false, nullptr}, C{"    ", "0010", true, "QRate 60"}}) {
    std::vector<std::string> times(11, c.first);
    times.back() = c.last;
    m->QRate.setCaption("Q Rate");
    m->QRate.setVisible(!c.shown);
    logTimes(times);
    rate();
    EXPECT_EQ(m->QRate.visible(), c.shown) << c.first << " " << c.last;
    if (c.caption) {
      EXPECT_EQ(m->QRate.caption(), c.caption) << c.first << " " << c.last;
    }
  }
}

}  // namespace
