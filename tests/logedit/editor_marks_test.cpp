// The multiplier marks after an edit in the log editor, driven through the
// editor window as an operator does it: a line's multiplier is new when no
// earlier line holds it, a change that leaves the multiplier alone leaves the
// mark, and a mark the change takes from a line passes to the earliest line
// that still holds that multiplier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>

#include "contests/contests_fixture.h"
#include "logedit/logedit_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"
#include "logger/checks/edit_checks.h"
#include "logger/logedit/frmchange.h"
#include "logger/logedit/logedit.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/qso_line.h"

namespace tov::logedit::testing {
namespace {

using tov::testing::qsoLine;

// Opens the editor from the main window, picks QSO `n` (0 the first) and
// types `text` with Enter into the box named `box`.
frmChange& typeInEditor(App& app, MainForm& m, int n, const std::string& box, const std::string& text) {
  m.ChangeLabel_Click();
  auto& f = app.form<frmChange>();
  f.QChange.setListIndex(n);
  plat::Control& b = f.get(box);
  b.setText(text);
  f.keyPress(b, 13);
  return f;
}

struct Row {
  std::string band, call, exchange, mark, mode = "CW", points = "";
};

// A log of `contest` at a station in `state`, the QSO an edit acts on and
// the marks the edit leaves.
struct LineCase {
  const char* what;
  std::string contest, state;
  std::vector<Row> log;
  int qso;
  std::vector<std::string> want;
};

// Opens the editor, picks QSO `n` and deletes it.
frmChange& deleteInEditor(App& app, MainForm& m, int n) {
  m.ChangeLabel_Click();
  auto& f = app.form<frmChange>();
  f.QChange.setListIndex(n);
  f.cmdDel_Click();
  return f;
}

// Opens the editor, picks QSO `n` and adds `q` in front of it, each box
// accepted with Enter.
frmChange& addInEditor(App& app, MainForm& m, int n, const Row& q) {
  m.ChangeLabel_Click();
  auto& f = app.form<frmChange>();
  f.QChange.setListIndex(n);
  f.cmdAdd_Click();
  const std::pair<const char*, std::string> boxes[] = {{"tBand", q.band}, {"tMode", q.mode},  {"tDate", "12/15/26"},
                                                       {"tTime", "1300"}, {"tCall", q.call},  {"tGrid", q.exchange},
                                                       // The own serial, where the contest's lines keep one.
                                                       {"tSent", "1"}};
  for (const auto& [name, v] : boxes) {
    plat::Control& b = f.get(name);
    b.setText(v);
    f.keyPress(b, 13);
  }
  f.cmdAccept_Click();
  return f;
}

class EditorMarksTest : public LogEditTest {
 protected:
  static std::string line(const Row& q) {
    std::string l = qso(q.band, q.mode, "12/15/26", "1200", q.call, "001");
    logline::setCol(l, 58, 7, q.exchange);
    logline::setCol(l, 65, 7, q.mark);
    logline::setCol(l, 73, 3, q.points);
    return text::padRight(l, 80);
  }
  void logOf(const std::string& cn, const std::vector<Row>& qsos) {
    contest(cn);
    std::vector<std::string> lines;
    for (const auto& q : qsos) lines.push_back(line(q));
    setLog(lines);
  }
  // Opens the editor, picks QSO `n` (0 the first) and types `text` with
  // Enter into the box named `box`.
  void edit(int n, const std::string& box, const std::string& text) { typeInEditor(*app, *m, n, box, text); }
  // The marks `act` leaves on a log of `cn` at a station in `state`; the
  // editor is left without saving.
  template <class Act>
  std::vector<std::string> marksAfter(const std::string& cn, const std::string& state, const std::vector<Row>& log,
                                      Act act) {
    app->st.StationSetup[kStationState] = state;
    logOf(cn, log);
    act();
    auto v = marks();
    app->form<frmChange>().mExitNoSave_Click();
    return v;
  }
  // Runs `act` on each case's QSO and compares the marks it leaves.
  template <class Act>
  void expectMarks(const std::vector<LineCase>& cases, Act act) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.contest + " " + c.what);
      EXPECT_EQ(marksAfter(c.contest, c.state, c.log, [&] { act(c); }), c.want);
    }
  }
  std::vector<std::string> marks(int from = 65, int width = 7) const {
    std::vector<std::string> v;
    for (int i = 3; i <= app->st.LastLogLine; ++i) v.push_back(logline::colTrim(app->st.LogLines[i], from, width));
    return v;
  }
  using V = std::vector<std::string>;
};

TEST_F(EditorMarksTest, AnEditByTheCallsPrefixMovesItsMark) {
  struct Case {
    const char* what;
    std::string contest, box, text;
    int qso;
    V want;
  };
  // The first VE3 on 40m, W1 on 20m, then VE3 again on 20m without a mark.
  const std::vector<Row> log = {{"40m", "VE3AAA", "045", "* VE3"},
                                {"20m", "W1AW", "012", "* W1"},
                                {"20m", "VE3AAA", "077", ""}};
  const Case cases[] = {
      // The received serial does not make the prefix: every mark stays.
      {"serial", "14", "tGrid", "046", 0, {"* VE3", "* W1", ""}},
      {"serial", "176", "tGrid", "046", 0, {"* VE3", "* W1", ""}},
      {"serial", "81", "tGrid", "046", 0, {"* VE3", "* W1", ""}},
      // A new prefix on the first line: VE3 passes to the later VE3AAA.
      {"call to K1", "14", "tCall", "K1XYZ", 0, {"* K1", "* W1", "* VE3"}},
      // The first line now holds W1 before the marked W1AW, which gives up
      // its mark; VE3 passes on as well.
      {"call to W1", "14", "tCall", "W1XYZ", 0, {"* W1", "", "* VE3"}},
      // An earlier VE3 holds the prefix: W1 is gone from the log.
      {"call to VE3", "14", "tCall", "VE3BBB", 1, {"* VE3", "", ""}},
      // The unmarked line gets a prefix of its own.
      {"call to OH2", "176", "tCall", "OH2AB", 2, {"* VE3", "* W1", "* OH2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest + " " + c.what);
    logOf(c.contest, log);
    edit(c.qso, c.box, c.text);
    EXPECT_EQ(marks(), c.want);
    app->form<frmChange>().mExitNoSave_Click();
  }
}

TEST_F(EditorMarksTest, AnExchangeEditMovesTheMarkOfItsMultiplier) {
  struct Case {
    const char* what;
    std::string contest, state;
    std::vector<Row> log;
    int qso;
    std::string exchange;
    V want;
  };
  const Case cases[] = {
      // Mode and exchange over the whole log, the marks kept as they are.
      {"first MA edited", "02", "", {{"10m", "K1AA", "MA", "mult"}, {"10m", "K1AB", "CT", "mult"}, {"10m", "K1AC", "MA", ""}},
       0, "NH", {"mult", "mult", "mult"}},
      {"later MA gives up its mark", "02", "", {{"10m", "K1AA", "CT", "mult"}, {"10m", "K1AB", "MA", "mult"}}, 0, "MA",
       {"mult", ""}},
      {"another mode is another multiplier", "02", "",
       {{"10m", "K1AA", "MA", "mult"}, {"10m", "K1AB", "MA", "mult", "PH"}}, 0, "CT", {"mult", "mult"}},
      // Per band: the mark passes to the next line of the same band only.
      {"per band", "48", "",
       {{"20m", "K1AA", "OH", "mult"}, {"40m", "K1AB", "OH", "mult"}, {"20m", "K1AC", "OH", ""}}, 0, "MI",
       {"mult", "mult", "mult"}},
      // The renumbering family keeps the marked lines and numbers them.
      {"numbered marks", "45", "",
       {{"20m", "K1AA", "FN20", "1-50", "CW", "2"}, {"20m", "K1AB", "FN20", "", "CW", "2"},
        {"40m", "K1AC", "FN31", "2-50", "CW", "2"}},
       0, "FN21", {"1-50", "2-50", "3-50"}},
      // An in-state party: the whole log numbered again.
      {"in-state party", "22", "CA", {{"20m", "K1AA", "LA", "1"}, {"20m", "K1AB", "SF", "2"}, {"40m", "K1AC", "LA", ""}},
       0, "SD", {"1", "2", "3"}},
      {"in-state party, later line", "22", "CA", {{"20m", "K1AA", "LA", "1"}, {"20m", "K1AB", "SF", "2"}}, 0, "SF",
       {"1", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest + " " + c.what);
    EXPECT_EQ(marksAfter(c.contest, c.state, c.log, [&] { edit(c.qso, "tGrid", c.exchange); }), c.want);
  }
}

TEST_F(EditorMarksTest, ABandChangeMovesAPerBandMark) {
  struct Case {
    std::string contest;
    std::vector<Row> log;
    V want;
  };
  const Case cases[] = {
      // The first 20m OH moved to 40m: it is now the first OH there, the
      // later 40m OH gives up its mark and the next 20m OH takes one.
      {"48", {{"20m", "K1AA", "OH", "mult"}, {"40m", "K1AB", "OH", "mult"}, {"20m", "K1AC", "OH", ""}},
       {"mult", "", "mult"}},
      // An earlier 40m OH holds it: the moved line loses its mark to the
      // next 20m OH.
      {"48", {{"40m", "K1AB", "OH", "mult"}, {"20m", "K1AA", "OH", "mult"}, {"20m", "K1AC", "OH", ""}},
       {"mult", "", "mult"}},
      // A multiplier that takes no band keeps its mark where it is.
      {"27", {{"20m", "K1AA", "OH", "mult"}, {"40m", "K1AB", "OH", ""}}, {"mult", ""}},
      {"176", {{"20m", "VE3AAA", "045", "* VE3"}, {"40m", "VE3BBB", "077", ""}}, {"* VE3", ""}},
      // Renumbered per band: both bands are re-marked.
      {"08", {{"20m", "K1AA", "OH", "1-20m"}, {"40m", "K1AB", "OH", "1-40m"}, {"20m", "K1AC", "OH", ""}},
       {"1-40m", "", "1-20m"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest);
    logOf(c.contest, c.log);
    const int moved = c.log.front().band == "20m" ? 0 : 1;
    edit(moved, "tBand", "40m");
    EXPECT_EQ(marks(), c.want);
    app->form<frmChange>().mExitNoSave_Click();
  }
}

TEST_F(EditorMarksTest, AModeChangeMovesAPerModeMark) {
  // Each case changes the mode of QSO `qso` to PH.
  const std::vector<LineCase> cases = {
      // Band, mode and exchange: a repeat on CW is a new multiplier on PH.
      {"repeat to a new mode", "48", "", {{"20m", "K1AA", "ORLE", "mult"}, {"20m", "K1AB", "ORLE", ""}}, 1,
       {"mult", "mult"}},
      {"another band", "48", "", {{"20m", "K1AA", "ORLE", "mult", "PH"}, {"40m", "K1AB", "ORLE", ""}}, 1,
       {"mult", "mult"}},
      // An earlier PH ORLE holds the new multiplier: the line gives up its
      // mark, and the CW ORLE mark passes to the next CW ORLE.
      {"held earlier", "48", "",
       {{"20m", "K1AA", "ORLE", "mult", "PH"}, {"20m", "K1AB", "ORLE", "mult"}, {"20m", "K1AC", "ORLE", ""}}, 1,
       {"mult", "", "mult"}},
      // The line is now the first PH ORLE: the later one gives up its mark.
      {"first of the mode", "48", "", {{"20m", "K1AA", "ORLE", "mult"}, {"20m", "K1AB", "ORLE", "mult", "PH"}}, 0,
       {"mult", ""}},
      // Mode and exchange over the whole log.
      {"mode and exchange", "02", "", {{"10m", "K1AA", "MA", "mult"}, {"10m", "K1AB", "MA", ""}}, 1, {"mult", "mult"}},
      {"mode and exchange, passed on", "02", "",
       {{"10m", "K1AA", "MA", "mult"}, {"10m", "K1AB", "MA", ""}, {"10m", "K1AC", "MA", "mult", "PH"}}, 0,
       {"mult", "mult", ""}},
      {"mode and exchange", "23", "", {{"20m", "K1AA", "MA", "mult"}, {"20m", "K1AB", "MA", ""}}, 1, {"mult", "mult"}},
      {"mode and exchange", "218", "", {{"20m", "K1AA", "MA", "mult"}, {"20m", "K1AB", "MA", ""}}, 1, {"mult", "mult"}},
      {"province by band and mode", "31", "", {{"20m", "VE3A", "ON", "mult"}, {"20m", "VE3B", "ON", ""}}, 1,
       {"mult", "mult"}},
      // A county counts once per mode in the whole log.
      {"county per mode", "49", "", {{"20m", "W7AA", "MULT", "1"}, {"40m", "W7AB", "MULT", ""}}, 1, {"1", "2"}},
      {"county per mode", "56", "", {{"20m", "W1AA", "ADD", "1"}, {"40m", "W1AB", "ADD", ""}}, 1, {"1", "2"}},
      // The call's first three count on each band and mode.
      {"call's first three by band and mode", "87", "",
       {{"20m", "K8ZRT", "437", "1-20m"}, {"20m", "K8ZAB", "612", ""}}, 1, {"1-20m", "2-20m"}},
      // In-state parties whose multiplier takes the mode.
      {"in-state party", "73", "AL", {{"20m", "K1AA", "MA", "mult"}, {"20m", "K1AB", "MA", ""}}, 1, {"mult", "mult"}},
      {"in-state party, passed on", "34", "GA", {{"20m", "K1AA", "MA", "mult"}, {"20m", "K1AB", "MA", ""}}, 0,
       {"mult", "mult"}},
      {"in-state party, held earlier", "186", "SC",
       {{"20m", "K1AA", "MA", "mult", "PH"}, {"20m", "K1AB", "MA", "mult"}, {"20m", "K1AC", "MA", ""}}, 1,
       {"mult", "", "mult"}},
      // A multiplier that takes no mode keeps its marks.
      {"no mode", "08", "", {{"20m", "K1AA", "OH", "1-20m"}, {"20m", "K1AB", "OH", ""}}, 1, {"1-20m", ""}},
      {"no mode", "48", "", {{"20m", "K1AA", "ORLE", "mult", "PH"}, {"20m", "K1AB", "ORLE", ""}}, 0, {"mult", ""}},
      {"in-state party without mode", "22", "CA", {{"20m", "K1AA", "LA", "1"}, {"20m", "K1AB", "LA", ""}}, 1,
       {"1", ""}},
      {"prefix", "14", "", {{"20m", "VE3AAA", "045", "* VE3"}, {"20m", "VE3BBB", "077", ""}}, 1, {"* VE3", ""}},
  };
  expectMarks(cases, [&](const LineCase& c) {
    edit(c.qso, "tMode", "PH");
    EXPECT_EQ(logline::colTrim(app->st.LogLines[3 + c.qso], 7, 3), "PH");
  });
}

TEST_F(EditorMarksTest, ADeletedQsosMarkPassesToTheNextLineHoldingItsMultiplier) {
  const std::vector<LineCase> cases = {
      {"prefix", "14", "", {{"40m", "VE3AAA", "045", "* VE3"}, {"20m", "W1AW", "012", "* W1"}, {"20m", "VE3AAA", "077", ""}},
       0, {"* W1", "* VE3"}},
      {"prefix held by no other line", "14", "", {{"40m", "VE3AAA", "045", "* VE3"}, {"20m", "W1AW", "012", "* W1"}}, 1,
       {"* VE3"}},
      // Per band: the 40m OH keeps its own mark, the later 20m OH takes one;
      // a 40m OH alone does not.
      {"per band", "48", "",
       {{"20m", "K1AA", "OH", "mult"}, {"40m", "K1AB", "OH", "mult"}, {"20m", "K1AC", "OH", ""}}, 0, {"mult", "mult"}},
      {"per band, other band only", "48", "", {{"20m", "K1AA", "OH", "mult"}, {"40m", "K1AB", "OH", ""}}, 0, {""}},
      // Mode and exchange: the phone MA is another multiplier.
      {"mode and exchange", "02", "",
       {{"10m", "K1AA", "MA", "mult"}, {"10m", "K1AB", "MA", "", "PH"}, {"10m", "K1AC", "MA", ""}}, 0, {"", "mult"}},
      {"whole log", "21", "", {{"20m", "K1AA", "OH", "1"}, {"40m", "K1AB", "OH", ""}}, 0, {"1"}},
      // An in-state party: LA passes on, and the log is numbered again.
      {"in-state party", "22", "CA", {{"20m", "K1AA", "LA", "1"}, {"20m", "K1AB", "SF", "2"}, {"40m", "K1AC", "LA", ""}},
       0, {"1", "2"}},
      {"unmarked line", "48", "", {{"20m", "K1AA", "OH", "mult"}, {"20m", "K1AB", "OH", ""}, {"20m", "K1AC", "OH", ""}},
       1, {"mult", ""}},
      // The first three characters of the call make the multiplier, per band.
      {"call's first three", "87", "", {{"20m", "K8ZRT", "437", "1-20m"}, {"20m", "K8ZAB", "612", ""}}, 0, {"1-20m"}},
      {"call's first three, other band", "87", "", {{"20m", "K8ZRT", "437", "1-20m"}, {"40m", "K8ZAB", "437", "1-40m"}},
       0, {"1-40m"}},
      // The exchange counts once in the log: a later line of another
      // exchange keeps its mark, one of the same exchange takes it.
      {"exchange per log", "197", "", {{"20m", "K1AA", "OH", "1"}, {"20m", "K1AB", "MI", "2"}, {"40m", "K1AC", "OH", ""}},
       0, {"2", "1"}},
      {"exchange per log", "207", "", {{"20m", "K1AA", "OH", "1"}, {"20m", "K1AB", "MI", "2"}}, 0, {"2"}},
  };
  expectMarks(cases, [&](const LineCase& c) { deleteInEditor(*app, *m, c.qso); });
}

// The main window's QSO total follows the editor's deletes and adds, and
// goes back with them when the editor is left without saving.
TEST_F(EditorMarksTest, TheQsoTotalFollowsTheEditorsChanges) {
  logOf("05", {{"20m", "K1AA", "OH", "1-20m"}, {"20m", "K1AB", "MI", "2-20m"}, {"20m", "K1AC", "MA", "3-20m"}});
  app->st.QSOCount = 3;
  auto total = [&] { return std::make_pair(app->st.QSOCount, m->Label15.caption()); };
  deleteInEditor(*app, *m, 0);
  EXPECT_EQ(total(), std::make_pair(2, std::string("2")));
  app->form<frmChange>().mExitNoSave_Click();
  EXPECT_EQ(total(), std::make_pair(3, std::string("3")));
  addInEditor(*app, *m, 0, {"20m", "K1AD", "OH", ""});
  EXPECT_EQ(total(), std::make_pair(4, std::string("4")));
  auto& f = app->form<frmChange>();
  f.cmdSave_Click();
  f.cmdExit_Click();
  EXPECT_EQ(total(), std::make_pair(4, std::string("4")));
}

// The DX tag of columns 76-79 stands on the first QSO of its entity on the
// band: a deleted QSO's tag passes to the next QSO of that entity on its band.
TEST_F(EditorMarksTest, ADeletedQsosDxTagPassesToTheNextQsoOfItsEntityOnTheBand) {
  const struct {
    const char* what;
    std::vector<std::string> log;  // band, call, tag
    std::vector<std::string> want;
  } cases[] = {
      {"same band", {"40m K8ZRT W", "40m G4XYZ G", "40m K8XYZ -"}, {"G", "W"}},
      {"another band only", {"40m K8ZRT W", "20m K8XYZ W", "20m K8AAA -"}, {"W", ""}},
      {"another entity", {"40m K8ZRT W", "40m G4XYZ G", "40m G4AAA -"}, {"G", ""}},
  };
  // The entity of a call comes from the prefix table.
  ASSERT_TRUE(files::writeLinesAtomic(dir / "dxcc_pre.dat", {"K.W[USA]<NA>08   W", "G.M[England]<EU>27   G"}));
  app->mod<lookup::Lookup>().refreshFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    contest("15");
    std::vector<std::string> lines;
    for (const std::string& q : c.log) {
      const auto a = q.find(' '), b = q.rfind(' ');
      const std::string tag = q.substr(b + 1);
      lines.push_back(text::padRight(
          qsoLine(q.substr(0, a), "CW", q.substr(a + 1, b - a - 1), {{58, "05"}, {76, tag == "-" ? "" : tag}}), 80));
    }
    setLog(lines);
    deleteInEditor(*app, *m, 0);
    EXPECT_EQ(marks(76, 4), c.want);
    app->form<frmChange>().mExitNoSave_Click();
  }
}

TEST_F(EditorMarksTest, AnAddedQsoCarriesAMarkOnlyAsTheFirstToHoldItsMultiplier) {
  struct Case {
    const char* what;
    std::string contest, state;
    std::vector<Row> log;
    int before;
    Row added;
    V want;
  };
  const std::vector<Row> wpx = {{"40m", "VE3AAA", "045", "* VE3"}, {"20m", "W1AW", "012", "* W1"}};
  const Case cases[] = {
      // The mark of the QSO it was copied from is not the new line's.
      {"new prefix", "14", "", wpx, 1, {"20m", "K1ABC", "050", ""}, {"* VE3", "* K1", "* W1"}},
      {"prefix held later", "14", "", wpx, 1, {"20m", "W1XYZ", "050", ""}, {"* VE3", "* W1", ""}},
      {"prefix held earlier", "14", "", wpx, 1, {"20m", "VE3XYZ", "050", ""}, {"* VE3", "", "* W1"}},
      {"mode and exchange", "02", "", {{"10m", "K1AA", "MA", "mult"}}, 0, {"10m", "K1XY", "MA", ""}, {"mult", ""}},
      {"mode and exchange, new", "02", "", {{"10m", "K1AA", "MA", "mult"}}, 0, {"10m", "K1XY", "CT", ""}, {"mult", "mult"}},
      {"per band, same band", "48", "", {{"20m", "K1AA", "OH", "mult"}}, 0, {"20m", "K1XY", "OH", ""}, {"mult", ""}},
      {"per band, other band", "48", "", {{"20m", "K1AA", "OH", "mult"}}, 0, {"40m", "K1XY", "OH", ""}, {"mult", "mult"}},
      // Renumbered over the whole log after an edit: the added line takes
      // the mark itself and the rest of the log stays.
      {"whole log", "21", "", {{"20m", "K1AA", "OH", "1"}, {"20m", "K1AB", "MI", "2"}}, 0, {"40m", "K1XY", "OH", ""},
       {"1", "", "2"}},
      {"in-state party", "22", "CA", {{"20m", "K1AA", "LA", "1"}}, 0, {"20m", "K1XY", "LA", ""}, {"1", ""}},
      // In front of a QSO the save did not count, the added one is not
      // counted either.
      {"uncounted", "48", "", {{"20m", "K1AA", "OH", ""}}, 0, {"20m", "K1XY", "OH", ""}, {"", ""}},
      // The exchange counts once in the log: the other lines keep theirs.
      {"exchange per log", "197", "", {{"20m", "K1AA", "OH", "1"}, {"20m", "K1AB", "MI", "2"}}, 0,
       {"20m", "K1XY", "MI", ""}, {"2", "1", ""}},
      {"exchange per log, new", "207", "", {{"20m", "K1AA", "OH", "1"}, {"20m", "K1AB", "MI", "2"}}, 0,
       {"40m", "K1XY", "NY", ""}, {"1", "1", "2"}},
      // The multiplier box edits nothing here, yet takes an added QSO's.
      {"inert multiplier box", "86", "", {{"20m", "K1AA", "437", "1-20m"}}, 0, {"20m", "K1XY", "437", ""},
       {"1-20m", ""}},
      // The listener log's own band text.
      {"listener band", "85", "", {{"24MHz", "K1AA", "OH", ""}}, 0, {"24MHz", "K1XY", "OH", ""}, {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest + " " + c.what);
    app->st.BandMults.fill(0);
    const auto got = marksAfter(c.contest, c.state, c.log, [&] {
      addInEditor(*app, *m, c.before, c.added);
      EXPECT_EQ(logline::call(app->st.LogLines[3 + c.before]), c.added.call);
    });
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(EditorMarksTest, ADxExchangePassesTheMarkOn) {
  struct Case {
    std::string contest, state, exchange, mark;
    V want;
  };
  // The first of three QSOs with the exchange becomes a DX station: its
  // mark passes to the phone QSO where the mode does not count, else to
  // the CW QSO on 40m. Where the save counts "DX" as a multiplier of its
  // own (94, and 95 in New Jersey, where no renumbering follows: the mark
  // passed on keeps its text), the DX QSO is the first of it; outside New
  // Jersey only the counties count; the California QSO Party counts no "DX"
  // on either side.
  const Case cases[] = {
      {"94", "", "MA", "mult", {"mult", "", "mult"}},  {"113", "", "MA", "mult", {"", "", "mult"}},
      {"95", "NJ", "MA", "1", {"1", "1", ""}},         {"95", "MA", "MERC", "1", {"", "1", ""}},
      {"116", "", "MA", "1", {"", "1", ""}},
      {"158", "", "MA", "1", {"", "1", ""}},       {"22", "", "MA", "1", {"", "1", ""}},
      {"22", "CA", "LA", "1", {"", "1", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest + " " + c.state);
    const std::vector<Row> log = {
        {"20m", "K1AA", c.exchange, c.mark}, {"20m", "K1AB", c.exchange, "", "PH"}, {"40m", "K1AC", c.exchange, ""}};
    EXPECT_EQ(marksAfter(c.contest, c.state, log,
                         [&] {
                           edit(0, "tGrid", "DX");
                           EXPECT_EQ(logline::colTrim(app->st.LogLines[3], 58, 7), "DX");
                         }),
              c.want);
  }
}

// A WPX log opened from the folder, corrected in the editor and left with
// "Done", as an operator does it: the score the main window shows.
class EditorScoreTest : public tov::testing::ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    app->mod<Bands>().InitBandList();
  }
  // A WPX line of 4 points: the received serial at 58, the prefix mark at 65.
  static std::string wpx(const std::string& band, const std::string& call, const std::string& rcvd,
                         const std::string& mark) {
    return qsoLine(band, "CW", call, {{40, "599"}, {58, rcvd}, {65, mark}, {73, "4"}}, "06/27/26");
  }
  void openLog(const std::vector<std::string>& qsos, const std::string& cn = "14") {
    std::ofstream out(dir / "wpx.log", std::ios::binary);
    out << "2026 Contest " << cn << "\r\n06/27/26       W1AW            " << cn << "\r\n";
    for (const auto& q : qsos) out << q << "\r\n";
    out.close();
    app->st.LogFileName = "wpx.log";
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
  }
  // 20 QSOs of 4 points: VE3AAA first on 40m, 18 other prefixes, then
  // VE3AAA again on 20m without a mark; 19 multipliers, 1,520 points.
  void openWpx() {
    std::vector<std::string> qsos = {wpx("40m", "VE3AAA", "045", "* VE3")};
    for (int k = 0; k < 18; ++k) {
      const std::string p = std::string(1, static_cast<char>('A' + k)) + "A" + std::to_string(k % 9 + 1);
      qsos.push_back(wpx("20m", p + "XY", "0" + std::to_string(10 + k), "* " + p));
    }
    qsos.push_back(wpx("20m", "VE3AAA", "077", ""));
    openLog(qsos);
  }
  // Saves and leaves the editor with "Done"; the main window's next clock
  // tick redraws the log and works the totals out again.
  void saveAndLeave(frmChange& f) {
    f.cmdSave_Click();
    f.cmdExit_Click();
    m->Timer1.setEnabled(true);
    fp.ws.advance(1000);
  }
  // Picks QSO `n` in the editor, types `text` with Enter into `box`, saves
  // and leaves.
  void correct(int n, const std::string& box, const std::string& text) {
    saveAndLeave(typeInEditor(*app, *m, n, box, text));
  }
};

TEST_F(EditorScoreTest, ASerialCorrectionKeepsTheWpxScore) {
  openWpx();
  ASSERT_EQ(m->lblScore.caption(), "1,520");

  correct(0, "tGrid", "046");
  EXPECT_EQ(logline::col(app->st.LogLines[3], 58, 3), "046");
  EXPECT_EQ(m->lblScore.caption(), "1,520");
  EXPECT_EQ(logline::col(files::readLines(dir / "wpx.log")[2], 65, 7), "* VE3  ");

  // The first VE3AAA was VE4XYZ: a new prefix, and VE3 passes to the
  // later VE3AAA, so 20 multipliers.
  correct(0, "tCall", "VE4XYZ");
  EXPECT_EQ(logline::colTrim(app->st.LogLines[3], 65, 7), "* VE4");
  EXPECT_EQ(logline::colTrim(app->st.LogLines[22], 65, 7), "* VE3");
  EXPECT_EQ(m->lblScore.caption(), "1,600");
}

TEST_F(EditorScoreTest, ADeleteOrAnAddKeepsTheWpxMultipliers) {
  // The first VE3AAA deleted: 19 QSOs, VE3 still worked, 19 multipliers.
  openWpx();
  ASSERT_EQ(m->lblScore.caption(), "1,520");
  saveAndLeave(deleteInEditor(*app, *m, 0));
  EXPECT_EQ(logline::colTrim(app->st.LogLines[21], 65, 7), "* VE3");
  EXPECT_EQ(m->lblScore.caption(), "1,444");

  // A VE3 QSO of 4 points added in front of the first: 21 QSOs, still 19
  // multipliers. It is now the first VE3 and takes the mark from VE3AAA.
  openWpx();
  auto& f = addInEditor(*app, *m, 0, {"40m", "VE3XYZ", "050", ""});
  logline::setCol(app->st.LogLines[3], 73, 1, "4");
  saveAndLeave(f);
  EXPECT_EQ(logline::colTrim(app->st.LogLines[3], 65, 7), "* VE3");
  EXPECT_EQ(logline::colTrim(app->st.LogLines[4], 65, 7), "");
  EXPECT_EQ(m->lblScore.caption(), "1,596");
}

// A log of contest `cn` opened from the folder, the mode of one QSO
// corrected in the editor: the score is the one the same lines give when
// the log is opened again.
TEST_F(EditorScoreTest, AModeCorrectionScoresAsTheLogReopened) {
  struct Case {
    std::string contest, band;
    std::vector<std::pair<std::string, std::string>> qsos;  // mode and exchange; 2 points each
    std::vector<std::string> marks;
    std::string before, after;
  };
  const Case cases[] = {
      // The 4th QSO, ORLE on 20m CW, repeats the first; on PH it is new.
      {"48", "20m", {{"CW", "ORLE"}, {"CW", "JEFF"}, {"CW", "ORLE"}, {"CW", "ORLE"}, {"PH", "JEFF"}},
       {"mult", "mult", "mult", "", "mult"}, "40", "50"},
      {"02", "10m", {{"CW", "MA"}, {"CW", "CT"}, {"CW", "NH"}, {"CW", "MA"}, {"CW", "CT"}},
       {"mult", "mult", "mult", "", ""}, "30", "40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest);
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < c.qsos.size(); ++k) {
      // 48's third QSO is on 40m, so that the 4th repeats the first.
      const std::string band = c.contest == "48" && k == 2 ? "40m" : c.band;
      lines.push_back(qsoLine(band, c.qsos[k].first, "K" + std::to_string(k) + "AA",
                              {{40, "599"}, {58, c.qsos[k].second}, {65, c.marks[k]}, {73, "2"}}, "06/27/26"));
    }
    openLog(lines, c.contest);
    ASSERT_EQ(m->lblScore.caption(), c.before);
    correct(3, "tMode", "PH");
    EXPECT_EQ(logline::colTrim(app->st.LogLines[6], 65, 7), "mult");
    EXPECT_EQ(m->lblScore.caption(), c.after);
    // The saved file opened again.
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
    EXPECT_EQ(logline::colTrim(app->st.LogLines[6], 7, 3), "PH");
    EXPECT_EQ(m->lblScore.caption(), c.after);
  }
}

}  // namespace
}  // namespace tov::logedit::testing
