// The multiplier worked and to-work lists as the log view uses them. Filled
// in with the lists themselves.
#pragma once

namespace tov {
class App;
}

namespace tov::lists {

class Lists {
 public:
  explicit Lists(App& a) : app(a) {}
  // Hides the side lists and puts the side labels back to their green.
  void ResetSidePanel();
  App& app;
};

}  // namespace tov::lists
