// The US states map: the 50 state codes over a map of the United States, the
// codes of the states the open log has worked in black, and their total.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

class frmUSAMap : public plat::Form {
 public:
  explicit frmUSAMap(App& a);
  void design() override;
  App& app;

  plat::PictureBox Picture1{this, "Picture1"};
  plat::Label StatesWorked{this, "StatesWorked"};
  plat::Label Label1{this, "Label1"};
  plat::CommandButton Command1{this, "Command1"};
  plat::Label Label2{this, "Label2"};
  // What `Picture1` shows, in drawing order: filled polygons in picture
  // pixels over the sea colour, read from the outline file.
  struct Polygon {
    std::vector<std::pair<int, int>> points;
    plat::Colour fill = 0;
    plat::Colour border = 0;
  };
  std::vector<Polygon> picture;
  static constexpr plat::Colour kSea = 0xF0D8A8;  // light blue
  // The state labels, in the order of `kStates`.
  std::array<plat::Label*, 50> states{};

  struct State {
    const char* code;
    const char* label;
  };
  static const std::array<State, 50> kStates;
  // The label of a state code, or nullptr.
  plat::Label* stateLabel(std::string_view code) const;
  int workedCount() const;

  void Form_Load();
  void Form_Click();
  void Form_KeyPress(int& KeyAscii);
  void Command1_Click();

 private:
  std::array<std::unique_ptr<plat::Label>, 50> owned_;
  void mark();
  void placeLabels();
  void readPicture();
};

}  // namespace tov
