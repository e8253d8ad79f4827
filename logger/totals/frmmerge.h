// The " Tovrik Logging File Merge" window: copies the QSO lines of another
// contest log that bring a state, or a grid square, new on its band into the
// open general log, appended to its file and to the log in memory.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

class frmMerge : public plat::Form {
 public:
  explicit frmMerge(App& a);
  void design() override;
  App& app;

  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::ListBox List1{this, "List1"};
  plat::ListBox mergeFile{this, "mergeFile"};
  plat::FileListBox File1{this, "File1"};
  plat::CheckBox MergeGrids{this, "MergeGrids"};
  plat::CommandButton cmdDone{this, "cmdDone"};
  plat::Label Label3{this, "Label3"};

  void Form_Load();
  void MergeGrids_Click();
  void List1_Click();
  void mergeFile_Click();
  void cmdDone_Click();

 private:
  void showCount();
  void fillEntries();
  // Merges the log `name`; false (with the reason in `why`) on a failure.
  bool merge(const std::string& name, std::string& why);
};

}  // namespace tov
