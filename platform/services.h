// The services of the platform the logger runs on, as interfaces. Each has a
// real implementation (platform/linux, platform/qt) and a scripted fake for
// tests (platform/fake).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_queue.h"

namespace tov::plat {

class Form;
class Control;

// ---- message and input boxes, file dialogs, beep -------------------------
namespace mb {
// Buttons (low bits), icon and default button, as the logger passes them.
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
// A box without Cancel whose text offers Esc to cancel: Esc (or its close
// box) answers Cancel, where a box without Cancel otherwise answers with
// its last button.
inline constexpr int EscapeCancels = 1 << 20;
// Results.
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mb

struct FileDialogRequest {
  std::string title;
  std::string filter;       // "Log files (*.log)|*.log|All files (*.*)|*.*"
  int filterIndex = 1;
  std::string initDir;
  std::string fileName;     // offered name
  std::string defaultExt;
  bool mustExist = false;
  bool overwritePrompt = false;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Modal message box; an empty title shows the program's title.
  virtual int msgBox(const std::string& text, int style, const std::string& title) = 0;
  // Modal input box; returns nullopt when cancelled.
  virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) = 0;
  // File dialogs; nullopt when cancelled.
  virtual std::optional<std::string> openFile(const FileDialogRequest& r) = 0;
  virtual std::optional<std::string> saveFile(const FileDialogRequest& r) = 0;
  virtual void beep() = 0;
};

// ---- clock ----------------------------------------------------------------
struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0, millis = 0;
  int dayOfWeek() const;  // 1 Sunday .. 7 Saturday
  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime localNow() = 0;
  virtual DateTime utcNow() = 0;
  // Milliseconds since an arbitrary start, never going backwards.
  virtual std::int64_t monotonicMs() = 0;
  // Microseconds since the same start, never going backwards.
  virtual std::int64_t monotonicUs() = 0;
  // Sleeps about `us` microseconds, leaving the processor idle; nothing for
  // 0 or less. No window event is handled inside it.
  virtual void sleepUs(std::int64_t us) = 0;
  // Returns once monotonicUs() has reached `deadline` (at once when it
  // already has): sleeps to shortly before it, then watches the clock, so
  // that it returns within a few microseconds of it. No window event is
  // handled inside it.
  virtual void waitUntilUs(std::int64_t deadline) = 0;
  // Real-time scheduling of the calling thread, for timing that must hold on
  // a busy machine (the keyer's deadline waits): asks the system for a
  // modest fixed real-time priority and returns true when the thread now
  // runs under one. Where the operator's limits allow none, nothing changes
  // and nothing is reported: the thread keys at its normal priority.
  virtual bool beginRealTime() = 0;
  // Puts the calling thread back to the scheduling it had before the
  // beginRealTime that changed it; nothing when none did.
  virtual void endRealTime() = 0;
};

// ---- per-user settings store ----------------------------------------------
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string get(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& def) = 0;
  virtual void save(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& value) = 0;
  virtual void remove(const std::string& app, const std::string& section, const std::string& key) = 0;
  // Told when the store's file cannot be written (its name and the cause),
  // so that the program can say so as for any other file.
  std::function<void(const std::string& file, const std::string& cause)> onWriteFailed;
};

// ---- the program, other programs, help ------------------------------------
class System {
 public:
  virtual ~System() = default;
  // Starts another program with an argument vector (never through a shell).
  // Returns false when it could not be started.
  virtual bool startProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& workDir) = 0;
  // Opens a file in the text editor named `editor` ("NOTEPAD.exe", "EDITPAD.exe")
  // from `folder`; false when that editor is not to be had.
  virtual bool startEditor(const std::string& editor, const std::filesystem::path& folder,
                           const std::string& file) = 0;
  // Help: a compiled help file with a command and context number, or a
  // classic help file with a key and command. Failures are ignored by callers.
  virtual bool showHelp(const std::filesystem::path& file, int command, long context,
                        const std::string& key) = 0;
  // True when another copy of this program is running (the lock is taken
  // otherwise and held while the process lives).
  virtual bool anotherInstanceRunning(const std::string& programName) = 0;
  // True when another copy of the program works in `folder`, whatever its
  // user: an advisory lock on a lock file in the folder itself, taken
  // otherwise and held while the process lives. A folder where no lock file
  // can be had is not refused.
  virtual bool folderInUse(const std::string& programName, const std::filesystem::path& folder) = 0;
  virtual std::string programName() = 0;           // file name without extension
  virtual std::filesystem::path programFolder() = 0;
  // Ends the program (the real one leaves the event loop; the fake records it).
  virtual void endProgram(int code) = 0;
};

// ---- printer -----------------------------------------------------------------
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void setFontName(const std::string& name) = 0;
  virtual void setFontSize(double size) = 0;
  virtual void setFontBold(bool bold) = 0;
  virtual std::string fontName() = 0;
  virtual double fontSize() = 0;
  // One line of characters in the fixed-pitch font: character n stands in
  // column n of the page; characters beyond the last column are cut. A line
  // printed on a full page starts a new page of the same document.
  virtual void print(const std::string& line) = 0;
  virtual void newPage() = 0;
  // Hands the document over (a document with nothing printed gives no sheet)
  // and starts a new one; killDoc drops it.
  virtual void endDoc() = 0;
  virtual void killDoc() = 0;
  // Lines and columns a page holds in the current font (at least 62 lines,
  // and 80 columns at 12 point or 96 at 10 point).
  virtual int linesPerPage() = 0;
  virtual int columnsPerLine() = 0;
  // Page geometry in twips, for the page breaks of the printouts.
  virtual int currentY() = 0;
  virtual void setCurrentY(int y) = 0;
  virtual int currentX() = 0;
  virtual void setCurrentX(int x) = 0;
  virtual int scaleHeight() = 0;
  virtual int scaleWidth() = 0;
  virtual int textHeight(const std::string& s) = 0;
  virtual int textWidth(const std::string& s) = 0;
  virtual int page() = 0;
  // The image of a window as it is shown on the screen, its drawing, pictures
  // and visible controls included, printed at once as a document of one page,
  // scaled to fit the page. A text document being printed is left as it is.
  virtual void printWindow(Form& f) = 0;
};

// ---- serial lines -----------------------------------------------------------
class SerialLine {
 public:
  virtual ~SerialLine() = default;
  virtual void setDTR(bool on) = 0;
  virtual void setRTS(bool on) = 0;
  virtual void write(const std::string& bytes) = 0;
  virtual std::string read() = 0;  // what has arrived, possibly empty
  virtual int inBufferCount() = 0;
  virtual bool cts() = 0;
  virtual bool dsr() = 0;
  virtual bool cd() = 0;
  virtual void setBreak(bool on) = 0;
};

class SerialPorts {
 public:
  virtual ~SerialPorts() = default;
  // Opens COM port `number` with a settings text such as "1200,N,8,2";
  // nullptr (and an error text) when it cannot be opened.
  virtual std::unique_ptr<SerialLine> open(int number, const std::string& settings, std::string& error) = 0;
};

// ---- byte-wide port I/O ------------------------------------------------------
class PortIO {
 public:
  virtual ~PortIO() = default;
  virtual void write(int address, std::uint8_t value) = 0;
  virtual std::uint8_t read(int address) = 0;
  virtual bool available() = 0;
};

// ---- WAV playback --------------------------------------------------------------
namespace snd {
inline constexpr int Sync = 0;
inline constexpr int Async = 1;
inline constexpr int NoDefault = 2;
inline constexpr int Loop = 8;
inline constexpr int NoStop = 16;
}  // namespace snd

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a WAV file; with snd::Sync returns when it has played, with
  // snd::Async at once. A new play cuts the one in progress, also when the
  // new file cannot be played; such a file stays silent (there is no default
  // sound). PCM files of 8, 16, 24 and 32 bits play. Returns false when the
  // file cannot be played.
  virtual bool play(const std::filesystem::path& file, int flags) = 0;
  virtual void stop() = 0;
  virtual bool playing() = 0;
};

// ---- the window system ---------------------------------------------------------
// What the control model tells the window system, and what it asks of it.
enum class Prop;
// One edit of a list's items: an item put in at `index`, taken out of it, or
// given a new text there.
enum class ListEdit { Insert, Remove, Change };
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  virtual void controlChanged(Control& c, Prop p) = 0;
  // A single item of a list or combo box changed; the list is already
  // edited. A window system that keeps its own copy of the items applies the
  // edit alone; by default the whole list is shown afresh (Prop::List).
  virtual void listEdited(Control& c, ListEdit edit, int index);
  // A control, or a form with every control still on it, is being destroyed,
  // with or without a view: nothing of it may fire again (its timer stopped,
  // its widget gone).
  virtual void controlDestroyed(Control& c) = 0;
  virtual void formLoaded(Form& f) = 0;
  virtual void formShown(Form& f, bool modal) = 0;  // a modal show returns when closed
  virtual void formHidden(Form& f) = 0;
  virtual void formUnloaded(Form& f) = 0;
  virtual void timerChanged(Control& timer) = 0;
  virtual void doEvents() = 0;  // let pending window events run
  virtual int screenWidth() = 0;   // twips
  virtual int screenHeight() = 0;  // twips

  // The keys typed while the program handles an earlier key of their window
  // or while a message box is up.
  KeyQueue keys;
};

}  // namespace tov::plat
