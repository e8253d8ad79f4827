// The main window: the entry line, the totals, the log list and the menus
// that every subsystem of the logger reads and writes. The controls are
// public members named as the window's design names them; the event handlers
// are member functions named after control and event. The window's surface
// (this class, its design and the binding of its handlers in mainform.cpp)
// sits below the subsystems: it includes none of them. The handlers' bodies
// live with their subsystems (logger/<subsystem>/mainform_<subsystem>.cpp),
// the colour schemes with the shell's display settings (shell/colours.cpp).
#pragma once

#include <functional>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace tov {

class App;

class MainForm : public plat::Form {
 public:
  explicit MainForm(App& a);
  void design() override;

  App& app;

  // ---- top row ----------------------------------------------------------
  plat::Label CallLabel{this, "CallLabel"};
  plat::Label Label12{this, "Label12"};
  plat::TextBox Contest{this, "Contest"};
  plat::Label Label14{this, "Label14"};
  plat::ListBox List2{this, "List2"};
  plat::Label lblScore{this, "lblScore"};
  plat::Image Image4{this, "Image4"};

  // ---- captions of the entry line -----------------------------------------
  plat::Label Label1{this, "Label1"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label11{this, "Label11"};
  plat::Label Label24{this, "Label24"};
  plat::Label Xchange{this, "Xchange"};
  plat::Label DXLabel{this, "DXLabel"};
  plat::Label GridLabel{this, "GridLabel"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label26{this, "Label26"};
  plat::Label Label8{this, "Label8"};

  // ---- entry line ---------------------------------------------------------
  plat::ComboBox Band{this, "Band"};
  plat::ComboBox SWLBand{this, "SWLBand"};
  plat::ComboBox Mode{this, "Mode"};
  plat::ComboBox UTCTime{this, "UTCTime"};
  plat::ComboBox CallSign{this, "CallSign"};
  plat::ComboBox RXSer{this, "RXSer"};
  plat::ComboBox SchClass{this, "SchClass"};
  plat::ComboBox Exchange{this, "Exchange"};
  plat::ComboBox CN230{this, "CN230"};
  plat::ComboBox DXser{this, "DXser"};
  plat::ComboBox Grid{this, "Grid"};
  plat::ComboBox Points{this, "Points"};
  plat::ComboBox SerialNum{this, "SerialNum"};
  plat::Label ContNumber{this, "ContNumber"};

  // ---- second row: time mode, sent exchange, per-contest fields -----------
  plat::Line Line1{this, "Line1"};
  plat::OptionButton RealTime{this, "RealTime"};
  plat::CheckBox PAQPSw{this, "PAQPSw"};
  plat::CheckBox UseSN{this, "UseSN"};
  plat::Label Label27{this, "Label27"};
  plat::CommandButton cmdCN185{this, "cmdCN185"};
  plat::CommandButton cmdBonus{this, "cmdBonus"};
  plat::Label Label4{this, "Label4"};
  plat::ComboBox SSCall{this, "SSCall"};
  plat::ComboBox NameBox{this, "NameBox"};
  plat::ComboBox Report{this, "Report"};
  plat::ComboBox LYear{this, "LYear"};
  plat::Label Label7{this, "Label7"};
  plat::ComboBox CN230B{this, "CN230B"};
  plat::Label NextSerial{this, "NextSerial"};
  plat::ComboBox TXExch{this, "TXExch"};
  plat::Label CN112{this, "CN112"};
  plat::Label Label25{this, "Label25"};
  plat::ComboBox CN62{this, "CN62"};
  plat::CheckBox DXBox{this, "DXBox"};
  plat::ComboBox GSquare{this, "GSquare"};
  plat::CheckBox checkCN19{this, "checkCN19"};
  plat::CheckBox Initial{this, "Initial"};
  plat::Label lblCN19{this, "lblCN19"};
  plat::OptionButton AfterTest{this, "AfterTest"};

  // ---- left column: date and log file name --------------------------------
  plat::Label Label10{this, "Label10"};
  plat::TextBox QDate{this, "QDate"};
  plat::Label Label21{this, "Label21"};
  plat::Label QRate{this, "QRate"};
  plat::Label F_name{this, "F_name"};

  // ---- lists under the second row -----------------------------------------
  plat::ListBox Worked{this, "Worked"};
  plat::ListBox List1{this, "List1"};
  plat::ListBox Worked2{this, "Worked2"};
  plat::FileListBox dta{this, "dta"};
  plat::FileListBox File1{this, "File1"};

  // ---- centre: clock, band, log editing and save --------------------------
  plat::Label Label13{this, "Label13"};
  plat::Label InUse{this, "InUse"};
  plat::Label ChangeLabel{this, "ChangeLabel"};
  plat::CommandButton cmdSave{this, "cmdSave"};

  // ---- switches -----------------------------------------------------------
  plat::CheckBox cmdCW{this, "cmdCW"};
  plat::CheckBox DefReport{this, "DefReport"};
  plat::CheckBox cmdDVK{this, "cmdDVK"};
  plat::CheckBox getDXCC{this, "getDXCC"};
  plat::CheckBox PrinterSw{this, "PrinterSw"};
  plat::CheckBox Check1{this, "Check1"};

  // ---- side panel ---------------------------------------------------------
  plat::ComboBox StCo{this, "StCo"};
  plat::Label GridMap{this, "GridMap"};
  plat::Label Label17{this, "Label17"};
  plat::Label Heading{this, "Heading"};
  plat::Label PACoun{this, "PACoun"};
  plat::Label States{this, "States"};
  plat::Label States2Work{this, "States2Work"};
  plat::Label Count2Work{this, "Count2Work"};
  plat::Label Recip{this, "Recip"};
  plat::Label CountWorked{this, "CountWorked"};
  plat::Label StatesWorked{this, "StatesWorked"};
  plat::Label ShowLog{this, "ShowLog"};

  // ---- counts row ---------------------------------------------------------
  plat::ComboBox LogFonts{this, "LogFonts"};
  plat::Label Label16{this, "Label16"};
  plat::Label QBand{this, "QBand"};
  plat::Label Label20{this, "Label20"};
  plat::Label QQSOs{this, "QQSOs"};
  plat::Label Label22{this, "Label22"};
  plat::Label QMults{this, "QMults"};
  plat::Label Label18{this, "Label18"};
  plat::Label Label19{this, "Label19"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label23{this, "Label23"};
  plat::Label lblTMults{this, "lblTMults"};

  // ---- last QSO line and log area -----------------------------------------
  plat::Label LastQ{this, "LastQ"};
  plat::ListBox Counties{this, "Counties"};
  plat::ListBox Log{this, "Log"};
  plat::Label Label9{this, "Label9"};

  // ---- controls without a place on the screen -----------------------------
  plat::CommonDialog CommonDialog1{this, "CommonDialog1"};
  plat::CommonDialog Target{this, "Target"};
  plat::Timer Timer1{this, "Timer1"};
  plat::Timer Timer2{this, "Timer2"};
  plat::Timer Timer4{this, "Timer4"};
  plat::Timer Timer5{this, "Timer5"};
  plat::Timer Timer6{this, "Timer6"};
  plat::Timer Timer7{this, "Timer7"};
  plat::Timer Timer8{this, "Timer8"};

  // ---- menu bar, in menu order --------------------------------------------
  plat::Menu ffile{this, "ffile"};
  plat::Menu mNew{this, "mNew", &ffile};
  plat::Menu mnewLog{this, "mnewLog", &ffile};
  plat::Menu mDataFiles{this, "mDataFiles", &ffile};
  plat::Menu cmdExit{this, "cmdExit", &ffile};

  plat::Menu mV{this, "mV"};
  plat::Menu mBUFile{this, "mBUFile", &mV};
  plat::Menu mLiteColor{this, "mLiteColor", &mV};
  plat::Menu mColor{this, "mColor", &mV};
  plat::Menu mWinColor{this, "mWinColor", &mV};
  plat::Menu mKeyShortcuts{this, "mKeyShortcuts", &mV};
  plat::Menu mSFile{this, "mSFile", &mV};
  plat::Menu mApp{this, "mApp", &mSFile};
  plat::Menu mSin{this, "mSin", &mSFile};
  plat::Menu mF1_0{this, "mF1", &mSFile, 0};
  plat::Menu mF1_1{this, "mF1", &mSFile, 1};
  plat::Menu mF1_2{this, "mF1", &mSFile, 2};
  plat::Menu mDupeShow{this, "mDupeShow", &mV};
  plat::Menu mUSA{this, "mUSA", &mV};
  plat::Menu mARRLsc{this, "mARRLsc", &mV};
  plat::Menu mARRLst{this, "mARRLst", &mV};
  plat::Menu mUSMap{this, "mUSMap", &mV};
  plat::Menu mValBands{this, "mValBands", &mV};

  plat::Menu mPrinter{this, "mPrinter"};
  plat::Menu pCheck{this, "pCheck", &mPrinter};
  plat::Menu pAllCheck{this, "pAllCheck", &pCheck};
  plat::Menu pOneCheck{this, "pOneCheck", &pCheck};
  plat::Menu pLogOrder{this, "pLogOrder", &mPrinter};
  plat::Menu PLogBand{this, "PLogBand", &mPrinter};
  plat::Menu pSummary{this, "pSummary", &mPrinter};
  plat::Menu pMults{this, "pMults", &mPrinter};
  plat::Menu mMorse{this, "mMorse", &mPrinter};
  plat::Menu mSetPrinterFont{this, "mSetPrinterFont", &mPrinter};

  plat::Menu LogF{this, "LogF"};
  plat::Menu mCount{this, "mCount", &LogF};
  plat::Menu fBackup{this, "fBackup", &LogF};
  plat::Menu mADIFMerge{this, "mADIFMerge", &LogF};
  plat::Menu mLoadLast{this, "mLoadLast", &LogF};
  plat::Menu mMerge{this, "mMerge", &LogF};
  plat::Menu mDateSort{this, "mDateSort", &LogF};
  plat::Menu mBlnk{this, "mBlnk", &LogF};
  plat::Menu wASCII{this, "wASCII", &LogF};
  plat::Menu mWriteMenuShow{this, "mWriteMenuShow", &LogF};

  plat::Menu mCWSet{this, "mCWSet"};
  plat::Menu mDVKSet{this, "mDVKSet"};

  plat::Menu mTovHelp{this, "mTovHelp"};
  plat::Menu mTHelp{this, "mTHelp", &mTovHelp};
  plat::Menu mCHelp{this, "mCHelp", &mTovHelp};
  plat::Menu fAbout{this, "fAbout", &mTovHelp};
  plat::Menu mHelpSet{this, "mHelpSet", &mTovHelp};

  plat::Menu mAcc{this, "mAcc"};
  plat::Menu mMan{this, "mMan", &mAcc};
  plat::Menu mAuto{this, "mAuto", &mAcc};

  plat::Menu mView{this, "mView"};
  plat::Menu mDXCC{this, "mDXCC", &mView};
  plat::Menu mStates{this, "mStates", &mView};
  plat::Menu mStates2{this, "mStates2", &mView};
  plat::Menu mpDXCC{this, "mpDXCC", &mView};
  plat::Menu mpStates{this, "mpStates", &mView};
  plat::Menu mpStates2{this, "mpStates2", &mView};

  plat::Menu mGrids{this, "mGrids"};
  plat::Menu mvGrids{this, "mvGrids", &mGrids};
  plat::Menu mpGrids{this, "mpGrids", &mGrids};
  plat::Menu mBlank2{this, "mBlank2", &mGrids};
  plat::Menu mGridUS{this, "mGridUS", &mGrids};
  plat::Menu mGridEast{this, "mGridEast", &mGrids};
  plat::Menu mGridEur{this, "mGridEur", &mGrids};
  plat::Menu mGridCA{this, "mGridCA", &mGrids};
  plat::Menu mGridSA{this, "mGridSA", &mGrids};
  plat::Menu mGridSA2{this, "mGridSA2", &mGrids};
  plat::Menu mGridAlaskaBC{this, "mGridAlaskaBC", &mGrids};
  plat::Menu mGridCanada{this, "mGridCanada", &mGrids};
  plat::Menu mBlank{this, "mBlank", &mGrids};
  plat::Menu mMapLog{this, "mMapLog", &mGrids};
  plat::Menu mMapBand{this, "mMapBand", &mGrids};

  plat::Menu cfm{this, "cfm"};
  plat::Menu QSLDXCC{this, "QSLDXCC", &cfm};
  plat::Menu QSLStates{this, "QSLStates", &cfm};
  plat::Menu QSLStatesBand{this, "QSLStatesBand", &cfm};
  plat::Menu QSLpDXCC{this, "QSLpDXCC", &cfm};
  plat::Menu QSLpStates{this, "QSLpStates", &cfm};
  plat::Menu QSLpStatesP{this, "QSLpStatesP", &cfm};

  plat::Menu mCN19{this, "mCN19"};
  plat::Menu m19Counties{this, "m19Counties", &mCN19};
  plat::Menu mScreen19{this, "mScreen19", &mCN19};
  plat::Menu mScreen19Q{this, "mScreen19Q", &mCN19};
  plat::Menu mQSOlogs{this, "mQSOlogs", &mCN19};
  plat::Menu m19CountiesP{this, "m19CountiesP", &mCN19};
  plat::Menu mTotCountiesP{this, "mTotCountiesP", &mCN19};
  plat::Menu mTotCountiesPQ{this, "mTotCountiesPQ", &mCN19};

  plat::Menu fdView{this, "fdView"};
  plat::Menu fdSum{this, "fdSum", &fdView};
  plat::Menu pfdSum{this, "pfdSum", &fdView};

  plat::Menu mGridMenu{this, "mGridMenu"};
  plat::Menu mGridView{this, "mGridView", &mGridMenu};
  plat::Menu mGridsBands{this, "mGridsBands", &mGridMenu};
  plat::Menu mgridsFile{this, "mgridsFile", &mGridMenu};
  plat::Menu mVTotalGrids{this, "mVTotalGrids", &mGridMenu};
  plat::Menu mGridsAdd{this, "mGridsAdd", &mGridMenu};
  plat::Menu mAddOthers{this, "mAddOthers", &mGridMenu};
  plat::Menu mGridsPrint{this, "mGridsPrint", &mGridMenu};
  plat::Menu mGridBands{this, "mGridBands", &mGridMenu};

  plat::Menu mDXmenu{this, "mDXmenu"};
  plat::Menu mDXView{this, "mDXView", &mDXmenu};
  plat::Menu mBandView{this, "mBandView", &mDXmenu};
  plat::Menu mDXCCFile{this, "mDXCCFile", &mDXmenu};
  plat::Menu mDXAdd{this, "mDXAdd", &mDXmenu};
  plat::Menu mPDX{this, "mPDX", &mDXmenu};
  plat::Menu mBandPrint{this, "mBandPrint", &mDXmenu};

  plat::Menu mZoneMenu{this, "mZoneMenu"};
  plat::Menu mITUView{this, "mITUView", &mZoneMenu};
  plat::Menu mITUBandView{this, "mITUBandView", &mZoneMenu};
  plat::Menu mITUFile{this, "mITUFile", &mZoneMenu};
  plat::Menu mITUAdd{this, "mITUAdd", &mZoneMenu};
  plat::Menu mPITU{this, "mPITU", &mZoneMenu};
  plat::Menu mITUBandPrint{this, "mITUBandPrint", &mZoneMenu};

  plat::Menu mCQZoneMenu{this, "mCQZoneMenu"};
  plat::Menu mCWView{this, "mCWView", &mCQZoneMenu};
  plat::Menu mCQBandView{this, "mCQBandView", &mCQZoneMenu};
  plat::Menu mCWFile{this, "mCWFile", &mCQZoneMenu};
  plat::Menu mCQAdd{this, "mCQAdd", &mCQZoneMenu};
  plat::Menu mPCQ{this, "mPCQ", &mCQZoneMenu};
  plat::Menu mCQBandPrint{this, "mCQBandPrint", &mCQZoneMenu};

  plat::Menu mDIE{this, "mDIE"};
  plat::Menu mIn{this, "mIn", &mDIE};
  plat::Menu mSea{this, "mSea", &mDIE};

  plat::Menu mIslands{this, "mIslands"};
  plat::Menu mUSI{this, "mUSI", &mIslands};
  plat::Menu mCISA{this, "mCISA", &mIslands};

  plat::Menu mIOTA{this, "mIOTA"};
  plat::Menu mIOTAindex_0{this, "mIOTAindex", &mIOTA, 0};
  plat::Menu mIOTAindex_1{this, "mIOTAindex", &mIOTA, 1};
  plat::Menu mIOTAindex_2{this, "mIOTAindex", &mIOTA, 2};
  plat::Menu mIOTAindex_3{this, "mIOTAindex", &mIOTA, 3};
  plat::Menu mIOTAindex_4{this, "mIOTAindex", &mIOTA, 4};
  plat::Menu mIOTAindex_5{this, "mIOTAindex", &mIOTA, 5};
  plat::Menu mIOTAindex_6{this, "mIOTAindex", &mIOTA, 6};

  plat::Menu mAccess{this, "mAccess"};
  plat::Menu mTuner{this, "mTuner", &mAccess};
  plat::Menu mLinear{this, "mLinear", &mAccess};

  plat::Menu mViewList{this, "mViewList"};

  plat::Menu mCounty{this, "mCounty"};
  plat::Menu mIndex_0{this, "mIndex", &mCounty, 0};
  plat::Menu mIndex_1{this, "mIndex", &mCounty, 1};
  plat::Menu mIndex_2{this, "mIndex", &mCounty, 2};
  plat::Menu mIndex_3{this, "mIndex", &mCounty, 3};
  plat::Menu mIndex_4{this, "mIndex", &mCounty, 4};
  plat::Menu mIndex_5{this, "mIndex", &mCounty, 5};
  plat::Menu mIndex_6{this, "mIndex", &mCounty, 6};
  plat::Menu mIndex_7{this, "mIndex", &mCounty, 7};
  plat::Menu mIndex_9{this, "mIndex", &mCounty, 9};  // the array has no item 8

  plat::Menu mViewMembers{this, "mViewMembers"};

  // The menu arrays, so that code reads mF1(0), mIOTAindex(3), mIndex(9).
  plat::ControlArray<plat::Menu> mF1;
  plat::ControlArray<plat::Menu> mIOTAindex;
  plat::ControlArray<plat::Menu> mIndex;

  // ---- window events and shell (mainform_shell.cpp) -----------------------
  void Form_Load();
  void Form_Unload();
  void Form_Click();
  void Form_MouseMove(int Button, int Shift, float X, float Y);
  void Timer1_Timer();
  void Timer8_Timer();
  void RealTime_Click();
  void Contest_Click();
  void Contest_MouseMove(int Button, int Shift, float X, float Y);
  void F_name_Click();
  void F_name_DblClick();
  void F_name_MouseMove(int Button, int Shift, float X, float Y);
  void List1_Click();
  void List1_GotFocus();
  void List2_DblClick();
  void File1_Click();
  void Image4_Click();
  void Label13_DblClick();
  void ShowLog_Click();
  void mNew_Click();
  void mnewLog_Click();
  void mDataFiles_Click();
  void cmdExit_Click();
  void mBUFile_Click();
  void mKeyShortcuts_Click();
  void mSin_Click();
  void mDupeShow_Click();
  void mUSA_Click();
  void mARRLsc_Click();
  void mARRLst_Click();
  void mUSMap_Click();
  void mValBands_Click();
  void mCount_Click();
  void fBackup_Click();
  void mLoadLast_Click();
  void mMerge_Click();
  void mWriteMenuShow_Click();
  void mTHelp_Click();
  void mCHelp_Click();
  void fAbout_Click();
  void mHelpSet_Click();
  void mMan_Click();
  void mIn_Click();
  void mSea_Click();
  void mUSI_Click();
  void mCISA_Click();
  void mIOTAindex_Click(int Index);
  void mViewMembers_Click();

  // ---- colours, log font and printer switch (colours.cpp) -----------------
  void Colors();
  void ColorLite();
  void ColorsNo();
  void applyScheme(int which);  // 0 default, 1 light, 2 grey
  void mColor_Click();
  void mliteColor_Click();
  void mWinColor_Click();
  void LogFonts_Change();
  void LogFonts_Click();
  void InitialPrinterSet();
  void PrinterSw_Click();

  // ---- entry line (logger/entry/mainform_entry.cpp) -----------------------
  void ResetQSO();
  // The entry line a QSO refused as a dupe leaves: as Esc leaves it (the
  // QSO's boxes empty, the contest's defaults back, the focus where Esc puts
  // it), with the keyers left alone.
  void ClearRefusedQSO();
  void clearQsoBoxes();
  void resetEntryDefaults();
  void CallLabel_Click();
  void CallLabel_MouseMove(int Button, int Shift, float X, float Y);
  void Band_Click();
  void Band_Change();
  void Band_LostFocus();
  void Band_KeyPress(int& KeyAscii);
  void SWLBand_Click();
  void SWLBand_Change();
  void Mode_Click();
  void Mode_Change();
  void Mode_LostFocus();
  void CallSign_Change();
  void CallSign_GotFocus();
  void CallSign_LostFocus();
  void CallSign_KeyPress(int& KeyAscii);
  void SchClass_GotFocus();
  void SchClass_LostFocus();
  void SchClass_KeyPress(int& KeyAscii);
  void Points_Change();
  void SerialNum_Change();
  void SerialNum_LostFocus();
  void SerialNum_KeyPress(int& KeyAscii);
  void NameBox_Click();
  void NameBox_LostFocus();
  void PAQPSw_Click();
  void AfterTest_Click();
  void QDate_Change();
  void Timer2_Timer();
  void mApp_Click();
  void mF1_Click(int Index);

  // ---- exchange entry (logger/exchange/mainform_exchange.cpp) -------------
  void Label11_MouseMove(int Button, int Shift, float X, float Y);
  void Xchange_MouseMove(int Button, int Shift, float X, float Y);
  void UTCTime_GotFocus();
  void UTCTime_LostFocus();
  void UTCTime_KeyPress(int& KeyAscii);
  void RXSer_GotFocus();
  void RXSer_LostFocus();
  void RXSer_KeyPress(int& KeyAscii);
  void Exchange_Change();
  void Exchange_GotFocus();
  void Exchange_LostFocus();
  void Exchange_KeyPress(int& KeyAscii);
  void CN230_KeyPress(int& KeyAscii);
  void DXSer_Change();
  void DXSer_GotFocus();
  void DXSer_LostFocus();
  void DXSer_KeyPress(int& KeyAscii);
  void Grid_GotFocus();
  void Grid_LostFocus();
  void Grid_KeyPress(int& KeyAscii);
  void UseSN_Click();
  void cmdBonus_Click();
  void TXExch_GotFocus();
  void TXExch_LostFocus();
  void TXExch_KeyDown(int& KeyCode, int Shift);
  void CN112_Click();
  void CN62_LostFocus();
  void CN62_KeyPress(int& KeyAscii);
  void DXBox_Click();
  void GSquare_GotFocus();
  void GSquare_KeyPress(int& KeyAscii);
  void checkCN19_Click();
  void Initial_Click();
  void DefReport_Click();
  void DefReport_MouseMove(int Button, int Shift, float X, float Y);
  void getDXCC_Click();
  void getDXCC_MouseMove(int Button, int Shift, float X, float Y);
  void Worked_Click();
  void Worked2_Click();
  void mAuto_Click();

  // ---- prefix look-ups (logger/lookup/mainform_lookup.cpp) ----------------
  void GridMap_DblClick();

  // ---- QSO save (logger/save/mainform_save.cpp) ---------------------------
  void cmdSave_Click();

  // ---- log view and editing (logger/logedit/mainform_logedit.cpp) ---------
  void LastQ_Click();
  void LastQ_MouseMove(int Button, int Shift, float X, float Y);
  void ChangeLabel_Click();
  void Check1_Click();
  void Check1_MouseMove(int Button, int Shift, float X, float Y);
  void cmdCN185_Click();
  void mDateSort_Click();

  // ---- contest selection (logger/contests/mainform_contests.cpp) ----------
  void Label12_Click();
  void Label12_MouseMove(int Button, int Shift, float X, float Y);

  // ---- keyers (logger/keyers/mainform_keyers.cpp) -------------------------
  void Form_KeyDown(int& KeyCode, int Shift);
  void cmdCW_Click();
  void cmdDVK_Click();
  void Timer4_Timer();
  void Timer5_Timer();
  void Timer6_Timer();
  void Timer7_Timer();
  void mCWSet_Click();
  void mDVKSet_Click();
  void mTuner_Click();
  void mLinear_Click();

  // ---- log writers (logger/writers/mainform_writers.cpp) ------------------
  void wASCII_Click();

  // ---- ADIF (logger/adif/mainform_adif.cpp) -------------------------------
  void mADIFMerge_Click();

  // ---- printing (logger/printing/mainform_printing.cpp) -------------------
  void pAllCheck_Click();
  void pOneCheck_Click();
  void pLogOrder_Click();
  void PLogBand_Click();
  void pSummary_Click();
  void pMults_Click();
  void mMorse_Click();
  void mSetPrinterFont_Click();
  void fdSum_Click();
  void pfdSum_Click();

  // ---- worked and to-work lists (logger/lists/mainform_lists.cpp) ---------
  void StCo_Click();
  void StCo_LostFocus();
  void PACoun_Click();
  void PACoun_DblClick();
  void PACoun_MouseMove(int Button, int Shift, float X, float Y);
  void States_Click();
  void States_MouseMove(int Button, int Shift, float X, float Y);
  void States2Work_Click();
  void Count2Work_Click();
  void CountWorked_Click();
  void StatesWorked_Click();
  void Counties_MouseDown(int Button, int Shift, float X, float Y);
  void Log_Click();
  void Log_DblClick();
  void Log_MouseDown(int Button, int Shift, float X, float Y);
  void mViewList_Click();
  void mIndex_Click(int Index);
  void mDXCC_Click();
  void mStates_Click();
  void mStates2_Click();
  void mpDXCC_Click();
  void mpStates_Click();
  void mpStates2_Click();
  void QSLDXCC_Click();
  void QSLStates_Click();
  void QSLStatesBand_Click();
  void QSLpDXCC_Click();
  void QSLpStates_Click();
  void QSLpStatesP_Click();
  void m19Counties_Click();
  void mScreen19_Click();
  void mScreen19Q_Click();
  void mQSOlogs_Click();
  void m19CountiesP_Click();
  void mTotCountiesP_Click();
  void mTotCountiesPQ_Click();

  // ---- award totals, grids and maps (logger/totals/mainform_totals.cpp) ---
  void GridMap_Click();
  void GridMap_MouseMove(int Button, int Shift, float X, float Y);
  void mvGrids_Click();
  void mpGrids_Click();
  void mGridUS_Click();
  void mGridEast_Click();
  void mGridEur_Click();
  void mGridCA_Click();
  void mGridSA_Click();
  void mGridSA2_Click();
  void mGridAlaskaBC_Click();
  void mGridCanada_Click();
  void mMapLog_Click();
  void mMapBand_Click();
  void mGridView_Click();
  void mGridsBands_Click();
  void mgridsFile_Click();
  void mVTotalGrids_Click();
  void mGridsAdd_Click();
  void mAddOthers_Click();
  void mGridsPrint_Click();
  void mGridBands_Click();
  void mDXView_Click();
  void mBandView_Click();
  void mDXCCFile_Click();
  void mDXAdd_Click();
  void mPDX_Click();
  void mBandPrint_Click();
  void mITUView_Click();
  void mITUBandView_Click();
  void mITUFile_Click();
  void mITUAdd_Click();
  void mPITU_Click();
  void mITUBandPrint_Click();
  void mCWView_Click();
  void mCQBandView_Click();
  void mCWFile_Click();
  void mCQAdd_Click();
  void mPCQ_Click();
  void mCQBandPrint_Click();

 private:
  void bindEvents();
  void designControls();
  void designMenus();
};

}  // namespace tov
