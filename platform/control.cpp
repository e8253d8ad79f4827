#include "platform/control.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/form.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace tov::plat {

std::string_view kindName(Kind k) {
  switch (k) {
    case Kind::Form: return "Form";
    case Kind::Label: return "Label";
    case Kind::TextBox: return "TextBox";
    case Kind::ComboBox: return "ComboBox";
    case Kind::ListBox: return "ListBox";
    case Kind::FileListBox: return "FileListBox";
    case Kind::CheckBox: return "CheckBox";
    case Kind::OptionButton: return "OptionButton";
    case Kind::CommandButton: return "CommandButton";
    case Kind::Frame: return "Frame";
    case Kind::PictureBox: return "PictureBox";
    case Kind::Image: return "Image";
    case Kind::Line: return "Line";
    case Kind::Menu: return "Menu";
    case Kind::Timer: return "Timer";
    case Kind::CommonDialog: return "CommonDialog";
    case Kind::Comm: return "Comm";
  }
  return "?";
}

Control::Control(Form* owner, std::string name, Kind kind, int index)
    : form_(owner), name_(std::move(name)), kind_(kind), index_(index) {
  switch (kind_) {
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::FileListBox:
      back_ = colour::windowBack;
      fore_ = colour::black;
      break;
    case Kind::Timer:
      interval_ = 0;
      break;
    default:
      break;
  }
  if (kind_ == Kind::Label) tabStop_ = false;
  if (owner && owner != this) owner->registerControl(this);
}

Control::~Control() {
  if (form_ && form_ != this) {
    // A destroyed control never fires: the window system lets go of what it
    // keeps of it (its widget, its running timer), whether or not it has a view.
    form_->platform().ws.controlDestroyed(*this);
    form_->unregisterControl(this);
  }
}

std::string Control::fullName() const {
  if (index_ < 0) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

bool Control::quiet() const { return form_ == nullptr || form_->designing_; }

void Control::fire(const std::function<void()>& h) {
  if (h && !quiet()) h();
}

Surface& Control::drawing() {
  if (!drawing_) drawing_ = std::make_unique<Surface>(this);
  return *drawing_;
}

void Control::notify(Prop p) {
  if (form_ && view) form_->platform().ws.controlChanged(*this, p);
}

void Control::notifyList(ListEdit e, int index) {
  if (form_ && view) form_->platform().ws.listEdited(*this, e, index);
}

void WindowSystem::listEdited(Control& c, ListEdit, int) { controlChanged(c, Prop::List); }

void Control::setMaxLength(int n) {
  if (n == maxLength_) return;
  maxLength_ = n;
  notify(Prop::MaxLength);
}

void Control::setText(std::string v) {
  // A box with a length takes no longer text from code either (a combo box's
  // edit line as a text box).
  if (maxLength_ > 0 && (kind_ == Kind::TextBox || kind_ == Kind::ComboBox) && static_cast<int>(v.size()) > maxLength_)
    v.resize(maxLength_);
  if (v == text_) return;
  setTextAlways(std::move(v));
}

void Control::setEditedText(std::string v) {
  // A text box holds one line of text: line breaks, tabs and the other
  // control characters of a pasted text go.
  if (kind_ == Kind::TextBox || kind_ == Kind::ComboBox) v = text::withoutControlChars(v);
  if (form_ && form_->arrived_ == this) form_->arrived_ = nullptr;
  setText(std::move(v));
  filledByProgram_ = false;
}

void Control::setTextAlways(std::string v) {
  if (kind_ == Kind::ListBox || kind_ == Kind::FileListBox) {
    // A list box's text selects the item of that text (when there is one).
    for (int i = 0; i < listCount(); ++i)
      if (items_[i] == v) {
        setListIndex(i);
        return;
      }
    return;
  }
  // A text put there by code is the program's, unless the write only
  // reshapes what the box held (its letters' case, the blanks round it), as
  // the boxes' handlers do with what the operator typed.
  if (text::ucase(text::trim(v)) != text::ucase(text::trim(text_))) filledByProgram_ = true;
  text_ = std::move(v);
  selStart_ = std::min<int>(selStart_, static_cast<int>(text_.size()));
  selLength_ = 0;
  if (kind_ == Kind::ComboBox) {
    // A typed or written text that matches no item leaves no selection.
    if (listIndex_ >= 0 && (listIndex_ >= listCount() || items_[listIndex_] != text_)) listIndex_ = -1;
  }
  notify(Prop::Text);
  // The box the focus has just come to, filled by the program before the
  // operator typed there: its text is selected, as on arrival.
  if (filledByProgram_ && form_ && form_->arrived_ == this && form_->active_ == this) Form::selectProgramText(*this);
  fire(Change);
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  // A box put away ends the operator's edit in it: what it still holds is
  // the program's again, so that the next time the focus arrives there, by
  // key or code, the text is selected, even if the program then writes the
  // same text for another line (the log editor's boxes, say).
  if (!v) filledByProgram_ = true;
  notify(Prop::Visible);
  if (!v && form_ && form_->activeControl() == this) form_->clearFocus();
}

void Control::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  if (kind_ == Kind::Timer) {
    if (form_) form_->platform().ws.timerChanged(*this);
    return;
  }
  notify(Prop::Enabled);
}

bool Control::effectivelyVisible() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

bool Control::effectivelyEnabled() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}

void Control::setLeft(int v) {
  if (left_ == v) return;
  left_ = v;
  notify(Prop::Geometry);
}
void Control::setTop(int v) {
  if (top_ == v) return;
  top_ = v;
  notify(Prop::Geometry);
}
void Control::setWidth(int v) {
  if (v < 0) throw RuntimeError(380, "Invalid property value");
  if (width_ == v) return;
  width_ = v;
  notify(Prop::Geometry);
}
void Control::setHeight(int v) {
  if (v < 0) throw RuntimeError(380, "Invalid property value");
  if (height_ == v) return;
  height_ = v;
  notify(Prop::Geometry);
}
void Control::move(int l, int t) {
  left_ = l;
  top_ = t;
  notify(Prop::Geometry);
}
void Control::move(int l, int t, int w, int h) {
  if (w < 0 || h < 0) throw RuntimeError(380, "Invalid property value");
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  notify(Prop::Geometry);
}
void Control::setLine(int a, int b, int c, int d) {
  left_ = a;
  top_ = b;
  x2_ = c;
  y2_ = d;
  notify(Prop::Geometry);
}

void Control::setBackColor(Colour c) {
  if (back_ == c) return;
  back_ = c;
  notify(Prop::Colours);
}
void Control::setForeColor(Colour c) {
  if (fore_ == c) return;
  fore_ = c;
  notify(Prop::Colours);
}

void Control::setFont(const Font& f) {
  if (font_ == f) return;
  font_ = f;
  notify(Prop::Font);
}
void Control::setFontName(std::string n) {
  Font f = font_;
  f.name = std::move(n);
  setFont(f);
}
void Control::setFontSize(double s) {
  if (!(s > 0) || s > 2160) throw RuntimeError(380, "Invalid property value");
  Font f = font_;
  f.size = s;
  setFont(f);
}
void Control::setFontBold(bool b) {
  Font f = font_;
  f.bold = b;
  setFont(f);
}

void Control::setToolTip(std::string t) {
  if (toolTip_ == t) return;
  toolTip_ = std::move(t);
  notify(Prop::ToolTip);
}

void Control::setValue(int v) {
  switch (kind_) {
    case Kind::CheckBox:
      if (v < 0 || v > 2) throw RuntimeError(380, "Invalid property value");
      if (v == value_) return;
      value_ = v;
      notify(Prop::Value);
      fire(Click);
      return;
    case Kind::OptionButton: {
      bool on = v != 0;
      if (on == (value_ != 0)) return;
      value_ = on ? 1 : 0;
      if (on && form_) {
        // The other option buttons of the same container drop their selection.
        for (Control* c : form_->controls())
          if (c != this && c->kind_ == Kind::OptionButton && c->container_ == container_ && c->value_) {
            c->value_ = 0;
            c->notify(Prop::Value);
          }
      }
      notify(Prop::Value);
      if (on) fire(Click);
      return;
    }
    case Kind::CommandButton:
      if (v) fire(Click);
      return;
    default:
      value_ = v;
      notify(Prop::Value);
  }
}

void Control::setChecked(bool v) {
  if (checked_ == v) return;
  checked_ = v;
  notify(Prop::Checked);
}

const std::string& Control::list(int i) const {
  static const std::string empty;
  if (i < 0 || i >= listCount()) return empty;
  return items_[i];
}

void Control::setListItem(int i, std::string v) {
  if (i < 0 || i >= listCount()) throw RuntimeError(381, "Invalid property array index");
  items_[i] = std::move(v);
  notifyList(ListEdit::Change, i);
}

void Control::addItem(std::string item, int index) {
  int n = listCount();
  if (index > n || index < -1) throw RuntimeError(5, "Invalid procedure call or argument");
  if (index == -1) {
    if (sorted_) {
      auto less = [](const std::string& a, const std::string& b) { return text::lcase(a) < text::lcase(b); };
      auto it = std::upper_bound(items_.begin(), items_.end(), item, less);
      index = static_cast<int>(it - items_.begin());
    } else {
      index = n;
    }
  }
  items_.insert(items_.begin() + index, std::move(item));
  itemData_.insert(itemData_.begin() + index, 0);
  if (listIndex_ >= index) ++listIndex_;
  notifyList(ListEdit::Insert, index);
}

void Control::removeItem(int index) {
  if (index < 0 || index >= listCount()) throw RuntimeError(5, "Invalid procedure call or argument");
  items_.erase(items_.begin() + index);
  itemData_.erase(itemData_.begin() + index);
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  notifyList(ListEdit::Remove, index);
}

void Control::clear() {
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  topIndex_ = 0;
  if (kind_ == Kind::ComboBox) {
    // Clearing a combo box's list empties its edit text as well (without Change).
    text_.clear();
    filledByProgram_ = true;
    selStart_ = selLength_ = 0;
    notify(Prop::Text);
  }
  notify(Prop::List);
}

void Control::setListIndex(int i) {
  if (i < -1 || i >= listCount()) throw RuntimeError(380, "Invalid property value");
  if (i == listIndex_) return;
  listIndex_ = i;
  if (kind_ == Kind::ComboBox) {
    text_ = i >= 0 ? items_[i] : std::string();
    filledByProgram_ = true;
    notify(Prop::Text);
  }
  notify(Prop::ListIndex);
  fire(Click);
}

bool Control::letterSearch(int k) {
  if (!letterSearch_ || (kind_ != Kind::ListBox && kind_ != Kind::FileListBox)) return false;
  if (k < 32 || k >= 256) return false;
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  unsigned char want = lower(static_cast<unsigned char>(k));
  int n = listCount();
  for (int step = 1; step <= n; ++step) {
    int i = ((listIndex_ < 0 ? -1 : listIndex_) + step) % n;
    const std::string& item = items_[i];
    if (!item.empty() && lower(static_cast<unsigned char>(item[0])) == want) {
      setListIndex(i);
      return true;
    }
  }
  return true;
}

void Control::setTopIndex(int i) {
  if (i < 0 || (i >= listCount() && listCount() > 0)) throw RuntimeError(380, "Invalid property value");
  topIndex_ = i;
  notify(Prop::Selection);
}

long Control::itemData(int i) const {
  if (i < 0 || i >= listCount()) throw RuntimeError(381, "Invalid property array index");
  return itemData_[i];
}
void Control::setItemData(int i, long v) {
  if (i < 0 || i >= listCount()) throw RuntimeError(381, "Invalid property array index");
  itemData_[i] = v;
}

void Control::setColumns(int c) {
  columns_ = c;
  notify(Prop::Style);
}
void Control::setComboStyle(ComboStyle s) {
  comboStyle_ = s;
  notify(Prop::Style);
}

void Control::setSelStart(int v) {
  if (v < 0) throw RuntimeError(380, "Invalid property value");
  selStart_ = std::min<int>(v, static_cast<int>(text_.size()));
  selLength_ = 0;
  notify(Prop::Selection);
}
void Control::setSelLength(int v) {
  if (v < 0) throw RuntimeError(380, "Invalid property value");
  selLength_ = std::min<int>(v, static_cast<int>(text_.size()) - selStart_);
  notify(Prop::Selection);
}
std::string Control::selText() const { return text_.substr(selStart_, selLength_); }
void Control::setSelText(const std::string& v) {
  std::string t = text_;
  t.replace(selStart_, selLength_, v);
  int caret = selStart_ + static_cast<int>(v.size());
  setText(t);
  selStart_ = std::min<int>(caret, static_cast<int>(text_.size()));
  selLength_ = 0;
  notify(Prop::Selection);
}

void Control::setBorder(bool b) {
  border_ = b;
  notify(Prop::Style);
}
void Control::setAlignment(Align a) {
  align_ = a;
  notify(Prop::Style);
}
void Control::setTransparent(bool t) {
  transparent_ = t;
  notify(Prop::Style);
}
void Control::setPicture(std::string p) {
  picture_ = std::move(p);
  notify(Prop::Style);
}

void Control::setPath(std::string p) {
  path_ = std::move(p);
  refreshFileList();
}
void Control::setPattern(std::string p) {
  pattern_ = std::move(p);
  refreshFileList();
}
void Control::refresh() {
  if (kind_ == Kind::FileListBox)
    refreshFileList();
  else
    notify(Prop::List);
}

void Control::refreshFileList() {
  if (kind_ != Kind::FileListBox) return;
  std::string selected = listIndex_ >= 0 ? items_[listIndex_] : std::string();
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  if (!path_.empty()) {
    for (auto& name : files::listMatching(path_, pattern_)) items_.push_back(name);
    itemData_.assign(items_.size(), 0);
  }
  for (int i = 0; i < listCount(); ++i)
    if (items_[i] == selected && !selected.empty()) listIndex_ = i;
  notify(Prop::List);
}

std::string Control::fileName() const { return listIndex_ >= 0 ? items_[listIndex_] : std::string(); }

void Control::setInterval(int ms) {
  if (ms < 0 || ms > 65535) throw RuntimeError(380, "Invalid property value");
  if (interval_ == ms) return;
  interval_ = ms;
  if (form_) form_->platform().ws.timerChanged(*this);
}

namespace {
bool parseBool(std::string_view v) {
  std::string s = text::lcase(text::trim(v));
  if (s == "true") return true;
  if (s == "false") return false;
  return text::val(s) != 0;
}
Colour parseColour(std::string_view v) { return static_cast<Colour>(text::cLng(text::val(v))); }
std::string boolText(bool b) { return b ? "True" : "False"; }
}  // namespace

void Control::set(std::string_view prop, std::string_view value) {
  std::string p = text::lcase(prop);
  std::string v(value);
  if (p == "caption" || p == "text") setText(v);
  else if (p == "visible") setVisible(parseBool(v));
  else if (p == "enabled") setEnabled(parseBool(v));
  else if (p == "left") setLeft(text::cInt(text::val(v)));
  else if (p == "top") setTop(text::cInt(text::val(v)));
  else if (p == "width") setWidth(text::cInt(text::val(v)));
  else if (p == "height") setHeight(text::cInt(text::val(v)));
  else if (p == "backcolor") setBackColor(parseColour(v));
  else if (p == "forecolor") setForeColor(parseColour(v));
  else if (p == "fontname") setFontName(v);
  else if (p == "fontsize") setFontSize(text::val(v));
  else if (p == "fontbold") setFontBold(parseBool(v));
  else if (p == "tooltiptext") setToolTip(v);
  else if (p == "tabstop") setTabStop(parseBool(v));
  else if (p == "tabindex") setTabIndex(text::cInt(text::val(v)));
  else if (p == "value") {
    std::string l = text::lcase(text::trim(v));
    setValue(l == "true" ? 1 : l == "false" ? 0 : text::cInt(text::val(v)));
  }
  else if (p == "listindex") setListIndex(text::cInt(text::val(v)));
  else if (p == "checked") setChecked(parseBool(v));
  else if (p == "interval") setInterval(text::cInt(text::val(v)));
  else if (p == "tag") setTag(v);
  else if (p == "maxlength") setMaxLength(text::cInt(text::val(v)));
  else if (p == "locked") setLocked(parseBool(v));
  else throw RuntimeError(438, "Object doesn't support this property or method: " + std::string(prop));
}

std::string Control::get(std::string_view prop) const {
  std::string p = text::lcase(prop);
  if (p == "caption" || p == "text") {
    if (kind_ == Kind::ListBox || kind_ == Kind::FileListBox) return list(listIndex_);
    return text_;
  }
  if (p == "visible") return boolText(visible_);
  if (p == "enabled") return boolText(enabled_);
  if (p == "left") return std::to_string(left_);
  if (p == "top") return std::to_string(top_);
  if (p == "width") return std::to_string(width_);
  if (p == "height") return std::to_string(height_);
  if (p == "backcolor") return std::to_string(back_);
  if (p == "forecolor") return std::to_string(fore_);
  if (p == "fontname") return font_.name;
  if (p == "fontsize") return text::formatNumber(font_.size);
  if (p == "fontbold") return boolText(font_.bold);
  if (p == "tooltiptext") return toolTip_;
  if (p == "tabstop") return boolText(tabStop_);
  if (p == "tabindex") return std::to_string(tabIndex_);
  if (p == "value") {
    if (kind_ == Kind::OptionButton) return boolText(value_ != 0);
    return std::to_string(value_);
  }
  if (p == "listindex") return std::to_string(listIndex_);
  if (p == "listcount") return std::to_string(listCount());
  if (p == "checked") return boolText(checked_);
  if (p == "interval") return std::to_string(interval_);
  if (p == "tag") return tag_;
  if (p == "maxlength") return std::to_string(maxLength_);
  if (p == "locked") return boolText(locked_);
  throw RuntimeError(438, "Object doesn't support this property or method: " + std::string(prop));
}

void Control::click() {
  if (!enabled_) return;
  switch (kind_) {
    case Kind::CheckBox:
      setValue(value_ == 1 ? 0 : 1);
      return;
    case Kind::OptionButton:
      if (value_) {
        fire(Click);
      } else {
        setValue(1);
      }
      return;
    default:
      fire(Click);
  }
}

void Control::dblClick() {
  if (!enabled_) return;
  fire(DblClick);
}

void Control::setFocus() {
  if (!form_) return;
  form_->focus(*this);
}

bool Control::hasFocus() const { return form_ && form_->activeControl() == this; }

// ---- menus ------------------------------------------------------------------

Menu::Menu(Form* f, std::string n, Menu* p, int index) : Control(f, std::move(n), Kind::Menu, index), parent(p) {
  font_.bold = false;
}

}  // namespace tov::plat
