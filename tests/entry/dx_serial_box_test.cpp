// The contests where a W/VE station sends its state or province and a DX
// station a number in its place (the ARRL 10-Meter Contest a serial, the
// ARRL DX Contest its power),
// typed by keys as a W station: a DX station's QSO is refused while the
// number is missing (the look-up's or the recall's country in the exchange
// is none): the beep, "Not all fields have data entered !!", nothing saved
// and the focus in the box that waits for it, where the number typed and
// Enter, Enter save the QSO whole. A W/VE or Mexican station's QSO saves
// with the DX box empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logger/contests/driver.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/fake/operator_keys.h"
#include "platform/text.h"
#include "support/shown_boxes.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

struct DxSerialBox : ::testing::Test {
  std::unique_ptr<InMemoryLogger> logger;
  std::unique_ptr<plat::fake::OperatorKeys> keys;

  App& app() { return *logger->app; }
  MainForm& m() { return app().main(); }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (int i = 3; i <= app().st.LastLogLine; ++i) out.push_back(app().st.LogLines[static_cast<std::size_t>(i)]);
    return out;
  }
  // A fresh logger with a new log of `cn` for `own`, named before its first
  // QSO, the focus in the call box.
  void start(const std::string& cn, const OwnStation& own) {
    keys.reset();
    logger = std::make_unique<InMemoryLogger>();
    keys = std::make_unique<plat::fake::OperatorKeys>(logger->fp.ws);
    setOwnStation(app(), own);
    app().st.StationSetup[19] = "OFF";
    app().st.ContestName = contestKey(cn);
    app().mod<contests::Driver>().ContNum(2026);
    ASSERT_EQ(app().st.ContestNumber, cn) << shownBoxes(logger->fp.dialogs);
    app().st.LogFileName = "dx.log";
    app().st.Bu1FileName = "dx.bu1";
    app().st.BakFileName = "dx.bak";
    m().mMan.setChecked(true);
    m().RealTime.setValue(1);
    logger->fp.ws.advance(1000);
    m().CallSign.setFocus();
  }
};

const OwnStation kOwnK1NEW{"K1NEW", "W", "MA", "EMA", "MIDD", "FN42", "08", "05", "62"};

struct Case {
  const char* contest;
  const char* mode;    // typed in the call box before the QSO
  const char* typed;   // the call, Enter, what the operator types after it
  const char* waits;   // the box refused and focused ("" where the QSO saves at once)
  const char* mend;    // typed there, then Enter and Enter on the save button
  const char* extra;   // the line's columns 76-79: the DX station's number, "" for a W/VE station
  const char* item;    // a received item the saved line holds
};

TEST_F(DxSerialBox, ADxStationsQsoWaitsForItsNumberAndAWveStationsSavesWithoutOne) {
  const Case cases[] = {
      // The 10-Meter contest: the serial into the DX sn box.
      {"02", "PH", "DL1ABC\r\r\r\r", "DXser", "283", "283", "DL"},  // the look-up's country, no serial
      {"02", "PH", "K1ABC\rMA\r\r\r", "", "", "", "MA"},
      {"02", "PH", "VE3ABC\rON\r\r\r", "", "", "", "ON"},
      {"02", "PH", "XE1ABC\rJAL\r\r\r", "", "", "", "JAL"},
      {"02", "CW", "DL1ABC\r\r\r\r", "DXser", "284", "284", "DL"},  // again on CW: the recall's "DL"
      {"02", "CW", "G4ABC\r\r\r\r", "DXser", "12", "12", "G"},
      {"02", "CW", "PA3ABC\r7\r\r\r", "", "", "", "7"},  // the serial over the country
      // The ARRL DX Contest from W: the power into the DX box.
      {"12", "CW", "PA3ABC\r\r\r\r", "DXser", "100", "100", "PA"},
  };
  std::string contest;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contest) + " " + c.typed);
    if (contest != c.contest) {
      contest = c.contest;
      start(contest, std::string(c.contest) == "02" ? kOwnK1NEW : kOwnW);
    }
    // The mode as the operator switches it: its name in the call box.
    keys->type(m(), std::string(c.mode) + "\r");
    const std::size_t before = lines().size();
    const int beeps = logger->fp.dialogs.beeps;
    keys->type(m(), c.typed);
    if (*c.waits) {
      EXPECT_EQ(lines().size(), before);
      EXPECT_EQ(m().LastQ.caption(), "Not all fields have data entered !!");
      EXPECT_EQ(logger->fp.dialogs.beeps, beeps + 1);
      EXPECT_EQ(m().activeControl(), m().find(c.waits));
      keys->type(m(), std::string(c.mend) + "\r\r");
    }
    ASSERT_EQ(lines().size(), before + 1) << shownBoxes(logger->fp.dialogs) << m().LastQ.caption();
    const std::string line = lines().back();
    EXPECT_EQ(text::trim(logline::col(line, 76, 4)), c.extra) << line;
    EXPECT_NE(line.find(c.item), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace tov::testing
