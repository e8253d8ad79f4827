// The switches and contest-specific controls of the entry line ("59",
// "Pre", "Initial QSO", "Allow Spaces", the 10-10 number, CN230 and CN62),
// the "Multi/Bonus" button and the hints of the entry line's captions.
#include <string>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/entry/entry.h"
#include "logger/exchange/exchange.h"
#include "logger/mainform/mainform.h"
#include "logger/save/save.h"
#include "logger/scoring/bonus_forms.h"
#include "logger/scoring/scoring.h"
#include "logger/scoring/typed_numbers.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"

namespace tov::exchange {

using namespace tov::text;

namespace {

constexpr const char* kCRLF = "\r\n";
constexpr const char* kFourBlanks = "    ";

// The contests whose "Multi/Bonus" opens the general bonus window as it is
// (group A) or with the power multiplier set to 1 first (group B).
const ContestSet kBonusAsIs("18 26 28 41 54 121 124 158 193 194 199 200 235 249 261 270");
const ContestSet kBonusFromOne(
    "23 25 30 32 33 38 56 60 72 75 101 102 103 104 108 111 117 125 143 144 146 163 173 178 191 201 207 217 "
    "218 229 232 244 260 263 265 271");

}  // namespace

void Exchange::DefReportClick() {
  MainForm& m = app.main();
  const bool on = m.DefReport.ticked();
  switchColour(m.DefReport, on);
  app.st.ControlOptions[kOptDefault599] = on ? "1" : "0";
  m.RXSer.setText(on ? m.DefReport.caption() : "");
}

void Exchange::DefReportMouseMove() {
  MainForm& m = app.main();
  if (m.DefReport.foreColor() == plat::colour::red)
    m.DefReport.setToolTip(m.Mode.text() == "PH" ? " Default 59 " : " Default 599 ");
  else
    m.DefReport.setToolTip(" Enter report ");
}

void Exchange::getDXCCClick() {
  MainForm& m = app.main();
  const bool on = m.getDXCC.ticked();
  if (on) m.Exchange.setText("");
  switchColour(m.getDXCC, on);
  if (app.st.LogLoaded == 1) entry::focusIfCan(m.CallSign);
}

void Exchange::getDXCCMouseMove() {
  MainForm& m = app.main();
  m.getDXCC.setToolTip(m.getDXCC.foreColor() == plat::colour::red ? " Data from file " : " Enter the exchange data ");
}

void Exchange::InitialClick() {
  MainForm& m = app.main();
  if (m.Initial.ticked()) {
    m.Initial.setForeColor(plat::colour::red);
    if (app.msgBox("Set the bonus points to 1000 !", plat::mb::OKCancel, " Initial Microwave QSO !") == plat::mb::OK) {
      m.Points.setText("1000");
      return;
    }
    m.Initial.setForeColor(plat::colour::black);
    m.Points.setText(kFourBlanks);
    m.Initial.setValue(0);  // runs this handler again, unticked
    return;
  }
  m.Initial.setForeColor(plat::colour::black);
  m.Points.setText(kFourBlanks);
}

void Exchange::cmdBonusClick() {
  const std::string& cn = app.st.ContestNumber;
  if (cn == "01" || cn == "109") app.form<frmBonus>().show();
  if (cn == "06") app.form<frmBonus2>().show();
  if (kBonusAsIs.has(cn)) app.form<frmBonus3>().show();
  if (kBonusFromOne.has(cn)) {
    // A window the set-up or the log opening loaded hidden has read its file
    // already: its value stays the one the score counts.
    if (!app.formIfLoaded<frmBonus3>()) app.st.PowerMultiplier = 1;
    app.form<frmBonus3>().show();
  }
  if (cn == "100") {
    auto& sc = app.mod<scoring::Scoring>();
    // A refused value is asked again, with the text as typed to correct;
    // a Cancel then leaves the multiplier as it was.
    std::string value = sc.PowerMultiplierText;
    for (bool again = false;; again = true) {
      const auto answer = app.p.dialogs.inputBox("Enter multiplier value, 1, 1.25, 1.5", "Multiplier value", value);
      if (again && !answer) return;
      value = answer && !answer->empty() ? *answer : "1";
      if (scoring::numberAccepted(app, "Multiplier value", value)) break;
    }
    const auto path = app.dataFile("mi_bonus.ini");
    if (!files::writeLinesAtomic(path, {value})) {
      app.msgBox(" The multiplier could not be written to " + path.string() + ".", plat::mb::Exclamation);
      return;
    }
    sc.PowerMultiplierText = value;
    if (app.st.LastLogLine > 2) sc.GetQTotals();
  }
}

void Exchange::Label11MouseMove() {
  app.main().Label11.setToolTip(
      app.st.ContestNumber == "04" ? " Serial Precedence multiple inputs - see Help, About this contest " : "");
}

void Exchange::XchangeMouseMove() {
  app.main().Xchange.setToolTip(
      app.st.ContestNumber == "04" ? " Check Section multiple inputs - see Help, About this contest " : "");
}

void Exchange::ExchangeChange() {
  if (app.st.ContestNumber == "234" && app.st.lookupMark() == "DX") app.st.lookupMark().clear();
}

void Exchange::checkCN19Click() {
  MainForm& m = app.main();
  const bool on = m.checkCN19.ticked();
  m.checkCN19.setForeColor(on ? plat::colour::red : plat::colour::black);
  if (app.st.ContestNumber == "206")
    m.checkCN19.setCaption(on ? "Save after Exchange input" : "Save after Callsign input");
}

void Exchange::CN112Click() {
  const std::string& cn = app.st.ContestNumber;
  if (cn != "123" && cn != "255") return;
  const auto answer =
      app.p.dialogs.inputBox(" Enter your 10-10 #," + space(7) + "or `Cancel` for none.", App::kTitle, "");
  std::string caption = answer.value_or("");
  if (caption == "0")
    caption = "10-10:";
  else if (!caption.empty())
    caption = "10-10: " + caption;
  app.main().CN112.setCaption(caption);
  app.st.ControlOptions[kOpt1010Number] = caption;
}

void Exchange::CN230KeyPress(int& KeyAscii) {
  if (KeyAscii != 13 && KeyAscii != 32) return;
  KeyAscii = 0;
  app.mod<save::Save>().SaveOrFocusButton();
}

void Exchange::CN62KeyPress() {
  plat::ComboBox& box = app.main().CN62;
  const std::string upper = ucase(box.text());
  if (upper == box.text()) return;
  // The typed character lands where the operator typed it.
  const int caret = box.selStart();
  const int selected = box.selLength();
  box.setText(upper);
  box.setSelStart(caret);
  box.setSelLength(selected);
}

void Exchange::CN62LostFocus() {
  plat::ComboBox& box = app.main().CN62;
  box.setText(ucase(box.text()));
  if (app.st.ContestNumber == "219") app.st.ControlOptions[kOptUKSMGNumber] = box.text();
}

}  // namespace tov::exchange
