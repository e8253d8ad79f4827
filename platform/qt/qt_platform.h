// The platform of the logger on a Linux desktop: the Qt window system,
// dialogs, printer, serial lines and sound with the Linux clock, settings
// store, program starts and port I/O.
#pragma once

#include <filesystem>
#include <string>

#include "platform/linux/linux.h"
#include "platform/platform.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_serial.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_window_system.h"

namespace tov::plat::qt {

class QtPlatform {
 public:
  // Needs the QApplication. `loggingFolder` takes the printouts that go to a
  // file; `settingsFile` is the per-user settings store.
  QtPlatform(std::string argv0, std::filesystem::path loggingFolder,
             std::filesystem::path settingsFile = os::FileSettings::defaultFile());

  Platform& platform() { return platform_; }
  operator Platform&() { return platform_; }

  // Runs the event loop until the program ends; returns its exit code. A
  // program ended before the loop began returns at once.
  int exec();
  // Ends the program with `code` (the loop returns it).
  void end(int code);
  bool ended() const { return ended_; }

  QtWindowSystem ws;
  QtDialogs dialogs;
  QtPrinter printer;
  os::SystemClock clock;
  os::FileSettings settings;
  os::LinuxSystem system;
  os::DevPortIO ports;
  QtSerialPorts serial;
  QtSound sound;

 private:
  Platform platform_;
  bool ended_ = false;
  int code_ = 0;
};

}  // namespace tov::plat::qt
