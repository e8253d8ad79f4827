// counties: the logging folder is the working folder; the shipped data files it
// lacks are copied into it first.
#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "platform/qt/qt_platform.h"
#include "utilities/counties/counties.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("counties"));
  std::filesystem::path cwd = std::filesystem::current_path();
  tov::plat::qt::QtPlatform qt(argv[0], cwd);
  try {
    tov::sideprog::installMissing(cwd, tov::sideprog::shippedDataFolder(qt.system.programFolder()),
                                  {"counties.txt", "states.dat", "sections.dat"});
    tov::counties::Counties program(qt.platform(), cwd);
    program.start();
    return qt.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("counties"), QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
