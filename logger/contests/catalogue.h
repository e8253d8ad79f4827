// The contest catalogue: the 390 list entries in their fixed order (nine
// groups separated by one-blank entries), the group buttons, the look-ups
// the catalogue window makes, and the contest key an entry turns into.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tov::contests::catalogue {

inline constexpr int kEntryCount = 390;

// The entries, index 0 to 389, in list order.
const std::vector<std::string>& entries();

// The first entry of each group, in button order (Command1 .. Command9).
inline constexpr std::array<int, 9> kGroupFirst = {0, 6, 18, 25, 197, 231, 291, 328, 369};

// A separator entry: one blank (or only blanks).
bool isSeparator(std::string_view entry);

// The first entry (from index 0) whose text contains `typed` (blanks kept),
// both compared in lower case; -1 without a hit or for a blank-only text.
int search(std::string_view typed);

// The entries from index 1 on whose first character is exactly `keyAscii`
// (case-sensitive), in list order; selecting each in turn is the first-letter jump.
std::vector<int> firstLetterMatches(int keyAscii);

// The index of an entry text (first occurrence), -1 when absent.
int indexOf(std::string_view entry);

// The entries whose key is used without a year.
bool isBareKey(std::string_view entry);

// The contest key of an entry: the year, a blank and the text; the bare text
// for "County Hunting" and "Tovrik Logging".
std::string contestKey(std::string_view entry, int year);

// The rewrites "Continue" applies to a key (the year form only). The name
// part is the key less its first five characters. Returns true and the new
// key when a row matches; `showInTitle` tells whether the title box shows
// the rewritten key (only the ARAM row does).
bool applyAlias(std::string_view key, int year, std::string& newKey, bool& showInTitle);

std::string yearText(int year);  // four digits

}  // namespace tov::contests::catalogue
