// A scripted seam of device calls under the keyer's Linux port I/O: devices
// present by name, a log of every call, and line changes and control writes
// that fail on demand, as those of an adapter unplugged do.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/linux/linux.h"

namespace tov::testing {

struct FakeDevices : plat::os::DeviceCalls {
  int openSerial(const std::string& d, std::string& error) override { return openAs("serial " + d, d, error); }
  int openParallel(const std::string& d, std::string& error) override { return openAs("parallel " + d, d, error); }
  bool setSerialLines(int h, int set, int clear, std::string& error) override {
    return done(names[h] + " set " + std::to_string(set) + " clear " + std::to_string(clear), lineFailures, error);
  }
  int serialLines(int h) override {
    log.push_back(names[h] + " lines");
    return lines;
  }
  bool writeControl(int h, std::uint8_t v, std::string& error) override {
    return done(names[h] + " control " + std::to_string(v), controlFailures, error);
  }
  std::uint8_t readStatus(int h) override {
    log.push_back(names[h] + " status");
    return 0x78;
  }
  void close(int h) override { log.push_back(names[h] + " close"); }
  std::string readFile(const std::string& p) override {
    auto it = fileTexts.find(p);
    return it == fileTexts.end() ? "" : it->second;
  }
  std::vector<std::string> list(const std::string& folder) override { return folders[folder]; }

  int openAs(const std::string& what, const std::string& d, std::string& error) {
    if (!present.count(d)) {
      error = "No such file or directory";
      return -1;
    }
    log.push_back("open " + what);
    names.push_back(d);
    return static_cast<int>(names.size()) - 1;
  }
  // A change that fails while `failures` counts down.
  bool done(const std::string& what, int& failures, std::string& error) {
    if (failures > 0) {
      --failures;
      log.push_back(what + " failed");
      error = "Input/output error";
      return false;
    }
    log.push_back(what);
    return true;
  }
  std::set<std::string> present = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB2", "/dev/parport1", "/dev/parport0"};
  std::map<std::string, std::string> fileTexts = {{"/sys/class/tty/ttyUSB2/port", "0x2F0\n"},
                                                  {"/proc/sys/dev/parport/parport1/base-addr", "888\t1912\n"}};
  std::map<std::string, std::vector<std::string>> folders = {{"/sys/class/tty", {"ttyS0", "ttyUSB2"}},
                                                             {"/proc/sys/dev/parport", {"parport1"}}};
  std::vector<std::string> names;
  std::vector<std::string> log;
  int lines = 0;
  int lineFailures = 0;     // the next line changes that fail
  int controlFailures = 0;  // the next parallel control writes that fail
};

}  // namespace tov::testing
