// Keys sent straight to a Qt widget, as the keyboard gives them: a press and
// its release, with the character the key types.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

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

}  // namespace tov::testing
