// The About box: the one window of the logger shown modally.
#pragma once

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

class frmAbout : public plat::Form {
 public:
  explicit frmAbout(App& a);
  void design() override;

  App& app;

  plat::Frame fraAbout{this, "fraAbout"};
  plat::Image Image1{this, "Image1"};
  plat::Label lblAbout{this, "lblAbout"};
  plat::CommandButton cmdAbout{this, "cmdAbout"};

  void Form_Load();
  void cmdAbout_Click();
  void Image1_Click();
};

}  // namespace tov
