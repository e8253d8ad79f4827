// The bonus windows, loaded hidden by the contest set-ups: frmBonus (Field
// Day) and frmBonus3 (the QSO parties with a bonus file). Only their loading
// is built here: what the load reads from the bonus file. Their fields,
// buttons and the score they feed come with the bonus subsystem.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

// The Pennsylvania section multipliers worked so far; the set-up of the
// Pennsylvania party starts them from zero.
struct PABonus {
  explicit PABonus(App&) {}
  int EPAWorked = 0;
  int WPAWorked = 0;
};

class frmBonus : public plat::Form {
 public:
  explicit frmBonus(App& a);
  void design() override;
  App& app;

  plat::TextBox Power{this, "Power"};

  // Opens "FD_bonus.ini" for appending (creating it empty when missing); when
  // it holds values, the first is the power multiplier. A failure ends the
  // load quietly.
  void Form_Load();
};

class frmBonus3 : public plat::Form {
 public:
  explicit frmBonus3(App& a);
  void design() override;
  App& app;

  // Creates the contest's bonus file empty when it is missing.
  void Form_Load();
};

// The bonus file of a contest with frmBonus3 ("nc_bonus.ini" for 30,
// "ct_bonus.ini" for 32); empty for the others.
std::string bonusFileOf(const std::string& contestNumber);

}  // namespace tov
