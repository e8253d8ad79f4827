#include "platform/qt/qt_menubar.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <algorithm>

namespace tov::plat::qt {

// While the bar is in keyboard mode it sees its window's events before any
// widget does (an application filter, there only in that mode).
class MenuBar::WindowKeys : public QObject {
 public:
  explicit WindowKeys(MenuBar* bar) : bar_(bar) {}
  bool eventFilter(QObject* o, QEvent* e) override { return bar_->windowEvent(o, e); }

 private:
  MenuBar* bar_;
};

MenuBar::MenuBar(QWidget* parent) : QWidget(parent), windowKeys_(new WindowKeys(this)) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

MenuBar::~MenuBar() {
  if (keyboard_) qApp->removeEventFilter(windowKeys_);
  // The menus are the bar's children and go after it.
  for (QMenu* m : watched_) disconnect(m, nullptr, this, nullptr);
  watched_.clear();
  delete windowKeys_;
}

QChar MenuBar::accessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

// ---- layout ----------------------------------------------------------------------

std::vector<QAction*> MenuBar::shownItems() const {
  std::vector<QAction*> v;
  for (QAction* a : actions())
    if (a->isVisible() && !a->isSeparator()) v.push_back(a);
  return v;
}

void MenuBar::initItemOption(QStyleOptionMenuItem* opt, const QAction* a) const {
  opt->initFrom(this);
  opt->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Enabled);
  if (isEnabled() && a->isEnabled())
    opt->state |= QStyle::State_Enabled;
  else
    opt->palette.setCurrentColorGroup(QPalette::Disabled);
  const QAction* lit = current_ ? current_.data() : hover_.data();
  // The highlighted item is drawn pressed: the style marks an item only then.
  if (a == lit) opt->state |= QStyle::State_Selected | QStyle::State_Sunken;
  opt->menuRect = rect();
  opt->menuItemType = QStyleOptionMenuItem::Normal;
  opt->checkType = QStyleOptionMenuItem::NotCheckable;
  opt->text = a->text();
  opt->icon = a->icon();
}

std::vector<MenuBar::Item> MenuBar::layoutAt(int width) const {
  ensurePolished();
  const QStyle* s = style();
  const int hmargin = s->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this);
  const int vmargin = s->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, this);
  const int frame = s->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
  const int spacing = s->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
  std::vector<Item> items;
  int rowHeight = 0;
  for (QAction* a : shownItems()) {
    QStyleOptionMenuItem opt;
    initItemOption(&opt, a);
    QSize size = fontMetrics().size(Qt::TextShowMnemonic, a->text());
    size = s->sizeFromContents(QStyle::CT_MenuBarItem, &opt, size, this);
    rowHeight = std::max(rowHeight, size.height());
    items.push_back({a, QRect(QPoint(), size)});
  }
  // Left to right, a new row where an item would pass the right edge; an
  // item wider than the whole bar has a row of its own.
  const int left = frame + hmargin, right = width - frame - hmargin;
  int x = left, y = frame + vmargin;
  for (Item& i : items) {
    if (x > left && x + i.rect.width() > right) {
      x = left;
      y += rowHeight;
    }
    i.rect = QRect(x, y, i.rect.width(), rowHeight);
    x += i.rect.width() + spacing;
  }
  return items;
}

int MenuBar::heightForWidth(int width) const {
  std::vector<Item> items = layoutAt(width);
  if (items.empty()) return 0;
  const int vmargin = style()->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, this);
  const int frame = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
  return items.back().rect.bottom() + 1 + vmargin + frame;
}

QSize MenuBar::sizeHint() const {
  std::vector<Item> oneRow = layoutAt(QWIDGETSIZE_MAX);
  int w = oneRow.empty() ? 0 : oneRow.back().rect.right() + 1;
  int width = parentWidget() ? parentWidget()->width() : w;
  return QSize(w, heightForWidth(std::max(width, 1)));
}

QSize MenuBar::minimumSizeHint() const {
  std::vector<Item> oneRow = layoutAt(QWIDGETSIZE_MAX);
  int widest = 0;
  for (const Item& i : oneRow) widest = std::max(widest, i.rect.width());
  return QSize(widest, oneRow.empty() ? 0 : heightForWidth(QWIDGETSIZE_MAX));
}

QRect MenuBar::actionGeometry(const QAction* a) const {
  for (const Item& i : items_)
    if (i.action == a) return i.rect;
  return {};
}

QAction* MenuBar::itemAt(QPoint p) const {
  for (const Item& i : items_)
    if (i.rect.contains(p)) return i.action;
  return nullptr;
}

void MenuBar::relayout() {
  items_ = layoutAt(width());
  update();
}

void MenuBar::itemsEdited() {
  relayout();
  updateGeometry();
  if (itemsChanged) itemsChanged();
}

void MenuBar::actionEvent(QActionEvent* e) {
  if (e->type() == QEvent::ActionRemoved) {
    if (e->action() == current_) current_ = nullptr;
    if (e->action() == hover_) hover_ = nullptr;
  }
  if (e->type() == QEvent::ActionChanged && current_ == e->action() && !e->action()->isVisible()) {
    if (open_) open_->hide();
    current_ = nullptr;
    if (keyboard_) leaveKeyboardMode();
  }
  itemsEdited();
}

void MenuBar::resizeEvent(QResizeEvent*) { relayout(); }

void MenuBar::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
    itemsEdited();
  }
  QWidget::changeEvent(e);
}

void MenuBar::hideEvent(QHideEvent* e) {
  if (keyboard_) leaveKeyboardMode();
  QWidget::hideEvent(e);
}

// ---- painting --------------------------------------------------------------------

void MenuBar::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  QRegion empty(rect());
  for (const Item& i : items_) {
    empty -= i.rect;
    if (!e->rect().intersects(i.rect)) continue;
    QStyleOptionMenuItem opt;
    initItemOption(&opt, i.action);
    opt.rect = i.rect;
    p.setClipRect(i.rect);
    style()->drawControl(QStyle::CE_MenuBarItem, &opt, &p, this);
  }
  p.setClipping(false);
  if (int frame = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this); frame > 0) {
    QStyleOptionFrame f;
    f.rect = rect();
    f.palette = palette();
    f.state = QStyle::State_None;
    f.lineWidth = frame;
    f.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_PanelMenuBar, &f, &p, this);
  }
  p.setClipRegion(empty);
  QStyleOptionMenuItem area;
  area.palette = palette();
  area.state = QStyle::State_None;
  area.menuItemType = QStyleOptionMenuItem::EmptyArea;
  area.checkType = QStyleOptionMenuItem::NotCheckable;
  area.rect = rect();
  area.menuRect = rect();
  style()->drawControl(QStyle::CE_MenuBarEmptyArea, &area, &p, this);
}

// ---- opening menus ---------------------------------------------------------------

bool MenuBar::open(QAction* a, bool firstItemActive) {
  QMenu* m = a ? a->menu() : nullptr;
  if (!m || !a->isEnabled() || !isEnabled()) return false;
  current_ = a;
  update();
  if (watched_.insert(m).second) {
    m->installEventFilter(this);
    connect(m, &QMenu::aboutToHide, this, [this, m] { menuHidden(m); });
    connect(m, &QObject::destroyed, this, [this, m] { watched_.erase(m); });
  }
  open_ = m;
  QPointer<MenuBar> self(this);
  QPointer<QAction> item(a);
  const QRect r = actionGeometry(a);
  // Opening runs the menu's own handler, which may change or remove items.
  m->popup(mapToGlobal(r.bottomLeft() + QPoint(0, 1)));
  if (!self || !item || !m->isVisible()) return false;
  if (firstItemActive)
    for (QAction* x : m->actions())
      if (x->isVisible() && x->isEnabled() && !x->isSeparator()) {
        m->setActiveAction(x);
        break;
      }
  return true;
}

void MenuBar::switchTo(QAction* a, bool firstItemActive) {
  if (open_) {
    switching_ = true;
    open_->hide();
    switching_ = false;
    open_ = nullptr;
  }
  current_ = a;
  update();
  // An item that opens nothing stays highlighted in keyboard mode.
  if (!open(a, firstItemActive)) holdWindowKeys();
}

void MenuBar::step(int by) {
  std::vector<QAction*> shown = shownItems();
  if (shown.empty()) return;
  auto it = std::find(shown.begin(), shown.end(), current_.data());
  int n = static_cast<int>(shown.size());
  int i = it == shown.end() ? 0 : static_cast<int>(it - shown.begin());
  // A greyed item is passed over: the arrows go on to the next one that
  // opens (round the bar), and stay where they are when no other does.
  QAction* next = nullptr;
  for (int k = 1; k <= n && !next; ++k) {
    QAction* a = shown[static_cast<size_t>(((i + by * k) % n + n) % n)];
    if (a->isEnabled()) next = a;
  }
  if (!next || next == current_) return;
  if (open_)
    switchTo(next, true);
  else {
    current_ = next;
    update();
  }
}

void MenuBar::menuHidden(QMenu* m) {
  if (m != open_ || switching_) return;
  open_ = nullptr;
  if (stayInBar_) {
    stayInBar_ = false;
    holdWindowKeys();
    update();
    return;
  }
  if (keyboard_) leaveKeyboardMode();
  current_ = nullptr;
  update();
}

void MenuBar::trigger(QAction* a) {
  if (keyboard_) leaveKeyboardMode();
  current_ = nullptr;
  update();
  if (a->isEnabled()) a->activate(QAction::Trigger);
}

// ---- keyboard mode ---------------------------------------------------------------

// The item keyboard mode starts on: the first one that can be opened, or the
// first shown when every item is disabled.
QAction* MenuBar::firstItem(const std::vector<QAction*>& shown) {
  for (QAction* a : shown)
    if (a->isEnabled()) return a;
  return shown.empty() ? nullptr : shown.front();
}

bool MenuBar::enterKeyboardMode() {
  std::vector<QAction*> shown = shownItems();
  if (shown.empty() || !isVisible() || !isEnabled()) return false;
  holdWindowKeys();
  altAlone_ = false;
  current_ = firstItem(shown);
  update();
  return true;
}

void MenuBar::holdWindowKeys() {
  if (keyboard_) return;
  keyboard_ = true;
  qApp->installEventFilter(windowKeys_);
}

void MenuBar::leaveKeyboardMode() {
  keyboard_ = false;
  qApp->removeEventFilter(windowKeys_);
  current_ = nullptr;
  update();
}

bool MenuBar::openByAccessKey(QChar key) {
  if (key.isNull() || !isVisible() || !isEnabled()) return false;
  key = key.toUpper();
  // A title with no access key of its own opens by its first letter, unless
  // another title has that letter as its access key.
  const std::vector<QAction*> shown = shownItems();
  bool marked = false;
  for (QAction* a : shown) marked = marked || (accessKey(a->text()) == key && a->isEnabled());
  auto keyOf = [marked](const QAction* a) {
    const QChar k = accessKey(a->text());
    if (!k.isNull() || marked) return k;
    const QString t = a->text().trimmed();
    return t.isEmpty() ? QChar() : t.at(0).toUpper();
  };
  for (QAction* a : shown) {
    if (keyOf(a) != key || !a->isEnabled()) continue;
    if (!a->menu()) {
      trigger(a);
      return true;
    }
    holdWindowKeys();
    switchTo(a, true);
    return true;
  }
  return false;
}

bool MenuBar::keyInKeyboardMode(QKeyEvent* e) {
  if (e->type() == QEvent::KeyRelease) {
    if (e->key() == Qt::Key_Alt && altAlone_) leaveKeyboardMode();
    altAlone_ = false;
    return true;
  }
  altAlone_ = e->key() == Qt::Key_Alt;
  switch (e->key()) {
    case Qt::Key_Left: step(-1); break;
    case Qt::Key_Right: step(1); break;
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Return: case Qt::Key_Enter:
      if (QAction* a = current_) {
        if (a->menu())
          open(a, true);
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
          trigger(a);
      }
      break;
    case Qt::Key_Escape: case Qt::Key_F10:
      leaveKeyboardMode();
      break;
    default:
      if (QString t = e->text(); t.size() == 1 && t[0].isLetterOrNumber()) openByAccessKey(t[0]);
      break;
  }
  return true;
}

bool MenuBar::windowEvent(QObject* o, QEvent* e) {
  if (!keyboard_ || open_) return false;
  auto* w = qobject_cast<QWidget*>(o);
  switch (e->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (!w || w->window() != window()) return false;
      e->accept();
      if (e->type() == QEvent::ShortcutOverride) return true;
      return keyInKeyboardMode(static_cast<QKeyEvent*>(e));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (o != this) leaveKeyboardMode();
      return false;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
      if (o == window()) leaveKeyboardMode();
      return false;
    default:
      return false;
  }
}

// ---- the open menu ---------------------------------------------------------------

bool MenuBar::eventFilter(QObject* o, QEvent* e) {
  auto* m = qobject_cast<QMenu*>(o);
  if (!m || m != open_) return false;
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      const bool alt = k->key() == Qt::Key_Alt;
      altAlone_ = alt;
      switch (k->key()) {
        case Qt::Key_Escape:
          // Back to the bar, its item still highlighted.
          stayInBar_ = true;
          m->hide();
          return true;
        case Qt::Key_Left:
          step(-1);
          return true;
        case Qt::Key_Right:
          if (QAction* a = m->activeAction(); a && a->menu() && a->isEnabled()) return false;
          step(1);
          return true;
        case Qt::Key_F10:
          m->hide();
          return true;
        default:
          return alt;
      }
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Alt && altAlone_) {
        altAlone_ = false;
        m->hide();
        return true;
      }
      return false;
    }
    case QEvent::MouseMove: {
      // The mouse moving onto another item of the bar opens that one.
      const QPoint at = mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
      if (QAction* a = rect().contains(at) ? itemAt(at) : nullptr; a && a != current_ && a->menu() && a->isEnabled())
        switchTo(a, false);
      return false;
    }
    case QEvent::MouseButtonPress: {
      const QPoint at = mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
      QAction* a = rect().contains(at) ? itemAt(at) : nullptr;
      if (a && a == current_) {
        // A click on the open item closes its menu and no more.
        m->setAttribute(Qt::WA_NoMouseReplay);
        return false;
      }
      if (a && a->menu() && a->isEnabled()) {
        switchTo(a, false);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// ---- the mouse on the bar ----------------------------------------------------------

void MenuBar::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  QAction* a = itemAt(e->position().toPoint());
  if (!a) {
    if (keyboard_) leaveKeyboardMode();
    return;
  }
  if (a->menu()) {
    if (keyboard_) {
      // A click opens the item and ends keyboard mode once the menu closes.
      switchTo(a, false);
    } else {
      open(a, false);
    }
  } else {
    pressed_ = a;
  }
}

void MenuBar::mouseReleaseEvent(QMouseEvent* e) {
  QAction* a = pressed_;
  pressed_ = nullptr;
  if (a && e->button() == Qt::LeftButton && itemAt(e->position().toPoint()) == a) trigger(a);
}

void MenuBar::mouseMoveEvent(QMouseEvent* e) {
  QAction* a = itemAt(e->position().toPoint());
  if (a == hover_) return;
  hover_ = a;
  update();
}

void MenuBar::leaveEvent(QEvent*) {
  hover_ = nullptr;
  update();
}

}  // namespace tov::plat::qt
