// The main window's start-up: its load sequence and `Initialize`, which
// creates the missing shipped files, takes the own continent, reads the
// options again and applies them to the menus and switches.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tov {
class App;
}

namespace tov::shell {

// The window's place from the stored texts (each read leniently and
// rounded; an empty text gives the centred place); a negative top becomes
// 300 and a negative left 1200.
struct WindowPlace {
  int top = 0, left = 0;
};
WindowPlace mainWindowPlace(const std::string& storedTop, const std::string& storedLeft, int screenHeight,
                            int screenWidth, int height, int width);

// The syllable list of the voice keyer: at most 101 items, upper-cased.
std::vector<std::string> syllables(const std::vector<std::string>& items);

// The status line and contest prompt the idle window shows.
inline constexpr const char* kStartPrompt =
    "To Start:  Click a Log File  or  Select a contest, then enter a new filename.";
inline constexpr const char* kSelectContest = "<<<---- Select a Contest or a Log File";

class MainStart {
 public:
  explicit MainStart(App& a) : app(a) {}

  void FormLoad();
  void Initialize();
  // The options of the options file applied to the menus and switches.
  void applyOptions();
  // The first three partial-search files in the "Search File" menu.
  void fillSearchMenu();
  void placeWindow();

  int GridMapRegion = 0;
  int SyllableCount = 0;
  std::array<std::string, 201> Syllables{};
  App& app;
};

}  // namespace tov::shell
