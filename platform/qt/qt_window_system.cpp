#include "platform/qt/qt_window_system.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/files.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_menubar.h"
#include "platform/surface.h"

namespace tov::plat::qt {

namespace {

// ---- widgets of their own -------------------------------------------------------

// Paints what code drew on a form or picture box: polygons in the control's
// pixels, and text items at print columns of the control's font with the
// size and colour each item carries.
void paintDrawing(QPainter& p, const Control& c) {
  const Surface* d = c.drawingIfAny();
  if (!d || d->items().empty()) return;
  std::map<double, std::pair<QFont, QFontMetricsF>> fonts;
  auto fontOf = [&](double size) -> const std::pair<QFont, QFontMetricsF>& {
    auto it = fonts.find(size);
    if (it == fonts.end()) {
      Font f = c.font();
      f.size = size;
      QFont q = toQFont(f);
      q.setStyleHint(QFont::TypeWriter);
      it = fonts.emplace(size, std::make_pair(q, QFontMetricsF(q, p.device()))).first;
    }
    return it->second;
  };
  double x = 0, y = 0, lineHeight = 0;
  auto newLine = [&](double size) {
    y += std::max(lineHeight, fontOf(size).second.height());
    x = 0;
    lineHeight = 0;
  };
  for (const DrawItem& i : d->items()) {
    switch (i.kind) {
      case DrawItem::Kind::Polygon: {
        QPolygon poly;
        for (const auto& [px, py] : i.points) poly << QPoint(px, py);
        p.setPen(toQColor(i.colour));
        p.setBrush(toQColor(i.fill));
        p.drawPolygon(poly);
        break;
      }
      case DrawItem::Kind::Column: {
        const auto& [font, fm] = fontOf(i.size);
        const double at = std::max(0, i.column - 1) * fm.horizontalAdvance(QLatin1Char('0'));
        if (x > at + 0.5) newLine(i.size);
        x = at;
        break;
      }
      case DrawItem::Kind::Text:
      case DrawItem::Kind::Number: {
        const auto& [font, fm] = fontOf(i.size);
        const QString t = toQ(i.kind == DrawItem::Kind::Number ? " " + i.text + " " : i.text);
        p.setFont(font);
        p.setPen(toQColor(i.colour));
        p.drawText(QPointF(x, y + fm.ascent()), t);
        x += fm.horizontalAdvance(t);
        lineHeight = std::max(lineHeight, fm.height());
        break;
      }
      case DrawItem::Kind::LineEnd: newLine(i.size); break;
    }
  }
}

// A form's client area: its background and what code drew on it.
class SurfaceView : public QWidget {
 public:
  SurfaceView(QWidget* parent, const Control& c) : QWidget(parent), ctrl(c) {}
  const Control& ctrl;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    paintDrawing(p, ctrl);
  }
};

// Pictures and picture boxes: the picture file, or a drawn stand-in for a
// built-in picture name.
class PictureView : public QWidget {
 public:
  explicit PictureView(QWidget* parent, const Control* c = nullptr) : QWidget(parent), ctrl(c) {}
  const Control* ctrl;
  QPixmap pixmap;
  QString builtIn;
  bool stretch = false;  // image controls fit their picture to their size
  bool border = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!pixmap.isNull()) {
      if (stretch)
        p.drawPixmap(rect(), pixmap);
      else
        p.drawPixmap(0, 0, pixmap);
    } else if (!builtIn.isEmpty()) {
      drawBuiltIn(p);
    }
    if (ctrl) paintDrawing(p, *ctrl);
    if (border) {
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  void drawBuiltIn(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (builtIn.contains(QLatin1String("exit"), Qt::CaseInsensitive)) {
      // A door with an arrow leaving through it.
      QRectF door(r.left() + r.width() * 0.15, r.top(), r.width() * 0.45, r.height());
      p.setPen(QPen(QColor(60, 60, 60), 1.5));
      p.setBrush(QColor(150, 90, 40));
      p.drawRect(door);
      p.setBrush(QColor(230, 200, 80));
      p.drawEllipse(QPointF(door.right() - door.width() * 0.2, door.center().y()), 1.5, 1.5);
      p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
      QPointF a(door.center().x(), r.center().y()), b(r.right(), r.center().y());
      p.drawLine(a, b);
      p.drawLine(b, b + QPointF(-r.width() * 0.18, -r.height() * 0.18));
      p.drawLine(b, b + QPointF(-r.width() * 0.18, r.height() * 0.18));
      return;
    }
    if (builtIn.contains(QLatin1String("antenna"), Qt::CaseInsensitive)) {
      // A lattice mast with a beam on top, sending.
      double cx = r.center().x(), top = r.top() + r.height() * 0.3;
      p.setPen(QPen(QColor(40, 40, 110), 1.5));
      p.drawLine(QPointF(cx, top), QPointF(cx - r.width() * 0.22, r.bottom()));
      p.drawLine(QPointF(cx, top), QPointF(cx + r.width() * 0.22, r.bottom()));
      for (double f : {0.45, 0.65, 0.85}) {
        double y = top + (r.bottom() - top) * f, half = r.width() * 0.22 * f;
        p.drawLine(QPointF(cx - half, y), QPointF(cx + half, y));
      }
      p.setPen(QPen(QColor(40, 40, 110), 2));
      p.drawLine(QPointF(r.left() + r.width() * 0.15, top), QPointF(r.right() - r.width() * 0.15, top));
      for (double f : {0.2, 0.5, 0.8}) {
        double x = r.left() + r.width() * (0.15 + 0.7 * f);
        p.drawLine(QPointF(x, top - r.height() * 0.08), QPointF(x, top + r.height() * 0.08));
      }
      p.setPen(QPen(QColor(200, 40, 40), 1.2));
      p.setBrush(Qt::NoBrush);
      for (double k : {0.12, 0.22}) {
        QRectF arc(cx - r.width() * k, r.top() + r.height() * 0.12 - r.height() * k, 2 * r.width() * k,
                   2 * r.height() * k);
        p.drawArc(arc, 30 * 16, 120 * 16);
      }
      return;
    }
    // Any other picture: a framed landscape.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(200, 225, 250));
    p.drawRect(r);
    QPainterPath hill;
    hill.moveTo(r.bottomLeft());
    hill.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.45);
    hill.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7);
    hill.lineTo(r.left() + r.width() * 0.8, r.top() + r.height() * 0.55);
    hill.lineTo(r.bottomRight());
    hill.closeSubpath();
    p.setBrush(QColor(90, 150, 70));
    p.drawPath(hill);
    p.setBrush(QColor(250, 210, 60));
    p.setPen(Qt::NoPen);
    double d = std::min(r.width(), r.height()) * 0.2;
    p.drawEllipse(QRectF(r.right() - d * 1.6, r.top() + d * 0.5, d, d));
  }
};

// Line controls: a line between two points of the widget's box.
class LineView : public QWidget {
 public:
  explicit LineView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  QPoint a, b;
  QColor colour = Qt::black;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(colour);
    p.drawLine(a, b);
  }
};

// A list box: the keys reach the control model's handlers only, so the list
// has no type-ahead search of its own (the arrow and page keys still move the
// selection).
class ListView : public QListWidget {
 public:
  explicit ListView(QWidget* parent) : QListWidget(parent) {
    setSortingEnabled(false);
    // Every item of a list box is one line of its font: one height for all
    // keeps the layout of a long list a plain sum.
    setUniformItemSizes(true);
    // A line wider than the box is cut at its right edge as it stands: no
    // ellipsis (and a plain list has no horizontal scroll bar, applyColumns).
    setTextElideMode(Qt::ElideNone);
  }
  void keyboardSearch(const QString&) override {}

  // A list box or file list picks its items by keys as below; the list of a
  // simple combo box keeps the plain list's keys.
  bool keyPicks = false;

  // Selects the item that has the focus mark (the first one when none has
  // it yet) unless it is selected already; the pick reaches the model as a
  // mouse pick does. True when it selected an item.
  bool selectFocusedItem() {
    QListWidgetItem* item = currentItem();
    if (!item && count() > 0) item = this->item(0);
    if (!item || item->isSelected()) return false;
    setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    return true;
  }

 protected:
  // A list with the focus and no current item (an empty list, say) shows the
  // focus mark round its first line, as the platform's list boxes do: the
  // view itself draws no mark there.
  void paintEvent(QPaintEvent* e) override {
    QListWidget::paintEvent(e);
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter p(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = QRect(0, 0, viewport()->width(), fontMetrics().height() + 2);
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
  }
  void focusInEvent(QFocusEvent* e) override {
    QListWidget::focusInEvent(e);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QListWidget::focusOutEvent(e);
    viewport()->update();
  }
  // An arrow or page key selects the item it moves to, as the list moves
  // the selection; on the first or last item, or on a focused item not yet
  // selected, the key moves nowhere and selects that item.
  void keyPressEvent(QKeyEvent* e) override {
    QListWidget::keyPressEvent(e);
    if (!keyPicks || (e->modifiers() & ~Qt::KeypadModifier)) return;
    switch (e->key()) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
      case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        selectFocusedItem();
        break;
      default:
        break;
    }
  }
};

// The simple combo box: an edit field with its list always shown below it,
// inside the control's height (a box no higher than its field shows no list).
class SimpleCombo : public QWidget {
 public:
  explicit SimpleCombo(QWidget* parent) : QWidget(parent), edit(new QLineEdit(this)), list(new ListView(this)) {
    setFocusProxy(edit);
  }
  QLineEdit* edit;
  QListWidget* list;

  void layoutParts() {
    int lineHeight = QFontMetrics(font()).height();
    int eh = std::min(height(), lineHeight + 8);
    edit->setGeometry(0, 0, width(), eh);
    int lh = height() - eh;
    list->setGeometry(0, eh, width(), std::max(0, lh));
    list->setVisible(lh >= lineHeight);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { layoutParts(); }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange) layoutParts();
    QWidget::changeEvent(e);
  }
};

bool clickedByMouse(Kind k) {
  switch (k) {
    case Kind::Form: case Kind::Label: case Kind::Image: case Kind::PictureBox: case Kind::Frame: case Kind::TextBox:
      return true;
    default:
      return false;
  }
}

bool takesFocus(Kind k) {
  switch (k) {
    case Kind::TextBox: case Kind::ComboBox: case Kind::ListBox: case Kind::FileListBox: case Kind::CheckBox:
    case Kind::OptionButton: case Kind::CommandButton: case Kind::PictureBox:
      return true;
    default:
      return false;
  }
}

bool graphical(Kind k) { return k == Kind::Label || k == Kind::Image || k == Kind::Line; }

int shiftMask(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= key::ShiftMask;
  if (m & Qt::ControlModifier) s |= key::CtrlMask;
  if (m & Qt::AltModifier) s |= key::AltMask;
  return s;
}

int buttonBits(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= 1;
  if (b & Qt::RightButton) r |= 2;
  if (b & Qt::MiddleButton) r |= 4;
  return r;
}

// The window system's virtual-key number of a key (0 for keys it has none for).
int virtualKey(const QKeyEvent* e) {
  int k = e->key();
  bool keypad = e->modifiers() & Qt::KeypadModifier;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key::F1 + (k - Qt::Key_F1);
  if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
  if (keypad) {
    switch (k) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period: case Qt::Key_Comma: return 110;
      case Qt::Key_Slash: return 111;
      default: break;
    }
  }
  switch (k) {
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Tab: case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return key::Return;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Control;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // The shifted digits of the common layout stand on their digit keys.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
  }
}

// The character code a key press delivers (-1 for keys that give none).
int keyAscii(const QKeyEvent* e) {
  if (e->modifiers() & Qt::AltModifier) return -1;
  switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return key::Return;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Tab: case Qt::Key_Backtab: return -1;
    default: break;
  }
  if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
    return e->key() - Qt::Key_A + 1;
  QString t = e->text();
  if (t.size() == 1) {
    int u = t.at(0).unicode();
    if (u >= 32 && u <= 255 && u != 127) return u;
  }
  return -1;
}

// The relative luminance of a colour and the contrast ratio of two (1 for
// the same colour, 21 for black on white).
double luminance(const QColor& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast a disabled caption keeps against its control's back colour:
// the least that a text is still read at, while it stays plainly grey.
constexpr double kDisabledTextContrast = 3.0;

// The desktop palette's disabled-text colour of `role`, moved towards black
// on a light back (towards white on a dark one) in small steps until it
// stands out from `back` as well as the contrast above asks.
QColor disabledTextOn(QPalette::ColorRole role, const QColor& back) {
  QColor c = QGuiApplication::palette().color(QPalette::Disabled, role);
  const QColor target = contrastRatio(back, Qt::black) >= contrastRatio(back, Qt::white) ? Qt::black : Qt::white;
  for (int i = 0; i < 40 && contrastRatio(c, back) < kDisabledTextContrast; ++i)
    c = QColor::fromRgbF(c.redF() + (target.redF() - c.redF()) * 0.1f, c.greenF() + (target.greenF() - c.greenF()) * 0.1f,
                         c.blueF() + (target.blueF() - c.blueF()) * 0.1f);
  return c;
}

void setColours(QWidget* w, QPalette::ColorRole backRole, QColor back, QPalette::ColorRole foreRole, QColor fore) {
  QPalette pal = w->palette();
  pal.setColor(backRole, back);
  pal.setColor(QPalette::Active, foreRole, fore);
  pal.setColor(QPalette::Inactive, foreRole, fore);
  // A disabled caption is greyed out and readable on the control's own back.
  pal.setColor(QPalette::Disabled, foreRole, disabledTextOn(foreRole, back));
  w->setPalette(pal);
}

QString reportTitle() {
  QString t = QGuiApplication::applicationDisplayName();
  return t.isEmpty() ? QStringLiteral("Tovrik326") : t;
}

}  // namespace

// ---- per-window bookkeeping ----------------------------------------------------------

struct QtWindowSystem::View {
  virtual ~View() = default;
  Control* ctrl = nullptr;
  QWidget* w = nullptr;         // the control's widget (none for menus)
  QLineEdit* edit = nullptr;    // the edit field of text and combo boxes
  QComboBox* combo = nullptr;   // drop-down combo boxes
  QListWidget* list = nullptr;  // list boxes, file lists, the simple combo's list
  QAction* action = nullptr;    // menu items
  QMenu* menu = nullptr;        // menu items with items below them
  bool pressed = false;         // a mouse button went down on the control
  bool rowChanged = false;      // the last press moved the list selection
  bool applyingList = false;    // the model's items are being shown

  QWidget* focusTarget() const {
    if (combo) return combo;
    if (edit) return edit;
    if (list) return list;
    return w;
  }
};

class Hub;

struct QtWindowSystem::FormView : View {
  QtWindowSystem* ws = nullptr;
  Form* form = nullptr;
  Hub* hub = nullptr;
  QMainWindow* win = nullptr;
  QWidget* surface = nullptr;
  MenuBar* bar = nullptr;
  int barHeight = -1;         // pixels: the bar's height the window's size holds (-1 before it is sized)
  bool altAlone = false;      // Alt is down with no other key or click since
  std::vector<std::unique_ptr<View>> views;
  QHash<QObject*, View*> byObject;
  struct TimerSlot {
    QTimer timer;
    bool busy = false;
  };
  std::map<Control*, std::unique_ptr<TimerSlot>> timers;
  std::vector<std::unique_ptr<TimerSlot>> retiredTimers;  // of controls destroyed in their own tick
  QEventLoop* modalLoop = nullptr;
  bool alive = true;
  bool inFocusEvent = false;
  bool resizedOnce = false;
  bool building = false;      // the window's widgets are being made
  bool focusPending = false;  // the model's focus is to be shown once the focus event is over
  QSize need{0, 0};           // pixels: the room the designed controls take
  Control* pushingSelection = nullptr;  // the control whose caret the operator moves
  // The key event the model has had from this window: Qt hands a key that a
  // widget leaves unused on to the widget's parents, and each of them would
  // give it to the model again (a handler that moved the focus meanwhile
  // hides that it came from a control).
  const QEvent* keyHad = nullptr;
  QEvent::Type keyHadType = QEvent::None;
  const QEvent* keySeen = nullptr;  // the key event whose first widget has had it
  QEvent::Type keySeenType = QEvent::None;
  Control* syncingGeometry = nullptr;   // the control whose size the window system writes
  QSize lastSize;
  // The program's active window when this one was shown: it takes the
  // focus back when this one is hidden while active.
  QPointer<QWidget> activeBefore;
};

using View = QtWindowSystem::View;
using FormView = QtWindowSystem::FormView;

namespace {
View* viewOf(const Control& c) { return static_cast<View*>(c.view); }
FormView* formViewOf(const Form& f) { return static_cast<FormView*>(static_cast<View*>(f.view)); }
}  // namespace

// The event filter and signal context of one window: turns the operator's
// actions into model calls.
class Hub : public QObject {
 public:
  explicit Hub(std::unique_ptr<FormView> v) : fv(std::move(v)) { fv->hub = this; }
  std::unique_ptr<FormView> fv;

  // Runs a model call, reporting what a handler let through; false when the
  // window went away meanwhile.
  template <class F>
  bool run(F&& fn) {
    QPointer<Hub> self(this);
    try {
      fn();
    } catch (const std::exception& e) {
      QtWindowSystem::reportError(e);
    } catch (...) {
      QtWindowSystem::reportError(std::runtime_error("Unexpected error"));
    }
    return self && fv->alive;
  }

  bool eventFilter(QObject* o, QEvent* e) override;
  bool onKeyQueued(View& v, QObject* o, QKeyEvent* e);
  bool onKeyOnce(View& v, QObject* o, QKeyEvent* e);
  bool onKey(View& v, QObject* o, QKeyEvent* e);
  bool tabKey(int vk, int kept, int shift);
  bool comboArrow(View& v, int vk, int shift);
  bool keyUpToModel(View& v, int vk, int shift, bool formLevel);
  bool menuKey(int vk, int kept, int shift);
  void listPick(View& v, int vk, int shift);
  void onMouse(View& v, QObject* o, QMouseEvent* e);
  void onFocusIn(View& v, Qt::FocusReason reason);
  void onWindowMoved();
  void onWindowResized();
  void pushEditedText(View& v, const QString& s);
  void pushSelection(View& v);
  void syncEdit(View& v);
};

// ---- model to widgets ------------------------------------------------------------------

namespace {

void applyText(FormView& fv, View& v);
void rebuildCombo(FormView& fv, View& v);
void applyList(FormView& fv, View& v);
void applyListIndex(FormView& fv, View& v);
void applySelection(FormView& fv, View& v);

QString shownText(const Control& c) { return toQ(c.text()); }

// The field stops at the box's length, so that a paste or a key the field
// handles alone is held as the model holds it (0: no limit). A text code
// wrote before the length was set may be longer: the field shows it whole,
// as the model keeps it, and takes no more.
void applyMaxLength(View& v) {
  const Control& c = *v.ctrl;
  int n = c.maxLength();
  if (n > 0) n = std::max(n, static_cast<int>(shownText(c).size()));
  QSignalBlocker b(v.edit);
  v.edit->setMaxLength(n > 0 ? n : 32767);
}

void applyEditText(View& v) {
  Control& c = *v.ctrl;
  QString q = shownText(c);
  QSignalBlocker b(v.edit);
  applyMaxLength(v);
  if (v.edit->text() != q) v.edit->setText(q);
}

void applySelection(FormView& fv, View& v) {
  Control& c = *v.ctrl;
  if (v.edit) {
    if (fv.pushingSelection == &c) return;
    QSignalBlocker b(v.edit);
    int start = toQPos(c.text(), c.selStart());
    int end = toQPos(c.text(), c.selStart() + c.selLength());
    if (end > start)
      v.edit->setSelection(start, end - start);
    else
      v.edit->setCursorPosition(start);
  } else if (v.list && c.topIndex() >= 0 && c.topIndex() < v.list->count()) {
    v.list->scrollToItem(v.list->item(c.topIndex()), QAbstractItemView::PositionAtTop);
  }
}

// How much narrower a label's text may be set than its font sets it, so
// that a line the designs fit into a room still fits: the installed faces
// run a few hundredths wider than the design platform's.
constexpr int kMostCondensedPercent = 6;

// Sets the label's lines closer together, by as little as it takes, when that
// brings the widest one into `avail` pixels; false (and the font as it was)
// when it would take more than the condensing above allows.
bool condenseToFit(QLabel* label, int avail) {
  const QFont plain = label->font();
  const QFontMetrics fm(plain);
  int widest = 0;
  qsizetype glyphs = 0;
  for (const QString& line : label->text().split(QLatin1Char('\n'))) {
    const int w = fm.horizontalAdvance(line);
    if (w > widest) {
      widest = w;
      glyphs = line.size();
    }
  }
  const int over = label->sizeHint().width() - avail;
  if (over <= 0 || glyphs < 2 || over * 100 > widest * kMostCondensedPercent) return false;
  QFont tight = plain;
  tight.setLetterSpacing(QFont::AbsoluteSpacing, -(over + 1.0) / static_cast<double>(glyphs - 1));
  label->setFont(tight);
  if (label->sizeHint().width() <= avail) return true;
  label->setFont(plain);
  return false;
}

void autoSizeLabel(FormView& fv, View& v) {
  auto* label = static_cast<QLabel*>(v.w);
  Control& c = *v.ctrl;
  label->setWordWrap(false);
  label->setFont(toQFont(c.font()));  // as the design sets it, before any condensing
  QSize s = label->sizeHint();
  // A label sized to its text keeps each of its lines whole on one line: a
  // text a little wider than the room left in its frame or window is set a
  // little closer; one much wider wraps at that room's edge and grows
  // downwards instead, so no line is cut at the right.
  QWidget* room = label->parentWidget();
  int avail = room ? room->width() - fv.ws->px(c.left()) - 2 : 0;
  if (room && room->width() > 0 && avail > 0 && s.width() > avail && condenseToFit(label, avail))
    s = label->sizeHint();
  if (room && room->width() > 0 && avail > 0 && s.width() > avail) {
    label->setWordWrap(true);
    // A label that cannot wrap (no height for the width) keeps its one line.
    const int h = label->heightForWidth(avail);
    if (h > 0)
      s = QSize(avail, h);
    else
      label->setWordWrap(false);
  }
  fv.syncingGeometry = &c;
  c.setWidth(fv.ws->twips(s.width()));
  c.setHeight(fv.ws->twips(s.height()));
  fv.syncingGeometry = nullptr;
  label->resize(s);
}

void applyText(FormView& fv, View& v) {
  Control& c = *v.ctrl;
  switch (c.kind()) {
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(v.w);
      label->setText(shownText(c));
      if (c.autoSize()) autoSizeLabel(fv, v);
      break;
    }
    case Kind::TextBox:
      applyEditText(v);
      applySelection(fv, v);
      break;
    case Kind::ComboBox:
      if (v.edit) {
        // A text written by code keeps the list's selected item the model's
        // (none when the text is no item): the widget's older item would
        // otherwise stay current under the new text.
        if (v.combo && v.combo->currentIndex() != c.listIndex()) {
          QSignalBlocker b(v.combo);
          v.combo->setCurrentIndex(c.listIndex());
        }
        applyEditText(v);
        applySelection(fv, v);
      } else if (v.combo) {
        // A drop-down list shows its selected item; a text that is no item
        // is shown as the box's prompt.
        QSignalBlocker b(v.combo);
        int i = c.listIndex() >= 0 ? c.listIndex() : v.combo->findText(shownText(c), Qt::MatchExactly);
        v.combo->setCurrentIndex(i);
        v.combo->setPlaceholderText(i < 0 ? shownText(c) : QString());
      }
      break;
    case Kind::CheckBox: case Kind::OptionButton: case Kind::CommandButton:
      static_cast<QAbstractButton*>(v.w)->setText(shownText(c));
      break;
    case Kind::Frame:
      static_cast<QGroupBox*>(v.w)->setTitle(shownText(c));
      break;
    case Kind::Menu: {
      // A separator has no text: some styles draw a separator's text as a
      // section title beside the line, which would show the "-" caption.
      bool sep = static_cast<Menu&>(c).separator();
      v.action->setText(sep ? QString() : shownText(c));
      v.action->setSeparator(sep);
      break;
    }
    default:
      break;
  }
}

void applyList(FormView& fv, View& v) {
  Control& c = *v.ctrl;
  QStringList items;
  items.reserve(c.listCount());
  for (auto& s : c.items()) items << toQ(s);
  v.applyingList = true;
  if (v.combo) {
    QSignalBlocker b(v.combo);
    QString edit = v.edit ? v.edit->text() : QString();
    v.combo->clear();
    v.combo->addItems(items);
    if (v.edit) v.edit->setText(edit);
  } else if (v.list) {
    QSignalBlocker b(v.list);
    v.list->clear();
    v.list->addItems(items);
  }
  v.applyingList = false;
  applyListIndex(fv, v);
}

// One item put in, taken out or changed: the widget gets that edit alone, so
// a list filled item by item costs one widget item per item.
void editList(FormView& fv, View& v, ListEdit e, int i) {
  Control& c = *v.ctrl;
  int before = v.combo ? v.combo->count() : v.list ? v.list->count() : 0;
  int expected = before + (e == ListEdit::Insert ? 1 : e == ListEdit::Remove ? -1 : 0);
  if (i < 0 || expected != c.listCount() || (e == ListEdit::Insert ? i > before : i >= before)) {
    applyList(fv, v);  // the widget is out of step: show the whole list
    return;
  }
  QString text = e == ListEdit::Remove ? QString() : toQ(c.list(i));
  v.applyingList = true;
  if (v.combo) {
    QSignalBlocker b(v.combo);
    QString edit = v.edit ? v.edit->text() : QString();
    switch (e) {
      case ListEdit::Insert: v.combo->insertItem(i, text); break;
      case ListEdit::Remove: v.combo->removeItem(i); break;
      case ListEdit::Change: v.combo->setItemText(i, text); break;
    }
    if (v.edit && v.edit->text() != edit) v.edit->setText(edit);
  } else if (v.list) {
    QSignalBlocker b(v.list);
    switch (e) {
      case ListEdit::Insert: v.list->insertItem(i, text); break;
      case ListEdit::Remove: delete v.list->takeItem(i); break;
      case ListEdit::Change: v.list->item(i)->setText(text); break;
    }
  }
  v.applyingList = false;
  // The model moves its selection with the items; the widget follows where it
  // did not do the same.
  int shown = v.combo ? v.combo->currentIndex() : v.list ? v.list->currentRow() : -1;
  bool selected = v.list && shown >= 0 && v.list->item(shown)->isSelected();
  if (shown != c.listIndex() || (v.list && c.listIndex() >= 0 && !selected) || (v.list && c.listIndex() < 0 && selected))
    applyListIndex(fv, v);
}

void applyListIndex(FormView& fv, View& v) {
  Control& c = *v.ctrl;
  if (v.combo) {
    {
      QSignalBlocker b(v.combo);
      v.combo->setCurrentIndex(c.listIndex());
    }
    applyText(fv, v);  // the edit field shows the model's text, selected item or not
  } else if (v.list) {
    QSignalBlocker b(v.list);
    if (c.listIndex() >= 0 && c.listIndex() < v.list->count()) {
      v.list->setCurrentRow(c.listIndex());
      v.list->scrollToItem(v.list->currentItem());
    } else {
      v.list->clearSelection();
      v.list->setCurrentRow(-1);
    }
  }
}

void applyColumns(FormView& fv, View& v) {
  Control& c = *v.ctrl;
  QListWidget* l = v.list;
  if (c.columns() > 0) {
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    l->setUniformItemSizes(true);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    int colWidth = std::max(1, (fv.ws->px(c.width()) - 2 * l->frameWidth()) / c.columns());
    l->setGridSize(QSize(colWidth, QFontMetrics(l->font()).height() + 2));
  } else {
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(false);
    l->setGridSize(QSize());
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

void applyPicture(FormView& fv, View& v) {
  Control& c = *v.ctrl;
  auto* pic = static_cast<PictureView*>(v.w);
  pic->pixmap = QPixmap();
  pic->builtIn.clear();
  const std::string picture = c.picture();
  if (!picture.empty()) {
    std::error_code ec;
    auto file = files::resolvePath(std::filesystem::current_path(ec), picture);
    if (std::filesystem::is_regular_file(file, ec)) pic->pixmap.load(QString::fromStdString(file.string()));
    if (pic->pixmap.isNull()) pic->builtIn = toQ(picture);
  }
  pic->border = c.border();
  pic->update();
}

void applyStyle(FormView& fv, View& v) {
  Control& c = *v.ctrl;
  Qt::Alignment h = c.alignment() == Align::Right ? Qt::AlignRight
                    : c.alignment() == Align::Center ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
  switch (c.kind()) {
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(v.w);
      label->setFrameStyle(c.border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
      label->setLineWidth(1);
      label->setAlignment(h | Qt::AlignTop);
      label->setWordWrap(!c.autoSize());
      label->setAutoFillBackground(!c.transparent());
      break;
    }
    case Kind::TextBox:
      v.edit->setAlignment(h | Qt::AlignVCenter);
      break;
    case Kind::ComboBox:
      rebuildCombo(fv, v);
      break;
    case Kind::ListBox: case Kind::FileListBox:
      applyColumns(fv, v);
      break;
    case Kind::PictureBox: case Kind::Image:
      applyPicture(fv, v);
      break;
    default:
      break;
  }
}

void applyColoursOf(View& v) {
  Control& c = *v.ctrl;
  QColor back = toQColor(c.backColor()), fore = toQColor(c.foreColor());
  switch (c.kind()) {
    case Kind::TextBox: case Kind::ListBox: case Kind::FileListBox: case Kind::ComboBox:
      setColours(v.w, QPalette::Base, back, QPalette::Text, fore);
      if (v.combo && !v.edit) setColours(v.w, QPalette::Button, back, QPalette::ButtonText, fore);
      break;
    case Kind::CommandButton:
      setColours(v.w, QPalette::Button, back, QPalette::ButtonText, fore);
      break;
    case Kind::CheckBox: case Kind::OptionButton:
      // A button's widget fills its background with the button colour.
      setColours(v.w, QPalette::Window, back, QPalette::WindowText, fore);
      setColours(v.w, QPalette::Button, back, QPalette::ButtonText, fore);
      break;
    case Kind::Line:
      static_cast<LineView*>(v.w)->colour = fore;
      v.w->update();
      break;
    default:
      setColours(v.w, QPalette::Window, back, QPalette::WindowText, fore);
      break;
  }
}

}  // namespace

// ---- the window system ---------------------------------------------------------------------

QtWindowSystem::QtWindowSystem() {
  double dpi = 96;
  if (QScreen* s = QGuiApplication::primaryScreen()) dpi = s->logicalDotsPerInch();
  scale_ = dpi / 96.0 / 15.0;
  stateWatch_ = new QObject;
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(app, &QGuiApplication::applicationStateChanged, stateWatch_, [this](Qt::ApplicationState s) {
      if (s != Qt::ApplicationActive) programAway = true;
    });
  // The kept keys are delivered from the event loop, once the widget that had
  // the last key handled has finished with it.
  keys.schedule = [this](std::function<void()> deliver) {
    QTimer::singleShot(0, stateWatch_, [deliver = std::move(deliver)] { deliver(); });
  };
}

QtWindowSystem::~QtWindowSystem() { delete stateWatch_; }

int QtWindowSystem::px(int t) const { return static_cast<int>(std::lround(t * scale_)); }
int QtWindowSystem::twips(int p) const { return static_cast<int>(std::lround(p / scale_)); }

QWidget* QtWindowSystem::window(const Form& f) {
  FormView* fv = formViewOf(f);
  return fv ? fv->win : nullptr;
}

QWidget* QtWindowSystem::widget(const Control& c) {
  if (c.kind() == Kind::Form) return window(static_cast<const Form&>(c));
  View* v = viewOf(c);
  return v ? v->w : nullptr;
}

MenuBar* QtWindowSystem::menuBar(const Form& f) {
  FormView* fv = formViewOf(f);
  return fv ? fv->bar : nullptr;
}

void QtWindowSystem::reportError(const std::exception& e) {
  QString text;
  if (auto* r = dynamic_cast<const RuntimeError*>(&e))
    text = QStringLiteral("Run-time error '%1':\n\n%2").arg(r->number).arg(toQ(r->what()));
  else
    text = toQ(files::exceptionText(e));
  QMessageBox::critical(QApplication::activeWindow(), reportTitle(), text);
}

namespace {

// The widget that shows the focus of the model's active control.
QWidget* modelFocusTarget(FormView& fv) {
  Control* a = fv.form->activeControl();
  View* v = a ? viewOf(*a) : nullptr;
  return v ? v->focusTarget() : nullptr;
}

// Gives the widget of the model's active control the focus. Inside a focus
// event Qt cannot move the focus, so it is done once the event is over; what
// is shown then is the model's focus at that time, so that the last move a
// handler made (in a click that followed, say) is the one that holds.
void showModelFocus(FormView& fv, bool later) {
  if (later) {
    if (fv.focusPending) return;
    fv.focusPending = true;
    Hub* hub = fv.hub;
    QTimer::singleShot(0, hub, [hub] {
      FormView& fv = *hub->fv;
      fv.focusPending = false;
      if (fv.alive) showModelFocus(fv, false);
    });
    return;
  }
  QWidget* t = modelFocusTarget(fv);
  if (t && !t->hasFocus() && t->isVisible() && t->isEnabled()) t->setFocus(Qt::OtherFocusReason);
}

// The room of a control on the form's surface, in pixels (none for controls
// inside a container, menus and timers).
QRect roomOf(QtWindowSystem& ws, const Control& c) {
  if (c.container()) return {};
  switch (c.kind()) {
    case Kind::Menu: case Kind::Timer: case Kind::CommonDialog: case Kind::Comm: case Kind::Form:
      return {};
    case Kind::Line:
      return QRect(QPoint(ws.px(c.x1()), ws.px(c.y1())), QPoint(ws.px(c.x2()), ws.px(c.y2()))).normalized();
    default:
      if (c.width() <= 0 || c.height() <= 0) return {};
      return QRect(ws.px(c.left()), ws.px(c.top()), ws.px(c.width()), ws.px(c.height()));
  }
}

// The inner area of a window is at least the form's designed size and holds
// every control at its designed place; the menu bar lies above it.
QSize clientSize(FormView& fv) {
  Form& f = *fv.form;
  QtWindowSystem& ws = *fv.ws;
  return QSize(std::max(ws.px(f.width()), fv.need.width()), std::max(ws.px(f.height()), fv.need.height()));
}

int menuBarHeight(FormView& fv, int width) { return fv.bar ? fv.bar->heightForWidth(width) : 0; }

// A sizable window is never made smaller than its controls need below the
// menu bar as the bar stands at the window's width. (Left to itself the
// layout counts the bar at the narrowest width, where it may have more rows,
// and would keep the window higher than its inner area and bar.)
void holdMinimum(FormView& fv, int width) {
  if (!fv.form->fixedBorder) fv.win->setMinimumSize(fv.need.width(), fv.need.height() + menuBarHeight(fv, width));
}

void applyFormGeometry(FormView& fv) {
  Form& f = *fv.form;
  QtWindowSystem& ws = *fv.ws;
  fv.surface->setMinimumSize(fv.need);
  if (f.width() > 0 && f.height() > 0) {
    QSize client = clientSize(fv);
    fv.barHeight = menuBarHeight(fv, client.width());
    QSize outer(client.width(), client.height() + fv.barHeight);
    if (f.fixedBorder) {
      fv.win->setFixedSize(outer);
    } else {
      holdMinimum(fv, client.width());
      fv.win->resize(outer);
    }
  }
  fv.win->move(ws.px(f.left()), ws.px(f.top()));
}

// A control shown or moved beyond the inner area makes the window larger, so
// that it is never cut by the window's edge.
void makeRoomFor(FormView& fv, const Control& c) {
  if (!c.visible()) return;
  QRect r = roomOf(*fv.ws, c);
  if (r.isEmpty()) return;
  QSize need = fv.need.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
  if (need == fv.need) return;
  fv.need = need;
  if (fv.form->fixedBorder) {
    applyFormGeometry(fv);
    return;
  }
  fv.surface->setMinimumSize(need);
  QSize client = fv.surface->size().expandedTo(need);
  holdMinimum(fv, client.width());
  if (client != fv.surface->size()) {
    fv.barHeight = menuBarHeight(fv, client.width());
    fv.win->resize(client.width(), client.height() + fv.barHeight);
  }
}

// The menu bar's rows changed with its items: the window grows or shrinks by
// the difference, so that its inner area keeps its size.
void followMenuBar(FormView& fv) {
  if (!fv.alive || fv.barHeight < 0) return;
  const int h = menuBarHeight(fv, fv.win->width());
  if (h == fv.barHeight) return;
  QSize size = fv.win->size();
  size.rheight() += h - fv.barHeight;
  fv.barHeight = h;
  fv.lastSize = size;  // the inner area is as it was: no Resize
  if (fv.form->fixedBorder) {
    fv.win->setFixedSize(size);
  } else {
    holdMinimum(fv, size.width());
    fv.win->resize(size);
  }
}

void applyGeometry(FormView& fv, View& v) {
  Control& c = *v.ctrl;
  QtWindowSystem& ws = *fv.ws;
  if (c.kind() == Kind::Line) {
    auto* line = static_cast<LineView*>(v.w);
    QPoint a(ws.px(c.x1()), ws.px(c.y1())), b(ws.px(c.x2()), ws.px(c.y2()));
    QRect box = QRect(a, b).normalized();
    line->setGeometry(box.left(), box.top(), box.width() + 1, box.height() + 1);
    line->a = a - box.topLeft();
    line->b = b - box.topLeft();
    line->update();
    return;
  }
  v.w->setGeometry(ws.px(c.left()), ws.px(c.top()), ws.px(c.width()), ws.px(c.height()));
  if (v.list && c.columns() > 0) applyColumns(fv, v);
}

void apply(FormView& fv, View& v, Prop p) {
  Control& c = *v.ctrl;
  if (c.kind() == Kind::Menu) {
    switch (p) {
      case Prop::Text: applyText(fv, v); break;
      case Prop::Visible: v.action->setVisible(c.visible()); break;
      case Prop::Enabled: v.action->setEnabled(c.enabled()); break;
      case Prop::Checked:
        v.action->setCheckable(c.checked());
        v.action->setChecked(c.checked());
        break;
      default: break;
    }
    return;
  }
  if (!v.w) return;
  QSignalBlocker block(v.w);
  switch (p) {
    case Prop::Text: applyText(fv, v); break;
    case Prop::Visible:
      v.w->setVisible(c.visible());
      if (c.visible() && !graphical(c.kind()) && !fv.building) {
        // A control shown over others (a pop-up list) stands above them.
        v.w->raise();
        makeRoomFor(fv, c);
      }
      break;
    case Prop::Enabled: v.w->setEnabled(c.enabled()); break;
    case Prop::Geometry:
      if (fv.syncingGeometry != &c) applyGeometry(fv, v);
      if (!fv.building) makeRoomFor(fv, c);
      break;
    case Prop::Colours: applyColoursOf(v); break;
    case Prop::Font:
      v.w->setFont(toQFont(c.font()));
      if (c.kind() == Kind::Label && c.autoSize()) autoSizeLabel(fv, v);
      if (v.list && c.columns() > 0) applyColumns(fv, v);
      break;
    case Prop::ToolTip: v.w->setToolTip(toQ(c.toolTip())); break;
    case Prop::Value:
      if (c.kind() == Kind::CheckBox)
        static_cast<QCheckBox*>(v.w)->setCheckState(c.value() == 2 ? Qt::PartiallyChecked
                                                     : c.value() == 1 ? Qt::Checked
                                                                      : Qt::Unchecked);
      else if (c.kind() == Kind::OptionButton)
        static_cast<QRadioButton*>(v.w)->setChecked(c.value() != 0);
      break;
    case Prop::List: applyList(fv, v); break;
    case Prop::ListIndex: applyListIndex(fv, v); break;
    case Prop::Selection: applySelection(fv, v); break;
    case Prop::Style: applyStyle(fv, v); break;
    case Prop::Drawing: v.w->update(); break;
    case Prop::MaxLength:
      if (v.edit) applyMaxLength(v);
      break;
    case Prop::Focus:
      if (QWidget* t = v.focusTarget()) {
        if (fv.inFocusEvent)
          showModelFocus(fv, true);
        else if (!t->hasFocus())
          t->setFocus(Qt::OtherFocusReason);
      }
      break;
    default: break;
  }
}

void applyAll(FormView& fv, View& v) {
  for (Prop p : {Prop::Style, Prop::MaxLength, Prop::Font, Prop::Colours, Prop::List, Prop::Text, Prop::Value,
                 Prop::Geometry, Prop::ToolTip, Prop::Enabled, Prop::Visible, Prop::Checked})
    apply(fv, v, p);
}

}  // namespace

namespace {

void registerObject(FormView& fv, QObject* o, View* v) {
  fv.byObject.insert(o, v);
  o->installEventFilter(fv.hub);
}

// The signals of the operator's actions on a control's widgets.
void connectSignals(Hub* hub, View* v) {
  if (v->edit) {
    QObject::connect(v->edit, &QLineEdit::textEdited, hub, [hub, v](const QString& s) {
      if (hub->fv->alive && v->ctrl) hub->pushEditedText(*v, s);
    });
    auto sel = [hub, v] {
      if (hub->fv->alive && v->ctrl) hub->pushSelection(*v);
    };
    QObject::connect(v->edit, &QLineEdit::cursorPositionChanged, hub, sel);
    QObject::connect(v->edit, &QLineEdit::selectionChanged, hub, sel);
  }
  if (v->combo) {
    // A pick from the list, by mouse, wheel or keys (the model's own writes
    // come with the signals blocked).
    auto picked = [hub, v](int i) {
      if (!hub->fv->alive || !v->ctrl) return;
      if (i >= 0 && i != v->ctrl->listIndex() && i < v->ctrl->listCount())
        hub->run([&] { v->ctrl->setListIndex(i); });
      if (hub->fv->alive && v->ctrl) apply(*hub->fv, *v, Prop::ListIndex);
    };
    QObject::connect(v->combo, &QComboBox::activated, hub, picked);
    QObject::connect(v->combo, &QComboBox::currentIndexChanged, hub, picked);
  }
  if (v->list) {
    // The operator's pick is a change of the selected item. The current item
    // alone moves without a pick (Qt makes the first item current when an
    // empty list takes the focus), and that selects nothing.
    QObject::connect(v->list, &QListWidget::itemSelectionChanged, hub, [hub, v] {
      if (!hub->fv->alive || !v->ctrl || v->applyingList) return;
      QListWidgetItem* item = v->list->currentItem();
      if (!item || !item->isSelected()) {
        QList<QListWidgetItem*> sel = v->list->selectedItems();
        item = sel.isEmpty() ? nullptr : sel.first();
      }
      if (!item) return;
      int row = v->list->row(item);
      if (row < 0 || row == v->ctrl->listIndex() || row >= v->ctrl->listCount()) return;
      v->rowChanged = true;
      hub->run([&] { v->ctrl->setListIndex(row); });
    });
    QObject::connect(v->list, &QListWidget::itemClicked, hub, [hub, v](QListWidgetItem* item) {
      if (!hub->fv->alive || !v->ctrl) return;
      // A click on the item already selected runs Click again.
      if (!v->rowChanged && v->list->row(item) == v->ctrl->listIndex())
        hub->run([&] { v->ctrl->fire(v->ctrl->Click); });
      v->rowChanged = false;
    });
    QObject::connect(v->list, &QListWidget::itemDoubleClicked, hub, [hub, v](QListWidgetItem*) {
      if (hub->fv->alive && v->ctrl) hub->run([&] { v->ctrl->dblClick(); });
    });
  }
  if (auto* b = qobject_cast<QAbstractButton*>(v->w)) {
    QObject::connect(b, &QAbstractButton::clicked, hub, [hub, v] {
      if (!hub->fv->alive || !v->ctrl) return;
      if (hub->run([&] { v->ctrl->click(); }) && v->ctrl) apply(*hub->fv, *v, Prop::Value);
    });
  }
}

// Makes the widget of a control under `parent`; false for kinds that have none.
bool createWidget(FormView& fv, View& v, QWidget* parent) {
  Control* c = v.ctrl;
  Kind k = c->kind();
    switch (k) {
      case Kind::Label: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setMargin(0);
        v.w = l;
        break;
      }
      case Kind::TextBox:
        v.w = v.edit = new QLineEdit(parent);
        break;
      case Kind::ComboBox:
        if (c->comboStyle() == ComboStyle::Simple) {
          auto* s = new SimpleCombo(parent);
          v.w = s;
          v.edit = s->edit;
          v.list = s->list;
        } else {
          auto* cb = new QComboBox(parent);
          if (c->comboStyle() == ComboStyle::DropDown) {
            cb->setEditable(true);
            cb->setInsertPolicy(QComboBox::NoInsert);
            cb->setCompleter(nullptr);
            v.edit = cb->lineEdit();
            // Leaving the field is no pick: Qt would select the item that
            // matches the edited text and report it as the operator's choice.
            QObject::disconnect(v.edit, &QLineEdit::editingFinished, cb, nullptr);
          }
          v.w = v.combo = cb;
        }
        break;
      case Kind::ListBox: case Kind::FileListBox: {
        auto* list = new ListView(parent);
        list->keyPicks = true;
        v.w = v.list = list;
        break;
      }
      case Kind::CheckBox: {
        auto* b = new QCheckBox(parent);
        b->setTristate(true);
        b->setAutoFillBackground(true);
        v.w = b;
        break;
      }
      case Kind::OptionButton: {
        auto* b = new QRadioButton(parent);
        b->setAutoExclusive(false);
        b->setAutoFillBackground(true);
        v.w = b;
        break;
      }
      case Kind::CommandButton: {
        auto* b = new QPushButton(parent);
        b->setAutoDefault(false);
        b->setDefault(c->isDefault());
        v.w = b;
        break;
      }
      case Kind::Frame: {
        auto* g = new QGroupBox(parent);
        g->setAutoFillBackground(true);
        g->setFocusPolicy(Qt::NoFocus);
        v.w = g;
        break;
      }
      case Kind::PictureBox: case Kind::Image: {
        auto* p = new PictureView(parent, c);
        p->stretch = k == Kind::Image;
        p->setAutoFillBackground(k == Kind::PictureBox);
        v.w = p;
        break;
      }
      case Kind::Line:
        v.w = new LineView(parent);
        break;
      default:
        return false;
    }
  v.w->setObjectName(QString::fromStdString(c->fullName()));
  v.w->setAttribute(Qt::WA_NoMousePropagation);  // a click on a control is no click on the window
  v.w->setFocusPolicy(takesFocus(k) ? (c->tabStop() ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
  if (c->MouseMove) v.w->setMouseTracking(true);
  for (QObject* o : {static_cast<QObject*>(v.w), static_cast<QObject*>(v.edit), static_cast<QObject*>(v.list)})
    if (o) registerObject(fv, o, &v);
  if (v.list) v.list->setFocusPolicy(v.w->focusPolicy());
  connectSignals(fv.hub, &v);
  return true;
}

// A frame lies below every control beside it, so that a control placed over
// it (one its design leaves on the window, a label say) is drawn over it and
// not hidden by it, as the controls inside it are. Frames keep their order.
void stackFramesBelow(FormView& fv) {
  for (auto it = fv.views.rbegin(); it != fv.views.rend(); ++it)
    if ((*it)->w && (*it)->ctrl->kind() == Kind::Frame) (*it)->w->lower();
}

// A combo box whose style changed gets the widget of its new style.
void rebuildCombo(FormView& fv, View& v) {
  bool isSimple = dynamic_cast<SimpleCombo*>(v.w) != nullptr;
  bool isEditable = v.combo && v.combo->isEditable();
  ComboStyle s = v.ctrl->comboStyle();
  if ((s == ComboStyle::Simple) == isSimple && (s == ComboStyle::DropDown) == (isEditable && !isSimple)) return;
  QWidget* old = v.w;
  bool hadFocus = old->hasFocus() || (v.edit && v.edit->hasFocus());
  for (QObject* o : {static_cast<QObject*>(v.w), static_cast<QObject*>(v.edit), static_cast<QObject*>(v.list)})
    if (o) fv.byObject.remove(o);
  v.w = nullptr;
  v.edit = nullptr;
  v.list = nullptr;
  v.combo = nullptr;
  createWidget(fv, v, old->parentWidget());
  old->hide();
  old->deleteLater();
  applyAll(fv, v);
  if (hadFocus) v.focusTarget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void QtWindowSystem::controlChanged(Control& c, Prop p) {
  if (c.kind() == Kind::Form) {
    Form& f = static_cast<Form&>(c);
    FormView* fv = formViewOf(f);
    if (!fv || !fv->alive) return;
    switch (p) {
      case Prop::Text: fv->win->setWindowTitle(toQ(f.caption())); break;
      case Prop::Geometry:
        if (fv->syncingGeometry != &f) applyFormGeometry(*fv);
        break;
      case Prop::Colours: setColours(fv->surface, QPalette::Window, toQColor(f.backColor()), QPalette::WindowText,
                                     toQColor(f.foreColor()));
        break;
      case Prop::Enabled: fv->win->setEnabled(f.enabled()); break;
      case Prop::Drawing: fv->surface->update(); break;
      case Prop::MousePointer:
        if (f.mousePointer() == Form::Pointer::Hourglass)
          fv->win->setCursor(Qt::BusyCursor);
        else
          fv->win->unsetCursor();
        break;
      default: break;
    }
    return;
  }
  View* v = viewOf(c);
  if (!v || !v->ctrl) return;
  FormView* fv = formViewOf(c.form());
  if (!fv || !fv->alive) return;
  apply(*fv, *v, p);
}

void QtWindowSystem::listEdited(Control& c, ListEdit e, int index) {
  View* v = viewOf(c);
  if (!v || !v->ctrl) return;
  FormView* fv = formViewOf(c.form());
  if (!fv || !fv->alive) return;
  if (!v->combo && !v->list) return;
  editList(*fv, *v, e, index);
}

void QtWindowSystem::controlDestroyed(Control& c) {
  if (c.kind() == Kind::Form) {
    teardown(static_cast<Form&>(c), true);
    return;
  }
  // A timer has no view: its running count goes with it. One destroyed by
  // its own tick's handler is kept, stopped, until its form goes.
  if (c.kind() == Kind::Timer)
    if (FormView* fv = formViewOf(c.form()))
      if (auto it = fv->timers.find(&c); it != fv->timers.end()) {
        it->second->timer.stop();
        QObject::disconnect(&it->second->timer, nullptr, nullptr, nullptr);
        if (it->second->busy) fv->retiredTimers.push_back(std::move(it->second));
        fv->timers.erase(it);
      }
  View* v = viewOf(c);
  c.view = nullptr;
  if (!v) return;
  // From here on the widget's events reach no control. It leaves the screen
  // once the handling under way is over: hiding it now could move the focus
  // or resize the window, and run the handlers of a form whose controls are
  // being destroyed with it (the window then goes first, and the widget with
  // it).
  v->ctrl = nullptr;
  if (QPointer<QWidget> w = v->w)
    QTimer::singleShot(0, w, [w] {
      w->hide();
      w->deleteLater();
    });
  if (QPointer<QAction> a = v->action) QTimer::singleShot(0, a, [a] { a->setVisible(false); });
}

void QtWindowSystem::formLoaded(Form& f) {
  if (f.view) teardown(f, false);
  auto owned = std::make_unique<FormView>();
  FormView& fv = *owned;
  auto* hub = new Hub(std::move(owned));
  fv.ws = this;
  fv.form = &f;
  fv.ctrl = &f;

  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  if (f.controlBox) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (f.minButton) flags |= Qt::WindowMinimizeButtonHint;
    if (f.maxButton && !f.fixedBorder) flags |= Qt::WindowMaximizeButtonHint;
  }
  fv.win = new QMainWindow(nullptr, flags);
  fv.win->setObjectName(QString::fromStdString(f.name()));
  fv.win->setProperty("tovForm", true);  // a window of the program's forms
  fv.win->setWindowTitle(toQ(f.caption()));
  fv.surface = new SurfaceView(fv.win, f);
  fv.surface->setObjectName(QString::fromStdString(f.name()) + QStringLiteral("_surface"));
  fv.surface->setAutoFillBackground(true);
  setColours(fv.surface, QPalette::Window, toQColor(f.backColor()), QPalette::WindowText, toQColor(f.foreColor()));
  fv.win->setCentralWidget(fv.surface);
  fv.win->setEnabled(f.enabled());
  registerObject(fv, fv.win, &fv);
  registerObject(fv, fv.surface, &fv);
  if (f.MouseMove) fv.surface->setMouseTracking(true);

  // The widgets, each under the form's surface first.
  for (Control* c : f.controls()) {
    auto view = std::make_unique<View>();
    view->ctrl = c;
    if (!createWidget(fv, *view, fv.surface)) continue;
    c->view = static_cast<View*>(view.get());
    fv.views.push_back(std::move(view));
  }

  // Controls inside frames and picture boxes go under their container.
  for (auto& v : fv.views)
    if (Control* box = v->ctrl->container())
      if (View* bv = viewOf(*box); bv && bv->w) v->w->setParent(bv->w);

  // Pictures, labels and lines lie below the other controls, in their order.
  for (auto it = fv.views.rbegin(); it != fv.views.rend(); ++it)
    if (graphical((*it)->ctrl->kind())) (*it)->w->lower();
  stackFramesBelow(fv);

  // The menu bar, from the parent links in creation order.
  std::vector<Menu*> menus = f.menus();
  if (!menus.empty()) {
    fv.bar = new MenuBar(fv.win);
    fv.bar->setObjectName(QString::fromStdString(f.name()) + QStringLiteral("_menu"));
    fv.win->setMenuWidget(fv.bar);
    fv.bar->itemsChanged = [hub] { followMenuBar(*hub->fv); };
    std::set<Control*> parents;
    for (Menu* m : menus)
      if (m->parent) parents.insert(m->parent);
    for (Menu* m : menus) {
      View* parentView = m->parent ? viewOf(*m->parent) : nullptr;
      if (m->parent && (!parentView || !parentView->menu)) continue;
      auto view = std::make_unique<View>();
      View* v = view.get();
      v->ctrl = m;
      if (parents.count(m)) {
        v->menu = new QMenu(shownText(*m), parentView ? static_cast<QWidget*>(parentView->menu) : fv.bar);
        v->menu->setObjectName(QString::fromStdString(m->fullName()));
        v->action = v->menu->menuAction();
        // Opening a menu runs its Click, as the handlers that prepare the items expect.
        QObject::connect(v->menu, &QMenu::aboutToShow, hub, [hub, v] {
          if (hub->fv->alive && v->ctrl) hub->run([&] { v->ctrl->click(); });
        });
      } else {
        v->action = new QAction(shownText(*m), parentView ? static_cast<QObject*>(parentView->menu) : fv.bar);
        QObject::connect(v->action, &QAction::triggered, hub, [hub, v] {
          if (!hub->fv->alive || !v->ctrl) return;
          if (hub->run([&] { v->ctrl->click(); }) && v->ctrl) apply(*hub->fv, *v, Prop::Checked);
        });
      }
      v->action->setObjectName(QString::fromStdString(m->fullName()));
      if (parentView)
        parentView->menu->addAction(v->action);
      else
        fv.bar->addAction(v->action);
      m->view = v;
      fv.views.push_back(std::move(view));
    }
  }

  // Hidden controls take no room until they are shown (makeRoomFor), so a
  // window cut to leave a row out of sight keeps its designed size.
  for (auto& v : fv.views)
    if (v->ctrl && v->ctrl->visible())
      fv.need = fv.need.expandedTo(QSize(roomOf(*this, *v->ctrl).right() + 1, roomOf(*this, *v->ctrl).bottom() + 1));
  fv.building = true;
  for (auto& v : fv.views) applyAll(fv, *v);
  fv.building = false;

  // Tab order by tab index.
  std::vector<View*> order;
  for (auto& v : fv.views)
    if (v->w && takesFocus(v->ctrl->kind())) order.push_back(v.get());
  std::stable_sort(order.begin(), order.end(),
                   [](View* a, View* b) { return a->ctrl->tabIndex() < b->ctrl->tabIndex(); });
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->focusTarget(), order[i]->focusTarget());

  applyFormGeometry(fv);
  f.view = static_cast<View*>(&fv);
  forms_.push_back(&f);
}

void QtWindowSystem::formShown(Form& f, bool modal) {
  FormView* fv = formViewOf(f);
  if (!fv || !fv->alive) return;
  QMainWindow* win = fv->win;
  if (modal && win->windowModality() != Qt::ApplicationModal) {
    win->hide();
    win->setWindowModality(Qt::ApplicationModal);
  }
  if (QWidget* before = QApplication::activeWindow(); before && before != win) fv->activeBefore = before;
  switch (f.windowState) {
    case 1: win->showMinimized(); break;
    case 2: win->showMaximized(); break;
    default: win->show(); break;
  }
  win->raise();
  win->activateWindow();
  shownWindow = win;
  shownAt = std::chrono::steady_clock::now();
  if (Control* a = f.activeControl())
    if (View* v = viewOf(*a); v && v->focusTarget()) v->focusTarget()->setFocus(Qt::OtherFocusReason);
  QPointer<Hub> hub = fv->hub;
  if (!fv->resizedOnce) {
    fv->resizedOnce = true;
    fv->lastSize = win->size();
    hub->run([&] { f.fire(f.Resize); });
    if (!hub || !fv->alive) return;
  }
  if (!modal || fv->modalLoop) return;
  QEventLoop loop;
  fv->modalLoop = &loop;
  loop.exec(QEventLoop::DialogExec);
  if (hub && fv->alive) {
    fv->modalLoop = nullptr;
    bool shown = win->isVisible();
    if (shown) win->hide();
    win->setWindowModality(Qt::NonModal);
    if (shown && f.shown()) win->show();
  }
}

void QtWindowSystem::formHidden(Form& f) {
  FormView* fv = formViewOf(f);
  if (!fv || !fv->alive) return;
  QMainWindow* win = fv->win;
  const bool wasActive = QApplication::activeWindow() == win;
  win->hide();
  if (shownWindow == win) shownWindow = nullptr;
  if (fv->modalLoop) fv->modalLoop->quit();
  if (wasActive) passActivationOn(*fv);
  checkLastWindow();
}

// A window shown and hidden at once (the transmit window of a keying that
// failed) can be made the program's active window by the window manager
// while the system's focus stays on the window before it: then no focus
// change ever comes, and every key goes to the hidden window. The window
// that was active before it (else the last shown one) is asked for the
// focus again, which sets both right.
void QtWindowSystem::passActivationOn(FormView& fv) {
  QWidget* next = fv.activeBefore;
  if (!next || !next->isVisible()) {
    next = nullptr;
    for (auto it = forms_.rbegin(); it != forms_.rend() && !next; ++it)
      if (FormView* other = formViewOf(**it); other && other != &fv && other->alive && other->win->isVisible())
        next = other->win;
  }
  if (next) next->activateWindow();
}

void QtWindowSystem::formUnloaded(Form& f) {
  teardown(f, false);
  checkLastWindow();
}

void QtWindowSystem::checkLastWindow() {
  if (!lastWindowClosed || lastCheckPending_) return;
  lastCheckPending_ = true;
  // Looked at once the handler that closed the window has run to its end, as
  // it may show the next window.
  QTimer::singleShot(0, qApp, [this] {
    lastCheckPending_ = false;
    if (!anyWindowShown() && lastWindowClosed) lastWindowClosed();
  });
}

bool QtWindowSystem::anyWindowShown() const {
  for (Form* f : forms_)
    if (FormView* fv = formViewOf(*f); fv && fv->alive && fv->win->isVisible()) return true;
  return false;
}

void QtWindowSystem::teardown(Form& f, bool now) {
  FormView* fv = formViewOf(f);
  if (!fv) return;
  fv->alive = false;
  if (fv->modalLoop) fv->modalLoop->quit();
  for (auto& [c, slot] : fv->timers) slot->timer.stop();
  for (Control* c : f.controls()) c->view = nullptr;
  f.view = nullptr;
  std::erase(forms_, &f);
  QMainWindow* win = fv->win;
  Hub* hub = fv->hub;
  win->hide();
  if (now && QCoreApplication::instance()) {
    delete hub;
    delete win;
  } else {
    hub->deleteLater();
    win->deleteLater();
  }
}

void QtWindowSystem::timerChanged(Control& t) {
  Form& f = t.form();
  FormView* fv = formViewOf(f);
  if (!fv || !fv->alive) return;
  bool running = t.enabled() && t.interval() > 0 && f.loaded();
  if (!running) {
    if (auto it = fv->timers.find(&t); it != fv->timers.end()) it->second->timer.stop();
    return;
  }
  auto& slot = fv->timers[&t];
  if (!slot) {
    slot = std::make_unique<FormView::TimerSlot>();
    slot->timer.setObjectName(QString::fromStdString(t.fullName()));
    FormView::TimerSlot* s = slot.get();
    Hub* hub = fv->hub;
    Control* c = &t;
    QObject::connect(&slot->timer, &QTimer::timeout, hub, [hub, s, c] {
      // A handler that lets events run is not entered again by its own timer.
      if (!hub->fv->alive || s->busy) return;
      s->busy = true;
      if (hub->run([&] { c->fire(c->OnTimer); })) s->busy = false;
    });
  }
  slot->timer.start(t.interval());  // enabling or a new interval starts the count afresh
}

void QtWindowSystem::doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

int QtWindowSystem::screenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return twips(s ? s->geometry().width() : 1024);
}

int QtWindowSystem::screenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return twips(s ? s->geometry().height() : 768);
}

// ---- the operator's actions ------------------------------------------------------------------

void QtWindowSystem::keepKey(Form* f, const QKeyEvent& e, QWidget* home) {
  std::shared_ptr<QEvent> copy(e.clone());
  QPointer<QWidget> fallback = home;
  keys.keep(f, [copy, fallback] {
    QWidget* to = QApplication::activeWindow();
    if (!to || !to->property("tovForm").toBool()) to = fallback;
    if (!to) return;
    QWidget* focus = to->focusWidget();
    copy->setAccepted(false);
    QCoreApplication::sendEvent(focus ? focus : to, copy.get());
  });
}

bool Hub::eventFilter(QObject* o, QEvent* e) {
  if (!fv->alive) return false;
  auto it = fv->byObject.constFind(o);
  if (it == fv->byObject.constEnd()) return false;
  View& v = *it.value();
  if (&v != fv.get() && !v.ctrl) return false;
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return onKeyQueued(v, o, static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn:
      onFocusIn(v, static_cast<QFocusEvent*>(e)->reason());
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (e->type() == QEvent::MouseButtonPress) fv->altAlone = false;
      if (o != fv->win) onMouse(v, o, static_cast<QMouseEvent*>(e));
      return false;
    case QEvent::Close:
      if (o == fv->win) {
        e->ignore();
        Form* f = fv->form;
        run([&] { f->unload(UnloadMode::CloseBox); });
        return true;
      }
      return false;
    case QEvent::WindowActivate:
      // A window shown and hidden at once (the transmit window of a keying
      // that failed at once) can be activated by the window manager after it
      // is hidden: it would take every key while nobody sees it.
      if (o == fv->win && !fv->win->isVisible()) {
        fv->ws->passActivationOn(*fv);
        return false;
      }
      if (o == fv->win) {
        // The program getting the focus back from another program is no
        // change of window inside it: the form active before stays so.
        if (fv->ws->programAway) {
          fv->ws->programAway = false;
          return false;
        }
        // A window shown by code is the active one already; the activation
        // of the window that was active before, arriving late from the
        // window system, would take it back.
        if (const void* shown = fv->ws->shownWindow) {
          const auto now = std::chrono::steady_clock::now();
          if (shown != fv->win && now - fv->ws->shownAt < std::chrono::seconds(1)) return false;
          fv->ws->shownWindow = nullptr;
        }
        Form* f = fv->form;
        if (f->shown()) run([&] { f->activate(); });
      }
      return false;
    case QEvent::Move:
      if (o == fv->win) onWindowMoved();
      return false;
    case QEvent::Resize:
      if (o == fv->win) onWindowResized();
      return false;
    case QEvent::WindowStateChange:
      if (o == fv->win) {
        Qt::WindowStates s = fv->win->windowState();
        fv->form->windowState = (s & Qt::WindowMinimized) ? 1 : (s & Qt::WindowMaximized) ? 2 : 0;
      }
      return false;
    default:
      return false;
  }
}

// A key that arrives while the program still handles an earlier key of this
// window (a handler letting pending events run) is kept and delivered again
// once that handling is over, to the widget that has the focus then in the
// program's active window (else in this one), as if it had come now.
bool Hub::onKeyQueued(View& v, QObject* o, QKeyEvent* e) {
  if (fv->keyHad == e && fv->keyHadType == e->type()) return onKeyOnce(v, o, e);  // on its way up
  // The same key on its way up through the widget's parents was kept or
  // handled already at its first widget.
  if (fv->keySeen == e && fv->keySeenType == e->type()) return onKeyOnce(v, o, e);
  KeyQueue& q = fv->ws->keys;
  Form* form = fv->form;
  if (q.mustWait(form)) {
    fv->ws->keepKey(form, *e, fv->win);
    e->accept();  // kept: the widget's parents do not get it either
    return true;
  }
  bool taken = false;
  QPointer<Hub> self(this);
  q.handling(form, [&] { taken = onKeyOnce(v, o, e); });
  if (taken) {
    e->accept();  // taken: the widget's parents do not get it again
    return true;
  }
  if (!self || !fv->alive) return false;
  // Left to the widget, then to its parents: marked once its handling is
  // over (a handler letting events run cannot end the mark too early), and
  // only until the event loop runs again (the window system hands each key
  // in an event at one and the same place).
  fv->keySeen = e;
  fv->keySeenType = e->type();
  QTimer::singleShot(0, this, [self] {
    if (self) self->fv->keySeen = nullptr;
  });
  return false;
}

// A key press or release reaches the model once, on the first widget of the
// window that has it; on its way up through that widget's parents it is
// left to the widgets alone.
bool Hub::onKeyOnce(View& v, QObject* o, QKeyEvent* e) {
  if (fv->keyHad == e && fv->keyHadType == e->type()) {
    if (o == fv->win) fv->keyHad = nullptr;  // the window is the last stop
    return false;
  }
  QPointer<Hub> self(this);
  const bool taken = onKey(v, o, e);
  if (taken || !self || !fv->alive || o == fv->win) return taken;
  fv->keyHad = e;
  fv->keyHadType = e->type();
  // Passed on by a widget that then takes it: the mark goes with the event.
  QTimer::singleShot(0, this, [self] {
    if (self) self->fv->keyHad = nullptr;
  });
  return false;
}

// Tab and Shift+Tab that no handler took move the focus through the window's
// controls in tab order, round from the last to the first.
bool Hub::tabKey(int vk, int kept, int shift) {
  if (vk != key::Tab || kept != vk || (shift & (key::CtrlMask | key::AltMask))) return false;
  Form& f = *fv->form;
  if (Control* next = f.nextTabStop(f.activeControl(), shift & key::ShiftMask)) run([&] { next->setFocus(); });
  return true;
}

// Up and Down in a combo box pick the item after (before) the one the box
// shows, as a pick from its list would: the shown item is the selected one,
// else the item whose text the box holds (in any case); from none, the
// first. Alt+Down is left to the box (it opens the list).
bool Hub::comboArrow(View& v, int vk, int shift) {
  Control& c = *v.ctrl;
  if (c.kind() != Kind::ComboBox || (vk != key::Up && vk != key::Down) || (shift & key::AltMask)) return false;
  const int n = c.listCount();
  if (n == 0) return true;
  int shown = c.listIndex();
  for (int i = 0; shown < 0 && i < n; ++i)
    if (QString::compare(toQ(c.list(i)), toQ(c.text()), Qt::CaseInsensitive) == 0) shown = i;
  const int next = shown < 0 ? 0 : std::clamp(shown + (vk == key::Down ? 1 : -1), 0, n - 1);
  if (next != c.listIndex()) run([&] { c.setListIndex(next); });
  return true;
}

bool Hub::onKey(View& v, QObject* o, QKeyEvent* e) {
  Form& f = *fv->form;
  QWidget* focus = QApplication::focusWidget();
  bool formLevel = &v == fv.get();
  if (formLevel) {
    // Keys that a control's widget passed on have reached the model already.
    if (focus && focus != fv->win && fv->byObject.contains(focus)) return false;
  } else if (auto* w = qobject_cast<QWidget*>(o); focus && focus != w && w->isAncestorOf(focus)) {
    return false;
  }
  bool press = e->type() == QEvent::KeyPress;
  int vk = virtualKey(e);
  int shift = shiftMask(e->modifiers());
  if (press) fv->altAlone = e->key() == Qt::Key_Alt;
  if (!press) {
    // Alt pressed and released with nothing between puts the menu bar in
    // keyboard mode, once the handlers have had the key.
    const bool loneAlt = e->key() == Qt::Key_Alt && fv->altAlone && !e->isAutoRepeat();
    if (loneAlt) fv->altAlone = false;
    if (e->isAutoRepeat() || vk == 0) return false;
    if (!keyUpToModel(v, vk, shift, formLevel)) return false;
    return loneAlt && fv->bar && fv->bar->enterKeyboardMode();
  }
  int ascii = keyAscii(e);
  if (formLevel) {
    int kept = vk;
    if (vk && !run([&] { kept = f.keyDown(vk, shift); })) return true;
    if (vk && menuKey(vk, kept, shift)) return true;
    if (tabKey(vk, kept, shift)) return true;
    if (ascii >= 0 && !run([&] { f.keyPress(ascii); })) return true;
    return ascii == key::Return || ascii == key::Escape;
  }
  Control& c = *v.ctrl;
  // Enter on a command button presses that button.
  if (vk == key::Return && c.kind() == Kind::CommandButton) {
    if (run([&] { f.keyDown(c, vk, shift); }) && v.ctrl) run([&] { c.click(); });
    return true;
  }
  bool textField = v.edit && (o == v.edit || o == v.combo);
  // A key a handler swallowed (set to 0) does not reach the widget either.
  int keptDown = vk, keptAscii = ascii;
  if (vk && !run([&] { keptDown = f.keyDown(c, vk, shift); })) return true;
  if (!v.ctrl) return true;
  if (vk && menuKey(vk, keptDown, shift)) return true;
  if (vk && keptDown != 0 && !run([&] { listPick(v, vk, shift); })) return true;
  if (!v.ctrl) return true;
  // A key code zeroed on its way down does not cancel the key's character;
  // either one swallowed keeps the key away from the widget.
  if (ascii >= 0 && !run([&] { keptAscii = f.keyPress(c, ascii); })) return true;
  if (!v.ctrl) return true;
  if ((vk && keptDown == 0) || (ascii >= 0 && keptAscii == 0)) {
    if (textField) syncEdit(v);
    return true;
  }
  if (tabKey(vk, keptDown, shift) || comboArrow(v, vk, shift)) return true;
  // Alt with a character key types nothing: it is a menu key.
  if (textField && (shift & key::AltMask) && !(shift & key::CtrlMask) && !e->text().isEmpty() &&
      e->text().at(0).isPrint())
    return true;
  if (textField) {
    // The model did the editing; the field shows its text and caret.
    syncEdit(v);
    return ascii == key::Back || ascii == key::Return || ascii == key::Escape || ascii >= 32 ||
           vk == key::Delete;
  }
  // A list's letter search is the model's; the list widget runs none of its own.
  bool listSearch = (c.kind() == Kind::ListBox || c.kind() == Kind::FileListBox) && ascii >= 32 && ascii < 256;
  return ascii == key::Return || ascii == key::Escape || listSearch;
}

bool Hub::keyUpToModel(View& v, int vk, int shift, bool formLevel) {
  Form& f = *fv->form;
  return run([&] {
    if (!formLevel) {
      f.keyUp(*v.ctrl, vk, shift);
    } else if (Control* a = f.activeControl()) {
      f.keyUp(*a, vk, shift);
    } else if (f.keyPreview && f.KeyUp) {
      int k = vk;
      f.KeyUp(k, shift);
    }
  });
}

// Space or Enter on the item of a list box that has the focus mark selects
// it when it is not selected, as a mouse pick does (running the list's Click
// on the way); the key then goes on to the key handlers as usual.
void Hub::listPick(View& v, int vk, int shift) {
  Control& c = *v.ctrl;
  if ((c.kind() != Kind::ListBox && c.kind() != Kind::FileListBox) || v.edit || shift != 0) return;
  if (vk != key::Space && vk != key::Return) return;
  if (auto* list = dynamic_cast<ListView*>(v.list); list && list->keyPicks) list->selectFocusedItem();
}

// F10 alone puts the menu bar in keyboard mode and Alt with a letter or digit
// opens the menu of that access key, unless a handler took the key (changed
// its code on the way down).
bool Hub::menuKey(int vk, int kept, int shift) {
  if (!fv->alive || !fv->bar || kept != vk) return false;
  if (vk == key::F10 && shift == 0) return fv->bar->enterKeyboardMode();
  const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  if (letter && (shift & key::AltMask) && !(shift & key::CtrlMask)) return fv->bar->openByAccessKey(QChar(vk));
  return false;
}

void Hub::onMouse(View& v, QObject* o, QMouseEvent* e) {
  bool formLevel = &v == fv.get();
  Control& c = formLevel ? *fv->form : *v.ctrl;
  QWidget* base = formLevel ? fv->surface : v.w;
  auto* src = qobject_cast<QWidget*>(o);
  if (!src || !base) return;
  QPoint p = e->position().toPoint();
  if (src != base && base->isAncestorOf(src)) p = src->mapTo(base, p);
  float x = static_cast<float>(fv->ws->twips(p.x())), y = static_cast<float>(fv->ws->twips(p.y()));
  int shift = shiftMask(e->modifiers());
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      v.rowChanged = false;
      v.pressed = true;
      if (c.MouseDown) run([&] { c.MouseDown(buttonBits(e->button()), shift, x, y); });
      break;
    case QEvent::MouseButtonRelease: {
      bool wasPressed = v.pressed;
      v.pressed = false;
      if (c.MouseUp && !run([&] { c.MouseUp(buttonBits(e->button()), shift, x, y); })) return;
      if (wasPressed && clickedByMouse(c.kind()) && e->button() == Qt::LeftButton && base->rect().contains(p))
        run([&] { c.click(); });
      break;
    }
    case QEvent::MouseButtonDblClick:
      v.pressed = false;  // the first click ran Click already
      if (clickedByMouse(c.kind()) || c.kind() == Kind::ComboBox) run([&] { c.dblClick(); });
      break;
    case QEvent::MouseMove:
      if (c.MouseMove) run([&] { c.MouseMove(buttonBits(e->buttons()), shift, x, y); });
      break;
    default:
      break;
  }
}

void Hub::onFocusIn(View& v, Qt::FocusReason reason) {
  if (&v == fv.get()) return;
  Form& f = *fv->form;
  Control& c = *v.ctrl;
  if (f.activeControl() == &c) return;
  fv->inFocusEvent = true;
  try {
    // A click places the caret where it lands; any other arrival selects a
    // text the program put there.
    f.focus(c, reason == Qt::MouseFocusReason ? FocusBy::Mouse : FocusBy::KeyOrCode);
  } catch (const RuntimeError&) {
    // A control the model does not let take the focus keeps the widget's.
  } catch (const std::exception& e) {
    QtWindowSystem::reportError(e);
  }
  fv->inFocusEvent = false;
}

void Hub::onWindowMoved() {
  Form& f = *fv->form;
  QtWindowSystem& ws = *fv->ws;
  QPoint pos = fv->win->pos();
  if (ws.px(f.left()) == pos.x() && ws.px(f.top()) == pos.y()) return;
  fv->syncingGeometry = &f;
  run([&] { f.move(ws.twips(pos.x()), ws.twips(pos.y())); });
  if (fv->alive) fv->syncingGeometry = nullptr;
}

void Hub::onWindowResized() {
  Form& f = *fv->form;
  QtWindowSystem& ws = *fv->ws;
  QSize size = fv->win->size();
  if (!fv->win->isVisible() || size == fv->lastSize) return;
  fv->lastSize = size;
  // The form's size is the size of its inner area.
  int w = size.width();
  const int bar = menuBarHeight(*fv, w);
  if (fv->barHeight >= 0) fv->barHeight = bar;
  int h = size.height() - bar;
  fv->syncingGeometry = &f;
  bool ok = run([&] {
    if (ws.px(f.width()) != w) f.setWidth(ws.twips(w));
    if (ws.px(f.height()) != h) f.setHeight(ws.twips(h));
  });
  if (!ok) return;
  fv->syncingGeometry = nullptr;
  run([&] { f.fire(f.Resize); });
}

void Hub::syncEdit(View& v) {
  if (!v.edit || !v.ctrl) return;
  applyEditText(v);
  applySelection(*fv, v);
}

void Hub::pushEditedText(View& v, const QString& s) {
  Control& c = *v.ctrl;
  // Pastes, cuts and input-method text: the model takes the field's text.
  if (!c.locked()) {
    fv->pushingSelection = &c;  // the caret stays where the field put it
    bool ok = run([&] { c.setEditedText(fromQ(s)); });
    if (!ok) return;
    fv->pushingSelection = nullptr;
    if (v.ctrl) pushSelection(v);
  }
  if (fv->alive && v.ctrl) syncEdit(v);
}

void Hub::pushSelection(View& v) {
  Control& c = *v.ctrl;
  QString shown = v.edit->text();
  if (shown != toQ(c.text())) return;  // a text the model has yet to take
  int qs = v.edit->hasSelectedText() ? v.edit->selectionStart() : v.edit->cursorPosition();
  int ql = v.edit->hasSelectedText() ? static_cast<int>(v.edit->selectedText().size()) : 0;
  int start = toBytePos(c.text(), shown, qs);
  int len = toBytePos(c.text(), shown, qs + ql) - start;
  if (start == c.selStart() && len == c.selLength()) return;
  fv->pushingSelection = &c;
  run([&] {
    c.setSelStart(start);
    c.setSelLength(len);
  });
  if (fv->alive) fv->pushingSelection = nullptr;
}

}  // namespace tov::plat::qt
