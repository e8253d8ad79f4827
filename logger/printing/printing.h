// The printer font every printout starts from.
#pragma once

namespace tov {
class App;
}

namespace tov::printing {

class Printing {
 public:
  explicit Printing(App& a) : app(a) {}

  // "Courier New", 10 point while the main window's "Printer Set Font10"
  // choice is ticked, else 12 point.
  void SetPrinterFont();
  void SetPrinterFont10();
  void SetPrinterFont12();

  App& app;
};

}  // namespace tov::printing
