// The CW set-up window's editors: the seven function-key messages and the
// speed, each asked for in an input box and saved to the keyer file at once.
#include <array>
#include <exception>
#include <string>

#include "logger/core/app.h"
#include "logger/core/state.h"
#include "logger/keyers/keyer_forms.h"
#include "logger/keyers/keyers.h"
#include "logger/scoring/typed_numbers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace {
constexpr const char* kTitle = " QQ Keyer";

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string prompt(int k) {
  const std::string key = "<F" + std::to_string(k) + ">";
  std::string p = "Enter " + key + " message.\r\n\r\n";
  switch (k) {
    case 1:
    case 2:
    case 3:
      return p + "The working station can be inserted in the " + key + " message.\r\n" +
             "Enter <CALL> where you want the call sign inserted. If a\r\n" + "call is in the callsign field, it will be sent.";
    case 4:
      return p + "Use \\SK (for example) to send as one character.\r\n\r\n" +
             "Burst text is put in parenthesis, ex: (5NN)(TEST)";
    case 5:
      return p + "Use \\AR (for example) to send as one character.\r\n\r\nNeed more characters, enter in lower case.";
    case 6:
      return p + "Use \\SK (for example) to send as one character.\r\n\r\nNeed more characters, enter in lower case.";
    default:
      return p + "Use \\SK (for example) to send as one character.";
  }
}
}  // namespace

plat::Label& CWSetup::messageLabel(int k) {
  std::array<plat::Label*, 7> labels = {&Label24, &Label7, &Label9, &Label10, &Label11, &Label12, &Label13};
  return *labels[static_cast<std::size_t>(k - 1)];
}

void CWSetup::editMessage(int k) {
  auto& keyer = app.mod<keyers::Keyers>();
  std::string& message = keyer.message(k);
  auto answer = app.p.dialogs.inputBox(prompt(k), kTitle, message);
  if (!answer || answer->empty()) return;
  // A double quote would end the message's item in the keyer file early.
  if (answer->find('"') != std::string::npos) {
    app.msgBox("A message cannot hold a double quote (\"): the keyer file could not read it back.",
               plat::mb::Exclamation | plat::mb::OKOnly, kTitle);
    return;
  }
  message = (k >= 3 && *answer == "0") ? std::string() : upper(*answer);
  messageLabel(k).setCaption(message);
  keyer.SaveKeyerFile();
}

void CWSetup::cmdSpeed_Click() {
  auto& keyer = app.mod<keyers::Keyers>();
  auto answer = app.p.dialogs.inputBox(
      "Enter CW speed, >5 wpm\r\n\r\nSpeed is limited to the keying interface.", kTitle, std::to_string(keyer.CwSpeed));
  if (!answer || answer->empty()) return;
  const double v = text::val(*answer);
  // A number beyond a 16-bit speed is refused like an empty answer.
  if (v > 32767.5 || v < -32768.5) return;
  const long speed = text::roundHalfEven(v);
  if (speed >= 5) {
    keyer.CwSpeed = static_cast<int>(speed);
    Label15.setCaption(*answer);
    keyer.SaveKeyerFile();
  } else {
    keyer.CwSpeed = 5;
  }
}

void CWSetup::cmdWeight_Click() {
  auto& keyer = app.mod<keyers::Keyers>();
  auto answer = app.p.dialogs.inputBox("Enter CW weight factor.\r\n(.85 - 1.2). Make small changes while\r\n"
                                       "listening to the transceiver's sidetone.",
                                       kTitle, text::formatSingle(keyer.CwWeight));
  if (!answer || answer->empty() || text::trim(*answer).empty()) return;
  // The weight is kept only as one number: "1,5" or "heavy" would be taken
  // as a weight the operator never meant, and a weight beyond the single
  // range would be written as no number and read back as 0.
  // A weight outside the keying times is refused as well: the Morse sender
  // keys a dot down for (weight - 0.22) units and the keyboard window for
  // (weight - 0.2), and the dot with its space takes 2 units, so only a weight
  // above 0.22 and below 2.2 keys every dot down and lets it up again.
  static const scoring::OpenRange kWeights{0.22, 2.2, "above 0.22 and below 2.2"};
  if (!scoring::numberAccepted(app, "Weight", *answer, kWeights, kTitle)) return;
  keyer.CwWeight = *text::singleIn(*answer);
  Label20.setCaption(*answer);
  keyer.SaveKeyerFile();
}

void CWSetup::Command2_Click() {
  auto& keyer = app.mod<keyers::Keyers>();
  keyer.CwWeight = 1.15f;
  Label20.setCaption("1.15");
  app.p.doEvents();
  keyer.SaveKeyerFile();
}

void CWSetup::burst_Click() {
  auto& keyer = app.mod<keyers::Keyers>();
  auto& slot = app.st.ControlOptions[18];
  auto answer = app.p.dialogs.inputBox("Enter Burst Speed  >" + std::to_string(keyer.CwSpeed) +
                                           " wpm.\r\nThis is the burst speed for\r\n"
                                           "contest messages like (5NN), (BK),\r\nor (TEST) for examples.",
                                       kTitle, slot);
  if (!answer || answer->empty()) return;
  const double v = text::val(*answer);
  if (v > 32767.5 || v < -32768.5) return;
  keyer.BurstSpeed = static_cast<int>(text::roundHalfEven(v));
  Label25.setCaption(std::to_string(keyer.BurstSpeed));
  slot = *answer;
}

// "Save As": the settings go to a new keyer file of the logging folder. A
// name that would leave the folder or that no file can carry is asked again.
void CWSetup::Command1_Click() {
  auto& keyer = app.mod<keyers::Keyers>();
  std::string name = app.st.KeyerFileName;
  while (true) {
    auto answer = app.p.dialogs.inputBox("Enter Config. filename", "QQ Keyer", name);
    if (!answer || answer->empty()) return;
    name = *answer;
    const bool bad = name.find_first_of("/\\\":*?<>|") != std::string::npos || name.find("..") != std::string::npos ||
                     name.find_first_not_of(' ') == std::string::npos;
    bool control = false;
    for (unsigned char c : name) control = control || c < 32;
    if (!bad && !control) break;
    app.msgBox("A keyer file name cannot hold a folder, \"..\", a double quote or any of : * ? < > |.",
               plat::mb::Exclamation | plat::mb::OKOnly, "QQ Keyer");
  }
  if (name.size() < 4 || upper(name.substr(name.size() - 4)) != ".KYR") name += ".kyr";
  app.st.KeyerFileName = name;
  keyer.SaveKeyerFile();
  Label19.setCaption(name);
  files::writeLinesAtomic(app.dataFile("key_DEFA.ULT"), {"\"" + name + "\""});
  File1.refresh();
}

void CWSetup::showFileList() {
  File1.setLeft(3120);
  File1.setTop(720);
  File1.setWidth(1800);
  File1.setHeight(1005);
  File1.setVisible(true);
}

// A file chosen in the list becomes the keyer file in use and is loaded.
void CWSetup::File1_Click() {
  const std::string name = File1.list(File1.listIndex());
  if (name.empty()) return;
  app.st.KeyerFileName = name;
  File1.setVisible(false);
  Label19.setCaption(name);
  if (!files::writeLinesAtomic(app.dataFile("key_DEFA.ULT"), {"\"" + name + "\""}))
    app.msgBox("key_DEFA.ULT: the file could not be written.", plat::mb::OKOnly);
  app.mod<keyers::Keyers>().LoadKeyerFile();
}

// "COM Port": the port is let go so that the port window can claim it.
void CWSetup::cmdCom_Click() {
  auto step = [&](auto&& f) {
    try {
      f();
    } catch (const std::exception&) {
      app.msgBox("That port is not available...", plat::mb::OKOnly);
    }
  };
  step([&] {
    if (Comm1.portOpen()) Comm1.setPortOpen(false);
  });
  step([&] { app.form<ConfigScrn>().K1ELcomPort.setText(app.st.ControlOptions[43]); });
  step([&] { app.form<ConfigScrn>().show(); });
}

void CWSetup::cmdOK_Click() {
  app.mod<keyers::Keyers>().SaveKeyerFile();
  hide();
}

void CWSetup::Form_KeyDown(int& keyCode, int) {
  if (keyCode != plat::key::Escape) return;
  auto& keyer = app.mod<keyers::Keyers>();
  if (keyer.TuneKeyed == -1) keyer.TuneToggle();
  keyer.CwCancel = 1;
  keyer.TuneKeyed = 0;
  app.p.doEvents();
}

void CWSetup::Form_KeyPress(int& keyAscii) {
  if (keyAscii == ' ' || keyAscii == 13) app.mod<keyers::Keyers>().CwCancel = 1;
}

}  // namespace tov
