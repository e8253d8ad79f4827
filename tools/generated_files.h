// Writing a set of generated data files into a folder, or, with `check`,
// comparing them with the files already there.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tov::tools {

// Reads a whole file as bytes; false when it cannot be read.
bool readFile(const std::filesystem::path& p, std::string& out);

// Reads the arguments "[--out DIR] [--check]" of a generator into `out` and
// `check`; false, after the usage line on standard error, for any other.
bool readOutAndCheck(int argc, char** argv, const char* program, std::string& out, bool& check);

// Returns 0 when every file was written (or is unchanged), 1 when a checked
// file differs, 2 when a file cannot be written; `program` names the messages.
int writeOrCheck(const std::filesystem::path& folder, const std::map<std::string, std::string>& files, bool check,
                 const char* program);

}  // namespace tov::tools
