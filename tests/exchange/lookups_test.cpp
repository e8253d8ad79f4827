// The island, province, section and county look-ups on small fixture lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "entry/entry_fixture.h"
#include "logger/exchange/exchange.h"

namespace tov::exchange::testing {
namespace {

class LookupsTest : public entry::testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    x = &app->mod<Exchange>();
  }
  void writeList(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream f(dir / name, std::ios::binary);
    for (const auto& l : lines) f << l << "\r\n";
  }
  Exchange* x = nullptr;
};

TEST_F(LookupsTest, IslandReferenceFromTheUSListFirst) {
  writeList("usi_dir.dat", {"NY001L Long Island", "ny0010 Other Island"});
  writeList("cisa_dir.dat", {"NY001L Canadian copy", "NS005S Sable Island"});
  x->GetIslandRef("NY001L");
  EXPECT_EQ(m->Contest.text(), "NY001L Long Island");
  EXPECT_EQ(app->st.lookupMark(), "Long Island");

  // Any case; the blank after the reference keeps a longer one from matching.
  x->GetIslandRef("NY001");
  EXPECT_EQ(m->Contest.text(), "Island not found...");
  EXPECT_EQ(app->st.lookupMark(), "");
  x->GetIslandRef("NY0010");
  EXPECT_EQ(m->Contest.text(), "ny0010 Other Island");
  x->GetIslandRef("NS005S");
  EXPECT_EQ(app->st.lookupMark(), "Sable Island");
}

TEST_F(LookupsTest, IslandTextIsCutAfterPPlus42Characters) {
  const std::string longName(60, 'x');
  writeList("usi_dir.dat", {"ME001L " + longName});
  x->GetIslandRef("ME001L");
  EXPECT_EQ(m->Contest.text().size(), 43u);
}

TEST_F(LookupsTest, MissingIslandListEndsQuietly) {
  m->Contest.setText("before");
  app->st.lookupMark() = "kept";
  x->GetIslandRef("NY001L");
  EXPECT_EQ(m->Contest.text(), "before");
  EXPECT_EQ(app->st.lookupMark(), "kept");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(LookupsTest, EmptyListIsReportedOncePerRun) {
  writeList("usi_dir.dat", {});
  writeList("cisa_dir.dat", {"NS005S Sable Island"});
  x->GetIslandRef("NS005S");
  x->GetIslandRef("NS005S");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("usi_dir.dat"), std::string::npos);
  EXPECT_EQ(app->st.lookupMark(), "Sable Island");
}

TEST_F(LookupsTest, SPDXProvinceByCallAtTheStartOfALine) {
  writeList("SPDX_Call-Prov.txt", {"sp1abcd  x", "sp1abc   P01", "SP2XYZ   B"});
  m->Exchange.setText("keep");
  x->GetSPDXProvince("SP1ABC");
  EXPECT_EQ(m->Exchange.text(), "P01");
  x->GetSPDXProvince("SP2XY");
  EXPECT_EQ(m->Exchange.text(), "P01");
  x->GetSPDXProvince("SP2XYZ");
  EXPECT_EQ(m->Exchange.text(), "B");
}

TEST_F(LookupsTest, MissingListsAreCreatedEmpty) {
  m->Exchange.setText("keep");
  x->GetSPDXProvince("SP1ABC");
  EXPECT_EQ(m->Exchange.text(), "keep");
  std::string code = "MA";
  x->Get48Plus(code);
  EXPECT_EQ(code, "DX");
  x->GetSezione("MI01");
  for (const char* f : {"SPDX_Call-Prov.txt", "48plus.dat", "sezioni.txt"})
    EXPECT_TRUE(std::filesystem::exists(dir / f)) << f;
}

TEST_F(LookupsTest, SectionNameAndItsPendingEvents) {
  writeList("sezioni.txt", {"MI01 Milano  ", "RM01 Roma"});
  const int events = fp.ws.doEventsCalls;
  x->GetSezione("MI01");
  EXPECT_EQ(m->Contest.text(), "Milano");
  EXPECT_EQ(fp.ws.doEventsCalls, events + 1);
  x->GetSezione("TO01");
  EXPECT_EQ(m->Contest.text(), "Milano");
}

TEST_F(LookupsTest, FortyEightPlus) {
  writeList("48plus.dat", {"MA", "ON ", "NWT"});
  for (auto [in, out] : {std::pair{"MA", "MA"}, {"ON", "ON"}, {"NWT", "NWT"}, {"DL", "DX"}, {"", "DX"}}) {
    std::string code = in;
    x->Get48Plus(code);
    EXPECT_EQ(code, out) << in;
  }
  writeList("48plus.dat", {"MA", "   x"});
  std::string empty;
  x->Get48Plus(empty);
  EXPECT_EQ(empty, "");
}

TEST_F(LookupsTest, CountyNameFromTheFRXBlock) {
  writeList("all_coun.dat", {"ABC Early line", "FRX", "AIN Ain", "ABC Later line", "AIS Aisne", "", "ZZZ After"});
  auto& wf = app->st.WorkFields;
  wf[15] = "AIS";
  x->GetCountyName(wf);
  EXPECT_EQ(m->Contest.text(), "Aisne");
  EXPECT_EQ(wf[15], "AIS");
  // The search starts at line 1: the earlier line wins.
  wf[15] = "ABC";
  x->GetCountyName(wf);
  EXPECT_EQ(m->Contest.text(), "Early line");
  // Past the block's end nothing is found.
  m->Contest.setText("before");
  wf[15] = "ZZZ";
  x->GetCountyName(wf);
  EXPECT_EQ(wf[15], "");
  EXPECT_EQ(m->Contest.text(), "before");
}

TEST_F(LookupsTest, CountyNameWithoutBlockOrFileEmptiesTheCode) {
  auto& wf = app->st.WorkFields;
  writeList("all_coun.dat", {"AIN Ain", "AIS Aisne"});
  m->Contest.setText("before");
  wf[15] = "AIN";
  x->GetCountyName(wf);
  EXPECT_EQ(wf[15], "");
  EXPECT_EQ(m->Contest.text(), "before");

  writeList("all_coun.dat", {"FRX", "AIN Ain", "AIS Aisne"});  // no end line
  wf[15] = "AIN";
  x->GetCountyName(wf);
  EXPECT_EQ(wf[15], "");

  std::filesystem::remove(dir / "all_coun.dat");
  wf[15] = "AIN";
  x->GetCountyName(wf);
  EXPECT_EQ(wf[15], "");
  EXPECT_FALSE(std::filesystem::exists(dir / "all_coun.dat"));
}

TEST_F(LookupsTest, DieSearchNeedsTheExactReference) {
  writeList("die_list.dat", {"\"E-066 Ons\", \"E-067 Salvora\"", "E-100 Cies"});
  x->DieIslandSearch("E-067", "die_list.dat");
  EXPECT_EQ(m->Contest.text(), "E-067 Salvora");
  x->DieIslandSearch("E-100", "die_list.dat");
  EXPECT_EQ(m->Contest.text(), "E-100 Cies");
  x->DieIslandSearch("E066", "die_list.dat");
  EXPECT_EQ(m->Contest.text(), "Island not found...");
  EXPECT_THROW(x->DieIslandSearch("TF-001", "diei_lst.dat"), std::runtime_error);
}

}  // namespace
}  // namespace tov::exchange::testing
