#include "logger/core/guard.h"
#include "logger/entry/partial_search.h"
#include "logger/exchange/exchange.h"


#include <algorithm>
#include <cstring>
#include <exception>

#include "logger/core/app.h"
#include "logger/core/state.h"
#include "logger/entry/entry.h"
#include "logger/mainform/mainform.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::entry {

namespace {

constexpr size_t kKeyWidth = 12;
constexpr size_t kSlot = kKeyWidth + 1;

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }


}  // namespace

// ---- the search file in memory -------------------------------------------------

void CallFile::reset() {
  path_.clear();
  stamp_ = {};
  lines_.clear();
  keys_.clear();
  pairStart_.clear();
  pairLines_.clear();
  unreadable_ = false;
}

namespace {

constexpr size_t kPairs = 1u << 16;

size_t keyLength(const char* k) {
  size_t n = 0;
  while (n < kKeyWidth && k[n] != '\0') ++n;
  return n;
}

unsigned pairOf(const char* k) {
  return (static_cast<unsigned>(static_cast<unsigned char>(k[0])) << 8) | static_cast<unsigned char>(k[1]);
}

// Calls `f(pair)` once for each distinct adjacent pair of a key.
template <class F>
void eachPair(const char* k, F&& f) {
  const size_t n = keyLength(k);
  for (size_t j = 0; j + 1 < n; ++j) {
    bool seen = false;
    for (size_t i = 0; i < j && !seen; ++i) seen = k[i] == k[j] && k[i + 1] == k[j + 1];
    if (!seen) f(pairOf(k + j));
  }
}

}  // namespace

void CallFile::refresh(const std::filesystem::path& file) {
  files::Stamp now = files::stampOf(file);
  if (file == path_ && now == stamp_) return;
  reset();
  path_ = file;
  stamp_ = now;
  if (!now.present) return;
  if (files::tryReadLines(file, lines_) != files::ReadResult::Ok) {
    unreadable_ = true;
    lines_.clear();
    return;
  }
  ++loads_;
  keys_.assign(lines_.size() * kSlot, '\0');
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& l = lines_[i];
    const size_t n = std::min(l.size(), kKeyWidth);
    char* k = keys_.data() + i * kSlot;
    for (size_t j = 0; j < n; ++j) k[j] = l[j] == '\0' ? ' ' : upper(l[j]);
  }
  // The pair index: counted, then filled line by line (so in file order).
  pairStart_.assign(kPairs + 1, 0);
  for (size_t i = 0; i < lines_.size(); ++i) eachPair(keys_.data() + i * kSlot, [&](unsigned p) { ++pairStart_[p + 1]; });
  for (size_t p = 0; p < kPairs; ++p) pairStart_[p + 1] += pairStart_[p];
  pairLines_.resize(pairStart_[kPairs]);
  std::vector<std::uint32_t> next(pairStart_.begin(), pairStart_.end() - 1);
  for (size_t i = 0; i < lines_.size(); ++i)
    eachPair(keys_.data() + i * kSlot, [&](unsigned p) { pairLines_[next[p]++] = static_cast<std::uint32_t>(i); });
}

void CallFile::match(std::string_view upperText, std::vector<int>& hits) const {
  if (upperText.empty() || upperText.size() > kKeyWidth) return;
  if (upperText.find('\0') != std::string_view::npos) return;
  const char* base = keys_.data();
  if (upperText.size() == 1) {
    for (size_t i = 0; i < lines_.size(); ++i)
      if (std::memchr(base + i * kSlot, upperText[0], kKeyWidth)) hits.push_back(static_cast<int>(i));
    return;
  }
  if (pairStart_.empty()) return;
  // The rarest pair of the text gives the candidates; each is checked whole.
  unsigned best = pairOf(upperText.data());
  for (size_t j = 1; j + 1 < upperText.size(); ++j) {
    const unsigned p = pairOf(upperText.data() + j);
    if (pairStart_[p + 1] - pairStart_[p] < pairStart_[best + 1] - pairStart_[best]) best = p;
  }
  const bool pairIsAll = upperText.size() == 2;
  for (std::uint32_t at = pairStart_[best]; at < pairStart_[best + 1]; ++at) {
    const std::uint32_t line = pairLines_[at];
    if (pairIsAll || std::string_view(base + line * kSlot, kKeyWidth).find(upperText) != std::string_view::npos)
      hits.push_back(static_cast<int>(line));
  }
}

// ---- the log ---------------------------------------------------------------------

void matchLogCalls(const State& st, std::string_view upperText, std::vector<std::string>& hits) {
  if (upperText.empty()) return;
  const int last = std::min(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  char call[kKeyWidth];
  for (int i = 3; i <= last; ++i) {
    const std::string& line = st.LogLines[static_cast<size_t>(i)];
    if (line.size() <= 26) continue;
    const size_t n = std::min(line.size() - 26, kKeyWidth);  // columns 27 .. 38
    size_t b = 0, e = n;
    while (b < e && line[26 + b] == ' ') ++b;
    while (e > b && line[26 + e - 1] == ' ') --e;
    if (e - b < upperText.size()) continue;
    for (size_t j = b; j < e; ++j) call[j - b] = upper(line[26 + j]);
    if (std::string_view(call, e - b).find(upperText) != std::string_view::npos)
      hits.emplace_back(line, 26 + b, e - b);
  }
}

void fillSortedList(plat::Control& list, std::vector<std::string>& items) {
  std::vector<std::pair<std::string, size_t>> keyed;
  keyed.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keyed.emplace_back(text::lcase(items[i]), i);
  // Equal texts keep the order they came in, as one-by-one adding keeps it.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const int start = list.listCount();
  for (size_t i = 0; i < keyed.size(); ++i)
    list.addItem(std::move(items[keyed[i].second]), start + static_cast<int>(i));
}

// ---- the handlers' procedures -------------------------------------------------------

PartialSearch::PartialSearch(App& a) : app(a) {}

std::string PartialSearch::SearchFileName() const {
  const std::string& cap = app.main().mSFile.caption();
  const long open = text::inStr(cap, "[", 5);
  const long close = text::inStr(cap, "]", 5);
  if (open == 0 || close == 0 || close - open - 3 < 0) return {};
  return text::trim(text::mid(cap, open + 2, close - open - 3));
}

void PartialSearch::CallSignChange() {
  MainForm& m = app.main();
  const std::string typed = m.CallSign.text();
  if (app.mod<Entry>().CallEntered == -1) return;
  if (typed.size() < 2) return;
  if (typed[0] == '\'') return;
  if (typed.size() == 2 && typed[0] == '/') return;
  if (!m.mApp.checked()) return;

  const std::string up = text::ucase(typed);
  std::vector<std::string> hits;
  if (m.mSin.checked()) {
    guarded([&] { app.mod<exchange::Exchange>().ShowWorkedCalls("/" + typed); });
    guarded([&] { m.Worked2.clear(); });
  } else {
    guarded([&] { m.Worked2.clear(); });
    guarded([&] { matchLogCalls(app.st, up, hits); });
    if (!hits.empty()) guarded([&] { m.Worked2.setVisible(true); });
  }
  const size_t logHits = hits.size();
  guarded([&] {
    const std::string name = SearchFileName();
    if (name.empty()) return;
    const auto file = resolve(name);
    File.refresh(file);
    if (File.unreadable()) {
      // Said once per file, not at every keystroke.
      if (saidUnreadable_ != file) {
        saidUnreadable_ = file;
        app.msgBox(" The search file " + file.string() + " cannot be read.", 48);
      }
    } else if (saidUnreadable_ == file) {
      saidUnreadable_.clear();
    }
    std::vector<int> rows;
    File.match(up, rows);
    for (int r : rows) hits.push_back(File.line(r));
  });
  guarded([&] { fillSortedList(m.Worked2, hits); });
  if (hits.size() > logHits) guarded([&] { m.Worked2.setVisible(true); });
}

std::filesystem::path PartialSearch::resolve(const std::string& name) {
  std::error_code ec;
  if (name != resolvedName_ || !std::filesystem::exists(resolvedPath_, ec)) {
    resolvedName_ = name;
    resolvedPath_ = app.dataFile(name);
  }
  return resolvedPath_;
}

void PartialSearch::searchDXCCfile(const std::string& t1, int start) {
  MainForm& m = app.main();
  const std::string want = text::ucase(t1);
  for (int i = start + 1; i < m.Log.listCount(); ++i) {
    if (text::ucase(m.Log.list(i)).find(want) != std::string::npos) {
      m.Log.setListIndex(i);
      LogSearchIndex = i;
      return;
    }
  }
  m.ShowLog_Click();
}

}  // namespace tov::entry

namespace tov {

void MainForm::CallSign_Change() {
  auto& e = app.mod<entry::Entry>();
  // An edited call must pass the checks again.
  e.CallTextChanged();
  app.mod<entry::PartialSearch>().CallSignChange();
}

void MainForm::mApp_Click() {
  if (!mApp.checked()) {
    mApp.setChecked(true);
    mApp.setCaption("Use partial search");
    app.st.ControlOptions[26] = "Search";
  } else {
    mApp.setChecked(false);
    mApp.setCaption("No partial search");
    app.st.ControlOptions[26] = "NoSearch";
  }
}

void MainForm::mF1_Click(int Index) {
  std::string cap;
  guarded([&] { cap = mF1(Index).caption(); });
  guarded([&] { mSFile.setCaption("Search file  [ " + cap + " ]"); });
  app.st.ControlOptions[27] = cap;
}

void MainForm::CallSign_GotFocus() {
  Label3.setBackColor(plat::colour::red);
  for (plat::Control* c : {static_cast<plat::Control*>(&Label11), static_cast<plat::Control*>(&GridLabel),
                           static_cast<plat::Control*>(&Xchange), static_cast<plat::Control*>(&DXLabel)})
    c->setBackColor(plat::colour::lightCyan);
  if (app.st.ContestNumber != "106" && app.st.LogLoaded != 0) Contest.setText(app.st.ContestName);
}

void MainForm::CallSign_LostFocus() { Label3.setBackColor(plat::colour::lightCyan); }

void MainForm::CallLabel_Click() { cmdSave.setTabStop(!cmdSave.tabStop()); }

void MainForm::CallLabel_MouseMove(int, int, float, float) {
  CallLabel.setToolTip(" Toggle <Tab> useage of Save Data button ");
}

}  // namespace tov
