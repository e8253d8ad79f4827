// A new log started after another: once the new contest is set up, and
// again once the new log is named, the totals boxes show the new log's
// totals (0 for a log without QSOs), not those of the log before it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "contests/contests_fixture.h"
#include "logger/contests/catalogue.h"
#include "logger/contests/logopen.h"
#include "logger/core/bands.h"
#include "platform/text.h"
#include "support/qso_line.h"

namespace tov::testing {
namespace {

class NewLogTotalsTest : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    app->mod<Bands>().InitBandList();
    // A log of contest 48 with five QSOs of 2 points, four of them new
    // multipliers: 40 points.
    std::ofstream out(dir / "before.log", std::ios::binary);
    out << "2026 Louisiana QSO Party\r\n06/27/26       W1AW            48\r\n";
    const char* parishes[] = {"ORLE", "JEFF", "ORLE", "ORLE", "CADD"};
    const char* marks[] = {"mult", "mult", "mult", "", "mult"};
    for (int k = 0; k < 5; ++k)
      out << qsoLine(k == 2 ? "40m" : "20m", "CW", "K" + std::to_string(k) + "AA",
                     {{40, "599"}, {58, parishes[k]}, {65, marks[k]}, {73, "2"}}, "06/27/26")
          << "\r\n";
    // The bonus values the bonus-driven multiplier boxes show.
    for (const char* file : {"perry.ini", "elecraft.ini", "mt_bonus.ini"}) std::ofstream(dir / file) << "3\r\n";
  }
  void openPrevious() {
    app->st.LogFileName = "before.log";
    app->st.LogPickedFromList = 1;
    app->mod<contests::LogOpen>().files1();
  }
  std::map<std::string, std::string> boxes() const {
    return {{"Label15", m->Label15.caption()}, {"QQSOs", m->QQSOs.caption()},      {"QMults", m->QMults.caption()},
            {"lblTMults", m->lblTMults.caption()}, {"lblScore", m->lblScore.caption()}};
  }
};

TEST_F(NewLogTotalsTest, EveryContestStartsItsNewLogAtZero) {
  // The previous log, opened on 20m: four QSOs and three multipliers there.
  openPrevious();
  const std::map<std::string, std::string> previous = {
      {"Label15", "5"}, {"QQSOs", "4"}, {"QMults", "3"}, {"lblTMults", "4"}, {"lblScore", "40"}};
  ASSERT_EQ(boxes(), previous);
  const auto& entries = contests::catalogue::entries();
  int named = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& entry = entries[i];
    if (contests::catalogue::isSeparator(entry)) continue;
    SCOPED_TRACE(entry);
    openPrevious();
    fp.dialogs.inputAnswers.clear();
    m->Label12_Click();
    auto* w = app->formIfLoaded<frmContest>();
    ASSERT_NE(w, nullptr);
    w->Contest.setListIndex(static_cast<int>(i));
    w->cmdCont.click();
    fp.dialogs.inputAnswers.clear();
    const std::string cn = app->st.ContestNumber;
    ASSERT_NE(text::val(cn), 0);
    // The multiplier box of 178 shows the power multiplier its set-up loads
    // from the bonus file; a new log of 72 starts at the power multiplier 1.
    // 235 loads its bonus file only when its bonus window is opened.
    const std::string mults = cn == "178" ? "3" : cn == "72" ? "1" : "0";
    const std::map<std::string, std::string> empty = {
        {"Label15", "0"}, {"QQSOs", "0"}, {"QMults", "0"}, {"lblTMults", mults}, {"lblScore", "0"}};
    EXPECT_EQ(boxes(), empty) << "contest " << cn << ", set up";
    fp.dialogs.inputAnswers.push_back("new" + std::to_string(i));
    m->F_name_Click();
    ASSERT_EQ(app->st.LogFileName, "new" + std::to_string(i) + ".log") << "contest " << cn;
    EXPECT_EQ(boxes(), empty) << "contest " << cn << ", named";
    ++named;
  }
  EXPECT_GT(named, 300);
}

}  // namespace
}  // namespace tov::testing
