// A window's menu bar that never hides an item: the items that do not fit
// the window's width go on further rows, and the bar is as high as its rows.
//
// The keyboard reaches it as on the classic desktop: keyboard mode (the
// first item highlighted, the arrows move, Enter, Up or Down opens, Esc or
// F10 or Alt leaves) and access keys (the letter after "&" in a caption).
// The window decides when a key enters keyboard mode (enterKeyboardMode) or
// opens an item by its access key (openByAccessKey); while the bar is in
// keyboard mode it takes every key of its window, so the window's own
// handlers see none of them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <set>
#include <vector>

class QAction;
class QMenu;
class QStyleOptionMenuItem;

namespace tov::plat::qt {

class MenuBar : public QWidget {
 public:
  explicit MenuBar(QWidget* parent);
  ~MenuBar() override;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;  // 0 while no item is shown
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Where an item lies on the bar at its present width (empty for an item
  // not shown).
  QRect actionGeometry(const QAction* a) const;

  // Highlights the first item and takes the window's keys; false when the
  // bar shows no item.
  bool enterKeyboardMode();
  // Opens (or, for an item with no menu below it, runs) the shown item whose
  // access key is `key` (a title without one: its first letter, when no
  // title has `key` as its own); false when no shown, enabled item has it.
  bool openByAccessKey(QChar key);
  bool keyboardMode() const { return keyboard_; }
  QAction* activeAction() const { return current_; }  // highlighted or open
  QMenu* openMenu() const { return open_; }

  // The access key of a caption: the character after a single "&", in upper
  // case (a null character when it has none; "&&" stands for "&" itself).
  static QChar accessKey(const QString& caption);

  // Run as soon as an item was added, removed, shown, hidden or renamed (or
  // the font changed): the bar's height at its window's width may differ now.
  // It runs before the window lays the bar out again, so the window can take
  // the new height first.
  std::function<void()> itemsChanged;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;
  void actionEvent(QActionEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent*) override;
  void hideEvent(QHideEvent*) override;
  bool eventFilter(QObject* o, QEvent* e) override;  // the open menu's keys and mouse

 private:
  struct Item {
    QAction* action;
    QRect rect;
  };
  class WindowKeys;

  std::vector<Item> layoutAt(int width) const;
  void relayout();
  void itemsEdited();
  QAction* itemAt(QPoint p) const;
  std::vector<QAction*> shownItems() const;
  static QAction* firstItem(const std::vector<QAction*>& shown);
  void initItemOption(QStyleOptionMenuItem* opt, const QAction* a) const;

  bool open(QAction* a, bool firstItemActive);
  void switchTo(QAction* a, bool firstItemActive);
  void step(int by);
  void menuHidden(QMenu* m);
  // Keyboard mode: the bar takes its window's keys (once).
  void holdWindowKeys();
  void leaveKeyboardMode();
  bool keyInKeyboardMode(QKeyEvent* e);
  bool windowEvent(QObject* o, QEvent* e);  // while in keyboard mode
  void trigger(QAction* a);

  std::vector<Item> items_;
  QPointer<QAction> current_;  // highlighted in keyboard mode, or open
  QPointer<QAction> hover_;    // under the mouse
  QPointer<QAction> pressed_;  // an item with no menu pressed by the mouse
  QPointer<QMenu> open_;
  std::set<QMenu*> watched_;  // menus whose events the bar sees
  WindowKeys* windowKeys_;    // the application filter of keyboard mode
  bool keyboard_ = false;
  bool switching_ = false;    // one menu closes for the next to open
  bool stayInBar_ = false;    // the open menu closes back to the bar (Esc)
  bool altAlone_ = false;     // Alt is down with no other key since
};

}  // namespace tov::plat::qt
