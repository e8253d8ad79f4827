// Placeholder until the main window's designed surface lands.
#pragma once
#include "platform/form.h"
namespace tov {
class App;
class MainForm : public plat::Form {
 public:
  explicit MainForm(App& a);
  void design() override {}
  App& app;
};
}  // namespace tov
