// The log editor: changing and deleting QSOs of the open log. Filled in with
// the editor itself; until then each procedure does nothing.
#pragma once

namespace tov {
class App;
}

namespace tov::logedit {

class LogEdit {
 public:
  explicit LogEdit(App& a) : app(a) {}
  virtual ~LogEdit() = default;
  App& app;

  // Asks, then deletes the last QSO of the log.
  virtual void DelLastQSO();
};

}  // namespace tov::logedit
