// The entry line's keys where the operator meant them: the points box takes
// what its column keeps, "DL" and Enter never delete the last QSO by Enter
// alone, a QSO typed before the log is named is saved once it is, and a box
// the program fills is selected when the focus comes to it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "logger/contests/frmcontest.h"
#include "logger/entry/entry.h"
#include "logger/entry/points_box.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/frmsetup.h"
#include "logger/shell/startup.h"
#include "platform/fake/operator_keys.h"
#include "support/shown_boxes.h"
#include "support/typed_ahead.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

struct EntryKeys : ::testing::Test {
  std::unique_ptr<InMemoryLogger> logger = std::make_unique<InMemoryLogger>();
  App* app = logger->app.get();
  plat::fake::FakePlatform* fp = &logger->fp;
  plat::fake::OperatorKeys keys;
  void fresh() {
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    fp = &logger->fp;
  }
  MainForm& m() { return app->main(); }
  // A new log of `cn` on the clock's time, the call box taking the keys.
  bool newLog(const std::string& cn, const OwnStation& own = kOwnW) {
    QsoTypist t(*app, *fp, kBoxMeanings);
    if (!t.newLog(cn, own)) return false;
    m().RealTime.setValue(1);
    fp->ws.advance(1000);
    m().CallSign.setFocus();
    return true;
  }
  int qsos() const { return app->st.LastLogLine - 2; }
};

// Sweepstakes and the Florida QSO Party have the operator type the points.
TEST_F(EntryKeys, ThePointsBoxTakesDigitsAsManyAsItsColumnKeeps) {
  for (const char* cn : {"04", "23", "114", "100"}) {
    SCOPED_TRACE(cn);
    fresh();
    ASSERT_TRUE(newLog(cn)) << shownBoxes(fp->dialogs);
    ASSERT_TRUE(m().Points.effectivelyVisible());
    m().Points.setFocus();  // as Tab brings it: the program's points selected
    keys.type(m(), "05KB7BWEM7315N3Pdl");
    const int width = entry::pointsWidth(cn);
    EXPECT_EQ(m().Points.text(), std::string("05773153").substr(0, static_cast<std::size_t>(width)));
    keys.press(m(), plat::key::Back, plat::key::Back);
    keys.type(m(), "9x9");
    EXPECT_LE(static_cast<int>(m().Points.text().size()), width);
    EXPECT_EQ(m().Points.text().find_first_not_of("0123456789"), std::string::npos) << m().Points.text();
  }
}

TEST_F(EntryKeys, DLAndEnterAskWithCancelTheDefaultAndKeepTheQsoOnCancel) {
  ASSERT_TRUE(newAheadLog(*app));
  fp->ws.advance(1000);
  m().CallSign.setFocus();
  for (const auto& q : aheadQsos(2)) keys.type(m(), q.keys());
  ASSERT_EQ(qsos(), 2) << shownBoxes(fp->dialogs);
  fp->dialogs.boxes.clear();
  fp->dialogs.msgAnswers.push_back(plat::mb::Cancel);  // Enter on the default button
  keys.type(m(), "dl\r");
  ASSERT_EQ(fp->dialogs.boxes.size(), 1u) << shownBoxes(fp->dialogs);
  const auto& box = fp->dialogs.boxes.front();
  EXPECT_EQ(box.buttons(), plat::mb::OKCancel);
  EXPECT_TRUE(box.style & plat::mb::DefaultButton2) << box.style;
  EXPECT_EQ(qsos(), 2);
  fp->dialogs.msgAnswers.push_back(plat::mb::OK);
  keys.type(m(), "dl\r");
  EXPECT_EQ(qsos(), 1) << shownBoxes(fp->dialogs);  // OK, chosen on purpose, deletes
}

TEST_F(EntryKeys, AQsoTypedBeforeTheLogIsNamedIsSavedOnceItIs) {
  const auto two = aheadQsos(2);
  struct Case {
    const char* what;
    std::optional<std::string> name;  // the answer to the log's name
    int saved;
  } cases[] = {{"named", std::string("cqww26"), 2}, {"not named", std::nullopt, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    ASSERT_TRUE(newAheadLog(*app));
    app->st.LogFileName.clear();
    fp->ws.advance(1000);
    m().CallSign.setFocus();
    fp->dialogs.inputAnswers.push_back(c.name);
    keys.type(m(), two[0].keys());
    const bool named = !app->st.LogFileName.empty();
    EXPECT_EQ(named, c.name.has_value());
    EXPECT_NE(shownBoxes(fp->dialogs).find("Filename required"), std::string::npos);
    if (!named) {
      // The line stays as typed, for the operator to finish once the log has a name.
      EXPECT_EQ(m().CallSign.text(), two[0].call);
      EXPECT_EQ(m().Exchange.text(), two[0].zone);
      EXPECT_EQ(app->st.LastLogLine, 0);
      continue;
    }
    keys.type(m(), two[1].keys());
    ASSERT_EQ(qsos(), c.saved) << shownBoxes(fp->dialogs);
    for (int i = 0; i < c.saved; ++i)
      EXPECT_EQ(callAndZone(app->st.LogLines[3 + i]), two[i].call + " " + two[i].zone);
  }
}

// The band word the call box takes that moves the log to another band.
bool otherBand(App& app, plat::fake::OperatorKeys& keys) {
  MainForm& m = app.main();
  const std::string before = m.Band.text();
  for (const char* word : {"20", "40", "15", "80", "10", "144", "432", "50"}) {
    m.CallSign.setFocus();
    keys.type(m, std::string(word) + "\r");
    if (m.Band.text() != before) return true;
  }
  return false;
}

// A station worked again on another band: every box the focus comes to, by
// the call's Enter and by Tab along the line, that holds the program's text
// (from the earlier QSO or the look-up) has that text selected, so that what
// the operator types replaces it.
TEST_F(EntryKeys, EveryBoxTheProgramFilledIsSelectedWhenTheFocusComesToIt) {
  std::vector<std::string> unselected;
  int checked = 0;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (cn == "175") continue;  // no catalogue entry opens a new log of it
    fresh();
    QsoTypist t(*app, *fp, kBoxMeanings);
    if (!t.newLog(cn, kOwnW)) continue;
    if (t.type(kWorkedW, "1234").line.empty()) continue;
    m().RealTime.setValue(1);
    fp->ws.advance(1000);
    if (!otherBand(*app, keys)) continue;
    m().CallSign.setFocus();
    keys.type(m(), std::string(kWorkedW.call) + "\r");
    std::set<const plat::Control*> seen;
    for (int step = 0; step < 8; ++step) {
      plat::Control* at = m().activeControl();
      if (!at || at == &m().CallSign || !seen.insert(at).second) break;
      const bool textBox = at->kind() == plat::Kind::TextBox ||
                           (at->kind() == plat::Kind::ComboBox && at->comboStyle() != plat::ComboStyle::DropDownList);
      if (textBox && at->filledByProgram() && !at->text().empty()) {
        ++checked;
        if (at->selStart() != 0 || at->selLength() != static_cast<int>(at->text().size()))
          unselected.push_back(cn + " " + at->name() + " [" + at->text() + "] " + (step ? "by Tab" : "by Enter"));
      }
      keys.press(m(), plat::key::Tab);
    }
  }
  EXPECT_GT(checked, 100);
  std::string all;
  for (const auto& u : unselected) all += u + "\n";
  EXPECT_TRUE(unselected.empty()) << unselected.size() << " boxes not selected on arrival:\n" << all;
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

// After File > New Contest the log-file list is reached by Tab, as at the start.
TEST_F(EntryKeys, TabReachesTheLogFileListAfterANewContest) {
  shell::startLogger(*app);
  auto& setup = app->form<frmSetup>();
  setup.Combo4.setText("W1AW");
  setup.cmdDone.click();
  MainForm& main = m();
  auto reached = [&] {
    for (int i = 0; i < 40; ++i) {
      keys.press(main, plat::key::Tab);
      if (main.activeControl() == &main.File1) return true;
    }
    return false;
  };
  EXPECT_TRUE(reached());
  main.mNew.click();
  auto* cat = app->formIfLoaded<frmContest>();
  ASSERT_NE(cat, nullptr);
  fp->dialogs.inputAnswers.push_back(std::string("CQ World-Wide DX Contest"));
  cat->Command10.click();
  cat->cmdCont.click();
  ASSERT_EQ(app->st.ContestNumber, "15") << shownBoxes(fp->dialogs);
  EXPECT_TRUE(reached());
}

}  // namespace
}  // namespace tov::testing
