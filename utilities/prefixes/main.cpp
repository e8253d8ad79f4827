// prefixes: the logging folder is the working folder; the shipped data files it
// lacks are copied into it first.
#include "platform/qt/qt_program.h"
#include "utilities/frame/frame.h"
#include "utilities/prefixes/prefixes.h"

// Prepares the working folder, then shows the prefix look-up window on it and runs the Qt event
// loop while the program object lives in the callback.
int main(int argc, char** argv) {
  using tov::plat::qt::ProgramFolders;
  using tov::plat::qt::QtPlatform;
  return tov::plat::qt::runProgram(argc, argv, "prefixes", [](QtPlatform& qt, const ProgramFolders& folders) {
    // This has to run before the window is shown: Form_Load reads dxcc_pre.dat for the first list,
    // and the look-up and the menu views open the others by name.
    tov::sideprog::installMissing(folders.working, tov::sideprog::shippedDataFolder(folders.shippedData),
                                  {"dxcc_pre.dat", "DXCC_Exceptions.dat", "CQ_zones.dat", "sections.dat",
                                     "states.dat", "cq_zones.txt", "die_list.dat", "diei_lst.dat", "CISA_dir.dat",
                                     "USI_dir.dat", "iota_af.dat", "iota_an.dat", "iota_as.dat", "iota_eu.dat",
                                     "iota_na.dat", "iota_oc.dat", "iota_sa.dat"});
    tov::prefixes::Prefixes program(qt.platform(), folders.working);
    program.start();
    return qt.exec();
  });
}
