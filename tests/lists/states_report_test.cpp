// The states worked report, viewed in List1 and printed with its second
// page, on fixture logs and list files.
#include "lists/lists_fixture.h"

namespace tov::lists::testing {
namespace {

using V = std::vector<std::string>;

class StatesReportTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    app->st.ContestName = "QP";
    m->PrinterSw.setValue(1);
  }
  V list1() const { return m->List1.items(); }
  // The lines of printed document `d`.
  V doc(std::size_t d) const {
    V v;
    for (const auto& page : fp.printer.documents.at(d))
      for (const auto& l : page) v.push_back(l);
    return v;
  }
  void q(const std::string& code, const std::string& mode, const std::string& mark = "1",
         const std::string& band = "20m") {
    std::string& l = qso(band, "K1ABC", {{58, code}});
    logline::setCol(l, 7, 3, mode);
    if (!mark.empty()) logline::setCol(l, 65, static_cast<int>(mark.size()), mark);
  }
};

TEST_F(StatesReportTest, EmptyLog) {
  contest("21");
  listFile("statespl.dat", {"OH Ohio", "ON Ontario *"});
  m->mStates_Click();
  EXPECT_EQ(list1(), (V{"  State/RAC multipliers  QP", "", "", " Total CW = 0  PH = 0  RTTY = 0  PSK = 0  click to close..."}));
  EXPECT_TRUE(m->List1.visible());
  m->mpStates_Click();
  ASSERT_EQ(fp.printer.documents.size(), 2u);
  EXPECT_EQ(doc(0), (V{"  State/RAC multipliers  QP", "", ""}));
  EXPECT_EQ(doc(1), (V{"  Different States/RAC  QP", "", "", "  Total States = 0     * RAC =  0"}));
}

TEST_F(StatesReportTest, MatchesCountsAndSecondPage) {
  contest("21");
  listFile("statespl.dat", {"OH Ohio", "ON Ontario *", "P"});
  q("OH", "CW");
  q("OH", "PH", "1", "40m");  // a second QSO of the entry: listed, the entry once on page 2
  q("OH", "CW", " ");         // no mark: never listed
  q("ON", "PSK");
  qso("20m", "K1ABD", {{58, "OH"}});  // ends before the mark column: no mark
  m->mpStates_Click();
  EXPECT_EQ(list1(), (V{"  State/RAC multipliers  QP", "", " 20m  CW  K1ABC       OH   Ohio",
                        " 40m  PH  K1ABC       OH   Ohio", " 20m  PSK K1ABC       ON   Ontario *", "",
                        " Total CW = 1  PH = 1  RTTY = 0  PSK = 1  click to close..."}));
  EXPECT_FALSE(m->List1.visible());
  EXPECT_EQ(doc(0).back(), "  Total CW = 1        Total PH = 1    RAC = 1");
  EXPECT_EQ(doc(1), (V{"  Different States/RAC  QP", "", "   Ohio", "   Ontario *", "",
                       "  Total States = 1     * RAC =  1"}));
}

TEST_F(StatesReportTest, ContestRules) {
  // 17: Alaska twice, Hawaii on RTTY listed but counted nowhere.
  contest("17");
  listFile("statnaqp.dat", {"OH Ohio"});
  q("KL7", "CW");
  q("KL7", "PH", "1", "40m");
  q("KH6", "RTY");
  m->mpStates_Click();
  EXPECT_EQ(list1().back(), " Total CW = 1  PH = 1  RTTY = 0  PSK = 0  click to close...");
  EXPECT_EQ(doc(1), (V{"  Different States/RAC  QP", "", "        Alaska", "        Alaska", "        Hawaii", "",
                       "  Total States = 3     * RAC =  0"}));

  // 06 outside Pennsylvania: the two files created, no Pennsylvania lines.
  contest("06");
  listFile("Paqpsecs.dat", {"ADA Adams"});
  q("ADA", "CW");
  m->mStates_Click();
  EXPECT_TRUE(files::exists(dir, "PAQP-EPA.dat"));
  EXPECT_TRUE(files::exists(dir, "PAQP-WPA.dat"));
  EXPECT_EQ(list1().size(), 5u);

  // 203: the two-character code, an entry per QSO with a longer field; a
  // short list line is read whole.
  newLog();
  contest("203");
  listFile("states.dat", {"OR Oregon", "W"});
  qso("20m", "K1ABC", {{58, "ORBAK"}, {68, "1"}});
  qso("20m", "K1ABD", {{58, "ORBEN"}, {68, "1"}});
  qso("20m", "K1ABE", {{58, "W"}, {68, "1"}});
  m->mpStates_Click();
  EXPECT_EQ(doc(fp.printer.documents.size() - 1),
            (V{"  Different States/RAC  QP", "", "   Oregon", "   Oregon", "", "", "  Total States = 3     * RAC =  0"}));

  // A missing list file: the heading and the empty line.
  std::filesystem::remove(dir / "states.dat");
  m->mStates_Click();
  EXPECT_EQ(list1(), (V{"  State/RAC multipliers  QP", ""}));
}

TEST_F(StatesReportTest, FieldDayGroup) {
  app->st.LogFileName = "fd.log";
  // An empty log: one empty line; pages 2 and 3 complete.
  contest("09");
  listFile("states.dat", {"OH Ohio", "", "ON Ontario"});
  listFile("dxcc_pre.dat", {"K.W[United States]<NA>08   K", "KH6[Hawaii]<OC>31   K", "VE[Canada]<NA>05  VE"});
  m->mpStates_Click();
  EXPECT_EQ(list1(), (V{""}));
  ASSERT_EQ(fp.printer.documents.size(), 3u);
  EXPECT_EQ(doc(0), (V{"  States/RAC/DXCC worked in: fd.log", "", ""}));
  EXPECT_EQ(doc(1), (V{"  Different States/RAC worked in: fd.log", "", "", "  Total States = 0     * RAC =  0"}));
  EXPECT_EQ(doc(2), (V{"  Different DXCC worked in: fd.log", "", "", "  Total Countries = 0"}));

  // One line per code, every QSO counted; a blank code never listed; the
  // empty states line matches nothing; an entity printed once.
  q("OH", "CW");
  q("OH", "PH");
  q("OH", "CW");
  q("", "CW");
  q("K", "FM");
  q("DX", "CW");
  m->mpStates_Click();
  ASSERT_EQ(list1().size(), 5u);
  EXPECT_EQ(list1()[0], logline::col(app->st.LogLines[3], 1, 39) + logline::col(app->st.LogLines[3], 52, 20));
  EXPECT_EQ(list1().back(), " Q Total CW = 4       Q Total PH = 1   click window to close.");
  EXPECT_EQ(doc(4), (V{"  Different States/RAC worked in: fd.log", "", "   Ohio", "", "  Total States = 1     * RAC =  0"}));
  EXPECT_EQ(doc(5), (V{"  Different DXCC worked in: fd.log", "", "  [United States]<NA>08   K", "",
                       "  Total Countries = 1"}));

  // Field Day leaves the DX QSOs out.
  contest("01");
  m->mStates_Click();
  EXPECT_EQ(list1().size(), 4u);
  EXPECT_EQ(list1().back(), " Q Total CW = 3       Q Total PH = 1  Unique shown    click window to close.");
}

}  // namespace
}  // namespace tov::lists::testing
