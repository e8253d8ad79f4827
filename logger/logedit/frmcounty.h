// The county import window: QSOs of a state QSO-party log are added to the
// open county-hunting log with the state and the full county name in the
// county-hunting columns. Added lines go into the log in memory at once and
// into the log file on "Save to Log".
#pragma once

#include <string>
#include <vector>

#include "platform/form.h"

namespace tov {

class App;

namespace logedit {
// The line added to the county-hunting log for the QSO-party line `l` of a
// log of contest `contest`: columns 1-43 from that line, its report at 44-46,
// the state at 48-49 and the county in capitals at 52-77.
std::string countyLine(const std::string& l, const std::string& contest, const std::string& state,
                       const std::string& county);
}  // namespace logedit

class frmCounty : public plat::Form {
 public:
  explicit frmCounty(App& a);
  void design() override;
  App& app;

  plat::FileListBox File1{this, "File1"};
  plat::Label CNLabel{this, "CNLabel"};
  plat::Label Label2{this, "Label2"};
  plat::ListBox List2{this, "List2"};
  plat::ListBox List1{this, "List1"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label5{this, "Label5"};
  plat::TextBox StateField{this, "StateField"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::CommandButton Command2{this, "Command2"};
  plat::CommandButton Command4{this, "Command4"};
  plat::CommandButton Command3{this, "Command3"};
  plat::CommandButton Command1{this, "Command1"};
  plat::TextBox Text1{this, "Text1"};
  plat::TextBox Text2{this, "Text2"};
  plat::Menu mCountiesHelp{this, "mCountiesHelp"};

  void Form_Load();
  void File1_Click();
  void List1_Click();
  void StateField_KeyPress(int& KeyAscii);
  void StateField_Change();
  void StateField_GotFocus();
  void StateField_LostFocus();
  void Combo1_Click();
  void Command2_Click();  // "<< OK"
  void Command4_Click();  // "Save to Log"
  void Command3_Click();  // "Clear last QSO"
  void Command1_Click();  // "Done"
  void mCountiesHelp_Click();
  void List2_Click();

 private:
  // Fills the county box with the counties of the state field's state and
  // selects the first (after the list's first) that begins with Text1.
  void stateHandling();
  void focusStateField();
  std::string chosenLine_;  // the clicked line of List1
  int addedSinceSave_ = 0;  // lines added to LogLines since the last save
  bool inStateHandling_ = false;
};

}  // namespace tov
