// The two controls that stand for platform services on a form: the common
// dialog (file dialogs and help) and the serial communications control.
#pragma once

#include <memory>

#include "platform/control.h"
#include "platform/services.h"

namespace tov::plat {

class CommonDialog : public Control {
 public:
  CommonDialog(Form* f, std::string n) : Control(f, std::move(n), Kind::CommonDialog) {}
  std::string fileName;
  std::string fileTitle;
  std::string filter;
  int filterIndex = 1;
  std::string dialogTitle;
  std::string initDir;
  std::string defaultExt;
  int flags = 0;
  bool cancelError = false;
  std::string helpFile;
  std::string helpKey;
  int helpCommand = 0;
  long helpContext = 0;
  // Each returns false when cancelled (and throws error 32755 when
  // cancelError is set, as the dialog control does).
  bool showOpen();
  bool showSave();
  void showHelp();
};

// The serial port of keying and of the keyer device.
class Comm : public Control {
 public:
  Comm(Form* f, std::string n) : Control(f, std::move(n), Kind::Comm) {}
  ~Comm() override;
  int commPort() const { return port_; }
  void setCommPort(int n);  // error 8005 while open
  const std::string& settings() const { return settings_; }
  void setSettings(std::string s);
  bool portOpen() const { return line_ != nullptr; }
  // Opening a port that cannot be opened throws RuntimeError 8002 with the
  // reason; closing a closed port does nothing.
  void setPortOpen(bool open);
  bool dtrEnable() const { return dtr_; }
  bool rtsEnable() const { return rts_; }
  void setDTREnable(bool on);
  void setRTSEnable(bool on);
  void output(const std::string& bytes);  // error 8018 when closed
  std::string input();
  int inBufferCount();
  bool ctsHolding();
  bool dsrHolding();
  bool cdHolding();
  void setBreak(bool on);
  int rThreshold = 0;
  int sThreshold = 0;
  int inputLen = 0;
  int handshaking = 0;

 private:
  std::unique_ptr<SerialLine> line_;
  int port_ = 1;
  std::string settings_ = "9600,N,8,1";
  bool dtr_ = false, rts_ = false;
};

}  // namespace tov::plat
