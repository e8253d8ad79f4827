// The main window's handlers of the QSO entry line (the serial box, the
// reset, the partial search and the small fields have files of their own).
#include "logger/mainform/mainform.h"

#include <initializer_list>
#include <string>

#include "logger/core/app.h"
#include "logger/entry/entry.h"

namespace tov {

void MainForm::Band_Click() { app.mod<entry::Entry>().BandClick(); }
void MainForm::Band_Change() { app.mod<entry::Entry>().BandChange(); }
void MainForm::Band_LostFocus() { app.mod<entry::Entry>().BandChange(); }
void MainForm::Band_KeyPress(int& KeyAscii) { app.mod<entry::Entry>().BandKeyPress(KeyAscii); }
void MainForm::Mode_Click() { app.mod<entry::Entry>().ModeClick(); }
void MainForm::Mode_Change() { app.mod<entry::Entry>().ModeChange(); }
void MainForm::Mode_LostFocus() { app.mod<entry::Entry>().ModeLostFocus(); }
void MainForm::CallSign_KeyPress(int& KeyAscii) { app.mod<entry::Entry>().CallSignKeyPress(KeyAscii); }
// The warning colour of the points box: red for no points, white otherwise.
void MainForm::Points_Change() {
  const std::string& cn = app.st.ContestNumber;
  for (const char* quiet : {"09", "11", "141", "147", "206", "222", "252"})
    if (cn == quiet) return;
  if (Points.text() != "0")
    Points.setBackColor(plat::colour::white);
  else if (!mColor.checked())
    Points.setBackColor(plat::colour::red);
}

}  // namespace tov
