// The station list "vhf4k.adi", read by position, and the locator it gives
// the entry line.
#include "logger/scoring/vhf4k.h"

#include <gtest/gtest.h>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/files.h"
#include "shell/mainform_fixture.h"

using namespace tov;
namespace v4 = tov::scoring::vhf4k;

namespace {

const std::vector<std::string> kList = {
    "Station list",
    "<ADIF_VER:5>3.1.0",
    "<eoh>",
    "<CALL:5>K1ABC <GRIDSQUARE:6>FN42ab <EOR>",
    "<call:4>w1aw <gridsquare:4>fn31 <EOR>",
    "<CALL:10>DL1ABC/P/M <GRIDSQUARE:6>JO31AB <EOR>",
    "<CALL:4>VE3X <GRIDSQUARE:4>EN93 <NAME:5>G4ABC <EOR>",
    "<CALL:5>G4ABC <GRIDSQUARE:6>IO91WM <EOR>",
    "<CALL:3>N0A <EOR>",
};

TEST(Vhf4k, FindsTheLocatorByPosition) {
  struct C {
    const char* call;
    std::optional<std::string> locator;
  };
  const C cases[] = {
      {"K1ABC", "FN42AB"},
      {"k1abc", "FN42AB"},  // without regard to case
      {"W1AW", "FN31"},
      {"K1AB", std::nullopt},        // found inside a longer call: the length digit differs
      {"DL1ABC/P/M", std::nullopt},  // ten characters never match
      {"G4ABC", std::nullopt},       // found beyond column 15 first: the search ends
      {"N0A", ""},                   // a record without a locator field
      {"ZZ9ZZ", std::nullopt},
      {"", std::nullopt},
  };
  for (const C& c : cases) EXPECT_EQ(v4::findLocator(kList, c.call), c.locator) << c.call;
}

TEST(Vhf4k, HeaderAndShownForm) {
  // Without "<EOH>" every line is header.
  EXPECT_EQ(v4::findLocator({"<CALL:5>K1ABC <GRIDSQUARE:6>FN42AB"}, "K1ABC"), std::nullopt);
  EXPECT_EQ(v4::records(kList).size(), 6u);
  EXPECT_EQ(v4::shown("FN42AB"), "FN42ab");
  EXPECT_EQ(v4::shown("fn42"), "fn42");
}

class Adif6DigitTest : public tov::testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    designOnly();
  }
  void look(const char* contest, const char* call) {
    app->st.ContestNumber = contest;
    m->CallSign.setText(call);
    m->Exchange.setText("x");
    m->GSquare.setText("y");
    app->mod<scoring::Scoring>().getADIF6Digit();
  }
};

TEST_F(Adif6DigitTest, LocatorIntoExchangeOrGSquare) {
  files::writeLinesAtomic(app->dataFile("vhf4k.adi"), kList);
  look("05", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "FN42ab");
  EXPECT_EQ(m->GSquare.text(), "y");
  look("09", "W1AW");
  EXPECT_EQ(m->Exchange.text(), "x");
  EXPECT_EQ(m->GSquare.text(), "FN31");
  look("269", "ZZ9ZZ");
  EXPECT_EQ(m->Exchange.text(), "x");
  look("106", "N0A");
  EXPECT_EQ(m->Exchange.text(), "x");
}

TEST_F(Adif6DigitTest, MissingOrUnreadableListWritesNothing) {
  const auto list = app->dataFile("vhf4k.adi");
  std::filesystem::remove(list);
  look("05", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "x");
  std::filesystem::create_directory(list);
  look("05", "K1ABC");
  EXPECT_EQ(m->Exchange.text(), "x");
  EXPECT_TRUE(fp.dialogs.boxes.empty());
}

}  // namespace
