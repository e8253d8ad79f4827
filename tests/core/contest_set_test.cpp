#include "logger/core/contest_set.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "logger/contests/driver.h"
#include "logger/save/qsoline.h"

namespace tov {
namespace {

TEST(ContestSet, ParsesTheTextFormOfContestNumbers) {
  constexpr ContestSet s = "01 09 10 99 100 201 271";
  static_assert(s.has(1) && s.has(271) && s.has(201) && !s.has(2) && !s.has(0));
  EXPECT_EQ(s.text(), "01 09 10 99 100 201 271");
  for (const char* cn : {"01", "09", "10", "99", "100", "201", "271"}) EXPECT_TRUE(s.has(cn)) << cn;
  // Other spellings of a member are not members, as ContestNumber never
  // holds them; nor is anything beyond the last contest.
  for (const char* cn : {"1", "001", "9", " 01", "01 ", "", "0", "00", "272", "1000", "A1", "-1"})
    EXPECT_FALSE(s.has(cn)) << cn;
  EXPECT_FALSE(s.has(272));
  EXPECT_FALSE(s.has(-1));
}

TEST(ContestSet, FromNumbersEmptyAndUnion) {
  constexpr ContestSet a{1, 271};
  constexpr ContestSet b = "01 271";
  static_assert(a == b);
  constexpr ContestSet none;
  static_assert(none.empty() && !a.empty());
  EXPECT_FALSE(none.has("0"));
  constexpr ContestSet zero = "0";
  EXPECT_TRUE(zero.has("0"));
  EXPECT_EQ((a | ContestSet{"05"}).text(), "01 05 271");
  // Extra blanks between words do not matter.
  EXPECT_EQ(ContestSet("  05   06 ").text(), "05 06");
  // A text known only at run time skips words that are no contest numbers.
  EXPECT_EQ(ContestSet::fromText("05 x 5 272 230").text(), "05 230");
}

TEST(ContestSet, AGroupServingSeveralProceduresIsOneObject) {
  // The tail-line contests of the save and of the line builder, and the VHF
  // group of the contest set-up and of the log opening, are each one object.
  EXPECT_EQ(save::kTailLineContests.text(), "201 219 230 245 253 257 259");
  EXPECT_EQ(contests::kVHFContests.text(), "05 07 08 45 69 71 80 84 88 106 135 141 147 148 156 160 162 209");
}

TEST(IsWordOf, MatchesWholeWordsOnly) {
  EXPECT_TRUE(isWordOf("CW", "CW RTY PSK"));
  EXPECT_TRUE(isWordOf("PSK", "CW RTY PSK"));
  EXPECT_FALSE(isWordOf("RT", "CW RTY PSK"));
  EXPECT_FALSE(isWordOf("", "CW RTY"));
}

}  // namespace
}  // namespace tov

#include "logger/checks/newmult_rules.h"
#include "logger/entry/call_rules.h"
#include "logger/entry/mode_rules.h"
#include "logger/exchange/exchange_rules.h"
#include "logger/lookup/placement.h"
#include "logger/save/save_rules.h"
#include "logger/scoring/points.h"

namespace tov {
namespace {

// Every rule row that names one contest, across the placement chain, the
// save's steps and the line widths: what a reader asks as "everything this
// contest does".
std::vector<std::string> rowsNaming(int contest) {
  std::vector<NamedRow> all;
  for (const auto& r : lookup::Placement::rules()) all.push_back({"placement", r.label, r.contests, r.except});
  for (const auto& r : save::saveRuleRows()) all.push_back(r);
  for (const auto& r : save::lineWidthRows()) all.push_back(r);
  for (const auto& r : save::lineRuleRows()) all.push_back(r);
  for (const auto& r : save::saveDecisionRows()) all.push_back(r);
  for (const auto& r : entry::modeRuleRows()) all.push_back(r);
  for (const auto& r : entry::callRules()) all.push_back({"call", r.name, r.contests});
  for (const auto& r : checks::newMultRuleRows()) all.push_back(r);
  for (const auto& r : exchange::exchangeRuleRows()) all.push_back(r);
  for (const auto& r : scoring::pointsRuleRows()) all.push_back(r);
  std::vector<std::string> out;
  for (const NamedRow& r : all)
    if (!r.contests.empty() && !r.except && r.contests.has(contest))
      out.push_back(std::string(r.table) + ": " + r.name);
  return out;
}

TEST(RuleRows, ListsEveryRowNamingAContest) {
  const auto rows = rowsNaming(202);
  auto has = [&](const std::string& s) { return std::find(rows.begin(), rows.end(), s) != rows.end(); };
  EXPECT_TRUE(has("placement: 202")) << ::testing::PrintToString(rows);
  EXPECT_TRUE(has("call: prefix look-up")) << ::testing::PrintToString(rows);
  EXPECT_TRUE(has("save: preparation: DX box as extra column"));
  EXPECT_TRUE(has("save: exchange: Austrian stations hand their exchange over"));
  EXPECT_FALSE(has("save: exchange: swap exchange and DX box"));
  const auto w266 = rowsNaming(266);
  EXPECT_NE(std::find(w266.begin(), w266.end(), "line widths: wide call and exchange"), w266.end());
  // Every row of the save's tables has a name and a contest set or none.
  for (const NamedRow& r : save::saveRuleRows()) EXPECT_NE(std::string(r.name), "");
  for (const auto& r : entry::callRules()) EXPECT_NE(std::string(r.name), "");
  // Everything contest 222 does on the call field names its club station.
  const auto w222 = rowsNaming(222);
  EXPECT_NE(std::find(w222.begin(), w222.end(), "call: club station points and SKCC look-up"), w222.end());
}

TEST(RuleRows, TheLineTheSaveAndTheModeRulesListTheirRows) {
  auto names = [](int contest, const std::string& row) {
    const auto rows = rowsNaming(contest);
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  };
  EXPECT_TRUE(names(142, "line preparation: sent box as sent serial while shown"));
  EXPECT_TRUE(names(85, "line layouts: listener line"));
  EXPECT_TRUE(names(150, "line extra text: DX box after the exchange"));
  EXPECT_TRUE(names(222, "save: decisions: check and mult sheets stay off"));
  EXPECT_TRUE(names(265, "save: before the save: 070 number asked for"));
  EXPECT_TRUE(names(141, "save: after the save: serial by band"));
  EXPECT_TRUE(names(222, "mode: before the reports: 1 point, CW forced"));
  EXPECT_TRUE(names(75, "mode: points by mode: phone 2, CW and digital 3"));
  // A row for every contest but some names none of them.
  EXPECT_FALSE(names(187, "save: after the save: next serial"));
  EXPECT_FALSE(names(83, "line preparation: exchange cut to 6"));
  for (const auto& rows : {save::lineRuleRows(), save::saveDecisionRows(), entry::modeRuleRows()})
    for (const NamedRow& r : rows) EXPECT_NE(std::string(r.name), "") << r.table;
}

}  // namespace
}  // namespace tov
