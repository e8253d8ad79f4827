// The options file "Tovrik_Control.Ini": the file a new logging folder gets,
// the reader's rules on keys and values, and the rewrite from memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/keyers/keyers.h"
#include "logger/shell/options.h"
#include "platform/fake/fake.h"
#include "platform/files.h"
#include "support/logger_test.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;
using shell::OptionSlots;

class OptionsTest : public LoggerTest {
 protected:
  fs::path file() const { return dir / "Tovrik_Control.Ini"; }
  std::string contents() const {
    std::string s;
    files::readText(file(), s);
    return s;
  }
};

// The file of a new logging folder, line by line as the options file lists it.
const std::vector<std::string> kDefaultFile = {
    "[Tovrik Control Ini file]",
    "//Not case sensitive",
    "[Use CW mode]", "no CW",
    "//Actual COM port number is in the .kyr keyer ini",
    "//The port number is stored in 11th row of the file",
    "//Special use over-ride data",
    "[CW DVK COM port]", "COM0",
    "[Use DVK mode]", "no DVK",
    "[Use DVK PTT mode]", "no PTT",
    "[Use DVK F12 message Repeat]", "no Repeat",
    "[Repeat delay sec.]", "0",
    "[DVK F9 wave file]", "-",
    "[DVK F10 wave file]", "-",
    "[DVK F11 wave file]", "-",
    "[DVK F12 wave file]", "-",
    "[Use the printer]", "Printer Off",
    "[My UKSMG number]", "-",
    "[My 10-10 number]", "10-10: ",
    "[My 070 Club number]", "",
    "[My Motorola location code]", "",
    "[My AGB number]", "AGB: ",
    "[My QCWA Chapter number]", "",
    "[CIS QPSK63 DXDA number]", "",
    "[Log window Font]", "9",
    "[Log window @ Beginning or End]", "END",
    "[Send Callsign in DVK F9 message 1=Yes]", "0",
    "[Use 599 RST as default 1=Yes]", "0",
    "[Burst CW speed]", "40",
    "[Grid map type displayed 1 thru 8]", "1",
    "[Grid map by Log or Band being used]", "Log",
    "[Show the full Dupe message]", "",
    "[Screen colors]", "",
    "[Brite or Lite Screen colors]", "",
    "[Master datafile search]", "No Search",
    "[Master datafile filename]", "",
    "[Use single or double search output windows]", "Single",
    "[CW Calibration speed constant]", "1000",
    "[Reverse DTR/RTS outputs Swap=Yes]", "",
    "[Use the RIGblaster DVK cancel modes]", "DVK Normal",
    "[LPT port address]", "&H378",
    "[Window colors]", "White",
    "[Line Printer Font]", "Font12",
    "[Use other Com port - Yes No]", "",
    "[Other Com port index]", "-",
    "[Other Com port address &Hxxx format]", "-",
    "[Open last log used on startup - yes or no]", "",
    "[Last log filename]", "",
    "//WinHelp is the default, but may not open",
    "//in Vista or newer OS - use HTML help format",
    "[Select WinHelp32 or HTML (.chm) Help]", "",
    "//Clock display format hh:mm:ss or hh:mm",
    "[Display clock in minutes or seconds]", "",
    "--- End-of-File ---",
};

std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (auto& l : lines) s += l + "\r\n";
  return s;
}

TEST_F(OptionsTest, ANewFolderGetsTheDefaultFileByteForByte) {
  ASSERT_EQ(kDefaultFile.size(), 97u);
  shell::ReadControlIni(*app);
  EXPECT_EQ(contents(), crlf(kDefaultFile));
  const auto& o = app->st.ControlOptions;
  EXPECT_EQ(o[0], "Tovrik Logger Ini file");
  EXPECT_EQ(o[1], "no CW");
  EXPECT_EQ(o[22], "10-10: ");
  EXPECT_EQ(o[34], "&H378");
  EXPECT_EQ(o[12], "");
  EXPECT_EQ(app->mod<keyers::Keyers>().SpeedConstant, 1000);  // from the calibration slot
  for (int slot : {23, 24, 25, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46}) EXPECT_EQ(o[slot], "") << slot;
  // An empty file is treated as a missing one.
  files::writeTextAtomic(file(), "");
  app->st.ControlOptions = {};
  shell::ReadControlIni(*app);
  EXPECT_EQ(contents(), crlf(kDefaultFile));
  EXPECT_EQ(app->st.ControlOptions[33], "DVK Normal");
}

// An options file that cannot be read (here a folder of that name) is not an
// empty one: the options stay, a message names the file, nothing is written.
TEST_F(OptionsTest, AnUnreadableFileKeepsTheOptionsAndSaysSo) {
  fs::create_directory(file());
  app->st.ControlOptions[1] = "CW";
  shell::ReadControlIni(*app);
  EXPECT_EQ(app->st.ControlOptions[1], "CW");
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_NE(fp.dialogs.boxes.back().text.find(file().string()), std::string::npos);
  EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(OptionsTest, AFileWithOneKeySetsOnlyThatSlot) {
  files::writeLinesAtomic(file(), {"[USE CW MODE]", "CW"});
  app->st.ControlOptions[3] = "kept";
  shell::ReadControlIni(*app);
  EXPECT_EQ(app->st.ControlOptions[1], "CW");
  EXPECT_EQ(app->st.ControlOptions[3], "kept");
  EXPECT_EQ(app->st.ControlOptions[0], "");  // no defaults for a non-empty file
  EXPECT_EQ(contents(), "[USE CW MODE]\r\nCW\r\n");
}

struct ReadCase {
  const char* name;
  std::vector<std::string> lines;
  int slot;
  std::string expected;  // "unchanged" for the slot's earlier value
};

TEST(OptionsReader, Rules) {
  const std::vector<ReadCase> cases = {
      {"key in any case", {"[use cw MODE]", "CW"}, 1, "CW"},
      {"blank before the key", {" [Use CW mode]", "CW"}, 1, "unchanged"},
      {"blank after the key", {"[Use CW mode] ", "CW"}, 1, "unchanged"},
      {"value read whole, untrimmed", {"[Repeat delay sec.]", " 3 "}, 6, " 3 "},
      {"value that reads like a key", {"[Use CW mode]", "[Use DVK mode]", "DVK"}, 1, "[Use DVK mode]"},
      {"...is not a key itself", {"[Use CW mode]", "[Use DVK mode]", "DVK"}, 3, "unchanged"},
      {"a line after a non-key is examined", {" [Use CW mode]", "[Use DVK mode]", "DVK"}, 3, "DVK"},
      {"the later value wins", {"[Use CW mode]", "CW", "[use cw mode]", "no CW"}, 1, "no CW"},
      {"key on the last line", {"[Use CW mode]"}, 1, "unchanged"},
      {"empty value", {"[Last log filename]", ""}, 41, ""},
      {"WinKeyer port", {"[k1el usb on com port]", "5"}, 43, "5"},
      {"WinKeyer port in capitals", {"[K1EL USB ON COM PORT]", "6"}, 43, "6"},
      {"slot 30, writer's spelling", {"[Other Com port address &Hxxx format]", "&H3F8"}, 30, "&H3F8"},
      {"slot 30, four x", {"[other com port address &hxxxx format]", "&H2F8"}, 30, "&H2F8"},
      {"comment lines are passed over", {"//Not case sensitive", "[Window colors]", "Grey"}, 35, "Grey"},
      {"slot 45", {"[My QCWA Chapter number]", "91"}, 45, "91"},
  };
  for (const auto& c : cases) {
    OptionSlots slots;
    for (auto& s : slots) s = "unchanged";
    shell::readControlIniLines(c.lines, slots);
    EXPECT_EQ(slots[c.slot], c.expected) << c.name;
  }
}

TEST_F(OptionsTest, TheWinKeyerPortSurvivesARewrite) {
  shell::ReadControlIni(*app);
  app->st.ControlOptions[43] = "5";
  shell::WriteControlIni(*app);
  auto lines = files::readLines(file());
  ASSERT_EQ(lines.size(), 99u);
  EXPECT_EQ(lines[96], "[k1el usb on com port]");
  EXPECT_EQ(lines[97], "5");
  EXPECT_EQ(lines[98], "--- End-of-File ---");
  app->st.ControlOptions[43] = "";
  shell::ReadControlIni(*app);
  EXPECT_EQ(app->st.ControlOptions[43], "5");
}

TEST_F(OptionsTest, AFileDeletedWhileRunningIsWrittenFromMemory) {
  shell::ReadControlIni(*app);
  app->st.ControlOptions[1] = "CW";
  app->st.ControlOptions[38] = "1234";
  fs::remove(file());
  shell::WriteControlIni(*app);
  auto lines = files::readLines(file());
  ASSERT_EQ(lines.size(), 97u);
  EXPECT_EQ(lines[3], "CW");
  EXPECT_EQ(lines[32], "1234");
  EXPECT_EQ(lines[31], "[My 070 Club number]");
}

TEST_F(OptionsTest, AFailedRewriteIsToldWithTheFileName) {
  fs::create_directories(file() / "x");  // a folder of that name cannot be replaced by the file
  fp.dialogs.boxes.clear();
  shell::WriteControlIni(*app);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find(file().string()), std::string::npos);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("cannot be written"), std::string::npos);
}

}  // namespace
}  // namespace tov::testing
