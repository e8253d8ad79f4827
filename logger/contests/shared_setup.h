// The shared set-up procedures: the serial-number and report fields, the own
// call area, the side panel and multiplier menus, and the QSO-party layout.
// Every contest's set-up (new and reopened) calls them by name through the
// set-up engine; code reaches them as app.mod<contests::SharedSetup>().
// None of them traps errors: a failing setting ends the procedure and passes
// the error to the calling set-up.
#pragma once

#include <string>

namespace tov {
class App;
class MainForm;
}  // namespace tov

namespace tov::contests {

class SharedSetup {
 public:
  explicit SharedSetup(App& a) : app(a) {}
  App& app;

  // Entry fields.
  void EnableSerial();
  void SetupSerialNums();
  void HideDefReport();
  void GetMyCallArea(std::string& area);

  // Side panel and menus.
  void SetGridMapLabel();
  void SetSectionsLabel();
  void ShowDXCCLabel();
  void SetupCountiesPanel();
  void ShowGridsMenu();
  void ShowGridMapLabel();
  void SetCountiesLabel();
  void SetMultsMenu();
  void SetSectionsMenu();
  void SetBandMultLabels();

  // State QSO parties: the party's state code, or "NEQ", "ZQP", "7QP".
  void SetupQSOParty(const std::string& party);

 private:
  MainForm& m();
  const std::string& cn() const;
  const std::string& slot(int n) const;
};

// The own call area from a DXCC prefix and a call (pure form of GetMyCallArea).
std::string callArea(const std::string& ownPrefix, const std::string& ownCall);

}  // namespace tov::contests
