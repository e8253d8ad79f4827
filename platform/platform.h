// The platform a logger instance runs on: every service it uses, reached
// through one object so that a test can build a logger on scripted fakes.
#pragma once

#include "platform/services.h"

namespace tov::plat {

class Platform {
 public:
  Platform(Dialogs& d, Clock& c, SettingsStore& s, System& sys, Printer& pr, SerialPorts& ser,
           PortIO& io, Sound& snd, WindowSystem& w)
      : dialogs(d), clock(c), settings(s), system(sys), printer(pr), serial(ser), ports(io), sound(snd), ws(w) {}

  Dialogs& dialogs;
  Clock& clock;
  SettingsStore& settings;
  System& system;
  Printer& printer;
  SerialPorts& serial;
  PortIO& ports;
  Sound& sound;
  WindowSystem& ws;

  // Let pending window events run.
  void doEvents() { ws.doEvents(); }
};

}  // namespace tov::plat
