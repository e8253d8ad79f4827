// The QRP contests whose received report is typed and whose "Ser/Cat" box
// takes the serial and the category, and ANARTS's zone, typed by keys on a
// new log as the operator types them: the call's Enter leads to each box the
// save requires, the box keeps what the rules' exchange holds, and the line
// saved keeps it.
//
// The rules: the Original QRP Contest (99), "Exchange: RST, serial-no./
// category e.g. 559001/VLP", "The exchange RST is sufficient with stations
// not in contest" (https://www.qsl.net/yt1dz/contests_files/htmlrules/original.html);
// the SP QRP Contest (105), "RST, serial number (starting with 001) and power
// category", "4 points per VLP to QRO or QRP to QRP contact", "3 points per
// QRP to LP or QRP to QRO contact" (the 1994 text,
// http://ftp.core.ring.gr.jp/pub/misc/ham/funet/unix/Linux/cluster/clx/clx_500.tgz:/tmp/tarfile_extract_rjq0jsoo/usr/local/clx/exec/command/show/contest_data/sp-qrp.txt).
#include <gtest/gtest.h>

#include <string>

#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "support/real_logs.h"
#include "support/shown_boxes.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

struct TypedExchange : ::testing::Test {
  InMemoryLogger logger;
  App& app = *logger.app;
  plat::fake::FakePlatform& fp = logger.fp;
  plat::fake::OperatorKeys keys{fp.ws};
  MainForm& m = app.main();

  void start(const std::string& cn) {
    QsoTypist t(app, fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, cn, kOwnW)) << shownBoxes(fp.dialogs);
    m.CallSign.setFocus();
  }
  std::string focus() const { return m.activeControl() ? m.activeControl()->name() : "none"; }
  // Types `keys` and Enter in the box that has the focus.
  void enter(const std::string& s) {
    fp.ws.advance(20000);
    keys.type(m, s + "\r");
  }
  // The QSOs the log holds (its first two lines are the header).
  int saved() const { return app.st.LastLogLine > 2 ? app.st.LastLogLine - 2 : 0; }
  std::string lastLine() const {
    return app.st.LastLogLine > 2 ? app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)] : "";
  }
};

// The received report of 99 is typed: on the first QSO and the next, the
// call's Enter leads to it, and a station outside the contest is logged with
// its report alone. A reopened log leads there the same way.
TEST_F(TypedExchange, OriginalQrpTakesTheReportTypedOnEveryQsoAndAReportAlone) {
  start("99");
  EXPECT_FALSE(m.DefReport.ticked());
  struct Typed {
    const char* call;
    const char* report;
    const char* serCat;
  };
  const Typed qsos[] = {{"K8ZRT", "579", "1/VLP"}, {"G4XYZ", "559", "12/QRP"}, {"DL2XYZ", "449", ""}};
  for (const Typed& q : qsos) {
    SCOPED_TRACE(q.call);
    const int before = saved();
    enter(q.call);
    ASSERT_EQ(focus(), "RXSer");
    EXPECT_EQ(m.RXSer.text(), "");
    enter(q.report);
    ASSERT_EQ(focus(), "Exchange");
    enter(q.serCat);
    if (focus() == "cmdSave") enter("");
    ASSERT_EQ(saved(), before + 1) << m.LastQ.caption() << shownBoxes(fp.dialogs);
    EXPECT_EQ(logline::colTrim(lastLine(), 52, 6), q.report) << lastLine();
    EXPECT_EQ(logline::colTrim(lastLine(), 58, 6), q.serCat) << lastLine();
  }
  reopenAfterRestart(logger, kOwnW);
  App& again = *logger.app;
  MainForm& m2 = again.main();
  EXPECT_FALSE(m2.DefReport.ticked());
  m2.CallSign.setFocus();
  keys.type(m2, "W9RE\r");
  EXPECT_EQ(m2.activeControl() ? m2.activeControl()->name() : "none", "RXSer");
}

// 105's category decides the points: a three-digit serial and a category of
// three letters stay whole in the box and on the line.
TEST_F(TypedExchange, SpQrpKeepsTheSerialAndCategoryWholeAndScoresTheCategory) {
  start("105");
  ASSERT_EQ(m.TXExch.text(), "QRO");
  struct Typed {
    const char* call;
    const char* serCat;
    const char* points;
  };
  const Typed qsos[] = {{"K8ZRT", "001/QRP", "3"}, {"G4XYZ", "123/VLP", "4"}};
  for (const Typed& q : qsos) {
    SCOPED_TRACE(q.call);
    const int before = saved();
    enter(q.call);
    ASSERT_EQ(focus(), "Exchange");
    enter(q.serCat);
    if (focus() == "cmdSave") enter("");
    ASSERT_EQ(saved(), before + 1) << m.LastQ.caption() << shownBoxes(fp.dialogs);
    EXPECT_EQ(logline::colTrim(lastLine(), 76, 7), q.serCat) << lastLine();
    EXPECT_EQ(logline::colTrim(lastLine(), 73, 2), q.points) << lastLine();
  }
}

// Spartan Sprints: with the default report ticked the report box holds it
// and the call's Enter passes over it; unticked, the call's Enter leads to
// the empty box and the report typed is saved.
TEST_F(TypedExchange, SpartanSprintReportFollowsTheDefaultReportTick) {
  start("104");
  ASSERT_TRUE(m.DefReport.ticked());
  EXPECT_EQ(m.RXSer.text(), m.DefReport.caption());
  enter("K8ZRT");
  ASSERT_EQ(focus(), "Exchange");
  enter("OH");
  enter("5");
  if (focus() == "cmdSave") enter("");
  ASSERT_EQ(saved(), 1) << m.LastQ.caption() << shownBoxes(fp.dialogs);
  EXPECT_EQ(logline::colTrim(lastLine(), 52, 6), "599") << lastLine();

  m.DefReport.setValue(0);
  m.CallSign.setFocus();
  enter("W9RE");
  ASSERT_EQ(focus(), "RXSer");
  EXPECT_EQ(m.RXSer.text(), "");
  enter("559");
  enter("IN");
  enter("1");
  if (focus() == "cmdSave") enter("");
  ASSERT_EQ(saved(), 2) << m.LastQ.caption() << shownBoxes(fp.dialogs);
  EXPECT_EQ(logline::colTrim(lastLine(), 52, 6), "559") << lastLine();
}

// ANARTS: the exchange's Enter looks the call up again to score the zone; the
// zone typed stays and the QSO is saved with it.
TEST_F(TypedExchange, AnartsKeepsTheZoneTypedAtItsEnter) {
  start("210");
  for (const char* call : {"K8ZRT", "G4XYZ"}) {
    SCOPED_TRACE(call);
    const int before = saved();
    enter(call);
    ASSERT_EQ(focus(), "Exchange");
    const std::string zone = std::string(call) == "K8ZRT" ? "04" : "14";
    m.Exchange.setSelStart(0);
    m.Exchange.setSelLength(static_cast<int>(m.Exchange.text().size()));
    enter(zone);
    if (focus() == "cmdSave") enter("");
    ASSERT_EQ(saved(), before + 1) << m.LastQ.caption() << shownBoxes(fp.dialogs);
    EXPECT_EQ(logline::colTrim(lastLine(), 58, 6), zone) << lastLine();
  }
}

}  // namespace
}  // namespace tov::testing
