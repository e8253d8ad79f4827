// The layer every printout prints through: the printer font, the print
// position (line and column, from 1) and the pages of the open document as
// lines of characters. A line is a list of items: texts, numbers and column
// stops. Finished documents go to the printer service at the end of the
// document.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace tov::plat {
class Printer;
}

namespace tov::printing {

// One item of a printed line.
struct Item {
  enum class Kind { Text, Number, Tab };
  Kind kind = Kind::Text;
  std::string text;  // a text, or a number already written out
  int column = 1;    // Tab(n)

  Item(const char* s) : text(s) {}
  Item(std::string s) : text(std::move(s)) {}
  Item(int v) : kind(Kind::Number), text(number(static_cast<double>(v))) {}
  Item(long v) : kind(Kind::Number), text(number(static_cast<double>(v))) {}
  Item(double v) : kind(Kind::Number), text(number(v)) {}
  Item(float v) : kind(Kind::Number), text(number(v)) {}

  // A number in its shortest decimal form: whole numbers without a point, a
  // fraction below 1 without the zero in front of the point (".85"); single
  // precision with at most 7 significant digits.
  static std::string number(double v);
  static std::string number(float v);

 private:
  friend Item Tab(int n);
  Item() = default;
};

// To column n of the current line; when the position is already past column
// n, to column n of the next line.
Item Tab(int n);

class PrintModel {
 public:
  explicit PrintModel(plat::Printer& printer) : printer_(printer) {}

  // Whether the list ends with a semicolon: the line stays open and the next
  // print continues it.
  enum End { Close, Open };

  // Prints the items; an empty list prints an empty line (or ends an open one).
  void print(std::initializer_list<Item> items, End end = Close);
  void print(const std::vector<Item>& items, End end = Close);
  void newPage();
  // Hands the document to the printer and starts a new one; nothing printed
  // since the last end of document gives no sheet.
  void endDoc();
  void killDoc();

  void setFontName(const std::string& name);
  void setFontSize(double size);
  std::string fontName() const { return font_; }
  double fontSize() const { return size_; }

  // The print position: line of the current page and column, from 1.
  int line() const { return static_cast<int>(pages_.back().size()) + 1; }
  int column() const { return static_cast<int>(open_.size()) + 1; }
  // Pages of the open document (the open line not yet among them).
  const std::vector<std::vector<std::string>>& pages() const { return pages_; }

 private:
  void add(const Item& it);
  void finishLine();  // the open line goes onto the page (a full page first starts a new one)

  plat::Printer& printer_;
  std::string font_ = "Courier New";
  double size_ = 12;
  std::vector<std::vector<std::string>> pages_{{}};
  std::string open_;
  bool lineOpen_ = false;  // something was printed onto the open line
  bool printed_ = false;   // anything since the last end of document
};

}  // namespace tov::printing
