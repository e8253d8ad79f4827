#include "logger/adif/layouts.h"

#include <array>
#include <utility>

#include "logger/save/qsoline.h"
#include "platform/text.h"

namespace tov::adif {

using namespace tov::text;

namespace {

struct DispatchRow {
  ContestSet contests;
  int layout;
};

// Every contest in one row; any other number gets layout 1.
constexpr DispatchRow kDispatch[] = {
    {"85", 2},
    {"238 240 241 242", 3},
    {"163 178 191 192 260", 4},
    {"121 190 208", 5},
    {"24 44 53 86 92 98 119 120 128 131 158 187 193 194 202 211 214 215 216 221 249 251 252 258", 6},
    {"40 41 43 52 74 129 138 150 151 228", 7},
    {"08 114 115 180", 8},
    {"06 22 94 95 113 186", 9},
    {"48", 10},
    {"225", 11},
    {"10 13 15 16 49 65 66 81 146 183 189 195 198 199 227 248 254", 12},
    {"100 101 102 103 217 246", 13},
    {"03 11 18 23 25 26 27 28 29 32 33 34 35 36 54 55 56 59 60 61 62 68 70 73 75 96 104 108 111 116 122 126 "
     "127 133 149 174 175 197 203 204 210 218 224 243 250 261 262 270",
     14},
    {"244", 15},
    {"229 264", 16},
    {"233", 17},
    {"123 255", 18},
    {"139", 19},
    {"144 201 230", 20},
    {"263", 21},
    {"14 39 50 76 79 87 89 93 99 112 132 135 136 137 145 154 155 161 166 176 182 184 200 212 220 236 237", 22},
    {"31 64", 23},
    {"12", 24},
    {"04", 25},
    {"17", 26},  // 27 when the state check does not find the state
    {"117 118 124 207 222 239 253 257", 27},
    {"02", 28},   // or 29 by the state check
    {"125", 30},  // or 31 by the state check
    {"01 30", 32},
    {"134 267", 33},
    {"05 07 20 45 63 69 71 72 84 88 106 107 141 147 156 160 162 177 196 209 213 219 226 245", 34},
    {"259", 35},
    {"148", 36},
    {"47", 37},
    {"171", 38},
    {"19", 39},
    {"78 206 223", 40},
    {"09", 41},
};

// ---- the rules of their own ------------------------------------------------------

std::string cols(const std::string& line, int a, int b) { return mid(line, a, b - a + 1); }
std::string colsT(const std::string& line, int a, int b) { return trim(cols(line, a, b)); }
bool blankAt(const std::string& line, int col) {
  return static_cast<long>(line.size()) >= col && line[static_cast<std::size_t>(col - 1)] == ' ';
}

// The state a layout found, or nothing.
std::string stFound(const LayoutInput& li) { return li.st; }

// 228: columns 76-81, empty for "-" or "0".
std::string srx228(const LayoutInput& li) {
  std::string v = colsT(li.in.line, 76, 81);
  return (v == "-" || v == "0") ? std::string() : v;
}

// 10: the last four characters of the line, unless column 76 is blank.
std::string srx10(const LayoutInput& li) {
  if (blankAt(li.in.line, 76)) return colsT(li.in.line, 58, 62);
  return trim(right(li.in.line, 4));
}

// 215: columns 58-65, or 79-82 when these are blank.
std::string srx215(const LayoutInput& li) {
  std::string v = colsT(li.in.line, 58, 65);
  return v.empty() ? colsT(li.in.line, 79, 82) : v;
}

// 89: columns 76-78, or 58-61 when these are blank.
std::string srx89(const LayoutInput& li) {
  std::string v = colsT(li.in.line, 76, 78);
  return v.empty() ? colsT(li.in.line, 58, 61) : v;
}

// 131: the IOTA reference of columns 58-62 as "EU-005"; empty for an
// exchange of four characters.
std::string iota131(const LayoutInput& li) {
  std::string x = cols(li.in.line, 58, 62);
  if (trim(x).size() == 4) return {};
  return left(x, 2) + "-" + right(x, 3);
}

// 139: columns 58-62 less a leading "*".
std::string qth139(const LayoutInput& li) {
  std::string v = colsT(li.in.line, 58, 62);
  if (startsWith(v, "*")) v.erase(0, 1);
  return v;
}

// 263: the own 070 Club number, empty when it is "0".
std::string stx263(const LayoutInput& li) { return li.in.slot38 == "0" ? std::string() : li.in.slot38; }
// 263: the received name, after a sent serial of 3 or 4 digits.
std::string name263(const LayoutInput& li) { return save::jamboreeName(li.in.line); }

// 12: the received exchange by the own country.
std::string srx12(const LayoutInput& li) {
  const std::string& p = li.in.ownPrefix;
  if (p == "W" || p == "VE" || p == "KL7" || p == "KH6") return colsT(li.in.line, 76, 78);
  return colsT(li.in.line, 58, 60);
}

// 02: columns 76-79, the exchange when column 76 is blank, empty for a
// line that ends before column 76.
std::string srx02(const LayoutInput& li) {
  const std::string& line = li.in.line;
  if (line.size() < 76) return {};
  if (blankAt(line, 76)) return colsT(line, 58, 60);
  return colsT(line, 76, 79);
}

// A report with a text glued to it (122 keeps the received class after the
// received report, the own power letter after the sent one; a report of two
// characters stands before a blank): the leading digits, and what follows.
std::string reportPart(const std::string& field) {
  const std::string t = trim(field);
  std::size_t n = 0;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
  return t.substr(0, n);
}
std::string afterReport(const std::string& field) {
  const std::string t = trim(field);
  return trim(t.substr(reportPart(t).size()));
}
std::string rstSent122(const LayoutInput& li) { return reportPart(cols(li.in.line, 40, 44)); }
std::string powerSent122(const LayoutInput& li) { return afterReport(cols(li.in.line, 40, 44)); }
std::string rstRcvd122(const LayoutInput& li) { return reportPart(cols(li.in.line, 52, 57)); }
std::string class122(const LayoutInput& li) { return afterReport(cols(li.in.line, 52, 57)); }

// 04: the received serial and precedence stand together at 52-56 ("612B");
// the precedence is a letter after the digits.
std::string serial04(const LayoutInput& li) {
  const std::string t = colsT(li.in.line, 52, 56);
  return !t.empty() && t.back() >= 'A' && t.back() <= 'Z' ? trim(t.substr(0, t.size() - 1)) : t;
}
std::string precedence04(const LayoutInput& li) {
  const std::string t = colsT(li.in.line, 52, 56);
  return !t.empty() && t.back() >= 'A' && t.back() <= 'Z' ? t.substr(t.size() - 1) : std::string();
}

// 19: state and county joined with one comma.
std::string cnty19(const LayoutInput& li) { return colsT(li.in.line, 48, 50) + "," + colsT(li.in.line, 52, 71); }
// 52: the received serial at 76, else a Serbian station's county at 58
// (SRX_STRING, as it is no number).
std::string srx52(const LayoutInput& li) {
  const std::string serial = colsT(li.in.line, 76, 79);
  return serial.empty() ? colsT(li.in.line, 58, 61) : serial;
}
std::string qsl77(const LayoutInput& li) { return mid(li.in.line, 77, 1) == "Y" ? "Y" : "N"; }
std::string qsl76(const LayoutInput& li) { return mid(li.in.line, 76, 1) == "Y" ? "Y" : "N"; }

// ---- the layouts ------------------------------------------------------------------

constexpr Row kLayout1[] = {
    {"state", Src::Special, 0, 0, "185", {}, stFound},  // only when found (see the export)
};
constexpr Row kLayout2[] = {
    {"comment", Src::ToEnd, 56},
};
// 241 and 242 keep the sent serial at 40 and the sent report at 45.
constexpr Row kLayout3[] = {
    {"stx", Src::Cols, 45, 48, {}, "241 242"},
    {"stx", Src::Cols, 40, 44, "241 242"},
    {"rst_sent", Src::Cols, 40, 42, {}, "241 242"},
    {"rst_sent", Src::Cols, 45, 47, "241 242"},
    {"srx", Src::Cols, 58, 61},
    {"rst_rcvd", Src::Cols, 52, 54},
};
constexpr Row kLayout4[] = {
    {"stx", Src::Cols, 45, 49},  // the sent location
    {"rst_sent", Src::Cols, 40, 42},
    {"state", Src::Cols, 58, 61},
    {"rst_rcvd", Src::Cols, 52, 54},
};
// The sent report at 39-42, the received one at 43-46.
constexpr Row kLayout5[] = {
    {"rst_sent", Src::Cols, 39, 42},
    {"name", Src::Cols, 47, 57},
    {"stx", Src::TXExchTrim},
    {"srx", Src::Cols, 58, 62},
    {"rst_rcvd", Src::Cols, 43, 46},
};
constexpr Row kLayout6[] = {
    {"stx", Src::Cols, 40, 44, {}, "215 216 251 258"},
    {"stx", Src::Cols, 44, 51, "215"},
    {"stx", Src::Cols, 45, 51, "216 251"},  // the sent number or power, or the serial; the report stands at 40
    {"stx", Src::Cols, 45, 46, "258"},
    // 215, 216, 251 and 258 keep the sent report in the serial column.
    {"rst_sent", Src::Cols, 45, 47, {}, "215 216 251 258"},
    {"rst_sent", Src::Cols, 40, 42, "215 216 251 258"},
    // The received serial (or number or power) that the save puts at 76.
    {"srx", Src::Cols, 76, 79, "44 92 128 131 158 194 202 211 214 216 221 249 251"},
    {"srx", Src::Cols, 58, 61, "187"},
    {"srx", Src::Special, 0, 0, "215", {}, srx215},
    {"qth", Src::Cols, 58, 63, "53"},
    {"qth", Src::Cols, 58, 61, "24 44 86 98 119 120 193 202 252 258"},
    {"rst_rcvd", Src::Cols, 52, 54, {}, "215"},
    {"rst_rcvd", Src::Cols, 54, 57, "215"},
    {"\n", Src::LineBreak},
    {"cqz", Src::Cols, 58, 61, "211"},
    {"iota", Src::Special, 0, 0, "131", {}, iota131},
};
constexpr Row kLayout7[] = {
    {"stx", Src::Cols, 39, 44, {}, "43 52"},
    {"stx", Src::Cols, 45, 47, "43"},
    {"rst_sent", Src::Cols, 45, 47, {}, "43 52 151"},
    // 52: outside Serbia the serial at 40 and the report at 45; a Serbian
    // station keeps its report at 40 and its county at 45.
    {"stx", Src::Cols, 40, 43, "52", {}, nullptr, "YU", false},
    {"rst_sent", Src::Cols, 45, 47, "52", {}, nullptr, "YU", false},
    {"rst_sent", Src::Cols, 40, 42, "52", {}, nullptr, "YU"},
    {"stx", Src::Cols, 45, 48, "52", {}, nullptr, "YU"},
    {"srx", Src::Special, 0, 0, "52", {}, srx52},
    {"rst_sent", Src::Cols, 40, 42, "43"},
    // A station of 151 in UA, UA9 or UA2 keeps its sent report at 46-48.
    {"rst_sent", Src::Cols, 46, 48, "151", {}, nullptr, "UA UA9 UA2"},
    {"rst_sent", Src::Cols, 45, 47, "151", {}, nullptr, "UA UA9 UA2", false},
    // The received serial in the column after the points: from 76 (the
    // points at 73-75; 150 writes a blank and the DX box after it; a station
    // of 151 in UA, UA9 or UA2 writes the serial as "0612" or a district).
    {"srx", Src::Cols, 76, 79, "41 74 129 138 150"},
    {"srx", Src::Cols, 76, 81, "151"},
    {"srx", Src::Special, 0, 0, "228", {}, srx228},
    {"srx", Src::Cols, 76, 78, "40"},
    {"srx", Src::Cols, 58, 60, "43"},
    {"rst_rcvd", Src::Cols, 52, 54},
};
// Layout 8 is layout 7 with the state at the end.
constexpr Row kLayout8[] = {
    {"stx", Src::Cols, 39, 44},
    {"rst_sent", Src::Cols, 45, 47},
    {"srx", Src::Cols, 77, 80, "08 114"},  // 114's points take 73-76
    {"srx", Src::Cols, 76, 79, "115"},     // 115's points take 72-75
    {"srx", Src::Cols, 76, 78, "180"},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"state", Src::Cols, 58, 61},
};
// 94, 95 and 186 keep the two reports at 40 and 52 (their exchange is the
// report and the location, no QSO number).
constexpr Row kLayout9[] = {
    {"stx", Src::Cols, 40, 43, {}, "94 95 186"},
    {"rst_sent", Src::Cols, 40, 42, "94 95 186"},
    {"stx", Src::Cols, 45, 48},  // the sent location
    {"srx", Src::Cols, 52, 55, {}, "94 95 186"},
    {"rst_rcvd", Src::Cols, 52, 54, "94 95 186"},
    {"state", Src::Cols, 58, 61},
};
constexpr Row kLayout10[] = {
    {"rst_sent", Src::Cols, 40, 42},
    {"stx", Src::Cols, 45, 49},  // the sent location
    {"rst_rcvd", Src::Cols, 52, 54},
    {"state", Src::Cols, 58, 62},
};
constexpr Row kLayout11[] = {
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"state", Src::Cols, 58, 62},  // the received section or QTH
};
constexpr Row kLayout12[] = {
    // 49 keeps the sent serial at 40 and the received one at 52, 65 the
    // sent and the received category there; neither exchanges a report.
    {"rst_sent", Src::Cols, 40, 42, {}, "49 65 81 198"},
    {"rst_sent", Src::Cols, 45, 48, "81 198"},
    {"stx", Src::Cols, 45, 49, {}, "81 198 227"},
    {"stx", Src::Cols, 44, 49, "227"},
    {"stx", Src::Cols, 40, 42, "65 81 198"},
    {"stx", Src::Cols, 40, 44, "49"},
    {"rst_rcvd", Src::Cols, 52, 54, {}, "49 65"},
    {"srx", Src::Cols, 52, 55, "49"},
    {"class", Src::Cols, 52, 54, "65"},
    {"srx", Src::Cols, 76, 78, "248"},  // the received serial
    {"srx", Src::Cols, 58, 62, {}, "10 13 15 16 49 65 81 146 183 189 198 227 254"},
    // The received zone, or the state, province or county.
    {"cqz", Src::Cols, 58, 62, "15 183 189"},
    {"ituz", Src::Cols, 58, 62, "13 254"},
    {"state", Src::Cols, 58, 62, "16 49 65 146"},
    {"srx", Src::Special, 0, 0, "10", {}, srx10},
    {"srx", Src::Cols, 57, 62, "227"},
    {"srx", Src::Cols, 58, 61, "81"},
    {"srx", Src::Cols, 76, 79, "198"},
};
constexpr Row kLayout13[] = {
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"stx", Src::CN62},
    {"srx", Src::Cols, 76, 80},
    {"stx", Src::TXExch},  // the sent location of the box
    {"state", Src::Cols, 58, 61},
};
// 218 keeps its sent exchange at 40-44 and the received name at 45-56, and
// exchanges no report; 122 glues the own power letter to the sent report and
// the received class to the received report.
constexpr Row kLayout14[] = {
    {"rst_sent", Src::Cols, 40, 43, {}, "122 218"},
    {"rst_sent", Src::Special, 0, 0, "122", {}, rstSent122},
    {"stx", Src::Special, 0, 0, "122", {}, powerSent122},
    {"stx", Src::Cols, 40, 44, "218"},
    {"stx", Src::Cols, 45, 48, {}, "62 126 133 175 203 218 262"},  // the sent location
    {"stx", Src::Cols, 45, 50, "62 126 133 175 203 262"},
    {"name", Src::Cols, 45, 56, "218"},
    {"rst_rcvd", Src::Cols, 52, 55, {}, "122 218"},
    {"rst_rcvd", Src::Special, 0, 0, "122", {}, rstRcvd122},
    {"class", Src::Special, 0, 0, "122", {}, class122},
    {"state", Src::Cols, 58, 61, {}, "03 62 126 133 175 203 262"},
    {"arrl_sect", Src::Cols, 58, 61, "03"},  // the received section
    {"state", Src::Cols, 58, 63, "62 126 175 203 262"},
    {"state", Src::ToEnd, 76, 0, "133"},
    {"srx", Src::Cols, 76, 78, "197"},  // a DX station's serial
};
// 244 keeps its sent location at 40-44 and the received report at 47-56
// (the columns of the year of its older exchange).
constexpr Row kLayout15[] = {
    {"stx", Src::Cols, 40, 44},
    {"rst_rcvd", Src::Cols, 47, 56},
    {"state", Src::Cols, 58, 62},
};
// 229: the sent category at 45-47 and temperature at 48-54, the received
// report at 55-59, category at 60-63 and temperature at 64-72.
constexpr Row kLayout16[] = {
    {"stx", Src::Cols, 45, 47, "229"},
    {"stx", Src::Cols, 48, 54, "229"},
    {"stx", Src::Cols, 45, 46, "264"},
    {"rst_sent", Src::Cols, 40, 42},
    {"srx", Src::Cols, 60, 63, "229"},
    {"srx", Src::Cols, 64, 72, "229"},
    {"srx", Src::Cols, 76, 77, "264"},
    {"rst_rcvd", Src::Cols, 55, 59, "229"},
    {"rst_rcvd", Src::Cols, 52, 54, "264"},
};
constexpr Row kLayout17[] = {
    {"stx", Src::TXExch},
    {"state", Src::Cols, 58, 61},
    {"srx", Src::Cols, 45, 49},
};
constexpr Row kLayout18[] = {
    {"stx", Src::TXExch},
    {"state", Src::Cols, 55, 61},
    {"name", Src::Cols, 43, 53},
};
constexpr Row kLayout19[] = {
    {"name", Src::Cols, 45, 55},
    {"qth", Src::Special, 0, 0, {}, {}, qth139},
    {"srx", Src::Cols, 75, 77},  // the points take 72-74
};
// The name columns of layouts 20 and 27 (and of 18, 19, 21 and 26 above).
constexpr Row kNameColumns[] = {
    {"name", Src::Cols, 43, 53, "17 123 255"},
    {"name", Src::Cols, 45, 55, "117 118 124 139 144 201 207"},
    {"name", Src::Cols, 45, 56, "222"},
    {"name", Src::Cols, 40, 50, "230"},
    {"name", Src::Cols, 46, 56, "239"},
    {"name", Src::Cols, 40, 49, "253 257"},
    {"name", Src::Special, 0, 0, "263", {}, name263},
};
constexpr Row kLayout21[] = {
    {"stx", Src::TXExch},
    {"state", Src::Cols, 55, 61},
    {"name", Src::Special, 0, 0, {}, {}, name263},
    {"srx", Src::Cols, 65, 69},
    {"stx", Src::Special, 0, 0, {}, {}, stx263},
};
constexpr Row kLayout22[] = {
    {"stx", Src::Cols, 40, 44, {}, "76 132 136 220 236"},
    {"stx", Src::Cols, 40, 43, "136"},
    // 76 and 220 keep the sent report at 40 and the sent county or age at 45.
    {"stx", Src::Cols, 45, 48, "76 220 236"},
    // A DL station in 132 sends the report at 40 and its exchange at 45,
    // any other the serial at 40 and the report at 45.
    {"stx", Src::Cols, 45, 47, "132", {}, nullptr, "DL"},
    {"stx", Src::Cols, 40, 44, "132", {}, nullptr, "DL", false},
    {"rst_sent", Src::Cols, 45, 47, {}, "76 132 136 220 236"},
    {"rst_sent", Src::Cols, 45, 47, "132", {}, nullptr, "DL", false},
    {"rst_sent", Src::Cols, 44, 46, "136"},
    {"rst_sent", Src::Cols, 40, 42, "76 220 236"},
    {"rst_sent", Src::Cols, 40, 42, "132", {}, nullptr, "DL"},
    {"srx", Src::Cols, 76, 78, "39 93 132 135 145 166 182 184 200"},
    {"age", Src::Cols, 76, 78, "161 220"},  // the received age
    {"srx", Src::Special, 0, 0, "89", {}, srx89},
    {"srx", Src::Cols, 53, 55, "136"},
    {"srx", Src::Cols, 76, 79, "237"},
    {"srx", Src::Special, 0, 0, "212", {}, [](const LayoutInput&) { return std::string(); }},
    {"srx", Src::Cols, 58, 62, "14 39 50 79 87 93 99 112 137 154 155 176 184 236"},
    {"state", Src::Cols, 58, 62, "76"},  // the received county, or a state
    {"rst_rcvd", Src::Cols, 52, 54, {}, "136"},
    {"rst_rcvd", Src::Cols, 49, 51, "136"},
    {"pfx", Src::Cols, 67, 71, "14"},
    {"gridsquare", Src::Untrimmed, 58, 61, "135"},
    {"gridsquare", Src::Special, 0, 0, {}, "14 135 89 161 166 220 236",
     [](const LayoutInput&) { return std::string(); }},
};
// A VE station sends the report at 40 and its exchange at 45, any other the
// serial at 40 and the report at 45.
constexpr Row kLayout23[] = {
    {"stx", Src::Cols, 45, 49, {}, {}, nullptr, "VE"},
    {"rst_sent", Src::Cols, 40, 42, {}, {}, nullptr, "VE"},
    {"stx", Src::Cols, 40, 44, {}, {}, nullptr, "VE", false},
    {"rst_sent", Src::Cols, 45, 47, {}, {}, nullptr, "VE", false},
    {"srx", Src::Cols, 58, 60},
    {"rst_rcvd", Src::Cols, 52, 54},
};
constexpr Row kLayout24[] = {
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"srx", Src::Special, 0, 0, {}, {}, srx12},
};
constexpr Row kLayout25[] = {
    {"stx", Src::Cols, 40, 44},
    {"srx", Src::Special, 0, 0, {}, {}, serial04},
    {"precedence", Src::Special, 0, 0, {}, {}, precedence04},
    {"check", Src::Cols, 76, 77},
    {"arrl_sect", Src::Cols, 58, 60},
};
constexpr Row kLayout26[] = {
    {"stx", Src::TXExch},
    {"state", Src::Special, 0, 0, {}, {}, stFound},
    {"name", Src::Cols, 43, 53},
};
constexpr Row kLayout27[] = {
    {"stx", Src::TXExch, 0, 0, "17"},
    {"state", Src::Cols, 58, 60, "17"},  // a place the state list lacks, or "DX"
    // the name columns follow (kNameColumns)
};
constexpr Row kLayout28[] = {
    {"srx", Src::Special, 0, 0, {}, {}, srx02},
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"qth", Src::Special, 0, 0, {}, {}, stFound},
};
constexpr Row kLayout29[] = {
    {"srx", Src::Special, 0, 0, {}, {}, srx02},
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"state", Src::Special, 0, 0, {}, {}, stFound},
};
constexpr Row kLayout30[] = {
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"stx", Src::Cols, 45, 47},  // the sent location
    {"state", Src::Special, 0, 0, {}, {}, stFound},
};
constexpr Row kLayout31[] = {
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"my_state", Src::Cols, 45, 47},  // the sent state
    {"state", Src::Special, 0, 0, {}, {}, stFound},
};
constexpr Row kLayout32[] = {
    {"stx", Src::Cols, 40, 42},
    {"stx", Src::Cols, 45, 48},  // the sent location
    {"srx", Src::Cols, 52, 54, {}, "01"},
    {"class", Src::Cols, 52, 54, "01"},  // Field Day's received class
    {"state", Src::Cols, 58, 61, "30"},
    {"arrl_sect", Src::Cols, 58, 61, "01"},  // Field Day's received section
};
constexpr Row kLayout33[] = {
    {"stx", Src::Cols, 40, 42},
    {"my_name", Src::Cols, 45, 54},
    {"srx", Src::Cols, 69, 71},
    {"name", Src::Cols, 58, 67},
};
constexpr Row kLayout34[] = {
    {"gridsquare", Src::Cols, 58, 63, {}, "141 147"},
    {"gridsquare", Src::Cols, 65, 70, "141 147"},
    {"srx", Src::Cols, 66, 69, "219"},
    {"srx", Src::Cols, 58, 60, "141 147"},
    {"srx", Src::Special, 0, 0, {}, "219 141 147", [](const LayoutInput&) { return std::string(); }},
    {"stx", Src::Cols, 45, 48, "219"},
    {"stx", Src::Cols, 40, 42, "141 147"},
    {"stx", Src::Special, 0, 0, {}, "219 141 147", [](const LayoutInput&) { return std::string(); }},
    {"rst_sent", Src::Cols, 40, 42, "219 20 72 162 226 245"},
    {"rst_sent", Src::Cols, 45, 47, "141 147 177"},
    {"rst_sent", Src::Special, 0, 0, {}, "219 20 72 162 226 245 141 147 177",
     [](const LayoutInput&) { return std::string(); }},
    {"rst_rcvd", Src::Cols, 52, 54, "219 141 147 20 72 162 226 245 177"},
    {"rst_rcvd", Src::Special, 0, 0, {}, "219 141 147 20 72 162 226 245 177",
     [](const LayoutInput&) { return std::string(); }},
};
constexpr Row kLayout35[] = {
    {"gridsquare", Src::Cols, 58, 61},
    {"srx", Src::Cols, 63, 68},
};
constexpr Row kLayout36[] = {
    {"gridsquare", Src::Cols, 58, 63},
};
// A PA station sends the report at 40 and its section at 45, any other the
// serial at 40 and the report at 45.
constexpr Row kLayout37[] = {
    {"rst_sent", Src::Cols, 40, 42, {}, {}, nullptr, "PA PA!"},
    {"stx", Src::Cols, 45, 49, {}, {}, nullptr, "PA PA!"},
    {"stx", Src::Cols, 40, 44, {}, {}, nullptr, "PA PA!", false},
    {"rst_sent", Src::Cols, 45, 47, {}, {}, nullptr, "PA PA!", false},
    {"rst_rcvd", Src::Cols, 52, 54},
};
constexpr Row kLayout38[] = {
    {"stx", Src::Cols, 40, 43},  // the sent location
    {"state", Src::Cols, 58, 61},
    // The received report stands at 68 (the box under "RST" on the call's
    // row); the sent report ends the line: from 83 after a received report
    // of three characters, from 82 after one of two.
    {"rst_rcvd", Src::Cols, 68, 70},
    {"rst_sent", Src::ToEnd, 82},
    {"name", Src::Cols, 45, 56},
};
constexpr Row kLayout39[] = {
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 44, 46},
    {"cnty", Src::Special, 0, 0, {}, {}, cnty19},
    {"qsl_rcvd", Src::Special, 0, 0, {}, {}, qsl77},
};
constexpr Row kLayout40[] = {
    {"rst_sent", Src::Cols, 40, 42, {}, "78"},
    {"rst_sent", Src::Cols, 47, 49, "78"},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"stx", Src::Cols, 45, 50, {}, "78"},  // the sent location
    {"stx", Src::Cols, 40, 45, "78"},
    {"state", Src::Cols, 58, 63},
};
constexpr Row kLayout41[] = {
    {"rst_sent", Src::Cols, 40, 42},
    {"rst_rcvd", Src::Cols, 52, 54},
    {"comment", Src::Cols, 63, 74},
    {"state", Src::Special, 0, 0, {}, {}, stFound},
    {"qsl_rcvd", Src::Special, 0, 0, {}, {}, qsl76},
    {"gridsquare", Src::ToEnd, 78},
};

}  // namespace

int layoutOf(std::string_view contest) {
  for (const DispatchRow& r : kDispatch)
    if (r.contests.has(contest)) return r.layout;
  return 1;
}

std::span<const Row> layoutRows(int layout) {
  switch (layout) {
    case 1: return kLayout1;
    case 2: return kLayout2;
    case 3: return kLayout3;
    case 4: return kLayout4;
    case 5: return kLayout5;
    case 6: return kLayout6;
    case 7: return kLayout7;
    case 8: return kLayout8;
    case 9: return kLayout9;
    case 10: return kLayout10;
    case 11: return kLayout11;
    case 12: return kLayout12;
    case 13: return kLayout13;
    case 14: return kLayout14;
    case 15: return kLayout15;
    case 16: return kLayout16;
    case 17: return kLayout17;
    case 18: return kLayout18;
    case 19: return kLayout19;
    case 20: return kNameColumns;
    case 21: return kLayout21;
    case 22: return kLayout22;
    case 23: return kLayout23;
    case 24: return kLayout24;
    case 25: return kLayout25;
    case 26: return kLayout26;
    case 27: return kLayout27;
    case 28: return kLayout28;
    case 29: return kLayout29;
    case 30: return kLayout30;
    case 31: return kLayout31;
    case 32: return kLayout32;
    case 33: return kLayout33;
    case 34: return kLayout34;
    case 35: return kLayout35;
    case 36: return kLayout36;
    case 37: return kLayout37;
    case 38: return kLayout38;
    case 39: return kLayout39;
    case 40: return kLayout40;
    case 41: return kLayout41;
    default: return {};
  }
}

std::span<const Row> nameColumns() { return kNameColumns; }

bool holdsForOwn(const Row& r, const std::string& ownPrefix) {
  return !r.own || isWordOf(ownPrefix, r.own) == r.ownIs;
}

}  // namespace tov::adif
