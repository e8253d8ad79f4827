// The options file "Tovrik_Control.Ini": bracketed key lines, each followed
// by one value line, kept in memory in the 51 slots of `ControlOptions`.
// Reading matches each line, in lower case and untrimmed, against the keys;
// writing rewrites the whole file (97 lines, CR LF) from the slots.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tov {
class App;
}

namespace tov::shell {

inline constexpr const char* kControlIniName = "Tovrik_Control.Ini";
inline constexpr const char* kControlIniTitle = "Tovrik Logger Ini file";
// The own 10-10, 070 and EPC numbers of contest 230, one a line: written at
// exit and read back by the contest's set-up.
inline constexpr const char* k1010PSKNumbersFile = "10-10PSK_Numbers.dat";

using OptionSlots = std::array<std::string, 51>;

// One option: its slot and its key as the writer spells it.
struct OptionKey {
  int slot;
  const char* key;
};

// Every key the reader knows, in the order the writer puts them out (slot 1
// first, slot 44 last; the WinKeyer port of slot 43 and the second spelling
// of slot 30's key come at the end).
const std::vector<OptionKey>& optionKeys();

// The defaults of a new options file into `slots` (slot 0, 1 to 22, 26 to 36);
// the other slots keep what they hold.
void applyDefaultOptions(OptionSlots& slots);

// The lines of the file for `slots`, without line ends: 97 lines, or 99 when
// slot 43 (the WinKeyer's COM port) holds a value, which a rewrite keeps.
std::vector<std::string> controlIniLines(const OptionSlots& slots);

// Sets every slot whose key occurs in `lines`; the later of two equal keys
// wins; a key on the last line, with no value line after it, changes nothing.
void readControlIniLines(const std::vector<std::string>& lines, OptionSlots& slots);

// The three operations on the file in the logging folder.
void ReadControlIni(App& app);     // creates a missing or empty file with the defaults first
void WriteControlIni(App& app);    // rewrites the file from the options in memory (a failure is told)
void DefaultControlIni(App& app);  // the defaults into ControlOptions

}  // namespace tov::shell
