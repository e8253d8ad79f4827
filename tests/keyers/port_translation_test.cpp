// The keyer's port I/O on Linux, over a scripted seam of device calls: the
// register writes become modem-line and parallel-port operations.
#include <gtest/gtest.h>

#include <sys/ioctl.h>

#include <string>
#include <vector>

#include "keyers/fake_devices.h"
#include "platform/control.h"
#include "platform/fake/fake.h"
#include "platform/linux/linux.h"

namespace tov::testing {
namespace {

using plat::os::DevPortIO;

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

// A line change or control write that fails (an adapter unplugged while the
// program runs) fails the write and closes the device, so that the next write
// opens it again; a device the serial service holds is left to it.
TEST(PortTranslation, AFailedChangeFailsTheWriteAndTheNextWriteOpensTheDeviceAgain) {
  const struct {
    int address;
    bool held;
    std::vector<std::string> log;
  } cases[] = {
      {1020, false,
       {"open serial /dev/ttyS0", "/dev/ttyS0" + bits(TIOCM_RTS, TIOCM_DTR) + " failed", "/dev/ttyS0 close",
        "open serial /dev/ttyS0", "/dev/ttyS0" + bits(TIOCM_RTS, TIOCM_DTR)}},
      {890, false,
       {"open parallel /dev/parport1", "/dev/parport1 control 2 failed", "/dev/parport1 close",
        "open parallel /dev/parport1", "/dev/parport1 control 2"}},
      {1020, true, {"/dev/ttyS0" + bits(TIOCM_RTS, TIOCM_DTR) + " failed", "/dev/ttyS0" + bits(TIOCM_RTS, TIOCM_DTR)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.address) + (c.held ? " held" : ""));
    plat::fake::FakeSettings settings;
    FakeDevices dev;
    std::string dummy;
    const int held = c.held ? dev.openSerial("/dev/ttyS0", dummy) : -1;
    dev.log.clear();
    DevPortIO io(settings, &dev);
    io.heldOpen = [&](const std::string& d) { return d == "/dev/ttyS0" ? held : -1; };
    dev.lineFailures = dev.controlFailures = 1;
    try {
      io.write(c.address, 2);
      ADD_FAILURE() << "the write went through";
    } catch (const plat::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.address == 890 ? "/dev/parport1" : "/dev/ttyS0"), std::string::npos);
      EXPECT_NE(std::string(e.what()).find("Input/output error"), std::string::npos);
    }
    io.write(c.address, 2);
    EXPECT_EQ(dev.log, c.log);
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
