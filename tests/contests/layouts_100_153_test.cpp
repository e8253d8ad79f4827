// The layouts of the contests 100-118: keys of ContNum2, both sides' lists,
// the band prompt of the VHF sprints and the ARCI number.
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "contests/contests_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"

namespace tov::testing {
namespace {

using namespace tov::contests;

class Layouts100to153Test : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    app->mod<Bands>().InitBandList();
    app->st.StationSetup[6] = "FN31pr";
  }
  void choose(const std::string& name) {
    app->st.ContestName = "2026 " + name;
    driver().ContNum(2026);
  }
  void reopen(const char* number, std::vector<std::string> qsoLines = {}) {
    auto& st = app->st;
    st.LogLines.assign(3, "");
    st.LogLines[1] = "2026 Some Contest";
    st.LogLines[2] = "06/27/26       W1AW           " + std::string(number);
    for (auto& l : qsoLines) st.LogLines.push_back(l);
    st.LastLogLine = static_cast<int>(st.LogLines.size()) - 1;
    st.ContestNumber = number;
    app->mod<LogOpen>().files2();
  }
};

TEST_F(Layouts100to153Test, EveryListValidatesAndEveryKeyGivesItsNumber) {
  const Registry& r = Registry::standard();
  for (int n = 100; n <= 153; ++n) {
    const std::string id = std::to_string(n);
    EXPECT_NE(r.reopenList(id), nullptr) << id;
    EXPECT_NE(r.newList(id), nullptr) << id;
  }
  for (const std::string& p : r.validate(*app)) ADD_FAILURE() << p;
  // ContNum2 up to 124, ContNum3 125-134, ContNum4 135-153: every number has
  // a key, and every key gives its number in its own range.
  std::set<int> keyed;
  for (int range = 2; range <= 4; ++range)
    for (const KeyRow& k : r.keys(range)) {
      const int n = std::stoi(k.number);
      if (n < 100 || n > 153) continue;
      EXPECT_EQ(range, n <= 124 ? 2 : n <= 134 ? 3 : 4) << k.name;
      keyed.insert(n);
      const KeyRow* hit = r.match(range, k.keyFor(2026), 2026);
      ASSERT_NE(hit, nullptr) << k.name;
      EXPECT_EQ(hit->number, k.number) << k.name;
    }
  for (int n = 100; n <= 153; ++n) EXPECT_TRUE(keyed.count(n)) << n;
}

TEST_F(Layouts100to153Test, SprintBandPrompt) {
  struct Case {
    const char* key;
    std::optional<std::string> answer;
    const char* title;
    const char* band;
  };
  const std::vector<Case> cases = {
      {"Generic VHF Sprints", "144", " 144MHz Sprint", "144"},
      {"VHF/UHF Sprint", "903", " 903MHz and up Sprint", "903"},
      {"Generic Microwave Sprint", "micro", " Microwave Sprint", "1296"},
      {"Generic VHF Sprints", "", " 50MHz Sprint", "50"},
      {"Generic VHF Sprints", std::nullopt, " 50MHz Sprint", "50"},
      {"Generic VHF Sprints", " 144", " 50MHz Sprint", "50"},
      {"Generic VHF Sprints", "abc", " 50MHz Sprint", "50"},
      {"Fall VHF Sprints", "903", " Microwave Fall Sprint", "1296"},
      {"Fall Microwave Sprint", "Micro", " Microwave Fall Sprint", "1296"},
      {"Fall VHF Sprints", "222", " 222MHz Fall Sprint", "222"},
  };
  for (const Case& c : cases) {
    app->st.ContestNumber = "0";
    fp.dialogs.inputAnswers = {c.answer};
    fp.dialogs.inputs.clear();
    choose(c.key);
    EXPECT_EQ(app->st.ContestNumber, "106") << c.key;
    ASSERT_EQ(fp.dialogs.inputs.size(), 1u) << c.key;
    EXPECT_EQ(fp.dialogs.inputs[0].title, " Generic/Fall VHF and Microwave Sprints");
    EXPECT_EQ(prop("Contest.Text"), std::string("2026") + c.title) << c.key;
    EXPECT_EQ(prop("Band.Text"), c.band) << c.key;
    EXPECT_EQ(app->st.ContestName, std::string("2026 ") + c.key);
  }
}

TEST_F(Layouts100to153Test, ArciNumber) {
  // stored "none": offered, an answer of NONE leaves the power
  std::ofstream(app->dataFile("MyARCI_MemNum.dat")) << "none\r\n";
  fp.dialogs.inputAnswers = {std::string("NONE")};
  choose("QRP ARCI Fireside SSB Sprint");
  EXPECT_EQ(prop("frmBonus3.Label1.Caption"), "Power Mult.");
  ASSERT_EQ(fp.dialogs.inputDefaults.size(), 1u);
  EXPECT_EQ(fp.dialogs.inputDefaults[0], "none");
  EXPECT_EQ(prop("CN62.Text"), "5W");
  EXPECT_EQ(prop("DXBox.Caption"), "5 points");
  // a number given is sent and stored; a reopened log then asks nothing
  fp.dialogs.inputAnswers = {std::string("12345")};
  choose("QRP ARCI Hootowl Sprint");
  EXPECT_EQ(prop("CN62.Text"), "12345");
  const auto asked = fp.dialogs.inputDefaults.size();
  reopen("101");
  EXPECT_EQ(fp.dialogs.inputDefaults.size(), asked);
  EXPECT_EQ(prop("CN62.Text"), "12345");
}

TEST_F(Layouts100to153Test, EntriesOnBothSides) {
  auto& s = app->st.StationSetup;
  s[10] = "MI";
  choose("Michigan QRP Labor Day CW Sprint");
  EXPECT_EQ(prop("mDXCC.Visible"), "True");
  EXPECT_EQ(prop("mView.Visible"), "True");
  s[15] = "ON";
  s[7] = "BW";
  choose("UBA DX Contest");
  EXPECT_EQ(prop("SerialNum.Text"), "1BW");
  reopen("115", std::vector<std::string>(56, "40m   CW "));
  EXPECT_EQ(app->st.LastLogLine, 58);
  EXPECT_EQ(prop("SerialNum.Text"), "57BW");
  reopen("105", {std::string(47, ' ') + "VLP "});
  EXPECT_EQ(prop("TXExch.Text"), "VLP");
  reopen("105", {std::string(52, ' ')});
  EXPECT_EQ(prop("TXExch.Text"), "QRP");
  app->st.PowerMultiplier = 0;
  choose("QRP ARCI Milliwatt Field Day");
  EXPECT_EQ(app->st.PowerMultiplier, 1.0f);
  // A new contest counts none of the multiplier of the session before.
  app->st.PowerMultiplier = 1.5f;
  choose("QRP ARCI Milliwatt Field Day");
  EXPECT_EQ(app->st.PowerMultiplier, 1.0f);
}

TEST_F(Layouts100to153Test, KeysCarryModeAndBand) {
  struct Case {
    const char* key;
    const char* band;
    const char* mode;
    const char* worked;  // StatesWorked caption, or empty: not checked
  };
  const std::vector<Case> cases = {
      {"Anatolian 160m RTTY Contest", "160m", "RTY", "160m Mults"},
      {"Anatolian WW RTTY Contest", "20m", "RTY", "20m Mults"},
      {"Anatolian ATA PSK31 Contest", "20m", "PSK", "20m Mults"},
      {"10-10 Fall QSO Party", "10m", "CW", ""},
      {"10-10 Winter QSO Party", "10m", "PH", ""},
      {"10-10 Day Sprint", "10m", "CW", ""},  // the favourite mode
      {"North American RTTY Sprint", "", "RTY", ""},
      {"070 Club 160m Great Pumpkin Sprint", "160m", "PSK", ""},
      {"070 Club Jay Hudak Memorial Sprint", "80m", "PSK", ""},
  };
  for (const Case& c : cases) {
    app->st.ContestNumber = "0";
    choose(c.key);
    if (*c.band) {
      EXPECT_EQ(prop("Band.Text"), c.band) << c.key;
    }
    EXPECT_EQ(prop("Mode.Text"), c.mode) << c.key;
    if (*c.worked) {
      EXPECT_EQ(prop("StatesWorked.Caption"), c.worked) << c.key;
    }
  }
  // a reopened log of an RTTY key shows PSK all the same
  reopen("119", {"20m   RTY"});
  EXPECT_EQ(prop("Mode.Text"), "PSK");
}

TEST_F(Layouts100to153Test, StationDataOnBothSides) {
  auto& s = app->st.StationSetup;
  s[15] = "KH6";
  s[17] = "A";
  choose("School Club Roundup");
  EXPECT_EQ(prop("TXExch.Text"), "DX");
  EXPECT_EQ(prop("LYear.Text"), " A");
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.dialogs.boxes.back().title, "Partial scoring");
  reopen("122");
  EXPECT_EQ(prop("TXExch.Text"), "CT");
  EXPECT_EQ(prop("LYear.Text"), " A");

  s[2] = "Al Smith";
  choose("North American Sprint");
  EXPECT_EQ(prop("NameBox.Text"), "AL");
  choose("Great Lakes QSO Party");
  EXPECT_EQ(prop("NameBox.Text"), "AL");
  EXPECT_EQ(prop("WriteMenu.mglqp.Caption"), "Write GLQP summary  [W1AW.sum]");

  struct Prefix {
    const char* prefix;
    const char* points;
    const char* xchange;
  };
  for (const Prefix& p : std::vector<Prefix>{{"UA9", "1", "SN/Dist"}, {"UA", "1", "SN/Dist"}, {"DL", "10", "Dist"}}) {
    s[15] = p.prefix;
    choose("Russian District Award Contest");
    EXPECT_EQ(prop("Points.Text"), p.points) << p.prefix;
    EXPECT_EQ(prop("Xchange.Caption"), p.xchange) << p.prefix;
  }
  s[15] = "W";

  // the own AGB number: none found, the option slot stands in
  app->st.ControlOptions[29] = "AGB:";
  choose("AGB NYSB Contest");
  EXPECT_EQ(prop("TXExch.Text"), "");
  app->st.ControlOptions[29] = "AGB: 77";
  choose("AGB NYSB Contest");
  EXPECT_EQ(prop("TXExch.Text"), "AGB: 77");

  choose("Ukrainian Field Day");
  for (int i : {28, 29, 30}) EXPECT_EQ(app->st.BandNames[static_cast<size_t>(i)], "1");
  EXPECT_EQ(prop("Recip.Top"), "2150");
  choose("IARU R1 VHF/UHF Contest");
  EXPECT_EQ(prop("Recip.Top"), "2150");
  EXPECT_EQ(prop("WriteMenu.mWriteEDI.Caption"), "Write EDI Log  [W1AW.log]");
  reopen("147");
  EXPECT_EQ(prop("Recip.Top"), "2050");
}

TEST_F(Layouts100to153Test, SentExchangeBackFromTheLog) {
  struct Case {
    const char* number;
    std::string line;  // the last QSO line; empty: a log without QSOs
    const char* control;
    const char* expected;
  };
  const std::string pad47(47, ' ');
  const std::vector<Case> cases = {
      {"152", "", "TXExch.Text", "B"},
      {"153", "", "TXExch.Text", "QRP"},
      {"153", pad47 + "QRO ", "TXExch.Text", "QRO"},
      {"133", std::string(44, ' ') + "AK001S", "TXExch.Text", "AK001S"},
      {"127", std::string(44, ' ') + "ADAI", "TXExch.Text", "ADAI"},
      {"127", "", "TXExch.Text", ""},
      {"140", "", "LYear.Text", ""},
      {"134", std::string(44, ' ') + "  BOB     ", "NameBox.Text", "BOB"},
      {"134", "", "NameBox.Text", "HIRAM"},
      {"144", std::string(39, ' ') + "NY", "TXExch.Text", "NY"},
      {"148", std::string(44, ' ') + "JO22ab", "TXExch.Text", "JO22ab"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    if (!c.line.empty()) lines.push_back(c.line);
    reopen(c.number, lines);
    EXPECT_EQ(prop(c.control), c.expected) << c.number << " [" << c.line << "]";
  }
}

TEST_F(Layouts100to153Test, ReferencePrompts) {
  using Answers = std::vector<std::optional<std::string>>;
  struct Case {
    const char* key;
    Answers answers;
    size_t asked;
    const char* tx;
    bool txShown;
    const char* xchange;
  };
  const std::vector<Case> cases = {
      {"RSGB IOTA Contest", {"eu00", "eu0055", "eu005"}, 3, "EU005", true, "Serial#"},
      {"RSGB IOTA Contest", {std::nullopt}, 1, "", false, "Serial#"},
      {"W/VE QSO Party", {"abc", "abcdefg", "ak001s"}, 3, "AK001S", true, "Is#/SPC"},
      {"W/VE QSO Party", {""}, 1, "CT", true, "Island #"},
      {"DIE Contest", {"ss0", "ss-001"}, 2, "SS-001", true, "Is# / SN"},
      {"DIE Contest", {""}, 1, "", false, "Island #"},
  };
  for (const Case& c : cases) {
    app->st.ContestNumber = "0";
    fp.dialogs.inputs.clear();
    fp.dialogs.inputAnswers.assign(c.answers.begin(), c.answers.end());
    choose(c.key);
    EXPECT_EQ(fp.dialogs.inputs.size(), c.asked) << c.key;
    EXPECT_EQ(prop("TXExch.Text"), c.tx) << c.key;
    EXPECT_EQ(prop("TXExch.Visible"), c.txShown ? "True" : "False") << c.key;
    EXPECT_EQ(prop("Xchange.Caption"), c.xchange) << c.key;
  }
  // a long island number switches the serial off
  EXPECT_EQ(fp.dialogs.inputs.back().title, " Island # ex: SS-001");
  fp.dialogs.inputAnswers = {std::string("ss-001")};
  choose("DIE Contest");
  EXPECT_EQ(prop("UseSN.Visible"), "False");
  EXPECT_EQ(prop("UseSN.Value"), "0");
  // reopened: the island number in the log is taken back without a question
  fp.dialogs.inputs.clear();
  reopen("142", {std::string(39, ' ') + " IT-01"});
  EXPECT_TRUE(fp.dialogs.inputs.empty());
  EXPECT_EQ(prop("TXExch.Text"), "IT-01");
  // reopened 131 takes back the island the new log was answered with,
  // without a question; with none kept it asks
  fp.dialogs.inputAnswers = {std::string("na001")};
  choose("RSGB IOTA Contest");
  fp.dialogs.inputs.clear();
  reopen("131");
  EXPECT_TRUE(fp.dialogs.inputs.empty());
  EXPECT_EQ(prop("TXExch.Text"), "NA001");
  std::filesystem::remove(app->dataFile("MyIOTA_Island.dat"));
  fp.dialogs.inputAnswers = {std::string("eu005")};
  reopen("131");
  ASSERT_EQ(fp.dialogs.inputs.size(), 1u);
  EXPECT_EQ(prop("TXExch.Text"), "EU005");
}

TEST_F(Layouts100to153Test, TopBandArciNumber) {
  std::ofstream(app->dataFile("MyARCI_MemNum.dat")) << "None\r\n";
  choose("QRP ARCI TopBand Sprint");
  EXPECT_EQ(prop("CN62.Text"), "5W");
  std::ofstream(app->dataFile("MyARCI_MemNum.dat")) << "1234\r\n";
  fp.dialogs.inputDefaults.clear();
  reopen("146");
  EXPECT_TRUE(fp.dialogs.inputDefaults.empty());
  EXPECT_EQ(prop("CN62.Text"), "1234");
}

}  // namespace
}  // namespace tov::testing
