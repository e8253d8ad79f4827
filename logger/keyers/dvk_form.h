// The voice keyer's set-up window: the WAV file of each of the keys F9 to
// F12, the spoken call before F9, the playback mode, PTT or VOX, the repeat
// of F12 with its pause, and a test of the chosen files.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

class frmDVK : public plat::Form {
 public:
  explicit frmDVK(App& a);
  void design() override;
  App& app;

  // The frame around the F12, repeat, pause and PTT area, drawn beneath them.
  plat::Label Shape1{this, "Shape1"};
  plat::FileListBox DVKFile{this, "DVKFile"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label8{this, "Label8"};
  plat::OptionButton DVKNormal{this, "DVKNormal"};
  plat::OptionButton DVKCallSign{this, "DVKCallSign"};
  plat::CommandButton cmdAlpha{this, "cmdAlpha"};
  plat::CheckBox cmdRepeat{this, "cmdRepeat"};
  plat::Label Label10{this, "Label10"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::CheckBox cmdPTT{this, "cmdPTT"};
  plat::CheckBox DVKNorm{this, "DVKNorm"};
  plat::Label Label11{this, "Label11"};
  plat::CommandButton cmdOK{this, "cmdOK"};
  plat::CommandButton cmdTest{this, "cmdTest"};

  // The file label of key F9 + i, i 0 .. 3.
  plat::Label& fileLabel(int i);

  void Form_Load();
  void chooseKey(int i);
  void DVKFile_Click();
  void DVKFile_DblClick();
  void DVKNormal_Click();
  void DVKCallSign_Click();
  void DVKNorm_Click();
  void cmdPTT_Click();
  void cmdRepeat_Click();
  void Combo1_Change();
  void cmdTest_Click();
  void cmdAlpha_Click();
  void Label11_Click();
  void cmdOK_Click();
};

}  // namespace tov
