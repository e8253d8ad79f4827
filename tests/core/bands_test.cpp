// The band table and the mode list of the entry line, with the mode, report
// and points presets of a new contest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/core/bands.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

class BandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    b = &app->mod<Bands>();
    // Count the mode box's change handler without its own rules.
    m->Mode.Change = [this] { ++modeChanges; };
  }
  void contest(const char* cn) { app->st.ContestNumber = cn; }
  Bands* b = nullptr;
  int modeChanges = 0;
};

TEST_F(BandsTest, BandTableAndList) {
  // The main window's load has filled the table and the list once.
  const auto& names = app->st.BandNames;
  EXPECT_EQ(names[1], "160m");
  EXPECT_EQ(names[9], "10m");
  EXPECT_EQ(names[10], "50");
  EXPECT_EQ(names[23], "LASER");
  EXPECT_EQ(names[24], "70");
  EXPECT_EQ(names[25], "60m");
  EXPECT_EQ(names[0], "");
  EXPECT_EQ(names[26], "");
  ASSERT_EQ(m->Band.listCount(), 25);
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(m->Band.list(i - 1), names[i]) << i;
  m->Band.setListIndex(8);
  EXPECT_EQ(m->Band.text(), "10m");
  m->Band.setListIndex(24);
  EXPECT_EQ(m->Band.text(), "60m");
}

TEST_F(BandsTest, ModeListPerContest) {
  struct {
    const char* contest;
    size_t count;
    std::vector<std::string> first;
  } const cases[] = {
      {"228", 33, {"RTY", "STV", "OL", "PSK", "P63", "P31", "MF"}},
      {"229", 5, {"CW", "TV", "DI", "SA", "PH"}},
      {"233", 5, {"B31", "Q31", "B63", "Q63", "B12"}},
      {"05", 14, {"CW", "PH", "PSK", "AM", "FM", "SSB", "DIG", "RTY", "ATV", "HS", "P31", "P63", "SAT", "STV"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.contest);
    contest(k.contest);
    b->SetModeList();
    const auto& items = m->Mode.items();
    ASSERT_EQ(items.size(), k.count);
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + k.first.size()), k.first);
  }
  // 228: its own modes, then the general list.
  contest("228");
  b->SetModeList();
  EXPECT_EQ(m->Mode.list(18), "TH");
  EXPECT_EQ(m->Mode.list(19), "CW");
  EXPECT_EQ(m->Mode.list(32), "STV");
}

TEST_F(BandsTest, ModeListKeepsTheTextAndRunsTheChangeRules) {
  contest("233");
  m->Mode.setText("CW");  // not offered in 233
  modeChanges = 0;
  b->SetModeList();
  EXPECT_EQ(m->Mode.text(), "CW");
  EXPECT_EQ(modeChanges, 1);
  b->SetModeList();  // the same text runs the rules again
  EXPECT_EQ(modeChanges, 2);
}

TEST_F(BandsTest, DefaultModeByContest) {
  struct {
    const char* contest;
    const char* mode;
    int changes;  // the overridden contests run the change rules twice
  } const cases[] = {{"05", "CW", 1}, {"249", "RTY", 2}, {"193", "RTY", 2}, {"119", "PSK", 2}, {"121", "PSK", 2}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.contest);
    contest(k.contest);
    m->Mode.setText("PH");
    m->Report.setText("59");
    modeChanges = 0;
    b->SetDefaultMode();
    EXPECT_EQ(m->Mode.text(), k.mode);
    EXPECT_EQ(modeChanges, k.changes);
    EXPECT_EQ(m->Report.text(), "599");
    EXPECT_EQ(m->RXSer.text(), "599");
    EXPECT_EQ(m->DefReport.caption(), "599");
  }
}

TEST_F(BandsTest, DefaultModeOf233SetsNoReport) {
  contest("233");
  b->SetDefaultMode();
  EXPECT_EQ(m->Mode.text(), "P31");
  EXPECT_EQ(m->Report.text(), "59");
  EXPECT_EQ(m->RXSer.text(), "");
  EXPECT_EQ(m->DefReport.caption(), "59");
}

TEST_F(BandsTest, DefaultReportsByFavouriteMode) {
  struct {
    const char* contest;
    const char* favourite;
    const char* report;
    const char* rx;
    const char* defReport;
    const char* points;
  } const cases[] = {
      {"05", "PH", "59", "59", "59", "1"},
      {"122", "PH", "59B", "59", "59", "1"},
      {"05", "CW", "599", "33", "599", "2"},
      {"122", "", "599", "33", "599", "2"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.contest) + " " + k.favourite);
    contest(k.contest);
    app->st.StationSetup[21] = k.favourite;
    app->st.StationSetup[17] = "B";
    m->RXSer.setText("33");
    b->SetDefaultRST();
    EXPECT_EQ(m->Report.text(), k.report);
    EXPECT_EQ(m->RXSer.text(), k.rx);
    EXPECT_EQ(m->DefReport.caption(), k.defReport);
    EXPECT_EQ(m->Points.text(), k.points);
    EXPECT_EQ(m->Points.backColor(), plat::colour::white);
  }
}

TEST_F(BandsTest, PointsWarningColour) {
  struct {
    const char* contest;
    bool greyScreen;
    plat::Colour back;
  } const cases[] = {{"05", false, plat::colour::red},
                     {"05", true, plat::colour::lightCyan},  // keeps its colour
                     {"09", false, plat::colour::lightCyan},
                     {"252", false, plat::colour::lightCyan}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.contest);
    contest(k.contest);
    m->mColor.setChecked(k.greyScreen);
    m->Points.setBackColor(plat::colour::lightCyan);
    m->Points.setText("0");
    EXPECT_EQ(m->Points.backColor(), k.back);
    m->Points.setText("3");
    EXPECT_EQ(m->Points.backColor(), k.contest == std::string("05") ? plat::colour::white : plat::colour::lightCyan);
  }
}

}  // namespace
}  // namespace tov::testing
