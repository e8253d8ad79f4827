// The small fields of the entry line.
#include <string>

#include "tests/entry/entry_fixture.h"

namespace tov::entry::testing {
namespace {

class Fields : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    contest("14");
    for (plat::Control* c : {static_cast<plat::Control*>(&m->CallSign), static_cast<plat::Control*>(&m->UTCTime),
                             static_cast<plat::Control*>(&m->Exchange), static_cast<plat::Control*>(&m->SchClass)}) {
      c->setVisible(true);
      c->setEnabled(true);
    }
    app->st.UTCDate = "12/15/26";
  }
};

TEST_F(Fields, AfterContestTakesTheDateOfTheLastQso) {
  app->st.LogLoaded = 0;
  m->QDate.setText("01/01/26");
  m->AfterTest.setValue(1);
  EXPECT_EQ(m->RealTime.value(), 0) << "only the selection moves";
  EXPECT_EQ(m->QDate.text(), "01/01/26");

  app->st.LogLoaded = 1;
  m->RealTime.setValue(1);
  logQsos({{"20", "CW", "K1ABC", "1"}});
  app->st.LogLines[3].replace(10, 8, "03/15/24");
  m->UTCTime.setText("1234");
  m->AfterTest.setValue(1);
  EXPECT_EQ(m->UTCTime.text(), "");
  EXPECT_EQ(m->QDate.text(), "03/15/24");
  EXPECT_EQ(m->QDate.toolTip(), " Enter QSO UTC date ");
  EXPECT_TRUE(m->UTCTime.hasFocus());
  EXPECT_EQ(m->AfterTest.foreColor(), plat::colour::red);
  EXPECT_EQ(m->RealTime.foreColor(), plat::colour::black);
}

TEST_F(Fields, AfterContestWithoutQsosShowsTodaysDate) {
  app->st.LastLogLine = 2;
  m->AfterTest.setValue(1);
  EXPECT_EQ(m->QDate.text(), "12/15/26");
}

TEST_F(Fields, StartPromptBlinks) {
  m->LastQ.setVisible(false);
  m->Timer2_Timer();
  EXPECT_TRUE(m->LastQ.visible());
  EXPECT_EQ(m->Timer2.interval(), 1500);
  m->Timer2_Timer();
  EXPECT_FALSE(m->LastQ.visible());
  EXPECT_EQ(m->Timer2.interval(), 100);
}

TEST_F(Fields, ClassBox) {
  struct Case {
    const char* contest;
    const char* typed;
    int key;
    const char* text;
    const char* points;  // "-" = left as it was
    bool toExchange;
  } cases[] = {
      {"122", "s", 32, "S", "-", true}, {"122", "x", 32, "", "-", false}, {"122", "c", 13, "C", "-", true},
      {"140", "f", 13, "F", "3", true}, {"140", "h", 32, "H", "1", true}, {"140", "y", 13, "Y", "2", true},
      {"140", "q", 13, "Q", "-", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.typed);
    contest(c.contest);
    m->Points.setText("7");
    m->SchClass.setText(c.typed);
    m->SchClass.setFocus();
    int key = c.key;
    m->SchClass_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(m->SchClass.text(), c.text);
    EXPECT_EQ(m->Points.text(), std::string(c.points) == "-" ? "7" : c.points);
    EXPECT_EQ(m->Exchange.hasFocus(), c.toExchange);
  }
  int other = 'a';
  m->SchClass_KeyPress(other);
  EXPECT_EQ(other, 'a');

  m->SchClass_GotFocus();
  EXPECT_EQ(m->Label24.backColor(), plat::colour::red);
  m->SchClass_LostFocus();
  EXPECT_EQ(m->Label24.backColor(), plat::colour::lightCyan);
}

TEST_F(Fields, ListenerBandNameAndSwitches) {
  contest("85");
  for (const char* t : {"7", "7.", "7.0", "7.05"}) {
    m->SWLBand.setText(t);
    EXPECT_EQ(m->InUse.caption(), t);
    EXPECT_EQ(m->QBand.caption(), t);
  }
  m->SWLBand_Click();
  EXPECT_EQ(m->Label1.backColor(), plat::colour::lightCyan);

  m->NameBox.setText("maximilianus");
  m->NameBox_LostFocus();
  EXPECT_EQ(m->NameBox.text(), "MAXIMILIAN");
  m->NameBox.setText("Bartholomew1");
  m->NameBox_Click();
  EXPECT_EQ(m->NameBox.text(), "Bartholome");

  m->PAQPSw.setValue(1);
  EXPECT_EQ(m->PAQPSw.foreColor(), plat::colour::red);
  m->PAQPSw.setValue(0);
  EXPECT_EQ(m->PAQPSw.foreColor(), plat::colour::black);
}

TEST_F(Fields, PointsWarning) {
  contest("14");
  m->Points.setText("0");
  EXPECT_EQ(m->Points.backColor(), plat::colour::red);
  m->Points.setText("00");
  EXPECT_EQ(m->Points.backColor(), plat::colour::white);
  contest("222");
  m->Points.setText("0");
  EXPECT_EQ(m->Points.backColor(), plat::colour::white);
}

}  // namespace
}  // namespace tov::entry::testing
