// The county lists of every contest of the catalogue on the lists as they
// ship, each contest set up from the catalogue as an operator sets it up: a
// list of the contest's own section ("To Work", "Worked" and the
// abbreviations label) either lists its section or says that the list holds
// no such section (or is empty), as it ships. A contest without a host code
// has no section of its own, and its lists stay empty without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logger/lists/lists.h"
#include "logger/mainform/mainform.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

enum class Outcome { Listed, Said, Silent };

const std::vector<BoxRow> kNoBoxes;

class CountyNotesEveryContest : public ::testing::Test {
 protected:
  std::unique_ptr<InMemoryLogger> logger;
  App* app = nullptr;
  plat::fake::FakePlatform* fp = nullptr;

  bool setUp(const std::string& cn) {
    logger.reset();
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    fp = &logger->fp;
    QsoTypist t(*app, *fp, kNoBoxes);
    return t.newLog(cn, kOwnW);
  }
  // What a click on a view shows: entries in the lists, a note, or nothing.
  Outcome click(plat::Control& label) {
    MainForm& m = app->main();
    fp->dialogs.boxes.clear();
    m.Counties.clear();
    m.Log.clear();
    label.click();
    for (const auto& b : fp->dialogs.boxes)
      if (b.text.find("as it ships") != std::string::npos) return Outcome::Said;
    auto entries = [](const std::vector<std::string>& items) {
      return std::any_of(items.begin(), items.end(), [](const std::string& s) { return !s.empty(); });
    };
    return entries(m.Counties.items()) || entries(m.Log.items()) ? Outcome::Listed : Outcome::Silent;
  }
};

TEST_F(CountyNotesEveryContest, AnEmptyCountyListSaysSoWhereTheContestHasASection) {
  std::set<std::string> silent;
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (!setUp(cn)) continue;
    MainForm& m = app->main();
    std::string key;
    app->mod<lists::Lists>().GetPartyState(key);
    if (key.empty()) continue;  // no host code: the contest has no county section of its own
    const std::pair<const char*, plat::Control*> views[] = {
        {"To Work", &m.Count2Work}, {"Worked", &m.CountWorked}, {"abbreviations", &m.PACoun}};
    for (const auto& [view, label] : views) {
      if (!label->visible()) continue;
      if (click(*label) == Outcome::Silent) silent.insert(cn + " " + view);
    }
  }
  // Every contest with a section of its own lists it or says it is missing.
  EXPECT_EQ(silent, std::set<std::string>{});
}

// The California counties to work on a fresh log and after one is worked.
TEST_F(CountyNotesEveryContest, TheCaliforniaCountiesToWorkAndWorked) {
  ASSERT_TRUE(setUp("22"));
  MainForm& m = app->main();
  ASSERT_TRUE(m.Count2Work.visible());
  if (m.StCo.visible()) m.StCo.setText("Counties");
  m.Count2Work.click();
  std::vector<std::string> items = m.Counties.items();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back(), "Tot 58");
  EXPECT_EQ(items.front(), "ALAM");
  EXPECT_TRUE(fp->dialogs.boxes.empty());
  // A QSO with Los Angeles county in the exchange columns.
  auto& st = app->st;
  std::string line(80, ' ');
  line.replace(0, 3, "20m");
  line.replace(57, 4, "LANG");
  st.LastLogLine = std::max(st.LastLogLine, 2);  // QSO lines follow the title and the date line
  st.LogLines[static_cast<std::size_t>(++st.LastLogLine)] = line;
  m.Count2Work.click();
  items = m.Counties.items();
  EXPECT_EQ(items.back(), "Tot 57");
  EXPECT_EQ(std::count(items.begin(), items.end(), "LANG"), 0);
  m.CountWorked.click();
  EXPECT_EQ(m.Counties.items(), (std::vector<std::string>{"LANG", "", "Tot 1"}));
}

// A section that a shipped list does not hold is said once a view, and the
// list stays empty.
TEST_F(CountyNotesEveryContest, AMissingSectionIsSaidOncePerView) {
  ASSERT_TRUE(setUp("18"));  // Delaware: all_coun.dat has no DE section
  MainForm& m = app->main();
  if (m.StCo.visible()) m.StCo.setText("Counties");
  for (int i = 0; i < 2; ++i) {
    fp->dialogs.boxes.clear();
    m.Count2Work.click();
    EXPECT_EQ(fp->dialogs.boxes.size(), i == 0 ? 1u : 0u);
    if (!fp->dialogs.boxes.empty()) {
      EXPECT_EQ(fp->dialogs.boxes[0].text,
                " The list all_coun.dat has no DE section, as it ships.\r\n"
                " Add the sponsor`s list as its DE section in the logging folder to use it.");
    }
    EXPECT_TRUE(m.Counties.items().empty());
  }
  fp->dialogs.boxes.clear();
  m.CountWorked.click();
  EXPECT_EQ(fp->dialogs.boxes.size(), 1u);
}

}  // namespace
}  // namespace tov::testing
