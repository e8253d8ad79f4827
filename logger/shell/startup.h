// The start of the logger: the set-up screen, whose load refuses a second
// copy, reads the options and the station data and fills its boxes.
#pragma once

namespace tov {
class App;
}

namespace tov::shell {

// Loads and shows the set-up screen; nothing is shown when its load ended the
// program (a second copy running, or a stored UTC offset the clock cannot use).
void startLogger(App& app);

}  // namespace tov::shell
