#include "logger/save/save.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "logger/checks/checks.h"
#include "logger/contests/driver.h"
#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/logedit/editor.h"
#include "logger/lookup/lookup.h"
#include "logger/lists/lists.h"
#include "logger/save/box_lengths.h"
#include "logger/save/qsoline.h"
#include "logger/scoring/phone_modes.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::save {

namespace fs = std::filesystem;
using entry::focusIfCan;
using namespace tov::text;

namespace {

constexpr const char* kCRLF = "\r\n";

// The contests of the save's yes-or-no decisions, by what they decide.
constexpr ContestSet kDXBoxFirst = "181";            // no save, silently, while the DX box is empty
constexpr ContestSet kDXBoxRequired = "187 188";     // no save, with a beep, while the DX box is empty
constexpr ContestSet kNestedSave = "206";            // the call check saves the QSO itself
constexpr ContestSet kKeepsCN230 = "171 222";        // the second sent box stays after a save
constexpr ContestSet kKeepsGSquare = "185 187 188 189";  // the square box stays after a save
constexpr ContestSet kGridDefaultW = "192";          // the grid box starts as "W"
constexpr ContestSet kWorkedAllList = "19";          // the worked-all list is brought up to date
constexpr ContestSet kNoChangeLabel = "19";          // the change label stays off
constexpr ContestSet kNoOneCheck = "04";             // the one-call check stays off
constexpr ContestSet kNoSheetChecks = "09 206 222";  // the check and mult sheets stay off
constexpr ContestSet kNoBackup = "85";               // no back-up copy
constexpr ContestSet kListenerBand = "85";           // the listener band box as the band

struct Decision {
  const char* name;
  ContestSet contests;
  bool except = false;
};
constexpr Decision kDecisions[] = {
    {"DX box required, no beep", kDXBoxFirst},
    {"DX box required", kDXBoxRequired},
    {"the call check saves the QSO", kNestedSave},
    {"second sent box kept", kKeepsCN230},
    {"square box kept", kKeepsGSquare},
    {"grid box starts as W", kGridDefaultW},
    {"worked-all list brought up to date", kWorkedAllList},
    {"change label stays off", kNoChangeLabel},
    {"one-call check stays off", kNoOneCheck},
    {"check and mult sheets stay off", kNoSheetChecks},
    {"no back-up copy", kNoBackup},
    {"listener band as the band", kListenerBand},
};

// The steps of the tail-line contests, in order.
struct TailStep {
  ContestSet contests;
  const char* name;
  void (*run)(App&, SaveWork&);
};
const TailStep kTailSteps[] = {
    {"201 253", "new mult checked before the tail",
     [](App& app, SaveWork&) { app.mod<checks::Checks>().CheckNewMult(); }},
    {kTailLineContests, "the line tail", [](App& app, SaveWork& w) { BuildLineTail(app, w); }},
    {"230", "new mult text emptied after the tail", [](App& app, SaveWork&) { app.st.NewMultText.clear(); }},
};

// The questions for the own number before a save, in order.
struct PreSaveRow {
  ContestSet contests;
  const char* name;
  void (*run)(Save&, MainForm&);
};
const PreSaveRow kPreSaveRows[] = {
    {"128", "DX box marks removed", [](Save& s, MainForm&) { s.CN128(); }},
    {"121 265", "070 number asked for",
     [](Save& s, MainForm& m) {
       if (m.TXExch.text() != "000") return;
       s.app.msgBox("Change the 000 to your 070 Num.", plat::mb::Exclamation, " What`s your 070 Number?");
       focusIfCan(m.TXExch);
     }},
    {"208", "area code asked for",
     [](Save& s, MainForm& m) {
       if (!startsWith(m.TXExch.text(), "000")) return;
       s.app.msgBox("Change 000 to your area code number.", plat::mb::Exclamation, " What`s your area code ?");
       focusIfCan(m.TXExch);
     }},
};

// What a save leaves for the next QSO, by contest, in order; a row with
// `except` is for every contest but its own. A row marked `points` gives the
// points box the next QSO's offer; where none applies the box keeps the
// points of the QSO just saved.
struct ResetRow {
  ContestSet contests;
  bool except;
  const char* name;
  void (*run)(Save&, MainForm&, const std::string& line);
  bool points = false;
};
const ResetRow kResetRows[] = {
    {"01 02 30 38 60 127 168 204 205 251 253", false, "mode defaults again",
     [](Save&, MainForm& m, const std::string&) { m.Mode_Click(); }, true},
    {"06", false, "mode defaults again after no points",
     [](Save&, MainForm& m, const std::string&) {
       if (m.Points.text() == "0") m.Mode_Click();
     }, true},
    {"171 222", false, "sent reports 599",
     [](Save&, MainForm& m, const std::string&) {
       m.SerialNum.setText("599");
       m.CN230.setText("599");
     }},
    {"43 45 136 170", false, "1 point", [](Save&, MainForm& m, const std::string&) { m.Points.setText("1"); }, true},
    {"07", false, "100 points", [](Save&, MainForm& m, const std::string&) { m.Points.setText("100"); }, true},
    {"62", false, "exchange caption and last QSO",
     [](Save&, MainForm& m, const std::string&) {
       m.Xchange.setCaption("StCounty");
       m.LastQ_Click();
     }},
    {"175", false, "last QSO", [](Save&, MainForm& m, const std::string&) { m.LastQ_Click(); }},
    {"187", false, "call after its digit as square",
     [](Save&, MainForm& m, const std::string&) {
       const std::string& call = m.CallSign.text();
       std::string after;
       for (size_t i = 1; i < call.size(); ++i)
         if (call[i] >= '0' && call[i] <= '9') {
           after = call.substr(i + 1);
           break;
         }
       m.GSquare.setText(after);
     }},
    {"144", false, "points by mode and the county state",
     [](Save& s, MainForm& m, const std::string& line) {
       const std::string& md = m.Mode.text();
       m.Points.setText(scoring::isPhoneMode(md) ? "1" : (md == "CW" || md == "RTY" || md == "PSK") ? "2" : "0");
       m.PACoun.setCaption("Counties");
       const std::string t = mid(line, 58, 7);
       const long pos = inStr(t, "-", 3);
       if (pos > 0) {
         s.CountyState = mid(t, pos + 1, 2);
         m.PACoun.setCaption(s.CountyState + " Co`s");
       }
     }, true},
    {"141", false, "serial by band",
     [](Save& s, MainForm& m, const std::string&) {
       State& st = s.app.st;
       const int slot = m.Band.text() == "432" ? 29 : m.Band.text() == "1296" ? 30 : 28;
       const std::string next = str(valInt(st.BandNames[slot]) + 1);
       st.BandNames[slot] = next;
       m.SerialNum.setText(next);
       m.NextSerial.setCaption(m.SerialNum.text());
     }},
    {"185", false, "button on for a marked line",
     [](Save&, MainForm& m, const std::string& line) {
       if (trim(mid(line, 76, 1)) != "") m.cmdCN185.setEnabled(true);
     }},
    {ContestSet{}, true, "next serial",
     [](Save& s, MainForm&, const std::string&) { s.app.mod<entry::Entry>().SetNextSerial(); }},
    {ContestSet{}, true, "QSO rate",
     [](Save& s, MainForm&, const std::string&) { s.app.mod<scoring::Scoring>().QSORate(); }},
    {"122", false, "report by mode, class emptied",
     [](Save&, MainForm& m, const std::string&) {
       m.Report.setText(m.Mode.text() == "SSB" || m.Mode.text() == "PH" ? "59" : "599");
       m.SchClass.setText("");
     }},
    {"271", false, "points emptied", [](Save&, MainForm& m, const std::string&) { m.Points.setText(""); }, true},
    {"112", false, "25 points", [](Save&, MainForm& m, const std::string&) { m.Points.setText("25"); }, true},
    {"89 98 123 152 172 173 191 260", false, "1 point",
     [](Save&, MainForm& m, const std::string&) { m.Points.setText("1"); }, true},
    {"88 99", false, "points box blank, as the points step leaves it",
     [](Save&, MainForm& m, const std::string&) { m.Points.setText(" "); }, true},
    {"41 164 165 167 169 256", false, "exchange caption",
     [](Save&, MainForm& m, const std::string&) { m.Xchange.setCaption("RX Exch"); }},
};

bool applies(const ContestSet& contests, bool except, const std::string& c) { return contests.has(c) != except; }

// Appends lines with CR LF; synced before it returns when `sync` is set. A
// failed append leaves the file as it was.
bool appendTo(const fs::path& file, const std::vector<std::string>& lines, bool sync) {
  return files::appendLines(file, lines, sync);
}

}  // namespace

// ---- pure helpers -----------------------------------------------------------

std::string points252(std::string_view serial, std::string_view exchange) {
  const double s = val(serial), x = val(exchange);
  std::string p = "0";
  if (s < 2001 && x < 2001) p = "0";
  if (x > 2000 && x < 5001 && s < 2001) p = "1";
  if (s < 2001 && x > 5000) p = "5";
  if (s > 2000 && x < 2001) p = "1";
  if (s > 2000 && x > 2000) p = "5";
  return p;
}

std::string unmark128(std::string_view d) {
  static constexpr std::pair<const char*, const char*> kMarks[] = {
      {"HI!", "HI"}, {"TN!", "TN"}, {"CT!", "CT"}, {"LA!", "LA"},
      {"OK!", "OK"}, {"OH!", "OH"}, {"ON!", "ON"}, {"PA!", "PA"}};
  for (const auto& [from, to] : kMarks)
    if (d == from) return to;
  return std::string(d);
}

std::string serialDigits(std::string_view serial, int digits) {
  if (!isNumeric(serial)) return std::string(serial);
  const long n = valInt(serial);
  std::string t = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(t.size()) < digits) t = std::string(digits - t.size(), '0') + t;
  return n < 0 ? "-" + t : t;
}

bool isReportContest(std::string_view cn, std::string_view ownPrefix) {
  static constexpr ContestSet kReport =
      "01 02 03 09 10 11 12 13 15 16 18 20 23 25 26 27 28 29 32 33 34 35 36 42 43 48 51 54 55 56 59 60 61 "
      "62 63 65 66 68 70 72 73 75 76 83 94 95 96 97 100 101 102 103 104 107 108 109 111 116 122 125 126 127 133 "
      "140 143 146 149 157 162 163 170 172 174 175 178 179 183 185 186 189 191 192 195 197 199 203 204 206 210 "
      "215 216 217 220 223 224 226 227 229 232 234 235 236 238 240 243 246 247 248 250 251 254 258 260 261 262 "
      "264 268 270";
  if (kReport.has(cn)) return true;
  const double n = val(cn);
  if (n > 99 && n < 105) return true;
  return (cn == "40" && ownPrefix == "YO") || (cn == "52" && ownPrefix == "YU");
}

int numberWidth(int n) {
  int w = 0;
  if (n < 10000) w = 1;
  if (n < 1000) w = 2;
  if (n < 100) w = 3;
  if (n < 10) w = 4;
  return w;
}

std::string headerLine2(std::string_view date, std::string_view ownCall, std::string_view contest) {
  return std::string(date) + "       " + field(ownCall, 15) + std::string(contest);
}

std::vector<NamedRow> saveDecisionRows() {
  std::vector<NamedRow> out;
  for (const Decision& d : kDecisions) out.push_back({"save: decisions", d.name, d.contests, d.except});
  for (const TailStep& r : kTailSteps) out.push_back({"save: tail line", r.name, r.contests});
  for (const PreSaveRow& r : kPreSaveRows) out.push_back({"save: before the save", r.name, r.contests});
  for (const ResetRow& r : kResetRows) out.push_back({"save: after the save", r.name, r.contests, r.except});
  return out;
}

std::string backupPath(std::string_view folder, std::string_view logName) {
  std::string f(folder);
  while (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
  return f + "/" + std::string(logName);
}

// ---- the save -------------------------------------------------------------------

MainForm& Save::mf() { return app.main(); }
const std::string& Save::cn() const { return app.st.ContestNumber; }

void Save::cmdSave_Click() {
  // A save started from an event that a running look-up or save lets run is
  // ignored; only contest 206's call check runs a nested save by design.
  if (app.mod<lookup::Lookup>().Busy) return;
  if (depth_ > 0 && !nestedAllowed_) return;
  nestedAllowed_ = false;
  ++depth_;
  struct Depth {
    int& d;
    ~Depth() { --d; }
  } depth{depth_};
  // The lengths hold what the operator types; the save's own steps move
  // texts between the boxes (a second field into the exchange box, a prefix
  // in its place) and cut each text to its column as the line is built.
  struct Lengths {
    App& app;
    bool outer;
    ~Lengths() {
      if (outer) save::setBoxLengths(app);
    }
  } lengths{app, depth_ == 1};
  if (lengths.outer) save::clearBoxLengths(mf());
  runSave();
}

void Save::SaveOrFocusButton() {
  MainForm& m = mf();
  if (m.mAuto.checked())
    m.cmdSave_Click();
  else if (m.mMan.checked())
    focusIfCan(m.cmdSave);
}

void Save::tooManyQSOs() {
  app.beep();
  app.msgBox(std::string("Tovrik can only store 5000 QSOs. This QSO was not saved.") + kCRLF +
                 "Start a new logfile, then merge" + kCRLF + "the 2 Cabrillo files post contest.",
             plat::mb::Exclamation, " QSO limit reached !");
}

void Save::limitWarning() {
  app.msgBox(std::string("Tovrik can only store 5000 QSOs. If necessary,") + kCRLF +
                 "after 5000, start a new logfile, then merge" + kCRLF + "the 2 Cabrillo files post contest.",
             plat::mb::Exclamation, " Nearing the QSO limit !");
}

void Save::logFileError(const std::string& file) {
  app.beep();
  app.msgBox("Cannot write the log file " + file + kCRLF + kCRLF + "The QSO was not saved.", plat::mb::Exclamation,
             "Disk/Path Error...");
}

bool Save::runSave() {
  MainForm& m = mf();
  State& st = app.st;
  const std::string c = cn();

  // 1. Guards.
  if (kDXBoxFirst.has(c) && m.DXser.text().empty()) {
    focusIfCan(m.DXser);
    return false;
  }
  if (trim(m.CallSign.text()).empty()) {
    app.beep();
    focusIfCan(m.CallSign);
    return false;
  }
  // No save while a log is being opened: the log in memory is half read.
  if (app.mod<contests::LogOpen>().isOpening()) {
    app.beep();
    return false;
  }
  if (st.LogFileName.empty() || st.ContestName.empty() || !app.mod<contests::Driver>().mayLogQSO()) {
    NeedFilenameMsg();
    m.F_name_Click();
    // Once the log is named, the QSO on the line is saved as it was typed.
    if (st.LogFileName.empty() || st.ContestName.empty() || !app.mod<contests::Driver>().mayLogQSO()) return false;
  }
  if (kDXBoxRequired.has(c) && m.DXser.text().empty()) {
    app.beep();
    focusIfCan(m.DXser);
    return false;
  }
  // The 5000-QSO limit: a 5001st QSO has no place in the log.
  if (st.LastLogLine >= kMaxLogLines) {
    tooManyQSOs();
    // The refused QSO stays on the line for the operator to note. The keys
    // typed on meanwhile (the next call) go to the call box, where the call
    // is selected so that they replace it, not to the Save button, which
    // would drop them.
    focusIfCan(m.CallSign);
    m.CallSign.setSelStart(0);
    m.CallSign.setSelLength(static_cast<int>(m.CallSign.text().size()));
    return false;
  }

  // What a failed write of the log file undoes.
  const auto bandQSOs = st.BandQSOs;
  const auto bandMults = st.BandMults;
  const int qsoCount = st.QSOCount;
  const std::string label15 = m.Label15.caption();

  SaveWork w;
  const bool tail = kTailLineContests.has(c);
  if (!tail) {
    // 3. PreSave; 4. the call check unless the call was checked.
    PreSave();
    auto& e = app.mod<entry::Entry>();
    // A save started by the call check itself (contest 206) does not check
    // the call again.
    if (app.st.Call.CallChecked != 1 && !inCallCheck_) {
      const int before = SavesDone;
      const int refused = e.RefusedCalls;
      nestedAllowed_ = kNestedSave.has(c);
      inCallCheck_ = true;
      struct Reset {
        bool& f;
        ~Reset() { f = false; }
      } reset{inCallCheck_};
      e.DoCall();
      inCallCheck_ = false;
      nestedAllowed_ = false;
      // Contest 206: the call check saved the QSO itself; nothing is left.
      if (SavesDone != before) return false;
      // The dupe notice refused the QSO: there is nothing left to save, and
      // no box to ask for.
      if (e.RefusedCalls != refused) return false;
    }
    // 5 to 9.
    if (!Prepare(w)) return false;
    if (!RequiredFields()) return false;
    bool skipExchange = false;
    if (!LastChecks(w, skipExchange)) return false;
    if (!skipExchange) ExchangeStep(w);
    CountAndSentColumns(w);
  } else {
    // 10. The line tails of the seven contests.
    for (const TailStep& r : kTailSteps)
      if (r.contests.has(c)) r.run(app, w);
  }

  if (!writeQSO(w)) {
    st.BandQSOs = bandQSOs;
    st.BandMults = bandMults;
    st.QSOCount = qsoCount;
    m.Label15.setCaption(label15);
    return false;
  }
  if (tail) {
    // These contests pass over the count of the other contests.
    st.QSOCount = st.qsosInLog();
    m.Label15.setCaption(std::to_string(st.QSOCount));
  }
  ++SavesDone;
  afterSave(st.LogLines[st.LastLogLine]);
  return true;
}

bool Save::writeQSO(SaveWork& w) {
  MainForm& m = mf();
  State& st = app.st;
  const std::string c = cn();

  // 11. The log file and its length before this QSO.
  const fs::path logPath = app.dataFile(st.LogFileName);
  const std::uintmax_t logLen = files::size(logPath);

  // 12. The back-up copy, brought in step with the log before the line.
  const bool backup = st.StationSetup[19] != "OFF" && !kNoBackup.has(c);
  fs::path buPath;
  bool buFailed = false;
  if (backup) {
    buPath = backupPath(st.StationSetup[19], st.LogFileName);
    if (buPath.is_relative()) buPath = st.DataFolder.empty() ? buPath : st.DataFolder / buPath;
    const std::uintmax_t buLen = files::size(buPath);
    std::vector<std::string> all;
    if (buLen != logLen || buLen == 0)
      for (int i = 1; i <= st.LastLogLine; ++i) all.push_back(st.LogLines[i]);
    bool ok = files::touch(buPath);
    if (ok && buLen != 0 && buLen != logLen) ok = files::writeLinesAtomic(buPath, all);
    if (ok && buLen == 0 && !all.empty()) ok = appendTo(buPath, all, SyncWrites);
    if (!ok) {
      // The box of the first back-up error path, naming the copy it could not write.
      noDiskError(buPath.string());
      buFailed = true;
    }
  }

  // 13. Count the line; the first QSO of an empty log brings the two header lines.
  const int oldLast = st.LastLogLine;
  const std::string old1 = st.LogLines[1], old2 = st.LogLines[2];
  std::vector<std::string> lines;
  st.LastLogLine += 1;
  if (st.LastLogLine > kWarnLogLine) limitWarning();
  if (st.LastLogLine == 1) {
    st.LastLogLine = 3;
    st.LogLines[1] = st.ContestName;
    st.LogLines[2] = headerLine2(m.QDate.text(), st.StationSetup[kStationCall], c);
    lines.push_back(st.LogLines[1]);
    lines.push_back(st.LogLines[2]);
  }

  // 14, 15. The line.
  if (m.UTCTime.text() == "2400" || m.UTCTime.text() == "0000") m.UTCTime.setText("0001");
  if (kListenerBand.has(c)) m.Band.setText(m.SWLBand.text());
  const std::string start = lineStart(m.Band.text(), m.Mode.text(), m.QDate.text(), m.UTCTime.text());
  std::string line = BuildQSOLine(app, w, start);
  // A QSO of a distance-scored contest scores by the locator its line keeps,
  // whether the locator box's Enter ran or the save key or Space saved it
  // first; a locator that cannot be measured leaves the points typed. A
  // tail line takes its distance points as its tail is built.
  if (const auto d = kTailLineContests.has(c) ? std::nullopt : scoring::savedDistance(app, line);
      d && !d->points.empty()) {
    scoring::putSavedDistance(app, line, *d, true);
    // The points box keeps the points the QSO is saved with.
    m.Points.setText(trim(d->points));
  }
  lines.push_back(line);

  // A line break or another control character (pasted or set by code) would
  // split the QSO over two lines or shift its columns: nothing is written.
  if (std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return files::holdsControlChar(l); })) {
    st.LogLines[st.LastLogLine].clear();
    st.LastLogLine = oldLast;
    st.LogLines[1] = old1;
    st.LogLines[2] = old2;
    controlCharError();
    return false;
  }

  // 16. The write: the log file first; nothing of the QSO stays in memory
  // unless it is on disk.
  // The log's stamp follows this append, so that the program's own QSOs
  // never pass for another program's change of the file.
  if (!files::appendLines(logPath, lines, SyncWrites, &app.mod<contests::LogOpen>().logStamp())) {
    st.LogLines[st.LastLogLine].clear();
    st.LastLogLine = oldLast;
    st.LogLines[1] = old1;
    st.LogLines[2] = old2;
    logFileError(logPath.string());
    return false;
  }
  st.LogLines[st.LastLogLine] = line;
  if (backup && (buFailed || !appendTo(buPath, {line}, SyncWrites))) noDiskError(buPath.string());
  return true;
}

void Save::afterSave(const std::string& line) {
  MainForm& m = mf();
  State& st = app.st;
  const std::string c = cn();

  // 17.1 to 17.5.
  m.Initial.setValue(0);
  m.LastQ.setAlignment(plat::Align::Left);
  m.LastQ.setVisible(true);
  app.st.Call.CallChecked = 0;
  const int number = st.LastLogLine - 2;
  app.mod<lists::Lists>().ResetSidePanel();
  m.Log.setVisible(true);
  std::string shown = line;
  if (val(m.LogFonts.text()) < 9) shown = std::to_string(number) + blanks(numberWidth(number)) + line;
  m.Log.addItem(shown);
  if (m.Check1.ticked()) m.Log.setListIndex(m.Log.listCount() - 1);
  m.LastQ.setCaption(shown);

  // 17.6.
  ContestResets(line);

  // 17.7 to 17.12.
  app.st.Call.LastCall = m.CallSign.text();
  m.CallSign.setText("");
  m.Exchange.setText("");
  st.WorkFields[kWorkKeptExchange].clear();
  m.DXser.setText("");
  QSODistance = 0;
  if (!kKeepsCN230.has(c)) m.CN230.setText("");
  if (!kKeepsGSquare.has(c)) m.GSquare.setText("");
  m.RXSer.setText(m.DefReport.ticked() ? m.Report.text() : std::string());
  m.Grid.setText(kGridDefaultW.has(c) ? "W" : "");
  m.Worked.setVisible(false);
  m.Worked2.setVisible(false);
  const bool realTime = m.RealTime.value() == 1;
  if (realTime) m.QDate.setText(st.UTCDate);
  // 17.13 to 17.15.
  if (kWorkedAllList.has(c)) app.mod<lists::Lists>().CheckWorkedAll();
  if (st.LastLogLine > 2) {
    m.mnewLog.setEnabled(false);
    m.LogF.setEnabled(true);
    if (!kNoChangeLabel.has(c)) m.ChangeLabel.setEnabled(true);
  }
  m.pOneCheck.setEnabled(!kNoOneCheck.has(c));
  m.pLogOrder.setEnabled(true);
  const bool sheets = !kNoSheetChecks.has(c);
  m.pCheck.setEnabled(sheets);
  m.pMults.setEnabled(sheets);
  // 17.16 to 17.18.
  focusIfCan(realTime ? static_cast<plat::Control&>(m.CallSign) : static_cast<plat::Control&>(m.UTCTime));
  st.LogLoaded = 1;
  QSOSaved = true;
  m.DXBox.setValue(0);
  m.DXser.setText("");
  app.mod<lookup::Lookup>().CallContinent.clear();
  app.mod<scoring::Scoring>().GetQTotals();
}

void Save::ModeDefaultsAfterSave() {
  MainForm& m = mf();
  const std::string c = cn();
  for (const ResetRow& r : kResetRows)
    if (std::string_view(r.name) == "mode defaults again" && applies(r.contests, r.except, c)) r.run(*this, m, "");
}

// The contests whose line keeps points the save works out from the box
// (218 doubles a DX station's), not the box's own points: the next QSO's
// points start from the box, so a reopened log of these keeps the offer.
constexpr ContestSet kLineKeepsWorkedOutPoints = "81 104 218";

void Save::PointsAsLastSaveLeftThem(const std::string& lastLine) {
  MainForm& m = mf();
  const std::string c = cn();
  // The points are the first word of the line's points field; a line that
  // keeps no points there leaves the contest's offer.
  const logedit::Field f = logedit::pointsField(c);
  std::string saved = trim(mid(lastLine, f.from, f.width));
  saved = saved.substr(0, saved.find(' '));
  if (!saved.empty() && !kLineKeepsWorkedOutPoints.has(c)) m.Points.setText(saved);
  for (const ResetRow& r : kResetRows)
    if (r.points && applies(r.contests, r.except, c)) r.run(*this, m, lastLine);
}

void Save::ContestResets(const std::string& line) {
  MainForm& m = mf();
  const std::string c = cn();
  for (const ResetRow& r : kResetRows)
    if (applies(r.contests, r.except, c)) r.run(*this, m, line);
}

// ---- messages -----------------------------------------------------------------------

void Save::NeedFilenameMsg() {
  app.beep();
  app.msgBox(std::string("! Filename required !") + kCRLF + kCRLF + "Select a contest name, then" + kCRLF +
                 "Enter a new filename..." + kCRLF + kCRLF + "Click the [ Enter new file ]" + kCRLF +
                 "     label to the left.",
             plat::mb::Exclamation);
}

void Save::noDiskError(const std::string& file) {
  app.beep();
  std::string text = "Insert diskette in drive " + app.st.StationSetup[19] + "\n\nor make sure the path is correct.";
  if (!file.empty()) text += "\n\nCannot write the back-up copy " + file;
  app.msgBox(text, plat::mb::Exclamation, "Disk/Path Error...");
}

void Save::controlCharError() {
  app.beep();
  app.msgBox(std::string("The QSO line holds a line break or another control character.") + kCRLF + kCRLF +
                 "The QSO was not saved. Retype the fields of the entry line.",
             plat::mb::Exclamation, " QSO not saved");
}

void Save::ScreenNote(plat::Control* waiting) {
  MainForm& m = mf();
  app.beep();
  m.LastQ.setAlignment(plat::Align::Center);
  if (!m.mColor.checked()) m.LastQ.setBackColor(plat::colour::red);
  m.LastQ.setCaption("Not all fields have data entered !!");
  // The focus lands on the last empty box of UTCTime, Mode, Band, CallSign,
  // Exchange; the caption labels of the empty boxes are coloured after the
  // move, so that the focus handlers do not undo the marks.
  struct Mark {
    plat::Control& box;
    plat::Control* label;
  };
  const Mark marks[] = {{m.UTCTime, nullptr}, {m.Mode, &m.Label6}, {m.Band, &m.Label1},
                        {m.CallSign, &m.Label3}, {m.Exchange, &m.Xchange}};
  plat::Control* target = nullptr;
  for (const Mark& k : marks)
    if (k.box.text().empty()) target = &k.box;
  // A box that waits for a DX station's item (the DX box, or the exchange
  // that shows the station's country) takes the focus, its text selected
  // for the item typed over it.
  if (waiting) target = waiting;
  if (target) focusIfCan(*target);
  if (waiting) {
    waiting->setSelStart(0);
    waiting->setSelLength(static_cast<int>(waiting->text().size()));
  }
  for (const Mark& k : marks)
    if (k.box.text().empty() && k.label) k.label->setBackColor(plat::colour::red);
  if (waiting == &m.DXser) m.DXLabel.setBackColor(plat::colour::red);
  if (waiting == &m.Exchange) m.Xchange.setBackColor(plat::colour::red);
}

// ---- PreSave and the points of contest 252 ---------------------------------------

void Save::CN128() {
  MainForm& m = mf();
  m.DXser.setText(unmark128(m.DXser.text()));
}

void Save::PreSave() {
  MainForm& m = mf();
  const std::string c = cn();
  for (const PreSaveRow& r : kPreSaveRows)
    if (r.contests.has(c)) r.run(*this, m);
}

void Save::get252QPoints() {
  MainForm& m = mf();
  m.Points.setText(points252(m.SerialNum.text(), m.Exchange.text()));
}

}  // namespace tov::save
