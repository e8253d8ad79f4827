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

// `w` sending `value` as its state or location.
WorkedStation sending(const WorkedStation& w, const char* value) {
  WorkedStation out = w;
  for (auto& [m, v] : out.sends)
    if (m == Meaning::State || m == Meaning::Text) v = value;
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

}  // namespace
}  // namespace tov::testing
