// The points box as the operator types into it: it takes what the points
// column of the QSO line keeps.
#pragma once

#include <string>

namespace tov {
class App;
}

namespace tov::entry {

// How many digits the points box takes in contest `cn`: as many as the
// points column of its QSO line holds.
int pointsWidth(const std::string& cn);

// A key typed into the points box: a digit while the column has room, else
// refused with a beep (Backspace, Enter and Esc act as in any box).
void pointsKeyPress(App& app, int& keyAscii);

}  // namespace tov::entry
