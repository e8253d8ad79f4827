// Linux implementations of the services that need no window system: the
// clock, the per-user settings store (a plain file in the configuration
// folder), starting programs and editors, the single-instance lock, and
// the keyer's byte-wide port I/O over serial and parallel devices.
#pragma once

#include <filesystem>
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

namespace tov::plat::os {

class SystemClock : public Clock {
 public:
  DateTime localNow() override;
  DateTime utcNow() override;
  std::int64_t monotonicMs() override;
  std::int64_t monotonicUs() override;
  void sleepUs(std::int64_t us) override;
  // Sleeps until shortly before the deadline and watches the clock for the
  // rest, so that a late wake-up from the sleep costs no precision and a long
  // wait holds no core.
  void waitUntilUs(std::int64_t deadline) override;
  // SCHED_FIFO at priority 10 (or at the operator's real-time priority limit
  // when that is lower), so that a deadline sleep wakes on time while every
  // processor is busy with work of normal priority. Refused without
  // CAP_SYS_NICE and with a limit (RLIMIT_RTPRIO) of 0; a thread already
  // under a real-time policy keeps it.
  bool beginRealTime() override;
  void endRealTime() override;

 private:
  bool raised_ = false;  // this object changed the thread's policy
  int savedPolicy_ = 0;
  int savedPriority_ = 0;
};

// Settings kept as "[app/section]" groups of "key=value" lines in
// $XDG_CONFIG_HOME/tovrik326/settings.ini (~/.config when unset).
class FileSettings : public SettingsStore {
 public:
  explicit FileSettings(std::filesystem::path file = defaultFile());
  static std::filesystem::path defaultFile();
  std::string get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& def) override;
  void save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override;
  void remove(const std::string& app, const std::string& section, const std::string& key) override;

 private:
  void loadFile();
  void writeFile();
  std::filesystem::path file_;
  bool failTold_ = false;  // a failed write was told; told again after one that works
  std::map<std::string, std::map<std::string, std::string>> groups_;
};

class LinuxSystem : public System {
 public:
  explicit LinuxSystem(std::string argv0);
  ~LinuxSystem() override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::filesystem::path& workDir) override;
  bool startEditor(const std::string& editor, const std::filesystem::path& folder,
                   const std::string& file) override;
  bool showHelp(const std::filesystem::path& file, int command, long context, const std::string& key) override;
  bool anotherInstanceRunning(const std::string& programName) override;
  // The lock file "." + program name + ".lock" in the folder, locked with
  // flock: a lock of the open file, so that a second copy is refused also
  // inside one process, and released by the system when the process ends.
  bool folderInUse(const std::string& programName, const std::filesystem::path& folder) override;
  std::string programName() override;
  std::filesystem::path programFolder() override;
  void endProgram(int code) override;
  // Called by the window system to leave its event loop.
  std::function<void(int)> onEnd;

 private:
  std::filesystem::path exe_;
  int lockFd_ = -1;
  int folderLockFd_ = -1;
};

// The device of COM port `number` from the port table (settings app
// "Tovrik", section "Ports", key "COM<n>"; a stable /dev/serial/by-id name,
// for instance), else COM1 .. COM4 /dev/ttyS0 .. /dev/ttyS3 and COM5 upwards
// /dev/ttyUSB0 upwards.
std::string comDevice(SettingsStore& settings, int number);

// The device calls under the keyer's port I/O, as a seam for tests: serial
// modem lines, the parallel port's registers and the system's files that
// tell which device sits at which I/O address.
class DeviceCalls {
 public:
  virtual ~DeviceCalls() = default;
  // A handle (>= 0) or -1 with the system's text in `error`.
  virtual int openSerial(const std::string& device, std::string& error) = 0;
  virtual int openParallel(const std::string& device, std::string& error) = 0;  // opened and claimed
  // Modem-line bits as the serial-line ioctls give them (TIOCM_*). A line
  // change or control write that fails (a USB adapter unplugged) gives false
  // with the system's text in `error`.
  virtual bool setSerialLines(int handle, int setBits, int clearBits, std::string& error) = 0;
  virtual int serialLines(int handle) = 0;
  virtual bool writeControl(int handle, std::uint8_t value, std::string& error) = 0;
  virtual std::uint8_t readStatus(int handle) = 0;
  virtual void close(int handle) = 0;
  // The text of a system file, empty when it cannot be read; the entries of
  // a folder.
  virtual std::string readFile(const std::string& path) = 0;
  virtual std::vector<std::string> list(const std::string& folder) = 0;
};

class LinuxDeviceCalls : public DeviceCalls {
 public:
  int openSerial(const std::string& device, std::string& error) override;
  int openParallel(const std::string& device, std::string& error) override;
  bool setSerialLines(int handle, int setBits, int clearBits, std::string& error) override;
  int serialLines(int handle) override;
  bool writeControl(int handle, std::uint8_t value, std::string& error) override;
  std::uint8_t readStatus(int handle) override;
  void close(int handle) override;
  std::string readFile(const std::string& path) override;
  std::vector<std::string> list(const std::string& folder) override;
};

// Byte-wide port I/O of the keyer, translated to the devices that stand at
// the PC's I/O addresses:
// - a UART's modem-control register (base + 4): bit 0 DTR, bit 1 RTS of the
//   serial device; the bases 1016, 760, 1000, 744 are COM1 .. COM4 of the
//   port table, another base the tty whose I/O port in /sys/class/tty is it;
// - its modem-status register (base + 6): read as the device's lines (CTS
//   16, DSR 32, RI 64, DCD 128); a write there changes no line and reads the
//   status instead;
// - a parallel port's control register (base + 2): the parport device the
//   port table names ("LPT<base>", base in decimal), else the one whose base
//   address /proc/sys/dev/parport reports, else /dev/parport0 for the usual
//   bases 888, 632 and 956; a write to its base + 4 reads the status instead.
// An address that maps to no device, or a device that does not open, fails
// with a RuntimeError that names the address and the device; so does a line
// change or control write that the device refuses, which also closes the
// device, so that the next write opens it again (an adapter plugged back in
// keys again). Other devices stay open until the object goes (the end of the
// program). A device held by the serial service is never closed here.
class DevPortIO : public PortIO {
 public:
  explicit DevPortIO(SettingsStore& settings, DeviceCalls* calls = nullptr);
  ~DevPortIO() override;
  void write(int address, std::uint8_t value) override;
  std::uint8_t read(int address) override;
  bool available() override { return true; }
  // A serial device this process already holds open through its serial
  // service (which opens its devices exclusively): the handle to use for it,
  // or -1. Such a device is reached through that handle and not opened again.
  std::function<int(const std::string& device)> heldOpen;

 private:
  struct Target {
    enum Kind { SerialControl, SerialStatus, ParallelControl, ParallelStatus } kind;
    std::string device;
  };
  Target target(int address);
  int handle(const Target& t);
  // A write the device refused: its handle closed when it is this object's
  // own, and the failure raised.
  [[noreturn]] void failed(const Target& t, int h, const std::string& error);
  SettingsStore& settings_;
  LinuxDeviceCalls own_;
  DeviceCalls& calls_;
  std::map<std::string, int> open_;
};

}  // namespace tov::plat::os
