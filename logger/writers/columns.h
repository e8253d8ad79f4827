// The column engine of the log writers and the text rules every writer
// shares: number patterns, the Cabrillo band tokens and the Cabrillo
// category values.
//
// A line is built item by item, each item at a column counted from 1; a line
// stays open across writes and ends with CR LF. Text items are written as they
// are; a number item gets a blank before it (where a minus sign would stand)
// and one after it. Moving to column n pads with blanks. Two rules decide
// what happens when the line already reaches column n:
//  - Plain: the line is ended and the item starts at column n of a new line
//    (the plain ASCII log, whose rulers rely on it);
//  - Cabrillo: the line is never ended (a "QSO: " line must stay one line),
//    and an item that would touch the text before it is kept apart by one
//    blank, since Cabrillo readers split fields at blanks.
// The files for the sponsors' robots hold no control character: their text
// items lose them (Controls::Dropped), and what follows keeps its column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tov::writers {

// Where a writer's bytes go. A sink throws std::runtime_error when a write
// fails, so the writer's failure rule takes over.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(std::string_view bytes) = 0;
};

// A sink that keeps everything in memory (tests, and writers that build a
// file before it is written).
class StringSink : public Sink {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

enum class ColumnRule { Plain, Cabrillo };

// What text items keep of control characters (below the blank, and DEL).
enum class Controls { Kept, Dropped };

class Out {
 public:
  Out(Sink& sink, ColumnRule rule, Controls controls = Controls::Kept)
      : sink_(sink), rule_(rule), controls_(controls) {}
  ~Out() = default;
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;

  // The text item at column `col`.
  Out& at(int col, std::string_view text);
  // The number item at column `col`.
  Out& at(int col, long number);
  // Items at the current end of the line.
  Out& put(std::string_view text);
  Out& num(long number);
  // Ends the line with CR LF.
  void end();
  // A whole line: `text` and the line end.
  void line(std::string_view text) {
    put(text);
    end();
  }
  const std::string& current() const { return cur_; }
  ColumnRule rule() const { return rule_; }

  // The text of a number item: " 5 ", "-5 ".
  static std::string numberItem(long number);

 private:
  void moveTo(int col, std::string_view item);
  // A text item as this file takes it.
  std::string textItem(std::string_view text) const;
  Sink& sink_;
  ColumnRule rule_;
  Controls controls_;
  std::string cur_;
};

// `text` without its control characters (below the blank, and DEL), its
// columns kept: a word (a run of characters between blanks) that loses some
// is shortened, and the blanks after it grow by as many, so every later word
// of the text stays at its column; the end of the text just moves in. "V\tT"
// gives "VT", "V\tT 599" gives "VT  599".
std::string withoutControlsInColumns(std::string_view text);

// Rewrites a number by a pattern such as "00#", "0###", " 00#" or "########":
// digits aligned to the pattern's places from the right, every place from the
// leftmost "0" on always a digit, a "#" left of it only a digit the number has,
// extra digits written too, other pattern characters as they stand. A text
// that is not one or more digits (blanks around allowed) comes back
// unchanged, the empty text included. "########" gives nothing for zero.
std::string formatPattern(std::string_view text, std::string_view pattern);

// Contest numbers as text: `cn` is one of the blank-separated `list`, exactly.
bool contestIs(std::string_view cn, std::string_view list);

// The "/" form of a stored own call: its first "-" and then its first "_"
// turned into "/".
std::string slashCall(std::string_view stored);

// `word` is one of the blank-separated words of `list`, exactly.
bool isWordOfList(std::string_view word, std::string_view list);

// `s` without a final `word`, trimmed; `s` as it stands when it does not end
// with it.
std::string dropFinal(std::string s, std::string_view word);

// The Cabrillo frequency token of a band from 50 MHz up ("50", "144",
// "1.2G", "LIGHT"); empty for an HF band, which the layouts write in kHz.
std::string cabrilloBandToken(std::string_view band);

// The kHz text of an HF band in a Cabrillo "QSO: " line, the band's lower
// edge right-aligned in five ("160m" -> " 1800", "30m" -> "10100"); empty
// for any other band.
std::string cabrilloHfKhz(std::string_view band);

// The date of a log line as a Cabrillo "QSO: " line writes it: century,
// year, "-", month, "-", day. The line holds month and day at columns 11 and
// 14, or day and month where the date order is "DDMMYY".
std::string cabrilloDate(std::string_view line, std::string_view century, std::string_view dateOrder);

// The mode code of a Cabrillo "QSO: " line for a QSO logged with `logged`
// (the log line's mode field) whose layout gives `code`. A phone QSO ("PH",
// "SSB", "AM", "FM"; contest 228 logs AMTOR as "AM") is "PH", or "FM" where
// the layout keeps a logged FM as FM: the format's phone codes are PH and
// FM, so a layout's "SSB", "SB" or constant code never stands on a phone QSO.
// The logger's own codes that the format lacks become its codes: "RTY" RY,
// every other digital code of the logger ("PSK", "DIG", "P31", ...) DG. Any
// other code (CW, the format's own codes, a sponsor's code such as PS, PM,
// TV, ST or "31") stays as the layout gives it.
std::string cabrilloQsoMode(std::string_view logged, std::string_view code, std::string_view contest);

// The family of one of the logger's digital sub-modes: "PSK" for the PSK
// codes (P31, P63, B31, Q31, B63, Q63, B12), "DIG" for every other digital
// code but PSK and DIG themselves (HS, OL, MF, ...); empty for any other code.
// A file's mode rows name the families: a sub-mode no row names is written as
// its family is, so a PSK31 QSO stands on the file as a PSK QSO does.
std::string digitalFamily(std::string_view code);

// The start of a Cabrillo "QSO: " line: "QSO: ", frequency, mode, date, time
// (columns 21-24 of the log line) and own call at 1, 6, 12, 15, 26, 31. The
// mode is the layout's code for the QSO of `line`, by cabrilloQsoMode.
void writeQsoStart(Out& out, std::string_view line, std::string_view freq, std::string_view mode,
                   std::string_view date, std::string_view ownCall, std::string_view contest);

// The category lines a header builds ("CATEGORY-OPERATOR: SOQRP",
// "CATEGORY-POWER: LOW", "CATEGORY: SINGLE-OP LOW") as the Cabrillo 3.0
// lists have them: a list value trimmed under its own tag; an operator value
// beginning "SINGLE"/"SO", "MULTI" or "CHECK" as SINGLE-OP, MULTI-OP or
// CHECKLOG with its further words (power, mode, transmitter...) on lines of
// their own unless such a line is already there; any other value on the bare
// "CATEGORY: " line, which stays as built; an empty value gives no line.
//
// In a file headed "START-OF-LOG: 3.0" (`version3`) there is no bare
// "CATEGORY: " line, a tag of the older format: its words are read as the
// operator value and further words are, each on the line of its list, in
// their order, a line the header builds itself taking the place of a word of
// that list; words that no list holds (a sponsor's own category, such as a
// class letter) are kept on one "X-CATEGORY: " line, a tag the format leaves
// to the sponsors.
std::vector<std::string> cabrilloCategoryLines(const std::vector<std::string>& built, bool version3);

// The CATEGORY line of a file headed "START-OF-LOG: 2.0", whose one line
// holds the operator, the band and the power categories in this order
// ("CATEGORY: SINGLE-OP ALL LOW", "CATEGORY: MULTI-ONE 160M HIGH"). The
// station's class text gives the operator words; a power word ending it
// ("SINGLE-OP HIGH") is the power, as a 3.0 file's split of the same text
// takes it, else `power` (the power letter's word, " LOW" or "LP").
std::string version2Category(const std::string& classText, const std::string& band, const std::string& power);

// The station's class text split into its operator words and its power: a
// power word ending the text ("SINGLE-OP HIGH"), else `power` trimmed.
struct ClassAndPower {
  std::string operatorWords, power;
};
ClassAndPower splitClassPower(const std::string& classText, const std::string& power);

// The CATEGORY-OPERATOR value of the station's category words' first:
// SINGLE-OP ("SINGLE-OP-ASSISTED", "MONO-OPERATOR", "SOAB"), MULTI-OP
// ("MULTI-TWO"), CHECKLOG, or empty for a word of none ("SCHOOL-CLUB").
std::string cabrilloOperator(std::string_view category);

// The CATEGORY-ASSISTED value of the station's category words: "ASSISTED"
// when one of them is ASSISTED ("SINGLE-OP-ASSISTED", "MULTI-OP ASSISTED"),
// else "NON-ASSISTED" ("SINGLE-OP", "SINGLE-OP NON-ASSISTED").
std::string cabrilloAssisted(std::string_view category);

}  // namespace tov::writers
