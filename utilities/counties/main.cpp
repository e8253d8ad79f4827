// counties: the logging folder is the working folder; the shipped data files it
// lacks are copied into it first.
#include "platform/qt/qt_program.h"
#include "utilities/frame/frame.h"
#include "utilities/counties/counties.h"

int main(int argc, char** argv) {
  using tov::plat::qt::ProgramFolders;
  using tov::plat::qt::QtPlatform;
  return tov::plat::qt::runProgram(argc, argv, "counties", [](QtPlatform& qt, const ProgramFolders& folders) {
    tov::sideprog::installMissing(folders.working, tov::sideprog::shippedDataFolder(folders.shippedData),
                                  {"counties.txt", "states.dat", "sections.dat"});
    tov::counties::Counties program(qt.platform(), folders.working);
    program.start();
    return qt.exec();
  });
}
