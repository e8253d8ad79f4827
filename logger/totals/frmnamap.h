// The grid map window: a text map of the Maidenhead squares of one of eight
// regions, the worked squares in white, drawn anew at every activation from
// the open log or from the lifetime grid totals file.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

// What a drawing writes on the window, item by item, in the fixed-pitch
// font: a move to a print column, a text, a number item (a blank before and
// after its digits) or a line end, each with the size and colour in force.
struct MapItem {
  enum class Kind { Column, Text, Number, LineEnd };
  Kind kind = Kind::Text;
  int column = 0;
  std::string text;
  double size = 10;
  plat::Colour colour = plat::colour::black;
  bool operator==(const MapItem&) const = default;
};

// The window's text surface: keeps the items of the last drawing and renders
// them into lines of characters (column p is p - 1 characters from the left;
// a move to a column the line has passed starts a new line there).
class MapSurface {
 public:
  void clear() { items_.clear(); }
  void setSize(double s) { size_ = s; }
  void setColour(plat::Colour c) { colour_ = c; }
  void tab(int column) { items_.push_back({MapItem::Kind::Column, column, {}, size_, colour_}); }
  void text(std::string t) { items_.push_back({MapItem::Kind::Text, 0, std::move(t), size_, colour_}); }
  void number(long n) { items_.push_back({MapItem::Kind::Number, 0, std::to_string(n), size_, colour_}); }
  void lineEnd() { items_.push_back({MapItem::Kind::LineEnd, 0, {}, size_, colour_}); }
  const std::vector<MapItem>& items() const { return items_; }
  std::vector<std::string> lines() const;

 private:
  std::vector<MapItem> items_;
  double size_ = 10;
  plat::Colour colour_ = plat::colour::black;
};

class frmNaMap : public plat::Form {
 public:
  explicit frmNaMap(App& a);
  void design() override;
  App& app;

  void Form_Load();
  void Form_Activate();
  void Form_Click();
  void Form_KeyPress(int& KeyAscii);
  void Form_MouseDown(int Button, int Shift, float X, float Y);

  MapSurface surface;
  std::vector<std::string> MapCells;     // index 0 unused
  std::vector<std::string> WorkedGrids;  // entry 0 the empty text
  std::vector<std::string> TotalsLines;
  int ShownCount = 0;
  int ContestGridCount = 0;

  static constexpr const char* kCaptionTail = "          right-mouse to print map";

 private:
  void draw();
  void recount();
};

}  // namespace tov
