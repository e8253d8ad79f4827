// The grid-map generator: the committed map files are what it makes of the
// committed land export, each within what the drawing can hold.
#include "tools/map_gen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "tools/generated_files.h"
#include "tovrik_paths.h"

namespace tov::tools {
namespace {

const std::filesystem::path kSource = TOVRIK_SOURCE_DIR;

const LandData& land() {
  static const LandData d = [] {
    std::string text;
    EXPECT_TRUE(readFile(kSource / "tools/maps/land.txt", text));
    return parseLand(text);
  }();
  return d;
}

TEST(MapGen, CommittedFilesAreRegeneratedByteForByte) {
  for (const auto& [name, text] : generateMapFiles(land())) {
    std::string committed;
    ASSERT_TRUE(readFile(kSource / "data" / name, committed)) << name;
    EXPECT_EQ(committed, text) << name;
  }
}

TEST(MapGen, FilesStayWithinTheDrawingsLimits) {
  const int expected[] = {806, 990, 858, 780, 264, 408, 720, 957};
  for (std::size_t i = 0; i < kMapExtents.size(); ++i) {
    const auto& e = kMapExtents[i];
    const auto cells = files::readItems(kSource / "data" / e.file);
    EXPECT_EQ(static_cast<int>(cells.size()), expected[i]) << e.file;
    const int n = static_cast<int>(cells.size()) + (i == 5 ? 192 : 0);
    EXPECT_EQ(n / e.columns, e.rows) << e.file;
    EXPECT_LE(e.rows, i == 0 ? 32 : 33) << e.file;
    for (const auto& c : cells) EXPECT_TRUE(c.empty() || c.size() == 4) << e.file << " " << c;
  }
  // Region 6's blank cells fill whole columns.
  EXPECT_EQ(192 % kMapExtents[5].rows, 0);
}

TEST(MapGen, SquaresSitWhereTheirExtentsPutThem) {
  const auto us = files::readItems(kSource / "data/NTHAMER.MAP");
  const auto east = files::readItems(kSource / "data/EASTGRID.MAP");
  ASSERT_EQ(us.size(), 806u);
  ASSERT_EQ(east.size(), 264u);
  EXPECT_EQ(us[660 - 1], "FN20");
  EXPECT_EQ(east[152 - 1], "FN20");
  EXPECT_EQ(squareName(-76, 40), "FN20");
  EXPECT_EQ(squareName(-180, -90), "AA00");
  EXPECT_EQ(squareName(12, 52), "JO62");
}

TEST(MapGen, LandAndSeaFromAFixtureOutline) {
  const LandData d = parseLand("C 1\nR 4\n-75.5 40.2\n-74.5 40.2\n-74.5 40.8\n-75.5 40.8\n");
  EXPECT_TRUE(holdsLand(d, -76, 40));
  EXPECT_FALSE(holdsLand(d, -78, 40));
  const MapExtent e{"X.MAP", -78, 41, 2, 1, 0};
  EXPECT_EQ(mapCells(d, e), (std::vector<std::string>{"", "FN20"}));
  EXPECT_THROW(parseLand("C 1\nR 4\n1 2\n"), std::runtime_error);
}

TEST(MapGen, LabelsStandOverTheirStates) {
  const auto shapes = projectStates(land());
  std::string committed;
  ASSERT_TRUE(readFile(kSource / "data/usa_labels.dat", committed));
  std::istringstream in(committed);
  std::set<std::string> codes;
  std::string code;
  int x = 0, y = 0;
  while (in >> code >> x >> y) {
    codes.insert(code);
    EXPECT_TRUE(x >= 0 && x < kPictureWidth && y >= 0 && y < kPictureHeight) << code;
    if (code == "DE" || code == "NJ" || code == "RI" || code == "MA" || code == "AK" || code == "HI") continue;
    bool inside = false;
    for (const auto& s : shapes)
      if (s.kind == "STATE" && s.code == code)
        for (const auto& r : s.rings) inside = inside || insideRing(r, x, y);
    EXPECT_TRUE(inside) << code;
  }
  const std::set<std::string> all{"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL",
                                  "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT",
                                  "NC", "ND", "NE", "NV", "NY", "NH", "NJ", "NM", "OH", "OK", "OR", "PA", "RI",
                                  "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WI", "WV", "WY"};
  EXPECT_EQ(codes, all);
}

}  // namespace
}  // namespace tov::tools
