// Serial lines on Qt Serial Port. COM port n is the device of the port table
// (os::comDevice: the settings store's "Ports" section, else /dev/ttyS0 ..
// /dev/ttyS3 for COM1 .. COM4 and /dev/ttyUSB0 upwards from COM5).
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/services.h"

namespace tov::plat::qt {

struct LineSettings {
  int baud = 9600;
  char parity = 'N';  // N, E, O, M, S
  int dataBits = 8;
  double stopBits = 1;  // 1, 1.5 or 2
};
// Reads "baud,parity,data,stop" ("1200,N,8,2"); nullopt when it is not one.
std::optional<LineSettings> parseLineSettings(const std::string& s);

class QtSerialPorts : public SerialPorts {
 public:
  explicit QtSerialPorts(SettingsStore& settings) : settings_(settings) {}
  std::unique_ptr<SerialLine> open(int number, const std::string& settings, std::string& error) override;
  std::string deviceFor(int number);
  // The descriptor of an open line on `device` (the same file by another
  // name counts), else -1: the keyer's port I/O reaches its modem lines there.
  int fdFor(const std::string& device) const;

 private:
  SettingsStore& settings_;
  // Open lines by canonical device path; each line takes itself out on close.
  std::shared_ptr<std::map<std::string, int>> open_ = std::make_shared<std::map<std::string, int>>();
};

}  // namespace tov::plat::qt
