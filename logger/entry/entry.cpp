// The call field: its key filter, the commands and band and mode words typed
// into it, the recent calls, and the common sequence for an entered call up
// to the per-contest handling (call_rules.cpp).
#include "logger/entry/entry.h"

#include <map>

#include "logger/checks/checks.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/exchange/exchange.h"
#include "logger/keyers/keyers.h"
#include "logger/lists/lists.h"
#include "logger/logedit/logedit.h"
#include "logger/lookup/lookup.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::entry {

using text::ucase;

void focusIfCan(plat::Control& c) {
  if (c.effectivelyVisible() && c.effectivelyEnabled()) c.setFocus();
}

void sayRefused(App& app, const std::string& why) {
  MainForm& m = app.main();
  app.beep();
  m.LastQ.setAlignment(plat::Align::Center);
  if (!m.mColor.checked()) m.LastQ.setBackColor(plat::colour::red);
  m.LastQ.setCaption(why);
}

Entry::Entry(App& a) : app(a) {}

MainForm& Entry::mf() { return app.main(); }
const std::string& Entry::cn() const { return app.st.ContestNumber; }

// ---- key filter ---------------------------------------------------------------

void Entry::CallSignKeyPress(int& KeyAscii) {
  MainForm& m = mf();
  // The listener log takes blanks into the call.
  if (cn() == "85" && KeyAscii == 32) return;
  switch (KeyAscii) {
    case 9: case 34: case 39: case 44: case 45: case 46:
    case 59: case 61: case 91: case 92: case 93: case 96:
      app.beep();
      KeyAscii = 0;
      break;
    default:
      break;
  }
  CallEntered = 0;
  app.st.WorkFields[15] = "0";
  if (cn() == "245") {
    m.Points.setText("1");
    m.GridMap.setCaption("Grid Map");
  }
  if (KeyAscii != 13 && KeyAscii != 32) return;
  CallEntered = -1;
  KeyAscii = 0;

  // Enter while a voice message plays cancels it in the RIGblaster mode; the
  // typed call stays.
  if (ucase(app.st.ControlOptions[33]) == "RIGBLASTER" && app.mod<keyers::Keyers>().Transmitting == -1) {
    m.Timer4.setEnabled(false);
    m.Timer5.setEnabled(true);
    m.ResetQSO();
    return;
  }

  if (cn() == "231") {
    m.DXser.setText("OM");
    m.Points.setText("1");
  }
  m.Worked.setVisible(false);
  if (cn() == "71") m.Initial.setValue(0);
  if (cn() == "107") m.Points.setText("1");
  if (cn() == "07") m.Points.setText("100");
  CallHandled = false;

  if (!m.CallSign.text().empty()) {
    if (!m.DefReport.ticked() && m.RXSer.visible() && m.RXSer.enabled()) focusIfCan(m.RXSer);
    if (!ContestSet("84 05 33 45 46 80 196 96 106 209").has(cn()) && !m.RXSer.visible()) focusIfCan(m.Exchange);
    if (ContestSet("80 84 05 33 46 196").has(cn())) focusIfCan(m.Exchange);
  }

  const plat::Control* movedTo = m.activeControl();
  const bool typed = !m.CallSign.text().empty();
  DoCall();

  // A command word (a band, a mode, "DL" and its question) leaves the call
  // box empty: the next call is typed there, not in the box the Enter moved
  // to above (a command that sends the focus elsewhere keeps it there).
  if (typed && m.CallSign.text().empty() && m.activeControl() == movedTo) focusIfCan(m.CallSign);

  if (!m.CallSign.text().empty()) {
    if (ContestSet("122 140").has(cn())) focusIfCan(m.SchClass);
    if (app.st.StationSetup[10] == "OH" && cn() == "21") focusIfCan(m.RXSer);
  }
  app.p.doEvents();
}

// ---- recent calls -------------------------------------------------------------

void Entry::StorePreCalls(const plat::Control& callSign) {
  std::string call = ucase(callSign.text());
  for (int i = 1; i <= 5; ++i)
    if (app.st.Call.RecentCalls[i] == call) return;
  for (int i = 5; i >= 2; --i) app.st.Call.RecentCalls[i] = app.st.Call.RecentCalls[i - 1];
  app.st.Call.RecentCalls[1] = call;
}

// ---- DoCall -------------------------------------------------------------------

void Entry::selectMode(const std::string& mode) {
  MainForm& m = mf();
  // A voice mode word in a contest without voice modes is refused: the
  // mode stays as it is.
  if (voiceModeRefused(cn(), mode)) {
    app.beep();
  } else {
    m.Mode.setText(mode);
    ModeClick();
  }
  m.CallSign.setText("");
  m.Worked2.setVisible(false);
  app.st.Call.CallChecked = 0;  // a mode word is no checked call
}

// The words of fewer than three characters; true when one was recognised.
bool Entry::twoLetterCommand(const std::string& t) {
  MainForm& m = mf();
  if (t == "SC" && m.PACoun.visible()) {
    m.PACoun_Click();
    m.Worked2.setVisible(false);
    return true;
  }
  static const std::map<std::string, std::string, std::less<>> modeWords = {
      {"HS", "HS"}, {"CW", "CW"}, {"FM", "FM"}, {"AM", "AM"}, {"SB", "SSB"}, {"PH", "PH"}, {"RY", "RTY"}};
  if (auto it = modeWords.find(t); it != modeWords.end()) {
    selectMode(it->second);
    return true;
  }
  if (t == "ST") {
    m.mTuner_Click();
    return true;
  }
  if (t == "PC") {
    if (!app.st.Call.RecentCalls[1].empty()) {
      m.Worked.setVisible(true);
      m.Worked.clear();
      m.Worked.addItem("Previous calls...");
      for (int i = 1; i <= 5; ++i) m.Worked.addItem(app.st.Call.RecentCalls[i]);
      m.Worked.setToolTip(" Click to insert call ");
    }
    focusIfCan(m.CallSign);
    return true;
  }
  if (t == "LN" || t == "LI" || t == "SA") {
    m.mLinear_Click();
    return true;
  }
  if (t == "PK" || t == "PS") {
    selectMode("PSK");
    return true;
  }
  if (t == "G" && m.GridMap.visible()) {
    m.GridMap_Click();
    return true;
  }
  if (t == "DL" && app.st.LastLogLine > 3) {
    app.mod<logedit::LogEdit>().DelLastQSO();
    return true;
  }
  if (t == "SL") {
    m.PACoun.setBackColor(plat::colour::lightGreen);
    m.States2Work.setBackColor(plat::colour::lightGreen);
    m.StatesWorked.setBackColor(plat::colour::lightGreen);
    m.ShowLog.setBackColor(plat::colour::red);
    m.ShowLog_Click();
    m.Worked2.setVisible(false);
    return true;
  }
  if (t == "SW" || t == "TW") {
    if (t == "SW")
      m.StatesWorked_Click();
    else
      m.States2Work_Click();
    focusIfCan(m.CallSign);
    return true;
  }
  if (t == "SS" || t == "SM") {
    app.mod<lists::Lists>().ShowUSAMap();
    return true;
  }
  return false;
}

// The mode words that are tested only after the dupe check; true when `t`
// was one.
bool Entry::secondGroupModeWord(const std::string& t) {
  MainForm& m = mf();
  auto keepInField = [&](const char* mode) {
    m.Mode.setText(mode);
    ModeClick();
    m.Worked2.setVisible(false);
    app.st.Call.CallChecked = 0;
  };
  if (t == "RTY" || t == "RTTY") {
    selectMode("RTY");
  } else if (t == "PSK" || t == "P31") {
    selectMode(t);
  } else if (t == "P63") {
    keepInField("P63");
  } else if (cn() == "233" && (t == "B31" || t == "Q31" || t == "B63" || t == "Q63")) {
    selectMode(t);
  } else if (cn() == "233" && t == "B12") {
    keepInField("B12");
  } else {
    return false;
  }
  return true;
}

void Entry::DoCall() {
  MainForm& m = mf();
  State& st = app.st;
  auto t = [&]() -> std::string { return m.CallSign.text(); };

  if (t().empty()) return;
  m.CallSign.setText(ucase(text::trim(t())));

  if (text::startsWith(t(), "/")) {
    app.mod<exchange::Exchange>().ShowWorkedCalls(t());
    m.CallSign.setText("");
    return;
  }
  if (cn() != "85" && t().size() > 12) m.CallSign.setText(text::left(t(), 12));

  st.BandNames[27] = "";
  m.Worked.setWidth(2265);
  m.Worked.setHeight(1815);

  if (cn() == "04" && t().size() > 3) app.mod<lookup::Lookup>().GetCN4Section();

  if (t() == "LAS" || t() == "LASER") {
    m.Mode.setText("CW");
    CheckForBand();
    m.Worked2.setVisible(false);
    return;
  }
  if (t() == "L" && !app.st.Call.LastCall.empty()) m.CallSign.setText(app.st.Call.LastCall);
  if (t() == "S" && st.LastLogLine > 3)
    m.CallSign.setText(text::rtrim(logline::col(st.LogLines[st.LastLogLine], logline::CallCol, logline::CallLen)));

  CallHandled = false;

  if (cn() != "85" && looksLikeBandWord(t())) {
    CheckForBand();
    return;
  }

  // Mode words of three or more letters, first group.
  {
    const std::string w = t();
    std::string mode;
    if (cn() == "229") {
      if (w == "SAT") mode = "SA";
      else if (w == "DIG") mode = "DI";
      else if (w == "ATV" || w == "STV" || w == "SSTV") mode = "TV";
    } else if (w == "SAT" || w == "DIG" || w == "ATV" || w == "SSB") {
      mode = w;
    }
    if (!mode.empty()) {
      selectMode(mode);
      return;
    }
  }

  if (t().size() < 3) {
    twoLetterCommand(t());
    m.CallSign.setText("");
    return;
  }

  // The common sequence for a call.
  m.List1.setVisible(false);
  StorePreCalls(m.CallSign);
  if (cn() == "68") app.mod<scoring::Scoring>().QSOPoints();
  if (CallHandled) return;
  if (cn() != "85") {
    // A call check started from a pending event of a running check, look-up
    // or save is ignored: the running one acts on its own verdict.
    if (app.mod<checks::Checks>().Busy()) return;
    app.mod<checks::Checks>().CheckDupeQSO();
  }

  // The mode words of the second group come before contest 206's automatic
  // save, so that a mode word is never saved as a QSO.
  if (secondGroupModeWord(t())) return;

  // The dupe notice refused the QSO: the keys typed for it before the
  // notice was answered go with it, so that none of them (a zone and its
  // Enter) runs as a command in the emptied call box. The entry line is
  // left as Esc leaves it, so that the next QSO's look-up fills its boxes
  // anew and the keys typed there replace the fills.
  auto refuse = [&] {
    app.p.ws.keys.dropTypedBeforeAnswer(&m);
    ++RefusedCalls;
    m.ClearRefusedQSO();
  };
  // Esc at a notice that offers it to cancel refuses the dupe in every
  // contest, before any contest's own handling of a dupe left to the
  // operator.
  if (app.st.Call.CancelledAtNotice) {
    app.st.Call.CheckFlag = 0;
    app.st.Call.DupeNotice = 0;
    refuse();
    return;
  }

  if (cn() == "206") {
    app.mod<lookup::Lookup>().GetDXPrefix();
    if (!m.checkCN19.ticked()) {
      if (app.st.Call.DupeNotice != 206) m.cmdSave_Click();
      return;
    }
    app.st.Call.DupeNotice = 0;
  }

  if (m.mApp.checked() && m.Worked2.listCount() == 0) m.Worked2.setVisible(false);

  if (app.st.Call.CheckFlag == 1) {
    if (cn() == "09") {
      app.st.Call.CheckFlag = 0;
      ClosingSteps();
      return;
    }
    if (ContestSet("06 07 148 71 88").has(cn())) {
      app.st.Call.CheckFlag = 0;
      return;
    }
    refuse();
    return;
  }

  ScratchText.clear();
  if (ContestSet("69 45 07 148 71 88 106 141 147 162 135 160 156 209").has(cn())) {
    app.mod<scoring::Scoring>().TenGHzFile();
    if (cn() != "141" && !m.Exchange.text().empty()) return;
  }
  if (m.getDXCC.ticked()) m.Exchange.setText("");
  st.WorkFields[1] = m.Exchange.text();
  app.st.Call.LastCall = t();
  if (ContestSet("134 267").has(cn())) m.DefReport.setValue(0);

  HandleEnteredCall();
}

// A checked call that is edited must be checked again.
void Entry::CallTextChanged() { app.st.Call.CallChecked = 0; }

}  // namespace tov::entry
