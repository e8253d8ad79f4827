// The exchange-entry module, reached as app.mod<exchange::Exchange>().
#pragma once

namespace tov {
class App;
}

namespace tov::exchange {

class Exchange {
 public:
  explicit Exchange(App& a) : app(a) {}
  App& app;

  // The locator handling of the DXser box's key handling (upper-casing, the
  // four-upper two-lower form of a six-character locator, distance and
  // heading) without the save at its end, so that a caller running inside
  // the dupe check never starts a save, whatever the acceptance choice.
  void DXSerLocatorNoSave(int& KeyAscii);
};

}  // namespace tov::exchange
