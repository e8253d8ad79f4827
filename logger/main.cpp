// The logger program: the logging folder is the working folder; the shipped
// data files come from the installed share folder or the source tree.
#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "logger/core/app.h"
#include "logger/shell/startup.h"
#include "platform/qt/qt_platform.h"

namespace {

std::filesystem::path shippedData(const std::filesystem::path& programFolder) {
  std::error_code ec;
  auto installed = programFolder / ".." / "share" / "tovrik326" / "data";
  if (std::filesystem::is_directory(installed, ec)) return std::filesystem::weakly_canonical(installed, ec);
  return {};  // the application's default: the source tree's data folder
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tov::App::kTitle));
  std::filesystem::path cwd = std::filesystem::current_path();
  tov::plat::qt::QtPlatform qt(argv[0], cwd);
  try {
    tov::App app(qt.platform(), cwd, shippedData(qt.system.programFolder()));
    tov::shell::startLogger(app);  // the set-up screen; a second copy ends here
    // The shipped data files reach the logging folder before the main window
    // loads (it opens on "Continue"), and never for a refused second copy.
    if (!qt.ended()) app.installShippedData();
    return qt.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QString::fromLatin1(tov::App::kTitle), QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
