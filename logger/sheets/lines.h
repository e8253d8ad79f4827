// The line model of the sheets (summary, dupe and multiplier sheets): items
// placed at a column, at the next print zone or right after the text before
// them, on top of the writers' column engine with its plain rule (a line that
// already reaches the column ends and the item starts at that column of a new
// line). A line stays open until it is ended; a blank line written while a
// line is open only ends that line.
#pragma once

#include <string>
#include <string_view>

#include "logger/writers/columns.h"

namespace tov::sheets {

// The text of a number item: a blank (or the minus sign), the digits and a
// blank. A fraction shows a point and at most seven significant digits,
// without a zero before the point below 1; a whole number shows no point.
std::string numberText(double value);
// A single-precision value (multipliers, QSO points) as its number item.
inline std::string numberText(float value) { return numberText(static_cast<double>(value)); }
inline std::string numberText(long value) { return writers::Out::numberItem(value); }
inline std::string numberText(int value) { return writers::Out::numberItem(value); }

// The column (from 1) of the next print zone after a line of `length`
// characters: 15, 29, 43, 57 and on, every 14 columns.
int nextZone(std::size_t length);

class Lines {
 public:
  explicit Lines(writers::Out& out) : out_(out) {}

  Lines& at(int col, std::string_view text) {
    out_.at(col, text);
    return *this;
  }
  template <class N>
  Lines& atNum(int col, N n) {
    return at(col, numberText(n));
  }
  Lines& zone(std::string_view text) { return at(nextZone(out_.current().size()), text); }
  template <class N>
  Lines& zoneNum(N n) {
    return zone(numberText(n));
  }
  Lines& then(std::string_view text) {
    out_.put(text);
    return *this;
  }
  template <class N>
  Lines& thenNum(N n) {
    return then(numberText(n));
  }
  // Ends the current line (an empty one when nothing is on it).
  void end() { out_.end(); }
  // A blank line: ends an open line, or writes an empty one.
  void blank() { out_.end(); }
  // Ends the line when something is on it.
  void close() {
    if (open()) out_.end();
  }
  bool open() const { return !out_.current().empty(); }
  writers::Out& out() { return out_; }

 private:
  writers::Out& out_;
};

}  // namespace tov::sheets
