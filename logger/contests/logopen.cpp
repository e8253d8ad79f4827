// Opening a saved log and the contest state reset.
#include "logger/contests/logopen.h"

#include "logger/scoring/bonus_forms.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "logger/contests/driver.h"
#include "logger/contests/setup_engine.h"
#include "logger/core/app.h"
#include "logger/core/bands.h"
#include "logger/core/logline.h"
#include "logger/save/box_lengths.h"
#include "logger/save/save.h"
#include "logger/entry/entry.h"
#include "logger/keyers/keyers.h"
#include "logger/scoring/scoring.h"
#include "logger/sheets/writemenu.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace tov::contests {

namespace {

using text::lcase;
using text::rtrim;
using text::trim;
using text::ucase;

constexpr const char* kSelectContest = "Select Contest name...";

// An error that ends the opening with a message (a read error, a subscript
// out of range).
struct OpeningStops {
  std::string message;
};

// The invalid argument of a text function ("Invalid procedure call or argument").
[[noreturn]] void invalidArgument(const std::string& what) {
  throw plat::RuntimeError(5, "Invalid procedure call or argument: " + what);
}

// The name without its last four characters; a name shorter than that is
// an invalid argument.
std::string withoutExtension(const std::string& name) {
  if (name.size() < 4) invalidArgument("the file name \"" + name + "\" is too short");
  return name.substr(0, name.size() - 4);
}

// The default layout every reopened log starts from.
const StepList& resetLayout() {
  static const StepList steps = [] {
    const std::string cyan = std::to_string(0xFFFF00);
    const std::string lightGreen = std::to_string(0x80FF80);
    StepList s{
        // Entry line, first row.
        show("Band"), hide("SWLBand"), caption("Label3", "Call"), width("Label3", 1935), width("CallSign", 1935),
        caption("Label11", "Report"), left("Label11", 4920), width("Label11", 972), show("Label11"),
        // The tick runs the report's click handling; RXSer is emptied after it.
        tick("DefReport"), show("DefReport"),
        text("RXSer", ""), enable("RXSer"), left("RXSer", 4920), width("RXSer", 972), show("RXSer"),
        left("Xchange", 5880), width("Xchange", 972),
        bold("Exchange"), left("Exchange", 5880), width("Exchange", 972),
        caption("Label24", "Class"), left("Label24", 5640), hide("Label24"),
        left("SchClass", 5640), hide("SchClass"),
        caption("DXLabel", "DX sn"), left("DXLabel", 6840), width("DXLabel", 612), hide("DXLabel"),
        left("DXser", 6840), width("DXser", 612), text("DXser", ""), hide("DXser"),
        caption("GridLabel", "Other"), left("GridLabel", 6840), width("GridLabel", 852), hide("GridLabel"),
        left("Grid", 6840), width("Grid", 852),
        top("CN230", 720), left("CN230", 6420), width("CN230", 855), hide("CN230"), hide("CN230B"),
        caption("Label5", "Points"), left("Label5", 7440), width("Label5", 735), show("Label5"),
        left("Points", 7440), width("Points", 735), show("Points"),
        caption("Label8", "Ser #"), left("Label8", 8160), width("Label8", 612), show("Label8"),
        bold("SerialNum"), set("SerialNum", "FontSize", "8"), set("SerialNum", "Height", "290"),
        left("SerialNum", 8160), width("SerialNum", 612), set("SerialNum", "TabStop", "False"),
        text("SerialNum", ""), show("SerialNum"),
        // Second row.
        caption("Label4", "TX Exchanges"), left("Label4", 3600), width("Label4", 1440), show("Label4"),
        left("NameBox", 4800), width("NameBox", 1060), hide("NameBox"),
        left("Report", 5040), width("Report", 852), show("Report"),
        left("LYear", 5400),
        bold("TXExch"), left("TXExch", 5880), width("TXExch", 972), show("TXExch"),
        caption("NextSerial", ""), left("NextSerial", 5880), width("NextSerial", 732), hide("NextSerial"),
        left("CN62", 6840), width("CN62", 750), hide("CN62"),
        set("CN112", "BackColor", cyan), caption("CN112", "Verify Prefix"), left("CN112", 6600), hide("CN112"),
        left("GSquare", 7300), width("GSquare", 972), hide("GSquare"),
        hide("SSCall"), hide("StCo"), hide("Label25"), hide("Label26"), hide("Label27"), hide("lblCN19"),
        hide("Line1"),
        // Check boxes, buttons, the rest.
        set("getDXCC", "ForeColor", "0"), untick("getDXCC"), show("getDXCC"),
        enable("DXBox"), left("DXBox", 7080), hide("DXBox"),
        left("UseSN", 8160), untick("UseSN"), hide("UseSN"),
        hide("PAQPSw"), hide("Initial"),
        caption("checkCN19", "Allow Spaces"), left("checkCN19", 8055), width("checkCN19", 1335), hide("checkCN19"),
        hide("cmdBonus"), hide("cmdCN185"),
        caption("AfterTest", "After contest"), width("Contest", 3945),
        caption("Label14", "Score"), caption("Label22", "Multi."), hide("QRate"),
        set("Timer2", "Enabled", "False"),
        // Side panel and lists.
        show("ShowLog"),
        caption("GridMap", "Grid Map"), top("GridMap", 1680), hide("GridMap"),
        top("PACoun", 1680),
        caption("States", "States"), top("States", 1680), bold("States", false),
        set("States2Work", "BackColor", lightGreen), caption("States2Work", "To Work"), top("States2Work", 2040),
        hide("States2Work"),
        set("StatesWorked", "BackColor", lightGreen), caption("StatesWorked", "Worked"), bold("StatesWorked"),
        top("StatesWorked", 2400), hide("StatesWorked"),
        caption("Count2Work", "To Work"), top("Count2Work", 2040),
        caption("CountWorked", "Worked"), top("CountWorked", 2400),
        hide("Label17"), hide("Heading"), top("Recip", 2280), hide("Recip"),
        hide("List1"), hide("List2"), hide("Counties"),
    };
    for (const char* name : {"cfm", "fdView", "mARRLsc", "mARRLst", "mCN19", "mCounty", "mCQZoneMenu", "mDateSort",
                             "mDIE", "mDXCC", "mDXmenu", "mGridMenu", "mGrids", "mIOTA", "mIslands", "mMerge",
                             "mStates2", "mpStates2", "mViewList", "mZoneMenu"})
      s.push_back(hide(name));
    for (Step st : {hide("mView"), caption("mView", "Mults"), hide("mViewMembers"), caption("mViewMembers", "Members"),
                    show("mAcc"), disable("mBandPrint"), disable("mPDX"), disable("pfdSum"),
                    disable("mADIFMerge"), caption("mADIFMerge", "Import ADIF file"), disable("mpDXCC"),
                    caption("mpDXCC", "Print DXCC"), disable("mpStates"), caption("mpStates", "Print States"),
                    enable("mCount"), enable("mDXAdd"), enable("mValBands"), enable("pCheck"), enable("pMults"),
                    caption("mStates", "View States")})
      s.push_back(std::move(st));
    return s;
  }();
  return steps;
}

// The write menu's items of the default layout.
const StepList& resetWriteMenu() {
  static const StepList steps{hide("WriteMenu.Label2"), hide("WriteMenu.mglqp"), hide("WriteMenu.mWriteEDI"),
                              enable("WriteMenu.wSum")};
  return steps;
}

}  // namespace

MainForm& LogOpen::m() { return app.main(); }

// ---- the opening -------------------------------------------------------------

void LogOpen::files1() {
  if (opening_) {
    // A click that arrives while a log is being read starts nothing.
    app.beep();
    return;
  }
  opening_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{opening_};
  chosen_.clear();
  try {
    openLog();
  } catch (const OpeningStops& stop) {
    failOpening(stop.message);
  }
  // A refused click during the opening may have changed the name (the
  // file list empties it before it asks): the opened file keeps its name.
  if (!chosen_.empty()) app.st.LogFileName = chosen_;
}

// Runs one step of the opening under its error trap: an invalid argument is
// shown and skipped, a subscript out of range stops the opening, any other
// error skips the step.
template <class F>
static void guardedStep(App& app, F&& f) {
  try {
    f();
  } catch (const OpeningStops&) {
    throw;
  } catch (const plat::RuntimeError& e) {
    if (e.number == 5) {
      app.msgBox(e.what(), plat::mb::Information, " Setup error...");
    } else if (e.number == 9) {
      throw OpeningStops{std::string("The log could not be opened: ") + e.what()};
    }
  } catch (const std::out_of_range& e) {
    throw OpeningStops{std::string("The log could not be opened: ") + e.what()};
  } catch (const std::exception&) {
    // Any other failure skips the step.
  }
}

void LogOpen::openLog() {
  State& st = app.st;
  MainForm& f = m();
  auto step = [&](auto&& fn) { guardedStep(app, fn); };

  // Preparing: the window starts from its fresh layout, as after a restart.
  step([&] { app.mod<Driver>().restoreFreshLayout(); });
  step([&] { unloadBonusForms(); });
  step([&] {
    f.mAcc.setVisible(true);
    f.mViewList.setVisible(false);
    f.RXSer.setFontSize(10);
    f.Grid.setFontSize(9);
    f.Label14.setWidth(732);
    f.NextSerial.setFontBold(true);
  });
  st.LogLoaded = 0;
  if (!chooseAndRefuse()) return;
  if (!readLog()) return;

  step([&] { bandTallies(); });
  step([&] {
    f.Log.setHeight(1728);
    f.Label15.setCaption(std::to_string(st.QSOCount));
  });
  step([&] { st.ContestNumber = logline::contestOfHeader(st.LogLines[2]); });
  step([&] { ResetOthers(); });
  restoreFromLastLine();

  // The contest's own layout.
  step([&] {
    const std::string& n = st.ContestNumber;
    if (n.size() == 2 && n >= "01" && n <= "42") {
      resetSentExchange();
      const StepList* list = app.mod<Driver>().registry().reopenList(n);
      if (list) {
        SetupContext ctx(app);
        // A failing setting of a block goes to the trap of the opening, then
        // the next setting runs (the policy is called inside the catch).
        run(app.mod<Driver>().registry(), ctx, *list, [&](const std::exception&, const Step&) {
          guardedStep(app, [] { throw; });
          return Resume::Next;
        });
      }
    }
  });
  step([&] {
    if (text::val(st.ContestNumber) > 42) files2();
  });
  // The default report by the log's mode, as the contest's set-up gives it.
  step([&] { defaultReportByMode(app); });
  commonTail();
  step([&] { save::setBoxLengths(app); });
  app.mod<Driver>().noteLogOpened();
}

bool LogOpen::chooseAndRefuse() {
  State& st = app.st;
  MainForm& f = m();
  auto step = [&](auto&& fn) { guardedStep(app, fn); };

  step([&] {
    if (st.LogFileName.empty() || st.LogPickedFromList != 1) {
      const std::string selected = f.File1.listIndex() >= 0 ? f.File1.fileName() : std::string();
      const std::string& last = st.ControlOptions[41];
      if (selected.empty() && st.ControlOptions[40] == "Yes" && !trim(last).empty()) {
        st.LogFileName = last;
      } else {
        st.LogFileName = selected;
        if (f.mLoadLast.checked()) st.ControlOptions[41] = st.LogFileName;
        f.List1.setVisible(false);
      }
    }
  });
  chosen_ = st.LogFileName;
  step([&] { st.Bu1FileName = withoutExtension(st.LogFileName) + ".BU1"; });
  step([&] {
    std::fill(st.LogLines.begin(), st.LogLines.end(), std::string());
    std::fill(st.WorkFields.begin(), st.WorkFields.end(), std::string());
    std::fill(st.BandMults.begin(), st.BandMults.end(), 0);
    cut_ = false;
    stamp_ = {};
  });
  step([&] {
    f.Report.setVisible(false);
    f.LYear.setVisible(false);
    f.Label7.setVisible(false);
    f.F_name.setEnabled(true);
    f.mnewLog.setEnabled(false);
    f.Log.clear();
  });
  step([&] { app.mod<Driver>().EraseAll(); });
  step([&] {
    f.F_name.setCaption(lcase(withoutExtension(st.LogFileName)));
    st.BakFileName = f.F_name.caption() + ".bak";
  });
  st.LastLogLine = 0;
  st.QSOCount = 0;
  st.BonusPoints = 0;
  step([&] {
    f.LastQ.setAlignment(plat::Align::Center);
    f.LastQ.setCaption("File loading....");
    f.Log.setVisible(true);
    f.Log.clear();
  });
  app.p.doEvents();

  // The ASCII or Cabrillo file written for the sponsor is no log.
  if (ucase(st.StationSetup[1] + ".LOG") == ucase(st.LogFileName)) {
    refusedLayout("This is your ASCII/Cabrillo E-Mail file... Select another file!");
    step([&] {
      app.beep();
      f.Log.addItem("");
      f.Log.addItem("      After E-mailing this file to the sponsor, you can trash it!");
      f.Log.addItem("");
      f.Log.addItem("         Or leave it, as it will be overwritten next time.");
      f.Label15.setCaption("0");
    });
    // No log of that name is open: its name is the sponsor's file's, and a
    // QSO typed now must not be appended to that file.
    st.LogFileName.clear();
    chosen_.clear();
    st.Bu1FileName.clear();
    st.BakFileName.clear();
    step([&] { f.F_name.setCaption("Enter new file"); });
    return false;
  }
  return true;
}

void LogOpen::refusedLayout(const std::string& lastQ) {
  MainForm& f = m();
  guardedStep(app, [&] {
    f.Contest.setText(kSelectContest);
    f.LastQ.setVisible(true);
    f.LastQ.setCaption(lastQ);
  });
  // The window shows the default layout of no contest: nothing is saved
  // until a contest is set up or a log is opened.
  app.mod<Driver>().awaitingContest = true;
  // No log is open, so the totals of the one that was are gone: no QSO,
  // multiplier or score on any band.
  State& st = app.st;
  for (int b = 0; b <= 25; ++b) st.BandQSOs[b] = st.BandMults[b] = 0;
  guardedStep(app, [&] { app.mod<scoring::Scoring>().ShowEmptyLogTotals(); });
}

bool LogOpen::readLog() {
  State& st = app.st;
  MainForm& f = m();
  const fs::path file = st.LogFileName.empty() ? fs::path() : app.dataFile(st.LogFileName);
  std::error_code ec;
  const bool present = !file.empty() && fs::exists(file, ec);
  if (!present)
    app.msgBox("The last file used was not found.\nStart a new contest or click a file.", plat::mb::Information,
               " Auto-load file not found...");
  if (!present || (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0)) {
    refusedLayout("File has no data ! Select another file");
    guardedStep(app, [&] {
      f.Log.addItem("");
      f.Log.addItem("     This file has 0 bytes...");
      app.beep();
      f.Label15.setCaption("0");
    });
    return false;
  }

  std::vector<std::string> lines;
  if (!fs::is_regular_file(file, ec) || files::tryReadLines(file, lines, &stamp_) != files::ReadResult::Ok)
    throw OpeningStops{kLogReadError + st.LogFileName};
  if (static_cast<int>(lines.size()) > kMaxLogLines) {
    lines.resize(kMaxLogLines);
    cut_ = true;
  }
  for (auto& l : lines) st.LogLines[++st.LastLogLine] = std::move(l);
  st.QSOCount = st.qsosInLog();
  if (cut_) app.msgBox(kLogCutNotice, plat::mb::Exclamation, " 5000 QSO limit...");
  return true;
}

// A read error or a broken log: nothing of it stays in memory.
void LogOpen::failOpening(const std::string& message) {
  State& st = app.st;
  std::fill(st.LogLines.begin(), st.LogLines.end(), std::string());
  st.LastLogLine = 0;
  st.QSOCount = 0;
  st.LogLoaded = 0;
  cut_ = false;
  stamp_ = {};
  app.msgBox(message + "\nThe log was not opened; the file on disk is unchanged.", plat::mb::Exclamation,
             " Log not opened...");
  refusedLayout("File could not be read ! Select another file");
  guardedStep(app, [&] { m().Log.clear(); m().Label15.setCaption("0"); });
}

void LogOpen::MarkBandsUsed() { app.mod<scoring::Scoring>().MarkBandsUsed(); }

// The per-band counts of QSOs marked as a new multiplier (column 65).
void LogOpen::bandTallies() {
  State& st = app.st;
  if (logline::contestOfHeader(st.LogLines[2]) == "85") return;
  MarkBandsUsed();
  const auto& present = app.mod<entry::Entry>().BandsPresent;
  for (int b = 0; b <= 25; ++b) st.BandMults[b] = 0;
  for (int b = 1; b <= 25; ++b) {
    if (!present[b]) continue;
    for (int i = 3; i <= st.LastLogLine; ++i) {
      const std::string& l = st.LogLines[i];
      if (rtrim(logline::col(l, 1, 5)) != st.BandNames[b]) continue;
      const std::string mark = logline::col(l, 65, 1);
      if (!mark.empty() && mark != " ") ++st.BandMults[b];
    }
  }
}

void LogOpen::restoreFromLastLine() {
  State& st = app.st;
  MainForm& f = m();
  auto step = [&](auto&& fn) { guardedStep(app, fn); };
  const std::string& last = st.LogLines[st.LastLogLine];
  const std::string& n = st.ContestNumber;

  step([&] {
    f.Mode.setText(rtrim(logline::col(last, 7, 3)));
    // The report of the last QSO's mode, as a mode change gives it (59 for
    // every voice mode), 599 where the mode names none.
    std::string r = entry::defaultReport(f.Mode.text());
    if (r.empty()) r = "599";
    f.DefReport.setCaption(r);
    f.Report.setText(r);
  });
  step([&] {
    f.LastQ.setAlignment(plat::Align::Left);
    if (text::val(f.LogFonts.text()) < 9) {
      const int q = st.LastLogLine - 2;
      const int blanks = q < 10 ? 4 : q < 100 ? 3 : q < 1000 ? 2 : 1;
      f.LastQ.setCaption(std::to_string(q) + std::string(blanks, ' ') + last);
    } else {
      f.LastQ.setCaption(last);
    }
  });
  step([&] {
    st.ContestName = st.LogLines[1];
    f.Contest.setText(st.ContestName);
  });
  step([&] {
    std::string c = "About this Contest";
    if (n == "09") c = "About Tovrik Logging";
    if (n == "85") c = "About SWL Logging";
    if (n == "19") c = "About County Hunting";
    f.mCHelp.setCaption(c);
  });
  step([&] {
    f.CommonDialog1.helpKey = st.ContestName;
    if (st.ContestName != "Tovrik Logging" && st.ContestName != "County Hunting") {
      const std::string& t = f.Contest.text();
      if (t.size() < 5) invalidArgument("the contest title \"" + t + "\" is too short");
      f.CommonDialog1.helpKey = t.substr(5);
    }
    const std::string key = f.CommonDialog1.helpKey;
    if (text::startsWith(key, "QRP ARCI")) f.CommonDialog1.helpKey = "QRP ARCI Contests";
    if (isWordOf(text::left(key, 3), "144 222 432 903") || text::left(key, 3) == "50 ")
      f.CommonDialog1.helpKey = "Generic VHF Sprints";
    if (n == "209") f.CommonDialog1.helpKey = "ETDXA Sprints";
  });
  step([&] { f.QDate.setText(logline::col(last, 11, 8)); });
  step([&] {
    // The listener log keeps bands such as "14.195" in six columns.
    const std::string band = n == "85" ? trim(logline::col(last, 1, 6)) : trim(logline::col(last, 1, 5));
    if (n == "85")
      f.SWLBand.setText(band);
    else
      f.Band.setText(band);
    f.InUse.setCaption(band);
    f.LastQ.setVisible(true);
  });
  step([&] {
    if (kVHFContests.has(n)) f.mAccess.setVisible(false);
  });
  step([&] {
    if (n != "141") return;
    // Each of the three bands goes on from its own last serial in the log,
    // a band without a QSO from 1; the band of the last QSO decides the
    // serial offered next, any other band offers the 144 serial, as the
    // band words count it.
    auto serial = [](const std::string& l) { return trim(logline::col(l, 40, 4)); };
    long lastOn[3] = {0, 0, 0};
    for (int i = 2; i <= st.LastLogLine; ++i) {
      const std::string b = trim(logline::col(st.LogLines[i], 1, 5));
      const int k = b == "144" ? 0 : b == "432" ? 1 : b == "1296" ? 2 : -1;
      if (k >= 0) lastOn[k] = static_cast<long>(text::val(serial(st.LogLines[i])));
    }
    for (int k = 0; k < 3; ++k) st.BandNames[28 + k] = " " + std::to_string(lastOn[k] + 1);
    const std::string b = trim(logline::col(last, 1, 5));
    f.SerialNum.setText(st.BandNames[b == "432" ? 29 : b == "1296" ? 30 : 28]);
    f.NextSerial.setCaption(f.SerialNum.text());
  });
  app.p.doEvents();
  step([&] {
    if (n == "09" || n == "85") f.mAcc.setVisible(false);
  });
}

namespace {

// The links of the reopen chain: the numbers each lays out, the link it
// hands a higher number on to (none after the last), and whether it lets
// pending window events run on the way back.
struct ReopenLink {
  int first, last;
  void (LogOpen::*next)();
  bool yields;
};
const ReopenLink kReopenLinks[] = {
    {43, 100, &LogOpen::files3, true},   {101, 134, &LogOpen::files4, true}, {135, 153, &LogOpen::files5, true},
    {154, 167, &LogOpen::files6, true},  {168, 191, &LogOpen::files7, true}, {192, 213, &LogOpen::files8, true},
    {214, 238, &LogOpen::files9, false}, {239, 258, &LogOpen::files10, false}, {259, 271, nullptr, false},
};

}  // namespace

void LogOpen::files2() {
  resetSentExchange();
  reopenLink(0);
}
void LogOpen::files3() { reopenLink(1); }
void LogOpen::files4() { reopenLink(2); }
void LogOpen::files5() { reopenLink(3); }
void LogOpen::files6() { reopenLink(4); }
void LogOpen::files7() { reopenLink(5); }
void LogOpen::files8() { reopenLink(6); }
void LogOpen::files9() { reopenLink(7); }
void LogOpen::files10() { reopenLink(8); }

// Lays out the number the link holds (compared as text), hands a number above
// its range on to the next link, then lets pending window events run where
// the link does. A failing step ends the link and reaches the opening's trap.
void LogOpen::reopenLink(int link) {
  const ReopenLink& l = kReopenLinks[link];
  const std::string n = app.st.ContestNumber;
  const double v = text::val(n);
  if (v >= l.first && v <= l.last && n == std::to_string(static_cast<int>(v))) {
    const Registry& reg = app.mod<Driver>().registry();
    if (const StepList* list = reg.reopenList(n)) {
      SetupContext ctx(app);
      run(reg, ctx, *list, passErrorsOn);
    }
  }
  if (v > l.last && l.next) (this->*l.next)();
  if (l.yields) app.p.doEvents();
}

// The reopen lists that set no sent exchange must not keep the last log's:
// the sent boxes get the texts a new log starts with (the own state in the
// sent exchange, the window's design texts in the others). The report stays
// as the opening restored it.
void LogOpen::resetSentExchange() {
  MainForm& f = m();
  f.TXExch.setText(app.st.StationSetup[10]);
  f.CN62.setText("PA");
  f.GSquare.setText("");
  f.NameBox.setText("Name");
  f.LYear.setText("");
  f.CN230B.setText("Combo1");
}

void LogOpen::commonTail() {
  State& st = app.st;
  MainForm& f = m();
  auto step = [&](auto&& fn) { guardedStep(app, fn); };
  const std::string& n = st.ContestNumber;
  const std::string& last = st.LogLines[st.LastLogLine];
  const std::string& call = st.StationSetup[1];

  // The next serial as the save offers it after each QSO, so a reopened log
  // goes on with the serial the log left off at.
  step([&] {
    if (st.LastLogLine >= 3) app.mod<entry::Entry>().SetNextSerial();
  });
  app.p.doEvents();
  step([&] { f.ShowLog_Click(); });
  step([&] { f.ContNumber.setCaption(n); });
  step([&] {
    st.BandNames[0] = n == "85" ? rtrim(logline::col(last, 1, 6)) : rtrim(logline::col(last, 1, 5));
    app.mod<entry::Entry>().ExistingBand();
  });
  // The next QSO's points on the band it is logged on: a contest's layout
  // may set the band box to its own band before the last QSO's band is
  // put back.
  step([&] { app.mod<scoring::Scoring>().QSOPoints(); });
  // The log goes on in its last QSO's mode: a points rule that names the
  // contest's usual mode does not change the mode of a log worked in another.
  step([&] {
    const std::string mode = rtrim(logline::col(last, 7, 3));
    if (st.LastLogLine >= 3 && !mode.empty() && f.Mode.text() != mode) f.Mode.setText(mode);
  });
  step([&] { f.AfterTest.setValue(1); });
  st.LogPickedFromList = 0;
  step([&] { f.ChangeLabel.setEnabled(true); });
  step([&] {
    const bool multi = ucase(text::left(st.StationSetup[12], 4)) == "MULT";
    const std::string cat = ediCategory(trim(logline::col(st.LogLines[3], 1, 5)), multi);
    f.wASCII.setCaption(openedLogCaption(n, call, st.LogLines[1], cat));
  });
  step([&] { f.pSummary.setVisible(n == "01" || n == "109"); });
  step([&] {
    if (st.StationSetup[12] == "ROVER") f.wASCII.setEnabled(false);
  });
  step([&] {
    f.PLogBand.setEnabled(ContestSet("39 40 41 47 50 51 53 67 70 74 79 81 82 83 86 112 113 119 120 154 155 177 193 194").has(n));
    f.pOneCheck.setEnabled(!ContestSet("04 09 85").has(n));
  });
  // The received report as the save leaves it for the next QSO: the sent
  // report while the default report is ticked (also where the layout hides
  // the switch), else empty.
  step([&] {
    if (f.DefReport.ticked()) {
      if (n != "85") f.RXSer.setText(f.Report.text());
    } else {
      f.RXSer.setText("");
    }
  });
  LastOpenedContest = n;
  step([&] { f.InitialPrinterSet(); });
  step([&] { app.mod<Bands>().SetModeList(); });
  step([&] { f.LogF.setEnabled(true); });
  step([&] { app.mod<scoring::Scoring>().GetQTotals(); });
  st.LogLoaded = 1;
  // The entry line offers what it offered after the last save: the mode's
  // defaults where the save runs them again, and the points box as the save
  // left it.
  step([&] {
    if (st.LastLogLine >= 3) app.mod<save::Save>().PointsAsLastSaveLeftThem(st.LogLines[st.LastLogLine]);
    else app.mod<save::Save>().ModeDefaultsAfterSave();
  });
  step([&] { f.RealTime.setValue(1); });
  step([&] { f.CallSign.setFocus(); });
}

// ---- the contest state reset -------------------------------------------------

void LogOpen::unloadBonusForms() {
  if (auto* f = app.formIfLoaded<frmBonus>()) f->unload();
  if (auto* f = app.formIfLoaded<frmBonus2>()) f->unload();
  if (auto* f = app.formIfLoaded<frmBonus3>()) f->unload();
}

void LogOpen::loadBonusForm(int which) {
  if (which == 1) app.form<frmBonus>();
  if (which == 2) app.form<frmBonus2>();
  if (which == 3) app.form<frmBonus3>();
}

void LogOpen::ResetOthers() {
  State& st = app.st;
  const std::string& n = st.ContestNumber;
  // The log counts only its own bonus values: those of the log or contest
  // before are cleared before its bonus window reads its file.
  app.mod<scoring::Scoring>().ClearBonusValues();
  if (n == "01" || n == "109") loadBonusForm(1);
  if (n == "06") {
    app.mod<PABonus>().EPAWorked = 0;
    app.mod<PABonus>().WPAWorked = 0;
    loadBonusForm(2);
  }
  // Every contest with a bonus file has it read here, so that the reopened
  // log counts what the file holds before the operator opens its window.
  if (ContestSet("23 25 26 28 30 38 60 72 73 75 111 144 218").has(n) || !bonusFileOf(n).empty())
    loadBonusForm(3);
  app.mod<keyers::Keyers>().DVKCaptionReset();
  SetupContext ctx(app);
  run(app.mod<Driver>().registry(), ctx, resetLayout(), passErrorsOn);
  // Items the write menu does not have (yet) are passed over.
  run(app.mod<Driver>().registry(), ctx, resetWriteMenu(), skipFailingSteps);
  st.ClaimedScore = "0";
}

// ---- the rest ------------------------------------------------------------------

void LogOpen::ErrorMsg1() {
  app.beep();
  app.msgBox("Insert diskette in drive " + app.st.StationSetup[19] + "\n\nor make sure the path is correct.",
             plat::mb::Exclamation, "Disk/Path Error...");
}

bool LogOpen::mayRewriteLog() {
  if (!cut_) return true;
  app.msgBox(kLogCutRewrite, plat::mb::Exclamation, " 5000 QSO limit...");
  return false;
}

std::string ediCategory(const std::string& band, bool multiOp) {
  static const char* bands[] = {"144", "432", "1296", "2304", "3456", "5760", "10368", "24192", "47000", "MMW"};
  for (int i = 0; i < 10; ++i) {
    if (band != bands[i]) continue;
    const int code = 2 * i + (multiOp ? 2 : 1);
    return (code < 10 ? "0" : "") + std::to_string(code);
  }
  return "";
}

std::string openedLogCaption(const std::string& n, const std::string& call, const std::string& line1,
                             const std::string& category) {
  // The reopened log writes the file its contest's set-up chose; only the EDI
  // log of 147 names its category, which the log's first QSO gives.
  if (n == "147") {
    if (!isGenericSixDigitTitle(line1)) return "Write EDI Log [ " + category + call + ".edi ]";
    return "Write Cabrillo Log [ " + call + ".log ]";
  }
  return writeLogCaption(n, call);
}

}  // namespace tov::contests
