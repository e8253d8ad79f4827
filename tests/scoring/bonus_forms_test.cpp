// The Field Day and Pennsylvania bonus windows through the control model, in
// a temporary logging folder; bonus-file lines are compared trimmed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::testing {
namespace {

class BonusFormsTest : public ContestsTest {
 protected:
  std::vector<std::string> lines(const std::string& name) {
    std::vector<std::string> out;
    std::ifstream in(dir / name);
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      out.push_back(text::trim(l));
    }
    return out;
  }
  void write(const std::string& name, const std::vector<std::string>& l) { files::writeLinesAtomic(dir / name, l); }
  scoring::Scoring& sc() { return app->mod<scoring::Scoring>(); }
  void newContest(const std::string& name) {
    app->st.ContestName = "2026 " + name;
    driver().ContNum(2026);
  }
};

using Lines = std::vector<std::string>;

TEST_F(BonusFormsTest, FieldDayWindowIsBuiltWithItsControls) {
  auto& f = app->form<frmBonus>();
  EXPECT_EQ(f.caption(), "Tovrik          Field Day Bonus Points");
  EXPECT_TRUE(f.fixedBorder);
  EXPECT_FALSE(f.minButton);
  EXPECT_FALSE(f.maxButton);
  EXPECT_EQ(f.Power.text(), "2");
  EXPECT_EQ(f.Power.listCount(), 3);
  EXPECT_EQ(f.Emerg.listCount(), 9);
  EXPECT_EQ(f.Relays.listCount(), 11);
  EXPECT_EQ(f.Demo.caption(), "Educational  Activity");
  EXPECT_EQ(f.Natural.caption(), "Alternate Power");
  EXPECT_EQ(f.cmdDone.caption(), "Done");
  EXPECT_EQ(f.top(), (fp.ws.screenHeight() - f.height()) / 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "FD_bonus.ini"));
  // The headings stand above their groups.
  EXPECT_LT(f.Label4.top(), f.Media.top());
  EXPECT_EQ(f.Label4.left(), f.Media.left());
  EXPECT_LT(f.Label5.top(), f.Origin.top());
  EXPECT_EQ(f.Label5.left(), f.W1AW.left());
}

TEST_F(BonusFormsTest, FieldDayDoneWritesThirteenLines) {
  auto& f = app->form<frmBonus>();
  f.cmdDone.click();
  EXPECT_EQ(lines("FD_bonus.ini"), (Lines{"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(app->main().lblTMults.caption(), "2");
  EXPECT_FALSE(f.loaded());

  auto& g = app->form<frmBonus>();
  g.Power.setText("5");
  EXPECT_EQ(app->st.PowerMultiplier, 5);
  g.Emerg.setText("300");
  g.Location.setValue(1);
  g.GOTA.setValue(1);
  g.cmdDone.click();
  EXPECT_EQ(lines("FD_bonus.ini"),
            (Lines{"5", "300", "100", "0", "0", "0", "0", "0", "0", "0", "0", "0", "100"}));
  EXPECT_EQ(app->main().lblTMults.caption(), "5");
}

TEST_F(BonusFormsTest, FieldDayLoadReadsTheFile) {
  write("FD_bonus.ini", {"1", "200", "0", "1", "0", "0", "30", "0", "0", "0", "0", "0", "7"});
  auto& f = app->form<frmBonus>();
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  EXPECT_EQ(f.Power.text(), "1");
  EXPECT_EQ(f.Emerg.text(), "200");
  EXPECT_EQ(f.Relays.text(), "30");
  EXPECT_EQ(f.Media.value(), 1);
  EXPECT_EQ(f.GOTA.value(), 1);
  f.cmdDone.click();
  EXPECT_EQ(lines("FD_bonus.ini"),
            (Lines{"1", "200", "0", "100", "0", "0", "30", "0", "0", "0", "0", "0", "100"}));

  // An early end or a bad value stops the reading, keeping what was read.
  write("FD_bonus.ini", {"5", "100", "1", "0", "1"});
  auto& g = app->form<frmBonus>();
  EXPECT_EQ(g.Power.text(), "5");
  EXPECT_EQ(g.Emerg.text(), "100");
  EXPECT_EQ(g.Location.value(), 1);
  EXPECT_EQ(g.Natural.value(), 1);
  EXPECT_EQ(g.Origin.value(), 0);
  g.unload();
  write("FD_bonus.ini", {"5, 100, x, 1"});
  auto& h = app->form<frmBonus>();
  EXPECT_EQ(h.Emerg.text(), "100");
  EXPECT_EQ(h.Media.value(), 0);
  h.unload();

  // An empty file keeps the defaults and the multiplier.
  write("FD_bonus.ini", {});
  app->st.PowerMultiplier = 3;
  auto& e = app->form<frmBonus>();
  EXPECT_EQ(e.Power.text(), "2");
  EXPECT_EQ(app->st.PowerMultiplier, 3);
}

TEST_F(BonusFormsTest, FieldDayPowerTextAndCloseBox) {
  auto& f = app->form<frmBonus>();
  f.Power.setListIndex(0);
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  f.Power.setText("abc");
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  f.Location.setValue(1);
  f.unload(plat::UnloadMode::CloseBox);
  EXPECT_EQ(app->main().lblTMults.caption(), "abc");
  EXPECT_TRUE(lines("FD_bonus.ini").empty());
}

TEST_F(BonusFormsTest, PennsylvaniaWindowIsBuiltWithItsControls) {
  auto& f = app->form<frmBonus2>();
  EXPECT_EQ(f.caption(), "PA QSO Party   Bonus Points/Mults");
  EXPECT_EQ(f.Label1.caption(), "Special Events Stations");
  EXPECT_EQ(f.Label2.caption(), "Mobile or Rover");
  EXPECT_EQ(f.PAEvents.listCount(), 11);
  EXPECT_EQ(f.PARover.listCount(), 9);
  for (int i = 0; i < f.PARover.listCount(); ++i) EXPECT_NE(f.PARover.list(i), "3000");
  EXPECT_EQ(f.QRPStation.caption(), "QRP");
  EXPECT_FALSE(f.NovTech.visible());
  EXPECT_EQ(f.cmdDone.caption(), "Done");
}

TEST_F(BonusFormsTest, PennsylvaniaDoneAndLoad) {
  auto& f = app->form<frmBonus2>();
  EXPECT_EQ(f.PAEvents.text(), "0");
  EXPECT_EQ(f.QRPStation.value(), 0);
  f.PAEvents.setText("300");
  f.PARover.setText("1500");
  f.QRPStation.setValue(1);
  f.cmdDone.click();
  EXPECT_EQ(lines("PA_bonus.ini"), (Lines{"300", "1500", "1", "0"}));
  EXPECT_EQ(sc().PAEventBonus, 300);
  EXPECT_EQ(sc().PARoverBonus, 1500);
  EXPECT_EQ(sc().PAQrpStation, 1);
  EXPECT_EQ(sc().PANovTechStation, 0);

  auto& g = app->form<frmBonus2>();
  EXPECT_EQ(g.PARover.text(), "1500");
  g.PARover.setText("lots");
  EXPECT_EQ(sc().PARoverBonus, 1500);
  g.QRPStation.setValue(0);
  g.unload(plat::UnloadMode::CloseBox);
  EXPECT_EQ(sc().PAQrpStation, 0);
  EXPECT_EQ(lines("PA_bonus.ini")[2], "1");

  write("PA_bonus.ini", {"0", "0", "0", "1"});
  sc().PAQrpStation = 1;
  sc().PAEventBonus = 300;
  app->form<frmBonus2>();
  EXPECT_EQ(sc().PANovTechStation, 1);
  EXPECT_EQ(sc().PAQrpStation, 0);  // a stored 0 clears the flag
  EXPECT_EQ(sc().PAEventBonus, 0);
}

TEST_F(BonusFormsTest, NewPennsylvaniaLogStartsWithoutTheLastBonuses) {
  write("PA_bonus.ini", {"300", "1500", "1", "1"});
  auto& f = app->form<frmBonus2>();
  ASSERT_EQ(sc().PAQrpStation, 1);
  f.show();
  newContest("Pennsylvania QSO Party");
  EXPECT_FALSE(std::filesystem::exists(dir / "PA_bonus.ini"));
  EXPECT_EQ(app->formIfLoaded<frmBonus2>(), nullptr);
  EXPECT_EQ(sc().PAEventBonus, 0);
  EXPECT_EQ(sc().PARoverBonus, 0);
  EXPECT_EQ(sc().PAQrpStation, 0);
  EXPECT_EQ(sc().PANovTechStation, 0);
  auto& g = app->form<frmBonus2>();
  EXPECT_EQ(g.PAEvents.text(), "0");
  EXPECT_EQ(g.PARover.text(), "0");
  EXPECT_EQ(g.QRPStation.value(), 0);
  EXPECT_EQ(g.NovTech.value(), 0);
}

TEST_F(BonusFormsTest, BonusFileThatCannotBeWrittenKeepsTheWindowOpen) {
  auto& f = app->form<frmBonus>();
  auto& g = app->form<frmBonus2>();
  for (const char* name : {"FD_bonus.ini", "PA_bonus.ini"}) {
    std::filesystem::remove(dir / name);
    std::filesystem::create_directory(dir / name);
  }
  f.Power.setText("5");
  f.cmdDone.click();
  g.PAEvents.setText("200");
  g.cmdDone.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("FD_bonus.ini"), std::string::npos);
  EXPECT_NE(fp.dialogs.boxes[1].text.find("PA_bonus.ini"), std::string::npos);
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(g.loaded());
  EXPECT_EQ(f.Power.text(), "5");
  EXPECT_EQ(sc().PAEventBonus, 200);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "FD_bonus.ini"));
}

}  // namespace
}  // namespace tov::testing
