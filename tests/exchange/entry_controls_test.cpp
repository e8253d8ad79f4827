// The switches, contest-specific controls, pick lists, the sent exchange and
// the "Ser#" switch of the entry line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/exchange/exchange.h"
#include "logger/exchange/worked_lists.h"
#include "logger/save/save.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/scoring.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/services.h"
#include "save/save_fixture.h"

namespace tov::exchange::testing {
namespace {

class EntryControlsTest : public save::testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    m->show();
  }
  // A log of `calls`; contest 06 lines carry the sent serial and county.
  void logOf(const std::vector<std::string>& calls) {
    auto& st = app->st;
    st.LastLogLine = 2;
    for (const auto& c : calls) {
      std::string line;
      logline::setCol(line, 1, 5, "20m");
      logline::setCol(line, 27, 12, c);
      logline::setCol(line, 51, 13, "599 MA");
      st.LogLines[++st.LastLogLine] = line;
    }
  }
  void serialCounty(int i, const std::string& serial, const std::string& county) {
    logline::setCol(app->st.LogLines[i], 40, 4, serial);
    logline::setCol(app->st.LogLines[i], 45, 3, county);
  }
};

TEST_F(EntryControlsTest, InitialQsoBonus) {
  m->Initial.setVisible(true);
  fp.dialogs.msgAnswers = {plat::mb::OK, plat::mb::Cancel};
  m->Initial.setValue(1);
  EXPECT_EQ(m->Points.text(), "1000");
  m->Initial.setValue(0);
  m->Initial.setValue(1);
  EXPECT_FALSE(m->Initial.ticked());
  EXPECT_EQ(m->Points.text(), "    ");
  EXPECT_EQ(fp.dialogs.boxes.back().title, " Initial Microwave QSO !");
}

TEST_F(EntryControlsTest, BonusButton) {
  useContest("100");
  fp.dialogs.inputAnswers = {std::string("1.25"), std::nullopt};
  m->cmdBonus_Click();
  EXPECT_EQ(app->mod<scoring::Scoring>().PowerMultiplierText, "1.25");
  EXPECT_EQ(files::readLines(dir / "mi_bonus.ini"), std::vector<std::string>{"1.25"});
  EXPECT_EQ(fp.dialogs.inputs.back().title, "Multiplier value");
  m->cmdBonus_Click();
  EXPECT_EQ(files::readLines(dir / "mi_bonus.ini"), std::vector<std::string>{"1"});

  // The YU DX Contest counts its multipliers from the log: no bonus window,
  // no note to edit the log by hand.
  useContest("52");
  app->st.PowerMultiplier = 3;
  const std::size_t shown = fp.dialogs.boxes.size();
  m->cmdBonus_Click();
  EXPECT_EQ(app->st.PowerMultiplier, 3.0f);
  EXPECT_EQ(app->formIfLoaded<frmBonus3>(), nullptr);
  EXPECT_EQ(fp.dialogs.boxes.size(), shown);
}

TEST_F(EntryControlsTest, TenTenNumber) {
  useContest("123");
  struct Case {
    std::optional<std::string> answer;
    const char* caption;
  };
  for (const Case& c : {Case{"0", "10-10:"}, Case{std::nullopt, ""}, Case{"4567", "10-10: 4567"}}) {
    fp.dialogs.inputAnswers = {c.answer};
    m->CN112_Click();
    EXPECT_EQ(m->CN112.caption(), c.caption);
    EXPECT_EQ(app->st.ControlOptions[kOpt1010Number], c.caption);
  }
  EXPECT_EQ(fp.dialogs.inputs.back().text, " Enter your 10-10 #,       or `Cancel` for none.");
}

TEST_F(EntryControlsTest, SwitchesAndHints) {
  m->DefReport.setCaption("599");
  m->DefReport.setValue(1);
  m->DefReport.setValue(0);
  m->DefReport.setValue(1);
  EXPECT_EQ(m->RXSer.text(), "599");
  EXPECT_EQ(app->st.ControlOptions[kOptDefault599], "1");
  m->Mode.setText("CW");
  m->DefReport_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->DefReport.toolTip(), " Default 599 ");
  m->DefReport.setValue(0);
  EXPECT_EQ(m->RXSer.text(), "");
  m->DefReport_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->DefReport.toolTip(), " Enter report ");

  m->mColor.setChecked(true);
  m->Exchange.setText("ABC");
  m->getDXCC.setValue(1);
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_EQ(m->getDXCC.foreColor(), plat::colour::black);
  m->getDXCC_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->getDXCC.toolTip(), " Enter the exchange data ");

  useContest("234");
  app->st.lookupMark() = "DX";
  m->Exchange.setText("X1");
  EXPECT_EQ(app->st.lookupMark(), "");

  useContest("206");
  m->checkCN19.setValue(1);
  EXPECT_EQ(m->checkCN19.caption(), "Save after Exchange input");
  m->checkCN19.setValue(0);
  EXPECT_EQ(m->checkCN19.caption(), "Save after Callsign input");
}

TEST_F(EntryControlsTest, ContestBoxes) {
  m->CN230.setVisible(true);
  m->CN230.setFocus();
  int key = 32;
  m->CN230_KeyPress(key);
  EXPECT_EQ(key, 0);
  EXPECT_TRUE(m->cmdSave.hasFocus());

  m->CN62.setText("ab");
  m->CN62.setSelStart(1);
  key = 'c';
  m->CN62_KeyPress(key);
  EXPECT_EQ(m->CN62.text(), "AB");
  EXPECT_EQ(m->CN62.selStart(), 1);
  useContest("219");
  m->CN62.setText("g1xyz");
  m->CN62_LostFocus();
  EXPECT_EQ(app->st.ControlOptions[kOptUKSMGNumber], "G1XYZ");
}

TEST_F(EntryControlsTest, WorkedBeforeSearch) {
  logOf({"K1ABC", "", "W1XYZ", "DL1ABC"});
  app->mod<Exchange>().ShowWorkedCalls("/");
  ASSERT_EQ(m->Worked.listCount(), 3);
  EXPECT_EQ(m->Worked.list(0), "K1ABC       20m  599 MA       ");
  EXPECT_TRUE(m->Worked.visible());
  EXPECT_EQ(app->st.WorkFields[15], "1");

  app->mod<Exchange>().ShowWorkedCalls("/1abc");
  ASSERT_EQ(m->Worked.listCount(), 2);
  EXPECT_EQ(m->Worked.list(1).substr(0, 6), "DL1ABC");
  m->Worked.setListIndex(1);
  EXPECT_EQ(m->CallSign.text(), "DL1ABC");

  app->mod<Exchange>().ShowWorkedCalls("/ZZ");
  EXPECT_EQ(m->Worked.listCount(), 0);
  EXPECT_EQ(app->st.WorkFields[15], "0");
  EXPECT_EQ(app->st.Call.MatchCount, 0);

  // The dupe header leaves the call box as it was.
  m->Worked.addItem("worked on: exch:");
  app->st.WorkFields[15] = "1";
  m->CallSign.setText("K9");
  m->Worked.setListIndex(0);
  EXPECT_EQ(m->CallSign.text(), "K9");
  EXPECT_TRUE(m->CallSign.hasFocus());
}

TEST_F(EntryControlsTest, PartialSearchPicks) {
  m->Worked2.setVisible(true);
  m->Worked2.addItem("OK1ABC       JO60ab");
  m->Worked2.addItem("PA3/DL1ABCD");
  m->mApp.setChecked(false);
  m->Worked2.setListIndex(0);
  EXPECT_EQ(m->CallSign.text(), "");

  m->mApp.setChecked(true);
  struct Case {
    const char* cn;
    int item;
    const char* call;
    const char* exchange;
  };
  for (const Case& c : {Case{"07", 0, "OK1ABC", "JO60ab"}, Case{"05", 0, "OK1ABC", "JO60"},
                        Case{"07", 1, "PA3/DL1ABCD", ""}, Case{"12", 0, "OK1ABC", ""}}) {
    useContest(c.cn);
    m->Exchange.setText("");
    // The call box's change refills the list from the search file.
    m->Worked2.clear();
    m->Worked2.addItem("OK1ABC       JO60ab");
    m->Worked2.addItem("PA3/DL1ABCD");
    m->Worked2.setListIndex(c.item);
    EXPECT_EQ(m->CallSign.text(), c.call) << c.cn;
    EXPECT_EQ(m->Exchange.text(), c.exchange) << c.cn;
  }
}

TEST_F(EntryControlsTest, SerialNumbersByContest) {
  struct Case {
    const char* cn;
    const char* prefix;
    int qsos;
    const char* serial;
    const char* next;
  };
  app->st.StationSetup[kStationSection] = "ZH";
  app->st.StationSetup[kStationPowerLetter] = "A";
  const Case cases[] = {
      {"04", "W", 9, "10A", "10A"},    {"41", "HB", 0, "1ZH", "1"},     {"41", "HB", 4, "5ZH", "5ZH"},
      {"41", "DL", 4, "5", "5"},       {"02", "W", 25, "old", "old"},   {"02", "G", 25, "26", "26"},
      {"114", "ON", 0, "1ZH", "1ZH"},  {"215", "W", 0, "1", "1"},       {"12", "W", 5, "old", "old"},
  };
  for (const Case& c : cases) {
    useContest(c.cn);
    app->st.StationSetup[kStationPrefix] = c.prefix;
    logOf(std::vector<std::string>(c.qsos, "K1ABC"));
    m->UseSN.setValue(0);
    m->SerialNum.setText("old");
    m->NextSerial.setCaption("old");
    m->UseSN.setValue(1);
    EXPECT_EQ(m->SerialNum.text(), c.serial) << c.cn << c.prefix;
    EXPECT_EQ(m->NextSerial.caption(), c.next) << c.cn << c.prefix;
    EXPECT_EQ(m->SerialNum.backColor(), plat::colour::white);
  }
  m->UseSN.setValue(0);
  EXPECT_EQ(m->SerialNum.text(), "");
  EXPECT_EQ(m->SerialNum.backColor(), plat::colour::grey);

  // Nothing while no log is loaded, nor in 252 with an empty log.
  for (const char* cn : {"02", "252"}) {
    useContest(cn);
    app->st.LogLoaded = std::string(cn) == "02" ? 0 : 1;
    app->st.StationSetup[kStationPrefix] = "G";
    logOf({});
    m->SerialNum.setText("old");
    m->UseSN.setValue(1);
    EXPECT_EQ(m->SerialNum.text(), "old") << cn;
    m->UseSN.setValue(0);
  }
}

TEST_F(EntryControlsTest, CountySerialsOfContest06) {
  useContest("06");
  logOf({"K1ABC", "K2ABC", "K3ABC"});
  serialCounty(3, "6", "ALL");
  serialCounty(4, "7", "ALL");
  serialCounty(5, "1007", "BUX");
  m->PAQPSw.setValue(1);
  struct Case {
    const char* county;
    const char* serial;
  };
  for (const Case& c : {Case{"all", "8"}, Case{"BUX", "1008"}, Case{"CHE", "1"}}) {
    m->TXExch.setText(c.county);
    int key = 13;
    m->TXExch_KeyDown(key, 0);
    EXPECT_EQ(m->SerialNum.text(), c.serial) << c.county;
    EXPECT_EQ(m->NextSerial.caption(), c.serial) << c.county;
  }
  // Ticking "Ser#" with a county not sent before starts at 1 too.
  m->TXExch.setText("CHE");
  m->UseSN.setValue(0);
  m->UseSN.setValue(1);
  EXPECT_EQ(m->SerialNum.text(), "1");
}

TEST_F(EntryControlsTest, OwnNumbersAskedOnFocus) {
  useContest("145");
  struct Case {
    std::optional<std::string> answer;
    const char* sent;
    const char* slot;
  };
  auto& slot29 = app->st.ControlOptions[kOptAGBNumber];
  for (const Case& c : {Case{"123", "AGB: 123", "AGB: 123"}, Case{std::nullopt, "AGB: 123", "AGB: 123"},
                        Case{"", "AGB: 123", "AGB: 123"}, Case{"0", "", "AGB:"}}) {
    fp.dialogs.inputAnswers = {c.answer};
    m->TXExch_GotFocus();
    EXPECT_EQ(m->TXExch.text(), c.sent);
    EXPECT_EQ(slot29, c.slot);
  }
  EXPECT_EQ(fp.dialogs.inputs.back().text, " Enter your AGB #,       or `0` for none");

  useContest("164");
  app->st.StationSetup[kStationPrefix] = "F";
  fp.dialogs.inputAnswers = {std::string("0")};
  m->TXExch_GotFocus();
  EXPECT_EQ(m->TXExch.text(), "F");
  app->st.StationSetup[kStationPrefix] = "DL";
  const auto asked = fp.dialogs.inputs.size();
  m->TXExch_GotFocus();
  EXPECT_EQ(fp.dialogs.inputs.size(), asked);
}

TEST_F(EntryControlsTest, OwnGridWhenLeavingTheSentExchange) {
  useContest("147");
  m->TXExch.setText("jo60");
  m->TXExch_LostFocus();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "You must use a 6-digit grid ...");
  EXPECT_EQ(m->TXExch.text(), "JO60");
  m->TXExch.setText("jo60AB");
  m->TXExch_LostFocus();
  EXPECT_EQ(m->TXExch.text(), "JO60ab");

  useContest("234");
  m->TXExch.setText("abc");
  m->TXExch_LostFocus();
  EXPECT_EQ(app->st.ControlOptions[kOptMotorolaCode], "ABC");
}

}  // namespace
}  // namespace tov::exchange::testing
