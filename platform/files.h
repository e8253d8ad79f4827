// File helpers of the logging folder: names matched without regard to case,
// lines read whatever their line ends, appends that reach the disk before
// they return, and whole-file rewrites made beside the file and renamed over it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tov::files {

namespace fs = std::filesystem;

// The file `name` in `folder`, matched without regard to case: the exact
// name when it exists, else the first entry whose name differs only in case,
// else folder/name as given (for creating it).
fs::path resolve(const fs::path& folder, std::string_view name);
// Same, for a path that may carry its own folder ("sub/x.dat" or absolute).
fs::path resolvePath(const fs::path& folder, std::string_view name);
bool exists(const fs::path& folder, std::string_view name);

// Names of the files in `folder` matching `pattern` (";"-separated wildcards
// "*" and "?", matched without regard to case), sorted without regard to case.
std::vector<std::string> listMatching(const fs::path& folder, std::string_view pattern);
bool wildcardMatch(std::string_view pattern, std::string_view name);

// How a read went: a missing file is told apart from one that exists but
// cannot be read (a folder of that name, no permission, an I/O error), so
// that neither passes for an empty file.
enum class ReadResult { Ok, Missing, Failed };

// Reads the file's lines (CR LF, LF or CR ends; a last line without an end
// counts).
ReadResult tryReadLines(const fs::path& file, std::vector<std::string>& lines);
ReadResult tryReadText(const fs::path& file, std::string& out);
// Same; false when the file is missing or cannot be read.
bool readLines(const fs::path& file, std::vector<std::string>& lines);
// Empty when the file is missing or cannot be read: only for files whose
// absence and failure mean the same to the reader.
std::vector<std::string> readLines(const fs::path& file);
bool readText(const fs::path& file, std::string& out);

// True when `line` holds a character below the blank or DEL: such a line
// would break the line structure or the fixed columns of the file.
bool holdsControlChar(std::string_view line);

// Appends each line followed by CR LF; a file whose last line lacks its end
// gets CR LF first, so that the new lines stay lines of their own. Flushes
// and syncs before returning when `sync` is set (and syncs the folder when
// the append created the file). An append that fails (short write, no
// space, I/O error) cuts the file back to its length before the append. A
// line holding a control character is refused: nothing is written.
bool appendLines(const fs::path& file, const std::vector<std::string>& lines, bool sync = true);
bool appendLine(const fs::path& file, std::string_view line);
// Creates the file empty when it is missing (as opening for append does);
// a file it creates has its folder synced.
bool touch(const fs::path& file);
// Writes the whole file beside itself and renames it over the old one; each
// line followed by CR LF. Synced before the rename. A line holding a
// control character is refused: the file stays as it was.
bool writeLinesAtomic(const fs::path& file, const std::vector<std::string>& lines);
bool writeTextAtomic(const fs::path& file, std::string_view text);
std::uintmax_t size(const fs::path& file);  // 0 when missing
bool copyFile(const fs::path& from, const fs::path& to);  // atomic replace of `to`

// Splits one line of a comma-separated item file as the logger reads it:
// items separated by commas, a quoted item up to its closing quote (commas
// inside belong to it), unquoted items with their surrounding blanks dropped.
std::vector<std::string> splitItems(std::string_view line);
// Reads all items of a file in order across its lines (none when the file
// is missing or cannot be read). An empty line gives one empty item, as a
// blank value is written; a file ending with its last line end has no item
// after it.
std::vector<std::string> readItems(const fs::path& file);
ReadResult tryReadItems(const fs::path& file, std::vector<std::string>& items);

// The C library's English text of an error number ("No space left on
// device"), the same in every desktop language.
std::string errorText(int err);

}  // namespace tov::files
