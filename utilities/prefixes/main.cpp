// prefixes: the logging folder is the working folder; the shipped data files it
// lacks are copied into it first.
#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "platform/qt/qt_platform.h"
#include "utilities/prefixes/prefixes.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("prefixes"));
  std::filesystem::path cwd = std::filesystem::current_path();
  tov::plat::qt::QtPlatform qt(argv[0], cwd);
  try {
    tov::sideprog::installMissing(cwd, tov::sideprog::shippedDataFolder(qt.system.programFolder()),
                                  {"dxcc_pre.dat", "DXCC_Exceptions.dat", "CQ_zones.dat", "sections.dat",
                                   "states.dat", "cq_zones.txt", "die_list.dat", "diei_lst.dat", "CISA_dir.dat",
                                   "USI_dir.dat", "iota_af.dat", "iota_an.dat", "iota_as.dat", "iota_eu.dat",
                                   "iota_na.dat", "iota_oc.dat", "iota_sa.dat"});
    tov::prefixes::Prefixes program(qt.platform(), cwd);
    program.start();
    return qt.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("prefixes"), QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
