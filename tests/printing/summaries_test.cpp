// The QSO summary by band and mode and the CW set-up page, on the recording
// printer and the main window's list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/printing/printing.h"
#include "shell/mainform_fixture.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

using Page = std::vector<std::string>;

// Band from column 1, mode from column 7, call from column 27. The helpers below lengthen this
// line and put their own fields further right.
std::string line(const std::string& band, const std::string& mode) {
  std::string l = band;
  l.resize(6, ' ');
  l += mode;
  l.resize(26, ' ');
  return l + "K1AA";
}

// The tests give the contest number together with the log, since the number decides which summary
// a command makes, or whether it makes one at all. Output is read from the main window's list, the
// recording printer or files in the test directory.
class SummaryPrintTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    st().ContestName = "2026 Field Day";
  }
  State& st() { return app->st; }
  void log(const std::string& cn, const std::vector<std::string>& qsos) {
    st().ContestNumber = cn;
    st().LogLines[1] = "title";
    st().LogLines[2] = "header";
    for (std::size_t i = 0; i < qsos.size(); ++i) st().LogLines[3 + i] = qsos[i];
    st().LastLogLine = 2 + static_cast<int>(qsos.size());
  }
  std::vector<std::string> fieldDayLog() {
    std::vector<std::string> q;
    for (int i = 0; i < 12; ++i) q.push_back(line("40m", "CW"));
    for (int i = 0; i < 5; ++i) q.push_back(line("40m", "PH"));
    for (int i = 0; i < 3; ++i) q.push_back(line("20m", "DIG"));
    // RTY is not one of the three columns of the Field Day table. It adds to the total alone,
    // which is why 20m shows 3 DIG QSOs but a total of 4.
    q.push_back(line("20m", "RTY"));
    q.push_back(line("20M", "CW"));  // another letter case counts nowhere
    return q;
  }
  Page printed() {
    EXPECT_FALSE(fp.printer.documents.empty());
    // A failed EXPECT does not end the test, so the empty page keeps `back()` from being called on
    // an empty list.
    return fp.printer.documents.empty() ? Page{} : fp.printer.documents.back()[0];
  }
};

// The same command gives two tables: contest 01 has the modes CW, PH and DIG, while 06 has RTTY
// and PSK columns in place of DIG and a longer rule, 60 dashes for 48.
TEST_F(SummaryPrintTest, ShownInTheList) {
  log("01", fieldDayLog());
  m->fdSum_Click();
  const plat::ListBox& l = m->List1;
  EXPECT_TRUE(l.visible());
  EXPECT_EQ(l.left(), 1440);
  EXPECT_EQ(l.top(), 480);
  EXPECT_EQ(l.width(), 7572);
  EXPECT_EQ(l.height(), 1760);
  // Bands without a QSO have no row, and 40m stands before 20m.
  EXPECT_EQ(l.items(), (std::vector<std::string>{
                           " QSO Summary for 2026 Field Day", "", " Band  CW QSOs    PH QSOs    DIG QSOs    Total Qs",
                           " " + std::string(48, '-'), " 40m     12         5          0            17",
                           " 20m     0          0          3            4", "", "     Click to close..."}));
  EXPECT_EQ(m->mousePointer(), plat::Form::Pointer::Default);

  // One QSO in each of three modes, so a mode counted in the wrong column would show at once.
  log("06", {line("40m", "RTY"), line("40m", "PSK"), line("40m", "CW")});
  m->fdSum_Click();
  EXPECT_EQ(l.list(2), " Band  CW QSOs    PH QSOs    RTTY Qs     PSK Qs     Total Qs");
  EXPECT_EQ(l.list(3), " " + std::string(60, '-'));
  EXPECT_EQ(l.list(4), " 40m     1          0          1          1            3");
}

TEST_F(SummaryPrintTest, Printed) {
  log("109", fieldDayLog());
  m->pfdSum_Click();
  // The printed table has a margin of four blanks where the list has one, and it ends without the
  // closing hint.
  EXPECT_EQ(printed(), (Page{"    QSO Summary for 2026 Field Day", "", "    Band  CW QSOs    PH QSOs    DIG QSOs    Total Qs",
                             "    " + std::string(48, '-'), "    40m     12         5          0            17",
                             "    20m     0          0          3            4"}));
  // For 06 the print command gives the title and an empty line, without the table that the list
  // shows.
  log("06", fieldDayLog());
  m->pfdSum_Click();
  EXPECT_EQ(printed(), (Page{"    QSO Summary for 2026 Field Day", ""}));
}

// The page lists each message with the way it is sent, then the keyer settings. The messages cover
// the cases: "[sn]" in F1 gives the serial number wording, F5 has the repeat setting, and a
// message of blanks leaves out both its lines, as F4 and F6 do. The empty F3 still has its two
// lines.
TEST_F(SummaryPrintTest, CwSetupPage) {
  auto& k = app->mod<keyers::Keyers>();
  CWSetup& setup = app->form<CWSetup>();
  st().KeyerFileName = "key_TEST.dat";
  k.CwMessageF1 = "TU [sn]";
  k.CwMessageF2 = "CQ TEST";
  k.CwMessageF3 = "";
  k.CwMessageF4 = "   ";
  k.CwMessageF5 = "CQ CQ";
  k.CwMessageF6 = " ";
  k.CwMessageF7 = "";
  k.RepeatDelaySeconds = 3;
  k.CwPttOn = 1;
  k.CwSpeed = 28;
  // A weight below one is printed without its leading zero, as ".95".
  k.CwWeight = 0.95f;
  st().KeyingPort = 2;
  st().ControlOptions[18] = "40";
  setup.Repeat.setValue(1);
  setup.Check3D1.setValue(1);
  m->mMorse_Click();
  EXPECT_EQ(printed(), (Page{"    CW Setup for file: key_TEST.dat", "", "    <F1> message: TU [sn]",
                             "    <F1> message sent with incrementing serial #.", "    <F2> message: CQ TEST",
                             "    <F2> message sent normally.", "    <F3> message:", "    <F3> message sent normally.",
                             "    <F5> message: CQ CQ", "    <F5> is repeated after a RX pause for 3 sec.", "",
                             "    The transceiver`s PTT line is controlled.", "    Speed: 28 wpm",
                             "    Real Com Port:  2", "    Weight: .95", "    Burst speed: 40wpm"}));

  struct Case {
    int port;
    const char* want;
  };
  st().ControlOptions[19] = "3";
  st().ControlOptions[43] = "4";
  // The keying port chooses the line about the interface. For 5 and 7 the number shown comes from
  // the option slots 19 and 43 set above, so "3" and "4" differ on purpose from the port value
  // itself.
  const Case ports[] = {{5, "    Other interface Com Port: 3"}, {6, "    LPT Port: 1"},
                        {7, "    K1EL WinKeyer on Com Port: 4"}, {8, "    Weight: .95"}};
  // With the repeat box off but a delay still set, F5 says that it is sent without repeating. F7
  // now has text, so its beacon line appears with the keydown time.
  setup.Repeat.setValue(0);
  k.CwMessageF7 = "VVV";
  k.BeaconIdSeconds = 5;
  for (const Case& c : ports) {
    st().KeyingPort = c.port;
    m->mMorse_Click();
    const Page p = printed();
    EXPECT_NE(std::find(p.begin(), p.end(), c.want), p.end()) << c.port;
    EXPECT_NE(std::find(p.begin(), p.end(), "    <F5> is sent without repeating."), p.end());
    EXPECT_NE(std::find(p.begin(), p.end(), "    <F7> sent in the beacon mode, with a 5 sec. keydown."), p.end());
  }
  // With a delay of 0 there is no word on repeating at all, not even "without repeating", hence
  // the search for the bare "repeat". A blank F7 takes its beacon line away again.
  k.RepeatDelaySeconds = 0;
  k.CwMessageF7 = " ";
  m->mMorse_Click();
  for (const auto& s : printed()) {
    EXPECT_EQ(s.find("repeat"), std::string::npos) << s;
    EXPECT_EQ(s.find("<F7>"), std::string::npos) << s;
  }
}

std::string prefixLine(const std::string& prefix) {
  std::string l = line("20m", "CW");
  // The prefix starts in column 67, so the 66 columns before it must be filled first.
  l.resize(66, ' ');
  return l + prefix;
}

TEST_F(SummaryPrintTest, PrefixMultipliers) {
  st().StationSetup[1] = "W1XYZ";
  st().StationSetup[7] = "CT";
  log("14", {});
  m->pMults_Click();
  const std::string head = "    2026 Field Day                           W1XYZ       Section = CT";
  // With an empty log the page still has its heading, one empty row and a total of 0.
  EXPECT_EQ(printed(), (Page{head, "", "", "    Prefix Mults.", "", "", "", "", "", "    Total:  0"}));

  for (int n : {9, 10, 25}) {
    // This QSO has nothing in the prefix column. It must not add to the total, which is compared
    // with n below.
    std::vector<std::string> q{line("20m", "CW")};  // no prefix mark
    for (int i = 1; i <= n; ++i) q.push_back(prefixLine("K" + std::to_string(i)));
    log("176", q);
    m->pMults_Click();
    const Page p = printed();
    // The number of rows is n / 10 + 1 in whole numbers: 1 for 9, 2 for 10 and 3 for 25. The other
    // nine lines are the six above the rows, two empty ones and the total.
    const std::size_t rows = static_cast<std::size_t>(n / 10 + 1);
    ASSERT_EQ(p.size(), 9 + rows) << n;
    EXPECT_EQ(p.back(), "    Total:  " + std::to_string(n)) << n;
    if (n == 10) {
      // The prefixes are sorted as text, so K10 comes right after K1, and they are filled in down
      // the columns: K1 over K10, then K2 over K3.
      EXPECT_EQ(p[6], "    K1    K2    K4    K6    K8");
      EXPECT_EQ(p[7], "    K10   K3    K5    K7    K9");
    }
    if (n == 25) {
      // Three rows here: the first column takes K1, K10 and K11, so the second starts with K12.
      EXPECT_EQ(p[6].substr(0, 16), "    K1    K12   ");
    }
  }
  // The prefix is there, but contest 07 has no multiplier page, so no document may be added.
  log("07", {prefixLine("W1")});
  const std::size_t docs = fp.printer.documents.size();
  m->pMults_Click();
  EXPECT_EQ(fp.printer.documents.size(), docs);
}

// A QSO line with a multiplier at columns 58-63 (marked at 65 when not
// empty) and texts at 76 and 78.
std::string multLine(const std::string& band, const std::string& mode, const std::string& mult,
                     const std::string& at76 = "", const std::string& at78 = "") {
  std::string l = line(band, mode);
  l.resize(57, ' ');
  // `mult` has room for seven characters, columns 58 to 64. More would be cut by the resize that
  // follows, which keeps the mark in column 65.
  l += mult;
  l.resize(64, ' ');
  // The mark goes with the multiplier: an empty `mult` leaves column 65 blank, although texts may
  // still follow at 76 and 78.
  l += mult.empty() ? " " : "*";
  if (!at76.empty() || !at78.empty()) {
    l.resize(75, ' ');
    l += at76;
    if (!at78.empty()) {
      // Column 78 must be reached exactly, so an `at76` text longer than two characters is cut
      // when `at78` is given too.
      l.resize(77, ' ');
      l += at78;
    }
  }
  return l;
}

// WorkFields[13] is given a known text before the clicks and read again at the end: making these
// pages must not change it.
TEST_F(SummaryPrintTest, MultipliersByMode) {
  st().StationSetup[1] = "W1XYZ";
  st().StationSetup[7] = "CT";
  const std::string head = "    2026 Field Day                           W1XYZ       Section = CT";
  app->st.WorkFields[13] = "Refresh";

  log("07", {multLine("20m", "CW", "CT")});
  std::size_t docs = fp.printer.documents.size();
  m->pMults_Click();
  EXPECT_EQ(fp.printer.documents.size(), docs);

  log("10", {line("20m", "RTY")});
  m->pMults_Click();
  EXPECT_EQ(printed(), (Page{head})) << "the header alone, in a document of its own";

  // The first QSO carries no mark and must not count. The 13 CW multipliers are one more than a
  // row holds, and the PH one ends in "!", which brings the note about DX at the foot of the page.
  std::vector<std::string> q{line("20m", "CW")};
  for (int i = 1; i <= 13; ++i) q.push_back(multLine("20m", "CW", "S" + std::to_string(i)));
  q.push_back(multLine("40m", "PH", "VE!"));
  log("10", q);
  m->pMults_Click();
  Page p = printed();
  ASSERT_EQ(p.size(), 16u);
  EXPECT_EQ(p[3], "    CW Mults.");
  EXPECT_EQ(p[5].substr(0, 12), "    S1    S2");
  EXPECT_EQ(p[6], "    S13");
  EXPECT_EQ(p[9], "    PH Mults.");
  EXPECT_EQ(p[11], "    VE!");
  // Thirteen from CW and one from PH; the QSO without a mark is left out.
  EXPECT_EQ(p[13], "    Total:  14");
  EXPECT_EQ(p[15], "    Mult! = DX, not to be confused with a state or RAC mult.");

  // 06: one heading, the regions among the CW entries, the phone ones on a new row.
  log("06", {multLine("20m", "CW", "PHI"), multLine("20m", "PH", "", "", "EPA"), multLine("20m", "PH", "BUC"),
             multLine("20m", "CW", "", "", "WPA")});
  m->pMults_Click();
  p = printed();
  EXPECT_EQ(p[3], "    Multipliers");
  // EPA was logged in a phone QSO but stands here because it is a region from column 78. Regions
  // join the CW entries in log order, whatever their mode.
  EXPECT_EQ(p[5], "    PHI   EPA   WPA");
  EXPECT_EQ(p[6], "    BUC");
  EXPECT_EQ(p[8], "    Total:  4");
  EXPECT_EQ(app->st.WorkFields[13], "Refresh");
}

// These contests split each mode by band. A band with a QSO but no multiplier still has its
// heading, as 40m does in contest 15.
TEST_F(SummaryPrintTest, MultipliersByBand) {
  st().StationSetup[1] = "W1XYZ";
  st().StationSetup[18] = "5";
  log("15", {multLine("40m", "CW", ""), multLine("20m", "CW", "DL", "14"), multLine("20m", "PH", "G!", "14")});
  m->pMults_Click();
  Page p = printed();
  EXPECT_EQ(p[0], "    2026 Field Day                           W1XYZ       Zone: 5");
  // The total is 4 because each mode counts for itself: DL and 14 in CW, G! and 14 in PH. The same
  // 14 in two modes counts twice. `p[0]` was checked on the line above and is reused here.
  EXPECT_EQ(p, (Page{p[0], "", "", "    CW Mults.", "", "       40m", "       20m", "    DL    14", "", "", "",
                     "    PH Mults.", "", "       40m", "       20m", "    G!    14", "", "", "    Total:  4", ""}));

  // 189: each value of columns 76-79 once, under its first band in band order.
  log("189", {multLine("20m", "RTY", "", "14"), multLine("80m", "RTY", "", "14"), multLine("80m", "CW", "", "15")});
  m->pMults_Click();
  p = printed();
  EXPECT_EQ(p[3], "    RTTY Mults.");
  EXPECT_EQ(p[5], "       80m");
  // The 14 was logged on 20m first, yet it stands under 80m, which is earlier in band order, and
  // 20m is left with its heading. The 15 was worked in CW and so is not in the RTTY block.
  EXPECT_EQ(p[6], "    14");
  EXPECT_EQ(p[8], "       20m");

  // The DX note by band, not for 15.
  log("13", {multLine("20m", "CW", "G!")});
  m->pMults_Click();
  EXPECT_EQ(printed().back(), "    Mult! = DX, not to be confused with a State or RAC mult.");

  // With JA in slot 15, the heading of contest 157 shows slot 7 as the prefecture. The empty log
  // gives the header and nothing below it.
  st().StationSetup[15] = "JA";
  st().StationSetup[7] = "10";
  log("157", {});
  m->pMults_Click();
  EXPECT_EQ(printed(), (Page{"    2026 Field Day                           W1XYZ     Prefecture: 10"}));
}

// The locator uses the multiplier field from column 58 and so gets the mark; the department
// follows from column 80.
std::string ddfm(const std::string& locator, const std::string& dept) {
  std::string l = multLine("50", "CW", locator);
  if (!dept.empty()) {
    l.resize(79, ' ');
    l += dept;
  }
  return l;
}

// Contest 135 gives its multipliers twice, as a file named after the call and as a printed page.
// The two headings differ: the file has the locator cut to four characters, the page has the
// section.
TEST_F(SummaryPrintTest, Contest135) {
  st().StationSetup[1] = "F1XYZ";
  st().StationSetup[6] = "JN18du";
  st().ContestName = "2026 DDFM";
  // Department 75 comes twice and counts once: three locators and two departments make the total
  // of 5.
  log("135", {ddfm("JN18", "75"), ddfm("JN19", "75"), ddfm("IN94", "33")});
  m->pMults_Click();
  const std::string file =
      "    2026 DDFM                          F1XYZ       JN18  Dist = \r\n\r\n    Locator Mults.\r\n\r\n"
      "    JN18  JN19  IN94\r\n\r\n\r\n    Department Mults.\r\n\r\n    75    33\r\n\r\n\r\n    Total:  5 \r\n";
  // Opened as binary so that the \r\n line ends are compared as they were written.
  std::ifstream in(dir / "F1XYZ.mlt", std::ios::binary);
  std::ostringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), file);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " MULT file written.");
  EXPECT_EQ(fp.dialogs.boxes[0].text, "The file [ F1XYZ.mlt ] was written.");
  EXPECT_EQ(fp.dialogs.boxes[0].icon(), plat::mb::Information);
  const Page p = printed();
  EXPECT_EQ(p, (Page{"    2026 DDFM                                F1XYZ       Section =", "", "", "    Locator Mults.", "",
                     "    JN18  JN19  IN94", "", "", "    Department Mults.", "", "    75    33", "", "", "    Total:  5",
                     ""}));

  fp.dialogs.boxes.clear();
  std::filesystem::remove(dir / "F1XYZ.mlt");
  // A directory with the file's name makes the file impossible to open for writing. The user gets
  // the failure message, and the page must be printed all the same, with as many lines as before.
  std::filesystem::create_directory(dir / "F1XYZ.mlt");
  m->pMults_Click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "The file [ F1XYZ.mlt ] could not be written.");
  EXPECT_EQ(printed().size(), p.size());
}

// The first run has no bonus file: the click creates it, and the power multiplier from the state
// is used. In the second run the file is there, and its first line, 5, replaces the 2 in the state
// as well as on the page.
TEST_F(SummaryPrintTest, FieldDayBlock) {
  st().PowerMultiplier = 2;
  log("01", {multLine("20m", "CW", "CT")});
  m->pMults_Click();
  EXPECT_TRUE(std::filesystem::exists(dir / "FD_bonus.ini"));
  Page p = printed();
  ASSERT_EQ(p.size(), 19u);
  EXPECT_EQ(p[2], "    Multiplier and Bonus points");
  EXPECT_EQ(p[4], "    Power level Multiplier:  2");
  EXPECT_EQ(p[5], "    GOTA Station (400 QSOs):");
  EXPECT_EQ(p[18], "    Proof attached");

  std::ofstream(dir / "FD_bonus.ini", std::ios::binary) << "5\r\n100\r\n0\r\n0\r\n0\r\n100\r\n0\r\n0\r\n0\r\n0\r\n0\r\n50\r\n100\r\n";
  log("109", {});
  m->pMults_Click();
  p = printed();
  EXPECT_EQ(st().PowerMultiplier, 5);
  EXPECT_EQ(p[4], "    Power level Multiplier:  5");
  EXPECT_EQ(p[5], "    GOTA Station (400 QSOs): 100");
  EXPECT_EQ(p[7], "    Message Origination to SM/SEC: 100");
  // Numbers are printed with a blank in the sign place, hence two blanks before 50.
  EXPECT_EQ(p[16], "    Site Visitation:  50");
}

// The points are a single character in column 73; a blank there stands for a QSO without points.
std::string pointsLine(char points) {
  std::string l = line("20m", "CW");
  l.resize(72, ' ');
  return l + points;
}

TEST_F(SummaryPrintTest, FieldDaySummaryScoreAndForm) {
  // No bonus file: created empty; the points times the power multiplier (1 for 0).
  st().PowerMultiplier = 0;
  // A leftover count from before. The summary must reset it, as the 0 expected below shows, or old
  // counts would add to new ones.
  st().BandQSOs[3] = 7;
  log("01", {pointsLine('2'), pointsLine('1'), pointsLine(' ')});
  // The answer has to be queued before the click, because the question is asked while the click is
  // being handled. Score, file and counts are still updated after a No; just the form is left out.
  fp.dialogs.msgAnswers.push_back(plat::mb::No);
  const std::size_t docs = fp.printer.documents.size();
  m->pSummary_Click();
  EXPECT_TRUE(std::filesystem::exists(dir / "FD_bonus.ini"));
  EXPECT_EQ(st().ClaimedScore, "3");
  EXPECT_EQ(st().PowerMultiplier, 1);
  EXPECT_EQ(st().BandQSOs[3], 0);
  EXPECT_EQ(fp.printer.documents.size(), docs) << "No prints nothing";
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " This only writes the form...");
  EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::YesNo | plat::mb::DefaultButton2);

  // Power multiplier 2, the ten values 100 and 0 in turn, ten CW QSOs of 2
  // points; a value that is no number counts 0.
  std::ofstream(dir / "FD_bonus.ini", std::ios::binary)
      << "2\r\n100\r\n0\r\n100\r\n0\r\n100\r\n0\r\n100\r\n0\r\n100\r\nx\r\n0\r\n0\r\n";
  // Worked through: 10 QSOs of 2 points are 20, times the power multiplier 2 gives 40. Five bonus
  // values of 100 add 500, and "x" adds 0. The bonus is added after the multiplication, so the
  // claimed score is 540.
  std::vector<std::string> q(10, pointsLine('2'));
  st().StationSetup[1] = "W1XYZ";
  st().StationSetup[2] = "Bob Test";
  log("01", q);
  fp.dialogs.msgAnswers.push_back(plat::mb::Yes);
  m->pSummary_Click();
  EXPECT_EQ(st().ClaimedScore, "540");
  ASSERT_EQ(fp.printer.documents.size(), docs + 1);
  const auto& doc = fp.printer.documents.back();
  ASSERT_EQ(doc.size(), 2u);
  EXPECT_EQ(doc[0][1], std::string(27, ' ') + "ARRL Field Day");
  EXPECT_EQ(doc[0][2], "");
  EXPECT_EQ(doc[0][3], "1. Field Day Call Used:  W1XYZ");
  EXPECT_NE(std::find(doc[0].begin(), doc[0].end(), "12. Total"), doc[0].end());
  EXPECT_EQ(doc[1][1].rfind("14. Bonus Points", 0), 0u);
  EXPECT_NE(std::find(doc[1].begin(), doc[1].end(), "    ARRL Awards Committee."), doc[1].end());
  EXPECT_NE(std::find(doc[1].begin(), doc[1].end(),
                      "Date  12-15-2026  Signature _________________________  Call  W1XYZ"),
            doc[1].end());
  EXPECT_NE(std::find(doc[1].begin(), doc[1].end(), std::string(16, ' ') + "Bob Test"), doc[1].end());
  EXPECT_EQ(doc[1].back(), "    E-Mail Adr: ___________________________");

  // This contest name changes the form: the name itself becomes the title and no empty line
  // follows, so question 1 moves up from line index 3 to 2. The closing address changes with it.
  st().ContestName = "2026 QRP ARCI Milliwatt Field Day";
  log("109", q);
  fp.dialogs.msgAnswers.push_back(plat::mb::Yes);
  m->pSummary_Click();
  const auto& qrp = fp.printer.documents.back();
  EXPECT_EQ(qrp[0][1], std::string(10, ' ') + st().ContestName);
  EXPECT_EQ(qrp[0][2], "1. Field Day Call Used:  W1XYZ");
  EXPECT_NE(std::find(qrp[1].begin(), qrp[1].end(), "    QRP ARCI Awards Committee."), qrp[1].end());

  // No contest loaded: nothing at all.
  fp.dialogs.boxes.clear();
  // Contest number "0" must stop the command before its question, though the log still has QSOs.
  // No answer is queued for this click.
  log("0", q);
  m->pSummary_Click();
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

// Reads one expected page, one string for each line of the text file. Blanks at line ends and
// empty lines are kept, so they matter in the comparison.
Page goldenPage(const std::string& name) {
  std::ifstream in(std::filesystem::path(TOVRIK_TEST_DIR) / "printing" / "golden" / name);
  Page p;
  for (std::string l; std::getline(in, l);) p.push_back(l);
  // A file that cannot be opened gives an empty page. Failing here with its name tells a wrong
  // path from a wrong form.
  EXPECT_FALSE(p.empty()) << name;
  return p;
}

// Compares both pages in full where the test above samples single lines. A change to the station
// data here, or to any wording or spacing of the form, needs the matching change in the expected
// pages.
TEST_F(SummaryPrintTest, FieldDayFormWhole) {
  auto& s = st().StationSetup;
  s[1] = "W1XYZ";
  s[2] = "Bob Test";
  s[3] = "1 Main St";
  s[4] = "Newington CT 06111";
  s[5] = "Test Radio Club";
  s[7] = "CT";
  log("01", {pointsLine('2')});
  fp.dialogs.msgAnswers.push_back(plat::mb::Yes);
  m->pSummary_Click();
  ASSERT_FALSE(fp.printer.documents.empty());
  const auto& doc = fp.printer.documents.back();
  // ASSERT and not EXPECT, since the second page is indexed below and would not exist in a shorter
  // document.
  ASSERT_EQ(doc.size(), 2u);
  EXPECT_EQ(doc[0], goldenPage("fieldday_form_01_page1.txt"));
  EXPECT_EQ(doc[1], goldenPage("fieldday_form_01_page2.txt"));
}

}  // namespace
}  // namespace tov::testing
