// Typed QSOs on the Cabrillo QSO lines: QSOs typed on the entry line each
// contest's set-up lays out and saved as the operator saves them, a W
// station in Ohio and a station in England, worked as W1AW in MA (own name
// HIRAM, county MIDD, ITU zone 08, CQ zone 05, licensed in 1960) or as
// DL1ABC, and the file written from the menu that offers it. Every received
// value stands in the received part of its line, every sent value in the
// sent part, in the sponsor's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/lookup/lookup.h"
#include "logger/sheets/writemenu.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "writers/writers_fixture.h"
#include "tovrik_paths.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// Entry-line boxes by name and the texts typed into them.
using Boxes = std::vector<std::pair<const char*, const char*>>;

class TypedLines : public ContestsTest {
 protected:
  // A new log of contest `cn` for `own` ("W1AW" or "DL1ABC", whose DOK is
  // `dok`), laid out by its set-up, with the shipped lists and prefix table;
  // then the sent boxes typed.
  void open(const std::string& cn, const Boxes& sent = {}, const std::string& own = "W1AW",
            const std::string& dok = "") {
    freshLogger();
    m = &app->main();
    app->ShippedDataFolder = fs::path(TOVRIK_SOURCE_DIR) / "data";
    app->installShippedData();
    for (const char* f : {"dxcc_pre.dat", "DXCC_Exceptions.dat", "statnaqp.dat", "48plus.dat"})
      fs::copy_file(app->ShippedDataFolder / f, dir / f, fs::copy_options::overwrite_existing);
    app->mod<Bands>().InitBandList();
    auto& s = app->st.StationSetup;
    s[1] = own;
    s[2] = "HIRAM";
    s[8] = "MIDD";
    s[9] = "08";
    s[16] = "1960";
    s[18] = "05";
    s[12] = "SINGLE-OP";
    s[19] = "OFF";
    if (own == "W1AW") {
      s[7] = "EMA";
      s[10] = "MA";
      s[15] = "W";
    } else {
      s[7] = dok;
      s[10] = "";
      s[15] = "DL";
    }
    app->st.ContestName = title(cn);
    driver().ContNum(2026);
    ASSERT_EQ(app->st.ContestNumber, cn);
    app->st.DataFolder = dir;
    app->st.LogFileName = "typed.log";
    m->mMan.setChecked(true);
    // The DXpedition's QTH is typed before the save.
    if (cn == "206") m->checkCN19.setValue(1);
    for (const auto& [box, text] : sent) combo(box).setText(text);
    app->mod<lookup::Lookup>().refreshFiles();  // the prefix table just copied
  }
  plat::ComboBox& combo(const std::string& name) {
    for (plat::Control* k : m->controls())
      if (k->name() == name) return static_cast<plat::ComboBox&>(*k);
    ADD_FAILURE() << "no box " << name;
    return m->CallSign;
  }
  void type(const char* call, const Boxes& boxes) {
    m->Band.setText("20m");
    m->Mode.setText("CW");
    m->QDate.setText("06/15/26");
    m->UTCTime.setText("1234");
    m->CallSign.setFocus();
    m->CallSign.setText(call);
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
    for (const auto& [box, text] : boxes) combo(box).setText(text);
    const int next = std::max(app->st.LastLogLine, 2) + 1;
    m->cmdSave_Click();
    ASSERT_EQ(app->st.LastLogLine, next) << call << ": " << m->LastQ.caption();
  }
  // The Cabrillo file written now by "Write ASCII Log", or by the write
  // menu's "Write Cabrillo"; it passes the Cabrillo checker.
  std::string written(const std::string& own = "W1AW", bool writeMenu = false) {
    if (writeMenu) {
      WriteMenu& menu = app->form<WriteMenu>();
      menu.Form_Activate();
      menu.mWriteCab_Click();
    } else {
      m->wASCII_Click();
    }
    std::string file;
    for (const char* ext : {".log", ".cbr"})
      if (fs::exists(dir / (own + ext))) file = slurp(dir / (own + ext));
    CabrilloException ex;
    ex.versions = {"2.0", "3.0"};
    ex.modeCodes = {"PS", "31"};  // "31": the PSK31 mode code of contest 124's sponsor
    ex.sponsorTags = {"TEN TEN Number"};
    ex.contestNames = {app->st.ContestName, "10-10 SPRINT"};
    EXPECT_EQ(cabrilloProblems(file, ex), std::vector<std::string>{}) << app->st.ContestNumber;
    return file;
  }
  // The words after the own call of each QSO line of `file`.
  static std::vector<std::string> wordsAfterOwnCall(const std::string& file) {
    std::vector<std::string> out;
    for (const std::string& l : qsoLinesOf(file)) {
      std::istringstream in(l);
      std::vector<std::string> words;
      for (std::string w; in >> w;) words.push_back(w);
      std::string rest;
      for (std::size_t i = 6; i < words.size(); ++i) rest += (rest.empty() ? "" : " ") + words[i];
      out.push_back(rest);
    }
    return out;
  }
  static std::string title(const std::string& cn) {
    for (int range = 1; range <= 10; ++range)
      for (const contests::KeyRow& k : contests::Registry::standard().keys(range))
        if (k.number == cn) return k.keyFor(2026);
    return {};
  }
};

TEST_F(TypedLines, EveryTypedValueStandsOnItsSide) {
  const std::string own = "QSO: 14000 CW 2026-06-15 1234 W1AW";
  struct Qso {
    const char* call;
    Boxes boxes;
  };
  struct Case {
    const char* cn;
    const char* why;
    bool writeMenu;           // the write menu's "Write Cabrillo"
    Boxes sent;               // the sent boxes, typed before the QSOs
    std::vector<Qso> qsos;
    std::vector<Cols> lines;  // the items after the own call, at their columns
  };
  const Case cases[] = {
      {"02", "a DX station's serial in place of the state", false, {},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "OH"}}},
        {"G4XYZ", {{"RXSer", "579"}, {"Exchange", "DX"}, {"DXser", "283"}}}},
       {{{45, "599"}, {49, "MA"}, {56, "K8ZRT"}, {70, "579"}, {74, "  OH"}},
        {{45, "599"}, {49, "MA"}, {56, "G4XYZ"}, {70, "579"}, {74, " 283"}}}},
      {"219", "four-digit serials each way", false, {{"TXExch", "FN42"}},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "612"}, {"DXser", "EN81"}}},
        {"G4XYZ", {{"RXSer", "559"}, {"Exchange", "283"}, {"DXser", "IO91"}}}},
       {{{45, "599"}, {49, "0001"}, {54, "FN42"}, {61, "K8ZRT"}, {75, "579"}, {79, "0612"}, {84, "EN81"}},
        {{45, "599"}, {49, "0002"}, {54, "FN42"}, {61, "G4XYZ"}, {75, "559"}, {79, "0283"}, {84, "IO91"}}}},
      {"115", "the received serial where the save puts it", false, {},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "612"}}},
        {"G4XYZ", {{"RXSer", "559"}, {"Exchange", "283"}}}},
       {{{45, "599"}, {49, "0001"}, {54, "-"}, {57, "K8ZRT       "}, {71, "579"}, {75, "0612"}, {80, "W   "}},
        {{45, "599"}, {49, "0002"}, {54, "-"}, {57, "G4XYZ       "}, {71, "559"}, {75, "0283"}, {80, "G   "}}}},
      {"94", "the report and the location, a DX station's DX", false, {},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "OH"}}},
        {"G4XYZ", {{"RXSer", "559"}, {"Exchange", "DX"}}}},
       {{{45, "599"}, {50, "MA"}, {56, "K8ZRT"}, {70, "579"}, {75, "OH"}},
        {{45, "599"}, {50, "MA"}, {56, "G4XYZ"}, {70, "559"}, {75, "DX"}}}},
      {"117", "the own power of a non-member sent, the number or power received", false, {},
       {{"K8ZRT", {{"RXSer", "BOB"}, {"Exchange", "OH"}, {"DXser", "612"}}},
        {"G4XYZ", {{"RXSer", "JOHN"}, {"Exchange", "DX"}, {"DXser", "5W"}}}},
       {{{47, "HIRAM"}, {58, "MA"}, {62, "5W"}, {69, "K8ZRT"}, {85, "BOB"}, {96, "OH"}, {101, "612"}},
        {{47, "HIRAM"}, {58, "MA"}, {62, "5W"}, {69, "G4XYZ"}, {85, "JOHN"}, {96, "DX"}, {101, "5W"}}}},
      {"133", "the island number typed, the own island whole", true, {{"TXExch", "MA012S"}},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "612"}}},
        {"G4XYZ", {{"RXSer", "559"}, {"Exchange", "ENG"}}}},
       {{{45, "599"}, {49, "MA012S"}, {56, "K8ZRT"}, {70, "579"}, {74, "612"}},
        {{45, "599"}, {49, "MA012S"}, {56, "G4XYZ"}, {70, "559"}, {74, "DX"}}}},
      {"230", "the own call and the sent exchange before the worked call", true,
       {{"TXExch", "10X 4711"}, {"CN62", "070 815"}, {"LYear", "EPC 99"}},
       {{"K8ZRT",
         {{"RXSer", "BOB"}, {"Exchange", "OH"}, {"DXser", "612"}, {"Grid", "437"}, {"CN230", "283"}}},
        {"G4XYZ", {{"RXSer", "JOHN"}, {"Exchange", "ENG"}, {"DXser", "1234"}}}},
       {{{45, "HIRAM      MA   10x:4711  070:815   EPC:99"}, {92, "K8ZRT"},
         {105, "BOB        OH   10x:612   070:437   EPC:283"}},
        {{45, "HIRAM      MA   10x:4711  070:815   EPC:99"}, {92, "G4XYZ"},
         {105, "JOHN       ENG  10x:1234  070:      EPC:"}}}},
      {"206", "a line for every QSO", false, {},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "OH"}}},
        {"G4XYZ", {{"RXSer", "559"}, {"Exchange", "ENGLAND"}}}},
       {{{45, "599"}, {49, "W"}, {56, "K8ZRT"}, {70, "579"}, {74, "OH"}},
        {{45, "599"}, {49, "W"}, {56, "G4XYZ"}, {70, "559"}, {74, "ENGLAND"}}}},
      {"229", "the category and the temperature two items each way", false, {{"TXExch", "1D"}, {"CN62", "40F"}},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "3A"}, {"DXser", "437"}}},
        {"G4XYZ", {{"RXSer", "559"}, {"Exchange", "10H"}, {"DXser", "-12C"}}}},
       {{{44, "599"}, {48, "1D 40F"}, {56, "K8ZRT"}, {69, "579"}, {73, "3A 437"}},
        {{44, "599"}, {48, "1D 40F"}, {56, "G4XYZ"}, {69, "559"}, {73, "10H -12C"}}}},
      {"266", "a line for every QSO, year, name and chapter or region each way", false, {},
       {{"K8ZRT", {{"RXSer", "1965"}, {"Exchange", "BOB"}, {"DXser", "OH"}}},
        {"G4XYZ", {{"RXSer", "1972"}, {"Exchange", "JOHN"}, {"DXser", "123"}}}},
       {{{45, "1960"}, {50, "HIRAM"}, {61, "MA"}, {69, "K8ZRT"}, {86, "1965"}, {91, "BOB"}, {102, "OH"}},
        {{45, "1960"}, {50, "HIRAM"}, {61, "MA"}, {69, "G4XYZ"}, {86, "1972"}, {91, "JOHN"}, {102, "123"}}}},
  };
  for (const Case& c : cases) {
    open(c.cn, c.sent);
    for (const Qso& q : c.qsos) type(q.call, q.boxes);
    const std::string file = written("W1AW", c.writeMenu);
    std::vector<std::string> want;
    for (const Cols& items : c.lines) want.push_back(at(items, own));
    EXPECT_EQ(qsoLinesOf(file), want) << c.cn << ": " << c.why;
  }
}

TEST_F(TypedLines, EachValueOnItsSideInTheSponsorsOrder) {
  const Boxes member1 = {{"RXSer", "HANK"}, {"Exchange", "OH"}, {"DXser", "283"}, {"SerialNum", "579"}};
  const Boxes member2 = {{"RXSer", "JOHN"}, {"Exchange", "ENG"}, {"DXser", "612"}, {"SerialNum", "589"}};
  struct Qso {
    const char* call;
    Boxes boxes;           // typed after Enter on the call
    const char* expected;  // the words after the own call
  };
  struct Case {
    const char* what;
    const char* contest;
    const char* own;  // "W1AW" or "DL1ABC"
    const char* dok;  // DL1ABC's section slot
    Boxes sent;       // typed into the sent boxes before the QSOs
    std::vector<Qso> qsos;
  };
  const Case cases[] = {
      // Report, location, name and number each way: the own name and number
      // from their boxes, the received name on the received side.
      {"FISTS", "171", "W1AW", "", {{"CN62", "437"}},
       {{"K8ZRT", member1, "599 MA HIRAM 437 K8ZRT 579 OH HANK 283"},
        {"G4XYZ", member2, "599 MA HIRAM 437 G4XYZ 589 ENG JOHN 612"}}},
      // The location as the operator sent it, also when the box was retyped.
      {"SKCC", "222", "W1AW", "", {{"CN62", "437"}, {"TXExch", "NH"}},
       {{"K8ZRT", member1, "599 NH HIRAM 437 K8ZRT 579 OH HANK 283"},
        {"G4XYZ", member2, "599 NH HIRAM 437 G4XYZ 589 ENG JOHN 612"}}},
      // Name, location and OM or YL each way.
      {"Valentine", "231", "W1AW", "", {},
       {{"K8ZRT", {{"RXSer", "HANK"}, {"Exchange", "OH"}, {"DXser", "YL"}}, "HIRAM MA OM K8ZRT HANK OH YL"},
        {"G4XYZ", {{"RXSer", "JOHN"}, {"Exchange", "DX"}, {"DXser", "OM"}}, "HIRAM MA OM G4XYZ JOHN DX OM"}}},
      // The sent state after the own name.
      {"Kids Roundup", "181", "W1AW", "", {},
       {{"K8ZRT", {{"RXSer", "OH"}, {"Exchange", "HANK"}, {"DXser", "Y"}}, "A HIRAM MA K8ZRT Y HANK OH"},
        {"G4XYZ", {{"RXSer", "ENG"}, {"Exchange", "JOHN"}, {"DXser", "M"}}, "A HIRAM MA G4XYZ M JOHN ENG"}}},
      // The CQ zone of the sent-exchange box, not the ITU zone.
      {"Volta", "211", "W1AW", "", {},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "612"}}, "599 0001 05 K8ZRT 579 0612 04"},
        {"G4XYZ", {{"RXSer", "589"}, {"Exchange", "283"}}, "599 0002 05 G4XYZ 589 0283 14"}}},
      // A listed state as typed; "DX" for what the list lacks.
      {"CQ WW RTTY", "189", "W1AW", "", {},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "04"}, {"DXser", "OH"}}, "599 05 MA K8ZRT 579 04 OH"},
        {"G4XYZ", {{"RXSer", "589"}, {"Exchange", "14"}}, "599 05 MA G4XYZ 589 14 DX"}}},
      // A station with no state sends the DX of its sent-exchange box.
      {"School Club Roundup from DX", "122", "DL1ABC", "", {},
       {{"K8ZRT", {{"RXSer", "579"}, {"SchClass", "C"}, {"Exchange", "OH"}}, "599 A DX K8ZRT 579 C OH"},
        {"G4XYZ", {{"RXSer", "589"}, {"SchClass", "I"}, {"Exchange", "DX"}}, "599 A DX G4XYZ 589 I DX"}}},
      // A station with no state sends the country of its sent-exchange box.
      {"MDXA PSK Death Match from DX", "124", "DL1ABC", "", {},
       {{"K8ZRT", {{"RXSer", "HANK"}, {"Exchange", "OH"}}, "HIRAM DL K8ZRT HANK OH"},
        {"G4XYZ", {{"RXSer", "NIGEL"}, {"Exchange", "ENG"}}, "HIRAM DL G4XYZ NIGEL ENG"}}},
      // A DL station sends its DOK after the serial; the received DOK, or
      // the entity the look-up filled, after the received serial.
      {"DARC 10m from DL", "92", "DL1ABC", "B36", {},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "612"}}, "599 001 B36 K8ZRT 579 612 W"},
        {"G4XYZ", {{"RXSer", "589"}, {"Exchange", "283"}}, "599 002 B36 G4XYZ 589 283 G"},
        {"DK2XYZ", {{"RXSer", "569"}, {"Exchange", "437"}, {"DXser", "C12"}}, "599 003 B36 DK2XYZ 569 437 C12"}}},
  };
  for (const Case& c : cases) {
    open(c.contest, c.sent, c.own, c.dok);
    std::vector<std::string> want;
    for (const Qso& q : c.qsos) {
      type(q.call, q.boxes);
      want.push_back(q.expected);
    }
    EXPECT_EQ(wordsAfterOwnCall(written(c.own)), want) << c.what;
  }
}

// The 10-10 number as typed, of every length its box takes, stands whole on
// the line each way; a longer typed number is the box's seven digits.
TEST_F(TypedLines, TheTenTenNumberStandsWhole) {
  struct Typed {
    const char* number;
    const char* received;  // the number the line writes
  } typed[] = {{"", "0"},           {"1234", "1234"},       {"12345", "12345"},
               {"123456", "123456"}, {"1234567", "1234567"}, {"12345678", "1234567"}};
  for (const char* cn : {"123", "255"}) {
    for (const Typed& t : typed) {
      open(cn);
      m->CN112.setCaption("10-10: 654321");
      m->NameBox.setText("HIRAM");
      m->TXExch.setText("MA");
      type("K8ZRT", {{"RXSer", "BOB"}, {"Exchange", "OH"}, {"Grid", t.number}});
      EXPECT_EQ(wordsAfterOwnCall(written()),
                std::vector<std::string>{std::string("HIRAM MA 654321 K8ZRT BOB OH ") + t.received})
          << cn << " " << t.number;
    }
  }
}

// A Kids Roundup line saved before the line kept the sent state takes the
// box's text.
TEST_F(TypedLines, AnOlderKidsRoundupLineTakesTheSentStateBox) {
  open("181");
  type("K8ZRT", {{"RXSer", "OH"}, {"Exchange", "HANK"}, {"DXser", "Y"}});
  std::string& line = app->st.LogLines[3];
  ASSERT_EQ(line.substr(75), "HIRAM        MA");
  line.resize(87);
  m->CN62.setText("NH");
  EXPECT_EQ(wordsAfterOwnCall(written()), std::vector<std::string>{"A HIRAM NH K8ZRT Y HANK OH"});
}

// The Jamboree's sent serial takes columns 40-43, the received name 44-53,
// a 4-digit serial as well as a shorter one; a line of an older log, whose
// serial of up to 3 digits is followed by the name at 43, reads the same.
TEST_F(TypedLines, TheJamboreeSerialTakesItsOwnColumns) {
  for (const char* serial : {"998", "9998", "9999"}) {
    open("263");
    m->NameBox.setText("HIRAM");
    m->TXExch.setText("MA");
    m->SerialNum.setText(serial);
    type("K8ZRT", {{"RXSer", "HANK"}, {"Exchange", "OH"}, {"DXser", "1234"}});
    std::string& line = app->st.LogLines[3];
    const std::string s = serial;
    EXPECT_EQ(line.substr(39, 14), s + std::string(4 - s.size(), ' ') + "HANK      ") << serial;
    EXPECT_EQ(line.substr(64, 4), "1234") << serial;
    EXPECT_EQ(wordsAfterOwnCall(written()), std::vector<std::string>{"HIRAM MA - K8ZRT HANK OH 1234"}) << serial;
    if (s.size() != 3) continue;
    // The older layout: the name right after the 3-digit serial.
    line.erase(42, 1);
    line.insert(52, 1, ' ');
    ASSERT_EQ(line.substr(39, 14), s + "HANK       ");
    EXPECT_EQ(wordsAfterOwnCall(written()), std::vector<std::string>{"HIRAM MA - K8ZRT HANK OH 1234"}) << "older " << serial;
  }
}

// YU DX: RS(T) and the serial sent from outside Serbia; a Serbian station's
// county received, any other station's serial. A line of a log of the
// zone exchange (the zone at 58, no serial at 76) keeps its zone and its
// report in the file.
TEST_F(TypedLines, YuDxSendsTheSerialAndReceivesTheCountyOrTheSerial) {
  open("52");
  type("YU1ABC", {{"RXSer", "599"}, {"Exchange", "SBB"}});
  type("DL2XYZ", {{"RXSer", "599"}, {"DXser", "12"}});
  EXPECT_EQ(wordsAfterOwnCall(written()),
            (std::vector<std::string>{"599 001 YU1ABC 599 SBB", "599 002 DL2XYZ 599 12"}));
  std::string& older = app->st.LogLines[3];
  logline::setCol(older, 40, 4, "599");
  logline::setCol(older, 45, 3, "08");
  logline::setCol(older, 58, 6, "28");
  older.resize(75);
  EXPECT_EQ(wordsAfterOwnCall(written()).front(), "08 599 YU1ABC 599 28");
}

}  // namespace
}  // namespace tov::testing
