// Reopened logs of the contests 154-271: the links files5 to files10, the
// sent exchange taken back from the last QSO line or rebuilt from the
// station data, and the own numbers asked only while none is stored.
#include <fstream>
#include <optional>

#include "contests/contests_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/contests/members.h"
#include "logger/core/bands.h"
#include "logger/lookup/lookup.h"

namespace tov::testing {
namespace {

using namespace tov::contests;

class Reopen154to271Test : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    app->mod<Bands>().InitBandList();
    app->st.StationSetup[6] = "FN31pr";
    app->st.StationSetup[9] = "08";
    app->st.StationSetup[18] = "05";
  }
  // A log of `number` with the given QSO lines, laid out by the reopen chain.
  void reopen(const std::string& number, std::vector<std::string> qsoLines = {}) {
    auto& st = app->st;
    st.LogLines.assign(3, "");
    st.LogLines[1] = "2026 Some Contest";
    st.LogLines[2] = "06/27/26       W1AW           " + number;
    for (auto& l : qsoLines) st.LogLines.push_back(l);
    st.LastLogLine = static_cast<int>(st.LogLines.size()) - 1;
    st.ContestNumber = number;
    app->mod<LogOpen>().files2();
  }
  // A QSO line whose worked call is `call` and whose sent exchange starts at column 40.
  static std::string qso(const std::string& call, const std::string& from40 = "") {
    std::string l = "20m   CW  06/27/26  1200  ";
    l += call;
    l.resize(39, ' ');
    return l + from40;
  }
};

TEST_F(Reopen154to271Test, EveryNumberHasOneRowThatRunsToTheEnd) {
  const Registry& r = Registry::standard();
  for (const std::string& p : r.validate(*app)) ADD_FAILURE() << p;
  // every number has its list, 175 included; each runs without a failure and
  // the whole opening ends with the log loaded
  for (int n = 154; n <= 271; ++n) {
    const std::string id = std::to_string(n);
    ASSERT_NE(r.reopenList(id), nullptr) << id;
    EXPECT_NO_THROW(reopen(id, {qso("K1ABC", "59  001")})) << id;
    {
      std::ofstream out(dir / "sweep.log", std::ios::binary);
      out << "2026 Some Contest\r\n06/27/26       W1AW           " << id << "\r\n" << qso("K1ABC", "59  001") << "\r\n";
    }
    fp.dialogs.boxes.clear();
    app->st.LogFileName = "sweep.log";
    app->st.LogPickedFromList = 1;
    app->mod<LogOpen>().files1();
    EXPECT_EQ(app->st.LogLoaded, 1) << id;
    for (const auto& b : fp.dialogs.boxes) EXPECT_NE(b.title, " Setup error...") << id << ": " << b.text;
  }
}

TEST_F(Reopen154to271Test, ChainLinksAndYields) {
  struct Case {
    const char* number;
    int yields;  // files2 .. files7 yield on the way back, files8 .. files10 do not;
                 // 135-153 end in files4
  };
  for (const Case& c : std::vector<Case>{{"150", 3}, {"154", 4}, {"168", 5}, {"175", 5}, {"204", 6}, {"259", 6}, {"300", 6}}) {
    const int before = fp.ws.doEventsCalls;
    reopen(c.number);
    EXPECT_EQ(fp.ws.doEventsCalls - before, c.yields) << c.number;
  }
  // a number above 271 and a text that is not a number lay nothing out
  m->Xchange.setCaption("before");
  reopen("300");
  reopen("abc");
  EXPECT_EQ(prop("Xchange.Caption"), "before");
}

TEST_F(Reopen154to271Test, SentExchangeFromTheLogAndTheStation) {
  auto& s = app->st.StationSetup;
  struct Case {
    const char* number;
    std::vector<std::string> lines;
    const char* control;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"161", {qso("JA1AA", "45")}, "TXExch.Text", "45"},
      {"161", {}, "TXExch.Text", ""},
      {"187", {qso("K1ABC")}, "GSquare.Text", "ABC"},
      {"187", {qso("9A1AA")}, "GSquare.Text", "AA"},
      {"187", {qso("KABC")}, "GSquare.Text", ""},
      {"187", {}, "GSquare.Text", ""},  // the header line holds no call
      {"209", {}, "TXExch.Text", "FN31pr"},
      {"154", {}, "PACoun.Caption", "Oblasts"},
      {"155", {}, "PACoun.Caption", "Oblasts"},
      {"166", {}, "PACoun.Caption", "Depts."},
      {"167", {}, "PACoun.Caption", "Areas"},
      {"163", {}, "Xchange.Caption", "County"},
      {"195", {qso("I1AA", "     MI01")}, "TXExch.Text", "MI01"},
      {"195", {qso("I1AA", "     MI0")}, "TXExch.Text", "CT"},
      {"254", {qso("K1AA", "     TRC")}, "TXExch.Text", "TRC"},
      {"254", {}, "TXExch.Text", "08"},
  };
  for (const Case& c : cases) {
    reopen(c.number, c.lines);
    EXPECT_EQ(prop(c.control), c.expected) << c.number << " " << (c.lines.empty() ? "" : c.lines[0]);
  }

  // the own call's prefix
  for (auto [call, pfx] : std::vector<std::pair<const char*, const char*>>{
           {"K9ABC", "K9"}, {"W0XYZ", "W0"}, {"DL1ABC", "DL1"}, {"KABC", "KAB"}, {"K9", "K9"}}) {
    s[1] = call;
    reopen("207");
    EXPECT_EQ(prop("TXExch.Text"), pfx) << call;
  }
  s[1] = "W1AW";

  // the serial with the district of an Austrian station
  s[15] = "OE";
  s[7] = "W";
  reopen("202", std::vector<std::string>(9, qso("OE1AA")));
  EXPECT_EQ(app->st.LastLogLine, 11);
  EXPECT_EQ(prop("SerialNum.Text"), "10W");
  EXPECT_EQ(prop("NextSerial.Caption"), "10W");
  EXPECT_EQ(prop("NextSerial.FontBold"), "False");
  s[15] = "W";
  reopen("202", std::vector<std::string>(9, qso("OE1AA")));
  EXPECT_EQ(prop("NextSerial.Caption"), "10");

  // the sent time: the time box, or 1234 while it is empty; 210's square
  // box stands empty, as a save leaves it
  for (const char* n : {"193", "249", "210"}) {
    m->UTCTime.setText("");
    reopen(n);
    EXPECT_EQ(prop("CN62.Text"), "1234") << n;
  }
  EXPECT_EQ(prop("GSquare.Text"), "");

  // 269 keeps to 2 m FM whatever the last QSO held
  reopen("269", {"40m   CW  06/27/26  1200  K1ABC"});
  EXPECT_EQ(prop("Band.Text"), "144");
  EXPECT_EQ(prop("Mode.Text"), "FM");

  // 258 adds its two entries at every reopening; the next row that sets no
  // sent exchange starts from the own state
  reopen("258");
  reopen("258", {qso("K1AA", "     73")});
  int seventyThree = 0;
  for (int i = 0; i < m->TXExch.listCount(); ++i) seventyThree += m->TXExch.list(i) == "73";
  EXPECT_EQ(seventyThree, 2);
  EXPECT_EQ(prop("TXExch.Text"), "73");
  reopen("198");
  EXPECT_EQ(prop("TXExch.Text"), "CT");
}

TEST_F(Reopen154to271Test, TenTenNumbersFile) {
  const auto path = app->dataFile("10-10PSK_Numbers.dat");
  struct Case {
    std::vector<std::string> lines;  // empty: the file is missing
    std::array<const char*, 3> boxes;
  };
  const std::vector<Case> cases = {
      {{}, {"10x 00000", "070 00000", "EPC 00000"}},
      {{"10x 12345"}, {"10x 12345", "070 00000", "EPC 00000"}},
      {{"10x 1", "070 2", "EPC 3"}, {"10x 1", "070 2", "EPC 3"}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path);
    if (!c.lines.empty()) {
      std::ofstream out(path, std::ios::binary);
      for (auto& l : c.lines) out << l << "\r\n";
    }
    reopen("230");
    EXPECT_EQ(prop("TXExch.Text"), c.boxes[0]);
    EXPECT_EQ(prop("CN62.Text"), c.boxes[1]);
    EXPECT_EQ(prop("LYear.Text"), c.boxes[2]);
  }
}

TEST_F(Reopen154to271Test, OwnNumbersAskedOnlyWhileNoneIsStored) {
  using Answer = std::optional<std::string>;
  // the ARCI number of 173 and 217: "none" in any letters leaves the power
  for (const char* n : {"173", "217"}) {
    std::ofstream(app->dataFile("MyARCI_MemNum.dat"), std::ios::trunc).close();
    fp.dialogs.inputs.clear();
    fp.dialogs.inputAnswers = {Answer("NONE")};
    reopen(n);
    EXPECT_EQ(fp.dialogs.inputs.size(), 1u) << n;
    EXPECT_EQ(prop("CN62.Text"), "5W") << n;
    reopen(n);  // stored now: not asked again
    EXPECT_EQ(fp.dialogs.inputs.size(), 1u) << n;
  }
  // Cancel keeps the number stored before
  std::ofstream(app->dataFile("MyARCI_MemNum.dat"), std::ios::trunc).close();
  fp.dialogs.inputAnswers = {std::nullopt};
  reopen("217");
  std::string stored;
  app->mod<Members>().ReadARCINum(stored);
  EXPECT_EQ(stored, "");
  EXPECT_EQ(prop("CN62.Text"), "5W");

  // the Flying Pigs number
  fp.dialogs.inputAnswers = {Answer("none")};
  reopen("246");
  EXPECT_EQ(prop("CN62.Text"), "5W");
  std::ofstream(app->dataFile("MyFlyingPigs_MemNum.dat"), std::ios::trunc) << "1234\r\n";
  fp.dialogs.inputs.clear();
  reopen("246");
  EXPECT_TRUE(fp.dialogs.inputs.empty());
  EXPECT_EQ(prop("CN62.Text"), "1234");

  // the UKSMG number while the option slot holds none
  app->st.ControlOptions[13] = "0";
  fp.dialogs.inputAnswers = {Answer("0")};
  reopen("219");
  EXPECT_EQ(prop("CN62.Text"), "0");
  EXPECT_EQ(prop("CN62.Visible"), "False");

  // Arizona asks no year, in Arizona or outside it: the box the older
  // exchange took the year in takes the report
  app->st.StationSetup[10] = "AZ";
  fp.dialogs.inputs.clear();
  reopen("244");
  EXPECT_TRUE(fp.dialogs.inputs.empty());
  EXPECT_EQ(prop("Label11.Caption"), "RST");
  app->st.StationSetup[10] = "CT";
  fp.dialogs.inputs.clear();
  reopen("244");
  EXPECT_TRUE(fp.dialogs.inputs.empty());
  EXPECT_EQ(prop("Label11.Caption"), "RST");
}

// The OMISS number and the SEANET flag of a reopened log come from the lists
// in the logging folder, each list read again at every reopening.
TEST_F(Reopen154to271Test, OwnStationInTheFolderLists) {
  auto list = [&](const char* name, const std::vector<std::string>& lines) {
    std::ofstream f(dir / name, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) f << l << "\r\n";
  };
  struct Row {
    const char* prefix;
    std::vector<std::string> omiss, seanet;
    const char* gsquare;
    const char* flag;
  };
  const std::vector<Row> rows = {
      {"9M2", {"0456   K1XX        Other        NJ", "0123   W1AW        Hiram Maxim  CT"}, {"9M2", "HS"}, "0123",
       "SEANET"},
      {"W", {"0123   W1AWX       Someone      NJ"}, {"9M2", "HS"}, "", ""},
      {"W", {}, {}, "", ""},
  };
  for (const Row& r : rows) {
    list("omiss_m.txt", r.omiss);
    list("SEANET_Prefixes.dat", r.seanet);
    app->st.StationSetup[15] = r.prefix;
    m->GSquare.setText("before");
    reopen("185", {qso("K1ABC")});
    EXPECT_EQ(prop("GSquare.Text"), r.gsquare) << r.prefix;
    EXPECT_EQ(prop("GSquare.Visible"), "True");
    app->st.BandNames[28] = "SEANET";
    reopen("182", {qso("K1ABC")});
    EXPECT_EQ(app->st.BandNames[28], r.flag) << r.prefix;
  }
}

TEST_F(Reopen154to271Test, LocatorWarningAndNames) {
  app->st.StationSetup[6] = "FN31";
  fp.dialogs.boxes.clear();
  reopen("213");
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " 6-digit required");
  EXPECT_EQ(prop("TXExch.Text"), "FN31");

  struct Case {
    const char* number;
    const char* field;
    const char* control;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"160", "John Smith", "TXExch.Text", "JOHN"},
      {"160", "Bartholomewxx Smith", "TXExch.Text", "BARTHOLOME"},
      {"160", "johnny", "TXExch.Text", "JOHNNY"},
      {"218", "Bartholomewx Smith", "NameBox.Text", "BARTHOLOMEWX"},
      {"218", "Bartholomewxx Smith", "NameBox.Text", "BARTHOLOME"},
      {"222", "Bartholomewxxx Smith", "NameBox.Text", "BARTHOLOMEWX"},
      {"231", "johnny", "NameBox.Text", "johnny"},
  };
  for (const Case& c : cases) {
    app->st.StationSetup[2] = c.field;
    reopen(c.number);
    EXPECT_EQ(prop(c.control), c.name) << c.number << " " << c.field;
  }
}

}  // namespace
}  // namespace tov::testing
