// The good-calls list of TOVSORT and its file: one entry a line, CR LF, each
// written exactly as it stands. An entry is a bare call, or the call padded
// with blanks to column 13 and the grid locator from column 14.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tov::tovsort {

inline constexpr const char* kCallsFile = "tovcalls.dat";
inline constexpr int kMaxCalls = 4000;
inline constexpr int kMaxFiles = 150;

struct CallList {
  std::vector<std::string> CallList;  // index 0 is the file's first line
  bool CallListChanged = false;       // set by a compile and a sort, never cleared
  int LastCallIndex() const { return static_cast<int>(CallList.size()) - 1; }
};

// The entry of `call` with the locator `grid` (already without outer blanks).
std::string gridEntry(std::string_view call, std::string_view grid);
bool blankEntry(std::string_view e);
// The call of an entry as the duplicate test compares it: its first 10
// characters without outer blanks.
std::string entryKey(std::string_view e);

// Reads every line of the file as one entry; false when it cannot be read.
bool readCalls(const std::filesystem::path& file, std::vector<std::string>& out);
// Rewrites the file whole (beside it, synced, renamed over it); blank entries
// are left out when `skipBlank`. False when it could not be written; the file
// on disk then stays as it was.
bool writeCalls(const std::filesystem::path& file, const std::vector<std::string>& entries, bool skipBlank);

}  // namespace tov::tovsort
