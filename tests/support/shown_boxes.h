// The message boxes a fake logger showed, one "[title] text" line each, for
// the failure output of a test.
#pragma once

#include <string>

#include "platform/fake/fake.h"

namespace tov::testing {

inline std::string shownBoxes(const plat::fake::FakeDialogs& d) {
  std::string s;
  for (const auto& b : d.boxes) s += "[" + b.title + "] " + b.text + "\n";
  return s;
}

}  // namespace tov::testing
