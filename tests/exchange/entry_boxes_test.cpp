// The grid, other-item, received-number and time boxes of the entry line,
// on a headless main window.
#include <gtest/gtest.h>

#include <string>

#include "logger/lookup/lookup.h"
#include "logger/save/save.h"
#include "platform/control.h"
#include "platform/text.h"
#include "save/save_fixture.h"

namespace tov::exchange::testing {
namespace {

class EntryBoxesTest : public save::testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    m->show();
    for (plat::Control* c : {static_cast<plat::Control*>(&m->Grid), static_cast<plat::Control*>(&m->GSquare),
                             static_cast<plat::Control*>(&m->DXser), static_cast<plat::Control*>(&m->CN230)})
      c->setVisible(true);
    type("K1ABC", "MA");
    m->Points.setText("1");
  }
  // `text` in `box`, then `key` pressed there; the key as the handlers left it.
  int press(plat::Control& box, const std::string& text, int key = 13) {
    box.setText(text);
    box.setFocus();
    return m->keyPress(box, key);
  }
  plat::Control* focused() const { return m->activeControl(); }
};

TEST_F(EntryBoxesTest, GridAcceptsLocatorsAndMovesToTheSaveButton) {
  EXPECT_EQ(press(m->Grid, " fn20jk "), 0);
  EXPECT_EQ(m->Grid.text(), "FN20jk");
  EXPECT_EQ(m->Points.text(), "2");
  EXPECT_EQ(focused(), &m->cmdSave);
  EXPECT_EQ(m->GridLabel.backColor(), plat::colour::red);

  m->Points.setText("1");
  press(m->Grid, "");
  EXPECT_EQ(m->Points.text(), "1");
  EXPECT_EQ(focused(), &m->cmdSave);

  // Leaving the box by mouse gives the same form.
  m->Grid.setText("fn20jk");
  m->Grid.setFocus();
  m->Exchange.setFocus();
  EXPECT_EQ(m->Grid.text(), "FN20jk");
}

TEST_F(EntryBoxesTest, TenTenNumberScoresWhileTyped) {
  useContest("123");
  m->Grid.setText("");
  m->Grid.setFocus();
  m->type(m->Grid, "1");
  EXPECT_EQ(m->Points.text(), "1");  // the text before the key was empty
  m->type(m->Grid, "234");
  EXPECT_EQ(m->Points.text(), "2");
  press(m->Grid, "ABC");
  EXPECT_EQ(m->Points.text(), "1");
}

TEST_F(EntryBoxesTest, FreeTextAndTheContestsThatMoveElsewhere) {
  useContest("09");
  m->Grid.setText("");
  m->Grid.setFocus();
  EXPECT_EQ(m->keyPress(m->Grid, 32), 32);
  EXPECT_EQ(m->Grid.text(), " ");
  // Enter keeps 13 characters; leaving the box for GSquare keeps 12.
  press(m->Grid, "abcdefghijklmno");
  EXPECT_EQ(focused(), &m->GSquare);
  EXPECT_EQ(m->Grid.text(), "ABCDEFGHIJKL");
  EXPECT_EQ(m->Points.text(), "1");

  useContest("192");
  press(m->Grid, "");
  EXPECT_EQ(focused(), &m->cmdSave);
  press(m->Grid, "x1");
  EXPECT_EQ(focused(), &m->DXser);
  EXPECT_EQ(press(m->GSquare, " fn20jk", 'a'), 'a');
  EXPECT_NE(m->GSquare.text().find("FN20JK"), std::string::npos);

  useContest("230");
  m->Points.setText("1");
  press(m->Grid, "fn20jk");
  EXPECT_EQ(focused(), &m->CN230);
  EXPECT_EQ(m->Points.text(), "1");
}

TEST_F(EntryBoxesTest, GridSquareLeavesItsKey) {
  EXPECT_EQ(press(m->GSquare, "fn20jk"), 13);
  EXPECT_EQ(m->GSquare.text(), "FN20jk");
  EXPECT_EQ(focused(), &m->cmdSave);
  EXPECT_EQ(press(m->GSquare, "fn20", 'x'), 'x');
  EXPECT_EQ(focused(), &m->GSquare);
}

TEST_F(EntryBoxesTest, ReceivedNumberPointsAndFocus) {
  struct C {
    const char* cn;
    const char* rx;
    const char* points;
    plat::Control* next;
  };
  const C cases[] = {
      {"12", " 5nn ", "1", &m->Exchange},   {"259", "147", "47", &m->Exchange}, {"259", "100", "100", &m->Exchange},
      {"259", "5", "5", &m->Exchange},      {"107", "", "1", &m->Exchange},     {"107", "12", "2", &m->Exchange},
      {"01", "1d", "0", &m->Exchange},      {"01", "2A", "1", &m->Exchange},    {"98", "5", "1", &m->DXser},
  };
  app->st.StationSetup[kStationFieldDayClass] = "1D";
  for (const C& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.rx);
    useContest(c.cn);
    m->Points.setText("1");
    EXPECT_EQ(press(m->RXSer, c.rx), 0);
    EXPECT_EQ(m->RXSer.text(), text::ucase(text::trim(c.rx)));
    EXPECT_EQ(m->Points.text(), c.points);
    EXPECT_EQ(focused(), c.next);
  }
  useContest("98");
  app->mod<lookup::Lookup>().DXExchangeSet = 1;
  press(m->RXSer, "5");
  EXPECT_EQ(focused(), &m->Exchange);

  useContest("85");
  m->RXSer.setText("5");
  m->RXSer.setFocus();
  EXPECT_EQ(m->keyPress(m->RXSer, 32), 32);
  EXPECT_EQ(focused(), &m->RXSer);
}

TEST_F(EntryBoxesTest, TimeBoxMovesOnWithAWholeTime) {
  EXPECT_EQ(press(m->UTCTime, "123"), 13);
  EXPECT_EQ(focused(), &m->UTCTime);
  press(m->UTCTime, "1234");
  EXPECT_EQ(focused(), &m->CallSign);

  // Before the first save the operator's click stands; after it the call box
  // takes the focus back.
  m->UTCTime.setFocus();
  m->Exchange.setFocus();
  EXPECT_EQ(focused(), &m->Exchange);
  s->QSOSaved = true;
  m->UTCTime.setText(" 0915");
  m->UTCTime.setFocus();
  m->Exchange.setFocus();
  EXPECT_EQ(focused(), &m->CallSign);
  EXPECT_EQ(m->UTCTime.text(), "0915");
}

}  // namespace
}  // namespace tov::exchange::testing
