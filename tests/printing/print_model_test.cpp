// The print model: item lists and the character lines they give on the
// recording printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/printing/print_model.h"
#include "platform/fake/fake.h"

namespace tov::printing {
namespace {

using Pages = std::vector<std::vector<std::string>>;

// `n` must not be negative: the cast would turn -1 into a huge length, and the string constructor
// would throw.
std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(PrintModel, ItemListsGiveTheirCharacterLines) {
  struct Case {
    const char* what;
    std::vector<std::vector<Item>> lists;  // each printed as a closed line
    std::vector<std::string> lines;
  };
  // Columns count from 1, so Tab(5) on an empty line leaves four blanks and "X" lands in column 5.
  // After "ABCD" the position is already 5 and the tab adds nothing; after "ABCDEF" it is 7, so
  // the tab has to go down a line to reach column 5.
  const std::vector<Case> cases = {
      {"texts follow one another", {{"AB", "CD"}}, {"ABCD"}},
      {"tab to a column", {{Tab(5), "X"}}, {sp(4) + "X"}},
      {"tab at the position stays", {{"ABCD", Tab(5), "X"}}, {"ABCDX"}},
      {"tab past the position goes to the next line", {{"ABCDEF", Tab(5), "X"}}, {"ABCDEF", sp(4) + "X"}},
      {"empty text at a tab keeps the position", {{"ABC", Tab(4), "", Tab(4), "S"}}, {"ABCS"}},
      {"a number has its sign place and a blank after", {{"P", 1, "of", 2}}, {"P 1 of 2"}},
      {"a negative number has no sign place", {{"[", -3, "]"}}, {"[-3 ]"}},
      {"a fraction below one without its zero", {{0.85}, {-0.5}, {2.5}}, {" .85", "-.5", " 2.5"}},
      {"single precision to 7 digits", {{1.0f / 3.0f}, {123.456f}}, {" .3333333", " 123.456"}},
      {"an empty list is an empty line", {{"A"}, {}, {"B"}}, {"A", "", "B"}},
  };
  for (const Case& c : cases) {
    plat::fake::FakePrinter pr;
    PrintModel pm(pr);
    for (const auto& l : c.lists) pm.print(l);
    pm.endDoc();
    ASSERT_EQ(pr.documents.size(), 1u) << c.what;
    // `Pages{c.lines}` is a list of one page, so a stray page break fails the case just as a wrong
    // line does.
    EXPECT_EQ(pr.documents[0], Pages{c.lines}) << c.what;
  }
}

TEST(PrintModel, TrailingSemicolonLeavesTheLineOpen) {
  plat::fake::FakePrinter pr;
  PrintModel pm(pr);
  pm.print({"Band", Tab(7)}, PrintModel::Open);
  EXPECT_EQ(pm.column(), 7);
  EXPECT_EQ(pm.line(), 1);
  pm.print({"Mode"});
  pm.print({"Open"}, PrintModel::Open);
  pm.print({});  // ends the open line
  pm.endDoc();
  EXPECT_EQ(pr.documents.at(0), (Pages{{"Band  Mode", "Open"}}));
}

TEST(PrintModel, FullPageStartsANewPageOfTheSameDocument) {
  plat::fake::FakePrinter pr;
  PrintModel pm(pr);
  const int per = pr.linesPerPage();
  ASSERT_GE(per, 62);
  // Two lines more than a page holds. The numbers start at 0, so page 1 ends with per - 1 and page
  // 2 holds per and per + 1.
  for (int i = 0; i < per + 2; ++i) pm.print({std::to_string(i)});
  pm.endDoc();
  ASSERT_EQ(pr.documents.size(), 1u);
  ASSERT_EQ(pr.documents[0].size(), 2u);
  EXPECT_EQ(pr.documents[0][0].size(), static_cast<size_t>(per));
  EXPECT_EQ(pr.documents[0][1], (std::vector<std::string>{std::to_string(per), std::to_string(per + 1)}));
}

TEST(PrintModel, EndOfDocumentWithNothingPrintedGivesNoSheet) {
  plat::fake::FakePrinter pr;
  PrintModel pm(pr);
  pm.print({"one"});
  pm.newPage();
  pm.endDoc();
  pm.endDoc();
  pm.newPage();
  pm.endDoc();
  ASSERT_EQ(pr.documents.size(), 1u);
  EXPECT_EQ(pr.documents[0], (Pages{{"one"}}));  // the trailing empty page gives no sheet
}

TEST(PrintModel, TenPointPageHoldsMoreColumns) {
  plat::fake::FakePrinter pr;
  PrintModel pm(pr);
  pm.setFontSize(10);
  EXPECT_EQ(pr.columnsPerLine(), 96);
  pm.setFontSize(12);
  EXPECT_EQ(pr.columnsPerLine(), 80);
  // Size 12 is in force again here, so 90 characters meet a line of 80 columns: the last ten are
  // dropped and not wrapped to a second line.
  pm.print({std::string(90, 'x')});
  pm.endDoc();
  EXPECT_EQ(pr.documents.at(0).at(0).at(0).size(), 80u);  // cut at the last column
}

}  // namespace
}  // namespace tov::printing
