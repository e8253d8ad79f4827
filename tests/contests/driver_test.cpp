// The set-up driver and the default entry layout.
#include <gtest/gtest.h>

#include <map>

#include "contests/contests_fixture.h"
#include "logger/writers/writers.h"
#include "platform/text.h"

namespace tov::testing {
namespace {

using namespace tov::contests;

class DriverTest : public ContestsTest {
 protected:
  void SetUp() override {
    ContestsTest::SetUp();
    reg = withChainKeys();
    driver().useRegistry(reg);
  }
  void choose(const std::string& key) {
    app->st.ContestName = key;
    driver().ContNum(2026);
  }
  // Every property of every control of the main window and the write menu.
  std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> s;
    for (plat::Form* f : {static_cast<plat::Form*>(m), static_cast<plat::Form*>(&writeMenu())})
      for (plat::Control* c : f->controls())
        for (const char* p : {"Text", "Visible", "Enabled", "Left", "Top", "Width", "BackColor", "ForeColor",
                              "FontSize", "FontBold", "TabStop", "Value"}) {
          try {
            s[f->name() + "." + c->fullName() + "." + p] = c->get(p);
          } catch (const std::exception&) {
          }
        }
    return s;
  }
  Registry reg;
};

TEST_F(DriverTest, EraseAllSetsEveryValueOfTheDefaultLayout) {
  // Scramble what the layout sets, so that each value is really written.
  for (const Step& s : Driver::defaultLayout()) {
    if (s.op != Op::Set || s.prop == "Clear") continue;
    plat::Control& c = resolve(reg, *app, s.target);
    std::string p = s.prop;
    if (p == "Visible" || p == "Enabled" || p == "FontBold" || p == "TabStop")
      c.set(p, c.get(p) == "True" ? "False" : "True");
    else if (p == "Text" || p == "Caption")
      c.set(p, "scrambled");
    else if (p == "Value")
      c.set(p, "1");
    else
      c.set(p, "77");
  }
  m->getDXCC.setValue(1);
  m->RealTime.setValue(0);
  driver().EraseAll();
  SetupContext ctx(*app);
  for (const Step& s : Driver::defaultLayout()) {
    if (s.op != Op::Set) continue;
    plat::Control& c = resolve(reg, *app, s.target);
    std::string want = s.value.eval(ctx);
    if (text::startsWith(want, "&H")) want = std::to_string(static_cast<long>(text::val(want)));
    if (c.kind() == plat::Kind::OptionButton && s.prop == "Value") want = "True";
    EXPECT_EQ(c.get(s.prop), want) << s.describe();
  }
  // A few rows by hand, as the layout reads.
  EXPECT_TRUE(m->ShowLog.visible());
  EXPECT_EQ(m->ShowLog.backColor(), plat::colour::red);
  EXPECT_EQ(m->PACoun.backColor(), plat::colour::lightGreen);
  EXPECT_FALSE(m->SerialNum.tabStop());
  EXPECT_TRUE(m->SerialNum.visible());
  EXPECT_FALSE(m->NextSerial.visible());
  EXPECT_EQ(m->Label22.caption(), "Multi.");
  EXPECT_EQ(m->Label4.caption(), "TX Exchanges");
  EXPECT_EQ(m->DXser.text(), "");
  EXPECT_EQ(m->getDXCC.value(), 0);
  EXPECT_EQ(m->RealTime.value(), 1);
  EXPECT_FALSE(writeMenu().mglqp.visible());
  EXPECT_FALSE(writeMenu().mWriteEDI.visible());
}

TEST_F(DriverTest, EraseAllTwiceEqualsOnce) {
  m->PACoun.setCaption("Parishes");  // a caption the layout keeps
  driver().EraseAll();
  auto once = snapshot();
  driver().EraseAll();
  EXPECT_EQ(snapshot(), once);
  EXPECT_EQ(m->PACoun.caption(), "Parishes");
}

TEST_F(DriverTest, DispatchDefaultsAndTail) {
  app->st.BandMults.fill(7);
  app->st.DXBoxCount = 3;
  choose("2026 ARRL Field Day");
  EXPECT_EQ(app->st.ContestNumber, "01");
  EXPECT_EQ(m->wASCII.caption(), "Write Log file [ W1AW.log ]");
  EXPECT_TRUE(m->pSummary.visible());
  EXPECT_EQ(writeMenu().mWriteDupes.caption(), "Write dupes [ W1AW.txt ]");
  EXPECT_FALSE(writeMenu().mWriteCab.visible());
  for (int i = 0; i <= 21; ++i) EXPECT_EQ(app->st.BandMults[static_cast<size_t>(i)], 0) << i;
  EXPECT_EQ(app->st.BandMults[22], 7);
  EXPECT_EQ(app->st.DXBoxCount, 0);
  // The driver's defaults.
  EXPECT_EQ(m->Band.text(), "40m");
  EXPECT_EQ(m->CallSign.width(), 1932);
  EXPECT_EQ(m->TXExch.text(), "CT");
  EXPECT_EQ(m->Mode.text(), "CW");
  EXPECT_EQ(m->Label11.caption(), "Class/RST");  // the default "Report", then Field Day's own caption
  EXPECT_EQ(m->NextSerial.caption(), "1");

  struct {
    const char* key;
    const char* number;
    const char* wascii;
  } cases[] = {
      {"Tovrik Logging", "09", "Write ASCII Log [ W1AW.log ]"},
      {"County Hunting", "19", "Write ASCII Log [ W1AW.log ]"},
      {"2026 CQ World-Wide WPX RTTY Contest", "14", "Write Cabrillo Log [ W1AW.log ]"},
      {"2026 Six Club 6-Meter Sprint", "45", "Write Cabrillo Log [ W1AW.log ]"},
      {"2026 RSGB IOTA Contest", "131", "Write Cabrillo Log [ W1AW.log ]"},
      {"2026 W/VE QSO Party", "133", "Write ASCII Log [ W1AW.log ]"},
      {"2026 Test Contest 233", "233", "Write Text Log [ W1AW.txt ]"},
      {"2026 North American Sprint", "139", "Write Cabrillo Log [ W1AW.log ]"},
      {"2025 ARRL Field Day", "0", "Write Cabrillo Log [ W1AW.log ]"},
      {"2026 Tovrik Logging", "0", "Write Cabrillo Log [ W1AW.log ]"},
  };
  for (const auto& c : cases) {
    choose(c.key);
    EXPECT_EQ(app->st.ContestNumber, c.number) << c.key;
    EXPECT_EQ(m->wASCII.caption(), c.wascii) << c.key;
    EXPECT_FALSE(m->pSummary.visible()) << c.key;
  }
  choose("2026 Test Contest 233");
  EXPECT_EQ(writeMenu().mWriteDupes.caption(), "Write dupes [ W1AW.dup ]");
  choose("2026 Test Contest 230");
  EXPECT_TRUE(writeMenu().mWriteCab.visible());
}

TEST_F(DriverTest, WriteLogCaptions) {
  struct {
    const char* number;
    const char* caption;
  } cases[] = {
      {"0", "Write Cabrillo Log [ W1AW.log ]"},  {"02", "Write Cabrillo Log [ W1AW.log ]"},
      {"22", "Write Cabrillo Log [ W1AW.cbr ]"}, {"132", "Write STF Log [ W1AW.stf ]"},
      {"161", "Write AA E-Log [ W1AW.all ]"},    {"147", "Write EDI log [ W1AW.edi ]"},
      {"184", "Write ASCII Log [ W1AW.log ]"},   {"185", "Write ASCII Log [ W1AW.log ]"},
      {"186", "Write Cabrillo Log [ W1AW.log ]"}, {"230", "Write ASCII Log [ W1AW.log ]"},
      {"265", "Write ASCII Log [ W1AW.log ]"},   {"9", "Write Cabrillo Log [ W1AW.log ]"},
  };
  for (const auto& c : cases) EXPECT_EQ(writeLogCaption(c.number, "W1AW"), c.caption) << c.number;
}

// The write item names the file it writes: every contest the Cabrillo
// writer of the newer layouts writes is captioned as a Cabrillo log (147 as
// its EDI log, which a title that is not generic writes).
TEST_F(DriverTest, WriteLogCaptionNamesTheCabrilloFileItWrites) {
  for (int n = 1; n <= 271; ++n) {
    const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    if (!writers::writesNewerCabrillo(cn) || cn == "147") continue;
    EXPECT_EQ(writeLogCaption(cn, "W1AW").rfind("Write Cabrillo Log [ W1AW.", 0), 0u) << cn;
  }
  EXPECT_EQ(writeLogCaption("112", "W1AW"), "Write Cabrillo Log [ W1AW.log ]");
}

TEST_F(DriverTest, ReportDefaultByMode) {
  struct {
    const char* mode;
    const char* report;
  } cases[] = {{"PH", "59"}, {"CW", "599"}, {"RTY", "599"}, {"FM", "59"}};
  for (const auto& c : cases) {
    app->st.StationSetup[21] = c.mode;
    choose("2026 ARRL 10-Meter Contest");  // outside the numbers that keep their report
    EXPECT_EQ(m->DefReport.caption(), c.report) << c.mode;
    EXPECT_EQ(m->RXSer.text(), c.report) << c.mode;
    EXPECT_EQ(m->Report.text(), c.report) << c.mode;
  }
}

TEST_F(DriverTest, AFailingChainedSetUpEndsAndTheDriverGoesOn) {
  reg.addKeys(2, {KeyRow{"Broken Contest", KeyForm::YearFirst, "50", "broken-50"}});
  reg.addNew("broken-50", {caption("Xchange", "first"), caption("NoSuchControl", "x"), caption("Xchange", "never")});
  choose("2026 Broken Contest");
  EXPECT_EQ(app->st.ContestNumber, "50");
  EXPECT_EQ(m->Xchange.caption(), "first");
  EXPECT_EQ(m->wASCII.caption(), "Write Cabrillo Log [ W1AW.log ]");  // the tail ran
}

}  // namespace
}  // namespace tov::testing
