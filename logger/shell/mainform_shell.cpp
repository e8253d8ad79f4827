// The main window's handlers of the logger shell: window events, clock, log files, help and menu switches.
#include "logger/shell/filebrowsers.h"
#include "logger/shell/reflists.h"
#include <filesystem>

#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/lists/lists.h"
#include "logger/shell/clock.h"
#include "logger/shell/exit.h"
#include "logger/shell/help.h"
#include "logger/shell/logfiles.h"
#include "logger/mainform/mainform.h"
#include "logger/shell/startup_main.h"
#include "logger/shell/station.h"
#include "logger/shell/utcclock.h"
#include "platform/dates.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov {

namespace fs = std::filesystem;
using plat::mb::Exclamation;

namespace {

// Puts the focus on a control when it can take it; a hidden or disabled one
// is left alone.
void focusIfPossible(plat::Control& c) {
  try {
    c.setFocus();
  } catch (const plat::RuntimeError&) {
  }
}

}  // namespace

// ---- start-up and the idle window -------------------------------------------

void MainForm::Form_Load() { app.mod<shell::MainStart>().FormLoad(); }

// Runs once the close request was confirmed (close box or exit picture).
void MainForm::Form_Unload() {
  auto& exit = app.mod<shell::Exit>();
  if (!exit.quitConfirmed) return;
  app.p.doEvents();
  cmdExit_Click();
}

void MainForm::Form_Click() { List1.setVisible(false); }

void MainForm::Form_MouseMove(int, int, float, float) {
  Label9.setCaption("");
  Label9.setVisible(false);
}

// ---- the UTC clock -------------------------------------------------------------

void MainForm::Timer1_Timer() {
  State& st = app.st;
  plat::DateTime now = app.p.clock.localNow();
  if (st.WorkFields[13] == "Refresh") {
    st.WorkFields[13].clear();
    LastQ_Click();
    app.p.doEvents();
  }
  auto r = shell::utcReading(now, st.UTCOffsetHours, st.UTCOffsetMinutes, st.StationSetup[22],
                             shell::clockShowsSeconds(st.ControlOptions[44]));
  if (r) {
    if (Label13.caption() != r->clock) {
      Label13.setCaption(r->clock);
      app.p.doEvents();
    }
    st.UTCDate = r->date;
  }
  if (!RealTime.value() || !r) return;
  UTCTime.setText(r->entryTime);
  const std::string& cn = st.ContestNumber;
  if ((cn == "210" || cn == "193" || cn == "249") && CallSign.text().empty()) {
    CN62.setText(UTCTime.text());
    GSquare.setText(UTCTime.text());
  }
  if (QDate.text() != st.UTCDate) QDate.setText(st.UTCDate);
}

void MainForm::RealTime_Click() {
  AfterTest.setValue(0);
  if (!mColor.checked()) RealTime.setForeColor(plat::colour::red);
  AfterTest.setForeColor(plat::colour::black);
  focusIfPossible(CallSign);
  QDate.setText(app.st.UTCDate);
}

void MainForm::Label13_DblClick() {
  auto answer = app.p.dialogs.inputBox("Enter `seconds` or `minutes` to change the format: hh:mm:ss or hh:mm",
                                       "Change UTC display", app.st.ControlOptions[44]);
  app.st.ControlOptions[44] = shell::clockFormatAnswer(answer);
}

void MainForm::mCount_Click() {
  State& st = app.st;
  if (st.ContestNumber == "19" || st.ContestNumber == "09") return;
  List1.setForeColor(plat::colour::red);
  List1.setFontSize(8);
  List1.setTop(1200);
  List1.setLeft(1760);
  List1.setWidth(2265);
  List1.setHeight(1740);
  if (st.LogFileName.empty()) return;
  std::vector<std::string> lines;
  if (!files::readLines(app.dataFile(st.LogFileName), lines)) return;
  auto minutes = shell::operatingMinutes(lines, st.StationSetup[22]);
  if (!minutes) return;
  List1.setVisible(true);
  List1.clear();
  for (const auto& l : shell::operatingTimeLines(*minutes)) List1.addItem(l);
}

// ---- log files -----------------------------------------------------------------

void MainForm::F_name_Click() {
  State& st = app.st;
  if (st.LastLogLine > 2) return;
  Timer2.setEnabled(false);
  for (int i = 0; i <= 23; ++i) {
    st.BandQSOs[i] = 0;
    st.BandMults[i] = 0;
  }
  std::string name;
  for (;;) {
    // The prompt names the own call as the set-up holds it now, the name the
    // check below refuses.
    auto answer = app.p.dialogs.inputBox(shell::newLogPrompt(st.StationSetup[1]), App::kTitle, "");
    name = answer ? *answer : std::string();
    // An empty answer stops before the own-call check, so that a cancel
    // ends the question even while no own call is set.
    if (name.empty()) return;
    std::string upper = text::ucase(name);
    if (upper == text::ucase(st.StationSetup[1])) {
      app.beep();
      app.msgBox("I told you not to do that!\r\n\r\n" + upper + ".log is reserved for log submissions.", Exclamation,
                 " " + upper + ".log");
      continue;
    }
    // The log stays in the logging folder: no folder part, nothing a file
    // name cannot hold.
    if (!shell::logNameAllowed(name)) {
      app.msgBox(shell::badLogNameText(name), Exclamation, shell::kBadLogNameTitle);
      continue;
    }
    st.LastLogLine = 0;
    st.QSOCount = 0;
    Label15.setCaption("0");
    st.LogFileName = name + ".log";
    F_name.setCaption(name);
    fs::path file = app.dataFile(st.LogFileName);
    if (!files::touch(file)) {
      app.msgBox(shell::badLogNameText(name), Exclamation, shell::kBadLogNameTitle);
      st.LogFileName.clear();
      F_name.setCaption("Enter filename");
      continue;
    }
    if (files::size(file) != 0) {
      app.msgBox(upper + ".log" + " File exists...", Exclamation);
      st.LogFileName.clear();
      F_name.setCaption("Enter filename");
      continue;
    }
    // The new log is the empty file just made: the saves and rewrites to
    // come start from it.
    app.mod<contests::LogOpen>().logStamp() = files::stampOf(file);
    break;
  }
  st.ControlOptions[41] = st.LogFileName;
  st.Bu1FileName = name + ".bu1";
  st.BakFileName = name + ".bak";
  const std::string& cn = st.ContestNumber;
  bool headed = cn == "09" || cn == "19" || cn == "225";
  if (headed) {
    st.LogLines[1] = st.ContestName;
    st.LogLines[2] = QDate.text() + std::string(7, ' ') + text::padRight(st.StationSetup[1], 15) + cn;
    files::rewriteLines(app.dataFile(st.LogFileName), {st.LogLines[1], st.LogLines[2]},
                        &app.mod<contests::LogOpen>().logStamp());
    st.LastLogLine = 2;
  }
  File1.refresh();
  QQSOs.setCaption("0");
  QMults.setCaption("0");
  LastQ.setCaption("");
  // The date box in two-digit form, in the station's order.
  bool dayFirst = st.StationSetup[22] == "DDMMYY";
  dates::DateTime d;
  if (dates::parseShortDate(QDate.text(), dayFirst, d))
    QDate.setText(dates::format(d, dayFirst ? "dd/mm/yy" : "mm/dd/yy"));
  if (RealTime.value())
    RealTime_Click();
  else
    RealTime.setValue(1);
  AfterTest.setValue(0);
  if (headed) LogF.setEnabled(true);
}

void MainForm::mnewLog_Click() { F_name_Click(); }

void MainForm::F_name_DblClick() { File1.refresh(); }

void MainForm::F_name_MouseMove(int, int, float, float) {
  if (app.st.LastLogLine < 2) F_name.setToolTip(" Enter new file ");
  if (app.st.LastLogLine > 2) F_name.setToolTip(" Double-click to refresh log files list ");
}

void MainForm::Contest_MouseMove(int, int, float, float) {
  Contest.setToolTip(" Click for Log filename and Contest name list ");
}

void MainForm::Contest_Click() {
  State& st = app.st;
  if (st.LastLogLine < 2) return;
  List1.setLeft(1240);
  List1.setTop(3120);
  List1.setWidth(6800);
  List1.setHeight(2300);
  List1.setForeColor(plat::colour::black);
  List1.setVisible(true);
  List1.clear();
  List1.setToolTip(" Click a line to open that log file ");
  for (int i = 0; i < File1.listCount(); ++i) {
    try {
      fs::path f = app.dataFile(File1.list(i));
      if (fs::is_regular_file(f) && fs::file_size(f) == 0) fs::remove(f);
    } catch (...) {
    }
  }
  File1.refresh();
  std::string own = text::ucase(st.StationSetup[1] + ".log");
  for (int i = 0; i < File1.listCount(); ++i) {
    const std::string& name = File1.list(i);
    if (text::ucase(name) == own) continue;
    try {
      std::vector<std::string> lines;
      if (!files::readLines(app.dataFile(name), lines)) continue;
      List1.addItem(shell::logListLine(name, lines.empty() ? std::string() : lines[0]));
    } catch (...) {
    }
  }
}

void MainForm::List1_Click() {
  List1.setVisible(false);
  if (List1.top() != 3120) return;
  try {
    int i = List1.listIndex();
    if (i < 0) return;
    std::string name = shell::logListName(List1.list(i));
    if (name.empty()) return;
    app.st.LogFileName = name;
    app.st.LogPickedFromList = 1;
    for (int k = 0; k < File1.listCount(); ++k)
      if (text::iequals(File1.list(k), name)) {
        if (File1.listIndex() == k)
          File1_Click();
        else
          File1.setListIndex(k);
        break;
      }
    app.p.doEvents();
  } catch (...) {
  }
}

void MainForm::List1_GotFocus() { List1_Click(); }

void MainForm::List2_DblClick() { File1_Click(); }

void MainForm::File1_Click() {
  app.st.LogFileName.clear();
  app.mod<contests::LogOpen>().files1();
}

void MainForm::Timer8_Timer() {
  app.st.LogLoaded = 1;
  Timer8.setEnabled(false);
  File1_Click();
}

void MainForm::mLoadLast_Click() {
  auto& o = app.st.ControlOptions;
  if (!mLoadLast.checked()) {
    mLoadLast.setChecked(true);
    o[40] = "Yes";
    o[41] = app.st.LogFileName;
  } else {
    mLoadLast.setChecked(false);
    o[40] = "No";
    o[41].clear();
  }
}

void MainForm::ShowLog_Click() {
  State& st = app.st;
  app.mod<lists::Lists>().ResetSidePanel();
  LastQ.setAlignment(plat::Align::Left);
  ShowLog.setBackColor(plat::colour::red);
  Log.setVisible(true);
  Log.clear();
  bool numbered = text::val(LogFonts.text()) < 9;
  for (int i = 3; i <= st.LastLogLine && i <= kMaxLogLines; ++i)
    Log.addItem(shell::logViewLine(i - 2, st.LogLines[i], numbered));
  if (Check1.ticked() && Log.listCount() > 0) Log.setListIndex(Log.listCount() - 1);
  if (Band.text() != text::trim(text::left(LastQ.caption(), 5))) LastQ_Click();
}

void MainForm::fBackup_Click() {
  State& st = app.st;
  // A whole copy of the log file on disk, also of a log read only in part.
  // Only when the file cannot be read is the copy made from memory; for a
  // log read in part that copy lacks the QSOs past the limit, and says so.
  files::WriteResult result = files::WriteResult::Failed;
  bool partial = false;
  if (!st.BakFileName.empty()) {
    const fs::path bak = app.dataFile(st.BakFileName);
    std::string whole;
    if (!st.LogFileName.empty() && files::tryReadText(app.dataFile(st.LogFileName), whole) == files::ReadResult::Ok) {
      result = files::rewriteText(bak, whole);
    } else {
      std::vector<std::string> lines;
      for (int i = 1; i <= st.LastLogLine && i <= kMaxLogLines; ++i) lines.push_back(st.LogLines[i]);
      partial = app.mod<contests::LogOpen>().logWasCut();
      result = files::rewriteLines(bak, lines);
    }
  }
  if (result != files::WriteResult::Ok) {
    // Said plainly: the copy was not made.
    app.msgBox(st.BakFileName.empty()
                   ? std::string("No log file is open: no back-up file was saved.")
                   : "File named {" + st.BakFileName + "} could not be saved to the" + "\r\n" + "logging folder: " +
                         files::causeText(result) + ".",
               Exclamation);
    return;
  }
  if (partial) {
    app.msgBox("File named {" + st.BakFileName + "} was saved to the" + "\r\n" +
                   "logging folder. It holds only the first 5000 QSOs of the log:" + "\r\n" +
                   "the log file could not be read again. Keep the log file itself;" + "\r\n" +
                   "this copy does not replace it.",
               Exclamation);
    return;
  }
  app.msgBox("File named {" + st.BakFileName + "} was saved to the" + "\r\n" + "logging folder. Re-name file to {" +
                 text::left(st.BakFileName, static_cast<long>(st.BakFileName.size()) - 4) + ".log}" + "\r\n" +
                 "to re-load if it ever becomes necessary.",
             plat::mb::OKOnly);
}

void MainForm::mBUFile_Click() {
  State& st = app.st;
  auto& s19 = st.StationSetup[19];
  if (st.LastLogLine < 4) {
    app.msgBox("You must have a log loaded with some QSOs.", Exclamation, " No log filename...");
    return;
  }
  std::string prompt = std::string("<Enter> drive name\\path for auto back-up.") + "\r\n" +
                       " QSOs made so far will be backed-up also." + "\r\n\r\n" + "Clicking Cancel turns OFF back-up.";
  std::string title =
      text::ucase(text::right(mBUFile.caption(), 3)) == "OFF" ? " No BU drive is selected..." : " Select BU drive...";
  auto answer = app.p.dialogs.inputBox(prompt, title, s19);
  std::string a = answer ? *answer : std::string();
  std::string folder = st.DataFolder.string();
  if (text::trim(a).empty() || text::ucase(a) == "OFF") {
    s19 = "OFF";
  } else if (text::iequals(a, folder) || (!a.empty() && text::iequals(a.substr(0, a.size() - 1), folder))) {
    app.msgBox("Cannot save the backup file to the logging folder!", Exclamation, " Duplicate file save path...");
    s19 = "OFF";
  } else {
    // The folder keeps its spelling: folder names on this system are case-sensitive.
    if (a.back() != '/' && a.back() != '\\') a += "/";
    fs::path copy(a + st.LogFileName);
    if (copy.is_relative()) copy = st.DataFolder / copy;
    if (!st.LogFileName.empty() && files::touch(copy)) {
      s19 = a;
    } else {
      app.msgBox("Error. Check BU drive\\path: " + a, Exclamation, "Invalid drive and/or path...");
      s19 = "OFF";
    }
  }
  mBUFile.setCaption("Backup drive\\path: " + s19);
  shell::WritePersonalData(app);
}

// ---- the ways out ----------------------------------------------------------------

void MainForm::cmdExit_Click() { app.mod<shell::Exit>().run(); }

void MainForm::Image4_Click() {
  app.mod<shell::Exit>().pictureClose = true;
  unload(plat::UnloadMode::Code);
}

// ---- help --------------------------------------------------------------------------

void MainForm::mTHelp_Click() { app.mod<shell::Help>().programHelp(); }
void MainForm::mCHelp_Click() { app.mod<shell::Help>().contestHelp(); }
void MainForm::mHelpSet_Click() { app.mod<shell::Help>().switchKind(); }

// ---- handlers of the reference lists and browsers --------------------------------

// "New Contest" opens the catalogue as the "Contest" label does.
void MainForm::mNew_Click() { Label12_Click(); }
void MainForm::mDataFiles_Click() { showFileBrowsers(app); }
void MainForm::mKeyShortcuts_Click() { app.mod<RefLists>().showKeyShortcuts(); }
void MainForm::mSin_Click() { app.mod<RefLists>().toggleSingleWindow(); }
void MainForm::mDupeShow_Click() { app.mod<RefLists>().toggleDupeShow(); }
void MainForm::mUSA_Click() { app.mod<RefLists>().showStatesMap(); }
void MainForm::mARRLsc_Click() { app.mod<RefLists>().showSectionShortcuts(); }
void MainForm::mARRLst_Click() { app.mod<RefLists>().showStateShortcuts(); }
void MainForm::mUSMap_Click() { app.mod<RefLists>().showStatesMap(); }
void MainForm::mValBands_Click() { app.mod<RefLists>().showValidBands(); }
void MainForm::mMerge_Click() { app.mod<RefLists>().showMerge(); }
void MainForm::mWriteMenuShow_Click() { app.mod<RefLists>().showWriteMenu(); }
void MainForm::mMan_Click() { app.mod<RefLists>().flipQsoAcc(); }
void MainForm::mIn_Click() { app.mod<RefLists>().showIslands("die_list.dat"); }
void MainForm::mSea_Click() { app.mod<RefLists>().showIslands("diei_lst.dat"); }
void MainForm::mUSI_Click() { app.mod<RefLists>().showIslands("usi_dir.dat"); }
void MainForm::mCISA_Click() { app.mod<RefLists>().showIslands("cisa_dir.dat"); }
void MainForm::mIOTAindex_Click(int Index) { app.mod<RefLists>().showIOTA(Index); }
void MainForm::mViewMembers_Click() { app.mod<RefLists>().openMembers(); }

}  // namespace tov
