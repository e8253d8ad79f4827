// The catalogue window: opening from the main window, selection, the search,
// the first-letter jump, "Continue", and the close box and Esc.
#include <gtest/gtest.h>

#include "contests/contests_fixture.h"
#include "logger/contests/catalogue.h"

namespace tov::testing {
namespace {

using namespace tov::contests;

class CatalogueWindowTest : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    reg = withChainKeys();
    driver().useRegistry(reg);
    app->st.ContestNumber = "01";
    app->st.ContestName = "2026 ARRL Field Day";
    m->Contest.setText("2026 ARRL Field Day");
    app->st.LastLogLine = 4;
    app->st.LogLines[3] = "a QSO";
    m->Label12_Click();
    w = app->formIfLoaded<frmContest>();
    ASSERT_NE(w, nullptr);
  }
  void select(const char* entry) { w->Contest.setListIndex(catalogue::indexOf(entry)); }
  Registry reg;
  frmContest* w = nullptr;
};

TEST_F(CatalogueWindowTest, OpeningStartsANewLogInMemory) {
  EXPECT_TRUE(w->shown());
  EXPECT_EQ(w->Contest.listCount(), 390);
  EXPECT_EQ(w->Label2.caption(), "Contest");
  EXPECT_FALSE(w->cmdCont.enabled());
  EXPECT_EQ(app->st.LastLogLine, 0);
  EXPECT_EQ(app->st.LogLines[3], "");
  EXPECT_EQ(app->st.LogLoaded, 1);
  EXPECT_EQ(m->lblScore.caption(), "0");
  EXPECT_EQ(m->F_name.caption(), "Enter new file");
  EXPECT_FALSE(m->F_name.enabled());
  EXPECT_FALSE(m->LogF.enabled());
  EXPECT_EQ(m->ContNumber.caption(), "01");
  EXPECT_FALSE(driver().mayLogQSO());
  m->Label12_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->Label12.toolTip(), " Click to select a new contest ");
}

TEST_F(CatalogueWindowTest, SelectionSearchAndGroups) {
  fp.dialogs.inputAnswers.push_back(std::string("iota"));
  w->Command10.click();
  EXPECT_EQ(w->Contest.listIndex(), 101);
  EXPECT_EQ(w->Label2.caption(), "IOTA Contest");
  EXPECT_EQ(app->st.ContestName, "2026 IOTA Contest");
  EXPECT_EQ(m->Contest.text(), "2026 IOTA Contest");
  EXPECT_TRUE(w->cmdCont.enabled());
  EXPECT_TRUE(w->cmdCont.hasFocus());

  fp.dialogs.inputAnswers.push_back(std::string("Bacon"));
  w->Command10.click();
  EXPECT_EQ(w->Label2.caption(), "Run For The Bacon");
  EXPECT_EQ(app->st.ContestName, "2026 Run For The Bacon");

  w->Command1.click();
  EXPECT_EQ(app->st.ContestName, "County Hunting");
  EXPECT_EQ(m->Contest.text(), "2026 Run For The Bacon");  // the bare keys leave the title box

  w->Command6.click();
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.dialogs.boxes.back().title, " Mult scoring");
  EXPECT_EQ(w->Label2.caption(), "7th Call Area QSO Party");

  // Typed characters: the last matching entry stays selected; a blank picks a separator.
  w->keyPress('C');
  EXPECT_EQ(w->Contest.listIndex(), 377);
  w->keyPress(' ');
  EXPECT_EQ(w->Contest.listIndex(), 368);
  EXPECT_EQ(w->Label2.caption(), "");
  std::string before = app->st.ContestName;
  w->cmdCont.click();
  EXPECT_TRUE(w->loaded());  // nothing happens on a separator
  EXPECT_EQ(app->st.ContestName, before);
}

TEST_F(CatalogueWindowTest, ContinueWithAnAlias) {
  fp.dialogs.inputAnswers.push_back(std::string("iota"));
  w->Command10.click();
  w->cmdCont.click();
  EXPECT_FALSE(w->loaded());
  EXPECT_EQ(app->st.ContestName, "2026 RSGB IOTA Contest");
  EXPECT_EQ(app->st.ContestNumber, "131");
  EXPECT_EQ(m->ContNumber.caption(), "131");
  // The catalogue leaves the selection's text; the call field then takes the
  // focus and its handler shows the contest's key.
  EXPECT_EQ(m->Contest.text(), "2026 RSGB IOTA Contest");
  EXPECT_EQ(m->mCHelp.caption(), "About this Contest");
  EXPECT_TRUE(m->F_name.enabled());
  EXPECT_TRUE(driver().mayLogQSO());
}

TEST_F(CatalogueWindowTest, ContinuePerEntry) {
  struct {
    const char* entry;
    const char* name;
    const char* number;
    const char* help;
  } cases[] = {
      {"Tovrik Logging", "Tovrik Logging", "09", "About Tovrik Logging"},
      {"County Hunting", "County Hunting", "19", "About County Hunting"},
      {"Tovrik SWL Logging", "2026 Tovrik SWL Logging", "85", "About SWL Logging"},
      {"ARRL Field Day", "2026 ARRL Field Day", "01", "About this Contest"},
      {"ARAM Concurso VHF/UHF", "ARAM Concurso VHF/UHF 2026", "245", "About this Contest"},
  };
  for (const auto& c : cases) {
    m->Label12_Click();
    w = app->formIfLoaded<frmContest>();
    select(c.entry);
    w->Contest.dblClick();
    EXPECT_FALSE(w->loaded()) << c.entry;
    EXPECT_EQ(app->st.ContestName, c.name);
    EXPECT_EQ(app->st.ContestNumber, c.number);
    EXPECT_EQ(m->mCHelp.caption(), c.help);
  }
  EXPECT_EQ(m->Contest.text(), "ARAM Concurso VHF/UHF 2026");
}

TEST_F(CatalogueWindowTest, ReportsOf107And219AfterTheWindowCloses) {
  // 107 sends the own SMIRK number where the report stands: the set-up asks
  // for it, and the window's close keeps the answer.
  select("SMIRK 6-Meter QSO Party");
  fp.dialogs.inputAnswers.push_back(std::string("1234"));
  w->cmdCont.click();
  EXPECT_EQ(app->st.ContestNumber, "107");
  EXPECT_EQ(m->Report.text(), "1234");
  EXPECT_EQ(fp.dialogs.inputs.back().text.rfind("Enter your SMIRK #", 0), 0u);
  for (const char* mode : {"CW", "PH"}) {
    app->st.StationSetup[21] = mode;
    m->Label12_Click();
    w = app->formIfLoaded<frmContest>();
    select("UKSMG Sporadic-E Contest");
    w->cmdCont.click();
    EXPECT_EQ(app->st.ContestNumber, "219");
    EXPECT_EQ(m->Report.text(), std::string(mode) == "CW" ? "599" : "59") << mode;
  }
}

// The close box and Esc, wherever the focus is, close the window alike: no
// contest is set up and the key and title found at the load come back.
TEST_F(CatalogueWindowTest, CloseBoxAndEscRestoreThePreviousKeyAndTitle) {
  enum class Way { CloseBox, EscOnTheList, EscOnContinue };
  for (Way way : {Way::CloseBox, Way::EscOnTheList, Way::EscOnContinue}) {
    SCOPED_TRACE(static_cast<int>(way));
    if (!w) {
      m->Label12_Click();
      w = app->formIfLoaded<frmContest>();
      ASSERT_NE(w, nullptr);
    }
    select("IOTA Contest");
    EXPECT_EQ(app->st.ContestName, "2026 IOTA Contest");
    if (way == Way::CloseBox) {
      w->unload(plat::UnloadMode::CloseBox);
    } else {
      plat::Control& focused = way == Way::EscOnTheList ? static_cast<plat::Control&>(w->Contest) : w->cmdCont;
      EXPECT_EQ(w->keyPress(focused, plat::key::Escape), 0);
    }
    EXPECT_EQ(app->formIfLoaded<frmContest>(), nullptr);
    w = nullptr;
    EXPECT_EQ(app->st.ContestName, "2026 ARRL Field Day");
    EXPECT_EQ(m->Contest.text(), "2026 ARRL Field Day");
    EXPECT_EQ(app->st.ContestNumber, "01");
    EXPECT_EQ(app->st.LastLogLine, 0);  // the log in memory stays empty
    EXPECT_FALSE(driver().mayLogQSO());
  }
  driver().noteLogOpened();
  EXPECT_TRUE(driver().mayLogQSO());
}

TEST_F(CatalogueWindowTest, TheSprintAndManchesterMineiraEntriesLeadToTheirContests) {
  struct Case {
    const char* entry;
    const char* favouriteMode;
    const char* number;
    const char* key;
    const char* mode;  // the mode the set-up leaves
  } cases[] = {
      {"North American Sprint", "CW", "139", "2026 North American Sprint", "CW"},
      {"North American Sprint", "PH", "139", "2026 North American Sprint", "PH"},
      {"North American RTTY Sprint", "CW", "139", "2026 North American RTTY Sprint", "RTY"},
      {"Manchester Mineira Contest", "CW", "78", "2026 CWJF CQMMDX Contest", "CW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " in " + c.favouriteMode);
    app->st.StationSetup[21] = c.favouriteMode;
    m->Label12_Click();
    w = app->formIfLoaded<frmContest>();
    ASSERT_NE(w, nullptr);
    const size_t boxes = fp.dialogs.boxes.size();
    select(c.entry);
    w->cmdCont.click();
    EXPECT_FALSE(w->loaded());
    EXPECT_EQ(fp.dialogs.boxes.size(), boxes);
    EXPECT_EQ(app->st.ContestNumber, c.number);
    EXPECT_EQ(m->ContNumber.caption(), c.number);
    // The key is the log's title, line 1 of its file and the name the
    // summary and the ADIF header give.
    EXPECT_EQ(app->st.ContestName, c.key);
    EXPECT_EQ(m->Mode.text(), c.mode);
  }
}

TEST_F(CatalogueWindowTest, TheSelectionsYearHoldsAcrossNewYear) {
  fp.clock.local = {2026, 12, 31, 23, 59, 59, 0};
  select("ARRL Field Day");
  fp.clock.local = {2027, 1, 1, 0, 0, 5, 0};
  w->cmdCont.click();
  EXPECT_EQ(app->st.ContestName, "2026 ARRL Field Day");
  EXPECT_EQ(app->st.ContestNumber, "01");
  m->Label12_Click();
  w = app->formIfLoaded<frmContest>();
  select("IOTA Contest");
  fp.clock.local = {2028, 1, 1, 0, 0, 0, 0};
  w->cmdCont.click();
  EXPECT_EQ(app->st.ContestName, "2027 RSGB IOTA Contest");
  EXPECT_EQ(app->st.ContestNumber, "131");
}

TEST_F(CatalogueWindowTest, HelpAndActivation) {
  app->st.PowerMultiplier = 3;
  app->st.BonusPoints = 50;
  m->activate();
  w->show();  // already loaded: activation only
  EXPECT_EQ(app->st.PowerMultiplier, 0);
  EXPECT_EQ(app->st.BonusPoints, 0);
  w->Label1.click();
  EXPECT_EQ(fp.dialogs.boxes.back().title, " New contest");
  EXPECT_EQ(fp.dialogs.boxes.back().style, plat::mb::Information);
}

}  // namespace
}  // namespace tov::testing
