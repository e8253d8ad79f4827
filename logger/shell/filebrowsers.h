// The log and data file browsers: two small windows listing the files of the
// logging folder, opening a chosen one in the text editor, and printing the
// data list or writing it to "Files_Listing.txt".
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

// Opens `file` of the logging folder in the text editor (the plain editor
// first, then the second one; each failure ignored). Only a real file is
// opened: an empty name, a total or remark line (beginning with a blank) or a
// name with no file behind it starts nothing. Returns whether a file was named.
bool openInEditor(App& app, const std::string& file, const char* first = "NOTEPAD.exe",
                  const char* second = "EDITPAD.exe");

class frmLogFiles : public plat::Form {
 public:
  explicit frmLogFiles(App& a);
  void design() override;
  App& app;

  plat::FileListBox File1{this, "File1"};
  plat::ListBox logFiles{this, "logFiles"};
  plat::Label Label1{this, "Label1"};
  plat::CommandButton Command1{this, "Command1"};
  plat::Menu mHelp{this, "mHelp"};

  void Form_Load();
  void Form_MouseMove(int button, int shift, float x, float y);
  void logFiles_Click();
  void logFiles_DblClick();
  void Command1_Click();
  void mHelp_Click();
};

class frmDataFiles : public plat::Form {
 public:
  explicit frmDataFiles(App& a);
  void design() override;
  App& app;

  plat::FileListBox File1{this, "File1"};
  plat::FileListBox File2{this, "File2"};
  plat::FileListBox File3{this, "File3"};
  plat::FileListBox File4{this, "File4"};
  plat::ListBox dataFiles{this, "dataFiles"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::CommandButton Command1{this, "Command1"};
  plat::CommandButton Command2{this, "Command2"};

  void Form_Load();
  void dataFiles_DblClick();
  void dataFiles_MouseDown(int button, int shift, float x, float y);
  void Command1_Click();
  void Command2_Click();
};

// The "Display log/data files" item: both windows.
void showFileBrowsers(App& app);

}  // namespace tov
