// The contest-185 text line of the last QSO and its member.
#include <gtest/gtest.h>

#include "logedit/logedit_fixture.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::logedit::testing {
namespace {

class Cn185Test : public LogEditTest {
 protected:
  void SetUp() override {
    LogEditTest::SetUp();
    contest("185");
    std::string last = qso("20m", "CW", "12/15/26", "1200", "K1ABC");
    logline::setCol(last, 76, 1, "*");
    setLog({qso("20m", "CW", "12/15/26", "1100", "W1AW"), last});
    m->cmdCN185.setVisible(true);
    m->cmdCN185.setEnabled(true);
  }
  void members(const std::vector<std::string>& lines) {
    ASSERT_TRUE(files::writeLinesAtomic(dir / "omiss_m.txt", lines));
  }
  static std::string member(const std::string& call, const std::string& data) {
    return "1234   " + text::padRight(call, 12) + data;
  }
};

TEST_F(Cn185Test, MemberDataAndTheCountyMarkByLength) {
  const std::string shortLine = member("K1ABC", std::string(44 - 19, 'x'));  // 44 characters
  const std::string longLine = member("K1ABC", std::string(45 - 19, 'y'));   // 45 characters
  ASSERT_EQ(shortLine.size(), 44u);
  for (const auto& line : {shortLine, longLine}) {
    SCOPED_TRACE(line.size());
    std::filesystem::remove(dir / "test.txt");
    m->cmdCN185.setEnabled(true);
    members({member("W1AW", "other"), line});
    m->cmdCN185_Click();
    const auto out = read("test.txt");
    ASSERT_EQ(out.size(), 1u);
    const std::string want = text::left(app->st.LogLines[4], 54) + line.substr(19) + (line.size() >= 45 ? " Co." : "");
    EXPECT_EQ(out[0], want);
    EXPECT_FALSE(m->cmdCN185.enabled());
  }
  // A second click after one save writes nothing more.
  m->cmdCN185_Click();
  EXPECT_EQ(read("test.txt").size(), 1u);
  EXPECT_EQ(memberTextLine("K1ABC", "1234   K1ABC"), "K1ABC");
}

TEST_F(Cn185Test, NoMemberOrNoMarkWritesNothing) {
  members({member("W1AW", "other")});
  m->cmdCN185_Click();
  EXPECT_FALSE(std::filesystem::exists(dir / "test.txt"));
  EXPECT_TRUE(m->cmdCN185.enabled());
  logline::setCol(app->st.LogLines[4], 76, 1, " ");
  members({member("K1ABC", "data")});
  m->cmdCN185_Click();
  EXPECT_FALSE(std::filesystem::exists(dir / "test.txt"));
}

TEST_F(Cn185Test, AnUnwritableTextFileKeepsTheButton) {
  members({member("K1ABC", "data")});
  std::filesystem::create_directory(dir / "test.txt");
  m->cmdCN185_Click();
  EXPECT_EQ(boxesTitled(kDiskError), 1);
  EXPECT_TRUE(m->cmdCN185.enabled());
}

}  // namespace
}  // namespace tov::logedit::testing
