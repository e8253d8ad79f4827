#include "platform/form.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace tov::plat {

Form* Form::activeForm_ = nullptr;

Form::Form(Platform& p, std::string name) : Control(this, std::move(name), Kind::Form), platform_(p) {
  back_ = colour::grey;
  visible_ = false;
}

Form::~Form() {
  if (activeForm_ == this) activeForm_ = nullptr;
  // The window system lets go of the form and of every control still on it
  // (the form's own members are gone already, each on its own), with or
  // without a view: nothing of a destroyed form fires again.
  for (Control* c : controls_) {
    platform_.ws.controlDestroyed(*c);
    c->form_ = nullptr;
  }
  platform_.ws.controlDestroyed(*this);
}

void Form::registerControl(Control* c) {
  controls_.push_back(c);
  byName_.emplace(c->name(), c);
}

void Form::unregisterControl(Control* c) {
  std::erase(controls_, c);
  for (auto it = byName_.begin(); it != byName_.end(); ++it)
    if (it->second == c) {
      byName_.erase(it);
      break;
    }
  if (active_ == c) active_ = nullptr;
  if (arrived_ == c) arrived_ = nullptr;
}

Control* Form::find(std::string_view name, int index) const {
  auto [lo, hi] = byName_.equal_range(name);
  for (auto it = lo; it != hi; ++it)
    if (it->second->index() == index) return it->second;
  // Names are matched without regard to case as a fall-back.
  for (Control* c : controls_)
    if (c->index() == index && c->name().size() == name.size()) {
      bool same = true;
      for (size_t i = 0; i < name.size() && same; ++i)
        same = text::lowerChar(c->name()[i]) == text::lowerChar(name[i]);
      if (same) return c;
    }
  return nullptr;
}

Control& Form::get(std::string_view name, int index) const {
  Control* c = find(name, index);
  if (!c) throw RuntimeError(730, "Control '" + std::string(name) + "' not found on " + name_);
  return *c;
}

std::vector<Menu*> Form::menus() const {
  std::vector<Menu*> out;
  for (Control* c : controls_)
    if (c->kind() == Kind::Menu) out.push_back(static_cast<Menu*>(c));
  return out;
}

void Form::place(Control& c, int l, int t, int w, int h) {
  c.left_ = l;
  c.top_ = t;
  c.width_ = w;
  c.height_ = h;
}

void Form::quietly(const std::function<void()>& f) {
  const bool was = designing_;
  designing_ = true;
  try {
    f();
  } catch (...) {
    designing_ = was;
    throw;
  }
  designing_ = was;
}

void Form::load() {
  if (loaded_) return;
  // A form loads afresh: nothing of an earlier drawing is left on it.
  for (Control* c : controls_)
    if (c->drawing_) c->drawing_->clear();
  if (drawing_) drawing_->clear();
  designing_ = true;
  try {
    design();
  } catch (...) {
    designing_ = false;
    throw;
  }
  designing_ = false;
  loaded_ = true;
  active_ = nullptr;
  platform_.ws.formLoaded(*this);
  for (Control* c : controls_)
    if (c->kind() == Kind::Timer) platform_.ws.timerChanged(*c);
  if (Load) Load();
}

void Form::setMousePointer(Pointer p) {
  if (pointer_ == p) return;
  pointer_ = p;
  notify(Prop::MousePointer);
}

void Form::show(bool modal) {
  load();
  if (!loaded_) return;  // the load unloaded it again
  bool wasVisible = visible_;
  visible_ = true;
  modal_ = modal;
  if (!wasVisible) notify(Prop::Visible);
  activate();
  // Put the focus on the first control that can take it, as a shown window does.
  if (!active_) {
    Control* best = nextTabStop(nullptr);
    if (best) {
      active_ = best;
      selectProgramText(*best);
      best->fire(best->GotFocus);
    }
  }
  platform_.ws.formShown(*this, modal);
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  modal_ = false;
  notify(Prop::Visible);
  platform_.ws.formHidden(*this);
  if (activeForm_ == this) activeForm_ = nullptr;
}

bool Form::unload(UnloadMode mode) {
  if (!loaded_) return true;
  int cancel = 0;
  if (QueryUnload) QueryUnload(cancel, mode);
  if (cancel) return false;
  if (Unload) Unload();
  if (!loaded_) return true;  // unloaded again inside its own handler
  visible_ = false;
  modal_ = false;
  loaded_ = false;
  active_ = nullptr;
  if (activeForm_ == this) activeForm_ = nullptr;
  // Stop the form's timers.
  for (Control* c : controls_)
    if (c->kind() == Kind::Timer) {
      c->enabled_ = false;
      platform_.ws.timerChanged(*c);
    }
  platform_.ws.formUnloaded(*this);
  return true;
}

void Form::activate() {
  if (activeForm_ == this) return;
  Form* old = activeForm_;
  activeForm_ = this;
  if (old && old->Deactivate) old->Deactivate();
  if (Activate) Activate();
}

Form* Form::activeForm() { return activeForm_; }

void Form::selectProgramText(Control& c) {
  if (c.kind_ != Kind::TextBox && (c.kind_ != Kind::ComboBox || c.comboStyle_ == ComboStyle::DropDownList)) return;
  if (!c.filledByProgram_ || c.text_.empty()) return;
  c.selStart_ = 0;
  c.selLength_ = static_cast<int>(c.text_.size());
  c.notify(Prop::Selection);
}

void Form::focus(Control& c, FocusBy by) {
  if (!loaded_) load();
  if (!c.effectivelyVisible() || !c.effectivelyEnabled() ||
      c.kind() == Kind::Label || c.kind() == Kind::Menu || c.kind() == Kind::Timer || c.kind() == Kind::Line ||
      c.kind() == Kind::Image || c.kind() == Kind::CommonDialog || c.kind() == Kind::Comm)
    throw RuntimeError(5, "Invalid procedure call or argument: " + c.fullName() + " cannot take the focus");
  if (active_ == &c) return;
  Control* old = active_;
  active_ = &c;
  arrived_ = by == FocusBy::KeyOrCode ? &c : nullptr;
  if (old) old->fire(old->LostFocus);
  // A LostFocus handler may have moved the focus elsewhere; then that wins.
  if (active_ != &c) return;
  if (by == FocusBy::KeyOrCode) selectProgramText(c);
  c.notify(Prop::Focus);
  c.fire(c.GotFocus);
}

bool Form::tabStopNow(const Control& c) {
  switch (c.kind()) {
    case Kind::TextBox: case Kind::ComboBox: case Kind::ListBox: case Kind::FileListBox:
    case Kind::CheckBox: case Kind::OptionButton: case Kind::CommandButton:
      return c.tabStop_ && c.effectivelyVisible() && c.effectivelyEnabled();
    default:
      return false;
  }
}

Control* Form::nextTabStop(const Control* from, bool backwards) const {
  std::vector<Control*> order(controls_.begin(), controls_.end());
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
  const int n = static_cast<int>(order.size());
  if (n == 0) return nullptr;
  auto at = std::find(order.begin(), order.end(), from);
  // From no control (or one not on this form) the walk starts just outside
  // the order, so that its first step is the first (or last) control.
  int i = at == order.end() ? (backwards ? n : -1) : static_cast<int>(at - order.begin());
  for (int step = 0; step < n; ++step) {
    i = backwards ? (i - 1 + n) % n : (i + 1) % n;
    if (order[i] != from && tabStopNow(*order[i])) return order[i];
  }
  return nullptr;
}

void Form::clearFocus() {
  Control* old = active_;
  active_ = nullptr;
  if (old) old->fire(old->LostFocus);
}

void Form::editText(Control& c, int k) {
  if (arrived_ == &c) arrived_ = nullptr;  // the operator's text from here on
  if (c.letterSearch(k)) return;
  if (c.kind() != Kind::TextBox && c.kind() != Kind::ComboBox) return;
  if (c.locked_) return;
  std::string t = c.text_;
  int start = std::min<int>(c.selStart_, static_cast<int>(t.size()));
  int len = std::min<int>(c.selLength_, static_cast<int>(t.size()) - start);
  if (k == key::Back) {
    if (len > 0) {
      t.erase(start, len);
    } else if (start > 0) {
      t.erase(start - 1, 1);
      --start;
    } else {
      return;
    }
  } else if (k >= 32 && k < 256 && k != 127) {  // DEL, like the keys below the blank, types nothing
    if (c.maxLength_ > 0 && static_cast<int>(t.size()) - len >= c.maxLength_) return;
    t.replace(start, len, 1, static_cast<char>(k));
    ++start;
  } else {
    return;
  }
  c.selLength_ = 0;
  c.setText(t);
  // The box now holds the operator's text, whatever its Change handler
  // wrote on the way (the upper-casing of a typed letter, say).
  c.filledByProgram_ = false;
  c.selStart_ = std::min<int>(start, static_cast<int>(c.text_.size()));
  c.notify(Prop::Selection);
}

int Form::keyPress(int k) {
  if (active_) return keyPress(*active_, k);
  if (keyPreview && KeyPress) KeyPress(k);
  return k;
}

int Form::keyPress(Control& target, int k) {
  if (arrived_ == &target) arrived_ = nullptr;  // the operator acts on the box from here on
  if (keyPreview && KeyPress) {
    KeyPress(k);
    if (k == 0) return 0;
  }
  if (target.KeyPress && !target.quiet()) {
    target.KeyPress(k);
    if (k == 0) return 0;
  }
  if (k == key::Return) {
    // Enter presses the default button unless the control swallowed it.
    for (Control* c : controls_)
      if (c->kind() == Kind::CommandButton && c->default_ && c->effectivelyVisible() && c->effectivelyEnabled()) {
        c->fire(c->Click);
        return k;
      }
    return k;
  }
  if (k == key::Escape) {
    for (Control* c : controls_)
      if (c->kind() == Kind::CommandButton && c->cancel_ && c->effectivelyVisible() && c->effectivelyEnabled()) {
        c->fire(c->Click);
        return k;
      }
    return k;
  }
  editText(target, k);
  return k;
}

int Form::keyDown(int code, int shift) {
  if (active_) return keyDown(*active_, code, shift);
  if (keyPreview && KeyDown) KeyDown(code, shift);
  return code;
}

int Form::keyDown(Control& target, int code, int shift) {
  if (arrived_ == &target) arrived_ = nullptr;
  if (keyPreview && KeyDown) {
    KeyDown(code, shift);
    if (code == 0) return 0;
  }
  if (target.KeyDown && !target.quiet()) {
    target.KeyDown(code, shift);
    if (code == 0) return 0;
  }
  if (code == key::Delete && (target.kind() == Kind::TextBox || target.kind() == Kind::ComboBox) && !target.locked_) {
    std::string t = target.text_;
    int start = std::min<int>(target.selStart_, static_cast<int>(t.size()));
    int len = std::max(1, target.selLength_);
    if (start < static_cast<int>(t.size())) {
      if (arrived_ == &target) arrived_ = nullptr;
      t.erase(start, len);
      target.selLength_ = 0;
      target.setText(t);
      target.filledByProgram_ = false;
      target.selStart_ = start;
    }
  }
  return code;
}

void Form::keyUp(Control& target, int code, int shift) {
  if (keyPreview && KeyUp) {
    KeyUp(code, shift);
    if (code == 0) return;
  }
  if (target.KeyUp && !target.quiet()) target.KeyUp(code, shift);
}

void Form::type(Control& target, std::string_view s) {
  for (char ch : s) keyPress(target, static_cast<unsigned char>(ch));
}

}  // namespace tov::plat
