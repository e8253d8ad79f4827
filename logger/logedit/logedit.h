// The log editor's hand-over with the main window, and the deletion of the
// last QSO (the call box's "DL"). The editor window is frmChange.
#pragma once

#include <string>

namespace tov {
class App;
class MainForm;
}  // namespace tov

namespace tov::logedit {

class LogEdit {
 public:
  explicit LogEdit(App& a) : app(a) {}
  virtual ~LogEdit() = default;
  App& app;

  // The LogLines index of the line selected in the editor; 0 after each
  // redraw of the main window's log list.
  int EditLineIndex = 0;

  // Asks, then deletes the last QSO of the log: the undo copy first, then
  // the log file; the counts and the next serial follow only once the log
  // file has been replaced.
  virtual void DelLastQSO();

  // True while the editor holds changes it has not written to the log file;
  // the whole-log rewrites of the main window refuse to run then.
  virtual bool hasUnsavedChanges() const;

  // The refusal those rewrites show while hasUnsavedChanges() holds.
  void unsavedChangesNotice();

 private:
  void restoreSerial(MainForm& m);
};

// The text of the question before the last QSO is deleted.
std::string deleteQuestion(const std::string& line);

inline constexpr const char* kDeleteTitle = "Tovrik       Delete QSO !";

}  // namespace tov::logedit
