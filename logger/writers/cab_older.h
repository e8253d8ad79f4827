// The QSO lines of the older Cabrillo writer: what every layout shares (the
// values of the current QSO, the common columns, the mode rules) and the
// item tables the layouts are made of.
//
// A layout is a list of items, each at its column: a field of the working
// line (trimmed or as it stands), a working value of the layout, a box of the
// entry line, a station-data slot, a constant, or a small computed text;
// optionally rewritten by a number pattern.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "logger/core/contest_set.h"
#include "logger/writers/columns.h"
#include "logger/writers/writers.h"

namespace tov::writers::cab {

// Working values a layout works out before its line is written.
enum class Val { Sent, Own, Received, SentExch, RecExch, RecName, RecLoc, kCount };

// The entry-line boxes and station data of one run.
struct RunBoxes {
  std::string txExch, nameBox, cn62, report;
  std::string ownPrefix, slot7, slot10, dateOrder;
};

// One QSO as the layouts see it.
struct Qso {
  Writers& writers;
  Out& out;
  const RunBoxes& run;
  std::string ownCall;   // the "/" form
  std::string century;
  std::string freq;      // frequency text
  std::string w;         // working line
  std::array<std::string, static_cast<std::size_t>(Val::kCount)> v{};
  // The log line as saved, the "!" of an entity prefix kept: a place item
  // read from it tells a DX prefix ("PA!") from the state it spells.
  std::string saved{};
  std::string& operator[](Val x) { return v[static_cast<std::size_t>(x)]; }
  const std::string& operator[](Val x) const { return v[static_cast<std::size_t>(x)]; }
  // Columns a-b of the working line, trimmed or as they stand.
  std::string cols(int a, int b) const;
  std::string trimmed(int a, int b) const;
  // The date text: century, year, "-", month, "-", day.
  std::string date() const;
};

enum class Kind { Cols, Trimmed, Value, TXExch, TXExchCaps, NameBox, NameBoxTrimmed, CN62, Report, Slot7, Slot10, Text, Fn };
using TextFn = std::string (*)(Qso&);

struct Src {
  Kind kind = Kind::Text;
  int a = 0, b = 0;
  Val value = Val::Sent;
  const char* text = "";
  TextFn fn = nullptr;
};
constexpr Src C(int a, int b) { return {Kind::Cols, a, b}; }
constexpr Src T(int a, int b) { return {Kind::Trimmed, a, b}; }
constexpr Src V(Val x) { return {Kind::Value, 0, 0, x}; }
constexpr Src K(Kind k) { return {k}; }
constexpr Src L(const char* s) { return {Kind::Text, 0, 0, Val::Sent, s}; }
constexpr Src F(TextFn f) { return {Kind::Fn, 0, 0, Val::Sent, "", f}; }
inline constexpr Src kCall = {Kind::Trimmed, 27, 38};

// Column 0: directly at the end of the line (kept apart by the Cabrillo rule).
struct Item {
  int col;
  Src src;
  const char* pattern = nullptr;
};
using Items = std::vector<Item>;

using When = bool (*)(const Qso&);

// A row of a layout table: the contests it is for, an optional further test,
// its items, and whether it ends the line.
struct Row {
  const char* name;
  ContestSet contests;
  When when;
  Items items;
  bool endsLine = false;
};
// The first row for the contest whose test holds; nullptr when none.
const Row* pick(const std::vector<Row>& rows, const std::string& cn, const Qso& q);

std::string text(Qso& q, const Src& s);
void writeItems(Qso& q, const Items& items);

// "QSO: ", frequency, mode, date, time and own call at 1, 6, 12, 15, 26, 31.
void writeCommon(Qso& q, const std::string& mode);

// The frequency text of a log line: the band of columns 1-5, trimmed, by
// the band rows; a band without a row keeps its text.
std::string frequencyText(const std::string& line);

// The mode rules: "PSK" and "DIG" to "DG", "RTY" to "RY", "SSB" to "PH"
// (standard); "SSB" to "PH" (phone only).
std::string standardMode(std::string m);
std::string phoneOnlyMode(std::string m);

}  // namespace tov::writers::cab
