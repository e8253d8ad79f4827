// The keyer's port I/O on Linux, over a scripted seam of device calls: the
// register writes become modem-line and parallel-port operations.
#include <gtest/gtest.h>

#include <sys/ioctl.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/fake/fake.h"
#include "platform/linux/linux.h"

namespace tov::testing {
namespace {

using plat::os::DevPortIO;

struct FakeDevices : plat::os::DeviceCalls {
  int openSerial(const std::string& d, std::string& error) override { return openAs("serial " + d, d, error); }
  int openParallel(const std::string& d, std::string& error) override { return openAs("parallel " + d, d, error); }
  bool setSerialLines(int h, int set, int clear) override {
    log.push_back(names[h] + " set " + std::to_string(set) + " clear " + std::to_string(clear));
    return true;
  }
  int serialLines(int h) override {
    log.push_back(names[h] + " lines");
    return lines;
  }
  bool writeControl(int h, std::uint8_t v) override {
    log.push_back(names[h] + " control " + std::to_string(v));
    return true;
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
  std::set<std::string> present = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB2", "/dev/parport1", "/dev/parport0"};
  std::map<std::string, std::string> fileTexts = {{"/sys/class/tty/ttyUSB2/port", "0x2F0\n"},
                                                  {"/proc/sys/dev/parport/parport1/base-addr", "888\t1912\n"}};
  std::map<std::string, std::vector<std::string>> folders = {{"/sys/class/tty", {"ttyS0", "ttyUSB2"}},
                                                             {"/proc/sys/dev/parport", {"parport1"}}};
  std::vector<std::string> names;
  std::vector<std::string> log;
  int lines = 0;
};

std::string bits(int set, int clear) { return " set " + std::to_string(set) + " clear " + std::to_string(clear); }

TEST(PortTranslation, ModemControlWritesBecomeLineChanges) {
  plat::fake::FakeSettings settings;
  FakeDevices dev;
  {
    DevPortIO io(settings, &dev);
    io.write(1020, 3);  // COM1: DTR and RTS on
    io.write(1020, 1);  // RTS off
    io.write(1020, 0xFC);  // the other bits touch nothing
    io.write(764, 2);   // COM2
    io.write(0x2F0 + 4, 1);  // an Other card: the tty at that I/O port
    EXPECT_EQ(dev.log, (std::vector<std::string>{"open serial /dev/ttyS0", "/dev/ttyS0" + bits(TIOCM_DTR | TIOCM_RTS, 0),
                                                 "/dev/ttyS0" + bits(TIOCM_DTR, TIOCM_RTS),
                                                 "/dev/ttyS0" + bits(0, TIOCM_DTR | TIOCM_RTS),
                                                 "open serial /dev/ttyS1", "/dev/ttyS1" + bits(TIOCM_RTS, TIOCM_DTR),
                                                 "open serial /dev/ttyUSB2",
                                                 "/dev/ttyUSB2" + bits(TIOCM_DTR, TIOCM_RTS)}));
    dev.log.clear();
  }
  EXPECT_EQ(dev.log.size(), 3u);  // every device closed at the end
}

TEST(PortTranslation, StatusReadsAndTheCalibrationsWrites) {
  plat::fake::FakeSettings settings;
  FakeDevices dev;
  DevPortIO io(settings, &dev);
  dev.lines = TIOCM_CTS | TIOCM_DSR | TIOCM_RI | TIOCM_CD | TIOCM_DTR;
  EXPECT_EQ(io.read(1022), 16 + 32 + 64 + 128);
  dev.lines = TIOCM_DSR;
  EXPECT_EQ(io.read(1022), 32);
  dev.log.clear();
  io.write(1022, 1);  // a status register: a read stands in, no line changes
  io.write(892, 0);   // the parallel port's base + 4
  EXPECT_EQ(dev.log, (std::vector<std::string>{"/dev/ttyS0 lines", "open parallel /dev/parport1", "/dev/parport1 status"}));
}

TEST(PortTranslation, ParallelPortByReportedBaseTableOrDefault) {
  plat::fake::FakeSettings settings;
  FakeDevices dev;
  {
    DevPortIO io(settings, &dev);
    io.write(890, 1);  // base 888, which parport1 reports
    io.write(890, 0);
    io.write(958, 1);  // base 956, reported by none: parport0
  }
  EXPECT_EQ(dev.log, (std::vector<std::string>{"open parallel /dev/parport1", "/dev/parport1 control 1",
                                               "/dev/parport1 control 0", "open parallel /dev/parport0",
                                               "/dev/parport0 control 1", "/dev/parport0 close",
                                               "/dev/parport1 close"}));
  dev.log.clear();
  settings.save("Tovrik", "Ports", "LPT888", "/dev/parport0");
  settings.save("Tovrik", "Ports", "COM1", "/dev/ttyUSB2");
  DevPortIO io(settings, &dev);
  io.write(890, 1);
  io.write(1020, 1);
  EXPECT_EQ(dev.log, (std::vector<std::string>{"open parallel /dev/parport0", "/dev/parport0 control 1",
                                               "open serial /dev/ttyUSB2", "/dev/ttyUSB2" + bits(TIOCM_DTR, TIOCM_RTS)}));
}

TEST(PortTranslation, UnmappedAddressesAndMissingDevicesFail) {
  plat::fake::FakeSettings settings;
  FakeDevices dev;
  DevPortIO io(settings, &dev);
  EXPECT_THROW(io.write(0x500, 1), plat::RuntimeError);
  dev.present.erase("/dev/ttyS1");
  try {
    io.write(764, 1);
    FAIL();
  } catch (const plat::RuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("/dev/ttyS1"), std::string::npos);
  }
}

TEST(PortTranslation, ADeviceTheSerialServiceHoldsIsReachedThroughItsHandle) {
  plat::fake::FakeSettings settings;
  FakeDevices dev;
  std::string dummy;
  const int held = dev.openSerial("/dev/ttyS1", dummy);
  dev.log.clear();
  {
    DevPortIO io(settings, &dev);
    io.heldOpen = [&](const std::string& d) { return d == "/dev/ttyS1" ? held : -1; };
    io.write(764, 2);
  }
  // Not opened a second time, and not closed by the port I/O.
  EXPECT_EQ(dev.log, (std::vector<std::string>{"/dev/ttyS1" + bits(TIOCM_RTS, TIOCM_DTR)}));
}

TEST(PortTranslation, TheComMap) {
  plat::fake::FakeSettings settings;
  EXPECT_EQ(plat::os::comDevice(settings, 1), "/dev/ttyS0");
  EXPECT_EQ(plat::os::comDevice(settings, 4), "/dev/ttyS3");
  EXPECT_EQ(plat::os::comDevice(settings, 5), "/dev/ttyUSB0");
  EXPECT_EQ(plat::os::comDevice(settings, 6), "/dev/ttyUSB1");
  settings.save("Tovrik", "Ports", "COM6", "/dev/serial/by-id/usb-keyer");
  EXPECT_EQ(plat::os::comDevice(settings, 6), "/dev/serial/by-id/usb-keyer");
}

}  // namespace
}  // namespace tov::testing
