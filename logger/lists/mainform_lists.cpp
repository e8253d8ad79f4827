// The main window's handlers of the worked and to-work lists.
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/lists/lists.h"
#include "logger/logedit/frmcounty.h"
#include "logger/mainform/mainform.h"
#include "logger/totals/totals.h"

namespace tov {

namespace {

// The prefix logs, whose DXCC list is built from the prefixes they hold.
constexpr ContestSet kPrefixLogDXCC = "14 176";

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

void MainForm::PACoun_Click() { app.mod<lists::Lists>().AbbreviationList(); }
void MainForm::PACoun_DblClick() { app.mod<lists::Lists>().AbbreviationSearch(); }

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
void MainForm::Counties_MouseDown(int button, int, float, float) { app.mod<lists::Lists>().PrintToWork(button); }
void MainForm::Log_Click() { app.mod<lists::Lists>().StateFromLogRow(false); }
void MainForm::Log_DblClick() { app.mod<lists::Lists>().StateFromLogRow(true); }
void MainForm::Log_MouseDown(int button, int, float, float) { app.mod<lists::Lists>().NextSearchMatch(button); }
void MainForm::mViewList_Click() { app.mod<lists::Lists>().StatesListView(); }
void MainForm::mIndex_Click(int index) { app.mod<lists::Lists>().GreatLakesCounties(index); }
void MainForm::mDXCC_Click() {
  auto& t = app.mod<totals::Totals>();
  if (kPrefixLogDXCC.has(app.st.ContestNumber)) t.ViewDXCCWorked();
  else t.ListDXCCWorked(false);
}
void MainForm::mStates_Click() { app.mod<lists::Lists>().ListStatesWorked(false); }
void MainForm::mStates2_Click() { app.mod<lists::Lists>().ListSectionsWorked(false); }
void MainForm::mpDXCC_Click() {
  auto& t = app.mod<totals::Totals>();
  if (kPrefixLogDXCC.has(app.st.ContestNumber)) t.PrintDXCCWorked();
  else t.ListDXCCWorked(true);
}
void MainForm::mpStates_Click() { app.mod<lists::Lists>().ListStatesWorked(true); }
void MainForm::mpStates2_Click() { app.mod<lists::Lists>().ListSectionsWorked(true); }
void MainForm::QSLDXCC_Click() { app.mod<totals::Totals>().ListDXCCConfirmed(false); }
void MainForm::QSLStates_Click() { app.mod<lists::Lists>().ListStatesConfirmed(false); }
void MainForm::QSLStatesBand_Click() { app.mod<lists::Lists>().ListStatesConfirmedBand(false); }
void MainForm::QSLpDXCC_Click() { app.mod<totals::Totals>().ListDXCCConfirmed(true); }
void MainForm::QSLpStates_Click() { app.mod<lists::Lists>().ListStatesConfirmed(true); }
void MainForm::QSLpStatesP_Click() { app.mod<lists::Lists>().ListStatesConfirmedBand(true); }
void MainForm::m19Counties_Click() { app.mod<lists::Lists>().ListCountiesByBand(false); }
void MainForm::mScreen19_Click() { app.mod<lists::Lists>().ListCountiesTotal(false); }
void MainForm::mScreen19Q_Click() { app.mod<lists::Lists>().ListCountiesQSL(false); }
// "Add QSO Party Logs": the county import window, beside the main window.
void MainForm::mQSOlogs_Click() { app.form<frmCounty>().show(); }
void MainForm::m19CountiesP_Click() { app.mod<lists::Lists>().ListCountiesByBand(true); }
void MainForm::mTotCountiesP_Click() { app.mod<lists::Lists>().ListCountiesTotal(true); }
void MainForm::mTotCountiesPQ_Click() { app.mod<lists::Lists>().ListCountiesQSL(true); }

}  // namespace tov
