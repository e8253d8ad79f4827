#include "logger/contests/shared_setup.h"

#include "logger/contests/setup_engine.h"
#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::contests {

MainForm& SharedSetup::m() { return app.main(); }
const std::string& SharedSetup::cn() const { return app.st.ContestNumber; }
const std::string& SharedSetup::slot(int n) const { return app.st.StationSetup.at(static_cast<size_t>(n)); }

namespace {
bool in(const std::string& s, std::initializer_list<const char*> any) {
  for (const char* a : any)
    if (s == a) return true;
  return false;
}
bool isDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
}  // namespace

// ---- entry fields ---------------------------------------------------------------

void SharedSetup::EnableSerial() {
  MainForm& f = m();
  f.SerialNum.setBackColor(plat::colour::white);
  f.UseSN.setVisible(true);
  f.UseSN.setValue(1);
  f.SerialNum.setText(std::to_string(app.st.LastLogLine - 1));
  if (app.st.LastLogLine == 0) f.SerialNum.setText("1");
}

void SharedSetup::SetupSerialNums() {
  MainForm& f = m();
  const std::string& n = cn();
  f.SerialNum.setBackColor(plat::colour::white);
  f.UseSN.setVisible(true);
  f.UseSN.setValue(1);
  f.NextSerial.setVisible(true);
  f.TXExch.setLeft(5880);
  if (n == "252") return;
  int last = app.st.LastLogLine;
  if (n != "141") {
    f.SerialNum.setText(std::to_string(last - 1));
    f.NextSerial.setCaption(std::to_string(last - 1));
  }
  if (n == "06") {
    const std::string& line = app.st.LogLines.at(static_cast<size_t>(last));
    long sent = static_cast<long>(text::val(logline::col(line, 40, 4)));
    std::string next = std::to_string(sent + 1);
    f.SerialNum.setText(next);
    f.NextSerial.setCaption(next);
    if (f.PAQPSw.value() == 0)
      f.TXExch.setText(slot(8));
    else
      f.TXExch.setText(logline::col(line, 45, 3));
  }
  if (ContestSet("22 21 30 37 95 38 76 04 86").has(n)) f.TXExch.setLeft(6600);
  if (last == 0) {
    f.SerialNum.setText("1");
    f.NextSerial.setCaption(n == "04" ? "1" + slot(17) : "1");
  }
  if (n == "132") {
    f.Points.setText("3");
    if (slot(15) == "DL") {
      f.SerialNum.setText("");
      f.NextSerial.setVisible(false);
      f.UseSN.setVisible(false);
    }
  }
}

void SharedSetup::HideDefReport() {
  MainForm& f = m();
  f.DefReport.setValue(0);
  f.DefReport.setVisible(false);
  f.Report.setText("");
}

std::string callArea(const std::string& ownPrefix, const std::string& ownCall) {
  if (!in(ownPrefix, {"VE", "W", "VK", "JA"})) return ownPrefix;
  std::string result = ownCall;
  for (int pos : {2, 3}) {
    std::string c = text::mid(result, pos, 1);
    if (isDigit(c)) result = ownPrefix + c;
  }
  return result;
}

void SharedSetup::GetMyCallArea(std::string& area) { area = callArea(slot(15), slot(1)); }

// ---- side panel and menus ----------------------------------------------------------

void SharedSetup::SetGridMapLabel() {
  MainForm& f = m();
  f.GridMap.setTop(ContestSet("97 87 134").has(cn()) ? 2400 : 1320);
  f.GridMap.setCaption("DXCC");
  f.GridMap.setVisible(true);
}

void SharedSetup::ShowDXCCLabel() {
  MainForm& f = m();
  f.PACoun.setTop(1320);
  f.PACoun.setVisible(true);
  f.PACoun.setCaption("DXCC");
}

void SharedSetup::SetCountiesLabel() {
  MainForm& f = m();
  const std::string& n = cn();
  int t = 1680;
  if (n == "09")
    t = 1050;
  else if (ContestSet("19 14 78 81 41 176").has(n))
    t = 2040;
  else if (ContestSet("67 56 74 82 113 194 16 53 83 93 94 95 158 184").has(n))
    t = 1710;
  f.PACoun.setTop(t);
  f.PACoun.setCaption("DXCC");
  f.PACoun.setVisible(true);
  if (ContestSet("137 112").has(n)) f.PACoun.setCaption("Areas");
  if (n == "19") f.PACoun.setCaption("Co`s");
  if (n == "66") f.PACoun.setCaption("HSCMem");
}

void SharedSetup::SetupCountiesPanel() {
  MainForm& f = m();
  const std::string& n = cn();
  if (n == "54") f.mViewList.setVisible(true);
  f.PACoun.setCaption("Counties");
  f.PACoun.setVisible(true);
  f.Count2Work.setCaption("To Work");
  f.Count2Work.setVisible(true);
  f.StatesWorked.setFontBold(true);
  f.StatesWorked.setCaption("Worked");
  f.CountWorked.setVisible(true);
  struct Row {
    ContestSet numbers;
    const char* caption;
  };
  static const Row rows[] = {
      {"247", "OH Parks"},          {"114", "Provinces"},  {"205 151 77", "Districts"}, {"129", "Clubs"},
      {"240", "Shires"},            {"136 154 79 155", "Oblasts"}, {"68", "Mults"},
      {"165 256 167 169", "Areas"}, {"166 164", "Depts."}, {"135", "50 Grids"},       {"139", "State/Pr"},
  };
  for (const Row& r : rows)
    if (r.numbers.has(n)) f.PACoun.setCaption(r.caption);
  static constexpr ContestSet countiesOnly =
      "06 18 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 42 43 44 47 48 49 54 55 56 60 62 64 "
      "65 68 73 75 76 79 86 89 90 94 95 96 98 111 113 114 115 116 126 127 129 136 138 140 143 144 149 151 154 "
      "155 158 159 163 164 165 166 167 168 169 174 175 179 180 186 201 202 203 204 205 215 218 232 235 243 244 "
      "247 248 250 256 262";
  if (!countiesOnly.has(n)) f.StatesWorked.setVisible(true);
}

void SharedSetup::SetSectionsLabel() {
  MainForm& f = m();
  const std::string& n = cn();
  f.States.setFontBold(true);
  f.States.setVisible(true);
  f.StatesWorked.setVisible(true);
  if (!ContestSet("146 100 172").has(n)) f.States.setCaption("Sections");
  f.States2Work.setVisible(true);
  if (ContestSet("17 10 02 11 16 101 110 117 146 171 102 103 173 143 185 191 207").has(n)) {
    f.States.setFontBold(false);
    f.States.setCaption("States etc.");
    f.mViewList.setCaption("States etc.");
  }
}

void SharedSetup::ShowGridsMenu() {
  MainForm& f = m();
  f.mGrids.setVisible(true);
  if (!ContestSet("177 135").has(cn())) f.States2Work.setVisible(true);
  f.StatesWorked.setVisible(true);
}

void SharedSetup::ShowGridMapLabel() {
  MainForm& f = m();
  const std::string& n = cn();
  if (!ContestSet("08 212 157 15 43 183 189").has(n)) f.GridMap.setVisible(true);
  if (n != "135") f.States2Work.setVisible(true);
  if (n != "157") f.StatesWorked.setFontBold(false);
  f.StatesWorked.setVisible(true);
  f.States2Work.setCaption("Unique");
  if (n == "135") f.Count2Work.setVisible(true);
}

void SharedSetup::SetBandMultLabels() {
  MainForm& f = m();
  const std::string& n = cn();
  f.States2Work.setVisible(true);
  f.getDXCC.setVisible(true);
  f.StatesWorked.setVisible(true);
  f.StatesWorked.setFontBold(false);
  if (n != "139") f.States2Work.setCaption("Unique");
  f.StatesWorked.setCaption(app.st.LastLogLine == 0 ? std::string("40m Mults") : f.Band.text() + " Mults");
  bool showDX = !ContestSet("128 132 82").has(n) || (n == "132" && slot(15) == "DL");
  if (showDX) {
    f.DXser.setVisible(true);
    f.DXLabel.setVisible(true);
  }
  f.DXser.setEnabled(true);
  f.DXLabel.setCaption(ContestSet("137 112").has(n) ? "Pre" : "Mult");
  app.p.doEvents();
}

void SharedSetup::SetMultsMenu() {
  MainForm& f = m();
  const std::string& n = cn();
  f.mView.setCaption("Mults");
  f.mView.setVisible(true);
  f.mDXCC.setVisible(true);
  f.mpDXCC.setVisible(true);
  if (ContestSet("123 255").has(n)) f.mView.setCaption("View");
  if (!ContestSet("246 105").has(n)) {
    f.mStates.setVisible(true);
    f.mpStates.setVisible(true);
  }
  if (ContestSet("12 246").has(n)) f.States.setVisible(false);
}

void SharedSetup::SetSectionsMenu() {
  MainForm& f = m();
  f.mStates.setCaption("View Sections");
  f.mpStates.setCaption("Print Sections");
  if (cn() == "04") {
    f.mStates2.setVisible(true);
    f.mpStates2.setVisible(true);
  }
}

// ---- QSO parties ---------------------------------------------------------------------

void SharedSetup::SetupQSOParty(const std::string& party) {
  MainForm& f = m();
  const std::string& n = cn();
  const std::string& state = slot(10);
  const std::string& county = slot(8);
  if (state != party) {
    f.TXExch.setText(state);
    if (!ContestSet("131 158 75 94 113").has(n)) f.Xchange.setCaption("County");
    if (n == "48") f.Xchange.setCaption("Parish");
    if (n == "163") f.Xchange.setCaption("County");
    if (n == "75") f.Xchange.setCaption("Co/Grid");
    if (ContestSet("94 131 158").has(n)) f.Xchange.setCaption("Serial#");
    if (ContestSet("94 158").has(n)) f.DXLabel.setCaption("Mult");
  }
  if (state == party) {
    if (!ContestSet("94 158 247").has(n)) f.mView.setVisible(true);
    f.StCo.setText("Counties");
    if (!ContestSet("186 247").has(n)) f.StCo.setVisible(true);
    f.TXExch.setText(county);
    f.Xchange.setCaption("Exch.");
  }
  if (party == "NEQ" && in(state, {"ME", "CT", "VT", "RI", "NH", "MA"})) {
    f.StCo.setVisible(true);
    f.StCo.setText("Counties");
    f.TXExch.setText(county);
    f.CN62.setText(state);
    f.CN62.setVisible(true);
    f.mView.setVisible(true);
    f.Xchange.setCaption("SPC/DX");
  }
  if (party == "NJ" && state == "NJ") f.TXExch.setText("NJ" + county);
  if (party == "ZQP" && in(state, {"IA", "CO", "KS", "MN", "MO", "NE", "ND", "SD"})) {
    f.TXExch.setText(county);
    f.CN62.setText(state);
    f.CN62.setVisible(true);
    f.mView.setVisible(true);
    f.Xchange.setCaption("SPC/DX");
  }
  if (party == "7QP") {
    f.Xchange.setCaption("STCounty");
    if (in(state, {"ID", "AZ", "MT", "NV", "OR", "UT", "WA", "WY"})) {
      f.StCo.setText("Counties");
      f.StCo.setVisible(true);
      f.TXExch.setText(state + county);
      f.TXExch.setFontBold(false);
      f.mView.setVisible(true);
      f.Xchange.setCaption("SPC/DX");
    }
  }
  if (ContestSet("94 158").has(n)) {
    f.Xchange.setCaption("Serial#");
    f.DXLabel.setCaption("Mult");
  }
  SetupCountiesPanel();
}

// ---- by name, for the step lists ------------------------------------------------------

void registerSharedProcedures(Registry& r) {
  auto plain = [&r](const char* name, void (SharedSetup::*fn)()) {
    r.addProc(name, [fn](SetupContext& c, const std::string&) { (c.app.mod<SharedSetup>().*fn)(); });
  };
  plain("EnableSerial", &SharedSetup::EnableSerial);
  plain("SetupSerialNums", &SharedSetup::SetupSerialNums);
  plain("HideDefReport", &SharedSetup::HideDefReport);
  plain("SetGridMapLabel", &SharedSetup::SetGridMapLabel);
  plain("SetSectionsLabel", &SharedSetup::SetSectionsLabel);
  plain("ShowDXCCLabel", &SharedSetup::ShowDXCCLabel);
  plain("SetupCountiesPanel", &SharedSetup::SetupCountiesPanel);
  plain("ShowGridsMenu", &SharedSetup::ShowGridsMenu);
  plain("ShowGridMapLabel", &SharedSetup::ShowGridMapLabel);
  plain("SetCountiesLabel", &SharedSetup::SetCountiesLabel);
  plain("SetMultsMenu", &SharedSetup::SetMultsMenu);
  plain("SetSectionsMenu", &SharedSetup::SetSectionsMenu);
  plain("SetBandMultLabels", &SharedSetup::SetBandMultLabels);
  // The argument names the variable that receives the area.
  r.addProc("GetMyCallArea", [](SetupContext& c, const std::string& var) {
    c.app.mod<SharedSetup>().GetMyCallArea(c.vars[var]);
  });
  r.addProc("SetupQSOParty",
            [](SetupContext& c, const std::string& party) { c.app.mod<SharedSetup>().SetupQSOParty(party); });
}

}  // namespace tov::contests
