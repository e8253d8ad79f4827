// prefixes: the logging folder is the working folder.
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
    tov::prefixes::Prefixes program(qt.platform(), cwd);
    program.start();
    return qt.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("prefixes"), QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
