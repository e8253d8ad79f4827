// The points box before the next QSO: a reopened log shows what the box
// showed after the log's last save, in every contest of the catalogue, for
// a W and a DX own station. A save leaves the last QSO's points in the box,
// or the contest's own reset of it where its save has one; the reopen takes
// the last QSO's points from its line and runs the same reset. The saved
// lines stay as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "logger/mainform/mainform.h"
#include "support/real_logs.h"
#include "support/setup_answers.h"

namespace tov::testing {
namespace {

std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Where the box still differs, and why; each is left as it is.
struct Kept {
  const char* contests;
  const char* why;
};
const Kept kKept[] = {
    {"09 19", "logs that score nothing: the line keeps no points, and the reopened log's offer is blank where a new log's is 0"},
    {"11", "the line keeps no points; the reopened log's offer is 1 where the box after the save holds 0"},
    {"215 230 239", "the line keeps its points outside the field the log editor reads them from"},
    {"81 104 218",
     "the line keeps points the save works out from the box (218 doubles a DX station's), so the reopened log "
     "keeps the contest's offer rather than start the next QSO's points from them; which the box should show "
     "after a save is left to their rules"},
};

bool kept(const std::string& cn) {
  for (const Kept& k : kKept)
    if ((" " + std::string(k.contests) + " ").find(" " + cn + " ") != std::string::npos) return true;
  return false;
}

TEST(PointsBoxAfterReopen, AReopenedLogShowsThePointsBoxItsLastSaveLeft) {
  std::vector<std::string> differences;
  std::set<std::string> keptSeen;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (cn == "175") continue;  // no catalogue entry opens a new log of it
    for (const OwnStation& own : kOwnStations) {
      InMemoryLogger lg;
      lg.app->st.StationSetup[19] = "OFF";
      lg.fp.dialogs.inputResponder = completeStationAnswers;
      QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
      if (!startLog(t, cn, own)) continue;
      WorkedStation third = kWorkedW;
      third.call = "N8XJ";
      for (const WorkedStation* w : std::vector<const WorkedStation*>{&kWorkedW, &kWorkedDX, &third})
        t.type(*w, "1234");
      if (lg.app->st.LastLogLine < 3) continue;
      const std::string afterSave = lg.app->main().Points.text();
      std::vector<std::string> saved(lg.app->st.LogLines.begin() + 1,
                                     lg.app->st.LogLines.begin() + 1 + lg.app->st.LastLogLine);
      reopenAfterRestart(lg, own);
      const std::string afterReopen = lg.app->main().Points.text();
      const std::vector<std::string> reread(lg.app->st.LogLines.begin() + 1,
                                            lg.app->st.LogLines.begin() + 1 + lg.app->st.LastLogLine);
      EXPECT_EQ(reread, saved) << cn << " " << own.call;
      // The box is compared as the points it shows: a save that pads the
      // points with blanks shows the same points.
      if (trimmed(afterSave) == trimmed(afterReopen)) continue;
      if (kept(cn)) {
        keptSeen.insert(cn);
        continue;
      }
      differences.push_back(cn + " " + own.call + ": [" + afterSave + "] after the save, [" + afterReopen +
                            "] after the reopen; last line [" + saved.back() + "]");
    }
  }
  std::string all;
  for (const auto& d : differences) all += d + "\n";
  EXPECT_TRUE(differences.empty()) << all;
  // A kept difference that no longer shows is taken off the list.
  for (const Kept& k : kKept) {
    bool seen = false;
    for (const std::string& cn : keptSeen)
      seen = seen || (" " + std::string(k.contests) + " ").find(" " + cn + " ") != std::string::npos;
    EXPECT_TRUE(seen) << k.contests << " no longer differs";
  }
}

}  // namespace
}  // namespace tov::testing
