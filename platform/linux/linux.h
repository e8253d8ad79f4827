// Linux implementations of the services that need no window system: the
// clock, the per-user settings store (a plain file in the configuration
// folder), starting programs and editors, the single-instance lock, and
// byte-wide port I/O through /dev/port.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/services.h"

namespace tov::plat::os {

class SystemClock : public Clock {
 public:
  DateTime localNow() override;
  DateTime utcNow() override;
  std::int64_t monotonicMs() override;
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
  std::string programName() override;
  std::filesystem::path programFolder() override;
  void endProgram(int code) override;
  // Called by the window system to leave its event loop.
  std::function<void(int)> onEnd;

 private:
  std::filesystem::path exe_;
  int lockFd_ = -1;
};

class DevPortIO : public PortIO {
 public:
  void write(int address, std::uint8_t value) override;
  std::uint8_t read(int address) override;
  bool available() override;
};

}  // namespace tov::plat::os
