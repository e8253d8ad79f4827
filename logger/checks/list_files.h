// The multiplier lists the new-multiplier decision reads on every save
// ("Paqpsecs.dat", the two Maritimes lists), held in memory: a file is
// checked on disk (modification time and size) at most once per interval and
// read again when it changed. A missing file is created empty first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tov {
class App;
}

namespace tov::checks {

inline constexpr const char* kPAQPList = "Paqpsecs.dat";
inline constexpr const char* kMaritimesOtherList = "MCCQP_nonMar-Mults.dat";
inline constexpr const char* kMaritimesOwnList = "MCCQP_Mar-Mults.dat";

class ListFiles {
 public:
  explicit ListFiles(App& a) : app(a) {}
  int CheckIntervalMs = 200;

  // The lines of the list `name` (found whatever the case of its name);
  // created empty when missing. A list that is empty, or that exists but
  // cannot be read, is reported once (the latter again after it changed) and
  // lists nothing.
  std::shared_ptr<const std::vector<std::string>> lines(const std::string& name);
  // The next access checks every file on disk at once.
  void refresh();

 private:
  struct Entry {
    std::filesystem::path path;
    bool known = false;
    std::int64_t mtimeNs = 0, size = -1, lastCheckNs = 0;
    std::shared_ptr<const std::vector<std::string>> data = std::make_shared<const std::vector<std::string>>();
    bool emptySaid = false, failSaid = false;
  };
  App& app;
  std::filesystem::path folder_;
  std::map<std::string, Entry> entries_;
};

}  // namespace tov::checks
