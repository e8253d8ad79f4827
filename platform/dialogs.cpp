#include "platform/dialogs.h"

#include "platform/form.h"
#include "platform/platform.h"

namespace tov::plat {

namespace {
FileDialogRequest request(const CommonDialog& d) {
  FileDialogRequest r;
  r.title = d.dialogTitle;
  r.filter = d.filter;
  r.filterIndex = d.filterIndex;
  r.initDir = d.initDir;
  r.fileName = d.fileName;
  r.defaultExt = d.defaultExt;
  return r;
}
void takeResult(CommonDialog& d, const std::string& path) {
  d.fileName = path;
  auto slash = path.find_last_of('/');
  d.fileTitle = slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool CommonDialog::showOpen() {
  auto r = form().platform().dialogs.openFile(request(*this));
  if (!r) {
    if (cancelError) throw RuntimeError(32755, "Cancel was selected.");
    return false;
  }
  takeResult(*this, *r);
  return true;
}

bool CommonDialog::showSave() {
  auto req = request(*this);
  req.overwritePrompt = (flags & 2) != 0;
  auto r = form().platform().dialogs.saveFile(req);
  if (!r) {
    if (cancelError) throw RuntimeError(32755, "Cancel was selected.");
    return false;
  }
  takeResult(*this, *r);
  return true;
}

void CommonDialog::showHelp() {
  form().platform().system.showHelp(helpFile, helpCommand, helpContext, helpKey);
}

Comm::~Comm() = default;

void Comm::setCommPort(int n) {
  if (line_) throw RuntimeError(8005, "Port already open");
  if (n < 1 || n > 255) throw RuntimeError(8002, "Invalid port number");
  port_ = n;
}

void Comm::setSettings(std::string s) { settings_ = std::move(s); }

void Comm::setPortOpen(bool open) {
  if (open == portOpen()) {
    if (open) throw RuntimeError(8005, "Port already open");
    return;
  }
  if (!open) {
    line_.reset();
    return;
  }
  std::string error;
  line_ = form().platform().serial.open(port_, settings_, error);
  if (!line_) throw RuntimeError(8002, "Invalid port number: COM" + std::to_string(port_) + (error.empty() ? "" : " (" + error + ")"));
  line_->setDTR(dtr_);
  line_->setRTS(rts_);
}

void Comm::setDTREnable(bool on) {
  dtr_ = on;
  if (line_) line_->setDTR(on);
}

void Comm::setRTSEnable(bool on) {
  rts_ = on;
  if (line_) line_->setRTS(on);
}

void Comm::output(const std::string& bytes) {
  if (!line_) throw RuntimeError(8018, "Operation valid only when the port is open");
  line_->write(bytes);
}

std::string Comm::input() {
  if (!line_) throw RuntimeError(8018, "Operation valid only when the port is open");
  return line_->read();
}

int Comm::inBufferCount() { return line_ ? line_->inBufferCount() : 0; }
bool Comm::ctsHolding() {
  if (!line_) throw RuntimeError(8018, "Operation valid only when the port is open");
  return line_->cts();
}
bool Comm::dsrHolding() {
  if (!line_) throw RuntimeError(8018, "Operation valid only when the port is open");
  return line_->dsr();
}
bool Comm::cdHolding() {
  if (!line_) throw RuntimeError(8018, "Operation valid only when the port is open");
  return line_->cd();
}
void Comm::setBreak(bool on) {
  if (line_) line_->setBreak(on);
}

}  // namespace tov::plat
