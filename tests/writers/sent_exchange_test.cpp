// The sent exchange of the ARRL International DX Contest on its Cabrillo QSO
// lines: a QSO typed and saved on the entry line laid out by the contest's
// set-up, then the file written, as the operator does it. Each QSO's log line
// keeps the sent exchange the entry line showed at its save, the own state or
// province of a W or VE station and a DX station's power, and the file sends
// it from there: reopening the log or retyping the power changes no QSO
// already logged.
#include <gtest/gtest.h>

#include <algorithm>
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
  void saveQso(const Station& s, const char* worked = nullptr) {
    if (*s.power) m->TXExch.setText(s.power);
    m->Band.setText("20m");
    m->Mode.setText("CW");
    m->QDate.setText("06/15/26");
    m->UTCTime.setText("1234");
    m->CallSign.setFocus();
    m->CallSign.setText(worked ? worked : s.worked);
    int enter = plat::key::Return;
    m->CallSign_KeyPress(enter);
    m->RXSer.setText("599");
    if (m->Exchange.text().empty()) m->Exchange.setText(s.exchange);
    if (*s.dxSer) m->DXser.setText(s.dxSer);
    // A new log's first QSO line is line 3, after the two header lines.
    const int next = std::max(app->st.LastLogLine, 2) + 1;
    m->cmdSave_Click();
    ASSERT_EQ(app->st.LastLogLine, next) << m->LastQ.caption();
  }
  void reopen() {
    const int before = app->st.LastLogLine;
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
    ASSERT_EQ(app->st.LastLogLine, before);
  }
  // The log line's sent columns: the report at 40-44, the sent exchange at 45-51.
  static std::string sentColumns(const std::string& exchange) {
    return "599  " + exchange + std::string(7 - exchange.size(), ' ');
  }
  static std::string qso(const Station& s, const char* worked, const char* sent) {
    return at({{1, "QSO: 14000 CW 2026-06-15 1234 "},
               {31, s.call},
               {45, "599"},
               {49, sent},
               {56, worked},
               {70, "599"},
               {74, s.received}});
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
    EXPECT_EQ(app->st.LogLines[3].substr(39, 12), sentColumns(s.sentExchange)) << s.call;
    const std::vector<std::string> want{qso(s, s.worked, s.sentExchange)};
    EXPECT_EQ(written(s), want) << s.call << " " << s.sentExchange;
    // Reopened, the set-up fills the box again (a DX station's "KW"); the
    // file still sends what each QSO sent.
    reopen();
    EXPECT_EQ(written(s), want) << s.call << " reopened";
  }
}

TEST_F(ArrlDxSentExchange, ARestartOrARetypedPowerChangesNoLoggedQso) {
  const Station s{"DL1OPS", "DL", "", "100", "W1ABC", "MA", "", "100", "MA"};
  const char* worked[] = {"W1ABC", "K1ABC", "N1ABC", "W2ABC"};
  freshLogger();
  m = &app->main();
  setUp(s);
  for (const char* w : worked) saveQso(s, w);
  reopen();
  EXPECT_EQ(m->TXExch.text(), "KW");
  std::vector<std::string> want;
  for (const char* w : worked) want.push_back(qso(s, w, "100"));
  EXPECT_EQ(written(s), want);

  Station retyped = s;
  retyped.power = "1500";
  saveQso(retyped, "K2ABC");
  want.push_back(qso(s, "K2ABC", "1500"));
  EXPECT_EQ(written(s), want);
  for (int i = 3; i <= 6; ++i) EXPECT_EQ(app->st.LogLines[i].substr(39, 12), sentColumns("100")) << i;
  EXPECT_EQ(app->st.LogLines[7].substr(39, 12), sentColumns("1500"));
}

}  // namespace
}  // namespace tov::testing
