// Band entry: the band words of the call field, the band box with its
// per-contest rules, the per-band caption of the side panel, and the band of
// a reopened log.
#include <vector>

#include "logger/core/app.h"
#include "logger/core/logline.h"
#include "logger/entry/entry.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::entry {

namespace {

struct BandWords {
  int row;
  std::vector<std::string_view> words;
};

const std::vector<BandWords>& bandWordTable() {
  static const std::vector<BandWords> table = {
      {1, {"160", "1.8"}},          {2, {"80", "3.5", "3"}},      {3, {"40", "7"}},
      {4, {"30"}},                  {5, {"20", "14"}},            {6, {"18", "17"}},
      {7, {"21", "15"}},            {8, {"24", "12"}},            {9, {"10", "28"}},
      {10, {"50", "6"}},            {11, {"144", "2"}},           {12, {"222", "22"}},
      {13, {"432", "43"}},          {14, {"903", "90"}},          {15, {"1296", "13", "1.3"}},
      {16, {"2304", "23", "2.3"}},  {17, {"3456", "34", "3.4"}},  {18, {"5760", "57", "5.7"}},
      {19, {"10368", "103", "10.3"}}, {20, {"24192", "24000", "240"}}, {21, {"47000", "47"}},
      {23, {"LASER", "LAS"}},       {24, {"70"}},                 {25, {"60", "5"}},
  };
  return table;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One row of the per-band caption: the word after the band name and the
// contests it applies to in the band box's rule and in the band word's rule.
struct CaptionRow {
  std::string_view word;
  ContestSet boxContests;
  ContestSet wordContests;
  bool nameFromTable;  // the band word takes the name from the band table
};

const std::vector<CaptionRow>& captionRows() {
  static const std::vector<CaptionRow> rows = {
      {" Areas", "112 137", "112 137", true},
      {"", "78", "", false},
      {" Grids", "05 45 46 80 84 106 160 209", "05 45 46 80 84 106 160 209 269", false},
      {" Mults",
       "08 12 15 43 47 50 52 53 58 62 67 74 93 94 95 105 119 124 128 131 132 133 152 153 158 183 184 189 193 "
       "194 200 214 216 220 221 249",
       "08 12 15 43 47 50 52 53 58 62 67 74 93 94 95 105 119 124 128 131 132 133 152 153 158 182 183 184 189 "
       "194 196 200 216 220",
       false},
      {" Zones", "13 70", "13 70 254", false},
      {" Prefix", "177", "177", false},
      {" Loc`s", "20 63 69 72", "20 63 69 72", true},
  };
  return rows;
}

}  // namespace

int bandWordRow(std::string_view word) {
  for (const auto& r : bandWordTable())
    for (auto w : r.words)
      if (w == word) return r.row;
  return 0;
}

bool looksLikeBandWord(std::string_view t) {
  if (t.size() == 1) return isDigit(t[0]);
  return t.size() >= 2 && isDigit(t[0]) && (isDigit(t[1]) || t[1] == '.');
}

// The band of the last QSO line; a log without QSO lines has none.
std::string Entry::lastLoggedBand() const {
  const State& st = app.st;
  if (st.LastLogLine < 3) return "";
  return logline::band(st.LogLines[st.LastLogLine]);
}

// The per-band caption of the side panel: by the band box's column, or, for
// a band word, by the band word's column.
void Entry::setWorkedCaption(bool bandWord, const std::string& boxName) {
  MainForm& m = mf();
  const State& st = app.st;
  const std::string tableName =
      st.BandIndex >= 0 && st.BandIndex < kBandSlots ? st.BandNames[st.BandIndex] : std::string();
  for (const auto& r : captionRows()) {
    if ((bandWord ? r.wordContests : r.boxContests).has(cn())) {
      const std::string& name = bandWord && r.nameFromTable ? tableName : boxName;
      m.StatesWorked.setCaption(name + std::string(r.word));
      return;
    }
  }
  if (cn() == "157") {
    const std::string& name = bandWord ? tableName : boxName;
    m.StatesWorked.setCaption(name + (st.StationSetup[15] == "JA" ? " Mults" : " Prefs"));
  }
}

void Entry::SetBandLabels(const std::string& band) {
  State& st = app.st;
  if (st.LogLoaded != 1 || cn() == "85") return;
  for (int i = 1; i <= 25; ++i) {
    if (st.BandNames[i] == band) {
      st.BandIndex = i;
      setWorkedCaption(false, band);
      focusIfCan(mf().CallSign);
      return;
    }
  }
  app.beep();
  app.msgBox(band + "?   No such band... \r\n\r\nCheck the end of your LOG file\r\nfor a blank space or empty line."
                    "\r\n\r\nIf blank line at bottom of log, just\r\n<Enter> DL to delete last QSO.",
             plat::mb::Exclamation);
}

void Entry::CheckBandEntry(const std::string& band) {
  if (cn() == "85") return;
  app.beep();
  app.msgBox(band + "?   No such band...  OR\r\n\r\nDid you edit the log file?\r\nIf so, check the very end of\r\n"
                    "the file for a blank space or line.",
             plat::mb::Exclamation);
  focusIfCan(mf().Band);
}

void Entry::BandChange() {
  MainForm& m = mf();
  State& st = app.st;
  // The 10-metre-only contests take any band as "10m"; the change to
  // "10m" then runs as any band change, so that a new log's band display
  // and counts stand on 10 m from the start.
  if (ContestSet("123 255").has(cn()) && m.Band.text() != "10m") {
    m.Band.setText("10m");
    return;
  }
  const std::string t = m.Band.text();
  const bool refused = (cn() == "54" && (t == "60m" || t == "30m" || t == "17m" || t == "12m")) ||
                       (cn() == "145" && t != "80m") || (cn() == "146" && t != "160m");
  if (refused) {
    m.Band.setText(lastLoggedBand());
    return;
  }
  m.InUse.setCaption(t);
  m.QBand.setCaption(t);
  CallHandled = false;
  if (t == " ") CheckBandEntry(t);
  SetBandLabels(t);
  if (cn() == "141" && st.LogLoaded == 1) nextSerial141();
  // The next QSO's points follow the new band from the first QSO of a log
  // on: a band word typed before anything is logged changes them as it does
  // later. The totals wait for a logged QSO.
  if (st.LogLoaded == 1) app.mod<scoring::Scoring>().QSOPoints();
  if (st.LastLogLine > 2 && st.LogLoaded == 1) app.mod<scoring::Scoring>().GetQTotals();
}

void Entry::BandKeyPress(int& KeyAscii) {
  if (KeyAscii == 13) BandChange();
}

void Entry::BandClick() {
  MainForm& m = mf();
  State& st = app.st;
  if (ContestSet("123 255").has(cn())) m.Band.setText("10m");
  const std::string t = m.Band.text();
  if (cn() == "54" && (t == "30m" || t == "17m" || t == "12m" || t == "60m")) {
    m.Band.setText(lastLoggedBand());
    return;
  }
  if (!m.mColor.checked()) m.Label1.setBackColor(plat::colour::lightCyan);
  m.InUse.setCaption(m.Band.text());
  m.QBand.setCaption(m.Band.text());
  SetBandLabels(m.Band.text());
  if (cn() == "141" && st.LogLoaded == 1) nextSerial141();
  app.mod<scoring::Scoring>().QSOPoints();
  if (st.LastLogLine > 2 && st.LogLoaded == 1) app.mod<scoring::Scoring>().GetQTotals();
}

void Entry::CheckForBand() {
  MainForm& m = mf();
  State& st = app.st;
  if (text::trim(m.CallSign.text()).empty()) {
    m.CallSign.setText("");
    return;
  }
  const int row = bandWordRow(m.CallSign.text());
  if (row > 0) {
    st.BandIndex = row;
    m.Band.setText(st.BandNames[row]);
    CallHandled = true;
  }
  m.CallSign.setText("");
  focusIfCan(m.CallSign);
  if (row == 0) return;
  if (cn() == "141") nextSerial141();
  setWorkedCaption(true, m.Band.text());
  BandsPresent[st.BandIndex] = 1;
  app.p.doEvents();
}

// Contest 141 numbers its QSOs separately on 144, 432 and 1296 MHz: the next
// serial of the chosen band, from the last QSO logged on it, whichever way
// the band was chosen (band word, list or box).
void Entry::nextSerial141() {
  MainForm& m = mf();
  State& st = app.st;
  st.BandNames[28] = st.BandNames[29] = st.BandNames[30] = "0";
  for (int i = 2; i <= st.LastLogLine && i <= kMaxLogLines; ++i) {
    const std::string& line = st.LogLines[i];
    const std::string band = logline::colTrim(line, 1, 5);
    const std::string serial = logline::colTrim(line, 40, 4);
    if (band == "144") st.BandNames[28] = serial;
    else if (band == "432") st.BandNames[29] = serial;
    else if (band == "1296") st.BandNames[30] = serial;
  }
  const std::string b = m.Band.text();
  const int slot = b == "432" ? 29 : b == "1296" ? 30 : 28;
  st.BandNames[slot] = " " + text::formatNumber(static_cast<double>(text::valInt(st.BandNames[slot]) + 1));
  m.SerialNum.setText(st.BandNames[slot]);
  m.NextSerial.setCaption(m.SerialNum.text());
}

void Entry::ExistingBand() {
  MainForm& m = mf();
  State& st = app.st;
  const std::string& b0 = st.BandNames[0];
  for (int i = 1; i <= 25; ++i)
    if (st.BandNames[i] == b0) {
      st.BandIndex = i;
      break;
    }
  if (b0 == "24000") st.BandIndex = 20;
  if (st.BandIndex >= 0 && st.BandIndex <= 25) {
    m.Band.setText(st.BandNames[st.BandIndex]);
    BandsPresent[st.BandIndex] = 1;
  }
}

}  // namespace tov::entry
