// The CW set-up window's message and speed editors.
#include <gtest/gtest.h>

#include <algorithm>

#include "keyers/keyer_fixture.h"
#include "platform/text.h"

namespace tov::testing {
namespace {

// The keyer file is written and named as the default before cw() opens the window, because opening
// the window is what loads it. Every test here therefore starts from the 22 items of k.kyr, whose
// messages read M1, M2 and so on.
class SetupEditTest : public KeyerTest {
 protected:
  void SetUp() override {
    KeyerTest::SetUp();
    useKeyerFile("k.kyr", keyerItems(22));
    cw();
  }
  // Queues the reply for an input box, so it has to come before the click that opens the box. An
  // empty optional stands for a box that returned no text at all, as opposed to an empty string.
  void answer(std::optional<std::string> a) { fp.dialogs.inputAnswers.push_back(std::move(a)); }
};

TEST_F(SetupEditTest, MessageAnswers) {
  struct Case {
    plat::Label* clicked;
    int key;
    std::optional<std::string> answer;
    std::string stored;
  };
  // The rows run in order on one window and one file. "0" empties message 3 but is stored as typed
  // in message 1, letters are raised to capitals, and an empty or absent answer leaves "M7" as it
  // was.
  const Case cases[] = {
      {&cw().Label3, 3, "0", ""},         {&cw().Label21, 1, "0", "0"},   {&cw().Label7, 2, "cq test", "CQ TEST"},
      {&cw().Label13, 7, "", "M7"},       {&cw().Label14, 7, std::nullopt, "M7"},
      {&cw().Label10, 4, "say \"hi\"", "M4"},
  };
  for (const auto& c : cases) {
    // Clearing in each pass makes the count after the loop speak for the last row alone, so the
    // row with the double quote has to stay last.
    fp.dialogs.boxes.clear();
    answer(c.answer);
    c.clicked->click();
    EXPECT_EQ(k->message(c.key), c.stored) << c.key;
    EXPECT_EQ(cw().messageLabel(c.key).caption(), c.stored) << c.key;
  }
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);  // the refused double quote
  EXPECT_EQ(fp.dialogs.inputs.back().title, " QQ Keyer");
  const auto file = read("k.kyr");
  // ASSERT stops the test here, since indexing a shorter vector would be undefined. Message n
  // stands at file[n - 1], between double quotes.
  ASSERT_GE(file.size(), 3u);
  EXPECT_EQ(file[0], "\"0\"");
  EXPECT_EQ(file[1], "\"CQ TEST\"");
  EXPECT_EQ(file[2], "\"\"");
}

TEST_F(SetupEditTest, SpeedAnswers) {
  answer("12.5");
  cw().cmdSpeed.click();
  EXPECT_EQ(k->CwSpeed, 12);
  EXPECT_EQ(cw().Label15.caption(), "12.5");
  // Index 7 is the speed, right after the seven messages. The file gets the whole number 12, while
  // the label keeps the typed "12.5".
  EXPECT_EQ(read("k.kyr")[7], "12");
  // Both answers set the speed in memory to 5 and go no further: the label and the file still show
  // the earlier entry.
  for (const char* a : {"4", "abc"}) {
    answer(a);
    cw().Label15.click();
    EXPECT_EQ(k->CwSpeed, 5) << a;
    EXPECT_EQ(cw().Label15.caption(), "12.5") << a;
    EXPECT_EQ(read("k.kyr")[7], "12") << a;
  }
  // The loop above left 5, so 20 is set first to tell "unchanged" from "set to 5". 40000 exceeds a
  // signed 16-bit number (32767) and changes nothing.
  k->CwSpeed = 20;
  answer("40000");
  cw().cmdSpeed.click();
  EXPECT_EQ(k->CwSpeed, 20);
}

TEST_F(SetupEditTest, WeightAndBurstAnswers) {
  answer("1.05");
  cw().cmdWeight.click();
  EXPECT_FLOAT_EQ(k->CwWeight, 1.05f);
  EXPECT_EQ(cw().Label20.caption(), "1.05");
  EXPECT_EQ(read("k.kyr")[8], "1.05");
  // No leading number: the weight and the file stay.
  answer("heavy");
  cw().Label20.click();
  EXPECT_FLOAT_EQ(k->CwWeight, 1.05f);
  EXPECT_EQ(read("k.kyr")[8], "1.05");
  cw().Command2.click();
  EXPECT_EQ(read("k.kyr")[8], "1.15");
  // The burst speed has no place in the keyer file: the typed "32.5" goes to an option slot, and
  // the whole number 32 to memory and the label. The snapshot proves that the file stays as it
  // was.
  const auto before = read("k.kyr");
  answer("32.5");
  cw().burst.click();
  EXPECT_EQ(k->BurstSpeed, 32);
  EXPECT_EQ(cw().Label25.caption(), "32");
  EXPECT_EQ(app->st.ControlOptions[18], "32.5");
  EXPECT_EQ(read("k.kyr"), before);
}

// A weight is kept only where every dot is keyed down and let up again:
// above 0.22 (the sender's key-down is weight - 0.22 units) and below 2.2
// (the keyboard window's key-up is 2 - (weight - 0.2) units). A weight
// outside is refused with the message naming the box, the value and the
// range, and the weight and its file stay.
TEST_F(SetupEditTest, AWeightOutsideTheKeyingTimesIsRefused) {
  // Both limits are themselves refused: at 0.22 the key-down is 0 units, and at 2.2 the key-up is
  // 2 - 2.0 = 0. The nearest kept rows, 0.23 and 2.19, each leave 0.01 units. "1E+01" is read as
  // 10.
  const std::pair<const char*, bool> cases[] = {
      {"-1", false},  {"65536", false}, {"0", false},    {"0.22", false}, {"2.2", false},
      {"1E+01", false}, {"0.23", true}, {"2.19", true},  {" 1.2 ", true}, {".85", true},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    // Each row starts from 1.15 in memory and on disk, so a weight kept by one row can't pass for
    // the result of the next. The snapshot has to follow this click, which writes the file.
    cw().Command2.click();  // the default 1.15
    const auto before = read("k.kyr");
    fp.dialogs.boxes.clear();
    answer(typed);
    cw().cmdWeight.click();
    if (kept) {
      EXPECT_TRUE(fp.dialogs.boxes.empty());
      EXPECT_FLOAT_EQ(k->CwWeight, *text::singleIn(typed));
      // The file holds the number formatted anew, not the text as typed.
      EXPECT_EQ(read("k.kyr")[8], text::formatSingle(*text::singleIn(typed)));
      continue;
    }
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(fp.dialogs.boxes[0].text, std::string("\"") + typed +
                                            "\" in the box \"Weight\" lies beyond the numbers the box can hold "
                                            "(above 0.22 and below 2.2).\r\nType a number with a point, not a "
                                            "comma, as in 1.5. Nothing was saved.");
    EXPECT_FLOAT_EQ(k->CwWeight, 1.15f);
    EXPECT_EQ(cw().Label20.caption(), "1.15");
    EXPECT_EQ(read("k.kyr"), before);
  }
}

TEST_F(SetupEditTest, SaveAsNames) {
  // ".kyr" is added unless the name already ends in it, in small letters or capitals. "x.kyr.txt"
  // has it only in the middle, so it gets another.
  const std::pair<const char*, const char*> cases[] = {
      {"contest", "contest.kyr"}, {"BIG.KYR", "BIG.KYR"}, {"x.kyr.txt", "x.kyr.txt.kyr"}};
  for (const auto& [typed, used] : cases) {
    answer(typed);
    cw().Command1.click();
    EXPECT_EQ(app->st.KeyerFileName, used);
    EXPECT_EQ(cw().Label19.caption(), used);
    EXPECT_EQ(read(used).size(), 22u) << used;
    EXPECT_EQ(read("key_DEFA.ULT"), std::vector<std::string>{"\"" + std::string(used) + "\""});
  }
  // A folder in the name is asked again.
  fp.dialogs.boxes.clear();
  // Two answers are queued for one click: the first is refused with a box, and the second serves
  // the repeated question.
  answer("../up");
  answer("down");
  cw().Command1.click();
  EXPECT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(app->st.KeyerFileName, "down.kyr");
  EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "up.kyr"));
}

TEST_F(SetupEditTest, KeysCancelTheSender) {
  k->CwCancel = 0;
  k->TuneKeyed = 0;
  cw().keyDown(plat::key::Escape);
  EXPECT_EQ(k->CwCancel, 1);
  EXPECT_EQ(k->TuneKeyed, 0);
  k->CwCancel = 0;
  cw().keyPress(' ');
  EXPECT_EQ(k->CwCancel, 1);
}

TEST_F(SetupEditTest, ChoosingAKeyerFileLoadsIt) {
  auto items = keyerItems(22);
  items[0] = "\"OTHER\"";
  write("b.kyr", items);
  cw().Label18.click();
  EXPECT_TRUE(cw().File1.visible());
  EXPECT_EQ(cw().File1.left(), 3120);
  cw().File1.refresh();
  const auto& list = cw().File1.items();
  const auto at = std::find(list.begin(), list.end(), "b.kyr");
  ASSERT_NE(at, list.end());
  // Setting the index is itself the choice: it loads the file, hides the list and rewrites the
  // default. The position is worked out beforehand from the list's own iterators, and the ASSERT
  // above keeps end() from becoming an index.
  cw().File1.setListIndex(static_cast<int>(at - list.begin()));
  EXPECT_EQ(app->st.KeyerFileName, "b.kyr");
  EXPECT_FALSE(cw().File1.visible());
  EXPECT_EQ(k->CwMessageF1, "OTHER");
  EXPECT_EQ(read("key_DEFA.ULT"), std::vector<std::string>{"\"b.kyr\""});
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(SetupEditTest, SpeedConstantAndItsNote) {
  auto& w = cw();
  for (const char* t : {"0", "letters", "40000"}) {
    // A valid 2500 goes in first. Without it, the 1000 left by the previous pass would satisfy the
    // checks even if the bad text had been ignored.
    w.SpConstant.setText("2500");
    w.SpConstant.setText(t);
    EXPECT_EQ(w.SpConstant.text(), "1000") << t;
    EXPECT_EQ(k->SpeedConstant, 1000) << t;
  }
  fp.dialogs.boxes.clear();
  w.Label26.click();
  ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fp.dialogs.boxes[0].title, " PC processor speed Constant");
  EXPECT_EQ(fp.dialogs.boxes[0].style, plat::mb::Exclamation);
}

}  // namespace
}  // namespace tov::testing
