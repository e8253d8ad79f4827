// The compile of chosen logs into the good-calls list: every call worked in
// the QSO lines (line 3 on), each once, its portable suffix cut, optionally
// with the locator the station sent in the contests that carry one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tov::tovsort {

// The call of a QSO line (columns 27-36 without outer blanks, suffixes cut),
// or nothing when the line gives none: an empty call, or a call field
// (columns 27-38) holding more than 10 characters.
std::optional<std::string> lineCall(std::string_view line);
// Cuts "/R", then "/M", then "/", then a "/" and four characters at the end
// of a call longer than 8 whose first "/" from position 4 stands there.
std::string cutSuffixes(std::string call);
// The grid column of a contest number (the text of line 2's last four
// characters without outer blanks): 65, 58, or 0 for none.
int gridColumn(std::string_view contest);

// What the compile tells the window as it runs; each hook may be empty.
struct CompileHooks {
  std::function<void(int file, int count, const std::string& name)> fileStarted;
  std::function<void(const std::string& name)> cannotRead;  // the log is skipped
  std::function<void()> limitReached;                       // once, reading ends
  std::function<void(const std::string& call, int added)> callAdded;
  std::function<void(const std::string& entry)> entryAdded;
};

struct CompileResult {
  std::vector<std::string> entries;
  int filesRead = 0;        // logs opened, the unreadable ones not counted
  bool limitReached = false;
  bool limitInLastFile = false;
};

// Compiles `names` (at most the first 150 are read) found in `folder`
// without regard to letter case. `withGrid` is the grid choice.
CompileResult compileLogs(const std::filesystem::path& folder, const std::vector<std::string>& names,
                          bool withGrid, const CompileHooks& hooks = {});

}  // namespace tov::tovsort
