#include "tools/map_gen.h"

#include <algorithm>
#include <locale>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tov::tools {

namespace {

struct Box {
  double minX, minY, maxX, maxY;
};

Box box(const Ring& r) {
  Box b{1e9, 1e9, -1e9, -1e9};
  for (const auto& p : r) {
    b.minX = std::min(b.minX, p.x);
    b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

bool inside(const Ring& r, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
    if ((r[i].y > y) != (r[j].y > y) && x < (r[j].x - r[i].x) * (y - r[i].y) / (r[j].y - r[i].y) + r[i].x) in = !in;
  }
  return in;
}

}  // namespace

// Regions 1 to 8, in the order of the drawing's region table.
const std::array<MapExtent, 8> kMapExtents{{
    {"NTHAMER.MAP", -126, 50, 31, 26, 0},
    {"EUROPE.MAP", -16, 69, 30, 33, 0},
    {"STHAMER.MAP", -82, 13, 26, 33, 0},
    {"CENTAMER.MAP", -118, 33, 30, 26, 0},
    {"EASTGRID.MAP", -88, 48, 11, 24, 0},
    {"STHAMER2.MAP", -90, -20, 25, 24, 8},  // the drawing's 192 blank cells: 90 W to 74 W
    {"Alaska_BC.MAP", -176, 72, 30, 24, 0},
    {"Canada.MAP", -104, 74, 29, 33, 0},
}};

LandData parseLand(std::string_view text) {
  LandData d;
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  std::string tag;
  auto fail = [] { throw std::runtime_error("damaged land file"); };
  auto readRings = [&](int count) {
    std::vector<Ring> rings;
    for (int i = 0; i < count; ++i) {
      std::string r;
      int n = 0;
      if (!(in >> r >> n) || r != "R" || n < 3) fail();
      Ring ring(static_cast<std::size_t>(n));
      for (auto& p : ring)
        if (!(in >> p.x >> p.y)) fail();
      rings.push_back(std::move(ring));
    }
    return rings;
  };
  while (in >> tag) {
    int count = 0;
    if (tag == "S") {
      std::string code;
      if (!(in >> code >> count)) fail();
      auto rings = readRings(count);
      d.land.insert(d.land.end(), rings.begin(), rings.end());
      d.states.emplace_back(code, std::move(rings));
    } else if (tag == "C") {
      if (!(in >> count)) fail();
      auto rings = readRings(count);
      d.land.insert(d.land.end(), rings.begin(), rings.end());
    } else {
      fail();
    }
  }
  return d;
}

std::string squareName(int lon, int lat) {
  const int x = lon + 180, y = lat + 90;
  std::string s(4, ' ');
  s[0] = static_cast<char>('A' + x / 20);
  s[1] = static_cast<char>('A' + y / 10);
  s[2] = static_cast<char>('0' + x % 20 / 2);
  s[3] = static_cast<char>('0' + y % 10);
  return s;
}

// Land in the square: a point of an outline inside it, or one of a grid of
// points in it inside an outline.
bool holdsLand(const LandData& land, int lon, int lat) {
  const Box sq{double(lon), double(lat), double(lon + 2), double(lat + 1)};
  for (const auto& r : land.land) {
    const Box b = box(r);
    if (b.maxX < sq.minX || b.minX > sq.maxX || b.maxY < sq.minY || b.minY > sq.maxY) continue;
    for (const auto& p : r)
      if (p.x >= sq.minX && p.x < sq.maxX && p.y >= sq.minY && p.y < sq.maxY) return true;
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j)
        if (inside(r, sq.minX + 0.5 * i, sq.minY + 0.25 * j)) return true;
  }
  return false;
}

std::vector<std::string> mapCells(const LandData& land, const MapExtent& e) {
  std::vector<std::string> cells;
  for (int c = e.skippedColumns; c < e.columns; ++c) {
    const int lon = e.west + 2 * c;
    for (int r = 0; r < e.rows; ++r) {
      const int lat = e.north - 1 - r;
      cells.push_back(holdsLand(land, lon, lat) ? squareName(lon, lat) : std::string());
    }
  }
  return cells;
}

std::map<std::string, std::string> generateMapFiles(const LandData& land) {
  std::map<std::string, std::string> out;
  for (const auto& e : kMapExtents) {
    const auto cells = mapCells(land, e);
    std::string text;
    // One map column a line, each cell quoted.
    for (std::size_t i = 0; i < cells.size(); ++i) {
      text += (i % static_cast<std::size_t>(e.rows) == 0 ? "" : ",") + ("\"" + cells[i] + "\"");
      if ((i + 1) % static_cast<std::size_t>(e.rows) == 0) text += "\r\n";
    }
    out[e.file] = text;
  }
  const auto shapes = projectStates(land);
  out["usa_map.dat"] = outlineText(shapes);
  out["usa_labels.dat"] = labelText(shapes);
  return out;
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// Albers equal-area conic on the unit sphere.
struct Albers {
  double n, C, rho0, lon0;
  Albers(double p1, double p2, double lat0, double lon0deg) : lon0(lon0deg * kPi / 180) {
    const double a = p1 * kPi / 180, b = p2 * kPi / 180;
    n = (std::sin(a) + std::sin(b)) / 2;
    C = std::cos(a) * std::cos(a) + 2 * n * std::sin(a);
    rho0 = std::sqrt(C - 2 * n * std::sin(lat0 * kPi / 180)) / n;
  }
  Point operator()(Point p) const {
    const double rho = std::sqrt(C - 2 * n * std::sin(p.y * kPi / 180)) / n;
    const double t = n * (p.x * kPi / 180 - lon0);
    return {rho * std::sin(t), rho0 - rho * std::cos(t)};
  }
};

// Maps projected points into a pixel box, keeping the aspect ratio.
struct Fit {
  double scale, ox, oy;
  Fit(const std::vector<Point>& pts, double left, double top, double width, double height) {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& p : pts) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    scale = std::min(width / (maxX - minX), height / (maxY - minY));
    ox = left + (width - (maxX - minX) * scale) / 2 - minX * scale;
    oy = top + (height - (maxY - minY) * scale) / 2 + maxY * scale;
  }
  std::pair<int, int> operator()(Point p) const {
    return {static_cast<int>(std::lround(ox + p.x * scale)), static_cast<int>(std::lround(oy - p.y * scale))};
  }
};

std::vector<std::pair<int, int>> pixels(const Ring& r, const Albers& proj, const Fit& fit) {
  std::vector<std::pair<int, int>> out;
  for (const auto& p : r) {
    const auto q = fit(proj(p));
    if (out.empty() || out.back() != q) out.push_back(q);
  }
  while (out.size() > 1 && out.front() == out.back()) out.pop_back();
  return out;
}

std::vector<Ring> stateRings(const LandData& land, const std::string& code) {
  for (const auto& [c, rings] : land.states)
    if (c == code) return rings;
  return {};
}

// Offsets in pixels of the labels that stand on the sea beside small states.
const std::map<std::string, std::pair<int, int>> kLabelOffsets{
    {"DE", {20, 6}}, {"NJ", {18, 0}}, {"RI", {16, 10}}, {"MA", {28, -8}}};

double edgeDistance(const std::vector<std::pair<int, int>>& r, double x, double y) {
  double best = 1e9;
  for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
    const double ax = r[j].first, ay = r[j].second, bx = r[i].first, by = r[i].second;
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    best = std::min(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
  }
  return best;
}

double ringArea(const std::vector<std::pair<int, int>>& r) {
  double a = 0;
  for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
    a += double(r[j].first) * r[i].second - double(r[i].first) * r[j].second;
  return std::abs(a) / 2;
}

}  // namespace

bool insideRing(const std::vector<std::pair<int, int>>& r, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
    const double xi = r[i].first, yi = r[i].second, xj = r[j].first, yj = r[j].second;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

std::vector<PixelShape> projectStates(const LandData& land) {
  std::vector<PixelShape> out;
  const Albers lower48(29.5, 45.5, 37.5, -96);
  std::vector<Point> pts;
  for (const auto& [code, rings] : land.states) {
    if (code == "AK" || code == "HI") continue;
    for (const auto& r : rings)
      for (const auto& p : r) pts.push_back(lower48(p));
  }
  const Fit fit(pts, 12, 34, kPictureWidth - 24, kPictureHeight - 84);
  // Neighbouring land of the contiguous picture.
  for (const auto& r : land.land) {
    const Box b = box(r);
    if (b.maxX < -135 || b.minX > -55 || b.maxY < 12 || b.minY > 60) continue;
    auto px = pixels(r, lower48, fit);
    if (px.size() >= 3) out.push_back({"LAND", "-", {std::move(px)}});
  }
  auto inset = [&](const std::string& code, const Albers& proj, int left, int top, int width, int height) {
    std::vector<Point> ip;
    const auto rings = stateRings(land, code);
    for (const auto& r : rings)
      for (const auto& p : r)
        if (code != "AK" || p.x < 0) ip.push_back(proj(p));  // the Aleutians west of 180 stay out
    if (ip.empty()) return;
    const Fit f(ip, left + 4, top + 4, width - 8, height - 8);
    if (code == "AK")
      out.push_back({"INSET", code, {{{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}}}});
    PixelShape s{"STATE", code, {}};
    for (const auto& r : rings) {
      if (code == "AK" && box(r).minX > 0) continue;
      auto px = pixels(r, proj, f);
      if (px.size() >= 3) s.rings.push_back(std::move(px));
    }
    out.push_back(std::move(s));
  };
  for (const auto& [code, rings] : land.states) {
    if (code == "AK" || code == "HI") continue;
    PixelShape s{"STATE", code, {}};
    for (const auto& r : rings) {
      auto px = pixels(r, lower48, fit);
      if (px.size() >= 3) s.rings.push_back(std::move(px));
    }
    out.push_back(std::move(s));
  }
  inset("AK", Albers(55, 65, 50, -154), 8, kPictureHeight - 118, 150, 110);
  inset("HI", Albers(8, 18, 13, -157), 170, kPictureHeight - 62, 120, 56);
  return out;
}

std::string outlineText(const std::vector<PixelShape>& shapes) {
  std::string t;
  for (const auto& s : shapes) {
    t += s.kind + " " + s.code + " " + std::to_string(s.rings.size()) + "\r\n";
    for (const auto& r : s.rings) {
      t += "R " + std::to_string(r.size()) + "\r\n";
      for (const auto& [x, y] : r) t += std::to_string(x) + " " + std::to_string(y) + "\r\n";
    }
  }
  return t;
}

std::string labelText(const std::vector<PixelShape>& shapes) {
  std::map<std::string, std::pair<int, int>> places;
  for (const auto& s : shapes) {
    if (s.kind != "STATE" || s.rings.empty() || s.code == "DC") continue;
    const auto& ring = *std::max_element(s.rings.begin(), s.rings.end(),
                                         [](const auto& a, const auto& b) { return ringArea(a) < ringArea(b); });
    int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, maxY = -(1 << 20);
    for (const auto& [x, y] : ring) {
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
    if (s.code == "HI") {
      int hx = 0, hy = 0;
      for (const auto& r : s.rings)
        for (const auto& [x, y] : r) hx = std::max(hx, x), hy = std::max(hy, y);
      places[s.code] = {hx + 14, hy - 14};
      continue;
    }
    // The point of the largest ring farthest from its edges, on a fine grid.
    double best = -1;
    std::pair<int, int> at{(minX + maxX) / 2, (minY + maxY) / 2};
    for (int i = 0; i <= 40; ++i)
      for (int j = 0; j <= 40; ++j) {
        const double x = minX + (maxX - minX) * i / 40.0, y = minY + (maxY - minY) * j / 40.0;
        if (!insideRing(ring, x, y)) continue;
        const double d = edgeDistance(ring, x, y);
        if (d > best) best = d, at = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
      }
    if (auto o = kLabelOffsets.find(s.code); o != kLabelOffsets.end())
      at = {at.first + o->second.first, at.second + o->second.second};
    places[s.code] = at;
  }
  std::string t;
  for (const auto& [code, p] : places) t += code + " " + std::to_string(p.first) + " " + std::to_string(p.second) + "\r\n";
  return t;
}

}  // namespace tov::tools
