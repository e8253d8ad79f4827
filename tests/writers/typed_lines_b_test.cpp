// The Cabrillo QSO lines of QSOs typed on the entry line each contest's
// set-up lays out and saved as the operator saves them: a W station in Ohio
// and a station in England, worked as W1AW in MA (own name HIRAM, CQ zone
// 05) or as DL1ABC. Every value sent and received stands on its own side of
// the line, in the sponsor's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/core/bands.h"
#include "logger/lookup/lookup.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

using Boxes = std::vector<std::pair<const char*, const char*>>;

struct Typed {
  const char* call;
  Boxes boxes;           // typed after Enter on the call
  const char* expected;  // the words after the own call
};

struct Case {
  const char* what;
  const char* contest;
  const char* own;    // "W1AW" or "DL1ABC"
  const char* dok;    // DL1ABC's section slot
  Boxes sent;         // typed into the sent boxes before the QSOs
  std::vector<Typed> qsos;
};

class TypedLines : public ContestsTest {
 protected:
  // A new log of the contest, laid out by its set-up, with the shipped lists.
  void open(const Case& c) {
    freshLogger();
    m = &app->main();
    app->ShippedDataFolder = fs::path(TOVRIK_SOURCE_DIR) / "data";
    app->installShippedData();
    for (const char* f : {"dxcc_pre.dat", "DXCC_Exceptions.dat", "statnaqp.dat", "48plus.dat"})
      fs::copy_file(app->ShippedDataFolder / f, dir / f, fs::copy_options::overwrite_existing);
    app->mod<Bands>().InitBandList();
    auto& s = app->st.StationSetup;
    s[1] = c.own;
    s[2] = "HIRAM";
    s[8] = "MIDD";
    s[9] = "08";
    s[18] = "05";
    s[12] = "SINGLE-OP";
    s[19] = "OFF";
    if (std::string(c.own) == "W1AW") {
      s[7] = "EMA";
      s[10] = "MA";
      s[15] = "W";
    } else {
      s[7] = c.dok;
      s[10] = "";
      s[15] = "DL";
    }
    app->st.ContestName = title(c.contest);
    driver().ContNum(2026);
    ASSERT_EQ(app->st.ContestNumber, c.contest);
    app->st.DataFolder = dir;
    app->st.LogFileName = "typed.log";
    m->mMan.setChecked(true);
    for (const auto& [box, text] : c.sent) combo(box).setText(text);
    app->mod<lookup::Lookup>().refreshFiles();  // the prefix table just copied
  }
  plat::ComboBox& combo(const std::string& name) {
    for (plat::Control* k : m->controls())
      if (k->name() == name) return static_cast<plat::ComboBox&>(*k);
    ADD_FAILURE() << "no box " << name;
    return m->CallSign;
  }
  void type(const Typed& q) {
    m->Band.setText("20m");
    m->Mode.setText("CW");
    m->QDate.setText("06/15/26");
    m->UTCTime.setText("1234");
    m->CallSign.setFocus();
    m->CallSign.setText(q.call);
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
    for (const auto& [box, text] : q.boxes) combo(box).setText(text);
    const int next = std::max(app->st.LastLogLine, 2) + 1;
    m->cmdSave_Click();
    ASSERT_EQ(app->st.LastLogLine, next) << q.call << ": " << m->LastQ.caption();
  }
  // The QSO lines of the file "Write ASCII Log" writes now, each as the
  // words after the own call; the file passes the Cabrillo checker.
  std::vector<std::string> written(const Case& c) {
    m->wASCII_Click();
    std::string file;
    for (const char* ext : {".log", ".cbr"})
      if (fs::exists(dir / (std::string(c.own) + ext))) file = slurp(dir / (std::string(c.own) + ext));
    CabrilloException ex;
    ex.versions = {"2.0", "3.0"};
    ex.modeCodes = {"PS"};
    ex.sponsorTags = {"FISTS-NUMBER", "070-NUMBER"};
    EXPECT_EQ(cabrilloProblems(file, ex), std::vector<std::string>{}) << c.what;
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

TEST_F(TypedLines, EachValueOnItsSideInTheSponsorsOrder) {
  const Boxes member1 = {{"RXSer", "HANK"}, {"Exchange", "OH"}, {"DXser", "283"}, {"SerialNum", "579"}};
  const Boxes member2 = {{"RXSer", "JOHN"}, {"Exchange", "ENG"}, {"DXser", "612"}, {"SerialNum", "589"}};
  const Case cases[] = {
      // Report, location, name and number each way: the own name and number
      // from their boxes, the received name on the received side.
      {"FISTS", "171", "W1AW", "", {{"CN62", "437"}},
       {{"K8ZRT", member1, "599 MA HIRAM 437 K8ZRT 579 OH HANK 283"},
        {"G4XYZ", member2, "599 MA HIRAM 437 G4XYZ 589 ENG JOHN 612"}}},
      {"SKCC", "222", "W1AW", "", {{"CN62", "437"}},
       {{"K8ZRT", member1, "599 MA HIRAM 437 K8ZRT 579 OH HANK 283"},
        {"G4XYZ", member2, "599 MA HIRAM 437 G4XYZ 589 ENG JOHN 612"}}},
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
      // A DL station sends its DOK after the serial; the received DOK, or
      // the entity the look-up filled, after the received serial.
      {"DARC 10m from DL", "92", "DL1ABC", "B36", {},
       {{"K8ZRT", {{"RXSer", "579"}, {"Exchange", "612"}}, "599 001 B36 K8ZRT 579 612 W"},
        {"G4XYZ", {{"RXSer", "589"}, {"Exchange", "283"}}, "599 002 B36 G4XYZ 589 283 G"},
        {"DK2XYZ", {{"RXSer", "569"}, {"Exchange", "437"}, {"DXser", "C12"}}, "599 003 B36 DK2XYZ 569 437 C12"}}},
  };
  for (const Case& c : cases) {
    open(c);
    std::vector<std::string> want;
    for (const Typed& q : c.qsos) {
      type(q);
      want.push_back(q.expected);
    }
    EXPECT_EQ(written(c), want) << c.what;
  }
}

// A Kids Roundup line saved before the line kept the sent state takes the
// box's text.
TEST_F(TypedLines, AnOlderKidsRoundupLineTakesTheSentStateBox) {
  const Case c = {"Kids Roundup", "181", "W1AW", "", {}, {}};
  open(c);
  type({"K8ZRT", {{"RXSer", "OH"}, {"Exchange", "HANK"}, {"DXser", "Y"}}, ""});
  std::string& line = app->st.LogLines[3];
  ASSERT_EQ(line.substr(75), "HIRAM        MA");
  line.resize(87);
  m->CN62.setText("NH");
  EXPECT_EQ(written(c), std::vector<std::string>{"A HIRAM NH K8ZRT Y HANK OH"});
}

}  // namespace
}  // namespace tov::testing
