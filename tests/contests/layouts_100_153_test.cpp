// The layouts of the contests 100-118: keys of ContNum2, both sides' lists,
// the band prompt of the VHF sprints and the ARCI number.
#include <fstream>
#include <optional>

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
  std::string prop(const std::string& controlDotProp) {
    size_t dot = controlDotProp.rfind('.');
    return resolve(Registry::standard(), *app, controlDotProp.substr(0, dot)).get(controlDotProp.substr(dot + 1));
  }
};

TEST_F(Layouts100to153Test, EveryListValidatesAndEveryKeyGivesItsNumber) {
  const Registry& r = Registry::standard();
  for (int n = 100; n <= 118; ++n) {
    const std::string id = std::to_string(n);
    EXPECT_NE(r.reopenList(id), nullptr) << id;
    EXPECT_NE(r.newList(id), nullptr) << id;
  }
  for (const std::string& p : r.validate(*app)) ADD_FAILURE() << p;
  int keys = 0;
  for (const KeyRow& k : r.keys(2)) {
    const int n = std::stoi(k.number);
    if (n < 100 || n > 118) continue;
    ++keys;
    const KeyRow* hit = r.match(2, k.keyFor(2026), 2026);
    ASSERT_NE(hit, nullptr) << k.name;
    EXPECT_EQ(hit->number, k.number) << k.name;
  }
  EXPECT_EQ(keys, 31);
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
  app->st.PowerMultiplier = 1.5f;
  choose("QRP ARCI Milliwatt Field Day");
  EXPECT_EQ(app->st.PowerMultiplier, 1.5f);
}

}  // namespace
}  // namespace tov::testing
