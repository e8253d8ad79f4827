// The grid map window: a text map of the Maidenhead squares of one of eight
// regions, the worked squares in white, drawn anew at every activation from
// the open log or from the lifetime grid totals file.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/surface.h"

namespace tov {

class App;

// The drawing's items: moves to print columns, texts, number items and line
// ends, each with the size and colour in force (platform/surface.h).
using MapItem = plat::DrawItem;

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

  plat::Surface& surface;  // the window's own drawing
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
