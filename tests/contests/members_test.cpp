// The own member numbers: readers, askers and the UKSMG number.
#include <gtest/gtest.h>

#include "contests/contests_fixture.h"
#include "logger/contests/members.h"
#include "platform/files.h"

namespace tov::testing {
namespace {

using namespace tov::contests;

// The tests queue answers for the input boxes, call a reader or an asker of Members, and check
// where the number ends up. The fixture's dialogs hand out the queued answers and record each
// question with the default it offered; std::nullopt stands for Cancel, an empty string for OK
// with nothing typed. The ARCI number and the AZQP year go to data files that the readers read
// back, while the 10-10, SMIRK and UKSMG numbers go to controls of the main form, the last also to
// an option.
class MembersTest : public ContestsTest {
 protected:
  Members& mem() { return app->mod<Members>(); }
  std::vector<std::string> fileLines(const char* name) { return files::readLines(app->dataFile(name)); }
};

TEST_F(MembersTest, ReaderCreatesTheFileAndGivesTheFirstLine) {
  std::string v = "stale";
  // The file does not exist yet: the reader creates it and overwrites the caller's old value with
  // an empty text. Once the file has content, only its first line counts.
  mem().ReadSKCCNum(v);
  EXPECT_EQ(v, "");
  EXPECT_TRUE(std::filesystem::exists(dir / kSKCCFile));
  files::writeLinesAtomic(dir / kSKCCFile, {"1234", "5678"});
  mem().ReadSKCCNum(v);
  EXPECT_EQ(v, "1234");
}

TEST_F(MembersTest, AskerOffersNoneStoresTheAnswerAndCancelKeepsTheStoredNumber) {
  auto& d = fp.dialogs;
  std::string v;
  d.inputAnswers.push_back(std::string("4321"));
  mem().AskARCINum(v);
  EXPECT_EQ(d.inputDefaults.back(), "none");
  EXPECT_EQ(d.inputs.back().text, "Enter your ARCI member number");
  EXPECT_EQ(d.inputs.back().title, " Enter `none` if non-member");
  EXPECT_EQ(v, "4321");
  EXPECT_EQ(fileLines(kARCIFile), (std::vector<std::string>{"4321"}));

  // Cancel: the file keeps 4321 and the variable what it was called with.
  v = "";
  d.inputAnswers.push_back(std::nullopt);
  mem().AskARCINum(v);
  // An asker that loaded the stored number on Cancel would give "4321" here.
  EXPECT_EQ(v, "");
  EXPECT_EQ(fileLines(kARCIFile), (std::vector<std::string>{"4321"}));

  // An empty answer given with OK is stored as it stands.
  d.inputAnswers.push_back(std::string(""));
  v = "4321";
  mem().AskARCINum(v);
  // Starts as "x" so that the empty result must come from the file.
  std::string back = "x";
  mem().ReadARCINum(back);
  EXPECT_EQ(back, "");

  // The year asker offers what it is given, an empty text included.
  d.inputAnswers.push_back(std::string("1912"));
  v = "";
  mem().AskAZQPYear(v);
  EXPECT_EQ(d.inputDefaults.back(), "");
  EXPECT_EQ(d.inputs.back().title, " Enter year");
  mem().ReadAZQPYear(back);
  EXPECT_EQ(back, "1912");
}

// The 10-10 number is asked only while the label carries none; the answer
// stands in the label as a click on it puts it there.
TEST_F(MembersTest, TenTenNumberIsAskedWhileTheLabelHasNone) {
  app->st.ContestNumber = "123";
  // Only the prefix with its trailing blank and nothing after it leads to the question. A label
  // without that blank, or an empty one, is left alone.
  struct {
    const char* before;
    bool asked;
    const char* after;
  } cases[] = {{"10-10: ", true, "10-10: 1234"},
               {"10-10: 4321", false, "10-10: 4321"},
               {"10-10:", false, "10-10:"},
               {"", false, ""}};
  for (const auto& c : cases) {
    m->CN112.setCaption(c.before);
    // The recorded questions add up over the cases, so each case compares against the count before
    // its call.
    const std::size_t asked = fp.dialogs.inputs.size();
    fp.dialogs.inputAnswers.push_back(std::string("1234"));
    mem().AskTenTenNum();
    EXPECT_EQ(fp.dialogs.inputs.size() - asked, c.asked ? 1u : 0u) << c.before;
    EXPECT_EQ(m->CN112.caption(), c.after) << c.before;
    // A case that asks nothing leaves its answer in the queue, where the next case would receive
    // it.
    fp.dialogs.inputAnswers.clear();
  }
}

TEST_F(MembersTest, SMIRKNumberGoesIntoTheReportBox) {
  struct {
    std::optional<std::string> answer;
    const char* report;
  } cases[] = {{std::string("1234"), "1234"}, {std::string(" 567 "), "567"}, {std::string("NONE"), ""},
               {std::string("0"), ""},        {std::string(""), ""},        {std::nullopt, ""}};
  for (const auto& c : cases) {
    // The old report shows that the box is emptied for NONE, 0, an empty answer and Cancel alike;
    // a real number is stored trimmed, " 567 " as "567".
    m->Report.setText("599");
    fp.dialogs.inputAnswers.push_back(c.answer);
    mem().AskSMIRKNum();
    EXPECT_EQ(fp.dialogs.inputDefaults.back(), "none");
    EXPECT_EQ(m->Report.text(), c.report) << c.answer.value_or("(cancel)");
  }
}

TEST_F(MembersTest, UKSMGNumber) {
  // Every answer that gives no number, Cancel included, is stored as "0" and hides CN62.
  struct {
    std::optional<std::string> answer;
    const char* number;
    bool cn62Shown;
  } cases[] = {{std::string("NONE"), "0", false}, {std::string("0"), "0", false}, {std::string(""), "0", false},
               {std::nullopt, "0", false},         {std::string("1234"), "1234", true}};
  for (const auto& c : cases) {
    // Shown again before each case, so that a hidden box is the result of this call.
    m->CN62.setVisible(true);
    fp.dialogs.inputAnswers.push_back(c.answer);
    mem().AskUKSMGNum();
    EXPECT_EQ(fp.dialogs.inputDefaults.back(), "none");
    EXPECT_EQ(app->st.ControlOptions[13], c.number);
    EXPECT_EQ(m->CN62.text(), c.number);
    EXPECT_EQ(m->CN62.visible(), c.cn62Shown) << c.number;
  }
}

}  // namespace
}  // namespace tov::testing
