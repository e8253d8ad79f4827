// The QSO rate of the last eleven QSOs in the QRate label.
#include <cmath>
#include <string>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/core/state.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/text.h"

namespace tov::scoring {

namespace {

// The time of a log line ("HHMM" in its time columns) in minutes of the day;
// a field without digits counts as 0.
long minutesOfDay(const std::string& line) {
  const long hhmm = static_cast<long>(text::val(logline::time(line)));
  return (hhmm / 100) * 60 + hhmm % 100;
}

}  // namespace

void Scoring::QSORate() {
  State& st = app.st;
  // QSO lines start at line 3: eleven QSOs end at line 13 or later.
  if (st.LastLogLine < 13) return;
  const long span = minutesOfDay(st.LogLines[st.LastLogLine]) - minutesOfDay(st.LogLines[st.LastLogLine - 10]);
  auto& label = app.main().QRate;
  // The same minute, or a window across midnight, has no rate.
  if (span <= 0) {
    label.setVisible(false);
    return;
  }
  const long rate = static_cast<long>(std::floor(10.0 * (60.0 / static_cast<double>(span))));
  label.setCaption("QRate " + std::to_string(rate));
  label.setVisible(true);
}

}  // namespace tov::scoring
