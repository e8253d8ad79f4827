// The layouts of the contests 43-99: the keys of ContNum2, the reopen chain
// links and what each side's list sets on its baseline.
#include <filesystem>
#include <fstream>
#include <map>

#include "contests/contests_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"
#include "logger/exchange/exchange.h"
#include "logger/lists/lists.h"
#include "logger/lookup/lookup.h"

namespace tov::testing {
namespace {

using namespace tov::contests;
namespace fs = std::filesystem;

// Member look-ups answering from a fixed list of calls.
struct Members : exchange::Exchange {
  explicit Members(App& a) : exchange::Exchange(a) {}
  std::map<std::string, std::string> hsc, hadx;
  void GetHSCMember(const std::string& call, std::string& own) override {
    if (auto it = hsc.find(call); it != hsc.end()) own = it->second;
  }
  void GetHADXMember(const std::string& call, std::string& own) override {
    if (auto it = hadx.find(call); it != hadx.end()) own = it->second;
  }
};

class Layouts43to99Test : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    auto own = std::make_unique<Members>(*app);
    members = own.get();
    app->install<exchange::Exchange>(std::move(own));
    app->mod<Bands>().InitBandList();
    auto& s = app->st.StationSetup;
    s[6] = "FN31pr";
    s[9] = "8";
    s[16] = "1936";
  }
  void station(const char* prefix, const char* state = "CT", const char* section = "CT") {
    auto& s = app->st.StationSetup;
    s[15] = prefix;
    s[10] = state;
    s[7] = section;
  }
  // A new contest through the driver, as "Continue" runs it.
  void choose(const std::string& name) {
    app->st.ContestName = "2026 " + name;
    driver().ContNum(2026);
  }
  // The reopen chain as the opening calls it, on a log in memory.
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
  void openEmpty(const std::string& number) {
    std::ofstream(dir / "h.log") << "2026 Some Contest\r\n06/27/26       W1AW           " << number << "\r\n";
    app->st.LogFileName = "h.log";
    app->st.LogPickedFromList = 1;
    app->mod<LogOpen>().files1();
  }
  // A QSO line with `text` from column `from` on.
  static std::string qsoWith(int from, const std::string& text) {
    return std::string(static_cast<size_t>(from - 1), ' ').replace(0, 9, "40m   CW ") + text;
  }
  Members* members = nullptr;
};

TEST_F(Layouts43to99Test, EveryListValidatesAndEveryKeyGivesItsNumber) {
  const Registry& r = Registry::standard();
  for (int n = 43; n <= 99; ++n) {
    const std::string id = std::to_string(n);
    EXPECT_NE(r.reopenList(id), nullptr) << id;
    if (n >= 49) {
      EXPECT_NE(r.newList(id), nullptr) << id;
    }
  }
  for (const std::string& p : r.validate(*app)) ADD_FAILURE() << p;
  int keys = 0;
  for (const KeyRow& k : r.keys(2)) {
    const int n = std::stoi(k.number);
    if (n < 49 || n > 99) continue;
    ++keys;
    const KeyRow* hit = r.match(2, k.keyFor(2026), 2026);
    ASSERT_NE(hit, nullptr) << k.name;
    EXPECT_EQ(hit->number, k.number) << k.name;
  }
  EXPECT_EQ(keys, 51);
}

TEST_F(Layouts43to99Test, AKeyInOtherCaseOrOfAnotherYearMatchesNothing) {
  for (const char* key : {"2026 oregon qso party", "2025 Oregon QSO Party", "Oregon QSO Party"}) {
    app->st.ContestNumber = "0";
    driver().ContNum2(key);
    EXPECT_EQ(app->st.ContestNumber, "0") << key;
  }
  driver().ContNum2("2026 Oregon QSO Party");
  EXPECT_EQ(app->st.ContestNumber, "49");
}

struct Case {
  const char* prefix;
  const char* state;
  const char* name;
  std::vector<std::pair<const char*, const char*>> want;
};

TEST_F(Layouts43to99Test, NewContestLayouts) {
  app->mod<lookup::Lookup>().OwnContinent = "NA";
  const std::vector<Case> cases = {
      {"W", "OR", "Oregon QSO Party", {{"Xchange.Caption", "Exch."}, {"UseSN.Left", "8640"}}},
      {"W", "CT", "Oregon QSO Party", {{"Xchange.Caption", "County"}, {"TXExch.Text", "CT"}}},
      {"W", "CT", "U.S. Counties QSO Party", {{"TXExch.Text", "CTHARTF"}, {"PACoun.Caption", "US Co`s"},
                                              {"TXExch.Width", "1150"}, {"Xchange.Caption", "StCounty"}}},
      {"DL", "CT", "U.S. Counties QSO Party", {{"TXExch.Text", "DX"}}},
      {"VE", "ON", "RAC Canada Day Contest", {{"PACoun.Caption", "Counties"}, {"TXExch.Text", "CT"}}},
      {"W", "CT", "Maryland-DC QSO Party", {{"Label11.Caption", "Category"}, {"Report.Text", "STD"}}},
      {"W", "CT", "CWJF CQMMDX Contest", {{"TXExch.Text", "NA"}, {"StatesWorked.Caption", "40m"}}},
      {"W", "CT", "Tovrik SWL Logging", {{"mAcc.Visible", "False"}, {"mDateSort.Visible", "False"},
                                         {"SWLBand.Visible", "True"}, {"Band.Visible", "False"},
                                         {"WriteMenu.wSum.Enabled", "False"}, {"Label3.Caption", "Station"}}},
      {"EA8", "CT", "King of Spain Contest", {{"TXExch.Visible", "True"}, {"Xchange.Caption", "SN/Prov"},
                                              {"TXExch.Text", "CT"}, {"PACoun.Caption", "Provinces"}}},
      {"W", "CT", "King of Spain Contest", {{"TXExch.Visible", "False"}, {"Xchange.Caption", "Prov"}}},
      {"CT3", "CT", "Portugal Day DX Contest", {{"NextSerial.Caption", "CT"}, {"UseSN.Value", "0"}}},
      {"W", "CT", "Yuri Gagarin DX Contest", {{"TXExch.Text", "8"}, {"Xchange.Caption", "ITU Zone"},
                                              {"CountWorked.Caption", "Zones"}}},
      {"W", "CT", "Stew Perry TopBand Challenge", {{"TXExch.Text", "FN31"}, {"Band.Text", "160m"}}},
      {"W", "CT", "European HF Championship", {{"TXExch.Text", "1936"}, {"Xchange.Caption", "Year"}}},
  };
  for (const Case& c : cases) {
    station(c.prefix, c.state);
    choose(c.name);
    for (auto& [p, v] : c.want) EXPECT_EQ(prop(p), v) << c.name << " " << c.prefix << " " << p;
  }
  EXPECT_EQ(app->mod<lists::Lists>().CountyState, "US");
}

TEST_F(Layouts43to99Test, PowerClassAndNameAndMemberNumbers) {
  auto& lk = app->mod<lookup::Lookup>();
  lk.OwnContinent = "EU";
  app->st.StationSetup[17] = "Q";
  choose("CWJF CQMMDX Contest");
  EXPECT_EQ(m->TXExch.text(), "EUQ");
  app->st.StationSetup[2] = "Bartholomew Smith";
  choose("Czebris QRP CW Contest");
  EXPECT_EQ(m->TXExch.text(), "BARTHOLOME");
  app->st.StationSetup[2] = "Al Smith";  // the blank is the third character
  choose("Czebris QRP CW Contest");
  EXPECT_EQ(m->TXExch.text(), "AL");
  app->st.StationSetup[2] = "hiram";  // no blank: the field as typed
  choose("Czebris QRP CW Contest");
  EXPECT_EQ(m->TXExch.text(), "hiram");

  members->hsc["W1AW"] = "1234";
  choose("High Speed Club CW Contest");
  EXPECT_EQ(m->TXExch.text(), "1234");
  members->hsc.clear();
  choose("High Speed Club CW Contest");
  EXPECT_EQ(m->TXExch.text(), "NM");
  station("HA");
  choose("Hungarian DX Contest");
  EXPECT_EQ(m->TXExch.text(), "HARTF");
  members->hadx["W1AW"] = "77";
  reopen("86");
  EXPECT_EQ(m->TXExch.text(), "77");
}

TEST_F(Layouts43to99Test, ReopenedLayoutsDifferWhereTheSidesDiffer) {
  station("W", "OR");
  reopen("49");
  EXPECT_EQ(m->Xchange.caption(), "Exch");
  reopen("51");
  EXPECT_EQ(m->Points.text(), "2");
  reopen("64");
  EXPECT_EQ(m->PACoun.caption(), "Prov/Terr");
  reopen("62", {qsoWith(45, "CTHART")});
  EXPECT_EQ(m->TXExch.text(), "CTHART");
  EXPECT_EQ(m->PACoun.caption(), "Counties");
  reopen("85");
  EXPECT_TRUE(m->mDateSort.visible());
  station("EA8");
  reopen("89", {qsoWith(45, "MD ")});
  EXPECT_TRUE(m->TXExch.visible());
  EXPECT_EQ(m->TXExch.text(), "MD");
}

TEST_F(Layouts43to99Test, HomeCountryAndTheRestReopened) {
  const std::vector<Case> cases = {
      {"LZ", "CT", "43", {{"TXExch.Text", "CT"}, {"CountWorked.Caption", "Zones"}, {"Xchange.Caption", "Zone/Dist"}}},
      {"W", "CT", "43", {{"TXExch.Text", "8"}, {"PACoun.Caption", "Districts"}}},
      {"EA", "CT", "44", {{"NextSerial.Caption", "1CT"}, {"SerialNum.Text", "1CT"}}},
      {"W", "CT", "44", {{"NextSerial.Caption", "1"}, {"PACoun.Caption", "Provinces"}}},
      {"PA!", "CT", "47", {{"TXExch.Text", "CT"}, {"DXLabel.Caption", "DX Pre"}, {"mStates.Enabled", "False"}}},
      {"W", "CT", "47", {{"Xchange.Caption", "Prov"}, {"TXExch.Visible", "False"}}},
      {"4X", "CT", "50", {{"Xchange.Caption", "Area/Ser#"}, {"TXExch.Text", ""}}},
      {"W", "CT", "50", {{"Xchange.Caption", "Area"}, {"RXSer.Text", "599"}}},
      // YU DX: a serial and its county over the County box and the DX box; a
      // Serbian station sends its county.
      {"W", "CT", "52", {{"Xchange.Caption", "County"}, {"DXLabel.Caption", "Serial"}, {"TXExch.Visible", "False"}}},
      {"YU", "CT", "52", {{"TXExch.Text", "CT"}, {"TXExch.Visible", "True"}}},
  };
  for (const Case& c : cases) {
    station(c.prefix, c.state);
    reopen(c.name);
    for (auto& [p, v] : c.want) EXPECT_EQ(prop(p), v) << c.name << " " << c.prefix << " " << p;
  }
}

TEST_F(Layouts43to99Test, EmptyLogsGiveAnEmptySentExchange) {
  for (const char* n : {"78", "89"}) {
    station(n == std::string("89") ? "EA" : "W");
    reopen(n);
    EXPECT_EQ(m->TXExch.text(), "") << n;
  }
}

TEST_F(Layouts43to99Test, ChainLinksHandOnByValue) {
  for (const char* n : {"300", "abc"}) {
    m->Xchange.setCaption("kept");
    reopen(n);
    EXPECT_EQ(m->Xchange.caption(), "kept") << n;
    EXPECT_EQ(m->TXExch.text(), "CT") << n;  // the reset ran, nothing else
  }
}

TEST_F(Layouts43to99Test, ReopenResetsTheSentExchangeOfTheLogBefore) {
  station("VE", "ON", "QC");
  m->TXExch.setText("OTHER LOG");
  reopen("68");
  EXPECT_EQ(m->TXExch.text(), "ON");
  m->CN62.setText("4711");
  openEmpty("02");
  EXPECT_EQ(m->CN62.text(), "PA");
}

TEST_F(Layouts43to99Test, OriginalQrpAddsItsListEntriesOnce) {
  choose("Original QRP Contest");
  const int tx = m->TXExch.listCount(), rep = m->Report.listCount();
  choose("Original QRP Contest");
  EXPECT_EQ(m->TXExch.listCount(), tx);
  EXPECT_EQ(m->Report.listCount(), rep);
  EXPECT_EQ(m->TXExch.text(), "QRP");
}

TEST_F(Layouts43to99Test, EndToEndThroughTheOpening) {
  station("W", "CT");
  openEmpty("57");
  EXPECT_EQ(m->Xchange.caption(), "Serial#");
  EXPECT_EQ(m->PACoun.caption(), "DXCC");
  EXPECT_EQ(m->ContNumber.caption(), "57");
}

}  // namespace
}  // namespace tov::testing
