// The number a corrected line's new multiplier mark carries: a value typed
// wrong and corrected in the log editor leaves the mark the save gives the
// QSO typed right, counted from the marks before it (on its band where the
// contest counts per band), whatever the count the wrong value had raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/core/logline.h"
#include "logger/logedit/frmchange.h"
#include "support/editor_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// Every QSO's multiplier mark (columns 65-71).
std::vector<std::string> marksOf(EditorLog& log) {
  const State& st = log.app().st;
  std::vector<std::string> out;
  for (int i = 3; i <= st.LastLogLine; ++i) out.push_back(logline::colTrim(st.LogLines[i], 65, 7));
  return out;
}

// `w` sending `value` as its state, county or location.
WorkedStation sending(const WorkedStation& w, const char* value) {
  WorkedStation out = w;
  for (auto& [m, v] : out.sends)
    if (m == Meaning::State || m == Meaning::County || m == Meaning::Text) v = value;
  return out;
}

// A log typed right and the same log with QSO `corrected` typed with
// `wrong`, corrected in the editor to its right value: the marks of both.
struct Corrected {
  std::vector<std::string> typedRight, corrected;
};
Corrected correct(const std::string& cn, const OwnStation& own, const std::vector<WorkedStation>& log,
                  std::size_t corrected, const char* wrong) {
  std::vector<const WorkedStation*> rightLog, wrongLog;
  const WorkedStation typedWrong = sending(log[corrected], wrong);
  for (std::size_t i = 0; i < log.size(); ++i) {
    rightLog.push_back(&log[i]);
    wrongLog.push_back(i == corrected ? &typedWrong : &log[i]);
  }
  EditorLog typedRight, typed;
  Corrected out;
  if (!typeLog(typedRight, cn, own, rightLog) || !typeLog(typed, cn, own, wrongLog)) return out;
  out.typedRight = marksOf(typedRight);
  frmChange* f = openEditor(typed);
  if (!f || !f->loaded() || !f->visible()) return out;
  f->QChange.setListIndex(static_cast<int>(corrected));
  f->tGrid.setText(log[corrected].value(Meaning::State));
  f->keyPress(f->tGrid, plat::key::Return);
  f->cmdSave_Click();
  f->cmdExit_Click();
  out.corrected = marksOf(typed);
  return out;
}

TEST(EditorMarkNumbers, ACorrectedLinesNewMarkIsNumberedAsTheSaveNumbersItTypedRight) {
  const WorkedStation indiana = sending(WorkedStation{"W9RE", false, kWorkedW.sends}, "IN");
  struct Case {
    const char* what;
    const char* contest;
    std::vector<const WorkedStation*> before;  // the QSOs typed before the corrected one
    const char* wrong;
    const char* right;
  };
  const Case cases[] = {
      // Per band: the wrong value had raised the band's count already.
      {"the band's first multiplier", "17", {}, "OK", "OH"},
      {"after another on the band", "17", {&indiana}, "OK", "OH"},
      {"a repeat corrected to a new one", "17", {&indiana}, "IN", "OH"},
      // Once in the log.
      {"the log's first multiplier", "10", {}, "OK", "OH"},
      {"after another in the log", "10", {&indiana}, "OK", "OH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.what);
    const WorkedStation right = sending(kWorkedW, c.right), wrong = sending(kWorkedW, c.wrong);
    std::vector<const WorkedStation*> rightLog = c.before, wrongLog = c.before;
    rightLog.push_back(&right);
    wrongLog.push_back(&wrong);
    EditorLog typedRight, log;
    ASSERT_TRUE(typeLog(typedRight, c.contest, kOwnW, rightLog));
    ASSERT_TRUE(typeLog(log, c.contest, kOwnW, wrongLog));
    const std::vector<std::string> want = marksOf(typedRight);
    ASSERT_FALSE(want.back().empty());

    frmChange* f = openEditor(log);
    ASSERT_TRUE(f && f->loaded() && f->visible());
    f->QChange.setListIndex(static_cast<int>(c.before.size()));
    f->tGrid.setText(c.right);
    f->keyPress(f->tGrid, plat::key::Return);
    f->cmdSave_Click();
    f->cmdExit_Click();
    EXPECT_EQ(marksOf(log), want);
  }
}

// The New Jersey QSO Party: the editor judges a corrected exchange by the
// save's rule. In New Jersey "DX" counts once and a state like a county;
// outside it only the counties count.
TEST(EditorMarkNumbers, ACorrectedNewJerseyExchangeTakesTheMarkTheSaveGivesIt) {
  const OwnStation inNJ{"K2XYZ", "W", "NJ", "SNJ", "MERC", "FM29ab", "08", "05", "70"};
  const WorkedStation dx1 = sending(kWorkedDX, "DX"), dx2 = sending(WorkedStation{"DL2XYZ", true, kWorkedDX.sends}, "DX");
  const WorkedStation ohio = sending(kWorkedW, "OH"), mercer = sending(WorkedStation{"W2AK", false, kWorkedW.sends}, "MERC");
  struct Case {
    const char* what;
    const OwnStation* own;
    std::vector<WorkedStation> log;
    std::size_t corrected;
    const char* wrong;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"in NJ, a second DX", &inNJ, {dx1, ohio, dx2}, 2, "MA", {"1", "2", ""}},
      {"in NJ, the first DX", &inNJ, {ohio, dx1, dx2}, 1, "MA", {"1", "2", ""}},
      {"outside NJ, DX", &kOwnW, {mercer, dx1}, 1, "BERG", {"1", ""}},
      {"outside NJ, a state", &kOwnW, {mercer, ohio}, 1, "BERG", {"1", ""}},
      {"outside NJ, a county", &kOwnW, {ohio, sending(mercer, "BERG")}, 1, "OH", {"", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Corrected got = correct("95", *c.own, c.log, c.corrected, c.wrong);
    EXPECT_EQ(got.typedRight, c.want);
    EXPECT_EQ(got.corrected, c.want);
  }
}

}  // namespace
}  // namespace tov::testing
