// counties: the county file "counties.txt" (its US part, a state's counties,
// the More part and one of its sections), the state and section lists, and
// their printouts. Every view and print reads the file from the top.
#pragma once

#include <functional>
#include <string>

#include "utilities/frame/frame.h"

namespace tov::counties {

class MainForm : public sideprog::SideForm {
 public:
  MainForm(plat::Platform& p, sideprog::fs::path folder);
  void design() override;

  plat::ComboBox findCounty{this, "findCounty"};
  plat::Label Country{this, "Country"};

  plat::Menu ffile{this, "ffile"};
  plat::Menu fAbout{this, "fAbout", &ffile};
  plat::Menu mPFile{this, "mPFile", &ffile};
  plat::Menu pDXCC{this, "pDXCC", &ffile};
  plat::Menu mSep{this, "mSep", &ffile};
  plat::Menu cmdExit{this, "cmdExit", &ffile};
  plat::Menu mUS{this, "mUS"};
  plat::Menu mvMore{this, "mvMore"};
  plat::Menu mSect{this, "mSect", &mvMore};
  plat::Menu vMore{this, "vMore", &mvMore};
  plat::Menu mvStates{this, "mvStates", &mvMore};
  plat::Menu mHelp{this, "mHelp"};
  plat::Menu mBlank{this, "mBlank"};
  plat::Menu mReset{this, "mReset"};

  // The code of the section asked for.
  std::string State;
  // 1 while the More part or one of its sections is shown.
  int More = 0;

  void Form_Load();
  void fonts_Change(bool choice);
  void findCounty_KeyPress(int keyAscii);
  void Timer1_Tick();
  void ShowCountyFile();
  void USCounties();
  void getCounty();
  void getMore();
  void showMore();
  void showList(const std::string& title, const std::string& file);
  void Log_DblClick();
  void mPFile_Click();
  void pDXCC_Click();
  void cmdExit_Click();
  void PrintFontSize();

  // Finds the section whose code is `code`: sets `Country` from its header
  // and hands each of its lines to `each`.
  void sectionSearch(const std::string& code, const std::function<void(const std::string&)>& each);

 private:
  plat::UnloadMode closeMode_ = plat::UnloadMode::Code;
};

class Counties {
 public:
  Counties(plat::Platform& p, sideprog::fs::path folder);
  void start() { main.show(); }
  MainForm main;
};

}  // namespace tov::counties
