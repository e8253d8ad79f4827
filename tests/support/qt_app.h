// The one Qt application object of a Qt test runner, made on first use and
// kept to the end (Qt allows one per process).
#pragma once

#include <QApplication>

namespace tov::testing {

inline QApplication& qtApp() {
  static int argc = 1;
  static char name[] = "tovtests_qt";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace tov::testing
