// The layouts of the newly chosen contests 01-48.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/scoring/bonus_forms.h"
#include "platform/files.h"

namespace tov::testing {
namespace {

using namespace tov::contests;

class Setups01to48Test : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    auto& s = app->st.StationSetup;
    s[6] = "FN31pr";
    s[9] = "8";
    s[11] = "2A";
    s[16] = "1936";
    s[18] = "5";
  }
  void choose(const std::string& name, bool bare = false) {
    app->st.ContestName = bare ? name : "2026 " + name;
    driver().ContNum(2026);
  }
};

TEST_F(Setups01to48Test, EveryListNamesKnownControlsAndProcedures) {
  const Registry& r = Registry::standard();
  for (int n = 1; n <= 48; ++n) {
    std::string id = (n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_NE(r.newList(id), nullptr) << id;
  }
  std::vector<std::string> problems;
  for (const std::string& p : r.validate(*app))
    if (p.rfind("new ", 0) == 0 && p.size() > 6 && p[6] == ':' && p.substr(4, 2) <= "48") problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

struct Row {
  const char* name;
  const char* number;
  std::vector<std::pair<const char*, const char*>> want;
};

TEST_F(Setups01to48Test, EachContestLaysOutItsEntryLine) {
  const std::vector<Row> rows = {
      {"ARRL Field Day", "01", {{"Label11.Caption", "Class/RST"}, {"Xchange.Caption", "Sec/QTH"},
                                 {"TXExch.Text", "CT"}, {"Report.Text", "2A"}, {"cmdBonus.Visible", "True"},
                                 {"pfdSum.Enabled", "False"}, {"fdView.Visible", "True"}}},
      {"ARRL 10-Meter Contest", "02", {{"Band.Text", "10m"}, {"Xchange.Caption", "St/Sc/DX"},
                                        {"DXLabel.Caption", "DX sn"}, {"TXExch.Text", "CT"},
                                        {"TXExch.Visible", "True"}}},
      {"ARRL 160-Meter Contest", "03", {{"Band.Text", "160m"}, {"Xchange.Caption", "Sec/DXCC"},
                                         {"Xchange.Left", "5760"}, {"RXSer.Width", "855"}, {"TXExch.Text", "CT"},
                                         {"DXBox.Visible", "True"}}},
      {"ARRL November Sweepstakes", "04", {{"SerialNum.Text", "1A"}, {"NextSerial.Caption", "1A"},
                                            {"SSCall.Text", " W1AW"}, {"LYear.Text", "1936"},
                                            {"Label11.Caption", "SerPrec"}, {"Xchange.Caption", "CkSec"},
                                            {"Report.Visible", "False"}}},
      {"CQ World-Wide VHF Contest", "05", {{"Band.Text", "144"}, {"Mode.Text", "PH"}, {"TXExch.Text", "FN31"},
                                            {"StatesWorked.Caption", "144 Grids"}, {"mAccess.Visible", "False"}}},
      {"Pennsylvania QSO Party", "06", {{"Xchange.Caption", "County"}, {"TXExch.Text", "CT"},
                                         {"TXExch.Left", "6180"}, {"Label11.Caption", "Serial #"},
                                         {"PAQPSw.Visible", "True"}, {"mStates.Caption", "Section/RAC mults"}}},
      {"ARRL 10-GHz+ Cumulative Contest", "07", {{"Band.Text", "10368"}, {"Mode.Text", "CW"},
                                                  {"TXExch.Text", "FN31pr"}, {"Label11.Caption", "Dist. kM"},
                                                  {"Xchange.Caption", "6-digit"}, {"SerialNum.Visible", "False"}}},
      {"ARRL International EME Competition", "08", {{"Band.Text", "432"}, {"TXExch.Text", "S2"},
                                                     {"Xchange.Caption", "Multi."},
                                                     {"StatesWorked.Caption", "432 Mults"}}},
      {"ARRL RTTY Roundup", "10", {{"Mode.Text", "RTY"}, {"Xchange.Caption", "St/Pr/DX"},
                                    {"TXExch.Visible", "True"}, {"DXLabel.Caption", "DX sn"}}},
      {"ARRL Straight Key Nite", "11", {{"Points.Visible", "False"}, {"Points.Text", "1"},
                                         {"Xchange.Caption", "St/Pr/DX"}}},
      {"ARRL International DX Contest", "12", {{"Xchange.Caption", "DX Mult"}, {"DXLabel.Caption", "Power"},
                                                {"TXExch.Text", "CT"}, {"States2Work.Caption", "Unique"}}},
      {"IARU HF World Championship", "13", {{"Xchange.Caption", "ITU Zone"}, {"TXExch.Text", "8"},
                                             {"CountWorked.Caption", "Zones"}}},
      {"CQ World-Wide WPX Contest", "14", {{"Xchange.Caption", "Serial #"}, {"TXExch.Visible", "False"},
                                            {"Mode.Text", "CW"}}},
      {"CQ World-Wide WPX RTTY Contest", "14", {{"Mode.Text", "RTY"}, {"mStates.Visible", "False"}}},
      {"CQ World-Wide DX Contest", "15", {{"Xchange.Caption", "Zone"}, {"TXExch.Text", "5"},
                                           {"DXLabel.Caption", "DXCC"}}},
      {"CQ WW 160-Meter DX Contest", "16", {{"Band.Text", "160m"}, {"Xchange.Caption", "St/Pr/DX"}}},
      {"North American QSO Party", "17", {{"NameBox.Text", "HIRAM"}, {"Label11.Caption", "Name"},
                                           {"TXExch.Text", "CT"}, {"GridMap.Caption", "RAC only"}}},
      {"Delaware QSO Party", "18", {{"Xchange.Caption", "QTH"}, {"cmdBonus.Visible", "True"}}},
      {"WW Locator DX Contest", "20", {{"StatesWorked.Caption", "40m Loc`s"}, {"Xchange.Caption", "Grid"},
                                        {"TXExch.Text", "FN31"}, {"Label17.Caption", "Dist (kM)"}}},
      {"Ohio Winter QSO Party", "21", {{"Xchange.Caption", "County"}, {"TXExch.Text", "CT"},
                                        {"Label11.Caption", "Report"}}},
      {"California QSO Party", "22", {{"Label11.Caption", "Serial#"}, {"Report.Visible", "False"},
                                       {"Label4.Left", "4440"}}},
      {"SP DX Contest", "24", {{"Xchange.Caption", "Province"}, {"TXExch.Visible", "False"},
                                {"PACoun.Caption", "Provinces"}}},
      {"Texas QSO Party", "26", {{"cmdBonus.Visible", "True"}}},
      {"North Carolina QSO Party", "30", {{"SerialNum.Text", ""}, {"Label4.Caption", "TX Exchange"}}},
      {"RAC Canada Winter Contest", "31", {{"Xchange.Caption", "QTH/Ser#"}, {"TXExch.Visible", "False"}}},
      {"Wisconsin QSO Party", "33", {{"Label4.Left", "4400"}, {"DXBox.Visible", "True"}, {"DXBox.Value", "0"}}},
      {"Minnesota QSO Party", "37", {{"NameBox.Text", "HIRAM"}, {"Label11.Caption", "Name"},
                                      {"Label4.Left", "3360"}}},
      {"Virginia QSO Party", "38", {{"Label11.Caption", "Serial#"}, {"cmdBonus.Visible", "True"}}},
      {"ARI International DX Contest", "39", {{"Xchange.Caption", "RX Exch"}, {"DXLabel.Caption", "Serial"},
                                               {"PACoun.Caption", "Provinces"}}},
      {"YO DX HF Contest", "40", {{"Xchange.Caption", "Serial#"}, {"TXExch.Visible", "False"}}},
      {"Helvetia Contest", "41", {{"Xchange.Caption", "SN/Canton"}, {"Xchange.Left", "5760"},
                                   {"PACoun.Caption", "Cantons"}}},
      {"LZ DX Contest", "43", {{"TXExch.Text", "8"}, {"PACoun.Caption", "Districts"},
                                {"Xchange.Caption", "Zone/Dist"}}},
      {"EA-DX Contest", "44", {{"NextSerial.Caption", "1"}, {"Xchange.Caption", "SN/Prov"}}},
      {"Weak Signal Activity Weekend", "46", {{"Band.Text", "144"}, {"Mode.Text", "PH"},
                                               {"RXSer.Enabled", "False"}, {"TXExch.Text", "FN31"}}},
      {"PACC Contest", "47", {{"Xchange.Caption", "Prov"}, {"TXExch.Visible", "False"},
                               {"NextSerial.Visible", "True"}}},
      {"Louisiana QSO Party", "48", {{"PACoun.Caption", "Parishes"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    choose(row.name);
    EXPECT_EQ(app->st.ContestNumber, row.number);
    for (const auto& [what, value] : row.want) EXPECT_EQ(prop(what), value) << what;
  }
  // The two contests chosen by their bare names.
  choose("Tovrik Logging", true);
  EXPECT_EQ(app->st.ContestNumber, "09");
  EXPECT_EQ(prop("Xchange.Caption"), "State/DX");
  EXPECT_EQ(prop("mViewList.Caption"), "State List");
  EXPECT_EQ(prop("TXExch.Width"), "860");
  choose("County Hunting", true);
  EXPECT_EQ(app->st.ContestNumber, "19");
  EXPECT_EQ(prop("TXExch.Visible"), "True");  // hidden on the way, shown at the end
  EXPECT_EQ(prop("TXExch.Text"), "HARTF");
  EXPECT_EQ(prop("Count2Work.Caption"), "US Co`s");
  EXPECT_EQ(prop("DXLabel.Left"), "5870");
}

TEST_F(Setups01to48Test, AnotherYearMatchesNoBlock) {
  app->st.ContestName = "2025 ARRL Field Day";
  driver().ContNum(2026);
  EXPECT_NE(app->st.ContestNumber, "01");
}

TEST_F(Setups01to48Test, OwnStationBranches) {
  struct Case {
    const char* name;
    int slot;
    const char* value;
    std::vector<std::pair<const char*, const char*>> want;
  };
  const std::vector<Case> cases = {
      {"ARRL 10-Meter Contest", 15, "KH6", {{"TXExch.Text", "CT"}, {"TXExch.Visible", "True"}}},
      {"ARRL 10-Meter Contest", 15, "K", {{"TXExch.Visible", "False"}, {"UseSN.Value", "1"}}},
      {"ARRL 160-Meter Contest", 15, "DL", {{"TXExch.Text", ""}, {"Xchange.Caption", "Sections"}}},
      {"ARRL International DX Contest", 15, "DL", {{"TXExch.Text", "KW"}, {"Xchange.Caption", "St/Prov"},
                                                    {"DXser.Visible", "False"}}},
      {"Pennsylvania QSO Party", 10, "PA", {{"TXExch.Text", "HARTF"}, {"Xchange.Caption", "Co/Sec"}}},
      {"Ohio Winter QSO Party", 10, "OH", {{"TXExch.Text", "HARTF"}, {"Xchange.Caption", "Exch."},
                                            {"DefReport.Visible", "False"}}},
      {"SP DX Contest", 15, "SP", {{"TXExch.Text", "CT"}, {"DXLabel.Caption", "Mult."},
                                    {"PACoun.Caption", "DXCC"}}},
      {"RAC Canada Winter Contest", 15, "VE", {{"TXExch.Visible", "True"}, {"TXExch.Text", "CT"}}},
      {"Wisconsin QSO Party", 10, "WI", {{"TXExch.Text", "HARTF"}, {"Xchange.Caption", "Exch."}}},
      {"Minnesota QSO Party", 10, "MN", {{"TXExch.Text", "HARTF"}}},
      {"Helvetia Contest", 15, "HB", {{"SerialNum.Text", "1CT"}, {"NextSerial.Caption", "1CT"},
                                       {"Xchange.Caption", "Serial#"}, {"cmdBonus.Visible", "True"}}},
      {"LZ DX Contest", 15, "LZ", {{"TXExch.Text", "CT"}, {"CountWorked.Caption", "Zones"}}},
      {"EA-DX Contest", 15, "EA", {{"SerialNum.Text", "1CT"}, {"NextSerial.Caption", "1CT"}}},
      {"PACC Contest", 15, "PA!", {{"Xchange.Caption", "SN/Prov"}, {"DXLabel.Caption", "DX Pre"}}},
      {"PACC Contest", 15, "pa", {{"Xchange.Caption", "Prov"}}},
      {"Louisiana QSO Party", 10, "LA", {{"Xchange.Caption", "Par/SPC"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.value);
    std::string before = app->st.StationSetup[c.slot];
    app->st.StationSetup[c.slot] = c.value;
    choose(c.name);
    for (const auto& [what, value] : c.want) EXPECT_EQ(prop(what), value) << what;
    app->st.StationSetup[c.slot] = before;
  }
}

TEST_F(Setups01to48Test, SentNameOfTheNameContests) {
  struct Case {
    const char* field;
    const char* in17;
    const char* in37;
  };
  const std::vector<Case> cases = {
      {"Hiram Maxim", "HIRAM", "HIRAM"},
      {"Name, CALL", "NAME,", "NAME,"},
      {"Al", "Al", "Al"},
      {"Bartholomewxx Smith", "BARTHOLOME", "BARTHOLOME"},  // 13 letters: cut in both
      {"Bartholomewx Smith", "BARTHOLOME", "BARTHOLOMEWX"},    // 12 letters: kept in 37
      {"Maximilianusxxx", "Maximilian", "Maximilian"},         // no blank: cut as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    app->st.StationSetup[2] = c.field;
    choose("North American QSO Party");
    EXPECT_EQ(m->NameBox.text(), c.in17);
    choose("Minnesota QSO Party");
    EXPECT_EQ(m->NameBox.text(), c.in37);
  }
}

TEST_F(Setups01to48Test, SixClubLayoutForEachOfItsKeys) {
  for (const char* key : {"Major Six Club 6-Meter Contest", "Six Club 6-Meter Winter Contest",
                          "Six Club 6-Meter Sprint"}) {
    SCOPED_TRACE(key);
    choose(key);
    EXPECT_EQ(app->st.ContestNumber, "45");
    EXPECT_EQ(m->Band.text(), "50");
    EXPECT_EQ(m->Mode.text(), "PH");
    EXPECT_EQ(m->Label11.caption(), "Six Club #");
    EXPECT_EQ(m->TXExch.text(), "FN31");
    EXPECT_EQ(m->TXExch.left(), 5040);
    EXPECT_FALSE(m->mAccess.visible());
  }
}

TEST_F(Setups01to48Test, FieldDayReadsThePowerMultiplier) {
  // Missing file: created, and the multiplier floored at 1.
  app->st.PowerMultiplier = 0;
  choose("ARRL Field Day");
  EXPECT_TRUE(std::filesystem::exists(app->dataFile("FD_bonus.ini")));
  EXPECT_EQ(app->st.PowerMultiplier, 1);
  EXPECT_EQ(m->lblTMults.caption(), "0");  // as it stood before the load
  // A file with values: the first one is the multiplier.
  app->form<frmBonus>().unload();
  files::writeLinesAtomic(dir / "fd_bonus.ini", {"5,0,1,1"});
  std::filesystem::remove(dir / "FD_bonus.ini");
  app->st.PowerMultiplier = 2;
  choose("ARRL Field Day");
  EXPECT_EQ(app->st.PowerMultiplier, 5);
  // The multiplier of the session before is cleared before the load.
  EXPECT_EQ(m->lblTMults.caption(), "0");
}

TEST_F(Setups01to48Test, PennsylvaniaDeletesItsBonusFile) {
  for (bool existed : {true, false}) {
    if (existed) files::writeLinesAtomic(dir / "PA_bonus.ini", {"1,2"});
    app->mod<PABonus>().EPAWorked = 4;
    choose("Pennsylvania QSO Party");
    EXPECT_FALSE(std::filesystem::exists(dir / "PA_bonus.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir / "pa_bonus.ini"));
    EXPECT_EQ(app->mod<PABonus>().EPAWorked, 0);
  }
}

TEST_F(Setups01to48Test, PartiesWithABonusFileCreateIt) {
  choose("North Carolina QSO Party");
  EXPECT_TRUE(std::filesystem::exists(dir / "nc_bonus.ini"));
  app->form<frmBonus3>().unload();
  choose("Connecticut QSO Party");
  EXPECT_TRUE(std::filesystem::exists(dir / "ct_bonus.ini"));
}

}  // namespace
}  // namespace tov::testing
