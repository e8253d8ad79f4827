// The main window's handlers of the award totals, grid tallies and maps.
#include <algorithm>
#include <array>
#include <string_view>

#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/lists/lists.h"
#include "logger/shell/startup_main.h"
#include "logger/totals/frmnamap.h"
#include "logger/totals/totals.h"
#include "logger/totals/vhfform.h"

namespace tov {

namespace {

// The contests whose label shows the prefix table instead of the map.
constexpr std::array<std::string_view, 26> kPrefixListContests{
    "39",  "40",  "41",  "43",  "44",  "47",  "77",  "86",  "87",  "89",  "90",  "97",  "98",
    "134", "164", "165", "166", "167", "168", "169", "170", "174", "180", "202", "248", "256"};

// A region item's click: reverses its tick; once ticked it chooses the region.
void chooseRegion(App& app, MainForm& m, plat::Menu& item, int region, const char* caption) {
  item.setChecked(!item.checked());
  // Unticking changes the tick alone: the region, the stored option and the caption keep their
  // last values, so a region can be in force with no item ticked.
  if (!item.checked()) return;
  // The region is kept twice, as a number here and as text in ControlOptions; both must change
  // together.
  app.mod<shell::MainStart>().GridMapRegion = region;
  app.st.ControlOptions[20] = std::to_string(region);
  // Makes the items a radio group. An item missing from this list would stay ticked beside the
  // newly chosen one.
  for (plat::Menu* i : {&m.mGridUS, &m.mGridEast, &m.mGridEur, &m.mGridCA, &m.mGridSA, &m.mGridSA2,
                        &m.mGridAlaskaBC, &m.mGridCanada})
    if (i != &item) i->setChecked(false);
  m.mVTotalGrids.setCaption(caption);
}

}  // namespace

// The contest number is tested before the label's caption, so contest 39 gets the prefix list
// whatever the label says. A caption not named here leads to the map.
void MainForm::GridMap_Click() {
  auto& lists = app.mod<lists::Lists>();
  const std::string& cn = app.st.ContestNumber;
  const std::string cap = GridMap.caption();
  // Must agree with the chain of branches below: true exactly when that chain reaches frmNaMap. A
  // new list branch needs its condition here too, or a pending "ttl" request would survive it.
  const bool map = std::find(kPrefixListContests.begin(), kPrefixListContests.end(), cn) ==
                       kPrefixListContests.end() &&
                   cn != "06" && cap != "RAC only" && cap != "DOK" && cap != "Eur mults";
  // A list shown in place of the map drops a pending totals-file request, so
  // that a later map from the label shows the log.
  if (!map && app.st.WorkFields[15] == "ttl") app.st.WorkFields[15].clear();
  if (std::find(kPrefixListContests.begin(), kPrefixListContests.end(), cn) != kPrefixListContests.end()) {
    lists.ShowPrefixList();
  } else if (cn == "06") {
    lists.ShowPASections();
  } else if (cap == "RAC only") {
    lists.ShowNAQPStates();
  } else if (cap == "DOK") {
    lists.ShowDOKList();
  } else if (cap != "Eur mults") {
    lists.GridMapShown = 1;
    ShowLog_Click();
    // From here on the name map means the form and hides the flag above.
    frmNaMap& map = app.form<frmNaMap>();
    // Shown again while it is the active window: no activation, so draw here.
    const bool active = map.shown() && plat::Form::activeForm() == &map;
    // The active flag is read before this call, because afterwards the map may be the active
    // window in either case.
    map.show();
    if (active) map.Form_Activate();
  } else {
    lists.ShowUBAList();
  }
}

// For contest 06 GridMap_Click opens a list and no map. Other contests leave the tip as it is.
void MainForm::GridMap_MouseMove(int, int, float, float) {
  if (app.st.ContestNumber == "06") GridMap.setToolTip(" Only a list ");
}
void MainForm::mvGrids_Click() { app.mod<totals::Totals>().GridTally(false); }
void MainForm::mpGrids_Click() { app.mod<totals::Totals>().GridTally(true); }
// The region numbers do not follow the order of the items. They go into ControlOptions as text, so
// renumbering would change the meaning of a value already stored there.
void MainForm::mGridUS_Click() { chooseRegion(app, *this, mGridUS, 1, "View Grid Map - USA"); }
void MainForm::mGridEast_Click() { chooseRegion(app, *this, mGridEast, 5, "View Grid Map - Eastern USA"); }
void MainForm::mGridEur_Click() { chooseRegion(app, *this, mGridEur, 2, "View Grid Map - Europe"); }
void MainForm::mGridCA_Click() { chooseRegion(app, *this, mGridCA, 4, "View Grid Map - Central America"); }
void MainForm::mGridSA_Click() { chooseRegion(app, *this, mGridSA, 3, "View Grid Map - Northern SA"); }
void MainForm::mGridSA2_Click() { chooseRegion(app, *this, mGridSA2, 6, "View Grid Map - Central SA2"); }
void MainForm::mGridAlaskaBC_Click() { chooseRegion(app, *this, mGridAlaskaBC, 7, "View Grid Map - Alaska"); }
void MainForm::mGridCanada_Click() { chooseRegion(app, *this, mGridCanada, 8, "View Grid Map - E.Canada"); }
// Ticking one of mMapLog and mMapBand unticks the other, but unticking turns nothing on, so both
// can be off.
void MainForm::mMapLog_Click() {
  mMapLog.setChecked(!mMapLog.checked());
  if (mMapLog.checked()) mMapBand.setChecked(false);
}
void MainForm::mMapBand_Click() {
  mMapBand.setChecked(!mMapBand.checked());
  if (mMapBand.checked()) mMapLog.setChecked(false);
}
// View and print items of the grid menu share their methods and differ in the flag: mGridView
// passes false, mGridsPrint true.
void MainForm::mGridView_Click() { app.mod<totals::Totals>().ListGridTotals(false); }
void MainForm::mGridsBands_Click() { app.mod<totals::Totals>().ListGridsByBand(false); }
void MainForm::mgridsFile_Click() { app.mod<totals::Totals>().viewFile(totals::kGridFile); }
// Sets the ticks directly, since the click handlers would reverse them. The "ttl" request must be
// in place before GridMap_Click, which drops it when a list takes the place of the map.
void MainForm::mVTotalGrids_Click() {
  mMapLog.setChecked(true);
  mMapBand.setChecked(false);
  app.st.WorkFields[15] = "ttl";
  GridMap_Click();
  app.p.doEvents();
}
// Grid and zone items share one add method and choose by Kind; the DXCC item has its own,
// AddLogToDXCC.
void MainForm::mGridsAdd_Click() { app.mod<totals::Totals>().AddLogToEntries(totals::Totals::Kind::Grid); }
void MainForm::mAddOthers_Click() { app.form<vhfForm>().show(); }
void MainForm::mGridsPrint_Click() { app.mod<totals::Totals>().ListGridTotals(true); }
void MainForm::mGridBands_Click() { app.mod<totals::Totals>().ListGridsByBand(true); }
void MainForm::mDXView_Click() { app.mod<totals::Totals>().ListDXCCTotal(false); }
void MainForm::mBandView_Click() { app.mod<totals::Totals>().ListDXCCByBand(false); }
void MainForm::mDXCCFile_Click() { app.mod<totals::Totals>().viewFile(totals::kDXCCFile); }
void MainForm::mDXAdd_Click() { app.mod<totals::Totals>().AddLogToDXCC(); }
void MainForm::mPDX_Click() { app.mod<totals::Totals>().ListDXCCTotal(true); }
void MainForm::mBandPrint_Click() { app.mod<totals::Totals>().ListDXCCByBand(true); }
void MainForm::mITUView_Click() { app.mod<totals::Totals>().ListITUTotal(false); }
// The ITU and CQ band lists have separate methods for view and print, where the grid and DXCC ones
// take a flag.
void MainForm::mITUBandView_Click() { app.mod<totals::Totals>().ViewITUByBand(); }
void MainForm::mITUFile_Click() { app.mod<totals::Totals>().viewFile(totals::kITUFile); }
void MainForm::mITUAdd_Click() { app.mod<totals::Totals>().AddLogToEntries(totals::Totals::Kind::ITU); }
void MainForm::mPITU_Click() { app.mod<totals::Totals>().ListITUTotal(true); }
void MainForm::mITUBandPrint_Click() { app.mod<totals::Totals>().PrintITUByBand(); }
// In spite of the CW in its name this item lists the CQ totals, just as mCWFile opens the CQ file.
void MainForm::mCWView_Click() { app.mod<totals::Totals>().ListCQTotal(false); }
void MainForm::mCQBandView_Click() { app.mod<totals::Totals>().ViewCQByBand(); }
void MainForm::mCWFile_Click() { app.mod<totals::Totals>().viewFile(totals::kCQFile); }
void MainForm::mCQAdd_Click() { app.mod<totals::Totals>().AddLogToEntries(totals::Totals::Kind::CQ); }
void MainForm::mPCQ_Click() { app.mod<totals::Totals>().ListCQTotal(true); }
void MainForm::mCQBandPrint_Click() { app.mod<totals::Totals>().PrintCQByBand(); }

}  // namespace tov
