// TOV_TIME: the logging folder is the working folder.
#include "platform/qt/qt_program.h"
#include "utilities/tov_time.h"

// Builds the log-shifting program on the working folder, shows its window and keeps the object
// alive until the event loop returns.
int main(int argc, char** argv) {
  using tov::plat::qt::ProgramFolders;
  using tov::plat::qt::QtPlatform;
  return tov::plat::qt::runProgram(argc, argv, "TOV_TIME", [](QtPlatform& qt, const ProgramFolders& folders) {
    tov::tovtime::TovTime program(qt.platform(), folders.working);
    program.start();
    return qt.exec();
  });
}
