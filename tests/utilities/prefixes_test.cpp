// prefixes: the call look-up through the exception list and the passes over
// the prefix lists, the line display, the list views and the printouts, on
// the fakes with fixture data files.
#include <memory>

#include "tests/utilities/side_fixture.h"
#include "utilities/prefixes/prefixes.h"

using namespace tov;
using tov::prefixes::MainForm;

namespace {

const std::vector<std::string> kTable = {
    "1A[Sov Mil Order of Malta]<EU>28  1A",   // 0
    "X5.DL/G[Slash Test]<EU>28  X5",          // 1
    "W[USA]<NA>08   W",                       // 2
    "KG4[Guantanamo Bay]<NA>11 KG4",          // 3
    "4U#I[ITU HQ]<EU>28 4U1I",                // 4
    "4U#U[United Nations HQ]<NA>08 4U1U",     // 5
    "4U9U[UN Test]<AS>40 4U9U",               // 6
    "DL.DA.DJ[Fed. Rep. of Germany]<EU>28  DL",  // 7
    "G.M.2E[England]<EU>27   G",              // 8
    "VP2EA.VP2EB[Anguilla]<NA>11 VP2E",       // 9
    "CE9.KC4[Antarctica]<SA>73 KC4A",         // 10
    "JW[Svalbard]<EU>18  JW",                 // 11
    "JX.JW5[Jan Mayen]<EU>18  JW",            // 12
    "KH0X[Other Marianas]<OC>64  KH0",        // 13
    "KH0[Mariana Is]<OC>64 KH0!",             // 14
    "Heading line without brackets",          // 15
    "3A[Monaco]<EU>27  3A",                   // 16
};

struct PrefixesTest : sidetest::SideFolder {
  std::unique_ptr<prefixes::Prefixes> prog;
  MainForm& start() {
    write("dxcc_pre.dat", kTable);
    write("DXCC_Exceptions.dat", {"KC4AAA KC4[Antarctica]<SA>67 CE9", "DL5ABC 3A[Monaco]<EU>27  3A"});
    write("CQ_zones.dat", {"DL  14", "W   05", "KG4 08", "3A  14", "KH0 27", "JW  40"});
    prog = std::make_unique<prefixes::Prefixes>(fp.platform, dir);
    prog->start();
    return prog->main;
  }
  void TearDown() override {
    prog.reset();
    SideFolder::TearDown();
  }
};

TEST_F(PrefixesTest, LookupTable) {
  struct Case {
    const char* call;
    const char* callS;  // CallS after the look-up
    int line;           // the selected entry, -1 for none
  };
  const Case cases[] = {
      {"dl1abc", "DL1ABC", 7},
      {"KG4AB", "KG4AB", 3},        // exactly two after KG4: through the passes
      {"KG4ABC", "KG4ABC", 2},      // three or more: the line of main prefix W
      {"4U1ITU", "4U#I", 4},        // 4U, a digit and I
      {"4U1UN", "4U#U", 5},         // 4U, a digit and U
      {"4U9UAB", "4U9UAB", 6},      // 4U9U as it stands
      {"DL/G3ABC", "DL/G3ABC", 7},  // third character "/": the two-character pass only
      {"G3ABC/DL", "G3ABC/DL", 8},  // a "/" late in the call plays no part
      {"DL5ABC/P", "DL5ABC/P", 16}, // the exception line of the home call
      {"VP2EAB", "VP2EAB", 9},      // four characters inside a longer entry
      {"DL", "DL", 7},              // two characters: not the "DL/G" of line 1
      {"KC4AAA", "CE9", 10},        // exception main prefix no line carries
      {"JX1AB", "JX1AB", 11},       // two lines with one main prefix: the first
      {"KH0AB", "KH0AB", 14},       // the marked field with its "!"
      {" DL1ABC", "", -1},          // a leading blank finds nothing
      {"QQ9Z", "", -1},
  };
  MainForm& w = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    w.CallS.setCaption("");
    w.ListClicks = 0;  // as the timer leaves it between two look-ups
    w.ShowDXCCFile();
    w.getDXPrefix(c.call);
    EXPECT_EQ(w.CallS.caption(), c.callS);
    EXPECT_EQ(w.Log.listIndex(), c.line);
  }
}

TEST_F(PrefixesTest, LineDisplayFillsTheBoxes) {
  MainForm& w = start();
  w.findDXCC.setText("dl1abc");
  w.keyPress(w.findDXCC, plat::key::Return);
  EXPECT_EQ(w.CallS.caption(), "DL1ABC");
  EXPECT_EQ(w.Prefx.caption(), "DL");
  EXPECT_EQ(w.Country.caption(), " Fed. Rep. of Germany");
  EXPECT_EQ(w.Zone.caption(), " ITU Zone  28");
  EXPECT_EQ(w.Continent.caption(), "Continent  EU");
  EXPECT_EQ(w.CQZone.caption(), " CQ Zone  14");

  // A marked line is shown and displayed without its "!".
  w.getDXPrefix("KH0AB");
  EXPECT_EQ(w.Log.list(14), "KH0[Mariana Is]<OC>64 KH0");
  EXPECT_EQ(w.Prefx.caption(), "KH0");
  EXPECT_EQ(w.CQZone.caption(), " CQ Zone  27");

  // One second later the entry box is empty and focused.
  fp.ws.advance(1000);
  EXPECT_EQ(w.findDXCC.text(), "");
  EXPECT_TRUE(w.findDXCC.hasFocus());
  EXPECT_EQ(w.ListClicks, 0);
}

TEST_F(PrefixesTest, SecondSelectionClearsTheCall) {
  MainForm& w = start();
  w.ListClicks = 0;
  w.CallS.setCaption("K1ABC");
  w.Log.setListIndex(2);
  EXPECT_EQ(w.CallS.caption(), "K1ABC");
  w.Log.setListIndex(7);
  EXPECT_EQ(w.CallS.caption(), "");
}

TEST_F(PrefixesTest, HeadingClickShowsOnlyItsTail) {
  MainForm& w = start();
  w.getDXPrefix("DL1ABC");
  w.showContinent("NA");
  std::string country = w.Country.caption(), zone = w.Zone.caption(), cont = w.Continent.caption();
  w.Log.setListIndex(0);  // "  Continent  NA"
  EXPECT_EQ(w.Prefx.caption(), "NA");
  EXPECT_EQ(w.CQZone.caption(), " CQ Zone  ");
  EXPECT_EQ(w.Country.caption(), country);
  EXPECT_EQ(w.Zone.caption(), zone);
  EXPECT_EQ(w.Continent.caption(), cont);
}

TEST_F(PrefixesTest, LetterSearchAndDoubleClick) {
  MainForm& w = start();
  w.Log.setFocus();
  w.keyPress(w.Log, 'j');
  EXPECT_EQ(w.Log.listIndex(), 11);
  w.keyPress(w.Log, 'J');
  EXPECT_EQ(w.Log.listIndex(), 12);
  w.keyPress(w.Log, 'J');
  EXPECT_EQ(w.Log.listIndex(), 11);  // round again
  w.showContinent("EU");
  w.Log.setListIndex(1);
  w.Log.dblClick();
  EXPECT_EQ(w.Continent.caption(), "Continent");
  EXPECT_EQ(w.CallS.caption(), "");
  EXPECT_EQ(w.Log.listCount(), static_cast<int>(kTable.size()));
}

TEST_F(PrefixesTest, EscAndMenuReset) {
  MainForm& w = start();
  w.getDXPrefix("DL1ABC");
  w.showITUZones();
  w.keyDown(w.Log, plat::key::Escape);
  EXPECT_EQ(w.Country.caption(), "Country");
  EXPECT_EQ(w.Prefx.caption(), "Pre");
  EXPECT_EQ(w.Log.listCount(), static_cast<int>(kTable.size()));
  EXPECT_TRUE(w.findDXCC.hasFocus());
  w.mvStates.click();
  w.mEsc.click();
  EXPECT_EQ(w.Log.list(0), kTable[0]);
}

// ---- the views ---------------------------------------------------------------------------

struct PrefixViews : PrefixesTest {
  MainForm& startWith(const std::vector<std::string>& table) {
    MainForm& w = start();
    write("dxcc_pre.dat", table);
    return w;
  }
};

TEST_F(PrefixViews, ContinentViews) {
  MainForm& w = startWith({
      "EU[Bel]<EU>29  EU",            // "<" in column 8: judged by "EU"
      "AB[Xy]<EU>28  AB",             // "<" in column 7: judged by "AB"
      "F[France]<EU>27   F",          // "[" in column 2: listed whole
      "DL.DA[Germany]<EU>28  DL",
      "DJ.DK[Germany2]<EU>28  DL",    // same tail right after: dropped
      "OE[Austria]<EU>15  OE",
      "DM[Germany3]<EU>28  DL",       // same tail with a line between: kept
      "UA9[Asiatic Russia]<AS>30 UA9",// "<" in column 8: found from column 7 in AS
      "ZS[South Africa]<AF>57  ZS!!",
  });
  w.showContinent("EU");
  EXPECT_EQ(w.Continent.caption(), "Continent  EU");
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"[Bel]<EU>29  EU", "F[France]<EU>27   F",
                                                     "[Germany]<EU>28  DL", "[Austria]<EU>15  OE",
                                                     "[Germany3]<EU>28  DL"}));
  w.showContinent("AS");
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"  Continent  AS", "", "[Asiatic Russia]<AS>30 UA9"}));
  w.showContinent("AF");  // both marks cut
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"  Continent  AF", "", "[South Africa]<AF>57  ZS"}));
  w.showContinent("NA");
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"  Continent  NA", ""}));
}

TEST_F(PrefixViews, ZoneAndLetterViews) {
  MainForm& w = startWith({
      "DL.DA[Germany]<EU>28  DL",
      "KH0[Mariana Is]<OC>64 KH0!",
      "ZZ[Nowhere]<EU>80  ZZ",
      "F[France]<EU>27   F",
      "Y9[a lower]<EU>28  Y9",
      "DJ[Dummy]<EU> 3  DJ",
      "DK[Dummy2]<EU>03  DL",
  });
  w.showITUZones();
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"  ITU Zones", "", "DJ[Dummy]<EU> 3  DJ",
                                                     "DK[Dummy2]<EU>03  DL", "F[France]<EU>27   F",
                                                     "DL.DA[Germany]<EU>28  DL", "Y9[a lower]<EU>28  Y9",
                                                     "KH0[Mariana Is]<OC>64 KH0!"}));
  w.Zone.setCaption("x");
  w.showAlphabetical();
  EXPECT_EQ(w.Zone.caption(), " ITU Zone");
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"  by Alphabet - DXCC", "", "[Dummy]<EU> 3  DJ",
                                                     "[Dummy2]<EU>03  DL", "F[France]<EU>27   F",
                                                     "[Germany]<EU>28  DL", "[Mariana Is]<OC>64 KH0",
                                                     "[Nowhere]<EU>80  ZZ"}));
  // The last tail carries over from one letter to the next.
  write("dxcc_pre.dat", {"DA[Echo]<EU>28  DL", "DL[Delta]<EU>28  DL", "DB[Delta two]<EU>28  DL"});
  w.showAlphabetical();
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"  by Alphabet - DXCC", "", "[Delta]<EU>28  DL"}));
}

TEST_F(PrefixViews, ReferenceListsAsTheyStand) {
  MainForm& w = start();
  write("iota_eu.dat", {"EU-001 Some Island", "  EU-002 Other"});
  w.mEurope.click();
  EXPECT_EQ(w.Continent.caption(), "Europe");
  EXPECT_EQ(w.Log.items(), (std::vector<std::string>{"  IOTAs - Europe", "", "EU-001 Some Island", "  EU-002 Other"}));
  w.mARRLSec.click();  // no file: the list stays empty
  EXPECT_EQ(w.Continent.caption(), "Sections");
  EXPECT_EQ(w.Country.caption(), "ARRL Sections");
  EXPECT_EQ(w.Log.listCount(), 0);
  w.mUSA.click();
  EXPECT_EQ(w.Continent.caption(), "United States");
}

TEST_F(PrefixViews, FontSizeBox) {
  fp.settings.save("QQ_Prefx", "Options", "Font", "12");
  MainForm& w = start();
  EXPECT_EQ(w.fonts.text(), "12");
  EXPECT_EQ(w.Log.fontSize(), 12);
  w.showContinent("EU");
  w.fonts.setText("  ");
  EXPECT_EQ(w.fonts.text(), "10");
  EXPECT_EQ(w.Log.fontSize(), 10);
  EXPECT_EQ(w.Log.listCount(), static_cast<int>(kTable.size()));  // the table again
  w.fonts.setText("0");
  EXPECT_EQ(w.fonts.text(), "10");
  w.fonts.setText("99");  // not a usable size: the list keeps its size
  EXPECT_EQ(w.Log.fontSize(), 10);
  w.fonts.setListIndex(1);  // a choice from the list
  EXPECT_EQ(w.Log.fontSize(), 9);
  // The size is never stored: the next start has the stored one again.
  w.cmdExit.click();
  EXPECT_EQ(fp.settings.get("QQ_Prefx", "Options", "Font", ""), "12");
  EXPECT_NE(fp.settings.get("Prefixes", "Window", "Left", ""), "");
  EXPECT_TRUE(fp.system.ended);
}

TEST_F(PrefixViews, Printouts) {
  EXPECT_EQ(prefixes::windowPages(27), 1);
  EXPECT_EQ(prefixes::windowPages(28), 2);
  MainForm& w = start();
  w.mPrintWindow.click();
  auto lines = printed();
  EXPECT_EQ(fp.dialogs.boxes.back().text, "Print the ~1 pages of the window... OK ?");
  EXPECT_EQ(fp.dialogs.boxes.back().title, " Window data printout");
  ASSERT_EQ(lines.size(), kTable.size());
  EXPECT_EQ(lines[14], "KH0[Mariana Is]<OC>64 KH0");

  fp.printer.documents.clear();
  w.pDXCC.click();
  EXPECT_EQ(fp.dialogs.boxes.back().text, "Print the ~8 pages of DXCC prefix data ... OK ?");
  EXPECT_EQ(fp.dialogs.boxes.back().title, " DXCC data file printout");
  lines = printed();
  ASSERT_EQ(lines.size(), kTable.size() + 3);
  EXPECT_EQ(lines[0], "         DXCC data file");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[3], " " + kTable[0]);
  EXPECT_EQ(lines[17], " KH0[Mariana Is]<OC>64 KH0");
  EXPECT_EQ(fp.printer.font, "Courier New");  // no printer font set
  EXPECT_EQ(fp.printer.size, 12);

  // Cancel prints nothing; an empty list asks nothing.
  fp.printer.documents.clear();
  fp.dialogs.msgAnswers.push_back(plat::mb::Cancel);
  w.pDXCC.click();
  EXPECT_TRUE(fp.printer.documents.empty());
  size_t asked = fp.dialogs.boxes.size();
  w.Log.clear();
  w.mPrintWindow.click();
  EXPECT_EQ(fp.dialogs.boxes.size(), asked);
}

TEST_F(PrefixesTest, MissingFilesAreCreatedEmpty) {
  prog = std::make_unique<prefixes::Prefixes>(fp.platform, dir);
  prog->start();
  EXPECT_TRUE(std::filesystem::exists(dir / "dxcc_pre.dat"));
  EXPECT_EQ(prog->main.Log.listCount(), 0);
  prog->main.getDXPrefix("DL1ABC");
  EXPECT_TRUE(std::filesystem::exists(dir / "DXCC_Exceptions.dat"));
  EXPECT_EQ(prog->main.Log.listIndex(), -1);
}

TEST_F(PrefixesTest, AboutAndHelp) {
  MainForm& w = start();
  std::string caption, text;
  fp.ws.onModal = [&](plat::Form& f) {
    caption = f.caption();
    text = w.about.lblAbout.caption();
    f.unload();
  };
  w.fAbout.click();
  EXPECT_EQ(caption, "Prefixes v3.2");
  EXPECT_EQ(text.substr(0, 2), "\r\n");
  w.mHelp.click();
  EXPECT_EQ(fp.dialogs.boxes.back().title, " Prefixes");
  EXPECT_EQ(fp.dialogs.boxes.back().text.substr(0, 35), "Enter a call sign to check. You can");
}

}  // namespace
