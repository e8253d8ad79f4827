// A QSO the screen shows as saved is on disk, whole: in every contest of the
// catalogue, for a W and a DX own station, each line a save stores stands in
// the log file as it stands in memory; the log editor's save of an unchanged
// log leaves the file as it was, and the reopened log reads the same lines.
// And in the single-band contests a QSO typed after a band word and a mode
// word goes on the contest's one band: the same station again there is a
// dupe, refused with the notice, and no line is shown as saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/editor_logs.h"
#include "support/real_logs.h"
#include "support/setup_answers.h"

namespace tov::testing {
namespace {

std::vector<std::string> fileLines(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

std::vector<std::string> memoryLines(const App& app) {
  return {app.st.LogLines.begin() + 1, app.st.LogLines.begin() + 1 + app.st.LastLogLine};
}

TEST(SavedLinesOnDisk, EverySavedLineIsInTheFileThroughTheEditorAndAReopen) {
  std::vector<std::string> problems;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (cn == "175") continue;  // no catalogue entry opens a new log of it
    for (const OwnStation& own : kOwnStations) {
      EditorLog log;
      if (!typeLog(log, cn, own, {&kWorkedW, &kWorkedDX})) continue;
      const std::string who = cn + " " + own.call;
      const std::filesystem::path path = log.logger->dir / log.app().st.LogFileName;
      int saved = 0;
      for (const TypedQso& q : log.qsos) saved += q.line.empty() ? 0 : 1;
      if (saved == 0) continue;
      std::vector<std::string> disk = fileLines(path);
      if (disk != memoryLines(log.app())) problems.push_back(who + ": the file differs from the saved lines");
      if (frmChange* f = openEditor(log)) {
        saveAndLeave(*log.logger, *f);
        if (fileLines(path) != disk) problems.push_back(who + ": the editor's save of an unchanged log changed the file");
        disk = fileLines(path);
      }
      reopenAfterRestart(*log.logger, own);
      if (memoryLines(*log.logger->app) != disk) problems.push_back(who + ": the reopened log reads other lines");
    }
  }
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

TEST(SavedLinesOnDisk, ASingleBandContestLogsTheStationAgainOnItsOneBandAsADupe) {
  const struct {
    const char* contest;
    const char* band;
  } cases[] = {{"02", "10m"}, {"03", "160m"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest);
    InMemoryLogger lg;
    lg.app->st.StationSetup[19] = "OFF";
    lg.fp.dialogs.inputResponder = completeStationAnswers;
    QsoTypist t(*lg.app, lg.fp, kBoxMeanings);
    ASSERT_TRUE(startLog(t, c.contest, kOwnW));
    MainForm& m = lg.app->main();
    typeCallBoxWord(*lg.app, "20");
    typeCallBoxWord(*lg.app, "CW");
    const TypedQso first = t.type(kWorkedW, "1200");
    ASSERT_FALSE(first.line.empty()) << first.shown;
    EXPECT_EQ(first.line.substr(0, 6), std::string(c.band) + std::string(6 - std::string(c.band).size(), ' '));
    typeCallBoxWord(*lg.app, "40");
    typeCallBoxWord(*lg.app, "CW");
    EXPECT_EQ(m.Band.text(), c.band);
    const TypedQso again = t.type(kWorkedW, "1201");
    EXPECT_TRUE(again.line.empty());
    EXPECT_NE(again.shown.find("Dupe - " + std::string(c.band)), std::string::npos) << again.shown;
    EXPECT_EQ(lg.app->st.LastLogLine, 3);
    EXPECT_EQ(m.LastQ.caption().substr(0, 60), first.line.substr(0, 60));
  }
}

}  // namespace
}  // namespace tov::testing
