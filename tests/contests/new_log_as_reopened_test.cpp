// A new log shows what the same log shows opened again: the captions, the
// menu items and the log list's selection of a dupe depend on the log and its
// contest, never on what the start-up or a contest set up before left
// behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "logger/contests/logopen.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "tests/support/typed_qsos.h"

namespace tov::testing {
namespace {

class NewLogAsReopened : public ::testing::Test {
 protected:
  std::unique_ptr<InMemoryLogger> logger;
  App* app = nullptr;
  MainForm* m = nullptr;

  void start() {
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    m = &app->main();
  }
  bool newLog(const std::string& cn, const std::string& log = "typed.log") {
    QsoTypist t(*app, logger->fp, kBoxMeanings);
    if (!t.newLog(cn, kOwnW)) return false;
    app->st.LogFileName = log;
    return true;
  }
  void type(const WorkedStation& w, const char* time) { QsoTypist(*app, logger->fp, kBoxMeanings).type(w, time); }
  void reopen() {
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
  }
  // The call on the log list's selected row, "" when none is selected.
  std::string selectedCall() {
    const int i = m->Log.listIndex();
    if (i < 0) return "";
    const std::string row = m->Log.list(i);
    return row.find(kWorkedW.call) != std::string::npos    ? kWorkedW.call
           : row.find(kWorkedDX.call) != std::string::npos ? kWorkedDX.call
                                                          : "row " + std::to_string(i);
  }
  // The call typed again, as the operator types a dupe.
  void typeDupeOf(const WorkedStation& w) {
    m->Log.setListIndex(-1);
    m->CallSign.setFocus();
    m->CallSign.setText(w.call);
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
  }
};

// The dupe notice selects the earlier QSO in the log list, above which a
// new log of some contests shows the contest's hints.
TEST_F(NewLogAsReopened, DupeNoticeSelectsTheEarlierQso) {
  for (const char* cn : {"202", "14", "57"}) {
    SCOPED_TRACE(cn);
    start();
    ASSERT_TRUE(newLog(cn));
    type(kWorkedW, "1200");
    type(kWorkedDX, "1201");
    ASSERT_EQ(app->st.LastLogLine, 4);
    typeDupeOf(kWorkedW);
    EXPECT_EQ(selectedCall(), kWorkedW.call) << "new log";
    reopen();
    ASSERT_EQ(app->st.LastLogLine, 4);
    typeDupeOf(kWorkedW);
    EXPECT_EQ(selectedCall(), kWorkedW.call) << "reopened";
  }
}

// A control of the main window as a new log and the reopened log show it.
struct ShownCase {
  const char* what;
  const char* before;  // the contest set up before in the session, "" for none
  const char* contest;
  std::function<std::string(MainForm&)> shown;
  const char* expected;
};

TEST_F(NewLogAsReopened, CaptionsAndMenusAreTheContestsOwn) {
  const auto verifyCaption = [](MainForm& f) { return f.CN112.caption(); };
  const auto summaryShown = [](MainForm& f) { return std::string(f.pfdSum.visible() ? "shown" : "hidden"); };
  const ShownCase cases[] = {
      // The label's caption the start-up sets is the own 10-10 number, which
      // only the 10-10 contests show; a new 10-10 log asks for it, and no
      // number given leaves the label empty.
      {"prefix warning", "", "112", verifyCaption, "Verify Prefix"},
      {"prefix warning", "", "137", verifyCaption, "Verify Prefix"},
      {"prefix warning after a 10-10 contest", "123", "137", verifyCaption, "Verify Prefix"},
      {"own 10-10 number", "", "123", verifyCaption, ""},
      // The PA QSO Party hides the summary print for itself only.
      {"summary print after the PA QSO Party", "06", "25", summaryShown, "shown"},
      {"summary print after the PA QSO Party", "06", "112", summaryShown, "shown"},
      {"summary print in the PA QSO Party", "", "06", summaryShown, "hidden"},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.before + " " + c.contest);
    start();
    if (*c.before) {
      ASSERT_TRUE(newLog(c.before, "before.log"));
      type(kWorkedW, "1200");
    }
    ASSERT_TRUE(newLog(c.contest));
    EXPECT_EQ(c.shown(*m), c.expected) << "new log";
    // The log of a session's first contest, opened again.
    if (*c.before) continue;
    type(kWorkedW, "1200");
    EXPECT_EQ(c.shown(*m), c.expected) << "after a QSO";
    reopen();
    ASSERT_EQ(app->st.ContestNumber, c.contest);
    EXPECT_EQ(c.shown(*m), c.expected) << "reopened";
  }
}

}  // namespace
}  // namespace tov::testing
