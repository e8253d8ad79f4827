// The log file on disk against the log in memory: a log another program
// changed meanwhile is never rewritten from memory (each rewrite says so
// naming the file, reads the log again and keeps the other program's line),
// the program's own saves never pass for such a change, a read-only log is
// left as it is, and the back-ups of a log cut at the 5000-QSO limit are
// whole copies of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "logedit/logedit_fixture.h"
#include "logger/contests/driver.h"
#include "logger/contests/logopen.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"
#include "support/file_text.h"
#include "support/other_writer.h"

namespace tov::logedit::testing {
namespace {

namespace fs = std::filesystem;
using tov::testing::appendFromAnotherProcess;
using tov::testing::slurp;
using tov::testing::spit;

class LogOnDiskTest : public LogEditTest {
 protected:
  void SetUp() override {
    LogEditTest::SetUp();
    app->mod<Bands>().InitBandList();
  }
  // Writes the log with its two header lines and `qsos`, and opens it as a
  // click on the saved-logs list does.
  void openLog(const std::vector<std::string>& qsos) {
    std::string text = "2026 Tovrik Logging\r\n06/27/26       W1AW            09\r\n";
    for (const auto& q : qsos) text += q + "\r\n";
    spit(dir / "test.log", text);
    app->st.LogFileName = "test.log";
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
    ASSERT_EQ(app->st.ContestNumber, "09");
    fp.dialogs.boxes.clear();
  }
  // A QSO saved on the main window as the operator types it.
  void saveOnMainWindow(const std::string& call) {
    app->mod<contests::Driver>().awaitingContest = false;
    m->mMan.setChecked(true);
    m->Band.setText("20m");
    m->Mode.setText("CW");
    m->QDate.setText("12/15/26");
    m->UTCTime.setText("1234");
    m->CallSign.setText(call);
    m->Report.setText("599");
    m->RXSer.setText("599");
    m->Exchange.setText("BOB");
    app->st.Call.CallChecked = 1;
    m->cmdSave_Click();
  }
  std::string logText() const { return slurp(dir / "test.log"); }
  const plat::fake::ShownBox* boxWith(const std::string& text) const {
    for (const auto& b : fp.dialogs.boxes)
      if (b.text.find(text) != std::string::npos) return &b;
    return nullptr;
  }
  // QSO lines of the editor's full width.
  static std::string wide(const std::string& l) { return text::padRight(l, 90); }
  static std::vector<std::string> three() {
    return {wide(qso("20m", "CW", "12/15/26", "1300", "K3CC")), wide(qso("20m", "CW", "12/15/26", "1200", "K1AA")),
            wide(qso("40m", "CW", "12/15/26", "1230", "K2BB"))};
  }
  const std::string other = wide(qso("15m", "CW", "12/15/26", "1400", "W9OTH"));
};

// The rewrites of the whole log from memory, each as the operator starts it.
struct Rewrite {
  const char* name;
  std::function<void(LogOnDiskTest&, App&)> before;  // what the operator did before the other program wrote
  std::function<void(App&)> run;
};

TEST_F(LogOnDiskTest, EachRewriteLeavesALogAnotherProgramAppendedTo) {
  const std::vector<Rewrite> rewrites = {
      {"Save Changes",
       [](LogOnDiskTest&, App& a) {
         auto& f = a.form<frmChange>();
         a.main().ChangeLabel_Click();
         f.QChange.setListIndex(0);
         f.tCall.setText("K9ZZ");
         f.keyPress(f.tCall, 13);
       },
       [](App& a) { a.form<frmChange>().cmdSave_Click(); }},
      {"delete last", nullptr, [](App& a) { a.mod<LogEdit>().DelLastQSO(); }},
      {"date sort", nullptr, [](App& a) { a.mod<LogView>().dateSort(); }},
  };
  for (const auto& r : rewrites) {
    SCOPED_TRACE(r.name);
    openLog(three());
    if (r.before) r.before(*this, *app);
    ASSERT_TRUE(appendFromAnotherProcess(dir / "test.log", other));
    const std::string onDisk = logText();
    fp.dialogs.boxes.clear();
    r.run(*app);
    EXPECT_EQ(logText(), onDisk);
    ASSERT_EQ(boxesTitled(kChangedTitle), 1);
    const auto* b = boxWith("was changed on disk by another program");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->text.find((dir / "test.log").string()), std::string::npos);
    // The log in memory is the file as it is now, the other line included.
    EXPECT_EQ(app->st.LastLogLine, 6);
    EXPECT_EQ(app->st.LogLines[6], other);
    EXPECT_EQ(app->formIfLoaded<frmChange>(), nullptr);
    EXPECT_FALSE(app->mod<LogEdit>().hasUnsavedChanges());
    // Read again, the same rewrite goes ahead.
    fp.dialogs.boxes.clear();
    if (r.before) r.before(*this, *app);
    r.run(*app);
    EXPECT_EQ(boxesTitled(kChangedTitle), 0);
    EXPECT_NE(logText(), onDisk);
    if (app->formIfLoaded<frmChange>()) app->form<frmChange>().cmdExit_Click();
  }
}

TEST_F(LogOnDiskTest, TheProgramsOwnSavesAreNoChangeOfTheFile) {
  openLog(three());
  // QSOs saved on the main window, one of them while the editor holds a change.
  saveOnMainWindow("N1NEW");
  auto& f = app->form<frmChange>();
  m->ChangeLabel_Click();
  f.QChange.setListIndex(0);
  f.tCall.setText("K9ZZ");
  f.keyPress(f.tCall, 13);
  saveOnMainWindow("N2NEW");
  ASSERT_EQ(files::readLines(dir / "test.log").size(), 7u);
  f.cmdSave_Click();
  EXPECT_EQ(boxesTitled(kChangedTitle), 0);
  auto lines = files::readLines(dir / "test.log");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(logline::call(lines[2]), "K9ZZ");
  EXPECT_EQ(logline::call(lines[6]), "N2NEW");
  f.cmdExit_Click();
  app->mod<LogEdit>().DelLastQSO();
  EXPECT_EQ(boxesTitled(kChangedTitle), 0);
  EXPECT_EQ(files::readLines(dir / "test.log").size(), 6u);
  app->mod<LogView>().dateSort();
  EXPECT_EQ(boxesTitled(kChangedTitle), 0);
  // A save after another program's append does not hide that append.
  ASSERT_TRUE(appendFromAnotherProcess(dir / "test.log", other));
  saveOnMainWindow("N3NEW");
  const std::string onDisk = logText();
  app->mod<LogEdit>().DelLastQSO();
  EXPECT_EQ(boxesTitled(kChangedTitle), 1);
  EXPECT_EQ(logText(), onDisk);
}

TEST_F(LogOnDiskTest, AReadOnlyLogIsLeftAsItIsWithAMessageNamingIt) {
  // The mode is checked, not the permission: root is told the same.
  openLog(three());
  const std::string before = logText();
  fs::permissions(dir / "test.log", fs::perms(0444));
  app->mod<LogEdit>().DelLastQSO();
  const auto* b = boxWith("Cannot write the file " + (dir / "test.log").string() + ": the file is read-only");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->title, kDiskError);
  EXPECT_EQ(logText(), before);
  EXPECT_EQ(fs::status(dir / "test.log").permissions() & fs::perms::mask, fs::perms(0444));
  EXPECT_EQ(app->st.LastLogLine, 5);
  fs::permissions(dir / "test.log", fs::perms(0644));
}

TEST_F(LogOnDiskTest, BackUpsOfALogCutAtTheLimitAreWholeCopies) {
  std::vector<std::string> qsos;
  for (int i = 0; i < 5100; ++i) qsos.push_back(qso("20m", "CW", "12/15/26", "1200", "K" + std::to_string(i)));
  openLog(qsos);
  ASSERT_TRUE(app->mod<contests::LogOpen>().logWasCut());
  const std::string whole = logText();
  app->st.BakFileName = "test.bak";
  m->fBackup_Click();
  EXPECT_EQ(slurp(dir / "test.bak"), whole);
  EXPECT_NE(boxWith("Re-name file to {test.log}"), nullptr);
  // The editor's safety copy.
  m->ChangeLabel_Click();
  EXPECT_EQ(slurp(dir / "test.BU1"), whole);
  if (app->formIfLoaded<frmChange>()) app->form<frmChange>().mExitNoSave_Click();

  // A log file that can no longer be read: the copy from memory says that
  // it holds only the first 5000 QSOs and is no stand-in for the log.
  fs::remove(dir / "test.log");
  fs::create_directory(dir / "test.log");
  fp.dialogs.boxes.clear();
  m->fBackup_Click();
  EXPECT_EQ(files::readLines(dir / "test.bak").size(), 5002u);
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_NE(fp.dialogs.boxes[0].text.find("only the first 5000 QSOs"), std::string::npos);
  EXPECT_EQ(fp.dialogs.boxes[0].text.find("Re-name"), std::string::npos);
  // No safety copy can be whole: the editor does not open.
  fp.dialogs.boxes.clear();
  const std::string bu1 = slurp(dir / "test.BU1");
  m->ChangeLabel_Click();
  EXPECT_EQ(slurp(dir / "test.BU1"), bu1);
  EXPECT_NE(boxWith("only its first 5000 QSOs are in memory"), nullptr);
  EXPECT_EQ(app->formIfLoaded<frmChange>(), nullptr);
}

}  // namespace
}  // namespace tov::logedit::testing
