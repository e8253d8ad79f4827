// The main window's function keys: F1 to F7 send the stored CW messages, F8
// and Ctrl open the keyboard CW window, F9 to F12 play the voice messages,
// Esc restores the call label, puts the keying lines to rest and resets the
// entry line.
#pragma once

#include <exception>
#include <string>

namespace tov {
class App;
}

namespace tov::keyers {

class FunctionKeys {
 public:
  explicit FunctionKeys(App& a) : app(a) {}

  // Runs one key-down of the main window. The key code is left as it came,
  // except after F10, which leaves 4.
  void keyDown(int& keyCode);

  // Raises PTT on the keying port (or on the serial line of the USB port).
  void raisePtt();

  App& app;

 private:
  void cwKey(int keyCode);
  void messageKey(int k);
  void keyboardWindow();
  void callWindow();
  void voiceKey(int& keyCode);
  void voiceF9();
  void voiceF10F11(int keyCode);
  void voiceF12();
  // The RIGblaster mode's start of a message: the cancel watch on, the pause
  // display off, the focus on the call field.
  void rigblasterStart(bool hideWorked);
  void cutSpokenCall();
  void escape();
  void trap(const std::exception& e);
};

}  // namespace tov::keyers
