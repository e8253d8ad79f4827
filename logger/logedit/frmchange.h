// The log editor window: the QSO lines of the open log in a list, one edit
// box per field of the clicked line, and the buttons that add, delete,
// search, save and leave. Every accepted box writes into LogLines at once;
// only "Save Changes" rewrites the log file.
#pragma once

#include <string>

#include "platform/form.h"

namespace tov {

class App;
namespace logedit {
class Editor;
}

class frmChange : public plat::Form {
 public:
  explicit frmChange(App& a);
  void design() override;
  App& app;

  plat::ListBox QChange{this, "QChange"};
  plat::ComboBox tBand{this, "tBand"};
  plat::ComboBox tMode{this, "tMode"};
  plat::ComboBox tDate{this, "tDate"};
  plat::ComboBox tTime{this, "tTime"};
  plat::ComboBox tCall{this, "tCall"};
  plat::ComboBox tRST{this, "tRST"};
  plat::ComboBox tGrid{this, "tGrid"};
  plat::ComboBox tPoints{this, "tPoints"};
  plat::ComboBox DXTag{this, "DXTag"};
  plat::ComboBox Grid09{this, "Grid09"};
  plat::ComboBox Grid2{this, "Grid2"};
  plat::ComboBox tSent{this, "tSent"};  // the own sent serial
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label11{this, "Label11"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label13{this, "Label13"};
  plat::Label Label15{this, "Label15"};
  plat::Label Dupe{this, "Dupe"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label14{this, "Label14"};
  plat::ListBox Add3{this, "Add3"};
  plat::CommandButton cmdAdd{this, "cmdAdd"};
  plat::CommandButton cmdAccept{this, "cmdAccept"};
  plat::CommandButton cmdDel{this, "cmdDel"};
  plat::CommandButton cmdSave{this, "cmdSave"};
  plat::CommandButton cmdExit{this, "cmdExit"};
  plat::CommandButton Command1{this, "Command1"};
  plat::CommandButton Command2{this, "Command2"};
  plat::CommandButton Command3{this, "Command3"};
  plat::CommandButton Command4{this, "Command4"};
  plat::CommandButton cRefresh{this, "cRefresh"};
  plat::Menu mExitNoSave{this, "mExitNoSave"};
  plat::Menu mEdithelp{this, "mEdithelp"};

  // The main window's "Edit/Change Log": the safety copy, then the window
  // (or, for the contests whose lines it cannot split, a note).
  void open();

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void QChange_Click();
  // The list by keys: the arrow, page, Home and End keys move the selection
  // as the list takes them, and Enter opens the selected line.
  void QChange_KeyDown(int& keyCode, int shift);
  void QChange_KeyPress(int& keyAscii);
  void QChange_KeyUp(int& keyCode, int shift);
  void Command1_Click();  // "Search"
  void Command2_Click();  // "Next Call"
  void Command3_Click();  // "Goto last edited line"
  void Command4_Click();  // "Refresh / Reset"
  void cRefresh_Click();  // the hidden refresh
  void cmdSave_Click();
  void cmdExit_Click();
  void mExitNoSave_Click();
  void mEdithelp_Click();
  void cmdAdd_Click();
  void Add3_Click();
  void cmdAccept_Click();
  void cmdDel_Click();
  void AddQSO();
  void ClearInputBoxes();
  void ReFill(int lineIndex = 0);

  void tBand_KeyPress(int& k);
  void tMode_KeyPress(int& k);
  void tDate_KeyPress(int& k);
  void tTime_KeyPress(int& k);
  void fixedWidthEntry(plat::ComboBox& box, std::size_t width, int slot, plat::Control& next, int col,
                       bool clearAfter);
  void tCall_KeyPress(int& k);
  void tRST_KeyPress(int& k);
  void tPoints_KeyPress(int& k);
  void tGrid_KeyPress(int& k);
  void DXTag_KeyPress(int& k);
  void Grid09_KeyPress(int& k);
  void Grid2_KeyPress(int& k);
  void tSent_KeyPress(int& k);

 private:
  logedit::Editor& ed();
  std::string& line();  // line EditLineIndex of LogLines
  void focusCaption(plat::Label& own);
  void changeNotice();
  void edited();        // "Save Changes" on, "Exit, no changes" off
  void showAccept(int lastSlot);
  void focusTo(plat::Control& c);
  void selectItem(int index);
  // The list with the focus, the line just edited selected in it (not
  // opened): the keys walk on from it.
  void backToList();
  // True while a key of the list moves its selection: the selection only
  // moves, it opens no line.
  bool movedByKey_ = false;
  void refill();
  // Sets the column captions of the caption rows of one moment (opening,
  // reset or selection), a later row overriding an earlier one.
  void applyCaptions(int when);
  bool found(int i) const;
  bool addFull();
  // Back to no line chosen: the edit boxes emptied and hidden, adding off.
  void clearChoice();
  // A listener-log field written into the line as typed (cut to its
  // columns), then the list refreshed.
  void writeListener(int col, int width, const std::string& t);
  // While adding: a value into its hand-over slot, counted as entered; the
  // accept button by the slots up to `acceptUpTo`, then the focus to `next`.
  void handOver(int slot, const std::string& v, int acceptUpTo, plat::Control* next);
  // Outside adding: a value into the chosen line, counted as entered.
  void writeField(int slot, int col, int width, const std::string& v, bool padded);
  // The re-checks of the chosen line after its multiplier column became `t`
  // (`added`: the line was just added); false when the list is to stay as
  // it is.
  bool recheckMultiplier(const std::string& t, bool added);
  // After a change of the chosen line's call from `oldCall`: the columns that
  // keep what the look-up gave the old call take what it gives `newCall`,
  // and the line is judged again as after that column's correction.
  void takeLookUpOfCall(const std::string& oldCall, const std::string& newCall);
};

}  // namespace tov
