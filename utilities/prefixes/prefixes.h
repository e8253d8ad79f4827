// prefixes: the call-sign look-up in the prefix table "dxcc_pre.dat", with
// the exception list and the CQ-zone list, and the list views of the table
// and of the shipped reference lists, with their printouts. Every look-up,
// view and print reads its files from the top; no table is kept.
#pragma once

#include <string>

#include "utilities/frame/frame.h"

namespace tov::prefixes {

// The line every KG4/KG6 call of more than two characters after the prefix gets.
inline constexpr const char* kUSALine = "W[USA]<NA>08   W";

// The page estimate of "Print Window" for a list of `entries` lines.
int windowPages(int entries);

class MainForm : public sideprog::SideForm {
 public:
  MainForm(plat::Platform& p, sideprog::fs::path folder);
  void design() override;

  plat::ComboBox findDXCC{this, "findDXCC"};
  plat::Label CallS{this, "CallS"};
  plat::Label CQZone{this, "CQZone"};
  plat::Label Prefx{this, "Prefx"};
  plat::Label Country{this, "Country"};
  plat::Label Continent{this, "Continent"};
  plat::Label Zone{this, "Zone"};

  plat::Menu ffile{this, "ffile"};
  plat::Menu fAbout{this, "fAbout", &ffile};
  plat::Menu pDXCC{this, "pDXCC", &ffile};
  plat::Menu mPrintWindow{this, "mPrintWindow", &ffile};
  plat::Menu mSep{this, "mSep", &ffile};
  plat::Menu cmdExit{this, "cmdExit", &ffile};
  plat::Menu vStates{this, "vStates"};
  plat::Menu mARRLSec{this, "mARRLSec", &vStates};
  plat::Menu mAlpha{this, "mAlpha", &vStates};
  plat::Menu mvCont{this, "mvCont", &vStates};
  plat::Menu mAf{this, "mAf", &mvCont};
  plat::Menu mAs{this, "mAs", &mvCont};
  plat::Menu mEU{this, "mEU", &mvCont};
  plat::Menu mNA{this, "mNA", &mvCont};
  plat::Menu mOc{this, "mOc", &mvCont};
  plat::Menu mSA{this, "mSA", &mvCont};
  plat::Menu mViewITU{this, "mViewITU", &vStates};
  plat::Menu mvZones2{this, "mvZones2", &vStates};
  plat::Menu mDIEm{this, "mDIEm", &vStates};
  plat::Menu mDIE{this, "mDIE", &mDIEm};
  plat::Menu mDIEI{this, "mDIEI", &mDIEm};
  plat::Menu mvDX{this, "mvDX", &vStates};
  plat::Menu mIOTA{this, "mIOTA", &vStates};
  plat::Menu mAfrica{this, "mAfrica", &mIOTA};
  plat::Menu mAnt{this, "mAnt", &mIOTA};
  plat::Menu mAsia{this, "mAsia", &mIOTA};
  plat::Menu mEurope{this, "mEurope", &mIOTA};
  plat::Menu mNAIOTA{this, "mNAIOTA", &mIOTA};
  plat::Menu mOcean{this, "mOcean", &mIOTA};
  plat::Menu mSAIOTA{this, "mSAIOTA", &mIOTA};
  plat::Menu mWVE{this, "mWVE", &vStates};
  plat::Menu mCanada{this, "mCanada", &mWVE};
  plat::Menu mUSA{this, "mUSA", &mWVE};
  plat::Menu mvStates{this, "mvStates", &vStates};
  plat::Menu mHelp{this, "mHelp"};
  plat::Menu mBlank{this, "mBlank"};
  plat::Menu mEsc{this, "mEsc"};

  // The number of line selections in `Log` since it was last set to 0.
  int ListClicks = 0;

  void Form_Load();
  void Form_Unload();
  void fonts_Change();
  void findDXCC_KeyPress(int keyAscii);
  void Timer1_Tick();
  void getDXPrefix(std::string Prefix1);
  void getCounter(const std::string& Prefix, int& counter);
  void Reset();
  void ShowDXCCFile();
  void Log_Click();  // the line display
  void Log_DblClick();
  void cmdExit_Click();

  // The views of the View menu.
  void showContinent(const std::string& code);
  void showITUZones();
  void showAlphabetical();
  // A reference list shown as its lines stand: the `Continent` box text, the
  // heading (none when empty) and the file.
  void showList(const std::string& continent, const std::string& heading, const std::string& file);
  void pDXCC_Click();
  void mPrintWindow_Click();

 private:
  // The passes through the prefix lists, from the `first`-character pass
  // (4, 3, 2, 1) down; the first line found, or "".
  std::string searchPasses(const std::string& call, int first);
};

class Prefixes {
 public:
  Prefixes(plat::Platform& p, sideprog::fs::path folder);
  void start() { main.show(); }
  MainForm main;
};

}  // namespace tov::prefixes
