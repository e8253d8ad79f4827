// The set-up screen, the logger's start form: the station's own data, one
// box per field of "TName.dat", each writing its slot of `StationSetup` as
// it is edited. "Continue" checks the data and hands over to the main
// window; "Quit" saves the data and ends the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/form.h"

namespace tov {

class App;

namespace shell {
// The back-up folders the set-up screen offers: "OFF", the operator's home
// folder and the folders of the removable media mounted under `mediaRoots`
// (each folder with a trailing "/").
std::vector<std::string> backupFolderChoices(const std::filesystem::path& home,
                                             const std::vector<std::filesystem::path>& mediaRoots);
// The folders removable media are mounted under, for the running user.
std::vector<std::filesystem::path> removableMediaRoots();
// True when `folder` lies on a removable medium that is not mounted now.
bool removableMediumAbsent(const std::string& folder, const std::vector<std::filesystem::path>& mediaRoots);
}  // namespace shell

class frmSetup : public plat::Form {
 public:
  explicit frmSetup(App& a);
  void design() override;
  App& app;

  plat::Frame Frame1{this, "Frame1"};
  plat::CommandButton cmdDone{this, "cmdDone"};
  plat::CommandButton cmdQuit{this, "cmdQuit"};
  plat::Label UTC_2{this, "UTC_2"};
  plat::Label UTCOff{this, "UTCOff"};
  plat::Label LTDate{this, "LTDate"};
  plat::Label Label21{this, "Label21"};
  plat::Timer Timer1{this, "Timer1"};
  plat::Timer Timer2{this, "Timer2"};
  plat::Timer Timer3{this, "Timer3"};
  plat::Timer Timer4{this, "Timer4"};
  plat::CommonDialog CommonDialog1{this, "CommonDialog1"};

  // The station boxes and their caption labels.
  plat::ComboBox Combo4{this, "Combo4"};
  plat::Label Label7{this, "Label7"};
  plat::ComboBox Combo3{this, "Combo3"};
  plat::Label Label6{this, "Label6"};
  plat::ComboBox Combo5{this, "Combo5"};
  plat::Label Label8{this, "Label8"};
  plat::ComboBox Combo6{this, "Combo6"};
  plat::Label Label9{this, "Label9"};
  plat::ComboBox ClubAff{this, "ClubAff"};
  plat::Label Label11{this, "Label11"};
  plat::ComboBox Grid{this, "Grid"};
  plat::Label Label10{this, "Label10"};
  plat::ComboBox Section{this, "Section"};
  plat::Label Label12{this, "Label12"};
  plat::ComboBox Combo10{this, "Combo10"};
  plat::Label Label13{this, "Label13"};
  plat::ComboBox Combo11{this, "Combo11"};
  plat::Label Label14{this, "Label14"};
  plat::ComboBox Combo12{this, "Combo12"};
  plat::Label Label15{this, "Label15"};
  plat::ComboBox DateFormat{this, "DateFormat"};
  plat::Label Label23{this, "Label23"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::Label Label19{this, "Label19"};
  plat::ComboBox Favorite{this, "Favorite"};
  plat::Label Label20{this, "Label20"};
  plat::ComboBox YearLic{this, "YearLic"};
  plat::Label Label17{this, "Label17"};
  plat::ComboBox uRState{this, "uRState"};
  plat::Label Label4{this, "Label4"};
  plat::ComboBox County{this, "County"};
  plat::Label Co{this, "Co"};
  plat::ComboBox Class{this, "Class"};
  plat::Label Label3{this, "Label3"};
  plat::ComboBox Zone1{this, "Zone1"};
  plat::Label Label2{this, "Label2"};
  plat::ComboBox CQZone{this, "CQZone"};
  plat::Label Label1{this, "Label1"};
  plat::ComboBox Power{this, "Power"};
  plat::Label Label18{this, "Label18"};
  plat::ComboBox Country{this, "Country"};
  plat::Label Label16{this, "Label16"};

  plat::Label Label5{this, "Label5"};
  plat::Label Label35{this, "Label35"};
  plat::Label Label22{this, "Label22"};
  plat::Label Label24{this, "Label24"};

  ~frmSetup() override;

  // Start-up.
  void Form_Load();
  // A second copy of the program is refused: one of the same user, and one
  // of any user on the same logging folder.
  void CheckSingleInstance();
  // The copies a killed rewrite left in the logging folder go; a settings
  // file that cannot be written is told from now on.
  void CleanUpAndWatchSettings();
  void LoadPersonalData();
  void FillSetupLists();
  std::string GetUTCTime();  // "hh:mm" of the system's UTC

  // Leaving the screen.
  void cmdDone_Click();
  void cmdQuit_Click();
  void Form_QueryUnload(int& cancel, plat::UnloadMode mode);

  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();

  void ShowUTCWindow();  // the clock labels and "Click to set offset>>>"
  void Label22_Click();
  void Label35_Click();

  // The failed check of Continue, in order, or nothing when the data pass.
  struct Refusal {
    std::string message;
    std::string title;  // empty: the program's title
    bool backupToOff = false;  // the back-up folder is put back to "OFF"
  };
  std::optional<Refusal> checkStationData();

  // True once the program was ended from this screen (a second copy, Quit,
  // the close box, the clock's recovery).
  bool ended() const { return ended_; }

 private:
  void bindBoxes();
  void endProgram();
  void categoryBoxes();
  void categoryPick();
  void showOperators();
  void hideOperators();
  void backupWidth(bool wide);
  bool testBackupFolder();
  bool ended_ = false;
  bool watchingSettings_ = false;
};

}  // namespace tov
