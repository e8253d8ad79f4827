// The real serial implementation on a pseudo-terminal mapped as COM6: the
// WinKeyer's settings and bytes as the other end sees them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <string>

#include "platform/fake/fake.h"
#include "platform/qt/qt_serial.h"

namespace tov::testing {
namespace {

std::string readAll(int fd, size_t want) {
  std::string got;
  char buf[256];
  while (got.size() < want) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) break;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

TEST(SerialPty, WinKeyerOpenBytesAtTwelveHundredBaud) {
  int argc = 1;
  char name[] = "serial_pty_test";
  char* argv[] = {name, nullptr};
  QCoreApplication qapp(argc, argv);

  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  std::string slave = ::ptsname(master);
  // The master side takes the bytes raw, as a device would.
  termios mt{};
  ::tcgetattr(master, &mt);
  ::cfmakeraw(&mt);
  ::tcsetattr(master, TCSANOW, &mt);

  plat::fake::FakeSettings settings;
  settings.save("Tovrik", "Ports", "COM6", slave);
  plat::qt::QtSerialPorts ports(settings);
  std::string error;
  auto line = ports.open(6, "1200,n,8,1", error);
  ASSERT_NE(line, nullptr) << error;
  std::string open;
  for (char v : {'\x13', '\x13', '\x13', '\x00', '\x02', '\x04'}) {
    std::string block(6, '\0');
    block[0] = v;
    line->write(block);
    open += block;
  }
  EXPECT_EQ(readAll(master, 36), open);
  // The keyer's port I/O reaches this open line's device through it.
  EXPECT_GE(ports.fdFor(slave), 0);

  int fd = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  termios t{};
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  EXPECT_EQ(::cfgetospeed(&t), B1200);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_FALSE(t.c_cflag & PARENB);
  EXPECT_FALSE(t.c_cflag & CSTOPB);
  EXPECT_FALSE(t.c_cflag & CRTSCTS);
  EXPECT_TRUE(t.c_cflag & CLOCAL);  // no wait for carrier
  EXPECT_FALSE(t.c_oflag & OPOST);  // bytes go out unchanged
  ::close(fd);

  // A COM number whose device is missing names the number's device.
  settings.save("Tovrik", "Ports", "COM7", "/dev/tovrik-no-such-port");
  EXPECT_EQ(ports.open(7, "1200,n,8,1", error), nullptr);
  EXPECT_NE(error.find("/dev/tovrik-no-such-port"), std::string::npos);
  line.reset();
  EXPECT_EQ(ports.fdFor(slave), -1);
  ::close(master);
}

}  // namespace
}  // namespace tov::testing
