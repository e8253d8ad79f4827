// TOV_TIME: shifts the UTC hour of every QSO line of a log by a whole number
// of hours, after writing a ".BAK" copy of the log beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/form.h"
#include "platform/platform.h"

namespace tov::tovtime {

// The offset box's text as an offset: a whole number from -24 to +24 (one
// wrap by 24 keeps the hour in 0 to 23 inside that range), else nothing.
std::optional<int> parseOffset(const std::string& text);
// The line with its hour (columns 21-22) moved by `offset`, wrapped once by
// 24; a line whose columns 21-22 are not an hour "00" to "23" stays as it is.
std::string shiftLine(const std::string& line, int offset);

class TovTime;

class frmAbout : public plat::Form {
 public:
  explicit frmAbout(TovTime& t);
  void design() override;
  plat::Frame fraAbout{this, "fraAbout"};
  plat::Image Image1{this, "Image1"};
  plat::Label lblAbout{this, "lblAbout"};
  plat::CommandButton cmdAbout{this, "cmdAbout"};
};

class frmUTC : public plat::Form {
 public:
  explicit frmUTC(TovTime& t);
  void design() override;
  TovTime& prog;

  plat::Frame Frame1{this, "Frame1"};
  plat::Label Label2{this, "Label2"};
  plat::ListBox LogWindow{this, "LogWindow"};
  plat::Label Label3{this, "Label3"};
  plat::FileListBox File1{this, "File1"};
  plat::Label Label1{this, "Label1"};
  plat::TextBox Text1{this, "Text1"};
  plat::Label Label7{this, "Label7"};
  plat::Image Image1{this, "Image1"};
  plat::Menu mFile{this, "mFile"};
  plat::Menu mSep1{this, "mSep1", &mFile};
  plat::Menu mAbout{this, "mAbout", &mFile};
  plat::Menu mSep2{this, "mSep2", &mFile};
  plat::Menu mExit{this, "mExit", &mFile};

  std::vector<std::string> ShiftLines;
  int ShiftLineCount() const { return static_cast<int>(ShiftLines.size()); }
  std::string ShiftLogName;
  // The log file as it was read: the shift rewrites it only while it is so.
  files::Stamp ShiftStamp;
  int HourOffset = 0;

  void Form_Load();
  void File1_Click();
  void takeOffset();
  void Label7_Click();  // the shift
  void mExit_Click();
  void mAbout_Click();

 private:
  void fillWindow();
  // Says that the log changed since it was read and reads it again.
  void changedOnDisk();
};

class TovTime {
 public:
  TovTime(plat::Platform& p, std::filesystem::path workFolder);
  void start();
  plat::Platform& p;
  std::filesystem::path folder;
  frmAbout about;
  frmUTC main;
};

}  // namespace tov::tovtime
