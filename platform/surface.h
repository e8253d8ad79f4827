// What code draws on a window or a picture box, kept as a list of items so
// that the window system can paint it again whenever the window is uncovered
// and tests can read it back. Text items stand at print columns of the
// control's fixed-pitch font: column p is p - 1 character widths from the
// left edge, and a move to a column the line has already passed starts a new
// line there. Every item carries the font size and colour in force when it
// was drawn; the background is the control's back colour.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"

namespace tov::plat {

struct DrawItem {
  enum class Kind { Column, Text, Number, LineEnd, Polygon };
  Kind kind = Kind::Text;
  int column = 0;
  std::string text;
  double size = 10;
  Colour colour = colour::black;  // text colour, or a polygon's border
  Colour fill = colour::black;    // a polygon's inside
  std::vector<std::pair<int, int>> points;  // a polygon's corners in pixels of the control
  bool operator==(const DrawItem&) const = default;
};

class Surface {
 public:
  explicit Surface(Control* owner = nullptr) : owner_(owner) {}
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Clears the drawing; the print position goes back to the top left.
  void clear();
  void setSize(double s) { size_ = s; }
  void setColour(Colour c) { colour_ = c; }
  double size() const { return size_; }
  Colour colour() const { return colour_; }

  void tab(int column) { add({DrawItem::Kind::Column, column, {}, size_, colour_, colour_, {}}); }
  void text(std::string t) { add({DrawItem::Kind::Text, 0, std::move(t), size_, colour_, colour_, {}}); }
  // A number item: one blank before the digits and one after them.
  void number(long n) { add({DrawItem::Kind::Number, 0, std::to_string(n), size_, colour_, colour_, {}}); }
  void lineEnd() { add({DrawItem::Kind::LineEnd, 0, {}, size_, colour_, colour_, {}}); }
  void polygon(std::vector<std::pair<int, int>> points, Colour fill, Colour border) {
    add({DrawItem::Kind::Polygon, 0, {}, size_, border, fill, std::move(points)});
  }

  const std::vector<DrawItem>& items() const { return items_; }
  // The text items as lines of characters (polygons left out).
  std::vector<std::string> lines() const;

 private:
  void add(DrawItem i);
  Control* owner_;
  std::vector<DrawItem> items_;
  double size_ = 10;
  Colour colour_ = colour::black;
};

}  // namespace tov::plat
