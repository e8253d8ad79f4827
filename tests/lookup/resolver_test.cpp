// The pure resolver (logger/lookup/resolver) and the rules
// (logger/lookup/rules), on their edge cases, with small
// tables written in the tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/lookup/resolver.h"
#include "logger/lookup/rules.h"

using namespace tov::lookup;

namespace {

const std::vector<std::string> kTable{
    "K.W[USA]<NA>08   W",
    "AH6.KH6.NH6.WH6.KH7[Hawaii]<OC>61 KH6",
    "VA.VE.VE3.VE3AB[Canada]<NA>04  VE",
    "DL.DA.DK[Germany]<EU>28  DL",
    "F.TM[France]<EU>27   F",
    "4U#I[ITU HQ]<EU>284U1I",
    "4U#U[United Nations HQ]<NA>084U1U",
    "4U[Other 4U]<EU>28  4U",
};

Resolution dx(const PrefixTable& t, std::string_view call, const ExceptionTable* e = nullptr) {
  return resolve(t, e, call, ResolveOptions::dxPrefix());
}

}  // namespace

TEST(LookupResolver, LineInfoReadsTheNameFromColumnTwo) {
  const LineInfo w = readLineInfo("W[USA]<NA>08   W\r");
  EXPECT_EQ(w.name, "USA");  // read from column 2, where column 3 would lose it
  EXPECT_EQ(w.continent, "NA");
  EXPECT_EQ(w.zone, "08");
  EXPECT_EQ(w.entityPrefix, "W");
  EXPECT_TRUE(w.hasContinent);
  const LineInfo pa = readLineInfo("PA.PD[Netherlands]<EU>27 PA!");
  EXPECT_EQ(pa.entityPrefix, "PA!");
  EXPECT_EQ(pa.name, "Netherlands");
  EXPECT_FALSE(readLineInfo("XX[no continent]  XX").hasContinent);
}

TEST(LookupResolver, TheIndexAnswersLikeTheLinearPasses) {
  // Every key of every length against every line, index against keyMatchesLine.
  const std::vector<std::string> lines{kTable.begin(), kTable.end()};
  const PrefixTable t(lines);
  std::vector<std::string> keys;
  for (const std::string& l : lines)
    for (std::size_t i = 0; i < l.size(); ++i)
      for (std::size_t n = 1; n <= 4 && i + n <= l.size(); ++n) keys.push_back(l.substr(i, n));
  for (const std::string& k : keys) {
    int linear = -1;
    for (std::size_t i = 0; i < lines.size() && linear < 0; ++i)
      if (keyMatchesLine(lines[i], k)) linear = static_cast<int>(i);
    EXPECT_EQ(t.matchKey(k), linear) << k;
  }
  EXPECT_EQ(t.findEntity("KH6"), 1);
  EXPECT_EQ(t.findEntity("KH7"), -1);
}

TEST(LookupResolver, OneCharacterKeysMatchWholeEntries) {
  const PrefixTable t(std::vector<std::string>{"K.W[USA]<NA>08   W"});
  Resolution r = dx(t, "K1ABC");  // K1AB, K1A, K1 find nothing; K at position 1
  ASSERT_TRUE(r.matched());
  EXPECT_EQ(r.keyLength, 1);
  EXPECT_EQ(r.line->entityPrefix, "W");
  EXPECT_FALSE(dx(t, "N1ABC").matched());
  r = dx(t, "W1ABC");  // W after ".", followed by "["
  ASSERT_TRUE(r.matched());
  EXPECT_EQ(r.line->entityPrefix, "W");
}

TEST(LookupResolver, PortableSuffixesGoFirst) {
  // DL1ABC/P loses "/P" and is searched with DL1A, DL1, DL and D in turn.
  for (const auto& [line, n] : std::vector<std::pair<std::string, int>>{
           {"DL1A[a]<EU>28 DL1A", 4}, {"DL1[b]<EU>28  DL1", 3}, {"DL[c]<EU>28   DL", 2}, {"D[d]<EU>28    D", 1}}) {
    const PrefixTable t(std::vector<std::string>{line});
    const Resolution r = dx(t, "DL1ABC/P");
    ASSERT_TRUE(r.matched()) << line;
    EXPECT_EQ(r.working, "DL1ABC");
    EXPECT_EQ(r.keyLength, n);
  }
  // A longer key beats an earlier line with a shorter one.
  const PrefixTable both(std::vector<std::string>{"D[d]<EU>28    D", "DL[c]<EU>28   DL"});
  EXPECT_EQ(dx(both, "DL1ABC/P").line->entityPrefix, "DL");
  const PrefixTable t(kTable);
  EXPECT_EQ(dx(t, "K1ABC/QRP/P").working, "K1ABC");  // six characters
  EXPECT_EQ(portableSuffixLength("K1ABC/QRP/P"), 6);
  EXPECT_EQ(portableSuffixLength("K1ABC/QRPP"), 5);
  EXPECT_EQ(portableSuffixLength("K1ABC/Q/P"), 4);
  EXPECT_EQ(portableSuffixLength("K1ABC/M7"), 3);
  EXPECT_EQ(portableSuffixLength("K1ABC/MM"), 3);
  EXPECT_EQ(portableSuffixLength("K1ABC/M"), 2);
  EXPECT_EQ(portableSuffixLength("K1ABC/7"), 0);
  // The suffix goes before the slash forms: DL1ABC/KH6/P is DL, not KH6.
  EXPECT_EQ(dx(t, "DL1ABC/P").line->entityPrefix, "DL");
}

TEST(LookupResolver, SlashForms) {
  const PrefixTable t(kTable);
  Resolution r = dx(t, "K1ABC/7");  // searched from four characters as K1AB
  EXPECT_EQ(r.working, "K1ABC");
  EXPECT_EQ(r.line->entityPrefix, "W");
  EXPECT_EQ(dx(t, "K1ABC/X").working, "K1ABC");
  r = dx(t, "K1ABC/KH6");  // the entity prefix before any search
  EXPECT_EQ(r.source, MatchSource::EntityPrefix);
  EXPECT_EQ(r.line->name, "Hawaii");
  r = dx(t, "K1ABC/VE3");  // no entity VE3: searched as VE3 from three characters
  EXPECT_EQ(r.source, MatchSource::Search);
  EXPECT_EQ(r.working, "VE3");
  EXPECT_EQ(r.keyLength, 3);
  EXPECT_EQ(r.line->entityPrefix, "VE");
  const PrefixTable noVe3(std::vector<std::string>{"VA.VE[Canada]<NA>04  VE"});
  r = dx(noVe3, "K1ABC/VE3");
  EXPECT_EQ(r.keyLength, 2);
  r = dx(t, "DL/K1ABC");  // third character "/": two characters
  EXPECT_EQ(r.keyLength, 2);
  EXPECT_EQ(r.line->entityPrefix, "DL");
  r = dx(t, "F/K1ABC");  // the one-character key F
  EXPECT_EQ(r.keyLength, 1);
  EXPECT_EQ(r.line->entityPrefix, "F");
}

TEST(LookupResolver, SpecialForms) {
  const PrefixTable t(kTable);
  Resolution r = dx(t, "KG4ABC");
  EXPECT_EQ(r.source, MatchSource::FixedLine);
  EXPECT_EQ(r.line->text, "K.W[USA]<NA>08   W");
  r = dx(t, "KG4AB");  // five characters: searched normally
  EXPECT_EQ(r.source, MatchSource::Search);
  EXPECT_EQ(r.line->entityPrefix, "W");
  r = dx(t, "4U1ITU");
  EXPECT_EQ(r.working, "4U#I");
  EXPECT_EQ(r.keyLength, 4);
  EXPECT_EQ(r.line->entityPrefix, "4U1I");
  EXPECT_EQ(dx(t, "4U1UN").line->entityPrefix, "4U1U");
  // Without the 4U#I line the key goes down: 4U#, 4U.
  const PrefixTable no4u(std::vector<std::string>{"4U[Other 4U]<EU>28  4U"});
  r = dx(no4u, "4U1ITU");
  EXPECT_EQ(r.working, "4U#I");
  EXPECT_EQ(r.keyLength, 2);
  EXPECT_EQ(dx(t, "4U9UAB").working, "4U9UAB");  // not rewritten
  // Three characters need a whole entry; four match inside one.
  const PrefixTable ve(std::vector<std::string>{"VE3AB[Canada]<NA>04  VE"});
  EXPECT_FALSE(dx(ve, "VE3X").matched());
  EXPECT_TRUE(dx(ve, "VE3ABC").matched());
}

TEST(LookupResolver, ExceptionsComeFirst) {
  const PrefixTable t(kTable);
  const ExceptionTable e(std::vector<std::string>{"ab1cd KH6[Hawaii]<OC>61 KH6\r", "K1XX F[France]<EU>27   F"});
  Resolution r = dx(t, "AB1CD", &e);  // lower case in the file
  EXPECT_EQ(r.source, MatchSource::Exception);
  EXPECT_EQ(r.exceptionPass, 1);
  EXPECT_EQ(r.line->entityPrefix, "KH6");
  EXPECT_EQ(r.line->name, "Hawaii");
  r = dx(t, "AB1CD/P", &e);  // the part before "/" in pass 2
  EXPECT_EQ(r.exceptionPass, 2);
  EXPECT_EQ(r.line->entityPrefix, "KH6");
  EXPECT_NE(dx(t, "AB1CDE", &e).source, MatchSource::Exception);
  EXPECT_EQ(dx(t, "K1XX", &e).line->entityPrefix, "F");
  // A missing or empty list matches nothing and the search goes on.
  const ExceptionTable none;
  EXPECT_EQ(dx(t, "AB1CD", &none).source, MatchSource::None);
  // Two matching lines: the first in the file wins.
  const ExceptionTable two(std::vector<std::string>{"K1ZZ F[France]<EU>27   F", "K1ZZ DL[Germany]<EU>28  DL"});
  EXPECT_EQ(dx(t, "K1ZZ", &two).line->entityPrefix, "F");
  // A call with a blank inside takes the plain scan.
  const ExceptionTable blank(std::vector<std::string>{"K1 Z F[France]<EU>27   F"});
  EXPECT_EQ(blank.match("k1 z"), 0);
  // Contest 253: "/ROK" ends after the exception list.
  EXPECT_EQ(resolve(t, &e, "HL1ABC/ROK", ResolveOptions::dxPrefix(true)).source, MatchSource::Ended);
}

TEST(LookupResolver, SearchPrefixFileVariant) {
  const PrefixTable t(kTable);
  const std::vector<std::string> mariana{"KH2GV"}, guam{"KH0DX"};
  const ResolveConfig cfg{&mariana, &guam};
  const auto o = ResolveOptions::searchPrefixFile();
  Resolution r = resolve(t, nullptr, "DL/K1ABC", o, cfg);  // the part before "/" is an entity
  EXPECT_EQ(r.source, MatchSource::EntityPrefix);
  EXPECT_EQ(r.line->name, "Germany");
  EXPECT_EQ(resolve(t, nullptr, "4U1WB", o, cfg).line->name, "USA");
  EXPECT_EQ(resolve(t, nullptr, "KH2GV", o, cfg).line->entityPrefix, "KH0");
  EXPECT_EQ(resolve(t, nullptr, "KH0DX", o, cfg).line->name, "Guam");
  EXPECT_EQ(resolve(t, nullptr, "KG4ABC", o, cfg).line->text, "W[USA]<NA>08   W");
  EXPECT_FALSE(resolve(t, nullptr, "ZZ9ZZ", o, cfg).matched());
}

TEST(LookupResolver, DxccMultsVariant) {
  const PrefixTable t(kTable);
  const auto o = ResolveOptions::dxccMults();
  Resolution r = resolve(t, nullptr, "K1ABC/VE3", o);  // the part before the "/"
  EXPECT_EQ(r.working, "K1ABC");
  EXPECT_EQ(r.line->entityPrefix, "W");
  r = resolve(t, nullptr, "K1ABC/7", o);
  EXPECT_EQ(r.working, "K1ABC");
  r = resolve(t, nullptr, "G3ABC/VE3", o);  // "G3AB" first: no G line here
  EXPECT_EQ(r.working, "G3ABC");
  r = resolve(t, nullptr, "DL1ABC/VE", o);
  EXPECT_EQ(r.line->entityPrefix, "DL");
}

TEST(LookupResolver, CountLogVariant) {
  const PrefixTable t(kTable);
  const auto o = ResolveOptions::countLogDXCC();
  Resolution r = resolve(t, nullptr, "W1ABC/7", o);  // only the "7" goes
  EXPECT_EQ(r.working, "W1ABC/");
  EXPECT_EQ(r.line->entityPrefix, "W");
  r = resolve(t, nullptr, "W1ABC/KH6", o);
  EXPECT_EQ(r.source, MatchSource::EntityPrefix);
  EXPECT_EQ(resolve(t, nullptr, "4U1ITU", o).working, "4U#I");
  // Without the "4U9U" exception of step 11c.
  EXPECT_EQ(resolve(t, nullptr, "4U9UAB", o).working, "4U#U");
  // Four characters match whole entries only here.
  const PrefixTable ve(std::vector<std::string>{"VE3AB[Canada]<NA>04  VE"});
  EXPECT_FALSE(resolve(ve, nullptr, "VE3ABC", o).matched());
  EXPECT_TRUE(resolve(ve, nullptr, "VE3ABC", ResolveOptions::dxPrefix()).matched());
  // No KG4 rule.
  EXPECT_EQ(resolve(t, nullptr, "KG4ABC", o).source, MatchSource::Search);
}

TEST(LookupRules, WpxPrefix) {
  std::string scratch;
  const SearchPrefixFn none;
  for (const auto& [call, prefix] : std::vector<std::pair<std::string, std::string>>{
           {"W1XYZ", "W1"},
           {"2E0ABC", "2E0"},
           {"4X4ABC", "4X4"},
           {"3DA0XYZ", "3DA0"},
           {"S51ABC", "S51"},
           {"K1ABC/2", "K2"},
           {"KH6ABC/7", "KH7"},
           {"W1ABC/QRP", "W1"},
           {"G3ABC/MM", "MM0"},
           {"9A1ABC/MM", "MM0"},
           {"W1ABC/KH6", "KH6"},
           {"ABCD", "AB0"},
           {"AB", "AB0"},
           {"K1A/MM", "K1"},
           {"KH6/W1ABC", "KH6"},
           {"A61AB/4", "A44"}})
    EXPECT_EQ(wpxPrefix(call, scratch, none), prefix) << call;
  // Portable prefixes by the country SearchPrefixFile gives.
  const SearchPrefixFn germany = [](std::string&, std::string& country) { country = "Germany"; };
  const SearchPrefixFn usa = [](std::string&, std::string& country) { country = "United States"; };
  EXPECT_EQ(wpxPrefix("DL/G3ABC", scratch, germany), "DL0");
  EXPECT_EQ(wpxPrefix("F/G3ABC", scratch, germany), "F0");
  EXPECT_EQ(scratch, "Germany");
  EXPECT_EQ(wpxPrefix("W6/G3ABC", scratch, usa), "W6");
  EXPECT_EQ(newPrefixOf("KH6/W1ABC", scratch, none).prefix, "KH6/W1");
  const NewPrefix s = newPrefixOf("G3ABC/MM", scratch, none);
  EXPECT_EQ(s.prefix, "MM0");
  EXPECT_TRUE(s.fromSuffix);
  EXPECT_EQ(newPrefixOf("K1ABC/2", scratch, none).prefix, "K2");
  EXPECT_TRUE(isUsaOrCanada("United States of America"));
  EXPECT_TRUE(isUsaOrCanada("CANADA"));
  EXPECT_FALSE(isUsaOrCanada("Germany"));
}

TEST(LookupRules, CallArea) {
  for (const auto& [call, area] : std::vector<std::pair<std::string, std::string>>{
           {"LA1ABC", "LA1"}, {"LB2XYZ", "LA2"},   {"LN8A", "LA8"},     {"7S5ABC", "SM5"},
           {"8S0XYZ", "SM0"}, {"SK3ABC", "SM3"},   {"5P1ABC", "OZ1"},   {"OZ1ABC", "OZ1"},
           {"OF2ABC", "OH2"}, {"OH0ABC", "OH0"},   {"OF0ABC", "OH0"},   {"OJ0ABC", "OJ0"},
           {"G3ABC/OH", "OH0"}, {"DL1ABC/LA", "LA0"}, {"OH/DL1ABC", "OH0"}, {"SM5ABC/0", "SM0"},
           {"JW1ABC", "JW1"}, {"ABCDEF", ""}})
    EXPECT_EQ(callArea(call), area) << call;
}

TEST(LookupRules, Cn4Section) {
  EXPECT_EQ(cn4Section("KH6XYZ"), "Section is PAC");
  EXPECT_EQ(cn4Section("KL7ABC"), "Section is AK");
  EXPECT_EQ(cn4Section("KP4ABC"), "Section is PR");
  EXPECT_EQ(cn4Section("KP2ABC"), "Section is VI");
  EXPECT_EQ(cn4Section("VY1AB"), "Section is TER");
  EXPECT_EQ(cn4Section("kh6xyz"), "Section is PAC");
  EXPECT_EQ(cn4Section("W1ABC"), "");
}

TEST(LookupRules, CommonwealthArea) {
  const std::vector<std::string> lines{"VE3  - Canada", "VP9  - Bermuda", "GM   - United Kingdom",
                                       "9M6  - East Malaysia", "ZL   - New Zealand", "VK2A - Sydney"};
  auto r = commonwealthArea(lines, "VA3ABC");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->area, "VE3");
  EXPECT_EQ(r->contestText, "Canada");
  r = commonwealthArea(lines, "G3ABC/VP9");  // VP9XXX from pass 2
  ASSERT_TRUE(r);
  EXPECT_EQ(r->area, "VP9");
  EXPECT_EQ(r->contestText, "- Bermuda");
  EXPECT_EQ(commonwealthArea(lines, "9M6ABC")->area, "9M6/8");
  EXPECT_EQ(commonwealthArea(lines, "GM3ABC")->area, "G");
  EXPECT_EQ(commonwealthArea(lines, "VK2ABC")->area, "VK2A");  // pass 1
  EXPECT_FALSE(commonwealthArea(lines, "GM3ABC/P"));  // looked up as PXXX
  EXPECT_EQ(commonwealthArea(lines, "ZL1ABC")->area, "ZL");
}
