#include "logger/core/guard.h"
#include "logger/shell/exit.h"

#include <filesystem>
#include <stdexcept>

#include "logger/core/app.h"
#include "logger/keyers/keyers.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/options.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::shell {

namespace fs = std::filesystem;

std::string number230(std::string_view t, std::string_view placeholder) {
  std::string trimmed = text::trim(t);
  if (trimmed.empty() || text::right(t, 5) == "00000" || text::ucase(trimmed) == text::ucase(placeholder))
    return std::string(placeholder);
  return std::string(t);
}

std::string emptyLogText(std::string_view name) {
  return std::string("You started a log file, then exited the") + "\n" + "logger before entering any QSOs." + "\n\n" +
         "     [ " + std::string(name) + " ] will be deleted...";
}

std::string quitText() {
  return std::string(" Click <OK> to quit Tovrik32.") + "\r\n\r\n" + "Otherwise - <Space> or <Enter> as default.";
}

void Exit::step(const char* name, const std::function<void()>& f) {
  if (!guarded(f)) failedSteps.emplace_back(name);
}

void Exit::run() {
  failedSteps.clear();
  quitConfirmed = false;
  State& st = app.st;
  MainForm& m = app.main();
  auto& keyer = app.mod<keyers::Keyers>();

  step("map", [&] { st.ControlOptions[21] = m.mMapLog.checked() ? "Log" : "Band"; });
  step("winkeyer", [&] {
    if (st.KeyingPort == 7) keyer.commOutput(std::string("\x00\x03", 2));
  });
  step("port", [&] {
    if (keyer.commPortOpen()) keyer.commClose();
  });
  // Every file is opened and closed within its own procedure: none is left
  // open to close here.
  step("options", [&] { WriteControlIni(app); });
  step("230", [&] {
    if (st.ContestNumber != "230") return;
    std::vector<std::string> lines = {number230(m.TXExch.text(), "10x"), number230(m.CN62.text(), "070"),
                                      number230(m.LYear.text(), "EPC")};
    const fs::path path = app.dataFile(k1010PSKNumbersFile);
    if (!files::writeLinesAtomic(path, lines)) {
      app.msgBox(" The file " + path.string() + " cannot be written.", plat::mb::Exclamation);
      throw std::runtime_error(k1010PSKNumbersFile);
    }
  });
  step("empty log", [&] {
    if (st.LogFileName.empty()) return;
    fs::path log = app.dataFile(st.LogFileName);
    if (!fs::is_regular_file(log)) throw std::runtime_error("no log");
    if (fs::file_size(log) != 0) return;
    app.msgBox(emptyLogText(st.LogFileName), plat::mb::Exclamation | plat::mb::OKOnly, kEmptyLogTitle);
    fs::remove(log);
  });
  step("previous calls", [&] {
    std::error_code ec;
    fs::remove(app.dataFile("LastPreviousCalls.txt"), ec);
  });
  app.p.system.endProgram(0);
}

void Exit::storePosition() {
  MainForm& m = app.main();
  app.p.settings.save("Tovrik", "Options", "PositionTop", std::to_string(m.top()));
  app.p.settings.save("Tovrik", "Options", "PositionLeft", std::to_string(m.left()));
}

void Exit::closeRequest(int& cancel) {
  storePosition();
  app.p.doEvents();
  int answer = app.msgBox(quitText(), plat::mb::OKCancel | plat::mb::DefaultButton2, kQuitTitle);
  if (answer == plat::mb::OK) {
    cancel = 0;
    quitConfirmed = true;
  } else {
    cancel = 1;
  }
}

}  // namespace tov::shell
