// The main window's construction: the binding of its event handlers and its
// designed state (every control and menu item as the window first shows it).
#include "logger/mainform/mainform.h"

#include <initializer_list>
#include <string>

#include "logger/core/app.h"
#include "logger/entry/points_box.h"

namespace tov {

using plat::Align;
using plat::ComboStyle;
using plat::Control;
using plat::Font;
using plat::Kind;
using plat::Menu;
namespace colour = plat::colour;

namespace {

using Mouse = void (MainForm::*)(int, int, float, float);

// Puts a control back to its plain designed look: the given text and place,
// shown and enabled, the controls' bold 8.25 point font, the kind's own
// colours, no tooltip, an empty list and nothing ticked. The window's design
// then sets what differs. Handlers do not run while the window lays out its
// design, so none of these writes reaches a handler.
void plain(Control& c, const std::string& text, int left, int top, int width, int height) {
  // Only combo and list boxes get their items, order, columns and drop-down style reset. The
  // clearing matters when the design is laid out again, or combo() would add its items a second
  // time.
  switch (c.kind()) {
    case Kind::ComboBox:
    case Kind::ListBox:
      c.clear();
      c.setSorted(false);
      c.setColumns(0);
      c.setComboStyle(ComboStyle::DropDown);
      break;
    default:
      break;
  }
  // A list box or a file list gets no text: the argument is dropped for those two kinds.
  if (c.kind() != Kind::ListBox && c.kind() != Kind::FileListBox) c.setText(text);
  c.setValue(0);
  c.move(left, top, width, height);
  // Because the control is shown here, one that is designed as hidden needs its own
  // setVisible(false) after the call to plain(), label(), borderless() or combo(). The same order
  // holds for values, fonts, colours, tooltips and lengths: what is set before the call is lost.
  c.setVisible(true);
  c.setEnabled(true);
  c.setFont(Font{});
  switch (c.kind()) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::FileListBox:
      c.setBackColor(colour::windowBack);
      break;
    default:
      c.setBackColor(colour::buttonFace);
  }
  c.setForeColor(colour::black);
  c.setToolTip("");
  c.setMaxLength(0);
  c.setLocked(false);
  if (c.kind() == Kind::Label) {
    c.setBorder(true);
    c.setAlignment(Align::Center);
  }
}

// A label with its caption, place and back colour.
void label(Control& c, const std::string& caption, int l, int t, int w, int h, plat::Colour back) {
  // The back colour follows plain(), which has just written the kind's own colour; in the other
  // order the caller's colour would be lost.
  plain(c, caption, l, t, w, h);
  c.setBackColor(back);
}

// A label drawn without a border.
void borderless(Control& c, const std::string& caption, int l, int t, int w, int h, plat::Colour back) {
  label(c, caption, l, t, w, h, back);
  c.setBorder(false);
  c.setAlignment(Align::Left);
}

// A combo box; `simple` gives the style whose list always shows under the text.
void combo(Control& c, const std::string& text, int l, int t, int w, int h, bool simple,
           std::initializer_list<const char*> items = {}) {
  // The box is laid out empty, then gets its style and items, and the text is written last so that
  // it decides what the field shows. `text` need not be one of the items: Band starts with "40m"
  // and an empty list.
  plain(c, "", l, t, w, h);
  if (simple) c.setComboStyle(ComboStyle::Simple);
  for (const char* item : items) c.addItem(item);
  c.setText(text);
}

// Writes all four properties each time, so running the design again also undoes later changes to
// visibility, enabling and ticks. No parent is named: where an item hangs in the menu bar is not
// decided by this call.
void menu(Menu& m, const std::string& caption, bool visible = true, bool enabled = true, bool checked = false) {
  m.setText(caption);
  m.setVisible(visible);
  m.setEnabled(enabled);
  m.setChecked(checked);
}

// A timer skips plain(), since it has no place, text or colour to set. Running the design again
// also stops a timer that was started later, unless `running` is true.
void timer(Control& t, int interval, bool running) {
  t.setInterval(interval);
  t.setEnabled(running);
}

}  // namespace

// Fills the menu groups before binding, because bindEvents() goes through their members to give
// each one its click handler; an item added later would have none. Captions, places and colours
// are left to design(), so the handlers are already in place when the design starts the first
// timers.
MainForm::MainForm(App& a) : plat::Form(a.p, "MainForm"), app(a) {
  for (Menu* m : {&mF1_0, &mF1_1, &mF1_2}) mF1.add(*m);
  for (Menu* m : {&mIOTAindex_0, &mIOTAindex_1, &mIOTAindex_2, &mIOTAindex_3, &mIOTAindex_4, &mIOTAindex_5,
                  &mIOTAindex_6})
    mIOTAindex.add(*m);
  for (Menu* m : {&mIndex_0, &mIndex_1, &mIndex_2, &mIndex_3, &mIndex_4, &mIndex_5, &mIndex_6, &mIndex_7, &mIndex_9})
    mIndex.add(*m);
  bindEvents();
}

// Ties each event to a member function through small lambdas that hold `this`. They call back into
// this very object, so a copied or moved form would keep handlers that point at the old one.
// Assigning to an event replaces what was there: binding the same event twice keeps only the last
// handler.
void MainForm::bindEvents() {
  auto on = [this](std::function<void()>& event, void (MainForm::*h)()) { event = [this, h] { (this->*h)(); }; };
  // The key code is passed on by reference, so a handler can change the key for whoever raised the
  // event.
  auto onKey = [this](Control& c, void (MainForm::*h)(int&)) { c.KeyPress = [this, h](int& k) { (this->*h)(k); }; };
  auto onMove = [this](Control& c, Mouse h) {
    c.MouseMove = [this, h](int b, int s, float x, float y) { (this->*h)(b, s, x, y); };
  };
  auto onDown = [this](Control& c, Mouse h) {
    c.MouseDown = [this, h](int b, int s, float x, float y) { (this->*h)(b, s, x, y); };
  };

  // The window itself.
  on(Load, &MainForm::Form_Load);
  on(Unload, &MainForm::Form_Unload);
  on(Click, &MainForm::Form_Click);
  // Written out by hand because the handler takes two arguments, the first by reference, and none
  // of the helpers above passes on that pair. TXExch needs the same below.
  KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
  onMove(*this, &MainForm::Form_MouseMove);

  // Top row.
  on(CallLabel.Click, &MainForm::CallLabel_Click);
  onMove(CallLabel, &MainForm::CallLabel_MouseMove);
  on(Label12.Click, &MainForm::Label12_Click);
  onMove(Label12, &MainForm::Label12_MouseMove);
  on(Contest.Click, &MainForm::Contest_Click);
  onMove(Contest, &MainForm::Contest_MouseMove);
  on(List2.DblClick, &MainForm::List2_DblClick);
  on(Image4.Click, &MainForm::Image4_Click);

  // Captions of the entry line.
  onMove(Label11, &MainForm::Label11_MouseMove);
  onMove(Xchange, &MainForm::Xchange_MouseMove);

  // Entry line.
  on(Band.Click, &MainForm::Band_Click);
  on(Band.Change, &MainForm::Band_Change);
  on(Band.LostFocus, &MainForm::Band_LostFocus);
  onKey(Band, &MainForm::Band_KeyPress);
  on(SWLBand.Click, &MainForm::SWLBand_Click);
  on(SWLBand.Change, &MainForm::SWLBand_Change);
  on(Mode.Click, &MainForm::Mode_Click);
  on(Mode.Change, &MainForm::Mode_Change);
  on(Mode.LostFocus, &MainForm::Mode_LostFocus);
  on(UTCTime.GotFocus, &MainForm::UTCTime_GotFocus);
  on(UTCTime.LostFocus, &MainForm::UTCTime_LostFocus);
  onKey(UTCTime, &MainForm::UTCTime_KeyPress);
  on(CallSign.Change, &MainForm::CallSign_Change);
  on(CallSign.GotFocus, &MainForm::CallSign_GotFocus);
  on(CallSign.LostFocus, &MainForm::CallSign_LostFocus);
  onKey(CallSign, &MainForm::CallSign_KeyPress);
  on(RXSer.GotFocus, &MainForm::RXSer_GotFocus);
  on(RXSer.LostFocus, &MainForm::RXSer_LostFocus);
  onKey(RXSer, &MainForm::RXSer_KeyPress);
  on(SchClass.GotFocus, &MainForm::SchClass_GotFocus);
  on(SchClass.LostFocus, &MainForm::SchClass_LostFocus);
  onKey(SchClass, &MainForm::SchClass_KeyPress);
  on(Exchange.Change, &MainForm::Exchange_Change);
  on(Exchange.GotFocus, &MainForm::Exchange_GotFocus);
  on(Exchange.LostFocus, &MainForm::Exchange_LostFocus);
  onKey(Exchange, &MainForm::Exchange_KeyPress);
  onKey(CN230, &MainForm::CN230_KeyPress);
  // The control is spelled DXser but its handlers DXSer_; both spellings are needed as they stand.
  on(DXser.Change, &MainForm::DXSer_Change);
  on(DXser.GotFocus, &MainForm::DXSer_GotFocus);
  on(DXser.LostFocus, &MainForm::DXSer_LostFocus);
  onKey(DXser, &MainForm::DXSer_KeyPress);
  on(Grid.GotFocus, &MainForm::Grid_GotFocus);
  on(Grid.LostFocus, &MainForm::Grid_LostFocus);
  onKey(Grid, &MainForm::Grid_KeyPress);
  on(Points.Change, &MainForm::Points_Change);
  // The key goes to a free function that gets the application object and not the form, so a change
  // in how Points takes keys belongs in pointsKeyPress.
  Points.KeyPress = [this](int& k) { entry::pointsKeyPress(app, k); };
  on(SerialNum.Change, &MainForm::SerialNum_Change);
  on(SerialNum.LostFocus, &MainForm::SerialNum_LostFocus);
  onKey(SerialNum, &MainForm::SerialNum_KeyPress);

  // Second row.
  on(RealTime.Click, &MainForm::RealTime_Click);
  on(PAQPSw.Click, &MainForm::PAQPSw_Click);
  on(UseSN.Click, &MainForm::UseSN_Click);
  on(cmdCN185.Click, &MainForm::cmdCN185_Click);
  on(cmdBonus.Click, &MainForm::cmdBonus_Click);
  on(NameBox.Click, &MainForm::NameBox_Click);
  on(NameBox.LostFocus, &MainForm::NameBox_LostFocus);
  on(TXExch.GotFocus, &MainForm::TXExch_GotFocus);
  on(TXExch.LostFocus, &MainForm::TXExch_LostFocus);
  TXExch.KeyDown = [this](int& k, int s) { TXExch_KeyDown(k, s); };
  on(CN112.Click, &MainForm::CN112_Click);
  on(CN62.LostFocus, &MainForm::CN62_LostFocus);
  onKey(CN62, &MainForm::CN62_KeyPress);
  on(DXBox.Click, &MainForm::DXBox_Click);
  on(GSquare.GotFocus, &MainForm::GSquare_GotFocus);
  onKey(GSquare, &MainForm::GSquare_KeyPress);
  on(checkCN19.Click, &MainForm::checkCN19_Click);
  on(Initial.Click, &MainForm::Initial_Click);
  on(AfterTest.Click, &MainForm::AfterTest_Click);

  // Left column.
  on(QDate.Change, &MainForm::QDate_Change);
  on(F_name.Click, &MainForm::F_name_Click);
  on(F_name.DblClick, &MainForm::F_name_DblClick);
  onMove(F_name, &MainForm::F_name_MouseMove);

  // Lists.
  on(Worked.Click, &MainForm::Worked_Click);
  on(List1.Click, &MainForm::List1_Click);
  on(List1.GotFocus, &MainForm::List1_GotFocus);
  on(Worked2.Click, &MainForm::Worked2_Click);
  on(File1.Click, &MainForm::File1_Click);

  // Centre.
  on(Label13.DblClick, &MainForm::Label13_DblClick);
  on(ChangeLabel.Click, &MainForm::ChangeLabel_Click);
  on(cmdSave.Click, &MainForm::cmdSave_Click);

  // Switches.
  on(cmdCW.Click, &MainForm::cmdCW_Click);
  on(DefReport.Click, &MainForm::DefReport_Click);
  onMove(DefReport, &MainForm::DefReport_MouseMove);
  on(cmdDVK.Click, &MainForm::cmdDVK_Click);
  on(getDXCC.Click, &MainForm::getDXCC_Click);
  onMove(getDXCC, &MainForm::getDXCC_MouseMove);
  on(PrinterSw.Click, &MainForm::PrinterSw_Click);
  on(Check1.Click, &MainForm::Check1_Click);
  onMove(Check1, &MainForm::Check1_MouseMove);

  // Side panel.
  on(StCo.Click, &MainForm::StCo_Click);
  on(StCo.LostFocus, &MainForm::StCo_LostFocus);
  on(GridMap.Click, &MainForm::GridMap_Click);
  on(GridMap.DblClick, &MainForm::GridMap_DblClick);
  onMove(GridMap, &MainForm::GridMap_MouseMove);
  on(PACoun.Click, &MainForm::PACoun_Click);
  on(PACoun.DblClick, &MainForm::PACoun_DblClick);
  onMove(PACoun, &MainForm::PACoun_MouseMove);
  on(States.Click, &MainForm::States_Click);
  onMove(States, &MainForm::States_MouseMove);
  on(States2Work.Click, &MainForm::States2Work_Click);
  on(Count2Work.Click, &MainForm::Count2Work_Click);
  on(CountWorked.Click, &MainForm::CountWorked_Click);
  on(StatesWorked.Click, &MainForm::StatesWorked_Click);
  on(ShowLog.Click, &MainForm::ShowLog_Click);

  // Counts row, last QSO line and log.
  on(LogFonts.Click, &MainForm::LogFonts_Click);
  on(LogFonts.Change, &MainForm::LogFonts_Change);
  on(LastQ.Click, &MainForm::LastQ_Click);
  onMove(LastQ, &MainForm::LastQ_MouseMove);
  onDown(Counties, &MainForm::Counties_MouseDown);
  on(Log.Click, &MainForm::Log_Click);
  on(Log.DblClick, &MainForm::Log_DblClick);
  onDown(Log, &MainForm::Log_MouseDown);

  // Timers.
  on(Timer1.OnTimer, &MainForm::Timer1_Timer);
  // All the timers are bound here although only Timer1 and Timer2 run from the start; the others
  // already have their handler when they are switched on.
  on(Timer2.OnTimer, &MainForm::Timer2_Timer);
  on(Timer4.OnTimer, &MainForm::Timer4_Timer);
  on(Timer5.OnTimer, &MainForm::Timer5_Timer);
  on(Timer6.OnTimer, &MainForm::Timer6_Timer);
  on(Timer7.OnTimer, &MainForm::Timer7_Timer);
  on(Timer8.OnTimer, &MainForm::Timer8_Timer);

  // Menus.
  on(mNew.Click, &MainForm::mNew_Click);
  on(mnewLog.Click, &MainForm::mnewLog_Click);
  on(mDataFiles.Click, &MainForm::mDataFiles_Click);
  on(cmdExit.Click, &MainForm::cmdExit_Click);
  on(mBUFile.Click, &MainForm::mBUFile_Click);
  // The handler is mliteColor_Click with a small l, unlike the menu item's name.
  on(mLiteColor.Click, &MainForm::mliteColor_Click);
  on(mColor.Click, &MainForm::mColor_Click);
  on(mWinColor.Click, &MainForm::mWinColor_Click);
  on(mKeyShortcuts.Click, &MainForm::mKeyShortcuts_Click);
  on(mApp.Click, &MainForm::mApp_Click);
  on(mSin.Click, &MainForm::mSin_Click);
  // Each lambda keeps its own copy of the index, read once at binding. One handler thus serves the
  // whole group and learns from `i` which item was clicked; an index changed afterwards would not
  // reach it.
  for (Menu* m : mF1.members()) m->Click = [this, i = m->index()] { mF1_Click(i); };
  on(mDupeShow.Click, &MainForm::mDupeShow_Click);
  on(mUSA.Click, &MainForm::mUSA_Click);
  on(mARRLsc.Click, &MainForm::mARRLsc_Click);
  on(mARRLst.Click, &MainForm::mARRLst_Click);
  on(mUSMap.Click, &MainForm::mUSMap_Click);
  on(mValBands.Click, &MainForm::mValBands_Click);

  on(pAllCheck.Click, &MainForm::pAllCheck_Click);
  on(pOneCheck.Click, &MainForm::pOneCheck_Click);
  on(pLogOrder.Click, &MainForm::pLogOrder_Click);
  on(PLogBand.Click, &MainForm::PLogBand_Click);
  on(pSummary.Click, &MainForm::pSummary_Click);
  on(pMults.Click, &MainForm::pMults_Click);
  on(mMorse.Click, &MainForm::mMorse_Click);
  on(mSetPrinterFont.Click, &MainForm::mSetPrinterFont_Click);

  on(mCount.Click, &MainForm::mCount_Click);
  on(fBackup.Click, &MainForm::fBackup_Click);
  on(mADIFMerge.Click, &MainForm::mADIFMerge_Click);
  on(mLoadLast.Click, &MainForm::mLoadLast_Click);
  on(mMerge.Click, &MainForm::mMerge_Click);
  on(mDateSort.Click, &MainForm::mDateSort_Click);
  on(wASCII.Click, &MainForm::wASCII_Click);
  on(mWriteMenuShow.Click, &MainForm::mWriteMenuShow_Click);

  on(mCWSet.Click, &MainForm::mCWSet_Click);
  on(mDVKSet.Click, &MainForm::mDVKSet_Click);

  on(mTHelp.Click, &MainForm::mTHelp_Click);
  on(mCHelp.Click, &MainForm::mCHelp_Click);
  on(fAbout.Click, &MainForm::fAbout_Click);
  on(mHelpSet.Click, &MainForm::mHelpSet_Click);

  on(mMan.Click, &MainForm::mMan_Click);
  on(mAuto.Click, &MainForm::mAuto_Click);

  on(mDXCC.Click, &MainForm::mDXCC_Click);
  on(mStates.Click, &MainForm::mStates_Click);
  // Two pairs of items share a caption, "View States" and "Print States", but each item has its
  // own handler. Go by the item's name and not by what the user reads.
  on(mStates2.Click, &MainForm::mStates2_Click);
  on(mpDXCC.Click, &MainForm::mpDXCC_Click);
  on(mpStates.Click, &MainForm::mpStates_Click);
  on(mpStates2.Click, &MainForm::mpStates2_Click);

  on(mvGrids.Click, &MainForm::mvGrids_Click);
  on(mpGrids.Click, &MainForm::mpGrids_Click);
  on(mGridUS.Click, &MainForm::mGridUS_Click);
  on(mGridEast.Click, &MainForm::mGridEast_Click);
  on(mGridEur.Click, &MainForm::mGridEur_Click);
  on(mGridCA.Click, &MainForm::mGridCA_Click);
  on(mGridSA.Click, &MainForm::mGridSA_Click);
  on(mGridSA2.Click, &MainForm::mGridSA2_Click);
  on(mGridAlaskaBC.Click, &MainForm::mGridAlaskaBC_Click);
  on(mGridCanada.Click, &MainForm::mGridCanada_Click);
  on(mMapLog.Click, &MainForm::mMapLog_Click);
  on(mMapBand.Click, &MainForm::mMapBand_Click);

  on(QSLDXCC.Click, &MainForm::QSLDXCC_Click);
  on(QSLStates.Click, &MainForm::QSLStates_Click);
  on(QSLStatesBand.Click, &MainForm::QSLStatesBand_Click);
  on(QSLpDXCC.Click, &MainForm::QSLpDXCC_Click);
  on(QSLpStates.Click, &MainForm::QSLpStates_Click);
  on(QSLpStatesP.Click, &MainForm::QSLpStatesP_Click);

  on(m19Counties.Click, &MainForm::m19Counties_Click);
  on(mScreen19.Click, &MainForm::mScreen19_Click);
  on(mScreen19Q.Click, &MainForm::mScreen19Q_Click);
  on(mQSOlogs.Click, &MainForm::mQSOlogs_Click);
  on(m19CountiesP.Click, &MainForm::m19CountiesP_Click);
  on(mTotCountiesP.Click, &MainForm::mTotCountiesP_Click);
  on(mTotCountiesPQ.Click, &MainForm::mTotCountiesPQ_Click);

  on(fdSum.Click, &MainForm::fdSum_Click);
  on(pfdSum.Click, &MainForm::pfdSum_Click);

  on(mGridView.Click, &MainForm::mGridView_Click);
  on(mGridsBands.Click, &MainForm::mGridsBands_Click);
  on(mgridsFile.Click, &MainForm::mgridsFile_Click);
  on(mVTotalGrids.Click, &MainForm::mVTotalGrids_Click);
  on(mGridsAdd.Click, &MainForm::mGridsAdd_Click);
  on(mAddOthers.Click, &MainForm::mAddOthers_Click);
  on(mGridsPrint.Click, &MainForm::mGridsPrint_Click);
  on(mGridBands.Click, &MainForm::mGridBands_Click);

  on(mDXView.Click, &MainForm::mDXView_Click);
  on(mBandView.Click, &MainForm::mBandView_Click);
  on(mDXCCFile.Click, &MainForm::mDXCCFile_Click);
  on(mDXAdd.Click, &MainForm::mDXAdd_Click);
  on(mPDX.Click, &MainForm::mPDX_Click);
  on(mBandPrint.Click, &MainForm::mBandPrint_Click);

  on(mITUView.Click, &MainForm::mITUView_Click);
  on(mITUBandView.Click, &MainForm::mITUBandView_Click);
  on(mITUFile.Click, &MainForm::mITUFile_Click);
  on(mITUAdd.Click, &MainForm::mITUAdd_Click);
  on(mPITU.Click, &MainForm::mPITU_Click);
  on(mITUBandPrint.Click, &MainForm::mITUBandPrint_Click);

  // The items for viewing and for the file are named mCWView and mCWFile here, yet their captions
  // speak of CQ zones. Do not mix them up with mCWSet, whose caption is "CW".
  on(mCWView.Click, &MainForm::mCWView_Click);
  on(mCQBandView.Click, &MainForm::mCQBandView_Click);
  on(mCWFile.Click, &MainForm::mCWFile_Click);
  on(mCQAdd.Click, &MainForm::mCQAdd_Click);
  on(mPCQ.Click, &MainForm::mPCQ_Click);
  on(mCQBandPrint.Click, &MainForm::mCQBandPrint_Click);

  on(mIn.Click, &MainForm::mIn_Click);
  on(mSea.Click, &MainForm::mSea_Click);
  on(mUSI.Click, &MainForm::mUSI_Click);
  on(mCISA.Click, &MainForm::mCISA_Click);
  for (Menu* m : mIOTAindex.members()) m->Click = [this, i = m->index()] { mIOTAindex_Click(i); };
  on(mTuner.Click, &MainForm::mTuner_Click);
  on(mLinear.Click, &MainForm::mLinear_Click);
  on(mViewList.Click, &MainForm::mViewList_Click);
  for (Menu* m : mIndex.members()) m->Click = [this, i = m->index()] { mIndex_Click(i); };
  on(mViewMembers.Click, &MainForm::mViewMembers_Click);
}

// Writes the complete first look of the window; it can be run again, since the helpers reset a
// control before setting what differs. app.st.DataFolder must be known by then, because the file
// lists take their path from it. The size has to hold the log at the bottom, which ends at 105 +
// 9255 = 9360 across and 3840 + 1500 = 5340 down, inside 9465 by 5445.
void MainForm::design() {
  setCaption(" Tovrik   v8.0");
  move(1500, 2040, 9465, 5445);
  setBackColor(colour::grey);
  setForeColor(colour::black);
  setFont(Font{"MS Sans Serif", 9.75, true});
  keyPreview = true;
  designControls();
  designMenus();
}

// Many boxes and captions share one place, and a good part of them starts hidden. Code that shows
// a hidden one must hide or move whatever lies there, or the two cover each other. Check the
// neighbours' left edge plus width before changing a place.
void MainForm::designControls() {
  using namespace colour;
  // Shared by LastQ and Counties. Courier New gives each character the same width, so text lined
  // up with spaces stays in columns; Log uses the same face at 10.5 points.
  const Font courier9{"Courier New", 9, true};

  // Top row.
  label(CallLabel, "Call Sign", 570, 105, 1365, 285, yellow);
  label(Label12, "Contest", 1920, 105, 975, 285, green);
  Label12.setToolTip(" Click to select new contest ");
  // The top row is laid edge to edge here: Contest starts at 1920 + 975 = 2895, where Label12
  // ends, and itself ends at 2895 + 3945 = 6840, where Label14 starts. A new width calls for a new
  // left edge next to it.
  plain(Contest, "Contest", 2895, 105, 3945, 285);
  Contest.setBackColor(yellow);
  label(Label14, "Score", 6840, 105, 735, 285, green);
  plain(List2, "", 7560, 105, 1455, 1020);
  // The list lies over the score and, being 1020 high, reaches down across the captions and the
  // entry line, so it must not show at the start.
  List2.setVisible(false);
  List2.setFont(Font{"Arial Narrow", 9, true});
  label(lblScore, "0", 7575, 105, 1215, 285, white);
  plain(Image4, "", 8940, 120, 480, 450);
  Image4.setToolTip(" Exit software ");
  Image4.setPicture("exit");  // a door with an arrow leaving it, drawn by the window system

  // Captions of the entry line.
  label(Label1, "Band", 570, 480, 885, 255, lightCyan);
  // Neighbours in this row overlap by 12 to 15 units: Label1 ends at 570 + 885 = 1455 and Label6
  // starts at 1440. Xchange ends at 6852 and Label5 starts at 7440; DXLabel and GridLabel both
  // start in that gap.
  label(Label6, "Mode", 1440, 480, 852, 252, lightCyan);
  label(Label2, "Time", 2280, 480, 732, 252, lightCyan);
  label(Label3, "Call", 3000, 480, 1935, 255, lightCyan);
  label(Label11, "RX No.", 4920, 480, 975, 255, lightCyan);
  label(Label24, "Class", 5640, 480, 612, 252, lightCyan);
  // The class box and its caption lie between the report and the exchange;
  // they stay hidden until a contest shows them (as every contest's layout
  // starts), or they would cover both captions.
  Label24.setVisible(false);
  label(Xchange, "Sec/QTH", 5880, 480, 972, 252, lightCyan);
  label(DXLabel, "DX sn", 6840, 480, 612, 252, lightCyan);
  DXLabel.setVisible(false);
  label(GridLabel, "Other", 6840, 480, 852, 252, lightCyan);
  GridLabel.setVisible(false);
  label(Label5, "Points", 7440, 480, 735, 255, lightCyan);
  label(Label26, "EPC", 7665, 480, 735, 255, lightCyan);
  Label26.setVisible(false);
  label(Label8, "Ser #", 8160, 480, 615, 255, lightCyan);

  // Entry line.
  combo(Band, "40m", 555, 720, 900, 315, false);
  Band.setToolTip(" Enter 160 80 40 10 144 in callsign field ");
  // Lies over Band, with the same right edge: 600 + 855 and 555 + 900 both give 1455. Only one of
  // the two should show.
  combo(SWLBand, "", 600, 720, 855, 315, true);
  SWLBand.setVisible(false);
  combo(Mode, "PH", 1440, 720, 852, 315, false);
  Mode.setToolTip(" Enter PH CW RTY PSK in callsign field ");
  combo(UTCTime, "", 2280, 720, 732, 315, true);
  combo(CallSign, "", 3000, 720, 1935, 360, true);
  combo(RXSer, "", 4920, 720, 975, 360, true);
  combo(SchClass, "", 5640, 720, 612, 360, true);
  SchClass.setVisible(false);
  combo(Exchange, "", 5880, 720, 972, 360, true);
  combo(CN230, "", 6420, 720, 855, 315, true);
  CN230.setVisible(false);
  // DXser and Grid have the same left edge, 6840, as their captions DXLabel and GridLabel. Field
  // and caption both start hidden and have to be shown or hidden together.
  combo(DXser, "", 6840, 720, 612, 315, true);
  DXser.setVisible(false);
  combo(Grid, "", 6840, 720, 852, 360, true);
  Grid.setVisible(false);
  combo(Points, "1", 7440, 720, 735, 315, true);
  combo(SerialNum, "", 8190, 720, 615, 315, true);
  SerialNum.setBackColor(grey);
  SerialNum.setFontBold(false);
  borderless(ContNumber, "00", 9000, 720, 372, 252, grey);
  ContNumber.setForeColor(red);

  // Second row.
  plain(Line1, "", 0, 0, 0, 0);
  // A line is placed by its two ends, here (7260, 1170) and (6795, 840), so plain() got zeros.
  // setLine has to follow, as plain() writes a place too.
  Line1.setLine(7260, 1170, 6795, 840);
  Line1.setVisible(false);
  plain(RealTime, "Real Time", 240, 1080, 1332, 252);
  RealTime.setValue(1);
  plain(PAQPSw, "New Ser#s", 7320, 1080, 1452, 192);
  PAQPSw.setVisible(false);
  plain(UseSN, "Ser#", 8160, 1080, 732, 192);
  UseSN.setVisible(false);
  // The only value of 2 in the design. It must come after plain(), which writes 0.
  UseSN.setValue(2);
  borderless(Label27, "CodeYear = LLnn or LLRnn as one entry", 7035, 1155, 1740, 405, grey);
  Label27.setVisible(false);
  plain(cmdCN185, "Write Q to text file", 1800, 1200, 1575, 375);
  cmdCN185.setVisible(false);
  cmdCN185.setEnabled(false);
  cmdCN185.setFontBold(false);
  plain(cmdBonus, "Multi/Bonus", 1920, 1200, 1335, 285);
  cmdBonus.setVisible(false);
  // Label4 runs from 3480 to 4932. SSCall (from 4440) and NameBox (from 4800) start inside that
  // stretch, so showing either of them also means hiding, moving or partly covering this caption.
  label(Label4, "TX Exchanges", 3480, 1200, 1452, 288, lightCyan);
  combo(SSCall, "Q0QQ", 4440, 1200, 972, 315, true);
  SSCall.setVisible(false);
  combo(NameBox, "Name", 4800, 1200, 1092, 315, true);
  NameBox.setVisible(false);
  combo(Report, "59", 5040, 1200, 852, 315, false, {"59", "599"});
  Report.setVisible(false);
  combo(LYear, "", 5400, 1200, 492, 315, true);
  LYear.setVisible(false);
  label(Label7, "Check", 5400, 1200, 732, 288, lightCyan);
  Label7.setVisible(false);
  combo(CN230B, "Combo1", 5500, 1200, 840, 315, true);
  label(NextSerial, "", 5880, 1200, 732, 288, white);
  combo(TXExch, "PA", 5880, 1200, 972, 315, false);
  TXExch.setVisible(false);
  label(CN112, "Verify Prefix", 6600, 1200, 1452, 252, lightCyan);
  CN112.setVisible(false);
  label(Label25, "Grid", 6700, 1200, 612, 288, lightCyan);
  Label25.setVisible(false);
  combo(CN62, "PA", 6840, 1200, 732, 315, true);
  CN62.setVisible(false);
  plain(DXBox, "DX", 7080, 1200, 1092, 252);
  DXBox.setVisible(false);
  combo(GSquare, "", 7300, 1200, 972, 315, true);
  GSquare.setVisible(false);
  plain(checkCN19, "Allow Spaces", 8055, 1215, 1335, 270);
  checkCN19.setVisible(false);
  checkCN19.setFontBold(false);
  plain(Initial, "Initial QSO", 6735, 1230, 1455, 255);
  Initial.setVisible(false);
  borderless(lblCN19, "County names", 6900, 1245, 1170, 240, grey);
  lblCN19.setVisible(false);
  lblCN19.setFontBold(false);
  plain(AfterTest, "After contest", 240, 1320, 1452, 252);

  // Left column.
  label(Label10, "QSO UTC Date", 120, 1680, 1575, 255, lightCyan);
  plain(QDate, "", 120, 1920, 1575, 285);
  // Eight characters hold exactly one date in the form that Label21 shows below, "mm/dd/yy". A
  // form with a four-digit year would need 10 here.
  QDate.setMaxLength(8);
  label(Label21, "mm/dd/yy", 120, 2190, 1575, 255, grey);
  Label21.setToolTip(" Format is same as system clock and set in setup screen ");
  borderless(QRate, "Q Rate", 132, 2460, 1452, 252, grey);
  QRate.setVisible(false);
  QRate.setForeColor(red);
  label(F_name, "Enter new file", 120, 2700, 1575, 255, lightCyan);
  // Off at first, as is the menu item mnewLog ("New filename") in designMenus(). A step that
  // allows a new file name has to switch on both if both ways are to work.
  F_name.setEnabled(false);
  F_name.setToolTip(" Click to enter filename ");

  // Lists under the second row.
  plain(Worked, "", 1710, 1200, 2265, 1815);
  // Worked, List1, dta and File1 lie over one another between about 1700 and 4030, and only File1
  // starts visible. Whatever shows one of these lists should hide the others.
  Worked.setVisible(false);
  Worked.setForeColor(red);
  plain(List1, "", 1760, 1200, 2265, 1740);
  List1.setVisible(false);
  List1.setForeColor(red);
  List1.setFont(Font{"Courier New", 8.25, true});
  List1.setToolTip(" Click line to open that log file ");
  plain(Worked2, "", 4020, 1200, 2415, 1815);
  Worked2.setVisible(false);
  Worked2.setForeColor(red);
  Worked2.setColumns(2);
  Worked2.setSorted(true);
  // The file lists show the working folder, which is the logging folder.
  plain(dta, "", 1785, 1680, 2085, 1065);
  dta.setVisible(false);
  dta.setFontBold(false);
  dta.setPattern("*.dta");
  // The path is read once, here. If DataFolder changes later, dta and File1 each need a new
  // setPath().
  dta.setPath(app.st.DataFolder.string());
  plain(File1, "", 1800, 1680, 2160, 1260);
  File1.setPattern("*.log");
  File1.setPath(app.st.DataFolder.string());

  // Centre.
  const Font times{"Times New Roman", 20.25, true};
  label(Label13, "UTC", 4035, 1680, 1935, 495, lightYellow);
  Label13.setFont(times);
  Label13.setToolTip(" Double-click to change format ");
  // The text repeats the "40m" that Band starts with. Nothing in the design ties the two together,
  // so another start band has to be written in both places.
  label(InUse, "40m", 6240, 1680, 1815, 495, lightYellow);
  InUse.setFont(times);
  InUse.setToolTip(" In Call field, <Enter> 14 or 20, 7 or 40, 50, 144 etc. ");
  label(ChangeLabel, "Edit/Change Log", 4035, 2280, 1935, 255, yellow);
  ChangeLabel.setEnabled(false);
  ChangeLabel.setToolTip(" Click to edit the log - or use NotePad ");
  plain(cmdSave, "Save data to Log", 4050, 2640, 1935, 375);
  cmdSave.setToolTip(" Not normally used. Hit <Enter> or <Space> on the last exchange input ");

  // Switches.
  plain(cmdCW, "CW off", 6120, 2280, 1092, 252);
  cmdCW.setToolTip(" Select to turn on CW keyer ");
  plain(DefReport, "59", 7560, 2280, 735, 240);
  DefReport.setVisible(false);
  // The "off" in the captions of cmdCW, cmdDVK and PrinterSw goes with the value 0 that plain()
  // writes. Caption and value are set apart from each other, so code that turns a switch on has to
  // see to both.
  plain(cmdDVK, "DVK off", 6120, 2520, 1212, 252);
  cmdDVK.setToolTip(" Select to turn on Voice keyer ");
  plain(getDXCC, "Pre", 7560, 2520, 705, 255);
  plain(PrinterSw, "Printer off", 6120, 2760, 1332, 252);
  PrinterSw.setToolTip(" Select to activate Printer menu ");
  plain(Check1, "End", 7560, 2760, 675, 255);

  // Side panel.
  combo(StCo, "", 8400, 1275, 975, 315, false, {"Counties", "States", "St/Prov", "Prov"});
  StCo.setVisible(false);
  StCo.setBackColor(lightGreen);
  StCo.setFontBold(false);
  label(GridMap, "Grid Map", 8400, 1320, 975, 255, lightGreen);
  // The whole side panel starts hidden, and several labels share one place: GridMap and Label17 at
  // 1320, PACoun and States at 1680, CountWorked and StatesWorked at 2400. States2Work and
  // Count2Work lie 15 units apart. Show only one of each pair at a time.
  GridMap.setVisible(false);
  GridMap.setToolTip(" Enter `G` or click for map ");
  label(Label17, "Heading", 8400, 1320, 972, 252, lightGreen);
  Label17.setVisible(false);
  label(Heading, "", 8400, 1560, 972, 252, lightCyan);
  Heading.setVisible(false);
  label(PACoun, "Counties", 8400, 1680, 975, 255, lightGreen);
  PACoun.setVisible(false);
  PACoun.setToolTip(" Click to show counties abbreviations or other ");
  label(States, "States etc", 8400, 1680, 975, 255, lightGreen);
  States.setVisible(false);
  label(States2Work, "To Work", 8400, 2025, 975, 255, lightGreen);
  States2Work.setVisible(false);
  label(Count2Work, "To Work", 8400, 2040, 972, 252, lightGreen);
  Count2Work.setVisible(false);
  label(Recip, "", 8400, 2280, 975, 255, lightCyan);
  Recip.setVisible(false);
  label(CountWorked, "Worked", 8400, 2400, 975, 255, lightGreen);
  CountWorked.setVisible(false);
  label(StatesWorked, "Worked", 8400, 2400, 975, 255, lightGreen);
  StatesWorked.setVisible(false);
  label(ShowLog, "Show Log", 8400, 2760, 975, 252, lightGreen);
  ShowLog.setVisible(false);
  ShowLog.setToolTip(" Enter `SL` or click to show log ");

  // Counts row.
  combo(LogFonts, "10", 120, 3120, 612, 315, false, {"8", "9", "10", "11", "12"});
  label(Label16, "Font Size", 720, 3120, 972, 288, green);
  label(QBand, "Band", 1920, 3120, 852, 288, green);
  label(Label20, "QSOs", 2760, 3120, 852, 288, cyan);
  label(QQSOs, "0", 3600, 3120, 612, 288, white);
  label(Label22, "Multi.", 4200, 3120, 732, 288, cyan);
  label(QMults, "0", 4920, 3120, 612, 288, white);
  label(Label18, "Totals", 5880, 3120, 852, 288, green);
  label(Label19, "QSOs", 6720, 3120, 732, 288, cyan);
  // Label15 is the field for the QSO total in spite of its bare name: it follows "Totals" and
  // "QSOs" in the row. QQSOs is its counterpart in the band group on the left.
  label(Label15, "0", 7440, 3120, 612, 288, white);
  label(Label23, "Multi.", 8040, 3120, 732, 288, cyan);
  label(lblTMults, "0", 8760, 3120, 612, 288, white);

  // Last QSO line and log area.
  label(LastQ, "Last QSO", 120, 3480, 9255, 285, yellow);
  LastQ.setVisible(false);
  LastQ.setFont(courier9);
  plain(Counties, "", 90, 3840, 9255, 1500);
  // Counties takes nearly the same space as Log, 90 against 105 from the left and equal in size,
  // so only one of them can be read at a time.
  Counties.setVisible(false);
  Counties.setFont(courier9);
  Counties.setColumns(10);
  plain(Log, "", 105, 3840, 9255, 1500);
  Log.setFont(Font{"Courier New", 10.5, true});
  label(Label9, "", 360, 3960, 975, 255, green);

  // Controls without a place on the screen.
  timer(Timer1, 1000, true);
  // Timer1 and Timer2 run from here on, so what their handlers use must be ready before the design
  // is laid out. The other timers wait with only their interval set.
  timer(Timer2, 200, true);
  timer(Timer4, 200, false);
  timer(Timer5, 100, false);
  timer(Timer6, 1000, false);
  timer(Timer7, 500, false);
  timer(Timer8, 1000, false);
}

// Each call stands alone, so the order of the lines follows the menus for the reader and has no
// effect of its own. Top entries such as "Mults" and "Grids" start hidden while items like "View
// DXCC" and "View Grids" are set visible, so those items need no change when their menu is brought
// out.
void MainForm::designMenus() {
  menu(ffile, "File");
  menu(mNew, "New Contest");
  menu(mnewLog, "New filename", true, false);
  menu(mDataFiles, "Display log/data files");
  menu(cmdExit, "Exit");

  menu(mV, "View");
  menu(mBUFile, "BU file path: Off");
  menu(mLiteColor, "Bright Colors");
  menu(mColor, "Default screen colors");
  menu(mWinColor, "White Window Panes");
  menu(mKeyShortcuts, "Keystroke shortcuts");
  menu(mSFile, "Search File");
  menu(mApp, "Use partial search");
  menu(mSin, "Use single window");
  for (Menu* m : mF1.members()) menu(*m, "");
  menu(mDupeShow, "Show Dupe info");
  menu(mUSA, "Show USA map", false);
  menu(mARRLsc, "Section shortcuts");
  menu(mARRLst, "State shortcuts");
  menu(mUSMap, "States Map");
  menu(mValBands, "Valid Bands");

  menu(mPrinter, "Printer");
  menu(pCheck, "Alpha Check Sheets", true, false);
  menu(pAllCheck, "Print Check Sheets");
  menu(pOneCheck, "Print Check Sh (1 band)");
  menu(pLogOrder, "Print Log, entry order");
  menu(PLogBand, "Print Log, by Band");
  menu(pSummary, "Print Summary");
  menu(pMults, "Print Multipliers");
  menu(mMorse, "Print CW Setup");
  menu(mSetPrinterFont, "Printer Set Font12");

  menu(LogF, "Log");
  menu(mCount, "Count Hours", true, false);
  menu(fBackup, "Manually Save BU file");
  menu(mADIFMerge, "Import ADIF file");
  menu(mLoadLast, "Load last log on start");
  menu(mMerge, "Merge Files", false);
  menu(mDateSort, "Sort Log by Year", false);
  menu(mBlnk, "-");
  menu(wASCII, "Write ASCII Log");
  menu(mWriteMenuShow, "Write More Files Menu");

  menu(mCWSet, "CW", true, false);
  menu(mDVKSet, "DVK", true, false);

  menu(mTovHelp, "Help");
  menu(mTHelp, "Tovrik Help");
  menu(mCHelp, "About Logging");
  menu(fAbout, "About...");
  menu(mHelpSet, "Default - WinHelp32");

  // The caption names the mode in brackets and agrees with the tick on mMan below. A change of
  // mode has to update this caption and the ticks on mMan and mAuto.
  menu(mAcc, "QSO Acc[man]", false);
  menu(mMan, "Manual", true, true, true);
  menu(mAuto, "Auto");

  menu(mView, "Mults", false);
  menu(mDXCC, "View DXCC");
  menu(mStates, "View States");
  menu(mStates2, "View States", false);
  // The view item is on and its print counterpart off. The same holds for mpGrids, QSLpDXCC, mPDX
  // and other print items; each has its own state, so turning printing on means enabling them one
  // by one.
  menu(mpDXCC, "Print DXCC", true, false);
  menu(mpStates, "Print States", false, false);
  menu(mpStates2, "Print States", false, false);

  menu(mGrids, "Grids", false);
  menu(mvGrids, "View Grids");
  menu(mpGrids, "Print Grids", true, false);
  menu(mBlank2, "-");
  // Two choices start ticked: mGridUS among the maps and mMapBand for log or band. menu() clears
  // no other tick, so picking another map also means clearing the old one.
  menu(mGridUS, "US Map", true, true, true);
  menu(mGridEast, "East US");
  menu(mGridEur, "Europe Map");
  menu(mGridCA, "Central America Map");
  menu(mGridSA, "South America Map");
  menu(mGridSA2, "South America2 Map");
  menu(mGridAlaskaBC, "Alaska - BC Map");
  menu(mGridCanada, "Eastern Canada Map");
  menu(mBlank, "-");
  menu(mMapLog, "Map by Log");
  menu(mMapBand, "Map by Band", true, true, true);

  menu(cfm, "QSLs Rcvd", false);
  menu(QSLDXCC, "View DXCC");
  menu(QSLStates, "View States");
  menu(QSLStatesBand, "View States per Band");
  menu(QSLpDXCC, "Print DXCC", true, false);
  menu(QSLpStates, "Print States", true, false);
  menu(QSLpStatesP, "Print States per Band", true, false);

  menu(mCN19, "Counties", false);
  menu(m19Counties, "View by Band");
  menu(mScreen19, "View Total Co`s");
  menu(mScreen19Q, "View Total Co`s - QSL rcvd");
  menu(mQSOlogs, "Add QSO Party Logs");
  menu(m19CountiesP, "Print by Band", true, false);
  menu(mTotCountiesP, "Print Total Co`s", true, false);
  menu(mTotCountiesPQ, "Print Total Co`s - QSL rcvd", true, false);

  menu(fdView, "QSO Summary", false);
  menu(fdSum, "QSO Summary");
  menu(pfdSum, "Print QSO Summary");

  menu(mGridMenu, "Grid Total");
  menu(mGridView, "View Grids");
  menu(mGridsBands, "View By Band");
  menu(mgridsFile, "View [ grid_lst.ttl ] file");
  menu(mVTotalGrids, "View Grid map");
  menu(mGridsAdd, "Add this Log");
  menu(mAddOthers, "Add other Logs .lgg .rlg");
  menu(mGridsPrint, "Print Grids", true, false);
  menu(mGridBands, "Print By Band", true, false);

  menu(mDXmenu, "DXCC");
  menu(mDXView, "View Countries");
  // "View By Band" occurs in the grid, DXCC, ITU zone and CQ zone items alike. They differ by name
  // and handler only, and a new wording has to be put into all four.
  menu(mBandView, "View By Band");
  menu(mDXCCFile, "View [ dxcc_lst.ttl ] file");
  menu(mDXAdd, "Add this Log");
  menu(mPDX, "Print Countries", true, false);
  menu(mBandPrint, "Print By band", true, false);

  menu(mZoneMenu, "Zones");
  menu(mITUView, "View ITU Zones");
  menu(mITUBandView, "View By Band");
  menu(mITUFile, "View [ zone_lst.ttl ] file");
  menu(mITUAdd, "Add this Log");
  menu(mPITU, "Print ITU Zones", true, false);
  menu(mITUBandPrint, "Print By band", true, false);

  menu(mCQZoneMenu, "CQZones");
  menu(mCWView, "View CQ Zones");
  menu(mCQBandView, "View By Band");
  menu(mCWFile, "View [ cq_zones.ttl ] file");
  menu(mCQAdd, "Add this Log");
  menu(mPCQ, "Print CQ Zones", true, false);
  menu(mCQBandPrint, "Print By Band", true, false);

  menu(mDIE, "Islands", false);
  menu(mIn, "Inland Islands - E");
  menu(mSea, "Sea Islands - X");

  // mDIE and mIslands have the same caption, "Islands", and both start hidden; showing both at
  // once would leave two menus of one name.
  menu(mIslands, "Islands", false);
  menu(mUSI, "USI");
  menu(mCISA, "C.IS.A.");

  menu(mIOTA, "IOTA", false);
  // Read by the item's index without a range check. The seven names fit the indexes 0 to 6; an
  // eighth item needs an eighth name, or the read goes past the end.
  const char* continents[] = {"Africa", "Antarctica", "Asia", "Europe", "North America", "Oceana", "South America"};
  for (Menu* m : mIOTAindex.members()) menu(*m, continents[m->index()]);

  menu(mAccess, "Access");
  menu(mTuner, "Ant Tuner");
  menu(mLinear, "Linear");

  menu(mViewList, "States List", false);

  menu(mCounty, "Counties", false);
  // The empty name at place 8 fills the gap in the group, which goes from mIndex_7 to mIndex_9.
  // Leaving it out would move "Wisconsin" to place 8, and index 9 would read past the end.
  const char* counties[] = {"Illinois", "Indiana", "Michigan", "Minnesota", "New York",
                            "Ohio",     "Ontario", "Pennsylvania", "", "Wisconsin"};
  for (Menu* m : mIndex.members()) menu(*m, counties[m->index()]);

  // This entry and mViewList start hidden, yet their click handlers are bound from the constructor
  // on, so making them visible is enough to put them to use.
  menu(mViewMembers, "Members", false);
}

}  // namespace tov
