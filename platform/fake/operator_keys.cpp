#include "platform/fake/operator_keys.h"

#include <algorithm>
#include <functional>

namespace tov::plat::fake {

namespace {

// The lines a list box shows at once: its height over the height of a line
// of its font (a point is 20 twips; a line is 1.2 times the font's size).
int shownLines(const Control& c) {
  const int line = std::max(1, static_cast<int>(c.fontSize() * 20 * 1.2));
  return std::max(1, c.height() / line);
}

// An arrow, page, Home or End key that no handler took, on a list box, as
// the window system's list takes it: the selection moves to the line the
// key reaches (from no selection, the first line is the one the key stands
// on), and that pick runs the list's Click; Enter and Space pick the first
// line of a list with nothing selected.
void moveInList(Control& c, int keyCode, int shift) {
  if ((c.kind() != Kind::ListBox && c.kind() != Kind::FileListBox) || (shift & (key::CtrlMask | key::AltMask)))
    return;
  const int n = c.listCount();
  if (n == 0) return;
  const int at = std::max(0, c.listIndex());
  int to;
  switch (keyCode) {
    case key::Up: case key::Left: to = at - 1; break;
    case key::Down: case key::Right: to = at + 1; break;
    case key::PageUp: to = at - shownLines(c); break;
    case key::PageDown: to = at + shownLines(c); break;
    case key::Home: to = 0; break;
    case key::End: to = n - 1; break;
    case key::Return: case key::Space: to = at; break;
    default: return;
  }
  to = std::clamp(to, 0, n - 1);
  if (to != c.listIndex()) c.setListIndex(to);
}

}  // namespace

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
    if (keptDown) moveInList(*c, keptDown, shift);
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
