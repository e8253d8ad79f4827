// The window place of the side programs: a window's place and size kept in
// the per-user settings store under the program's product name, and the
// controls scaled with the window in proportion to their designed places.
#pragma once

#include <map>
#include <string>

#include "platform/form.h"

namespace tov::plat {

class WindowPlace {
 public:
  // At load: remembers the designed places of the window and its controls,
  // then puts the window where it was last closed (with its size when
  // `withSize`), kept on the screen, and scales the controls to that size.
  void RestoreForm(const std::string& product, bool withSize, Form& f);
  // At close: stores the window's place (and size when `withSize`).
  void SaveForm(const std::string& product, bool withSize, Form& f);
  // Places every control in proportion to the window's size against its
  // designed size; the window's Resize handler calls it.
  void scaleControls(Form& f);

 private:
  struct Box {
    int left, top, width, height, x2, y2;
  };
  int designWidth_ = 0, designHeight_ = 0;
  std::map<Control*, Box> design_;
};

}  // namespace tov::plat
