// The calls listed while a call is typed, the search menus and the focus
// handlers of the call field.
#include <string>
#include <vector>

#include "logger/entry/partial_search.h"
#include "platform/files.h"
#include "tests/entry/entry_fixture.h"

namespace tov::entry::testing {
namespace {

class PartialSearchTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    contest("14");
    files::writeLinesAtomic(dir / "calls.dta", {"K1ABC", "W1AW  FN31", "DL1ABC", "ab1xyz", "N0CAB", "K1ABC/P",
                                                "XXXXXXXXXXXXAB", "OH0/AB1X"});
    logQsos({{"20", "CW", "K1ABC", "1"},
             {"40", "CW", "K1ABC", "2"},
             {"80", "CW", "K1ABC", "3"},
             {"20", "CW", "G4ABC", "4"},
             {"20", "CW", "W1AW", "5"}});
    m->mApp.setChecked(true);
    m->mSin.setChecked(false);
    m->mSFile.setCaption("Search file  [ calls.dta ]");
  }
  void type(const std::string& t) { m->CallSign.setText(t); }
  std::vector<std::string> shown() const { return m->Worked2.items(); }
  PartialSearch& ps() { return app->mod<PartialSearch>(); }
};

TEST_F(PartialSearchTest, TwoCharactersListLogAndFileHitsInAlphabeticalOrder) {
  type("a");
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(m->Worked2.visible());
  type("ab");  // lower-case typing finds upper-case calls
  const std::vector<std::string> want = {"ab1xyz", "DL1ABC", "G4ABC", "K1ABC", "K1ABC",
                                         "K1ABC",  "K1ABC",  "K1ABC/P", "N0CAB", "OH0/AB1X"};
  EXPECT_EQ(shown(), want) << "a call logged on three bands shows three times; column 13 on is not searched";
  EXPECT_TRUE(m->Worked2.visible());
  type("W1A");
  EXPECT_EQ(shown(), (std::vector<std::string>{"W1AW", "W1AW  FN31"})) << "a file line is listed whole";
  type("QQ");
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(m->Worked2.visible()) << "the list stays shown, empty";
}

TEST_F(PartialSearchTest, TextsThatAreNotSearched) {
  struct Case {
    const char* text;
    size_t hits;
  } cases[] = {{"'AB", 0}, {"/A", 0}, {"/P", 0}, {"C/P", 1}, {"/AB", 1}};
  for (const auto& c : cases) {
    m->Worked2.clear();
    type(c.text);
    EXPECT_EQ(shown().size(), c.hits) << c.text;
  }
  m->Worked2.clear();
  e->CallEntered = -1;
  type("ABC");
  EXPECT_TRUE(shown().empty()) << "no search after Enter";
  e->CallEntered = 0;
  m->mApp.setChecked(false);
  type("AB");
  EXPECT_TRUE(shown().empty()) << "search switched off";
}

TEST_F(PartialSearchTest, TwoWindowsAndNoSearchFile) {
  m->mSin.setChecked(true);
  type("ABC");
  EXPECT_EQ(shown(), (std::vector<std::string>{"DL1ABC", "K1ABC", "K1ABC/P"})) << "log hits go to the other list";
  m->mSin.setChecked(false);
  m->mSFile.setCaption("Search file  [  ]");
  type("ABC/");
  type("ABC");
  EXPECT_EQ(shown(), (std::vector<std::string>{"G4ABC", "K1ABC", "K1ABC", "K1ABC"}));
  m->mSFile.setCaption("Search file  [ missing.dta ]");
  type("AB");
  EXPECT_EQ(shown().size(), 4u) << "an unreadable file adds nothing";
}

TEST_F(PartialSearchTest, TheFileIsReadOnceAndAgainWhenItChangesOrAnotherIsChosen) {
  type("AB");
  type("ABC");
  type("AB");
  EXPECT_EQ(ps().File.loads(), 1);
  files::writeLinesAtomic(dir / "calls.dta", {"VK2ABC"});
  type("ABC");
  EXPECT_EQ(ps().File.loads(), 2);
  EXPECT_EQ(shown(), (std::vector<std::string>{"G4ABC", "K1ABC", "K1ABC", "K1ABC", "VK2ABC"}));

  files::writeLinesAtomic(dir / "Other.DTA", {"ZL1ABC"});
  m->mF1(1).setCaption("other.dta");
  m->mF1_Click(1);
  EXPECT_EQ(m->mSFile.caption(), "Search file  [ other.dta ]");
  EXPECT_EQ(app->st.ControlOptions[27], "other.dta");
  type("AB");
  EXPECT_EQ(shown().back(), "ZL1ABC") << "the name is matched without regard to case";
  EXPECT_EQ(ps().File.loads(), 3);
}

TEST_F(PartialSearchTest, MenuSwitch) {
  m->mApp_Click();
  EXPECT_FALSE(m->mApp.checked());
  EXPECT_EQ(m->mApp.caption(), "No partial search");
  EXPECT_EQ(app->st.ControlOptions[26], "NoSearch");
  m->mApp_Click();
  EXPECT_TRUE(m->mApp.checked());
  EXPECT_EQ(m->mApp.caption(), "Use partial search");
  EXPECT_EQ(app->st.ControlOptions[26], "Search");
  m->mF1(2).setCaption("");
  m->mF1_Click(2);
  EXPECT_EQ(ps().SearchFileName(), "");
}

TEST_F(PartialSearchTest, NextMatchInTheLogList) {
  m->Log.clear();
  for (const char* l : {"20   CW  K1ABC", "40   CW  G4ABC", "20   CW  k1abc"}) m->Log.addItem(l);
  ps().searchDXCCfile("K1ABC", -1);
  EXPECT_EQ(m->Log.listIndex(), 0);
  EXPECT_EQ(ps().LogSearchIndex, 0);
  ps().searchDXCCfile("K1ABC", ps().LogSearchIndex);
  EXPECT_EQ(ps().LogSearchIndex, 2);
  ps().searchDXCCfile("K1ABC", ps().LogSearchIndex);  // none after the last: the whole log again
  EXPECT_EQ(ps().LogSearchIndex, 2);
}

TEST_F(PartialSearchTest, FocusAndLabelHandlers) {
  app->st.ContestName = "2026 Test Contest";
  m->Contest.setText("hint");
  m->CallSign_GotFocus();
  EXPECT_EQ(m->Label3.backColor(), plat::colour::red);
  EXPECT_EQ(m->Xchange.backColor(), plat::colour::lightCyan);
  EXPECT_EQ(m->Contest.text(), "2026 Test Contest");
  contest("106");
  m->Contest.setText("hint");
  m->CallSign_GotFocus();
  EXPECT_EQ(m->Contest.text(), "hint");
  m->CallSign_LostFocus();
  EXPECT_EQ(m->Label3.backColor(), plat::colour::lightCyan);

  const bool before = m->cmdSave.tabStop();
  m->CallLabel_Click();
  EXPECT_NE(m->cmdSave.tabStop(), before);
  m->CallLabel_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(m->CallLabel.toolTip(), " Toggle <Tab> useage of Save Data button ");
}

}  // namespace
}  // namespace tov::entry::testing

namespace tov::entry::testing {
namespace {

TEST(CallFileMatch, FirstTwelveCharactersInFileOrder) {
  const auto dir = std::filesystem::temp_directory_path() / ("tov_callfile_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  files::writeLinesAtomic(dir / "m.dta", {"AAAA", "abab", "XAAB", "K1ABC       FN31", "K1ABC FN31"});
  CallFile f;
  f.refresh(dir / "m.dta");
  struct Case {
    const char* text;
    std::vector<int> lines;
  } cases[] = {{"AA", {0, 2}},  {"AB", {1, 2, 3, 4}}, {"ABA", {1}},  {"A", {0, 1, 2, 3, 4}},
               {"FN", {4}},     {"AAAA", {0}},        {"ZZ", {}},    {"K1ABC FN31XYZ", {}}};
  for (const auto& c : cases) {
    std::vector<int> hits;
    f.match(c.text, hits);
    EXPECT_EQ(hits, c.lines) << c.text;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tov::entry::testing
