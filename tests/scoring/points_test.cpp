// QSO points by contest and the contest points routines: tables of what the
// look-up left and what the boxes hold against the points and the other
// outputs.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"
#include "logger/lookup/placement.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/points.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/mainform_fixture.h"

using namespace tov;

namespace {

struct Case {
  const char* contest;
  const char* own = "W";
  const char* ownContinent = "NA";
  const char* callContinent = "NA";
  const char* callPrefix = "";
  const char* dxPrefixMark = "";
  const char* call = "K1AB";
  const char* exchange = "599";
  const char* dxser = "";
  const char* band = "20m";
  const char* mode = "CW";
  const char* points = "";               // the Points box afterwards ("keep": unchanged)
  const char* prefixAfter = nullptr;     // CallPrefix afterwards, nullptr: not checked
  const char* exchangeAfter = nullptr;   // Exchange afterwards, nullptr: not checked
  const char* cqZone = "";
  const char* ituZone = "08";
};

class PointsTest : public tov::testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    designOnly();
    lk = &app->mod<lookup::Lookup>();
    sc = &app->mod<scoring::Scoring>();
  }
  void prepare(const Case& c) {
    app->st.ContestNumber = c.contest;
    app->st.StationSetup[kStationPrefix] = c.own;
    app->st.StationSetup[kStationITUZone] = c.ituZone;
    lk->OwnContinent = c.ownContinent;
    lk->CallContinent = c.callContinent;
    lk->CallPrefix = c.callPrefix;
    lk->DXPrefixMark = c.dxPrefixMark;
    lk->CallCQZone = c.cqZone;
    lk->NAMultFlag = 7;
    m->CallSign.setText(c.call);
    m->Exchange.setText(c.exchange);
    m->DXser.setText(c.dxser);
    m->Band.setText(c.band);
    m->Mode.setText(c.mode);
    m->Points.setText("keep");
  }
  void check(const Case& c, const std::string& where) {
    EXPECT_EQ(m->Points.text(), c.points) << where;
    if (c.prefixAfter) {
      EXPECT_EQ(lk->CallPrefix, c.prefixAfter) << where;
    }
    if (c.exchangeAfter) {
      EXPECT_EQ(m->Exchange.text(), c.exchangeAfter) << where;
    }
  }
  void run(const Case* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      const Case& c = cases[i];
      prepare(c);
      sc->GetQSOPoints(c.call);
      check(c, "case " + std::to_string(i) + " contest " + c.contest);
    }
  }
  void addLine(const std::string& line) {
    if (app->st.LastLogLine < 2) app->st.LastLogLine = 2;  // QSO lines from line 3
    app->st.LogLines[static_cast<std::size_t>(++app->st.LastLogLine)] = line;
  }

  lookup::Lookup* lk = nullptr;
  scoring::Scoring* sc = nullptr;
};

TEST_F(PointsTest, DispatchMarkGuardAndTables) {
  const Case cases[] = {
      // no rule: 1 whatever the call
      {.contest = "01", .points = "1"},
      {.contest = "250", .call = "YM3AB", .points = "1"},
      // table A: the entity from DXPrefixMark
      {.contest = "15", .own = "CT", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "CT!",
       .dxPrefixMark = "CT!", .points = "0", .prefixAfter = "CT"},
      {.contest = "15", .callPrefix = "W", .dxPrefixMark = "VE", .points = "2", .prefixAfter = "W", .cqZone = "05"},
      {.contest = "15", .dxPrefixMark = "VE", .points = "3", .cqZone = "11"},
      {.contest = "15", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .dxPrefixMark = "F", .points = "1"},
      {.contest = "15", .own = "DL", .ownContinent = "EU", .callContinent = "AS", .dxPrefixMark = "JA",
       .points = "3"},
      {.contest = "183", .own = "LU", .ownContinent = "SA", .callContinent = "SA", .dxPrefixMark = "PY",
       .points = "1"},
      {.contest = "183", .own = "DL", .ownContinent = "EU", .callContinent = "SA", .dxPrefixMark = "PY",
       .points = "5"},
      {.contest = "79", .dxser = "UA9", .points = "10"},
      {.contest = "154", .callContinent = "EU", .exchange = "", .points = "10"},  // no guard for table A
      // the guard: an empty Exchange or own continent outside the list
      {.contest = "14", .exchange = "", .points = "1", .exchangeAfter = ""},
      {.contest = "39", .ownContinent = "", .points = "1"},
      // contest 13: the exchange against the own ITU zone, as texts
      {.contest = "13", .exchange = "ARRL", .points = "1"},
      {.contest = "13", .exchange = "08", .points = "1"},
      {.contest = "13", .exchange = "8", .points = "3"},
      {.contest = "13", .callContinent = "EU", .exchange = "27", .points = "5"},
      // contest 70: the three-by-three table, rows by the worked country
      // (own, same continent, other continent), columns by the band
      {.contest = "70", .dxPrefixMark = "W", .band = "160m", .points = "6"},
      {.contest = "70", .dxPrefixMark = "W!", .band = "80m", .points = "6"},
      {.contest = "70", .dxPrefixMark = "W", .band = "40m", .points = "4"},
      {.contest = "70", .dxPrefixMark = "W", .band = "20m", .points = "2"},
      {.contest = "70", .dxPrefixMark = "VE", .band = "160m", .points = "9"},
      {.contest = "70", .dxPrefixMark = "VE", .band = "40m", .points = "6"},
      {.contest = "70", .dxPrefixMark = "VE", .band = "15m", .points = "3"},
      {.contest = "70", .callContinent = "EU", .dxPrefixMark = "DL", .band = "80m", .points = "12"},
      {.contest = "70", .callContinent = "EU", .dxPrefixMark = "DL", .band = "40m", .points = "8"},
      {.contest = "70", .callContinent = "EU", .dxPrefixMark = "DL", .band = "20m", .points = "4"},
      // the band is read as typed: "40M" is one of the other bands
      {.contest = "70", .callContinent = "EU", .dxPrefixMark = "DL", .band = "40M", .points = "4"},
      // the "!" dropped in every other contest
      {.contest = "221", .own = "LA", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "LA!",
       .points = "5", .prefixAfter = "LA"},
      {.contest = "119", .call = "YM3AB", .points = "200"},
      {.contest = "78", .callContinent = "EU", .call = "DL1AB/MM", .band = "160m", .points = "3"},
      // CQ 160: a maritime mobile scores 5 from anywhere, its home country
      // in the exchange or not; the same call on land scores by country and
      // continent.
      {.contest = "16", .callContinent = "EU", .call = "DL1AB/MM", .exchange = "DL", .band = "160m", .points = "5"},
      {.contest = "16", .callContinent = "EU", .call = "DL1AB", .exchange = "DL", .band = "160m", .points = "10"},
      {.contest = "16", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .call = "DL2AB/MM",
       .exchange = "DL", .band = "160m", .points = "5"},
      {.contest = "16", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .call = "DL2AB",
       .exchange = "DL", .band = "160m", .points = "2"},
      {.contest = "16", .own = "DL", .ownContinent = "EU", .call = "W1AB/MM", .exchange = "W", .band = "160m",
       .points = "5"},
      {.contest = "78", .callPrefix = "W", .band = "40m", .points = "1"},
      {.contest = "78", .callPrefix = "VE", .band = "40m", .points = "4"},
      {.contest = "78", .callContinent = "EU", .callPrefix = "DL", .band = "160m", .points = "1"},
      {.contest = "151", .own = "DL", .ownContinent = "EU", .callPrefix = "UA", .points = "10"},
      {.contest = "128", .band = "40m", .points = "3"},
      {.contest = "128", .band = "20m", .points = "1"},
      {.contest = "31", .callPrefix = "VE", .call = "VE3RAC", .points = "20"},
      {.contest = "64", .callPrefix = "VE", .call = "VE3AB", .points = "10"},
      // The Six Club, the Anatolian and the CCCC contests: the worked entity
      // from DXPrefixMark, whatever the Exchange box holds (the grid, the
      // serial, or nothing yet), which stays as it is.
      {.contest = "45", .dxPrefixMark = "W", .exchange = "FN42", .points = "1", .exchangeAfter = "FN42"},
      {.contest = "45", .callContinent = "OC", .dxPrefixMark = "KH6", .exchange = "", .points = "2"},
      {.contest = "120", .dxPrefixMark = "W", .exchange = "", .points = "5"},
      {.contest = "119", .dxPrefixMark = "VE", .exchange = "12", .points = "10", .exchangeAfter = "12"},
      {.contest = "120", .callContinent = "EU", .dxPrefixMark = "DL", .exchange = "", .points = "15"},
      // Two stations of one country outside Portugal: 1 point (the REP's rules).
      {.contest = "98", .own = "PA", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "PA!",
       .points = "1"},
      {.contest = "74", .own = "CT", .callPrefix = "CT", .dxser = "CT!", .points = "0"},  // the marked own prefix
      // table C: the routines
      {.contest = "164", .own = "F", .ownContinent = "EU", .callContinent = "AF", .callPrefix = "FR",
       .points = "15"},
      {.contest = "164", .own = "FR", .ownContinent = "AF", .callContinent = "AF", .callPrefix = "FR",
       .points = "6"},
      {.contest = "164", .own = "F", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "F", .points = "6"},
      {.contest = "164", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "F",
       .points = "1"},
      {.contest = "164", .ownContinent = "NA", .callContinent = "EU", .callPrefix = "F", .points = "3"},
      {.contest = "165", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "GM",
       .points = "5"},
      {.contest = "165", .own = "G", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "GM",
       .points = "2"},
      {.contest = "165", .own = "G", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "G", .points = "1"},
      {.contest = "214", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "DL",
       .points = "8"},
      {.contest = "214", .callContinent = "EU", .callPrefix = "DL", .points = "20"},
      {.contest = "214", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "F",
       .points = "10"},
      {.contest = "83", .own = "G", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "OK", .points = "4"},
      {.contest = "83", .own = "OK", .ownContinent = "EU", .callContinent = "NA", .callPrefix = "W", .points = "3"},
      {.contest = "83", .callContinent = "EU", .callPrefix = "G", .points = "4"},
      {.contest = "83", .callContinent = "EU", .callPrefix = "DL", .points = "2"},
      {.contest = "86", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .call = "HA5AB", .points = "6",
       .exchangeAfter = "-"},
      {.contest = "237", .callContinent = "EU", .band = "160m", .points = "keep"},
      {.contest = "237", .callContinent = "EU", .band = "10m", .points = "5"},
  };
  run(cases, std::size(cases));
}

TEST_F(PointsTest, PlacementChainRunsTheContestRules) {
  prepare({.contest = "238", .callContinent = "", .call = "DL1AB", .points = "keep"});
  lookup::DXMatch match;
  match.line = std::make_shared<const lookup::LineInfo>(lookup::readLineInfo("DL[Germany]<EU>28  DL"));
  match.source = lookup::MatchSource::Search;
  match.working = "DL1AB";
  app->mod<lookup::Placement>().Run(match);
  EXPECT_EQ(lk->CallPrefix, "DL");
  EXPECT_EQ(m->Points.text(), "3");  // another continent
}

TEST_F(PointsTest, Contest17SetsTheFlagAndKeepsThePoints) {
  prepare({.contest = "17", .exchange = "KH6", .points = "keep"});
  sc->GetQSOPoints("KH6AB");
  EXPECT_EQ(m->Points.text(), "keep");
  EXPECT_EQ(lk->NAMultFlag, 1);
  EXPECT_EQ(lk->CallContinent, "");
  prepare({.contest = "17", .callContinent = "EU", .exchange = "MA", .points = "keep"});
  sc->GetQSOPoints("DL1AB");
  EXPECT_EQ(lk->NAMultFlag, 0);
  EXPECT_EQ(lk->CallContinent, "EU");
}

TEST_F(PointsTest, Wpx14ByModeAndBandAndTheEmptiedExchange) {
  const Case cases[] = {
      {.contest = "14", .callContinent = "EU", .exchange = "DL", .band = "40m", .points = "6", .exchangeAfter = ""},
      {.contest = "14", .exchange = "W", .band = "40m", .points = "1", .exchangeAfter = ""},
      {.contest = "14", .exchange = "VE", .band = "40m", .points = "4"},
      {.contest = "14", .own = "DL", .ownContinent = "EU", .callContinent = "EU", .exchange = "F", .band = "15m",
       .points = "1"},
      {.contest = "14", .callContinent = "EU", .exchange = "DL", .band = "160m", .mode = "RTY", .points = "keep",
       .exchangeAfter = ""},
      {.contest = "14", .callContinent = "EU", .exchange = "DL", .band = "6m", .points = "keep"},
  };
  run(cases, std::size(cases));
}

// Each contest number is handled in one row only, and every row's contests
// that need no exchange are exempt from the guard as the rules expect.
TEST(PointsRows, EachContestInOneRow) {
  std::set<int> seen;
  for (const auto& row : scoring::pointsRuleRows())
    for (int n = 0; n <= ContestSet::kLast; ++n)
      if (row.contests.has(n)) {
        EXPECT_TRUE(seen.insert(n).second) << "contest " << n << " in " << row.name;
      }
  for (int n = 0; n <= ContestSet::kLast; ++n)
    if (scoring::pointsGuardExempt().has(n)) {
      EXPECT_TRUE(seen.count(n)) << "exempt contest " << n << " has no rule";
    }
}

TEST_F(PointsTest, AFailingRuleGivesOnePoint) {
  // Contest 210 with a zone table that cannot be read.
  std::filesystem::create_directory(dir / "anarts_volta.txt");
  prepare({.contest = "210", .exchange = "05", .points = "keep"});
  app->st.StationSetup[kStationCQZone] = "05";
  sc->GetQSOPoints("K1AB");
  EXPECT_EQ(m->Points.text(), "1");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(PointsTest, HeadquartersStation164FromTheSettings) {
  files::writeLinesAtomic(dir / "lookup_settings.dat", {"HQ164=tm0ref"});
  lk->refreshFiles();
  prepare({.contest = "164", .own = "F", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "TM",
           .exchange = "12", .points = "keep"});
  sc->GetQSOPoints("TM0REF");
  EXPECT_EQ(m->Exchange.text(), "00");
  // The headquarters station is a French station in Europe: 6 points from
  // a French station in Europe, as any other.
  EXPECT_EQ(m->Points.text(), "6");
  prepare({.contest = "164", .own = "F", .ownContinent = "EU", .callContinent = "EU", .callPrefix = "F",
           .exchange = "12", .points = "keep"});
  sc->GetQSOPoints("F5AB");
  EXPECT_EQ(m->Exchange.text(), "12");
}

TEST_F(PointsTest, HeadquartersPoints112) {
  app->st.ContestNumber = "112";
  for (int i = 0; i < 3; ++i) addLine(text::padRight("20m", 64) + "VE");
  addLine(text::padRight("40m", 64) + "G");
  sc->GetHQPoints("VE", "20m");
  EXPECT_EQ(m->Points.text(), "5");
  sc->GetHQPoints("VE", "40m");
  EXPECT_EQ(m->Points.text(), "25");
  sc->GetHQPoints("HQ", "20m");
  EXPECT_EQ(m->Points.text(), "25");
  app->st.LastLogLine = 4;  // two earlier QSOs: still 25
  sc->GetHQPoints("VE", "20m");
  EXPECT_EQ(m->Points.text(), "25");
}

TEST_F(PointsTest, ClassPoints65AndPictureModePoints) {
  struct C {
    const char* mode;
    const char* cls;
    const char* points;
  };
  // The Maryland-DC QSO Party: CW 3, phone 1, whatever class the worked
  // station sends (https://contestcalendar.com/contestdetails.php?ref=86).
  for (const C& c : {C{"PH", "CLB", "1"}, C{"CW", "QRP", "3"}, C{"CW", "MOB", "3"}, C{"CW", "FIX", "3"},
                     C{"PH", "", "1"}, C{"PSK", "", "keep"}}) {
    m->Points.setText("keep");
    m->Mode.setText(c.mode);
    m->RXSer.setText(c.cls);
    sc->SetClassPoints();
    EXPECT_EQ(m->Points.text(), c.points) << c.mode << " " << c.cls;
  }
  prepare({.contest = "100", .callContinent = "EU", .mode = "STV", .points = ""});
  sc->getMSSTVSPoints("30");
  EXPECT_EQ(m->Points.text(), "30");
  sc->getMSSTVSPoints("");
  EXPECT_EQ(m->Points.text(), "12");
  m->Mode.setText("RTY");
  sc->getMSSTVSPoints("");
  EXPECT_EQ(m->Points.text(), "3");
}

TEST_F(PointsTest, CkMultOnBandOnTheLog) {
  auto& pl = app->mod<lookup::Placement>();
  std::string r = "x";
  pl.CkMultOnBand(r, "20m", "JA");
  EXPECT_EQ(r, "OK");
  addLine("20m  " + std::string(70, ' ') + " JA ");
  pl.CkMultOnBand(r, "20m", "JA");
  EXPECT_EQ(r, "");
  pl.CkMultOnBand(r, "40m", "JA");
  EXPECT_EQ(r, "OK");
}

// A small zone table with a distinct value in every field: row Z field W
// reads as Z*100+W, cut to its last two digits.
class ZonePointsTest : public PointsTest {
 protected:
  void SetUp() override {
    PointsTest::SetUp();
    std::vector<std::string> rows;
    for (int z = 1; z <= 40; ++z) {
      std::string row;
      for (int w = 1; w <= 40; ++w) {
        char f[4];
        std::snprintf(f, sizeof f, "%c%c ", 'A' + (z % 26), 'a' + (w % 26));
        row += f;
      }
      rows.push_back(row);
    }
    rows[13].replace(3 * 20 - 3, 2, " 3");  // own zone 14, worked zone 20
    files::writeLinesAtomic(dir / "anarts_volta.txt", rows);
    app->st.StationSetup[kStationCQZone] = "14";
  }
};

TEST_F(ZonePointsTest, FieldOfTheOwnRowAndContest211) {
  const Case cases[] = {
      {.contest = "210", .exchange = "05", .points = "Of"},  // columns 13-14 of row 14
      {.contest = "210", .exchange = "1", .points = "Ob"},
      {.contest = "210", .exchange = "01", .points = "Ob"},
      {.contest = "210", .exchange = "", .points = "1"},
      {.contest = "211", .callContinent = "EU", .dxser = "20", .band = "10m", .points = "6"},
      {.contest = "211", .dxser = "20", .band = "10m", .points = "3"},
      {.contest = "211", .callPrefix = "W", .dxser = "20", .band = "10m", .points = "0"},
  };
  run(cases, std::size(cases));
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

TEST_F(PointsTest, MissingZoneTableIsCreatedAndSaidOnce) {
  app->st.StationSetup[kStationCQZone] = "05";
  const Case cases[] = {
      {.contest = "210", .exchange = "05", .points = "1"},
      {.contest = "211", .callContinent = "EU", .dxser = "05", .band = "80m", .points = "1"},
  };
  run(cases, std::size(cases));
  EXPECT_TRUE(std::filesystem::exists(dir / "anarts_volta.txt"));
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("anarts_volta.txt"), std::string::npos);
}

}  // namespace
