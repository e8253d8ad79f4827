#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_window_system.h"

namespace tov::plat::qt {

namespace {

QString titleOr(const std::string& title) {
  if (!title.empty()) return toQ(title);
  QString t = QGuiApplication::applicationDisplayName();
  return t.isEmpty() ? QStringLiteral("Tovrik326") : t;
}

// A wildcard pattern that matches its letters in either case.
QString anyCase(const QString& pattern) {
  if (pattern == QLatin1String("*.*")) return QStringLiteral("*");
  QString out;
  for (QChar ch : pattern) {
    if (ch.isLetter() && ch.toLower() != ch.toUpper())
      out += QLatin1Char('[') + ch.toLower() + ch.toUpper() + QLatin1Char(']');
    else
      out += ch;
  }
  return out;
}

std::optional<std::string> fileDialog(const FileDialogRequest& r, bool save) {
  QFileDialog d(QApplication::activeWindow(), toQ(r.title));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setOption(QFileDialog::HideNameFilterDetails);
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save || !r.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !r.overwritePrompt) d.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (auto& f : fileFilters(r.filter)) filters << toQ(f);
  if (!filters.isEmpty()) {
    d.setNameFilters(filters);
    int i = std::clamp(r.filterIndex, 1, static_cast<int>(filters.size())) - 1;
    d.selectNameFilter(filters.at(i));
  }
  if (!r.defaultExt.empty()) d.setDefaultSuffix(toQ(r.defaultExt));
  if (!r.initDir.empty()) d.setDirectory(QString::fromStdString(r.initDir));
  if (!r.fileName.empty()) d.selectFile(QString::fromStdString(r.fileName));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(d.selectedFiles().constFirst()).toStdString();
}

// The title bar's room beside its title, in lines of its font: the window's
// icon, its three buttons and the gaps between them.
constexpr int kTitleBarRoom = 7;

// A message box is made as wide as its title needs in the title bar (a bold
// face of the desktop font, with the bar's icon and buttons beside it),
// within the screen. The box sizes itself by its text and buttons alone and
// would leave a long title cut; a spacer row as wide as the title needs
// keeps it from being narrower.
void widenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  int need = fm.horizontalAdvance(box.windowTitle()) + kTitleBarRoom * fm.height();
  if (QScreen* screen = box.screen()) need = std::min(need, screen->availableGeometry().width());
  const QMargins m = grid->contentsMargins();
  grid->addItem(new QSpacerItem(std::max(0, need - m.left() - m.right()), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
}

// A message box that takes its own answer and no other key. The window
// system's modality would drop every key that reaches the windows behind
// it, so it is not modal there: while it is up, the keys typed into the
// windows behind are kept by the key queue (they were typed before the
// operator could see the box), and clicks and closes there are turned away.
//
// Over an active window of the program the box does not take the keyboard
// focus: every key stays with that window, and the box's guard picks the
// box's answer out of them. The focus moved to the box and back would lose
// keys: while a burst is on its way, some reach neither window (at full
// typing speed, the first letters of the next call, or a whole QSO). With no
// active window of the program the box takes the focus as any window does;
// answered, it then stays on screen until the window behind has the focus
// again, and the keys that reach it meanwhile are kept for the window
// behind, in order.
class Notice : public QMessageBox {
 public:
  Notice(QWidget* owner, QtWindowSystem* ws, bool leavesFocusBehind) : QMessageBox(owner), owner_(owner), ws_(ws) {
    // A message box is made modal; this one is not (a modal window's
    // windows behind would drop the keys typed into them).
    setWindowModality(Qt::NonModal);
    if (leavesFocusBehind) {
      setWindowFlag(Qt::WindowDoesNotAcceptFocus);
      setAttribute(Qt::WA_ShowWithoutActivating);
    }
  }
  bool answered() const { return answered_; }
  bool gone() const { return leaving_; }
  // Answered by Esc or closed by its close box, not by a button.
  bool escaped() const { return escaped_; }
  std::function<void()> onGone;

  // Hiding is the answer (a button, a key the guard took, the close box):
  // the box leaves once the window behind it has the focus.
  void setVisible(bool visible) override {
    if (visible || leaving_ || !isVisible()) {
      QMessageBox::setVisible(visible);
      return;
    }
    if (answered_) return;
    answered_ = true;
    if (ws_) ws_->keys.answered();
    QWidget* behind = owner_ ? owner_->window() : nullptr;
    // Without the focus no key is on its way to the box.
    if (!behind || !behind->isVisible() || QGuiApplication::focusWindow() != windowHandle()) return leave();
    behind->activateWindow();
    waited_.start();
    auto* poll = new QTimer(this);
    poll->setInterval(2);
    QPointer<QWidget> w = behind;
    connect(poll, &QTimer::timeout, this, [this, poll, w] {
      // A window manager that does not give the focus back leaves it to the
      // window system, after a while.
      if (w && QGuiApplication::focusWindow() != w->windowHandle() && waited_.elapsed() < kFocusWaitMs) return;
      poll->stop();
      leave();
    });
    poll->start();
  }

  // The buttons from left to right, as the operator sees them.
  std::vector<QAbstractButton*> shownButtons() const {
    QList<QAbstractButton*> all = buttons();
    std::vector<QAbstractButton*> out(all.begin(), all.end());
    std::stable_sort(out.begin(), out.end(), [this](QAbstractButton* a, QAbstractButton* b) {
      return a->mapTo(this, QPoint(0, 0)).x() < b->mapTo(this, QPoint(0, 0)).x();
    });
    return out;
  }

  // An answering key, as the box's buttons take it: Enter and Space press
  // the default button (the one the focus frame is on), Esc the button of
  // the cancelling answer, Alt with a letter the button of that letter; Tab
  // and the arrows move the default to the next or the previous button.
  void takeKey(const QKeyEvent& k) {
    const std::vector<QAbstractButton*> shown = shownButtons();
    if (shown.empty()) return;
    auto* current = static_cast<QAbstractButton*>(defaultButton());
    if (k.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return;
    if (k.modifiers() & Qt::AltModifier) {
      const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(k.key())));
      for (QAbstractButton* b : shown)
        if (QKeySequence::mnemonic(b->text()) == typed) return b->click();
      return;
    }
    switch (k.key()) {
      case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space:
        return (current ? current : shown.front())->click();
      case Qt::Key_Escape:
        escaped_ = true;
        if (QAbstractButton* b = escapeButton()) b->click();
        return;
      case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Left: case Qt::Key_Right:
      case Qt::Key_Up: case Qt::Key_Down: {
        const bool back = k.key() == Qt::Key_Backtab || k.key() == Qt::Key_Left || k.key() == Qt::Key_Up ||
                          (k.key() == Qt::Key_Tab && (k.modifiers() & Qt::ShiftModifier));
        const auto at = std::find(shown.begin(), shown.end(), current);
        const auto n = static_cast<std::ptrdiff_t>(shown.size());
        std::ptrdiff_t i = at == shown.end() ? 0 : at - shown.begin();
        i = (i + (back ? n - 1 : 1)) % n;
        if (auto* b = qobject_cast<QPushButton*>(shown[static_cast<std::size_t>(i)])) setDefaultButton(b);
        return;
      }
      default:
        return;
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape && !e->modifiers()) escaped_ = true;
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    escaped_ = true;
    QMessageBox::closeEvent(e);
  }

 private:
  static constexpr int kFocusWaitMs = 500;
  void leave() {
    leaving_ = true;
    QMessageBox::setVisible(false);
    if (onGone) onGone();
  }
  QPointer<QWidget> owner_;
  QtWindowSystem* ws_;
  bool answered_ = false;
  bool escaped_ = false;
  bool leaving_ = false;
  QElapsedTimer waited_;
};

// What reaches the program while a notice is up. A key answers the notice
// only when it can (Enter, Space, Esc, the keys that move between its
// buttons, Alt with a letter) and comes after a pause in the typing as long
// as the operator needs to see the notice: a key typed straight on from the
// keys before it (a burst typed ahead, the letters and the Space of the next
// call) is one the operator typed before seeing the notice, and is kept for
// the window behind like the keys typed before the notice came up. Every
// other key is kept for the window behind, in order: those reaching that
// window wait in its key queue, those reaching the box (when it has the
// focus) are handed to that queue. Clicks and closes outside the box are
// turned away.
class NoticeGuard : public QObject {
 public:
  NoticeGuard(Notice& box, QtWindowSystem* ws, Form* form, QWidget* home)
      : box_(box), ws_(ws), form_(form), home_(home) {
    clock_.start();
    qApp->installEventFilter(this);
  }
  ~NoticeGuard() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* o, QEvent* e) override {
    const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    // Once the box is gone only the keys still on their way to it (read from
    // the window system before the focus moved) are taken, for the window
    // behind, and the releases of the keys that answered it.
    if (box_.gone()) {
      if (!key) return false;
      auto& k = *static_cast<QKeyEvent*>(e);
      if (inBox(o)) return onBoxKey(k);
      return o->isWindowType() && k.type() == QEvent::KeyRelease && releaseOfTaken(k);
    }
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto& k = *static_cast<QKeyEvent*>(e);
        if (inBox(o)) return onBoxKey(k);
        // A key of a window behind is judged once, at the window the window
        // system hands it to; on its way to the widgets it is theirs.
        return o->isWindowType() && onBehindKey(k);
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::Close:
        return !inBox(o) && (o->isWidgetType() || o->isWindowType());
      default:
        return false;
    }
  }

 private:
  bool inBox(QObject* o) const {
    if (o == &box_) return true;
    if (auto* w = qobject_cast<QWidget*>(o)) return box_.isAncestorOf(w);
    if (auto* win = qobject_cast<QWindow*>(o)) return win == box_.windowHandle();
    return false;
  }
  static bool answers(const QKeyEvent& k) {
    if (k.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return true;
    switch (k.key()) {
      case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space: case Qt::Key_Escape:
      case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Left: case Qt::Key_Right:
      case Qt::Key_Up: case Qt::Key_Down:
        return true;
      default:
        return k.text().isEmpty();  // a key that types nothing (Shift alone)
    }
  }
  // Whether a key press, not yet answered, is the box's: it answers and
  // follows a pause. Every press counts for the pause.
  bool forTheBox(const QKeyEvent& k) {
    const qint64 now = clock_.elapsed();
    const bool afterPause = now - lastKeyMs_ >= kSeeingMs;
    lastKeyMs_ = now;
    return !box_.answered() && afterPause && answers(k);
  }
  // The box takes the key; its release goes nowhere.
  void take(const QKeyEvent& k) {
    taken_.insert(k.key());
    box_.takeKey(k);
  }
  bool releaseOfTaken(const QKeyEvent& k) {
    auto it = taken_.find(k.key());
    if (it == taken_.end()) return false;
    taken_.erase(it);
    return true;
  }
  // A key reaching a window behind the box (which then has the focus).
  // True when taken from that window.
  bool onBehindKey(const QKeyEvent& k) {
    if (k.type() == QEvent::KeyRelease) return releaseOfTaken(k);
    if (!forTheBox(k)) return false;  // the window's key queue keeps it
    take(k);
    return true;
  }
  // A key reaching the box, which has the focus: taken from the box, for
  // the box's answer or for the window behind.
  bool onBoxKey(const QKeyEvent& k) {
    if (k.type() == QEvent::KeyRelease) {
      if (releaseOfTaken(k)) return true;
      if (ahead_.count(k.key())) return keep(k, ahead_);
      if (after_.count(k.key())) return keep(k, after_);
      return true;  // the release of a key pressed before the box came up
    }
    const bool answered = box_.answered();
    if (forTheBox(k)) {
      take(k);
      return true;
    }
    return keep(k, answered ? after_ : ahead_);
  }
  // Keeps the key for the window behind; a release goes with its press.
  bool keep(const QKeyEvent& k, std::multiset<int>& pressed) {
    if (k.type() == QEvent::KeyPress)
      pressed.insert(k.key());
    else
      pressed.erase(pressed.find(k.key()));
    if (ws_) ws_->keepKey(form_, k, home_);
    return true;
  }
  // The pause before a key that answers the notice: the time to see it.
  static constexpr qint64 kSeeingMs = 200;
  Notice& box_;
  QtWindowSystem* ws_;
  Form* form_;
  QPointer<QWidget> home_;
  QElapsedTimer clock_;
  qint64 lastKeyMs_ = 0;       // the last key press, from the notice's showing
  std::multiset<int> taken_;   // keys the box took, still down
  std::multiset<int> ahead_;   // keys typed on before the answer, still down
  std::multiset<int> after_;   // keys after the answer, still down
};

}  // namespace

std::vector<std::string> fileFilters(const std::string& filter) {
  std::vector<std::string> out;
  QStringList parts = toQ(filter).split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts.at(i).trimmed();
    QStringList patterns;
    for (const QString& p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
      patterns << anyCase(p.trimmed());
    // The description is shown as it is; the dialog reads the patterns from
    // the last parentheses.
    out.push_back(fromQ(desc + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')')));
  }
  return out;
}

int QtDialogs::msgBox(const std::string& text, int style, const std::string& title) {
  // Over the program's active window; over a modal window of the program
  // while the desktop has another program active (a box without a window
  // under it would be blocked by the modal one).
  QWidget* behind = QApplication::activeWindow();
  const bool overActiveWindow = behind != nullptr;
  if (!behind) behind = QApplication::activeModalWidget();
  QPointer<Notice> owned = new Notice(behind, ws, overActiveWindow);
  Notice& box = *owned;
  box.setWindowTitle(titleOr(title));
  box.setText(toQ(text));
  switch (style & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    int result;
  };
  std::vector<Choice> choices;
  switch (style & 7) {
    case mb::OKCancel: choices = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}}; break;
    case mb::AbortRetryIgnore:
      choices = {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
      break;
    case mb::YesNoCancel:
      choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
      break;
    case mb::YesNo: choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}}; break;
    case mb::RetryCancel: choices = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}}; break;
    default: choices = {{QMessageBox::Ok, mb::OK}}; break;
  }
  std::vector<QPushButton*> buttons;
  for (auto& c : choices) buttons.push_back(box.addButton(c.button));
  size_t def = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
  box.setDefaultButton(buttons[std::min(def, buttons.size() - 1)]);
  // Esc gives the answer of a box closed without a button: Cancel where the
  // box has it, else its last button (OK alone, No, Ignore).
  std::size_t esc = choices.size() - 1;
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].result == mb::Cancel) esc = i;
  box.setEscapeButton(buttons[esc]);
  widenForTitle(box);
  // The keys still on their way to the box once it is gone are caught for a
  // while by a guard that outlives it.
  constexpr int kLateKeysMs = 1000;
  {
    // The keys typed while the box is up wait in the queue until it is gone.
    struct Held {
      QtWindowSystem* ws;
      explicit Held(QtWindowSystem* w) : ws(w) {
        if (ws) ws->keys.hold();
      }
      ~Held() {
        if (ws) ws->keys.release();
      }
    } held(ws);
    auto* guard = new NoticeGuard(box, ws, Form::activeForm(), behind);
    guard->setParent(&box);
    QEventLoop loop;
    box.onGone = [&loop] { loop.quit(); };
    box.show();
    loop.exec(QEventLoop::DialogExec);
  }
  int answer = -1;
  for (size_t i = 0; i < buttons.size() && answer < 0; ++i)
    if (box.clickedButton() == buttons[i]) answer = choices[i].result;
  // Closed without a button: the cancelling answer when there is one.
  for (auto& c : choices)
    if (answer < 0 && c.result == mb::Cancel) answer = mb::Cancel;
  if (answer < 0) answer = choices.back().result;
  if ((style & mb::EscapeCancels) && box.escaped()) answer = mb::Cancel;
  box.onGone = nullptr;
  QTimer::singleShot(kLateKeysMs, &box, [owned] {
    if (owned) owned->deleteLater();
  });
  return answer;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
  bool ok = false;
  QString s = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), toQ(prompt), QLineEdit::Normal,
                                    toQ(defaultText), &ok);
  if (!ok) return std::nullopt;
  return fromQ(s);
}

std::optional<std::string> QtDialogs::openFile(const FileDialogRequest& r) { return fileDialog(r, false); }
std::optional<std::string> QtDialogs::saveFile(const FileDialogRequest& r) { return fileDialog(r, true); }

void QtDialogs::beep() { QApplication::beep(); }

}  // namespace tov::plat::qt
