// The keyboard CW window: typed characters go out as Morse on the keying
// line (or to the WinKeyer) through a sending run of its own.
#pragma once

#include <string>

#include "logger/keyers/keyers.h"
#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

class frmCWTX : public plat::Form {
 public:
  explicit frmCWTX(App& a);
  void design() override;
  App& app;

  plat::Frame Frame3D1{this, "Frame3D1"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};

  void Form_Load();
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  void Form_LostFocus();
  void Form_Unload();

  // The durations of the key press that computed them, in wait passes.
  struct Durations {
    long unit = 0, dot = 0, dash = 0, space = 0;
  };
  Durations durations{};
  bool stale = false;    // a key press came since the durations were computed
  bool sending = false;  // a sending run is active

 private:
  void computeDurations();
  void sendingRun();
  void sendCharacter();
  // The durations as the keyer's element timing.
  keyers::Keyers::Timing timing() const;
  void closeUp();
  void focusExchange();
};

}  // namespace tov
