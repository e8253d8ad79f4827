#include "logger/core/guard.h"
#include "logger/shell/startup_main.h"

#include <algorithm>
#include <functional>

#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/keyers/dvk_form.h"
#include "logger/keyers/keyers.h"
#include "logger/lookup/lookup.h"
#include "logger/printing/printing.h"
#include "logger/shell/exit.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/options.h"
#include "logger/totals/totals.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::shell {

namespace {

// A statement of the start-up that fails is skipped without a word.
void quietly(const std::function<void()>& f) { guarded(f); }

// The start opens the last log when the options ask for it and name it.
bool opensLastLog(const State& st) {
  return st.ControlOptions[40] == "Yes" && !text::trim(st.ControlOptions[41]).empty();
}

}  // namespace

WindowPlace mainWindowPlace(const std::string& storedTop, const std::string& storedLeft, int screenHeight,
                            int screenWidth, int height, int width) {
  WindowPlace p;
  p.top = storedTop.empty() ? screenHeight / 2 - height / 2 : static_cast<int>(text::roundHalfEven(text::val(storedTop)));
  p.left =
      storedLeft.empty() ? screenWidth / 2 - width / 2 : static_cast<int>(text::roundHalfEven(text::val(storedLeft)));
  if (p.top < 0) p.top = 300;
  if (p.left < 0) p.left = 1200;
  return p;
}

std::vector<std::string> syllables(const std::vector<std::string>& items) {
  std::vector<std::string> out;
  for (const auto& i : items) {
    if (out.size() >= 101) break;
    // A blank line of the list names no syllable and takes no place.
    if (text::trim(i).empty()) continue;
    out.push_back(text::ucase(i));
  }
  return out;
}

void MainStart::FormLoad() {
  State& st = app.st;
  MainForm& m = app.main();
  auto& keyer = app.mod<keyers::Keyers>();

  // The close box and the exit picture ask before the window goes.
  // An unload from code (a reload of the window) asks nothing.
  m.QueryUnload = [this](int& cancel, plat::UnloadMode mode) {
    auto& exit = app.mod<Exit>();
    bool asked = mode == plat::UnloadMode::CloseBox || exit.pictureClose;
    exit.pictureClose = false;
    if (asked) exit.closeRequest(cancel);
  };

  st.VersionText = "v8.0";
  m.LogF.setEnabled(false);
  m.LastQ.setVisible(true);
  m.LogFonts.setText("9");
  m.CallLabel.setCaption(st.StationSetup[1]);
  m.Contest.setText(kSelectContest);
  m.LastQ.setCaption(kStartPrompt);
  m.SerialNum.setText("");

  keyer.InitLetterTable();
  app.mod<Bands>().InitBandList();
  app.p.doEvents();
  Initialize();
  app.p.doEvents();

  keyer.InitMorseTable();
  auto& totals = app.mod<totals::Totals>();
  totals.LoadDXCCTotals();
  totals.LoadGridTotals();
  totals.LoadITUTotals();
  totals.LoadCQTotals();

  m.LYear.setText(st.StationSetup[16]);

  const auto& s = st.StationSetup;
  m.TXExch.setText("NA001");
  m.TXExch.setText(s[6]);
  for (const std::string& item :
       {std::string("NA001"), s[6], text::left(s[6], 4), s[7], s[8], s[9], s[18], s[10], s[11], std::string("ARCI"),
        std::string("GQRP"), std::string("RUQRP"), std::string("QRP"), std::string("KW"), std::string("100"),
        std::string("55"), std::string("59"), std::string("559"), std::string("599"), std::string("S1"),
        std::string("S2")})
    m.TXExch.addItem(item);

  for (const char* line : {"", "    Please use <Enter> and <Space> to accept data.   <Tab> only moves fields.", "",
                           "   See {Help}{About this Contest} for basic rules and info for the loaded contest.", " ",
                           "        Use {Log}{Write More Files Menu} to write ADIF, .sum and other files."})
    m.Log.addItem(line);

  if (text::trim(st.StationSetup[22]).empty()) st.StationSetup[22] = "MMDDYY";
  const std::string& f = st.StationSetup[22];
  m.Label21.setCaption(text::mid(f, 1, 2) + "/" + text::mid(f, 3, 2) + "/" + text::mid(f, 5, 2));

  m.CommonDialog1.helpKey = "Tovrik Logging";

  placeWindow();

  if (st.ControlOptions[24] == "NoColor") m.ColorsNo();
  if (st.ControlOptions[25] == "LiteColor") m.ColorLite();

  fillSearchMenu();

  if (opensLastLog(st)) m.Timer8.setEnabled(true);
}

void MainStart::placeWindow() {
  MainForm& m = app.main();
  auto& set = app.p.settings;
  WindowPlace p = mainWindowPlace(set.get("Tovrik", "Options", "PositionTop", ""),
                                  set.get("Tovrik", "Options", "PositionLeft", ""), app.p.ws.screenHeight(),
                                  app.p.ws.screenWidth(), m.height(), m.width());
  m.setTop(p.top);
  m.setLeft(p.left);
}

void MainStart::fillSearchMenu() {
  MainForm& m = app.main();
  m.dta.setPattern("*.dta");
  m.dta.setPath(app.st.DataFolder.string());
  int n = std::min(m.dta.listCount() - 1, 2);
  for (int i = 0; i <= n; ++i) m.mF1(i).setCaption(text::lcase(m.dta.list(i)));
}

void MainStart::Initialize() {
  for (const char* name : {"syllabls.ini", "counties.txt", "all_coun.dat", "dxcc_pre.dat", "vhf4k.adi"})
    quietly([&] { files::touch(app.dataFile(name)); });

  quietly([&] { app.mod<lookup::Lookup>().takeOwnContinent(); });

  quietly([&] { files::touch(app.dataFile(kControlIniName)); });
  quietly([&] { ReadControlIni(app); });

  applyOptions();
  app.p.doEvents();

  SyllableCount = 0;
  quietly([&] {
    const auto path = app.dataFile("syllabls.ini");
    std::vector<std::string> items;
    if (files::tryReadItems(path, items) == files::ReadResult::Failed)
      app.msgBox(" The syllable list " + path.string() + " cannot be read.\n The voice keyer speaks no call.",
                 plat::mb::Exclamation);
    auto list = syllables(items);
    for (const auto& s : list) Syllables[++SyllableCount] = s;
  });
}

void MainStart::applyOptions() {
  State& st = app.st;
  auto& o = st.ControlOptions;
  MainForm& m = app.main();
  auto& keyer = app.mod<keyers::Keyers>();
  auto redUnlessGrey = [&](plat::Control& c) {
    if (!m.mColor.checked()) c.setForeColor(plat::colour::red);
  };

  // a: the voice keyer's push-to-talk.
  quietly([&] {
    if (o[4] != "PTT") return;
    app.form<frmDVK>().cmdPTT.setValue(1);
    keyer.LoadKeyerFile();
    keyer.CwPttOn = 1;
    keyer.SaveKeyerFile();
  });
  // b: the help kind.
  quietly([&] {
    if (text::trim(o[42]) == "HTML (chm) Selected") {
      m.mHelpSet.setChecked(true);
      m.mHelpSet.setCaption("HTML (chm) selected");
    }
  });
  // c: the last log.
  // The tick shows what the start does.
  quietly([&] {
    if (opensLastLog(app.st))
      m.mLoadLast.setChecked(true);
    else
      m.File1.setToolTip(" Set auto-open last log in {Log} menu ");
  });
  // d: the repeat of the F12 voice message.
  quietly([&] {
    if (o[5] == "Repeat") app.form<frmDVK>().cmdRepeat.setValue(1);
  });
  // e: the log font.
  quietly([&] { m.LogFonts.setText(o[14]); });
  // f: the repeat delay.
  quietly([&] { app.form<frmDVK>().Combo1.setText(o[6]); });
  // g: the voice files of F9 .. F12.
  quietly([&] {
    auto& w = app.form<frmDVK>();
    for (int i = 0; i < 4; ++i) {
      w.fileLabel(i).setCaption(o[7 + i]);
      keyer.voiceFile(i) = o[7 + i];
    }
  });
  // h: the grey screen.
  quietly([&] {
    m.mColor.setChecked(false);
    if (o[24] == "NoColor") {
      m.mColor.setCaption("Greyed Screen");
      m.mColor.setChecked(true);
    }
  });
  // i: the light screen.
  quietly([&] {
    m.mLiteColor.setChecked(false);
    if (o[25] == "LiteColor") {
      m.mLiteColor.setCaption("Lite Colors");
      m.mLiteColor.setChecked(true);
    }
  });
  // j: the log view at its end.
  quietly([&] {
    if (o[15] != "END") return;
    m.Check1.setValue(1);
    redUnlessGrey(m.Check1);
  });
  // k: CW.
  quietly([&] {
    if (o[1] != "CW") return;
    m.cmdCW.setValue(1);
    redUnlessGrey(m.cmdCW);
  });
  // l: the RIGblaster cancel modes.
  quietly([&] {
    if (text::ucase(o[33]) == "RIGBLASTER") app.form<frmDVK>().DVKNorm.setValue(1);
  });
  // m: the voice keyer.
  quietly([&] {
    if (o[3] != "DVK") return;
    if (o[16] == "0") {
      keyer.SendCallInVoice = 0;
      auto& w = app.form<frmDVK>();
      w.DVKNormal.setValue(1);
      w.DVKCallSign.setValue(0);
    }
    m.cmdDVK.setValue(1);
    redUnlessGrey(m.cmdDVK);
    if (!m.cmdCW.ticked() && app.form<frmDVK>().DVKNorm.ticked()) {
      m.cmdCW.setValue(1);
      m.Timer7.setEnabled(true);
    }
  });
  // n: the default report.
  quietly([&] {
    if (o[17] != "1") return;
    m.DefReport.setValue(1);
    redUnlessGrey(m.DefReport);
  });
  // o: the burst speed.
  quietly([&] {
    keyer.BurstSpeed = text::cInt(text::val(o[18]));
    keyer.setCWSetupText("Label25", o[18]);
  });
  // p: the printer. The "Printer" menu follows the switch from the start:
  // greyed while the switch is off, as every log opening and every click of
  // the switch leave it, so opening a log never greys a menu that was open.
  quietly([&] {
    if (o[11] != "Printer On") {
      m.mPrinter.setEnabled(false);
      return;
    }
    m.PrinterSw.setValue(1);
    redUnlessGrey(m.PrinterSw);
  });
  // q: the grid-map region.
  quietly([&] {
    static const struct {
      const char* value;
      plat::Menu MainForm::*item;
      const char* caption;
    } regions[] = {
        {"1", &MainForm::mGridUS, "View Grid Map - USA"},
        {"2", &MainForm::mGridEur, "View Grid Map - Europe"},
        {"3", &MainForm::mGridSA, "View Grid Map - Northern SA"},
        {"4", &MainForm::mGridCA, "View Grid Map - Central America"},
        {"5", &MainForm::mGridEast, "View Grid Map - Eastern USA"},
        {"6", &MainForm::mGridSA2, "View Grid Map - Central SA"},
        {"7", &MainForm::mGridAlaskaBC, "View Grid Map - Alaska - W.Canada"},
        {"8", &MainForm::mGridCanada, "View Grid Map - E.Canada"},
    };
    // Any value outside "1" to "8" leaves all eight unticked.
    for (const auto& r : regions) (m.*(r.item)).setChecked(false);
    for (int i = 0; i < 8; ++i)
      if (o[20] == regions[i].value) {
        GridMapRegion = i + 1;
        (m.*(regions[i].item)).setChecked(true);
        m.mVTotalGrids.setCaption(regions[i].caption);
      }
  });
  // r: the grid map by log or by band.
  quietly([&] {
    bool byLog = o[21] == "Log";
    m.mMapLog.setChecked(byLog);
    m.mMapBand.setChecked(!byLog);
  });
  // s, t: the own 10-10 and AGB numbers.
  quietly([&] {
    if (o[22].empty()) o[22] = "10-10:";
  });
  quietly([&] {
    if (o[29].empty()) o[29] = "AGB:";
    m.CN112.setCaption(o[22]);
  });
  // u: the dupe message.
  quietly([&] {
    m.mDupeShow.setChecked(false);
    if (o[23] == "NoShow") {
      m.mDupeShow.setCaption("Don't show Dupe info");
      m.mDupeShow.setChecked(true);
    }
  });
  // v: the partial search.
  quietly([&] {
    bool on = o[26] == "Search";
    m.mApp.setCaption(on ? "Use partial search" : "No partial search");
    m.mApp.setChecked(on);
  });
  // w: the search file.
  quietly([&] { m.mSFile.setCaption("Search file  [ " + o[27] + " ]"); });
  // x: one or two search windows.
  quietly([&] {
    if (o[28] == "Double") {
      m.mSin.setCaption("Use 2 separate windows");
      m.mSin.setChecked(true);
      m.Worked2.setLeft(4320);
    } else {
      m.mSin.setCaption("Use single window");
      m.mSin.setChecked(false);
    }
  });
  // y: the printer font.
  quietly([&] {
    bool ten = o[36] == "Font10";
    m.mSetPrinterFont.setChecked(ten);
    m.mSetPrinterFont.setCaption(ten ? "Printer Set Font10" : "Printer Set Font12");
    app.p.printer.setFontName("Courier New");
    auto& pr = app.mod<printing::Printing>();
    if (ten)
      pr.SetPrinterFont10();
    else
      pr.SetPrinterFont12();
  });
  // z: grey list panes.
  quietly([&] {
    m.mWinColor.setChecked(false);
    if (o[35] != "Grey") return;
    m.mWinColor.setChecked(true);
    m.mWinColor.setCaption("Grey Window Panes");
    for (plat::Control* c : std::initializer_list<plat::Control*>{&m.File1, &m.Log, &m.Counties, &m.Worked, &m.Worked2,
                                                                   &m.List1, &m.List2})
      c->setBackColor(plat::colour::grey);
  });
}

}  // namespace tov::shell
