// The bonus windows, loaded hidden by the contest set-ups and the log
// opening: frmBonus (Field Day), frmBonus2 (Pennsylvania party) and frmBonus3
// (the QSO parties with a bonus file). Each keeps its values in a bonus file
// in the logging folder and in the shared values the claimed score reads.
#pragma once

#include <cstdint>
#include <string>

#include "platform/control.h"
#include "platform/dialogs.h"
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

// The bonus values the score reads, as a bonus window last took them from
// its file (at its load, or at a Done that wrote the file).
struct BonusValues {
  float bonusPoints = 0;
  float powerMultiplier = 0;
  std::int16_t added = 0, hq = 0, mobile = 0;
  std::int16_t paEvent = 0, paRover = 0, paQrp = 0, paNovTech = 0;
};
BonusValues currentBonusValues(App& app);

// The Field Day bonus window over "FD_bonus.ini" (13 values, one a line).
class frmBonus : public plat::Form {
 public:
  explicit frmBonus(App& a);
  void design() override;
  App& app;

  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label5{this, "Label5"};
  plat::ComboBox Power{this, "Power"};
  plat::ComboBox Emerg{this, "Emerg"};
  plat::CheckBox Location{this, "Location"};
  plat::CheckBox Media{this, "Media"};
  plat::CheckBox Natural{this, "Natural"};
  plat::CheckBox Origin{this, "Origin"};
  plat::ComboBox Relays{this, "Relays"};
  plat::CheckBox Satellite{this, "Satellite"};
  plat::CheckBox W1AW{this, "W1AW"};
  plat::CheckBox Display{this, "Display"};
  plat::CheckBox Demo{this, "Demo"};
  plat::CheckBox Visit{this, "Visit"};
  plat::CheckBox GOTA{this, "GOTA"};
  plat::CommandButton cmdDone{this, "cmdDone"};

  // Centres the window and reads "FD_bonus.ini" (created empty when
  // missing); the reading stops quietly at an early end or a bad value.
  void Form_Load();
  void Form_Unload();
  void Power_Change();
  // Writes the 13 values and closes; a file that cannot be written leaves
  // the window open with a message.
  void cmdDone_Click();

 private:
  // The power multiplier as the file holds it; a typed text the window
  // would refuse, or a close without Done, leaves the score on it.
  BonusValues held_;
  std::string heldPower_;
  bool done_ = false;
};

// The Pennsylvania party bonus window over "PA_bonus.ini" (4 values).
class frmBonus2 : public plat::Form {
 public:
  explicit frmBonus2(App& a);
  void design() override;
  App& app;

  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::ComboBox PAEvents{this, "PAEvents"};
  plat::ComboBox PARover{this, "PARover"};
  plat::CheckBox QRPStation{this, "QRPStation"};
  plat::CheckBox NovTech{this, "NovTech"};
  plat::CommandButton cmdDone{this, "cmdDone"};

  void Form_Load();
  void PAEvents_Change();
  void PARover_Change();
  void QRPStation_Click();
  void NovTech_Click();
  void cmdDone_Click();

 private:
  void Form_Unload();
  BonusValues held_;  // the four values as the file holds them
  bool done_ = false;
};

// Clears the four Pennsylvania bonus values and unloads a loaded frmBonus2,
// so that a new Pennsylvania log starts without the bonuses of the last one.
void clearPABonus(App& app);

// The bonus window of the contests that keep one to three values in a bonus
// file of their own: a power multiplier, bonus points, a count of extra
// multipliers or a station weight (contest 28 adds HQ QSO points and a mobile
// bonus, contest 201 a mobile bonus).
class frmBonus3 : public plat::Form {
 public:
  explicit frmBonus3(App& a);
  void design() override;
  App& app;

  plat::Label Label1{this, "Label1"};
  plat::ComboBox bonusPts{this, "bonusPts"};
  plat::Label Label3{this, "Label3"};
  plat::ComboBox Mobile{this, "Mobile"};
  plat::Label Label2{this, "Label2"};
  plat::ComboBox TCG{this, "TCG"};
  plat::CommandButton cmdDone{this, "cmdDone"};
  plat::Menu mBonusHelp{this, "mBonusHelp"};
  plat::CommonDialog CommonDialog1{this, "CommonDialog1"};

  // Centres the window, creates the contest's bonus file empty when missing
  // and reads its values into the boxes and the shared bonus values; a step
  // that fails is skipped.
  void Form_Load();
  void bonusPts_Change();
  void bonusPts_LostFocus();
  void bonusPts_Click();
  void Mobile_Change();
  void TCG_Change();
  // Writes the bonus file and closes; a file that cannot be written leaves
  // the window open with a message.
  void cmdDone_Click();
  void mBonusHelp_Click();
  void Form_Unload();

 private:
  // The values as the bonus file holds them: a box whose text the window
  // would refuse counts its value from here, and so does every box when the
  // window closes without Done.
  BonusValues held_;
  bool done_ = false;
  void mainValueChange(bool leavingBox);
  void showValue(float v);  // the value into bonusPts, in its shortest form
  void loadMainValue(const std::string& file);
};

// The bonus file of a contest with frmBonus3 ("nc_bonus.ini" for 30,
// "QRP_pwr.ini" for the eight QRP sprints); empty for the others.
std::string bonusFileOf(const std::string& contestNumber);
// The caption Label1 of frmBonus3 gets when the contest's bonus file holds a
// value; empty for the contests that keep "Multi/Bonus".
std::string bonusCaptionOf(const std::string& contestNumber);

}  // namespace tov
