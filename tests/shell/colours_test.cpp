// The colour schemes, the list-pane colour, the log-font box and the printer
// switch with the print menus it governs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "logger/core/app.h"
#include "shell/mainform_fixture.h"

namespace tov::testing {
namespace {

namespace c = plat::colour;

class ColoursTest : public MainWindowTest {
 protected:
  std::string& slot(int i) { return app->st.ControlOptions[i]; }
  // The labels whose colour tells the three schemes apart.
  void expectScheme(plat::Colour callLabel, plat::Colour contestLabel, plat::Colour qsoLabels) {
    EXPECT_EQ(m->CallLabel.backColor(), callLabel);
    EXPECT_EQ(m->Contest.backColor(), callLabel);
    EXPECT_EQ(m->LastQ.backColor(), callLabel);
    EXPECT_EQ(m->Label12.backColor(), contestLabel);
    EXPECT_EQ(m->Label18.backColor(), contestLabel);
    EXPECT_EQ(m->Label19.backColor(), qsoLabels);
    EXPECT_EQ(m->Label22.backColor(), qsoLabels);
  }
};

TEST_F(ColoursTest, GreyOnThenOffWithLiteTicked) {
  m->mLiteColor.click();
  EXPECT_EQ(m->mLiteColor.caption(), "Lite Colors");
  EXPECT_EQ(slot(25), "LiteColor");
  expectScheme(c::lightYellow, c::lightGreen, c::lightCyan);

  m->mColor.click();
  EXPECT_TRUE(m->mColor.checked());
  EXPECT_EQ(m->mColor.caption(), "Greyed Screen");
  EXPECT_EQ(slot(24), "NoColor");
  EXPECT_FALSE(m->mLiteColor.enabled());
  expectScheme(c::grey, c::grey, c::grey);
  EXPECT_EQ(m->Label10.backColor(), c::grey);
  EXPECT_EQ(m->Label13.backColor(), c::grey);
  EXPECT_FALSE(m->Image4.visible());
  EXPECT_FALSE(m->ContNumber.visible());

  m->mColor.click();
  EXPECT_FALSE(m->mColor.checked());
  EXPECT_EQ(m->mColor.caption(), "Default colored screen");
  EXPECT_EQ(slot(24), "DefColor");
  EXPECT_TRUE(m->mLiteColor.enabled());
  // The light scheme leaves the date caption, the exit picture and the
  // contest number as the grey scheme left them.
  expectScheme(c::lightYellow, c::lightGreen, c::lightCyan);
  EXPECT_EQ(m->Label13.backColor(), c::lightYellow);
  EXPECT_EQ(m->Label10.backColor(), c::grey);
  EXPECT_FALSE(m->Image4.visible());
  EXPECT_FALSE(m->ContNumber.visible());

  m->mLiteColor.click();
  EXPECT_EQ(m->mLiteColor.caption(), "Bright colors");
  EXPECT_EQ(slot(25), "BriteColor");
  expectScheme(c::yellow, c::green, c::cyan);
  EXPECT_EQ(m->Label10.backColor(), c::lightCyan);
  EXPECT_TRUE(m->Image4.visible());
  EXPECT_TRUE(m->ContNumber.visible());
}

TEST_F(ColoursTest, GreyOnThenOffWithLiteUnticked) {
  m->mColor.click();
  m->mColor.click();
  expectScheme(c::yellow, c::green, c::cyan);
  EXPECT_EQ(m->Label10.backColor(), c::lightCyan);
  EXPECT_EQ(m->InUse.backColor(), c::lightYellow);
  EXPECT_TRUE(m->Image4.visible());
  EXPECT_TRUE(m->ContNumber.visible());
}

TEST_F(ColoursTest, WindowPanes) {
  const std::vector<plat::Control*> panes{&m->File1, &m->Log, &m->Counties, &m->Worked, &m->Worked2, &m->List1,
                                          &m->List2};
  m->mWinColor.click();
  EXPECT_TRUE(m->mWinColor.checked());
  EXPECT_EQ(m->mWinColor.caption(), "Grey Window Panes");
  EXPECT_EQ(slot(35), "Grey");
  for (auto* p : panes) EXPECT_EQ(p->backColor(), c::grey) << p->name();
  m->mWinColor.click();
  EXPECT_FALSE(m->mWinColor.checked());
  EXPECT_EQ(m->mWinColor.caption(), "White Windows Panes");
  EXPECT_EQ(slot(35), "White");
  for (auto* p : panes) EXPECT_EQ(p->backColor(), c::white) << p->name();
}

TEST_F(ColoursTest, LogFontSizes) {
  m->LogFonts.setText("11");
  EXPECT_EQ(slot(14), "11");
  for (plat::Control* ctl : std::initializer_list<plat::Control*>{&m->LastQ, &m->List1, &m->Log, &m->Counties})
    EXPECT_DOUBLE_EQ(ctl->fontSize(), 11) << ctl->name();
  EXPECT_EQ(m->Log.height(), 1728);
  EXPECT_EQ(m->Counties.height(), 1728);

  // Picking from the list runs the same steps.
  m->LogFonts.setListIndex(0);
  EXPECT_EQ(m->LogFonts.text(), "8");
  EXPECT_EQ(slot(14), "8");
  EXPECT_DOUBLE_EQ(m->Log.fontSize(), 8);
}

TEST_F(ColoursTest, LogFontZeroOrEmptyBecomesNine) {
  for (const char* typed : {"0", ""}) {
    SCOPED_TRACE(std::string("typed \"") + typed + "\"");
    m->LogFonts.setText("12");
    m->LogFonts.setText(typed);
    EXPECT_EQ(m->LogFonts.text(), "9");
    EXPECT_EQ(slot(14), "9");
    EXPECT_DOUBLE_EQ(m->LastQ.fontSize(), 9);
    EXPECT_DOUBLE_EQ(m->Log.fontSize(), 9);
  }
}

TEST_F(ColoursTest, LogFontNotANumber) {
  m->LogFonts.setText("11");
  m->LogFonts.setText("abc");
  EXPECT_EQ(slot(14), "abc");
  EXPECT_DOUBLE_EQ(m->LastQ.fontSize(), 9);
  EXPECT_DOUBLE_EQ(m->List1.fontSize(), 11);
  EXPECT_DOUBLE_EQ(m->Log.fontSize(), 11);
  EXPECT_DOUBLE_EQ(m->Counties.fontSize(), 11);
  EXPECT_EQ(m->Log.height(), 1728);
}

// The print items the switch governs, besides the Printer menu itself.
std::vector<plat::Menu*> printItems(MainForm& m) {
  return {&m.mpDXCC,     &m.mpStates,     &m.mpStates2,     &m.mGridsPrint, &m.mGridBands,    &m.QSLpStates,
          &m.QSLpStatesP, &m.QSLpDXCC,    &m.mPDX,          &m.mPITU,       &m.mITUBandPrint, &m.mPCQ,
          &m.mCQBandPrint, &m.mpGrids,    &m.m19CountiesP,  &m.mTotCountiesP, &m.mTotCountiesPQ, &m.mBandPrint};
}

TEST_F(ColoursTest, PrinterSwitchByContest) {
  struct {
    const char* contest;
    bool mpDXCC, mpStates2;
  } const cases[] = {{"62", false, false}, {"175", false, false}, {"04", true, true}, {"01", true, false},
                     {"109", true, false}, {"33", true, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.contest);
    ASSERT_TRUE(m->unload());
    m = &app->main();
    app->st.ContestNumber = k.contest;
    m->PrinterSw.click();
    EXPECT_EQ(slot(11), "Printer On");
    EXPECT_TRUE(m->mPrinter.enabled());
    EXPECT_EQ(m->PrinterSw.caption(), "Printer On");
    EXPECT_EQ(m->PrinterSw.foreColor(), c::red);
    EXPECT_EQ(m->mpDXCC.enabled(), k.mpDXCC);
    EXPECT_EQ(m->mpStates2.enabled(), k.mpStates2);
    EXPECT_TRUE(m->mpStates.enabled());
    EXPECT_TRUE(m->mpStates.visible());
    for (plat::Menu* item : printItems(*m)) {
      if (item != &m->mpDXCC && item != &m->mpStates2) {
        EXPECT_TRUE(item->enabled()) << item->name();
      }
    }
  }
}

TEST_F(ColoursTest, UntickingDisablesThePrinterMenu) {
  app->st.ContestNumber = "01";
  m->PrinterSw.click();
  m->PrinterSw.click();
  EXPECT_EQ(slot(11), "Printer Off");
  EXPECT_FALSE(m->mPrinter.enabled());
  EXPECT_EQ(m->PrinterSw.caption(), "Printer off");
  EXPECT_EQ(m->PrinterSw.foreColor(), c::black);
  for (plat::Menu* item : printItems(*m)) EXPECT_FALSE(item->enabled()) << item->name();
  EXPECT_FALSE(m->pfdSum.enabled());  // a summary contest
  m->PrinterSw.click();
  EXPECT_TRUE(m->mPrinter.enabled());
  EXPECT_TRUE(m->pfdSum.enabled());

  // Outside the summary contests the summary print item is left alone.
  app->st.ContestNumber = "62";
  m->PrinterSw.click();
  EXPECT_TRUE(m->pfdSum.enabled());
}

TEST_F(ColoursTest, GreyScreenKeepsTheSwitchCaptionUnpainted) {
  m->mColor.click();
  m->PrinterSw.click();
  EXPECT_EQ(m->PrinterSw.foreColor(), c::black);
  EXPECT_EQ(m->PrinterSw.caption(), "Printer On");
}

TEST_F(ColoursTest, InitialPrinterSetFollowsTheSwitchAndFont) {
  // A reopened log with the switch off disables an enabled Printer menu
  // (the start greys it already; here it is enabled by hand).
  m->mPrinter.setEnabled(true);
  fp.printer.font = "Arial";
  fp.printer.size = 8;
  m->InitialPrinterSet();
  EXPECT_FALSE(m->mPrinter.enabled());
  EXPECT_EQ(fp.printer.font, "Courier New");
  EXPECT_DOUBLE_EQ(fp.printer.size, 12);

  m->mSetPrinterFont.click();
  EXPECT_TRUE(m->mSetPrinterFont.checked());
  EXPECT_EQ(m->mSetPrinterFont.caption(), "Printer Set Font10");
  EXPECT_EQ(slot(36), "Font10");
  EXPECT_DOUBLE_EQ(fp.printer.size, 10);
  fp.printer.size = 0;
  m->InitialPrinterSet();
  EXPECT_DOUBLE_EQ(fp.printer.size, 10);

  m->mSetPrinterFont.click();
  EXPECT_FALSE(m->mSetPrinterFont.checked());
  EXPECT_EQ(m->mSetPrinterFont.caption(), "Printer Set Font12");
  EXPECT_EQ(slot(36), "Font12");
  EXPECT_DOUBLE_EQ(fp.printer.size, 12);
}

TEST_F(ColoursTest, SwitchMovesTheFocusOnceALogIsLoaded) {
  m->PrinterSw.click();
  EXPECT_FALSE(m->CallSign.hasFocus());
  app->st.LogLoaded = 1;
  m->PrinterSw.click();
  EXPECT_TRUE(m->CallSign.hasFocus());
}

}  // namespace
}  // namespace tov::testing
