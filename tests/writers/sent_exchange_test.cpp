// The sent exchange of the ARRL International DX Contest on its Cabrillo QSO
// lines: a QSO typed and saved on the entry line laid out by the contest's
// set-up, then the file written, as the operator does it. The save keeps the
// report in both sent columns of the log line; the line carries the sent
// exchange the entry line shows, the own state or province of a W or VE
// station and a DX station's power, also after the log is reopened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"
#include "support/cabrillo3_checker.h"
#include "support/file_text.h"
#include "writers/writers_fixture.h"

namespace tov::testing {
namespace {

struct Station {
  const char* call;
  const char* prefix;  // StationSetup slot 15
  const char* state;   // slot 10
  const char* power;   // typed into the sent-exchange box; "" keeps the set-up's text
  const char* worked;
  const char* exchange;  // typed when the look-up leaves the box empty
  const char* dxSer;     // the received power of a DX station, "" when the box is hidden
  const char* sentExchange;
  const char* received;  // the line's last received item
};

class ArrlDxSentExchange : public ContestsTest {
 protected:
  void setUp(const Station& s) {
    app->installShippedData();
    app->mod<Bands>().InitBandList();
    auto& st = app->st;
    st.StationSetup[1] = s.call;
    st.StationSetup[10] = s.state;
    st.StationSetup[15] = s.prefix;
    st.StationSetup[12] = "SINGLE-OP";
    st.StationSetup[19] = "OFF";
    st.ContestName = "2026 ARRL International DX Contest";
    driver().ContNum(2026);
    ASSERT_EQ(st.ContestNumber, "12");
    st.DataFolder = dir;
    st.LogFileName = "arrldx.log";
    m->mMan.setChecked(true);
  }
  void saveQso(const Station& s) {
    if (*s.power) m->TXExch.setText(s.power);
    m->Band.setText("20m");
    m->Mode.setText("CW");
    m->QDate.setText("06/15/26");
    m->UTCTime.setText("1234");
    m->CallSign.setFocus();
    m->CallSign.setText(s.worked);
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
    m->RXSer.setText("599");
    if (m->Exchange.text().empty()) m->Exchange.setText(s.exchange);
    if (*s.dxSer) m->DXser.setText(s.dxSer);
    m->cmdSave_Click();
    ASSERT_EQ(app->st.LastLogLine, 3) << m->LastQ.caption();
  }
  // The QSO lines of the Cabrillo file "Write ASCII Log" writes now.
  std::vector<std::string> written(const Station& s) {
    m->wASCII_Click();
    const std::string file = slurp(dir / (std::string(s.call) + ".log"));
    CabrilloException ex;
    ex.versions = {"2.0"};
    EXPECT_EQ(cabrilloProblems(file, ex), std::vector<std::string>{}) << s.call;
    return qsoLinesOf(file);
  }
};

TEST_F(ArrlDxSentExchange, TheLineCarriesTheStateOrThePowerOfTheEntryLine) {
  const Station stations[] = {
      {"W1AW", "W", "PA", "", "DL1ABC", "DL", "100", "PA", "100"},
      {"VE3XYZ", "VE", "ON", "", "DL1ABC", "DL", "KW", "ON", "KW"},
      {"DL1XYZ", "DL", "", "500", "W1ABC", "MA", "", "500", "MA"},
      {"DL1XYZ", "DL", "", "", "W1ABC", "MA", "", "KW", "MA"},
  };
  for (const Station& s : stations) {
    freshLogger();
    m = &app->main();
    setUp(s);
    saveQso(s);
    // The log line keeps the report in its sent-exchange columns.
    EXPECT_EQ(app->st.LogLines[3].substr(39, 12), "599  599    ") << s.call;
    const std::string want = at({{1, "QSO: 14000 CW 2026-06-15 1234 "},
                                 {31, s.call},
                                 {45, "599"},
                                 {49, s.sentExchange},
                                 {56, s.worked},
                                 {70, "599"},
                                 {74, s.received},
                                 {81, "0"}});
    EXPECT_EQ(written(s), std::vector<std::string>{want}) << s.call << " " << s.sentExchange;
    // Reopened, the set-up fills the box again: a W or VE station's state or
    // province, a DX station's set-up text.
    if (*s.power) continue;
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
    ASSERT_EQ(app->st.LastLogLine, 3) << s.call;
    EXPECT_EQ(written(s), std::vector<std::string>{want}) << s.call << " reopened";
  }
}

}  // namespace
}  // namespace tov::testing
