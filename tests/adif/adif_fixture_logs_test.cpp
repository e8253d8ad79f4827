// The ADIF files written from the writers' fixture log (ten QSOs whose
// exchange columns hold letters, digits and punctuation): the export for
// every contest number, and so every record layout, and the OMISS converter
// on the same lines, each file read by the independent ADIF 3.1 reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logger/adif/adif.h"
#include "logger/core/state.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/writemenu.h"
#include "platform/files.h"
#include "support/adif31_checker.h"
#include "support/file_text.h"
#include "support/logger_test.h"
#include "support/qso_line.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(TOVRIK_TEST_DIR) / "writers" / "fixtures";

class AdifFixtureLogTest : public LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    fs::copy_file(kFixtures / "dxcc_pre.dat", dir / "dxcc_pre.dat", fs::copy_options::overwrite_existing);
    spit(dir / "states.dat", "OH Ohio\r\nst\r\n");
    ASSERT_TRUE(files::readLines(kFixtures / "fixture.log", fixture));
    State& st = app->st;
    st.StationSetup[1] = "W1XYZ";
    st.StationSetup[15] = "W";
    st.StationSetup[22] = "MMDDYY";
    st.ControlOptions[kOpt070ClubNumber] = "1234";
    st.LogFileName = "fixture.log";
    st.ContestName = fixture[0];
    MainForm& m = app->main();
    m.TXExch.setText("5W CT");
    m.CN62.setText("599");
    m.NameBox.setText("ANNA");
  }
  std::vector<std::string> fixture;  // the whole file, its two header lines first
};

// A fixture line with control characters in its call and all through its
// exchange columns.
std::string withControlCharacters(std::string line) {
  line[30] = '\t';
  for (std::size_t i = 39; i < line.size(); i += 4) line[i] = i % 8 ? '\t' : '\x1b';
  return line;
}

// Every contest number from 01 to 271 (the 41 layouts and their per-contest
// rows), on the fixture's QSOs, a QSO of a county and "DX", a QSO whose state
// the state list holds (the found branches of 17, 02 and 125), a QSO with
// control characters and an empty line, which gives no record.
TEST_F(AdifFixtureLogTest, ExportOfEveryContestPassesTheReader) {
  std::vector<std::string> lines(fixture.begin() + 2, fixture.end());
  // A county and "DX" in the place columns: no STATE or ARRL_SECT for them.
  lines.push_back(qso({{1, "20m"}, {7, "CW"}, {11, "12-05-26"}, {21, "1248"}, {27, "K3MER"}, {40, "599"},
                       {52, "599"}, {55, "DX"}, {58, "MER"}, {76, "DX"}}));
  lines.push_back(qso({{1, "20m"}, {7, "CW"}, {11, "12-05-26"}, {21, "1250"}, {27, "K8OH"}, {40, "599"},
                       {52, "599"}, {58, "OH"}}));
  lines.push_back(withControlCharacters(fixture[2]));
  lines.push_back("");
  State& st = app->st;
  st.LogLines[1] = fixture[0];
  st.LogLines[2] = fixture[1];
  for (std::size_t i = 0; i < lines.size(); ++i) st.LogLines[3 + i] = lines[i];
  st.LastLogLine = 2 + static_cast<int>(lines.size());
  const std::size_t records = lines.size() - 1;
  for (int n = 1; n <= 271; ++n) {
    st.ContestNumber = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    fp.dialogs.boxes.clear();
    fp.dialogs.inputAnswers.push_back(std::string("fixture"));
    app->form<WriteMenu>().mwriteADIF.Click();
    const std::string text = slurp(dir / "FIXTURE.ADI");
    const AdifFile f = readAdif31(text);
    EXPECT_EQ(f.problems, std::vector<std::string>{}) << st.ContestNumber;
    ASSERT_EQ(f.records.size(), records) << st.ContestNumber;
    EXPECT_NE(text.find("Records exported: " + std::to_string(records) + "\r\n"), std::string::npos);
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u) << st.ContestNumber;
    EXPECT_NE(fp.dialogs.boxes[0].text.find(" 1 line was left out"), std::string::npos);
    if (st.ContestNumber == "17" || st.ContestNumber == "02" || st.ContestNumber == "125") {
      const auto& found = f.records[records - 2];  // K8OH's
      EXPECT_EQ(found.count("STATE") ? found.at("STATE") : "", "OH") << st.ContestNumber;
    }
  }
}

// The fixture file itself as the OMISS text file, with a line of control
// characters: its two header lines have no full date and give no record.
TEST_F(AdifFixtureLogTest, ConverterOfTheFixturePassesTheReader) {
  app->st.ContestNumber = "185";
  fixture.push_back(withControlCharacters(fixture[2]));
  std::string text;
  for (const std::string& l : fixture) text += l + "\r\n";
  spit(dir / "fixture.txt", text);
  fp.dialogs.fileAnswers.push_back((dir / "fixture.txt").string());
  app->form<WriteMenu>().mWrite185ADIF_Click();
  const AdifFile f = readAdif31(slurp(dir / "FIXTURE.ADI"));
  EXPECT_EQ(f.problems, std::vector<std::string>{});
  EXPECT_EQ(f.records.size(), fixture.size() - 2);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find(" 2 lines were left out"), std::string::npos);
}

}  // namespace
}  // namespace tov::testing
