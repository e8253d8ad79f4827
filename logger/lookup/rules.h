// The look-up rules that need no table: the WPX prefix
// of a call (GetWPXPrefix and the variant of CkNewPrefix), the Nordic call
// area (CkCallArea), the contest-04 section hint (GetCN4Section) and the
// Commonwealth area over the lines of "comwelth.dat" (GetCommonwealthArea).
// No files, no windows, no global state.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::lookup {

// SearchPrefixFile as the WPX rules call it: the call copy and the country
// text, both by reference.
using SearchPrefixFn = std::function<void(std::string& call, std::string& country)>;

// True for the country names the WPX rules treat as the USA or Canada:
// "united states" and "canada" in lower case, and also
// "united states of america" and "usa", the names the shipped table and the
// fixed lines give the USA.
bool isUsaOrCanada(std::string_view countryName);

// GetWPXPrefix's rule (R1, R2, A1 to A6). `scratchText` is the country text
// SearchPrefixFile reads and writes (ScratchText).
std::string wpxPrefix(std::string_view call, std::string& scratchText, const SearchPrefixFn& search);

// CkNewPrefix's variant (R1, R2, B1 to B5): the prefix and whether it came
// from the suffix rules of B2 (which take the suffix tests).
struct NewPrefix {
  std::string prefix;
  bool fromSuffix = false;
};
NewPrefix newPrefixOf(std::string_view call, std::string& scratchText, const SearchPrefixFn& search);

// The forward (A5) or backward (B3) digit search with the second digit (A6,
// B4); inserts "0" after the first two characters when there is no digit.
std::string digitPrefix(std::string call, bool backward);

// CkCallArea: the Nordic call area ("LB2XYZ" gives "LA2"); "" without a digit.
std::string callArea(std::string_view call);

// GetCN4Section: the hint for contest 04 ("Section is PAC"), "" when none.
std::string cn4Section(std::string_view call);

// GetCommonwealthArea over the lines of "comwelth.dat": the area and the text
// for `Contest`; nullopt when no line fits (the area keeps its value).
struct CommonwealthArea {
  std::string area;
  std::string contestText;
};
std::optional<CommonwealthArea> commonwealthArea(const std::vector<std::string>& lines, std::string_view call);

}  // namespace tov::lookup
