// The window frame that `prefixes` and `counties` share: the font-size box,
// the list `Log` in a fixed-pitch font, the exit picture, the hint label, the
// one-shot timer that empties the entry box, the stored window place, the
// About box and the help text, the list reset and the print pattern. Each
// program's main window derives from `SideForm` and adds its own controls,
// menus and views; the differences between the two live in a `FrameLayout`.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/platform.h"
#include "platform/window_place.h"

namespace tov::sideprog {

namespace fs = std::filesystem;

// Reads `file` line by line from the top (CR LF, LF or CR ends), handing each
// line to `each` until it returns false. Nothing is kept once it returns.
// False when the file cannot be opened.
bool forEachLine(const fs::path& file, const std::function<bool(const std::string&)>& each);

// The list font size a `fonts` text asks for: a whole number from 1 to 72
// (blanks around allowed), else nothing.
std::optional<int> fontSizeOf(const std::string& text);

// A printed line that starts at print column `column` (column 1 is the margin).
std::string atColumn(int column, const std::string& text);

// The line less one trailing "!" (a marked entity).
std::string cutMark(const std::string& line);

// The last four characters of a line (all of a shorter one).
std::string last4(const std::string& line);

// The shipped data folder: the installed one the program start found
// (share/tovrik326/data beside its bin folder), else the source tree's.
fs::path shippedDataFolder(const fs::path& installed);
// Copies each of `names` that the logging folder lacks from the shipped data
// folder, so that a first start finds the shipped tables and does not leave
// an empty file in the place of one. A file already there is never touched.
void installMissing(const fs::path& loggingFolder, const fs::path& shipped, const std::vector<std::string>& names);

struct FrameLayout {
  std::string product;      // window place: "Prefixes" / "Counties"
  std::string settingsApp;  // "QQ_Prefx" / "QQ_Count"
  std::string defaultFont;  // "10" / "8"
  int listHeight;           // after each list reset
  std::string aboutCaption;
  std::string aboutText;
  int aboutInnerHeight;
  int aboutButtonTop;
  std::string helpTitle;
  std::vector<std::string> helpLines;
};

class frmAbout : public plat::Form {
 public:
  frmAbout(plat::Platform& p, const FrameLayout& layout);
  void design() override;
  const FrameLayout& layout;
  plat::Frame fraAbout{this, "fraAbout"};
  plat::Image Image1{this, "Image1"};
  plat::Label lblAbout{this, "lblAbout"};
  plat::CommandButton cmdAbout{this, "cmdAbout"};
};

class SideForm : public plat::Form {
 public:
  SideForm(plat::Platform& p, fs::path folder, FrameLayout layout);

  // The data file `name` in the logging folder, matched without regard to case.
  fs::path file(const std::string& name) const;

  const fs::path folder;
  const FrameLayout layout;

  plat::Label Label1{this, "Label1"};
  plat::ComboBox fonts{this, "fonts"};
  plat::ListBox Log{this, "Log"};
  plat::Image Image1{this, "Image1"};
  plat::Label Label2{this, "Label2"};
  plat::Timer Timer1{this, "Timer1"};
  plat::Timer Timer2{this, "Timer2"};
  plat::WindowPlace ActiveResize1;
  frmAbout about;

  // Lays out the frame's own controls at the places of `design` (the program
  // calls it from its design()).
  struct Places {
    int label1[4], fonts[4], log[4], image1[4], label2[4];
    std::vector<std::string> fontItems;
    std::string fontsTip;
    std::string label2Text;
  };
  void designFrame(const Places& pl);

  // Empties `Log`, shows it, sets its height and font size (from `fonts`,
  // when that is a usable size) and, with `setLeft`, its left edge.
  void resetList(bool setLeft);
  // Shows a freshly filled list from its first entry.
  void listFilled();
  // The list font size from the `fonts` text; an unusable text leaves it.
  void applyFontSize();
  // The stored font size at start (put into `fonts` as an edit would).
  std::string storedFont();
  void storeFont();

  // (Re)starts the one-second timer that empties the entry box.
  void startTimer1();
  // Asks an OK/Cancel question; true only for OK.
  bool confirm(const std::string& question, const std::string& title);
  // Ends the document, or abandons it when `ok` is false.
  void finishPrint(bool ok);

  void fAbout_Click();
  void mHelp_Click();
  void surfaceMouseMove();
  void Timer2_Tick();
};

}  // namespace tov::sideprog
