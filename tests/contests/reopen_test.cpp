// The main window laid out again for the contest of a reopened log
// (contests 01-42): open a small log and compare what the layout sets.
#include <filesystem>
#include <fstream>

#include "contests/contests_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

class ReopenTest : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    app->mod<Bands>().InitBandList();
  }
  void openFixture(const std::string& name) {
    fs::copy_file(fs::path(TOVRIK_TEST_DIR) / "contests" / "fixtures" / name, dir / name);
    openFile(name);
  }
  // A log of the contest with its two header lines only.
  void openEmpty(const std::string& number) {
    std::ofstream(dir / "h.log") << "2026 Some Contest\r\n06/27/26       W1AW           " << number << "\r\n";
    openFile("h.log");
  }
  void openFile(const std::string& name) {
    app->st.LogFileName = name;
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
  }
};

TEST_F(ReopenTest, EveryContestFrom01To42HasAReopenLayout) {
  const auto& reg = contests::Registry::standard();
  for (int n = 1; n <= 42; ++n) {
    const std::string key = (n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_NE(reg.reopenList(key), nullptr) << key;
  }
  // Every main-window name the layouts use exists.
  for (const auto& line : reg.validate(*app)) {
    if (line.find("reopen") == std::string::npos || line.find("WriteMenu.") != std::string::npos) continue;
    ADD_FAILURE() << line;
  }
}

TEST_F(ReopenTest, Sweepstakes) {
  app->st.StationSetup[16] = "72";
  app->st.StationSetup[17] = "A";
  openFixture("c04.log");  // 14 QSOs
  EXPECT_EQ(m->SerialNum.text(), "15A");
  EXPECT_EQ(m->NextSerial.caption(), "15A");
  EXPECT_EQ(m->SSCall.text(), " W1AW");
  EXPECT_TRUE(m->SSCall.visible());
  EXPECT_EQ(m->LYear.text(), "72");
  EXPECT_EQ(m->TXExch.text(), "CT");
  EXPECT_EQ(m->TXExch.left(), 6600);
  EXPECT_EQ(m->Label11.caption(), "SerPrec");
  EXPECT_EQ(m->Xchange.caption(), "CkSec");
  EXPECT_FALSE(m->Report.visible());
  EXPECT_FALSE(m->DefReport.visible());
  EXPECT_EQ(m->RXSer.text(), "");
  EXPECT_FALSE(m->pOneCheck.enabled());
}

TEST_F(ReopenTest, TenGigKeepsTheLocatorSentLast) {
  app->st.StationSetup[6] = "FN31AA";
  openFixture("c07.log");
  EXPECT_EQ(m->TXExch.text(), "FN31pr");
  EXPECT_EQ(m->Label11.caption(), "Dist. kM");
  EXPECT_EQ(m->States2Work.caption(), "Recip");
  EXPECT_FALSE(m->mAccess.visible());
}

TEST_F(ReopenTest, FieldDayTakesClassAndSection) {
  app->st.StationSetup[11] = "2A";
  openEmpty(" 01");
  EXPECT_EQ(m->Report.text(), "2A");
  EXPECT_EQ(m->TXExch.text(), "CT");
  EXPECT_EQ(m->Label11.caption(), "Class/RST");
  EXPECT_EQ(m->mView.caption(), "Worked");
  EXPECT_TRUE(m->cmdBonus.visible());
  EXPECT_TRUE(m->pSummary.visible());
}

TEST_F(ReopenTest, InternationalDxByOwnPrefix) {
  struct Case {
    const char* prefix;
    const char* txExch;
    const char* xchange;
    const char* paCoun;
  } cases[] = {{"W", "CT", "DX Mult", "DXCC"}, {"VE", "CT", "DX Mult", "DXCC"}, {"KH6", "KW", "St/Prov", "Counties"},
               {"DL", "KW", "St/Prov", "Counties"}};
  for (auto& c : cases) {
    app->st.StationSetup[15] = c.prefix;
    openEmpty(" 12");
    EXPECT_EQ(m->TXExch.text(), c.txExch) << c.prefix;
    EXPECT_EQ(m->Xchange.caption(), c.xchange) << c.prefix;
    EXPECT_EQ(m->PACoun.caption(), c.paCoun) << c.prefix;
  }
}

TEST_F(ReopenTest, FirstNameForTheNameBox) {
  struct Case {
    const char* field;
    std::size_t cutAbove;
    const char* shown;
  } cases[] = {
      {"Name, CALL", 10, "NAME,"},
      {"Bartholomew Smith", 10, "BARTHOLOME"},  // 11 characters, cut for 17
      {"Bartholomew Smith", 12, "BARTHOLOMEW"},  // kept whole for 37
      {"Maximiliano-Jose", 10, "MAXIMILIAN"},   // no blank: all of it in capitals, cut
      {"Al", 10, "AL"},
  };
  for (auto& c : cases) EXPECT_EQ(contests::firstNameForBox(c.field, c.cutAbove), c.shown) << c.field;

  app->st.StationSetup[2] = "Joe Smith";
  openEmpty(" 17");
  EXPECT_EQ(m->NameBox.text(), "JOE");
  EXPECT_TRUE(m->NameBox.visible());
  EXPECT_EQ(m->Label11.caption(), "Name");
  EXPECT_FALSE(fp.dialogs.boxes.size() > 0 && fp.dialogs.boxes.back().title == " Setup error...");
}

TEST_F(ReopenTest, HelvetiaSerialCarriesTheCanton) {
  app->st.StationSetup[15] = "HB";
  app->st.StationSetup[7] = "ZH";
  openFixture("c41.log");  // 12 QSOs
  EXPECT_EQ(m->SerialNum.text(), "13ZH");
  EXPECT_EQ(m->NextSerial.caption(), "13ZH");
  EXPECT_EQ(m->Xchange.caption(), "RX Exch");
  EXPECT_EQ(m->PACoun.caption(), "Cantons");
  EXPECT_TRUE(m->PLogBand.enabled());
}

TEST_F(ReopenTest, CountyHuntingShowsTheLastState) {
  app->st.StationSetup[8] = "HARTF";
  openFixture("c19.log");
  EXPECT_EQ(m->PACoun.caption(), "CT Co`s");
  EXPECT_EQ(m->Count2Work.caption(), "US Co`s");
  EXPECT_EQ(m->TXExch.text(), "HARTF");
  EXPECT_EQ(m->mCHelp.caption(), "About County Hunting");
  EXPECT_EQ(m->AfterTest.caption(), "After entries");

  openEmpty(" 19");
  EXPECT_EQ(m->PACoun.caption(), " Co`s");
}

TEST_F(ReopenTest, QsoPartyOfTheOwnStateSendsTheCounty) {
  app->st.StationSetup[10] = "MN";
  app->st.StationSetup[8] = "HENN";
  openEmpty(" 37");
  EXPECT_EQ(m->TXExch.text(), "HENN");
  EXPECT_TRUE(m->StCo.visible());
  app->st.StationSetup[10] = "CT";
  openEmpty(" 37");
  EXPECT_EQ(m->TXExch.text(), "CT");
}

}  // namespace
}  // namespace tov::testing
