#include <gtest/gtest.h>

#include "logger/core/logline.h"

using namespace tov;

TEST(LogLineColumns, ReadingNeverFailsOnShortLines) {
  std::string l = "40m   CW  03/14/26  2045  W1AW";
  EXPECT_EQ(logline::band(l), "40m");
  EXPECT_EQ(logline::mode(l), "CW");
  EXPECT_EQ(logline::date(l), "03/14/26");
  EXPECT_EQ(logline::time(l), "2045");
  EXPECT_EQ(logline::call(l), "W1AW");
  EXPECT_EQ(logline::col(l, 58, 7), "");
  EXPECT_EQ(logline::col("", 1, 5), "");
}

TEST(LogLineColumns, WritingPadsAndCuts) {
  std::string l = "20m";
  logline::setCol(l, 7, 3, "PH");
  EXPECT_EQ(l, "20m   PH ");
  logline::setCol(l, 27, 12, "K1ABCDEFGHIJKLMN");
  EXPECT_EQ(l.size(), 38u);
  EXPECT_EQ(logline::col(l, 27, 12), "K1ABCDEFGHIJ");
  logline::setCol(l, 1, 5, "160m");
  EXPECT_EQ(logline::col(l, 1, 9), "160m  PH ");
}

TEST(LogLineColumns, ContestNumberOfTheHeader) {
  EXPECT_EQ(logline::contestOfHeader("03/14/26       W1AW           01"), "01");
  EXPECT_EQ(logline::contestOfHeader("03/14/26       W1AW           271"), "271");
}
