// The placement chain: what a matched prefix-table line puts on the entry
// line, contest by contest.
#include "logger/lookup/placement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "shell/mainform_fixture.h"
#include "support/test_modules.h"
#include "tovrik_paths.h"

using namespace tov;
using tov::lookup::Lookup;
using tov::lookup::Placement;

namespace {

const char* kUSA = "K.W[USA]<NA>08   W";
const char* kAlaska = "KL7[Alaska]<NA>01 KL7";
const char* kHawaii = "KH6[Hawaii]<OC>61 KH6";
const char* kCanada = "VE[Canada]<NA>04  VE";
const char* kGermany = "DL[Germany]<EU>28  DL";
const char* kFrance = "F[France]<EU>27    F";
const char* kSwiss = "HB[Switzerland]<EU>28  HB";
const char* kDutch = "PA[Netherlands]<EU>27 PA!";
const char* kBelgium = "ON[Belgium]<EU>27 ON!";
const char* kAsRussia = "UA9[Asiatic Russia]<AS>30 UA9";
const char* kArgentina = "LU[Argentina]<SA>14  LU";
const char* kMadeira = "CT3[Madeira]<AF>36 CT3";
const char* kVenezuela = "YV[Venezuela]<SA>12  YV";

class PlacementTest : public tov::testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    designOnly();
    pl = &app->mod<Placement>();
    lk = &app->mod<Lookup>();
    tov::testing::installScoring(*app, [this](const std::string&) { ++points; });
  }

  // Runs the chain for `call` matched to `line`.
  void place(const std::string& contest, const std::string& line, const std::string& own, const std::string& call) {
    app->st.ContestNumber = contest;
    app->st.StationSetup[15] = own;
    m->CallSign.setText(call);
    lookup::DXMatch match;
    match.line = std::make_shared<const lookup::LineInfo>(lookup::readLineInfo(line));
    match.source = lookup::MatchSource::Search;
    match.working = call;
    pl->Run(match);
  }

  Placement* pl = nullptr;
  Lookup* lk = nullptr;
  int points = 0;
};

struct Case {
  const char* contest;
  const char* line;
  const char* own;
  const char* call;
  const char* exchange;
  const char* dxser;
  const char* callPrefix;
  const char* pointsBox;
  const char* caption;  // nullptr: not checked
  int pointsRuns;
  const char* stoppedAt;
};

TEST_F(PlacementTest, TableOfContestRules) {
  const Case cases[] = {
      // the call-area prefixes of contest 47
      {"47", kUSA, "DL", "W5AB2", "", "W2", "W2", "", nullptr, 0, "47"},
      {"47", kAsRussia, "DL", "UA0ABC", "", "UA0", "UA0", "", nullptr, 0, "47"},
      {"47", kAsRussia, "DL", "RA9AB", "", "UA9", "UA9", "", nullptr, 0, "47"},
      {"47", kBelgium, "DL", "ON4AB", "", "ON", "ON", "", nullptr, 0, "47"},
      {"47", kDutch, "DL", "PA3ABC", "", "PA", "PA!", "", "Prov", 0, "47"},
      {"47", kArgentina, "DL", "LU/DL1AB", "", "LU0", "LU0", "", nullptr, 0, "47"},
      // common steps and first contest rules
      {"186", kAlaska, "W", "KL7AB", "AK", "", "", "", nullptr, 0, "end"},
      {"166", kFrance, "F", "F5AB", "", "F", "", "", nullptr, 0, "135/166"},
      {"121", kGermany, "W", "DL1AB", "", "", "", "", nullptr, 0, "121"},
      {"188", kGermany, "W", "DL1AB", "DL", "", "DL", "", nullptr, 1, "188"},
      // Delaware: a station outside the US and Canada sends "DX".
      {"18", kGermany, "W", "DL1AB", "DX", "", "", "", nullptr, 0, "end"},
      {"18", kDutch, "W", "PA3AB", "DX", "", "", "", nullptr, 0, "end"},
      // zone, state and province rules
      {"41", kSwiss, "DL", "HB9AB", "", "", "", "", nullptr, 0, "41"},
      {"41", kSwiss, "HB", "HB9AB", "", "", "HB", "", "SNCanton", 1, "41"},
      {"41", kGermany, "HB", "DL1AB", "DL", "", "DL", "", "RX Exch", 1, "41"},
      {"222", kCanada, "W", "VE3AB", "VE", "", "VE", "", nullptr, 0, "sprints"},
      {"222", kUSA, "W", "W1AB", "", "", "W", "", nullptr, 0, "sprints"},
      {"06", kHawaii, "W", "KH6AB", "PAC", "", "", "", nullptr, 0, "sprints"},
      {"06", kGermany, "W", "DL1AB", "DL", "", "DX", "", nullptr, 0, "sprints"},
      {"253", kGermany, "W", "DL1AB", "", "DX", "", "", nullptr, 0, "253"},
      // DX contests and sprints
      {"98", kMadeira, "W", "CT3AB", "", "", "CT3", "", nullptr, 1, "98"},
      {"224", kGermany, "W", "DL1AB/MM", "-", "", "DL", "5", nullptr, 0, "224"},
      {"224", kGermany, "W", "DL1AB", "DL", "", "DL", "", nullptr, 1, "224"},
      {"172", kGermany, "JA", "DL1AB", "EU", "", "", "5", nullptr, 0, "172"},
      {"81", "VK[Australia]<OC>55  VK", "W", "VK2AB", "", "", "OC", "", nullptr, 0, "81"},
      // state QSO parties and DX contests
      {"22", kGermany, "W", "DL1AB", "DX", "", "", "", nullptr, 0, "QSO party"},
      {"164", kGermany, "F", "DL1AB", "", "", "DL", "", "Serial#", 1, "164"},
      {"189", kUSA, "DL", "W1AB", "", "", "", "", nullptr, 1, "189"},
      // entity-prefix and exchange-box rules
      {"139", kHawaii, "W", "KH6AB", "", "*KH6", "", "1", nullptr, 0, "139"},
      {"139", kCanada, "W", "VE3AB", "", "", "", "1", nullptr, 0, "139"},
      {"158", kCanada, "W", "VE3AB", "", "DX", "", "", nullptr, 0, "158"},
      {"67", kVenezuela, "W", "YV5AB1", "", "YV1", "", "", nullptr, 1, "end"},
      {"126", "JA[Japan]<AS>45  JA", "W", "JA1AB", "*JA", "", "", "", nullptr, 0, "203/126/116/262"},
      {"116", "JA[Japan]<AS>45  JA", "W", "JA1AB", "DX", "", "", "", nullptr, 0, "203/126/116/262"},
      // call-area, DX-box and closing rules
      {"118", kCanada, "W", "VO1AA", "VO1", "VE", "", "", nullptr, 0, "118"},
      // The serial box is left for the serial.
      {"119", "TA[Turkey]<EU>39  TA", "W", "TA3AB", "", "TA3", "", "", nullptr, 1, "area B"},
      {"120", "TA[Turkey]<EU>39  TA", "W", "TA3AB", "", "TA", "", "", nullptr, 1, "area B"},
      {"13", kGermany, "W", "DL1AB", "28", "", "28", "", nullptr, 1, "end"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.contest) + " " + k.call);
    m->Exchange.setText("");
    m->DXser.setText("");
    m->Points.setText("");
    m->Xchange.setCaption("");
    points = 0;
    lk->CallPrefix.clear();
    lk->DXExchangeSet = 0;
    place(k.contest, k.line, k.own, k.call);
    EXPECT_EQ(m->Exchange.text(), k.exchange);
    EXPECT_EQ(m->DXser.text(), k.dxser);
    EXPECT_EQ(lk->CallPrefix, k.callPrefix);
    EXPECT_EQ(m->Points.text(), k.pointsBox);
    if (k.caption) {
      EXPECT_EQ(m->Xchange.text(), k.caption);
    }
    EXPECT_EQ(points, k.pointsRuns);
    EXPECT_EQ(pl->StoppedAt, k.stoppedAt);
  }
}

TEST_F(PlacementTest, TitleLineContinentAndScratch) {
  m->Contest.setText("title");
  place("17", kUSA, "W", "W1AW");
  EXPECT_EQ(m->Contest.text(), "USA - Cont: NA");
  EXPECT_EQ(lk->CallContinent, "NA");
  EXPECT_EQ(app->st.BandNames[27], "");

  m->Contest.setText("title");
  place("166", kFrance, "W", "F5AB");
  EXPECT_EQ(m->Contest.text(), "title");

  place("121", kGermany, "W", "DL1AB");
  EXPECT_EQ(m->Contest.text(), "Germany");
  EXPECT_EQ(app->st.BandNames[27], "DX");
  EXPECT_EQ(lk->CallContinent, "EU");
}

TEST_F(PlacementTest, DXBoxAndNorthAmericanBlock) {
  lk->OwnContinent = "NA";
  m->DXBox.setValue(0);
  place("01", kHawaii, "W", "KH6AB");
  EXPECT_EQ(m->Exchange.text(), "PAC");
  EXPECT_EQ(m->DXBox.value(), 0);
  EXPECT_EQ(app->st.BandNames[27], "DX");

  m->Exchange.setText("");
  place("02", "KP4[Puerto Rico]<NA>11 KP4", "W", "KP4AB");
  EXPECT_EQ(m->Exchange.text(), "KP4");
  EXPECT_EQ(m->DXBox.value(), 1);

  m->Exchange.setText("");
  place("08", kUSA, "W", "W5AB");
  EXPECT_EQ(m->Exchange.text(), "5");

  place("17", kGermany, "W", "DL1AB");
  EXPECT_EQ(lk->NAMultFlag, 1);

  // The ARRL 160: a station of the Puerto Rico, Virgin Islands, Hawaii or
  // Alaska section sends its section and is no DX station; a station in no
  // section is.
  struct Section {
    const char* line;
    const char* call;
    const char* exchange;
    int dx;
  };
  for (const Section& c : {Section{"KP4[Puerto Rico]<NA>11 KP4", "KP4AB", "PR", 0},
                           Section{"KP2[US Virgin Is.]<NA>11 KP2", "KP2AB", "VI", 0},
                           Section{kHawaii, "KH6AB", "PAC", 0}, Section{kAlaska, "KL7AB", "AK", 0},
                           Section{kGermany, "DL1AB", "DL", 1}}) {
    SCOPED_TRACE(c.call);
    m->Exchange.setText("");
    m->DXBox.setValue(0);
    place("03", c.line, "W", c.call);
    EXPECT_EQ(m->Exchange.text(), c.exchange);
    EXPECT_EQ(m->DXBox.value(), c.dx);
  }
}

TEST_F(PlacementTest, Uba114ByStationClass) {
  {
    // A blank line of the list names no prefix.
    std::ofstream(dir / "UBA_DX.dat") << "\"DL\",\"G\"\n\nF\n";
  }
  struct U {
    const char* line;
    const char* own;
    const char* call;
    const char* pts;
    const char* cp;
    const char* scratch;
  } cases[] = {
      {kBelgium, "W", "ON4AB", "10", "ON!", "ON4"},
      {kBelgium, "ON", "ON4AB", "1", "ON!", "ON4"},
      {kGermany, "W", "DL1AB", "3", "DL", ""},
      {kGermany, "ON", "DL1AB", "2", "DL", ""},
      {"I[Italy]<EU>28   I", "W", "I1AB", "1", "", ""},
      {"I[Italy]<EU>28   I", "ON", "I1AB", "3", "I", ""},
      {kDutch, "W", "PA3AB", "1", "", ""},
      {"X[Nowhere]<EU>28    ", "W", "XX1AB", "1", "", ""},  // no entity prefix
  };
  for (const U& u : cases) {
    SCOPED_TRACE(std::string(u.own) + " " + u.call);
    lk->CallPrefix.clear();
    place("114", u.line, u.own, u.call);
    EXPECT_EQ(m->Points.text(), u.pts);
    EXPECT_EQ(lk->CallPrefix, u.cp);
    EXPECT_EQ(lk->ScratchText, u.scratch);
  }
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(PlacementTest, Uba114BelgianAlreadyLoggedOnBand) {
  std::ofstream(dir / "UBA_DX.dat") << "DL\n";
  m->Band.setText("14");
  std::string l = "   14";
  l.resize(76, ' ');
  l += "ON4";
  app->st.LogLines[3] = l;
  app->st.LastLogLine = 3;
  place("114", kBelgium, "W", "ON4XY");
  EXPECT_EQ(m->Points.text(), "10");
  EXPECT_EQ(lk->ScratchText, "");
}

TEST_F(PlacementTest, Uba114MissingListIsCreatedAndSaid) {
  std::filesystem::remove(app->dataFile("UBA_DX.dat"));
  place("114", kGermany, "ON", "DL1AB");
  EXPECT_TRUE(std::filesystem::exists(app->dataFile("UBA_DX.dat")));
  ASSERT_FALSE(fp.dialogs.boxes.empty());
  EXPECT_EQ(fp.dialogs.boxes.back().text, "[ UBA_DX.dat ] file not found...");
  EXPECT_EQ(fp.dialogs.boxes.back().title, " Missing file");
  EXPECT_EQ(m->Points.text(), "3");
  EXPECT_EQ(lk->CallPrefix, "DL");
}

TEST_F(PlacementTest, LookupRunsTheChainAndIgnoresALookupStartedInside) {
  std::filesystem::copy_file(std::filesystem::path(TOVRIK_TEST_DIR) / "lookup" / "fixtures" / "dxcc_pre.dat",
                             dir / "dxcc_pre.dat", std::filesystem::copy_options::overwrite_existing);
  lk->CheckIntervalMs = 0;
  bool innerIgnored = false;
  tov::testing::installScoring(*app, [&](const std::string&) { innerIgnored = !lk->GetDXPrefix().has_value(); });
  app->st.ContestNumber = "188";
  m->CallSign.setText("DL1AB");
  ASSERT_TRUE(lk->GetDXPrefix().has_value());
  EXPECT_EQ(m->Exchange.text(), "DL");
  EXPECT_EQ(lk->CallPrefix, "DL");
  EXPECT_EQ(m->Contest.text(), "Germany");
  EXPECT_TRUE(innerIgnored);
}

TEST(PlacementDigits, LowestDigitWinsNotLeftmost) {
  EXPECT_EQ(lookup::lowestDigit("YV5AB1", 2, 1), '1');
  EXPECT_EQ(lookup::lowestDigit("W5AB2", 1, 0), '2');
  EXPECT_EQ(lookup::lowestDigit("YV0AB", 2, 1), '\0');
  EXPECT_EQ(lookup::lowestDigit("A", 2, 0), '\0');
}

}  // namespace
