// The plain ASCII log, the STF log and the All Asian e-log, on fake services:
// golden files from the fixture log, then the edge cases of each writer.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "logger/sheets/sheets.h"
#include "logger/writers/writers.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"
#include "support/file_text.h"
#include "support/qso_line.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// A QSO line of the usual columns: band, mode, date, time, call, sent serial
// (40), sent report (45), received report (52), received exchange (58),
// multiplier mark (65), points (73), second exchange (76).
std::string q(const std::string& band, const std::string& mode, const std::string& call, const std::string& sent = "",
              const std::string& rcvd = "", const std::string& mark = "", const std::string& pts = "",
              const std::string& ex76 = "", const std::string& date = "12-05-26") {
  return qso({{1, band}, {7, mode}, {11, date}, {21, "1200"}, {27, call}, {40, sent}, {45, "599"}, {52, "599"},
              {58, rcvd}, {65, mark}, {73, pts}, {76, ex76}});
}

// The summary writer's band totals for the All Asian writer, and the slot
// the writer hands it.
class StandInSheets : public sheets::Sheets {
 public:
  using Sheets::Sheets;
  bool SummaryTallies() override {
    slotDuringRun = app.st.WorkFields[16];
    ++runs;
    for (int b = 1; b <= 10; ++b) {
      app.st.BandQSOs[b] = b;
      app.st.BandMults[b] = 10 * b;
      AllAsianBandPoints[b] = 100 * b;
    }
    app.st.ClaimedScore = score;
    return false;  // no summary file
  }
  std::string slotDuringRun = "unset";
  std::string score = "54321";
  int runs = 0;
};

class PlainLogsTest : public MainWindowTest {
 public:
  void SetUp() override {
    LoggerTest::SetUp();
    fs::copy_file(kWritersDir / "fixtures" / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    m = &app->main();
    fp.dialogs.boxes.clear();
    std::vector<std::string> lines;
    ASSERT_TRUE(files::readLines(kWritersDir / "fixtures" / "fixture.log", lines));
    setLog(lines);
    fp.system.editors.clear();
    st().ClaimedScore = "1234";
    fp.clock.local = {2026, 12, 5, 14, 30, 0, 0};
    auto& s = st().StationSetup;
    s[1] = "DL1XYZ";
    s[2] = "Anna Test";
    s[3] = "Hauptstr 1";
    s[4] = "12345 Berlin";
    s[5] = "";
    s[6] = "JO62QM";
    s[7] = "BE";
    s[12] = "SINGLE-OP";
    s[15] = "DL";
    s[17] = "A";
    s[22] = "MMDDYY";
    st().ControlOptions[38] = "1234";
    sheetsStandIn = &app->install<sheets::Sheets>(std::make_unique<StandInSheets>(*app));
  }
  State& st() { return app->st; }
  MainForm& main() { return *m; }
  plat::fake::FakePlatform& fake() { return fp; }
  void setLog(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) st().LogLines[i + 1] = lines[i];
    st().LastLogLine = static_cast<int>(lines.size());
    st().ContestName = st().LogLines[1];
  }
  // Keeps the title and line 2; the QSO lines are `qsos`.
  void setQsos(const std::vector<std::string>& qsos) {
    std::vector<std::string> l{st().LogLines[1], st().LogLines[2]};
    l.insert(l.end(), qsos.begin(), qsos.end());
    setLog(l);
  }
  void contest(const std::string& cn, const std::string& mode = "CW", const std::string& tx = "") {
    st().ContestNumber = cn;
    st().LogLines[2] = secondLogLine(st().StationSetup[1], cn);
    m->Mode.setText(mode);
    m->TXExch.setText(tx);
    m->wASCII.setCaption("Write ASCII Log [ " + st().StationSetup[1] + ".log ]");
  }
  // Runs the command and gives the lines of `file`.
  std::vector<std::string> run(const std::string& file) {
    m->wASCII_Click();
    return crlfLines(slurp(dir / file));
  }
  bool has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
  int boxesTitled(const std::string& title) {
    int n = 0;
    for (const auto& b : fp.dialogs.boxes) n += b.title == title;
    return n;
  }
  StandInSheets& standIn() { return static_cast<StandInSheets&>(*sheetsStandIn); }
  sheets::Sheets* sheetsStandIn = nullptr;
};

TEST_F(PlainLogsTest, GoldenFiles) {
  struct Case {
    const char* what;
    void (*setup)(PlainLogsTest&);
    const char* file;
    const char* golden;
  };
  const Case cases[] = {
      {"01",
       [](PlainLogsTest& t) {
         t.contest("01");
         t.fake().dialogs.msgAnswers.push_back(plat::mb::No);
       },
       "DL1XYZ.log", "ascii_01.log"},
      {"20", [](PlainLogsTest& t) { t.contest("20"); }, "DL1XYZ.log", "ascii_20.log"},
      {"41", [](PlainLogsTest& t) { t.contest("41"); }, "DL1XYZ.log", "ascii_41.log"},
      {"114 from ON",
       [](PlainLogsTest& t) {
         t.st().StationSetup[15] = "ON";
         t.contest("114");
       },
       "DL1XYZ.log", "ascii_114_on.log"},
      {"114 from DL", [](PlainLogsTest& t) { t.contest("114"); }, "DL1XYZ.log", "ascii_114.log"},
      {"145", [](PlainLogsTest& t) { t.contest("145", "CW", "AGB:123"); }, "DL1XYZ.log", "ascii_145.log"},
      {"148", [](PlainLogsTest& t) { t.contest("148"); }, "DL1XYZ.log", "ascii_148.log"},
      {"187", [](PlainLogsTest& t) { t.contest("187"); }, "DL1XYZ.log", "ascii_187.log"},
      {"188",
       [](PlainLogsTest& t) {
         t.contest("188", "CW", "DL");
         t.main().GSquare.setText("QRP");
       },
       "DL1XYZ.log", "ascii_188.log"},
      {"191", [](PlainLogsTest& t) { t.contest("191"); }, "DL1XYZ.log", "ascii_191.log"},
      {"233",
       [](PlainLogsTest& t) {
         t.contest("233", "B31", "DL");
         t.main().NameBox.setText("ANNA");
         t.setQsos({q("20m", "B31", "W1AW", "", "", "MULT", "1", "w"), q("20m", "B31", "K1AW", "", "", "mult", "1", "W"),
                    q("20m", "Q63", "VE3AW", "", "", "mult", "1", "VE"), q("40m", "B31", "DL1AB", "", "", "", "1")});
       },
       "DL1XYZ.txt", "ascii_233.txt"},
      {"265", [](PlainLogsTest& t) { t.contest("265"); }, "DL1XYZ.log", "ascii_265.log"},
      {"132 STF",
       [](PlainLogsTest& t) {
         t.contest("132", "CW");
         t.main().Label15.setCaption("10");
         t.main().lblTMults.setCaption("7");
         // A time typed by hand: the header gives the clock's 1430, when the file is written.
         t.main().UTCTime.setText("1238");
       },
       "DL1XYZ.stf", "stf_132.stf"},
      {"200 STF",
       [](PlainLogsTest& t) {
         t.contest("200", "PH");
         t.st().StationSetup[5] = "DARC";
         t.main().Label15.setCaption("10");
         t.main().lblTMults.setCaption("2");
         t.main().UTCTime.setText("1238");
       },
       "DL1XYZ.stf", "stf_200.stf"},
      {"161 All Asian", [](PlainLogsTest& t) { t.contest("161", "CW", "045"); }, "DL1XYZ.all", "aa_161.all"},
  };
  for (const Case& c : cases) {
    freshLogger();
    c.setup(*this);
    m->wASCII_Click();
    const std::string got = slurp(dir / c.file);
    EXPECT_EQ(got, slurp(kWritersDir / "golden" / c.golden)) << c.what;
    ASSERT_FALSE(fp.system.editors.empty()) << c.what;
    // The file is opened in the editor (the WAE log's STF file before its
    // Cabrillo log).
    EXPECT_TRUE(std::any_of(fp.system.editors.begin(), fp.system.editors.end(),
                            [&](const auto& e) { return e.second == c.file; }))
        << c.what;
    EXPECT_FALSE(fs::exists(dir / ("~" + std::string(c.file) + ".part"))) << c.what;
  }
}

// ---- the plain ASCII log ----------------------------------------------------------

TEST_F(PlainLogsTest, AsciiEmptyLogs) {
  setQsos({});
  contest("01");
  fp.dialogs.msgAnswers.push_back(plat::mb::No);
  EXPECT_EQ(run("DL1XYZ.log"), std::vector<std::string>{st().LogLines[1]});

  st().StationSetup[17] = "Q";
  contest("20");
  const auto l = run("DL1XYZ.log");
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[2], "    SINGLE-OP                                Locator: JO62");
  EXPECT_EQ(l.size(), 7u);  // header, rulers and the empty lines only

  contest("233", "B31", "DL");
  const auto p = run("DL1XYZ.txt");
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const std::string& s) { return s.find("mults:") != s.npos; }));
  EXPECT_TRUE(has(p, " Claimed score:  0 X 0 =  1234 "));
}

TEST_F(PlainLogsTest, AsciiBandGroupsOf187) {
  setQsos({q("15m", "CW", "K1AA", "12"), q("20m", "CW", "K2AA", "1234"), q("160m", "CW", "K3AA", "12  "),
           q("40m", "CW", "K4AA", ""), q("20m", "CW", "K5AA", " 7"), q("10m", "CW", "K6AA", "1")});
  contest("187");
  const auto l = run("DL1XYZ.log");
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], st().LogLines[1]);
  EXPECT_EQ(l[1], "12-15-2026       DL1XYZ   worked-------tx#--tx-----rx----rx#----mult--pts--rxSuff");
  std::vector<std::string> calls;
  for (std::size_t i = 2; i < l.size(); ++i) calls.push_back(l[i].empty() ? "" : l[i].substr(26, 4));
  EXPECT_EQ(calls, (std::vector<std::string>{"K3AA", "", "K4AA", "", "K2AA", "K5AA", ""}))
      << "160, 40 and 20 m, each followed by an empty line";
  auto serial = [&](const std::string& call) {
    for (const auto& s : l)
      if (s.find(call) != s.npos) return s.substr(39, 4);
    return std::string("none");
  };
  EXPECT_EQ(serial("K3AA"), "012 ");
  EXPECT_EQ(serial("K2AA"), "1234");
  EXPECT_EQ(serial("K4AA"), "    ");
  EXPECT_EQ(serial("K5AA"), "007 ");
  EXPECT_EQ(serial("K1AA"), "none");
}

TEST_F(PlainLogsTest, AsciiSerialRewrites) {
  struct Case {
    const char* contest;
    std::string line;
    std::string want;
  };
  const std::string base = q("20m", "CW", "K1AA", "7", "12", "", "", "5");
  auto with = [&](std::initializer_list<std::pair<int, std::string>> f) {
    std::string l = base;
    for (const auto& [col, text] : f) l.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return l;
  };
  const Case cases[] = {
      {"31", base, with({{40, "0007"}})},
      {"87", base, with({{40, "0007"}, {58, "0012"}})},
      {"41", base, with({{40, "0007"}, {76, "0005"}})},
      {"131", base, with({{40, "007"}, {58, "012"}})},
      {"145", base, with({{40, "007"}, {76, "005"}})},
      {"07", base, base},
  };
  for (const Case& c : cases) {
    setQsos({c.line});
    contest(c.contest);
    const auto l = run("DL1XYZ.log");
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), c.want) << c.contest;
  }
}

TEST_F(PlainLogsTest, AsciiLinesOf191) {
  setQsos({qso({{1, "160m"}, {21, "1200"}, {27, "K1AA"}, {58, "CT"}, {65, "CT"}, {73, "2"}, {76, "100"}}),
           qso({{1, "20M"}, {21, "1201"}, {27, "K2AA"}, {73, "1"}})});
  for (const char* call : {"DL1XYZ", "DL1XYZ-ABCDEFG"}) {
    st().StationSetup[1] = call;
    contest("191");
    const auto l = run(std::string(call) + ".log");
    ASSERT_EQ(l.size(), 3u) << call;
    EXPECT_EQ(l[0], "Call         Band  Time  Station      SPC   Num/Pwr New_mult  Pts");
    const std::string own = std::string(call).size() < 13 ? std::string(call) + std::string(13 - std::string(call).size(), ' ')
                                                            : std::string(call);
    EXPECT_EQ(l[1], own + "160   1200  K1AA         CT    100     CT        2 ") << call;
    EXPECT_EQ(l[2], own + "20    1201  K2AA" + std::string(23, ' ') + "-         1 ") << call;
  }
}

TEST_F(PlainLogsTest, AsciiRulerOf265) {
  // The date and the call already reach past column 20: the 070 number
  // starts a new line.
  contest("265");
  const auto l = run("DL1XYZ.log");
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[1], "12-15-2026       DL1XYZ");
  EXPECT_EQ(l[2], std::string(20, ' ') + "1234     ---------tx----rxname-------rx----#mult---pt-070#--dxcc");
}

// ---- the STF log ------------------------------------------------------------------

TEST_F(PlainLogsTest, StfContestTextAndCategory) {
  struct Case {
    const char* contest;
    const char* mode;
    std::vector<std::string> modes;
    const char* category;
    const char* power;
    const char* wantContest;
    const char* wantCategory;
  };
  const Case cases[] = {
      {"132", "CW", {"CW", "SSB"}, "SINGLE-OP", "A", "WAG-Mixed", "Single operator, mixed, low power"},
      {"200", "CW", {"CW", "SSB"}, "SINGLE-OP", "A", "WAE-CW", "Single operator, mixed, low power"},
      {"132", "PH", {"PH"}, "SINGLE-OP", "A", "WAG-SSB", "Single operator, mixed, low power"},
      {"132", "CW", {"CW"}, "SINGLE-OP", "A", "WAG-CW", "Single operator, CW, low power"},
      {"132", "CW", {"CW"}, "mUlTi-OP", "A", "WAG-CW", "Multi operator"},
      {"200", "PH", {"PH"}, "SINGLE-OP", "Q", "WAE-SSB", "Single operator, mixed, QRP"},
      {"200", "CW", {"CW"}, "SINGLE-OP", "B", "WAE-CW", "Single operator, CW, high power"},
      {"200", "CW", {"SSB", "CW"}, "SINGLE-OP", "B", "WAE-CW", "Single operator, mixed, high power"},
      {"200", "CW", {"CW"}, "SINGLE-OP", "X", "WAE-CW", "-"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> qsos;
    for (const auto& md : c.modes) qsos.push_back(q("20m", md, "K1AA", "1", "1"));
    setQsos(qsos);
    st().StationSetup[12] = c.category;
    st().StationSetup[17] = c.power;
    contest(c.contest, c.mode);
    const auto l = run("DL1XYZ.stf");
    EXPECT_TRUE(has(l, std::string("Contest      ") + c.wantContest)) << c.wantContest;
    EXPECT_TRUE(has(l, std::string("Category     ") + c.wantCategory)) << c.wantCategory;
  }
}

TEST_F(PlainLogsTest, StfScoreCallBandsAndDates) {
  st().StationSetup[1] = "DL1XYZ_P";
  st().StationSetup[22] = "DDMMYY";
  setQsos({q("30m", "CW", "K1AA", "1234", "", "", "", "5", "05-12-26"), q("80m", "PH", "K2AA", "7", "", "", "", "5",
                                                                       "05-12-26")});
  m->lblTMults.setCaption("0");
  contest("132");
  auto l = run("DL1XYZ_P.stf");
  EXPECT_TRUE(has(l, "ClaimedPts   -"));
  EXPECT_TRUE(has(l, "MyCall       DL1XYZ/P"));
  EXPECT_TRUE(has(l, "# LogFile {dl1xyz_p}, Tovrik " + st().VersionText));
  EXPECT_TRUE(has(l, "20261205 1200 30m CW  K1AA           599  1234 599 5"));
  EXPECT_TRUE(has(l, "20261205 1200  80 SSB K2AA           599  007 599  5"));

  st().StationSetup[22] = "MMDDYY";
  setQsos({q("30m", "CW", "K1AA", "1234", "", "", "", "5")});
  st().ClaimedScore = "0";
  m->lblTMults.setCaption("7");
  contest("132");
  l = run("DL1XYZ_P.stf");
  EXPECT_TRUE(has(l, "20261205 1200 30m CW  K1AA           599  1234 599 5"));
  EXPECT_TRUE(has(l, "ClaimedPts   0"));
  EXPECT_TRUE(has(l, "ClaimedScore 0"));

  st().ClaimedScore = "1000";
  m->lblTMults.setCaption("3");
  l = run("DL1XYZ_P.stf");
  EXPECT_TRUE(has(l, "ClaimedPts   333.333333333333"));
}

TEST_F(PlainLogsTest, StfReminder) {
  contest("200", "CW");
  m->wASCII_Click();
  // The STF file's reminder, then the Cabrillo log's, each for its header.
  ASSERT_EQ(boxesTitled(" Reminder to check your log..."), 2);
  const auto stfBox = std::find_if(fp.dialogs.boxes.begin(), fp.dialogs.boxes.end(),
                                   [](const auto& x) { return x.title == " Reminder to check your log..."; });
  const auto& b = *stfBox;
  EXPECT_EQ(b.icon(), plat::mb::Exclamation);
  EXPECT_EQ(b.buttons(), plat::mb::OKOnly);
  EXPECT_EQ(b.text,
            "This is a reminder to check your STF\r\n"
            "file before submitting it - Header, Category, etc.\r\n"
            "\r\n"
            "Tovrik will write this partial header information:\r\n"
            "Contest    WAE-CW\r\n"
            "Category  Single operator, mixed, low power\r\n"
            "\r\n"
            "If anything isn`t correct, you must change it.\r\n"
            "Also - verify that the file is in the correct format per\r\n"
            "the current rules. Use Google to find the contest\r\n"
            "sponsor`s web page and check the current rules.\r\n"
            "\r\n"
            "Hint: Copy NOTEPAD to your logging folder to\r\n"
            "have the file opened for viewing automatically.");
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);
}

// ---- the All Asian e-log ------------------------------------------------------------

TEST_F(PlainLogsTest, AllAsianSlotHintAndEmptyLog) {
  setQsos({});
  standIn().score = "0";
  for (int b = 0; b < 26; ++b) st().BandQSOs[b] = st().BandMults[b] = 0;
  st().WorkFields[16] = "x";
  contest("161", "PH", "045");
  // A stand-in that leaves every total at zero.
  class ZeroSheets : public StandInSheets {
   public:
    using StandInSheets::StandInSheets;
    bool SummaryTallies() override {
      slotDuringRun = app.st.WorkFields[16];
      app.st.ClaimedScore = "0";
      return false;
    }
  };
  auto& zero = app->install<sheets::Sheets>(std::make_unique<ZeroSheets>(*app));
  const auto l = run("DL1XYZ.all");
  EXPECT_EQ(static_cast<ZeroSheets&>(zero).slotDuringRun, "1");
  EXPECT_EQ(st().WorkFields[16], "");
  for (const char* band : {"160", "80", "40", "20", "15", "10", "TOTAL"})
    EXPECT_TRUE(has(l, std::string("<SCORE BAND=") + band + ">0,0,0</SCORE>")) << band;
  EXPECT_TRUE(has(l, "<TOTALSCORE>0</TOTALSCORE>"));
  EXPECT_TRUE(has(l, "<COMMENTS>All number sent were 59045</COMMENTS>"));
  EXPECT_TRUE(has(l, "<DATE>5, Dec, 2026</DATE>"));
  EXPECT_TRUE(has(l, "   Totals This Page:    0 " + std::string(29, ' ') + " 0 " + std::string(8, ' ') + " 0 "));
  EXPECT_TRUE(has(l, "  Cumulative Totals:    0 " + std::string(29, ' ') + " 0 " + std::string(8, ' ') + " 0 "));
  ASSERT_EQ(boxesTitled(" AA E-log..."), 1);
  EXPECT_EQ(fp.dialogs.boxes.back().text,
            "Edit file header as necessary before submission.\r\n\r\n"
            "Associate the .ALL file with NotePad if it does\r\nnot open automatically after writing it.");
}

TEST_F(PlainLogsTest, AllAsianLogSheetLines) {
  std::vector<std::string> qsos;
  for (int i = 0; i < 1000; ++i) qsos.push_back(q("20m", "CW", "JA1AA", "", "", "", "99"));
  qsos.push_back(q("40m", "CW", "JA1ABCDEFGHI", "", "", "", "10", "45"));
  qsos.push_back(q("12m", "CW", "JA2AA", "", "JA2", "", "1", "", "13-05-26"));
  qsos.push_back(q("20m", "CW", "JA3AA", "", "JA3", "*", "3"));
  qsos.push_back(q("20m", "CW", "JA4AA", "", "JA4", " *", "3"));
  setQsos(qsos);
  st().StationSetup[1] = "DL-W1XYZ";
  contest("161", "CW", "045");
  const auto l = run("DL-W1XYZ.all");
  EXPECT_TRUE(has(l, "<CALLSIGN>DL/W1XYZ</CALLSIGN>"));
  EXPECT_TRUE(has(l, "<OPCALLSIGN>DL-W1XYZ</OPCALLSIGN>"));
  EXPECT_TRUE(has(l, "            CALLSIGN: DL/W1XYZ        MODE: CW         Band: All "));
  EXPECT_TRUE(has(l, "<COMMENTS>All number sent were 599045</COMMENTS>"));
  EXPECT_TRUE(has(l, "   05-Dec-26   1200     1000 14000 JA1AA       599                 99"));
  EXPECT_TRUE(has(l, "   05-Dec-26   1200     1001 7000  JA1ABCDEFGHI 599 45             10"));
  EXPECT_TRUE(has(l, "   05-13-26    1200     1002 12m   JA2AA       599                 1"));
  EXPECT_TRUE(has(l, "   05-Dec-26   1200     1003 14000 JA3AA       599      JA3        3"));
  EXPECT_TRUE(has(l, "   05-Dec-26   1200     1004 14000 JA4AA       599                 3"));
  // One line per QSO; 99,017 points and two multipliers.
  int qsoLines = 0;
  for (const auto& s : l) qsoLines += s.rfind("   05-", 0) == 0;
  EXPECT_EQ(qsoLines, 1004);
  EXPECT_TRUE(has(l, "   Totals This Page:    1004 " + std::string(26, ' ') + " 2 " + std::string(8, ' ') + " 99017 "));
}

// ---- failures ---------------------------------------------------------------------------

// A file that fails at its fifth write.
bool failsAtTheFifthWrite(std::string_view, int write) { return write == 5; }

TEST_F(PlainLogsTest, FailuresKeepTheOlderFile) {
  const std::string older = "older file\r\n";
  const std::pair<const char*, const char*> writers[] = {
      {"07", "DL1XYZ.log"}, {"132", "DL1XYZ.stf"}, {"161", "DL1XYZ.all"}};
  for (auto [cn, file] : writers)
    for (int kind = 0; kind < 2; ++kind) {
      freshLogger();
      contest(cn);
      FailingWriters* failing = nullptr;
      if (kind == 0) {
        fs::create_directory(dir / file);
        std::ofstream(dir / file / "x").close();
      } else {
        std::ofstream(dir / file, std::ios::binary) << older;
        failing = &static_cast<FailingWriters&>(app->install<writers::Writers>(std::make_unique<FailingWriters>(*app, failsAtTheFifthWrite)));
      }
      m->wASCII_Click();
      int said = 0;
      for (const auto& b : fp.dialogs.boxes)
        if (b.text.rfind("Error occurred, file write not completed!", 0) == 0) {
          ++said;
          EXPECT_NE(b.text.find(file), std::string::npos);
        }
      EXPECT_EQ(said, 1) << cn << " " << kind;
      EXPECT_TRUE(fp.system.editors.empty()) << cn;
      EXPECT_FALSE(fs::exists(dir / ("~" + std::string(file) + ".part"))) << cn;
      EXPECT_EQ(boxesTitled(" AA E-log..."), 0) << cn;
      EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default) << cn;
      if (kind == 0) {
        EXPECT_TRUE(fs::is_directory(dir / file));
      } else {
        EXPECT_EQ(slurp(dir / file), older) << cn;
      }
      if (failing && std::string(cn) == "132") {
        EXPECT_EQ(failing->pointerAtOpen, plat::Form::Pointer::Hourglass);
      }
    }
}

}  // namespace
}  // namespace tov::testing
