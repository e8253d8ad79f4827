#include "entry_fixture.h"

namespace tov::entry::testing {
namespace {

TEST(BandWords, EachWordNamesItsRow) {
  struct Case {
    const char* word;
    int row;
  };
  const Case cases[] = {{"160", 1}, {"1.8", 1}, {"3", 2},    {"3.5", 2},   {"7", 3},      {"30", 4},
                        {"14", 5},  {"17", 6},  {"21", 7},   {"24", 8},    {"28", 9},     {"6", 10},
                        {"2", 11},  {"22", 12}, {"43", 13},  {"90", 14},   {"13", 15},    {"1.3", 15},
                        {"2.3", 16}, {"3.4", 17}, {"5.7", 18}, {"10.3", 19}, {"24000", 20}, {"240", 20},
                        {"47", 21}, {"LAS", 23}, {"LASER", 23}, {"70", 24},  {"5", 25},     {"60", 25},
                        {"MMW", 0}, {"99", 0},  {"1", 0},    {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(bandWordRow(c.word), c.row) << c.word;
}

TEST(BandWords, DigitTextsGoToTheBandWords) {
  EXPECT_TRUE(looksLikeBandWord("7"));
  EXPECT_TRUE(looksLikeBandWord("14"));
  EXPECT_TRUE(looksLikeBandWord("3.5"));
  EXPECT_TRUE(looksLikeBandWord("99"));
  EXPECT_FALSE(looksLikeBandWord("4X4AA"));  // a digit then a letter is a call
  EXPECT_FALSE(looksLikeBandWord("K1"));
}

using BandEntry = EntryTest;

TEST_F(BandEntry, BandWordChangesBandAndCaption) {
  contest("15");
  logQsos({{"40m", "CW", "K1AA", ""}});
  m->Band.setText("40m");
  enter("14");
  EXPECT_EQ(m->Band.text(), "20m");
  EXPECT_EQ(m->InUse.caption(), "20m");
  EXPECT_EQ(m->QBand.caption(), "20m");
  EXPECT_EQ(app->st.BandIndex, 5);
  EXPECT_EQ(m->CallSign.text(), "");
  EXPECT_TRUE(m->CallSign.hasFocus());
  EXPECT_EQ(m->StatesWorked.caption(), "20m Mults");
  EXPECT_EQ(e->BandsPresent[5], 1);
  EXPECT_TRUE(e->CallHandled);
}

TEST_F(BandEntry, WordsAndRefusalsPerContest) {
  struct Case {
    const char* contest;
    const char* word;
    const char* band;  // the band box afterwards
  };
  const Case cases[] = {
      {"14", "5", "60m"},   {"14", "60", "60m"},  {"14", "1296", "1296"}, {"14", "LAS", "LASER"},
      {"14", "99", "80m"},  {"54", "60", "80m"},  {"54", "17", "80m"},    {"54", "15", "15m"},
      {"146", "40", "80m"}, {"146", "160", "160m"}, {"145", "40", "80m"},  {"145", "80", "80m"},
      {"123", "40", "10m"}, {"255", "20", "10m"},
  };
  for (const auto& c : cases) {
    freshLogger();
    contest(c.contest);
    logQsos({{"80m", "CW", "K1AA", ""}});
    m->Band.setText("80m");
    enter(c.word);
    EXPECT_EQ(m->Band.text(), c.band) << c.contest << " " << c.word;
    EXPECT_EQ(m->CallSign.text(), "") << c.contest << " " << c.word;
  }
}

TEST_F(BandEntry, ListenerLogTakesOnlyTheLaserWord) {
  contest("85");
  m->Band.setText("40m");
  enter("20");  // checked as a call there
  EXPECT_EQ(m->Band.text(), "40m");
  enter("LASER");
  EXPECT_EQ(m->Band.text(), "LASER");
  EXPECT_EQ(m->Mode.text(), "CW");
}

TEST_F(BandEntry, Contest141CountsSerialsPerBand) {
  contest("141");
  logQsos({{"144", "CW", "K1AA", "999"}, {"432", "CW", "K1AB", "012"}, {"144", "CW", "K1AC", "1000"}});
  enter("432");
  EXPECT_EQ(m->SerialNum.text(), " 13");
  EXPECT_EQ(m->NextSerial.caption(), " 13");
  enter("1296");
  EXPECT_EQ(m->SerialNum.text(), " 1");
  enter("2");  // a four-digit serial counts on whole
  EXPECT_EQ(m->SerialNum.text(), " 1001");
  enter("20");  // other bands count on the 144 serial
  EXPECT_EQ(m->SerialNum.text(), " 1001");
}

TEST_F(BandEntry, UnknownBandTextWarns) {
  contest("14");
  const int before = app->st.BandIndex;
  m->Band.setText("2");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "2?   No such band... \r\n\r\nCheck the end of your LOG file\r\nfor a blank space or empty line.\r\n\r\n"
            "If blank line at bottom of log, just\r\n<Enter> DL to delete last QSO.");
  EXPECT_EQ(fp.dialogs.boxes[0].icon(), plat::mb::Exclamation);
  EXPECT_EQ(fp.dialogs.beeps, 1);
  EXPECT_EQ(app->st.BandIndex, before);
}

TEST_F(BandEntry, BlankBandBringsBothWarnings) {
  contest("14");
  m->Band.setText(" ");
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            " ?   No such band...  OR\r\n\r\nDid you edit the log file?\r\nIf so, check the very end of\r\n"
            "the file for a blank space or line.");
  EXPECT_EQ(fp.dialogs.boxes[1].text.substr(0, 21), " ?   No such band... ");
  EXPECT_TRUE(m->Band.hasFocus());
}

TEST_F(BandEntry, NothingButForcedBandsWhileALogIsRead) {
  contest("14");
  app->st.LogLoaded = 0;
  m->Band.setText("2");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(m->InUse.caption(), "2");
}

TEST_F(BandEntry, CaptionByBoxAndByWord) {
  struct Case {
    const char* contest;
    const char* prefix;
    bool byWord;
    const char* caption;
  };
  const Case cases[] = {
      {"221", "", false, "20m Mults"}, {"221", "", true, "20m Mults"},     {"182", "", false, "Worked"},
      {"182", "", true, "20m Mults"},  {"78", "", false, "20m"},        {"157", "JA", true, "20m Mults"},
      {"157", "W", false, "20m Prefs"}, {"269", "", true, "20m Grids"}, {"112", "", true, "20m Areas"},
      {"20", "", false, "20m Loc`s"},
  };
  for (const auto& c : cases) {
    freshLogger();
    contest(c.contest);
    app->st.StationSetup[15] = c.prefix;
    m->StatesWorked.setCaption("Worked");
    if (c.byWord)
      enter("20");
    else
      m->Band.setText("20m");
    EXPECT_EQ(m->StatesWorked.caption(), c.caption) << c.contest << (c.byWord ? " word" : " box");
  }
}

TEST_F(BandEntry, PickInContest54PutsTheLastBandBack) {
  contest("54");
  logQsos({{"40m", "CW", "K1AA", ""}});
  m->Band.setText("40m");
  if (m->Band.listCount() == 0)
    for (int i = 1; i <= 25; ++i) m->Band.addItem(app->st.BandNames[i]);
  m->Band.setListIndex(5);  // the pick of "17m" puts it into the box and clicks
  EXPECT_EQ(m->Band.text(), "40m");
}

TEST_F(BandEntry, ReopenedLogTakesItsLastBand) {
  app->st.LogLoaded = 0;
  app->st.BandNames[0] = "24000";
  e->ExistingBand();
  EXPECT_EQ(app->st.BandIndex, 20);
  EXPECT_EQ(m->Band.text(), "24192");
  EXPECT_EQ(e->BandsPresent[20], 1);
}

}  // namespace
}  // namespace tov::entry::testing
