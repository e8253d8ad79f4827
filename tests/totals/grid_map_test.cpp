// The grid map window drawn on its recording text surface from fixture map
// files, logs and totals files; the label's dispatch and the map menus.
#include "logger/totals/frmnamap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/startup_main.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

using Lines = std::vector<std::string>;

std::string qso(const std::string& band, int col, const std::string& grid) {
  std::string l = band;
  l.resize(80, ' ');
  l.replace(static_cast<std::size_t>(col - 1), grid.size(), grid);
  return l;
}

// A line of texts at print columns (column p is p - 1 characters in).
std::string at(const std::vector<std::pair<int, std::string>>& parts) {
  std::string l;
  for (const auto& [col, t] : parts) {
    l.resize(static_cast<std::size_t>(col - 1), ' ');
    l += t;
  }
  return l;
}

// Distinct cell names "AA00", "AA01", ... as a map file holds squares.
Lines cells(int n) {
  Lines out;
  for (int i = 0; i < n; ++i) {
    std::string s = "AA00";
    s[1] = static_cast<char>('A' + i / 100);
    s[2] = static_cast<char>('0' + i / 10 % 10);
    s[3] = static_cast<char>('0' + i % 10);
    out.push_back(s);
  }
  return out;
}

class GridMapTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    app->st.BandNames[3] = "20m";
    app->st.BandNames[11] = "144";
    app->st.BandIndex = 3;
    app->st.ContestNumber = "71";
    region() = 1;
    m->mMapBand.setChecked(false);
    m->mMapLog.setChecked(true);
  }
  int& region() { return app->mod<shell::MainStart>().GridMapRegion; }
  void mapFile(const std::string& name, const Lines& c) {
    std::string line;
    for (const auto& s : c) line += (line.empty() ? "\"" : ",\"") + s + "\"";
    ASSERT_TRUE(files::writeLinesAtomic(dir / name, {line}));
  }
  void log(const Lines& qsos) {
    app->st.LastLogLine = 2 + static_cast<int>(qsos.size());
    for (std::size_t i = 0; i < qsos.size(); ++i) app->st.LogLines[i + 3] = qsos[i];
  }
  frmNaMap& draw() {
    frmNaMap& f = app->form<frmNaMap>();
    f.Form_Activate();
    return f;
  }
  static Lines whites(const frmNaMap& f) {
    Lines out;
    for (const auto& i : f.surface.items())
      if (i.colour == plat::colour::white && i.kind != MapItem::Kind::Column && i.kind != MapItem::Kind::LineEnd)
        out.push_back(i.text);
    return out;
  }
  // The rows of the map: the moves to print column 3.
  static int mapRows(const frmNaMap& f) {
    int n = 0;
    for (const auto& i : f.surface.items()) n += i.kind == MapItem::Kind::Column && i.column == 3;
    return n;
  }
};

TEST_F(GridMapTest, LogSquaresMarkTheirFirstCellOnceInWhite) {
  Lines c = cells(62);
  c[4] = "FN20";
  c[40] = "FN20";
  mapFile("NTHAMER.MAP", c);
  log({qso("20m", 58, "fn20"), qso("20m", 58, "FN20"), qso("20m", 58, "?N21"), qso("20m", 58, "    "),
       qso("20m", 58, "AA01")});
  app->st.BandMults[3] = 7;
  frmNaMap& f = draw();
  EXPECT_EQ(f.caption(), "United States Grid Map          right-mouse to print map");
  EXPECT_EQ(f.ShownCount, 2);
  EXPECT_EQ(whites(f), (Lines{"Log", "United States", "FN20", "AA01", "<key>", "7", "2"}));
  EXPECT_EQ(mapRows(f), 2);
  const Lines l = f.surface.lines();
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[1], at({{10, "Grids worked in the Log"}, {55, "United States Grid Map"}}));
  EXPECT_EQ(l[3].substr(0, 19), "  AA00 AA02FN20AA06");
  EXPECT_EQ(l[6], at({{10, "Hit a <key>"}, {35, "This contest Grids Worked = 7   Shown = 2 "}}));
  EXPECT_TRUE(app->st.WorkFields[15].empty());
  EXPECT_TRUE(f.MapCells.empty());
}

TEST_F(GridMapTest, UpperThenLowerCaseSquareCountsOnce) {
  Lines c = cells(31);
  c[3] = "FN20";
  mapFile("NTHAMER.MAP", c);
  log({qso("20m", 58, "FN20"), qso("20m", 58, "fn20")});
  frmNaMap& f = draw();
  EXPECT_EQ(f.ShownCount, 1);
  EXPECT_EQ(whites(f)[2], "FN20");
}

TEST_F(GridMapTest, RowsAreTheWholePartOfCellsOverColumns) {
  struct Case {
    int region;
    const char* file;
    int n;
    int rows;
    int drawnCells;
  } cases[] = {
      {5, "EASTGRID.MAP", 230, 20, 230},  // 11 columns: the cells after 220 spill into column 11
      {2, "EUROPE.MAP", 65, 2, 60},       // 30 columns: cells 61 to 65 never appear
      {1, "NTHAMER.MAP", 70, 2, 62},
      {3, "STHAMER.MAP", 20, 0, 0},  // fewer cells than columns: header and legend only
  };
  for (const auto& c : cases) {
    freshLogger();
    region() = c.region;
    mapFile(c.file, cells(c.n));
    frmNaMap& f = draw();
    EXPECT_EQ(mapRows(f), c.rows) << c.file;
    int texts = 0;
    bool inMap = false;
    for (const auto& i : f.surface.items()) {
      if (i.kind == MapItem::Kind::Column && i.column == 3) inMap = true;
      if (inMap && i.kind == MapItem::Kind::LineEnd) break;
      texts += inMap && i.kind == MapItem::Kind::Text;
    }
    EXPECT_EQ(texts, c.drawnCells) << c.file;
    EXPECT_EQ(f.surface.items().back().kind, MapItem::Kind::LineEnd) << c.file;
  }
}

TEST_F(GridMapTest, RegionSixBeginsWithBlankColumns) {
  region() = 6;
  mapFile("STHAMER2.MAP", cells(8));  // 200 cells, 8 rows: columns 0 to 23 blank
  frmNaMap& f = draw();
  EXPECT_EQ(mapRows(f), 8);
  const Lines l = f.surface.lines();
  EXPECT_EQ(l[3].substr(0, 105), std::string(101, ' ') + "AA00");
  EXPECT_EQ(f.caption(), "South America 2 Grid Map          right-mouse to print map");
}

TEST_F(GridMapTest, HeaderAndLegendByBandAndContest) {
  mapFile("NTHAMER.MAP", cells(31));
  struct Case {
    const char* contest;
    bool byBand;
    int band;
    Lines header;  // the texts of the second line
    std::string legend;
  } cases[] = {
      {"71", true, 11, {"Grids worked on ", "144", " MHz", "United States", " Grid Map"},
       at({{10, "Hit a <key>"}, {35, "Grids Worked on 144 = 0   Shown = 0 "}})},
      {"71", true, 3, {"Grids worked on ", "20m", "United States", " Grid Map"},
       at({{10, "Hit a <key>"}, {35, "Grids Worked on 20m = 0   Shown = 0 "}})},
      {"09", false, 3, {"Grids worked in the ", "Log", "United States", " Grid Map"},
       at({{10, "Hit a <key>  Shown = 0 "}})},
      {"63", false, 3, {"Grids worked in the ", "Log", "United States", " Grid Map"},
       at({{10, "Hit a <key>  Shown = 0 "}})},
      {"160", false, 3, {"Grids worked in the ", "Log", "United States", " Grid Map"},
       at({{10, "Hit a <key>"}, {45, "  Worked = 0 "}})},
  };
  for (const auto& c : cases) {
    app->st.ContestNumber = c.contest;
    app->st.BandIndex = c.band;
    m->mMapBand.setChecked(c.byBand);
    frmNaMap& f = draw();
    Lines header;
    int ends = 0;
    for (const auto& i : f.surface.items()) {
      if (i.kind == MapItem::Kind::LineEnd && ++ends == 2) break;
      if (ends == 1 && i.kind == MapItem::Kind::Text) header.push_back(i.text);
    }
    EXPECT_EQ(header, c.header) << c.contest << c.band;
    EXPECT_EQ(f.surface.lines().back(), c.legend) << c.contest << c.band;
  }
}

TEST_F(GridMapTest, TotalsFileModeReadsItsFirstThousandLinesOnce) {
  Lines c = cells(31);
  c[0] = "EM10";
  c[1] = "FN20";
  mapFile("NTHAMER.MAP", c);
  Lines ttl(1001, "");
  for (auto& l : ttl) l = qso("20m", 58, "EM10");
  ttl[1000] = qso("20m", 58, "FN20");
  ASSERT_TRUE(files::writeLinesAtomic(dir / "grid_lst.ttl", ttl));
  log({qso("20m", 58, "FN20")});
  app->st.WorkFields[15] = "ttl";
  frmNaMap& f = draw();
  EXPECT_EQ(f.ShownCount, 1);
  EXPECT_EQ(f.TotalsLines.size(), 1000u);
  EXPECT_EQ(f.surface.lines().back(), at({{40, "Grids in Totals file = 1 "}}));
  EXPECT_TRUE(app->st.WorkFields[15].empty());
  // The request holds for one drawing: the next one shows the log.
  f.Form_Activate();
  EXPECT_EQ(f.ShownCount, 1);
  EXPECT_EQ(whites(f)[2], "FN20");
}

TEST_F(GridMapTest, RecountSkipsBlankAndQueriedGrids) {
  mapFile("NTHAMER.MAP", cells(31));
  app->st.ContestNumber = "20";  // always recounted
  app->st.BandMults[3] = 9;
  log({qso("20m", 58, "FN20"), qso("20m", 58, "    "), qso("20m", 58, "?N31"), qso("20m", 58, "FN20"),
       qso("20m", 58, "FN31")});
  EXPECT_EQ(draw().ContestGridCount, 2);
}

TEST_F(GridMapTest, MissingMapFileShowsTheHeaderAndDropsTheRequest) {
  app->st.WorkFields[15] = "ttl";
  frmNaMap& f = draw();
  ASSERT_EQ(f.surface.lines().size(), 3u);
  EXPECT_EQ(f.surface.lines()[1].substr(9, 23), "Grids worked in the Log");
  EXPECT_TRUE(app->st.WorkFields[15].empty());
}

TEST_F(GridMapTest, ClosingInAnyWayEndsTheLabelsMap) {
  mapFile("NTHAMER.MAP", cells(31));
  auto& shown = app->mod<lists::Lists>().GridMapShown;
  m->GridMap_Click();
  ASSERT_EQ(shown, 1);
  ASSERT_TRUE(app->form<frmNaMap>().shown());
  app->form<frmNaMap>().unload(plat::UnloadMode::CloseBox);
  EXPECT_EQ(shown, 0);
  m->GridMap_Click();
  int key = 'x';
  app->form<frmNaMap>().Form_KeyPress(key);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(app->formIfLoaded<frmNaMap>(), nullptr);
}

TEST_F(GridMapTest, RightClickPrintsOnlyWithThePrinterSwitch) {
  mapFile("NTHAMER.MAP", cells(31));
  frmNaMap& f = draw();
  m->PrinterSw.setValue(0);
  f.Form_MouseDown(2, 0, 0, 0);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Turn `On` printer check-box");
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Printer check-box Off...");
  EXPECT_EQ(fp.dialogs.boxes[0].icon(), 64);
  EXPECT_TRUE(fp.printer.documents.empty());
  m->PrinterSw.setValue(1);
  f.Form_MouseDown(2, 0, 0, 0);
  f.Form_MouseDown(1, 0, 0, 0);
  EXPECT_TRUE(fp.printer.documents.empty());
  ASSERT_EQ(fp.printer.images.size(), 1u);  // the window's image, one page
  EXPECT_EQ(fp.printer.images[0].form, "frmNaMap");
  EXPECT_EQ(fp.printer.images[0].drawing, f.surface.items());
  EXPECT_NE(app->formIfLoaded<frmNaMap>(), nullptr);  // printing keeps the window open
}

TEST_F(GridMapTest, LabelLeadsToAListOrTheMap) {
  struct Case {
    const char* contest;
    const char* caption;
    bool map;
  } cases[] = {
      {"06", "Grid Map", false}, {"114", "Eur mults", false}, {"92", "DOK", false},
      {"17", "RAC only", false}, {"39", "Grid Map", false},   {"0", "Grid Map", true},
  };
  for (const auto& c : cases) {
    freshLogger();
    app->st.ContestNumber = c.contest;
    m->GridMap.setCaption(c.caption);
    m->mVTotalGrids_Click();
    EXPECT_EQ(app->formIfLoaded<frmNaMap>() != nullptr, c.map) << c.contest;
    EXPECT_TRUE(m->mMapLog.checked());
    EXPECT_FALSE(m->mMapBand.checked());
    // No request is left behind for a later map from the label.
    EXPECT_TRUE(app->st.WorkFields[15].empty()) << c.contest;
  }
  app->st.ContestNumber = "06";
  m->GridMap_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(m->GridMap.toolTip(), " Only a list ");
  app->st.ContestNumber = "71";
  m->GridMap_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(m->GridMap.toolTip(), " Only a list ");
}

TEST_F(GridMapTest, RegionItemsAndMapModes) {
  m->mGridUS.setChecked(true);
  m->mGridSA2_Click();
  EXPECT_EQ(region(), 6);
  EXPECT_EQ(app->st.ControlOptions[20], "6");
  EXPECT_FALSE(m->mGridUS.checked());
  EXPECT_EQ(m->mVTotalGrids.caption(), "View Grid Map - Central SA2");
  m->mGridSA2_Click();  // the ticked item: unticked, the region stays
  EXPECT_FALSE(m->mGridSA2.checked());
  EXPECT_EQ(region(), 6);
  m->mMapBand_Click();
  EXPECT_TRUE(m->mMapBand.checked());
  EXPECT_FALSE(m->mMapLog.checked());
  m->mMapBand_Click();
  EXPECT_FALSE(m->mMapBand.checked());
  EXPECT_FALSE(m->mMapLog.checked());
  m->mMapLog_Click();
  EXPECT_TRUE(m->mMapLog.checked());
}

}  // namespace
}  // namespace tov::testing
