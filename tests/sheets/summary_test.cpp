// The summary sheet: the line model, the band table, the header and score
// lines, the score message and the file's failure rule. The records are
// filled by hand, so the sheet is tested apart from its tallies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/lines.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "logger/shell/utcclock.h"
#include "support/file_text.h"
#include "support/logger_test.h"

namespace tov::testing {
namespace {

using sheets::Lines;
using sheets::Sheets;

std::string render(const std::function<void(Lines&)>& f) {
  writers::StringSink sink;
  writers::Out out(sink, writers::ColumnRule::Plain);
  Lines l(out);
  f(l);
  l.close();
  return sink.text;
}

TEST(SheetLines, Model) {
  struct Case {
    const char* what;
    std::function<void(Lines&)> f;
    std::string want;
  };
  const Case cases[] = {
      {"passed column", [](Lines& l) { l.at(1, "ABCDEFGH").at(5, "X"); }, "ABCDEFGH\r\n    X\r\n"},
      {"zone after 3", [](Lines& l) { l.at(1, "ABC").zone("Z"); }, "ABC           Z\r\n"},
      {"zone after 14", [](Lines& l) { l.at(1, std::string(14, 'a')).zone("Z"); }, std::string(14, 'a') + "Z\r\n"},
      {"zone after 15", [](Lines& l) { l.at(1, std::string(15, 'a')).zone("Z"); },
       std::string(15, 'a') + std::string(13, ' ') + "Z\r\n"},
      {"whole", [](Lines& l) { l.then(sheets::numberText(12L)).then("|"); }, " 12 |\r\n"},
      {"single 12", [](Lines& l) { l.then(sheets::numberText(12.0f)).then("|"); }, " 12 |\r\n"},
      {"one and a half", [](Lines& l) { l.then(sheets::numberText(1.5f)).then("|"); }, " 1.5 |\r\n"},
      {"one half", [](Lines& l) { l.then(sheets::numberText(0.5)).then("|"); }, " .5 |\r\n"},
      {"negative", [](Lines& l) { l.then(sheets::numberText(-7L)).then("|"); }, "-7 |\r\n"},
      {"negative fraction", [](Lines& l) { l.then(sheets::numberText(-0.25)).then("|"); }, "-.25 |\r\n"},
      {"seven digits", [](Lines& l) { l.then(sheets::numberText(1.0 / 3)); }, " .3333333 \r\n"},
      {"open line ended by a blank line", [](Lines& l) { l.at(5, "--").blank(); l.at(1, "x"); }, "    --\r\nx\r\n"},
      {"blank line alone", [](Lines& l) { l.blank(); }, "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(render(c.f), c.want) << c.what;
}

class SummaryTest : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    State& st = app->st;
    st.StationSetup[1] = "K3ZZ";
    st.StationSetup[2] = "Ann Operator";
    st.StationSetup[3] = "1 Main St";
    st.StationSetup[4] = "Town, PA 12345";
    st.StationSetup[15] = "W";
    st.StationSetup[6] = "FN20ab";
    st.StationSetup[7] = "EPA";
    st.StationSetup[10] = "PA";
    st.ContestName = "2026 Test Contest";
    st.LastLogLine = 2;
  }
  Sheets& sheets() { return app->mod<Sheets>(); }
  void addQso(const std::string& call) {
    State& st = app->st;
    st.LogLines[++st.LastLogLine] = std::string(26, ' ') + call;
  }
  std::string sheetText() {
    return slurp(dir / (app->st.StationSetup[1] + ".sum"));
  }
  // Runs the command with a hand-filled record in place of the tallies.
  void run(const std::string& contest, const std::function<void(sheets::SumRecord&)>& fill = {}, bool noEditor = false) {
    app->st.ContestNumber = contest;
    struct Filled : Sheets {
      Filled(App& a, std::function<void(sheets::SumRecord&)> f) : Sheets(a), f_(std::move(f)) {}
      // The record as the test fills it, in place of the tallies.
      bool SummaryTallies() override {
        if (f_) f_(sum);
        const std::string& cn = app.st.ContestNumber;
        return !(cn == "09" || cn == "11" || cn == "19");
      }
      std::function<void(sheets::SumRecord&)> f_;
    };
    app->install<Sheets>(std::make_unique<Filled>(*app, fill)).wSum_Click(noEditor);
  }
  std::string closing() {
    return "\r\n"
           "  I have observed all competition rules as well as all regulations for\r\n"
           "Amateur Radio in my country. My report is correct and true to the best\r\n"
           "of my knowledge. I agree to be bound by the decisions of the contest sponsor.\r\n"
           "\r\n"
           "         Date: " +
           shell::shortDateText(fp.clock.localNow()) +
           "\r\n"
           "\r\n"
           "               Ann Operator\r\n"
           "               1 Main St\r\n"
           "               Town, PA 12345\r\n"
           "               USA\r\n";
  }
  const std::string rule = "    " + std::string(44, '-') + "\r\n";
};

TEST_F(SummaryTest, EmptyLogGoldenSheet) {
  app->st.ContestNumber = "250";
  app->form<WriteMenu>().wSum.Click();
  const std::string want = "    2026 Test Contest                       K3ZZ\r\n"
                           "\r\n" + std::string(35, ' ') + "   QTH = PA\r\n\r\n"
                           "              QSOs          QSO pts.      Mults.\r\n" +
                           rule + rule +
                           "    TOTALS     0             0             0 \r\n"
                           "\r\n"
                           "                         Claimed score =  0 \r\n" +
                           closing();
  EXPECT_EQ(sheetText(), want);
  ASSERT_EQ(fp.system.editors.size(), 2u);
  EXPECT_EQ(fp.system.editors[0].second, "K3ZZ.sum");
  EXPECT_EQ(app->form<WriteMenu>().mousePointer(), plat::Form::Pointer::Default);
}

TEST_F(SummaryTest, BandRowsWideNumbersAndNoRowWithoutQsos) {
  State& st = app->st;
  for (int i = 0; i < 3; ++i) addQso("W1AW");
  st.BandQSOs[3] = 3;
  st.BandMults[3] = 12;
  st.BandMults[4] = 5;  // band 4 has points and mults but no QSOs: no row
  st.ClaimedScore = "40000";
  st.StationSetup[15] = "VE";
  run("05", [](sheets::SumRecord& s) {
    s.SumBandPoints[3] = 40000;
    s.SumBandPoints[4] = 9;
    s.SumQsoPoints = 40000;
    s.SumMults = 12;
  });
  const std::string want = "    2026 Test Contest                       K3ZZ\r\n"
                           "\r\n" + std::string(35, ' ') + "Locator: FN20\r\n\r\n"
                           "    Band      QSOs          QSO pts.      Mults.\r\n" +
                           rule +
                           "    40m        3             40000         12 \r\n" + rule +
                           "    TOTALS     3             40000         12 \r\n"
                           "\r\n"
                           "                         Claimed score =  40000 \r\n";
  EXPECT_EQ(sheetText(), want);  // 05 ends after the score lines
}

TEST_F(SummaryTest, Contest45OwnRows) {
  for (int i = 0; i < 4; ++i) addQso("W1AW");
  run("45", [](sheets::SumRecord& s) {
    s.SumQsoPoints = 2;
    s.SumMults = 2;
    s.SumDxPoints = 4;
    s.SumDxMults = 1;
  });
  const std::string t = sheetText();
  EXPECT_NE(t.find("    50         2             2             2\r\n"
                   "    50 DX      2             4             1 \r\n" +
                   rule + "    Totals     4                           3 \r\n"),
            std::string::npos)
      << t;
}

TEST_F(SummaryTest, EditorRequestAndAllAsianPoints) {
  app->st.BandQSOs[3] = 1;
  addQso("JA1AA");
  run("161", [](sheets::SumRecord& s) { s.SumBandPoints[3] = 3; }, true);
  EXPECT_TRUE(std::filesystem::exists(dir / "K3ZZ.sum"));
  EXPECT_TRUE(fp.system.editors.empty());
  EXPECT_EQ(sheets().AllAsianBandPoints[3], 3);
  run("01", {}, true);
  EXPECT_FALSE(fp.system.editors.empty());
}

TEST_F(SummaryTest, ScoreMessage) {
  for (const char* c : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "A1", "B1", ""}) addQso(c);
  run("257");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "No summary...\r\nScore = 7 Unique callsigns  X  10 QSOs = 70");
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Score = 70");
  EXPECT_FALSE(std::filesystem::exists(dir / "K3ZZ.sum"));
  freshLogger();
  app->st.LastLogLine = 2;
  app->st.ContestNumber = "267";
  app->mod<Sheets>().wSum_Click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_EQ(fp.dialogs.boxes[1].text, "No summary...\r\nScore = 0 Unique callsigns  X  0 QSOs = 0");
}

TEST_F(SummaryTest, TotalsRowOf125ByName) {
  app->st.BonusPoints = 3;
  app->st.ContestName = "2026 FIRECRACKER";
  run("125", [](sheets::SumRecord& s) { s.SumMults = 2; });
  EXPECT_EQ(sheetText().find("TOTALS"), std::string::npos);
  app->st.ContestName = "2026 PSKFEST";
  run("125", [](sheets::SumRecord& s) { s.SumMults = 2; });
  EXPECT_NE(sheetText().find("    TOTALS     0             0             5 \r\n"), std::string::npos);
}

TEST_F(SummaryTest, TitleColumnOfTheCall) {
  struct Case {
    std::string call, name, first;
  };
  const Case cases[] = {
      {"K3ZZ-ABCDEFG", "2026 T", "    2026 T" + std::string(26, ' ') + "K3ZZ-ABCDEFG\r\n"},
      {"K3Z", "2026 T", "    2026 T" + std::string(35, ' ') + "K3Z\r\n"},
      {"K3ZZ", "2026 " + std::string(45, 'X'),
       "    2026 " + std::string(45, 'X') + "\r\n" + std::string(44, ' ') + "K3ZZ\r\n"},
      {"A-VERY-LONG-CALL-OF-FIFTY-CHARACTERS-AND-MORE-XXXXX", "T", "T"},
  };
  for (const Case& c : cases) {
    app->st.StationSetup[1] = c.call;
    app->st.ContestName = c.name;
    run("02");
    const std::string t = sheetText();
    if (c.name == "T")
      EXPECT_NE(t.find("    T\r\n" + c.call + "\r\n"), std::string::npos) << t;
    else
      EXPECT_EQ(t.substr(0, c.first.size()), c.first) << c.call;
  }
  app->st.StationSetup[1] = "";
  run("02");
  EXPECT_TRUE(std::filesystem::exists(dir / ".sum"));
}

TEST_F(SummaryTest, ClaimedScoreLines) {
  app->st.ClaimedScore = "77";
  struct Case {
    std::string contest, has, hasNot;
  };
  const Case cases[] = {
      {"99", "Claimed score was not computed.", "Claimed score = "},
      {"104", "Claimed score was not computed.", "Claimed score = "},
      {"100", "                         Claimed score  =  55 \r\n", "Claimed score = "},
      {"01", "        Claimed score (incl. bonus pts.) =  77 \r\n", "Claimed score = "},
      {"02", "Claimed score =  77 \r\n", "I have observed"},
      {"15", "Claimed score =  77 \r\n", "I have observed"},
  };
  for (const Case& c : cases) {
    run(c.contest, [](sheets::SumRecord& s) { s.SumAltScore = 55; });
    const std::string t = sheetText();
    EXPECT_NE(t.find(c.has), std::string::npos) << c.contest << "\n" << t;
    EXPECT_EQ(t.find(c.hasNot), std::string::npos) << c.contest << "\n" << t;
  }
  app->st.StationSetup[15] = "VE";
  run("01");
  EXPECT_NE(sheetText().find("I have observed"), std::string::npos);
  EXPECT_EQ(sheetText().find("USA"), std::string::npos);
}

TEST_F(SummaryTest, FolderInPlaceOfTheFile) {
  std::filesystem::create_directory(dir / "K3ZZ.sum");
  run("17");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("K3ZZ.sum"), std::string::npos);
  EXPECT_TRUE(fp.system.editors.empty());
  EXPECT_EQ(app->form<WriteMenu>().mousePointer(), plat::Form::Pointer::Default);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "K3ZZ.sum"));
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(SummaryTest, ClubNumbers) {
  State& st = app->st;
  auto qso = [&](const std::string& n1010, const std::string& n070, const std::string& epc) {
    std::string w = std::string(26, ' ') + "W1AW";
    w.resize(85, ' ');
    w.replace(55, n1010.size(), n1010);
    w.replace(65, n070.size(), n070);
    w.replace(75, epc.size(), epc);
    st.LogLines[++st.LastLogLine] = w;
  };
  qso("1234", "12345", "");
  qso("12345", "", "EPC1");
  MainForm& m = app->main();
  struct Case {
    std::string tx, cn62, lyear, want;
  };
  const Case cases[] = {
      {"10x 12345", "070 00000", "0", "       10-10: 12345\r\n"},
      {"10X 00000", "070", "EPC 00000", ""},
      {"4711", "070 987", "epc 55", "       10-10: 4711\r\n         070: 987\r\n         EPC: 55\r\n"},
  };
  for (const Case& c : cases) {
    m.TXExch.setText(c.tx);
    m.CN62.setText(c.cn62);
    m.LYear.setText(c.lyear);
    run("230");
    const std::string want = "    10-10 numbers: 1 \r\n      070 numbers: 1 \r\n      EPC numbers: 0 \r\n"
                             "\r\n    Club member number(s) sent:\r\n" +
                             c.want + "\r\n  I have observed";
    EXPECT_NE(sheetText().find(want), std::string::npos) << c.tx << "\n" << sheetText();
  }
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(SummaryTest, HeaderLines) {
  app->st.StationSetup[12] = "multi-op";
  app->st.StationSetup[13] = "K1AA K1BB";
  app->st.StationSetup[11] = "2A";
  run("01");
  EXPECT_NE(sheetText().find("K3ZZ\r\n    Entry Class = 2A\r\n\r\n    multi-op" + std::string(23, ' ') +
                             "EPA Section\r\n    Operators:\r\n    K1AA K1BB\r\n\r\n"),
            std::string::npos)
      << sheetText();
  app->st.StationSetup[12] = "SINGLE-OP";
  app->st.PowerMultiplier = 2;
  run("104");
  EXPECT_NE(sheetText().find("QTH = PA\r\n\r\n    Equip desc: Station weight = 2 \r\n\r\n\r\n"), std::string::npos)
      << sheetText();
  EXPECT_EQ(app->st.BonusPoints, 2);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(SummaryTest, Contest219DistinctItems) {
  State& st = app->st;
  auto qso = [&](const std::string& grid, const std::string& member) {
    std::string w = std::string(26, ' ') + "ZZ9ZZZ";  // matches no entity
    w.resize(90, ' ');
    w.replace(57, grid.size(), grid);
    w.replace(78, member.size(), member);
    st.LogLines[++st.LastLogLine] = w;
  };
  qso("FN20", "1234");
  qso("FN20", "1234");
  qso("", "0");
  qso("FN21", "");
  st.ClaimedScore = "9";
  run("219", [](sheets::SumRecord& s) { s.SumQsoPoints = 10; });
  const std::string t = sheetText();
  EXPECT_NE(t.find("                           Members:  1 \r\n"
                   "                             Grids:  2 \r\n"
                   "                              DXCC:  0 \r\n"
                   "                     Claimed Score:  1510 \r\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(st.ClaimedScore, "9");  // the exported score stays the shown one
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(SummaryTest, BonusAndNoteLines) {
  struct Case {
    std::string contest;
    float pm;
    bool hasLine;
  };
  for (const Case& c : {Case{"191", 1, false}, Case{"191", 1.5f, true}, Case{"260", 1, true}}) {
    app->st.PowerMultiplier = c.pm;
    run(c.contest);
    const bool has = sheetText().find("                 Straight Key mult:") != std::string::npos;
    EXPECT_EQ(has, c.hasLine) << c.contest << " " << c.pm;
  }
  run("136", [](sheets::SumRecord& s) { s.SumAddedMults = 40000; });
  EXPECT_NE(sheetText().find("\r\n    Note: 40000 Oblast mults were added to DXCC mults.\r\n"), std::string::npos);
  run("45", [](sheets::SumRecord& s) { s.SumAddedMults = 3; });
  EXPECT_EQ(sheetText().find("Note:"), std::string::npos);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(SummaryTest, StationLines) {
  State& st = app->st;
  MainForm& m = app->main();
  st.StationSetup[12] = "SO";
  st.StationSetup[8] = "WAKE";
  st.StationSetup[18] = "5";
  const std::string pad = "    SO" + std::string(30, ' ');  // up to column 37
  struct Case {
    std::string contest;
    std::function<void()> set;
    std::string want;  // the line after the title's blank line
  };
  const Case cases[] = {
      {"30", [&] { st.StationSetup[10] = "NC"; }, pad + "QTH = WAKE\r\n"},
      {"30", [] {}, pad + "QTH = PA\r\n"},
      {"30", [&] { st.StationSetup[15] = "VE"; st.StationSetup[7] = "ON"; }, pad + "QTH = ON\r\n"},
      {"02", [&] { st.StationSetup[15] = "VE"; }, "    SO" + std::string(29, ' ') + "DXCC = VE\r\n"},
      {"02", [] {}, "    SO" + std::string(29, ' ') + "EPA Section\r\n"},
      {"145", [&] { m.TXExch.setText("AGB:1234"); },
       pad + "QTH = PA\r\n" + std::string(19, ' ') + "AGB:1234\r\n"},
      {"131", [&] { m.TXExch.setText("NA123"); }, pad + "QTH = NA-123\r\n"},
      {"131", [&] { m.TXExch.setText("NA-123"); }, pad + "QTH = NA-123\r\n"},
      {"133", [&] { m.TXExch.setText("EU-005"); }, "    SO" + std::string(25, ' ') + "Island # = EU-005\r\n"},
      {"144", [&] { m.CN62.setVisible(true); m.CN62.setText("WAY"); m.TXExch.setText("MI"); },
       pad + "QTH = WAY-MI\r\n"},
      {"158", [&] { st.StationSetup[10] = "MO"; m.TXExch.setText("STL"); },
       "    SO" + std::string(28, ' ') + "QTH Sent = STL\r\n"},
      {"127", [&] { m.NameBox.setText("ANN"); }, pad + "QTH = PA\r\n" + std::string(17, ' ') + "Name sent = ANN\r\n"},
      {"157", [&] { st.StationSetup[15] = "JA"; }, "    SO" + std::string(28, ' ') + "Prefecture: EPA\r\n"},
      {"15", [] {}, "    SO" + std::string(29, ' ') + "Zone: 5\r\n"},
      {"187", [] {}, "    Single-Op" + std::string(27, ' ') + "QTH = PA\r\n"},
      {"62", [&] { st.StationSetup[15] = "DL"; st.LogLines[++st.LastLogLine] = std::string(44, ' ') + "QTH123"; },
       "    SO" + std::string(29, ' ') + "   QTH = QTH123\r\n"},
  };
  for (const Case& c : cases) {
    st.StationSetup[15] = "W";
    st.StationSetup[10] = "PA";
    st.StationSetup[7] = "EPA";
    st.LastLogLine = 2;
    m.TXExch.setText("");
    c.set();
    run(c.contest);
    const std::string t = sheetText();
    const std::size_t at = t.find("K3ZZ\r\n\r\n");
    ASSERT_NE(at, std::string::npos) << c.contest;
    EXPECT_EQ(t.substr(at + 8, c.want.size()), c.want) << c.contest << "\n" << t;
  }
}

TEST_F(SummaryTest, FieldDayBlock) {
  app->st.PowerMultiplier = 2;
  run("109", [](sheets::SumRecord& s) {
    s.fd.gotaPts = 1;
    s.fd.emer = 2;
    s.fd.orig = 3;
    s.fd.W1Mess = 4;
    s.fd.relay = 5;
    s.fd.nat = 6;
    s.fd.Sat = 7;
    s.fd.med = 8;
    s.fd.loca = 9;
    s.fd.Disp = 10;
    s.fd.EducationActiv = 11;
    s.fd.VisitPts = 12;
  });
  const std::string want = "               USA\r\n"
                           "\r\n"
                           "  Multiplier and Bonus Points\r\n"
                           "\r\n"
                           "    Power level Multiplier:  2 \r\n"
                           "    GOTA Station (400 QSOs):  1 \r\n"
                           "    100% Emergency Power:  2 \r\n"
                           "    Message Origination to SM/SEC:  3 \r\n"
                           "    Received W1AW Bulletin:  4 \r\n"
                           "    Message Handling:  5 \r\n"
                           "    Alternate Power:  6 \r\n"
                           "    Satellite QSO:  7 \r\n"
                           "    Media Publicity:  8 \r\n"
                           "    Location in public place:  9 \r\n"
                           "    Public Information Table:  10 \r\n"
                           "    Educational Activity:  11 \r\n"
                           "    Site Visitation:  12 \r\n"
                           "\r\n"
                           "  Proof attached\r\n";
  const std::string t = sheetText();
  ASSERT_GE(t.size(), want.size());
  EXPECT_EQ(t.substr(t.size() - want.size()), want) << t;
}

}  // namespace
}  // namespace tov::testing
