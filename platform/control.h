// The control model: the windows and controls the logger's code drives, with
// the property semantics it relies on. Places and sizes are in twips, colours
// are 24-bit blue-green-red values (0x00BBGGRR) or, with the high bit set, a
// system colour by its index (0x80000005 the window background), which the
// window system draws in the desktop's colour of that role.
//
// The one rule every handler relies on: writing a control's text, tick or list
// selection from code runs that control's change or click handler at once,
// inside the write, exactly as an operator's edit would. Writing the value the
// control already holds runs nothing; `setTextAlways` is the explicit way to
// run the change handler for an unchanged text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tov::plat {

class Form;
class Platform;
class Surface;  // platform/surface.h

using Colour = std::uint32_t;  // blue-green-red, as the logger stores colours

namespace colour {
inline constexpr Colour yellow = 0x00FFFF;
inline constexpr Colour green = 0x00FF00;
inline constexpr Colour cyan = 0xFFFF00;
inline constexpr Colour lightCyan = 0xFFFF80;
inline constexpr Colour lightYellow = 0x80FFFF;
inline constexpr Colour lightGreen = 0x80FF80;
inline constexpr Colour grey = 0xC0C0C0;
inline constexpr Colour darkGrey = 0x808080;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour red = 0x0000FF;
inline constexpr Colour black = 0x000000;
inline constexpr Colour blue = 0xFF0000;
// The system colour of button faces and their text, as the window system draws them.
inline constexpr Colour buttonFace = grey;
inline constexpr Colour buttonText = black;
inline constexpr Colour windowBack = white;
}  // namespace colour

enum class ListEdit;  // platform/services.h

enum class Kind {
  Form,
  Label,
  TextBox,
  ComboBox,
  ListBox,
  FileListBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Frame,
  PictureBox,
  Image,
  Line,
  Menu,
  Timer,
  CommonDialog,
  Comm,
};

std::string_view kindName(Kind k);

// Which property changed, for the window system's view of a control.
enum class Prop {
  Text,
  Visible,
  Enabled,
  Geometry,
  Colours,
  Font,
  ToolTip,
  Value,
  List,
  ListIndex,
  Checked,
  Timer,
  Selection,
  Style,
  Focus,
  MousePointer,  // of a form: default or hourglass
  Drawing,       // what code drew on a form or picture box
  MaxLength,     // the most characters a text or combo box takes
};

// Thrown where the window system would raise a run-time error (focus on a
// hidden control, a list index out of range, a property a control lacks).
// Handlers that trap errors catch it; others pass it to their caller.
struct RuntimeError : std::runtime_error {
  int number;
  RuntimeError(int num, const std::string& what) : std::runtime_error(what), number(num) {}
};

enum class ComboStyle { DropDown = 0, Simple = 1, DropDownList = 2 };
enum class Align { Left = 0, Right = 1, Center = 2 };

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = true;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Key codes used by the handlers (the window system's virtual-key numbers).
namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F8 = 119;
inline constexpr int F9 = 120;
inline constexpr int F10 = 121;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;
}  // namespace key

class Control {
 public:
  Control(Form* owner, std::string name, Kind kind, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Identity.
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 unless part of a control array
  std::string fullName() const;         // "mF1(0)" for array members
  Kind kind() const { return kind_; }
  Form& form() const { return *form_; }
  Control* container() const { return container_; }
  void setContainer(Control* c) { container_ = c; }

  // Text (text boxes, combo boxes) and caption (labels, buttons, menus,
  // frames, check boxes, forms) are one property here.
  const std::string& text() const { return text_; }
  const std::string& caption() const { return text_; }
  void setText(std::string v);        // runs Change when the text differs
  void setCaption(std::string v) { setText(std::move(v)); }
  void setTextAlways(std::string v);  // runs Change even for the same text
  // The text an operator's paste, cut or input method left in a text or
  // combo box: characters below the blank and DEL dropped, then as setText.
  void setEditedText(std::string v);
  // Whether the text is the program's: a write from code makes it so (unless
  // it only changes the case or the blanks round it), an operator's edit (a
  // typed key, Delete, a paste) the operator's, until the box is hidden,
  // which ends the operator's edit there. The focus arriving by key or
  // code in a text or combo box whose text is the program's selects that
  // text, so that typing replaces it; the operator's text keeps its caret.
  bool filledByProgram() const { return filledByProgram_; }

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  // Shown and usable through its containers (a control inside a hidden frame
  // is not shown).
  bool effectivelyVisible() const;
  bool effectivelyEnabled() const;

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void move(int left, int top);
  void move(int left, int top, int width, int height);

  // A line control's end points.
  int x1() const { return left_; }
  int y1() const { return top_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setLine(int x1, int y1, int x2, int y2);

  Colour backColor() const { return back_; }
  Colour foreColor() const { return fore_; }
  void setBackColor(Colour c);
  void setForeColor(Colour c);

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontName(std::string n);
  void setFontSize(double s);
  void setFontBold(bool b);
  const std::string& fontName() const { return font_.name; }
  double fontSize() const { return font_.size; }
  bool fontBold() const { return font_.bold; }

  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string t);

  bool tabStop() const { return tabStop_; }
  void setTabStop(bool v) { tabStop_ = v; }
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int v) { tabIndex_ = v; }

  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }

  // Value: check box 0 unticked, 1 ticked, 2 greyed; option button and
  // command button 0/1. A changed value of a check box or option button runs
  // Click; setting a command button's value to 1 runs Click.
  int value() const { return value_; }
  void setValue(int v);
  bool ticked() const { return value_ == 1; }

  // Menu items.
  bool checked() const { return checked_; }
  void setChecked(bool v);

  // Lists of list boxes, combo boxes and file lists.
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int i) const;  // out of range gives an empty text
  void setListItem(int i, std::string v);
  void addItem(std::string item, int index = -1);
  void removeItem(int index);
  void clear();
  const std::vector<std::string>& items() const { return items_; }
  // -1 when nothing is selected. Selecting runs Click (when it changes); in a
  // combo box it also puts the item into the text (without Change).
  int listIndex() const { return listIndex_; }
  void setListIndex(int i);
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i);
  long itemData(int i) const;
  void setItemData(int i, long v);
  bool sorted() const { return sorted_; }
  void setSorted(bool s) { sorted_ = s; }
  int columns() const { return columns_; }
  void setColumns(int c);
  ComboStyle comboStyle() const { return comboStyle_; }
  void setComboStyle(ComboStyle s);
  // The letter search of a list: a typed character selects the next entry
  // after the selected one (wrapping round) that begins with it, without
  // regard to case, so the same key again goes on to the one after. Returns
  // true when the key was a character the search takes. A list searches only
  // when its design asks for it; the others hand every key to their handlers.
  bool letterSearch(int keyAscii);
  bool letterSearchOn() const { return letterSearch_; }
  void setLetterSearch(bool on) { letterSearch_ = on; }

  // Text editing state of text and combo boxes.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n);
  bool locked() const { return locked_; }
  void setLocked(bool v) { locked_ = v; }
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int v);
  void setSelLength(int v);
  std::string selText() const;
  void setSelText(const std::string& v);  // replaces the selection (runs Change)

  // Look.
  bool border() const { return border_; }
  void setBorder(bool b);
  Align alignment() const { return align_; }
  void setAlignment(Align a);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a) { autoSize_ = a; }
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  bool isDefault() const { return default_; }   // Enter presses this button
  bool isCancel() const { return cancel_; }     // Esc presses this button
  void setDefault(bool v) { default_ = v; }
  void setCancel(bool v) { cancel_ = v; }
  const std::string& picture() const { return picture_; }  // picture file or built-in name
  void setPicture(std::string p);

  // File lists.
  const std::string& path() const { return path_; }
  void setPath(std::string p);       // refreshes the list
  const std::string& pattern() const { return pattern_; }
  void setPattern(std::string p);    // refreshes the list
  void refresh();                    // re-reads a file list; redraws others
  std::string fileName() const;      // the selected item of a file list

  // Timers.
  int interval() const { return interval_; }
  void setInterval(int ms);

  // Generic property access by the property's name, for data-driven set-ups:
  // "Caption", "Text", "Visible", "Enabled", "Left", "Top", "Width",
  // "Height", "BackColor", "ForeColor", "FontName", "FontSize", "FontBold",
  // "ToolTipText", "TabStop", "TabIndex", "Value", "ListIndex", "Checked",
  // "Interval", "Tag", "MaxLength", "Locked". Booleans as "True"/"False" (or
  // -1/0/1), colours as numbers or "&H...". Unknown names throw RuntimeError.
  void set(std::string_view prop, std::string_view value);
  std::string get(std::string_view prop) const;

  // The user's actions, as the window system delivers them. A click on a
  // check box toggles it, on an option button selects it, on a list item
  // selects it; each then runs the handlers as the window system would.
  void click();
  void dblClick();

  // Setting the focus (throws when the control cannot take it).
  void setFocus();
  bool hasFocus() const;

  // Event handlers.
  std::function<void()> Change;
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void()> OnTimer;  // a timer's tick (its Timer event)
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyCode, int shift)> KeyUp;
  std::function<void(int button, int shift, float x, float y)> MouseDown;
  std::function<void(int button, int shift, float x, float y)> MouseMove;
  std::function<void(int button, int shift, float x, float y)> MouseUp;

  // Runs a handler (if any) unless the form is laying out its design.
  void fire(const std::function<void()>& h);

  // What code has drawn on a form or picture box: kept while the window is
  // covered and painted again by the window system (platform/surface.h).
  Surface& drawing();
  const Surface* drawingIfAny() const { return drawing_.get(); }
  void drawingChanged() { notify(Prop::Drawing); }

  // Opaque slot for the window system's widget.
  void* view = nullptr;

 protected:
  void notify(Prop p);
  void notifyList(ListEdit e, int index);
  void refreshFileList();
  bool quiet() const;

  Form* form_;
  Control* container_ = nullptr;
  std::string name_;
  Kind kind_;
  int index_;
  std::string text_;
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0, x2_ = 0, y2_ = 0;
  Colour back_ = colour::buttonFace;
  Colour fore_ = colour::buttonText;
  Font font_;
  std::string toolTip_;
  bool tabStop_ = true;
  int tabIndex_ = 0;
  std::string tag_;
  int value_ = 0;
  bool checked_ = false;
  std::vector<std::string> items_;
  std::vector<long> itemData_;
  int listIndex_ = -1;
  int topIndex_ = 0;
  bool sorted_ = false;
  bool letterSearch_ = false;
  int columns_ = 0;
  ComboStyle comboStyle_ = ComboStyle::DropDown;
  int maxLength_ = 0;
  bool locked_ = false;
  int selStart_ = 0, selLength_ = 0;
  bool filledByProgram_ = false;
  bool border_ = false;
  Align align_ = Align::Left;
  bool autoSize_ = false;
  bool transparent_ = false;
  bool default_ = false, cancel_ = false;
  std::string picture_;
  std::string path_, pattern_ = "*.*";
  int interval_ = 0;
  std::unique_ptr<Surface> drawing_;

  friend class Form;
};

// Convenience names for the kinds, so that a form's members read as its design.
#define TOV_CONTROL_KIND(Name)                                               \
  struct Name : Control {                                                    \
    Name(Form* f, std::string n, int index = -1) : Control(f, std::move(n), Kind::Name, index) {} \
  };
TOV_CONTROL_KIND(Label)
TOV_CONTROL_KIND(TextBox)
TOV_CONTROL_KIND(ComboBox)
TOV_CONTROL_KIND(ListBox)
TOV_CONTROL_KIND(FileListBox)
TOV_CONTROL_KIND(CheckBox)
TOV_CONTROL_KIND(OptionButton)
TOV_CONTROL_KIND(CommandButton)
TOV_CONTROL_KIND(Frame)
TOV_CONTROL_KIND(PictureBox)
TOV_CONTROL_KIND(Image)
TOV_CONTROL_KIND(Line)
TOV_CONTROL_KIND(Timer)
#undef TOV_CONTROL_KIND

// A menu item. Top-level items have no parent; the window system draws the
// menu tree from `parent` links in the order the items were created.
struct Menu : Control {
  Menu(Form* f, std::string n, Menu* parent = nullptr, int index = -1);
  Menu* parent;
  bool separator() const { return text_ == "-"; }
};

// A fixed-size control array such as mF1(0..2); missing indexes are allowed
// (an array with a gap has no control there).
template <class C>
class ControlArray {
 public:
  C& operator()(int i) const {
    for (C* c : items_)
      if (c->index() == i) return *c;
    throw RuntimeError(340, "Control array element does not exist");
  }
  bool has(int i) const {
    for (C* c : items_)
      if (c->index() == i) return true;
    return false;
  }
  void add(C& c) { items_.push_back(&c); }
  const std::vector<C*>& members() const { return items_; }

 private:
  std::vector<C*> items_;
};

}  // namespace tov::plat
