#include "entry_fixture.h"

namespace tov::entry::testing {
namespace {

using CallField = EntryTest;

TEST_F(CallField, RefusedKeysBeepAndAreDropped) {
  for (int key : {9, 34, 39, 44, 45, 46, 59, 61, 91, 92, 93, 96}) {
    int k = key;
    m->CallSign_KeyPress(k);
    EXPECT_EQ(k, 0) << key;
  }
  EXPECT_EQ(fp.dialogs.beeps, 12);
  int letter = 'K';
  m->CallSign_KeyPress(letter);
  EXPECT_EQ(letter, 'K');
  EXPECT_EQ(e->CallEntered, 0);
  EXPECT_EQ(app->st.WorkFields[15], "0");
}

TEST_F(CallField, EnterOnAnEmptyFieldOnlySetsTheFlags) {
  contest("14");
  m->Worked.setVisible(true);
  m->Exchange.setFocus();
  int k = 13;
  m->CallSign_KeyPress(k);
  EXPECT_EQ(k, 0);
  EXPECT_EQ(e->CallEntered, -1);
  EXPECT_FALSE(m->Worked.visible());
  EXPECT_TRUE(m->Exchange.hasFocus());
}

TEST_F(CallField, SpaceIsTextInTheListenerLog) {
  contest("85");
  int k = 32;
  m->CallSign_KeyPress(k);
  EXPECT_EQ(k, 32);
  EXPECT_EQ(e->CallEntered, 0);
}

TEST_F(CallField, CallIsTrimmedUpperCasedAndCut) {
  contest("14");
  enter("  k1abc ");
  EXPECT_EQ(app->st.Call.LastCall, "K1ABC");
  enter("w1abcdefghijkl");
  EXPECT_EQ(app->st.Call.LastCall, "W1ABCDEFGHIJ");
  contest("85");
  enter("w1abcdefghijkl");
  EXPECT_EQ(app->st.Call.LastCall, "W1ABCDEFGHIJKL");
}

TEST_F(CallField, ModeWordsPerContest) {
  struct Case {
    const char* contest;
    const char* word;
    const char* mode;   // the mode box afterwards
    const char* field;  // the call field afterwards
  };
  const Case cases[] = {
      {"14", "cw", "CW", ""},        {"14", "sb", "SSB", ""},     {"14", "RY", "RTY", ""},
      {"14", "PK", "PSK", ""},       {"14", "SAT", "SAT", ""},    {"14", "DIG", "DIG", ""},
      {"14", "SSB", "SSB", ""},      {"14", "RTTY", "RTY", ""},   {"14", "P31", "P31", ""},
      {"14", "P63", "P63", "P63"},   {"14", "SSTV", "PH", "SSTV"}, {"229", "SAT", "SA", ""},
      {"229", "DIG", "DI", ""},      {"229", "SSTV", "TV", ""},   {"229", "SSB", "PH", "SSB"},
      {"233", "B12", "B12", "B12"},  {"233", "Q63", "Q63", ""},   {"14", "xy", "PH", ""},
      {"206", "RTTY", "RTY", ""},    {"206", "P63", "P63", "P63"},
  };
  for (const auto& c : cases) {
    freshLogger();
    contest(c.contest);
    m->Mode.setText(c.contest == std::string("233") ? "B31" : "PH");
    enter(c.word);
    EXPECT_EQ(m->Mode.text(), c.mode) << c.contest << " " << c.word;
    EXPECT_EQ(m->CallSign.text(), c.field) << c.contest << " " << c.word;
  }
}

TEST_F(CallField, ConsumedModeWordOrEditedCallMustBeCheckedAgain) {
  contest("14");
  app->st.Call.CallChecked = 1;
  enter("P63");
  EXPECT_EQ(app->st.Call.CallChecked, 0);
  app->st.Call.CallChecked = 1;
  m->CallSign.setText("K1AB");  // the operator edits a checked call
  EXPECT_EQ(app->st.Call.CallChecked, 0);
}

TEST_F(CallField, PreviousCallsList) {
  contest("14");
  for (const char* c : {"K1AA", "K1AB", "K1AC", "K1AD", "K1AE", "K1AB", "K1AF"}) enter(c);
  enter("PC");
  ASSERT_TRUE(m->Worked.visible());
  const std::vector<std::string> expected = {"Previous calls...", "K1AF", "K1AE", "K1AD", "K1AC", "K1AB"};
  EXPECT_EQ(m->Worked.items(), expected);
  EXPECT_EQ(m->Worked.toolTip(), " Click to insert call ");
  EXPECT_EQ(m->CallSign.text(), "");
}

TEST_F(CallField, LastCallAndLastLoggedCall) {
  contest("14");
  logQsos({{"20m", "CW", "K1AA", ""}});
  enter("S");  // one QSO only: nothing
  EXPECT_EQ(app->st.Call.LastCall, "");
  EXPECT_EQ(m->CallSign.text(), "");
  logQsos({{"20m", "CW", "K1AA", ""}, {"20m", "CW", "W9XYZ", ""}});
  enter("S");
  EXPECT_EQ(app->st.Call.LastCall, "W9XYZ");
  enter("N0AB");
  enter("L");
  EXPECT_EQ(app->st.Call.LastCall, "N0AB");
}

TEST_F(CallField, RefusedDupe) {
  struct Case {
    const char* contest;
    const char* field;
  };
  for (const Case& c : {Case{"14", ""}, Case{"06", "K1AA"}, Case{"71", "K1AA"}}) {
    freshLogger();
    contest(c.contest);
    logQsos({{"40m", "PH", "K1AA", "1"}});
    m->Band.setText("40m");
    m->Mode.setText("PH");
    m->Exchange.setText("MA");
    app->st.Call.CheckFlag = 1;
    enter("K1AA");
    EXPECT_EQ(m->CallSign.text(), c.field) << c.contest;
    EXPECT_EQ(app->st.Call.CheckFlag, c.field[0] ? 0 : 1) << c.contest;
  }
}

}  // namespace
}  // namespace tov::entry::testing
