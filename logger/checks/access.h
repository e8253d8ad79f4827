// The few places the dupe check reaches the entry line's state and boxes
// through, so that a move of that state touches only these accessors.
#pragma once

#include <string>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/lookup/lookup.h"
#include "logger/mainform/mainform.h"

namespace tov::checks::acc {

inline MainForm& boxes(App& app) { return app.main(); }
// CallChecked, CheckFlag, DupeNotice, MatchCount, LastCall.
inline CallState& callState(App& app) { return app.st.Call; }
inline std::string& callPrefix(App& app) { return app.mod<lookup::Lookup>().CallPrefix; }
inline lookup::Lookup& busyOwner(App& app) { return app.mod<lookup::Lookup>(); }
inline const std::string& contest(App& app) { return app.st.ContestNumber; }

// Columns from .. to of a log line, trimmed; "" past the end of the line.
inline std::string cols(const std::string& line, int from, int to) {
  return logline::colTrim(line, from, to - from + 1);
}

}  // namespace tov::checks::acc
