// A station worked again in the other mode: the entry line the operator
// meets after the call's Enter holds the received report of the new QSO's
// own mode (59 on phone, 599 on CW), never the earlier QSO's; the operator
// leaves the report box as the entry line fills it (with "59" ticked the
// call's Enter skips it), so what it holds is what the line and the
// sponsor's file carry.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "logger/entry/entry.h"
#include "platform/text.h"
#include "support/real_logs.h"
#include "support/setup_answers.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// The received boxes of the entry line.
const char* const kReceivedBoxes[] = {"RXSer", "SchClass", "Exchange", "CN230", "DXser", "Grid", "GSquare"};

// What each received box takes, but a report box is left as the entry line
// fills it.
const std::vector<BoxRow> kReportLeftAlone = [] {
  std::vector<BoxRow> rows = kBoxMeanings;
  for (BoxRow& r : rows)
    if (r.meaning == Meaning::Report) r.meaning = Meaning::LookUp;
  return rows;
}();

// Every contest whose entry line takes both a CW and a phone mode, for a
// W and a DL station, one way and the other: a W station worked in the
// first mode, then typed again in the second. A contest that counts the
// station once whatever the mode refuses the second QSO as a dupe, and has
// nothing to show.
TEST(SecondModeReport, TheReportBoxFollowsTheNewQsosMode) {
  std::vector<std::string> wrong;
  std::set<std::string> swept;  // the contests whose entry line showed a received report
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    for (const OwnStation& own : kOwnStations)
      for (const auto& [first, second] : {std::pair{"CW", "PH"}, std::pair{"PH", "CW"}}) {
        InMemoryLogger logger;
        logger.fp.dialogs.inputResponder = completeStationAnswers;
        QsoTypist t(*logger.app, logger.fp, kReportLeftAlone);
        if (!startLog(t, cn, own)) continue;
        App& app = *logger.app;
        MainForm& m = app.main();
        typeCallBoxWord(app, first);
        if (m.Mode.text() != first) continue;
        if (t.type(kWorkedW, "1200").line.empty()) continue;
        typeCallBoxWord(app, second);
        if (m.Mode.text() != second) continue;
        m.QDate.setText("12/05/26");
        m.UTCTime.setText("1201");
        typeCallBoxWord(app, kWorkedW.call);
        if (m.CallSign.text().empty()) continue;  // refused as a dupe
        const std::string earlier = entry::defaultReport(first), now = entry::defaultReport(second);
        for (const char* name : kReceivedBoxes) {
          const plat::Control& box = *m.find(name);
          if (!box.effectivelyVisible()) continue;
          const std::string text = text::trim(box.text());
          if (text == now) swept.insert(cn);
          if (text == earlier)
            wrong.push_back(cn + " " + own.call + " " + first + " then " + second + ": " + name + " holds " + text);
        }
      }
  }
  std::string all;
  for (const std::string& w : wrong) all += w + "\n";
  EXPECT_TRUE(wrong.empty()) << all;
  // The sweep met the contests it is about (102 when it was written),
  // Kentucky among them.
  EXPECT_TRUE(swept.count("127"));
  EXPECT_GE(swept.size(), 90u) << swept.size();
}

}  // namespace
}  // namespace tov::testing
