// The per-contest steps of the save as ordered rule rows: each row names its
// contests (or every contest, or every contest but some), what it does, and
// a rule that works on the save context and says whether the step goes on.
// A rule reads the boxes as the rows before it left them.
#pragma once

#include <string>
#include <vector>

#include "logger/core/contest_set.h"
#include "logger/save/save.h"

namespace tov {
struct State;
namespace lookup {
class Lookup;
}
}  // namespace tov

namespace tov::save {

// What one run of a step works on.
struct SaveCtx {
  App& app;
  Save& save;
  MainForm& m;
  State& st;
  lookup::Lookup& lk;
  SaveWork& w;
  std::string c;          // ContestNumber
  std::string own;        // the own prefix
  std::string ownState;   // the own state
  std::string callPrefix; // the look-up's call prefix as the step found it
  bool ok = true;             // false: the save is refused
  bool skipExchange = false;  // the DX box sends the save straight on to the count
};

enum class Step { GoOn, Stop };

struct SaveRule {
  ContestSet contests;  // empty: every contest
  bool except = false;  // the row is for every contest but `contests`
  const char* name;     // what the row does
  Step (*run)(SaveCtx&);
};

const std::vector<SaveRule>& prepareRules();
const std::vector<SaveRule>& lastCheckRules();
const std::vector<SaveRule>& exchangeRules();
const std::vector<SaveRule>& countRules();

// Every row of the save's step tables with its table's name, in order.
std::vector<NamedRow> saveRuleRows();

}  // namespace tov::save
