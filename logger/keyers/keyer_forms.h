// The keyer's windows: the CW set-up window, which holds the serial port of
// all keying, the keying-port window and the transmit window.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace tov {

class App;

class CWSetup : public plat::Form {
 public:
  explicit CWSetup(App& a);
  void design() override;
  App& app;

  plat::CommandButton FKeyHelp{this, "FKeyHelp"};
  plat::Label Label18{this, "Label18"};
  plat::Label Label19{this, "Label19"};
  plat::FileListBox File1{this, "File1"};
  plat::FileListBox File2{this, "File2"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label21{this, "Label21"};
  plat::Label Label24{this, "Label24"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label11{this, "Label11"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label13{this, "Label13"};
  plat::CommandButton cmdSpeed{this, "cmdSpeed"};
  plat::Label Label15{this, "Label15"};
  plat::CommandButton cmdWeight{this, "cmdWeight"};
  plat::CommandButton Command2{this, "Command2"};
  plat::Label Label20{this, "Label20"};
  plat::CommandButton burst{this, "burst"};
  plat::Label Label25{this, "Label25"};
  plat::Label Label26{this, "Label26"};
  plat::ComboBox SpConstant{this, "SpConstant"};
  plat::CommandButton cmdCom{this, "cmdCom"};
  plat::Label Label16{this, "Label16"};
  plat::Label Label17{this, "Label17"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::CheckBox Repeat{this, "Repeat"};
  plat::Label Label27{this, "Label27"};
  plat::Label Label22{this, "Label22"};
  plat::CheckBox Check3D1{this, "Check3D1"};
  plat::Label Label23{this, "Label23"};
  plat::ComboBox Combo2{this, "Combo2"};
  plat::CommandButton cmdOK{this, "cmdOK"};
  plat::CommandButton Command1{this, "Command1"};
  plat::CommandButton cmdTest{this, "cmdTest"};
  plat::CommandButton cmdCal{this, "cmdCal"};
  plat::CheckBox Check3D2{this, "Check3D2"};
  plat::Comm Comm1{this, "Comm1"};

  void Form_Load();
  void Form_Unload();
  // Converts one old keyer file into its ".kyr" twin (nothing on a failure
  // or more than 25 items).
  void changeFilename(const std::string& oldName);
  void SpConstant_Change();
  // The note on the speed constant, on its box's focus and its label.
  void speedConstantNote();
  void Check3D1_Click();
  void Check3D2_Click();
  void Repeat_Click();
  void Combo1_Change();
  void Combo2_Change();
  // The message editor of key F<k>, k 1 .. 7, and the speed editor
  // (cw_setup_edit.cpp).
  void editMessage(int k);
  void cmdSpeed_Click();
  void cmdWeight_Click();
  void Command2_Click();  // "Def": the default weight
  void burst_Click();
  void Command1_Click();  // "Save As"
  void cmdOK_Click();
  void showFileList();
  void File1_Click();
  void cmdCom_Click();
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  plat::Label& messageLabel(int k);
};

class ConfigScrn : public plat::Form {
 public:
  explicit ConfigScrn(App& a);
  void design() override;
  App& app;

  plat::Frame Frame1{this, "Frame1"};
  plat::Label Label4{this, "Label4"};
  plat::OptionButton ComPort1{this, "ComPort", 1};
  plat::OptionButton ComPort2{this, "ComPort", 2};
  plat::OptionButton ComPort3{this, "ComPort", 3};
  plat::OptionButton ComPort4{this, "ComPort", 4};
  plat::OptionButton ComPort5{this, "ComPort", 5};
  plat::OptionButton ComPort6{this, "ComPort", 6};
  plat::OptionButton ComPort7{this, "ComPort", 7};
  plat::ControlArray<plat::OptionButton> ComPort;
  plat::Label Label6{this, "Label6"};
  plat::CheckBox SwapCom{this, "SwapCom"};
  plat::Label Label7{this, "Label7"};
  plat::ComboBox otherPortName{this, "otherPortName"};
  plat::ComboBox otherPortAddress{this, "otherPortAddress"};
  plat::Label Label8{this, "Label8"};
  plat::CommandButton Command1{this, "Command1"};
  plat::Label Label2{this, "Label2"};
  plat::ComboBox K1ELcomPort{this, "K1ELcomPort"};
  plat::Label Label3{this, "Label3"};
  plat::CommandButton Command2{this, "Command2"};
  plat::Label Label1{this, "Label1"};
  plat::ComboBox Addres{this, "Addres"};
  plat::CommandButton OKButton{this, "OKButton"};
  plat::CommonDialog CommonDialog1{this, "CommonDialog1"};
  plat::Line Line1{this, "Line1"};
  plat::Line Line2{this, "Line2"};
  plat::Line Line3{this, "Line3"};

  bool ConfigScrnPending = false;

  void Form_Load();
  void ComPort_Click(int k);
  void SwapCom_Click();
  void Addres_Change();
  void otherPortName_LostFocus();
  void otherPortAddress_LostFocus();
  void K1ELcomPort_LostFocus();
  void OKButton_Click();
  void Command1_Click();
  void Command2_Click();
};

// The transmit window shown while a message is sent (cw_forms.cpp).
class frmTX : public plat::Form {
 public:
  explicit frmTX(App& a);
  void design() override;
  App& app;

  plat::Frame Frame3D1{this, "Frame3D1"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};

  void Form_Load();
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  void Form_LostFocus();
  void Form_Unload();
};

// The amplifier and tuner settings tables: 11 rows of a band box and three
// value boxes, kept as 44 lines in the window's file.
class SettingsTable : public plat::Form {
 public:
  SettingsTable(App& a, std::string formName, std::string fileName);
  App& app;
  const std::string file;

  plat::Frame frameLinear{this, "frameLinear"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label4{this, "Label4"};
  plat::ControlArray<plat::TextBox> lxtF1, lxtF2, lxtF3, lxtF4;
  plat::CommandButton Done{this, "Done"};

  // The box of row i (0 .. 10), column c (0 the band, 1 .. 3 the values).
  plat::TextBox& box(int row, int column);
  // Reads the file into the boxes and shows the window.
  void open();
  void Done_Click();

 protected:
  void designTable(const char* caption, const char* frameCaption, int left, const char* const heads[4]);

 private:
  std::vector<std::unique_ptr<plat::TextBox>> boxes_;
};

class Linear : public SettingsTable {
 public:
  explicit Linear(App& a) : SettingsTable(a, "Linear", "linear.ini") {}
  void design() override;
};

class Tuner : public SettingsTable {
 public:
  explicit Tuner(App& a) : SettingsTable(a, "Tuner", "tuner.ini") {}
  void design() override;
};

}  // namespace tov
