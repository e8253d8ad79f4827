// What the save's look-up gives a call, for a call corrected in the log
// editor: the look-up runs as it ran when the QSO was typed, on the main
// window's entry line stood in for the edited line, and the entry line is
// put back as it was before the editor goes on.
//
// The look-up and the points rules read and write the entry line's boxes
// and the look-up's state; they are the save's own, so the corrected line
// takes exactly what a QSO typed with the right call takes. While they run
// for the editor no handler of the main window runs (a box written there is
// written quietly), and afterwards every control of the main window, the
// look-up's state and the call's state are as they were: a QSO the operator
// had begun on the main window is left as it stood.
#pragma once

#include <string>

namespace tov {
class App;
}

namespace tov::logedit {

struct CallLookUp {
  bool done = false;     // false when no look-up ran (one is busy, no main window, a call it refuses)
  std::string points;    // the points box after the look-up
  std::string exchange;  // the exchange box it left
  std::string dxser;     // the DX box it left
  std::string handed;    // the extra column's value it hands to the save's line layout
};

// The look-up of `call` for the QSO of log line `at` on `band` in `mode`
// whose points box held `points` before it. It sees the log as it stood
// when that QSO was typed: the lines before it.
CallLookUp lookUpAsTyped(App& app, const std::string& call, int at, const std::string& band, const std::string& mode,
                         const std::string& points);

}  // namespace tov::logedit
