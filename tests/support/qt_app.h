// The one Qt application object of a Qt test or benchmark runner, made on
// first use and kept to the end (Qt allows one per process); without a
// platform chosen it runs offscreen.
#pragma once

#include <QApplication>

namespace tov::testing {

inline QApplication& qtApp() {
  static int argc = 1;
  static char name[] = "tovrik_qt";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace tov::testing
