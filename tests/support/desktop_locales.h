// The desktop languages the tests run the logger under: the C locale, German
// (a comma before decimals) and Turkish (a dotless "i" upper-cases to another
// letter). The window system sets the C library's locale from the desktop at
// start; LocaleScope does so for a test and restores the one before.
#pragma once

#include <clocale>
#include <string>

namespace tov::testing {

inline constexpr const char* kDesktopLocales[] = {"C", "de_DE.UTF-8", "tr_TR.UTF-8"};

class LocaleScope {
 public:
  explicit LocaleScope(const char* name) : before_(std::setlocale(LC_ALL, nullptr)) {
    active_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~LocaleScope() { std::setlocale(LC_ALL, before_.c_str()); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;
  // False when the locale is not installed here (scripts/deps.sh generates
  // the two named ones).
  bool active() const { return active_; }

 private:
  std::string before_;
  bool active_ = false;
};

}  // namespace tov::testing
