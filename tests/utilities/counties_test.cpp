// counties: the US part, the sections found by code, the More part, the state
// and section lists, the printouts and the stored font size and window place,
// on the fakes with a small fixture "counties.txt".
#include <memory>

#include "tests/utilities/side_fixture.h"
#include "utilities/counties/counties.h"

using namespace tov;
using tov::counties::MainForm;
using Lines = std::vector<std::string>;

namespace {

const Lines kCounties = {
    "  US Counties  4 total ",    // 1
    "line two, not shown",        // 2
    "PA  Pennsylvania",           // 3
    "--  ------------",           // 4
    "Adams",                      // 5
    "Allegheny",                  // 6
    "",                           // 7
    "DE  Delaware",               // 8
    "--  --------",               // 9
    "Kent",                       // 10
    "New Castle",                 // 11
    "    ",                       // 12
    "More - other sections",      // 13
    "---- the line after More",   // 14
    "FRX Departments of France",  // 15
    "--- ---------",              // 16
    "01  Ain",                    // 17
    "02  Aisne",                  // 18
    "",                           // 19
    "VEO Ontario",                // 20
    "--- -------",                // 21
    "Ottawa",                     // 22, the last section: no blank line after it
};

struct CountiesTest : sidetest::SideFolder {
  std::unique_ptr<counties::Counties> prog;
  MainForm& start() {
    prog = std::make_unique<counties::Counties>(fp.platform, dir);
    prog->start();
    return prog->main;
  }
  MainForm& startWithFiles() {
    write("counties.txt", kCounties);
    write("states.dat", {"PA  Pennsylvania", "DE  Delaware"});
    write("sections.dat", {"EPA Eastern Pennsylvania"});
    return start();
  }
  void enter(MainForm& w, const std::string& code) {
    w.findCounty.setText(code);
    w.keyPress(w.findCounty, plat::key::Return);
  }
  void TearDown() override {
    prog.reset();
    SideFolder::TearDown();
  }
};

const Lines kUSPart(kCounties.begin() + 2, kCounties.begin() + 12);

TEST_F(CountiesTest, StartShowsTheUSPart) {
  MainForm& w = startWithFiles();
  EXPECT_EQ(w.Country.caption(), "US Counties  4 total");
  EXPECT_EQ(w.Log.items(), kUSPart);
  EXPECT_FALSE(w.pDXCC.enabled());
  EXPECT_EQ(fp.printer.font, "Courier New");
  EXPECT_EQ(fp.printer.size, 10);
  EXPECT_TRUE(fp.printer.bold);
  EXPECT_EQ(w.findCounty.text(), "   PA");
  fp.ws.advance(1000);
  EXPECT_EQ(w.findCounty.text(), "");
  EXPECT_TRUE(w.findCounty.hasFocus());
}

TEST_F(CountiesTest, MissingFileKeepsTheDesignTitle) {
  MainForm& w = start();
  EXPECT_EQ(w.Country.caption(), " US Counties  3,077 total");
  EXPECT_EQ(w.Log.listCount(), 0);
}

TEST_F(CountiesTest, EntryFindsSections) {
  struct Case {
    const char* typed;
    Lines lines;
    const char* country;
    const char* printCaption;
  };
  const Case cases[] = {
      {"pa", {"Adams", "Allegheny"}, " Pennsylvania", "Print PA Counties"},
      {"DE", {"Kent", "New Castle"}, " Delaware", "Print DE Counties"},
      // A leading blank finds nothing, but the caption names the code.
      {"   PA", {}, "", "Print the PA listing below"},
      {"frx", {"01  Ain", "02  Aisne"}, " Departments of France", "Print the FRX listing below"},
      // The last section with no blank line after it: a title and no lines.
      {"VEO", {}, " Ontario", "Print the VEO listing below"},
      {"ZZ", {}, "", "Print ZZ Counties"},
  };
  MainForm& w = startWithFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w.Country.setCaption("");
    enter(w, c.typed);
    EXPECT_EQ(w.Log.items(), c.lines);
    EXPECT_EQ(w.Country.caption(), c.country);
    EXPECT_TRUE(w.pDXCC.enabled());
    EXPECT_EQ(w.pDXCC.caption(), c.printCaption);
    EXPECT_EQ(w.More, 0);
  }
  // An empty entry goes back to the US part.
  enter(w, "");
  EXPECT_EQ(w.Log.items(), kUSPart);
  EXPECT_FALSE(w.pDXCC.enabled());
  EXPECT_EQ(w.pDXCC.caption(), "Print Counties");
}

TEST_F(CountiesTest, DoubleClicks) {
  MainForm& w = startWithFiles();
  w.Log.setListIndex(2);  // "Adams": a county line does nothing
  w.Log.dblClick();
  EXPECT_EQ(w.Log.items(), kUSPart);
  w.Log.setListIndex(0);  // the PA header
  w.Log.dblClick();
  EXPECT_EQ(w.State, "PA");
  EXPECT_EQ(w.Log.items(), (Lines{"Adams", "Allegheny"}));

  w.vMore.click();
  EXPECT_EQ(w.More, 1);
  EXPECT_FALSE(w.findCounty.enabled());
  EXPECT_FALSE(w.pDXCC.enabled());
  EXPECT_EQ(w.Country.caption(), "More - Cantons, Provinces, Districts, etc.");
  EXPECT_EQ(w.Log.items(), Lines(kCounties.begin() + 14, kCounties.end()));
  w.Log.setListIndex(0);  // "FRX Departments of France"
  w.Log.dblClick();
  EXPECT_EQ(w.Log.items(), (Lines{"01  Ain", "02  Aisne"}));
  EXPECT_TRUE(w.pDXCC.enabled());
  EXPECT_EQ(w.pDXCC.caption(), "Print the FRX listing below");
  w.Log.setListIndex(0);  // "01  Ain": column 4 is a blank, but no section has the code
  w.Log.dblClick();
  EXPECT_EQ(w.Log.listCount(), 0);

  // Esc: the US part and its state again.
  w.keyDown(w.Log, plat::key::Escape);
  EXPECT_EQ(w.More, 0);
  EXPECT_TRUE(w.findCounty.enabled());
  EXPECT_EQ(w.Log.items(), kUSPart);
}

TEST_F(CountiesTest, ListsKeepThePrintOfTheSection) {
  MainForm& w = startWithFiles();
  enter(w, "pa");
  w.mvStates.click();
  EXPECT_EQ(w.Country.caption(), "State abbreviations");
  EXPECT_EQ(w.Log.items(), (Lines{"State abbreviations", "", "PA  Pennsylvania", "DE  Delaware"}));
  EXPECT_EQ(w.Log.left(), 120);
  EXPECT_TRUE(w.pDXCC.enabled());
  w.mSect.click();
  EXPECT_EQ(w.Log.items(), (Lines{"ARRL Section abbreviations", "", "EPA Eastern Pennsylvania"}));
  EXPECT_EQ(w.pDXCC.caption(), "Print PA Counties");
  // A double-click on a states line opens its section.
  w.mvStates.click();
  w.Log.setListIndex(3);
  w.Log.dblClick();
  EXPECT_EQ(w.Log.items(), (Lines{"Kent", "New Castle"}));
}

TEST_F(CountiesTest, Printouts) {
  MainForm& w = startWithFiles();
  fp.printer.setFontSize(12);
  w.mPFile.click();
  EXPECT_EQ(fp.dialogs.boxes.back().text, "Print the 13 pages of the file ... ?");
  EXPECT_EQ(fp.dialogs.boxes.back().title, " US County file printout");
  Lines expect;
  for (int i = 0; i < 12; ++i) expect.push_back(" " + kCounties[i]);
  EXPECT_EQ(printed(), expect);
  EXPECT_EQ(fp.printer.size, 10);

  fp.printer.documents.clear();
  enter(w, "pa");
  w.pDXCC.click();
  EXPECT_EQ(fp.dialogs.boxes.back().text, "Print the PA Counties ... ?");
  EXPECT_EQ(fp.dialogs.boxes.back().title, "PA Counties printout");
  EXPECT_EQ(printed(), (Lines{"          Pennsylvania", "", "", " Adams", " Allegheny"}));

  // A More designator typed into the box still asks about "Counties".
  fp.printer.documents.clear();
  enter(w, "frx");
  w.pDXCC.click();
  EXPECT_EQ(fp.dialogs.boxes.back().text, "Print the FRX Counties ... ?");
  // From the More part it asks about "Info".
  w.vMore.click();
  w.Log.setListIndex(0);
  w.Log.dblClick();
  fp.dialogs.msgAnswers.push_back(plat::mb::Cancel);
  w.pDXCC.click();
  EXPECT_EQ(fp.dialogs.boxes.back().text, "Print the FRX Info ... ?");
  EXPECT_EQ(fp.printer.documents.size(), 1u);  // the cancelled one printed nothing
}

TEST_F(CountiesTest, FontSizeAndPlaceOnlyByTheCloseBox) {
  {
    MainForm& w = startWithFiles();
    EXPECT_EQ(w.fonts.text(), "8");
    EXPECT_EQ(w.Log.fontSize(), 8);
    w.vMore.click();
    w.fonts.setListIndex(3);  // "12": the US part again, the More state kept
    EXPECT_EQ(w.Log.fontSize(), 12);
    EXPECT_EQ(w.Log.items(), kUSPart);
    EXPECT_EQ(w.More, 1);
    w.fonts.setText("");  // an empty edit does nothing
    EXPECT_EQ(w.Log.fontSize(), 12);
    w.move(300, 400);
    w.cmdExit.click();  // Exit stores nothing
    EXPECT_TRUE(fp.system.ended);
    EXPECT_EQ(fp.settings.values.size(), 0u);
    prog.reset();
  }
  {
    MainForm& w = start();
    EXPECT_EQ(w.left(), 1170);
    EXPECT_EQ(w.fonts.text(), "8");
    w.fonts.setText("10");
    w.move(300, 400);
    w.unload(plat::UnloadMode::CloseBox);
    EXPECT_EQ(fp.settings.get("QQ_Count", "Options", "Font", ""), "10");
    prog.reset();
  }
  {
    MainForm& w = start();
    EXPECT_EQ(w.left(), 300);
    EXPECT_EQ(w.top(), 400);
    EXPECT_EQ(w.Log.fontSize(), 10);
    prog.reset();
  }
  // A stored size that is no usable size leaves the list at its design size.
  fp.settings.save("QQ_Count", "Options", "Font", "huge");
  MainForm& w = start();
  EXPECT_EQ(w.Log.fontSize(), 9.75);
}

TEST_F(CountiesTest, AboutAndHelp) {
  MainForm& w = startWithFiles();
  std::string caption;
  int left = 0;
  fp.ws.onModal = [&](plat::Form& f) {
    caption = f.caption();
    left = f.left();
    f.unload();
  };
  w.fAbout.click();
  EXPECT_EQ(caption, "Counties v3.2");
  EXPECT_EQ(left, (fp.ws.screenWidth() - w.about.width()) / 2);
  w.mHelp.click();
  EXPECT_EQ(fp.dialogs.boxes.back().title, " Counties");
  EXPECT_NE(fp.dialogs.boxes.back().text.find("3-digit `More` designator"), std::string::npos);
}

}  // namespace

namespace {

struct InstallMissing : sidetest::SideFolder {};

TEST_F(InstallMissing, CopiesOnlyWhatTheLoggingFolderLacks) {
  auto shipped = dir / "shipped", logs = dir / "logs";
  std::filesystem::create_directories(shipped);
  std::filesystem::create_directories(logs);
  ASSERT_TRUE(files::writeLinesAtomic(shipped / "counties.txt", {"shipped"}));
  ASSERT_TRUE(files::writeLinesAtomic(shipped / "cq_zones.dat", {"DL  14"}));
  ASSERT_TRUE(files::writeLinesAtomic(logs / "COUNTIES.TXT", {"mine"}));
  sideprog::installMissing(logs, shipped, {"counties.txt", "CQ_zones.dat", "states.dat"});
  EXPECT_EQ(files::readLines(logs / "COUNTIES.TXT"), (Lines{"mine"}));
  EXPECT_FALSE(std::filesystem::exists(logs / "counties.txt"));
  EXPECT_EQ(files::readLines(logs / "cq_zones.dat"), (Lines{"DL  14"}));
  EXPECT_FALSE(std::filesystem::exists(logs / "states.dat"));
}

}  // namespace
