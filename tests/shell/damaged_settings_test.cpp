// Settings files holding control characters (a damaged disk, a hand edit):
// the readers drop them as typing does, so the next whole-file write keeps
// what the operator set and repairs the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/frmsetup.h"
#include "logger/shell/options.h"
#include "logger/shell/startup.h"
#include "platform/files.h"
#include "support/fresh_logger.h"
#include "support/shown_boxes.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

void writeRaw(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

std::string raw(const fs::path& file) {
  std::string s;
  files::readText(file, s);
  return s;
}

bool holdsControlCharBesidesLineEnds(const std::string& s) {
  for (char c : s)
    if (c != '\r' && c != '\n' && files::holdsControlChar(std::string_view(&c, 1))) return true;
  return false;
}

// The program started on the folder, past the set-up screen.
void startAndContinue(FreshLogger& l) {
  shell::startLogger(*l.app);
  auto& setup = l.app->form<frmSetup>();
  setup.Combo4.setText("W1AW");
  setup.cmdDone.click();
  ASSERT_TRUE(l.app->mainLoaded()) << shownBoxes(l.fp.dialogs);
}

TEST(DamagedSettings, OptionsWithAControlCharacterAreWrittenAtExitAndReadBack) {
  struct Case {
    const char* what;
    std::string file;
    int slot;
    const char* value;
  } cases[] = {
      {"a NUL as the burst speed", std::string("[Burst CW speed]\n\0", 18), 18, ""},
      {"a TAB after the last log", "[Tovrik Control Ini file]\r\n[Last log filename]\r\nfd.log\t\r\n", 41, "fd.log"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FreshLogger l;
    const fs::path ini = l.dir / shell::kControlIniName;
    writeRaw(ini, c.file);
    startAndContinue(l);
    EXPECT_EQ(l.app->st.ControlOptions[c.slot], c.value);
    l.app->st.ControlOptions[14] = "9";
    l.fp.dialogs.boxes.clear();
    l.app->main().cmdExit_Click();
    EXPECT_TRUE(l.fp.dialogs.boxes.empty()) << shownBoxes(l.fp.dialogs);
    EXPECT_FALSE(holdsControlCharBesidesLineEnds(raw(ini)));
    shell::OptionSlots back{};
    shell::readControlIniLines(files::readLines(ini), back);
    EXPECT_EQ(back[14], "9");
    EXPECT_EQ(back[c.slot], c.value);
  }
}

TEST(DamagedSettings, GarbledStationFileIsRepairedByContinue) {
  FreshLogger l;
  const fs::path file = l.dir / "TName.dat";
  std::vector<std::string> items = {"W1AW",  std::string("Hiram\0 Max\x01im", 14), "225 Main St", "Newington, CT",
                                    "",      std::string("FN31\x1bpr", 7),         "CT",          "HAR",
                                    "08",    "CT",                                 std::string("1\x7f\bD", 4),
                                    "SINGLE-OP", "", "", "W", "66", "A", "05", "OFF", "0", "PH", "MMDDYY", "0"};
  std::string bytes;
  for (const auto& i : items) bytes += "\"" + i + "\"\r\n";
  writeRaw(file, bytes);
  startAndContinue(l);
  for (const auto& b : l.fp.dialogs.boxes) EXPECT_NE(b.title, "Disk/Path Error...") << b.text;
  EXPECT_FALSE(holdsControlCharBesidesLineEnds(raw(file)));

  // The next start reads the repaired file.
  FreshLogger next;
  fs::copy_file(file, next.dir / "TName.dat");
  shell::startLogger(*next.app);
  const auto& s = next.app->st.StationSetup;
  EXPECT_EQ(s[2], "Hiram Maxim");
  EXPECT_EQ(s[6], "FN31pr");
  EXPECT_EQ(s[11], "1D");
}

TEST(DamagedSettings, AStationFileThatCannotBeWrittenIsNamed) {
  FreshLogger l;
  shell::startLogger(*l.app);
  const fs::path file = l.dir / "TName.dat";
  fs::remove(file);
  fs::create_directories(file / "inside");  // a folder of that name cannot be replaced
  l.fp.dialogs.boxes.clear();
  l.app->form<frmSetup>().cmdQuit_Click();
  ASSERT_EQ(l.fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(l.fp.dialogs.boxes[0].title, "Disk/Path Error...");
  EXPECT_NE(l.fp.dialogs.boxes[0].text.find(file.string()), std::string::npos) << l.fp.dialogs.boxes[0].text;
}

TEST(DamagedSettings, KeyerMessageWithATabIsSavedAndReadBack) {
  FreshLogger l;
  files::writeLinesAtomic(l.dir / "key_DEFA.ULT", {"\"test.kyr\""});
  writeRaw(l.dir / "test.kyr",
           "\"CQ\tTEST DE W1AW\"\r\n\"M2\"\r\n\"M3\"\r\n\"M4\"\r\n\"M5\"\r\n\"M6\"\r\n\"M7\"\r\n25\r\n.9\r\n1500\r\n"
           "2\r\n1\r\n1\r\n3\r\n0\r\n7\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n");
  auto& k = l.app->mod<keyers::Keyers>();
  k.LoadKeyerFile();
  EXPECT_EQ(k.CwMessageF1, "CQTEST DE W1AW");
  l.fp.dialogs.boxes.clear();
  k.SaveKeyerFile();
  EXPECT_TRUE(l.fp.dialogs.boxes.empty()) << shownBoxes(l.fp.dialogs);
  const auto lines = files::readLines(l.dir / "test.kyr");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "\"CQTEST DE W1AW\"");
  k.CwMessageF1.clear();
  k.LoadKeyerFile();
  EXPECT_EQ(k.CwMessageF1, "CQTEST DE W1AW");
}

}  // namespace
}  // namespace tov::testing
