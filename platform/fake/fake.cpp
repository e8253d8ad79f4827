#include "platform/fake/fake.h"

#include <cmath>

#include "platform/dates.h"

namespace tov::plat::fake {

int FakeDialogs::msgBox(const std::string& text, int style, const std::string& title) {
  boxes.push_back({text, style, title});
  if (onShown) onShown(boxes.back());
  if (keys) keys->answered();
  if (onAnswered) onAnswered(boxes.back());
  if (msgAnswers.empty()) {
    switch (style & 7) {
      case mb::YesNo:
      case mb::YesNoCancel: return mb::Yes;
      case mb::RetryCancel: return mb::Retry;
      case mb::AbortRetryIgnore: return mb::Abort;
      default: return mb::OK;
    }
  }
  int a = msgAnswers.front();
  msgAnswers.pop_front();
  return a;
}

std::optional<std::string> FakeDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                 const std::string& defaultText) {
  inputs.push_back({prompt, 0, title});
  inputDefaults.push_back(defaultText);
  if (inputAnswers.empty()) return inputResponder ? inputResponder(prompt, title, defaultText) : defaultText;
  auto a = inputAnswers.front();
  inputAnswers.pop_front();
  return a;
}

std::optional<std::string> FakeDialogs::openFile(const FileDialogRequest& r) {
  fileRequests.push_back(r);
  if (fileAnswers.empty()) return std::nullopt;
  auto a = fileAnswers.front();
  fileAnswers.pop_front();
  return a;
}

std::optional<std::string> FakeDialogs::saveFile(const FileDialogRequest& r) { return openFile(r); }

DateTime FakeClock::utcNow() {
  DateTime u = dates::addMinutes(local, utcOffsetMinutes);
  u.second = local.second;
  u.millis = local.millis;
  return u;
}

void FakeClock::advanceUs(std::int64_t micros) {
  std::int64_t total = subUs + micros;
  subUs = total % 1000;
  if (total / 1000 != 0) advance(total / 1000);
}

void FakeClock::sleepUs(std::int64_t us) {
  if (us <= 0) return;
  ++sleeps;
  if (onSleep) return onSleep(us);
  advanceUs(us);
}

void FakeClock::waitUntilUs(std::int64_t deadline) {
  const std::int64_t ahead = deadline - monotonicUs();
  if (ahead <= 0) return;
  const std::int64_t passed = std::llround(static_cast<double>(ahead) / monotonicRate);
  advanceUs(passed);
  skewUs += ahead - passed;
}

bool FakeClock::beginRealTime() {
  ++realTimeRequests;
  if (grantRealTime) realTime = true;
  return realTime;
}

void FakeClock::advance(std::int64_t millis) {
  ms += millis;
  std::int64_t total = local.millis + millis;
  local.millis = static_cast<int>(total % 1000);
  std::int64_t secs = local.second + total / 1000;
  local.second = static_cast<int>(secs % 60);
  local = [&] {
    DateTime t = dates::addMinutes(local, static_cast<long>(secs / 60));
    t.second = local.second;
    t.millis = local.millis;
    return t;
  }();
}

std::string FakeSettings::get(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& def) {
  auto it = values.find(app + "/" + section + "/" + key);
  return it == values.end() ? def : it->second;
}
void FakeSettings::save(const std::string& app, const std::string& section, const std::string& key,
                        const std::string& value) {
  values[app + "/" + section + "/" + key] = value;
}
void FakeSettings::remove(const std::string& app, const std::string& section, const std::string& key) {
  values.erase(app + "/" + section + "/" + key);
}

bool FakeSystem::startProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::filesystem::path& workDir) {
  starts.push_back({program, args, workDir.string()});
  return startSucceeds;
}

bool FakeSystem::startEditor(const std::string& editor, const std::filesystem::path&, const std::string& file) {
  if (!availableEditors.count(editor)) return false;
  editors.emplace_back(editor, file);
  return true;
}

bool FakeSystem::showHelp(const std::filesystem::path& file, int command, long context, const std::string& key) {
  helps.push_back({file.string(), command, context, key});
  return true;
}

void FakePrinter::print(const std::string& line) {
  if (static_cast<int>(current.back().size()) >= linesPerPage()) newPage();
  current.back().push_back(line.substr(0, static_cast<size_t>(columnsPerLine())));
  y += textHeight(line);
}
void FakePrinter::newPage() {
  current.push_back({});
  y = 0;
}
void FakePrinter::endDoc() {
  bool empty = current.size() == 1 && current[0].empty();
  if (!empty) documents.push_back(current);
  current = {{}};
  y = 0;
}
void FakePrinter::printWindow(Form& f) {
  WindowImage img{f.name(), f.caption(), f.width(), f.height(), {}, {}};
  if (const Surface* d = f.drawingIfAny()) img.drawing = d->items();
  for (const Control* c : f.controls()) {
    if (c->kind() == Kind::Menu || c->kind() == Kind::Timer || !c->effectivelyVisible()) continue;
    WindowImage::Shown s{c->fullName(), c->caption(), c->left(), c->top(), c->width(), c->height(), c->foreColor(), {}};
    if (const Surface* d = c->drawingIfAny()) s.drawing = d->items();
    img.controls.push_back(std::move(s));
  }
  images.push_back(std::move(img));
}
void FakePrinter::killDoc() {
  ++killed;
  current = {{}};
  y = 0;
}

class FakeSerialLine : public SerialLine {
 public:
  FakeSerialLine(FakeSerialPorts& o, int n) : owner(o), number(n) {}
  ~FakeSerialLine() override {
    auto& p = st();
    p.open = false;
    p.events.push_back("CLOSE");
  }
  FakeSerialPorts::PortState& st() { return owner.ports[number]; }
  void setDTR(bool on) override {
    st().dtr = on;
    st().events.push_back(std::string("DTR ") + (on ? "1" : "0"));
  }
  void setRTS(bool on) override {
    st().rts = on;
    st().events.push_back(std::string("RTS ") + (on ? "1" : "0"));
  }
  void write(const std::string& bytes) override {
    st().written += bytes;
    st().events.push_back("OUT " + bytes);
  }
  std::string read() override {
    std::string r;
    r.swap(st().incoming);
    return r;
  }
  int inBufferCount() override { return static_cast<int>(st().incoming.size()); }
  bool cts() override { return st().cts; }
  bool dsr() override { return st().dsr; }
  bool cd() override { return st().cd; }
  void setBreak(bool on) override {
    st().brk = on;
    st().events.push_back(std::string("BREAK ") + (on ? "1" : "0"));
  }
  FakeSerialPorts& owner;
  int number;
};

std::unique_ptr<SerialLine> FakeSerialPorts::open(int number, const std::string& settings, std::string& error) {
  if (!available.count(number)) {
    error = "no such port";
    return nullptr;
  }
  auto& p = ports[number];
  if (p.open) {
    error = "port in use";
    return nullptr;
  }
  p.open = true;
  p.settings = settings;
  p.events.push_back("OPEN " + settings);
  return std::make_unique<FakeSerialLine>(*this, number);
}

void FakePortIO::write(int address, std::uint8_t value) {
  if (through) through->write(address, value);
  writes.emplace_back(address, value);
  writeTimesUs.push_back(clock ? clock->monotonicUs() : 0);
  registers[address] = value;
}
std::uint8_t FakePortIO::read(int address) {
  if (through) return through->read(address);
  auto it = registers.find(address);
  return it == registers.end() ? 0 : it->second;
}

bool FakeSound::play(const std::filesystem::path& file, int flags) {
  played.emplace_back(file.string(), flags);
  if ((flags & snd::NoStop) && isPlaying) return false;
  isPlaying = false;  // a new play cuts the one in progress
  if (!playable) return false;
  isPlaying = (flags & snd::Async) != 0;
  return true;
}

void FakeWindowSystem::controlDestroyed(Control& c) {
  timers_.erase(&c);
  // A form that goes takes its timers along, whichever control they are.
  if (c.kind() == Kind::Form) std::erase_if(timers_, [&c](const auto& t) { return t.second.form == &c; });
}

void FakeWindowSystem::formShown(Form& f, bool modal) {
  shownForms.push_back(f.name());
  if (modal && onModal) onModal(f);
}

void FakeWindowSystem::timerChanged(Control& t) {
  bool running = t.enabled() && t.interval() > 0 && t.form().loaded();
  if (!running) {
    timers_.erase(&t);
    return;
  }
  // Enabling a timer or changing its interval starts its count afresh.
  timers_[&t] = Running{clock.ms + t.interval(), &t.form()};
}

void FakeWindowSystem::advance(std::int64_t ms) {
  std::int64_t end = clock.ms + ms;
  for (;;) {
    Control* due = nullptr;
    std::int64_t when = end + 1;
    for (auto& [t, r] : timers_)
      if (r.next <= end && r.next < when) {
        when = r.next;
        due = t;
      }
    if (!due) break;
    clock.advance(when - clock.ms);
    timers_[due].next = when + due->interval();
    due->fire(due->OnTimer);
  }
  if (end > clock.ms) clock.advance(end - clock.ms);
}

FakePlatform::FakePlatform()
    : platform(dialogs, clock, settings, system, printer, serial, ports, sound, ws) {
  dialogs.keys = &ws.keys;
}

}  // namespace tov::plat::fake
