// The reference lists in List1, the member files and the menu switches.
#include "logger/shell/reflists.h"

#include <gtest/gtest.h>

#include <vector>

#include "logger/core/bands.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

class RefListsTest : public MainWindowTest {
 protected:
  RefLists& r() { return app->mod<RefLists>(); }
  std::vector<std::string> list1() {
    std::vector<std::string> v;
    for (int i = 0; i < m->List1.listCount(); ++i) v.push_back(m->List1.list(i));
    return v;
  }
};

TEST_F(RefListsTest, ValidBandsShowsFourteenLines) {
  app->mod<Bands>().InitBandList();
  r().showValidBands();
  std::vector<std::string> l = list1();
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "  160m      80m");
  EXPECT_EQ(l[13], "  60m");
  EXPECT_TRUE(m->List1.visible());
  EXPECT_EQ(m->List1.left(), 3000);
  EXPECT_EQ(m->List1.width(), 2400);
}

TEST_F(RefListsTest, ShortcutListsAroundTheirFiles) {
  files::writeLinesAtomic(dir / "arrl_sec.txt", {"CT Connecticut"});
  r().showSectionShortcuts();
  EXPECT_EQ(list1(), (std::vector<std::string>{"CT Connecticut       See end of file below.", "",
                                               "Click text or <Esc> to close."}));
  // A missing state file keeps the surrounding lines.
  r().showStateShortcuts();
  EXPECT_EQ(list1(), (std::vector<std::string>{"State look-up     See end of file below.", "", "",
                                               "Click text or <Esc> to close."}));
}

TEST_F(RefListsTest, IslandAndIotaFilesIndented) {
  files::writeLinesAtomic(dir / "iota_eu.dat", {"EU-005 Great Britain", "EU-115 Ireland"});
  r().showIOTA(3);
  EXPECT_EQ(list1(), (std::vector<std::string>{" EU-005 Great Britain", " EU-115 Ireland"}));
  EXPECT_EQ(m->List1.width(), 6732);
  r().showIslands("usi_dir.dat");  // missing: shown empty
  EXPECT_TRUE(list1().empty());
  EXPECT_TRUE(m->List1.visible());
  EXPECT_EQ(m->List1.width(), 9000);
}

TEST_F(RefListsTest, KeyShortcuts) {
  r().showKeyShortcuts();
  std::vector<std::string> l = list1();
  ASSERT_EQ(l.size(), 39u);
  EXPECT_EQ(l[0], " <Enter> in callsign field:");
  EXPECT_EQ(l[38], "   <Esc> or Click text to close windows...");
}

TEST_F(RefListsTest, MemberFiles) {
  for (const char* cn : {"121", "233", "263", "265"}) EXPECT_EQ(memberFileOf(cn), "070Club_Call_Nr.txt") << cn;
  EXPECT_EQ(memberFileOf("260"), "naqcc.dat");
  EXPECT_EQ(memberFileOf("26"), "");
  using E = std::pair<std::string, std::string>;
  // Outside the table: the editor with no file.
  app->st.ContestNumber = "10";
  r().openMembers();
  EXPECT_EQ(fp.system.editors, (std::vector<E>{{"NOTEPAD.exe", ""}, {"EDITPAD.exe", ""}}));
  // A listed file that is present opens; a missing one tells the operator.
  fp.system.editors.clear();
  app->st.ContestNumber = "233";
  r().openMembers();
  EXPECT_TRUE(fp.system.editors.empty());
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
  files::writeLinesAtomic(dir / "070club_call_nr.txt", {"x"});
  r().openMembers();
  ASSERT_EQ(fp.system.editors.size(), 2u);
  EXPECT_EQ(fp.system.editors[0].first, "NOTEPAD.exe");
}

TEST_F(RefListsTest, SwitchesToggleCaptionAndSlot) {
  bool was = m->mDupeShow.checked();
  r().toggleDupeShow();
  EXPECT_EQ(m->mDupeShow.checked(), !was);
  EXPECT_EQ(app->st.ControlOptions[23], was ? "Show" : "NoShow");
  r().toggleDupeShow();
  EXPECT_EQ(m->mDupeShow.checked(), was);
  EXPECT_EQ(m->mDupeShow.caption(), was ? "Don't show Dupe info" : "Show Dupe info");

  m->mSin.setChecked(false);
  r().toggleSingleWindow();
  EXPECT_EQ(m->mSin.caption(), "Use 2 separate windows");
  EXPECT_EQ(app->st.ControlOptions[28], "Double");
  EXPECT_EQ(m->Worked2.left(), 4320);
  r().toggleSingleWindow();
  EXPECT_EQ(m->mSin.caption(), "Use Single window");
  EXPECT_EQ(app->st.ControlOptions[28], "Single");
  EXPECT_EQ(m->Worked2.left(), 1680);
}

TEST_F(RefListsTest, QsoAccCaptionNamesTheTickedChoice) {
  m->mMan.setChecked(true);
  m->mAuto.setChecked(false);
  m->mAcc.setCaption("QSO Acc[man]");
  r().flipQsoAcc();
  EXPECT_TRUE(m->mAuto.checked());
  EXPECT_FALSE(m->mMan.checked());
  EXPECT_EQ(m->mAcc.caption(), "QSO Acc[auto]");
  r().flipQsoAcc();
  EXPECT_TRUE(m->mMan.checked());
  EXPECT_EQ(m->mAcc.caption(), "QSO Acc[man]");
}

}  // namespace
}  // namespace tov::testing
