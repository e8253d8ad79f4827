// The main window's display settings: the three colour schemes, the colour of
// the list panes, the log-font size and the printer switch with the print
// menus it governs. Each setting is mirrored in its option slot.
#include <exception>
#include <initializer_list>

#include "logger/core/app.h"
#include "logger/printing/printing.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov {

namespace colour = plat::colour;
using plat::Colour;

namespace {

// Option slots of the settings kept here.
constexpr int kSlotPrinter = 11;
constexpr int kSlotLogFont = 14;
constexpr int kSlotScreenColors = 24;
constexpr int kSlotLiteColors = 25;
constexpr int kSlotWindowColors = 35;

// The log-font box's text as a font size; a text that is not a number fails
// as the property write would.
double fontSizeOf(const std::string& t) {
  if (!text::isNumeric(t)) throw plat::RuntimeError(13, "Type mismatch");
  return text::val(t);
}

}  // namespace

// The colour schemes: each control's background in the default, light and
// grey scheme; kKeep where a scheme leaves the control as it is.
void MainForm::applyScheme(int which) {
  using namespace colour;
  constexpr Colour kKeep = 0xFFFFFFFF;
  struct Row {
    plat::Control* control;
    Colour normal, lite, greyed;
  };
  const Row rows[] = {
      {&CallLabel, yellow, lightYellow, grey},
      {&Label12, green, lightGreen, grey},
      {&Label10, lightCyan, kKeep, grey},
      {&Contest, yellow, lightYellow, grey},
      {&Label14, green, lightGreen, grey},
      {&QBand, green, lightGreen, grey},
      {&Label16, green, lightGreen, grey},
      {&Label18, green, lightGreen, grey},
      {&F_name, lightCyan, lightCyan, grey},
      {&LastQ, yellow, lightYellow, grey},
      {&Label4, lightCyan, lightCyan, grey},
      {&Label19, cyan, lightCyan, grey},
      {&Label23, cyan, lightCyan, grey},
      {&Label20, cyan, lightCyan, grey},
      {&Label22, cyan, lightCyan, grey},
      {&Label1, lightCyan, lightCyan, grey},
      {&Label2, lightCyan, lightCyan, grey},
      {&Label6, lightCyan, lightCyan, grey},
      {&CN112, lightCyan, lightCyan, grey},
      {&Label8, lightCyan, lightCyan, grey},
      {&Label13, lightYellow, lightYellow, grey},
      {&InUse, lightYellow, lightYellow, grey},
      {&ChangeLabel, lightCyan, lightCyan, grey},
      {&Label5, lightCyan, lightCyan, grey},
  };
  for (const Row& r : rows) {
    Colour c = which == 0 ? r.normal : which == 1 ? r.lite : r.greyed;
    if (c != kKeep) r.control->setBackColor(c);
  }
}

void MainForm::Colors() {
  applyScheme(0);
  Image4.setVisible(true);
  ContNumber.setVisible(true);
}

// The light scheme leaves the date caption, the exit picture and the contest
// number as they are.
void MainForm::ColorLite() { applyScheme(1); }

void MainForm::ColorsNo() {
  applyScheme(2);
  Image4.setVisible(false);
  ContNumber.setVisible(false);
}

void MainForm::mColor_Click() {
  auto& opt = app.st.ControlOptions;
  if (!mColor.checked()) {
    mColor.setChecked(true);
    mColor.setCaption("Greyed Screen");
    opt[kSlotScreenColors] = "NoColor";
    mLiteColor.setEnabled(false);
    ColorsNo();
  } else {
    mColor.setChecked(false);
    mColor.setCaption("Default colored screen");
    opt[kSlotScreenColors] = "DefColor";
    mLiteColor.setEnabled(true);
    if (mLiteColor.checked())
      ColorLite();
    else
      Colors();
  }
}

void MainForm::mliteColor_Click() {
  auto& opt = app.st.ControlOptions;
  if (!mLiteColor.checked()) {
    mLiteColor.setChecked(true);
    mLiteColor.setCaption("Lite Colors");
    opt[kSlotLiteColors] = "LiteColor";
    ColorLite();
  } else {
    mLiteColor.setChecked(false);
    mLiteColor.setCaption("Bright colors");
    opt[kSlotLiteColors] = "BriteColor";
    Colors();
  }
}

void MainForm::mWinColor_Click() {
  Colour pane;
  if (mWinColor.checked()) {
    mWinColor.setChecked(false);
    mWinColor.setCaption("White Windows Panes");
    pane = colour::white;
    app.st.ControlOptions[kSlotWindowColors] = "White";
  } else {
    mWinColor.setChecked(true);
    mWinColor.setCaption("Grey Window Panes");
    pane = colour::grey;
    app.st.ControlOptions[kSlotWindowColors] = "Grey";
  }
  for (plat::Control* c : std::initializer_list<plat::Control*>{
      &File1, &Log, &Counties, &Worked, &Worked2, &List1, &List2})
    c->setBackColor(pane);
}

void MainForm::LogFonts_Change() {
  // A step that fails leaves the last-QSO line at 9 point and the handler
  // goes on with the next step.
  auto step = [this](auto&& f) {
    try {
      f();
    } catch (const std::exception&) {
      LastQ.setFontSize(9);
    }
  };
  step([&] {
    if (LogFonts.text().empty() || LogFonts.text() == "0") LogFonts.setText("9");
  });
  step([&] { app.st.ControlOptions[kSlotLogFont] = LogFonts.text(); });
  step([&] { LastQ.setFontSize(fontSizeOf(LogFonts.text())); });
  step([&] { List1.setFontSize(fontSizeOf(LogFonts.text())); });
  step([&] { LastQ_Click(); });
  step([&] { Log.setHeight(1728); });
  step([&] { Counties.setHeight(1728); });
  step([&] { Log.setFontSize(fontSizeOf(LogFonts.text())); });
  step([&] { Counties.setFontSize(fontSizeOf(LogFonts.text())); });
}

void MainForm::LogFonts_Click() {
  if (LogFonts.text().empty() || LogFonts.text() == "0") LogFonts.setText("9");
  app.st.ControlOptions[kSlotLogFont] = LogFonts.text();
  LastQ.setFontSize(fontSizeOf(LogFonts.text()));
  List1.setFontSize(fontSizeOf(LogFonts.text()));
  LastQ_Click();
  Log.setHeight(1728);
  Counties.setHeight(1728);
  Log.setFontSize(fontSizeOf(LogFonts.text()));
  Counties.setFontSize(fontSizeOf(LogFonts.text()));
}

void MainForm::InitialPrinterSet() {
  app.mod<printing::Printing>().SetPrinterFont();
  app.p.doEvents();
  const std::string& cn = app.st.ContestNumber;
  const bool summaryContest = cn == "01" || cn == "109";
  plat::Menu* always[] = {&mGridsPrint,  &mGridBands, &QSLpStates,   &QSLpStatesP,   &QSLpDXCC,
                          &mPDX,         &mPITU,      &mITUBandPrint, &mPCQ,         &mCQBandPrint,
                          &mpGrids,      &m19CountiesP, &mTotCountiesP, &mTotCountiesPQ, &mBandPrint};
  if (PrinterSw.value() == 1) {
    app.st.ControlOptions[kSlotPrinter] = "Printer On";
    if (cn != "175" && cn != "62") mpDXCC.setEnabled(true);
    mpStates.setEnabled(true);
    mpStates.setVisible(true);
    if (cn == "04") mpStates2.setEnabled(true);
    for (plat::Menu* m : always) m->setEnabled(true);
    if (summaryContest) pfdSum.setEnabled(true);
    if (!mColor.checked()) PrinterSw.setForeColor(colour::red);
    PrinterSw.setCaption("Printer On");
  } else {
    app.st.ControlOptions[kSlotPrinter] = "Printer Off";
    mPrinter.setEnabled(false);
    PrinterSw.setForeColor(colour::black);
    mpDXCC.setEnabled(false);
    mpStates.setEnabled(false);
    mpStates2.setEnabled(false);
    for (plat::Menu* m : always) m->setEnabled(false);
    if (summaryContest) pfdSum.setEnabled(false);
    PrinterSw.setCaption("Printer off");
  }
}

void MainForm::PrinterSw_Click() {
  if (PrinterSw.value() == 1) {
    app.st.ControlOptions[kSlotPrinter] = "Printer On";
    mPrinter.setEnabled(true);
  } else {
    app.st.ControlOptions[kSlotPrinter] = "Printer Off";
    mPrinter.setEnabled(false);
  }
  InitialPrinterSet();
  if (app.st.LogLoaded == 1) CallSign.setFocus();
}

}  // namespace tov
