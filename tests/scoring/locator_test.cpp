// Locator geometry and the distance points of contests 219 and 245.
#include "logger/scoring/locator.h"

#include <gtest/gtest.h>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

using namespace tov;
namespace loc = tov::scoring::locator;

namespace {

TEST(Locator, DistancesInWholeKilometres) {
  struct C {
    const char* from;
    const char* to;
    long km;
  };
  for (const C& c : {C{"FN20", "FN21", 111}, C{"FN20jk", "JO31ab", 6103}, C{"AA00aa", "RR99xx", 20000},
                     C{"FN20jk", "FN20jl", 5}, C{"JO31ab", "JO31ab", 0}, C{"fn20JK", "jo31AB", 6103},
                     C{"FN", "FN", 0}}) {
    const auto d = loc::distanceKm(c.from, c.to);
    ASSERT_TRUE(d) << c.from << " " << c.to;
    EXPECT_EQ(loc::wholeKm(*d), c.km) << c.from << " " << c.to;
  }
}

TEST(Locator, CentresAndInvalidLocators) {
  const auto field = loc::toPosition("FN");
  ASSERT_TRUE(field);
  EXPECT_DOUBLE_EQ(field->lon, -70);
  EXPECT_DOUBLE_EQ(field->lat, 45);
  const auto square = loc::toPosition("FN20");
  ASSERT_TRUE(square);
  EXPECT_DOUBLE_EQ(square->lon, -75);
  EXPECT_DOUBLE_EQ(square->lat, 40.5);
  const auto sub = loc::toPosition("fn20aa");
  ASSERT_TRUE(sub);
  EXPECT_DOUBLE_EQ(sub->lon, -76 + 0.5 / 12);
  EXPECT_DOUBLE_EQ(sub->lat, 40 + 0.5 / 24);
  for (const char* bad : {"", "F", "FN2", "FN20j", "SN20", "FS20", "FNA0", "FN2A", "FN20jz", "FN20yk", "FN20jk1"})
    EXPECT_FALSE(loc::toPosition(bad)) << bad;
}

TEST(Locator, DerivedValuesToFullPrecision) {
  const loc::Ellipsoid e;
  EXPECT_DOUBLE_EQ(e.E, 1.0067395930923233);
  EXPECT_DOUBLE_EQ(e.S, 1.0033641378344769);
  EXPECT_DOUBLE_EQ(e.C, 6399.596942087592);
  EXPECT_DOUBLE_EQ(e.R1, 6367.5193214817755);
  EXPECT_DOUBLE_EQ(e.DR1, 32.077620605816264);
  EXPECT_DOUBLE_EQ(e.R2, 6388.868471043796);
  EXPECT_DOUBLE_EQ(e.DR2, 10.728471043796162);
  EXPECT_DOUBLE_EQ(e.PHI0, 3.1311300906454256);
  EXPECT_DOUBLE_EQ(e.AR, 10.62067851822485);
  EXPECT_DOUBLE_EQ(e.Q, 0.00010946522336485515);
  EXPECT_EQ(loc::arccos(1.5), 0);
  EXPECT_DOUBLE_EQ(loc::arccos(-1), 2 * e.HALFPI);
  EXPECT_DOUBLE_EQ(loc::arccos(0), e.HALFPI);
}

class DistancePointsTest : public tov::testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    designOnly();
    sc = &app->mod<scoring::Scoring>();
  }
  int run(const char* contest, const char* own, const char* worked, const char* band) {
    app->st.ContestNumber = contest;
    app->st.StationSetup[kStationLocator] = own;
    m->DXser.setText(worked);
    m->Band.setText(band);
    m->Points.setText("keep");
    m->GridMap.setCaption("Grid Map");
    int points = 1;
    sc->calc6Digit(points);
    return points;
  }
  scoring::Scoring* sc = nullptr;
};

TEST_F(DistancePointsTest, KilometresAndBandFactors) {
  EXPECT_EQ(run("219", "FN20jk", "JO31ab", "6m"), 1);
  EXPECT_EQ(m->Points.text(), "6103");

  files::writeLinesAtomic(dir / "ARAM-Bandas-km.dat", {"144    2", "432    3", "1.2   10", "24192 12", "2304  xx"});
  EXPECT_EQ(run("245", "FN20", "FN21", "432"), 333);
  EXPECT_EQ(m->Points.text(), "333");
  EXPECT_EQ(m->GridMap.caption(), "111 kM");
  EXPECT_EQ(run("245", "IM58", "im58", "1296"), 10);  // 0 km counts as 1
  EXPECT_EQ(m->GridMap.caption(), "0 kM");
  EXPECT_EQ(run("245", "IM58", "IM58", "24192"), 12);
  EXPECT_EQ(run("245", "IM58", "IM58", "2304"), 1);   // no number: factor 1
  EXPECT_EQ(run("245", "IM58", "IM58", "50"), 1);     // no line: factor 1
  EXPECT_TRUE(fp.dialogs.boxes.empty());

  // Other contests only check the locators.
  EXPECT_EQ(run("141", "FN20", "FN21", "432"), 1);
  EXPECT_EQ(m->Points.text(), "keep");
  EXPECT_EQ(m->GridMap.caption(), "Grid Map");
}

TEST_F(DistancePointsTest, InvalidLocatorsEndQuietly) {
  for (const char* bad : {"FN2", "SN20", "FN20jz", ""}) {
    EXPECT_EQ(run("245", "FN20jk", bad, "432"), 1) << bad;
    EXPECT_EQ(m->Points.text(), "keep");
    EXPECT_EQ(m->GridMap.caption(), "Grid Map");
    EXPECT_EQ(run("219", bad, "FN20jk", "432"), 1) << bad;
    EXPECT_EQ(m->Points.text(), "keep");
  }
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(DistancePointsTest, EmptyFactorFileGivesOneAndIsSaidOnce) {
  EXPECT_EQ(run("245", "FN20", "FN21", "144"), 111);
  EXPECT_EQ(run("245", "FN20", "FN21", "432"), 111);
  EXPECT_TRUE(std::filesystem::exists(dir / "ARAM-Bandas-km.dat"));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("ARAM-Bandas-km.dat"), std::string::npos);
}

TEST_F(DistancePointsTest, UnreadableFactorFileShowsTheCalculationError) {
  std::filesystem::create_directory(dir / "ARAM-Bandas-km.dat");
  EXPECT_EQ(run("245", "FN20", "FN21", "144"), 1);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Calculation error, check grid!");
  EXPECT_EQ(m->Points.text(), "keep");
}

}  // namespace
