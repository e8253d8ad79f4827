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
  write("FD_bonus.ini", {"5"});
  auto& f = app->form<frmBonus>();
  f.Power.setListIndex(0);
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  // A text the window would refuse counts the file's multiplier, and so
  // does a close without Done.
  f.Power.setText("abc");
  EXPECT_EQ(app->st.PowerMultiplier, 5);
  f.Power.setListIndex(0);
  f.Location.setValue(1);
  f.unload(plat::UnloadMode::CloseBox);
  EXPECT_EQ(app->st.PowerMultiplier, 5);
  EXPECT_EQ(app->main().lblTMults.caption(), "5");
  EXPECT_EQ(lines("FD_bonus.ini"), (Lines{"5"}));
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
  EXPECT_EQ(sc().PAQrpStation, 0);
  // Closed without Done: the score counts the file's values again.
  g.unload(plat::UnloadMode::CloseBox);
  EXPECT_EQ(sc().PAQrpStation, 1);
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

TEST_F(BonusFormsTest, PerContestWindowIsBuiltWithItsControls) {
  app->st.ContestNumber = "30";
  auto& f = app->form<frmBonus3>();
  EXPECT_EQ(f.caption(), " Tovrik      Multi/Bonus");
  EXPECT_EQ(f.Label1.caption(), "Multi/Bonus");
  EXPECT_EQ(f.height(), 1800);
  EXPECT_EQ(f.top(), (fp.ws.screenHeight() - 2190) / 2);
  EXPECT_EQ(f.left(), (fp.ws.screenWidth() - 3945) / 2);
  EXPECT_EQ(f.bonusPts.left(), 720);
  EXPECT_EQ(f.bonusPts.top(), 600);
  EXPECT_EQ(f.Mobile.left(), 480);
  EXPECT_EQ(f.TCG.left(), 2520);
  EXPECT_EQ(f.TCG.top(), 1680);
  EXPECT_EQ(f.bonusPts.text(), "0");
  EXPECT_EQ(f.bonusPts.listCount(), 20);
  EXPECT_EQ(f.bonusPts.list(2), "1.5");
  EXPECT_EQ(f.Mobile.listCount(), 6);
  EXPECT_EQ(f.TCG.list(5), "500");
  EXPECT_EQ(f.Label2.caption(), "HQ QSO points");
  EXPECT_EQ(f.Label3.caption(), "Mobile Bonus");
  EXPECT_EQ(f.mBonusHelp.caption(), "Help on Bonus");
  EXPECT_EQ(f.cmdDone.caption(), "Done");
  // The one-value height leaves the mobile and HQ row out of the window.
  EXPECT_FALSE(f.Mobile.visible() || f.TCG.visible() || f.Label2.visible() || f.Label3.visible());
  f.unload();

  app->st.ContestNumber = "201";
  auto& g = app->form<frmBonus3>();
  EXPECT_EQ(g.caption(), " Tovrik      NM QSO Party");
  EXPECT_EQ(g.height(), 2900);
  EXPECT_FALSE(g.TCG.enabled());
  EXPECT_FALSE(g.Label2.enabled());
  g.unload();
  app->st.ContestNumber = "28";
  auto& h = app->form<frmBonus3>();
  EXPECT_EQ(h.caption(), " Tovrik      TN QSO Party");
  EXPECT_EQ(h.height(), 2900);
  EXPECT_TRUE(h.TCG.enabled());
  EXPECT_TRUE(h.Mobile.visible() && h.TCG.visible() && h.Label2.visible() && h.Label3.visible());
}

// Every contest of the window with a one-line file "3", loaded with
// BonusPoints 0 and PowerMultiplier 7 beforehand.
TEST_F(BonusFormsTest, PerContestLoadOverEveryContest) {
  struct Row {
    const char* contest;
    const char* file;
    const char* label;
    float bonus, power;
  };
  const Row rows[] = {
      {"18", "deqp_bonus.ini", "Power Mult.", 3, 3},
      {"23", "fl_bonus.ini", "Power Mult", 0, 3},
      {"25", "ne_bonus.ini", "Bonus Points", 3, 3},
      {"26", "texbonus.ini", "Bonus Points", 3, 3},
      {"28", "TN_bonus.ini", "Same County Mult.", 0, 7},
      {"30", "nc_bonus.ini", "Bonus Points", 3, 3},
      {"32", "ct_bonus.ini", "Bonus Points", 3, 3},
      {"33", "wisbonus.ini", "Bonus Points", 3, 7},
      {"38", "va_bonus.ini", "Bonus Points", 3, 3},
      {"41", "HB9mults.ini", "HB9 DXCC mults", 3, 3},
      {"54", "nh_bonus.ini", "Bonus Points", 3, 3},
      {"55", "hawaii_bonus.ini", "Bonus Points", 3, 3},
      {"56", "vt_bonus.ini", "Power Mult.", 3, 3},
      {"60", "wv_bonus.ini", "Bonus Points", 3, 3},
      {"72", "perry.ini", "Power Mult", 3, 3},
      {"75", "ks_bonus.ini", "Bonus Points", 3, 3},
      {"101", "QRP_pwr.ini", "Power Mult.", 3, 3},
      {"102", "QRP_pwr.ini", "Power Mult.", 3, 3},
      {"103", "QRP_pwr.ini", "Power Mult.", 3, 3},
      {"104", "weight.ini", "Station weight", 3, 3},
      {"108", "QRP_pwr.ini", "Power Mult.", 3, 3},
      {"111", "wa_bonus.ini", "Bonus Points", 3, 3},
      {"117", "QRP_pwr.ini", "Power Mult.", 3, 3},
      {"121", "070bonus.ini", "Bonus Points", 3, 3},
      {"124", "mdxbonus.ini", "Bonus Points", 3, 3},
      {"125", "070bonus.ini", "W/VE/KL7/KH6 mults", 3, 3},
      {"143", "pskbonus.ini", "Power Mult.", 3, 3},
      {"144", "gl_bonus.ini", "Bonus Points", 3, 3},
      {"146", "QRP_pwr.ini", "Power Mult.", 3, 3},
      {"158", "mo_bonus.ini", "Bonus Points", 3, 7},
      {"163", "ar_bonus.ini", "Bonus Points", 3, 3},
      {"173", "QRP_pwr.ini", "Power Mult.", 3, 3},
      {"178", "elecraft.ini", "Power Mult", 3, 3},
      {"191", "naqcc_key.ini", "Bug/Straight Key Mult 0, 1.5 or 2", 3, 3},
      {"193", "brtbonus.ini", "No. Continents worked", 3, 3},
      {"194", "colmults.ini", "HK DXCC mults", 3, 3},
      {"199", "foc_mara.ini", "Bonus Points", 3, 3},
      {"200", "wae_bonus.ini", "Total Weighted Bonus", 3, 3},
      {"201", "NM_bonus.ini", "Power Mult", 3, 3},
      {"207", "TARA_Skirmish.ini", "Power Mult.", 3, 3},
      {"217", "QRP_pwr.ini", "Power Mult.", 3, 3},
      {"218", "co_bonus.ini", "Power Mult", 0, 3},
      {"219", "UKSMG_6m.ini", "Callsign mults (15 max)", 3, 3},
      {"229", "spar_winter.ini", "Multi/Bonus", 3, 3},
      {"232", "nny_bonus.ini", "Bonus Points", 3, 3},
      {"235", "mt_bonus.ini", "Power Mult", 3, 3},
      {"244", "az_bonus.ini", "Bonus Points", 3, 3},
      {"249", "brtbonus.ini", "No. Continents worked", 3, 3},
      {"260", "naqcc_key.ini", "Bug/Straight Key Mult 0, 1.5 or 2", 3, 3},
      {"261", "mcc-qp_bonus.ini", "Bonus Points", 3, 3},
      {"263", "070-Jamboree.ini", "Mult by 2010, 2011 etc.", 3, 3},
      {"265", "070bonus.ini", "Bonus Points", 3, 3},
      {"270", "BCQP_bonus.ini", "Bonus Points", 3, 3},
      {"271", "WSJT-Rally-Bonus.ini", "Multi/Bonus", 3, 3},
  };
  EXPECT_EQ(std::size(rows), 54u);
  // The YU DX Contest counts its multipliers from the log alone.
  EXPECT_EQ(bonusFileOf("52"), "");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.contest);
    EXPECT_EQ(bonusFileOf(r.contest), r.file);
    write(r.file, {"3"});
    app->st.ContestNumber = r.contest;
    app->st.BonusPoints = 0;
    app->st.PowerMultiplier = 7;
    auto& f = app->form<frmBonus3>();
    EXPECT_EQ(f.Label1.caption(), r.label);
    EXPECT_EQ(f.bonusPts.text(), "3");
    EXPECT_EQ(app->st.BonusPoints, r.bonus);
    EXPECT_EQ(app->st.PowerMultiplier, r.power);
    f.unload();
  }
  EXPECT_EQ(sc().AddedBonusPoints, 3);
  EXPECT_EQ(app->main().lblTMults.caption(), "3");
  EXPECT_EQ(bonusFileOf("73"), "");
}

TEST_F(BonusFormsTest, PerContestLoadAndBoxRules) {
  write("fl_bonus.ini", {"2"});
  app->st.ContestNumber = "23";
  auto& a = app->form<frmBonus3>();
  EXPECT_EQ(app->st.PowerMultiplier, 2);
  EXPECT_EQ(app->st.BonusPoints, 0);
  EXPECT_EQ(a.bonusPts.text(), "2");
  a.unload();

  // An empty file keeps the design text; 72 counts a multiplier of 0 as 1.
  app->st.ContestNumber = "72";
  app->st.PowerMultiplier = 0;
  auto& b = app->form<frmBonus3>();
  EXPECT_TRUE(std::filesystem::exists(dir / "perry.ini"));
  EXPECT_EQ(b.bonusPts.text(), "0");
  EXPECT_EQ(b.Label1.caption(), "Multi/Bonus");
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  b.unload();

  write("brtbonus.ini", {"0"});
  app->st.ContestNumber = "193";
  auto& c = app->form<frmBonus3>();
  EXPECT_EQ(c.bonusPts.text(), "1");
  EXPECT_EQ(app->st.BonusPoints, 1);
  c.bonusPts.setListIndex(0);
  EXPECT_EQ(c.bonusPts.text(), "1");
  c.bonusPts.setListIndex(5);
  EXPECT_EQ(c.bonusPts.text(), "4");
  EXPECT_EQ(app->st.BonusPoints, 4);
  EXPECT_EQ(app->st.PowerMultiplier, 4);
  c.unload();

  write("NM_bonus.ini", {"1.5", "300"});
  app->st.ContestNumber = "201";
  auto& d = app->form<frmBonus3>();
  EXPECT_EQ(d.bonusPts.text(), "1.5");
  EXPECT_FLOAT_EQ(app->st.PowerMultiplier, 1.5f);
  EXPECT_EQ(sc().MobileBonus, 300);
  EXPECT_EQ(d.Mobile.text(), "300");
  d.Mobile.setText("x");
  EXPECT_EQ(sc().MobileBonus, 300);
  // A box that is no number is refused: the file keeps its values.
  d.cmdDone.click();
  EXPECT_TRUE(d.loaded());
  EXPECT_EQ(lines("NM_bonus.ini"), (Lines{"1.5", "300"}));
  d.unload();

  // Contest 158's value is never a power multiplier.
  write("mo_bonus.ini", {"5"});
  app->st.ContestNumber = "158";
  app->st.PowerMultiplier = 9;
  auto& e = app->form<frmBonus3>();
  EXPECT_EQ(app->st.BonusPoints, 5);
  e.bonusPts.setText("6");
  e.bonusPts_LostFocus();
  e.cmdDone.click();
  EXPECT_EQ(app->st.BonusPoints, 6);
  EXPECT_EQ(app->st.PowerMultiplier, 9);

  // A text that is no number counts the file's value while typed; "Done"
  // refuses it and writes nothing.
  write("nc_bonus.ini", {"4"});
  app->st.ContestNumber = "30";
  auto& g = app->form<frmBonus3>();
  g.bonusPts.setText("abc");
  EXPECT_EQ(app->st.BonusPoints, 4);
  EXPECT_EQ(app->st.PowerMultiplier, 4);
  g.cmdDone.click();
  EXPECT_EQ(lines("nc_bonus.ini"), (Lines{"4"}));
  EXPECT_TRUE(g.loaded());
}

TEST_F(BonusFormsTest, PerContestDoneIsReadBackByTheNextLoad) {
  app->st.ContestNumber = "28";
  auto& f = app->form<frmBonus3>();
  f.bonusPts.setText("2");
  f.TCG.setText("100");
  f.Mobile.setListIndex(3);
  EXPECT_EQ(sc().MobileBonus, 300);
  f.cmdDone.click();
  EXPECT_EQ(lines("TN_bonus.ini"), (Lines{"2", "100", "300"}));
  sc().AddedBonusPoints = sc().HQBonusPoints = sc().MobileBonus = 0;
  auto& g = app->form<frmBonus3>();
  EXPECT_EQ(g.bonusPts.text(), "2");
  EXPECT_EQ(g.TCG.text(), "100");
  EXPECT_EQ(g.Mobile.text(), "300");
  EXPECT_EQ(sc().AddedBonusPoints, 2);
  EXPECT_EQ(sc().HQBonusPoints, 100);
  EXPECT_EQ(sc().MobileBonus, 300);
  g.unload();

  // The QRP sprints share one file.
  app->st.ContestNumber = "101";
  auto& h = app->form<frmBonus3>();
  h.bonusPts.setText("1.5");
  h.cmdDone.click();
  app->st.ContestNumber = "117";
  app->st.PowerMultiplier = 0;
  auto& k = app->form<frmBonus3>();
  EXPECT_EQ(k.bonusPts.text(), "1.5");
  EXPECT_FLOAT_EQ(app->st.PowerMultiplier, 1.5f);
  // The close box writes nothing, and the score counts the file's value again.
  k.bonusPts.setText("7");
  EXPECT_EQ(app->st.PowerMultiplier, 7);
  k.unload(plat::UnloadMode::CloseBox);
  EXPECT_EQ(lines("QRP_pwr.ini"), (Lines{"1.5"}));
  EXPECT_FLOAT_EQ(app->st.PowerMultiplier, 1.5f);
}

// A single-precision value shows in the fewest digits that read back to it,
// and "Done" writes what the next load reads as the same value, in the
// per-contest, NM and Field Day windows and in the multiplier label.
TEST_F(BonusFormsTest, SingleValuesShowShortAndReadBackAfterDone) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {{"1.1", "1.1"},         {"1.15", "1.15"}, {"0.1", "0.1"},
                        {"0.00001", "1E-05"},   {"1.5", "1.5"},   {"100", "100"},
                        {"2155555555555555554", "2.1555556E+18"}};
  sc().DecimalSeparator = '.';
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const float v = std::stof(c.stored);
    app->st.ContestNumber = "25";
    write("ne_bonus.ini", {c.stored});
    auto& f = app->form<frmBonus3>();
    EXPECT_EQ(f.bonusPts.text(), c.shown);
    EXPECT_EQ(app->st.BonusPoints, v);
    f.cmdDone.click();
    EXPECT_EQ(lines("ne_bonus.ini"), Lines{c.shown});
    app->st.BonusPoints = 0;
    auto& g = app->form<frmBonus3>();
    EXPECT_EQ(g.bonusPts.text(), c.shown);
    EXPECT_EQ(app->st.BonusPoints, v);
    g.unload();

    for (const char* cn : {"72", "178", "235"}) {
      app->st.ContestNumber = cn;
      write(bonusFileOf(cn), {c.stored});
      app->main().lblTMults.setCaption("");
      app->form<frmBonus3>().cmdDone.click();
      EXPECT_EQ(app->main().lblTMults.caption(), c.shown) << cn;
      EXPECT_EQ(app->st.PowerMultiplier, v) << cn;
    }
    // Contest 72 counts the factor of its power class as its multipliers:
    // an entered low (1.5) or QRP (3) factor names the class, any other value
    // leaves the station data's letter (here "Q", QRP: 3).
    app->st.ContestNumber = "72";
    const std::string letter = app->st.StationSetup[kStationPowerLetter];
    app->st.StationSetup[kStationPowerLetter] = "Q";
    sc().GetQTotals();
    EXPECT_EQ(app->main().lblTMults.caption(), v == 1.5f ? "1.5" : "3");
    app->st.StationSetup[kStationPowerLetter] = letter;

    app->st.ContestNumber = "201";
    write("NM_bonus.ini", {c.stored, "300"});
    app->form<frmBonus3>().cmdDone.click();
    EXPECT_EQ(lines("NM_bonus.ini"), (Lines{c.shown, "300"}));
    app->st.PowerMultiplier = 0;
    auto& nm = app->form<frmBonus3>();
    EXPECT_EQ(nm.bonusPts.text(), c.shown);
    EXPECT_EQ(app->st.PowerMultiplier, v);
    nm.unload();

    write("FD_bonus.ini", {c.stored});
    app->form<frmBonus>().cmdDone.click();
    EXPECT_EQ(lines("FD_bonus.ini").at(0), c.shown);
    app->st.PowerMultiplier = 0;
    auto& fd = app->form<frmBonus>();
    EXPECT_EQ(fd.Power.text(), c.shown);
    EXPECT_EQ(app->st.PowerMultiplier, v);
    fd.unload();
  }

  // A number beyond single precision is no value: the box keeps its "0".
  app->st.ContestNumber = "25";
  write("ne_bonus.ini", {"1E+39"});
  auto& big = app->form<frmBonus3>();
  EXPECT_EQ(big.bonusPts.text(), "0");
  EXPECT_EQ(app->st.BonusPoints, 0);
  big.unload();

  // The whole values of the TN and PA files read an exponent as well.
  app->st.ContestNumber = "28";
  write("TN_bonus.ini", {"2E+01", "1E+02", "3E+02"});
  auto& tn = app->form<frmBonus3>();
  EXPECT_EQ(tn.bonusPts.text(), "20");
  EXPECT_EQ(sc().HQBonusPoints, 100);
  EXPECT_EQ(sc().MobileBonus, 300);
  tn.unload();
  write("PA_bonus.ini", {"1E+02", "5E+02", "1", "0"});
  app->form<frmBonus2>();
  EXPECT_EQ(sc().PAEventBonus, 100);
  EXPECT_EQ(sc().PARoverBonus, 500);
}

TEST_F(BonusFormsTest, PerContestHelpShowsTheBonusTopic) {
  app->st.ContestNumber = "30";
  auto& f = app->form<frmBonus3>();
  f.mBonusHelp.click();
  ASSERT_FALSE(fp.system.helps.empty());
  EXPECT_EQ(fp.system.helps.back().key, "Bonus Points");
  EXPECT_EQ(fp.system.helps.back().command, 257);
}

TEST_F(BonusFormsTest, BonusFileThatCannotBeWrittenKeepsTheWindowOpen) {
  auto& f = app->form<frmBonus>();
  auto& g = app->form<frmBonus2>();
  app->st.ContestNumber = "30";
  auto& h = app->form<frmBonus3>();
  for (const char* name : {"FD_bonus.ini", "PA_bonus.ini", "nc_bonus.ini"}) {
    std::filesystem::remove(dir / name);
    std::filesystem::create_directory(dir / name);
  }
  f.Power.setText("5");
  f.cmdDone.click();
  g.PAEvents.setText("200");
  g.cmdDone.click();
  h.bonusPts.setText("4");
  h.cmdDone.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 3u);
  EXPECT_NE(fp.dialogs.boxes[2].text.find("nc_bonus.ini"), std::string::npos);
  EXPECT_TRUE(h.loaded());
  EXPECT_EQ(h.bonusPts.text(), "4");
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
