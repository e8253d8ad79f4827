// The main window's function keys: F1 to F7 send the stored CW messages, F8
// and Ctrl open the keyboard CW window, Esc restores the call label and puts
// the keying lines to rest.
#pragma once

#include <string>

namespace tov {
class App;
}

namespace tov::keyers {

class FunctionKeys {
 public:
  explicit FunctionKeys(App& a) : app(a) {}

  // Runs one key-down of the main window. The key code is left as it came.
  void keyDown(int keyCode);

  // Raises PTT on the keying port (or on the serial line of the USB port).
  void raisePtt();

  App& app;
  // The call field's text at the last key-down, for the spoken call.
  std::string SpokenCall;

 private:
  void cwKey(int keyCode);
  void messageKey(int k);
  void keyboardWindow();
  void callWindow();
  void escape();
  void trap();
};

}  // namespace tov::keyers
