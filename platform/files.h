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

// Reads the file's lines (CR LF, LF or CR ends; a last line without an end
// counts). Returns false when the file cannot be read.
bool readLines(const fs::path& file, std::vector<std::string>& lines);
std::vector<std::string> readLines(const fs::path& file);  // empty when missing
bool readText(const fs::path& file, std::string& out);

// Appends each line followed by CR LF, flushes and syncs before returning.
bool appendLines(const fs::path& file, const std::vector<std::string>& lines);
bool appendLine(const fs::path& file, std::string_view line);
// Creates the file empty when it is missing (as opening for append does).
bool touch(const fs::path& file);
// Writes the whole file beside itself and renames it over the old one; each
// line followed by CR LF. Synced before the rename.
bool writeLinesAtomic(const fs::path& file, const std::vector<std::string>& lines);
bool writeTextAtomic(const fs::path& file, std::string_view text);
std::uintmax_t size(const fs::path& file);  // 0 when missing
bool copyFile(const fs::path& from, const fs::path& to);  // atomic replace of `to`

// Splits one line of a comma-separated item file as the logger reads it:
// items separated by commas, a quoted item up to its closing quote (commas
// inside belong to it), unquoted items with their surrounding blanks dropped.
std::vector<std::string> splitItems(std::string_view line);
// Reads all items of a file in order across its lines.
std::vector<std::string> readItems(const fs::path& file);

}  // namespace tov::files
