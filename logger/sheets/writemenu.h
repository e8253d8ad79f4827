// The window of the further writers (" More Write Menus"). Its menu items
// are laid out by the contest set-ups; the writers behind them belong to the
// summary and sheet writers.
#pragma once

#include "platform/control.h"
#include "platform/form.h"

namespace tov {

class App;

class WriteMenu : public plat::Form {
 public:
  explicit WriteMenu(App& a);
  void design() override;

  App& app;

  plat::Label Label1{this, "Label1"};
  plat::Menu mWriteDupes{this, "mWriteDupes"};
  plat::Menu mWriteCab{this, "mWriteCab"};
  plat::Menu mglqp{this, "mglqp"};
  plat::Menu mWriteEDI{this, "mWriteEDI"};
  plat::Menu wSum{this, "wSum"};  // its writer comes with the summary writers

  void Form_Load();
  // Contest 239's score from the log into ClaimedScore and the score and
  // multiplier captions; with an argument other than 1 also its summary file.
  void CN_CQWE(int& arg) { (void)arg; }
};

}  // namespace tov
