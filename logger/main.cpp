// The logger program: the logging folder is the working folder; the shipped
// data files come from the installed share folder or the source tree.
#include "logger/core/app.h"
#include "logger/shell/startup.h"
#include "platform/qt/qt_program.h"

int main(int argc, char** argv) {
  using tov::plat::qt::ProgramFolders;
  using tov::plat::qt::QtPlatform;
  return tov::plat::qt::runProgram(argc, argv, tov::App::kTitle, [](QtPlatform& qt, const ProgramFolders& folders) {
    tov::App app(qt.platform(), folders.working, folders.shippedData);
    tov::shell::startLogger(app);  // the set-up screen; a second copy ends here
    // The shipped data files reach the logging folder before the main window
    // loads (it opens on "Continue"), and never for a refused second copy.
    if (!qt.ended()) app.installShippedData();
    return qt.exec();
  });
}
