// The ADIF and EDI exchange: export and import of ADIF files, the
// text-to-ADIF converter and the EDI writer.
#pragma once

namespace tov {
class App;
}

namespace tov::adif {

class Adif {
 public:
  explicit Adif(App& a) : app(a) {}
  virtual ~Adif() = default;
  App& app;

  // Writes the log as an EDI file of the logging folder and opens it in the
  // text editor. A write error is left to the caller's handler.
  virtual void WriteEDILog() {}
};

}  // namespace tov::adif
