#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/dates.h"
#include "platform/text.h"
#include "support/desktop_locales.h"

using namespace tov;

// The text helpers give the same in every desktop language: each test runs
// under the C, German and Turkish locales.
class TextInLocale : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!locale_.active()) GTEST_SKIP() << GetParam() << " is not installed here (scripts/deps.sh generates it)";
  }

 private:
  tov::testing::LocaleScope locale_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, TextInLocale, ::testing::ValuesIn(tov::testing::kDesktopLocales),
                         [](const auto& info) {
                           std::string n = info.param;
                           return n.substr(0, n.find('.')) == "C" ? std::string("C") : n.substr(0, 2);
                         });

TEST_P(TextInLocale, LenientParse_LeadingNumberHexAndHalfEvenRounding) {
  struct Case {
    const char* text;
    double value;
    long whole;
  } cases[] = {
      {"&H378", 888, 888}, {"&h2F8", 760, 760}, {"12abc", 12, 12}, {"abc", 0, 0},   {"", 0, 0},
      {"  7", 7, 7},       {"-5.5", -5.5, -6},  {"2.5", 2.5, 2},   {"3.5", 3.5, 4},  {"0.5", 0.5, 0},
      {"1.5", 1.5, 2},     {"2.50", 2.5, 2},    {"-2.5", -2.5, -2}, {"1e2x", 100, 100}, {"4e", 4, 4},
      {".5", 0.5, 0},      {"+3", 3, 3},        {"08", 8, 8},      {"5 hrs", 5, 5},
  };
  for (auto& c : cases) {
    EXPECT_DOUBLE_EQ(text::val(c.text), c.value) << c.text;
    EXPECT_EQ(text::valInt(c.text), c.whole) << c.text;
  }
  EXPECT_THROW(text::cInt(40000), std::overflow_error);
}

TEST_P(TextInLocale, StringHelpers_NeverReadOutsideTheString) {
  EXPECT_EQ(text::mid("ABC", 2, 5), "BC");
  EXPECT_EQ(text::mid("ABC", 9, 2), "");
  EXPECT_EQ(text::mid("ABC", 0, 2), "AB");
  EXPECT_EQ(text::mid("ABC", 2), "BC");
  EXPECT_EQ(text::left("ABC", 9), "ABC");
  EXPECT_EQ(text::left("ABC", -1), "");
  EXPECT_EQ(text::right("ABC", 2), "BC");
  EXPECT_EQ(text::right("ABC", 7), "ABC");
  EXPECT_EQ(text::trim("  a b  "), "a b");
  EXPECT_EQ(text::inStr("W1AW/P", "/"), 5);
  EXPECT_EQ(text::inStr("W1AW/P", "/", 6), 0);
  EXPECT_EQ(text::inStr("abc", "x", 40), 0);
  EXPECT_EQ(text::padRight("ab", 4), "ab  ");
  EXPECT_EQ(text::padRight("abcdef", 4), "abcdef");
}

// ASCII letters change case and compare without it in every language (a
// Turkish "i" is "I"); other bytes, those of UTF-8 text among them, stay.
// Numbers are read and written with a point.
TEST_P(TextInLocale, CaseAndNumbersFollowNoLanguage) {
  EXPECT_EQ(text::ucase("dl1ibi km39ik"), "DL1IBI KM39IK");
  EXPECT_EQ(text::lcase("IARU R1 VHF"), "iaru r1 vhf");
  EXPECT_EQ(text::ucase("\xc4\xb1i\xe9"), "\xc4\xb1I\xe9");
  EXPECT_EQ(text::lcase("\xc4\xb0I\xc9"), "\xc4\xb0i\xc9");
  EXPECT_TRUE(text::iequals("iaru r1 vhf", "IARU R1 VHF"));
  EXPECT_FALSE(text::iequals("\xe9", "\xc9"));
  EXPECT_FALSE(text::iequals("IK", "\xc4\xb1K"));
  EXPECT_EQ(text::upperChar('i'), 'I');
  EXPECT_EQ(text::lowerChar('I'), 'i');
  EXPECT_FALSE(text::isLetterChar('\xe9'));
  EXPECT_FALSE(text::isSpaceChar('\xa0'));
  EXPECT_TRUE(text::isSpaceChar('\t'));

  EXPECT_DOUBLE_EQ(text::val("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(text::val("1,5"), 1);  // the comma ends the number, as any other character
  EXPECT_DOUBLE_EQ(text::val("1.25 bonus"), 1.25);
  EXPECT_EQ(text::numberIn("1.5"), 1.5);
  EXPECT_EQ(text::numberIn("1,5"), std::nullopt);
  EXPECT_EQ(text::valInt("2.5"), 2);
  // Past the double range a number is infinite, below it zero, with its sign.
  EXPECT_EQ(text::val("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(text::val("-223.4e306"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(text::val("0.0001e-330"), 0.0);
  EXPECT_TRUE(std::signbit(text::val("-1e-400")));
  EXPECT_EQ(text::val("4e-320"), 4e-320);

  EXPECT_EQ(text::formatNumber(1.5), "1.5");
  EXPECT_EQ(text::formatNumber(-0.125), "-0.125");
  EXPECT_EQ(text::formatNumber(1234567), "1234567");
  EXPECT_EQ(text::formatSingle(1.5f), "1.5");
  EXPECT_EQ(text::str(1.5), " 1.5");
  EXPECT_EQ(text::format(1.5, "0.00"), "1.50");
  EXPECT_EQ(text::formatFixed(14.25, 6), "14.250000");
  EXPECT_EQ(text::formatFixed(2.5, 0), "2");  // halves of a binary value round as printf rounds them
  EXPECT_EQ(text::formatFixed(1e20, 0), "100000000000000000000");
  EXPECT_EQ(text::formatFixed(0.125, 2), "0.12");
  EXPECT_EQ(text::formatGeneral(1234.5678, 7), "1234.568");
  EXPECT_EQ(text::formatGeneral(0.1 + 0.2, 15), "0.3");
  EXPECT_EQ(text::formatGeneral(1e20, 15), "1e+20");
  EXPECT_EQ(text::formatGeneral(-0.5, 7), "-0.5");
}

TEST_P(TextInLocale, StringHelpers_NumberFormats) {
  EXPECT_EQ(text::format(5, "00"), "05");
  EXPECT_EQ(text::format(123, "00"), "123");
  EXPECT_EQ(text::format(2.345, "0.00"), "2.35");
  EXPECT_EQ(text::format(7, "#0.0"), "7.0");
  EXPECT_EQ(text::format(0.4, "###0"), "0");
  EXPECT_EQ(text::format(-3, "000"), "-003");
  EXPECT_EQ(text::str(5), " 5");
  EXPECT_EQ(text::str(-5), "-5");
  EXPECT_EQ(text::formatNumber(2.5), "2.5");
}

TEST_P(TextInLocale, Dates_FormatAndRollOver) {
  plat::DateTime t{2026, 3, 14, 20, 45, 7, 0};
  EXPECT_EQ(dates::format(t, "mm/dd/yy"), "03/14/26");
  EXPECT_EQ(dates::format(t, "dd/mm/yyyy"), "14/03/2026");
  EXPECT_EQ(dates::format(t, "hh:mm"), "20:45");
  EXPECT_EQ(dates::format(t, "hhnn"), "2045");
  EXPECT_EQ(dates::format(t, "mmm d"), "Mar 14");
  auto u = dates::addMinutes(t, 210);
  EXPECT_EQ(dates::format(u, "mm/dd/yy hh:mm"), "03/15/26 00:15");
  EXPECT_EQ(dates::format(dates::addMinutes({2024, 2, 28, 23, 0}, 120), "mm/dd"), "02/29");
  EXPECT_EQ(dates::format(dates::addMinutes({2025, 12, 31, 23, 0}, 60), "yyyy-mm-dd"), "2026-01-01");
  EXPECT_EQ(dates::format(dates::addMinutes({2026, 1, 1, 0, 10}, -20), "yyyy-mm-dd hh:mm"), "2025-12-31 23:50");
  EXPECT_EQ((plat::DateTime{2026, 12, 15}.dayOfWeek()), 3);  // a Tuesday
  plat::DateTime d;
  EXPECT_TRUE(dates::parseShortDate("14/03/26", true, d));
  EXPECT_EQ(d.month, 3);
  EXPECT_FALSE(dates::parseShortDate("02/30/26", false, d));
}

TEST_P(TextInLocale, SingleNumbers_FewestDigitsThatReadBack) {
  const std::pair<float, const char*> cases[] = {
      {1.1f, "1.1"},       {1.15f, "1.15"},        {0.1f, "0.1"},          {1e-5f, "1E-05"},
      {100, "100"},        {0, "0"},               {-0.0f, "0"},           {1.5f, "1.5"},
      {-2.5f, "-2.5"},     {1000000, "1000000"},   {9999999, "9999999"},   {1e7f, "1E+07"},
      {0.0001f, "0.0001"}, {123456.79f, "123456.79"}, {2155555555555555554.0f, "2.1555556E+18"},
      {-1.25e-7f, "-1.25E-07"}, {3.4028235e38f, "3.4028235E+38"}, {1e-45f, "1E-45"},
  };
  for (const auto& [v, want] : cases) {
    EXPECT_EQ(text::formatSingle(v), want) << want;
    EXPECT_EQ(text::singleIn(want), v) << want;
  }
  // Every finite single of a spread of bit patterns reads back exactly.
  std::uint32_t bits = 12345;
  for (int i = 0; i < 200000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (!std::isfinite(f)) continue;
    const std::string t = text::formatSingle(f);
    const auto back = text::singleIn(t);
    ASSERT_TRUE(back.has_value()) << t;
    ASSERT_EQ(*back, f) << t;
  }
}

TEST_P(TextInLocale, SingleNumbers_WholeTextsWithOrWithoutAnExponent) {
  const std::optional<double> none;
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"1E-05", 1e-5}, {" 2.5 ", 2.5}, {"1e5", 1e5},  {"-3", -3},     {".5", 0.5},   {"1D2", 100},
      {"2.1555556E+18", 2.1555556e18}, {"1E", none},  {"1E+", none},  {"E5", none},  {"1.5x", none},
      {"", none},      {"abc", none},  {"&H10", none}, {"1E5.", none},
  };
  for (const auto& [t, want] : cases) EXPECT_EQ(text::numberIn(t), want) << t;
  // The plain test of a number still takes no exponent.
  EXPECT_TRUE(text::isNumeric(" 12.5 "));
  EXPECT_FALSE(text::isNumeric("1E5"));
  // Beyond single precision there is no single value.
  EXPECT_FALSE(text::singleIn("1E+39").has_value());
  EXPECT_FALSE(text::singleIn("-3.5E+38").has_value());
  EXPECT_EQ(text::singleIn("3.4028235E+38"), std::numeric_limits<float>::max());
}

// A single value is read straight to single precision: through double
// precision these two would land on their neighbours (bits 15ae43fe).
// Numbers too small for a single read as zero, beyond its range as none.
TEST_P(TextInLocale, SingleNumbers_ReadStraightToSinglePrecision) {
  for (std::uint32_t bits : {0x15ae43fdu, 0x95ae43fdu}) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    const std::string t = text::formatSingle(f);
    EXPECT_EQ(t, bits == 0x15ae43fdu ? "7.038531E-26" : "-7.038531E-26");
    const auto back = text::singleIn(t);
    ASSERT_TRUE(back.has_value()) << t;
    std::uint32_t got;
    std::memcpy(&got, &*back, sizeof got);
    EXPECT_EQ(got, bits) << t;
  }
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"+3", 3.0f}, {"1D2", 100.0f}, {" .5 ", 0.5f}, {"1E-50", 0.0f}, {"3.40282356E+38", 3.4028235e38f},
      {"3.4028236E+38", std::nullopt}, {"1E+999", std::nullopt}, {"1,5", std::nullopt},
  };
  for (const auto& [t, want] : cases) EXPECT_EQ(text::singleIn(t), want) << t;
}
