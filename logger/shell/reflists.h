// Reference lists shown in the main window's shared list `List1` (section and
// state shortcuts, island directories, IOTA references, the call-field
// commands, the valid bands), the club-member file of the current contest,
// and the menu switches of the View and QSO Acc menus.
#pragma once

#include <string>
#include <vector>

namespace tov {

class App;
class MainForm;

class RefLists {
 public:
  explicit RefLists(App& a) : app(a) {}
  App& app;

  void showSectionShortcuts();              // "arrl_sec.txt"
  void showStateShortcuts();                // "arrl_st.txt"
  void showIndentedFile(const std::string& file, int left, int width);  // islands, IOTA
  void showIslands(const std::string& file);  // "die_list.dat", "diei_lst.dat", "usi_dir.dat", "cisa_dir.dat"
  void showIOTA(int index);                 // 0 Africa .. 6 South America
  void showKeyShortcuts();
  void showValidBands();

  // Opens the member file of the current contest in the text editor.
  void openMembers();

  // Menu switches.
  void toggleDupeShow();
  void toggleSingleWindow();
  void flipQsoAcc();  // "Manual" and "Auto" of the QSO Acc menu

  // Windows of later subsystems, filled in there.
  void showMerge();
  void showStatesMap();
  void showWriteMenu();

 private:
  MainForm& m();
  void place(int left, int top, int width, int height);
  void add(const std::string& line);
};

// The member file of a contest ("" for a contest without one).
std::string memberFileOf(const std::string& contestNumber);
// The call-field command help, one line per row.
const std::vector<std::string>& keyShortcutLines();
// The IOTA file of a continent index 0 .. 6 ("" outside).
std::string iotaFileOf(int index);
// The rows of "Valid Bands" from the band table (slots 1 .. 26).
std::vector<std::string> validBandLines(const std::string* bandNames, int slots);

}  // namespace tov
