// Runs one statement of a procedure that passes over its failures: an error
// in the statement skips only that statement and the next one runs.
#pragma once

namespace tov {

// Returns false when the statement failed.
template <class F>
bool guarded(F&& f) {
  try {
    f();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace tov
