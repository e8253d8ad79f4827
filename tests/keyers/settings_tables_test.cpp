// The amplifier and tuner tables and their 44-line files.
#include <gtest/gtest.h>

#include "keyers/keyer_fixture.h"

namespace tov::testing {
namespace {

TEST_F(KeyerTest, FirstDoneWritesTheDesignedTable) {
  m->mLinear_Click();
  auto& w = app->form<Linear>();
  EXPECT_TRUE(w.shown());
  EXPECT_EQ(w.caption(), " Linear Amplifier");
  EXPECT_EQ(w.box(0, 0).text(), "160");
  EXPECT_EQ(w.box(8, 0).text(), "10");
  w.Done_Click();
  auto lines = read("linear.ini");
  ASSERT_EQ(lines.size(), 44u);
  int empty = 0;
  for (const auto& l : lines) empty += l.empty();
  EXPECT_EQ(empty, 35);
  EXPECT_EQ(lines[4], "80");
  EXPECT_EQ(app->formIfLoaded<Linear>(), nullptr);
}

TEST_F(KeyerTest, ShortFilesChangeNoBoxAndLaterLinesAreIgnored) {
  write("tuner.ini", std::vector<std::string>(43, "7"));
  m->mTuner_Click();
  auto& t = app->form<Tuner>();
  EXPECT_EQ(t.caption(), " Antenna Tuner");
  EXPECT_EQ(t.box(0, 0).text(), "160");
  EXPECT_EQ(t.box(0, 1).text(), "");

  std::vector<std::string> lines(46, "x");
  lines[1] = "1,5";
  lines[2] = "05";
  lines[3] = "\"q\"";
  write("tuner.ini", lines);
  t.box(10, 3).setText("typed");
  m->mTuner_Click();  // opening again reads the file again
  EXPECT_EQ(t.box(0, 1).text(), "1,5");
  EXPECT_EQ(t.box(0, 2).text(), "05");
  EXPECT_EQ(t.box(0, 3).text(), "q");
  EXPECT_EQ(t.box(10, 3).text(), "x");
  t.Done_Click();
  m->mTuner_Click();
  EXPECT_EQ(app->form<Tuner>().box(0, 1).text(), "1,5");
}

TEST_F(KeyerTest, TheCloseBoxWritesNothingAndAFailedDoneKeepsTheWindow) {
  m->mLinear_Click();
  app->form<Linear>().unload(plat::UnloadMode::CloseBox);
  EXPECT_FALSE(std::filesystem::exists(dir / "linear.ini"));

  std::filesystem::create_directory(dir / "linear.ini");
  m->mLinear_Click();
  app->form<Linear>().Done_Click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("linear.ini"), std::string::npos);
  EXPECT_NE(app->formIfLoaded<Linear>(), nullptr);
}

}  // namespace
}  // namespace tov::testing
