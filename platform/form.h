// A window of the control model. A form owns its controls (as members of the
// derived class, each registered here at construction) and lays out their
// designed state in `design()`. Loading runs `design()` and then the Load
// handler; unloading puts the form back to not loaded, so that the next access
// loads it afresh from its design.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/control.h"

namespace tov::plat {

class Platform;

enum class UnloadMode { CloseBox = 0, Code = 1, WindowsEnding = 2, TaskManager = 3, FormOwner = 5 };

// How the focus came to a control: by a key (Tab) or the program's own move,
// or by a mouse click, which places the caret itself.
enum class FocusBy { KeyOrCode, Mouse };

class Form : public Control {
 public:
  Form(Platform& p, std::string name);
  ~Form() override;

  Platform& platform() const { return platform_; }

  // Lay out every control's designed state. Called before each load; handlers
  // do not run while it lays the design out.
  virtual void design() = 0;

  bool loaded() const { return loaded_; }
  void load();             // design + Load, once until unloaded
  void show(bool modal = false);
  void hide();
  // Runs QueryUnload (which may cancel) and Unload; returns false when cancelled.
  bool unload(UnloadMode mode = UnloadMode::Code);
  bool shown() const { return loaded_ && visible_; }
  bool modal() const { return modal_; }
  bool designing() const { return designing_; }
  // Runs `f` as the design is laid out: what it writes reaches no handler.
  // For putting controls back to a recorded designed state.
  void quietly(const std::function<void()>& f);

  // Form events.
  std::function<void()> Load;
  std::function<void()> Unload;
  std::function<void()> Activate;
  std::function<void()> Deactivate;
  std::function<void(int& cancel, UnloadMode mode)> QueryUnload;
  std::function<void()> Resize;

  bool keyPreview = false;
  int windowState = 0;  // 0 normal, 1 minimised, 2 maximised
  bool fixedBorder = false;
  bool controlBox = true;
  bool minButton = true;
  bool maxButton = true;

  // The mouse pointer over the form: the default arrow or the hourglass
  // (busy) pointer while a long job runs.
  enum class Pointer { Default = 0, Hourglass = 11 };
  Pointer mousePointer() const { return pointer_; }
  void setMousePointer(Pointer p);

  // Focus.
  Control* activeControl() const { return active_; }
  // LostFocus of the old, GotFocus of the new. Arriving by key or code in a
  // text or combo box whose text the program put there selects that text
  // (before GotFocus, so a handler that places the caret has the last word);
  // so does a text the program writes there after the arrival, until the
  // operator edits the box.
  void focus(Control& c, FocusBy by = FocusBy::KeyOrCode);
  void clearFocus();
  // Whether Tab can give `c` the focus: a kind that takes the focus, a tab
  // stop, shown and enabled together with its containers.
  static bool tabStopNow(const Control& c);
  // Where Tab (Shift+Tab with `backwards`) moves the focus from `from`: the
  // next control in tab order (tab index, then the order of the design) that
  // Tab can give the focus, wrapping from the last to the first and from the
  // first to the last; from no control, the first (or the last). nullptr
  // when no control can take it.
  Control* nextTabStop(const Control* from, bool backwards = false) const;

  // Key input as the window system delivers it: with key preview the form's
  // handler sees the key first and may swallow it (set to 0) or change it;
  // then the focused control's handler; then the control's own editing.
  // The form's own key handlers are its KeyPress, KeyDown and KeyUp.
  // Each returns the key as the handlers left it: 0 when one swallowed it.
  int keyPress(int keyAscii);                  // to the focused control
  int keyPress(Control& target, int keyAscii);
  int keyDown(int keyCode, int shift = 0);
  int keyDown(Control& target, int keyCode, int shift = 0);
  void keyUp(Control& target, int keyCode, int shift = 0);
  // Types each character of `s` into the target (KeyDown-less KeyPress path).
  void type(Control& target, std::string_view s);

  // The controls, in creation order, and look-up by name (with array index).
  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(std::string_view name, int index = -1) const;
  Control& get(std::string_view name, int index = -1) const;  // throws when missing
  std::vector<Menu*> menus() const;

  // Activation: a shown form that becomes the active window runs Activate.
  void activate();
  static Form* activeForm();

 protected:
  // Designed-state helpers for `design()`.
  void place(Control& c, int left, int top, int width, int height);

 private:
  friend class Control;
  void registerControl(Control* c);
  void unregisterControl(Control* c);
  void editText(Control& c, int keyAscii);
  static void selectProgramText(Control& c);

  Platform& platform_;
  bool loaded_ = false;
  bool designing_ = false;
  bool modal_ = false;
  Control* active_ = nullptr;
  // The control the focus came to by a key or the program's own move, until
  // the operator edits its text: a text the program writes there meanwhile
  // (the look-up of that same Enter filling it) is selected as on arrival.
  Control* arrived_ = nullptr;
  Pointer pointer_ = Pointer::Default;
  std::vector<Control*> controls_;
  std::multimap<std::string, Control*, std::less<>> byName_;
  static Form* activeForm_;
};

}  // namespace tov::plat
