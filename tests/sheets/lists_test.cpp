// The lists of the write menu: the dupe sheet, the multiplier and prefix
// lists, the clean-sweep list and the listing of contest 247.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "logger/keyers/keyers.h"
#include "logger/sheets/sheets.h"
#include "logger/sheets/writemenu.h"
#include "shell/mainform_fixture.h"
#include "support/file_text.h"
#include "support/qso_line.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(TOVRIK_TEST_DIR) / "sheets" / "golden";

std::string call(const std::string& band, const std::string& c) {
  return qso({{1, band}, {7, "CW"}, {11, "12-05-26"}, {21, "1200"}, {27, c}, {45, "599"}});
}

class WriteListsTest : public MainWindowTest {
 public:
  void SetUp() override {
    MainWindowTest::SetUp();
    auto& s = app->st.StationSetup;
    s[1] = "W1XYZ";
    s[6] = "FN31pr";
    s[7] = "CT";
    s[18] = "5";
    s[15] = "W";
    auto& letters = app->mod<keyers::Keyers>().Letters;
    for (int k = 1; k <= 26; ++k) letters[static_cast<std::size_t>(k)] = std::string(1, static_cast<char>('A' + k - 1));
    letters[27] = "/";
    fp.dialogs.boxes.clear();
    fp.system.editors.clear();
  }
  void log(const std::string& cn, const std::vector<std::string>& qsos) {
    auto& st = app->st;
    st.ContestNumber = cn;
    st.ContestName = "2026 Test Contest";
    st.LogLines[1] = st.ContestName;
    st.LogLines[2] = "12-15-2026       W1XYZ          " + cn + "x";
    for (std::size_t i = 0; i < qsos.size(); ++i) st.LogLines[i + 3] = qsos[i];
    st.LastLogLine = static_cast<int>(qsos.size()) + 2;
  }
  std::vector<std::string> file(const std::string& name) { return crlfLines(slurp(dir / name)); }
  sheets::Sheets& sheets() { return app->mod<sheets::Sheets>(); }
  WriteMenu& menu() { return app->form<WriteMenu>(); }
};

// ---- the dupe sheet -------------------------------------------------------------------

TEST_F(WriteListsTest, DupeSuffixes) {
  const std::pair<const char*, const char*> cases[] = {
      {"W1AW", "AW"}, {"W1AW/4", "AW/4"}, {"VE3/W1AW", "/W1AW"}, {"K12AB", "AB"}, {"2E1AB", "AB"},
      {"K1A", "A"},   {"AB1", ""},        {"ABCDE", "ABCDE"},    {"K1", ""},      {"K", "K"},
  };
  for (auto [c, want] : cases) EXPECT_EQ(sheets::dupeSuffix(c), want) << c;
}

TEST_F(WriteListsTest, DupeSheetGolden) {
  log("07", {call("40m", "K1AA"), call("144", "W1AW"), call("40m", "K2AB"), call("40m", "VE3/W1AW"),
             call("40m", "K3AC"), call("40m", "K4AD"), call("40m", "W1AW"), call("40m", "K5AE"), call("40m", "K6AF"),
             call("40m", "K7AG"), call("40m", "K1A"), call("40m", "W1AW"), call("50", "AB1"), call("40m", "2E1BB")});
  menu().mWriteDupes.Click();
  EXPECT_EQ(slurp(dir / "W1XYZ.txt"), slurp(kGolden / "dupes_07.txt"));
  ASSERT_FALSE(fp.system.editors.empty());
  EXPECT_EQ(fp.system.editors.back().second, "W1XYZ.txt");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(menu().mousePointer(), plat::Form::Pointer::Default);
}

TEST_F(WriteListsTest, DupeSheetContests) {
  for (const char* cn : {"09", "19"}) {
    log(cn, {call("40m", "K1AA")});
    sheets().WriteDupeSheet();
    EXPECT_FALSE(fs::exists(dir / "W1XYZ.txt")) << cn;
    EXPECT_TRUE(fp.dialogs.boxes.empty()) << cn;
  }
  log("233", {call("20m", "K1AA")});
  sheets().WriteDupeSheet();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text,
            "The dupe sheet is a simple reference only. A call can\r\nappear in the file up to 5 times - once per mode.");
  EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::OKOnly);
  EXPECT_TRUE(fs::exists(dir / "W1XYZ.dup"));

  // The grid heading of the VHF contests; MMW and LASER each with their own QSOs.
  log("05", {call("MMW", "K1AA"), call("LASER", "K2BB"), call("LASER", "K3CC")});
  sheets().WriteDupeSheet();
  const auto l = file("W1XYZ.txt");
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[0], "  2026 Test Contest                       W1XYZ             Grid = FN31");
  std::vector<std::string> totals;
  for (const auto& s : l)
    if (s.find("Total QSOs =") != std::string::npos) totals.push_back(s);
  EXPECT_EQ(totals, (std::vector<std::string>{"     Total QSOs = 1 ", "     Total QSOs = 2 "}));

  // A call of one or two characters: one warning, the sheet still written.
  fp.dialogs.boxes.clear();
  log("07", {call("40m", "K1"), call("40m", "K"), call("40m", "W1AW")});
  sheets().WriteDupeSheet();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Bad Call !!");
  EXPECT_EQ(fp.dialogs.boxes[0].icon(), plat::mb::Exclamation);
  const auto k = file("W1XYZ.txt");
  EXPECT_NE(std::find(k.begin(), k.end(), "     Total QSOs = 2 "), k.end());

  // A folder in the file's place: one message, no editor.
  fp.dialogs.boxes.clear();
  fp.system.editors.clear();
  fs::remove(dir / "W1XYZ.txt");
  fs::create_directory(dir / "W1XYZ.txt");
  log("07", {call("40m", "K1AA"), call("40m", "K2AA")});
  sheets().WriteDupeSheet();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text.rfind("Error occurred, file write not completed!", 0), 0u);
  EXPECT_TRUE(fp.system.editors.empty());
  EXPECT_EQ(menu().mousePointer(), plat::Form::Pointer::Default);
}

// ---- the multiplier lists ----------------------------------------------------------------

std::string prefixQso(const std::string& prefix, const std::string& at58 = "") {
  return qso({{1, "20m"}, {7, "CW"}, {27, "K1AA"}, {58, at58}, {67, prefix}});
}

TEST_F(WriteListsTest, PrefixList) {
  log("14", {prefixQso("W1"), prefixQso("K2"), prefixQso("W1"), prefixQso("DL"), call("20m", "K9ZZ")});
  app->st.WorkFields[13] = "Refresh";
  menu().wMults.Click();
  auto l = file("W1XYZ.mlt");
  EXPECT_EQ(l, (std::vector<std::string>{"    2026 Test Contest                        W1XYZ       CT Section", "",
                                         "    Prefix Multipliers:", "",
                                         "    DL    K2    W1    W1" + std::string(40, ' '), "", "    Total:  4 "}));
  EXPECT_EQ(app->st.WorkFields[13], "Refresh");

  // 25 prefixes read down three lines; K10 sorts before K2.
  std::vector<std::string> qsos;
  for (int i = 1; i <= 25; ++i) qsos.push_back(prefixQso("K" + std::to_string(i)));
  log("176", qsos);
  sheets().WriteMults();
  l = file("W1XYZ.mlt");
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[4].substr(0, 16), "    K1    K12   ");
  EXPECT_EQ(l[5].substr(0, 16), "    K10   K13   ");
  EXPECT_EQ(l[8], "    Total:  25 ");

  // 124 takes columns 58-61 of the lines marked at column 67.
  log("124", {prefixQso("W1", "CT"), qso({{1, "20m"}, {58, "MA"}})});
  sheets().WriteMults();
  l = file("W1XYZ.mlt");
  EXPECT_EQ(l[4], "    CT" + std::string(58, ' '));
  EXPECT_EQ(l.back(), "    Total:  1 ");

  log("14", {});
  sheets().WriteMults();
  l = file("W1XYZ.mlt");
  EXPECT_EQ(l.size(), 7u);
  EXPECT_EQ(l[4], std::string(64, ' '));
  EXPECT_EQ(l.back(), "    Total:  0 ");
}

std::string multQso(const std::string& band, const std::string& mult, const std::string& at76 = "") {
  return qso({{1, band}, {7, "CW"}, {27, "K1AA"}, {58, mult}, {65, mult.empty() ? "" : "*"}, {76, at76}});
}

TEST_F(WriteListsTest, MultiplierListByBand) {
  std::vector<std::string> qsos{multQso("40m", "")};
  for (int i = 1; i <= 13; ++i) qsos.push_back(multQso("20m", "M" + std::to_string(i)));
  qsos.push_back(multQso("20m", "VE!"));
  log("16", qsos);
  app->st.WorkFields[13] = "Refresh";
  menu().wMults.Click();
  const auto l = file("W1XYZ.mlt");
  std::string row1;
  for (int i = 1; i <= 12; ++i) {
    std::string e = "M" + std::to_string(i);
    row1 += std::string(i == 1 ? 4 : 6 - std::string("M" + std::to_string(i - 1)).size(), ' ') + e;
  }
  EXPECT_EQ(l, (std::vector<std::string>{
                   "    2026 Test Contest                        W1XYZ       Section = CT", "", "    Multipliers:", "",
                   "       40m", "       20m", row1, "    M13   VE!" + std::string(57, ' '), "", "    Total:  14 ", "",
                   "    Mults identified with ! are DX, otherwise State/RAC."}));
  EXPECT_EQ(app->st.WorkFields[13], "Refresh");

  // 15: the second multipliers with repeats, the zone title and the DX note always.
  log("15", {multQso("20m", "W", "5"), multQso("20m", "", "5")});
  sheets().WriteMults();
  auto z = file("W1XYZ.mlt");
  EXPECT_EQ(z[0], "    2026 Test Contest                        W1XYZ       Zone: 5");
  EXPECT_EQ(z[5].substr(0, 20), "    W     5     5   ");
  EXPECT_EQ(z.back(), "    Mults identified with ! are DX.");

  // 189: each band's zones (58), countries and W/VE QTHs (76-79: a DX
  // entity with its "!" mark, or a state that gives W) once on the band,
  // in the order the log first has them.
  log("189", {multQso("20m", "14", "PA!"), multQso("80m", "14", "PA!"), multQso("80m", "05", "MA"),
              multQso("80m", "05", "MA"), multQso("80m", "05", "PA")});
  sheets().WriteMults();
  z = file("W1XYZ.mlt");
  EXPECT_EQ(z[4], "       80m");
  EXPECT_EQ(z[5].substr(0, 40), "    14    PA!   05    W     MA    PA    ");
  EXPECT_EQ(z[7], "       20m");
  EXPECT_EQ(z[8].substr(0, 16), "    14    PA!   ");
  EXPECT_EQ(z[10], "    Total:  8 ");
}

// ---- the clean-sweep list and the listing of 247 ---------------------------------------------

TEST_F(WriteListsTest, CleanSweep) {
  const std::pair<const char*, int> cases[] = {{"144", 73}, {"190", 58}, {"07", 65}};
  for (auto [cn, col] : cases) {
    const std::string marked = qso({{1, "20m"}, {27, "K1AA"}, {col, "*"}, {80, "x"}});
    const std::string other = qso({{1, "20m"}, {27, "K2AA"}, {col == 65 ? 73 : 65, "*"}, {80, "x"}});
    const std::string shortLine = qso({{1, "20m"}, {27, "K3AA"}});
    log(cn, {marked, other, shortLine});
    menu().mWriteSweep.Click();
    EXPECT_EQ(slurp(dir / "clean_sweep.txt"), marked + "\r\n") << cn;
    ASSERT_FALSE(fp.system.editors.empty());
    EXPECT_EQ(fp.system.editors.back().second, "clean_sweep.txt");
  }
  log("07", {call("20m", "K1AA")});
  sheets().WriteCleanSweep();
  EXPECT_EQ(slurp(dir / "clean_sweep.txt"), "");
}

TEST_F(WriteListsTest, NonCabrilloListing) {
  log("247", {"  20m CW  12-05-26  1200  K1AA        599 CT  x", "40m"});
  menu().writeNonCabrillo.Click();
  EXPECT_EQ(slurp(dir / "W1XYZ.log"),
            "12-15-2026       W1XYZ    worked-------tx---tx-----rx----rx----new mult\r\n"
            "20m CW  12-05-26  1200  K1AA        599 CT\r\n40\r\n");
  EXPECT_EQ(fp.system.editors.back().second, "W1XYZ.log");
  log("07", {"20m"});
  sheets().WriteNonCabrillo();
  EXPECT_EQ(slurp(dir / "W1XYZ.log"), "");
}

}  // namespace
}  // namespace tov::testing
