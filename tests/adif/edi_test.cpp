// The EDI files of the VHF contests, read back with an independent REG1TEST
// reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "logger/adif/adif.h"
#include "logger/sheets/writemenu.h"
#include "shell/mainform_fixture.h"
#include "support/file_text.h"
#include "support/reg1test_reader.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// Both paths point into the source tree, for input that is only read; what the export writes goes
// to the test's own dir.
const fs::path kWriters = fs::path(TOVRIK_TEST_DIR) / "writers";
const fs::path kHere = fs::path(TOVRIK_TEST_DIR) / "adif";

// A VHF QSO line: band, mode, date, time, call, sent number, reports,
// received number, locator and points (columns 73-77, the line's end).
std::string vhf(const std::string& band, const std::string& mode, const std::string& call, const std::string& locator,
                int points, const std::string& date = "12-05-26", const std::string& time = "1200") {
  // Each resize pads with blanks up to the next field's start, and would also cut a value too long
  // for its room: a seven-character band loses its last letter before the mode is added. A new
  // field therefore needs its own offset here, counted from 0, so the locator at offset 64 stands
  // in column 65.
  std::string l = band;
  l.resize(6, ' ');
  l += mode;
  l.resize(10, ' ');
  l += date;
  l.resize(20, ' ');
  l += time;
  l.resize(26, ' ');
  l += call;
  l.resize(39, ' ');
  l += "001";
  l.resize(44, ' ');
  l += "59";
  l.resize(51, ' ');
  l += "59";
  l.resize(57, ' ');
  l += "002";
  l.resize(64, ' ');
  l += locator;
  l.resize(72, ' ');
  // Right-aligned in five places, so 12 becomes three blanks and "12". The text of points must not
  // exceed five characters, because the unsigned subtraction would wrap round to a huge count.
  std::string p = std::to_string(points);
  l += std::string(5 - p.size(), ' ') + p;
  return l;
}

// Sets up a German station with a claimed score, puts QSO lines straight into the log array, runs
// the export and reads a chosen file back. A test calls log() before write(), since the export
// works on whatever the log holds at that moment.
class EdiTest : public MainWindowTest {
 public:
  void SetUp() override {
    LoggerTest::SetUp();
    fs::copy_file(kWriters / "fixtures" / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    m = &app->main();
    auto& s = app->st.StationSetup;
    s[1] = "DL1XYZ";
    s[2] = "Anna Test";
    s[3] = "Hauptstr 1";
    s[4] = "12345 Berlin";
    s[5] = "DARC";
    s[6] = "jo62qm";
    s[12] = "SINGLE-OP";
    s[13] = "DL1XYZ";
    s[15] = "DL";
    s[22] = "MMDDYY";
    app->st.ContestNumber = "147";
    app->st.ClaimedScore = "4321";
    m->Contest.setText("2026 IARU R1 VHF");
    // Emptied last, so that the tests can count exactly the messages and editor windows that an
    // export causes.
    fp.dialogs.boxes.clear();
    fp.system.editors.clear();
  }
  void log(const std::vector<std::string>& qsos) {
    auto& st = app->st;
    st.LogLines[1] = "2026 IARU R1 VHF Contest";
    st.LogLines[2] = "12-15-2026       DL1XYZ         147";
    for (std::size_t i = 0; i < qsos.size(); ++i) st.LogLines[i + 3] = qsos[i];
    st.LastLogLine = static_cast<int>(qsos.size()) + 2;
  }
  // Each call runs the whole export again, for all bands in the log, and then reads just the named
  // file. Format problems are reported without stopping the test.
  Reg1Test write(const std::string& file) {
    app->mod<adif::Adif>().WriteEDILog();
    const std::string text = slurp(dir / file);
    Reg1Test r = readReg1Test(text);
    EXPECT_EQ(r.problems, std::vector<std::string>{}) << file;
    return r;
  }
  // Record and field count from 0. A missing one yields "none" and not an empty string, so a check
  // for a blank field cannot pass because the record is too short.
  std::string field(const Reg1Test& r, std::size_t rec, std::size_t f) {
    return rec < r.records.size() && f < r.records[rec].size() ? r.records[rec][f] : "none";
  }
};

TEST_F(EdiTest, OneBandGoldenFile) {
  log({vhf("144", "SSB", "DL2AAA", "JO62RM", 12), vhf("144", "CW", "HB9AAA", "jn47aa", 620, "12-05-26", "1210"),
       vhf("144", "PH", "DL3AAA", "JO62RM", 20), vhf("144", "FM", "G4AAA", "??????", 0),
       vhf("144", "ATV", "DL4AAA", "JO50AA", 620), vhf("144", "PSK", "DL2AAA", "JO62RM", 0, "12-06-26", "0105")});
  // Shown beforehand, so that finding it hidden at the end proves the export did it.
  m->Label2.setVisible(true);
  const Reg1Test r = write("01DL1XYZ.edi");
  EXPECT_EQ(slurp(dir / "01DL1XYZ.edi"), slurp(kHere / "golden" / "01DL1XYZ.edi"));
  ASSERT_EQ(r.records.size(), 6u);
  // Mode codes; the unknown locator; the dupe; the farthest QSO (the earlier of two).
  std::vector<std::string> modes;
  for (const auto& rec : r.records) modes.push_back(rec[3]);
  EXPECT_EQ(modes, (std::vector<std::string>{"1", "2", "1", "6", "9", "0"}));
  EXPECT_EQ(field(r, 3, 2), "ERROR");
  EXPECT_EQ(field(r, 3, 9), "");
  EXPECT_EQ(field(r, 5, 14), "D");
  EXPECT_EQ(field(r, 5, 12), "");
  EXPECT_EQ(field(r, 2, 12), "") << "a locator worked before";
  EXPECT_EQ(field(r, 0, 12), "N");
  EXPECT_EQ(r.header.at("CODXC"), "HB9AAA;JN47AA;620");
  // Three new locators: JO62RM, JN47AA and JO50AA. The repeated JO62RM and the unknown locator add
  // nothing.
  EXPECT_EQ(r.header.at("CWWLs"), "3;0;1");
  // Six records less the dupe and the ERROR record leave four valid QSOs.
  EXPECT_EQ(r.header.at("CQSOs"), "4;1");
  // DL and HB9 make two; the ERROR record for G4AAA adds no country.
  EXPECT_EQ(r.header.at("CDXCs"), "2;0;1");
  EXPECT_EQ(r.header.at("TDate"), "20261205;20261206");
  EXPECT_FALSE(m->Label2.visible());
  ASSERT_EQ(fp.system.editors.size(), 2u);
  EXPECT_EQ(fp.system.editors[0].second, "01DL1XYZ.edi");
}

// The number before the call depends on band and category: 432 MHz gives 04 here for multi-op, but
// 03 in OneFilePerBand for single-op. 50 MHz alone gets no number.
TEST_F(EdiTest, NamesCategoryAndScore) {
  struct Case {
    const char* band;
    const char* category;
    const char* file;
    const char* pband;
    const char* sect;
  };
  const Case cases[] = {
      {"50", "SINGLE-OP", "DL1XYZ.edi", "50 MHz", "SINGLE"},
      {"432", "multi-op", "04DL1XYZ.edi", "432 MHz", "MULTI"},
      {"1296", "CHECKLOG", "05DL1XYZ.edi", "1,3 GHz", ""},
  };
  for (const Case& c : cases) {
    freshLogger();
    app->st.StationSetup[12] = c.category;
    log({vhf(c.band, "CW", "DL2AAA", "JO62RM", 12)});
    const Reg1Test r = write(c.file);
    EXPECT_EQ(r.header.at("PBand"), c.pband) << c.band;
    EXPECT_EQ(r.header.at("PSect"), c.sect) << c.band;
  }
  // A claimed score of 0 leaves CToSc blank. The dash in the call stays in the file name, where a
  // slash could not stand, and becomes a slash in the header.
  app->st.ClaimedScore = "0";
  app->st.StationSetup[1] = "DL1XYZ-P";
  log({vhf("144", "CW", "DL2AAA", "JO62RM", 12)});
  const Reg1Test r = write("01DL1XYZ-P.edi");
  EXPECT_EQ(r.header.at("CToSc"), "");
  EXPECT_EQ(r.header.at("PCall"), "DL1XYZ/P");
  EXPECT_EQ(r.header.at("RCall"), "DL1XYZ/P");
}

// Points, countries, locators and the farthest QSO are counted for each band on its own. The 144
// MHz file has 12 + 600 = 612, which also replaces the claimed 4321 in CToSc, and DL counts as new
// again on 432 MHz.
TEST_F(EdiTest, OneFilePerBand) {
  log({vhf("144", "CW", "DL2AAA", "JO62RM", 12), vhf("432", "CW", "DL3AAA", "JO62SM", 30),
       vhf("144", "CW", "HB9AAA", "JN47AA", 600, "12-06-26")});
  const Reg1Test a = write("01DL1XYZ.edi");
  const Reg1Test b = write("03DL1XYZ.edi");
  EXPECT_EQ(a.records.size(), 2u);
  EXPECT_EQ(a.header.at("PBand"), "144 MHz");
  EXPECT_EQ(a.header.at("CQSOP"), "612");
  EXPECT_EQ(a.header.at("CToSc"), "612");
  EXPECT_EQ(a.header.at("TDate"), "20261205;20261206");
  EXPECT_EQ(a.header.at("CDXCs"), "2;0;1");
  EXPECT_EQ(b.records.size(), 1u);
  EXPECT_EQ(b.header.at("PBand"), "432 MHz");
  EXPECT_EQ(b.header.at("CODXC"), "DL3AAA;JO62SM;30");
  EXPECT_EQ(b.header.at("CDXCs"), "1;0;1");
  EXPECT_EQ(field(b, 0, 12), "N");
  // The export has run twice by now, once per write(), so the last message is the one examined; it
  // must list both files.
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_NE(fp.dialogs.boxes.back().text.find("01DL1XYZ.edi\r\n03DL1XYZ.edi"), std::string::npos);

  freshLogger();
  // With both bands in one log the names start with 50 and 70, which keeps the two files apart.
  log({vhf("50", "CW", "DL2AAA", "JO62RM", 12), vhf("70", "CW", "DL3AAA", "JO62SM", 30)});
  const Reg1Test six = write("50DL1XYZ.edi");
  const Reg1Test four = write("70DL1XYZ.edi");
  EXPECT_EQ(six.header.at("PBand"), "50 MHz");
  EXPECT_EQ(four.header.at("PBand"), "70 MHz");
}

// Calls the export directly, because write() expects a file to read back. With no QSOs there is
// one message, no file and no editor.
TEST_F(EdiTest, EmptyLogAndFailure) {
  log({});
  app->mod<adif::Adif>().WriteEDILog();
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().extension(), ".edi");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_TRUE(fp.system.editors.empty());

  fp.dialogs.boxes.clear();
  log({vhf("144", "CW", "DL2AAA", "JO62RM", 12)});
  // A directory under the output file's name makes the write fail on purpose. The export must then
  // report it once, open no editor and leave no partial file behind.
  fs::create_directory(dir / "01DL1XYZ.edi");
  app->mod<adif::Adif>().WriteEDILog();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text.rfind("Error occurred, file write not completed!", 0), 0u);
  EXPECT_TRUE(fp.system.editors.empty());
  EXPECT_FALSE(fs::exists(dir / "~01DL1XYZ.edi.part"));
}

// Tests the reader itself, since the other tests rely on its empty problem list as proof of a
// well-formed file.
TEST(Reg1TestReader, RejectsWhatReadersReject) {
  std::string head =
      "[REG1TEST;1]\r\nTName=x\r\nTDate=20261205;20261205\r\nPCall=DL1XYZ\r\nPWWLo=JO62QM\r\nPExch=\r\n"
      "PAdr1=\r\nPAdr2=\r\nPSect=\r\nPBand=144 MHz\r\nPClub=\r\nRName=\r\nRCall=DL1XYZ\r\nRAdr1=\r\nRAdr2=\r\n"
      "RPoCo=\r\nRCity=\r\nRCoun=\r\nRPhon=\r\nRHBBS=\r\nMOpe1=\r\nMOpe2=\r\nSTXEq=\r\nSPowe=\r\nSRXEq=\r\n"
      "SAnte=\r\nSAntH=\r\nCQSOs=1;1\r\nCQSOP=12\r\nCWWLs=1;0;1\r\nCWWLB=0\r\nCExcs=0;0;1\r\nCExcB=0\r\n"
      "CDXCs=1;0;1\r\nCDXCB=0\r\nCToSc=12\r\nCODXC=DL2AAA;JO62RM;12\r\n[Remarks]\r\n\r\n[QSORecords;1]\r\n";
  // Fifteen fields, the last one empty after the final semicolon. This record must pass first:
  // only then does a rejection below come from the one thing changed in it, and not from the
  // shared header.
  const std::string good = "261205;1200;DL2AAA;2;59;001;59;002;;JO62RM;12;;N;N;\r\n";
  EXPECT_EQ(readReg1Test(head + good).problems, std::vector<std::string>{});
  const char* bad[] = {
      "261205;1200;DL2AAA;2;59;001;59;002;;JO62RM;12;;N;N\r\n",      // fourteen fields
      "261205;1200;DL2AAA;12;59;001;59;002;;JO62RM;12;;N;N;\r\n",    // mode code
      "261205;2460;DL2AAA;2;59;001;59;002;;JO62RM;12;;N;N;\r\n",     // time
      "261205;1200;DL2AAA;2;59;001;59;002;;JO62R;12;;N;N;\r\n",      // locator
      "261205;1200;DL2AAA;2;59;001;59;002;;JO62RM;;;N;N;\r\n",       // points
      "261205;1200;DL2AAA;2;59;001;59;002;;JO62RM;12;;N;N;X\r\n",    // dupe mark
      "261205;1200;DL2AAA;2;59;001;59;002;;JO62RM;12;;N;N;\n",       // bare LF
      "",                                                              // fewer records than said
  };
  for (const char* l : bad) EXPECT_FALSE(readReg1Test(head + l).problems.empty()) << l;
  // Works on a copy of the header and swaps exactly the 12 characters of "PCall=DL1XYZ". The
  // record stays good, so the dash in the call is what the reader must refuse.
  std::string slashed = head;
  slashed.replace(slashed.find("PCall=DL1XYZ"), 12, "PCall=DL1XYZ-P");
  EXPECT_FALSE(readReg1Test(slashed + good).problems.empty());
}

}  // namespace
}  // namespace tov::testing
