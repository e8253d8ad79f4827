#include "logger/logedit/frmcounty.h"

#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/logedit/logview.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/help.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace logedit {
std::string countyLine(const std::string& l, const std::string& contest, const std::string& state,
                       const std::string& county) {
  // Each piece padded to its width, so a short QSO-party line still puts the
  // state and the county into their own columns.
  const std::string c = text::padRight(text::left(text::ucase(county), 26), 26);
  if (contest == "144")
    return text::padRight(text::mid(l, 1, 36), 36) + text::padRight(text::mid(l, 43, 10), 10) + " " +
           text::padRight(text::left(state, 2), 2) + "  " + c;
  const std::string st = contest == "175" ? text::mid(l, 61, 2) : state;
  return text::padRight(text::mid(l, 1, 43), 43) + text::padRight(text::mid(l, 52, 3), 3) + " " +
         text::padRight(text::left(st, 2), 2) + "  " + c;
}
}  // namespace logedit

namespace {
constexpr ContestSet kNotCountyParties = "68 107 123 178 179 185 215 255";
}  // namespace

frmCounty::frmCounty(App& a) : plat::Form(a.p, "frmCounty"), app(a) {
  Load = [this] { Form_Load(); };
  File1.Click = [this] { File1_Click(); };
  List1.Click = [this] { List1_Click(); };
  StateField.KeyPress = [this](int& k) { StateField_KeyPress(k); };
  StateField.Change = [this] { StateField_Change(); };
  StateField.GotFocus = [this] { StateField_GotFocus(); };
  StateField.LostFocus = [this] { StateField_LostFocus(); };
  Combo1.Click = [this] { Combo1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  mCountiesHelp.Click = [this] { mCountiesHelp_Click(); };
  List2.Click = [this] { List2_Click(); };
}

void frmCounty::design() {
  using namespace plat;
  setCaption(" Add QSOs with full county names");
  place(*this, 0, 0, 11400, 6900);
  fixedBorder = true;
  minButton = false;
  maxButton = false;
  for (Control* c : std::initializer_list<Control*>{&List1, &List2, &Combo1}) c->clear();
  File1.setPattern("*.log");
  File1.setPath(app.st.DataFolder.string());
  place(File1, 120, 120, 2400, 2790);
  CNLabel.setCaption("Contest name");
  place(CNLabel, 2640, 120, 6240, 255);
  Label2.setCaption("00");
  place(Label2, 9000, 120, 495, 255);
  const Font courier{"Courier New", 8.25, false};
  List2.setFont(courier);
  place(List2, 2640, 480, 8640, 2430);
  List1.setFont(courier);
  place(List1, 120, 3720, 11160, 2430);
  Label1.setCaption("");
  place(Label1, 120, 3000, 6000, 255);
  Label3.setCaption("Add/Edit 2 letter State");
  Label4.setCaption("ST");
  Label5.setCaption("County");
  for (Label* l : {&Label3, &Label4, &Label5}) l->setVisible(false);
  place(Label3, 6240, 3000, 2000, 255);
  place(Label4, 120, 3360, 375, 255);
  place(Label5, 1080, 3360, 600, 255);
  StateField.setText("State");
  StateField.setVisible(false);
  place(StateField, 480, 3330, 495, 315);
  Combo1.setText("County");
  place(Combo1, 1680, 3330, 3000, 315);
  Command2.setCaption("<< OK");
  Command2.setEnabled(false);
  place(Command2, 4800, 3330, 855, 315);
  Command4.setCaption("Save to Log");
  Command4.setEnabled(false);
  place(Command4, 5760, 3330, 1335, 315);
  Command3.setCaption("Clear last QSO");
  Command3.setEnabled(false);
  place(Command3, 7200, 3330, 1455, 315);
  Command1.setCaption("Done");
  place(Command1, 8760, 3330, 1455, 315);
  Text1.setVisible(false);
  Text2.setVisible(false);
  mCountiesHelp.setCaption("Help");
}

void frmCounty::Form_Load() {
  State& st = app.st;
  addedSinceSave_ = 0;
  std::vector<std::string> lines;
  if (files::tryReadLines(app.dataFile(st.LogFileName), lines) == files::ReadResult::Ok) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i == 0) CNLabel.setCaption("Files added to:  " + lines[0]);
      if (i >= 2) List2.addItem(lines[i]);
    }
  }
  Label2.setCaption("19");
  if (List2.listCount() > 0) List2.setListIndex(List2.listCount() - 1);
  Label1.setCaption("Select a logfile having counties to add...");
}

void frmCounty::File1_Click() {
  const std::string name = File1.fileName();
  if (name == app.st.LogFileName) {
    Label3.setVisible(false);
    Label2.setCaption("19");
    CNLabel.setCaption("Cannot add QSOs from same log");
    return;
  }
  CNLabel.setCaption("");
  Text1.setText("");
  StateField.setText("");
  std::vector<std::string> lines;
  const auto path = std::filesystem::path(File1.path()) / name;
  const bool read = files::tryReadLines(path, lines) == files::ReadResult::Ok;
  const std::string title = read && !lines.empty() ? lines[0] : std::string();
  const bool party = text::inStr(text::ucase(title), "QSO", 5) > 0;
  Text2.setText(title.size() >= 15 ? text::ucase(text::mid(title, 6, static_cast<long>(title.size()) - 15))
                                   : std::string());
  if (read && lines.size() >= 2) Label2.setCaption(text::trim(text::right(lines[1], 5)));
  if (kNotCountyParties.has(Label2.caption()) || !party) {
    Label3.setVisible(false);
    CNLabel.setCaption("Not a U.S. county QSO Party");
    List1.clear();
    return;
  }
  List1.clear();
  CNLabel.setCaption(title);
  for (std::size_t i = 2; i < lines.size(); ++i) List1.addItem(lines[i]);
  StateField.setText("");
  StateField.setVisible(true);
  Label1.setCaption("Click a QSO line to add that QSO.");
}

void frmCounty::List1_Click() {
  files::touch(app.dataFile("states.dat"));
  if (List1.listIndex() < 0) return;
  const std::string L = List1.list(List1.listIndex());
  chosenLine_ = L;
  if (logline::col(L, 58, 2) == "DX") {
    app.beep();
    Label1.setCaption("Click a QSO that has a county !");
    return;
  }
  Label3.setVisible(true);
  Label4.setVisible(true);
  Label5.setVisible(true);
  Label1.setCaption("Edit/Select county name and hit <Enter> or OK");
  Command2.setEnabled(false);

  const std::string N = Label2.caption();
  bool focusState = true;
  auto byLetters = [&](const std::string& state, const std::string& letters) {
    Text1.setText(letters);
    StateField.setText(state);
    stateHandling();
  };
  if (N == "175") {
    byLetters(logline::col(L, 61, 2), logline::colTrim(L, 58, 3));
  } else if (N == "168") {
    byLetters(logline::col(L, 48, 2), logline::colTrim(L, 58, 3));
  } else if (N == "144") {
    const long dash = text::inStr(L, "-", 55);
    const std::string state = dash > 0 ? text::mid(L, dash + 1, 2) : text::left(L, 2);
    byLetters(state, dash == 62 ? logline::colTrim(L, 58, 4) : logline::colTrim(L, 58, 3));
  } else if (N == "126") {
    byLetters(logline::col(L, 61, 2), logline::col(L, 58, 3));
  } else if (N == "203") {
    byLetters(logline::col(L, 58, 2), logline::col(L, 60, 3));
  } else {
    std::string letters;
    if (N == "06") {
      focusState = false;
      letters = logline::colTrim(L, 58, 5);
      Text1.setText(letters);
      StateField.setText("PA");
    } else {
      letters = logline::colTrim(L, 58, 4);
      Text1.setText(letters);
      std::vector<std::string> states;
      files::tryReadLines(app.dataFile("states.dat"), states);
      focusState = false;
      for (const auto& s : states) {
        const std::string name = text::ucase(text::trim(text::mid(s, 5)));
        if (text::startsWith(Text2.text(), name)) {
          StateField.setText(text::left(s, 2));
          focusState = true;
          break;
        }
      }
    }
    stateHandling();
    // The focus first: its own state handling preselects nothing over the
    // letters, which the box shows until the field is left.
    if (focusState) focusStateField();
    Combo1.setText(letters);
    Command2.setEnabled(true);
    return;
  }
  if (focusState) focusStateField();
  Command2.setEnabled(true);
}

void frmCounty::focusStateField() {
  if (!StateField.visible()) return;
  try {
    StateField.setFocus();
  } catch (const plat::RuntimeError&) {
  }
}

void frmCounty::stateHandling() {
  if (inStateHandling_) return;
  if (StateField.text().size() != 2) return;
  inStateHandling_ = true;
  Command2.setEnabled(true);
  Label3.setVisible(false);
  StateField.setText(text::ucase(StateField.text()));
  const std::string state = StateField.text();
  Combo1.clear();
  Combo1.setText("");
  const auto counties = app.dataFile("us_count.dat");
  files::touch(counties);
  std::vector<std::string> lines;
  files::tryReadLines(counties, lines);
  for (const auto& raw : lines) {
    const std::string l = text::ucase(raw);
    if (text::trim(l).empty() || l == "NNNN") continue;
    if (text::mid(l, 4, 2) != state) continue;
    const long blank = text::inStr(l, " ", 3);
    if (blank > 0) Combo1.addItem(text::trim(text::mid(l, blank + 1)));
  }
  const std::string letters = Text1.text();
  for (int i = 1; i < Combo1.listCount(); ++i) {
    if (text::startsWith(Combo1.list(i), letters)) {
      Combo1.setListIndex(i);
      break;
    }
  }
  inStateHandling_ = false;
}

void frmCounty::StateField_KeyPress(int& KeyAscii) {
  if (KeyAscii == plat::key::Return) stateHandling();
}
void frmCounty::StateField_Change() { stateHandling(); }
void frmCounty::StateField_GotFocus() { stateHandling(); }
void frmCounty::StateField_LostFocus() { stateHandling(); }

void frmCounty::Combo1_Click() {
  if (StateField.text() == "State") StateField.setText("");
}

void frmCounty::Command2_Click() {
  State& st = app.st;
  if (StateField.text() == "State") {
    StateField.setText("");
    return;
  }
  if (text::trim(StateField.text()).empty()) return;
  if (st.LastLogLine - 2 >= kMaxQSOs) {
    app.beep();
    app.msgBox("Tovrik can only store 5000 QSOs. This QSO was not added.", plat::mb::Exclamation,
               " QSO limit reached !");
    return;
  }
  const std::string line = logedit::countyLine(chosenLine_, Label2.caption(), StateField.text(), Combo1.text());
  List2.addItem(line);
  List2.setListIndex(List2.listCount() - 1);
  st.LastLogLine += 1;
  st.LogLines[st.LastLogLine] = line;
  ++addedSinceSave_;
  Text1.setText("");
  Command1.setCaption("Done not Saved");
  Command2.setEnabled(false);
  Command3.setEnabled(true);
  Command4.setEnabled(true);
}

void frmCounty::Command4_Click() {
  State& st = app.st;
  if (!app.mod<contests::LogOpen>().mayRewriteLog()) return;
  auto& view = app.mod<logedit::LogView>();
  bool changed = false;
  if (!view.rewriteLog(view.logLines(st.LastLogLine),
                       "The added QSOs were not saved; they are still in the log window.",
                       "The added QSOs were not saved: add them again once the log is read.", &changed)) {
    if (!changed) return;
    // The window's lines are those of the file as it was: they leave the
    // log in memory with the window, then the log is read again.
    for (; addedSinceSave_ > 0 && st.LastLogLine > 2; --addedSinceSave_) st.LogLines[st.LastLogLine--].clear();
    addedSinceSave_ = 0;
    unload();
    view.reopenLog();
    return;
  }
  addedSinceSave_ = 0;
  Command1.setCaption("Done and Saved");
  Command2.setEnabled(false);
  Command3.setEnabled(false);
  Command4.setEnabled(false);
}

void frmCounty::Command3_Click() {
  State& st = app.st;
  Command3.setEnabled(false);
  // The lines added since the last save leave the log in memory too: the
  // window opens again on the log file, which holds none of them.
  for (; addedSinceSave_ > 0 && st.LastLogLine > 2; --addedSinceSave_) st.LogLines[st.LastLogLine--].clear();
  addedSinceSave_ = 0;
  unload();
  load();
  show();
}

void frmCounty::Command1_Click() {
  unload();
  app.main().LastQ_Click();
}

void frmCounty::mCountiesHelp_Click() {
  try {
    if (app.main().mHelpSet.checked())
      app.p.system.showHelp(app.p.system.programFolder() / "Contests.chm", shell::kHelpContext, 2860, "");
    else
      app.p.system.showHelp(app.dataFile("CONTESTS.HLP"), shell::kHelpKey, 0, "County Entry form");
  } catch (...) {
    // Help that cannot be shown is no error of the import.
  }
}

void frmCounty::List2_Click() { Label1.setCaption(""); }

}  // namespace tov
