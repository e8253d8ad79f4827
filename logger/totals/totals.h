// The lifetime award totals as the main window's start-up uses them: the
// four counters that caption the totals menus. Filled in with the totals.
#pragma once

namespace tov {
class App;
}

namespace tov::totals {

class Totals {
 public:
  explicit Totals(App& a) : app(a) {}

  void LoadDXCCTotals();
  void LoadGridTotals();
  void LoadITUTotals();
  void LoadCQTotals();

  App& app;
};

}  // namespace tov::totals
