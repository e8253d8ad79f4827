// The new-contest lists and keys of the contests 154-271, in two halves.
#pragma once

#include <initializer_list>
#include <string>

#include "logger/contests/setup_engine.h"

namespace tov::contests {

void addNew154to214(Registry& r);  // ContNum5, ContNum6, contNum7
void addNew215to271(Registry& r);  // contNum8, contNum9, contNum10

// The variable `name` of the run, or `fallback` when it is empty (an own
// number a club look-up did not find).
ValueFn varOr(std::string name, Value fallback);

// The own 10-10, 070 and EPC numbers of 230 from their file into the sent boxes.
Step numbers230();

// The own station's continent (from its own look-up) is one of `any`.
Cond ownContinentIs(std::initializer_list<const char*> any);

// The prefix of a call: up to and including its first digit found from the
// second character on; its first three characters when it has no such digit
// or is shorter than three characters.
std::string callPrefix(const std::string& call);

}  // namespace tov::contests
