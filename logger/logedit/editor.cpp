#include "logger/logedit/editor.h"

#include <algorithm>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"

namespace tov::logedit {

namespace {

enum class Take { Trim, AsIs, RTrim };

// One box filled from a QSO line: the rows run in order, a later row for the
// same box overriding an earlier one; `except` rows are for every contest
// but their set.
struct SplitRow {
  const char* name;
  ContestSet contests;
  bool except;
  Box box;
  int from, len;
  Take take;
};

// The boxes whose columns are not those of a field editor (the call, the
// report, the multiplier and the points read the columns their editors
// write, below).
constexpr SplitRow kSplitRows[] = {
    {"band of every line", {}, true, Box::Band, 1, 5, Take::Trim},
    {"mode of every line", {}, true, Box::Mode, 7, 3, Take::Trim},
    {"date of every line", {}, true, Box::Date, 11, 8, Take::Trim},
    {"time of every line", {}, true, Box::Time, 21, 4, Take::Trim},
    {"common second grid", {}, true, Box::Grid2, 65, 6, Take::Trim},
    {"non-contest locator", "09", false, Box::Grid09, 78, 6, Take::AsIs},
    {"non-contest other", "09", false, Box::Grid2, 63, 12, Take::Trim},
    {"county hunting county", "19", false, Box::Grid2, 52, 24, Take::Trim},
};

enum class Pref { Any, JA, NotJA, DL };

// The DX tag box by contest: read columns, written columns and width.
struct TagRow {
  const char* name;
  ContestSet contests;
  Pref pref;
  const char* caption;
  int readFrom, readLen;
  int writeFrom, writeLen;
  DXTagLayout::Form form;
  Take take = Take::Trim;
};

using F = DXTagLayout::Form;
constexpr TagRow kTagRows[] = {
    {"DX serial", "02 10 164 165 182 185 197 256", Pref::Any, "DX Ser#", 76, 4, 76, 4, F::Padded},
    {"DX serial abroad", "157", Pref::NotJA, "DX Ser#", 76, 4, 76, 4, F::Padded},
    {"DXCC at home", "157", Pref::JA, "DXCC", 76, 4, 76, 4, F::Padded},
    {"DXCC", "15 110 189", Pref::Any, "DXCC", 76, 4, 76, 4, F::Padded},
    {"DX tag", "03", Pref::Any, "DX tag", 76, 4, 76, 4, F::Padded},
    {"year received", "04 161", Pref::Any, "RX year", 76, 4, 76, 4, F::Padded},
    {"power level", "12", Pref::Any, "Pwr Lev", 76, 4, 76, 4, F::Padded},
    {"four-column serial",
     "39 40 41 44 47 52 53 58 66 67 74 93 94 95 128 129 131 135 138 145 158 159 184 194 202 214 221", Pref::Any,
     "Serial#", 76, 4, 76, 4, F::Padded},
    // The class the line ends with, kept whole as the entry line takes it.
    {"class at the line's end", "140", Pref::Any, "Serial#", 76, 12, 76, 12, F::Padded},
    {"serial written five wide", "89", Pref::Any, "Serial#", 76, 4, 76, 5, F::Padded},
    {"serial read five wide", "98", Pref::Any, "Serial#", 76, 5, 76, 4, F::Padded},
    {"five-column serial", "86 119 120 193 249", Pref::Any, "Serial#", 76, 5, 76, 5, F::Padded},
    {"serial at 77", "114", Pref::Any, "Serial#", 77, 4, 77, 4, F::Padded},
    {"serial after the points", "139", Pref::Any, "Serial#", 75, 3, 75, 3, F::Padded},
    {"serial after the points", "92 115 205 211 237 251 252", Pref::Any, "Serial#", 76, 4, 76, 4, F::Padded},
    {"six-column serial after the points", "228", Pref::Any, "Serial#", 76, 6, 76, 6, F::Padded},
    {"serial after the points", "248", Pref::Any, "Serial", 76, 4, 76, 4, F::Padded},
    {"six-column serial after the points", "150", Pref::Any, "Serial#", 76, 6, 76, 6, F::Padded},
    {"previous serial at 77", "187", Pref::Any, "Prev", 77, 7, 77, 7, F::Padded},
    {"bonus at 77", "232", Pref::Any, "Bonus", 77, 5, 77, 5, F::Padded},
    {"look-up mark", "77 79 154 155 183", Pref::Any, "DXCC", 76, 4, 76, 4, F::Padded},
    {"call prefix", "80 125 143", Pref::Any, "Prefix", 76, 4, 76, 4, F::Padded},
    {"member or power", "216", Pref::Any, "FH#/Pwr", 76, 4, 76, 4, F::Padded},
    {"age", "220", Pref::Any, "Age", 76, 4, 76, 4, F::Padded},
    {"zone", "264", Pref::Any, "Zone", 76, 4, 76, 4, F::Padded},
    {"section or QTH", "258", Pref::Any, "Sec/QTH", 76, 4, 76, 4, F::Padded},
    {"member number at 79", "215", Pref::Any, "EPC#", 79, 4, 79, 4, F::Padded},
    {"number or power", "192", Pref::Any, "#/Pwr", 76, 8, 76, 8, F::Padded},
    {"name at 40", "181 253", Pref::Any, "Name", 40, 12, 40, 12, F::Padded},
    {"name at 47", "190 208", Pref::Any, "Name", 47, 10, 47, 10, F::Padded},
    {"serial after the locator", "245", Pref::Any, "Serial", 66, 3, 66, 3, F::Digits},
    {"four-column serial after the locator", "219", Pref::Any, "Serial", 66, 4, 66, 4, F::Digits},
    {"home exchange", "132", Pref::DL, "Serial#", 76, 6, 76, 6, F::Padded},
    {"distance", "20 72", Pref::Any, "kM", 76, 5, 76, 5, F::Padded},
    {"serial and power", "100 101 102 103 117 146 191 217", Pref::Any, "#/Pwr", 76, 5, 76, 5, F::Padded},
    {"serial and power", "246", Pref::Any, "#/Pow", 76, 5, 76, 5, F::Padded},
    {"five-column DX serial", "108 169 198 200", Pref::Any, "DX Ser#", 76, 5, 76, 5, F::Padded},
    {"four-column DX serial", "166 180", Pref::Any, "DX Ser#", 76, 4, 76, 4, F::Padded},
    {"six-column DX serial", "167", Pref::Any, "DX Ser#", 76, 6, 76, 6, F::Padded},
    {"five-column DXCC", "118", Pref::Any, "DXCC", 76, 5, 76, 5, F::Padded},
    {"serial and distance", "151", Pref::Any, "SN/Dist", 76, 5, 76, 5, F::Padded},
    {"seven-column serial and category", "105 152 153", Pref::Any, "SN/Cat", 76, 7, 76, 7, F::Padded},
    {"six-column serial and power", "171", Pref::Any, "# Pwr", 76, 6, 76, 6, F::Padded},
    {"seven-column serial and power", "178", Pref::Any, "# Pwr", 76, 7, 76, 7, F::Padded},
    {"category", "177", Pref::Any, "Cat", 80, 2, 80, 2, F::Padded},
    {"DX mark", "17", Pref::Any, "DX", 76, 2, 76, 2, F::Padded},
    {"band mark", "133", Pref::Any, "", 76, 6, 76, 7, F::Padded},
    {"mark at 77", "188", Pref::Any, "", 77, 5, 77, 5, F::Padded},
    {"serial and region", "136", Pref::Any, "SN/Reg", 53, 5, 53, 5, F::Padded, Take::RTrim},
    {"locator", "141 147", Pref::Any, "Loc", 65, 6, 65, 6, F::Locator, Take::AsIs},
    {"DX tag at 77", "06", Pref::Any, "DX tag", 77, 4, 77, 2, F::AsTyped},
    {"DX tag at the line's end", "149", Pref::Any, "DX tag", -2, 2, 77, 2, F::AsTyped, Take::AsIs},
    {"QSL received", "09", Pref::Any, "QSL RX", 76, 1, 76, 1, F::AsTyped},
    {"QSL received at 77", "19", Pref::Any, "QSL RX", 77, 1, 77, 1, F::AsTyped},
};

// The longest DX tag the add state takes.
struct TagLimitRow {
  const char* name;
  ContestSet contests;
  int limit;
};
constexpr TagLimitRow kTagLimits[] = {
    {"five characters", "20 72 100 101 102 103 108 117 118 119 146 151", 5},
    {"six characters", "171", 6},
    {"seven characters", "152", 7},
    {"two characters", "06", 2},
    {"locator", "141 147", 6},
    {"four characters",
     "02 03 04 10 12 15 39 40 41 44 47 53 58 66 67 74 86 93 94 95 98 110 128 131 157 158 159 184 185 189 194 197 202",
     4},
};

struct FieldRow {
  const char* name;
  ContestSet contests;
  Field field;
};
constexpr FieldRow kReportFields[] = {
    {"eight-column report", "123 255", {55, 8}},
    {"name report", "17 37 117 118 124 139 144 171 207", {45, 12}},
    {"received report at 43", "190 208", {43, 4}},
    {"ten-column report at 47", "121", {47, 10}},
    {"report at 49", "136", {49, 4}},
    {"two-column report", "181", {55, 2}},
    {"county hunting report", "19", {44, 3}},
    {"three-column report", "215", {54, 3}},
    {"five-column report", "227", {52, 5}},
    {"report at 58", "134", {58, 10}},
    {"listener signal", "85", {47, 9}},
};
constexpr FieldRow kPointsFields[] = {
    {"six-column points after the serial", "219", {73, 6}},
    {"four-column points", "114", {73, 4}},
    {"four-column points at 72", "115", {72, 4}},
    {"six-column points", "69 71 88 141 147 209 271", {73, 6}},
    // The exchange is the points, as long as the exchange's column.
    {"points of the exchange", "97", {73, 6}},
    {"four-column points", "162 226", {73, 4}},
    {"points at 74", "203", {74, 4}},
    {"points at 72", "139", {72, 3}},
    {"points after the serial", "245", {73, 6}},
};
constexpr FieldRow kMultFields[] = {
    {"listener comments", "85", {56, 25}},
    {"multiplier at 57", "227", {57, 8}},
    {"eight-column multiplier", "215", {58, 8}},
    {"ten-column county", "203", {58, 10}},
    {"exchange at the line's end", "206", {58, 9}},
    {"four-column multiplier", "09", {58, 4}},
    {"county hunting state", "19", {48, 2}},
    {"multiplier at 69", "134", {69, 4}},
};

Field fieldOf(const FieldRow* rows, std::size_t n, const std::string& cn, Field common) {
  for (std::size_t i = 0; i < n; ++i)
    if (rows[i].contests.has(cn)) return rows[i].field;
  return common;
}

std::string taken(const std::string& s, Take t) {
  switch (t) {
    case Take::Trim:
      return text::trim(s);
    case Take::RTrim:
      return text::rtrim(s);
    case Take::AsIs:
      break;
  }
  return s;
}

bool prefOk(Pref p, const std::string& own) {
  switch (p) {
    case Pref::Any:
      return true;
    case Pref::JA:
      return own == "JA";
    case Pref::NotJA:
      return own != "JA";
    case Pref::DL:
      return own == "DL";
  }
  return false;
}

}  // namespace

std::string& SplitFields::of(Box b) {
  switch (b) {
    case Box::Band:
      return band;
    case Box::Mode:
      return mode;
    case Box::Date:
      return date;
    case Box::Time:
      return time;
    case Box::Call:
      return call;
    case Box::Rst:
      return rst;
    case Box::Grid:
      return grid;
    case Box::Points:
      return points;
    case Box::Grid2:
      return grid2;
    case Box::Grid09:
      break;
  }
  return grid09;
}

SplitFields splitLine(const std::string& cn, const std::string& line) {
  SplitFields f;
  for (const SplitRow& r : kSplitRows) {
    if (r.contests.has(cn) == r.except) continue;
    f.of(r.box) = taken(logline::col(line, r.from, r.len), r.take);
  }
  // The field editors' boxes show the columns they write.
  auto read = [&](Field x, Take t) { return x.width > 0 ? taken(logline::col(line, x.from, x.width), t) : std::string(); };
  static constexpr ContestSet kNameReport = "17 37 117 118 124 139 171 207";
  static constexpr ContestSet kTrimmedMult = "134 215 227";
  static constexpr ContestSet kWholeMult = "85";  // the listener's comments, as they stand
  f.call = read(callField(cn), Take::Trim);
  f.rst = read(reportField(cn), kNameReport.has(cn) ? Take::RTrim : Take::Trim);
  f.grid = read(multField(cn), kTrimmedMult.has(cn) ? Take::Trim : kWholeMult.has(cn) ? Take::AsIs : Take::RTrim);
  f.points = read(pointsField(cn), Take::Trim);
  return f;
}

DXTagLayout dxTag(const std::string& cn, const std::string& ownPrefix, const std::string& line) {
  DXTagLayout d;
  for (const TagRow& r : kTagRows) {
    if (!r.contests.has(cn) || !prefOk(r.pref, ownPrefix)) continue;
    d.shown = true;
    d.caption = r.caption;
    if (r.readFrom == -2) d.read = text::right(line, 2);
    else if (r.readLen > 0) d.read = taken(logline::col(line, r.readFrom, r.readLen), r.take);
    d.writeFrom = r.writeFrom;
    d.writeLen = r.writeLen;
    d.form = r.form;
    break;
  }
  for (const TagLimitRow& r : kTagLimits)
    if (r.contests.has(cn)) {
      d.addLimit = r.limit;
      break;
    }
  return d;
}

Put putField(std::string& line, int from, int width, const std::string& value, bool pad) {
  std::string v = value;
  if (pad) {
    if (static_cast<int>(v.size()) > width) return Put::TooWide;
    v = text::padRight(v, width);
  }
  if (from < 1 || from > static_cast<int>(line.size())) return Put::PastEnd;
  const std::size_t start = static_cast<std::size_t>(from - 1);
  const std::size_t n = std::min({v.size(), static_cast<std::size_t>(width), line.size() - start});
  line.replace(start, n, v.substr(0, n));
  return Put::Ok;
}

Put putFieldFilled(std::string& line, int from, int width, const std::string& value, bool pad) {
  if (pad && static_cast<int>(value.size()) > width) return Put::TooWide;
  if (static_cast<int>(line.size()) < from + width - 1) line = text::padRight(line, from + width - 1);
  return putField(line, from, width, value, pad);
}

std::string locatorForm(const std::string& s) {
  if (s.size() == 6) return text::ucase(s.substr(0, 4)) + text::lcase(s.substr(4));
  return text::ucase(s);
}


namespace {
struct SentSerialRow {
  const char* name;
  ContestSet contests;
  Field field;
  int digits = 0;
};
// The sent serial's columns, by the contest's line: the running count the
// save writes there and the writers send from there.
constexpr SentSerialRow kSentSerialRows[] = {
    {"after the call",
     "04 06 14 21 22 24 31 38 39 40 41 44 47 49 50 52 53 57 58 64 67 69 74 77 79 81 86 87 89 92 93 94 98 99 105 113 "
     "119 120 128 129 130 131 132 134 135 138 139 145 151 152 153 154 158 159 164 165 166 168 169 176 180 182 184 "
     "187 193 194 198 200 202 205 211 213 214 221 228 237 249 256",
     {40, 5}},
    {"after the call of 12", "114 115 150", {39, 6}},
    {"three digits after the call", "112 137 141 142 147", {40, 5}, 3},
    {"wide, after the call", "167", {40, 7}},
    {"narrow, after the call", "136", {40, 4}},
    {"four digits after the report", "219 236", {45, 4}, 4},
    {"three digits after the report", "245", {45, 4}, 3},
    {"after the report", "248 251", {45, 7}},
};
}  // namespace

SentSerialField sentSerialField(const std::string& cn) {
  for (const SentSerialRow& r : kSentSerialRows)
    if (r.contests.has(cn)) {
      // A serial of 4 digits (the 5000-QSO limit) is kept whole.
      const int keeps = r.digits > 0 ? std::max(r.digits, 4) : std::max(r.field.width - 1, 4);
      return {r.field, std::min(keeps, r.field.width), r.digits};
    }
  return {};
}

Field callField(const std::string& cn) {
  if (cn == "85") return {27, 20};
  if (ContestSet("114 115 121 150 190 208").has(cn)) return {27, 12};
  return {27, 13};
}
Field reportField(const std::string& cn) {
  return fieldOf(kReportFields, std::size(kReportFields), cn, {52, 6});
}
Field pointsField(const std::string& cn) {
  return fieldOf(kPointsFields, std::size(kPointsFields), cn, {73, 3});
}
Field multField(const std::string& cn) { return fieldOf(kMultFields, std::size(kMultFields), cn, {58, 7}); }

std::string formatReport(const std::string& cn, std::string t) {
  // A pad narrower than the text leaves it as it is.
  auto pad = [](const std::string& s, std::size_t w) { return s.size() > w ? s : text::padRight(s, static_cast<long>(w)); };
  const std::size_t n = t.size();
  static constexpr ContestSet kNotUpperSix = "17 19 37 117 118 121 124 134 144 171 181 207";
  if (!kNotUpperSix.has(cn)) t = pad(text::ucase(t), 6);
  if (cn == "181") t = pad(t, 2);
  if (cn == "19") t = pad(t, 3);
  if (cn == "123" || cn == "255") t += std::string(n < 10 ? 10 - n : 0, ' ');
  if (ContestSet("17 37 117 118 124 139 171 207").has(cn)) t = text::ucase(t) + std::string(n < 12 ? 12 - n : 0, ' ');
  if (cn == "121" || cn == "134") t = pad(text::ucase(t), 10);
  if (cn == "144") t = pad(text::ucase(t), 12);
  return t;
}

void Editor::markSaved() {
  const State& st = app.st;
  saved_.assign(st.LogLines.begin() + 1, st.LogLines.begin() + 1 + std::max(0, st.LastLogLine));
  net_ = 0;
  dirty_ = false;
}

void Editor::changed(int added) {
  net_ += added;
  dirty_ = true;
  if (added != 0) showCount();
}

void Editor::showCount() {
  // The log's QSO count follows each QSO the editor adds or deletes: the
  // lines the log holds, as an opened log counts them, shown on the main
  // window.
  State& st = app.st;
  st.QSOCount = st.qsosInLog();
  if (app.mainLoaded()) app.main().Label15.setCaption(std::to_string(st.QSOCount));
}

void Editor::undoChanges() {
  if (!dirty_) return;
  State& st = app.st;
  const int savedLast = static_cast<int>(saved_.size());
  // The main window only appends: whatever lies past the editor's own lines
  // was saved there meanwhile and is on disk already.
  const int appended = std::max(0, st.LastLogLine - (savedLast + net_));
  std::vector<std::string> tail(st.LogLines.begin() + 1 + st.LastLogLine - appended,
                                st.LogLines.begin() + 1 + st.LastLogLine);
  for (int i = 1; i <= st.LastLogLine; ++i) st.LogLines[i].clear();
  int last = 0;
  for (const auto& l : saved_) st.LogLines[++last] = l;
  for (const auto& l : tail)
    if (last < kMaxLogLines) st.LogLines[++last] = l;
  st.LastLogLine = last;
  if (net_ != 0) showCount();
  net_ = 0;
  dirty_ = false;
}

}  // namespace tov::logedit
