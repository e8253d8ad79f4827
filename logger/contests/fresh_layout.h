// The main window as a fresh session shows it before any contest is laid
// out, and the way back to it.
//
// A contest's set-up places, sizes, shows, hides, enables, limits, captions
// and fills the controls of the main window, and the next contest's set-up
// only writes what it needs itself. So that a contest set up after another
// lays out its entry line exactly as in a fresh session, every new contest
// and every opened log starts from the window's fresh state: each control's
// place and size, visibility and enabling, font and colours, maximum length,
// tab stop, caption or text, tick and list items, as recorded before the session's first
// set-up; and each menu item's visibility, enabling and caption, of the main
// window and of the write menu's window, whose items the set-ups show, hide
// and disable too. The return writes the recorded values as the window's
// design lays them out, so no handler runs.
//
// What a control keeps instead is data: the rows of `freshLayoutKept()`, each
// with its reason (what the operator, the clock, the totals or an option
// holds there, or a value the set-ups write through its handler).
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"

namespace tov {
class MainForm;
}

namespace tov::contests {

// The aspects of a control the return to the fresh layout writes.
enum Aspect : unsigned {
  kPlace = 1,    // left, top, width, height (a line's end points)
  kShown = 2,    // visible and enabled
  kLook = 4,     // font, colours and alignment
  kEditing = 8,  // maximum length, locked, tab stop
  kText = 16,    // caption or text
  kTick = 32,    // check box or option value
  kList = 64,    // the items of a list or combo box
  kAllAspects = kPlace | kShown | kLook | kEditing | kText | kTick | kList,
};

// A control, or a kind of control, that keeps some aspects as they stand.
struct KeptAspects {
  const char* control;
  unsigned kept;
  const char* reason;
};
const std::vector<KeptAspects>& freshLayoutKept();

// Whether a control is part of the screen's layout: menus, timers and the
// controls without a place on the screen are not.
bool laidOut(const plat::Control& c);

// The aspects of a control the fresh layout holds: every aspect of a control
// laid out, a menu item's visibility, enabling and caption (its tick is an
// option), none of a timer or a control without a place; less what
// `freshLayoutKept()` keeps.
unsigned recordedAspects(const plat::Form& f, const plat::Control& c);

class FreshLayout {
 public:
  // Records the windows' controls the first time it is asked; later calls
  // change nothing.
  void record(const MainForm& m, const plat::Form& writeMenu);
  bool recorded() const { return recorded_; }
  // Writes every recorded aspect back, without running handlers.
  void restore(MainForm& m, plat::Form& writeMenu) const;

 private:
  void recordForm(const plat::Form& f);
  struct Saved {
    plat::Control* control;
    unsigned aspects;
    int left, top, width, height, x2, y2;
    bool visible, enabled;
    plat::Font font;
    plat::Colour back, fore;
    plat::Align align;
    int maxLength;
    bool locked, tabStop;
    std::string text;
    int value;
    std::vector<std::string> items;
  };
  static void put(const Saved& s);
  std::vector<Saved> saved_;
  bool recorded_ = false;
};

}  // namespace tov::contests
