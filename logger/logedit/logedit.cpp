#include "logger/logedit/logedit.h"

#include <array>

#include "logger/contests/logopen.h"
#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/logedit/editor.h"
#include "logger/logedit/logview.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::logedit {

namespace {
constexpr const char* kCRLF = "\r\n";

// A multiplier mark: column 65 holds a character other than a blank.
bool hasMultMark(const std::string& line) {
  const std::string c = logline::col(line, 65, 1);
  return !c.empty() && c != " ";
}

long numberOf(const std::string& s) {
  const std::string t = text::trim(s);
  return text::isNumeric(t) ? text::valInt(t) : 0;
}

// What the next serial becomes after the last QSO is gone. S is the new QSO
// count plus one.
enum class Ser {
  Keep,      // left as it is
  S,         // S
  SSection,  // S followed by the own section
  SPower,    // S followed by the own power letter
  Last252,   // the last line's serial plus one
  Band141,   // the per-band counter of the band box
};

// `home`: the own station is in the country the contest treats apart.
using HomeTest = bool (*)(const std::string& prefix, const MainForm& m);

struct SerialRule {
  ContestSet contests;
  HomeTest home;  // nullptr: every station is "abroad"
  Ser abroad;
  Ser atHome;
  bool nextCopiesSerial;  // NextSerial takes SerialNum's text after the row ran
};

bool prefixIn(const std::string& p, std::initializer_list<const char*> list) {
  for (const char* s : list)
    if (p == s) return true;
  return false;
}

const std::array<SerialRule, 24> kSerialRules = {{
    {"14 21 22 31 38 39 49 53 57 58 64 67 69 74 81 87 92 93 94 98 99 105 112 113 119 120 128 129 130 131 134 135 "
     "137 138 139 145 147 150 152 153 158 159 164 165 166 167 168 169 176 180 182 184 187 193 194 198 200 205 211 "
     "213 214 215 219 221 228 235 236 237 241 242 245 249 251 256 267",
     nullptr, Ser::S, Ser::S, false},
    {"142", [](const std::string&, const MainForm& m) { return m.TXExch.visible(); }, Ser::S, Ser::Keep, false},
    {"02", [](const std::string& p, const MainForm&) { return prefixIn(p, {"VE", "W", "KL7", "KH6"}); }, Ser::S,
     Ser::Keep, false},
    {"10 197", [](const std::string& p, const MainForm&) { return prefixIn(p, {"VE", "W"}); }, Ser::S, Ser::Keep,
     false},
    {"50", [](const std::string& p, const MainForm&) { return p == "4X"; }, Ser::S, Ser::Keep, false},
    {"40", [](const std::string& p, const MainForm&) { return p == "YO"; }, Ser::S, Ser::Keep, false},
    {"52", [](const std::string& p, const MainForm&) { return p == "YU"; }, Ser::S, Ser::Keep, false},
    {"136", [](const std::string& p, const MainForm&) { return p == "UR"; }, Ser::S, Ser::Keep, false},
    {"79 151 154", [](const std::string& p, const MainForm&) { return prefixIn(p, {"UA9", "UA", "UA2"}); }, Ser::S,
     Ser::Keep, false},
    {"77", [](const std::string& p, const MainForm&) { return prefixIn(p, {"OL", "OK", "OM"}); }, Ser::S, Ser::Keep,
     false},
    {"24", [](const std::string& p, const MainForm&) { return p == "SP"; }, Ser::S, Ser::Keep, false},
    {"248", [](const std::string& p, const MainForm&) { return p == "UN"; }, Ser::S, Ser::Keep, false},
    {"86", [](const std::string& p, const MainForm&) { return p == "HA"; }, Ser::S, Ser::Keep, false},
    {"89", [](const std::string& p, const MainForm&) { return text::left(p, 2) == "EA"; }, Ser::S, Ser::Keep, false},
    {"04", nullptr, Ser::SPower, Ser::SPower, true},
    {"41", [](const std::string& p, const MainForm&) { return p == "HB"; }, Ser::S, Ser::SSection, true},
    {"114 115", [](const std::string& p, const MainForm&) { return p == "ON"; }, Ser::S, Ser::SSection, true},
    {"44", [](const std::string& p, const MainForm&) { return p == "EA"; }, Ser::S, Ser::SSection, true},
    {"202", [](const std::string& p, const MainForm&) { return p == "OE"; }, Ser::S, Ser::SSection, true},
    {"132", [](const std::string& p, const MainForm&) { return p == "DL"; }, Ser::S, Ser::Keep, true},
    {"47", [](const std::string& p, const MainForm&) { return prefixIn(p, {"PA!", "PA"}); }, Ser::S, Ser::Keep,
     true},
    {"252", nullptr, Ser::Last252, Ser::Last252, false},
    {"141", nullptr, Ser::Band141, Ser::Band141, true},
    // Contest 06 takes its sent county and serial from the new last line
    // after the log file is written.
    {"06", nullptr, Ser::Keep, Ser::Keep, false},
}};
}  // namespace

std::string deleteQuestion(const std::string& line) {
  const std::string band = logline::band(line);
  const std::string mode = text::rtrim(logline::col(line, 7, 3));
  const std::string call = text::rtrim(logline::col(line, 27, 12));
  std::string q = std::string("Are you sure you want to delete QSO:") + kCRLF + kCRLF + call + "  on  " + band;
  q += text::endsWith(band, "m") ? " " : " MHz ";
  q += mode + " @ " + logline::time(line) + " UTC";
  return q;
}

bool LogEdit::hasUnsavedChanges() const { return app.mod<Editor>().dirty(); }

void LogEdit::unsavedChangesNotice() {
  app.msgBox(std::string("The log editor holds changes that are not saved yet.") + kCRLF +
                 "Save them in the editor (or leave it) first: the log was not changed.",
             plat::mb::Exclamation);
}

void LogEdit::restoreSerial(MainForm& m) {
  State& st = app.st;
  const std::string& cn = st.ContestNumber;
  const std::string& last = st.LogLines[st.LastLogLine];
  const std::string S = std::to_string(st.LastLogLine - 1);
  if (cn == "181") m.NameBox.setText(text::trim(logline::col(last, 76, 12)));
  for (const auto& rule : kSerialRules) {
    if (!rule.contests.has(cn)) continue;
    const bool home = rule.home && rule.home(st.StationSetup[kStationPrefix], m);
    std::string serial;
    switch (home ? rule.atHome : rule.abroad) {
      case Ser::Keep:
        break;
      case Ser::S:
        serial = S;
        break;
      case Ser::SSection:
        serial = S + st.StationSetup[kStationSection];
        break;
      case Ser::SPower:
        serial = S + st.StationSetup[kStationPowerLetter];
        break;
      case Ser::Last252:
        serial = std::to_string(numberOf(logline::col(last, 40, 4)) + 1);
        break;
      case Ser::Band141: {
        st.lastSerial144() = st.lastSerial432() = st.lastSerial1296() = "0";
        for (int i = 2; i <= st.LastLogLine; ++i) {
          const std::string& l = st.LogLines[i];
          const std::string b = logline::band(l);
          const std::string s = text::trim(logline::col(l, 40, 4));
          if (b == "144") st.lastSerial144() = s;
          if (b == "432") st.lastSerial432() = s;
          if (b == "1296") st.lastSerial1296() = s;
        }
        const std::string box = m.Band.text();
        std::string& slot = box == "432" ? st.lastSerial432() : box == "1296" ? st.lastSerial1296() : st.lastSerial144();
        slot = " " + std::to_string(numberOf(slot) + 1);
        serial = slot;
        break;
      }
    }
    if (!serial.empty()) {
      m.SerialNum.setText(serial);
      if (!rule.nextCopiesSerial) m.NextSerial.setCaption(serial);
    }
    if (rule.nextCopiesSerial) m.NextSerial.setCaption(m.SerialNum.text());
    break;
  }
}

void LogEdit::DelLastQSO() {
  State& st = app.st;
  MainForm& m = app.main();
  m.Worked2.setVisible(false);
  m.CallSign.setText("");
  if (st.LastLogLine < 4 || st.LastLogLine > kMaxLogLines) return;
  if (hasUnsavedChanges()) {
    unsavedChangesNotice();
    return;
  }
  if (!app.mod<contests::LogOpen>().mayRewriteLog()) return;
  const std::string last = st.LogLines[st.LastLogLine];
  // Deleting is never the default: Enter alone keeps the QSO.
  if (app.msgBox(deleteQuestion(last), plat::mb::OKCancel | plat::mb::DefaultButton2, kDeleteTitle) != plat::mb::OK)
    return;

  app.mod<entry::Entry>().CallHandled = true;
  LogView& view = app.mod<LogView>();
  // The undo copy holds the log with the line still in it; without it
  // nothing is deleted.
  if (!view.copyLog(st.Bu1FileName, "The QSO was not deleted.")) return;
  bool changed = false;
  if (!view.rewriteLog(view.logLines(st.LastLogLine - 1), "The QSO was not deleted.",
                       "The QSO was not deleted: delete it again once the log is read.", &changed)) {
    if (changed) view.reopenLog();
    return;
  }

  const bool mark = hasMultMark(last);
  if (mark) st.BandMults[0] -= 1;
  const std::string band = logline::band(last);
  for (int i = 1; i <= 25; ++i) {
    if (st.BandNames[i] != band) continue;
    st.BandQSOs[i] -= 1;
    st.QSOCount -= 1;
    if (mark) st.BandMults[i] -= 1;
    break;
  }
  st.LogLines[st.LastLogLine].clear();
  st.LastLogLine -= 1;
  if (st.LastLogLine > 2) m.Label15.setCaption(std::to_string(st.LastLogLine - 2));
  restoreSerial(m);

  const std::string& now = st.LogLines[st.LastLogLine];
  if (st.ContestNumber == "06") {
    m.TXExch.setText(logline::col(now, 45, 3));
    m.SerialNum.setText(std::to_string(numberOf(logline::col(now, 40, 4)) + 1));
    m.NextSerial.setCaption(m.SerialNum.text());
  }
  if (st.ContestNumber == "187") {
    const std::string call = logline::call(now);
    for (std::size_t i = 1; i < call.size(); ++i) {
      if (call[i] >= '0' && call[i] <= '9') {
        m.GSquare.setText(call.substr(i + 1));
        break;
      }
    }
  }
  m.LastQ.setVisible(true);
  m.LastQ_Click();
  try {
    m.CallSign.setFocus();
  } catch (const plat::RuntimeError&) {
  }
  app.p.doEvents();
}

}  // namespace tov::logedit
