// The points a QSO gets follow the mode the entry line shows at its save, in
// the contests whose points depend on the mode: a new log started in one
// mode and switched to the other before its first QSO (by the Mode box's
// list, or by the mode word typed in the call box), QSOs typed in both modes
// after it, then the program left and started again, the log reopened and
// QSOs typed in both modes once more. Each saved line's points are those the
// contest's rules give its mode (the rules address in each row).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "logger/scoring/tallies.h"
#include "logger/shell/exit.h"
#include "tests/support/real_logs.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

// How the operator changes the mode.
enum class Switch { ModeBox, CallBoxWord };

struct Row {
  const char* contest;
  const char* name;
  const char* rules;
  const char* startMode;  // the mode the new log is started in
  const char* otherMode;  // the mode switched to before the first QSO
  int phonePoints;        // the rules' points of a phone QSO
  int cwPoints;           // of a CW QSO
  Switch by;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.contest << " " << r.startMode << " to " << r.otherMode; }

bool phone(const std::string& mode) { return mode == "PH" || mode == "SSB"; }

const Row kRows[] = {
    {"266", "QCWA QSO Party", "http://www.qcwa.org/2013qso-party.htm", "CW", "PH", 1, 2, Switch::ModeBox},
    {"266", "QCWA QSO Party", "http://www.qcwa.org/2013qso-party.htm", "CW", "SSB", 1, 2, Switch::CallBoxWord},
    {"02", "ARRL 10-Meter", "https://www.arrl.org/10-meter", "CW", "PH", 2, 4, Switch::ModeBox},
    {"02", "ARRL 10-Meter", "https://www.arrl.org/10-meter", "PH", "CW", 2, 4, Switch::CallBoxWord},
    {"22", "California QSO Party", "https://cqp.org/Rules.html", "CW", "SSB", 2, 3, Switch::CallBoxWord},
    {"22", "California QSO Party", "https://cqp.org/Rules.html", "PH", "CW", 2, 3, Switch::ModeBox},
    {"126", "New England QSO Party", "https://neqp.org/rules/", "CW", "PH", 1, 2, Switch::ModeBox},
    {"126", "New England QSO Party", "https://neqp.org/rules/", "PH", "CW", 1, 2, Switch::CallBoxWord},
    {"01", "ARRL Field Day", "https://www.arrl.org/field-day", "CW", "SSB", 1, 2, Switch::CallBoxWord},
    {"01", "ARRL Field Day", "https://www.arrl.org/field-day", "PH", "CW", 1, 2, Switch::ModeBox},
};

// The mode picked from the Mode box's list, or its word typed in the call box.
void switchMode(App& app, Switch by, const std::string& mode) {
  if (by == Switch::CallBoxWord) typeCallBoxWord(app, mode);
  else pickListItem(app.main().Mode, mode);
}

const char* const kCalls[] = {"K8ZRT", "N8XJ", "W8ABC", "K9DEF", "W9GHI", "N9JKL", "K0MNO", "W0PQR", "K4STU", "W4VWX"};

class ModeSwitchPoints : public ::testing::TestWithParam<Row> {};

TEST_P(ModeSwitchPoints, PointsFollowTheModeShownAtTheSave) {
  const Row& row = GetParam();
  SCOPED_TRACE(std::string(row.contest) + " " + row.name + ", started in " + row.startMode + ", switched to " +
               row.otherMode + (row.by == Switch::ModeBox ? " by the Mode box" : " by the call box") + " (" +
               row.rules + ")");
  InMemoryLogger logger;
  {
    QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
    // A new log as the program starts it: the log live from the contest
    // window's load, so that a mode chosen before the first QSO runs its rules.
    ASSERT_TRUE(startLog(t, row.contest, kOwnW));
    ASSERT_TRUE(pickListItem(logger.app->main().Mode, row.startMode));
  }
  int n = 0;
  auto typeIn = [&](const std::string& mode) {
    App& app = *logger.app;
    QsoTypist t(app, logger.fp, kBoxMeanings);
    WorkedStation w = kWorkedW;
    w.call = kCalls[n % std::size(kCalls)];
    const TypedQso q = t.type(w, qsoTime(n++));
    ASSERT_FALSE(q.line.empty()) << w.call << " " << mode << ": " << q.shown;
    const int due = phone(mode) ? row.phonePoints : row.cwPoints;
    EXPECT_EQ(app.main().Mode.text(), mode) << q.line;
    EXPECT_EQ(static_cast<int>(scoring::fieldNumber(q.line.substr(std::min<std::size_t>(72, q.line.size()), 3))), due)
        << q.line;
  };
  // Switched before the first QSO, then QSOs in both modes.
  switchMode(*logger.app, row.by, row.otherMode);
  typeIn(row.otherMode);
  typeIn(row.otherMode);
  switchMode(*logger.app, row.by, row.startMode);
  typeIn(row.startMode);
  switchMode(*logger.app, row.by, row.otherMode);
  typeIn(row.otherMode);

  // Left, started again, reopened: the mode's points stay right.
  const int lines = logger.app->st.LastLogLine;
  reopenAfterRestart(logger, kOwnW);
  ASSERT_EQ(logger.app->st.ContestNumber, row.contest);
  ASSERT_EQ(logger.app->st.LastLogLine, lines);
  typeIn(logger.app->main().Mode.text());  // in the mode the reopened log shows
  switchMode(*logger.app, row.by, row.startMode);
  typeIn(row.startMode);
  switchMode(*logger.app, row.by, row.otherMode);
  typeIn(row.otherMode);
}

INSTANTIATE_TEST_SUITE_P(Contests, ModeSwitchPoints, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) {
                           return std::string("C") + i.param.contest + "_" + i.param.startMode + "_to_" +
                                  i.param.otherMode + (i.param.by == Switch::ModeBox ? "_ModeBox" : "_CallBox");
                         });

// A voice mode word typed before the first QSO: taken, with the voice
// report, where the contest's rules allow phone; refused where they allow
// none, the mode and report left as they were and the call box emptied.
TEST(VoiceModeWords, TakenWhereTheRulesAllowPhoneRefusedWhereNot) {
  struct Case {
    const char* contest;
    const char* word;
    bool taken;
    const char* rules;
  };
  const Case kCases[] = {
      {"42", "PH", true, "North Dakota QSO Party: all modes"},
      {"146", "PH", true, "http://qrparci.org/contests/138-topbandsprint (SSB, CW or mixed)"},
      {"164", "SB", true, "REF Contest: CW and SSB weekends"},
      {"10", "PH", false, "http://www.arrl.org/contests/forms/rtty.rls.html"},
      {"221", "SB", false, "SARTG WW RTTY"},
      {"256", "PH", false, "https://www.nj2x.com/2011/12/2st-epc-ukraine-dx-contest-this-weekend.html"},
      {"183", "PH", false, "https://www.edr.dk/wwsa-gacw-contest-rules/"},
      {"172", "FM", false, "http://www.on4ya.be/kcj-topband-contest-cw-160/"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.word + " (" + c.rules + ")");
    InMemoryLogger logger;
    QsoTypist t(*logger.app, logger.fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, c.contest, kOwnW));
    MainForm& m = logger.app->main();
    const std::string mode = m.Mode.text(), report = m.Report.text();
    typeCallBoxWord(*logger.app, c.word);
    EXPECT_EQ(m.CallSign.text(), "");
    if (c.taken) {
      EXPECT_EQ(m.Mode.text(), std::string(c.word) == "SB" ? "SSB" : c.word);
      EXPECT_EQ(m.Report.text(), "59");
    } else {
      EXPECT_EQ(m.Mode.text(), mode);
      EXPECT_EQ(m.Report.text(), report);
    }
  }
}

}  // namespace
}  // namespace tov::testing
