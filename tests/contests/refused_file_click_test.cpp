// A click in the log-file list on a file that is no log (the Cabrillo file
// named after the own call, a file of 0 bytes) is refused, and the log that
// was open is closed: its totals leave the window, and the QSO typed next is
// saved nowhere, least of all into the refused file, until a log is picked or
// a contest set up again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "logger/contests/driver.h"
#include "support/file_text.h"
#include "support/real_logs.h"
#include "support/setup_answers.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

// Clicks the line of the log-file list that names `file`.
void clickListed(MainForm& m, const std::string& file) {
  m.File1.refresh();
  for (int i = 0; i < m.File1.listCount(); ++i)
    if (upperOf(m.File1.list(i)) == upperOf(file)) {
      m.File1.setListIndex(i);
      return;
    }
  ADD_FAILURE() << file << " is not in the log-file list";
}

TEST(RefusedFileClick, NoQsoIsSavedUntilALogIsPickedAgain) {
  struct Case {
    const char* file;
    bool sponsors;  // the Cabrillo file written for the sponsor, else 0 bytes
    const char* lastQ;
  };
  const Case cases[] = {
      {"W1AW.log", true, "This is your ASCII/Cabrillo E-Mail file... Select another file!"},
      {"empty.log", false, "File has no data ! Select another file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    InMemoryLogger lg;
    lg.fp.dialogs.inputResponder = completeStationAnswers;
    QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
    ASSERT_TRUE(t.newLog("15", kOwnW));
    App& app = *lg.app;
    MainForm& m = app.main();
    const std::string logName = app.st.LogFileName;
    ASSERT_FALSE(t.type(kWorkedDX, "1200").line.empty());
    if (c.sponsors) {
      m.wASCII_Click();
    } else {
      std::ofstream(app.dataFile(c.file), std::ios::binary);
    }
    ASSERT_TRUE(fs::exists(app.dataFile(c.file)));
    const std::string refusedBefore = slurp(app.dataFile(c.file));
    const std::string logBefore = slurp(app.dataFile(logName));

    clickListed(m, c.file);
    EXPECT_EQ(m.LastQ.caption(), c.lastQ);
    // No log is open: the counts row shows no QSO, multiplier or score.
    for (const plat::Label* shown : {&m.QQSOs, &m.QMults, &m.Label15, &m.lblTMults, &m.lblScore})
      EXPECT_EQ(shown->caption(), "0") << shown->name();
    EXPECT_TRUE(app.mod<contests::Driver>().awaitingContest);
    if (c.sponsors) {
      // The label offers a new file, not the sponsor's file's name.
      EXPECT_EQ(m.F_name.caption(), "Enter new file");
      EXPECT_EQ(app.st.LogFileName, "");
    }

    const TypedQso q = t.type(kWorkedW, "1201");
    EXPECT_EQ(q.line, "");
    EXPECT_NE(q.shown.find("! Filename required !"), std::string::npos) << q.shown;
    EXPECT_EQ(slurp(app.dataFile(c.file)), refusedBefore);
    EXPECT_EQ(slurp(app.dataFile(logName)), logBefore);

    // The log picked again from the list takes the QSO.
    clickListed(m, logName);
    EXPECT_EQ(app.st.QSOCount, 1);
    EXPECT_EQ(m.Label15.caption(), "1");
    const TypedQso again = t.type(kWorkedW, "1202");
    EXPECT_FALSE(again.line.empty()) << again.shown;
    EXPECT_EQ(app.st.QSOCount, 2);
    EXPECT_EQ(slurp(app.dataFile(c.file)), refusedBefore);
  }
}

}  // namespace
}  // namespace tov::testing
