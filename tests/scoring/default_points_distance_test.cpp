// The default points and reports of the next QSO, the distance, bearings and
// distance points of the locator contests, and the locator fill from
// "vhf4k.adi", on a headless entry line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/exchange/exchange.h"
#include "logger/save/save.h"
#include "logger/scoring/locator.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "save/save_fixture.h"
#include "support/qso_line.h"

namespace tov::scoring::testing {
namespace {

class EntryPointsTest : public save::testing::SaveTest {
 protected:
  Scoring& sc() { return app->mod<Scoring>(); }
  exchange::Exchange& x() { return app->mod<exchange::Exchange>(); }
};

TEST_F(EntryPointsTest, DefaultPointsAndReports) {
  struct C {
    const char* cn;
    const char* mode;
    const char* band;
    const char* prefix;
    const char* points;
    const char* report;  // "": not checked
    const char* rxser;   // "": not checked
  };
  const C cases[] = {
      {"61", "CW", "160m", "W", "4", "", ""},
      {"61", "PH", "160m", "W", "2", "", ""},
      {"61", "CW", "20m", "W", "2", "", ""},
      {"101", "CW", "20m", "W", "    ", "", ""},
      {"11", "CW", "20m", "W", "1", "", ""},
      {"03", "CW", "20m", "G", "5", "", ""},
      {"03", "CW", "20m", "W", "2", "", ""},
      {"03", "PH", "20m", "VE", "0", "", ""},
      {"124", "CW", "50", "W", "1", "", ""},
      {"124", "CW", "6m", "W", "2", "", ""},
      {"151", "CW", "20m", "UA9", "1", "", ""},
      {"151", "CW", "20m", "DL", "10", "", ""},
      // Hawaii: phone 2, CW and digital 3 on 160 to 10 m, nothing elsewhere.
      {"55", "CW", "80m", "W", "3", "", ""},
      {"55", "RTY", "160m", "W", "3", "", ""},
      {"55", "PH", "20m", "W", "2", "", ""},
      {"55", "CW", "50", "W", "    ", "", ""},
      // Delaware: 10 and 20 outside the state (the own state here: none).
      {"18", "PH", "20m", "W", "10", "", ""},
      {"28", "PH", "20m", "W", "3", "", ""},
      {"149", "RTY", "20m", "W", "3", "", ""},
      {"127", "RTY", "20m", "W", "2", "", ""},
      {"66", "CW", "20m", "DL", "2", "", ""},
      {"68", "PH", "20m", "W", "1", "59", "599"},
      {"122", "PH", "20m", "W", "1", "59", "59"},
      {"99", "CW", "20m", "W", " ", "599", "@"},
      {"206", "PH", "20m", "W", "0", "599", "599"},
      {"269", "CW", "222", "W", "2", "", ""},
      {"141", "CW", "432", "W", "8", "", ""},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.mode + " " + c.band + " " + c.prefix);
    useContest(c.cn);
    app->st.StationSetup[kStationPrefix] = c.prefix;
    m->Band.setText(c.band);
    m->Mode.setText(c.mode);
    m->Report.setText("599");
    m->RXSer.setText("599");
    sc().QSOPoints();
    EXPECT_EQ(m->Points.text(), c.points);
    if (*c.report) {
      EXPECT_EQ(m->Report.text(), c.report);
    }
    if (*c.rxser) {
      EXPECT_EQ(m->RXSer.text(), std::string(c.rxser) == "@" ? "" : c.rxser);
    }
  }
}

TEST_F(EntryPointsTest, ForcedModesTitleAndTheReportsOfTheNonContestLogs) {
  useContest("08");
  m->Mode.setText("PH");
  sc().QSOPoints();
  EXPECT_EQ(m->Points.text(), "100");
  EXPECT_EQ(m->Mode.text(), "CW");

  useContest("171");
  app->st.LogLines = {"", "2026 Gulf Coast", ""};
  sc().QSOPoints();
  EXPECT_EQ(m->Points.text(), "1");
  app->st.LogLines[1] = "2026 Inland";
  sc().QSOPoints();
  EXPECT_EQ(m->Points.text(), "2");

  for (const char* cn : {"09", "19"}) {
    SCOPED_TRACE(cn);
    useContest(cn);
    m->Mode.setText("CW");
    m->Report.setText("59");
    m->RXSer.setText("59");
    sc().QSOPoints();
    EXPECT_EQ(m->Points.text(), "    ");
    EXPECT_EQ(m->Report.text(), "599");
    EXPECT_EQ(m->RXSer.text(), "599");
    EXPECT_EQ(m->DefReport.caption(), "599");
    m->Mode.setText("DIG");
    m->Report.setText("59");
    m->RXSer.setText("57");
    sc().QSOPoints();
    EXPECT_EQ(m->RXSer.text(), "57");
    EXPECT_EQ(m->DefReport.caption(), "59");
  }
}

// ---- distance, bearings and distance points -------------------------------------

struct DistCase {
  const char* cn;
  const char* band;
  const char* from;
  const char* to;
  const char* heading;
  const char* recip;  // nullptr: not checked
  const char* rxser;  // nullptr: not checked
  const char* points;
  int distance;
  bool message;
};

TEST_F(EntryPointsTest, DistanceHeadingAndPointsByContest) {
  const DistCase cases[] = {
      {"20", "80m", "FN20", "FN31", " 202", "237", nullptr, "2", 202, false},
      {"20", "160m", "FN20", "FN31", " 202", "237", nullptr, "4", 202, false},
      // 7.07 km: the IARU Region 1 rules cut to whole km and add 1.
      {"147", "144", "FN20jk", "FN20kk", " 8", " 90", nullptr, "8", 8, false},
      {"141", "50", "FN20jk", "FN20kk", " 7", " 90", nullptr, "140", 7, false},
      {"141", "144", "FN20jk", "FN20kk", " 7", " 90", nullptr, "14", 7, false},
      {"141", "432", "FN20jk", "FN20kk", " 7", " 90", nullptr, "56", 7, false},
      {"141", "50", "FN20jk", "FN20jk", " 1", " 0", nullptr, "20", 1, false},
      {"209", "144", "FN20jk", "FN20jk", "", " 0", "", "0", 0, true},
      {"245", "144", "FN20jk", "FN20jk", "", " 0", nullptr, "0", 0, true},
      {"07", "10368", "FN20jk", "FN20jk", " 0", "0", "1", "100", 0, false},
      {"88", "1296", "FN20jk", "FN20jk", " 0", "0", "", "", 0, false},
      {"69", "50", "FN20jk", "FN21dl", " 123", nullptr, nullptr, " 123", 123, false},
      {"226", "50", "FN20jk", "FN21dl", " 123", "", nullptr, "123", 123, false},
      {"269", "50", "FN20jk", "FN21dl", " 123", nullptr, "", "", 123, false},
      {"269", "144", "FN20jk", "FN21dl", " 123", nullptr, "", "1", 123, false},
      {"209", "144", "FN20jk", "FN2X", "", "", "", "", 0, false},
      {"209", "144", "", "FN20jk", "", "", "", "", 0, false},
  };
  for (const DistCase& c : cases) {
    SCOPED_TRACE(std::string(c.cn) + " " + c.band + " " + c.from + " " + c.to);
    useContest(c.cn);
    m->Band.setText(c.band);
    m->Points.setText("100");
    m->RXSer.setText("599");
    m->Heading.setCaption("x");
    m->Recip.setCaption("x");
    fp.dialogs.boxes.clear();
    x().FromGrid = c.from;
    x().ToGrid = c.to;
    sc().CalcDistHeading();
    EXPECT_EQ(m->Heading.caption(), c.heading);
    if (c.recip) {
      EXPECT_EQ(m->Recip.caption(), c.recip);
    }
    if (c.rxser) {
      EXPECT_EQ(m->RXSer.text(), c.rxser);
    }
    EXPECT_EQ(m->Points.text(), c.points);
    EXPECT_EQ(s->QSODistance, c.distance);
    ASSERT_EQ(fp.dialogs.boxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(fp.dialogs.boxes[0].text, "Calculation error, check grid!");
    }
  }
}

// A saved QSO in the own square counts as the shortest distance, with the
// band's factor as any other QSO of its band: the WW Locator contest's 80 m
// QSO 2 points, 160 m 4, 20 m 1.
TEST_F(EntryPointsTest, TheOwnSquareTakesTheBandFactor) {
  useContest("20");
  app->st.StationSetup[kStationLocator] = "FN42ht";
  for (const auto& [band, points] : std::vector<std::pair<std::string, std::string>>{
           {"80m", "2"}, {"160m", "4"}, {"20m", "1"}}) {
    SCOPED_TRACE(band);
    const auto d = savedDistance(*app, tov::testing::qsoLine(band, "CW", "K1ABC", {{58, "FN42"}}));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->points, points);
    EXPECT_EQ(d->km, 1);
  }
}

TEST_F(EntryPointsTest, ReciprocalHeadingIsTheBearingBack) {
  useContest("20");
  m->Band.setText("20m");
  x().FromGrid = "FN20jk";
  x().ToGrid = "JO01aa";
  sc().CalcDistHeading();
  const auto back = locator::CalcGridPath("JO01aa", "FN20jk");
  ASSERT_TRUE(back);
  EXPECT_EQ(m->Recip.caption(), std::to_string(locator::wholeDegrees(back->bearing)));
  EXPECT_EQ(m->Heading.caption(), " 5713");
}

// ---- the locator fill from "vhf4k.adi" ------------------------------------------

class TenGHzTest : public EntryPointsTest {
 protected:
  void list(const std::vector<std::string>& lines) { files::writeLinesAtomic(dir / "vhf4k.adi", lines); }
  void look(const std::string& cn, const std::string& call) {
    useContest(cn);
    type(call, "");
    m->TXExch.setText("FN31pr");
    m->DXser.setText("");
    sc().TenGHzFile();
  }
};

TEST_F(TenGHzTest, HeaderAndCallMatching) {
  for (const auto& lines : std::vector<std::vector<std::string>>{
           {}, {"<CALL:5>K1ABC <GRIDSQUARE:6>FN42ab"}, {"<EOH> ", "<CALL:5>K1ABC <GRIDSQUARE:6>FN42ab"}}) {
    list(lines);
    look("45", "K1ABC");
    EXPECT_EQ(m->Exchange.text(), "");
  }
  list({"header", "<eoh>", "<CALL:5>K1ABC <GRIDSQUARE:6>FN42ab <EOR>"});
  look("45", "K1AB");
  EXPECT_EQ(m->Exchange.text(), "");
  look("45", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "FN42");
  look("07", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "FN42ab");
  EXPECT_EQ(m->DXser.text(), "FN42AB");
  look("147", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_EQ(m->DXser.text(), "FN42AB");
}

TEST_F(TenGHzTest, TwoRecordsAndALineThatEndsTheSearch) {
  list({"<EOH>", "<CALL:5>K1ABC <GRIDSQUARE:6>FN42ab <EOR>", "<CALL:5>K1ABC <GRIDSQUARE:6>FN43cd <EOR>"});
  look("45", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "FN42");
  look("07", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "FN43cd");
  EXPECT_EQ(m->DXser.text(), "FN43CD");

  list({"<EOH>", "<CALL:5>W9XYZ <COMMENT:12>K1ABC friend <EOR>", "<CALL:5>K1ABC <GRIDSQUARE:6>FN42ab <EOR>"});
  look("07", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_EQ(m->DXser.text(), "");
}

TEST_F(TenGHzTest, AutomaticAcceptanceFillsOnceAndLeavesTheNextQsoAlone) {
  list({"<EOH>", "<CALL:5>K1ABC <GRIDSQUARE:6>FN42ab <EOR>", "<CALL:5>K1ABC <GRIDSQUARE:6>FN43cd <EOR>"});
  m->mMan.setChecked(false);
  m->mAuto.setChecked(true);
  look("07", "K1ABC");
  EXPECT_EQ(s->SavesDone, 1);
  EXPECT_NE(slurp(logPath()).find("FN43cd"), std::string::npos);
  EXPECT_EQ(m->Exchange.text(), "");
  EXPECT_EQ(m->DXser.text(), "");
}

}  // namespace
}  // namespace tov::scoring::testing
