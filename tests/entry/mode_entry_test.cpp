#include "entry_fixture.h"

namespace tov::entry::testing {
namespace {

using ModeEntry = EntryTest;

TEST(Modes, DefaultReports) {
  for (const char* m : {"PH", "AM", "FM", "SSB", "ATV"}) EXPECT_EQ(defaultReport(m), "59") << m;
  for (const char* m : {"CW", "PSK", "DIG", "RTY", "P31", "P63", "SAT", "HS"}) EXPECT_EQ(defaultReport(m), "599") << m;
  EXPECT_EQ(defaultReport("STV"), "");
  EXPECT_EQ(defaultReport("cw"), "");
}

// A choice of the mode from the box's list, with the contest, band and station set.
struct ClickCase {
  const char* contest;
  const char* band;
  const char* mode;
  bool defReport;
  const char* prefix;
  const char* points;
  const char* report;  // nullptr: not checked
  const char* rxser;   // nullptr: not checked
  const char* modeAfter;
  const char* bandAfter;
};

TEST_F(ModeEntry, ChoiceSetsThePointsAndReports) {
  const ClickCase cases[] = {
      {"222", "20m", "PH", false, "W", "1", nullptr, nullptr, "CW", "20m"},
      // Hawaii: digital 3 on every band of the contest (the 2024 rules),
      // both reports those of the mode.
      {"55", "160m", "RTY", false, "W", "3", "599", "599", "RTY", "160m"},
      {"55", "40m", "PH", false, "W", "2", "59", "59", "PH", "40m"},
      {"55", "50", "CW", false, "W", "7", nullptr, nullptr, "CW", "50"},
      {"61", "80m", "CW", false, "W", "4", "599", nullptr, "CW", "80m"},
      {"61", "160m", "PH", false, "W", "2", nullptr, nullptr, "PH", "160m"},
      // A phone mode word scores as phone: 1, doubled on 160 m.
      {"61", "160m", "SSB", false, "W", "2", nullptr, nullptr, "SSB", "160m"},
      {"03", "40m", "CW", false, "W", "2", nullptr, nullptr, "CW", "160m"},
      {"03", "40m", "CW", false, "DL", "5", nullptr, nullptr, "CW", "160m"},
      {"03", "40m", "PH", false, "W", "0", nullptr, nullptr, "PH", "160m"},
      {"02", "40m", "CW", false, "W", "4", nullptr, nullptr, "CW", "10m"},
      {"151", "20m", "CW", false, "UA9", "1", nullptr, nullptr, "CW", "20m"},
      {"151", "20m", "CW", false, "DL", "10", nullptr, nullptr, "CW", "20m"},
      {"97", "20m", "CW", false, "W", " ", nullptr, nullptr, "CW", "20m"},
      {"99", "20m", "CW", false, "W", " ", nullptr, "", "CW", "20m"},
      // Ticked, the default report stays in the received box the call's Enter passes over.
      {"104", "20m", "CW", true, "W", " ", "599", "599", "CW", "20m"},
      {"124", "50", "P31", false, "W", "1", nullptr, nullptr, "P31", "50"},
      {"124", "160m", "P31", false, "W", "2", nullptr, nullptr, "P31", "160m"},
      {"84", "20m", "CW", false, "W", "8", nullptr, nullptr, "CW", "20m"},
      {"46", "2304", "CW", false, "W", "4", nullptr, nullptr, "CW", "2304"},
      {"20", "20m", "CW", true, "W", "0", "599", "599", "CW", "20m"},
      // The Portugal Day Contest has CW and SSB: CW stays, the look-up scores
      // the QSO.
      {"98", "20m", "CW", false, "W", "1", "599", nullptr, "CW", "20m"},
      // Delaware from outside the state (no own state here): 20 for digital.
      {"18", "20m", "PSK", false, "W", "20", "599", nullptr, "DIG", "20m"},
      {"234", "20m", "PSK", false, "W", "0", nullptr, nullptr, "PSK", "20m"},
      {"195", "15m", "PH", false, "W", "5", "59", nullptr, "PH", "15m"},
      {"141", "432", "CW", false, "W", "8", "599", "599", "CW", "432"},
      {"09", "20m", "ATV", false, "W", "0", "P5", nullptr, "ATV", "20m"},
      {"204", "80m", "PH", false, "W", "2", "59", nullptr, "PH", "80m"},
      {"05", "144", "CW", false, "W", "2", nullptr, nullptr, "CW", "144"},
      {"212", "20m", "CW", false, "W", "1", nullptr, nullptr, "DIG", "20m"},
      {"126", "20m", "AM", false, "W", "1", nullptr, nullptr, "AM", "20m"},
  };
  for (const auto& c : cases) {
    freshLogger();
    contest(c.contest);
    app->st.StationSetup[15] = c.prefix;
    m->DefReport.setValue(c.defReport ? 1 : 0);
    m->Band.setText(c.band);
    m->Points.setText("7");
    m->RXSer.setText("x");
    m->Report.setText("57");
    app->st.LogLoaded = 0;  // set the boxes without running the rules
    m->Mode.setText(c.mode);
    app->st.LogLoaded = 1;
    m->Mode_Click();
    const std::string where = std::string(c.contest) + " " + c.band + " " + c.mode;
    EXPECT_EQ(m->Points.text(), c.points) << where;
    if (c.report) {
      EXPECT_EQ(m->Report.text(), c.report) << where;
    }
    if (c.rxser) {
      EXPECT_EQ(m->RXSer.text(), c.rxser) << where;
    }
    EXPECT_EQ(m->Mode.text(), c.modeAfter) << where;
    EXPECT_EQ(m->Band.text(), c.bandAfter) << where;
    EXPECT_TRUE(m->CallSign.hasFocus()) << where;
  }
}

TEST_F(ModeEntry, NothingWhileNoLogIsLive) {
  contest("14");
  app->st.LogLoaded = 0;
  m->Points.setText("7");
  m->Exchange.setFocus();
  m->Mode_Click();
  EXPECT_EQ(m->Points.text(), "7");
  EXPECT_TRUE(m->Exchange.hasFocus());
}

// A mode written into the box, and the box left.
struct RuleCase {
  const char* contest;
  const char* written;
  bool leave;
  const char* mode;
  const char* points;  // nullptr: not checked
};

TEST_F(ModeEntry, ChangeAndLeaveRulesKeepTheContestsModes) {
  const RuleCase cases[] = {
      {"14", "R", false, "CW", nullptr},   {"14", "JA", false, "CW", nullptr},  {"14", "AM", true, "AM", nullptr},
      {"259", "CW", false, "HS", "1"},     {"269", "CW", true, "FM", nullptr},  {"229", "DI", false, "DI", "1"},
      {"229", "SA", false, "SA", "1"},     {"229", "SA", true, "SA", nullptr},  {"229", "RTY", false, "PH", nullptr},
      {"228", "JA", true, "JA", nullptr},      {"228", "AM", false, "AM", "1"},     {"228", "AM", true, "AM", nullptr},
      {"228", "CW", false, "RTY", "1"},    {"233", "P31", false, "B31", "1"},   {"186", "SSB", false, "PH", "1"},
      {"122", "AM", false, "AM", nullptr}, {"111", "PSK", false, "DIG", nullptr}, {"111", "CW", true, "CW", "4"},
      {"255", "PH", false, "SSB", nullptr}, {"124", "CW", false, "P31", nullptr}, {"270", "AM", true, "AM", "2"},
  };
  for (const auto& c : cases) {
    freshLogger();
    contest(c.contest);
    m->Points.setText("7");
    m->RXSer.setText("x");
    if (c.leave) {
      // The text as the operator left it, without the change rule.
      auto change = m->Mode.Change;
      m->Mode.Change = nullptr;
      m->Mode.setText(c.written);
      m->Mode.Change = change;
      m->Mode_LostFocus();
    } else {
      m->Mode.setTextAlways(c.written);
    }
    const std::string where = std::string(c.contest) + " " + c.written + (c.leave ? " leave" : " change");
    EXPECT_EQ(m->Mode.text(), c.mode) << where;
    if (c.points) {
      EXPECT_EQ(m->Points.text(), c.points) << where;
    }
  }
}

TEST_F(ModeEntry, SubModesOf233EmptyTheReceivedField) {
  contest("233");
  m->RXSer.setText("599");
  m->Mode.setText("P31");
  EXPECT_EQ(m->Mode.text(), "B31");
  EXPECT_EQ(m->RXSer.text(), "");
  EXPECT_EQ(m->Points.text(), "1");
}

TEST_F(ModeEntry, LeavingTheBoxIn02SetsTenMetres) {
  contest("02");
  m->Band.setText("40m");
  m->Mode.setText("CW");
  m->Mode_LostFocus();
  EXPECT_EQ(m->Band.text(), "10m");
  EXPECT_EQ(m->Points.text(), "4");
}

TEST_F(ModeEntry, ReportsOf186And122FollowTheMode) {
  contest("186");
  m->Mode.setText("SSB");
  EXPECT_EQ(m->Mode.text(), "PH");
  EXPECT_EQ(m->Report.text(), "59");
  EXPECT_EQ(m->RXSer.text(), "59");
  EXPECT_EQ(m->Points.text(), "1");
}

}  // namespace
}  // namespace tov::entry::testing
