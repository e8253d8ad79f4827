// Readers of the prefix table "dxcc_pre.dat", the exception list
// "DXCC_Exceptions.dat" and the CQ-zone list "cq_zones.dat", as the logger and the prefixes
// program read them: one line at a time into its fields, and the key match of
// the prefix search. Pure functions on text; no files, no global state.
// Needs only the C++ standard library.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::lookup {

// The line without a trailing CR (and LF) left by a CR LF file.
std::string_view stripLineEnd(std::string_view line);

// One line of the prefix table (or the table line inside an exception line).
struct PrefixLine {
  std::string prefixList;    // column 1 up to the first "[" from column 2 on
  std::string name;          // after the first "[" from column 2 on, up to the next "]"
  std::string continent;     // the two characters after the first "<" from column 3 on
  std::string zone;          // the two characters after the first ">" from column 3 on (ITU)
  std::string entityPrefix;  // the last four characters, blanks removed ("!" kept)
};

// The last four characters of the line with the blanks removed; a trailing
// "!" stays part of it. A line shorter than four characters gives all of it.
std::string entityPrefixOf(std::string_view line);
// The entity prefix without one trailing "!" (as the views show it).
std::string shownPrefix(std::string_view entityPrefix);

// Reads a line by the prefix table's reading rules. Empty when the line has no
// "[" from column 2 on, or lacks the "]", "<" or ">" parts. The country name is
// taken after the first "[" from column 2 on (the same "[" the search stops
// at), so "W[USA]<NA>08   W" gives "USA" (not from column 3,
// which loses that name; mended).
std::optional<PrefixLine> parsePrefixLine(std::string_view line);
// The entries of the prefix list ("K.W" gives "K" and "W").
std::vector<std::string> splitPrefixList(std::string_view prefixList);

// One pass of the table search with a key of n = key.size() characters:
// n = 4 matches any four characters of the prefix list; n = 1 to 3 only a
// whole entry (at column 1 followed by "." or "[", or after a "." and followed
// by "." or "["). Exact comparison. A line without "[" from column 2 never
// matches.
bool keyMatchesLine(std::string_view line, std::string_view key);
// The passes of the prefix search over table lines: keys of startLength, then one
// character fewer each pass down to one, the first line of a pass wins.
// Returns the index of the matched line, or -1. A call shorter than the key
// length gives no match in that pass.
int searchPrefixTable(const std::vector<std::string>& lines, std::string_view workingCall,
                      int startLength = 4);

// One line of the exception list: a call, one blank, a prefix-table line.
struct ExceptionLine {
  std::string call;
  std::string tableLine;  // everything after the blank
  PrefixLine fields;      // read from the whole line (same result as from tableLine)
};
std::optional<ExceptionLine> parseExceptionLine(std::string_view line);
// True when the first (call length + 1) characters of the line equal the call
// followed by one blank, compared without regard to case.
bool exceptionMatches(std::string_view line, std::string_view call);

// One line of the CQ-zone list: stripped of blanks at both ends, the first
// three characters (blanks stripped) are the prefix, the last two the zone.
struct CqZoneLine {
  std::string prefix;
  std::string zone;
};
std::optional<CqZoneLine> parseCqZoneLine(std::string_view line);
// The first line whose prefix begins `text` (the logger's zone look-up matches the call;
// the prefixes program the shown entity prefix); -1 when none does.
int findCqZone(const std::vector<std::string>& lines, std::string_view text);

// The per-contest calls of the logger ("lookup_settings.dat"): lines
// "KEY=VALUE", list values separated by commas; "#" lines, empty lines and
// unknown keys ignored. A single station is kept trimmed and in capitals; an
// empty (or missing) one matches no call.
struct LookupSettings {
  std::vector<std::string> hqStations112;  // HQ112: contest 112 headquarters calls
  std::vector<std::string> marianaCalls;   // MARIANA: calls given the KH0 line
  std::vector<std::string> guamCalls;      // GUAM: calls given the KH2 line
  std::vector<std::string> bonusStations68;  // BONUS68: worth 10 points each in contest 68
  std::string bonusStation36;     // BONUS36: worth 100 points in contest 36
  std::string bonusStation60;     // BONUS60: worth 100 points in contest 60
  std::string bonusStation179;    // BONUS179: worth 10 points in contest 179
  std::string bonusStation181;    // BONUS181: worth 25 points in contest 181
  std::string clubStation222;     // CLUB222: worth 25 points in contest 222
  std::string specialStation236;  // SPECIAL236: worth 5 points, exchange "-", in contest 236
  std::string hqStation164;       // HQ164: the headquarters station of contest 164 (exchange "00")
};
LookupSettings parseLookupSettings(const std::vector<std::string>& lines);

}  // namespace tov::lookup
