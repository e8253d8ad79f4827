// A typed Exchange that the contest's own look-up follows stays typed: in
// ANARTS the Exchange is the CQ zone and its Enter looks the entity up; in
// Volta the Exchange is the serial and the zone box's Enter looks it up.
// The operator types over the look-up's zone, presses Enter in each box and
// saves: the QSO is saved with what was typed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "logger/contests/driver.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "support/shown_boxes.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

struct Case {
  const char* contest;
  const char* exchange;  // typed in the Exchange box, then Enter
  const char* zoneBox;   // typed in the DX box, then Enter; none when null
  const char* name;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.contest << " " << c.name; }

class TypedExchangeKept : public ::testing::TestWithParam<Case> {};

TEST_P(TypedExchangeKept, TheQsoIsSavedAsTyped) {
  const Case& c = GetParam();
  InMemoryLogger logger;
  App& app = *logger.app;
  MainForm& m = app.main();
  plat::fake::OperatorKeys keys{logger.fp.ws};
  setOwnStation(app, kOwnW);
  app.st.StationSetup[19] = "OFF";
  app.st.ContestName = contestKey(c.contest);
  app.mod<contests::Driver>().ContNum(2026);
  ASSERT_EQ(app.st.ContestNumber, c.contest) << shownBoxes(logger.fp.dialogs);
  app.st.LogFileName = "typed.log";
  app.st.Bu1FileName = "typed.bu1";
  app.st.BakFileName = "typed.bak";
  m.mMan.setChecked(true);
  m.RealTime.setValue(1);
  logger.fp.ws.advance(1000);

  m.QDate.setText("12/05/26");
  m.UTCTime.setText("1310");
  m.Band.setText("20m");
  m.CallSign.setFocus();
  keys.type(m, "K1ABC\r");
  m.Exchange.setFocus();
  m.Exchange.setText("");
  keys.type(m, std::string(c.exchange) + "\r");
  if (c.zoneBox) {
    m.DXser.setFocus();
    m.DXser.setText("");
    keys.type(m, std::string(c.zoneBox) + "\r");
  }
  EXPECT_EQ(m.Exchange.text(), c.exchange);
  m.cmdSave_Click();
  ASSERT_EQ(app.st.qsosInLog(), 1) << m.LastQ.caption() << shownBoxes(logger.fp.dialogs);
  const std::string& line = app.st.LogLines[static_cast<std::size_t>(app.st.LastLogLine)];
  EXPECT_EQ(logline::call(line), "K1ABC");
  EXPECT_NE(line.find(std::string(" ") + c.exchange + " "), std::string::npos) << line;
  if (c.zoneBox) {
    EXPECT_NE(line.find(std::string(" ") + c.zoneBox + " "), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Contests, TypedExchangeKept,
                         ::testing::Values(Case{"210", "04", nullptr, "AnartsZone"},
                                           Case{"211", "12", "04", "VoltaSerialThenZone"}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tov::testing
