// The help menu: the program help, the contest help with its topics, and
// the switch between the two help kinds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logger/shell/help.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

TEST(HelpTopics, ContestTitleOrItsSharedTopic) {
  struct {
    const char* number;
    const char* name;
    const char* contestText;
    const char* topic;
  } cases[] = {
      {"169", "2026 CIS DX Contest", "", "CIS DX Contest"},
      {"01", "2026 ARRL Field Day", "", "ARRL Field Day"},
      {"147", "2026 Generic 6-Digit Contest", "", "Generic 6-digit Contest"},
      {"147", "2026 IARU R1 VHF", "", "IARU R1 VHF/UHF Contest"},
      {"209", "2026 ETDXA Sprint", "", "ETDXA Sprints"},
      {"171", "2026 FISTS", "2026 FISTS Coast to Coast", "FISTS Coast to Coast"},
      {"171", "2026 FISTS", "2026 FISTS Sprint", "FISTS Sprints"},
      {"102", "2026 x", "", "QRP ARCI SSB Contests"},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::contestTopic(c.number, c.name, c.contestText), c.topic) << c.number;
}

TEST(HelpTopics, ContextNumberFromTheTopicFile) {
  std::vector<std::string> lines = {"", "short", "     120CIS DX Contest  ", "  7     ARRL Field Day"};
  EXPECT_EQ(shell::topicContext(lines, "cis dx contest"), 120);
  EXPECT_EQ(shell::topicContext(lines, "ARRL Field Day"), 7);
  EXPECT_EQ(shell::topicContext(lines, "Unknown"), 0);
}

class HelpTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    fp.system.folder = dir / "prog";
    fs::create_directories(fp.system.folder);
  }
};

TEST_F(HelpTest, NoContestWinHelpOpensTheContestHelpAtTheLoadKey) {
  m->mCHelp_Click();
  ASSERT_EQ(fp.system.helps.size(), 1u);
  EXPECT_EQ(fs::path(fp.system.helps[0].file).filename(), "CONTESTS.HLP");
  EXPECT_EQ(fp.system.helps[0].command, shell::kHelpKey);
  EXPECT_EQ(fp.system.helps[0].key, "Tovrik Logging");
}

TEST_F(HelpTest, HtmlContestHelpPassesTheTopicNumber) {
  files::writeLinesAtomic(fp.system.folder / "Contest-Topics.hhk", {"     120CIS DX Contest"});
  m->mHelpSet_Click();
  EXPECT_EQ(app->st.ControlOptions[42], "HTML (chm) Selected");
  app->st.ContestNumber = "169";
  app->st.ContestName = "2026 CIS DX Contest";
  m->mCHelp.setCaption("About this Contest");
  m->mCHelp_Click();
  ASSERT_EQ(fp.system.helps.size(), 1u);
  EXPECT_EQ(fp.system.helps[0].context, 120);
  EXPECT_EQ(fp.system.helps[0].command, shell::kHelpContext);
  EXPECT_EQ(fs::path(fp.system.helps[0].file).filename(), "Contests.chm");
  m->mHelpSet_Click();
  EXPECT_EQ(app->st.ControlOptions[42], "Default - WinHelp32");
}

TEST_F(HelpTest, MissingTopicFileIsCreatedAndGivesContextZero) {
  m->mHelpSet_Click();
  app->st.ContestNumber = "01";
  app->st.ContestName = "2026 ARRL Field Day";
  m->mCHelp.setCaption("About this Contest");
  m->mCHelp_Click();
  EXPECT_TRUE(fs::exists(fp.system.folder / "Contest-Topics.hhk"));
  ASSERT_EQ(fp.system.helps.size(), 1u);
  EXPECT_EQ(fp.system.helps[0].context, 0);
}

TEST_F(HelpTest, ProgramHelpInBothKinds) {
  m->mTHelp_Click();
  m->mHelpSet_Click();
  m->mTHelp_Click();
  ASSERT_EQ(fp.system.helps.size(), 2u);
  EXPECT_EQ(fp.system.helps[0].command, shell::kHelpContents);
  EXPECT_EQ(fs::path(fp.system.helps[0].file).filename(), "TOVRIK.HLP");
  EXPECT_EQ(fp.system.helps[1].context, 10);
  EXPECT_EQ(fs::path(fp.system.helps[1].file).filename(), "Tovrik.chm");
}

}  // namespace
}  // namespace tov::testing
