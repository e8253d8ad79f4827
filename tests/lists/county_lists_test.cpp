// The county lists of the side panel (To Work and Worked): the sections of
// the county file, the fixed-range and whole-file lists, the county-hunter
// lists and the reference views.
#include "lists/lists_fixture.h"
#include "logger/save/save.h"

namespace tov::lists::testing {
namespace {

using V = std::vector<std::string>;

class CountyListsTest : public ListsTest {
 protected:
  void toWork() { m->Count2Work_Click(); }
  void worked() { m->CountWorked_Click(); }
  // A QSO with `x` in the exchange columns from 58.
  void q(const std::string& x, std::initializer_list<Field> more = {}) {
    std::string& l = qso("20m", "K1ABC", {{58, x}});
    for (const auto& f : more) logline::setCol(l, f.col, static_cast<int>(f.text.size()), f.text);
  }
};

const std::vector<std::string> kCountyFile = {
    "OH - Ohio Counties", "ADA", "ALL", "", "PA - Pennsylvania Counties", "ADA Adams", "BEA Beaver", "CHE Chester",
    "", "TX - Texas"};

TEST_F(CountyListsTest, SectionOfTheHostState) {
  contest("06");
  listFile("all_coun.dat", kCountyFile);
  // An empty log: every entry to work, nothing worked.
  toWork();
  EXPECT_EQ(items(), (V{"ADA", "BEA", "CHE", "", "Tot 3"}));
  EXPECT_EQ(m->LastQ.caption(), "        Pennsylvania Counties     To work = 3");
  EXPECT_EQ(m->Count2Work.backColor(), plat::colour::red);
  EXPECT_EQ(m->Counties.columns(), 15);
  EXPECT_EQ(m->Counties.toolTip(), " Select Printer check-box ON and right-mouse click to print list ");
  worked();
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
  EXPECT_EQ(m->Counties.toolTip(), "");
  EXPECT_EQ(m->Count2Work.backColor(), plat::colour::lightGreen);

  q("BEA");
  q("BEA ");
  q("OH");  // another section's code is no county here
  toWork();
  EXPECT_EQ(items(), (V{"ADA", "CHE", "", "Tot 2"}));
  worked();
  EXPECT_EQ(items(), (V{"BEA", "", "Tot 1"}));
  EXPECT_EQ(m->LastQ.caption(), "        Pennsylvania Counties     Worked = 1");
}

TEST_F(CountyListsTest, SectionBoundaries) {
  contest("126");  // the code "NEQ" followed by "-"
  // Two headers in a row: the body starts after the second; a blank line
  // right after the header is an entry; the closing line is the file's last.
  listFile("all_coun.dat", {"NEQ- First", "NEQ- New England", "", "BAR Barnstable", "ESS Essex", " "});
  toWork();
  EXPECT_EQ(items(), (V{"", "BAR Ba", "ESS Es", "", "Tot 3"}));
  EXPECT_EQ(m->LastQ.caption(), "        New England     To work = 3");
  // A section never closed lists nothing and leaves the caption.
  listFile("all_coun.dat", {"NEQ- New England", "BAR Barnstable"});
  m->LastQ.setCaption("before");
  toWork();
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(m->LastQ.caption(), "before");
  // No file: the list stays empty and the label red.
  std::filesystem::remove(dir / "all_coun.dat");
  worked();
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(m->CountWorked.backColor(), plat::colour::red);
}

TEST_F(CountyListsTest, HandOversAndNothing) {
  // 144 before a state was entered: nothing but the tool tip.
  contest("144");
  m->PACoun.setCaption("Counties");
  m->Counties.setToolTip("x");
  m->Counties.addItem("keep");
  toWork();
  EXPECT_EQ(items(), (V{"keep"}));
  EXPECT_EQ(m->Counties.toolTip(), "");
  EXPECT_EQ(m->Count2Work.backColor(), plat::colour::lightGreen);
}

TEST_F(CountyListsTest, MemberListLeavesOutTheOwnNumber) {
  contest("215");
  listFile("epc_members.dat", {"1001", "1002", "1003"});
  m->CN62.setText("1002");
  m->CN62.setVisible(true);
  q("", {{57, "1003"}});
  toWork();
  EXPECT_EQ(items(), (V{"1001", "", "Tot 1"}));
  EXPECT_EQ(m->LastQ.caption(), "        EPC PSK63 QSO Party     To work = 1");
  // Without a number given, nothing is left out.
  m->CN62.setText("");
  toWork();
  EXPECT_EQ(items(), (V{"1001", "1002", "", "Tot 2"}));
}

TEST_F(CountyListsTest, FixedRangesAndKdaDistricts) {
  contest("248");
  std::vector<std::string> kda;
  for (int i = 1; i <= 212; ++i) kda.push_back(std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i));
  listFile("UNDX_KDA-Districts.dat", kda);
  toWork();
  EXPECT_EQ(items().size(), 212u);  // line 1 is an entry, no "Tot"
  EXPECT_EQ(m->LastQ.caption(), "  UN DX Contest - KDA Districts 212 - to work = 212");
  q("001");
  q("211");
  worked();  // line 1 skipped, stops after line 210
  EXPECT_EQ(items(), (V{"", "Tot 0"}));
  q("002");
  worked();
  EXPECT_EQ(items(), (V{"002", "", "Tot 1"}));

  // 169: a file shorter than its range still ends with the total to work;
  // the other ranges end without one.
  contest("169");
  listFile("cisdx.dat", {"CIS DX", "UA1", "UA3"});
  q("", {{76, "UA3"}});
  toWork();
  EXPECT_EQ(items(), (V{"UA1", "", "Tot 1"}));
  EXPECT_EQ(m->LastQ.caption(), "        CIS DX     To work = 1");
  worked();
  EXPECT_EQ(items(), (V{"UA3"}));
  EXPECT_EQ(m->LastQ.caption(), "        CIS DX");

  // 167: the total equals the entries listed.
  contest("167");
  std::vector<std::string> eu = {"EU PSK DX"};
  for (int i = 2; i <= 7605; ++i) eu.push_back("E" + std::to_string(i));
  listFile("eu_pskdx.dat", eu);
  q("", {{76, "E2"}});
  toWork();
  EXPECT_EQ(items().size(), 7603u + 2);
  EXPECT_EQ(items().back(), "Tot 7603");
}

TEST_F(CountyListsTest, CountyHunterLists) {
  contest("62");
  listFile("marac_counties.dat", {"OHADAMS", "OHALLEN", "PAADAMS", "PABEAVER", "", "TXHARRI"});
  auto& state = app->mod<save::Save>().CountyState;
  state = "US";
  q("OHALLE", {{65, "*"}});
  q("OHALLE", {{65, "*"}});  // on two marked QSOs: once
  q("PABEAV");               // not marked: not worked
  toWork();
  EXPECT_EQ(items(), (V{"PAADAM", "PABEAV"}));  // from line 3 on
  EXPECT_EQ(m->LastQ.caption(), "          US Counties  3076 to work");
  worked();
  EXPECT_EQ(items(), (V{"OHALLE"}));
  EXPECT_EQ(m->LastQ.caption(), "          US Counties  1 worked");
  state = "OH";
  toWork();
  EXPECT_TRUE(items().empty());  // lines 1 and 2 are never listed to work
  EXPECT_EQ(m->LastQ.caption(), "          OH Counties  1 to work");
  state = "";
  toWork();
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(m->LastQ.caption(), "           Counties  0 to work");
}

TEST_F(CountyListsTest, ReferenceViews) {
  // 43 with own prefix "LZ": the entity view in Worked, the "LZ" section to work.
  contest("43");
  app->st.StationSetup[kStationPrefix] = "LZ";
  listFile("all_coun.dat", {"LZ - Bulgaria", "SOF", ""});
  listFile("dxcc_pre.dat", {"K.W[United States]<NA>08   W", "KH6[Hawaii]<OC>31 KH6", "OH![Finland]<EU>15 OH!",
                            "OHA[Finland]<EU>15 OH!"});
  toWork();
  EXPECT_EQ(items(), (V{"SOF", "", "Tot 1"}));
  worked();
  EXPECT_EQ(logItems(), (V{"[United States] 08   W", "[Hawaii] 31   KH6", "[Finland] 15   OH"}));
  EXPECT_EQ(l->LogHolds(), LogContent::List);
  app->st.StationSetup[kStationPrefix] = "W";
  worked();
  EXPECT_EQ(items(), (V{"", "Tot 0"}));

  // 19: the counties.txt view up to the "More" line.
  contest("19");
  listFile("counties.txt", {"US Counties", "--", "OH Adams", "More below", "PA Adams"});
  toWork();
  EXPECT_EQ(logItems(), (V{"OH Adams"}));
  EXPECT_EQ(m->LastQ.caption(), "   US Counties");
}

}  // namespace
}  // namespace tov::lists::testing
