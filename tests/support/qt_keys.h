// Keys sent straight to a Qt widget, as the keyboard gives them: a press and
// its release, with the character the key types.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <string>

namespace tov::testing {

inline void sendKey(QWidget* w, int qtKey, const QString& text = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, qtKey, m, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, m, text);
  QCoreApplication::sendEvent(w, &release);
}

// Each character of `s` as the key that types it.
inline void typeText(QWidget* w, const QString& s) {
  for (QChar ch : s) sendKey(w, ch.toUpper().unicode(), QString(ch));
}

// Queues the keys of `s` on window `w` as the window system queues typed
// keys: each press and release an event of its own, handed by the window to
// the widget that has the focus when its turn comes ('\r' is Enter, '\t'
// Tab, '\x1b' Esc).
inline void postTyped(QWindow* w, const std::string& s) {
  for (char ch : s) {
    int k = static_cast<unsigned char>(ch);  // digits, capitals and the blank are their own key codes
    if (ch == '\r') k = Qt::Key_Return;
    else if (ch == '\t') k = Qt::Key_Tab;
    else if (ch == '\x1b') k = Qt::Key_Escape;
    else if (ch >= 'a' && ch <= 'z') k = Qt::Key_A + (ch - 'a');
    const QString text(QChar::fromLatin1(ch));
    const Qt::KeyboardModifiers m = ch >= 'A' && ch <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier;
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, k, m, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, k, m, text));
  }
}

}  // namespace tov::testing
