// The contest catalogue window: the 390 entries in nine groups, the group
// buttons, the search and the first-letter jump; a selection builds the
// contest key in ContestName, "Continue" runs the set-up driver and closes
// the window. Loading it starts a new log in memory.
//
// Closing it with its close box or Esc puts back the ContestName and the title-box
// text it found at its load, so that the key of an entry merely selected
// never meets the number and layout of the previous contest; QSOs are held
// back (Driver::mayLogQSO) until a contest is set up or a log is opened.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

class frmContest : public plat::Form {
 public:
  explicit frmContest(App& a);
  void design() override;

  App& app;

  plat::Frame Frame1{this, "Frame1"};
  plat::Label Label1{this, "Label1"};
  plat::ListBox Contest{this, "Contest"};
  plat::Label Label2{this, "Label2"};
  plat::CommandButton Command1{this, "Command1"};
  plat::CommandButton Command2{this, "Command2"};
  plat::CommandButton Command3{this, "Command3"};
  plat::CommandButton Command4{this, "Command4"};
  plat::CommandButton Command5{this, "Command5"};
  plat::CommandButton Command6{this, "Command6"};
  plat::CommandButton Command7{this, "Command7"};
  plat::CommandButton Command8{this, "Command8"};
  plat::CommandButton Command9{this, "Command9"};
  plat::CommandButton Command10{this, "Command10"};
  plat::CommandButton cmdCont{this, "cmdCont"};

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Form_KeyPress(int& KeyAscii);
  void Contest_Click();
  void Contest_DblClick();
  void cmdCont_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Label1_Click();

  // The driver and the default layout (they live in contests::Driver).
  void ContNum();
  void EraseAll();

  // The year the last selection built its key with.
  int selectionYear() const { return year_; }

 private:
  void selectGroup(int button);
  int year_ = 0;
  bool continued_ = false;
  std::string previousName_, previousTitle_;
};

}  // namespace tov
