// The ways out of the main window: the "Exit" menu item runs the exit steps
// at once; the close box and the exit picture store the window position,
// ask, and on OK run the same steps.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tov {
class App;
}

namespace tov::shell {

// The text a contest-230 number box is written with: its placeholder when
// it is blank, ends in "00000" or holds the placeholder in any case.
std::string number230(std::string_view text, std::string_view placeholder);

inline constexpr const char* kEmptyLogTitle = " Log has no QSOs...";
std::string emptyLogText(std::string_view logFileName);
inline constexpr const char* kQuitTitle = " Quit software...";
std::string quitText();

class Exit {
 public:
  explicit Exit(App& a) : app(a) {}

  // The exit steps, each guarded on its own: a step that fails is skipped
  // and the others still run, so the options are saved whatever became of
  // the keying port. Ends the program.
  void run();
  // The close request (close box or exit picture): stores the window
  // position, asks; `cancel` is set unless the operator chose OK.
  void closeRequest(int& cancel);
  // Stores the main window's top and left in the settings store.
  void storePosition();

  // True once a close request was confirmed, until the exit has run.
  bool quitConfirmed = false;
  // Set by the exit picture for the unload it asks for.
  bool pictureClose = false;
  // The steps that failed on the last run, by name (for the record).
  std::vector<std::string> failedSteps;
  App& app;

 private:
  void step(const char* name, const std::function<void()>& f);
};

}  // namespace tov::shell
