// The main window's log list and last-QSO line, the whole-log rewrites of
// the main window (date sort, county import) and the contest-185 text line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov {
class App;
}

namespace tov::logedit {

// The numbered row form is used while the log font is below 9; a size text
// that is no number counts as 9 (the bare rows).
bool numberedRows(std::string_view fontSize);

// The rows of the log list for LogLines 3 .. last.
std::vector<std::string> logRows(const std::vector<std::string>& logLines, int lastLogLine, bool numbered);

class LogView {
 public:
  explicit LogView(App& a) : app(a) {}
  virtual ~LogView() = default;
  App& app;

  // Rebuilds the log list and the last-QSO line, recomputes the totals and
  // selects the last row when "End" is ticked.
  void redraw();
  // The totals recount after the log changed.
  virtual void totals();

  // Lines 1 .. last of LogLines.
  std::vector<std::string> logLines(int last) const;
  // Rewrites the log file from `lines`, only while the file is still what
  // the program read and wrote of it. A failure warns naming the file and the
  // cause, with `consequence`; a file another program changed meanwhile is
  // left as it is and named, with `changed` (the caller then reopens it
  // with reopenLog, once its own window no longer holds the old lines).
  bool rewriteLog(const std::vector<std::string>& lines, const std::string& consequence, const std::string& changed,
                  bool* wasChanged = nullptr);
  // Reads the log file again into memory, counts and window included.
  void reopenLog();
  // Writes `name` of the logging folder as a whole copy of the log file on
  // disk (the QSOs past the 5000-QSO limit included). Only when the file
  // cannot be read is the copy made from memory, and then not for a log
  // read in part. On failure warns naming the file, with `consequence`.
  bool copyLog(const std::string& name, const std::string& consequence);

  // Sorts the log by date and time, keeps a ".bu2" copy and reopens it.
  void dateSort();
  // Appends the last QSO and its member's line to the log's ".txt" file.
  void writeMemberLine();
};

// The sort key of a QSO line: minutes since 1 Jan 1900, read from the date
// (columns 11-18, day first when `dayFirst`) and the time (21-24). Empty
// optional when the line cannot be read; `blank` is set for a line that
// ends before column 11, which compares equal to every line.
struct SortKey {
  bool blank = false;
  long long minutes = 0;
};
std::optional<SortKey> sortKey(std::string_view line, bool dayFirst);

// The halving-gap insertion sort of `lines` by `keys` (both moved together):
// a line is moved only past one whose key is strictly earlier.
void shellSort(std::vector<std::string>& lines, std::vector<SortKey>& keys);

// The line appended to the ".txt" file for the last QSO and its member line.
std::string memberTextLine(const std::string& lastLine, const std::string& memberLine);

inline constexpr const char* kDiskError = "Disk/Path Error...";
inline constexpr const char* kChangedTitle = " Log file changed on disk...";
inline constexpr const char* kSortTitle = " Date sort and file re-write";

}  // namespace tov::logedit
