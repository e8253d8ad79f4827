// Every settings file the logger rewrites whole reads back as it was written
// when some of its values are empty: an empty value keeps its place, and the
// values after it are not shifted. Each row writes its file through the
// program's own writer, puts other values in memory and on the boxes, and
// reads the file back through the program's own reader.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logger/contests/members.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/scoring.h"
#include "logger/shell/options.h"
#include "logger/shell/station.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

class EmptyValuesRoundTrip : public MainWindowTest {
 protected:
  scoring::Scoring& sc() { return app->mod<scoring::Scoring>(); }
  keyers::Keyers& keyer() { return app->mod<keyers::Keyers>(); }
  // A table of the tuner or the amplifier: the band of row 0, a value in the
  // middle and the last value emptied, one value typed; "Done", then opened
  // again over other texts.
  template <class Table>
  void table(void (MainForm::*open)()) {
    (app->main().*open)();
    auto& t = app->form<Table>();
    t.box(0, 0).setText("");
    t.box(0, 1).setText("12");
    t.box(5, 2).setText("");
    t.box(5, 3).setText("7");
    t.box(10, 3).setText("");
    t.Done_Click();
    (app->main().*open)();
    auto& u = app->form<Table>();
    for (auto [i, c] : {std::pair{0, 0}, {0, 1}, {5, 2}, {5, 3}, {10, 3}}) u.box(i, c).setText("stale");
    (app->main().*open)();
    EXPECT_EQ(u.box(0, 0).text(), "");
    EXPECT_EQ(u.box(0, 1).text(), "12");
    EXPECT_EQ(u.box(1, 0).text(), "80");
    EXPECT_EQ(u.box(5, 2).text(), "");
    EXPECT_EQ(u.box(5, 3).text(), "7");
    EXPECT_EQ(u.box(10, 3).text(), "");
  }
};

TEST_F(EmptyValuesRoundTrip, EveryRewrittenSettingsFileReadsBackAsWritten) {
  struct Row {
    const char* file;
    std::function<void()> run;
  };
  const std::vector<Row> rows = {
      {"Tovrik_Control.Ini",
       [&] {
         auto& o = app->st.ControlOptions;
         o[1] = "";
         o[2] = "kept";
         o[13] = "";
         o[44] = "";
         shell::WriteControlIni(*app);
         for (int s : {1, 2, 13, 44}) o[s] = "stale";
         shell::ReadControlIni(*app);
         EXPECT_EQ(o[1], "");
         EXPECT_EQ(o[2], "kept");
         EXPECT_EQ(o[13], "");
         EXPECT_EQ(o[44], "");
       }},
      {"TName.dat",
       [&] {
         auto& s = app->st.StationSetup;
         shell::applyNewStationData(s);
         s[1] = "";
         s[2] = "";
         s[3] = "Main St";
         s[23] = "";
         ASSERT_TRUE(shell::WritePersonalData(*app));
         shell::StationSlots back;
         for (auto& v : back) v = "stale";
         EXPECT_EQ(shell::readStationItems(files::readItems(app->dataFile("TName.dat")), back), 23);
         EXPECT_EQ(back[1], "");
         EXPECT_EQ(back[2], "");
         EXPECT_EQ(back[3], "Main St");
         EXPECT_EQ(back[6], "FN20jk");
         EXPECT_EQ(back[23], "");
       }},
      {"round.kyr",
       [&] {
         auto& k = keyer();
         app->st.KeyerFileName = "round.kyr";
         ASSERT_TRUE(files::writeLinesAtomic(app->dataFile("key_DEFA.ULT"), {"\"round.kyr\""}));
         k.CwMessageF1 = "";
         k.CwMessageF2 = "CQ TEST";
         k.CwMessageF7 = "";
         k.CwSpeed = 28;
         k.SaveKeyerFile();
         k.CwMessageF1 = k.CwMessageF2 = k.CwMessageF7 = "stale";
         k.CwSpeed = 0;
         k.LoadKeyerFile();
         EXPECT_EQ(k.CwMessageF1, "");
         EXPECT_EQ(k.CwMessageF2, "CQ TEST");
         EXPECT_EQ(k.CwMessageF7, "");
         EXPECT_EQ(k.CwSpeed, 28);
       }},
      {"FD_bonus.ini",
       [&] {
         // An empty Emergency Power box is 0 points; the boxes after it keep theirs.
         auto& f = app->form<frmBonus>();
         f.Power.setText("5");
         f.Emerg.setText("");
         f.Location.setValue(1);
         f.Relays.setText("20");
         f.GOTA.setValue(1);
         f.cmdDone.click();
         app->st.PowerMultiplier = 0;
         auto& g = app->form<frmBonus>();
         EXPECT_EQ(g.Power.text(), "5");
         EXPECT_EQ(g.Emerg.text(), "0");
         EXPECT_EQ(g.Location.value(), 1);
         EXPECT_EQ(g.Relays.text(), "20");
         EXPECT_EQ(g.GOTA.value(), 1);
         EXPECT_EQ(g.Media.value(), 0);
         EXPECT_EQ(app->st.PowerMultiplier, 5);
       }},
      {"PA_bonus.ini",
       [&] {
         auto& f = app->form<frmBonus2>();
         f.PAEvents.setText("");
         f.PARover.setText("500");
         f.QRPStation.setValue(1);
         f.cmdDone.click();
         sc().PARoverBonus = 1;
         sc().PAQrpStation = 0;
         auto& g = app->form<frmBonus2>();
         EXPECT_EQ(g.PAEvents.text(), "");
         EXPECT_EQ(g.PARover.text(), "500");
         EXPECT_EQ(g.QRPStation.value(), 1);
         EXPECT_EQ(g.NovTech.value(), 0);
         EXPECT_EQ(sc().PARoverBonus, 500);
         EXPECT_EQ(sc().PAQrpStation, 1);
       }},
      {"TN_bonus.ini",
       [&] {
         // An empty HQ box is 0 points; the mobile bonus after it keeps its value.
         app->st.ContestNumber = "28";
         auto& f = app->form<frmBonus3>();
         f.bonusPts.setText("2");
         f.TCG.setText("");
         f.Mobile.setText("300");
         f.cmdDone.click();
         sc().AddedBonusPoints = sc().HQBonusPoints = sc().MobileBonus = 9;
         auto& g = app->form<frmBonus3>();
         EXPECT_EQ(g.bonusPts.text(), "2");
         EXPECT_EQ(g.TCG.text(), "0");
         EXPECT_EQ(g.Mobile.text(), "300");
         EXPECT_EQ(sc().AddedBonusPoints, 2);
         EXPECT_EQ(sc().HQBonusPoints, 0);
         EXPECT_EQ(sc().MobileBonus, 300);
       }},
      {"NM_bonus.ini",
       [&] {
         app->st.ContestNumber = "201";
         auto& f = app->form<frmBonus3>();
         f.bonusPts.setText("1.5");
         f.Mobile.setText("");
         f.cmdDone.click();
         sc().MobileBonus = 9;
         app->st.PowerMultiplier = 0;
         auto& g = app->form<frmBonus3>();
         EXPECT_EQ(g.bonusPts.text(), "1.5");
         EXPECT_EQ(g.Mobile.text(), "0");
         EXPECT_EQ(sc().MobileBonus, 0);
         EXPECT_FLOAT_EQ(app->st.PowerMultiplier, 1.5f);
       }},
      {"tuner.ini", [&] { table<Tuner>(&MainForm::mTuner_Click); }},
      {"linear.ini", [&] { table<Linear>(&MainForm::mLinear_Click); }},
      {contests::kSKCCFile,
       [&] {
         auto& mem = app->mod<contests::Members>();
         fp.dialogs.inputAnswers.push_back(std::string(""));
         std::string v = "1234";
         mem.AskSKCCNum(v);
         v = "stale";
         mem.ReadSKCCNum(v);
         EXPECT_EQ(v, "");
       }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.file);
    freshLogger();
    fp.dialogs.boxes.clear();
    r.run();
    EXPECT_TRUE(fp.dialogs.boxes.empty()) << (fp.dialogs.boxes.empty() ? "" : fp.dialogs.boxes[0].text);
  }
}

// A bonus file the window wrote with an empty first value, and one of a
// single NUL byte, load without shifting: the Pennsylvania score takes the
// rover bonus and the QRP factor from their own lines.
TEST_F(EmptyValuesRoundTrip, PennsylvaniaFileWithAnEmptyFirstLine) {
  for (const std::string& first : {std::string(), std::string(1, '\0')}) {
    freshLogger();
    ASSERT_TRUE(files::writeTextAtomic(app->dataFile("PA_bonus.ini"), first + "\r\n500\r\n 1\r\n 0\r\n"));
    sc().PAEventBonus = 0;
    auto& f = app->form<frmBonus2>();
    EXPECT_EQ(f.PAEvents.text(), "");
    EXPECT_EQ(sc().PAEventBonus, 0);
    EXPECT_EQ(sc().PARoverBonus, 500);
    EXPECT_EQ(sc().PAQrpStation, 1);
    EXPECT_EQ(sc().PANovTechStation, 0);
  }
}

}  // namespace
}  // namespace tov::testing
