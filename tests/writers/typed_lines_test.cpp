// Typed QSOs on the Cabrillo QSO lines: two QSOs typed on the entry line each
// contest's set-up lays out, as W1AW in MA, one with a W station in Ohio and
// one with a DX station in England, saved, and the file written from the
// menu that offers it. Every received value stands in the received part of
// its line, every sent value in the sent part, in the sponsor's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/core/bands.h"
#include "logger/sheets/writemenu.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;
using MF = MainForm;

struct Box {
  plat::ComboBox MainForm::*box;
  const char* text;
};
struct Typed {
  const char* call;
  std::vector<Box> boxes;
};
struct Case {
  const char* cn;
  const char* why;
  bool writeMenu;             // the write menu's "Write Cabrillo"
  std::vector<Box> sent;      // the sent boxes, typed before the QSOs
  std::vector<Typed> qsos;
  std::vector<Cols> lines;    // the items after the own call
};

class TypedLines : public ContestsTest {
 protected:
  static std::string title(const std::string& cn) {
    for (int range = 1; range <= 10; ++range)
      for (const contests::KeyRow& k : contests::Registry::standard().keys(range))
        if (k.number == cn) return k.keyFor(2026);
    return {};
  }
  // A new log of the contest for W1AW in MA, licensed in 1960, with the
  // sent boxes typed.
  void open(const Case& c) {
    freshLogger();
    m = &app->main();
    auto& st = app->st;
    // Each contest's log in a folder of its own, with the shipped data.
    st.DataFolder = dir / c.cn;
    fs::create_directories(st.DataFolder);
    app->installShippedData();
    app->mod<Bands>().InitBandList();
    st.StationSetup[7] = "MA";
    st.StationSetup[10] = "MA";
    st.StationSetup[12] = "SINGLE-OP";
    st.StationSetup[16] = "1960";
    st.StationSetup[19] = "OFF";
    st.ContestName = title(c.cn);
    driver().ContNum(2026);
    ASSERT_EQ(st.ContestNumber, c.cn);
    st.LogFileName = "typed.log";
    m->mMan.setChecked(true);
    // The DXpedition's QTH is typed before the save.
    if (std::string(c.cn) == "206") m->checkCN19.setValue(1);
    for (const Box& b : c.sent) (m->*b.box).setText(b.text);
  }
  void type(const Typed& q) {
    const int before = std::max(app->st.LastLogLine, 2);
    m->Band.setText("20m");
    m->Mode.setText("CW");
    m->QDate.setText("06/15/26");
    m->UTCTime.setText("1234");
    m->CallSign.setFocus();
    m->CallSign.setText(q.call);
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
    for (const Box& b : q.boxes) (m->*b.box).setText(b.text);
    m->cmdSave_Click();
    ASSERT_EQ(app->st.LastLogLine, before + 1) << q.call << ": " << m->LastQ.caption();
  }
  std::string written(const Case& c) {
    if (c.writeMenu) {
      WriteMenu& menu = app->form<WriteMenu>();
      menu.Form_Activate();
      menu.mWriteCab_Click();
    } else {
      m->wASCII_Click();
    }
    return slurp(app->st.DataFolder / "W1AW.log");
  }
};

TEST_F(TypedLines, EveryTypedValueStandsOnItsSide) {
  const std::string own = "QSO: 14000 CW 2026-06-15 1234 W1AW";
  const Case cases[] = {
      {"02", "a DX station's serial in place of the state", false, {},
       {{"K8ZRT", {{&MF::RXSer, "579"}, {&MF::Exchange, "OH"}}},
        {"G4XYZ", {{&MF::RXSer, "579"}, {&MF::Exchange, "DX"}, {&MF::DXser, "283"}}}},
       {{{45, "599"}, {49, "MA"}, {56, "K8ZRT"}, {70, "579"}, {74, "  OH"}},
        {{45, "599"}, {49, "MA"}, {56, "G4XYZ"}, {70, "579"}, {74, " 283"}}}},
      {"219", "four-digit serials each way", false, {{&MF::TXExch, "FN42"}},
       {{"K8ZRT", {{&MF::RXSer, "579"}, {&MF::Exchange, "612"}, {&MF::DXser, "EN81"}}},
        {"G4XYZ", {{&MF::RXSer, "559"}, {&MF::Exchange, "283"}, {&MF::DXser, "IO91"}}}},
       {{{45, "599"}, {49, "0001"}, {54, "FN42"}, {61, "K8ZRT"}, {75, "579"}, {79, "0612"}, {84, "EN81"}},
        {{45, "599"}, {49, "0002"}, {54, "FN42"}, {61, "G4XYZ"}, {75, "559"}, {79, "0283"}, {84, "IO91"}}}},
      {"115", "the received serial where the save puts it", false, {},
       {{"K8ZRT", {{&MF::RXSer, "579"}, {&MF::Exchange, "612"}}},
        {"G4XYZ", {{&MF::RXSer, "559"}, {&MF::Exchange, "283"}}}},
       {{{45, "599"}, {49, "0001"}, {54, "-"}, {57, "K8ZRT       "}, {71, "579"}, {75, "0612"}, {80, "W   "}},
        {{45, "599"}, {49, "0002"}, {54, "-"}, {57, "G4XYZ       "}, {71, "559"}, {75, "0283"}, {80, "G   "}}}},
      {"94", "a DX station's DX", false, {},
       {{"K8ZRT", {{&MF::RXSer, "612"}, {&MF::Exchange, "OH"}}},
        {"G4XYZ", {{&MF::RXSer, "283"}, {&MF::Exchange, "DX"}}}},
       {{{45, "0001"}, {50, "MA"}, {56, "K8ZRT"}, {70, "0612"}, {75, "OH"}},
        {{45, "0002"}, {50, "MA"}, {56, "G4XYZ"}, {70, "0283"}, {75, "DX"}}}},
      {"117", "the number or power received", false, {},
       {{"K8ZRT", {{&MF::RXSer, "BOB"}, {&MF::Exchange, "OH"}, {&MF::DXser, "612"}}},
        {"G4XYZ", {{&MF::RXSer, "JOHN"}, {&MF::Exchange, "DX"}, {&MF::DXser, "5W"}}}},
       {{{47, "HIRAM"}, {58, "MA"}, {62, "K8ZRT"}, {78, "BOB"}, {89, "OH"}, {94, "612"}},
        {{47, "HIRAM"}, {58, "MA"}, {62, "G4XYZ"}, {78, "JOHN"}, {89, "DX"}, {94, "5W"}}}},
      {"133", "the island number typed, the own island whole", true, {{&MF::TXExch, "MA012S"}},
       {{"K8ZRT", {{&MF::RXSer, "579"}, {&MF::Exchange, "612"}}},
        {"G4XYZ", {{&MF::RXSer, "559"}, {&MF::Exchange, "ENG"}}}},
       {{{45, "599"}, {49, "MA012S"}, {56, "K8ZRT"}, {70, "579"}, {74, "612"}},
        {{45, "599"}, {49, "MA012S"}, {56, "G4XYZ"}, {70, "559"}, {74, "DX"}}}},
      {"230", "the own call and the sent exchange before the worked call", true,
       {{&MF::TXExch, "10X 4711"}, {&MF::CN62, "070 815"}, {&MF::LYear, "EPC 99"}},
       {{"K8ZRT",
         {{&MF::RXSer, "BOB"}, {&MF::Exchange, "OH"}, {&MF::DXser, "612"}, {&MF::Grid, "437"}, {&MF::CN230, "283"}}},
        {"G4XYZ", {{&MF::RXSer, "JOHN"}, {&MF::Exchange, "ENG"}, {&MF::DXser, "1234"}}}},
       {{{45, "HIRAM      MA   10x:4711  070:815   EPC:99"}, {92, "K8ZRT"},
         {105, "BOB        OH   10x:612   070:437   EPC:283"}},
        {{45, "HIRAM      MA   10x:4711  070:815   EPC:99"}, {92, "G4XYZ"},
         {105, "JOHN       ENG  10x:1234  070:      EPC:"}}}},
      {"206", "a line for every QSO", false, {},
       {{"K8ZRT", {{&MF::RXSer, "579"}, {&MF::Exchange, "OH"}}},
        {"G4XYZ", {{&MF::RXSer, "559"}, {&MF::Exchange, "ENGLAND"}}}},
       {{{45, "599"}, {49, "W"}, {56, "K8ZRT"}, {70, "579"}, {74, "OH"}},
        {{45, "599"}, {49, "W"}, {56, "G4XYZ"}, {70, "559"}, {74, "ENGLAND"}}}},
      {"266", "a line for every QSO, year, name and chapter or region each way", false, {},
       {{"K8ZRT", {{&MF::RXSer, "1965"}, {&MF::Exchange, "BOB"}, {&MF::DXser, "OH"}}},
        {"G4XYZ", {{&MF::RXSer, "1972"}, {&MF::Exchange, "JOHN"}, {&MF::DXser, "123"}}}},
       {{{45, "1960"}, {50, "HIRAM"}, {61, "MA"}, {69, "K8ZRT"}, {86, "1965"}, {91, "BOB"}, {102, "OH"}},
        {{45, "1960"}, {50, "HIRAM"}, {61, "MA"}, {69, "G4XYZ"}, {86, "1972"}, {91, "JOHN"}, {102, "123"}}}},
  };
  CabrilloException ex;
  ex.versions = {"2.0", "3.0"};
  ex.sponsorTags = {"MEMBER-NUMBERS-SENT"};
  for (const Case& c : cases) {
    open(c);
    for (const Typed& q : c.qsos) type(q);
    const std::string file = written(c);
    ex.contestNames = {app->st.ContestName};
    EXPECT_EQ(cabrilloProblems(file, ex), std::vector<std::string>{}) << c.cn;
    std::vector<std::string> want;
    for (const Cols& items : c.lines) want.push_back(at(items, own));
    EXPECT_EQ(qsoLinesOf(file), want) << c.cn << ": " << c.why;
  }
}

}  // namespace
}  // namespace tov::testing
