// The marks of the lines after a corrected QSO, where the save decides them
// by more than the line's own exchange: the later QSO of the value the
// correction took away becomes the first to hold it, and in the 7th call
// area party the tenth marked starred exchange moves with the marks before
// it. The corrected log carries the marks of the log typed right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logedit/logedit_fixture.h"
#include "logger/checks/edit_checks.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "logger/sheets/sheets.h"
#include "support/editor_logs.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// Which QSOs carry a mark, the columns the save writes with the mark
// (76-79), and the claimed score of the summary sheet.
struct Marks {
  std::string carried;
  std::vector<std::string> withMark;
  std::string claimed;
  bool operator==(const Marks&) const = default;
};

Marks marksOf(EditorLog& log) {
  App& app = log.app();
  State& st = app.st;
  Marks out;
  auto& ck = app.mod<checks::EditChecks>();
  for (int i = 3; i <= st.LastLogLine; ++i) {
    out.carried += ck.carriesMark(st.LogLines[i]) ? "*" : "-";
    out.withMark.push_back(logline::colTrim(st.LogLines[i], 76, 4));
  }
  app.mod<sheets::Sheets>().wSum_Click(true);
  out.claimed = st.ClaimedScore;
  log.logger->fp.dialogs.boxes.clear();
  return out;
}

std::ostream& operator<<(std::ostream& o, const Marks& m) {
  o << m.carried << " [";
  for (const auto& w : m.withMark) o << w << "|";
  return o << "] claimed " << m.claimed;
}

TEST(EditorLaterMarks, ACorrectedFirstQsoPassesItsWrongValuesMarkToTheLaterQsoHoldingIt) {
  // The W station's value typed as the DX station's, which the DX station
  // sends afterwards: at the save the later QSO holds no multiplier of its
  // own. Corrected, the W station's value is new and the DX station's QSO
  // is the first of its value, with the columns the save writes with it.
  struct Case {
    const char* contest;
    Meaning meaning;
  };
  const Case cases[] = {{"80", Meaning::Grid}, {"203", Meaning::County}};
  for (const Case& c : cases)
    for (const OwnStation& own : kOwnStations) {
      SCOPED_TRACE(std::string(c.contest) + " " + own.call);
      EditorLog right;
      ASSERT_TRUE(typeLog(right, c.contest, own, {&kWorkedW, &kWorkedDX}));
      right.logger->fp.ws.advance(1000);
      const Marks want = marksOf(right);
      ASSERT_EQ(want.carried, "**");

      const std::string dxValue = kWorkedDX.value(c.meaning);
      WorkedStation wrongW = kWorkedW;
      for (auto& [m, v] : wrongW.sends)
        if (m == c.meaning) v = dxValue.c_str();
      EditorLog log;
      ASSERT_TRUE(typeLog(log, c.contest, own, {&wrongW, &kWorkedDX}));
      ASSERT_EQ(marksOf(log).carried, "*-");

      frmChange* f = openEditor(log);
      ASSERT_TRUE(f && f->loaded() && f->visible());
      f->QChange.setListIndex(0);
      plat::Control& box = f->get("tGrid");
      box.setText(kWorkedW.value(c.meaning));
      f->keyPress(box, plat::key::Return);
      f->cmdSave_Click();
      f->cmdExit_Click();
      log.logger->fp.ws.advance(1000);
      EXPECT_EQ(marksOf(log), want);
    }
}

}  // namespace
}  // namespace tov::testing

namespace tov::logedit::testing {
namespace {

// The 7th call area party at a station inside the area: a starred exchange
// is a multiplier of its own until ten of them carry the mark.
class StarredCapTest : public LogEditTest {
 protected:
  static std::string line(int n, const std::string& exchange, bool marked) {
    std::string l = qso("20m", "CW", "12/15/26", "1200", "K7A" + std::string(1, static_cast<char>('A' + n)), "001");
    logline::setCol(l, 58, 10, exchange);
    logline::setCol(l, 68, 6, marked ? std::to_string(n + 1) : "");
    logline::setCol(l, 74, 1, "3");
    return l;
  }
  // A log of `exchanges`, marked where `marks` reads "*".
  void logOf(const std::vector<std::string>& exchanges, const std::string& marks) {
    contest("203");
    app->st.StationSetup[kStationState] = "AZ";
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < exchanges.size(); ++i) lines.push_back(line(static_cast<int>(i), exchanges[i], marks[i] == '*'));
    setLog(lines);
  }
  std::string marks() const {
    std::string v;
    for (int i = 3; i <= app->st.LastLogLine; ++i) v += logline::colTrim(app->st.LogLines[i], 68, 6).empty() ? "-" : "*";
    return v;
  }
  void edit(int n, const std::string& exchange) {
    m->ChangeLabel_Click();
    auto& f = app->form<frmChange>();
    f.QChange.setListIndex(n);
    f.tGrid.setText(exchange);
    f.keyPress(f.tGrid, 13);
  }
};

TEST_F(StarredCapTest, TheTenthMarkedStarredExchangeMovesWithTheMarksBeforeIt) {
  std::vector<std::string> starred;
  for (int i = 0; i < 10; ++i) starred.push_back("*S" + std::to_string(i));
  struct Case {
    const char* what;
    std::vector<std::string> log;
    std::string marks;
    int qso;
    std::string exchange;
    std::string want;
  };
  std::vector<std::string> tenThenOne = starred;
  tenThenOne.push_back("*ZZ");
  std::vector<std::string> countyFirst = {"LAK"};
  countyFirst.insert(countyFirst.end(), starred.begin(), starred.end() - 1);
  countyFirst.push_back("*ZZ");
  countyFirst.push_back("*YY");
  const Case cases[] = {
      // The first starred exchange corrected to a county: nine marked ones
      // stand before the eleventh, which is now a multiplier.
      {"a starred mark given up", tenThenOne, "**********-", 0, "LAK", "***********"},
      // The county corrected to a starred exchange: the tenth marked one is
      // now the eleventh.
      {"a starred mark taken", countyFirst, "***********-", 0, "*XX", "**********--"},
      // The same within the cap: nothing after it moves.
      {"within the cap", {"LAK", "*S1", "*S2"}, "***", 0, "*XX", "***"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logOf(c.log, c.marks);
    edit(c.qso, c.exchange);
    EXPECT_EQ(marks(), c.want);
    app->form<frmChange>().mExitNoSave_Click();
  }
}

// A deleted marked starred exchange makes room under the cap: the eleventh
// starred exchange is now the tenth marked one, as in a log typed without
// the deleted QSO.
TEST_F(StarredCapTest, ADeletedStarredMarkMakesRoomUnderTheCap) {
  std::vector<std::string> log;
  for (int i = 0; i < 10; ++i) log.push_back("*S" + std::to_string(i));
  log.push_back("*ZZ");
  logOf(log, "**********-");
  m->ChangeLabel_Click();
  auto& f = app->form<frmChange>();
  f.QChange.setListIndex(0);
  f.cmdDel_Click();
  EXPECT_EQ(marks(), "**********");
  f.mExitNoSave_Click();
}

}  // namespace
}  // namespace tov::logedit::testing
