// The US states map: which QSOs mark which state against a fixture
// "states.dat", the own-state question of the QSO parties, and its print.
#include "logger/totals/frmusamap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

using Lines = std::vector<std::string>;

// The line has a fixed 80 columns, and a field has to end by column 80 to keep it that long. `col`
// counts from 1.
std::string qso(int col, const std::string& field) {
  std::string l = "20m   SSB";
  l.resize(80, ' ');
  l.replace(static_cast<std::size_t>(col - 1), field.size(), field);
  return l;
}

class UsaMapTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // The base goes first because `app` and `dir` are used right after it. The state file then
    // holds a province, blank lines and no Texas, which the cases below rely on.
    MainWindowTest::SetUp();
    app->st.ContestNumber = "71";
    app->st.LogFileName = "test.log";
    ASSERT_TRUE(files::writeLinesAtomic(dir / "states.dat", {"NJ New Jersey", "CA California", "", "HI Hawaii",
                                                              "MD Maryland", "NY New York", "PA Pennsylvania",
                                                              "ID Idaho", "ON Ontario", "  ", "VT Vermont"}));
  }
  void log(const Lines& qsos) {
    app->st.LastLogLine = 2 + static_cast<int>(qsos.size());
    for (std::size_t i = 0; i < qsos.size(); ++i) app->st.LogLines[i + 3] = qsos[i];
  }
  std::set<std::string> open() {
    // A map left open from the call before is unloaded, so the menu click builds a new one from
    // the current log.
    if (auto* f = app->formIfLoaded<frmUSAMap>()) f->unload();
    m->mUSMap_Click();
    frmUSAMap& f = app->form<frmUSAMap>();
    std::set<std::string> worked;
    // A black label means worked. The total on the form is compared with the black labels on every
    // opening, so each test checks that the two agree.
    for (const auto& s : frmUSAMap::kStates)
      if (f.stateLabel(s.code)->foreColor() == plat::colour::black) worked.insert(s.code);
    EXPECT_EQ(f.Label1.caption(), "Total = " + std::to_string(worked.size()));
    return worked;
  }
  using Set = std::set<std::string>;
};

// A section marks its state only if the state file lists that state: SNJ gives NJ, but TX gives
// nothing. Lower case or a leading blank spoils the match. The contest selects the column: 48 for
// 19, 63 for 144, and 78 for 06, where WPA gives PA and the "NY" at 58 is ignored.
TEST_F(UsaMapTest, SectionsFoldToTheirStatesListedInTheStateFile) {
  struct Case {
    const char* contest;
    std::string line;
    Set worked;
  } cases[] = {
      {"71", qso(58, "SNJ"), {"NJ"}},  {"71", qso(58, "EB"), {"CA"}},    {"71", qso(58, "PAC"), {"HI"}},
      {"71", qso(58, "MDC"), {"MD"}},  {"71", qso(58, "NNY"), {}},       {"71", qso(58, "DC"), {}},
      {"71", qso(58, "TX"), {}},  // worked but not in the state file
      {"71", qso(58, "ON"), {}},  // a province of the state file
      {"71", qso(58, "ny"), {}},       {"71", qso(58, " NY"), {}},       {"203", qso(58, "EWA"), {}},
      {"203", qso(58, "ID"), {"ID"}},  {"19", qso(48, "VT"), {"VT"}},    {"144", qso(63, "NY"), {"NY"}},
      {"06", qso(58, "NY") .replace(77, 3, "WPA"), {"PA"}},
      {"159", qso(58, "NY"), {}},      {"167", qso(58, "NY"), {}},
  };
  for (const auto& c : cases) {
    app->st.ContestNumber = c.contest;
    log({c.line});
    EXPECT_EQ(open(), c.worked) << c.contest << " [" << c.line.substr(57, 3) << "]";
  }
  // None of these contests may ask about the own state.
  EXPECT_TRUE(fp.dialogs.boxes.empty());
  EXPECT_EQ(app->form<frmUSAMap>().StatesWorked.caption(), "States worked in [ test.log ]");
  EXPECT_EQ(app->form<frmUSAMap>().caption(), " States Worked");
}

TEST_F(UsaMapTest, QsoPartyAsksForTheOwnState) {
  // The question follows from the contest's name together with the state in StationSetup[10].
  // "ADD" is no state, so VT can only come from the answer: Yes marks it, No leaves NJ alone.
  m->Contest.setText("2026 Vermont Qso Party");
  app->st.StationSetup[10] = "VT";
  log({qso(58, "ADD"), qso(58, "NJ")});
  fp.dialogs.msgAnswers.push_back(plat::mb::Yes);
  EXPECT_EQ(open(), (Set{"NJ", "VT"}));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].text, "Did you work a county in your own state ?");
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Worked VT ?");
  EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::YesNo + plat::mb::Question);
  fp.dialogs.msgAnswers.push_back(plat::mb::No);
  EXPECT_EQ(open(), (Set{"NJ"}));
}

TEST_F(UsaMapTest, LabelColoursClosingAndPrint) {
  log({qso(58, "NJ")});
  open();
  frmUSAMap& f = app->form<frmUSAMap>();
  EXPECT_EQ(f.stateLabel("NJ")->foreColor(), plat::colour::black);
  EXPECT_EQ(f.stateLabel("RI")->foreColor(), plat::colour::white);
  // The red part is the lowest byte of a colour value: FF is 255, E0 is 224 and C0 is 192.
  EXPECT_EQ(f.stateLabel("OH")->foreColor(), 0xC0E0FFu);  // RGB (255, 224, 192)
  EXPECT_EQ(f.find("Penna"), f.stateLabel("PA"));

  // With the printer box off, a click only brings up a message. With it on, the form goes out as
  // one picture, so the list of text documents stays empty both times.
  m->PrinterSw.setValue(0);
  f.Command1.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " Printer check-box Off...");
  EXPECT_TRUE(fp.printer.documents.empty());
  m->PrinterSw.setValue(1);
  f.Command1.click();
  EXPECT_TRUE(fp.printer.documents.empty());
  ASSERT_EQ(fp.printer.images.size(), 1u);
  const auto& img = fp.printer.images[0];
  EXPECT_EQ(img.find("Command1"), nullptr);  // neither the button nor the hint is printed
  EXPECT_EQ(img.find("Label2"), nullptr);
  ASSERT_NE(img.find("StatesWorked"), nullptr);
  EXPECT_EQ(img.find("StatesWorked")->caption, "States worked in [ test.log ]");
  EXPECT_EQ(img.find("Label1")->caption, "Total = 1");
  EXPECT_EQ(img.find("NJersey")->fore, plat::colour::black);
  EXPECT_NE(img.find("Picture1"), nullptr);
  // The button and the hint are missing from the printed picture but must be visible on the form
  // afterwards.
  EXPECT_TRUE(f.Command1.visible());
  EXPECT_TRUE(f.Label2.visible());

  // A click on a state label keeps the map open; a click on the picture or a key press closes it.
  f.stateLabel("NJ")->click();
  EXPECT_NE(app->formIfLoaded<frmUSAMap>(), nullptr);
  f.Picture1.click();
  EXPECT_EQ(app->formIfLoaded<frmUSAMap>(), nullptr);
  open();
  int key = 'q';
  app->form<frmUSAMap>().keyPress(key);
  EXPECT_EQ(app->formIfLoaded<frmUSAMap>(), nullptr);
}

TEST_F(UsaMapTest, PictureAndLabelsFromTheirFiles) {
  // The number at the end of a LAND or STATE line says how many outlines follow, and "R 3" opens
  // one of three points. One for the land and two for NJ make the three polygons expected below.
  ASSERT_TRUE(files::writeLinesAtomic(dir / "usa_map.dat", {"LAND - 1", "R 3", "0 0", "10 0", "0 10", "STATE NJ 2",
                                                            "R 3", "1 1", "5 1", "1 5", "R 3", "6 6", "9 6", "6 9"}));
  ASSERT_TRUE(files::writeLinesAtomic(dir / "usa_labels.dat", {"NJ 100 50"}));
  open();
  const frmUSAMap& f = app->form<frmUSAMap>();
  ASSERT_EQ(f.picture.size(), 3u);
  EXPECT_EQ(f.picture[0].points, (std::vector<std::pair<int, int>>{{0, 0}, {10, 0}, {0, 10}}));
  EXPECT_EQ(f.picture[0].fill, 0xD2E1E6u);
  EXPECT_EQ(f.picture[1].fill, 0x326496u);
  EXPECT_EQ(f.picture[2].border, 0x00FFFFu);
  // The same polygons are what the picture box shows.
  const auto& drawn = f.Picture1.drawingIfAny()->items();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].kind, plat::DrawItem::Kind::Polygon);
  EXPECT_EQ(drawn[1].points, f.picture[1].points);
  EXPECT_EQ(drawn[1].fill, 0x326496u);
  EXPECT_EQ(drawn[1].colour, 0x00FFFFu);
  const plat::Label& nj = *f.stateLabel("NJ");
  // The label file gives the centre in pixels and the form measures 15 units to the pixel, so 100
  // and 50 become 1500 and 750.
  EXPECT_EQ(nj.left() + nj.width() / 2, 1500);
  EXPECT_EQ(nj.top() + nj.height() / 2, 750);
}

}  // namespace
}  // namespace tov::testing
