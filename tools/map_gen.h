// The grid-map files of data/, made from the exported land outlines
// (tools/maps/land.txt): one cell per Maidenhead square of a region, the
// square's name where the square holds land and an empty cell elsewhere.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tov::tools {

struct Point {
  double x = 0, y = 0;  // longitude, latitude in degrees
};
using Ring = std::vector<Point>;

struct LandData {
  std::vector<std::pair<std::string, std::vector<Ring>>> states;  // postal code, rings
  std::vector<Ring> land;                                        // every ring, states included
};

// Reads the export; throws std::runtime_error on a damaged file.
LandData parseLand(std::string_view text);

// The extents of one map file: west edge and north edge in degrees (west and
// south negative), the region's map columns and rows, and the columns at the
// west that the file leaves out (the drawing puts blanks there).
struct MapExtent {
  const char* file;
  int west;
  int north;
  int columns;
  int rows;
  int skippedColumns;
};
extern const std::array<MapExtent, 8> kMapExtents;

// "FN20" for the square whose south-west corner is (lon, lat).
std::string squareName(int lon, int lat);
bool holdsLand(const LandData& land, int lon, int lat);
// The cells of a map file in file order.
std::vector<std::string> mapCells(const LandData& land, const MapExtent& e);
// Every map file's text by name.
std::map<std::string, std::string> generateMapFiles(const LandData& land);

// The US picture, 617 x 385 pixels: the contiguous states in an equal-area
// conic projection, Alaska and Hawaii in insets of their own projections.
inline constexpr int kPictureWidth = 617;
inline constexpr int kPictureHeight = 385;
struct PixelShape {
  std::string kind;  // "STATE" with its code, "LAND" (neighbouring land), "INSET" (an inset's frame)
  std::string code;
  std::vector<std::vector<std::pair<int, int>>> rings;
};
std::vector<PixelShape> projectStates(const LandData& land);
// The outline file: per shape "<kind> <code> <rings>", each ring "R <points>"
// and its points "x y" in pixels, one a line.
std::string outlineText(const std::vector<PixelShape>& shapes);
// The label file: "<code> <x> <y>", the label's centre in pixels, one state a line.
std::string labelText(const std::vector<PixelShape>& shapes);
bool insideRing(const std::vector<std::pair<int, int>>& ring, double x, double y);

}  // namespace tov::tools
