// The station list "vhf4k.adi" as the logger reads it: an ADIF file read by
// position, not by field name. Lines up to the first "<EOH>" are the header;
// every later line is one record that begins with the call field
// ("<CALL:" with a one-digit length at column 7, the call from column 9),
// and whose locator field is the first field with its colon at column 20 or
// later. Pure functions on the lines; the callers open the file and decide
// what a match fills in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::scoring::vhf4k {

inline constexpr const char* kFileName = "vhf4k.adi";

// What one record says about a call.
enum class Verdict {
  Next,   // not this record: go on with the next one
  Stop,   // the call stands beyond column 15: the search ends here
  Found,  // the record of the call
};
struct RecordResult {
  Verdict verdict = Verdict::Next;
  std::string locator;  // Found: the locator as the record holds it, upper case
};

// The record lines of the file: the lines after the first line that reads
// "<EOH>" (without regard to case, nothing else on the line). A file without
// one has no records.
std::vector<std::string> records(const std::vector<std::string>& lines);

// One record against `call` (the call is searched from column 9 without
// regard to case; its length must equal the length digit of column 7, so a
// call of ten or more characters never matches). A record of the call
// without a locator field is Found with an empty locator.
RecordResult readRecord(std::string_view line, std::string_view call);

// The locator of the first record that decides the search; nullopt when no
// record matches or the search ends at a call beyond column 15.
std::optional<std::string> findLocator(const std::vector<std::string>& lines, std::string_view call);

// A 6-character locator as the entry line shows it: four upper-case
// characters and two lower-case ones ("FN20JK" becomes "FN20jk"); any other
// text unchanged.
std::string shown(std::string locator);

}  // namespace tov::scoring::vhf4k
