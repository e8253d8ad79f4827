// The " Add files" window: adds the grid squares of other programs' ".lgg"
// and ".rlg" logs of the logging folder to the grid totals, one file a click.
#pragma once

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

class vhfForm : public plat::Form {
 public:
  explicit vhfForm(App& a);
  void design() override;
  App& app;

  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::FileListBox File1{this, "File1"};
  plat::CommandButton Command1{this, "Command1"};
  plat::CommandButton Command2{this, "Command2"};

  void Form_Load();
  void File1_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  void showCount();
};

}  // namespace tov
