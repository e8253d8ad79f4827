#include "logger/save/qsoline.h"

#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/shell/mainform.h"
#include "platform/text.h"

namespace tov::save {

std::string blanks(long n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string field(std::string_view text, long width) {
  return std::string(text) + blanks(width - static_cast<long>(text.size()));
}

std::string lineStart(std::string_view band, std::string_view mode, std::string_view date,
                      std::string_view time) {
  std::string t(time);
  if (t == "2400" || t == "0000") t = "0001";
  return field(band, 6) + field(mode, 4) + std::string(date) + "  " + t;
}

void BuildLineTail(App&, SaveWork&) {}

namespace {
// The seven contests whose line after the call is their tail text.
constexpr const char* kTailContests = "201 219 230 245 253 257 259";
}  // namespace

std::string BuildQSOLine(App& app, SaveWork& w, const std::string& start) {
  MainForm& m = app.main();
  const std::string& cn = app.st.ContestNumber;
  std::string line = start + "  ";
  if (entry::inList(cn, kTailContests)) return line + field(m.CallSign.text(), 13) + w.TailText;
  // The general layout.
  line += field(m.CallSign.text(), 13);
  line += field(w.SentSerial, 5);
  line += field(w.SentExchText, 7);
  line += field(m.RXSer.text(), 6);
  line += field(m.Exchange.text(), 7);
  line += field(app.st.NewMultText, 8);
  line += w.PointsText;
  return line;
}

}  // namespace tov::save
