// The main window's handlers of the award totals, grid tallies and maps.
#include "logger/core/app.h"
#include "logger/mainform/mainform.h"
#include "logger/totals/totals.h"
#include "logger/totals/vhfform.h"

namespace tov {

void MainForm::GridMap_Click() {}
void MainForm::GridMap_MouseMove(int, int, float, float) {}
void MainForm::mvGrids_Click() { app.mod<totals::Totals>().GridTally(false); }
void MainForm::mpGrids_Click() { app.mod<totals::Totals>().GridTally(true); }
void MainForm::mGridUS_Click() {}
void MainForm::mGridEast_Click() {}
void MainForm::mGridEur_Click() {}
void MainForm::mGridCA_Click() {}
void MainForm::mGridSA_Click() {}
void MainForm::mGridSA2_Click() {}
void MainForm::mGridAlaskaBC_Click() {}
void MainForm::mGridCanada_Click() {}
void MainForm::mMapLog_Click() {}
void MainForm::mMapBand_Click() {}
void MainForm::mGridView_Click() { app.mod<totals::Totals>().ListGridTotals(false); }
void MainForm::mGridsBands_Click() { app.mod<totals::Totals>().ListGridsByBand(false); }
void MainForm::mgridsFile_Click() { app.mod<totals::Totals>().viewFile(totals::kGridFile); }
void MainForm::mVTotalGrids_Click() {}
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
void MainForm::mITUBandView_Click() { app.mod<totals::Totals>().ViewITUByBand(); }
void MainForm::mITUFile_Click() { app.mod<totals::Totals>().viewFile(totals::kITUFile); }
void MainForm::mITUAdd_Click() { app.mod<totals::Totals>().AddLogToEntries(totals::Totals::Kind::ITU); }
void MainForm::mPITU_Click() { app.mod<totals::Totals>().ListITUTotal(true); }
void MainForm::mITUBandPrint_Click() { app.mod<totals::Totals>().PrintITUByBand(); }
void MainForm::mCWView_Click() { app.mod<totals::Totals>().ListCQTotal(false); }
void MainForm::mCQBandView_Click() { app.mod<totals::Totals>().ViewCQByBand(); }
void MainForm::mCWFile_Click() { app.mod<totals::Totals>().viewFile(totals::kCQFile); }
void MainForm::mCQAdd_Click() { app.mod<totals::Totals>().AddLogToEntries(totals::Totals::Kind::CQ); }
void MainForm::mPCQ_Click() { app.mod<totals::Totals>().ListCQTotal(true); }
void MainForm::mCQBandPrint_Click() { app.mod<totals::Totals>().PrintCQByBand(); }

}  // namespace tov
