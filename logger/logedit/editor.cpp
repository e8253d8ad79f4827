#include "logger/logedit/editor.h"

#include <algorithm>

#include "logger/core/app.h"
#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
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

constexpr SplitRow kSplitRows[] = {
    {"band of every line", {}, true, Box::Band, 1, 5, Take::Trim},
    {"mode of every line", {}, true, Box::Mode, 7, 3, Take::Trim},
    {"date of every line", {}, true, Box::Date, 11, 8, Take::Trim},
    {"time of every line", {}, true, Box::Time, 21, 4, Take::Trim},
    {"call of every line", {}, true, Box::Call, 27, 12, Take::Trim},
    {"common report", "85 19", true, Box::Rst, 52, 5, Take::Trim},
    {"common multiplier", "09 19 85 144", true, Box::Grid, 58, 6, Take::AsIs},
    {"common points", "219 245 271", true, Box::Points, 73, 3, Take::Trim},
    {"common second grid", {}, true, Box::Grid2, 65, 6, Take::Trim},
    {"non-contest grid square", "09", false, Box::Grid, 58, 4, Take::AsIs},
    {"non-contest locator", "09", false, Box::Grid09, 78, 6, Take::AsIs},
    {"non-contest other", "09", false, Box::Grid2, 63, 12, Take::Trim},
    {"county hunting report", "19", false, Box::Rst, 44, 3, Take::Trim},
    {"county hunting state", "19", false, Box::Grid, 48, 2, Take::AsIs},
    {"county hunting county", "19", false, Box::Grid2, 52, 24, Take::Trim},
    {"listener station", "85", false, Box::Call, 27, 20, Take::Trim},
    {"listener signal", "85", false, Box::Rst, 47, 9, Take::Trim},
    {"listener comments", "85", false, Box::Grid, 56, 25, Take::AsIs},
    {"ten-column report at 47", "121", false, Box::Rst, 47, 10, Take::Trim},
    {"multiplier at 69", "134", false, Box::Grid, 69, 4, Take::Trim},
    {"report at 58", "134", false, Box::Rst, 58, 11, Take::Trim},
    {"report at 49", "136", false, Box::Rst, 49, 4, Take::Trim},
    {"seven-column multiplier", "144", false, Box::Grid, 58, 7, Take::AsIs},
    {"name report at 45", "144", false, Box::Rst, 45, 12, Take::Trim},
    {"name report to 55", "17 117 118 124 139", false, Box::Rst, 45, 11, Take::RTrim},
    {"eight-column multiplier", "215", false, Box::Grid, 58, 8, Take::Trim},
    {"multiplier at 57", "227", false, Box::Grid, 57, 7, Take::Trim},
    {"points at 66", "245", false, Box::Points, 66, 6, Take::Trim},
    {"five-column points", "69 71 88 219 226 271", false, Box::Points, 73, 5, Take::Trim},
    {"six-column points", "147 209", false, Box::Points, 73, 6, Take::Trim},
    {"four-column points", "162", false, Box::Points, 73, 4, Take::Trim},
    {"one-column points", "178", false, Box::Points, 73, 1, Take::Trim},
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
     "39 40 41 44 47 53 58 66 67 74 93 94 95 128 129 131 135 138 139 140 145 158 159 184 194 202", Pref::Any,
     "Serial#", 76, 4, 76, 4, F::Padded},
    {"serial written five wide", "89", Pref::Any, "Serial#", 76, 4, 76, 5, F::Padded},
    {"serial read five wide", "98", Pref::Any, "Serial#", 76, 5, 76, 4, F::Padded},
    {"five-column serial", "86 119 120 193 249", Pref::Any, "Serial#", 76, 5, 76, 5, F::Padded},
    {"serial at 77", "114", Pref::Any, "Serial#", 76, 4, 77, 3, F::Padded},
    {"three-column serial", "214 221", Pref::Any, "Serial#", 76, 3, 76, 3, F::Padded},
    {"home serial typed", "132", Pref::DL, "Serial#", 0, 0, 77, 2, F::AsTyped},
    {"distance", "20 72", Pref::Any, "kM", 76, 5, 76, 5, F::Padded},
    {"serial and power", "100 101 102 103 117 146 191 217", Pref::Any, "#/Pwr", 76, 5, 76, 5, F::Padded},
    {"serial and power", "246", Pref::Any, "#/Pow", 76, 5, 76, 5, F::Padded},
    {"five-column DX serial", "108 169 198 200", Pref::Any, "DX Ser#", 76, 5, 76, 5, F::Padded},
    {"three-column DX serial", "166", Pref::Any, "DX Ser#", 76, 3, 76, 3, F::Padded},
    {"DX serial written three wide", "180", Pref::Any, "DX Ser#", 76, 4, 76, 3, F::Padded},
    {"six-column DX serial", "167", Pref::Any, "DX Ser#", 76, 6, 76, 6, F::Padded},
    {"five-column DXCC", "118", Pref::Any, "DXCC", 76, 5, 76, 5, F::Padded},
    {"serial and distance", "151", Pref::Any, "SN/Dist", 76, 5, 76, 5, F::Padded},
    {"serial and category", "152", Pref::Any, "SN/Cat", 76, 5, 76, 5, F::Padded},
    {"seven-column serial and category", "105 153", Pref::Any, "SN/Cat", 76, 7, 76, 7, F::Padded},
    {"serial and power", "171", Pref::Any, "# Pwr", 76, 5, 76, 5, F::Padded},
    {"seven-column serial and power", "178", Pref::Any, "# Pwr", 76, 7, 76, 7, F::Padded},
    {"category letter", "177", Pref::Any, "Cat", 80, 1, 80, 1, F::AsTyped},
    {"band mark", "133", Pref::Any, "", 76, 6, 76, 7, F::Padded},
    {"mark at 77", "188", Pref::Any, "", 77, 5, 77, 5, F::Padded},
    {"serial and region", "136", Pref::Any, "SN/Reg", 53, 3, 58, 3, F::Padded, Take::RTrim},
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
    {"five characters", "20 72 100 101 102 103 108 117 118 119 146 151 152 171", 5},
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
    {"name report", "17 117 118 124 139 144", {45, 12}},
    {"ten-column report at 47", "121", {47, 10}},
    {"report at 49", "136", {49, 4}},
    {"two-column report", "181", {55, 2}},
    {"county hunting report", "19", {44, 3}},
    {"three-column report", "215", {54, 3}},
    {"report at 58", "134", {58, 10}},
    {"listener signal", "85", {47, 9}},
};
constexpr FieldRow kPointsFields[] = {
    {"five-column points", "219", {73, 5}},
    {"six-column points", "69 71 88 141 147 209 271", {73, 6}},
    {"four-column points", "162 226", {73, 4}},
    {"points at 74", "203", {74, 4}},
};
constexpr FieldRow kMultFields[] = {
    {"listener comments", "85", {56, 25}},
    {"multiplier at 57", "227", {57, 7}},
    {"eight-column multiplier", "215", {58, 8}},
    {"four-column multiplier", "09 171", {58, 4}},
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

std::string fourUpTwoDown(const std::string& s) { return text::ucase(text::left(s, 4)) + text::lcase(text::right(s, 2)); }

Field callField(const std::string& cn) {
  if (cn == "85") return {27, 20};
  if (cn == "121") return {27, 12};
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
  static constexpr ContestSet kNotUpperSix = "17 19 117 118 121 124 134 144 181";
  if (!kNotUpperSix.has(cn)) t = pad(text::ucase(t), 6);
  if (cn == "181") t = pad(t, 2);
  if (cn == "19") t = pad(t, 3);
  if (cn == "123" || cn == "255") t += std::string(n < 10 ? 10 - n : 0, ' ');
  if (ContestSet("17 117 118 124 139").has(cn)) t = text::ucase(t) + std::string(n < 12 ? 12 - n : 0, ' ');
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
  net_ = 0;
  dirty_ = false;
}

}  // namespace tov::logedit
