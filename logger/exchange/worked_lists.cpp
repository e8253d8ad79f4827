// The worked-before and partial-search pick lists beside the entry line.
#include "logger/exchange/worked_lists.h"

#include <algorithm>
#include <exception>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::exchange {

using namespace tov::text;

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `needle` (already upper case) in `hay`, letters in any case.
bool containsAnyCase(std::string_view hay, std::string_view needle) {
  if (needle.size() > hay.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i) {
    std::size_t j = 0;
    while (j < needle.size() && upper(hay[i + j]) == needle[j]) ++j;
    if (j == needle.size()) return true;
  }
  return false;
}

// Where the locator of a partial-search item goes, by contest.
struct LocatorTarget {
  ContestSet contests;
  bool toDXser;
  bool firstFour;
};
const LocatorTarget kLocatorTargets[] = {
    {"141 147", true, false},
    {"135", true, true},
    {"07 69 71 88 148", false, false},
    {"05 20 45 63 72 80 84 106 107", false, true},
};

}  // namespace

void matchWorkedCalls(const State& st, std::string_view fragment, std::vector<int>& hits) {
  hits.clear();
  std::string needle(fragment);
  for (char& c : needle) c = upper(c);
  const int last = std::min(st.LastLogLine, kMaxLogLines);
  for (int i = 3; i <= last; ++i) {
    const std::string& line = st.LogLines[i];
    if (line.size() < 27) continue;
    std::string_view call = std::string_view(line).substr(26, 12);
    while (!call.empty() && call.front() == ' ') call.remove_prefix(1);
    while (!call.empty() && call.back() == ' ') call.remove_suffix(1);
    if (!call.empty() && containsAnyCase(call, needle)) hits.push_back(i);
  }
}

std::string workedItem(const std::string& line) {
  return padRight(mid(line, 27, 12), 12) + trim(mid(line, 1, 6)) + "  " + mid(line, 51, 13);
}

void Exchange::ShowWorkedCalls(const std::string& text) {
  MainForm& m = app.main();
  auto& wf = app.st.WorkFields;
  auto& count = app.st.Call.MatchCount;
  // Each step runs even when one before it failed.
  auto step = [](auto&& body) {
    try {
      body();
    } catch (const std::exception&) {
    }
  };
  step([&] {
    if (!m.mApp.checked()) m.Worked2.setVisible(false);
  });
  step([&] {
    m.Worked.clear();
    count = 0;
    wf[15] = "0";
  });
  step([&] {
    matchWorkedCalls(app.st, mid(text, 2), workedHits_);
    for (int i : workedHits_) {
      ++count;
      if (count == 1) {
        wf[15] = "1";
        m.Worked.setTop(1200);
        m.Worked.setWidth(2700);
        m.Worked.setHeight(1815);
        m.Worked.setVisible(true);
      }
      m.Worked.addItem(workedItem(app.st.LogLines[i]));
    }
  });
  count = 0;
}

void Exchange::WorkedClick() {
  MainForm& m = app.main();
  const std::string item = m.Worked.list(m.Worked.listIndex());
  if (m.Worked.list(0) == "Previous calls..." && item != "Previous calls...")
    m.CallSign.setText(trim(left(item, 12)));
  if (trim(left(item, 4)) != "work" && app.st.WorkFields[15] == "1") m.CallSign.setText(trim(left(item, 12)));
  entry::focusIfCan(m.CallSign);
}

void Exchange::Worked2Click() {
  MainForm& m = app.main();
  if (!m.mApp.checked()) return;
  const std::string item = m.Worked2.list(m.Worked2.listIndex());
  // The whole call, as wide as the call box and the log hold it.
  m.CallSign.setText(trim(left(item, 12)));
  const std::string whole = trim(item);
  if (whole.size() > 13) {
    const std::string x = trim(right(whole, 6));
    for (const auto& t : kLocatorTargets) {
      if (!t.contests.has(app.st.ContestNumber)) continue;
      const std::string value = t.firstFour ? trim(left(x, 4)) : x;
      (t.toDXser ? m.DXser : m.Exchange).setText(value);
      break;
    }
  }
  entry::focusIfCan(m.CallSign);
  app.p.doEvents();
}

}  // namespace tov::exchange
