// Two locators of one square are 0 km apart with bearing 0, whatever their
// case, and the distance contests score such a QSO instead of failing; pairs
// whose cosines round past 1 or -1 still give a distance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "logger/exchange/exchange.h"
#include "logger/save/save.h"
#include "logger/scoring/locator.h"
#include "logger/scoring/scoring.h"
#include "save/save_fixture.h"

namespace tov::scoring::testing {
namespace {

namespace loc = locator;

struct Pair {
  const char* from;
  const char* to;
};
// JO01aa, AA00aa and RR99xx leave a rounding rest in the formula; the case
// of the letters does not tell two squares apart.
constexpr Pair kSameSquare[] = {
    {"JO01aa", "JO01aa"}, {"AA00aa", "AA00aa"}, {"RR99xx", "RR99xx"},
    {"jo01AA", "JO01aa"}, {"rr99XX", "RR99xx"}, {"FN20", "fn20"},
};

TEST(SameSquare, IsNoDistanceAndNoBearing) {
  for (const Pair& p : kSameSquare) {
    SCOPED_TRACE(std::string(p.from) + " " + p.to);
    for (const auto& [a, b] : {std::pair{p.from, p.to}, std::pair{p.to, p.from}}) {
      const auto path = loc::CalcGridPath(a, b);
      ASSERT_TRUE(path);
      EXPECT_EQ(path->km, 0.0);
      EXPECT_EQ(path->bearing, 0.0);
      EXPECT_EQ(loc::distanceKm(a, b), 0.0);
    }
  }
  // An invalid locator stays invalid when paired with itself.
  EXPECT_FALSE(loc::CalcGridPath("SN20", "SN20"));
  EXPECT_FALSE(loc::CalcGridPath("FN20jz", "fn20JZ"));
}

TEST(SameSquare, CosinesRoundedPastTheirRangeStillGiveADistance) {
  // AA00al and JR09am are antipodes whose central-angle cosine rounds to
  // just below -1; JO01aa and AD08ax are antipodes too.
  for (const Pair& p : {Pair{"AA00al", "JR09am"}, Pair{"JO01aa", "AD08ax"}}) {
    SCOPED_TRACE(std::string(p.from) + " " + p.to);
    const auto far = loc::CalcGridPath(p.from, p.to);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->km, 20004, 1.0);
    EXPECT_EQ(far->bearing, 0.0);  // beyond the upper limit
    const auto back = loc::CalcGridPath(p.to, p.from);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->km, far->km, 1e-6);
  }
  // Two positions a hair apart at 82.8125 degrees south: the cosine rounds
  // to just above 1.
  const loc::Position a{-179.9, -82.8125};
  const loc::Path near = loc::path(a, {a.lon, a.lat + 1e-9});
  EXPECT_TRUE(std::isfinite(near.km));
  EXPECT_GE(near.km, 0.0);
  EXPECT_LT(near.km, 0.001);
  EXPECT_EQ(near.bearing, 0.0);  // below the lower limit
}

class SameSquareContestTest : public save::testing::SaveTest {};

TEST_F(SameSquareContestTest, DistanceContestsScoreOneKilometre) {
  auto& x = app->mod<exchange::Exchange>();
  struct C {
    const char* cn;
    const char* band;
    const char* points;
  };
  for (const C c : {C{"147", "144", "1"}, C{"141", "50", "20"}, C{"141", "144", "2"}, C{"141", "432", "8"}}) {
    for (const Pair& p : kSameSquare) {
      SCOPED_TRACE(std::string(c.cn) + " " + c.band + " " + p.from + " " + p.to);
      useContest(c.cn);
      m->Band.setText(c.band);
      m->Points.setText("100");
      fp.dialogs.boxes.clear();
      x.FromGrid = p.from;
      x.ToGrid = p.to;
      app->mod<Scoring>().CalcDistHeading();
      EXPECT_TRUE(fp.dialogs.boxes.empty());
      EXPECT_EQ(s->QSODistance, 1);
      EXPECT_EQ(m->Heading.caption(), " 1");
      EXPECT_EQ(m->Recip.caption(), " 0");
      EXPECT_EQ(m->Points.text(), c.points);
    }
  }
}

}  // namespace
}  // namespace tov::scoring::testing
