#include "platform/fake/operator_keys.h"

#include <functional>

namespace tov::plat::fake {

void OperatorKeys::press(Form& f, int keyCode, int keyAscii, int shift) {
  auto down = [&f, keyCode, keyAscii, shift] {
    Control* c = f.activeControl();
    if (!c) {
      if (keyCode) f.keyDown(keyCode, shift);
      if (keyAscii >= 0) f.keyPress(keyAscii);
      return;
    }
    if (keyCode == key::Return && c->kind() == Kind::CommandButton) {
      if (f.keyDown(*c, keyCode, shift) != 0) c->click();
      return;
    }
    const int keptDown = keyCode ? f.keyDown(*c, keyCode, shift) : 0;
    if (keyAscii >= 0) f.keyPress(*c, keyAscii);
    if (keyCode == key::Tab && keptDown == key::Tab && !(shift & (key::CtrlMask | key::AltMask)))
      if (Control* next = f.nextTabStop(f.activeControl(), shift & key::ShiftMask)) next->setFocus();
  };
  auto up = [&f, keyCode, shift] {
    if (Control* c = f.activeControl(); c && keyCode) f.keyUp(*c, keyCode, shift);
  };
  for (std::function<void()> step : {std::function<void()>(down), std::function<void()>(up)}) {
    auto handled = [this, &f, step] { queue.handling(&f, step); };
    if (queue.mustWait(&f))
      queue.keep(&f, handled);
    else
      handled();
  }
}

void OperatorKeys::type(Form& f, std::string_view s) {
  for (char ch : s) {
    const auto u = static_cast<unsigned char>(ch);
    if (ch == '\r')
      press(f, key::Return, key::Return);
    else if (ch == '\t')
      press(f, key::Tab);
    else if (ch >= 'a' && ch <= 'z')
      press(f, ch - 'a' + 'A', u);
    else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ')
      press(f, u, u, ch >= 'A' && ch <= 'Z' ? key::ShiftMask : 0);
    else
      press(f, 0, u);
  }
}

}  // namespace tov::plat::fake
