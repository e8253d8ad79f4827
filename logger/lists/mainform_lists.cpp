// The main window's handlers of the worked and to-work lists.
#include "logger/core/app.h"
#include "logger/lists/lists.h"
#include "logger/logedit/frmcounty.h"
#include "logger/mainform/mainform.h"
#include "logger/totals/totals.h"

namespace tov {

namespace {

// The tool tips of the abbreviations label by its caption; any other caption
// shows the county hint.
struct TipRow {
  const char* caption;
  const char* tip;
};
constexpr TipRow kPACounTips[] = {
    {"Districts", " Click to show District abbreviations "},
    {"Provinces", " Click to show Province abbreviations "},
    {"Parishes", " Click to show Parish abbreviations "},
    {"Prov/Terr", " Click to show Province/Territory abbreviations "},
    {"States", " Click to show State abbreviations "},
    {"DOK", " Click to show DOK abbreviations "},
    {"State/Pr", " Click to show State/Province abbreviations "},
    {"EPC Mem", " Click to show EPC member numbers "},
    {"Codes", " Click to show the Codes "},
    {"Areas", " Click to show Area abbreviations "},
    {"Shires", " Click to show Shire abbreviations "},
    {"RDA List", " Click to show RDA list "},
    {"Regions", " Click to show Regions list "},
    {"DXCC", " Click to show DXCC Prefixes "},
};

}  // namespace

void MainForm::StCo_Click() {
  PACoun.setCaption(StCo.text());
  ShowLog_Click();
}

void MainForm::StCo_LostFocus() {
  const std::string& t = StCo.text();
  if (t != "Prov" && t != "St/Prov" && t != "States" && t != "Counties") StCo.setText("Counties");
  PACoun.setCaption(StCo.text());
}

void MainForm::PACoun_Click() {}
void MainForm::PACoun_DblClick() {}

void MainForm::PACoun_MouseMove(int, int, float, float) {
  std::string tip = " Enter `SC` or click to show county abbreviations ";
  for (const auto& row : kPACounTips)
    if (PACoun.caption() == row.caption) tip = row.tip;
  PACoun.setToolTip(tip);
}

void MainForm::States_Click() { app.mod<lists::Lists>().StatesAll(); }

void MainForm::States_MouseMove(int, int, float, float) {
  const std::string& c = States.caption();
  States.setToolTip(c == "States"     ? " Click to show States list "
                    : c == "Sections" ? " Click to show ARRL sections + RAC list "
                                      : " Click to show States etc list ");
}

void MainForm::States2Work_Click() { app.mod<lists::Lists>().StatesToWork(); }
void MainForm::Count2Work_Click() { app.mod<lists::Lists>().CountiesToWork(); }
void MainForm::CountWorked_Click() { app.mod<lists::Lists>().CountiesWorked(); }
void MainForm::StatesWorked_Click() { app.mod<lists::Lists>().StatesWorked(); }
void MainForm::Counties_MouseDown(int, int, float, float) {}
void MainForm::Log_Click() {}
void MainForm::Log_DblClick() {}
void MainForm::Log_MouseDown(int, int, float, float) {}
void MainForm::mViewList_Click() {}
void MainForm::mIndex_Click(int) {}
void MainForm::mDXCC_Click() {
  auto& t = app.mod<totals::Totals>();
  if (app.st.ContestNumber == "14" || app.st.ContestNumber == "176") t.ViewDXCCWorked();
  else t.ListDXCCWorked(false);
}
void MainForm::mStates_Click() {}
void MainForm::mStates2_Click() {}
void MainForm::mpDXCC_Click() {
  auto& t = app.mod<totals::Totals>();
  if (app.st.ContestNumber == "14" || app.st.ContestNumber == "176") t.PrintDXCCWorked();
  else t.ListDXCCWorked(true);
}
void MainForm::mpStates_Click() {}
void MainForm::mpStates2_Click() {}
void MainForm::QSLDXCC_Click() { app.mod<totals::Totals>().ListDXCCConfirmed(false); }
void MainForm::QSLStates_Click() {}
void MainForm::QSLStatesBand_Click() {}
void MainForm::QSLpDXCC_Click() { app.mod<totals::Totals>().ListDXCCConfirmed(true); }
void MainForm::QSLpStates_Click() {}
void MainForm::QSLpStatesP_Click() {}
void MainForm::m19Counties_Click() {}
void MainForm::mScreen19_Click() {}
void MainForm::mScreen19Q_Click() {}
// "Add QSO Party Logs": the county import window, beside the main window.
void MainForm::mQSOlogs_Click() { app.form<frmCounty>().show(); }
void MainForm::m19CountiesP_Click() {}
void MainForm::mTotCountiesP_Click() {}
void MainForm::mTotCountiesPQ_Click() {}

}  // namespace tov
