// The QSO lines of the newer Cabrillo writer: the values of one QSO that
// every layout reads, the item tables the layouts are made of, the mode
// conversion tables and the common columns.
//
// A layout is a list of items, each at its column: a field of the working
// line (trimmed or as it stands), a working value the layout worked out, a
// box of the entry line, a station-data slot, a constant or a small computed
// text; optionally rewritten by a number pattern, right-aligned to a width,
// or joined with a second source written right after it.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "logger/core/contest_set.h"
#include "logger/writers/columns.h"
#include "logger/writers/writers.h"

namespace tov {
struct State;
}

namespace tov::writers::cab3 {

// The values of one run of the writer the layouts read.
struct Run {
  std::string contest;  // ContestNumber
  std::string century;  // two characters
  std::string ownCall;  // the "/" form
  std::string dateOrder;  // StationSetup slot 22
  // The entry-line boxes, read once when the QSO lines start.
  std::string txExch, nameBox, cn62, report, lYear, cn112, nextSerial;
  bool txVisible = false, cn62Visible = false;
};

// Working values a layout works out before its line is written.
enum class Val { S1, S2, S3, R1, R2, R3, kCount };

struct Qso {
  Writers& writers;
  Out& out;
  Run& run;
  State& st;
  int index = 3;      // the line's index in LogLines
  std::string band;   // columns 1-5, trimmed
  std::string freq;   // frequency text
  std::string w;      // working line
  std::array<std::string, static_cast<std::size_t>(Val::kCount)> v{};
  std::string& operator[](Val x) { return v[static_cast<std::size_t>(x)]; }
  const std::string& operator[](Val x) const { return v[static_cast<std::size_t>(x)]; }
  std::string cols(int a, int b) const;
  std::string trimmed(int a, int b) const;
  std::string slot(int n) const;
  // Columns 7-9 as they stand, and trimmed.
  std::string mode3() const { return cols(7, 9); }
  std::string mode() const { return trimmed(7, 9); }
  // The date text: century, year, "-", month, "-", day.
  std::string date() const;
};

enum class Kind { None, Cols, Trimmed, Value, TXExch, NameBox, CN62, Report, LYear, Slot, Text, Fn };
using TextFn = std::string (*)(Qso&);

struct Src {
  Kind kind = Kind::None;
  int a = 0, b = 0;
  Val value = Val::S1;
  const char* text = "";
  TextFn fn = nullptr;
};
constexpr Src C(int a, int b) { return {Kind::Cols, a, b}; }
constexpr Src T(int a, int b) { return {Kind::Trimmed, a, b}; }
constexpr Src V(Val x) { return {Kind::Value, 0, 0, x}; }
constexpr Src K(Kind k) { return {k}; }
constexpr Src Slot(int n) { return {Kind::Slot, n}; }
constexpr Src L(const char* s) { return {Kind::Text, 0, 0, Val::S1, s}; }
constexpr Src F(TextFn f) { return {Kind::Fn, 0, 0, Val::S1, "", f}; }
inline constexpr Src kCall = T(27, 38);
// The received call with its trailing blanks, for layouts that write the
// call column at its full width.
inline constexpr Src kCallAsItStands = C(27, 38);

struct Item {
  int col;
  Src src;
  const char* pattern = nullptr;  // number pattern of formatPattern
  int width = 0;                  // right-aligned to this width
  Src plus = {};                  // written right after, as one item
};
using Items = std::vector<Item>;

using When = bool (*)(const Qso&);

// A row of a layout table: the contests it is for, an optional further
// test, and its items.
struct Row {
  const char* name;
  ContestSet contests;
  When when;
  Items items;
};
// The first row for the contest whose test holds; nullptr when none.
const Row* pick(const std::vector<Row>& rows, const Qso& q);

// A mode conversion: every mode of the blank-separated `from` becomes `to`.
// The rows of a table apply in order, each to what the rows before left.
struct ModeRow {
  const char* from;
  const char* to;
};
std::string convertMode(std::string m, std::initializer_list<ModeRow> rows);

std::string text(Qso& q, const Src& s);
std::string itemText(Qso& q, const Item& it);
// "QSO: ", frequency, mode, date, time and own call at 1, 6, 12, 15, 26, 31.
void writeCommon(Qso& q, const std::string& mode);
// The common columns, the items and the line end.
void writeLine(Qso& q, const std::string& mode, const Items& items);

// The frequency texts of the newer writer: the band text, the HF table in
// kHz, the band tokens from 50 MHz up (right-aligned in five where the
// contest's own table aligns its texts).
std::string frequencyText(const std::string& band, const std::string& contest);
// The frequency text of contest 209's VHF table for a band; the text as it
// was for a band the table does not list.
std::string vhfTableText(const std::string& band, const std::string& freq);

// The serial and precedence of a field: "123A" -> "123", "A"; an empty field
// gives an empty precedence and the serial "0".
void splitSerialPrecedence(const std::string& field, std::string& serial, std::string& precedence);

}  // namespace tov::writers::cab3
