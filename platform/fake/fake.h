// Scripted fakes of every platform service, for tests: queued answers for
// message and input boxes and file dialogs (each shown box recorded), a
// manual clock, timers the test advances, an in-memory settings store, and
// recording printer, program starts, serial lines, port I/O and sound.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace tov::plat::fake {

struct ShownBox {
  std::string text;
  int style = 0;
  std::string title;
  int buttons() const { return style & 7; }
  int icon() const { return style & 0x70; }
};

class FakeDialogs : public Dialogs {
 public:
  int msgBox(const std::string& text, int style, const std::string& title) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> openFile(const FileDialogRequest& r) override;
  std::optional<std::string> saveFile(const FileDialogRequest& r) override;
  void beep() override { ++beeps; }

  // Answers, taken in order; an empty queue answers OK (message boxes), the
  // offered text (input boxes) or cancel (file dialogs).
  std::deque<int> msgAnswers;
  std::deque<std::optional<std::string>> inputAnswers;
  // When set, answers the input boxes the queue does not answer, by prompt,
  // title and offered text.
  std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)> inputResponder;
  std::deque<std::optional<std::string>> fileAnswers;
  std::vector<ShownBox> boxes;
  std::vector<ShownBox> inputs;  // prompt in text, default text in title? no: see inputDefaults
  std::vector<std::string> inputDefaults;
  std::vector<FileDialogRequest> fileRequests;
  int beeps = 0;
  // The keys typed ahead: each message box marks its answer there. A test
  // types the keys that come while a box is up before its answer in
  // `onShown`, and those that follow the answer in `onAnswered`.
  KeyQueue* keys = nullptr;
  std::function<void(const ShownBox&)> onShown;
  std::function<void(const ShownBox&)> onAnswered;
};

class FakeClock : public Clock {
 public:
  DateTime localNow() override { return local; }
  DateTime utcNow() override;
  std::int64_t monotonicMs() override { return monotonicUs() / 1000; }
  std::int64_t monotonicUs() override { return ms * 1000 + subUs + skewUs; }
  // Moves the clock on by `us` (or runs onSleep instead) and returns at once.
  void sleepUs(std::int64_t us) override;
  // Moves the monotonic reading on to the deadline and returns at once; the
  // time of day moves by the distance divided by `monotonicRate`.
  void waitUntilUs(std::int64_t deadline) override;
  // Counts the request and grants it when `grantRealTime` is set.
  bool beginRealTime() override;
  void endRealTime() override { realTime = false; }
  bool grantRealTime = true;
  int realTimeRequests = 0;
  bool realTime = false;  // granted and not yet ended
  DateTime local{2026, 12, 15, 12, 0, 0, 0};
  // How many times as fast as the time of day the deadline waits' clock
  // runs (a machine whose interval clock is off; a calibration test sets it).
  double monotonicRate = 1.0;
  std::int64_t subUs = 0;   // microseconds past `ms`
  std::int64_t skewUs = 0;  // what the monotonic reading ran ahead of `ms`
  std::int64_t sleeps = 0;  // calls of sleepUs with a time above 0
  // When set, a sleep runs this instead of moving the clock on.
  std::function<void(std::int64_t)> onSleep;
  void advanceUs(std::int64_t micros);
  // UTC = local + utcOffsetMinutes (as the PC's time zone gives it).
  long utcOffsetMinutes = 0;
  std::int64_t ms = 0;
  // Moves the clock on (local time and the monotonic count together).
  void advance(std::int64_t millis);
};

class FakeSettings : public SettingsStore {
 public:
  std::string get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& def) override;
  void save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value) override;
  void remove(const std::string& app, const std::string& section, const std::string& key) override;
  std::map<std::string, std::string> values;  // "app/section/key"
};

struct ProgramStart {
  std::string program;
  std::vector<std::string> args;
  std::string workDir;
};

class FakeSystem : public System {
 public:
  bool startProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::filesystem::path& workDir) override;
  bool startEditor(const std::string& editor, const std::filesystem::path& folder,
                   const std::string& file) override;
  bool showHelp(const std::filesystem::path& file, int command, long context, const std::string& key) override;
  bool anotherInstanceRunning(const std::string&) override { return otherInstance; }
  bool folderInUse(const std::string&, const std::filesystem::path&) override { return otherInFolder; }
  std::string programName() override { return name; }
  std::filesystem::path programFolder() override { return folder; }
  void endProgram(int code) override {
    ended = true;
    exitCode = code;
  }
  std::vector<ProgramStart> starts;
  std::vector<std::pair<std::string, std::string>> editors;  // editor, file
  std::set<std::string> availableEditors = {"NOTEPAD.exe", "EDITPAD.exe"};
  bool startSucceeds = true;
  struct Help {
    std::string file;
    int command;
    long context;
    std::string key;
  };
  std::vector<Help> helps;
  bool otherInstance = false;
  bool otherInFolder = false;  // another copy holds the logging folder
  std::string name = "Tovrik326";
  std::filesystem::path folder = ".";
  bool ended = false;
  int exitCode = 0;
};

class FakePrinter : public Printer {
 public:
  void setFontName(const std::string& n) override { font = n; }
  void setFontSize(double s) override { size = s; }
  void setFontBold(bool b) override { bold = b; }
  std::string fontName() override { return font; }
  double fontSize() override { return size; }
  void print(const std::string& line) override;
  void newPage() override;
  void endDoc() override;
  void killDoc() override;
  int currentY() override { return y; }
  void setCurrentY(int v) override { y = v; }
  int currentX() override { return x; }
  void setCurrentX(int v) override { x = v; }
  int scaleHeight() override { return 15840 - 1440; }  // letter paper less the margins
  int scaleWidth() override { return 12240 - 1440; }
  int textHeight(const std::string&) override { return static_cast<int>(size * 20 * 1.2); }
  int textWidth(const std::string& s) override { return static_cast<int>(s.size() * size * 12); }
  int page() override { return static_cast<int>(current.size()); }
  // A letter page: 63 lines at 12 point, 75 at 10 point; 80 or 96 columns.
  int linesPerPage() override { return static_cast<int>(15120 / (size * 20)); }
  int columnsPerLine() override { return static_cast<int>(11520 / (size * 12)); }

  std::string font = "Courier New";
  double size = 12;
  bool bold = false;
  int x = 0, y = 0;
  // The pages of the document being printed and of the finished ones, each
  // line as printed (cut at the last column).
  std::vector<std::vector<std::string>> current{{}};
  std::vector<std::vector<std::vector<std::string>>> documents;
  int killed = 0;
  void printWindow(Form& f) override;
  // A printed window image: the window, its size, the drawing on it and on
  // its picture boxes, and the controls shown at the moment of printing.
  struct WindowImage {
    std::string form;
    std::string caption;
    int width = 0, height = 0;
    std::vector<DrawItem> drawing;
    struct Shown {
      std::string name;  // with the array index, "Label1(0)"
      std::string caption;
      int left = 0, top = 0, width = 0, height = 0;
      Colour fore = 0;
      std::vector<DrawItem> drawing;
    };
    std::vector<Shown> controls;
    const Shown* find(const std::string& name) const {
      for (const auto& c : controls)
        if (c.name == name) return &c;
      return nullptr;
    }
  };
  std::vector<WindowImage> images;
};

class FakeSerialLine;
class FakeSerialPorts : public SerialPorts {
 public:
  std::unique_ptr<SerialLine> open(int number, const std::string& settings, std::string& error) override;
  struct PortState {
    bool open = false;
    std::string settings;
    bool dtr = false, rts = false, brk = false;
    bool cts = false, dsr = false, cd = false;
    std::string written;
    std::string incoming;
    std::vector<std::string> events;  // "DTR 1", "RTS 0", "OUT ...", ...
  };
  std::set<int> available = {1, 2, 3, 4};  // ports that exist
  std::map<int, PortState> ports;
};

class FakePortIO : public PortIO {
 public:
  explicit FakePortIO(Clock* c = nullptr) : clock(c) {}
  void write(int address, std::uint8_t value) override;
  std::uint8_t read(int address) override;
  bool available() override { return present; }
  bool present = true;
  // When set, every write and read also goes to this port layer (the Linux
  // one over scripted devices, say); a write it refuses fails here too and
  // is not counted in `writes`.
  PortIO* through = nullptr;
  std::vector<std::pair<int, int>> writes;
  // The clock's monotonic microseconds at each write, beside `writes`.
  std::vector<std::int64_t> writeTimesUs;
  std::map<int, std::uint8_t> registers;
  Clock* clock;  // stamps the writes
};

class FakeSound : public Sound {
 public:
  bool play(const std::filesystem::path& file, int flags) override;
  void stop() override { isPlaying = false; }
  bool playing() override { return isPlaying; }
  std::vector<std::pair<std::string, int>> played;
  bool playable = true;
  bool isPlaying = false;
};

// The window system of the tests: no windows; it records shows and runs the
// form timers from the fake clock.
class FakeWindowSystem : public WindowSystem {
 public:
  explicit FakeWindowSystem(FakeClock& c) : clock(c) {}
  void controlChanged(Control&, Prop) override {}
  void controlDestroyed(Control& c) override;
  void formLoaded(Form&) override {}
  void formShown(Form& f, bool modal) override;
  void formHidden(Form&) override {}
  void formUnloaded(Form&) override {}
  void timerChanged(Control& timer) override;
  void doEvents() override {
    ++doEventsCalls;
    if (onDoEvents) onDoEvents();
  }
  int screenWidth() override { return 1024 * 15; }
  int screenHeight() override { return 768 * 15; }

  // Advances the clock by `ms`, firing each running timer as often as its
  // interval passes, in time order.
  void advance(std::int64_t ms);

  FakeClock& clock;
  // Run when a form is shown modally (a test closes the box here); the
  // default leaves it shown.
  std::function<void(Form&)> onModal;
  std::vector<std::string> shownForms;  // names, in order
  int doEventsCalls = 0;
  // Run at each yield to pending events: a test's scripted events.
  std::function<void()> onDoEvents;

 private:
  struct Running {
    std::int64_t next;
    const Form* form;  // the timer's form, dropped with it
  };
  std::map<Control*, Running> timers_;
};

// All fakes together, and the Platform over them.
class FakePlatform {
 public:
  FakePlatform();
  FakeDialogs dialogs;
  FakeClock clock;
  FakeSettings settings;
  FakeSystem system;
  FakePrinter printer;
  FakeSerialPorts serial;
  FakePortIO ports{&clock};
  FakeSound sound;
  FakeWindowSystem ws{clock};
  Platform platform;
  operator Platform&() { return platform; }
};

}  // namespace tov::plat::fake
