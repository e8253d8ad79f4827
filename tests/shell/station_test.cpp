// The station data file "TName.dat": the new file, the writer's format and
// the item reader's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "logger/core/app.h"
#include "logger/shell/station.h"
#include "platform/fake/fake.h"
#include "platform/files.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

TEST(StationFile, NewFileIsTheTwentyThreeQuotedValues) {
  plat::fake::FakePlatform fp;
  fs::path dir = fs::temp_directory_path() / ("tov_station_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  {
    App app(fp.platform, dir);
    shell::applyNewStationData(app.st.StationSetup);
    ASSERT_TRUE(shell::WritePersonalData(app));
  }
  std::string s;
  ASSERT_TRUE(files::readText(dir / "TName.dat", s));
  EXPECT_EQ(s,
            "\"urCall\"\r\n\"Name, CALL\"\r\n\"Address\"\r\n\"City, ST Zip\"\r\n\"\"\r\n\"FN20jk\"\r\n\"EPA\"\r\n"
            "\"BUX\"\r\n\"08\"\r\n\"PA\"\r\n\"1D\"\r\n\"SINGLE-OP\"\r\n\"\"\r\n\"\"\r\n\"W\"\r\n\"66\"\r\n\"A\"\r\n"
            "\"05\"\r\n\"OFF\"\r\n\"0\"\r\n\"PH\"\r\n\"MMDDYY\"\r\n\"0\"\r\n");
  // Read back item by item, the comma inside the quotes included.
  shell::StationSlots back{};
  EXPECT_EQ(shell::readStationItems(files::readItems(dir / "TName.dat"), back), 23);
  EXPECT_EQ(back[2], "Name, CALL");
  EXPECT_EQ(back[5], "");
  EXPECT_EQ(back[23], "0");
  fs::remove_all(dir);
}

TEST(StationFile, ReaderRules) {
  struct Case {
    const char* name;
    std::string file;
    int slot;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"quoted item keeps its comma and blanks", "\" W1AW, x \"\r\n", 1, " W1AW, x "},
      {"unquoted item loses its blanks", "  W1AW  \r\n\"b\"\r\n", 1, "W1AW"},
      {"items separated by commas on one line", "\"a\",\"b\",c\r\n", 3, "c"},
      {"a short file leaves the later slots alone", "\"a\"\r\n\"b\"\r\n", 3, "before"},
      {"line ends without CR", "\"a\"\n\"b\"\n", 2, "b"},
  };
  fs::path dir = fs::temp_directory_path() / ("tov_station_r_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  for (const auto& c : cases) {
    files::writeTextAtomic(dir / "TName.dat", c.file);
    shell::StationSlots slots;
    for (auto& s : slots) s = "before";
    shell::readStationItems(files::readItems(dir / "TName.dat"), slots);
    EXPECT_EQ(slots[c.slot], c.expected) << c.name;
  }
  fs::remove_all(dir);
}

TEST(StationFile, ItemsPastSlotThirtyAreIgnored) {
  std::vector<std::string> items;
  for (int i = 1; i <= 40; ++i) items.push_back(std::to_string(i));
  shell::StationSlots slots{};
  EXPECT_EQ(shell::readStationItems(items, slots), 30);
  EXPECT_EQ(slots[30], "30");
  EXPECT_EQ(slots[0], "");
}

}  // namespace
}  // namespace tov::testing
