// TOVSORT: the logging folder is the working folder.
#include "platform/qt/qt_program.h"
#include "tovsort/tovsort.h"

int main(int argc, char** argv) {
  using tov::plat::qt::ProgramFolders;
  using tov::plat::qt::QtPlatform;
  return tov::plat::qt::runProgram(argc, argv, "TOVSORT", [](QtPlatform& qt, const ProgramFolders& folders) {
    // Both windows are members of `program`, so it has to live in this lambda until the event loop
    // in exec returns.
    tov::tovsort::TovSort program(qt.platform(), folders.working);
    program.start();
    return qt.exec();
  });
}
