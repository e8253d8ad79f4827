#include "logger/contests/frmcontest.h"

#include "logger/contests/catalogue.h"
#include "logger/contests/driver.h"
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/text.h"

namespace tov {

namespace cat = contests::catalogue;

frmContest::frmContest(App& a) : plat::Form(a.p, "frmContest"), app(a) {
  keyPreview = true;
  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  Unload = [this] { Form_Unload(); };
  KeyPress = [this](int& k) { Form_KeyPress(k); };
  Contest.Click = [this] { Contest_Click(); };
  Contest.DblClick = [this] { Contest_DblClick(); };
  cmdCont.Click = [this] { cmdCont_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  Command8.Click = [this] { Command8_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Label1.Click = [this] { Label1_Click(); };
  for (plat::Control* c : {static_cast<plat::Control*>(&Label1), static_cast<plat::Control*>(&Contest),
                           static_cast<plat::Control*>(&Label2), static_cast<plat::Control*>(&Command1),
                           static_cast<plat::Control*>(&Command2), static_cast<plat::Control*>(&cmdCont)})
    c->setContainer(&Frame1);
}

void frmContest::design() {
  setVisible(false);
  setCaption(" Tovrik       Contests");
  setWidth(3915);
  setHeight(4755);
  setBackColor(0xC0C0C0);
  setFont(plat::Font{"MS Sans Serif", 8.25, true});
  place(Frame1, 0, -15, 3975, 4770);
  Frame1.setCaption("");
  Frame1.setBackColor(0xC0C0C0);
  place(Label1, 120, 240, 3735, 255);
  Label1.setCaption("About selecting a Contest, click here.");
  Label1.setBackColor(0x00FF00);
  Label1.setBorder(true);
  Label1.setAlignment(plat::Align::Center);
  place(Contest, 120, 600, 3735, 2370);
  Contest.setBackColor(plat::colour::white);
  Contest.setToolTip(" Double-clicking works ");
  Contest.clear();
  place(Label2, 105, 3105, 3735, 255);
  Label2.setCaption("Contest");
  Label2.setBackColor(0x00FF00);
  Label2.setBorder(true);
  Label2.setAlignment(plat::Align::Center);
  struct B {
    plat::CommandButton& b;
    const char* caption;
    int left, top, width;
  };
  for (const B& b : {B{Command1, "General", 165, 3480, 960}, B{Command2, "ARRL", 1275, 3480, 795},
                     B{Command3, "CQ", 2205, 3480, 735}, B{Command4, "DX", 3075, 3480, 720},
                     B{Command5, "Digital", 165, 3870, 960}, B{Command6, "State", 1260, 3870, 795},
                     B{Command7, "QRP", 2190, 3870, 735}, B{Command8, "VHF", 3075, 3870, 720},
                     B{Command9, "RTTY", 165, 4305, 960}, B{Command10, "Search", 1245, 4305, 975}}) {
    place(b.b, b.left, b.top, b.width, 285);
    b.b.setCaption(b.caption);
  }
  Command10.setToolTip(" Enter a keyword or partial contest name  ");
  place(cmdCont, 2445, 4260, 1335, 375);
  cmdCont.setCaption("Continue");
  cmdCont.setEnabled(false);
  cmdCont.setBackColor(plat::colour::windowBack);
  continued_ = false;
  year_ = 0;
}

// ---- load and activation --------------------------------------------------------

void frmContest::Form_Load() {
  app.mod<contests::Driver>().recordFreshLayout();
  State& st = app.st;
  plat::Platform& p = app.p;
  setTop(p.ws.screenHeight() / 2 - height() / 2 + 200);
  setLeft(p.ws.screenWidth() / 2 - width() / 2);
  MainForm& m = app.main();
  previousName_ = st.ContestName;
  previousTitle_ = m.Contest.text();
  st.LastLogLine = 0;
  st.PowerMultiplier = 0;
  m.LogF.setEnabled(false);
  for (const std::string& e : cat::entries()) Contest.addItem(e);
  p.doEvents();
  st.LogLoaded = 1;
  // The new log has no QSOs: no box shows the totals of the log before it.
  app.mod<scoring::Scoring>().ShowEmptyLogTotals();
  for (int i = 1; i <= 23; ++i) st.BandQSOs[static_cast<size_t>(i)] = 0;
  for (std::string& l : st.LogLines) l.clear();
  m.SerialNum.setBackColor(0xC0C0C0);
  m.Label4.setLeft(3600);
  m.LYear.setVisible(false);
  m.Label7.setVisible(false);
  m.F_name.setEnabled(false);
  m.F_name.setCaption("Enter new file");
  // The log in memory is empty now: nothing is saved until a contest is set up.
  app.mod<contests::Driver>().awaitingContest = true;
}

void frmContest::Form_Activate() {
  app.st.PowerMultiplier = 0;
  app.st.BonusPoints = 0;
}

void frmContest::Form_Unload() {
  if (continued_) return;
  // Closed without "Continue": the previous contest's key and title stay.
  app.st.ContestName = previousName_;
  if (app.mainLoaded()) app.main().Contest.setText(previousTitle_);
}

// ---- selection --------------------------------------------------------------------

void frmContest::Contest_Click() {
  MainForm& m = app.main();
  m.Label9.setVisible(false);
  std::string entry = Contest.list(Contest.listIndex());
  if (cat::isSeparator(entry)) {
    Label2.setCaption("");
    return;
  }
  cmdCont.setEnabled(true);
  try {
    cmdCont.setFocus();
  } catch (const plat::RuntimeError&) {
    // Not on the screen yet; the selection stands all the same.
  }
  m.ffile.setEnabled(true);
  m.LastQ.setCaption("");
  Label2.setVisible(true);
  Label2.setCaption(entry);
  if (entry == "Flying Pigs Run For The Bacon") {
    Contest.setListIndex(cat::indexOf("Run For The Bacon"));
    entry = Contest.list(Contest.listIndex());
  }
  year_ = app.p.clock.localNow().year;
  if (cat::isBareKey(entry)) {
    app.st.ContestName = entry;
  } else {
    app.st.ContestName = cat::contestKey(entry, year_);
    m.Contest.setText(app.st.ContestName);
  }
  app.p.doEvents();
}

void frmContest::selectGroup(int button) {
  int first = cat::kGroupFirst.at(static_cast<size_t>(button - 1));
  Contest.setListIndex(first);
  Contest.setTopIndex(first);
}

void frmContest::Command1_Click() { selectGroup(1); }
void frmContest::Command2_Click() { selectGroup(2); }
void frmContest::Command3_Click() { selectGroup(3); }
void frmContest::Command4_Click() { selectGroup(4); }
void frmContest::Command5_Click() { selectGroup(5); }
void frmContest::Command6_Click() {
  app.msgBox(
      "Tovrik cannot check the spelling of county\r\nabbreviations that you enter. Hopefully the\r\nstation "
      "transmits the correct abbreviation.",
      plat::mb::OKOnly, " Mult scoring");
  selectGroup(6);
}
void frmContest::Command7_Click() { selectGroup(7); }
void frmContest::Command8_Click() { selectGroup(8); }
void frmContest::Command9_Click() { selectGroup(9); }

void frmContest::Command10_Click() {
  auto answer = app.p.dialogs.inputBox(
      "Enter a partial contest name text...\r\n\r\nText is not case sensitive.\r\n\r\nEx: WPX, Fists, IOTA, EU PSK "
      "or Bacon",
      " WPX, Fists, IOTA, EU PSK, Bacon", "");
  std::string typed = answer.value_or("");
  int hit = cat::search(typed);
  if (hit >= 0) Contest.setListIndex(hit);
}

void frmContest::Form_KeyPress(int& KeyAscii) {
  // Esc closes the window as its close box does: no contest is set up.
  if (KeyAscii == plat::key::Escape) {
    KeyAscii = 0;
    unload(plat::UnloadMode::CloseBox);
    return;
  }
  // Every entry from index 1 whose first character is the typed one is
  // selected in turn; the key itself goes on to the focused control.
  for (int i : cat::firstLetterMatches(KeyAscii)) Contest.setListIndex(i);
}

void frmContest::Label1_Click() {
  app.msgBox(
      "To get here quickly, click the green Contest label\r\nnext to your call sign above. Or the standard "
      "pull\r\ndown menu, [ File ] [ New Contest ] also works.\r\n\r\nContests are in groups in this scrolling "
      "window: General,\r\nARRL, CQ, DX, Digital, State, QRP, VHF and RTTY.\r\n\r\nUse the search to enter a partial "
      "contest name text.\r\nie: IOTA, DIE, WPX, TARA etc. Then <Enter> to continue.",
      plat::mb::OKOnly | plat::mb::Information, " New contest");
}

// ---- continue -----------------------------------------------------------------------

void frmContest::Contest_DblClick() { cmdCont_Click(); }

void frmContest::cmdCont_Click() {
  if (Label2.caption().empty()) return;
  State& st = app.st;
  MainForm& m = app.main();
  m.mCHelp.setCaption("About this Contest");
  if (text::trim(st.ContestName).empty()) return;
  int year = year_ ? year_ : app.p.clock.localNow().year;
  std::string newKey;
  bool showInTitle = false;
  if (cat::applyAlias(st.ContestName, year, newKey, showInTitle)) {
    st.ContestName = newKey;
    if (showInTitle) m.Contest.setText(newKey);
  }
  m.F_name.setEnabled(true);
  auto& driver = app.mod<contests::Driver>();
  driver.ContNum(year);
  if (text::val(st.ContestNumber) != 0) driver.awaitingContest = false;
  m.ContNumber.setCaption(st.ContestNumber);
  const std::string& n = st.ContestNumber;
  if (n == "09") m.mCHelp.setCaption("About Tovrik Logging");
  if (n == "85") m.mCHelp.setCaption("About SWL Logging");
  if (n == "19") m.mCHelp.setCaption("About County Hunting");
  continued_ = true;
  unload(plat::UnloadMode::Code);
  if (n == "219") m.Report.setText(m.Mode.text() == "CW" ? "599" : "59");
}

void frmContest::ContNum() { app.mod<contests::Driver>().ContNum(year_); }
void frmContest::EraseAll() { app.mod<contests::Driver>().EraseAll(); }

}  // namespace tov
