// The merge window: which logs an entry lists, which state and grid lines a
// merge copies into the open general log, and that the log file and the log
// in memory agree after every merge, a failed one included.
#include "logger/totals/frmmerge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

void put(std::string& line, int col, const std::string& s) {
  const auto at = static_cast<std::size_t>(col - 1);
  if (line.size() < at + s.size()) line.resize(at + s.size(), ' ');
  line.replace(at, s.size(), s);
}

std::string qso(const std::string& band, const std::string& call, std::vector<std::pair<int, std::string>> f = {}) {
  std::string l;
  put(l, 1, band);
  put(l, 7, "CW");
  put(l, 11, "12-15-26");
  put(l, 21, "1200");
  put(l, 27, call);
  put(l, 40, "599 001");
  for (const auto& [c, t] : f) put(l, c, t);
  return l;
}

std::string header(const std::string& contest) { return "12-15-26       W1AW           " + contest; }

class MergeTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    write("STATES.dat", {"PA  Pennsylvania", "NY  New York", "OH  Ohio", "", "   "});
    openGeneral({});
  }
  void write(const std::string& name, const Lines& lines) { ASSERT_TRUE(files::writeLinesAtomic(dir / name, lines)); }
  void openGeneral(const Lines& qsos) {
    auto& st = app->st;
    st.ContestNumber = "09";
    st.LogFileName = "general.log";
    st.LogLines[1] = "General log";
    st.LogLines[2] = header(" 09");
    int i = 3;
    for (const auto& l : qsos) st.LogLines[static_cast<std::size_t>(i++)] = l;
    st.LastLogLine = i - 1;
    Lines file(st.LogLines.begin() + 1, st.LogLines.begin() + st.LastLogLine + 1);
    write("general.log", file);
  }
  frmMerge& w() {
    if (!app->form<frmMerge>().shown()) m->mMerge_Click();
    return app->form<frmMerge>();
  }
  void choose(const std::string& entry) {
    auto& f = w();
    for (int i = 0; i < f.List1.listCount(); ++i)
      if (f.List1.list(i) == entry) f.List1.setListIndex(i);
    ASSERT_EQ(f.List1.list(f.List1.listIndex()), entry);
  }
  void mergeFile(const std::string& upper) {
    auto& f = w();
    for (int i = 0; i < f.mergeFile.listCount(); ++i)
      if (f.mergeFile.list(i) == upper) {
        f.mergeFile.setListIndex(i);
        return;
      }
    ADD_FAILURE() << upper << " not listed";
  }
  // The log file holds exactly LogLines 1 to LastLogLine.
  void expectFileAgrees() {
    Lines file;
    ASSERT_EQ(files::tryReadLines(dir / "general.log", file), files::ReadResult::Ok);
    const auto& st = app->st;
    EXPECT_EQ(file, Lines(st.LogLines.begin() + 1, st.LogLines.begin() + st.LastLogLine + 1));
  }
  Lines merged() {
    const auto& st = app->st;
    return Lines(st.LogLines.begin() + 3, st.LogLines.begin() + st.LastLogLine + 1);
  }
};

TEST_F(MergeTest, WindowAndTexts) {
  auto& f = w();
  EXPECT_TRUE(f.shown());
  EXPECT_EQ(f.caption(), " Tovrik Logging File Merge");
  EXPECT_EQ(f.Label1.caption(), "Select a file to merge with general.log. Only new state QSOs are merged.  QSOs = 0");
  EXPECT_EQ(f.List1.listCount(), 10);
  f.MergeGrids.setValue(1);
  EXPECT_EQ(f.MergeGrids.caption(), "Merge grid files");
  EXPECT_EQ(f.List1.listCount(), 18);
  EXPECT_EQ(f.Label1.caption(), "Select a file to merge with general.log. Only new grid QSOs are merged.  QSOs = 0");
}

TEST_F(MergeTest, StateLines) {
  openGeneral({qso("40m", "K1OH", {{58, "OH"}})});
  write("paqp.log", {"PA QSO Party", header(" 06"), qso("20m", "K3A", {{58, "EPA"}}), qso("20m", "K3B", {{58, "WPA"}}),
                     qso("20m", "K3C", {{58, "W"}}), qso("20m", "K3D", {{58, "ZZ"}}), qso("20m", "K3E", {{58, "ZZZ"}}),
                     qso("20m", "K3F", {{58, "OHX"}}), qso("40m", "K3G", {{58, "OH"}}), qso("20m", "K3H", {{58, "NY"}}),
                     qso("15m", "K3I", {{58, "NY"}}), qso("15m", "K3J", {{58, "NY"}})});
  write("other.log", {"x", header(" 05")});
  choose("PA QSO Party");
  ASSERT_EQ(w().mergeFile.items(), Lines{"PAQP.LOG"});
  mergeFile("PAQP.LOG");
  const Lines got = merged();
  ASSERT_EQ(got.size(), 6u);
  std::string pa = qso("20m", "K3A", {{58, "PA"}});
  pa.resize(80, ' ');
  EXPECT_EQ(got[1], pa);
  EXPECT_EQ(got[2].substr(26, 3), "K3D");
  std::string oh = qso("20m", "K3F", {{58, "OH"}});
  oh.resize(80, ' ');
  EXPECT_EQ(got[3], oh);
  EXPECT_EQ(got[4].substr(26, 3), "K3H");
  EXPECT_EQ(got[5].substr(26, 3), "K3I");
  EXPECT_EQ(w().cmdDone.caption(), "Done");
  EXPECT_EQ(w().Label3.caption(), "Reload general.log to see updates when finished.");
  EXPECT_TRUE(w().mergeFile.items().empty());
  expectFileAgrees();

  choose("ARRL 160-Meter");
  choose("PA QSO Party");
  mergeFile("PAQP.LOG");  // a second merge copies nothing
  EXPECT_EQ(merged().size(), 6u);
  expectFileAgrees();
}

TEST_F(MergeTest, PreparationsOfStateEntries) {
  write("ten.log", {"t", header(" 02"), qso("10m", "K1A", {{58, "PA"}, {76, "X"}}), qso("10m", "K1B", {{58, "NY"}})});
  choose("ARRL 10-Meter");
  mergeFile("TEN.LOG");
  ASSERT_EQ(merged().size(), 1u);
  EXPECT_EQ(merged()[0].substr(26, 3), "K1B");

  // A county line too short for its preparation ends the merge after the
  // lines before it.
  write("county.log", {"c", header(" 19"), qso("20m", "K2A", {{48, "  OH   "}}), ""});
  choose("County Hunting");
  mergeFile("COUNTY.LOG");
  ASSERT_EQ(merged().size(), 2u);
  EXPECT_EQ(merged()[1].substr(47, 12), std::string(10, ' ') + "OH");
  EXPECT_EQ(w().cmdDone.caption(), "Error!  Done");
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
  expectFileAgrees();
}

// A DX station's prefix that spells a state ("OH" of OH2ABC, as the ARRL
// 160-Meter log keeps it, or "PA!" with the look-up's mark) is no state
// worked; a W/VE station's is.
TEST_F(MergeTest, ADxCountryOfAStatesLettersIsNoStateMerged) {
  write("dxcc_pre.dat", {"K.N.W[United States]<NA>08 W", "OF.OG.OH.OI.OJ[Finland]<EU>18 OH!",
                          "PA.PB.PC.PD.PE.PF.PG.PH.PI[Netherlands]<EU>27 PA!"});
  app->mod<lookup::Lookup>().refreshFiles();
  write("STATES.dat", {"PA  Pennsylvania", "NY  New York", "OH  Ohio"});
  write("top.log", {"t", header(" 03"), qso("160m", "OH2ABC", {{58, "OH"}, {76, "DX"}}),
                    qso("160m", "PA3ABC", {{58, "PA!"}, {76, "DX"}}), qso("160m", "K8ZRT", {{58, "OH"}})});
  choose("ARRL 160-Meter");
  mergeFile("TOP.LOG");
  const Lines got = merged();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].substr(26, 5), "K8ZRT");
  expectFileAgrees();
}

TEST_F(MergeTest, GridLines) {
  openGeneral({qso("6m", "K0A", {{78, "EM10"}})});
  write("vhf.log", {"v", header(" 05"), qso("50", "K1A", {{58, "FN20"}}), qso("50", "K1B", {{58, "FN31ab"}}),
                    qso("50", "K1C", {{58, "FN20"}}), qso("144", "K1D", {{58, "FN20"}}), qso("50", "K1E")});
  write("iaru.log", {"i", header("147"), qso("144", "DL1A", {{58, "001"}, {65, "JO31ab"}}),
                     qso("144", "DL1B", {{58, "002"}, {65, "????"}})});
  write("wsaw.log", {"w", header(" 46")});
  auto& f = w();
  f.MergeGrids.setValue(1);
  choose("CQ WW VHF Contest");
  mergeFile("VHF.LOG");
  Lines got = merged();
  ASSERT_EQ(got.size(), 4u);
  std::string fn20 = qso("50", "K1A");
  fn20.resize(77, ' ');
  fn20 += "FN20";
  EXPECT_EQ(got[1], fn20);
  EXPECT_EQ(got[2].substr(77), "FN31");
  EXPECT_EQ(got[2].substr(57, 6), "      ");
  EXPECT_EQ(got[3].substr(0, 3), "144");

  choose("IARU R1 VHF/UHF Contest");
  mergeFile("IARU.LOG");
  got = merged();
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[4].substr(77), "JO31");
  EXPECT_EQ(got[4].substr(57, 4), "    ");

  choose("Weak Signal Activity Weekend");
  EXPECT_EQ(f.mergeFile.items(), Lines{"WSAW.LOG"});
  // Switching the kind empties the files; a click needs a chosen entry.
  f.MergeGrids.setValue(0);
  EXPECT_EQ(f.MergeGrids.caption(), "Merge state files");
  EXPECT_TRUE(f.mergeFile.items().empty());
  f.mergeFile.addItem("VHF.LOG");
  f.mergeFile.setListIndex(0);
  EXPECT_EQ(merged().size(), 5u);
  expectFileAgrees();
}

TEST_F(MergeTest, FailuresStopWithAMessage) {
  Lines full(4999, qso("20m", "K0A", {{58, "OH"}}));
  openGeneral(full);
  ASSERT_EQ(app->st.LastLogLine, 5001);
  write("ss.log", {"s", header(" 04"), qso("20m", "K1A", {{58, "PA"}}), qso("20m", "K1B", {{58, "NY"}})});
  choose("ARRL November SS");
  mergeFile("SS.LOG");
  EXPECT_EQ(app->st.LastLogLine, 5002);
  EXPECT_EQ(w().cmdDone.caption(), "Error!  Done");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("SS.LOG"), std::string::npos);
  expectFileAgrees();

  openGeneral({});
  choose("ARRL 160-Meter");
  choose("ARRL November SS");
  fs::remove(dir / "ss.log");
  fs::create_directory(dir / "ss.log");
  mergeFile("SS.LOG");
  ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
  EXPECT_NE(fp.dialogs.boxes[1].text.find("SS.LOG cannot be read"), std::string::npos);
  EXPECT_EQ(app->st.LastLogLine, 2);
}

}  // namespace
}  // namespace tov::testing
