// TOVSORT: the good-calls compiler. One main window, frmQuillet, shows the
// call list, compiles chosen logs into "tovcalls.dat", sorts and edits the
// list and saves it as a partial-search file; frmAbout is its About box.
#pragma once

#include <filesystem>
#include <string>

#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/platform.h"
#include "platform/window_place.h"
#include "tovsort/calllist.h"

namespace tov::tovsort {

// The two forms below keep a reference to TovSort, while TovSort holds both forms by value, so the
// name has to be declared ahead of all three classes.
class TovSort;

class frmAbout : public plat::Form {
 public:
  explicit frmAbout(TovSort& t);
  void design() override;
  // A reference, not a copy: the program object must outlive the form. That holds while the form
  // is a member of it.
  TovSort& prog;
  plat::Frame fraAbout{this, "fraAbout"};
  plat::Image Image2{this, "Image2"};
  plat::Label lblAbout{this, "lblAbout"};
  plat::CommandButton cmdAbout{this, "cmdAbout"};
};

class frmQuillet : public plat::Form {
 public:
  explicit frmQuillet(TovSort& t);
  void design() override;
  TovSort& prog;

  // Each control registers with `this` under its own name. Members are built in the order written
  // here and destroyed in reverse, before the Form base goes.
  plat::Frame Frame3D1{this, "Frame3D1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label4{this, "Label4"};
  plat::ListBox ScrOutput{this, "ScrOutput"};
  plat::Image Image1{this, "Image1"};
  plat::CommandButton cmdDelete{this, "cmdDelete"};
  plat::Label Numfiles{this, "Numfiles"};
  plat::CommandButton cmdSort{this, "cmdSort"};
  plat::CheckBox SixDigit{this, "SixDigit"};
  plat::CheckBox Check1{this, "Check1"};
  plat::Label Label1{this, "Label1"};
  plat::FileListBox LogFile{this, "LogFile"};
  plat::Label Label3{this, "Label3"};
  plat::ListBox Files{this, "Files"};
  plat::Label Label5{this, "Label5"};
  plat::CommandButton cmdReset{this, "cmdReset"};
  plat::CommandButton cmdDoIt{this, "cmdDoIt"};
  plat::CommonDialog Source{this, "Source"};
  plat::Label Shape1{this, "Shape1"};  // red divider bars
  plat::Label Shape2{this, "Shape2"};

  // Top-level menus take no parent, while the others are given the address of theirs. Keep `mFile`
  // and `mHelp` above their items, so that a parent is already built when an item receives its
  // address.
  plat::Menu mFile{this, "mFile"};
  plat::Menu mSep{this, "mSep", &mFile};
  plat::Menu mSaveAs{this, "mSaveAs", &mFile};
  plat::Menu mExit{this, "mExit", &mFile};
  plat::Menu mHelp{this, "mHelp"};
  plat::Menu mWWL{this, "mWWL", &mHelp};
  plat::Menu mLoading{this, "mLoading", &mHelp};
  plat::Menu mMakeFile{this, "mMakeFile", &mHelp};
  plat::Menu mAbout{this, "mAbout", &mHelp};

  plat::WindowPlace ActiveResize1;

  void Form_Load();
  void Form_Unload();
  void LogFile_Click();
  void Files_Click();
  void cmdDoIt_Click();  // the compile
  void cmdReset_Click();
  void cmdSort_Click();
  void ScrOutput_Click();
  void cmdDelete_Click();
  void Check1_Click();
  void SixDigit_Click();
  void mSaveAs_Click();
  void mExit_Click();
  void helpText(int which);
  void mAbout_Click();

 private:
  void showCount();
  void fillView(bool gridOnly);
  bool writeList(const std::filesystem::path& file, bool skipBlank);
};

class TovSort {
 public:
  // The folder is taken by value, so the program keeps its own copy of the path.
  TovSort(plat::Platform& p, std::filesystem::path workFolder);
  void start();  // shows the main window
  // Order matters here: `p`, `folder` and `calls` are built before `about` and `main`, whose
  // constructors take a TovSort&. Moving a form above them would hand it a program whose data does
  // not exist yet.
  plat::Platform& p;
  std::filesystem::path folder;
  tovsort::CallList calls;
  frmAbout about;
  frmQuillet main;
  std::filesystem::path callsFile() const;
};

}  // namespace tov::tovsort
