// The shared set-up procedures of the entry fields, the side panel and the QSO parties.
#include <gtest/gtest.h>

#include "contests/contests_fixture.h"
#include "logger/contests/shared_setup.h"
#include "logger/core/logline.h"

namespace tov::testing {
namespace {

using namespace tov::contests;

class SharedSetupTest : public ContestsTest {
 protected:
  SharedSetup& sh() { return app->mod<SharedSetup>(); }
  void logOf(int qsos) {
    app->st.LastLogLine = qsos + 2;
    for (int i = 3; i <= qsos + 2; ++i) app->st.LogLines[static_cast<size_t>(i)] = "40m   CW  06/27/26  1800  K1ABC";
  }
};

TEST(CallArea, FromPrefixAndCall) {
  struct {
    const char* prefix;
    const char* call;
    const char* area;
  } cases[] = {
      {"W", "WA3XYZ", "W3"}, {"W", "K2ABC", "W2"},   {"VE", "VA3ABC", "VE3"}, {"JA", "JH1ABC", "JA1"},
      {"DL", "DL1ABC", "DL"}, {"W", "WAXYZ", "WAXYZ"}, {"VK", "VK2ABC", "VK2"}, {"W", "W1AW", "W1"},
  };
  for (const auto& c : cases) EXPECT_EQ(callArea(c.prefix, c.call), c.area) << c.prefix << " " << c.call;
}

TEST_F(SharedSetupTest, GetMyCallAreaReadsTheStation) {
  std::string area = "old";
  sh().GetMyCallArea(area);
  EXPECT_EQ(area, "W1");
}

TEST_F(SharedSetupTest, EnableSerialFromTheLog) {
  struct {
    int lastLogLine;
    const char* serial;
  } cases[] = {{12, "11"}, {0, "1"}, {1, "0"}};
  for (const auto& c : cases) {
    app->st.LastLogLine = c.lastLogLine;
    sh().EnableSerial();
    EXPECT_EQ(m->SerialNum.text(), c.serial) << c.lastLogLine;
    EXPECT_TRUE(m->UseSN.visible());
    EXPECT_EQ(m->UseSN.value(), 1);
    EXPECT_EQ(m->SerialNum.backColor(), plat::colour::white);
  }
}

TEST_F(SharedSetupTest, SetupSerialNums) {
  // Contest 06: the sent number of the last line plus one, and the county.
  contest("06");
  logOf(3);
  std::string& last = app->st.LogLines[5];
  logline::setCol(last, 40, 4, "  17");
  logline::setCol(last, 45, 3, "ALL");
  sh().SetupSerialNums();
  EXPECT_EQ(m->SerialNum.text(), "18");
  EXPECT_EQ(m->NextSerial.caption(), "18");
  EXPECT_EQ(m->TXExch.text(), "HARTF");
  m->PAQPSw.setValue(1);
  sh().SetupSerialNums();
  EXPECT_EQ(m->TXExch.text(), "ALL");

  // Contest 04 without a log: "1" and the power letter.
  contest("04");
  app->st.LastLogLine = 0;
  sh().SetupSerialNums();
  EXPECT_EQ(m->SerialNum.text(), "1");
  EXPECT_EQ(m->NextSerial.caption(), "1A");
  EXPECT_EQ(m->TXExch.left(), 6600);

  // Other contests: the next serial; 252 sets no serial text itself.
  contest("14");
  logOf(10);
  sh().SetupSerialNums();
  EXPECT_EQ(m->SerialNum.text(), "11");
  EXPECT_EQ(m->TXExch.left(), 5880);
  contest("252");
  m->SerialNum.setText("x");
  sh().SetupSerialNums();
  EXPECT_EQ(m->SerialNum.text(), "x");
  EXPECT_TRUE(m->NextSerial.visible());
}

TEST_F(SharedSetupTest, HideDefReport) {
  m->DefReport.setValue(1);
  m->Report.setText("599");
  sh().HideDefReport();
  EXPECT_EQ(m->DefReport.value(), 0);
  EXPECT_FALSE(m->DefReport.visible());
  EXPECT_EQ(m->Report.text(), "");
}

TEST_F(SharedSetupTest, SidePanelLabels) {
  contest("09");
  sh().SetCountiesLabel();
  EXPECT_EQ(m->PACoun.top(), 1050);
  EXPECT_EQ(m->PACoun.caption(), "DXCC");
  contest("19");
  sh().SetCountiesLabel();
  EXPECT_EQ(m->PACoun.top(), 2040);
  EXPECT_EQ(m->PACoun.caption(), "Co`s");

  struct {
    const char* contest;
    const char* caption;
    bool statesWorked;
  } panels[] = {{"151", "Districts", false}, {"77", "Districts", true}, {"09", "Counties", true}};
  for (const auto& c : panels) {
    driver().EraseAll();
    contest(c.contest);
    sh().SetupCountiesPanel();
    EXPECT_EQ(m->PACoun.caption(), c.caption) << c.contest;
    EXPECT_TRUE(m->Count2Work.visible());
    EXPECT_TRUE(m->CountWorked.visible());
    EXPECT_EQ(m->StatesWorked.visible(), c.statesWorked) << c.contest;
  }

  contest("146");
  sh().SetSectionsLabel();
  EXPECT_EQ(m->States.caption(), "States etc.");
  m->States.setCaption("before");
  contest("100");
  sh().SetSectionsLabel();
  EXPECT_EQ(m->States.caption(), "before");

  contest("15");
  app->st.LastLogLine = 0;
  m->Band.setText("20m");
  sh().SetBandMultLabels();
  EXPECT_EQ(m->StatesWorked.caption(), "40m Mults");
  app->st.LastLogLine = 5;
  sh().SetBandMultLabels();
  EXPECT_EQ(m->StatesWorked.caption(), "20m Mults");

  driver().EraseAll();
  contest("132");
  app->st.StationSetup[15] = "W";
  sh().SetBandMultLabels();
  EXPECT_FALSE(m->DXser.visible());
  EXPECT_EQ(m->DXLabel.caption(), "Mult");
}

TEST_F(SharedSetupTest, QSOPartyInAndOutOfState) {
  struct {
    const char* state;
    const char* party;
    const char* contest;
    const char* txexch;
    const char* xchange;
    bool stco;
    bool cn62;
  } cases[] = {
      {"PA", "CA", "22", "PA", "County", false, false},
      {"CA", "CA", "22", "HARTF", "Exch.", true, false},
      {"MA", "NEQ", "27", "HARTF", "SPC/DX", true, true},
      {"NY", "NEQ", "27", "NY", "County", false, false},
      {"TX", "7QP", "22", "TX", "STCounty", false, false},
      {"AZ", "7QP", "22", "AZHARTF", "SPC/DX", true, false},
      {"NJ", "NJ", "22", "NJHARTF", "Exch.", true, false},
      {"MO", "ZQP", "22", "HARTF", "SPC/DX", false, true},
  };
  for (const auto& c : cases) {
    driver().EraseAll();
    m->StCo.setVisible(false);
    m->mView.setVisible(false);
    m->TXExch.setFontBold(true);
    app->st.StationSetup[10] = c.state;
    contest(c.contest);
    sh().SetupQSOParty(c.party);
    std::string what = std::string(c.state) + " in " + c.party;
    EXPECT_EQ(m->TXExch.text(), c.txexch) << what;
    EXPECT_EQ(m->Xchange.caption(), c.xchange) << what;
    EXPECT_EQ(m->StCo.visible(), c.stco) << what;
    EXPECT_EQ(m->CN62.visible(), c.cn62) << what;
    if (c.cn62) {
      EXPECT_EQ(m->CN62.text(), c.state);
    }
    EXPECT_TRUE(m->PACoun.visible()) << what;  // the counties panel follows
    // 7QP in-state is sent in regular weight.
    EXPECT_EQ(m->TXExch.fontBold(), !(std::string(c.party) == "7QP" && c.stco)) << what;
  }

  // Contest 94, in the state or not.
  for (const char* state : {"OH", "PA"}) {
    driver().EraseAll();
    m->mView.setVisible(false);
    app->st.StationSetup[10] = state;
    contest("94");
    sh().SetupQSOParty("OH");
    EXPECT_EQ(m->Xchange.caption(), "Serial#") << state;
    EXPECT_EQ(m->DXLabel.caption(), "Mult") << state;
    EXPECT_FALSE(m->mView.visible()) << state;
  }
}

}  // namespace
}  // namespace tov::testing
