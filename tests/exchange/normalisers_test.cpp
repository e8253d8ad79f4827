// The state, province and section normalisers, the New Hampshire counties and
// the Belgian province codes.
#include <gtest/gtest.h>

#include <string>

#include "logger/exchange/normalisers.h"

namespace tov::exchange {
namespace {

struct Case {
  const char* in;
  const char* out;
};

std::string stateProv(const std::string& cn, std::string text, const std::string& mark = "") {
  AbbrevStateProv(text, cn, mark);
  return text;
}

TEST(AbbrevStateProv, SectionContests) {
  for (const char* cn : {"01", "03", "04", "109"}) {
    SCOPED_TRACE(cn);
    for (auto [in, out] : {Case{"EP", "EPA"}, {"NYC", "NLI"}, {"HI", "PAC"}, {"KH6", "PAC"}, {"QU", "QC"},
                           {"EPA", "EPA"}, {"YT", "TER"}, {"MD", "MDC"}, {"NJ", "NNJ"}, {"ONT", "ON"},
                           {"WVA", "WV"}, {"PEN", "PEN"}, {"TEX", "TEX"},
                           // The current RAC sections: New Brunswick and Nova Scotia each
                           // their own, the territories one.
                           {"NB", "NB"}, {"NS", "NS"}, {"NT", "TER"}, {"NWT", "TER"}})
      EXPECT_EQ(stateProv(cn, in), out) << in;
  }
}

TEST(AbbrevStateProv, Contest02KeepsStatesAndProvinces) {
  for (auto [in, out] : {Case{"HI", "HI"}, {"KH6", "HI"}, {"HAW", "HI"}, {"YUK", "YT"}, {"YT", "YT"}, {"MD", "MD"},
                         {"NY", "NY"}, {"NJ", "NJ"}, {"PEI", "PE"}, {"QUE", "QC"}, {"PEN", "PA"}, {"EP", "EP"},
                         {"ALB", "AB"}})
    EXPECT_EQ(stateProv("02", in), out) << in;
}

TEST(AbbrevStateProv, MarkedStationIsLeftAlone) {
  EXPECT_EQ(stateProv("01", "ONT", "DX"), "ONT");
  EXPECT_EQ(stateProv("02", "ONT", "DX"), "ONT");
  EXPECT_EQ(stateProv("01", "EP", "Long Island"), "EP");
}

TEST(AbbrevStateProv, PlainTables) {
  auto with = [](void (*f)(std::string&), std::string s) {
    f(s);
    return s;
  };
  for (auto [in, out] : {Case{"VE3", "ON"}, {"NT", "NWT"}, {"PE", "PEI"}, {"VO2", "LAB"}, {"VO1", "NF"},
                         {"WDC", "DC"}, {"LI", "NY"}, {"VY0", "NU"}, {"NWT", "NWT"}})
    EXPECT_EQ(with(AbbrevStateProv16, in), out) << in;
  for (auto [in, out] : {Case{"NS", "MR"}, {"PEI", "MR"}, {"MAR", "MR"}, {"LAB", "MR"}, {"DC", "MD"}, {"MDC", "MD"},
                         {"YT", "NT"}, {"NU", "NT"}, {"MTB", "MB"}, {"CONN", "CT"}})
    EXPECT_EQ(with(AbbrevStateProv73, in), out) << in;
  for (auto [in, out] : {Case{"DOC", "DC"}, {"MDC", "MD"}, {"NUN", "NU"}, {"ARI", "ARI"}, {"NOV", "NS"},
                         {"NF", "NL"}, {"PEI", "PE"}, {"NW", "NT"}})
    EXPECT_EQ(with(AbbrevStateProv34, in), out) << in;
  // Unknown, numeric, lower-case and empty texts pass every member untouched.
  for (const char* in : {"", "123", "ont", "ONTX"}) {
    EXPECT_EQ(stateProv("01", in), in);
    EXPECT_EQ(stateProv("02", in), in);
    EXPECT_EQ(with(AbbrevStateProv16, in), in);
    EXPECT_EQ(with(AbbrevStateProv73, in), in);
    EXPECT_EQ(with(AbbrevStateProv34, in), in);
  }
}

TEST(AbbrevNHCounty, FourLettersBecomeThree) {
  for (auto [in, out] : {Case{"BELK", "BEL"}, {"CHES", "CHE"}, {"GRAF", "GRA"}, {"MERK", "MER"}, {"STRA", "STR"},
                         {"CARR", "CAR"}, {"COOS", "COO"}, {"HILL", "HIL"}, {"ROCK", "ROC"}, {"SULL", "SUL"},
                         {"HILS", "HILS"}, {"BEL", "BEL"}, {"belk", "belk"}}) {
    std::string s = in;
    AbbrevNHCounty(s);
    EXPECT_EQ(s, out) << in;
  }
}

TEST(CkBelgianProvince, KeepsTheElevenCodes) {
  for (const char* code : {"AN", "BR", "BW", "HT", "LB", "LG", "NM", "LU", "VB", "WV", "OV"}) {
    std::string s = code;
    CkBelgianProvince(s);
    EXPECT_EQ(s, code);
  }
  for (const char* code : {"NA", "", "an", "ANT", "AN BR"}) {
    std::string s = code;
    CkBelgianProvince(s);
    EXPECT_EQ(s, "") << code;
  }
}

}  // namespace
}  // namespace tov::exchange

#include <algorithm>

#include "logger/exchange/exchange_rules.h"

namespace tov::exchange {
namespace {

std::vector<std::string> rowsNaming(int contest) {
  std::vector<std::string> out;
  for (const NamedRow& r : exchangeRuleRows())
    if (r.contests.has(contest) != r.except) out.push_back(std::string(r.table) + ": " + r.name);
  return out;
}

TEST(ExchangeRuleRows, ReadByContest) {
  EXPECT_EQ(rowsNaming(142), (std::vector<std::string>{"exchange: E: DIE island look-up and points",
                                                        "exchange: E: dash before the last three characters",
                                                        "exchange: locator and zone chain: zone or society"}));
  EXPECT_EQ(rowsNaming(41), (std::vector<std::string>{"exchange: C: no slash between number and mult",
                                                       "exchange: E: serial and canton over two boxes",
                                                       "exchange: locator and zone chain: zone or society"}));
  const auto r88 = rowsNaming(88);
  EXPECT_EQ(r88, std::vector<std::string>{"exchange: locator and zone chain: locator and same-square points"});
  for (const NamedRow& r : exchangeRuleRows()) EXPECT_NE(std::string(r.name), "");
}

}  // namespace
}  // namespace tov::exchange
