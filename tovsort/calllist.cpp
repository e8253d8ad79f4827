/*
 * Builds the list's entries, tells blank ones apart and moves the whole list between memory and
 * disk. The compile makes its locator entries with gridEntry, while the main window loads, filters
 * and rewrites the list through readCalls, blankEntry and writeCalls.
 */
#include "tovsort/calllist.h"

#include "platform/files.h"
#include "platform/text.h"

namespace tov::tovsort {

std::string gridEntry(std::string_view call, std::string_view grid) {
  std::string e(call);
  // "K1ABC" gets 8 blanks; a call of 13 or more characters gets none, and the locator follows it
  // directly.
  if (e.size() < 13) e.append(13 - e.size(), ' ');
  e += grid;
  return e;
}

bool blankEntry(std::string_view e) { return e.find_first_not_of(' ') == std::string_view::npos; }

std::string entryKey(std::string_view e) { return text::trim(e.substr(0, 10)); }

// `out` is replaced after a successful read, so a failure leaves the caller's entries as they
// were.
bool readCalls(const std::filesystem::path& file, std::vector<std::string>& out) {
  std::vector<std::string> lines;
  if (!files::readLines(file, lines)) return false;
  out = std::move(lines);
  return true;
}

bool writeCalls(const std::filesystem::path& file, const std::vector<std::string>& entries, bool skipBlank) {
  if (!skipBlank) return files::writeLinesAtomic(file, entries);
  std::vector<std::string> kept;
  kept.reserve(entries.size());
  for (const auto& e : entries)
    if (!blankEntry(e)) kept.push_back(e);
  return files::writeLinesAtomic(file, kept);
}

}  // namespace tov::tovsort
