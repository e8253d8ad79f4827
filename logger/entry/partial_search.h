// The partial-call search: while a call is typed, the calls of the log and
// of the chosen search file ("*.dta": one call a line, optionally followed by
// a grid) that contain the typed text are listed. The search file is held in
// memory and read again only when it changes on disk or another file is
// chosen, so that a keystroke stays instant on a file of 100,000 calls.
#pragma once

#include "platform/files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tov {
class App;
struct State;
namespace plat {
class Control;
}
}  // namespace tov

namespace tov::entry {

// A search file in memory: its lines and, for matching, the first 12
// characters of each line in upper case.
class CallFile {
 public:
  // Holds the lines of `file`, reading it when it is not the file held or
  // has changed since it was read. A file that cannot be read holds nothing.
  void refresh(const std::filesystem::path& file);
  // Drops the file held.
  void reset();
  // Appends to `hits` the index of every line whose first 12 characters
  // contain `upperText` (already upper-cased), in file order.
  void match(std::string_view upperText, std::vector<int>& hits) const;
  const std::string& line(int i) const { return lines_[static_cast<size_t>(i)]; }
  int size() const { return static_cast<int>(lines_.size()); }
  // How often the file has been read, for the tests of the reloading.
  int loads() const { return loads_; }
  // The file held exists but could not be read (a folder of that name, an
  // I/O error): it holds nothing, and it is not an empty file.
  bool unreadable() const { return unreadable_; }

 private:
  std::filesystem::path path_;
  files::Stamp stamp_;  // the file held as it was read
  std::vector<std::string> lines_;
  // 13 bytes a line: the upper-cased first 12 characters padded with NULs,
  // then a NUL, so that a match never runs from one line into the next.
  std::string keys_;
  // For each pair of adjacent key characters, the lines whose key holds it,
  // in file order: `pairLines_[pairStart_[p] .. pairStart_[p + 1])`.
  std::vector<std::uint32_t> pairStart_;
  std::vector<std::uint32_t> pairLines_;
  int loads_ = 0;
  bool unreadable_ = false;
};

// Appends the call (columns 27 to 38, blanks cut) of each QSO line, from
// line 3 to `LastLogLine` in log order, that contains `upperText` without
// regard to case.
void matchLogCalls(const State& st, std::string_view upperText, std::vector<std::string>& hits);

// Fills a cleared sorted list with `items` in one pass: the same order as
// adding them one by one to the sorted list.
void fillSortedList(plat::Control& list, std::vector<std::string>& items);

class PartialSearch {
 public:
  explicit PartialSearch(App& a);
  App& app;

  // The `Log` list index where the last search for the next match stopped.
  int LogSearchIndex = 0;
  CallFile File;

  // The search of every change of the call field.
  void CallSignChange();
  // Selects the next `Log` entry after `start` that contains `t1`; shows the
  // whole log again when none does.
  void searchDXCCfile(const std::string& t1, int start);
  // The search file named in the caption of the "Search File" menu; empty
  // when the caption names none.
  std::string SearchFileName() const;

 private:
  // The file a search-file name stands for, resolved again only when the
  // name changes or the file resolved last is gone.
  std::filesystem::path resolve(const std::string& name);
  std::string resolvedName_;
  std::filesystem::path resolvedPath_;
  std::filesystem::path saidUnreadable_;  // the unreadable search file already reported
};

}  // namespace tov::entry
