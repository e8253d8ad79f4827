// The serial offered after a save, by contest and station, and the serial box.
#include <string>

#include "logger/lookup/lookup.h"
#include "tests/entry/entry_fixture.h"

namespace tov::entry::testing {
namespace {

class NextSerial : public EntryTest {
 protected:
  // A log of `qsos` QSO lines, the last one sent with `lastSerial`.
  void logOf(int qsos, const std::string& lastSerial = "") {
    auto& st = app->st;
    st.LogLines[1] = "2026 Test";
    st.LogLines[2] = "12/15/26       N0CALL         " + st.ContestNumber;
    st.LastLogLine = 2 + qsos;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      std::string line;
      logline::setCol(line, 1, 5, "20");
      logline::setCol(line, 27, 12, "K1ABC");
      logline::setCol(line, 40, 4, i == st.LastLogLine ? lastSerial : std::to_string(i - 2));
      st.LogLines[i] = line;
    }
  }
};

struct SerialCase {
  const char* contest;
  const char* prefix;  // own DXCC prefix
  int qsos;
  const char* lastSerial;  // columns 40 to 43 of the line just saved
  const char* expected;    // "-" = left as it was
};

TEST_F(NextSerial, RulesByContestAndStation) {
  const SerialCase cases[] = {
      {"14", "W", 1, "", "2"},           {"14", "W", 4999, "", "5000"},
      {"14", "W", 57, "", "58"},         {"98", "CT", 57, "", "58"},
      {"04", "W", 57, "", "58A"},        {"06", "W", 5, "12  ", "13"},
      {"06", "W", 5, "    ", "1"},       {"252", "JA", 5, "2001", "2002"},
      {"41", "HB", 57, "", "58ZH"},      {"41", "F", 57, "", "58"},
      {"114", "ON", 9, "", "10ZH"},      {"114", "G", 9, "", "10"},
      {"44", "EA", 9, "", "10ZH"},       {"202", "OE", 9, "", "10ZH"},
      {"40", "YO", 57, "", "-"},         {"40", "DL", 57, "", "58"},
      {"40", "DL", 0, "", "1"},          {"77", "OK", 57, "", "-"},
      {"77", "DL", 0, "", "1"},          {"79", "UA9", 57, "", "-"},
      {"154", "DL", 57, "", "58"},       {"136", "UR", 57, "", "-"},
      {"136", "DL", 57, "", "58"},       {"50", "4X", 57, "", "-"},
      {"02", "KH6", 57, "", "-"},        {"02", "DL", 57, "", "58"},
      {"10", "VE", 57, "", "-"},         {"197", "G", 57, "", "58"},
      {"10", "KL7", 57, "", "58"},       {"197", "KL7", 57, "", "-"},
      {"24", "SP", 57, "", "-"},         {"132", "G", 57, "", "58"},
      {"47", "PA!", 57, "", "-"},        {"47", "ON", 57, "", "58"},
      {"142", "W", 57, "", "58"},  // the sent exchange box is hidden
      {"15", "W", 57, "", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.prefix + " " + std::to_string(c.qsos));
    contest(c.contest);
    app->st.StationSetup[15] = c.prefix;
    app->st.StationSetup[17] = "A";
    app->st.StationSetup[7] = "ZH";
    m->TXExch.setVisible(false);
    logOf(c.qsos, c.lastSerial);
    m->SerialNum.setText("X");
    m->NextSerial.setCaption("X");
    e->SetNextSerial();
    const std::string want = std::string(c.expected) == "-" ? "X" : c.expected;
    EXPECT_EQ(m->SerialNum.text(), want);
    EXPECT_EQ(m->NextSerial.caption(), want);
  }
}

TEST_F(NextSerial, SideEffectsOfSomeContests) {
  contest("130");
  logOf(4);
  m->Exchange.setText("15");
  e->SetNextSerial();
  EXPECT_EQ(m->CN62.text(), "15");
  EXPECT_EQ(m->SerialNum.text(), "5");

  contest("40");
  app->st.StationSetup[15] = "YO";
  m->SerialNum.setText("X");
  e->SetNextSerial();
  EXPECT_EQ(m->Xchange.caption(), "Serial#");
  EXPECT_EQ(m->SerialNum.text(), "X");

  contest("47");
  app->st.StationSetup[15] = "PA";
  app->mod<lookup::Lookup>().CallPrefix = "ON";
  e->SetNextSerial();
  EXPECT_EQ(m->Xchange.caption(), "SN/Prov");
  EXPECT_EQ(app->mod<lookup::Lookup>().CallPrefix, "");
  EXPECT_EQ(m->SerialNum.text(), "X");

  contest("142");
  m->TXExch.setVisible(true);
  e->SetNextSerial();
  EXPECT_EQ(m->SerialNum.text(), "X");
}

TEST_F(NextSerial, TheLabelFollowsTheBoxOnlyInContest06) {
  contest("06");
  m->SerialNum.setText("17");
  EXPECT_EQ(m->NextSerial.caption(), "17");
  contest("14");
  m->SerialNum.setText("18");
  EXPECT_EQ(m->NextSerial.caption(), "17");
}

TEST_F(NextSerial, EnterOrLeavingMovesToTheReportInContests171And222) {
  for (plat::Control* c : {static_cast<plat::Control*>(&m->RXSer), static_cast<plat::Control*>(&m->SerialNum)}) {
    c->setVisible(true);
    c->setEnabled(true);
  }
  for (const char* cn : {"171", "222"}) {
    contest(cn);
    m->SerialNum.setFocus();
    int key = 13;
    m->SerialNum_KeyPress(key);
    EXPECT_TRUE(m->RXSer.hasFocus()) << cn;
    EXPECT_EQ(key, 13) << "the key is not consumed";
    m->SerialNum.setFocus();
    m->SerialNum_LostFocus();
    EXPECT_TRUE(m->RXSer.hasFocus()) << cn;
  }
  contest("14");
  m->SerialNum.setFocus();
  int key = 13;
  m->SerialNum_KeyPress(key);
  EXPECT_TRUE(m->SerialNum.hasFocus());
}

}  // namespace
}  // namespace tov::entry::testing
