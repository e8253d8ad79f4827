// The countries of the WAE list that are no DXCC entity: what the country-file
// converter writes for them beside the DXCC files (a small fixture), and which
// country a call gets on each country list, from the fixture's files and from
// the shipped ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "logger/lookup/country_lists.h"
#include "logger/lookup/resolver.h"
#include "platform/files.h"
#include "tools/cty_convert.h"
#include "tovrik_paths.h"

namespace tov::lookup {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const fs::path kFixture = fs::path(TOVRIK_TEST_DIR) / "tools" / "fixtures" / "wae_cty.dat";

tools::ConvertResult converted() { return tools::convert(tools::parseCty(slurp(kFixture))); }

TEST(WaeFiles, EachWaeCountryIsItsOwnLineNamingItsDxccEntity) {
  const tools::ConvertResult r = converted();
  // The DXCC files keep the WAE countries inside their entities.
  EXPECT_EQ(r.prefixTable, (std::vector<std::string>{
                               "I.IK.IQ.IT9.IW9[Italy]<EU>28   I",
                               "IG9.IH9[Italy]<AF>37   I",
                               "GM.MM[Scotland]<EU>27  GM",
                               "TA.TB[Turkey]<AS>39  TA",
                               "TA1[Turkey]<EU>39  TA",
                               "DL.DK[Germany]<EU>28  DL",
                           }));
  EXPECT_EQ(r.exceptions, (std::vector<std::string>{
                              "IT9XYZ/I I.IK[Italy]<EU>28   I",
                              "IQ1QQ/9 I.IK[Italy]<EU>28   I",
                              "GM3ZZZ GM[Scotland]<EU>27  GM",
                              "GM4YYY GM[Scotland]<EU>27  GM",
                          }));
  // The WAE files: a country with only exact calls gets a line no call
  // matches, so that its entity can be found.
  EXPECT_EQ(r.waeTable, (std::vector<std::string>{
                            "IT9.IW9[Sicily]<EU>28    I  IT9",
                            "IG9.IH9[African Italy]<AF>37    I  IG9",
                            "#GM/S[Shetland Islands]<EU>27   GM GM/S",
                            "TA1[European Turkey]<EU>39   TA  TA1",
                        }));
  EXPECT_EQ(r.waeExceptions, (std::vector<std::string>{
                                 "IQ1QQ/9 IT9[Sicily]<EU>28    I  IT9",
                                 "GM3ZZZ GM/S[Shetland Islands]<EU>27   GM GM/S",
                                 "GM4YYY GM/S[Shetland Islands]<EU>27   GM GM/S",
                             }));
  // The shared readers read the lines: name, continent, zone, own prefix,
  // and the DXCC entity before it.
  const LineInfo sicily = readLineInfo(r.waeTable[0]);
  EXPECT_EQ(sicily.name, "Sicily");
  EXPECT_EQ(sicily.continent, "EU");
  EXPECT_EQ(sicily.zone, "28");
  EXPECT_EQ(sicily.entityPrefix, "IT9");
  EXPECT_EQ(waeParentOf(sicily), "I");
  const auto exc = parseExceptionLine(r.waeExceptions[1]);
  ASSERT_TRUE(exc);
  EXPECT_EQ(exc->fields.entityPrefix, "GM/S");
  EXPECT_EQ(waeParentOf(readLineInfo(r.waeExceptions[1])), "GM");
}

TEST(WaeFiles, AMergeTargetMissingFromTheCountryFileStopsTheConverter) {
  const std::string cty =
      "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\n    IT9;\n";
  EXPECT_THROW(tools::convert(tools::parseCty(cty)), std::runtime_error);
}

// The country each list gives a call, from the fixture's four files.
class WaeCountry : public ::testing::Test {
 protected:
  void SetUp() override {
    const tools::ConvertResult r = converted();
    table = PrefixTable(r.prefixTable);
    exceptions = ExceptionTable(r.exceptions);
    wae = PrefixTable(r.waeTable);
    waeExceptions = ExceptionTable(r.waeExceptions);
  }
  // The call's country prefix on `list`, as the entry line's look-up resolves it.
  std::string countryOf(const std::string& call, CountryList list) {
    const Resolution d = resolve(table, &exceptions, call, ResolveOptions::dxPrefix());
    if (!d.matched()) return "";
    const WaeMatch w = waeCountry(wae, &waeExceptions, call, d, list);
    return w.line ? w.line->entityPrefix : d.line->entityPrefix;
  }
  PrefixTable table, wae;
  ExceptionTable exceptions, waeExceptions;
};

TEST_F(WaeCountry, EachListGivesItsCountry) {
  using L = CountryList;
  struct Case {
    const char* call;
    const char* dxcc;      // the DXCC list
    const char* dxccWae;   // DXCC and WAE
    const char* cq;        // DXCC, WAE and IG9/IH9
    const char* waeOnly;   // the WAE list alone
  };
  const Case cases[] = {
      {"IT9ABC", "I", "IT9", "IT9", "IT9"},
      {"IW9XYZ/P", "I", "IT9", "IT9", "IT9"},    // a portable suffix
      {"DL1ABC/IT9", "I", "IT9", "IT9", "IT9"},  // worked from Sicily
      {"I1ABC", "I", "I", "I", "I"},
      {"IK2XYZ", "I", "I", "I", "I"},
      // African Italy lies in Africa, on no WAE list: only the CQ contests
      // name it a country.
      {"IG9ABC", "I", "I", "IG9", "I"},
      {"IH9XYZ", "I", "I", "IG9", "I"},
      {"IQ1QQ/9", "I", "IT9", "IT9", "IT9"},     // an exact call of Sicily
      {"IT9XYZ/I", "I", "I", "I", "I"},          // an exact call the DXCC list gives Italy
      {"GM3ZZZ", "GM", "GM/S", "GM/S", "GM/S"},  // Shetland has exact calls only
      {"gm4yyy", "GM", "GM/S", "GM/S", "GM/S"},  // in any case
      {"GM3ABC", "GM", "GM", "GM", "GM"},
      {"TA1ABC", "TA", "TA1", "TA1", "TA1"},
      {"TA2ABC", "TA", "TA", "TA", "TA"},
      {"DL1ABC", "DL", "DL", "DL", "DL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(countryOf(c.call, L::Dxcc), c.dxcc);
    EXPECT_EQ(countryOf(c.call, L::DxccAndWae), c.dxccWae);
    EXPECT_EQ(countryOf(c.call, L::DxccWaeAndIG9), c.cq);
    EXPECT_EQ(countryOf(c.call, L::Wae), c.waeOnly);
  }
}

TEST_F(WaeCountry, AWaeLineOfAnotherEntityIsNotTaken) {
  // A WAE file out of step with the DXCC files (Sicily named under Germany)
  // leaves the call its DXCC entity rather than giving it a wrong country.
  wae = PrefixTable(std::vector<std::string>{"IT9.IW9[Sicily]<EU>28   DL  IT9"});
  EXPECT_EQ(countryOf("IT9ABC", CountryList::DxccAndWae), "I");
  // An empty or missing WAE file: every call keeps its DXCC entity.
  wae = PrefixTable(std::vector<std::string>{});
  waeExceptions = ExceptionTable(std::vector<std::string>{});
  EXPECT_EQ(countryOf("IT9ABC", CountryList::DxccAndWae), "I");
  EXPECT_EQ(countryOf("GM3ZZZ", CountryList::DxccAndWae), "GM");
}

TEST(CountryListRows, EachContestHasOneRowWithItsRules) {
  std::size_t n = 0;
  const CountryListRow* rows = countryListRows(n);
  ASSERT_GT(n, 0u);
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_EQ(std::string(rows[i].rules).rfind("http", 0), 0u) << rows[i].contests.text();
  for (int cn = 1; cn <= ContestSet::kLast; ++cn) {
    int held = 0;
    for (std::size_t i = 0; i < n; ++i) held += rows[i].contests.has(cn) ? 1 : 0;
    EXPECT_LE(held, 1) << "contest " << cn << " in two rows";
  }
  // The CQ contests' list names African Italy; the others that count DXCC
  // and WAE take it as Italy.
  for (const char* cn : {"15", "189", "58"}) EXPECT_EQ(countryListOf(cn), CountryList::DxccWaeAndIG9) << cn;
  for (const char* cn : {"16", "53", "92", "93", "110", "132", "136", "183", "202"})
    EXPECT_EQ(countryListOf(cn), CountryList::DxccAndWae) << cn;
  EXPECT_EQ(countryListOf("12"), CountryList::Dxcc);
  EXPECT_EQ(countryListOf("200"), CountryList::Wae);
  EXPECT_EQ(countryListOf("01"), CountryList::Dxcc);  // no row: DXCC
}

// The shipped files: the real country file's WAE countries.
TEST(ShippedWaeFiles, TheWaeCountriesOfTheCountryFile) {
  const fs::path data = fs::path(TOVRIK_SOURCE_DIR) / "data";
  std::vector<std::string> t, e, wt, we;
  ASSERT_TRUE(files::readLines(data / "dxcc_pre.dat", t));
  ASSERT_TRUE(files::readLines(data / "DXCC_Exceptions.dat", e));
  ASSERT_TRUE(files::readLines(data / "wae_pre.dat", wt));
  ASSERT_TRUE(files::readLines(data / "WAE_Exceptions.dat", we));
  const PrefixTable table(t), wae(wt);
  const ExceptionTable exc(e), waeExc(we);
  // Each WAE country once, under its DXCC entity, which the DXCC table holds.
  const std::pair<const char*, const char*> countries[] = {
      {"IT9", "I"}, {"IG9", "I"}, {"GM/S", "GM"}, {"JW/B", "JW"}, {"4U1V", "OE"}, {"TA1", "TA"}};
  for (const auto& [own, parent] : countries) {
    SCOPED_TRACE(own);
    const int i = wae.findEntity(own);
    ASSERT_GE(i, 0);
    EXPECT_EQ(waeParentOf(wae.line(i)), parent);
    EXPECT_GE(table.findEntity(parent), 0);
  }
  auto countryOf = [&](const std::string& call) {
    const Resolution d = resolve(table, &exc, call, ResolveOptions::dxPrefix());
    const WaeMatch w = waeCountry(wae, &waeExc, call, d, CountryList::DxccWaeAndIG9);
    return w.line ? w.line->entityPrefix : d.matched() ? d.line->entityPrefix : std::string();
  };
  EXPECT_EQ(countryOf("IT9ABC"), "IT9");
  EXPECT_EQ(countryOf("IH9ABC"), "IG9");
  EXPECT_EQ(countryOf("IO9Y"), "IG9");  // an exact call of African Italy
  EXPECT_EQ(countryOf("TC1ABC"), "TA1");
  EXPECT_EQ(countryOf("TA3ABC"), "TA");
  EXPECT_EQ(countryOf("I2ABC"), "I");
  // The exact calls of the WAE countries that have no prefix of their own.
  for (const std::string& l : we) {
    const auto x = parseExceptionLine(l);
    ASSERT_TRUE(x) << l;
    if (x->fields.entityPrefix != "GM/S" && x->fields.entityPrefix != "JW/B" && x->fields.entityPrefix != "4U1V")
      continue;
    EXPECT_EQ(countryOf(x->call), x->fields.entityPrefix) << x->call;
  }
}

}  // namespace
}  // namespace tov::lookup
