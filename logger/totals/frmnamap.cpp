#include "logger/totals/frmnamap.h"

#include <array>
#include <fstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "logger/shell/startup_main.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace {

struct Region {
  const char* file;
  int columns;
  const char* caption;
  const char* title;
  int titleColumn;
  double mapSize;
};

// Regions 1 to 8 of the grid map.
constexpr std::array<Region, 8> kRegions{{
    {"NTHAMER.MAP", 31, "United States Grid Map", "United States", 55, 6},
    {"EUROPE.MAP", 30, "Europe Grid Map", "Europe", 55, 6},
    {"STHAMER.MAP", 26, "South America Grid Map", "Northern South America", 45, 6},
    {"CENTAMER.MAP", 30, "Central America and Caribbean Grid Map", "Central America & Caribbean", 45, 6},
    {"EASTGRID.MAP", 11, "Eastern US Grid Map", "Eastern US", 55, 8},
    {"STHAMER2.MAP", 25, "South America 2 Grid Map", "Central South America ", 45, 6},
    {"Alaska_BC.MAP", 30, "Alaska - British Columbia Grid Map", "Alaska - British Columbia", 45, 6},
    {"Canada.MAP", 29, "Canada Grid Map", "Eastern Canada", 45, 6},
}};

// The character columns of the map's columns 0 to 30.
constexpr std::array<int, 31> kMapColumns{3,  8,  12, 16, 20, 24, 28, 32, 36, 40, 45,  49,  53,  57,  61, 65,
                                          69, 73, 77, 82, 86, 90, 94, 98, 102, 106, 110, 114, 118, 122, 126};

constexpr int kRegion6Blanks = 192;
constexpr std::size_t kTotalsLinesRead = 1000;
constexpr plat::Colour kBack = plat::colour::darkGrey;  // RGB (128, 128, 128)

std::string_view mid(std::string_view s, int col, std::size_t len) {
  const auto at = static_cast<std::size_t>(col - 1);
  if (at >= s.size()) return {};
  return s.substr(at, len);
}

std::string trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

// A list of distinct texts in the order they were found, with a set beside
// it so that every look-up stays quick on a 5,000-QSO log.
struct Distinct {
  std::vector<std::string>& list;
  std::unordered_set<std::string> seen;
  explicit Distinct(std::vector<std::string>& l) : list(l), seen(l.begin(), l.end()) {}
  bool has(const std::string& v) const { return seen.count(v) != 0; }
  void add(std::string v) {
    seen.insert(v);
    list.push_back(std::move(v));
  }
};

int gridColumn(const std::string& contest) {
  if (contest == "09") return 78;
  if (contest == "141" || contest == "147") return 65;
  return 58;
}

}  // namespace

frmNaMap::frmNaMap(App& a) : plat::Form(a.p, "frmNaMap"), app(a), surface(drawing()) {
  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  // Every way out of the window, the close box included, ends the label's
  // open map: the side panel may then hide the log list again.
  Unload = [this] { app.mod<lists::Lists>().GridMapShown = 0; };
  Click = [this] { Form_Click(); };
  KeyPress = [this](int& k) { Form_KeyPress(k); };
  MouseDown = [this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); };
}

void frmNaMap::design() {
  setFontName("Courier New");
  setFontBold(true);
  setFontSize(10);
  setBackColor(kBack);
  keyPreview = true;
}

void frmNaMap::Form_Load() {
  setWidth(10000);
  setHeight(7300);
  setTop((app.p.ws.screenHeight() - height()) / 2);
  setLeft((app.p.ws.screenWidth() - width()) / 2);
}

void frmNaMap::Form_Activate() {
  try {
    draw();
  } catch (const std::exception&) {
    // A failed drawing keeps what it drew; the request and tables go below.
  }
  MapCells.clear();
  WorkedGrids.clear();
  app.st.WorkFields[15].clear();
}

void frmNaMap::draw() {
  State& st = app.st;
  MainForm& m = app.main();
  auto& region = app.mod<shell::MainStart>().GridMapRegion;
  if (region < 1) region = 1;
  const int regionNo = region > 8 ? 1 : region;
  const Region& r = kRegions[static_cast<std::size_t>(regionNo - 1)];
  const bool byBand = m.mMapBand.checked();
  const bool fromTotals = st.WorkFields[15] == "ttl";
  const std::string band = st.BandNames[static_cast<std::size_t>(st.BandIndex)];

  MapCells.assign(1, "");
  WorkedGrids.assign(1, "");
  TotalsLines.clear();
  ShownCount = 0;
  surface.clear();
  surface.setSize(10);
  surface.setColour(plat::colour::black);
  setBackColor(kBack);

  surface.lineEnd();
  surface.tab(10);
  if (!byBand) {
    surface.text("Grids worked in the ");
    surface.setColour(plat::colour::white);
    surface.text("Log");
  } else {
    surface.text("Grids worked on ");
    surface.setColour(plat::colour::white);
    surface.text(band);
    if (band.empty() || band.back() != 'm') {
      surface.setColour(plat::colour::black);
      surface.text(" MHz");
    }
    surface.setColour(plat::colour::white);
  }
  surface.tab(r.titleColumn);
  setCaption(std::string(r.caption) + kCaptionTail);
  surface.text(r.title);
  surface.setColour(plat::colour::black);
  surface.text(" Grid Map");
  surface.lineEnd();
  surface.lineEnd();
  surface.setSize(r.mapSize);

  std::vector<std::string> items;
  if (files::tryReadItems(app.dataFile(r.file), items) != files::ReadResult::Ok) return;
  if (regionNo == 6) MapCells.resize(kRegion6Blanks + 1);
  for (auto& i : items) MapCells.push_back(std::move(i));
  const int n = static_cast<int>(MapCells.size()) - 1;

  if (!fromTotals) {
    const int col = gridColumn(st.ContestNumber);
    Distinct worked(WorkedGrids);
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
      if (byBand && trimmed(mid(l, 1, 5)) != band) continue;
      if (mid(l, col, 1) == "?") continue;
      const std::string g = trimmed(mid(l, col, 4));
      if (worked.has(g)) continue;
      worked.add(text::ucase(g));
    }
  } else {
    std::ifstream in(app.dataFile("grid_lst.ttl"), std::ios::binary);
    if (!in) return;
    std::string line;
    while (TotalsLines.size() < kTotalsLinesRead && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      TotalsLines.push_back(line);
    }
    Distinct worked(WorkedGrids);
    for (const auto& l : TotalsLines) {
      std::string g(mid(l, 58, 4));
      if (!worked.has(g)) worked.add(std::move(g));
    }
  }

  // Each entry marks the first cell that still holds its square unmarked
  // (a square the list holds twice takes the file's next place, if any).
  std::unordered_map<std::string, std::pair<std::vector<int>, std::size_t>> cellsOf;
  for (int c = 1; c <= n; ++c) cellsOf[MapCells[static_cast<std::size_t>(c)]].first.push_back(c);
  for (std::size_t e = 1; e < WorkedGrids.size(); ++e) {
    const auto it = cellsOf.find(WorkedGrids[e]);
    if (it == cellsOf.end()) continue;
    auto& [places, next] = it->second;
    if (next >= places.size()) continue;
    auto& cell = MapCells[static_cast<std::size_t>(places[next++])];
    cell = "*" + cell;
    ++ShownCount;
  }

  const int rows = n / r.columns;
  const int drawn = regionNo == 1 ? 31 : 30;
  for (int row = 1; row <= rows; ++row) {
    for (int k = 0; k < drawn; ++k) {
      const int c = row + k * rows;
      surface.tab(kMapColumns[static_cast<std::size_t>(k)]);
      if (c > n) continue;
      const std::string& cell = MapCells[static_cast<std::size_t>(c)];
      if (!cell.empty() && cell[0] == '*') {
        surface.setColour(plat::colour::white);
        surface.text(cell.size() >= 4 ? cell.substr(cell.size() - 4) : cell);
        surface.setColour(plat::colour::black);
      } else if (!cell.empty()) {
        surface.text(cell);
      }
    }
  }
  surface.lineEnd();
  surface.lineEnd();

  ContestGridCount = st.BandMults[static_cast<std::size_t>(st.BandIndex)];
  const std::string& cn = st.ContestNumber;
  if (ContestGridCount == 0 || cn == "20" || cn == "147" || cn == "148") recount();

  surface.setSize(10);
  surface.tab(10);
  surface.text("Hit a ");
  surface.setColour(plat::colour::white);
  surface.text("<key>");
  surface.setColour(plat::colour::black);
  const bool contestCount = cn != "09" && cn != "63" && cn != "160";
  if (contestCount) {
    surface.tab(35);
    surface.text(byBand ? "Grids Worked on " + band + " =" : std::string("This contest Grids Worked ="));
    surface.setColour(plat::colour::white);
    surface.number(ContestGridCount);
    surface.setColour(plat::colour::black);
  }
  if (fromTotals) {
    if (contestCount) surface.lineEnd();
    surface.tab(40);
    surface.text("Grids in Totals file =");
    surface.setColour(plat::colour::white);
    surface.number(ShownCount);
    surface.setColour(plat::colour::black);
  } else {
    if (cn == "160") surface.tab(45);
    surface.text(cn == "160" ? "  Worked =" : "  Shown =");
    surface.setColour(plat::colour::white);
    surface.number(ShownCount);
    surface.lineEnd();
    surface.setColour(plat::colour::black);
  }
}

// The squares worked in this contest when the band's multiplier count does
// not give them; a blank grid field is no square.
void frmNaMap::recount() {
  State& st = app.st;
  const int col = st.ContestNumber == "147" ? 65 : 58;
  const bool byBand = app.main().mMapBand.checked();
  const std::string band = st.BandNames[static_cast<std::size_t>(st.BandIndex)];
  app.mod<scoring::Scoring>().MarkBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  std::vector<std::string> list;
  Distinct counted(list);
  for (int b = 1; b <= 25; ++b) {
    if (present[static_cast<std::size_t>(b)] != 1) continue;
    const std::string& name = st.BandNames[static_cast<std::size_t>(b)];
    if (byBand && name != band) continue;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string_view l = st.LogLines[static_cast<std::size_t>(i)];
      if (trimmed(mid(l, 1, 6)) != name) continue;
      if (mid(l, col, 1) == "?") continue;
      const std::string g(mid(l, col, 4));
      if (trimmed(g).empty() || counted.has(g)) continue;
      counted.add(g);
    }
  }
  ContestGridCount = static_cast<int>(list.size());
}

void frmNaMap::Form_Click() {
  app.mod<lists::Lists>().GridMapShown = 0;
  unload();
}

void frmNaMap::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != 0) Form_Click();
}

void frmNaMap::Form_MouseDown(int Button, int, float, float) {
  if (Button != 2) return;
  if (app.main().PrinterSw.value() == 1) {
    app.p.printer.printWindow(*this);
    app.p.doEvents();
  } else {
    app.msgBox("Turn `On` printer check-box", 64, " Printer check-box Off...");
  }
}

}  // namespace tov
