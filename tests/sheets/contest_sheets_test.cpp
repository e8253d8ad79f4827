// The contests' own sheets: the CQ-WE score by mode and its sheet, the Great
// Lakes party summary.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "support/logger_test.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

class ContestSheetsTest : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    State& st = app->st;
    st.StationSetup[1] = "K8ZZ";
    st.LastLogLine = 2;
    st.ContestName = "2026 CQ-WE";
  }
  void qso(const std::map<int, std::string>& at) {
    std::string l;
    for (const auto& [col, t] : at) {
      if (l.size() < static_cast<std::size_t>(col - 1)) l.resize(static_cast<std::size_t>(col - 1), ' ');
      l.replace(static_cast<std::size_t>(col - 1), t.size(), t);
    }
    app->st.LogLines[static_cast<std::size_t>(++app->st.LastLogLine)] = l;
  }
  void cqwe(const std::string& mode, const std::string& code, const std::string& points) {
    qso({{1, "20m"}, {7, mode}, {58, code}, {62, points}});
  }
  void companies(const std::string& text) { std::ofstream(dir / "CQ-WE-Bell-Mults.dat") << text; }
  std::string sheet() {
    return slurp(dir / "K8ZZ.sum");
  }
  int cqweCall(int x) {
    app->st.ContestNumber = "239";
    app->form<WriteMenu>().CN_CQWE(x);
    return std::stoi(app->st.ClaimedScore);
  }
};

TEST_F(ContestSheetsTest, CqWeScoreByMode) {
  companies("AA Company A\r\nBB Company B\r\nZZ Retirees\r\n");
  cqwe("CW", "AA", " 2");
  cqwe("PH", "AA", " 1");
  cqwe("PH", "BB", " 1");
  cqwe("CW", "CC", " 2");  // not listed
  cqwe("RY", "AA", " 2");  // no mode of the contest
  cqwe("DIG", "BB", " 3");
  cqwe("CW", "ZZ", " 2");
  app->main().TXExch.setText("AA 12");
  EXPECT_EQ(cqweCall(1), 4 * 2 + 2 * 2 + 3 * 1);
  EXPECT_EQ(app->main().lblScore.caption(), "15");
  EXPECT_EQ(app->main().lblTMults.caption(), "5");
  EXPECT_FALSE(std::filesystem::exists(dir / "K8ZZ.sum"));
  app->main().TXExch.setText("ZZ 01");
  EXPECT_EQ(cqweCall(1), 2 * 1 + 2 * 2 + 3 * 1);

  cqweCall(0);
  const std::string want =
      " 2026 CQ-WE              K8ZZ\r\n"
      "\r\n"
      " Mode   Qs  QPts  Mults   multPoints\r\n"
      " -----------------------------------\r\n"
      " CW      1   2     1       2 \r\n"
      " PH      2   2     2       4 \r\n"
      " DIG     1   3     1       3 \r\n"
      " -----------------------------------\r\n"
      " Totals  4         4       9 \r\n"
      "\r\n"
      "       Total score = 9\r\n";
  EXPECT_EQ(sheet(), want);
  EXPECT_EQ(fp.system.editors.size(), 2u);
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(ContestSheetsTest, CqWeWithoutTheListAndWideRows) {
  for (int i = 0; i < 120; ++i) cqwe("CW", "AA", " 2");
  EXPECT_EQ(cqweCall(1), 0);
  EXPECT_TRUE(fp.dialogs.boxes.empty());  // the compute-only form says nothing
  cqweCall(0);
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(sheet().find("\r\n       Total score = \r\n"), std::string::npos);
  companies("AA\r\n");
  cqweCall(0);
  EXPECT_NE(sheet().find(" CW      120 \r\n             240   1       240 \r\n"), std::string::npos) << sheet();
  EXPECT_NE(sheet().find("Total score = 240\r\n"), std::string::npos);
  for (int i = 0; i < 500; ++i) cqwe("CW", "AA", " 2");
  cqweCall(0);
  EXPECT_NE(sheet().find("Total score = 1,240\r\n"), std::string::npos) << sheet();
}

TEST_F(ContestSheetsTest, GreatLakesSheet) {
  State& st = app->st;
  st.ContestNumber = "144";
  st.LogLines[1] = "2026 GLQP";
  st.StationSetup[2] = "Ann Op, Some Club";
  st.StationSetup[3] = "1 Main St";
  st.StationSetup[4] = "Lansing, MI";
  st.StationSetup[10] = "MI";
  st.StationSetup[17] = "B";
  st.BonusPoints = 500;
  MainForm& m = app->main();
  m.CN62.setVisible(true);
  m.CN62.setText("INGH");
  for (int i = 0; i < 10; ++i)
    qso({{1, "20m"}, {7, i < 6 ? "CW" : i < 9 ? "PH" : "RY"}, {65, i < 4 ? "M" : " "}, {73, "2"}});
  app->form<WriteMenu>().mglqp.Click();
  EXPECT_EQ(st.ClaimedScore, "580");
  const std::string want =
      "         2026 Great Lakes QSO Party Summary Sheet\r\n"
      "         ----------------------------------------\r\n"
      "\r\n\r\n"
      "Name: Ann Op                      Call Sign: K8ZZ\r\n"
      "Qth Address: 1 Main St  County-State: INGH-MI\r\n"
      "Qth Address: Lansing, MI\r\n"
      "Entry Class: B\r\n"
      "E-Mail Address:\r\n"
      "\r\n\r\n"
      "ENTRY CLASSES\r\n"
      "-------------\r\n"
      "Class A: Over 100 Watts\r\n"
      "Class B: Between 5 and 100 Watts\r\n"
      "Class C: QRP - 5 Watts or less\r\n"
      "Class D: Club and Multi Op Submissions\r\n"
      "Class E: CW only\r\n"
      "Class F: Mobile\r\n"
      "Class G: PSK 31 or RTTY\r\n"
      "\r\n\r\n"
      "                    Contest Totals\r\n"
      "                    --------------\r\n"
      "Number of PHONE contacts = 3 \r\n"
      "Number of CW contacts = 6 \r\n"
      "Number of PSK 31/RTTY contacts = 0 \r\n"
      "Total regular QSO Points = 20 \r\n"
      "\r\n\r\n"
      "            Total Multiplier Points and Score\r\n"
      "            ---------------------------------\r\n"
      "Total multiplier points:  4 \r\n"
      "(Total QSO Points) 20 X  4  (Total Multiplier Points)\r\n"
      " = Grand Total of  580  points including 500 bonus points.\r\n";
  EXPECT_EQ(slurp(dir / "K8ZZ.sum"), want);
  EXPECT_EQ(fp.system.editors.size(), 2u);

  // An empty log, another bonus, class D and no comma in the name.
  st.LastLogLine = 2;
  st.BonusPoints = 100;
  st.StationSetup[2] = "Ann Op";
  st.StationSetup[17] = "D";
  m.CN62.setVisible(false);
  app->form<WriteMenu>().mglqp.Click();
  const std::string t = slurp(dir / "K8ZZ.sum");
  EXPECT_NE(t.find("Name: " + std::string(28, ' ') + "Call Sign"), std::string::npos) << t;
  EXPECT_NE(t.find("Club Name or Multi Ops:\r\nQth Address: 1 Main St  State/Prov: MI\r\n"), std::string::npos);
  EXPECT_NE(t.find("Entry Class: D   Power Level: 0.0 Watts\r\n"), std::string::npos);
  EXPECT_NE(t.find("Grand Total of  100  points including 500 bonus points."), std::string::npos);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(ContestSheetsTest, PennsylvaniaSheet) {
  State& st = app->st;
  st.StationSetup[7] = "EPA";
  st.StationSetup[8] = "CEN";
  std::ofstream(dir / "all_coun.dat") << "PA -\r\nADA Adams\r\nCEN Centre\r\n Ohio\r\nXYZ Other\r\n";
  for (int i = 0; i < 3; ++i) qso({{1, "20m"}, {7, "PH"}, {73, "1"}});
  qso({{1, "80m"}, {7, "CW"}, {65, "M"}, {73, "2"}});
  qso({{1, "20m"}, {7, "CW"}, {65, "M"}, {73, "0"}});  // a zero-point QSO: in no count
  qso({{1, "20m"}, {7, "RTY"}, {73, "2"}, {80, "DX"}});
  st.QSOCount = 5;
  app->mod<PABonus>().EPAWorked = 1;
  app->mod<PABonus>().WPAWorked = 1;
  auto& sc = app->mod<scoring::Scoring>();
  sc.PAQrpStation = 1;
  sc.PARoverBonus = 20000;
  sc.PAEventBonus = 30000;
  st.ContestNumber = "06";
  app->form<WriteMenu>().wSum.Click();
  const std::string t = slurp(dir / "K8ZZ.sum");
  for (const std::string& want : {
           std::string("CALL: K8ZZ         ARRL SECTION: EPA      COUNTY: Centre           TIME ZONE________\r\n"),
           std::string("           QSOs               Points      Multipliers (incl. EPA & WPA)\r\n"
                       "CW          1         x 2  =   2            Counties: ________\r\n"
                       "RTY         1         x 2  =   2             Sections: ________\r\n"
                       "PSK         0         x 2  =   0 \r\n"
                       "SSB & FM    3         x 1  =   3             DX(1 only):  1\r\n"
                       "\r\n"
                       "Total QSOs  5    Total Points =  7    X   Total Mults:  3\r\n"),
           std::string("Equals Total RAW Score   21 \r\nBONUS MULTIPLIERS:\r\n"
                       "   [QRP enter 2,  otherwise enter 1]     2 \r\n"),
           std::string("(Raw score x Bonus Multipliers) =   42 \r\n"),
           std::string("FINAL SCORE = Total score plus Bonus Points = 50,042\r\n"),
       })
    EXPECT_NE(t.find(want), std::string::npos) << want << "\n" << t;
  EXPECT_EQ(fp.system.editors.size(), 2u);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

class Cabrillo3Test : public ContestSheetsTest {
 protected:
  std::string write(const std::string& contest) {
    app->st.ContestNumber = contest;
    app->form<WriteMenu>().mWriteCab.Click();
    return slurp(dir / (app->st.StationSetup[1] + ".log"));
  }
  void SetUp() override {
    ContestSheetsTest::SetUp();
    State& st = app->st;
    st.LogLines[1] = "2024 WQF";
    st.StationSetup[1] = "K8ZZ-QRP";
    st.StationSetup[2] = "Ann Op";
    st.StationSetup[3] = "1 Main St";
    st.StationSetup[4] = "Lansing, MI";
    st.StationSetup[5] = "Club";
    st.StationSetup[7] = "MI";
    st.StationSetup[15] = "W";
    st.StationSetup[17] = "Q";
    st.StationSetup[22] = "DDMMYY";
    app->main().lblScore.setCaption("1,234");
  }
};

TEST_F(Cabrillo3Test, Contest188) {
  MainForm& m = app->main();
  m.TXExch.setText("RUQRP-LONG");
  m.GSquare.setText("123");
  qso({{1, "17m"}, {7, "PSK"}, {11, "05/03/24"}, {21, "1234"}, {27, "DL1ABC"}, {45, "599"}, {52, "579"},
       {58, "QRP"}, {76, "55"}});
  const std::string t = write("188");
  const std::string want =
      "START-OF-LOG: 3.0\r\n"
      "CREATED-BY: Tovrik v8.0\r\n"
      "LOCATION: MI\r\n"
      "CONTEST: WQF\r\n"
      "CALLSIGN: K8ZZ/QRP\r\n"
      "CATEGORY-POWER: QRP\r\n"
      "CLAIMED-SCORE: 1234\r\n"
      "OPERATORS: K8ZZ/QRP\r\n"
      "CLUB: Club\r\n"
      "NAME: Ann Op\r\n"
      "ADDRESS: 1 Main St\r\n"
      "ADDRESS: Lansing, MI\r\n"
      "ADDRESS: USA\r\n"
      "SOAPBOX: \r\n"
      "QSO: 18068 RY 2024-03-05 1234 K8ZZ/QRP     599 RUQRP-LONG 123 DL1ABC      579 55      QRP\r\n"
      "END-OF-LOG:\r\n";
  EXPECT_EQ(t, want);
  EXPECT_TRUE(cabrilloProblems(t).empty()) << cabrilloProblems(t)[0];
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Reminder to check your log...");
  EXPECT_NE(fp.dialogs.boxes[0].text.find("CONTEST: WQF\r\nLOCATION: MI\r\nCATEGORY-POWER: QRP\r\n\r\nIf anything"),
            std::string::npos);
  EXPECT_EQ(fp.system.editors.size(), 2u);
}

TEST_F(Cabrillo3Test, Contest230And133) {
  MainForm& m = app->main();
  m.TXExch.setText("10x 00000");
  m.CN62.setText("070 00000");
  m.LYear.setText("epc 00000");
  app->main().lblScore.setCaption("0");
  app->st.StationSetup[15] = "DL";
  app->st.StationSetup[22] = "MMDDYY";
  qso({{1, "20m"}, {7, "PSK"}, {11, "03/05/24"}, {21, "1234"}, {27, "W1AW         599 12345 NY"}});
  std::string t = write("230");
  EXPECT_NE(t.find("LOCATION: DX\r\n"), std::string::npos);
  EXPECT_NE(t.find("CLAIMED-SCORE: 0\r\n"), std::string::npos);
  EXPECT_NE(t.find("X-MEMBER-NUMBERS-SENT: 10-10:   070:   EPC:\r\nNAME"), std::string::npos) << t;
  // PSK is the format's digital code.
  // The own call and the sent part (the own name, QTH and member numbers)
  // come before the worked call and the received part.
  const std::string sent = "Name       Combo1 10x:      070:      EPC:";
  EXPECT_NE(t.find(at({{1, "QSO: 14000 DG 2024-03-05 1234 K8ZZ/QRP"}, {45, sent}, {92, "W1AW"}, {105, "599 12345"}}) +
                   "\r\n"),
            std::string::npos)
      << t;
  CabrilloException ex;
  ex.sponsorTags = {};
  EXPECT_TRUE(cabrilloProblems(t, ex).empty()) << cabrilloProblems(t, ex)[0];

  app->st.StationSetup[15] = "KH6";
  t = write("133");
  EXPECT_NE(t.find("LOCATION: MI\r\nCONTEST: WVE-QSO\r\nCALLSIGN: K8ZZ/QRP\r\nX-CATEGORY: A\r\n"), std::string::npos) << t;

  // A phone QSO reads PH in all three; 230's call of twelve characters is
  // kept apart from the exchange that follows it in the log line.
  app->st.LastLogLine = 2;
  qso({{1, "20m"}, {7, "SSB"}, {11, "03/05/24"}, {21, "1234"}, {27, "VE3ABC/W1XYZ599 12345 NY"}});
  qso({{1, "20m"}, {7, "PH"}, {11, "03/05/24"}, {21, "1235"}, {27, "W1AW         599 12345 NY"}});
  for (const char* cn : {"133", "188", "230"}) {
    t = write(cn);
    const auto qsos = qsoLinesOf(t);
    ASSERT_EQ(qsos.size(), 2u) << cn;
    for (const std::string& l : qsos) EXPECT_EQ(l.substr(11, 3), "PH ") << cn << " " << l;
    EXPECT_TRUE(cabrilloProblems(t, ex).empty()) << cn << " " << cabrilloProblems(t, ex)[0];
  }
  EXPECT_EQ(qsoLinesOf(t)[0],
            at({{1, "QSO: 14000 PH 2024-03-05 1234 K8ZZ/QRP"}, {45, sent}, {92, "VE3ABC/W1XYZ"}, {105, "599 12345"}}));

  std::filesystem::create_directory(dir / "K8ZZ-QRP.log~");
  std::filesystem::remove(dir / "K8ZZ-QRP.log");
  std::filesystem::create_directory(dir / "K8ZZ-QRP.log");
  const std::size_t editors = fp.system.editors.size();
  write("133");
  EXPECT_EQ(fp.system.editors.size(), editors);
  EXPECT_NE(fp.dialogs.boxes.back().text.find("Error occurred, file write not completed!"), std::string::npos);
}

}  // namespace
}  // namespace tov::testing
