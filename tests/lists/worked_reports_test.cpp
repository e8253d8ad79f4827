// The worked reports: QSL-confirmed states of the general log and the
// distinct counties of county hunting, viewed in List1 and printed.
#include "lists/lists_fixture.h"
#include "logger/core/bands.h"

namespace tov::lists::testing {
namespace {

using V = std::vector<std::string>;

class WorkedReportsTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    for (int i = 1; i <= 25; ++i) app->st.BandNames[i] = std::string(kBandTable[i]);
    app->st.LogFileName = "gen.log";
    app->st.ContestName = "County Hunting";
    m->PrinterSw.setValue(1);
  }
  V list1() const { return m->List1.items(); }
  V printed() const {
    V v;
    for (const auto& page : fp.printer.documents.back())
      for (const auto& l : page) v.push_back(l);
    return v;
  }
  // A general-log QSO with state `st` (and the column 60 mark) and QSL `q`.
  void gen(const std::string& band, const std::string& mode, const std::string& st, const std::string& q,
           const std::string& mark = "") {
    std::string& l = qso(band, "K1ABC", {{58, st}, {76, q}});
    logline::setCol(l, 7, 3, mode);
    if (!mark.empty()) logline::setCol(l, 60, 1, mark);
  }
  // A county-hunting QSO.
  void county(const std::string& band, const std::string& mode, const std::string& st, const std::string& name,
              const std::string& qsl = "") {
    std::string& l = qso(band, "K1ABC", {{44, "599"}, {48, st}, {52, name}});
    logline::setCol(l, 7, 3, mode);
    if (!qsl.empty()) logline::setCol(l, 77, 1, qsl);
  }
};

TEST_F(WorkedReportsTest, StatesConfirmed) {
  contest("09");
  listFile("states.dat", {"OH Ohio, PA Pennsylvania", "LA Louisiana"});
  // Nothing confirmed: "y", "N" and a blank are no QSL.
  gen("20m", "CW", "OH", "y");
  gen("20m", "CW", "OH", "N");
  m->QSLStates_Click();
  EXPECT_EQ(list1(), (V{"  States confirmed in gen.log", "", "", "  0 States       Click text to close..."}));
  EXPECT_TRUE(m->List1.visible());

  newLog();
  gen("40m", "RTY", "PA", "Y");
  gen("20m", "CW", "LA", "Y", "!");  // a DX prefix, not the state
  gen("20m", "PSK", "OH", "Y");      // listed, counted nowhere
  gen("20m", "CW", "LA", "Y");
  m->QSLStates_Click();
  EXPECT_EQ(list1(), (V{"  States confirmed in gen.log", "", " 40m  RTY K1ABC        Pennsylvania",
                        " 20m  PSK K1ABC        Ohio",
                        " 20m  CW  K1ABC        Louisiana", "", "  Total CW = 1       Click text to close..."}));
  // Per band: band order, an empty line after each band that listed a QSO.
  m->QSLpStatesP_Click();
  EXPECT_EQ(list1(), (V{"  States confirmed in gen.log", "", " 40m  RTY K1ABC        Pennsylvania", "",
                        " 20m  PSK K1ABC        Ohio", " 20m  CW  K1ABC        Louisiana", "",
                        "  Total CW = 1       Click text to close..."}));
  EXPECT_EQ(printed(), (V{"  States confirmed in gen.log", "", " 40m   RTY   K1ABC        Pennsylvania", "",
                          " 20m   PSK   K1ABC        Ohio", " 20m   CW    K1ABC        Louisiana", "", "",
                          "  Total CW = 1"}));

  // Only RTY: the RTTY total.
  newLog();
  gen("40m", "RTY", "PA", "Y");
  m->QSLStates_Click();
  EXPECT_EQ(list1().back(), "  Total RTTY = 1       Click text to close...");
}

TEST_F(WorkedReportsTest, SectionsFoldedIntoStates) {
  contest("04");
  app->st.ContestName = "SS";
  listFile("states.dat", {"NJ New Jersey", "CA California", "CT Connecticut", "NJ New Jersey"});
  auto sec = [&](const std::string& s, const std::string& mode, const std::string& mark = "1") {
    std::string& l = qso("20m", "K1ABC", {{58, s}});
    logline::setCol(l, 7, 3, mode);
    if (!mark.empty()) logline::setCol(l, 65, 1, mark);
  };
  // No marked QSO: the heading and two empty lines, no totals.
  sec("CT", "CW", "");
  m->mpStates2_Click();
  EXPECT_EQ(list1(), (V{"  States worked SS", "", ""}));
  EXPECT_FALSE(m->List1.visible());
  EXPECT_EQ(printed(), (V{"    States worked SS", "", ""}));

  newLog();
  sec("NNJ", "CW");
  sec("SNJ", "PH");   // its row already used: not listed again
  sec("SB", "SSB");   // folds into CA
  sec("ct", "CW");    // lower case matches nothing
  sec("CT", "RTY");   // listed, counted nowhere
  qso("20m", "K1ABD", {{58, "CT"}});  // ends before the mark column: no mark
  m->mStates2_Click();
  EXPECT_EQ(list1(), (V{"  States worked SS", "", " 20m  CW  K1ABC        New Jersey", " 20m  SSB K1ABC        California",
                        " 20m  RTY K1ABC        Connecticut", "",
                        " Total CW = 1      Total PH = 1    Click text to close..."}));
  EXPECT_TRUE(m->List1.visible());
}

TEST_F(WorkedReportsTest, CountiesPerBandAndInAll) {
  contest("19");
  county("20m", "CW", "OH", "Adams", "Y");
  county("20m", "SSB", "OH", "Adams");
  county("20m", "SSB", "PA", "Adams");  // another state: another county
  county("40m", "PH", "OH", "adams");   // another case: another county
  county("40m", "CW", "OH", "Adams");
  county("MMW", "CW", "OH", "Allen", "x");  // never per band, counted in all
  m->m19Counties_Click();
  const V v = list1();
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[0], " 40m  PH  K1ABC       OH   adams");
  EXPECT_EQ(v[2], " Total CW = 1       Total PH = 1");
  EXPECT_EQ(v[3], "");
  EXPECT_EQ(v[6], " Total CW = 1");  // SSB is no phone here
  EXPECT_EQ(v[8], "");
  EXPECT_EQ(v[9], "       Click text to close...");

  m->mScreen19_Click();
  const V all = list1();
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[0], " Total Unique Counties all bands  -  County Hunting");
  EXPECT_EQ(all[2], " 20m   12/15/26  1200  CW  599  K1ABC       OH   Adams                   Y");
  EXPECT_EQ(all[6], " ");
  EXPECT_EQ(all[7], "   Total = 4");
  m->mTotCountiesPQ_Click();
  EXPECT_EQ(list1().back(), "   Total = 2");
  EXPECT_EQ(printed().front(), "  Total Unique Counties all bands  -  County Hunting  -  QSL rcvd");
  EXPECT_EQ(printed().back(), "  Total = 2");
}

TEST_F(WorkedReportsTest, EmptyCountyLog) {
  contest("19");
  m->m19CountiesP_Click();
  EXPECT_EQ(list1(), (V{"", "       Click text to close..."}));
  EXPECT_EQ(printed(), (V{"  Counties per band  -  County Hunting", "", ""}));
  m->mTotCountiesP_Click();
  EXPECT_EQ(printed(), (V{"  Total Unique Counties all bands  -  County Hunting", "", "", "", "  Total = 0"}));
}

}  // namespace
}  // namespace tov::lists::testing
