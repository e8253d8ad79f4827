// The multiplier worked and to-work lists as the log view uses them, and the
// worked-states map. Filled in with the lists themselves; until then each
// procedure does nothing.
#pragma once

#include <string>

namespace tov {
class App;
}

namespace tov::lists {

class Lists {
 public:
  explicit Lists(App& a) : app(a) {}
  virtual ~Lists() = default;
  // Hides the side lists and puts the side labels back to their green.
  virtual void ResetSidePanel();
  // Recounts the states or counties worked (contests 09 and 19).
  virtual void CheckWorkedAll();
  // The state whose counties the county list shows ("US": all of them).
  virtual void SetCountyState(const std::string& state);
  // The state whose counties the lists show and count; "US" (contest 62)
  // stands for the counties of all states.
  std::string CountyState;
  // The worked-counties panel of contest 19.
  virtual void RefreshWorkedList();
  // The US states worked map window, shown not modal.
  virtual void ShowUSAMap();
  App& app;
};

}  // namespace tov::lists
