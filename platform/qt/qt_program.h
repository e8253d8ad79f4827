// The start of every program on the Qt desktop: the application object, the
// platform, the working and shipped-data folders, and a clear message for an
// error that ends the start.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/qt/qt_platform.h"

namespace tov::plat::qt {

struct ProgramFolders {
  std::filesystem::path working;  // the folder the program was started in
  // The installed share folder's data ("../share/tovrik326/data" next to the
  // program), or empty when the program runs from the build tree.
  std::filesystem::path shippedData;
};

// Runs a program titled `title`: `body` builds the program on the platform
// and returns the exit code, normally that of `qt.exec()`. An exception out
// of `body` is shown in a message box and ends the program with 1.
int runProgram(int argc, char** argv, const std::string& title,
               const std::function<int(QtPlatform& qt, const ProgramFolders& folders)>& body);

}  // namespace tov::plat::qt
